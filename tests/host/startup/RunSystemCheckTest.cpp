/*
 * Tests RunSystemCheck, which loads the check library from a folder, gives it a script and two
 * path variables, and turns a failure into a message box whose answer decides the result. One
 * fixture uses the fake library, where a test chooses the error code and reads back the calls; the
 * other runs the real library on scripts written to disk. In both, each test has its own folder
 * and registry file, and a fake platform that records the boxes. The answer to a box must be
 * queued before the run that shows it.
 */
#include "host/startup/RunSystemCheck.h"

#include "checklib/OVChkSys.h"
#include "platform/fake/FakePlatform.h"
#include "platform/system/DynamicLibrary.h"
#include "platform/system/RegistryDocument.h"
#include "platform/system/RegistryStore.h"
#include "tests/checklib/plugins/TestPluginClass.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace host {
namespace {

using platform::MessageAnswer;
using platform::MessageButtons;
using platform::MessageIcon;

const std::filesystem::path kBin = TEST_BINARY_DIR;
// Ends the messages that have Yes and No buttons. Since it asks about leaving, Yes makes the check
// return false and No makes it return true.
const std::string kAdvice =
    "\r\n\r\nPlease re-run installation to correct this problem.\r\n\r\nExit product?";
constexpr std::string_view kSharedKey = "HKEY_LOCAL_MACHINE\\software\\orvane\\ovshared";

// Gives the running test an empty folder named after its suite and itself, so tests do not meet
// each other's files. Parameterized names contain slashes, which would make nested folders:
// "Codes/SystemCheckMessageTest" becomes "Codes_SystemCheckMessageTest".
std::filesystem::path TestFolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    auto name = std::string(test->test_suite_name()) + "." + test->name();
    for (auto& c : name) {
        c = c == '/' ? '_' : c;
    }
    const auto folder = kBin / "run-system-check-test" / name;
    // A registry file left by an earlier run would change what the shared variable is set to.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

void WriteFile(const std::filesystem::path& file, std::string_view content) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

// Drives RunSystemCheck against the stand-in library in bin/fake-check, told what to answer.
class FakeLibraryCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = TestFolder();
        // Opens the same file that RunSystemCheck loads, so both reach one set of answers. Holding
        // it for the whole test keeps the library in memory between runs; otherwise the answers
        // and the record could go with it when RunSystemCheck lets go.
        m_control.emplace(platform::system::DynamicLibrary::Open(kBin / "fake-check" / "libOVChkSys.so"));
        Answer(1, 1, CHK_OK, -1, -1, "");
    }

    // Sets the next answers and, as a side effect, clears the record that Calls returns. Functions
    // are looked up by name, so the signature written here has to match the exported one exactly.
    void Answer(int32_t loads, int32_t processes, int32_t code, int32_t section, int32_t item,
                const std::string& itemText) const {
        m_control->Function<void(int32_t, int32_t, int32_t, int32_t, int32_t, const char*)>(
            "FakeCheckAnswer")(loads, processes, code, section, item, itemText.c_str());
    }
    std::string Calls() const { return m_control->Function<const char*()>("FakeCheckCalls")(); }

    // The script file is never created in this fixture, as the fake library only records its path.
    // A new store is made for each run, after any change the test made to the registry file.
    bool Run(bool debug, bool skipFix, std::filesystem::path library = kBin / "fake-check") {
        return RunSystemCheck(ui, m_folder / "ZVsys.chk", debug, skipFix,
                              {std::move(library), platform::system::RegistryStore(Registry())});
    }
    std::filesystem::path Registry() const { return m_folder / "registry.reg"; }

    platform::fake::FakePlatform ui;
    std::filesystem::path m_folder;

private:
    std::optional<platform::system::DynamicLibrary> m_control;
};

struct MessageCase {
    int32_t code;
    bool debug;
    std::optional<std::string> text; // nothing: no message
    MessageButtons buttons = MessageButtons::YesNo;
};

