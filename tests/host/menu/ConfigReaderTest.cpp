/*
 * Checks how menu and product configuration files and toolbar definitions are read, and which
 * message boxes a reader shows when that goes wrong. A table of small files runs through both the
 * menu and the product reader, since the two share a format and differ on repeated keys. Further
 * tests write real files into a temporary folder, or hand the reader a stream that breaks off
 * partway. A fake platform records the message boxes, so a test can compare the entries and the
 * messages together.
 */
#include "host/menu/ConfigReader.h"

#include "TestFolder.h"
#include "core/Error.h"
#include "platform/fake/FakePlatform.h"
#include "platform/system/FileContent.h"
#include "platform/system/Utf8Path.h"

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <ios>
#include <memory>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

namespace host {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Entries = std::vector<std::pair<std::string, std::string>>;
using Reader = ConfigTable (*)(ConfigReader&, const test::TestFolder&, const std::string& bytes);

// Keeps the table's own order, so comparisons cover the order of the entries as well.
Entries EntriesOf(const ConfigTable& table) {
    return {table.AllEntries().begin(), table.AllEntries().end()};
}

std::vector<std::string> MessageTexts(const platform::fake::FakePlatform& ui) {
    std::vector<std::string> texts;
    for (const auto& box : ui.MessageBoxes())
        texts.push_back(box.Text);
    return texts;
}

ConfigTable ReadMenuConfig(ConfigReader& reader, const test::TestFolder& folder, const std::string& bytes) {
    return reader.ReadConfig(folder.Write("menu.cfg", bytes));
}

// The product reader takes a folder and adds the file name itself, so the file has to be called
// Product.cfg.
ConfigTable ReadProductConfig(ConfigReader& reader, const test::TestFolder& folder,
                              const std::string& bytes) {
    folder.Write("Product.cfg", bytes);
    return reader.ReadProductConfig(folder.Folder());
}

struct FormatCase {
    const char* name;
    std::vector<std::string> lines;
    Entries menu;
    // Where the product file's reading differs: the first of two equal keys stays.
    std::optional<Entries> product = std::nullopt;
};

void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << c.name;
}

// Lines reach the readers joined with CR LF. A line splits at its first equals sign, so a = b = c
// gives key a and value b = c. A [RULES] header ends the reading even when it stands before
// [CONFIG]. For keys equal but for case, the menu reader keeps one entry, with the later spelling
// and value.
const FormatCase kFormatCases[] = {
    {"EntriesBeforeTheHeaderYieldNothing", {"Early = 1", "[CONFIG]", "Late = 2"}, {{"Late", "2"}}},
    {"HeaderInLowerCaseOpensTheSection", {"[config]", "Key = v"}, {{"Key", "v"}}},
    {"HeaderWithAWordAfterItDoesNotOpen", {"[CONFIG] main", "Key = v"}, {}},
    {"RulesBeforeConfigGiveNothing", {"[RULES]", "[CONFIG]", "Key = v"}, {}},
    {"NothingAfterRulesIsRead", {"[CONFIG]", "A = 1", "[rules]", "B = 2"}, {{"A", "1"}}},
    {"BlanksAroundKeyAndValueGo", {"[CONFIG]", "  Key   =   value  "}, {{"Key", "value"}}},
    {"NoBlanksAtAll", {"[CONFIG]", "Key=value"}, {{"Key", "value"}}},
    {"SplitAtTheFirstEquals", {"[CONFIG]", "a = b = c"}, {{"a", "b = c"}}},
    {"EmptyValue", {"[CONFIG]", "Key ="}, {{"Key", ""}}},
    {"TabsCountAsBlanks", {"[CONFIG]", "\tKey\t=\tvalue\t"}, {{"Key", "value"}}},
    {"LaterDuplicateReplacesInMenuFirstStaysInProduct",
     {"[CONFIG]", "Key = 1", "KEY = 2"},
     {{"KEY", "2"}},
     Entries{{"Key", "1"}}},
    {"CommentsAreSkippedIndentedOrNot",
     {"[CONFIG]", "# note = 1", "   # note = 2", "Key = #1"},
     {{"Key", "#1"}}},
    {"LineWithoutEqualsIsSkipped", {"[CONFIG]", "just words", "Key = v"}, {{"Key", "v"}}},
    {"OtherHeadersNeitherEndNorRestart", {"[CONFIG]", "A = 1", "[OTHER]", "B = 2"}, {{"A", "1"}, {"B", "2"}}},
    {"SecondConfigHeaderChangesNothing",
     {"[CONFIG]", "A = 1", "[CONFIG]", "B = 2"},
     {{"A", "1"}, {"B", "2"}}},
    {"QuotesAreKept", {"[CONFIG]", "tip = \"Next page\""}, {{"tip", "\"Next page\""}}},
    // A key cannot be empty: such a line is dropped.
    {"LineStartingWithEqualsIsDropped", {"[CONFIG]", "= orphan", "  =x", "Key = v"}, {{"Key", "v"}}},
    {"SingleByteTextIsDecoded", {"[CONFIG]", "Caption = Caf\xE9"}, {{"Caption", "Caf\xC3\xA9"}}},
};

