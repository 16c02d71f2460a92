// The registry store of Linux is a file, which ovchk names with the cause when it cannot be read.

#include "OvchkTest.h"
#include "platform/system/RegistryDocument.h"
#include "platform/system/RegistryStore.h"

#include <functional>

namespace checklib {
namespace {

// Breaks the store in three ways and expects ovchk to name the file and the cause on its first
// line, then to print its usual table all the same.
TEST_F(OvchkTest, ARegistryStoreThatCannotBeReadIsReportedWithItsCause) {
    const struct {
        const char* name;
        std::function<void()> make;
        std::string cause;
    } cases[] = {
        {"malformed", [this] { WriteFile(RegistryFile().filename().string(), "[HKEY_A\n"); }, ", line 1"},
        {"folder", [this] { std::filesystem::create_directories(RegistryFile()); }, "a folder"},
        {"beyond the limit",
         [this] {
             WriteFile(RegistryFile().filename().string(), "Windows Registry Editor Version 5.00\n");
             // Growing the file past the limit needs no content to be written; the added bytes
             // read as zeros.
             std::filesystem::resize_file(RegistryFile(),
                                          2 * platform::system::RegistryDocument::kMaxTextBytes);
         },
         "is larger than"},
    };
    for (const auto& c : cases) {
        // The cases share one path, and the one before may have left a file or a folder there;
        // remove_all clears either, and does nothing if the path is absent.
        std::filesystem::remove_all(RegistryFile());
        c.make();
        const auto outcome = Run("ZVsys.chk " + Shared());
        ASSERT_FALSE(outcome.rows.empty()) << c.name;
        const Tokens& line = outcome.rows.front();
        // Run has split the line into words, so it is joined again with a space after each word.
        std::string text;
        for (const auto& word : line)
            text += word + " ";
        // Searching backwards from position 0 can match only at the start, so 0 means that the
        // text begins with this prefix.
        EXPECT_EQ(text.rfind("registry store " + RegistryFile().string() + " cannot be read: ", 0), 0u)
            << text;
        EXPECT_NE(text.find(c.cause), std::string::npos) << c.name << ": " << text;
        EXPECT_EQ(outcome.rows.at(1), kHeader) << c.name;
    }
}

// As coursehost does: the registry's shared folder (the store's file here), else the program's own, so
// that a script checks the same files for both without --set.
TEST_F(OvchkTest, TheSharedVariableComesFromTheRegistryElseItIsTheProgramFolder) {
    WriteFile("shared.chk", "[1]\ngood.so\n>=2.1.0.0\n$shared$\n");
    const auto unset = Run("shared.chk");
    ASSERT_EQ(unset.rows.size(), 2u);
    EXPECT_EQ(unset.rows[1][4], "CHK_FILE_NOT_FOUND") << "looked for in the program's folder";

    platform::system::RegistryStore(RegistryFile())
        .WriteValue("HKEY_LOCAL_MACHINE\\software\\orvane\\ovshared", "sharedpath",
                    (Folder() / "shared").string());
    const auto registered = Run("shared.chk");
    EXPECT_EQ(registered.status, 0);
    ASSERT_EQ(registered.rows.size(), 2u);
    EXPECT_EQ(registered.rows[1],
              (Tokens{"1", "0", "good.so", "passed", "CHK_OK", m_good.string(), "2.1.0.0"}));
}

} // namespace
} // namespace checklib
