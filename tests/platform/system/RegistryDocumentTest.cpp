/*
 * Exercises the text form of a registry: what Parse accepts, what it refuses and with which line
 * number, and how SetValue, RemoveKey and Serialise treat the keys in memory. Most tests build a
 * document either from text or by SetValue, then query it with Value and HasKey. The hostile cases
 * run through one parameterised test that expects an error naming the file and line. A last test
 * sends random documents through Serialise and Parse and compares both sides.
 */
#include "platform/system/RegistryDocument.h"

#include "core/Error.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

using platform::system::kInvalidFileFormat;
using platform::system::RegistryDocument;

namespace {

constexpr std::string_view kHeader = "Windows Registry Editor Version 5.00\n";

// The second argument is the name used in error messages, which the hostile tests look for.
RegistryDocument ParseText(std::string_view text) {
    return RegistryDocument::Parse(text, "test.reg");
}

TEST(RegistryDocumentTest, ReadsKeysValuesAndTheDefaultValue) {
    // The sample mixes CRLF line ends, a comment line, and blanks before a name, around the equals
    // sign and at the end of a line. "@" stands for the default value, which is read back under
    // the empty name.
    const auto document = ParseText("Windows Registry Editor Version 5.00\r\n"
                                    "\r\n"
                                    "; written by hand\r\n"
                                    "[HKEY_LOCAL_MACHINE\\software\\orvane\\ovshared]\r\n"
                                    "\"sharedpath\"=\"/opt/orvane/shared\"\r\n"
                                    "\r\n"
                                    "[HKEY_CLASSES_ROOT\\CLSID\\{1234}\\InprocServer32]\r\n"
                                    "@=\"/opt/zarvent/libtool.so\"\r\n"
                                    "  \"ThreadingModel\" = \"Apartment\"  \r\n");
    EXPECT_EQ(document.Value("HKEY_LOCAL_MACHINE\\software\\orvane\\ovshared", "sharedpath"),
              "/opt/orvane/shared");
    EXPECT_EQ(document.Value("HKEY_CLASSES_ROOT\\CLSID\\{1234}\\InprocServer32", ""),
              "/opt/zarvent/libtool.so");
    EXPECT_EQ(document.Value("HKEY_CLASSES_ROOT\\CLSID\\{1234}\\InprocServer32", "ThreadingModel"),
              "Apartment");
    // A missing value in an existing key and a missing key give the same answer, nullopt.
    EXPECT_EQ(document.Value("HKEY_CLASSES_ROOT\\CLSID\\{1234}\\InprocServer32", "Other"), std::nullopt);
    EXPECT_EQ(document.Value("HKEY_CLASSES_ROOT\\CLSID\\{9999}\\InprocServer32", ""), std::nullopt);
}

TEST(RegistryDocumentTest, AcceptsTheOldHeaderAByteOrderMarkAndAnEmptyText) {
    EXPECT_EQ(ParseText("REGEDIT4\n[HKEY_A\\b]\n\"x\"=\"1\"\n").Value("HKEY_A\\b", "x"), "1");
    // This text begins with the UTF-8 byte order mark and its last line has no line break.
    EXPECT_EQ(
        ParseText("\xEF\xBB\xBFWindows Registry Editor Version 5.00\n[HKEY_A]\n@=\"2\"").Value("HKEY_A", ""),
        "2");
    // A text of no bytes is an empty registry, while one of blank lines alone is refused for its
    // missing header, as the OnlyBlankLines case shows.
    EXPECT_TRUE(ParseText("").Empty());
}

TEST(RegistryDocumentTest, PathsAndNamesAreCaseBlindAndKeepTheirFirstSpelling) {
    RegistryDocument document;
    document.SetValue("HKEY_CLASSES_ROOT\\Clsid\\{ABC}", "Name", "first");
    // Same key and same name in other letters: the value is replaced, no second entry appears, and
    // the spelling of the first call is what gets written.
    document.SetValue("hkey_classes_root\\CLSID\\{abc}", "NAME", "second");
    EXPECT_EQ(document.Value("HKEY_CLASSES_ROOT\\clsid\\{Abc}", "name"), "second");
    EXPECT_EQ(document.Serialise(),
              std::string(kHeader) + "\n[HKEY_CLASSES_ROOT\\Clsid\\{ABC}]\n\"Name\"=\"second\"\n");
}

TEST(RegistryDocumentTest, BackslashesAndQuotesAreEscapedAndReadBack) {
    RegistryDocument document;
    document.SetValue("HKEY_A\\k", "say \"hi\"", "C:\\Program Files\\\"x\"\\");
    const auto text = document.Serialise();
    EXPECT_NE(text.find("\"say \\\"hi\\\"\"=\"C:\\\\Program Files\\\\\\\"x\\\"\\\\\""), std::string::npos)
        << text;
    EXPECT_EQ(ParseText(text).Value("HKEY_A\\k", "say \"hi\""), "C:\\Program Files\\\"x\"\\");
}

TEST(RegistryDocumentTest, AParentKeyExistsThroughItsSubkeys) {
    RegistryDocument document;
    // Only the deepest key is written. Its parents exist because a stored path runs through them.
    document.SetValue("HKEY_CLASSES_ROOT\\CLSID\\{1}\\InprocServer32", "", "a");
    EXPECT_TRUE(document.HasKey("HKEY_CLASSES_ROOT\\CLSID\\{1}\\InprocServer32"));
    EXPECT_TRUE(document.HasKey("hkey_classes_root\\clsid"));
    // "CLS" is the beginning of "CLSID" but not a whole part of the path, so a plain comparison of
    // prefixes would wrongly find it.
    EXPECT_FALSE(document.HasKey("HKEY_CLASSES_ROOT\\CLS"));
    EXPECT_FALSE(document.HasKey("HKEY_CLASSES_ROOT\\CLSID\\{1}\\InprocServer3"));
}

TEST(RegistryDocumentTest, RemovingAKeyRemovesItsSubkeysButNotKeysThatMerelyShareItsPrefix) {
    RegistryDocument document;
    document.SetValue("HKEY_A\\b", "v", "1");
    document.SetValue("HKEY_A\\b\\c", "v", "2");
    document.SetValue("HKEY_A\\b\\c\\d", "v", "3");
    document.SetValue("HKEY_A\\bc", "v", "4");
    // In byte order a space comes before the backslash and "c" after it, so the two siblings fall
    // on either side of the subkeys of "b". Neither a plain prefix test nor a scan that stops at
    // the first stranger would remove the right keys.
    document.SetValue("HKEY_A\\b c", "v", "5");
    document.RemoveKey("hkey_a\\B");
    EXPECT_FALSE(document.HasKey("HKEY_A\\b"));
    EXPECT_FALSE(document.HasKey("HKEY_A\\b\\c\\d"));
    EXPECT_EQ(document.Value("HKEY_A\\bc", "v"), "4");
    EXPECT_EQ(document.Value("HKEY_A\\b c", "v"), "5");
}

TEST(RegistryDocumentTest, RefusesPathsAndTextsTheFileCannotHold) {
    // The refused paths are empty, have an empty part at the start, middle or end, begin with "-",
    // which marks a deleted key in the file, or hold a line break. The refused names hold a line
    // break, a NUL or a byte that is not UTF-8. The length 4 is given because the string would
    // otherwise end at the NUL.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "n"},         {"HKEY_A\\", "n"}, {"\\HKEY_A", "n"},         {"HKEY_A\\\\b", "n"},
        {"-HKEY_A", "n"},  {"HKEY_\nA", "n"}, {"HKEY_A", "line\nbreak"}, {"HKEY_A", std::string("n\0ul", 4)},
        {"HKEY_A", "\xFF"}};
    for (const auto& [path, name] : cases) {
        RegistryDocument document;
        try {
            document.SetValue(path, name, "value");
            ADD_FAILURE() << "accepted path \"" << path << "\" name \"" << name << "\"";
        } catch (const core::Error& error) {
            EXPECT_EQ(error.Number(), core::ErrorNumber::kInvalidProcedureCall);
        }
        // A refused call must leave no trace, not even the key without its value.
        EXPECT_TRUE(document.Empty());
    }
    RegistryDocument document;
    // Values are checked as well as paths and names, since a line break would split the entry in
    // the file.
    EXPECT_THROW(document.SetValue("HKEY_A", "n", "two\r\nlines"), core::Error);
}

