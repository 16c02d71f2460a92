/*
 * Turns FFmpeg's numeric error codes into text for the error messages.
 */
#include "platform/media/FFmpegHandles.h"

#include <string>

namespace platform::media {

std::string ErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

} // namespace platform::media
