// Where iconv and the setting that stands for the system's code page decide.

#include "core/CodePage.h"
#include "tests/support/EnvironmentVariable.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>

namespace core {
namespace {

// iconv reports bytes that have no character in the code page, and the conversion puts "?" in their place.
TEST(CodePageTest, UndefinedBytesDecodeAsTheSystemDecodesThem) {
    EXPECT_EQ(DecodeCodePage("a\x81z", 1252), "a?z");
    EXPECT_EQ(DecodeCodePage("end\x93", 932), "end?");
}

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

TEST(SystemCodePageTest, AnUnknownLocaleGetsTheCodePageOfTheSetting) {
    const EnvironmentVariable acp("COURSEHOST_ACP", "1251");
    EXPECT_EQ(CodePageOfLocale(9999), 1251);
}

} // namespace
} // namespace core
