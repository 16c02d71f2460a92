/*
 * Runs the ovchk program as a child process against small scripts and compares its exit status and
 * printed rows, split at whitespace, with what is expected. The fixture's SetUp lays out the
 * component, the libraries and ZVsys.chk before each test, and a test that needs another script
 * writes it before calling Run. The statuses seen are 0 when every item passes or is fixed, 1 for
 * a failed item or script, and 2 for a bad command line.
 */
#include "OvchkTest.h"

#include "platform/system/RegistryStore.h"

namespace checklib {
namespace {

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
    // Without --fix, a check must leave the registry untouched.
    EXPECT_EQ(Registered(TEST_PLUGIN_CLASS_ID), std::nullopt);
}

TEST_F(OvchkTest, FixLetsTheComponentRegisterItselfAndAllPassingExitsWithZero) {
    // The fixture's script has a missing and an outdated file, which no registration can repair,
    // so status 0 needs a script without them.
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

TEST_F(OvchkTest, ReportsAScriptThatDoesNotLoad) {
    EXPECT_EQ(Run("missing.chk").rows, (std::vector<Tokens>{{"missing.chk:", "CHK_NO_SCRIPT"}}));
    EXPECT_EQ(Run("missing.chk").status, 1);
    // short.so lacks its version and path lines. Items count from 0, so the message calls it item
    // 1, and good.so before it is still checked.
    WriteFile("bad.chk", "[1]\ngood.so\n>=2.1.0.0\n$shared$\nshort.so\n");
    const auto outcome = Run("bad.chk " + Shared());
    EXPECT_EQ(outcome.status, 1);
    ASSERT_EQ(outcome.rows.size(), 3u);
    EXPECT_EQ(outcome.rows[0], (Tokens{"bad.chk:", "CHK_BAD_SCRIPT_ITEM", "in", "section", "1", "at", "item",
                                       "1;", "the", "items", "before", "it", "are", "checked"}));
    EXPECT_EQ(outcome.rows[2], (Tokens{"1", "0", "good.so", "passed", "CHK_OK", m_good.string(), "2.1.0.0"}));
}

TEST_F(OvchkTest, RefusesAnIncompleteCommandLine) {
    // The empty string makes Run pass no arguments at all.
    for (const auto* arguments :
         {"", "ZVsys.chk --set", "ZVsys.chk --set novalue", "a.chk b.chk", "--force a.chk"}) {
        const auto outcome = Run(arguments);
        EXPECT_EQ(outcome.status, 2) << arguments;
        ASSERT_FALSE(outcome.rows.empty());
        EXPECT_EQ(outcome.rows[0][0], "ovchk:") << arguments;
    }
}

TEST_F(OvchkTest, HelpPrintsTheUsageAndSucceedsWhateverElseIsGiven) {
    // The last two would end with status 2 if help did not take precedence.
    for (const auto* arguments : {"--help", "-h", "ZVsys.chk --help", "--set novalue -h", "--force --help"}) {
        const auto outcome = Run(arguments);
        EXPECT_EQ(outcome.status, 0) << arguments;
        ASSERT_FALSE(outcome.rows.empty()) << arguments;
        EXPECT_EQ(outcome.rows[0][0], "usage:") << arguments;
    }
}

TEST_F(OvchkTest, TheProgramVariableIsItsOwnFolderUnlessSet) {
    WriteFile("program.chk", std::string("[1]\n") + CHECK_LIBRARY_FILE + "\n>=1.0.0.0\n$program$\n");
    const auto own = Run("program.chk");
    ASSERT_EQ(own.rows.size(), 2u);
    EXPECT_EQ(own.rows[1][5], (BinaryFolder() / CHECK_LIBRARY_FILE).string());

    // The shared folder holds no copy of the check library, so the same script now fails.
    const auto set = Run("program.chk --set program=" + (Folder() / "shared").string());
    EXPECT_EQ(set.status, 1);
    ASSERT_EQ(set.rows.size(), 2u);
    EXPECT_EQ(set.rows[1][3], "FAILED");
}

TEST_F(OvchkTest, AnUndefinedVariableIsNamed) {
    WriteFile("undefined.chk", "[1]\ngood.so\n>=2.1.0.0\n$nowhere$\n");
    const auto outcome = Run("undefined.chk");
    ASSERT_EQ(outcome.rows.size(), 2u);
    // The message's spaces split it into four tokens, which push path and version beyond their
    // usual columns.
    EXPECT_EQ(outcome.rows[1], (Tokens{"1", "0", "good.so", "FAILED", "CHK_UNDEFINED_VARIABLE", "($nowhere$",
                                       "is", "not", "defined)", "-", "-"}));
}

} // namespace
} // namespace checklib
