#include "host/menu/ConfigValue.h"

#include "core/Convert.h"
#include "core/Error.h"
#include "core/Text.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

namespace host {

namespace {

constexpr std::size_t kRgbPrefixLength = 4; // "RGB("
constexpr int kMaxComponent = 255;
constexpr std::size_t kComponentCount = 3;

bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The text without its first `front` and last `back` characters (UTF-8 sequences count as one character);
// nothing when the text has fewer than front + back characters.
std::optional<std::string_view> DropCharacters(std::string_view text, std::size_t front, std::size_t back) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == 0 || !IsContinuationByte(text[i]))
            starts.push_back(i);
    }
    if (starts.size() < front + back)
        return std::nullopt;
    starts.push_back(text.size());
    const std::size_t begin = starts[front];
    const std::size_t end = starts[starts.size() - 1 - back];
    return text.substr(begin, end - begin);
}

core::Error MalformedColour() {
    return core::Error::Standard(core::ErrorNumber::kInvalidProcedureCall);
}

// Spaces are ignored anywhere in a component; reading stops at the first character that cannot continue a
// number.
int ColourComponent(std::string_view component) {
    std::string digits(component);
    std::erase(digits, ' ');
    const std::int16_t number = core::ToInteger16(core::LeadingNumber(digits));
    return std::clamp<int>(number, 0, kMaxComponent);
}

} // namespace

std::int16_t ConfigInteger(std::string_view text) {
    return core::TextToInteger16(text);
}

bool ConfigBoolean(std::string_view text) {
    return core::ToBoolean(text);
}

platform::Colour ParseRGB(std::string_view text) {
    const std::optional<std::string_view> list = DropCharacters(text, kRgbPrefixLength, 1);
    if (!list)
        throw MalformedColour();
    const std::vector<std::string> components = core::Split(*list, ',');
    if (components.size() > kComponentCount || core::TrimSpaces(components.back()).empty())
        throw MalformedColour();
    int rgb[kComponentCount] = {0, 0, 0};
    for (std::size_t i = 0; i < components.size(); ++i)
        rgb[i] = ColourComponent(core::TrimSpaces(components[i]));
    return platform::RGB(rgb[0], rgb[1], rgb[2]);
}

std::string UnquotedConfigText(std::string_view text) {
    return std::string(DropCharacters(text, 1, 1).value_or(std::string_view()));
}

} // namespace host