// Found by the test framework through the namespace of MessageCase, so it has to stay beside that
// type; without it a failure would print the parameter as raw bytes.
void PrintTo(const MessageCase& c, std::ostream* out) {
    *out << "code " << c.code << (c.debug ? " debug" : "");
}

class SystemCheckMessageTest : public FakeLibraryCheckTest,
                               public ::testing::WithParamInterface<MessageCase> {};

TEST_P(SystemCheckMessageTest, ShowsTheMessageOfTheCodeAndGoesOnOnlyWhenTheLearnerSaysSo) {
    const auto& c = GetParam();
    // The script loads but processing answers 0, so the check goes on to ask for the error code.
    // Even the CHK_OK case passes through this failure path.
    Answer(1, 0, c.code, 1, 2, "ZVfile.dll");
    if (!c.text) {
        EXPECT_TRUE(Run(c.debug, false));
        EXPECT_TRUE(ui.MessageBoxes().empty());
        return;
    }
    // The same code is run twice with opposite answers: first the one that goes on, No or OK, then
    // the one that leaves, Yes or Cancel. That is why two equal boxes are expected below.
    const bool yesNo = c.buttons == MessageButtons::YesNo;
    ui.QueueAnswer(yesNo ? MessageAnswer::No : MessageAnswer::OK);
    EXPECT_TRUE(Run(c.debug, false));
    ui.QueueAnswer(yesNo ? MessageAnswer::Yes : MessageAnswer::Cancel);
    EXPECT_FALSE(Run(c.debug, false));
    ASSERT_EQ(ui.MessageBoxes().size(), 2u);
    for (const auto& box : ui.MessageBoxes()) {
        EXPECT_EQ(box.Caption, "Zarvent");
        EXPECT_EQ(box.Text, *c.text);
        EXPECT_EQ(box.Buttons, c.buttons);
        EXPECT_EQ(box.Icon, MessageIcon::None);
    }
}

