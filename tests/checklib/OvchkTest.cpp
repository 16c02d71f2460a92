#include "CheckLibraryFixture.h"
#include "platform/system/RegistryDocument.h"
#include "plugins/TestPluginClass.h"

#include <array>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace checklib {
namespace {

using Tokens = std::vector<std::string>;

struct Outcome {
    int status;
    std::vector<Tokens> rows;
};

// A small installation: the component c.so waits on the search path to be registered, the library file
// passes, one program file is missing and one is too old.
class OvchkTest : public CheckLibraryFixture {
public:
    void SetUp() override {
        CheckLibraryFixture::SetUp();
        m_component = CopyPlugin("CkRegistering", "shared/components/c.so");
        m_good = WriteVersioned("shared/good.so", {2, 1, 0, 0});
        m_old = WriteVersioned("shared/old.so", {1, 0, 0, 0});
        WriteFile("ZVsys.chk",
                  "# sample\n[0]\nc.so\n" TEST_PLUGIN_CLASS_ID "\n>=2.5.0.0\n$shared$components\n"
                  "[1]\ngood.so\n>=2.1.0.0\n$shared$\nmissing.so\n1.0.0.0\n$shared$\n"
                  "old.so\n>1.0.0.0\n$shared$\n");
    }

protected:
    Outcome Run(const std::string& arguments) const {
        const auto command = "cd '" + Folder().string() + "' && COURSEHOST_REGISTRY='" +
                             RegistryFile().string() + "' '" + TEST_BINARY_DIR + "/ovchk' " + arguments +
                             " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        EXPECT_NE(pipe, nullptr);
        std::string output;
        std::array<char, 512> buffer{};
        while (pipe != nullptr && fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
            output += buffer.data();
        }
        const int status = pipe != nullptr ? pclose(pipe) : -1;
        Outcome outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, {}};
        std::istringstream lines(output);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            Tokens tokens;
            for (std::string word; words >> word;) {
                tokens.push_back(word);
            }
            outcome.rows.push_back(tokens);
        }
        return outcome;
    }

    std::string Shared() const { return "--set shared=" + (Folder() / "shared").string(); }

    std::filesystem::path m_component;
    std::filesystem::path m_good;
    std::filesystem::path m_old;
};

const Tokens kHeader{"section", "item", "file", "verdict", "code", "path", "version"};

TEST_F(OvchkTest, ChecksEveryItemAndPrintsWhatItFound) {
    const auto outcome = Run("ZVsys.chk " + Shared());
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.rows,
              (std::vector<Tokens>{
                  kHeader,
                  {"0", "0", "c.so", "FAILED", "CHK_NOT_REGISTERED", "-", "-"},
                  {"1", "0", "good.so", "passed", "CHK_OK", m_good.string(), "2.1.0.0"},
                  {"1", "1", "missing.so", "FAILED", "CHK_FILE_NOT_FOUND", "-", "-"},
                  {"1", "2", "old.so", "FAILED", "CHK_WRONG_VERSION", m_old.string(), "1.0.0.0"},
              }));
    EXPECT_EQ(Registered(TEST_PLUGIN_CLASS_ID), std::nullopt);
}

TEST_F(OvchkTest, FixLetsTheComponentRegisterItselfAndAllPassingExitsWithZero) {
    WriteFile("ZVsys.chk", "[0]\nc.so\n" TEST_PLUGIN_CLASS_ID "\n>=2.5.0.0\n$shared$components\n"
                           "[1]\ngood.so\n>=2.1.0.0\n$shared$\n");
    const auto outcome = Run("--fix ZVsys.chk " + Shared());
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.rows, (std::vector<Tokens>{
                                kHeader,
                                {"0", "0", "c.so", "fixed", "CHK_OK", m_component.string(), "2.5.0.0"},
                                {"1", "0", "good.so", "passed", "CHK_OK", m_good.string(), "2.1.0.0"},
                            }));
    EXPECT_EQ(Registered(TEST_PLUGIN_CLASS_ID), m_component.string());
}

