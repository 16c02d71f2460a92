#include "core/CodePage.h"

#include "core/Error.h"
#include "core/IconvDescriptor.h"

#include <charconv>
#include <cstdlib>
#include <map>
#include <utility>

namespace core {

namespace {

enum class Direction { Decode, Encode };

std::string IconvName(int codePage) {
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
        found = cache.emplace(key, std::move(descriptor)).first;
    }
    return found->second;
}

IconvDescriptor& KnownDescriptorFor(int codePage, Direction direction) {
    IconvDescriptor& descriptor = DescriptorFor(codePage, direction);
    if (!descriptor.IsValid()) {
        throw Error::Standard(ErrorNumber::kInvalidProcedureCall);
    }
    return descriptor;
}

struct LocaleCodePage {
    int localeId;
    int codePage;
};

constexpr LocaleCodePage kLocaleCodePages[] = {
    // Western European and American
    {1027, 1252},
    {1030, 1252},
    {1031, 1252},
    {1033, 1252},
    {1034, 1252},
    {1035, 1252},
    {1036, 1252},
    {1039, 1252},
    {1040, 1252},
    {1043, 1252},
    {1044, 1252},
    {1046, 1252},
    {1053, 1252},
    {1057, 1252},
    {1069, 1252},
    {1110, 1252},
    {2055, 1252},
    {2057, 1252},
    {2058, 1252},
    {2060, 1252},
    {2064, 1252},
    {2067, 1252},
    {2068, 1252},
    {2070, 1252},
    {3079, 1252},
    {3081, 1252},
    {3082, 1252},
    {3084, 1252},
    {4105, 1252},
    {4108, 1252},
    {5129, 1252},
    {6153, 1252},
    {7177, 1252},
    // Central European
    {1029, 1250},
    {1038, 1250},
    {1045, 1250},
    {1048, 1250},
    {1050, 1250},
    {1051, 1250},
    {1052, 1250},
    {1060, 1250},
    {2074, 1250},
    // Cyrillic
    {1026, 1251},
    {1049, 1251},
    {1058, 1251},
    {1059, 1251},
    {1071, 1251},
    {1087, 1251},
    {3098, 1251},
    // Greek, Turkish, Hebrew, Arabic, Baltic, Vietnamese, Thai
    {1032, 1253},
    {1055, 1254},
    {1037, 1255},
    {1025, 1256},
    {1061, 1257},
    {1062, 1257},
    {1063, 1257},
    {1066, 1258},
    {1054, 874},
    // East Asian
    {1041, 932},
    {2052, 936},
    {4100, 936},
    {1042, 949},
    {1028, 950},
    {3076, 950},
    {5124, 950},
};

} // namespace

bool IsKnownCodePage(int codePage) {
    return codePage == kUtf8CodePage ||
           (codePage > 0 && DescriptorFor(codePage, Direction::Decode).IsValid() &&
            DescriptorFor(codePage, Direction::Encode).IsValid());
}

std::string DecodeCodePage(std::string_view bytes, int codePage) {
    if (codePage == kUtf8CodePage) {
        return std::string(bytes);
    }
    return KnownDescriptorFor(codePage, Direction::Decode).Convert(bytes, false, "?");
}

std::string EncodeCodePage(std::string_view utf8, int codePage) {
    if (codePage == kUtf8CodePage) {
        return std::string(utf8);
    }
    return KnownDescriptorFor(codePage, Direction::Encode).Convert(utf8, true, "?");
}

int SystemCodePage() {
    const char* setting = std::getenv("COURSEHOST_ACP");
    if (setting == nullptr) {
        return kDefaultSystemCodePage;
    }
    const std::string_view text(setting);
    int codePage = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), codePage);
    const bool wholeText = result.ec == std::errc() && result.ptr == text.data() + text.size();
    return wholeText && IsKnownCodePage(codePage) ? codePage : kDefaultSystemCodePage;
}

int CodePageOfLocale(int localeId) {
    for (const LocaleCodePage& entry : kLocaleCodePages) {
        if (entry.localeId == localeId) {
            return entry.codePage;
        }
    }
    return SystemCodePage();
}

} // namespace core