// Builds 30 cases: six codes that act alike in both modes make 12, eight codes are silent without
// debug mode, and ten show a box with it. Each pair of mode and code may occur once only, because
// the test name is made from it and names must be unique.
std::vector<MessageCase> MessageCases() {
    const std::string file = "The program file ZVfile.dll";
    const std::vector<std::pair<int32_t, std::string>> fileMessages{
        {CHK_FILE_NOT_FOUND, " cannot be found."},
        {CHK_NO_VERSION, " has no version information."},
        {CHK_WRONG_VERSION, " has an incorrect version number."},
        {CHK_NOT_REGISTERED, " is not registered properly."},
        {CHK_UNFIXABLE, " has an unfixable error."}};
    std::vector<MessageCase> cases;
    for (const bool debug : {false, true}) {
        for (const auto& [code, suffix] : fileMessages) {
            cases.push_back({code, debug, file + suffix + kAdvice});
        }
        cases.push_back({CHK_OK, debug, std::nullopt});
    }
    // Outside debug mode these codes let the course start without a box, including codes with no
    // constant here such as 12 and -1.
    for (const int32_t code :
         std::initializer_list<int32_t>{1, CHK_BAD_SCRIPT_ITEM, CHK_NO_SCRIPT, CHK_UNDEFINED_VARIABLE,
                                        CHK_BAD_ITEM_NUMBER, CHK_BAD_SECTION_NUMBER, 12, -1}) {
        cases.push_back({code, false, std::nullopt});
    }
    // In debug mode a missing script and codes without a text of their own share this message,
    // which names no file. Code 1 has a separate text that does, with a different capital.
    const std::string undefined = "Undefined error has occurred" + kAdvice;
    cases.push_back({1, true, "Undefined Error has occurred with ZVfile.dll" + kAdvice});
    cases.push_back({CHK_BAD_SCRIPT_ITEM, true, "Bad Script Item for ZVfile.dll" + kAdvice});
    cases.push_back({CHK_NO_SCRIPT, true, undefined});
    cases.push_back({CHK_UNDEFINED_VARIABLE, true, "Unknown script entry for ZVfile.dll" + kAdvice});
    // The two number errors stand apart: their text has no file name and no advice, and they ask
    // with OK and Cancel, where Cancel leaves.
    cases.push_back({CHK_BAD_ITEM_NUMBER, true, "Invalid item number", MessageButtons::OKCancel});
    cases.push_back({CHK_BAD_SECTION_NUMBER, true, "Invalid section number", MessageButtons::OKCancel});
    for (const int32_t code : std::initializer_list<int32_t>{12, 1000, -1, INT32_MIN}) {
        cases.push_back({code, true, undefined});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Codes, SystemCheckMessageTest, ::testing::ValuesIn(MessageCases()),
                         [](const auto& info) {
                             // Test names allow no minus sign, so -1 in debug mode becomes
                             // "DebugMinus1". The code is widened before it is negated because
                             // INT32_MIN has no positive counterpart in 32 bits; it gives
                             // "DebugMinus2147483648".
                             const auto code = info.param.code;
                             return (info.param.debug ? "Debug" : "Normal") +
                                    (code < 0 ? "Minus" + std::to_string(-static_cast<int64_t>(code))
                                              : std::to_string(code));
                         });

TEST_F(FakeLibraryCheckTest, CallsTheLibraryInItsOrder) {
    // A shared folder different from the program folder lets the record show which variable got
    // which value.
    platform::system::RegistryStore(Registry()).WriteValue(kSharedKey, "sharedpath", "/opt/orvane/shared");
    const auto script = (m_folder / "ZVsys.chk").string();
    const auto variables =
        "SetPathVar(shared,/opt/orvane/shared) SetPathVar(program," + (kBin / "fake-check").string() + ")";

    EXPECT_TRUE(Run(false, false));
    // A script that passes ends the calls here: no error code is asked for and no item line is
    // fetched.
    EXPECT_EQ(Calls(), "LoadScriptFile(" + script + ") " + variables + " ProcessScript(1)");

    Answer(1, 0, CHK_FILE_NOT_FOUND, 1, 2, "ZVfile.dll");
    ui.QueueAnswer(MessageAnswer::No);
    EXPECT_TRUE(Run(false, true));
    EXPECT_EQ(Calls(), "LoadScriptFile(" + script + ") " + variables +
                           " ProcessScript(0) OVGetLastError GetSectionItemLine(1,2,0) OVFreeString");

    // A script that does not load is not processed.
    Answer(0, 1, CHK_NO_SCRIPT, -1, -1, "");
    // The variables are set even though loading failed, and the -1 section and item are passed on
    // as they are. The result is still true because CHK_NO_SCRIPT is silent without debug mode.
    EXPECT_TRUE(Run(false, false));
    EXPECT_EQ(Calls(), "LoadScriptFile(" + script + ") " + variables +
                           " OVGetLastError GetSectionItemLine(-1,-1,0) OVFreeString");
}

// Takes one registry file through five states, each built on the one before, so the order of the
// steps matters. The program folder stands in when there is no file, no key or no readable
// content, but not when the key exists without the value.
TEST_F(FakeLibraryCheckTest, TakesTheSharedFolderFromTheRegistry) {
    const auto program = kBin / "fake-check";
    // Runs a passing check and cuts out the first SetPathVar call, which is the one for shared. It
    // ends at the first closing bracket, so the paths used here must not contain one.
    const auto sharedCall = [this] {
        Answer(1, 1, CHK_OK, -1, -1, "");
        EXPECT_TRUE(Run(false, false));
        const auto calls = Calls();
        const auto start = calls.find("SetPathVar(");
        return calls.substr(start, calls.find(')', start) - start + 1);
    };
    EXPECT_EQ(sharedCall(), "SetPathVar(shared," + program.string() + ")") << "no registry file";
    platform::system::RegistryStore(Registry())
        .WriteValue("HKEY_LOCAL_MACHINE\\software\\orvane\\other", "a", "b");
    EXPECT_EQ(sharedCall(), "SetPathVar(shared," + program.string() + ")") << "no key";
    // Once the key exists, a missing value gives an empty path and not the program folder.
    platform::system::RegistryStore(Registry()).WriteValue(kSharedKey, "other", "x");
    EXPECT_EQ(sharedCall(), "SetPathVar(shared,)") << "key without the value";
    // Spelled with capitals here and in lower case elsewhere; the value is found either way, so
    // its name is matched without regard to case.
    platform::system::RegistryStore(Registry()).WriteValue(kSharedKey, "SharedPath", "/srv/shared");
    EXPECT_EQ(sharedCall(), "SetPathVar(shared,/srv/shared)") << "value";
    // Replaces the whole file, so the good value from the step before is gone and the program
    // folder is used again.
    WriteFile(Registry(), "not a registry file\n");
    EXPECT_EQ(sharedCall(), "SetPathVar(shared," + program.string() + ")") << "unreadable registry";
    EXPECT_TRUE(ui.MessageBoxes().empty());
}

TEST_F(FakeLibraryCheckTest, ARegistryThatCannotBeReadIsReportedOnTheErrorOutputWithItsCause) {
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        std::string cause;
    } cases[] = {
        {"malformed", [](const auto& file) { WriteFile(file, "not a registry file\n"); }, ", line 1"},
        {"folder", [](const auto& file) { std::filesystem::create_directories(file); }, "a folder"},
        {"beyond the limit",
         [](const auto& file) {
             // Starts with a proper header and is then stretched to twice the limit, so the size
             // is what gets reported and not a malformed first line.
             WriteFile(file, "Windows Registry Editor Version 5.00\n");
             std::filesystem::resize_file(file, 2 * platform::system::RegistryDocument::kMaxTextBytes);
         },
         "is larger than"},
    };
    for (const auto& c : cases) {
        // The case before may have left a file or a folder under this name; remove_all clears
        // either, and a leftover folder would keep the next file from being written.
        std::filesystem::remove_all(Registry());
        c.make(Registry());
        std::ostringstream errors;
        // The sources hold the address of the stream, so it has to outlive the run. A new stream
        // for each case keeps an earlier report from satisfying the checks.
        SystemCheckSources sources{kBin / "fake-check", platform::system::RegistryStore(Registry()), &errors};
        Answer(1, 1, CHK_NOT_REGISTERED, 0, 0, "InfoRequest.so");

        RunSystemCheck(ui, m_folder / "ZVsys.chk", false, false, sources);

        // Searching backwards from position 0 can match only at the start, so 0 means the report
        // begins with these words.
        EXPECT_EQ(errors.str().rfind("coursehost: the registry store cannot be read: ", 0), 0u)
            << errors.str();
        EXPECT_NE(errors.str().find(Registry().string()), std::string::npos) << errors.str();
        EXPECT_NE(errors.str().find(c.cause), std::string::npos) << c.name << ": " << errors.str();
    }
}

