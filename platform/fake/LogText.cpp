/*
 * Turns values into transcript text that stays on one line. The LogText template in the header
 * chooses by type: text goes through Quote, floating-point numbers through NumberText and
 * enumerations through the EnumName overloads. The colour, font and picture functions return
 * Written, which marks text as finished so that LogText passes it on without quoting it again.
 */
#include "platform/fake/LogText.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace platform::fake {

std::string Quote(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        switch (c) {
        case '\\':
            quoted += "\\\\";
            break;
        case '"':
            quoted += "\\\"";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\t':
            quoted += "\\t";
            break;
        default:
            // The cast matters where char is signed: a byte such as 0xC3 would be negative there,
            // pass the test for control characters and be escaped. With the cast it is copied as
            // it is, while 0x01 becomes \x01.
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
                // Room for the backslash, the x, two hex digits and the terminating zero.
                std::array<char, 5> escape{};
                std::snprintf(escape.data(), escape.size(), "\\x%02X", static_cast<unsigned char>(c));
                quoted += escape.data();
            } else {
                quoted += c;
            }
        }
    }
    return quoted + '"';
}

std::string NumberText(double value) {
    std::array<char, 64> digits{};
    // The fixed format without a precision writes no exponent and no needless zeros, so 3.0
    // becomes 3. to_chars adds no terminating zero, hence the length taken from result.ptr.
    const auto result =
        std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
    return std::string(digits.data(), result.ptr);
}

Written ColourText(Colour colour) {
    if (colour < 0 || colour > 0xFFFFFF)
        return {std::to_string(colour)};
    // Red sits in the lowest byte: 0xFF8000 gives RGB(0,128,255).
    return {"RGB(" + std::to_string(colour & 0xFF) + "," + std::to_string((colour >> 8) & 0xFF) + "," +
            std::to_string((colour >> 16) & 0xFF) + ")"};
}

Written FontText(const Font& font) {
    return {"{" + Quote(font.Name) + ", " + NumberText(font.Size) + ", " + LogText(font.Bold) + ", " +
            std::to_string(font.Charset) + "}"};
}

Written PictureText(const PicturePtr& picture) {
    if (!picture)
        return {"none"};
    // The quotes keep a file named none apart from a missing picture.
    return {Quote(picture->Source().string())};
}

// The EnumName overloads have no default label, so a compiler can warn about an enumerator without
// a case. The views point at string literals and stay valid after the return.
std::string_view EnumName(NodeRelationship value) {
    switch (value) {
    case NodeRelationship::Last:
        return "Last";
    case NodeRelationship::Child:
        return "Child";
    }
    return {};
}

std::string_view EnumName(MessageButtons value) {
    switch (value) {
    case MessageButtons::OK:
        return "OK";
    case MessageButtons::OKCancel:
        return "OKCancel";
    case MessageButtons::YesNo:
        return "YesNo";
    }
    return {};
}

std::string_view EnumName(MessageIcon value) {
    switch (value) {
    case MessageIcon::None:
        return "None";
    case MessageIcon::Information:
        return "Information";
    case MessageIcon::Warning:
        return "Warning";
    case MessageIcon::Critical:
        return "Critical";
    }
    return {};
}

std::string_view EnumName(MessageAnswer value) {
    switch (value) {
    case MessageAnswer::OK:
        return "OK";
    case MessageAnswer::Cancel:
        return "Cancel";
    case MessageAnswer::Yes:
        return "Yes";
    case MessageAnswer::No:
        return "No";
    }
    return {};
}

std::string_view EnumName(PointerKind value) {
    switch (value) {
    case PointerKind::Default:
        return "Default";
    case PointerKind::Hourglass:
        return "Hourglass";
    case PointerKind::Custom:
        return "Custom";
    }
    return {};
}

std::string_view EnumName(WindowState value) {
    switch (value) {
    case WindowState::Normal:
        return "Normal";
    case WindowState::Maximised:
        return "Maximised";
    case WindowState::Minimised:
        return "Minimised";
    }
    return {};
}

std::string_view EnumName(PictureButton::DisplaySetting value) {
    switch (value) {
    case PictureButton::DisplaySetting::First:
        return "First";
    case PictureButton::DisplaySetting::Second:
        return "Second";
    case PictureButton::DisplaySetting::Third:
        return "Third";
    }
    return {};
}

} // namespace platform::fake
