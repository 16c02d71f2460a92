#pragma once

#include "platform/Font.h"
#include "platform/Picture.h"
#include "platform/PictureButton.h"
#include "platform/TreeView.h"
#include "platform/Types.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform::fake {

// How the transcript writes values; CallLog.h describes the notation.

// A value already written in the transcript's notation.
struct Written {
    std::string text;
};

// "text" with backslash escapes for the backslash, the quote and control characters, so a line stays one
// line.
std::string Quote(std::string_view text);
// The shortest decimal that reads back as the same value: 11.25, 8505, 0.5.
std::string NumberText(double value);
// RGB(r,g,b) for a 24-bit colour; -1 (none) and anything else outside 24 bits as the plain number.
Written ColourText(Colour colour);
Written FontText(const Font& font);
// The picture's file as quoted text, or none.
Written PictureText(const PicturePtr& picture);

// Enumerator names; empty for a value outside the enumeration, which the transcript writes as its number.
std::string_view EnumName(NodeRelationship value);
std::string_view EnumName(MessageButtons value);
std::string_view EnumName(MessageIcon value);
std::string_view EnumName(MessageAnswer value);
std::string_view EnumName(PointerKind value);
std::string_view EnumName(WindowState value);
std::string_view EnumName(PictureButton::DisplaySetting value);

template <class T> std::string LogText(const T& value) {
    if constexpr (std::is_same_v<T, Written>)
        return value.text;
    else if constexpr (std::is_same_v<T, bool>)
        return value ? "true" : "false";
    else if constexpr (std::is_enum_v<T>) {
        const std::string_view name = EnumName(value);
        return name.empty() ? std::to_string(static_cast<long long>(value)) : std::string(name);
    } else if constexpr (std::is_integral_v<T>)
        return std::to_string(value);
    else if constexpr (std::is_floating_point_v<T>)
        return NumberText(value);
    else if constexpr (std::is_same_v<T, std::filesystem::path>)
        return Quote(value.string());
    else
        return Quote(std::string_view(value));
}

} // namespace platform::fake