// Covers a library file that does not exist and one that opens but lacks ProcessScript. Unlike
// many error codes, a load failure asks the learner with debug mode off as well as on.
TEST_F(FakeLibraryCheckTest, ALibraryThatCannotBeLoadedLetsTheLearnerLeaveOrGoOn) {
    const std::vector<std::pair<std::filesystem::path, std::string>> broken{
        {m_folder / "nowhere", "cannot open shared object file"},
        {kBin / "fake-check-partial", "Can't find DLL entry point ProcessScript"}};
    for (const auto& [folder, reason] : broken) {
        const auto file = (folder / "libOVChkSys.so").string();
        // The fake platform keeps the boxes of both rounds, so each round looks only at its own
        // two: from 0 in the first and from 2 in the second.
        const auto shown = ui.MessageBoxes().size();
        ui.QueueAnswer(MessageAnswer::No);
        EXPECT_TRUE(Run(false, false, folder));
        ui.QueueAnswer(MessageAnswer::Yes);
        EXPECT_FALSE(Run(true, false, folder));
        ASSERT_EQ(ui.MessageBoxes().size(), shown + 2);
        for (auto at = shown; at < ui.MessageBoxes().size(); ++at) {
            const auto& box = ui.MessageBoxes()[at];
            EXPECT_EQ(box.Caption, "Zarvent");
            EXPECT_EQ(box.Buttons, MessageButtons::YesNo);
            EXPECT_TRUE(box.Text.starts_with("The program file " + file + " cannot be loaded.\r\n\r\n"))
                << box.Text;
            EXPECT_NE(box.Text.find(reason), std::string::npos) << box.Text;
            EXPECT_TRUE(box.Text.ends_with(kAdvice)) << box.Text;
        }
    }
}

