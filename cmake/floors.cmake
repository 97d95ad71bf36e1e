# The slow headers that nearly every file needs are compiled once for all floors.
file(CONFIGURE OUTPUT precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE fmt::fmt)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <any> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <mutex> <optional> <string> <thread>
    <variant> <vector> <fmt/format.h> ${PROJECT_SOURCE_DIR}/src/engine/base/geometry.h)

# add_floor(NAME [USES library...] [PRIVATE library...])
# One library from everything in the folder NAME, but for a main.cpp. Its files may include only from its own folder
# and from the floors that it uses, directly or through another; an include of any other floor fails the configure.
function(add_floor name)
    cmake_parse_arguments(PARSE_ARGV 1 floor "" "" "USES;PRIVATE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${floor_USES} PRIVATE ${floor_PRIVATE})
    target_precompile_headers(${name} REUSE_FROM precompiled)

    set(reach ${name})
    foreach(used IN LISTS floor_USES)
        get_property(below GLOBAL PROPERTY floor_reach_${used})
        list(APPEND reach ${below})
    endforeach()
    list(REMOVE_DUPLICATES reach)
    set_property(GLOBAL PROPERTY floor_reach_${name} ${reach})
    check_floor_includes(${name} "${reach}")
endfunction()

# A folder named first in an include is a floor when it stands beside the floor's folder or under src/.
function(check_floor_includes name reach)
    file(GLOB_RECURSE files ${name}/*.cpp ${name}/*.h)
    set(wrong "")
    foreach(file IN LISTS files)
        file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[A-Za-z0-9_]+/")
        foreach(include IN LISTS includes)
            string(REGEX REPLACE "^[^\"]*\"([A-Za-z0-9_]+)/.*$" "\\1" folder "${include}")
            if(NOT folder IN_LIST reach AND (IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${folder}
                                             OR IS_DIRECTORY ${PROJECT_SOURCE_DIR}/src/${folder}))
                file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${file})
                string(STRIP "${include}" include)
                list(APPEND wrong "  ${shown}: ${include}")
            endif()
        endforeach()
    endforeach()
    if(wrong)
        list(JOIN wrong "\n" wrong)
        list(JOIN reach ", " reach)
        message(SEND_ERROR "The floor ${name} may include from ${reach}, and from no other floor:\n${wrong}")
    endif()
endfunction()
