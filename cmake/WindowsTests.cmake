# Tests of the Windows build: GoogleTest built from the sources Debian ships, and every test run under Wine in
# one prefix inside the build folder. The prefix is made once; a wineserver kept alive for the whole run makes
# each test program start in a fraction of a second instead of seconds.

set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

find_program(COURSEHOST_WINESERVER wineserver REQUIRED)
set(COURSEHOST_WINEPREFIX ${CMAKE_BINARY_DIR}/wine)
set(coursehost_wine_env WINEPREFIX=${COURSEHOST_WINEPREFIX} WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_COMMAND} -E env ${coursehost_wine_env} ${COURSEHOST_WINE})

# Test executables hold the source and build folders as Windows paths on Wine's drive of the root folder.
set(COURSEHOST_TEST_PATH_PREFIX "Z:")

add_test(NAME wine_prefix_start
         COMMAND ${CMAKE_COMMAND} -DACTION=start -DWINE=${COURSEHOST_WINE} -DWINESERVER=${COURSEHOST_WINESERVER}
                 -DPREFIX=${COURSEHOST_WINEPREFIX} -P ${CMAKE_CURRENT_LIST_DIR}/WinePrefix.cmake)
set_tests_properties(wine_prefix_start PROPERTIES FIXTURES_SETUP wine_prefix TIMEOUT 300)
add_test(NAME wine_prefix_stop
         COMMAND ${CMAKE_COMMAND} -DACTION=stop -DWINE=${COURSEHOST_WINE} -DWINESERVER=${COURSEHOST_WINESERVER}
                 -DPREFIX=${COURSEHOST_WINEPREFIX} -P ${CMAKE_CURRENT_LIST_DIR}/WinePrefix.cmake)
set_tests_properties(wine_prefix_stop PROPERTIES FIXTURES_CLEANUP wine_prefix)