// The real check library beside the tests, as the program finds it beside itself.
class RealLibraryCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = TestFolder();
        // Names the same file as the store passed to RunSystemCheck, so code that goes by the
        // setting and code that goes by the store see one registry.
        setenv("COURSEHOST_REGISTRY", Registry().c_str(), 1);
    }
    void TearDown() override {
        unsetenv("COURSEHOST_REGISTRY");
        // Puts the working folder back to a known place, whatever a run left it at, so the next
        // test does not depend on this one.
        std::filesystem::current_path(kBin);
    }

    // Without a script nothing is written, which tests a missing file; a script written earlier in
    // the same test would still be there.
    bool Run(bool debug, bool skipFix, std::optional<std::string> script) {
        if (script) {
            WriteFile(m_folder / "ZVsys.chk", *script);
        }
        return RunSystemCheck(ui, m_folder / "ZVsys.chk", debug, skipFix,
                              {kBin, platform::system::RegistryStore(Registry())});
    }
    std::filesystem::path Registry() const { return m_folder / "registry.reg"; }
    void SetShared(const std::filesystem::path& folder) const {
        platform::system::RegistryStore(Registry()).WriteValue(kSharedKey, "sharedpath", folder.string());
    }

    platform::fake::FakePlatform ui;
    std::filesystem::path m_folder;
};

TEST_F(RealLibraryCheckTest, NoScriptStartsTheCourseSilentlyAndIsUndefinedInDebugMode) {
    EXPECT_TRUE(Run(false, false, std::nullopt));
    EXPECT_TRUE(ui.MessageBoxes().empty());
    ui.QueueAnswer(MessageAnswer::Yes);
    EXPECT_FALSE(Run(true, false, std::nullopt));
    ASSERT_EQ(ui.MessageBoxes().size(), 1u);
    EXPECT_EQ(ui.MessageBoxes()[0].Text, "Undefined error has occurred" + kAdvice);
}

TEST_F(RealLibraryCheckTest, AFileNotFoundOnItsSearchPathAsksWhetherToLeave) {
    SetShared(m_folder / "shared");
    // An item gives the file name, the version and a search path whose places are parted by a bar.
    // The shared folder is never created, so the file is in neither place.
    const std::string script = "[1]\nZVmissing.dll\n1.0.0.0\n$shared$|$shared$extra\n";
    ui.QueueAnswer(MessageAnswer::Yes);
    EXPECT_FALSE(Run(false, true, script));
    ui.QueueAnswer(MessageAnswer::No);
    EXPECT_TRUE(Run(false, false, script));
    ASSERT_EQ(ui.MessageBoxes().size(), 2u);
    for (const auto& box : ui.MessageBoxes()) {
        EXPECT_EQ(box.Caption, "Zarvent");
        EXPECT_EQ(box.Buttons, MessageButtons::YesNo);
    }
    // With -skipfix the file's own code shows; with fixing allowed a failing program file is unfixable.
    EXPECT_EQ(ui.MessageBoxes()[0].Text, "The program file ZVmissing.dll cannot be found." + kAdvice);
    EXPECT_EQ(ui.MessageBoxes()[1].Text, "The program file ZVmissing.dll has an unfixable error." + kAdvice);
}