struct HostileCase {
    const char* name;
    std::string text;
    int line;
};

std::string WithHeader(std::string_view rest) {
    return std::string(kHeader) + std::string(rest);
}

class RegistryDocumentHostileTest : public testing::TestWithParam<HostileCase> {};

TEST_P(RegistryDocumentHostileTest, GivesAnErrorNamingTheFileAndLine) {
    const auto& hostile = GetParam();
    try {
        ParseText(hostile.text);
        FAIL() << "parsed";
    } catch (const core::Error& error) {
        EXPECT_EQ(error.Number(), kInvalidFileFormat);
        EXPECT_NE(error.Description().find("test.reg"), std::string::npos) << error.Description();
        EXPECT_NE(error.Description().find(", line " + std::to_string(hostile.line) + ":"), std::string::npos)
            << error.Description();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, RegistryDocumentHostileTest,
    testing::Values(HostileCase{"MissingHeader", "[HKEY_A]\n@=\"x\"\n", 1},
                    HostileCase{"TruncatedHeader", "Windows Registry Ed", 1},
                    HostileCase{"OnlyBlankLines", "\n\n", 1},
                    HostileCase{"Garbage", WithHeader("\n[HKEY_A]\nwhat is this\n"), 4},
                    HostileCase{"NulByte", WithHeader(std::string("[HKEY_A]\n@=\"a\0b\"\n", 17)), 3},
                    HostileCase{"Binary",
                                WithHeader("\x7F"
                                           "ELF\x02\x01\x01\n"),
                                2},
                    HostileCase{"NotUtf8", WithHeader("[HKEY_A]\n@=\"caf\xE9\"\n"), 3},
                    HostileCase{"Utf16", std::string("\xFF\xFEW\0i\0n\0", 8), 1},
                    HostileCase{"HugeLine",
                                WithHeader("[HKEY_A]\n@=\"" + std::string(10 * 1024 * 1024, 'x') + "\"\n"),
                                3},
                    HostileCase{"UnterminatedQuote", WithHeader("[HKEY_A]\n\"name\"=\"value\n"), 3},
                    HostileCase{"UnterminatedName", WithHeader("[HKEY_A]\n\"name=\"value\"\n"), 3},
                    HostileCase{"TrailingBackslash", WithHeader("[HKEY_A]\n@=\"value\\"), 3},
                    HostileCase{"UnknownEscape", WithHeader("[HKEY_A]\n@=\"C:\\Program Files\"\n"), 3},
                    HostileCase{"TypedValue", WithHeader("[HKEY_A]\n\"n\"=dword:00000001\n"), 3},
                    HostileCase{"DeletedValue", WithHeader("[HKEY_A]\n\"n\"=-\n"), 3},
                    HostileCase{"DeletedKey", WithHeader("[-HKEY_A]\n"), 2},
                    HostileCase{"ValueBeforeKey", WithHeader("@=\"x\"\n"), 2},
                    HostileCase{"UnclosedKey", WithHeader("[HKEY_A\n"), 2},
                    HostileCase{"EmptyKey", WithHeader("[]\n"), 2},
                    HostileCase{"EmptyKeyPart", WithHeader("[HKEY_A\\\\b]\n"), 2},
                    HostileCase{"MissingEquals", WithHeader("[HKEY_A]\n\"n\" \"v\"\n"), 3},
                    HostileCase{"TextAfterValue", WithHeader("[HKEY_A]\n\"n\"=\"v\" x\n"), 3}),
    [](const testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

TEST(RegistryDocumentTest, RefusesATextLargerThanTheLimitBeforeReadingIt) {
    // The filler alone is as long as the limit, so the header takes the text over it. It would
    // otherwise be one long comment, and the message has to speak of the size.
    const std::string text = WithHeader(std::string(RegistryDocument::kMaxTextBytes, ';'));
    try {
        ParseText(text);
        FAIL() << "parsed";
    } catch (const core::Error& error) {
        EXPECT_EQ(error.Number(), kInvalidFileFormat);
        EXPECT_NE(error.Description().find("larger than"), std::string::npos) << error.Description();
    }
}

// Random documents, special characters included, survive writing and reading back unchanged.
TEST(RegistryDocumentTest, RandomDocumentsRoundTrip) {
    // These are the characters that mean something in the file, along with UTF-8 sequences of two
    // to four bytes. Each sequence is appended whole, so the random text stays valid UTF-8.
    const std::vector<std::string> pieces = {"a",
                                             "B",
                                             "\\",
                                             "\"",
                                             " ",
                                             "\t",
                                             "@",
                                             "=",
                                             "[",
                                             "]",
                                             ";",
                                             "\xC3\xA9",
                                             "\xD0\x96",
                                             "\xE2\x80\xAF",
                                             "\xF0\x9F\x99\x82",
                                             "-"};
    // The fixed seed makes a failure repeat on the next run.
    std::mt19937 random(20261221);
    const auto randomText = [&](size_t most) {
        std::string text;
        // Both ends are included: with most = 3 the text has zero to three pieces, so empty names
        // and values occur too.
        const auto length = std::uniform_int_distribution<size_t>(0, most)(random);
        for (size_t index = 0; index < length; ++index) {
            text += pieces[std::uniform_int_distribution<size_t>(0, pieces.size() - 1)(random)];
        }
        return text;
    };
    for (int round = 0; round < 200; ++round) {
        RegistryDocument document;
        std::vector<std::tuple<std::string, std::string, std::string>> written;
        for (int entry = 0; entry < 10; ++entry) {
            auto path = "HKEY_" + randomText(3) + "x\\" + randomText(4) + "y";
            // The fixed "x" and "y" do not rule out an empty part: when the second random text
            // starts with a backslash, the path has two in a row. Such paths are left out, as
            // SetValue would throw.
            if (!RegistryDocument::IsValidKeyPath(path)) {
                continue;
            }
            auto name = randomText(4);
            auto value = randomText(6);
            document.SetValue(path, name, value);
            written.emplace_back(path, name, value);
        }
        const auto text = document.Serialise();
        const auto reread = ParseText(text);
        EXPECT_EQ(reread.Serialise(), text);
        for (const auto& [path, name, value] : written) {
            // The comparison is with the document, not with the value recorded, because a later
            // entry may have replaced it under the same path and name.
            EXPECT_EQ(reread.Value(path, name), document.Value(path, name)) << text;
        }
    }
}

} // namespace
