// The settings' order, on every system with its own stores: the registry under Wine, the files on Linux.
#include "platform/system/Settings.h"

#include "StoredSettings.h"
#include "tests/support/EnvironmentVariable.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace platform::system {
namespace {

// One row of the table: what each source holds, nullopt where it holds nothing, and what must be
// found. When Expected is nullopt, Origin is not compared, because there is no value to ask for
// its origin.
struct OrderCase {
    std::string Setting;
    std::optional<std::string> CommandLine;
    std::optional<std::string> Environment;
    std::optional<std::string> User;
    std::optional<std::string> Machine;
    std::optional<std::string> Expected;
    SettingOrigin Origin = SettingOrigin::BuiltIn;
};

// The StudentsFolder rows take away one source at a time from the front, so each next source is
// seen to win in turn. LanStudentsFolder turns the order round for the machine: with "cmd", "env",
// "user" and "policy" all present, "policy" is found, and without it the command line wins over
// the user again.
TEST(SettingsTest, TheFirstOfCommandLineEnvironmentUserMachineWinsAndTheLabsPolicyWinsOverAll) {
    // Letters outside ASCII show whether a value survives the way into the store and back
    // unchanged.
    const std::string unicode = "Kurs \u00C6ble \u674E";
    const std::vector<OrderCase> cases = {
        {"StudentsFolder", "cmd", "env", "user", "machine", "cmd", SettingOrigin::CommandLine},
        {"StudentsFolder", std::nullopt, "env", "user", "machine", "env", SettingOrigin::Environment},
        {"StudentsFolder", std::nullopt, std::nullopt, "user", "machine", "user", SettingOrigin::User},
        {"StudentsFolder", std::nullopt, std::nullopt, std::nullopt, "machine", "machine",
         SettingOrigin::Machine},
        {"StudentsFolder", std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
         SettingOrigin::BuiltIn},
        {"Seat", std::nullopt, std::nullopt, "Lab 3", std::nullopt, "Lab 3", SettingOrigin::User},
        {"ServerCourse", "cmd", std::nullopt, std::nullopt, "machine", "cmd", SettingOrigin::CommandLine},
        {"CourseFolder", std::nullopt, std::nullopt, unicode, std::nullopt, unicode, SettingOrigin::User},
        {"LanStudentsFolder", std::nullopt, std::nullopt, "user", "policy", "policy", SettingOrigin::Machine},
        {"LanStudentsFolder", "cmd", "env", "user", "policy", "policy", SettingOrigin::Machine},
        {"LanStudentsFolder", "cmd", std::nullopt, "user", std::nullopt, "cmd", SettingOrigin::CommandLine},
        {"LanStudentsFolder", std::nullopt, std::nullopt, "user", std::nullopt, "user", SettingOrigin::User},
    };
    for (const OrderCase& c : cases) {
        const SettingDefinition* definition = FindSettingDefinition(c.Setting);
        ASSERT_NE(definition, nullptr) << c.Setting;
        // Made anew for each case and taken away at the end of the round, so no case sees the
        // values of the one before. It must outlive the reading of the layers below.
        StoredSettings stored;
        if (c.User)
            stored.SetUser(c.Setting, *c.User);
        if (c.Machine)
            stored.SetMachine(c.Setting, *c.Machine);
        // Set up even for a case without an environment value, so that a variable of the
        // surrounding shell cannot decide the result.
        const EnvironmentVariable variable(std::string(definition->Variable), c.Environment);
        // An argument that has nothing to do with settings. It must be passed over, since the case
        // expects no problems.
        std::vector<std::string> arguments = {"-lan"};
        if (c.CommandLine)
            arguments.insert(arguments.end(), {"--set", c.Setting + "=" + *c.CommandLine});
        // The stores and the variable have to be in place by now, because the user's and the
        // machine's layers are read in this very expression.
        const Settings settings({arguments, Settings::UserSettings(), Settings::MachinePolicy()});

        const std::optional<SettingValue> found = settings.Find(c.Setting);
        const std::string shown = c.Setting + " expecting " + c.Expected.value_or("nothing");
        // Ends the test on a mismatch, so that below a found value implies an expected one to
        // compare with.
        ASSERT_EQ(found.has_value(), c.Expected.has_value()) << shown;
        // The streamed message is evaluated only when the expectation fails, so front() is not
        // called on an empty list.
        EXPECT_TRUE(settings.Problems().empty()) << shown << ": " << settings.Problems().front();
        if (!found)
            continue;
        EXPECT_EQ(found->Value, *c.Expected) << shown;
        EXPECT_EQ(found->Origin, c.Origin) << shown << ", from " << found->Where;
    }
}

TEST(SettingsTest, AMachineNumberIsItsDecimalTextAndNamesAreBlindToLetterCase) {
    StoredSettings stored;
    // Stored in small letters and looked up below as "Seat" and "SEAT". The number 12 must come
    // back as the text "12".
    stored.SetMachineNumber("seat", 12);
    // A seat in the environment would win over the machine's value, so none may be set here.
    const EnvironmentVariable variable("COURSEHOST_SEAT", std::nullopt);
    const Settings settings({{}, Settings::UserSettings(), Settings::MachinePolicy()});

    EXPECT_EQ(settings.Value("Seat"), "12");
    EXPECT_EQ(settings.Value("SEAT"), "12");
}

TEST(SettingsTest, ACommandLineSettingThatIsNoneIsAProblemAndTheOthersStillCount) {
    // The capitals of --SET and the small "seat" must not matter. "Colour=red" has the right form
    // but an unknown name, "nothing" has no equals sign, and the last --set has no argument after
    // it. The problems are expected in the order of the arguments.
    const Settings settings(
        {{"--SET", "seat=Lab 3", "--set", "Colour=red", "--set", "nothing", "--set"}, {}, {}});

    EXPECT_EQ(settings.Value("Seat"), "Lab 3");
    const std::vector<std::string> expected = {
        "command line: \"Colour=red\" names no setting; write --set Name=value",
        "command line: \"nothing\" names no setting; write --set Name=value",
        "command line: --set without Name=value after it",
    };
    EXPECT_EQ(settings.Problems(), expected);
}

TEST(SettingsTest, ASettingsFileNamesTheFileAndLineOfWhatItCannotRead) {
    const SettingsLayer layer =
        SettingsLayer::ParseFile("# the lab's settings\r\n\r\n  LanStudentsFolder = //server/share/lab  "
                                 "\r\nSeat\n; old\nColour=red\n=x\n",
                                 "/etc/coursehost/coursehost.conf");

    ASSERT_TRUE(layer.Find("lanstudentsfolder").has_value());
    EXPECT_EQ(layer.Find("LanStudentsFolder")->Value, "//server/share/lab");
    EXPECT_EQ(layer.Find("LanStudentsFolder")->Where, "/etc/coursehost/coursehost.conf:3");
    EXPECT_FALSE(layer.Find("Seat").has_value());
    // A line of the wrong form and a well-formed line with an unknown name get different messages,
    // and neither stops the reading of the lines after it.
    const std::vector<std::string> expected = {
        "/etc/coursehost/coursehost.conf:4: \"Seat\" is no setting; write Name=value",
        "/etc/coursehost/coursehost.conf:6: there is no setting called Colour",
        "/etc/coursehost/coursehost.conf:7: \"=x\" is no setting; write Name=value",
    };
    EXPECT_EQ(layer.Problems(), expected);
}

} // namespace
} // namespace platform::system
