/*
 * Reads one line byte by byte and decodes it as a whole at the end, so that multi-byte characters
 * are never split.
 */
#include "host/startup/GetLine.h"

#include "core/CodePage.h"
#include "host/startup/modMain.h"
#include "platform/Platform.h"

#include <cstdio>

namespace host {

namespace {

void ShowReadError(platform::Platform& ui) {
    ui.MessageBox(kProgramTitle, "Error in GetLine: Device I/O error", platform::MessageButtons::OK,
                  platform::MessageIcon::None);
}

} // namespace

std::string GetLine(platform::Platform& ui, std::istream& file, int localeId) {
    std::string bytes;
    for (;;) {
        // Kept as an int so that a 0xFF byte stays distinct from EOF.
        const int byte = file.get();
        if (byte == EOF) {
            if (file.bad())
                ShowReadError(ui);
            break;
        }
        // Peeking first matters at the end of the file: a get there would set the fail state
        // although the line was read completely.
        if (byte == '\r' || byte == '\n') {
            // Line ends are taken to be two bytes long; the second is dropped whatever it is.
            if (file.peek() != EOF)
                file.get();
            if (file.bad())
                ShowReadError(ui);
            break;
        }
        bytes.push_back(static_cast<char>(byte));
    }
    if (bytes.empty())
        return {};
    return core::DecodeCodePage(bytes, core::CodePageOfLocale(localeId));
}

} // namespace host
