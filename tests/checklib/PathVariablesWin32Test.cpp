// The built-in folders on Windows: the system's Windows folder and system folder, where the system's own
// programs and libraries lie with their version resources.

#include "CheckLibraryFixture.h"

#include <string>

namespace checklib {
namespace {

class BuiltinVariableTest : public CheckLibraryFixture {};

TEST_F(BuiltinVariableTest, WindowsAndSystemAreTheSystemsFoldersUntilOverridden) {
    const struct {
        const char* variable;
        const char* file;
    } cases[] = {{"windows", "regedit.exe"}, {"system", "kernel32.dll"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variable);
        ASSERT_TRUE(Load(std::string("[1]\n") + c.file + "\n1.0\n$" + c.variable + "$\n"));
        EXPECT_EQ(Exports().ProcessSectionItem(1, 0, 0), 1);
        EXPECT_EQ(LastError(), (ErrorRecord{CHK_OK, -1, -1}));
        SetVar(c.variable, Folder().string());
        EXPECT_EQ(Exports().ProcessSectionItem(1, 0, 0), 0);
        EXPECT_EQ(LastError(), (ErrorRecord{CHK_FILE_NOT_FOUND, 1, 0}));
    }
}

} // namespace
} // namespace checklib
