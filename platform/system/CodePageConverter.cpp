/*
 * Converts text between UTF-8 and numbered code pages through iconv. Both conversions and the
 * availability test go through DescriptorFor, which turns the number into an iconv name and keeps
 * the descriptor in a static map shared by all callers. AnsiCodePage reads the process settings
 * and uses the same test to decide whether a configured number can be used.
 */
#include "platform/system/CodePageConverter.h"

#include "platform/system/IconvDescriptor.h"
#include "platform/system/Settings.h"

#include <charconv>
#include <cstdlib>
#include <map>
#include <utility>

namespace platform::system {

namespace {

constexpr int kDefaultAnsiCodePage = 1252;

enum class Direction { Decode, Encode };

std::string IconvName(int codePage) {
    // Code pages 28591 to 28599 are the ISO 8859 parts: 28592 less 28590 gives "ISO-8859-2". Other
    // numbers only get the prefix, so 932 becomes "CP932".
    if (codePage >= 28591 && codePage <= 28599) {
        return "ISO-8859-" + std::to_string(codePage - 28590);
    }
    if (codePage == 20127) {
        return "ASCII";
    }
    return "CP" + std::to_string(codePage);
}

// Opened once per code page and direction; the program is single-threaded.
IconvDescriptor& DescriptorFor(int codePage, Direction direction) {
    static std::map<std::pair<int, Direction>, IconvDescriptor> cache;
    const auto key = std::make_pair(codePage, direction);
    auto found = cache.find(key);
    if (found == cache.end()) {
        const std::string name = IconvName(codePage);
        IconvDescriptor descriptor =
            direction == Direction::Decode ? IconvDescriptor("UTF-8", name) : IconvDescriptor(name, "UTF-8");
        // A descriptor that is not valid is kept too, so asking again for an unknown code page
        // opens nothing. Adding to a std::map moves no entry, so references returned earlier stay
        // good.
        found = cache.emplace(key, std::move(descriptor)).first;
    }
    return found->second;
}

} // namespace

bool CodePageConverter::IsAvailable(int codePage) {
    return codePage > 0 && DescriptorFor(codePage, Direction::Decode).IsValid() &&
           DescriptorFor(codePage, Direction::Encode).IsValid();
}

std::string CodePageConverter::ToUtf8(std::string_view bytes, int codePage) {
    return DescriptorFor(codePage, Direction::Decode).Convert(bytes, false, "?");
}

std::string CodePageConverter::FromUtf8(std::string_view utf8, int codePage) {
    return DescriptorFor(codePage, Direction::Encode).Convert(utf8, true, "?");
}

int CodePageConverter::AnsiCodePage() {
    const std::optional<std::string> setting = Settings::Process().Value("CodePage");
    if (!setting) {
        return kDefaultAnsiCodePage;
    }
    const std::string_view text(*setting);
    int codePage = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), codePage);
    // The whole setting must be a number: "1252x" stops at the x, and an empty or overflowing
    // value sets ec, so each gives the default.
    const bool wholeText = result.ec == std::errc() && result.ptr == text.data() + text.size();
    constexpr int kUtf8 = 65001;
    return wholeText && (codePage == kUtf8 || IsAvailable(codePage)) ? codePage : kDefaultAnsiCodePage;
}

} // namespace platform::system
