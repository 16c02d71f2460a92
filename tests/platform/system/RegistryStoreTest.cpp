/*
 * Tests the registry store on real files: reading, writing and deleting through RegistryStore,
 * then looking at the file, its folder or a second store to see what happened. The fixture names a
 * file in folders that do not exist yet, so a test can tell whether a call created anything.
 * Forked children play the other processes that share the file. The later tests put a system-wide
 * file beside the user's and set environment variables to see which files the default store picks.
 */
#include "platform/system/RegistryStore.h"

#include "core/Error.h"
#include "platform/system/RegistryDocument.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/EnvironmentVariable.h"
#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using platform::system::RegistryDocument;
using platform::system::RegistryStore;

namespace {

constexpr std::string_view kKey = "HKEY_CLASSES_ROOT\\CLSID\\{00000000-1111}\\InprocServer32";

// The bytes are taken unchanged, so that two readings can be compared exactly.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const std::filesystem::path& file, std::string_view text) {
    // The stream is a temporary, so the file is written out and closed when this statement ends.
    // The tests read it right afterwards.
    std::ofstream(file, std::ios::binary) << text;
}

class RegistryStoreTest : public testing::Test {
protected:
    TemporaryFolder m_folder;
    // Neither "data" nor "coursehost" exists at the start. The initialiser uses m_folder, which
    // therefore has to be declared first.
    std::filesystem::path m_file = m_folder / "data" / "coursehost" / "registry.reg";
};

TEST_F(RegistryStoreTest, AMissingFileIsAnEmptyRegistryAndReadingCreatesNothing) {
    const RegistryStore store(m_file);
    EXPECT_EQ(store.ReadValue(kKey, ""), std::nullopt);
    EXPECT_FALSE(store.KeyExists("HKEY_CLASSES_ROOT"));
    // Checking the parent folder covers the registry file and a lock file beside it at once.
    EXPECT_FALSE(std::filesystem::exists(m_file.parent_path()));
}

TEST_F(RegistryStoreTest, WrittenValuesAreReadBackByAnotherStoreWithoutRegardToCase) {
    RegistryStore writer(m_file);
    // The first write also creates the missing folders.
    writer.WriteValue(kKey, "", "/opt/zarvent/lib tool.so");
    writer.WriteValue(kKey, "ThreadingModel", "Apartment");
    writer.WriteValue("HKEY_LOCAL_MACHINE\\software\\orvane\\ovshared", "sharedpath",
                      "C:\\Shared \"quoted\"\\");

    const RegistryStore reader(m_file);
    EXPECT_EQ(reader.ReadValue("hkey_classes_root\\clsid\\{00000000-1111}\\inprocserver32", ""),
              "/opt/zarvent/lib tool.so");
    EXPECT_EQ(reader.ReadValue(kKey, "THREADINGMODEL"), "Apartment");
    EXPECT_EQ(reader.ReadValue("HKEY_LOCAL_MACHINE\\SOFTWARE\\Orvane\\OVShared", "SharedPath"),
              "C:\\Shared \"quoted\"\\");
    EXPECT_EQ(reader.ReadValue(kKey, "Missing"), std::nullopt);
    // Parsing the file directly shows that the values are in its text, not just remembered by a
    // store.
    EXPECT_EQ(RegistryDocument::Parse(ReadText(m_file), "").Value(kKey, "threadingmodel"), "Apartment");
}

TEST_F(RegistryStoreTest, EveryReadSeesTheWritesOfAnotherProcess) {
    const RegistryStore reader(m_file);
    // This first read is part of the test: having once found no file, the store must not go on
    // answering from that.
    EXPECT_EQ(reader.ReadValue(kKey, ""), std::nullopt);
    auto child = ChildProcess::Fork([this] {
        RegistryStore(m_file).WriteValue(kKey, "", "from the child");
        return 0;
    });
    ASSERT_EQ(child.Wait(), 0);
    EXPECT_EQ(reader.ReadValue(kKey, ""), "from the child");
}

