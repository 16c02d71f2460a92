/*
 * Converts sample texts between UTF-8 and the bytes of numbered code pages, and maps locale ids to
 * code pages. A character with no place in the target turns into "?" without an error, while an
 * unknown code page raises one. How undefined bytes decode is left to the tests of each system,
 * because iconv and Windows give different results.
 */
#include "core/CodePage.h"

#include "core/Error.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace core {
namespace {

struct RoundTripCase {
    int codePage;
    std::string utf8;
    std::string bytes;
};

TEST(CodePageTest, RoundTripsThroughSingleAndDoubleByteCodePages) {
    // The d in the 1250 bytes is written \x64, because a plain d after \xF3 would be read as a
    // further digit of that escape.
    const RoundTripCase cases[] = {
        {1251, "Привет", "\xCF\xF0\xE8\xE2\xE5\xF2"},
        {932, "日本語", "\x93\xFA\x96\x7B\x8C\xEA"},
        {932, "ｱ", "\xB1"},
        {1252, "Café €", "Caf\xE9 \x80"},
        {1250, "Łódź", "\xA3\xF3\x64\x9F"},
        {936, "中文", "\xD6\xD0\xCE\xC4"},
        {949, "한국", "\xC7\xD1\xB1\xB9"},
        {950, "中文", "\xA4\xA4\xA4\xE5"},
        {437, "é░", "\x82\xB0"},
        {65001, "ünï", "ünï"},
    };
    for (const RoundTripCase& c : cases) {
        SCOPED_TRACE(c.codePage);
        EXPECT_EQ(EncodeCodePage(c.utf8, c.codePage), c.bytes);
        EXPECT_EQ(DecodeCodePage(c.bytes, c.codePage), c.utf8);
    }
}

TEST(CodePageTest, UnrepresentableCharactersBecomeQuestionMarks) {
    EXPECT_EQ(EncodeCodePage("a日b", 1252), "a?b");
    EXPECT_EQ(EncodeCodePage("Ж€", 1251), "\xC6\x88");
    EXPECT_EQ(EncodeCodePage("x\xFFy", 1252), "x?y");
    // The two bytes of an unfinished three-byte character give one "?", not two.
    EXPECT_EQ(EncodeCodePage("cut\xE6\x97", 932), "cut?");
}

TEST(CodePageTest, LongTextsConvertWhole) {
    std::string utf8;
    // Each round adds five bytes of UTF-8, which are four bytes in 932. The 15000 bytes would
    // expose a conversion that stops at the end of a fixed buffer or cuts a character there.
    for (int i = 0; i < 3000; ++i) {
        utf8 += "Ж日";
    }
    EXPECT_EQ(DecodeCodePage(EncodeCodePage(utf8, 932), 932), utf8);
}

TEST(CodePageTest, UnknownCodePageIsAnInvalidCall) {
    for (const int codePage : {0, -1, 12345}) {
        SCOPED_TRACE(codePage);
        EXPECT_FALSE(IsKnownCodePage(codePage));
        try {
            DecodeCodePage("x", codePage);
            ADD_FAILURE() << "no error";
        } catch (const Error& error) {
            EXPECT_EQ(error.Number(), ErrorNumber::kInvalidProcedureCall);
        }
    }
}

// An unknown locale gets the system code page: see the tests of each system.
TEST(SystemCodePageTest, LocalesMapToTheirAnsiCodePages) {
    const std::pair<int, int> cases[] = {
        {1033, 1252}, {2057, 1252}, {1031, 1252}, {1036, 1252}, {1049, 1251}, {1045, 1250},
        {1029, 1250}, {1038, 1250}, {1041, 932},  {2052, 936},  {1042, 949},  {1028, 950},
    };
    for (const auto& [localeId, codePage] : cases) {
        SCOPED_TRACE(localeId);
        EXPECT_EQ(CodePageOfLocale(localeId), codePage);
    }
}

} // namespace
} // namespace core
