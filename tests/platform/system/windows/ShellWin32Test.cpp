// Opening a document through ShellExecute: the system finds the program by the document's type in the
// registry. The test registers a type of its own whose "open" command is the test child, which records the
// arguments it was started with.

#include "platform/system/RegistryStore.h"
#include "platform/system/Shell.h"
#include "tests/support/AwaitedFile.h"
#include "tests/support/TemporaryFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace platform::system {
namespace {

constexpr const char* kTypeKey = "HKEY_CLASSES_ROOT\\.coursehosttest";
constexpr const char* kClassKey = "HKEY_CLASSES_ROOT\\CourseHost.TestDocument";

// Each test gets a folder and a record file of its own, and the registered command carries the
// path of that record, so SetUp writes the registry anew for each test.
class ShellWin32Test : public testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path child =
            std::filesystem::path(TEST_BINARY_DIR).make_preferred() / "test_child.exe";
        RegistryStore::Default().WriteValue(kTypeKey, "", "CourseHost.TestDocument");
        // The default value of shell\open\command is the command line for the type. The system
        // puts the document in place of %1; the quotes keep a path with blanks one argument.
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
    // The blank in the name would split the document into two arguments if %1 were not quoted, and
    // the recorded text would differ.
    const auto document = m_folder.Write("lesson notes.coursehosttest", "notes");

    ASSERT_TRUE(ShellOpen(document));

    EXPECT_EQ(AwaitFile(m_record), "1\n" + document.string() + "\n");
}

TEST_F(ShellWin32Test, ARelativeDocumentIsOpenedByItsAbsolutePath) {
    const auto document = m_folder.Write("notes.coursehosttest", "notes");
    const auto before = std::filesystem::current_path();
    // The current folder belongs to the whole process. It is put back before the assertion,
    // because a failing ASSERT_TRUE leaves the test at once.
    std::filesystem::current_path(m_folder.Path());

    const bool opened = ShellOpen("notes.coursehosttest");

    std::filesystem::current_path(before);
    ASSERT_TRUE(opened);
    // ShellOpen got only the bare name, yet the child must have been given the full path.
    EXPECT_EQ(AwaitFile(m_record), "1\n" + document.string() + "\n");
}

TEST_F(ShellWin32Test, AMissingDocumentOrAnEmptyNameIsAFailure) {
    EXPECT_FALSE(ShellOpen(m_folder / "missing.coursehosttest"));
    EXPECT_FALSE(ShellOpen(""));
    // No record means that the child was not seen to start for either call.
    EXPECT_FALSE(std::filesystem::exists(m_record));
}

} // namespace
} // namespace platform::system
