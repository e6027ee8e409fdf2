# The two kinds of target that the project is made of. Both take every source file in their folders.

include(GoogleTest)

option(FOOTHILL_PRECOMPILED_HEADERS "Precompile the standard headers" ON)

function(foothill_sources target)
    # A layer whose folders are still empty needs one source to be a target.
    file(CONFIGURE OUTPUT empty.cpp CONTENT "")
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/empty.cpp)
    foreach(folder IN LISTS ARGN)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
        list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
        target_sources(${target} PRIVATE ${sources})
    endforeach()
    if(FOOTHILL_PRECOMPILED_HEADERS)
        target_precompile_headers(${target} PRIVATE
            <algorithm> <array> <cmath> <filesystem> <functional> <map> <memory> <optional> <span> <stdexcept> <string>
            <unordered_map> <vector> <fmt/core.h> <glm/vec2.hpp> <glm/geometric.hpp>)
    endif()
endfunction()

# foothill_library(<name> FOLDERS ... [PUBLIC ...] [PRIVATE ...]) makes foothill_<name>.
function(foothill_library name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
    add_library(foothill_${name} STATIC)
    foothill_sources(foothill_${name} ${ARG_FOLDERS})
    target_link_libraries(foothill_${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# foothill_tests(<name> FOLDERS ... LIBRARIES ...) makes foothill-test-<name>.
# Game state is process-wide, so CTest gives each test a process of its own.
function(foothill_tests name)
    cmake_parse_arguments(ARG "" "" "FOLDERS;LIBRARIES" ${ARGN})
    set(target foothill-test-${name})
    add_executable(${target})
    foothill_sources(${target} ${ARG_FOLDERS})
    if(FOOTHILL_PRECOMPILED_HEADERS)
        target_precompile_headers(${target} PRIVATE <gtest/gtest.h> <gmock/gmock.h>)
    endif()
    # Optimising the assertions costs more time than running them.
    target_compile_options(${target} PRIVATE -O0)
    target_link_libraries(${target} PRIVATE ${ARG_LIBRARIES} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${target} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
