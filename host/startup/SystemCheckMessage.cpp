/*
 * Turns a check result into the box to show, and the box's answer into a decision to go on or
 * stop. For picks the text and buttons from the code; the caller shows them and hands the answer
 * to GoesOn. An empty result means no box, and the caller then lets start-up continue.
 */
#include "host/startup/SystemCheckMessage.h"

#include "checklib/OVChkSys.h"

namespace host {
namespace {

// The closing question fixes the meaning of the buttons: Yes leaves the program and No goes on,
// which GoesOn relies on.
constexpr std::string_view kAdvice =
    "\r\n\r\nPlease re-run installation to correct this problem.\r\n\r\nExit product?";

SystemCheckMessage Question(std::string text) {
    return {std::move(text) + std::string(kAdvice)};
}

SystemCheckMessage FileMessage(std::string_view itemText, std::string_view suffix) {
    return Question("The program file " + std::string(itemText) + std::string(suffix));
}

SystemCheckMessage DebugMessage(std::string_view prefix, std::string_view itemText) {
    return Question(std::string(prefix) + std::string(itemText));
}

SystemCheckMessage UndefinedMessage() {
    return Question("Undefined error has occurred");
}

// These texts carry no exit question, so the default Yes/No buttons are replaced by OK and Cancel,
// where OK goes on.
SystemCheckMessage IndexMessage(std::string_view text) {
    return {std::string(text), platform::MessageButtons::OKCancel};
}

} // namespace

// Codes from the first switch are shown in both modes; the second is reached only in debug mode.
// For example, CHK_FILE_NOT_FOUND with item "a.dll" begins "The program file a.dll cannot be
// found."
std::optional<SystemCheckMessage> SystemCheckMessage::For(int32_t code, bool debug,
                                                          std::string_view itemText) {
    switch (code) {
    case CHK_OK:
        return std::nullopt;
    case CHK_FILE_NOT_FOUND:
        return FileMessage(itemText, " cannot be found.");
    case CHK_NO_VERSION:
        return FileMessage(itemText, " has no version information.");
    case CHK_WRONG_VERSION:
        return FileMessage(itemText, " has an incorrect version number.");
    case CHK_NOT_REGISTERED:
        return FileMessage(itemText, " is not registered properly.");
    case CHK_UNFIXABLE:
        return FileMessage(itemText, " has an unfixable error.");
    default:
        break;
    }
    if (!debug) {
        return std::nullopt;
    }
    switch (code) {
    case 1:
        return DebugMessage("Undefined Error has occurred with ", itemText);
    case CHK_BAD_SCRIPT_ITEM:
        return DebugMessage("Bad Script Item for ", itemText);
    case CHK_UNDEFINED_VARIABLE:
        return DebugMessage("Unknown script entry for ", itemText);
    case CHK_BAD_ITEM_NUMBER:
        return IndexMessage("Invalid item number");
    case CHK_BAD_SECTION_NUMBER:
        return IndexMessage("Invalid section number");
    default:
        return UndefinedMessage();
    }
}

SystemCheckMessage SystemCheckMessage::LibraryUnavailable(std::string_view file, std::string_view reason) {
    return Question("The program file " + std::string(file) + " cannot be loaded.\r\n\r\n" +
                    std::string(reason));
}

// Yes, Cancel and whatever else is not No or OK end start-up.
bool SystemCheckMessage::GoesOn(platform::MessageAnswer answer) {
    return answer == platform::MessageAnswer::No || answer == platform::MessageAnswer::OK;
}

} // namespace host
