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

# coursehost_add_test(name SOURCES ... LIBS ... [ENV var=value ...] [FIXTURES fixture ...])
# One GoogleTest executable; its tests are discovered when CTest runs, not at build time. FIXTURES: the CTest
# fixtures each of its tests needs.
function(coursehost_add_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENV;FIXTURES" ${ARGN})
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
        if(ARG_FIXTURES)
            get_test_property(${name} FIXTURES_REQUIRED required)
            if(NOT required)
                set(required "")
            endif()
            set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED "${required};${ARG_FIXTURES}")
        endif()
    elseif(ARG_FIXTURES)
        string(REPLACE ";" "\\;" fixtures "${ARG_FIXTURES}")
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                             PROPERTIES FIXTURES_REQUIRED "${fixtures}")
    else()
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
    endif()
endfunction()

# coursehost_add_fuzzer(name SOURCES ... LIBS ... CORPUS dir)
# Registered as a CTest test that runs the fuzzer briefly over its seed corpus, on inputs of up to 64 KiB.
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
                     $<TARGET_FILE:${name}> -max_total_time=${COURSEHOST_FUZZ_SECONDS} -timeout=10 -max_len=65536
                     ${work} ${ARG_CORPUS})
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED ${name}-work)
    add_test(NAME ${name}-work COMMAND ${CMAKE_COMMAND} -E make_directory ${work})
    set_tests_properties(${name}-work PROPERTIES FIXTURES_SETUP ${name}-work)
endfunction()
set(COURSEHOST_FUZZ_SECONDS 20 CACHE STRING "Seconds each fuzzer runs under CTest")

# coursehost_version_resource(target MAJOR MINOR BUILD REVISION DESCRIPTION text)
# On Windows the file carries a VERSIONINFO resource with these numbers, the ones its ELF build stamps with
# COURSEHOST_STAMP_FILE_VERSION; elsewhere nothing happens.
function(coursehost_version_resource target)
    if(NOT WIN32)
        return()
    endif()
    cmake_parse_arguments(VI "" "MAJOR;MINOR;BUILD;REVISION;DESCRIPTION" "" ${ARGN})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
        set(VI_TYPE VFT_APP)
        set(suffix ${CMAKE_EXECUTABLE_SUFFIX})
    else()
        set(VI_TYPE VFT_DLL)
        set(suffix ${CMAKE_SHARED_LIBRARY_SUFFIX})
    endif()
    get_target_property(output ${target} OUTPUT_NAME)
    if(NOT output)
        set(output ${target})
    endif()
    set(VI_FILENAME ${output}${suffix})
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}-version.rc)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/VersionInfo.rc.in ${rc} @ONLY)
    target_sources(${target} PRIVATE ${rc})
endfunction()

# coursehost_def_file(target LIBRARY name EXPORTS name@bytes ...)
# The export table of a Windows DLL of WINAPI functions, each given with the bytes of its arguments. The 32-bit
# import library needs the decorated names that 32-bit callers link against, and --kill-at exports them
# plainly; 64-bit has no decoration at all. Either way the DLL exports exactly the plain names.
function(coursehost_def_file target)
    cmake_parse_arguments(DEF "" "LIBRARY" "EXPORTS" ${ARGN})
    set(text "LIBRARY ${DEF_LIBRARY}\nEXPORTS\n")
    foreach(export ${DEF_EXPORTS})
        if(CMAKE_SIZEOF_VOID_P EQUAL 8)
            string(REGEX REPLACE "@[0-9]+$" "" export ${export})
        endif()
        string(APPEND text "    ${export}\n")
    endforeach()
    set(def ${CMAKE_CURRENT_BINARY_DIR}/${target}.def)
    file(CONFIGURE OUTPUT ${def} CONTENT "${text}")
    target_sources(${target} PRIVATE ${def})
    if(CMAKE_SIZEOF_VOID_P EQUAL 4)
        target_link_options(${target} PRIVATE -Wl,--kill-at)
        # The linker's import library would carry the plain names too; dlltool makes one whose decorated
        # symbols import the plain names.
        add_custom_command(TARGET ${target} POST_BUILD
            COMMAND ${CMAKE_DLLTOOL} --kill-at -d ${def} -D ${DEF_LIBRARY} -l $<TARGET_LINKER_FILE:${target}>
            VERBATIM)
    endif()
endfunction()
