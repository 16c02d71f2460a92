# Build helpers shared by every folder of the project.

function(coursehost_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if(COURSEHOST_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    # GCC 12 reports a false overlap in std::string concatenation at -O3 (its bug 105329).
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(${target} PRIVATE -Wno-restrict)
    endif()
endfunction()

# Folders are added as they come into being, so a partial checkout still configures.
macro(coursehost_add_subdirectories)
    foreach(dir ${ARGN})
        if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
            add_subdirectory(${dir})
        endif()
    endforeach()
endmacro()

# coursehost_add_library(name [STATIC|SHARED] SOURCES ... LIBS ...)
function(coursehost_add_library name)
    cmake_parse_arguments(ARG "STATIC;SHARED" "" "SOURCES;LIBS" ${ARGN})
    if(ARG_SHARED)
        add_library(${name} SHARED ${ARG_SOURCES})
    else()
        add_library(${name} STATIC ${ARG_SOURCES})
    endif()
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    coursehost_warnings(${name})
endfunction()

# A test that runs under the cross build's emulator needs the emulator's environment (the Wine prefix and its
# server) set up first.
function(coursehost_emulated_test name)
    if(COURSEHOST_WINEPREFIX)
        set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine_prefix)
    endif()
endfunction()

# coursehost_add_test(name SOURCES ... LIBS ... [ENV var=value ...])
# One GoogleTest executable; its tests are discovered when CTest runs, not at build time.
function(coursehost_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENV" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE TEST_SOURCE_DIR="${COURSEHOST_TEST_PATH_PREFIX}${CMAKE_CURRENT_SOURCE_DIR}"
                                               TEST_BINARY_DIR="${COURSEHOST_TEST_PATH_PREFIX}${CMAKE_BINARY_DIR}/bin")
    coursehost_warnings(${name})
    # The test environment goes through "cmake -E env" as the tests' launcher: a property list of several
    # entries does not survive the discovery script.
    if(ARG_ENV)
        set_target_properties(${name} PROPERTIES
            CROSSCOMPILING_EMULATOR "${CMAKE_COMMAND};-E;env;${ARG_ENV};${CMAKE_CROSSCOMPILING_EMULATOR}")
    endif()
    if(CMAKE_CROSSCOMPILING)
        # Under an emulator each start costs more than the tests themselves: one CTest test per program.
        add_test(NAME ${name} COMMAND ${name})
        coursehost_emulated_test(${name})
    else()
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
    endif()
endfunction()

# coursehost_add_fuzzer(name SOURCES ... LIBS ... CORPUS dir)
# Registered as a CTest test that runs the fuzzer briefly over its seed corpus.
function(coursehost_add_fuzzer name)
    cmake_parse_arguments(ARG "" "CORPUS" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
    add_dependencies(fuzzers ${name})
    set(work ${CMAKE_CURRENT_BINARY_DIR}/${name}-corpus)
    add_test(NAME ${name}
             COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=1
                     $<TARGET_FILE:${name}> -max_total_time=${COURSEHOST_FUZZ_SECONDS} -timeout=10
                     ${work} ${ARG_CORPUS})
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED ${name}-work)
    add_test(NAME ${name}-work COMMAND ${CMAKE_COMMAND} -E make_directory ${work})
    set_tests_properties(${name}-work PROPERTIES FIXTURES_SETUP ${name}-work)
endfunction()
set(COURSEHOST_FUZZ_SECONDS 20 CACHE STRING "Seconds each fuzzer runs under CTest")
