// Opening a document through ShellExecute: the system finds the program by the document's type in the
// registry. The test registers a type of its own whose "open" command is the test child, which records the
// arguments it was started with.

#include "platform/system/RegistryStore.h"
#include "platform/system/Shell.h"
#include "tests/support/TemporaryFolder.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

namespace platform::system {
namespace {

constexpr const char* kTypeKey = "HKEY_CLASSES_ROOT\\.coursehosttest";
constexpr const char* kClassKey = "HKEY_CLASSES_ROOT\\CourseHost.TestDocument";

// The program is not waited for, so its record is awaited; a missing record ends the wait after a while.
std::optional<std::string> AwaitRecord(const std::filesystem::path& record) {
    for (int attempt = 0; attempt < 1000; ++attempt) {
        if (std::filesystem::exists(record)) {
            std::ifstream in(record);
            std::ostringstream text;
            text << in.rdbuf();
            return text.str();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::nullopt;
}

class ShellWin32Test : public testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path child =
            std::filesystem::path(TEST_BINARY_DIR).make_preferred() / "test_child.exe";
        RegistryStore::Default().WriteValue(kTypeKey, "", "CourseHost.TestDocument");
        RegistryStore::Default().WriteValue(std::string(kClassKey) + "\\shell\\open\\command", "",
                                            "\"" + child.string() + "\" record \"" + m_record.string() +
                                                "\" \"%1\"");
    }
    void TearDown() override {
        RegistryStore::Default().DeleteKey(kTypeKey);
        RegistryStore::Default().DeleteKey(kClassKey);
    }

    TemporaryFolder m_folder;
    std::filesystem::path m_record = m_folder / "record.txt";
};

TEST_F(ShellWin32Test, TheProgramOfTheDocumentsTypeIsStartedWithTheDocument) {
    const auto document = m_folder.Write("lesson notes.coursehosttest", "notes");

    ASSERT_TRUE(ShellOpen(document));

    EXPECT_EQ(AwaitRecord(m_record), "1\n" + document.string() + "\n");
}

TEST_F(ShellWin32Test, ARelativeDocumentIsOpenedByItsAbsolutePath) {
    const auto document = m_folder.Write("notes.coursehosttest", "notes");
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(m_folder.Path());

    const bool opened = ShellOpen("notes.coursehosttest");

    std::filesystem::current_path(before);
    ASSERT_TRUE(opened);
    EXPECT_EQ(AwaitRecord(m_record), "1\n" + document.string() + "\n");
}

TEST_F(ShellWin32Test, AMissingDocumentOrAnEmptyNameIsAFailure) {
    EXPECT_FALSE(ShellOpen(m_folder / "missing.coursehosttest"));
    EXPECT_FALSE(ShellOpen(""));
    EXPECT_FALSE(std::filesystem::exists(m_record));
}

} // namespace
} // namespace platform::system