// The parsed file is kept between reads; a change that leaves the size and the modification time as they
// were is still seen, whether the file is replaced or rewritten in place.
TEST_F(RegistryStoreTest, AKeptFileIsReadAgainAfterAnyChange) {
    const std::string header = "Windows Registry Editor Version 5.00\n\n[HKEY_A]\n@=";
    const struct {
        const char* name;
        bool inPlace;
    } cases[] = {{"replaced", false}, {"rewritten in place", true}};
    for (const auto& c : cases) {
        std::filesystem::create_directories(m_file.parent_path());
        // "one" and "two" are equally long, so the change below leaves the size of the file as it
        // was.
        WriteText(m_file, header + "\"one\"\n");
        const RegistryStore store(m_file);
        ASSERT_EQ(store.ReadValue("HKEY_A", ""), "one") << c.name;
        // Taken before the change, so that it can be put back afterwards and the time gives
        // nothing away either.
        const auto written = std::filesystem::last_write_time(m_file);

        if (c.inPlace) {
            WriteText(m_file, header + "\"two\"\n");
        } else {
            // The new file is made inside the same temporary folder, so the rename can put it in
            // place of the old one, which gives the path another file. Rewriting in place keeps
            // the same file, so noticing a new file would not be enough for both cases.
            WriteText(m_folder / "next.reg", header + "\"two\"\n");
            std::filesystem::rename(m_folder / "next.reg", m_file);
        }
        std::filesystem::last_write_time(m_file, written);

        EXPECT_EQ(store.ReadValue("HKEY_A", ""), "two") << c.name;
    }
}

TEST_F(RegistryStoreTest, AMalformedFileFailsOnEveryReadUntilItIsMended) {
    std::filesystem::create_directories(m_file.parent_path());
    WriteText(m_file, "Windows Registry Editor Version 5.00\n\n[HKEY_A\n");
    const RegistryStore store(m_file);
    // Read twice because the store keeps what it has parsed: a failed first read must not make the
    // second one answer from an empty or half-read registry.
    for (int read = 0; read < 2; ++read) {
        try {
            store.KeyExists("HKEY_A");
            ADD_FAILURE() << "read a malformed file";
        } catch (const core::Error& error) {
            EXPECT_EQ(error.Number(), platform::system::kInvalidFileFormat);
            EXPECT_NE(error.Description().find(m_file.string() + ", line 3"), std::string::npos)
                << error.Description();
        }
    }
    WriteText(m_file, "Windows Registry Editor Version 5.00\n\n[HKEY_A]\n");
    // The same store recovers once the file is mended. A key without values counts as existing.
    EXPECT_TRUE(store.KeyExists("HKEY_A"));
}

TEST_F(RegistryStoreTest, KeyExistsAndDeleteKeyCoverSubkeys) {
    RegistryStore store(m_file);
    store.WriteValue("HKEY_CLASSES_ROOT\\CLSID\\{1}\\InprocServer32", "", "one");
    store.WriteValue("HKEY_CLASSES_ROOT\\CLSID\\{1}", "", "class one");
    // "{1" also begins "{12}", so this key shows whether the deletion compares whole keys.
    store.WriteValue("HKEY_CLASSES_ROOT\\CLSID\\{12}", "", "twelve");
    EXPECT_TRUE(store.KeyExists("HKEY_CLASSES_ROOT\\CLSID"));
    EXPECT_TRUE(store.KeyExists("hkey_classes_root\\clsid\\{1}\\inprocserver32"));

    store.DeleteKey("HKEY_CLASSES_ROOT\\clsid\\{1}");
    EXPECT_FALSE(store.KeyExists("HKEY_CLASSES_ROOT\\CLSID\\{1}"));
    EXPECT_FALSE(store.KeyExists("HKEY_CLASSES_ROOT\\CLSID\\{1}\\InprocServer32"));
    EXPECT_EQ(store.ReadValue("HKEY_CLASSES_ROOT\\CLSID\\{12}", ""), "twelve");

    // Deleting a key that is not there is no error and leaves the others as they are.
    store.DeleteKey("HKEY_CLASSES_ROOT\\Nothing");
    EXPECT_TRUE(store.KeyExists("HKEY_CLASSES_ROOT\\CLSID\\{12}"));
}

