/*
 * Covers helpers for UTF-8 text: case folding, comparison and search without regard to case,
 * trimming and splitting. NoCaseEqual, NoCaseHash and NoCaseLess carry the same rule into the
 * standard maps, so they have to agree with EqualsNoCase. Bytes that are not valid UTF-8 are kept
 * and compared as they are, not rejected or replaced.
 */
#include "core/Text.h"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace core {
namespace {

TEST(TextTest, FoldCaseLowersLatinGreekAndCyrillicLetters) {
    // ß stays one letter and does not become ss. The literal with \xFF is split because the B
    // would otherwise be read as a further digit of the escape.
    const std::pair<const char*, const char*> cases[] = {
        {"ABC xyz 123", "abc xyz 123"},
        {"ÄÖÜ ÀÉÎ Ç Ñ", "äöü àéî ç ñ"},
        {"ŁÓDŹ ŠČ", "łódź šč"},
        {"ПРИВЕТ Ёж", "привет ёж"},
        {"ΑΒΓ Ω", "αβγ ω"},
        {"日本語", "日本語"},
        {"ß", "ß"},
        {"A\xFF"
         "B\xC3",
         "a\xFF"
         "b\xC3"},
    };
    for (const auto& [text, folded] : cases) {
        EXPECT_EQ(FoldCase(text), folded);
    }
}

struct CompareCase {
    const char* left;
    const char* right;
    bool equal;
};

TEST(TextTest, EqualsNoCaseIgnoresLetterCaseOnly) {
    const CompareCase cases[] = {
        {"Menu.CFG", "menu.cfg", true},
        {"ÜBER", "über", true},
        {"Москва", "МОСКВА", true},
        {"", "", true},
        {"a", "", false},
        {"abc", "abd", false},
        {"e", "é", false},
        {"ab", "abc", false},
        {"\xFF", "\xFF", true},
        {"\xFF", "\xFE", false},
    };
    for (const CompareCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << " / " << c.right);
        EXPECT_EQ(EqualsNoCase(c.left, c.right), c.equal);
        EXPECT_EQ(NoCaseEqual()(c.left, c.right), c.equal);
        if (c.equal) {
            // Equal keys with different hashes could land in different buckets, and a lookup would
            // miss them.
            EXPECT_EQ(NoCaseHash()(c.left), NoCaseHash()(c.right));
        }
    }
}

TEST(TextTest, FindNoCaseGivesTheByteOffsetInTheHaystack) {
    EXPECT_EQ(FindNoCase("Hello World", "WORLD"), 6u);
    // Six two-byte letters and a space come first, so the offset is 13 bytes, not 7 characters.
    EXPECT_EQ(FindNoCase("Добрый ДЕНЬ", "день"), 13u);
    EXPECT_EQ(FindNoCase("abc", ""), 0u);
    EXPECT_EQ(FindNoCase("", "a"), std::string_view::npos);
    EXPECT_EQ(FindNoCase("abc", "abcd"), std::string_view::npos);
    // The match at 0 breaks off at the third letter, and the search has to resume at 1 without
    // skipping letters it has already seen.
    EXPECT_EQ(FindNoCase("aaab", "AAB"), 1u);
    EXPECT_TRUE(ContainsNoCase("Culture TIPS", "tips"));
    EXPECT_FALSE(ContainsNoCase("Culture", "tips"));
}

TEST(TextTest, MapsKeyedWithoutRegardToCase) {
    std::map<std::string, int, NoCaseLess> ordered{{"Beta", 2}, {"alpha", 1}, {"ÉTÉ", 3}};
    EXPECT_EQ(ordered.count("BETA"), 1u);
    // A string_view does not turn into a std::string by itself, so this compiles only while
    // NoCaseLess allows lookup by other types. The hashed map below needs the same of both its
    // functors.
    EXPECT_EQ(ordered.find(std::string_view("été"))->second, 3);
    EXPECT_EQ(ordered.begin()->first, "alpha");
    EXPECT_FALSE(ordered.emplace("ALPHA", 9).second);

    std::unordered_map<std::string, int, NoCaseHash, NoCaseEqual> hashed{{"Unit.1", 1}};
    EXPECT_EQ(hashed.count("UNIT.1"), 1u);
    EXPECT_EQ(hashed.find(std::string_view("unit.1"))->second, 1);
    EXPECT_EQ(hashed.count("unit.2"), 0u);
}

TEST(TextTest, TrimSpacesRemovesOnlySpaces) {
    EXPECT_EQ(TrimSpaces("  a b  "), "a b");
    EXPECT_EQ(TrimSpaces("\ta\t"), "\ta\t");
    EXPECT_EQ(TrimSpaces("    "), "");
    EXPECT_EQ(TrimSpaces(""), "");
}

TEST(TextTest, SplitKeepsEmptyPieces) {
    using Pieces = std::vector<std::string>;
    EXPECT_EQ(Split("2.10.3.4", '.'), (Pieces{"2", "10", "3", "4"}));
    EXPECT_EQ(Split("a..b", '.'), (Pieces{"a", "", "b"}));
    EXPECT_EQ(Split(".a.", '.'), (Pieces{"", "a", ""}));
    // There is one piece more than there are separators, so empty text gives one empty piece and
    // not an empty list.
    EXPECT_EQ(Split("", '.'), (Pieces{""}));
    EXPECT_EQ(Split("abc", '|'), (Pieces{"abc"}));
}

} // namespace
} // namespace core
