/*
 * Checks a proposed learner's name rule by rule and words the refusal for the learner. The first
 * broken rule decides the message, and a name that passes them all gives nothing. The checks work
 * on UTF-8 bytes, not letters.
 */
#include "components/common/LearnerName.h"

#include "core/Text.h"

#include <algorithm>
#include <array>

namespace components {

namespace {

constexpr std::string_view kForbidden = "/\\<>:\"|?*";

bool IsControl(char c) {
    // char may be signed, and a byte of an accented letter would then be negative and count as
    // below 0x20.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

// Windows opens the device, not a file, for these names, whatever extension follows and in any letter case.
bool IsDeviceName(std::string_view name) {
    // Only the part before the first dot counts, less its trailing spaces: "con .tar.gz" becomes
    // "con".
    std::string_view stem = name.substr(0, name.find('.'));
    while (!stem.empty() && stem.back() == ' ')
        stem.remove_suffix(1);
    constexpr std::array<std::string_view, 4> kDevices = {"CON", "PRN", "AUX", "NUL"};
    if (std::ranges::any_of(kDevices,
                            [&](std::string_view device) { return core::EqualsNoCase(stem, device); }))
        return true;
    // A port name needs something after its three letters: "COM" alone is no device.
    if (stem.size() < 4)
        return false;
    const std::string_view port = stem.substr(0, 3);
    if (!core::EqualsNoCase(port, "COM") && !core::EqualsNoCase(port, "LPT"))
        return false;
    // "COM10" is no device, as its rest "10" is two digits. A superscript digit takes two bytes in
    // UTF-8, so it is compared as a string.
    const std::string_view number = stem.substr(3);
    // The digits, and the superscripts one to three that Windows counts as digits here.
    return (number.size() == 1 && number[0] >= '0' && number[0] <= '9') || number == "\u00B9" ||
           number == "\u00B2" || number == "\u00B3";
}

std::string Refusal(std::string_view name, std::string_view reason) {
    return "\"" + std::string(name) + "\" cannot be a learner's name: " + std::string(reason);
}

} // namespace

std::optional<std::string> LearnerName::Problem(std::string_view name) {
    // Must come first, since front() and back() below need at least one character.
    if (name.empty())
        return "Type a name first.";
    if (name.size() > kLongestName)
        return Refusal(name, "it is too long (at most " + std::to_string(kLongestName) +
                                 " bytes; a letter with an accent or of another script takes two to four).");
    if (std::ranges::any_of(name, IsControl))
        return Refusal(name, "it holds a control character.");
    if (name.find_first_of(kForbidden) != std::string_view::npos)
        return Refusal(name, "it may not hold any of / \\ < > : \" | ? *.");
    if (name.front() == '.')
        return Refusal(name, "it may not start with a dot.");
    if (name.back() == '.' || name.back() == ' ')
        return Refusal(name, "it may not end with a dot or a space.");
    if (IsDeviceName(name))
        return Refusal(name, "Windows keeps that name for a device.");
    return std::nullopt;
}

} // namespace components