TEST_F(RegistryStoreTest, DeletingFromAMissingRegistryCreatesNothing) {
    RegistryStore(m_file).DeleteKey(kKey);
    EXPECT_FALSE(std::filesystem::exists(m_file.parent_path()));
}

TEST_F(RegistryStoreTest, ARefusedWriteTouchesNothing) {
    RegistryStore store(m_file);
    // Both calls are refused before anything is created on disk: one for the empty part in its
    // path, the other for the line break in its value.
    EXPECT_THROW(store.WriteValue("HKEY_A\\\\b", "", "x"), core::Error);
    EXPECT_THROW(store.WriteValue("HKEY_A", "", "two\nlines"), core::Error);
    EXPECT_FALSE(std::filesystem::exists(m_file.parent_path()));
}

TEST_F(RegistryStoreTest, NoTemporaryFilesAreLeftBehind) {
    RegistryStore store(m_file);
    store.WriteValue(kKey, "", "a");
    // The second write matters, since it has an existing file to replace.
    store.WriteValue(kKey, "", "b");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_file.parent_path())) {
        names.push_back(entry.path().filename().string());
    }
    // A directory is listed in no particular order, so the names are sorted before comparing.
    std::sort(names.begin(), names.end());
    // The lock file is expected to stay beside the registry after the writes.
    EXPECT_EQ(names, (std::vector<std::string>{"registry.reg", "registry.reg.lock"}));
}

// Writers in separate processes at the same time: no write is lost and the file stays whole.
TEST_F(RegistryStoreTest, ConcurrentWritersInSeparateProcessesLoseNothing) {
    constexpr int kWriters = 6;
    constexpr int kValuesEach = 25;
    std::vector<ChildProcess> writers;
    // All the children are started before the first one is waited for, so that their writes
    // overlap.
    for (int writer = 0; writer < kWriters; ++writer) {
        writers.push_back(ChildProcess::Fork([this, writer] {
            RegistryStore store(m_file);
            for (int value = 0; value < kValuesEach; ++value) {
                const auto text = std::to_string(writer) + "." + std::to_string(value);
                // All writers add to one shared key, 6 times 25 = 150 values in the end. A writer
                // that saved a registry read before another's write would drop that value.
                store.WriteValue("HKEY_CURRENT_USER\\Shared", "v" + text, text);
                // This value is overwritten in each round, so it also shows that a writer's own
                // writes take effect in order.
                store.WriteValue("HKEY_CURRENT_USER\\Writer" + std::to_string(writer), "last", text);
            }
            return 0;
        }));
    }
    for (auto& writer : writers) {
        ASSERT_EQ(writer.Wait(), 0);
    }
    // Parse throws on a damaged text, so getting past this line already shows that the file is
    // whole.
    const auto document = RegistryDocument::Parse(ReadText(m_file), m_file.string());
    for (int writer = 0; writer < kWriters; ++writer) {
        for (int value = 0; value < kValuesEach; ++value) {
            const auto text = std::to_string(writer) + "." + std::to_string(value);
            EXPECT_EQ(document.Value("HKEY_CURRENT_USER\\Shared", "v" + text), text);
        }
        // The last round has the number 24, so writer 3 must have left "3.24".
        EXPECT_EQ(document.Value("HKEY_CURRENT_USER\\Writer" + std::to_string(writer), "last"),
                  std::to_string(writer) + "." + std::to_string(kValuesEach - 1));
    }
}

