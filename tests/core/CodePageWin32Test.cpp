// Where MultiByteToWideChar and the system's own code page decide.

#include "core/CodePage.h"
#include "tests/support/EnvironmentVariable.h"

#include <gtest/gtest.h>
#include <string>
#include <windows.h>

namespace core {
namespace {

struct SystemDecoding {
    int codePage;
    std::string bytes;
    std::string utf8;
};

// Windows keeps an undefined byte of 1252 as the control character of the same number. Of 932 it keeps 0x80
// as that control character too, takes 0xA0 and 0xFD to 0xFF to characters of the private use area, and
// decodes a lead byte that ends the text as the code page's default character, the katakana middle dot.
TEST(CodePageTest, UndefinedBytesDecodeAsTheSystemDecodesThem) {
    const SystemDecoding cases[] = {
        {1252, "a\x81z", "a\u0081z"},
        {932, "end\x93", "end\u30FB"},
        {932, "a\x80z", "a\u0080z"},
        {932, "\xA0\xFD\xFF", "\uF8F0\uF8F1\uF8F3"},
    };
    for (const SystemDecoding& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        EXPECT_EQ(DecodeCodePage(c.bytes, c.codePage), c.utf8);
    }
}

TEST(SystemCodePageTest, IsTheSystemsOwnWhateverTheSetting) {
    const EnvironmentVariable acp("COURSEHOST_ACP", "1251");
    EXPECT_EQ(SystemCodePage(), static_cast<int>(GetACP()));
    EXPECT_NE(SystemCodePage(), 1251);
}

TEST(SystemCodePageTest, AnUnknownLocaleGetsTheSystemsCodePage) {
    EXPECT_EQ(CodePageOfLocale(9999), static_cast<int>(GetACP()));
}

} // namespace
} // namespace core