class ConfigFormatTest : public ::testing::TestWithParam<FormatCase> {
protected:
    platform::fake::FakePlatform m_ui;
    ConfigReader m_reader{m_ui};
    test::TestFolder m_folder;
};

TEST_P(ConfigFormatTest, MenuReaderGivesTheEntries) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(EntriesOf(ReadMenuConfig(m_reader, m_folder, test::TestFolder::CrLfLines(c.lines))), c.menu);
    EXPECT_THAT(m_ui.MessageBoxes(), IsEmpty());
}

// An absent product field means that both readers must agree, so the menu's entries are expected.
TEST_P(ConfigFormatTest, ProductReaderGivesTheEntries) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(EntriesOf(ReadProductConfig(m_reader, m_folder, test::TestFolder::CrLfLines(c.lines))),
              c.product.value_or(c.menu));
    EXPECT_THAT(m_ui.MessageBoxes(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Format, ConfigFormatTest, ::testing::ValuesIn(kFormatCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Add refuses a key that differs only in case and leaves the first value. Item throws for an
// absent key, while ItemOrEmpty gives an empty text.
TEST(ConfigTableTest, KeysAreCaseBlindAndAnAbsentKeyFails) {
    ConfigTable table;
    EXPECT_TRUE(table.Add("UnitFont", "Arial"));
    EXPECT_FALSE(table.Add("UNITFONT", "Times"));
    EXPECT_EQ(table.Item("unitfont"), "Arial");
    EXPECT_EQ(table.ItemOrEmpty("Missing"), "");
    EXPECT_THROW(table.Item("Missing"), core::Error);
}

class ConfigReaderTest : public ::testing::Test {
protected:
    platform::fake::FakePlatform m_ui;
    ConfigReader m_reader{m_ui};
    test::TestFolder m_folder;
};

// Files edited on other systems end their lines with LF alone, or CR alone.
TEST_F(ConfigReaderTest, MenuFileLinesMayEndWithLfOrCrAlone) {
    // One text mixes LF, CR and CR LF, and its last line has no ending at all; D must be read even
    // so.
    const std::string path = m_folder.Write("menu.cfg", "[CONFIG]\nA = 1\nB = 2\rC = 3\r\nD = 4");
    EXPECT_EQ(EntriesOf(m_reader.ReadConfig(path)),
              (Entries{{"A", "1"}, {"B", "2"}, {"C", "3"}, {"D", "4"}}));
}

TEST_F(ConfigReaderTest, MissingMenuFileShowsOneMessageAndGivesAnEmptyTable) {
    const std::string path = m_folder.Folder() + "menu.cfg";
    EXPECT_TRUE(m_reader.ReadConfig(path).Empty());
    ASSERT_THAT(MessageTexts(m_ui), ElementsAre("File " + path + " could not be opened."));
    EXPECT_EQ(m_ui.MessageBoxes()[0].Caption, "Zarvent");
    EXPECT_EQ(m_ui.MessageBoxes()[0].Buttons, platform::MessageButtons::OK);
}

TEST_F(ConfigReaderTest, FolderInPlaceOfTheMenuFileCannotBeOpened) {
    EXPECT_TRUE(m_reader.ReadConfig(m_folder.Folder()).Empty());
    EXPECT_THAT(MessageTexts(m_ui), ElementsAre("File " + m_folder.Folder() + " could not be opened."));
}

TEST_F(ConfigReaderTest, MissingProductFileGivesAnEmptyTableSilently) {
    EXPECT_TRUE(m_reader.ReadProductConfig(m_folder.Folder()).Empty());
    EXPECT_THAT(m_ui.MessageBoxes(), IsEmpty());
}

// The same reader and path are used twice, so a table kept from the first call would still say 1.
TEST_F(ConfigReaderTest, EachCallReadsTheFileAgain) {
    const std::string path = m_folder.WriteLines("menu.cfg", {"[CONFIG]", "A = 1"});
    EXPECT_EQ(m_reader.ReadConfig(path).Item("A"), "1");
    m_folder.WriteLines("menu.cfg", {"[CONFIG]", "A = 2"});
    EXPECT_EQ(m_reader.ReadConfig(path).Item("A"), "2");
}

// Only a # in the first column marks a comment here, and a line of blanks is not empty, so both
// indented lines stay. Each kept line ends with CR LF in the result.
TEST_F(ConfigReaderTest, DefinitionTextDropsEmptyLinesAndUnindentedComments) {
    const std::string path = m_folder.WriteLines("toolbar.def", {"a", "#x", "", "b", "  #kept", "   "});
    EXPECT_EQ(m_reader.ReadDefinitionText(path), "a\r\nb\r\n  #kept\r\n   \r\n");
    EXPECT_THAT(m_ui.MessageBoxes(), IsEmpty());
}

TEST_F(ConfigReaderTest, DefinitionLinesAreNotCleaned) {
    const std::string path = m_folder.WriteLines("toolbar.def", {"\tHelp = help.bmp  "});
    EXPECT_EQ(m_reader.ReadDefinitionText(path), "\tHelp = help.bmp  \r\n");
}

// The reason comes first and the general message second; both are shown for one failed call.
TEST_F(ConfigReaderTest, MissingDefinitionFileShowsTwoMessagesAndGivesEmptyText) {
    EXPECT_EQ(m_reader.ReadDefinitionText(m_folder.Folder() + "toolbar.def"), "");
    EXPECT_THAT(MessageTexts(m_ui), ElementsAre("File not found", "FileOpen Error"));
}

// A course's file may be hostile: one larger than any configuration is refused before it is read through.
TEST_F(ConfigReaderTest, AFileLargerThanAnyConfigurationIsNotOpened) {
    const std::string path = m_folder.Write("menu.cfg", "[CONFIG]\r\nUnitFont = Arial\r\n");
    // Stretches the file to one byte over the cap. Its first lines remain a valid configuration,
    // so an empty table can only come from the refusal by size.
    std::filesystem::resize_file(platform::system::PathFromUtf8(path),
                                 platform::system::FileCap::kConfiguration + 1);

    EXPECT_THAT(EntriesOf(m_reader.ReadConfig(path)), IsEmpty());
    EXPECT_THAT(MessageTexts(m_ui), ElementsAre("File " + path + " could not be opened."));
}

// A missing toolbar key makes the menu read its resource folder itself.
TEST_F(ConfigReaderTest, FolderAsDefinitionFileShowsTwoMessages) {
    EXPECT_EQ(m_reader.ReadDefinitionText(m_folder.Folder()), "");
    EXPECT_THAT(MessageTexts(m_ui), ElementsAre("Path/File access error: cannot read " + m_folder.Folder() +
                                                    ": it is a folder, not a file",
                                                "FileOpen Error"));
}

// Tabs turn into blanks before trimming, so a line of tabs and blanks ends up empty. A CR is no
// blank: it stays, and it shields the blank next to it.
TEST(CleanConfigLineTest, TabsBecomeBlanksAndOnlyBlanksAreTrimmed) {
    const std::pair<std::string, std::string> cases[] = {
        {"  a = b  ", "a = b"}, {"\ta\t=\tb\t", "a = b"}, {"", ""}, {"\t \t", ""}, {"\r a \r", "\r a \r"}};
    for (const auto& [line, cleaned] : cases) {
        std::string text = line;
        ConfigReader::CleanConfigLine(text);
        EXPECT_EQ(text, cleaned) << '"' << line << '"';
    }
}

// Serves its text, then fails like a disk that cannot be read any further.
class FailingBuffer : public std::streambuf {
public:
    explicit FailingBuffer(std::string text) : m_text(std::move(text)) {}

protected:
    // The first call hands over the whole text and the next one throws. An istream turns an
    // exception from its buffer into the badbit unless told to rethrow, so the reader meets it as
    // a failed read. The text must not be empty, because front is called on it.
    int_type underflow() override {
        if (m_served)
            throw std::ios_base::failure("read error");
        m_served = true;
        setg(m_text.data(), m_text.data(), m_text.data() + m_text.size());
        return traits_type::to_int_type(m_text.front());
    }

private:
    std::string m_text;
    bool m_served = false;
};

class FailingStream : public std::istream {
public:
    // The base class is built before m_buffer exists, so it starts with no buffer. rdbuf attaches
    // it afterwards and also clears the error state that the null buffer set.
    explicit FailingStream(std::string text) : std::istream(nullptr), m_buffer(std::move(text)) {
        rdbuf(&m_buffer);
    }

private:
    FailingBuffer m_buffer;
};

// Ignores the path and makes a new stream on each call, so one opener can serve several reads.
ConfigReader::FileOpener FailAfter(std::string text) {
    return [text](const std::string&) { return std::make_unique<FailingStream>(text); };
}

// The text ends after a complete line, so the failure hits the start of the next one and costs a
// single message. Both entries read before it stay.
TEST(ConfigReadFailureTest, MenuReaderKeepsWhatItReadAndSaysSo) {
    platform::fake::FakePlatform ui;
    ConfigReader reader(ui, FailAfter("[CONFIG]\r\nA = 1\r\nB = 2\r\n"));
    EXPECT_EQ(EntriesOf(reader.ReadConfig("/m/menu.cfg")), (Entries{{"A", "1"}, {"B", "2"}}));
    EXPECT_THAT(MessageTexts(ui),
                ElementsAre("There was an error reading the config data from tool file: /m/menu.cfg"));
}

TEST(ConfigReadFailureTest, ProductReaderKeepsWhatItReadAndSaysSo) {
    platform::fake::FakePlatform ui;
    ConfigReader reader(ui, FailAfter("[CONFIG]\r\nA = 1\r\nB = 2\r\n"));
    EXPECT_EQ(EntriesOf(reader.ReadProductConfig("/p/")), (Entries{{"A", "1"}, {"B", "2"}}));
    EXPECT_THAT(MessageTexts(ui),
                ElementsAre("There was an error reading the config data from product file: /p/Product.cfg"));
}

// Here the text stops inside the line B = 2. The unfinished line still counts as an entry, and its
// read error is shown before the general message.
TEST(ConfigReadFailureTest, ProductLineCutByTheFailureShowsBothMessages) {
    platform::fake::FakePlatform ui;
    ConfigReader reader(ui, FailAfter("[CONFIG]\r\nA = 1\r\nB = 2"));
    EXPECT_EQ(EntriesOf(reader.ReadProductConfig("/p/")), (Entries{{"A", "1"}, {"B", "2"}}));
    EXPECT_THAT(MessageTexts(ui),
                ElementsAre("Error in GetLine: Device I/O error",
                            "There was an error reading the config data from product file: /p/Product.cfg"));
}

// Unlike the tables, a definition is not kept in part: the lines already read are dropped.
TEST(ConfigReadFailureTest, DefinitionTextShowsTwoMessagesAndGivesEmptyText) {
    platform::fake::FakePlatform ui;
    ConfigReader reader(ui, FailAfter("a\r\nb\r\n"));
    EXPECT_EQ(reader.ReadDefinitionText("/m/toolbar.def"), "");
    EXPECT_THAT(MessageTexts(ui), ElementsAre("Device I/O error", "FileOpen Error"));
}

} // namespace
} // namespace host