TEST_F(OvchkTest, AFailedRepairKeepsTheCodeOfTheCheck) {
    CopyPlugin("CkFailing", "shared/components/c.so");
    WriteFile("ZVsys.chk", "[0]\nc.so\n" TEST_PLUGIN_CLASS_ID "\n>=1.0.0.0\n$shared$components\n");
    const auto outcome = Run("ZVsys.chk --fix " + Shared());
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.rows, (std::vector<Tokens>{
                                kHeader, {"0", "0", "c.so", "UNFIXABLE", "CHK_NOT_REGISTERED", "-", "-"}}));
}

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
             std::filesystem::resize_file(RegistryFile(),
                                          2 * platform::system::RegistryDocument::kMaxTextBytes);
         },
         "is larger than"},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(RegistryFile());
        c.make();
        const auto outcome = Run("ZVsys.chk " + Shared());
        ASSERT_FALSE(outcome.rows.empty()) << c.name;
        const Tokens& line = outcome.rows.front();
        std::string text;
        for (const auto& word : line)
            text += word + " ";
        EXPECT_EQ(text.rfind("registry store " + RegistryFile().string() + " cannot be read: ", 0), 0u)
            << text;
        EXPECT_NE(text.find(c.cause), std::string::npos) << c.name << ": " << text;
        EXPECT_EQ(outcome.rows.at(1), kHeader) << c.name;
    }
}

TEST_F(OvchkTest, ReportsAScriptThatDoesNotLoad) {
    EXPECT_EQ(Run("missing.chk").rows, (std::vector<Tokens>{{"missing.chk:", "CHK_NO_SCRIPT"}}));
    EXPECT_EQ(Run("missing.chk").status, 1);
    WriteFile("bad.chk", "[1]\ngood.so\n>=2.1.0.0\n$shared$\nshort.so\n");
    const auto outcome = Run("bad.chk " + Shared());
    EXPECT_EQ(outcome.status, 1);
    ASSERT_EQ(outcome.rows.size(), 3u);
    EXPECT_EQ(outcome.rows[0], (Tokens{"bad.chk:", "CHK_BAD_SCRIPT_ITEM", "in", "section", "1", "at", "item",
                                       "1;", "the", "items", "before", "it", "are", "checked"}));
    EXPECT_EQ(outcome.rows[2], (Tokens{"1", "0", "good.so", "passed", "CHK_OK", m_good.string(), "2.1.0.0"}));
}

TEST_F(OvchkTest, RefusesAnIncompleteCommandLine) {
    for (const auto* arguments :
         {"", "ZVsys.chk --set", "ZVsys.chk --set novalue", "a.chk b.chk", "--force a.chk"}) {
        const auto outcome = Run(arguments);
        EXPECT_EQ(outcome.status, 2) << arguments;
        ASSERT_FALSE(outcome.rows.empty());
        EXPECT_EQ(outcome.rows[0][0], "ovchk:") << arguments;
    }
}

TEST_F(OvchkTest, HelpPrintsTheUsageAndSucceedsWhateverElseIsGiven) {
    for (const auto* arguments : {"--help", "-h", "ZVsys.chk --help", "--set novalue -h", "--force --help"}) {
        const auto outcome = Run(arguments);
        EXPECT_EQ(outcome.status, 0) << arguments;
        ASSERT_FALSE(outcome.rows.empty()) << arguments;
        EXPECT_EQ(outcome.rows[0][0], "usage:") << arguments;
    }
}

TEST_F(OvchkTest, TheProgramVariableIsItsOwnFolderUnlessSet) {
    WriteFile("program.chk", "[1]\nlibOVChkSys.so\n>=1.0.0.0\n$program$\n");
    const auto own = Run("program.chk");
    ASSERT_EQ(own.rows.size(), 2u);
    EXPECT_EQ(own.rows[1][5], std::string(TEST_BINARY_DIR) + "/libOVChkSys.so");

    const auto set = Run("program.chk --set program=" + (Folder() / "shared").string());
    EXPECT_EQ(set.status, 1);
    ASSERT_EQ(set.rows.size(), 2u);
    EXPECT_EQ(set.rows[1][3], "FAILED");
}

} // namespace
} // namespace checklib
