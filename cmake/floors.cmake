# The slow headers that nearly every file needs are compiled once for all floors.
file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE fmt::fmt)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <any> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <mutex> <optional> <string> <thread>
    <variant> <vector> <fmt/format.h> ${PROJECT_SOURCE_DIR}/src/engine/base/geometry.h)

# add_floor(NAME [USES library...] [PRIVATE library...])
# One library from everything in the folder NAME, but for a main.cpp.
function(add_floor name)
    cmake_parse_arguments(PARSE_ARGV 1 floor "" "" "USES;PRIVATE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${floor_USES} PRIVATE ${floor_PRIVATE})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