TEST_F(RegistryStoreTest, AMalformedFileGivesAnErrorAndIsNotOverwritten) {
    std::filesystem::create_directories(m_file.parent_path());
    const std::string broken = "Windows Registry Editor Version 5.00\n[HKEY_A]\n\"n\"=\"unterminated\n";
    WriteText(m_file, broken);
    RegistryStore store(m_file);
    try {
        store.ReadValue("HKEY_A", "n");
        FAIL() << "read a malformed file";
    } catch (const core::Error& error) {
        EXPECT_EQ(error.Number(), platform::system::kInvalidFileFormat);
        EXPECT_NE(error.Description().find(m_file.string() + ", line 3"), std::string::npos)
            << error.Description();
    }
    // A write has to keep what the file already holds, so it fails too when that cannot be read.
    // Starting afresh would destroy content a person could still mend.
    EXPECT_THROW(store.WriteValue("HKEY_A", "n", "fixed"), core::Error);
    EXPECT_EQ(ReadText(m_file), broken);
}

TEST_F(RegistryStoreTest, AFileBeyondTheSizeLimitIsRefused) {
    std::filesystem::create_directories(m_file.parent_path());
    WriteText(m_file, "Windows Registry Editor Version 5.00\n");
    // Growing the file fills it with zero bytes, which gives an oversized file without building
    // its text in memory.
    std::filesystem::resize_file(m_file, 2 * RegistryDocument::kMaxTextBytes);
    try {
        RegistryStore(m_file).KeyExists("HKEY_A");
        FAIL() << "read an oversized file";
    } catch (const core::Error& error) {
        EXPECT_EQ(error.Number(), platform::system::kInvalidFileFormat);
    }
}

TEST_F(RegistryStoreTest, AFolderInPlaceOfTheFileIsAnAccessError) {
    // This creates a folder at the very path where the store expects its file.
    std::filesystem::create_directories(m_file);
    try {
        RegistryStore(m_file).ReadValue(kKey, "");
        FAIL() << "read a folder";
    } catch (const core::Error& error) {
        EXPECT_EQ(error.Number(), 75);
        EXPECT_NE(error.Description().find(m_file.string()), std::string::npos) << error.Description();
    }
}

