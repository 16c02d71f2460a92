# cmake -DACTION=start|stop -DWINE=... -DWINESERVER=... -DPREFIX=... -P WinePrefix.cmake
# start: makes the prefix when it is missing and leaves a persistent wineserver running on it.
# stop: ends that wineserver.
set(ENV{WINEPREFIX} ${PREFIX})
set(ENV{WINEDEBUG} -all)
set(ENV{WINEDLLOVERRIDES} mscoree,mshtml=)

if(ACTION STREQUAL "stop")
    execute_process(COMMAND ${WINESERVER} -k)
    return()
endif()

# The server outlives this script: its output goes to a file, so that nothing waits on a pipe it holds open.
file(MAKE_DIRECTORY ${PREFIX})
# A server already running on the prefix (a run by hand) refuses a second one, and is as good.
execute_process(COMMAND ${WINESERVER} -p
                OUTPUT_FILE ${PREFIX}/../wineserver.log ERROR_FILE ${PREFIX}/../wineserver.log)
# Booting starts the prefix's background services (services.exe, winedevice, ...) here, with their output in
# the log; otherwise the first test to run would start them and they would hold its output open after it ended.
# A missing prefix is made by the same boot.
if(NOT EXISTS ${PREFIX}/system.reg)
    message(STATUS "Making the Wine prefix ${PREFIX}")
endif()
execute_process(COMMAND ${WINE} wineboot -i RESULT_VARIABLE booted
                OUTPUT_FILE ${PREFIX}/../wineboot.log ERROR_FILE ${PREFIX}/../wineboot.log)
if(NOT booted EQUAL 0)
    message(FATAL_ERROR "wineboot failed on ${PREFIX}")
endif()
