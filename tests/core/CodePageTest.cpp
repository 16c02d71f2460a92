#include "core/CodePage.h"

#include "core/Error.h"
#include "tests/support/EnvironmentVariable.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>
#if defined(_WIN32)
#include <windows.h>
#endif

namespace core {
namespace {

struct RoundTripCase {
    int codePage;
    std::string utf8;
    std::string bytes;
};

TEST(CodePageTest, RoundTripsThroughSingleAndDoubleByteCodePages) {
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
    EXPECT_EQ(EncodeCodePage("cut\xE6\x97", 932), "cut?");
}

// Bytes that have no character in the code page: each system decodes them its own way.
TEST(CodePageTest, UndefinedBytesDecodeAsTheSystemDecodesThem) {
#if defined(_WIN32)
    // Windows keeps an undefined byte of 1252 as the control character of the same number.
    EXPECT_EQ(DecodeCodePage("a\x81z", 1252), "a\u0081z");
#else
    // iconv reports such bytes, and the conversion puts "?" in their place.
    EXPECT_EQ(DecodeCodePage("a\x81z", 1252), "a?z");
    EXPECT_EQ(DecodeCodePage("end\x93", 932), "end?");
#endif
}

TEST(CodePageTest, LongTextsConvertWhole) {
    std::string utf8;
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

#if !defined(_WIN32)
TEST(SystemCodePageTest, ComesFromTheSettingWithDefault1252) {
    const std::pair<std::optional<std::string>, int> cases[] = {
        {std::nullopt, 1252}, {"1251", 1251},  {"932", 932}, {"65001", 65001}, {"", 1252},
        {"abc", 1252},        {"1251x", 1252}, {"-5", 1252}, {"99999", 1252},
    };
    for (const auto& [setting, codePage] : cases) {
        SCOPED_TRACE(setting.value_or("(unset)"));
        const EnvironmentVariable acp("COURSEHOST_ACP", setting);
        EXPECT_EQ(SystemCodePage(), codePage);
    }
}
#else
TEST(SystemCodePageTest, IsTheSystemsOwnWhateverTheSetting) {
    const EnvironmentVariable acp("COURSEHOST_ACP", "1251");
    EXPECT_EQ(SystemCodePage(), static_cast<int>(GetACP()));
    EXPECT_NE(SystemCodePage(), 1251);
}
#endif

TEST(SystemCodePageTest, LocalesMapToTheirAnsiCodePages) {
    // An unknown locale gets the system code page, which on POSIX follows the setting.
    const EnvironmentVariable acp("COURSEHOST_ACP", "1251");
#if defined(_WIN32)
    const int fallback = static_cast<int>(GetACP());
#else
    const int fallback = 1251;
#endif
    const std::pair<int, int> cases[] = {
        {1033, 1252}, {2057, 1252}, {1031, 1252}, {1036, 1252}, {1049, 1251}, {1045, 1250},     {1029, 1250},
        {1038, 1250}, {1041, 932},  {2052, 936},  {1042, 949},  {1028, 950},  {9999, fallback},
    };
    for (const auto& [localeId, codePage] : cases) {
        SCOPED_TRACE(localeId);
        EXPECT_EQ(CodePageOfLocale(localeId), codePage);
    }
}

} // namespace
} // namespace core
