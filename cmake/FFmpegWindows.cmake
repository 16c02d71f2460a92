# FFmpeg's libraries for the Windows build. Debian has none for mingw-w64: scripts/build-ffmpeg-windows.sh
# builds them from Debian's source package once per source version, configure line and architecture, in a
# cache outside the build folder, and this file links against them and puts their DLLs beside the programs.
# COURSEHOST_FFMPEG_ROOT names a folder of such libraries built elsewhere.
include_guard(GLOBAL)

if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(coursehost_ffmpeg_arch i686)
else()
    set(coursehost_ffmpeg_arch x86_64)
endif()
set(COURSEHOST_FFMPEG_ROOT "" CACHE PATH "FFmpeg for Windows built by scripts/build-ffmpeg-windows.sh (empty: build or reuse the cached one)")
set(coursehost_ffmpeg_root ${COURSEHOST_FFMPEG_ROOT})
if(NOT coursehost_ffmpeg_root)
    message(STATUS "FFmpeg for ${coursehost_ffmpeg_arch} Windows: the cached build, or a new one (a few minutes, once)")
    execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/build-ffmpeg-windows.sh ${coursehost_ffmpeg_arch}
                    OUTPUT_VARIABLE coursehost_ffmpeg_root OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE built)
    if(NOT built EQUAL 0)
        message(FATAL_ERROR "FFmpeg for Windows could not be built (scripts/build-ffmpeg-windows.sh ${coursehost_ffmpeg_arch})")
    endif()
endif()
message(STATUS "FFmpeg for Windows: ${coursehost_ffmpeg_root}")

add_library(coursehost_ffmpeg INTERFACE)
target_include_directories(coursehost_ffmpeg SYSTEM INTERFACE ${coursehost_ffmpeg_root}/include)
foreach(library avformat avcodec swscale swresample avutil)
    target_link_libraries(coursehost_ffmpeg INTERFACE ${coursehost_ffmpeg_root}/lib/lib${library}.dll.a)
endforeach()

# The DLLs, their licence and the name of their source go with the programs: beside them in the build's
# program folder (where the tests run them) and in every installed copy.
file(GLOB COURSEHOST_FFMPEG_DLLS ${coursehost_ffmpeg_root}/bin/*.dll)
set(COURSEHOST_FFMPEG_LICENCES ${coursehost_ffmpeg_root}/share/licenses/ffmpeg/COPYING.LGPLv2.1.txt
                               ${coursehost_ffmpeg_root}/share/licenses/ffmpeg/SOURCE.txt)
file(COPY ${COURSEHOST_FFMPEG_DLLS} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
file(MAKE_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/licences/ffmpeg)
file(COPY ${COURSEHOST_FFMPEG_LICENCES} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/licences/ffmpeg)
