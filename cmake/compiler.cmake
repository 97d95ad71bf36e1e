set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

option(WARNINGS_AS_ERRORS "Fail the build on any warning" OFF)
set(SANITIZERS "" CACHE STRING "A list for -fsanitize, such as address,undefined")

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Woverloaded-virtual -pthread)
# g++ 12 sees overlapping copies in plain string concatenation.
add_compile_options(-Wno-restrict)
# At -O2 it also reports engaged std::optional payloads as maybe uninitialized.
add_compile_options(-Wno-maybe-uninitialized)
add_link_options(-pthread)
if(WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()

if(SANITIZERS)
    add_compile_options(-fsanitize=${SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${SANITIZERS})
endif()
if(SANITIZERS MATCHES "thread")
    # Every target made after this one links it, programs and libraries alike.
    add_library(thread-sanitizer-suppressions OBJECT ${CMAKE_CURRENT_LIST_DIR}/thread_sanitizer_suppressions.cpp)
    link_libraries(thread-sanitizer-suppressions)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
