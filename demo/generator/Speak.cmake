# Speaks what a course build left to speak into WAV files with espeak-ng:
#     cmake -DESPEAK=<espeak-ng> -DSPEECH=<speech folder> -DSOUNDS=<sounds folder> -P Speak.cmake
# The speech folder holds one "<sound file>.txt" for each sound, with the text to speak, and the course's voice
# in "voice" (coursehost-course build --speech-folder). espeak-ng reads the text from that file, never from its
# command line, so that no text can be taken for an option.
file(READ "${SPEECH}/voice" voice)
file(GLOB texts "${SPEECH}/*.txt")
file(MAKE_DIRECTORY "${SOUNDS}")
foreach(text IN LISTS texts)
    get_filename_component(sound "${text}" NAME)
    string(REGEX REPLACE "\\.txt$" "" sound "${sound}")
    execute_process(COMMAND "${ESPEAK}" -v "${voice}" -s 140 -w "${SOUNDS}/${sound}" -f "${text}"
                    RESULT_VARIABLE status ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "espeak-ng could not speak ${text} into ${sound}: ${errors}")
    endif()
endforeach()
