/*
 * Converts text between UTF-8 and a numbered code page, and finds the code page that belongs to a
 * locale id. Decoding copies the bytes where DecodesUnchanged finds that a conversion would not
 * alter them; the rest goes to system_text. Both directions first ask whether the page is
 * available and raise an error if not, so a caller never gets text in the wrong page unnoticed.
 */
#include "core/CodePage.h"

#include "core/Error.h"
#include "core/SystemText.h"

#include <algorithm>

namespace core {

namespace {

struct LocaleCodePage {
    int localeId;
    int codePage;
};

// Locale ids are matched whole, since the language part alone does not settle the page: 2074 and
// 3098 are 0x081A and 0x0C1A, with the same low byte, yet one takes 1250 and the other 1251.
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

// The ANSI and double-byte code pages, ASCII and the ISO 8859 pages hold the ASCII bytes as ASCII, so text
// of ASCII bytes alone, as course ids are, needs no conversion.
bool KeepsAscii(int codePage) {
    // A page left out of this list only costs a conversion, while one added wrongly would let its
    // bytes through unconverted.
    return codePage == 874 || codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950 ||
           (codePage >= 1250 && codePage <= 1258) || codePage == 20127 ||
           (codePage >= 28591 && codePage <= 28599);
}

bool IsAscii(std::string_view bytes) {
    // Where char is signed, the byte 0xE9 is -23 and would pass the test without the cast. Empty
    // text counts as ASCII.
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

} // namespace

bool IsKnownCodePage(int codePage) {
    return codePage == kUtf8CodePage || system_text::IsAvailable(codePage);
}

bool DecodesUnchanged(std::string_view bytes, int codePage) {
    // Availability is asked even for plain ASCII, so that DecodeCodePage raises its error for an
    // unavailable page whatever the text holds.
    return codePage == kUtf8CodePage ||
           (KeepsAscii(codePage) && IsAscii(bytes) && system_text::IsAvailable(codePage));
}

std::string DecodeCodePage(std::string_view bytes, int codePage) {
    if (DecodesUnchanged(bytes, codePage)) {
        return std::string(bytes);
    }
    if (!system_text::IsAvailable(codePage)) {
        throw Error::Standard(ErrorNumber::kInvalidProcedureCall);
    }
    return system_text::ToUtf8(bytes, codePage);
}

std::string EncodeCodePage(std::string_view utf8, int codePage) {
    if (codePage == kUtf8CodePage) {
        return std::string(utf8);
    }
    if (!system_text::IsAvailable(codePage)) {
        throw Error::Standard(ErrorNumber::kInvalidProcedureCall);
    }
    return system_text::FromUtf8(utf8, codePage);
}

int SystemCodePage() {
    return system_text::AnsiCodePage();
}

int CodePageOfLocale(int localeId) {
    for (const LocaleCodePage& entry : kLocaleCodePages) {
        if (entry.localeId == localeId) {
            return entry.codePage;
        }
    }
    // An id that is not in the table, such as 1056, gets the system's own page, so the answer can
    // differ between computers.
    return SystemCodePage();
}

} // namespace core