TEST_F(RegistryStoreTest, TheFileKeepsItsPermissionsWhenReplaced) {
    RegistryStore store(m_file);
    store.WriteValue(kKey, "", "a");
    // Set between two writes, so that the second has to carry the mode over to the replaced file.
    // The permissions a new file gets by default could be wider.
    std::filesystem::permissions(m_file,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    store.WriteValue(kKey, "", "b");
    EXPECT_EQ(std::filesystem::status(m_file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// The system-wide store below the user's: the administrator's values hold, the user writes only the own file.
TEST_F(RegistryStoreTest, TheSystemStoreIsReadFirstAndNeverWritten) {
    constexpr std::string_view kShared = "HKEY_LOCAL_MACHINE\\software\\orvane\\ovshared";
    const auto systemFile = m_folder / "etc" / "registry.reg";
    // The system file is filled through a store that has it as its own file; the layered store
    // below has it as its second one.
    RegistryStore(systemFile).WriteValue(kShared, "sharedpath", "/usr/lib/shared");
    // Kept to compare byte for byte at the end, after a write and a deletion through the layered
    // store.
    const std::string systemText = ReadText(systemFile);
    RegistryStore layered(m_file, systemFile);

    layered.WriteValue(kShared, "sharedpath", "/home/u/shared");
    layered.WriteValue(kKey, "", "/home/u/c.so");
    // The user's write succeeded, but the system's value comes first when both files have one.
    EXPECT_EQ(layered.ReadValue(kShared, "sharedpath"), "/usr/lib/shared");
    EXPECT_EQ(layered.ReadValue(kKey, ""), "/home/u/c.so") << "what the system store lacks";
    EXPECT_TRUE(layered.KeyExists("HKEY_LOCAL_MACHINE\\software\\orvane"));
    layered.DeleteKey(kShared);
    // The deletion reaches the user's file alone, so the system's value is still found.
    EXPECT_EQ(layered.ReadValue(kShared, "sharedpath"), "/usr/lib/shared");
    EXPECT_EQ(ReadText(systemFile), systemText);
    // Opened without the system file, the user's store shows that its own value was there to
    // delete and is gone.
    EXPECT_EQ(RegistryStore(m_file).ReadValue(kShared, "sharedpath"), std::nullopt);

    // A machine without the system store has the user's alone.
    const RegistryStore alone(m_file, m_folder / "nowhere" / "registry.reg");
    // A system file that does not exist is no error. This value is still there from the layered
    // write above, whereas the shared key was deleted.
    EXPECT_EQ(alone.ReadValue(kKey, ""), "/home/u/c.so");
    EXPECT_FALSE(alone.KeyExists(kShared));
}

TEST_F(RegistryStoreTest, TheDefaultStoreLiesOverTheSystemStoreUnlessOneFileIsNamed) {
    const auto systemFile = m_folder / "etc" / "registry.reg";
    RegistryStore(systemFile).WriteValue(kKey, "", "/usr/lib/c.so");
    const EnvironmentVariable system("COURSEHOST_SYSTEM_REGISTRY", systemFile.string());
    const EnvironmentVariable dataHome("XDG_DATA_HOME", (m_folder / "data").string());
    {
        // Taken out of the environment for this block only, so that the next part can set it anew.
        // The user's file does not exist here, so the answer must come from the system store.
        const EnvironmentVariable registry("COURSEHOST_REGISTRY", std::nullopt);
        EXPECT_EQ(RegistryStore::Default().ReadValue(kKey, ""), "/usr/lib/c.so");
    }
    const EnvironmentVariable registry("COURSEHOST_REGISTRY", m_file.string());
    // The named file does not exist either, yet the system's value is not found: naming one file
    // switches the system store off.
    EXPECT_EQ(RegistryStore::Default().ReadValue(kKey, ""), std::nullopt);
}

// nullopt means that the variable is not set, an empty string that it is set to nothing. The cases
// need both.
struct DefaultCase {
    const char* name;
    std::optional<std::string> registry;
    std::optional<std::string> dataHome;
    std::optional<std::string> home;
    std::string expected;
};

class RegistryStoreDefaultTest : public testing::TestWithParam<DefaultCase> {};

TEST_P(RegistryStoreDefaultTest, FindsTheFileFromTheEnvironment) {
    const auto& test = GetParam();
    const EnvironmentVariable registry("COURSEHOST_REGISTRY", test.registry);
    const EnvironmentVariable dataHome("XDG_DATA_HOME", test.dataHome);
    const EnvironmentVariable home("HOME", test.home);
    // Default is called while the three variables are in place. The paths are only compared, and
    // the test creates none of these folders.
    EXPECT_EQ(RegistryStore::Default().File(), std::filesystem::path(test.expected));
}

// The cases give the order of choice: COURSEHOST_REGISTRY is taken as the whole file path, then
// XDG_DATA_HOME as a folder, then HOME with ".local/share" below it. An empty override counts as
// none. A relative XDG_DATA_HOME such as "data" is passed over, so the file does not depend on the
// current folder.
INSTANTIATE_TEST_SUITE_P(
    Environment, RegistryStoreDefaultTest,
    testing::Values(DefaultCase{"Override", "/srv/reg/my.reg", "/data", "/home/u", "/srv/reg/my.reg"},
                    DefaultCase{"DataHome", std::nullopt, "/data", "/home/u",
                                "/data/coursehost/registry.reg"},
                    DefaultCase{"EmptyOverride", "", "/data", "/home/u", "/data/coursehost/registry.reg"},
                    DefaultCase{"Home", std::nullopt, std::nullopt, "/home/u",
                                "/home/u/.local/share/coursehost/registry.reg"},
                    DefaultCase{"RelativeDataHomeIsIgnored", std::nullopt, "data", "/home/u",
                                "/home/u/.local/share/coursehost/registry.reg"}),
    [](const testing::TestParamInfo<DefaultCase>& info) { return std::string(info.param.name); });

} // namespace