// Runs one script twice on the same unregistered component: first with repairs off, which reports
// it, then with repairs on, which registers it and passes.
TEST_F(RealLibraryCheckTest, SkipFixReportsAnUnregisteredComponentInsteadOfRepairingIt) {
    const auto shared = m_folder / "shared";
    std::filesystem::create_directories(shared);
    std::filesystem::copy_file(kBin / "libCkRegistering.so", shared / "ZVreg.so");
    SetShared(shared);
    // The item under [0] has a class id between file name and version, a line that the [1] items
    // of the other tests do not have.
    const std::string script = "[0]\nZVreg.so\n" TEST_PLUGIN_CLASS_ID "\n>=2.5.0.0\n$shared$\n";
    ui.QueueAnswer(MessageAnswer::Yes);
    EXPECT_FALSE(Run(false, true, script));
    ASSERT_EQ(ui.MessageBoxes().size(), 1u);
    EXPECT_EQ(ui.MessageBoxes()[0].Text, "The program file ZVreg.so is not registered properly." + kAdvice);

    EXPECT_TRUE(Run(false, false, script));
    // Still the one box of the first run: the repair succeeded, so nothing was asked and no answer
    // had to be queued.
    EXPECT_EQ(ui.MessageBoxes().size(), 1u);
    // The registered path is that of the copy in the shared folder, which shows that the file
    // found through the search path was registered and not the one beside the tests.
    EXPECT_EQ(platform::system::RegistryStore(Registry())
                  .ReadValue("HKEY_CLASSES_ROOT\\CLSID\\" TEST_PLUGIN_CLASS_ID "\\InprocServer32", ""),
              (shared / "ZVreg.so").string());
}

TEST_F(RealLibraryCheckTest, AnIncompleteItemIsSilentButNamesNoFileInDebugMode) {
    // The item stops after the version, without the search path line that complete items have.
    const std::string script = "[1]\nZVfile.dll\n1.0\n";
    EXPECT_TRUE(Run(false, false, script));
    EXPECT_TRUE(ui.MessageBoxes().empty());
    ui.QueueAnswer(MessageAnswer::No);
    EXPECT_TRUE(Run(true, false, script));
    ASSERT_EQ(ui.MessageBoxes().size(), 1u);
    // The message ends in a blank before the advice because no file name is filled in for an item
    // that could not be read whole.
    EXPECT_EQ(ui.MessageBoxes()[0].Text, "Bad Script Item for " + kAdvice);
}

TEST_F(RealLibraryCheckTest, AKeyWithoutTheValueMakesSharedTheRootSeparator) {
    platform::system::RegistryStore(Registry()).WriteValue(kSharedKey, "other", "x");
    // Found only when "shared" is the single separator that an empty value becomes.
    const auto folder = m_folder / "files";
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(kBin / "libCkRegistering.so", folder / "ZVfile.so");
    // The leading slash is cut off so that the variable has to supply it: for a folder "/b/files"
    // the script holds "$shared$b/files", which leads back to "/b/files" only if the empty value
    // becomes "/".
    const std::string script = "[1]\nZVfile.so\n2.5.0.0\n$shared$" + folder.string().substr(1) + "\n";
    // Debug mode is on so that a file not found, or a bad script, would show a box; a silent pass
    // means the copy was found with the right version.
    EXPECT_TRUE(Run(true, true, script));
    EXPECT_TRUE(ui.MessageBoxes().empty());
}

} // namespace
} // namespace host
