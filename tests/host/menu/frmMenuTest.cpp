/*
 * Drives the main menu window on a fake platform and checks what it shows, logs and raises. The
 * fixture writes a configuration, a toolbar description and pictures into a temporary folder and
 * creates the menu; Init reads them and builds the unit and lesson trees, and Showme then shows or
 * hides the window. A recorder takes the menu's events together with whether the window accepted
 * input at that moment. Tests change the configuration before Init, since Init is what reads it,
 * and often clear the recorder and the platform's log so that only the step under test is
 * compared.
 */
#include "host/menu/frmMenu.h"

#include "TestFolder.h"
#include "platform/fake/FakePlatform.h"
#include "tests/host/course_tree/ProgressWriter.h"

#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace host {
namespace {

using platform::PointerKind;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;

// Only the first paragraph of the message; the full text goes on with the file and the fault in
// it.
constexpr const char* kConfigError = "Main menu configuration error.";

// Records the menu's events as lines, and whether the menu window took input while each was handled.
class MenuEventLog : public frmMenuEvents {
public:
    void ExitMenu() override { Add("ExitMenu"); }
    void Products() override { Add("Products"); }
    void UserID() override { Add("UserID"); }
    // The menu takes the answer through the reference, so it must be set before this returns. The
    // path may name a file that does not exist, which is how most tests here begin.
    void GetProgressFileName(std::string& filename) override {
        Add("GetProgressFileName");
        filename = ProgressFile;
    }
    // Going through a Single variant gives texts such as Single(0.2), which carry the type along
    // with the value.
    void Progress(float PercentDone) override {
        Add("Progress(" + core::Variant::Single(PercentDone).ToString() + ")");
    }
    void UpdateResource(const std::string& resalias, core::Variant& msg) override {
        Add("UpdateResource(" + resalias + ", " + msg.ToString() + ")");
    }
    void LessonClick(const std::string& LessonID, const core::Variant& ToolId,
                     const core::Variant& ToolClass) override {
        Add("LessonClick(" + LessonID + ", " + ToolId.ToString() + ", " + ToolClass.ToString() + ")");
    }
    void ResourceEvent(const std::string& ResourceName, const core::Variant& msg) override {
        Add("ResourceEvent(" + ResourceName + ", " + msg.ToString() + ")");
    }

    void Clear() {
        Events.clear();
        WindowEnabled.clear();
    }

    // Events and WindowEnabled grow together in Add, so the same index in both belongs to one
    // event.
    std::vector<std::string> Events;
    std::vector<bool> WindowEnabled;
    std::string ProgressFile;
    // Null until the fixture sets it, after the menu is constructed; an event before that counts
    // as raised with the window disabled.
    const platform::Surface* Window = nullptr;

private:
    void Add(std::string line) {
        Events.push_back(std::move(line));
        WindowEnabled.push_back(Window && Window->Enabled());
    }
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The fixture's lines; a key's line replaced by "key = value", or dropped when there is no value.
std::string ConfigWith(const std::string& key, const std::optional<std::string>& value) {
    std::istringstream fixture(ReadFile(std::string(TEST_SOURCE_DIR) + "/fixtures/menu.cfg"));
    std::string text;
    std::string line;
    bool found = false;
    // getline takes off the LF but leaves a CR on the line, so kept lines get only an LF back,
    // while a replaced line needs the full CR LF.
    while (std::getline(fixture, line)) {
        // Matches the whole key with its blanks and equals sign at the start of the line, so a key
        // that merely begins with the same letters is not hit.
        if (line.rfind(key + " = ", 0) == 0) {
            found = true;
            if (value)
                text += key + " = " + *value + "\r\n";
            continue;
        }
        text += line + "\n";
    }
    // Without this, a mistyped key would change nothing and the test would run on the plain
    // fixture.
    if (!found)
        throw std::invalid_argument("no key " + key + " in the fixture");
    return text;
}

// The list is passed as a variant array with lower bound 1, the form in which Init is given the
// course.
core::Variant CourseList(const std::vector<std::string>& entries) {
    std::vector<core::Variant> texts;
    for (const std::string& entry : entries)
        texts.push_back(core::Variant::Text(entry));
    return core::Variant::Array(1, std::move(texts));
}

// Two units with one lesson and one tool each. A tool's line has one key part more than the tool
// itself: 1.2.1.1.1.1 appears in the trees and events as 1.2.1.1.1, and its last field is the
// class that LessonClick reports.
const std::vector<std::string> kTwoUnits = {
    "1.1 = Unit one | 65536",
    "1.1.1.1 = Lesson one | 65537",
    "1.1.1.1.1.1 = Listen | 65537 | 1 | Listening",
    "1.2 = Unit two | 131072",
    "1.2.1.1 = Lesson two | 131073",
    "1.2.1.1.1.1 = Speak | 131073 | 1 | Speaking",
};

class frmMenuTest : public ::testing::Test {
protected:
    // By now the members exist, so the window can be given to the recorder. The substitution turns
    // the temporary path into $DIR/ in the log, which lets tests compare log lines with fixed
    // text.
    frmMenuTest() {
        m_ui.Log().AddSubstitution(m_folder.Folder(), "$DIR/");
        m_folder.Write("res/menu.cfg", ReadFile(std::string(TEST_SOURCE_DIR) + "/fixtures/menu.cfg"));
        m_folder.Write("res/toolbar.def", ReadFile(std::string(TEST_SOURCE_DIR) + "/fixtures/toolbar.def"));
        m_folder.WriteBitmap("pcx/menu.bmp", 640, 480);
        m_folder.WriteBitmap("pcx/hand.bmp", 32, 32);
        m_folder.WriteBitmap("pcx/unittree.bmp", 159, 264);
        m_folder.WriteBitmap("pcx/lessontree.bmp", 256, 264);
        m_events.ProgressFile = m_folder.Folder() + "student/Progress.dat";
        m_events.Window = &m_menu->Window();
    }

    std::string BmpPath() const { return m_folder.Folder() + "pcx/"; }
    std::string ResourceDir() const { return m_folder.Folder() + "res/"; }
    // What the reader says of the resource folder read as the toolbar's description.
    std::string FolderRefused() const {
        return "Path/File access error: cannot read " + ResourceDir() + ": it is a folder, not a file";
    }
    // Has to come before Init, which reads the file. Each call starts again from the fixture, so a
    // second call undoes the change of the first.
    void SetConfig(const std::string& key, const std::optional<std::string>& value) {
        m_folder.Write("res/menu.cfg", ConfigWith(key, value));
    }
    // Clearing the log first means that a test sees the calls made by Init and not those of the
    // constructor.
    bool Init(const std::vector<std::string>& course = kTwoUnits) {
        m_ui.Log().Clear();
        return m_menu->Init(BmpPath(), ResourceDir(), CourseList(course));
    }
    // Writes one record for a tool and makes it both the last visited and the only changed one, so
    // the same helper serves Init and a later refresh by Showme.
    void WriteProgress(const std::string& lastKey) {
        std::filesystem::create_directories(m_folder.Path() / "student");
        test::ProgressWriter()
            .Header(2, {2})
            .Add({.key = lastKey, .lastDate = 45000.5, .totalSeconds = 30})
            .Write(m_events.ProgressFile);
    }

    // Each box's first paragraph: the configuration error's second names the file and what is wrong.
    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : m_ui.MessageBoxes())
            texts.push_back(box.Text.substr(0, box.Text.find("\r\n\r\n")));
        return texts;
    }
    platform::fake::FakePictureButton& Button(std::string_view name) { return m_ui.FindPictureButton(name); }
    platform::fake::FakeTreeView& Tree(std::string_view name) { return m_ui.FindTreeView(name); }
    platform::fake::FakeLabel& Label(std::string_view name) { return m_ui.FindLabel(name); }
    platform::fake::FakeSurface& Window() { return m_ui.FindSurface("frmMenu"); }

    test::TestFolder m_folder;
    platform::fake::FakePlatform m_ui;
    std::unique_ptr<platform::FrameWindow> m_frame = m_ui.CreateFrameWindow();
    MenuEventLog m_events;
    // The menu is built from the platform, the frame and the recorder, so it is declared after
    // them and destroyed before them.
    std::unique_ptr<frmMenu> m_menu = std::make_unique<frmMenu>(m_ui, *m_frame, m_events);
};

// No Init here: these are the values the window starts with. Other tests use them to prove that a
// missing key changed nothing, such as the unit tree's width of 159.
TEST_F(frmMenuTest, ControlsStartWithTheirCreatedValues) {
    EXPECT_EQ(Window().PixelWidth(), 640);
    EXPECT_EQ(Window().PixelHeight(), 480);
    const struct {
        const platform::Control& control;
        int left, top, width, height;
    } places[] = {
        {Button("roseExit"), 96, 88, 57, 49},       {Button("roseResourceTB"), 264, 96, 73, 57},
        {Button("roseTabs"), 424, 40, 89, 73},      {Tree("SSUnitTree"), 46, 169, 159, 264},
        {Tree("SSLessonTree"), 256, 169, 256, 264}, {Label("lblMessage"), 295, 195, 212, 236},
    };
    for (const auto& place : places) {
        EXPECT_EQ(place.control.Left(), place.left) << place.control.Name();
        EXPECT_EQ(place.control.Top(), place.top) << place.control.Name();
        EXPECT_EQ(place.control.Width(), place.width) << place.control.Name();
        EXPECT_EQ(place.control.Height(), place.height) << place.control.Name();
    }
    EXPECT_EQ(Label("lblUserName").Caption(), "User name");
    EXPECT_EQ(Label("lblUserName").GetFont(), (platform::Font{"Arial", 11.25f, true, 1}));
    EXPECT_EQ(Label("lblCurrentUser").Left(), 248);
    EXPECT_TRUE(Label("lblLC").AutoSize());
    EXPECT_EQ(Label("lblMessage").Caption(), "");
    EXPECT_EQ(Label("lblMessage").GetFont(), (platform::Font{"Times New Roman", 14.25f, false, 1}));
    EXPECT_EQ(Label("lblMessage").ForeColor(), platform::RGB(130, 44, 5));
    EXPECT_TRUE(Label("lblMessage").WordWrap());
    EXPECT_FALSE(m_ui.FindTimer("tmrExit").Enabled());
    EXPECT_EQ(m_ui.FindTimer("tmrExit").Interval(), 10);
    EXPECT_TRUE(m_ui.FindTimer("tmrCursorCheck").Enabled());
    EXPECT_EQ(m_ui.FindTimer("tmrCursorCheck").Interval(), 800);
}

// The calls are logged although Init never ran, so the recogniser belongs to building the window,
// not to the configuration.
TEST_F(frmMenuTest, WindowLoadSetsUpAndStartsTheHiddenRecogniser) {
    EXPECT_THAT(m_ui.Log().Lines("srHidden"),
                ElementsAre("srHidden.RecognizerSetup(\"USEnglish\", \"navus\", \"ovsus\", 2, 0)",
                            "srHidden.RecognizerStart(0)"));
}

TEST_F(frmMenuTest, CompleteConfigurationShowsNoMessageAndReportsProgress) {
    EXPECT_TRUE(Init());
    EXPECT_THAT(m_ui.MessageBoxes(), IsEmpty());
    // 0.2 is reported before the student's file is asked for, and 0.5 comes last. Other tests look
    // for the 0.5 to tell whether Init got that far.
    EXPECT_THAT(m_events.Events,
                ElementsAre("Progress(Single(0.2))", "GetProgressFileName", "Progress(Single(0.5))"));

    EXPECT_EQ(Tree("SSUnitTree").Width(), 170);
    EXPECT_EQ(Tree("SSUnitTree").TabStops(), "25");
    EXPECT_EQ(Tree("SSLessonTree").TabStops(), "20");
    EXPECT_EQ(Tree("SSUnitTree").Picture()->Source(), m_folder.Folder() + "pcx/unittree.bmp");
    EXPECT_EQ(Tree("SSLessonTree").Picture()->Source(), m_folder.Folder() + "pcx/lessontree.bmp");
    EXPECT_THAT(Tree("SSUnitTree").VisibleKeys(), ElementsAre("1.1", "1.2"));
    EXPECT_FALSE(Tree("SSLessonTree").Visible());
    EXPECT_EQ(Label("lblMainMenu").GetFont(), (platform::Font{"Verdana", 12, true, 1}));
    EXPECT_EQ(Label("lblLC").Caption(), "Zarvent Level 2");
    EXPECT_EQ(Label("lblMessage").GetFont(), (platform::Font{"Georgia", 12, false, 1}));
    EXPECT_EQ(Label("lblMessage").Caption(), "Click on the Tutorial tab for a brief tour of Zarvent.\r\n\r\n"
                                             "Units are numbered for the complete Zarvent series.\r\n"
                                             "Click on Language Products to see the full series.");
    EXPECT_EQ(Window().Picture()->Source(), m_folder.Folder() + "pcx/menu.bmp");

    const TreeStyle& style = m_menu->Tree().Style();
    EXPECT_EQ(style.UnitForeRGB, platform::RGB(0, 0, 128));
    EXPECT_EQ(style.LessonFontSize, 9);
    EXPECT_TRUE(style.UnitAttrBold);
    EXPECT_FALSE(style.ToolAttrBold);
    EXPECT_EQ(style.HiLiteBackRGB, platform::RGB(255, 255, 192));
    ASSERT_NE(style.ButtonPointer, nullptr);
    EXPECT_EQ(style.ButtonPointer->Source(), m_folder.Folder() + "pcx/hand.bmp");
}

// The configured character set does not last: the system code page sets it right after.
TEST_F(frmMenuTest, UserNameFontTakesTheSystemCharacterSet) {
    EXPECT_TRUE(Init());
    // The log proves that the configured character set 0 was applied; the final font shows it
    // replaced by 1, with name, size and weight kept.
    EXPECT_THAT(m_ui.Log().Lines("lblUserName"), Contains("lblUserName.SetFont({\"Verdana\", 11, true, 0})"));
    EXPECT_EQ(Label("lblUserName").GetFont(), (platform::Font{"Verdana", 11, true, 1}));
}

// The wallpaper call carries the picture's size, 640 by 480, and then the control's width and
// height plus one: 60 and 50 become 61 and 51. The calls that place the control come before it,
// and the picture folder is set before the button that names a picture.
TEST_F(frmMenuTest, ExitButtonReceivesItsCallsInOrder) {
    EXPECT_TRUE(Init());
    EXPECT_THAT(m_ui.Log().Lines("roseExit"),
                ElementsAre("roseExit.SetLeft(90)", "roseExit.SetTop(80)", "roseExit.SetWidth(60)",
                            "roseExit.SetHeight(50)", "roseExit.SetPictureFolder(\"$DIR/pcx\")",
                            "roseExit.SetWallpaper(\"$DIR/pcx/menu.bmp\", 640, 480, 61, 51, 1)",
                            "roseExit.BeginButtonSet(\"ExitButton\")",
                            "roseExit.AddButton(\"ExitMenu\", \"109,exit.bmp,0,0\")",
                            "roseExit.ButtonSetDone()", "roseExit.EndButtonSet(\"ExitButton\")"));
}

// The same pattern as for the exit button, with 100 by 400 becoming 101 by 401. The label settings
// come before BeginButtonSet, so they are in place when the buttons are added.
TEST_F(frmMenuTest, TabColumnReceivesItsCallsInOrder) {
    EXPECT_TRUE(Init());
    EXPECT_THAT(m_ui.Log().Lines("roseTabs"),
                ElementsAre("roseTabs.SetLeft(520)", "roseTabs.SetTop(40)", "roseTabs.SetWidth(100)",
                            "roseTabs.SetHeight(400)", "roseTabs.SetPictureFolder(\"$DIR/pcx\")",
                            "roseTabs.SetWallpaper(\"$DIR/pcx/menu.bmp\", 640, 480, 101, 401, 1)",
                            "roseTabs.SetDisplaySetting(First, 1)", "roseTabs.SetLabelFontSize(9)",
                            "roseTabs.SetLabelFontBold(true)", "roseTabs.SetLabelColor(RGB(255,255,255))",
                            "roseTabs.SetDisplaySetting(Second, 0)", "roseTabs.SetDisplaySetting(Third, 1)",
                            "roseTabs.BeginButtonSet(\"Tabs\")",
                            "roseTabs.AddButton(\"Tutorial\", \"109,tutorial.bmp,0,0\")",
                            "roseTabs.AddButton(\"ProgressReport\", \"109,progress.bmp,0,45\")",
                            "roseTabs.AddButton(\"UserID\", \"109,userid.bmp,0,90\")",
                            "roseTabs.AddButton(\"UserManual\", \"109,manual.bmp,0,135\")",
                            "roseTabs.AddButton(\"OVSProds\", \"109,products.bmp,0,300\")",
                            "roseTabs.ButtonSetDone()", "roseTabs.EndButtonSet(\"Tabs\")"));
}

// This control gets its buttons as one text, the definition file's lines joined with CR LF, and
// not through AddButton. That text follows the placing, the folder and the wallpaper; the tooltip
// colour comes last.
TEST_F(frmMenuTest, ResourceToolbarReceivesItsCallsInOrder) {
    EXPECT_TRUE(Init());
    EXPECT_THAT(
        m_ui.Log().Lines("roseResourceTB"),
        ElementsAre(
            "roseResourceTB.SetToolTipTime(\"500\")", "roseResourceTB.SetLeft(260)",
            "roseResourceTB.SetTop(96)", "roseResourceTB.SetWidth(240)", "roseResourceTB.SetHeight(57)",
            "roseResourceTB.SetPictureFolder(\"$DIR/pcx\")",
            "roseResourceTB.SetBackgroundPicture(\"menu.bmp\")",
            "roseResourceTB.SetWallpaper(\"$DIR/pcx/menu.bmp\", 640, 480, 241, 58, 1)",
            "roseResourceTB.SetToolbarSetting(0)", "roseResourceTB.SetDisplayOption(true)",
            "roseResourceTB.LoadDescription(\"Help,help.bmp,0,0\\r\\nCulture Tips,culture.bmp,40,0\\r\\n"
            "Dictionary,dict.bmp,80,0\\r\\n\")",
            "roseResourceTB.SetToolTipSecondColor(RGB(255,255,225))"));
}

// Pairs a key to leave out with a check that its control still has the value it was created with.
struct MissingKeyCase {
    const char* key;
    // Takes the base fixture because MissingKeyTest is declared further down; the checks cast back
    // to it. The cast holds since the test passes itself.
    std::function<void(frmMenuTest&)> keepsCreatedValue;
};

void PrintTo(const MissingKeyCase& c, std::ostream* out) {
    *out << c.key;
}

class MissingKeyTest : public frmMenuTest, public ::testing::WithParamInterface<MissingKeyCase> {
public:
    // The checks reach the fixture's helpers through the test object.
    platform::fake::FakePictureButton& ButtonOf(std::string_view name) { return Button(name); }
    platform::fake::FakeTreeView& TreeOf(std::string_view name) { return Tree(name); }
    platform::fake::FakeLabel& LabelOf(std::string_view name) { return Label(name); }
};

// One missing key is one message and no more. The 0.5 shows that Init went on with the remaining
// steps.
TEST_P(MissingKeyTest, CostsOneMessageAndKeepsTheCreatedValue) {
    SetConfig(GetParam().key, std::nullopt);
    EXPECT_TRUE(Init());
    EXPECT_THAT(MessageTexts(), ElementsAre(kConfigError));
    GetParam().keepsCreatedValue(*this);
    EXPECT_THAT(m_events.Events, Contains("Progress(Single(0.5))"));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MissingKeyTest,
    ::testing::Values(
        MissingKeyCase{"SSUnitTree.Width",
                       [](frmMenuTest& t) {
                           EXPECT_EQ(static_cast<MissingKeyTest&>(t).TreeOf("SSUnitTree").Width(), 159);
                       }},
        MissingKeyCase{"roseExit.Left",
                       [](frmMenuTest& t) {
                           EXPECT_EQ(static_cast<MissingKeyTest&>(t).ButtonOf("roseExit").Left(), 96);
                       }},
        MissingKeyCase{"lblMainMenu.Caption",
                       [](frmMenuTest& t) {
                           EXPECT_EQ(static_cast<MissingKeyTest&>(t).LabelOf("lblMainMenu").Caption(),
                                     "Main Menu");
                       }},
        MissingKeyCase{"lblMessage.FontName",
                       [](frmMenuTest& t) {
                           EXPECT_EQ(static_cast<MissingKeyTest&>(t).LabelOf("lblMessage").GetFont().Name,
                                     "Times New Roman");
                       }},
        MissingKeyCase{"lblMessage.ForeColor",
                       [](frmMenuTest& t) {
                           EXPECT_EQ(static_cast<MissingKeyTest&>(t).LabelOf("lblMessage").ForeColor(),
                                     platform::RGB(130, 44, 5));
                       }},
        MissingKeyCase{
            "roseTabs.LabelFontSize",
            [](frmMenuTest& t) {
                EXPECT_EQ(static_cast<MissingKeyTest&>(t).ButtonOf("roseTabs").GetSettings().LabelFontSize,
                          8);
            }}),
    [](const auto& info) {
        std::string name = info.param.key;
        // Test names may not contain a dot, so roseExit.Left becomes roseExitLeft.
        std::erase(name, '.');
        return name;
    });

// Four numbers do not make a colour. The whole value is dropped rather than cut to three, so the
// style keeps its default.
TEST_F(frmMenuTest, MalformedColourCostsOneMessageAndLeavesTheColour) {
    SetConfig("UnitForeRGB", "RGB(1,2,3,4)");
    EXPECT_TRUE(Init());
    EXPECT_THAT(MessageTexts(), ElementsAre(kConfigError));
    EXPECT_EQ(m_menu->Tree().Style().UnitForeRGB, TreeStyle().UnitForeRGB);
}

TEST_F(frmMenuTest, ColourInLowerCaseIsRead) {
    SetConfig("UnitForeRGB", "rgb(0,0,128)");
    EXPECT_TRUE(Init());
    // Blue is the high byte of a colour: 128 * 65536 = 8388608, with red and green 0.
    EXPECT_EQ(m_menu->Tree().Style().UnitForeRGB, 8388608);
}

// One missing key costs three messages: the key itself, the refused folder and the general read
// failure. LoadDescription is still called, with an empty text.
TEST_F(frmMenuTest, MissingToolbarKeyReadsTheFolderAndHandsOverNoDescription) {
    SetConfig("toolbar", std::nullopt);
    EXPECT_TRUE(Init());
    EXPECT_THAT(MessageTexts(), ElementsAre(kConfigError, FolderRefused(), "FileOpen Error"));
    EXPECT_THAT(m_ui.Log().Lines("roseResourceTB"), Contains("roseResourceTB.LoadDescription(\"\")"));
}

TEST_F(frmMenuTest, AConfigurationErrorNamesTheFileAndWhatIsWrongInIt) {
    SetConfig("UnitFont", std::nullopt);
    EXPECT_TRUE(Init());
    ASSERT_FALSE(m_ui.MessageBoxes().empty());
    EXPECT_EQ(m_ui.MessageBoxes().front().Text,
              "Main menu configuration error.\r\n\r\n" + ResourceDir() +
                  "menu.cfg: Invalid procedure call or argument: it has no key "
                  "UnitFont");
}

// As a text or the manual named outside the course is none, so is a picture.
TEST_F(frmMenuTest, APictureNamedOutsideThePictureFolderIsNeverLoaded) {
    SetConfig("BackGround", "../../../../usr/share/pixmaps/x.png");
    EXPECT_TRUE(Init());
    // Looks through the whole log, since the background picture goes to the window and to the
    // wallpapers of several controls.
    for (const std::string& line : m_ui.Log().Lines()) {
        if (line.find("Picture") != std::string::npos) {
            EXPECT_EQ(line.find("pixmaps"), std::string::npos) << line;
        }
    }
    ASSERT_FALSE(m_ui.MessageBoxes().empty());
    EXPECT_THAT(
        m_ui.MessageBoxes().front().Text,
        ::testing::HasSubstr("the picture ../../../../usr/share/pixmaps/x.png lies outside the course's "
                             "picture folder"));
}

TEST_F(frmMenuTest, MissingConfigurationShowsTheReaderMessageThenOnePerStepAndStillShows) {
    std::filesystem::remove(m_folder.Path() / "res/menu.cfg");
    EXPECT_TRUE(Init());
    // 71 keys; the toolbar description read from the resource folder itself; the background and pointer
    // pictures; exit button 6 keys and its wallpaper; tabs 8 keys and the wallpaper; toolbar 6 keys and the
    // wallpaper; the two tree pictures; the message label's 8 keys; OpenHelpAtStartUp.
    std::vector<std::string> expected = {"File " + ResourceDir() + "menu.cfg could not be opened."};
    expected.insert(expected.end(), 71, kConfigError);
    expected.insert(expected.end(), {FolderRefused(), "FileOpen Error"});
    // The sum is 36. With the reader's message, the 71 keys and the two about the folder that
    // makes 110 boxes, and they must come in this order.
    expected.insert(expected.end(), 2 + 7 + 9 + 7 + 2 + 8 + 1, kConfigError);
    EXPECT_THAT(MessageTexts(), ElementsAreArray(expected));

    EXPECT_EQ(Tree("SSUnitTree").Width(), 159);
    EXPECT_EQ(Label("lblMainMenu").Caption(), "Main Menu");
    m_menu->Showme(true);
    EXPECT_TRUE(Window().Visible());
    EXPECT_THAT(Tree("SSUnitTree").VisibleKeys(), ElementsAre("1.1", "1.2"));
}

// An absent value removes the key, which differs from a key present with an empty value: only the
// removal costs a message.
struct HighlightCase {
    const char* name;
    std::optional<std::string> value;
    platform::Colour colour;
    size_t messages;
};

void PrintTo(const HighlightCase& c, std::ostream* out) {
    *out << c.name;
}

class HighlightBackTest : public frmMenuTest, public ::testing::WithParamInterface<HighlightCase> {};

TEST_P(HighlightBackTest, GivesTheBackColourOrNone) {
    SetConfig("HiLiteBackRGB", GetParam().value);
    EXPECT_TRUE(Init());
    EXPECT_EQ(m_menu->Tree().Style().HiLiteBackRGB, GetParam().colour);
    EXPECT_EQ(m_ui.MessageBoxes().size(), GetParam().messages);
}

// A word without rgb or an empty value gives no back colour and no complaint, while a malformed
// colour or a missing key gives the same result with one message. rgb(1,2,3) is 1 + 2 * 256 + 3 *
// 65536 = 197121.
INSTANTIATE_TEST_SUITE_P(Values, HighlightBackTest,
                         ::testing::Values(HighlightCase{"WordWithoutRgb", "none", platform::kNoColour, 0},
                                           HighlightCase{"Empty", "", platform::kNoColour, 0},
                                           HighlightCase{"LowerCaseColour", "rgb(1,2,3)", 197121, 0},
                                           HighlightCase{"Malformed", "RGB(1,2,3,4)", platform::kNoColour, 1},
                                           HighlightCase{"Missing", std::nullopt, platform::kNoColour, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(frmMenuTest, PictureFolderWithOrWithoutTrailingSeparatorLoadsTheSamePictures) {
    const auto pictureLoads = [this] {
        std::vector<std::string> loads;
        for (const std::string& line : m_ui.Log().Lines(""))
            if (line.starts_with("LoadPicture"))
                loads.push_back(line);
        return loads;
    };
    EXPECT_TRUE(Init());
    // The background is decoded once, for the window and the three wallpapers cut from it.
    EXPECT_THAT(pictureLoads(), ElementsAre("LoadPicture(\"$DIR/pcx/menu.bmp\") -> 640x480",
                                            "LoadPicture(\"$DIR/pcx/hand.bmp\") -> 32x32",
                                            "LoadPicture(\"$DIR/pcx/unittree.bmp\") -> 159x264",
                                            "LoadPicture(\"$DIR/pcx/lessontree.bmp\") -> 256x264"));
    const std::vector<std::string> withSeparator = pictureLoads();
    EXPECT_EQ(m_menu->ManualPath(), m_folder.Folder() + "pcx/manual.pdf");

    // A second menu on the same platform, so the log is cleared before its Init and then holds the
    // picture loads of that call alone.
    frmMenu other(m_ui, *m_frame, m_events);
    m_ui.Log().Clear();
    std::string bare = BmpPath();
    bare.pop_back();
    EXPECT_TRUE(other.Init(bare, ResourceDir(), CourseList(kTwoUnits)));
    EXPECT_EQ(pictureLoads(), withSeparator);
    // The manual's path is BmpPath as given: no separator is put in.
    EXPECT_EQ(other.ManualPath(), m_folder.Folder() + "pcxmanual.pdf");
    EXPECT_THAT(m_ui.MessageBoxes(), IsEmpty());
}

TEST_F(frmMenuTest, HelpOpensAtStartWhenNoUnitIsToBeResumed) {
    // No progress file exists, so no unit can be resumed and help opens. The event falls between
    // asking for the file and the final 0.5.
    SetConfig("OpenHelpAtStartUp", "True");
    EXPECT_TRUE(Init());
    EXPECT_THAT(m_events.Events,
                ElementsAre("Progress(Single(0.2))", "GetProgressFileName",
                            "ResourceEvent(Help, Text(\"help.htm\"))", "Progress(Single(0.5))"));
}

TEST_F(frmMenuTest, LastVisitedUnitIsReopenedInsteadOfHelp) {
    SetConfig("OpenHelpAtStartUp", "True");
    // The last record's key 1.2.1.1.1 leads to unit 2. Its lessons are shown in place of the
    // message label, and the help asked for in the configuration stays closed.
    WriteProgress("1.2.1.1.1");
    EXPECT_TRUE(Init());
    EXPECT_THAT(m_events.Events,
                ElementsAre("Progress(Single(0.2))", "GetProgressFileName", "Progress(Single(0.5))"));
    EXPECT_EQ(m_menu->Tree().SelUnitNum(), 2);
    EXPECT_TRUE(Tree("SSLessonTree").Visible());
    EXPECT_FALSE(Label("lblMessage").Visible());
    EXPECT_THAT(Tree("SSLessonTree").VisibleKeys(), Contains("1.2.1.1"));
}

// An entry without a key gives no node. With an empty tree the student's file is not asked for,
// yet Init succeeds and the message label stays in view.
TEST_F(frmMenuTest, CourseListThatBuildsNothingStillInitialises) {
    EXPECT_TRUE(Init({"= No key | 65536"}));
    EXPECT_THAT(Tree("SSUnitTree").Nodes(), IsEmpty());
    EXPECT_THAT(m_events.Events, ElementsAre("Progress(Single(0.2))", "Progress(Single(0.5))"));
    EXPECT_TRUE(Label("lblMessage").Visible());
    EXPECT_THAT(MessageTexts(), IsEmpty());
}

TEST_F(frmMenuTest, FailedFinalStageShowsTheErrorAndReturnsFalse) {
    // The tool's lesson id names a unit: no placeholder lesson can be made under it.
    EXPECT_FALSE(Init({"1.1.1.1 = Odd unit | 65536", "1.1.1.1.1.1 = Tool | 65536 | 1 | Cls"}));
    // One box appears and it is not the configuration error. The missing 0.5 shows that Init
    // stopped before its last report.
    ASSERT_EQ(m_ui.MessageBoxes().size(), 1u);
    EXPECT_EQ(m_ui.MessageBoxes()[0].Caption, "Zarvent");
    EXPECT_NE(m_ui.MessageBoxes()[0].Text, kConfigError);
    EXPECT_THAT(m_events.Events, Not(Contains("Progress(Single(0.5))")));
}

// Starts each test from a shown menu with help at startup switched on and no unit visited. What
// Init and the first Showme raised is cleared, so the events compared belong to the test's own
// steps.
class ShowmeTest : public frmMenuTest {
protected:
    void SetUp() override {
        SetConfig("OpenHelpAtStartUp", "True");
        ASSERT_TRUE(Init());
        m_menu->Showme(true);
        m_events.Clear();
        m_ui.Log().Clear();
    }
    // The learner opens unit 1 and starts its lesson.
    void StartLesson() {
        // The click on the unit is what brings up its lessons, so it has to come first. A failing
        // assertion in this helper ends only the helper, not the test that called it.
        Tree("SSUnitTree").ClickNode("1.1");
        Tree("SSLessonTree").ClickNode("1.1.1.1");
        ASSERT_THAT(m_events.Events, Contains(::testing::StartsWith("LessonClick(1.1.1.1")));
        m_events.Clear();
    }
    static constexpr const char* kUpdates[] = {"UpdateResource(Help, Text(\"help.htm\"))",
                                               "UpdateResource(Culture Tips, Text(\"culture.htm\"))",
                                               "UpdateResource(Learning Strategies, Text(\"strategy.htm\"))"};
};

TEST_F(ShowmeTest, WithoutLessonOrNewLearnerOnlyShows) {
    // Hiding first gives the second call something to undo: it has to bring back the window, the
    // default pointer and the cursor timer.
    m_menu->Showme(false);
    m_ui.SetPointer(PointerKind::Hourglass);
    m_menu->Showme(true);
    EXPECT_THAT(m_events.Events, IsEmpty());
    EXPECT_TRUE(Window().Visible());
    EXPECT_TRUE(Window().Enabled());
    EXPECT_EQ(m_ui.Pointer(), PointerKind::Default);
    EXPECT_TRUE(m_ui.FindTimer("tmrCursorCheck").Enabled());
}

TEST_F(ShowmeTest, AfterALessonTheLastUnitIsReselectedAndResourcesUpdated) {
    StartLesson();
    EXPECT_FALSE(m_menu->EnableLessonClick());
    EXPECT_FALSE(m_ui.FindTimer("tmrCursorCheck").Enabled());
    // Written after the lesson was started, as if the learner had worked in it, so that the
    // refresh finds a last visited tool.
    WriteProgress("1.1.1.1.1");
    m_ui.Log().Clear();
    m_menu->Showme(true);

    EXPECT_THAT(m_events.Events, ElementsAre("GetProgressFileName", kUpdates[0], kUpdates[1], kUpdates[2]));
    // The lesson tree of the unit already selected is rebuilt, with the last lesson marked.
    EXPECT_THAT(m_ui.Log().Lines("SSLessonTree"), Contains("SSLessonTree.Clear()"));
    EXPECT_EQ(m_menu->Tree().SelLessonKey(), "1.1.1.1");
    EXPECT_TRUE(m_menu->EnableLessonClick());
    EXPECT_TRUE(Window().Enabled());
    EXPECT_EQ(m_ui.Pointer(), PointerKind::Default);
    EXPECT_TRUE(m_ui.FindTimer("tmrCursorCheck").Enabled());

    // The refresh is done once per lesson: a further Showme finds nothing pending and raises no
    // event.
    m_events.Clear();
    m_menu->Showme(true);
    EXPECT_THAT(m_events.Events, IsEmpty());
}

TEST_F(ShowmeTest, AfterAChangeOfLearnerHelpComesBeforeTheUpdates) {
    // The new learner's file is asked for at once and again when the menu is shown. No progress
    // exists, so help opens, and then the three resources are updated.
    m_menu->ResetForNewUser();
    ASSERT_THAT(m_events.Events, ElementsAre("GetProgressFileName"));
    m_events.Clear();
    m_menu->Showme(true);
    EXPECT_THAT(m_events.Events, ElementsAre("GetProgressFileName", "ResourceEvent(Help, Text(\"help.htm\"))",
                                             kUpdates[0], kUpdates[1], kUpdates[2]));
    // The window takes no input while it refreshes.
    EXPECT_THAT(m_events.WindowEnabled, ElementsAre(false, false, false, false, false));
}

TEST_F(ShowmeTest, HidingTwiceOnlyHidesAndLeavesTheFlags) {
    m_menu->ResetForNewUser();
    m_events.Clear();
    m_ui.Log().Clear();
    // Hiding must not use up the pending change of learner, even when called twice. The last
    // Showme(true) shows that the refresh is still due.
    m_menu->Showme(false);
    m_menu->Showme(false);
    EXPECT_THAT(m_ui.Log().Lines(), ElementsAre("tmrCursorCheck.SetEnabled(false)", "frmMenu.Hide()",
                                                "tmrCursorCheck.SetEnabled(false)", "frmMenu.Hide()"));
    EXPECT_THAT(m_events.Events, IsEmpty());
    m_menu->Showme(true);
    EXPECT_THAT(m_events.Events, Contains("GetProgressFileName"));
}

TEST_F(ShowmeTest, ExitIsRaisedOnceFromTheTimerNeverInsideTheClick) {
    // The click only starts the 10 ms timer. At 9 ms nothing has happened, the next one raises the
    // event, and the timer is then switched off so that later time raises no second.
    EXPECT_TRUE(Button("roseExit").FireClick("ExitMenu"));
    EXPECT_THAT(m_events.Events, IsEmpty());
    EXPECT_TRUE(m_ui.FindTimer("tmrExit").Enabled());
    m_ui.AdvanceTime(9);
    EXPECT_THAT(m_events.Events, IsEmpty());
    m_ui.AdvanceTime(1);
    EXPECT_THAT(m_events.Events, ElementsAre("ExitMenu"));
    EXPECT_FALSE(m_ui.FindTimer("tmrExit").Enabled());
    m_ui.AdvanceTime(100);
    EXPECT_THAT(m_events.Events, ElementsAre("ExitMenu"));
}

struct ClickCase {
    const char* control;
    const char* button;
    const char* event;
};

void PrintTo(const ClickCase& c, std::ostream* out) {
    *out << c.control << ' ' << c.button;
}

class ButtonClickTest : public ShowmeTest, public ::testing::WithParamInterface<ClickCase> {};

// The recorder notes the window state at the moment of the event: disabled while the event is
// handled, usable again with the default pointer when the click returns.
TEST_P(ButtonClickTest, RaisesItsEventWhileTheMenuIsDisabled) {
    EXPECT_TRUE(Button(GetParam().control).FireClick(GetParam().button));
    EXPECT_THAT(m_events.Events, ElementsAre(GetParam().event));
    EXPECT_THAT(m_events.WindowEnabled, ElementsAre(false));
    EXPECT_TRUE(Window().Enabled());
    EXPECT_EQ(m_ui.Pointer(), PointerKind::Default);
}

// Tabs that raise a ResourceEvent send an empty text. On the toolbar, Help, Culture Tips and
// Learning Strategies send the name of their page, and the others a Missing variant. A name such
// as Glossary, which the fixture's description does not list, is passed on as well.
INSTANTIATE_TEST_SUITE_P(
    Buttons, ButtonClickTest,
    ::testing::Values(ClickCase{"roseTabs", "Tutorial", "ResourceEvent(Tutorial, Text(\"\"))"},
                      ClickCase{"roseTabs", "ProgressReport", "ResourceEvent(ProgressReport, Text(\"\"))"},
                      ClickCase{"roseTabs", "UserID", "UserID"},
                      ClickCase{"roseTabs", "OVSProds", "Products"},
                      ClickCase{"roseResourceTB", "Help", "ResourceEvent(Help, Text(\"help.htm\"))"},
                      ClickCase{"roseResourceTB", "Culture Tips",
                                "ResourceEvent(Culture Tips, Text(\"culture.htm\"))"},
                      ClickCase{"roseResourceTB", "Learning Strategies",
                                "ResourceEvent(Learning Strategies, Text(\"strategy.htm\"))"},
                      ClickCase{"roseResourceTB", "Dictionary", "ResourceEvent(Dictionary, Missing)"},
                      ClickCase{"roseResourceTB", "Notes", "ResourceEvent(Notes, Missing)"},
                      ClickCase{"roseResourceTB", "ProgressReport", "ResourceEvent(ProgressReport, Missing)"},
                      ClickCase{"roseResourceTB", "Glossary", "ResourceEvent(Glossary, Missing)"}));

TEST_F(ShowmeTest, ToolbarLetsPendingEventsRunOnceBeforeTheMenuIsUsableAgain) {
    // Starts as true so that a posted step that never ran would fail the test. It must run within
    // the click, while the window still takes no input.
    bool enabledWhilePending = true;
    m_ui.Post([&] { enabledWhilePending = Window().Enabled(); });
    EXPECT_TRUE(Button("roseResourceTB").FireClick("Notes"));
    EXPECT_FALSE(enabledWhilePending);
    EXPECT_EQ(m_ui.PendingEvents(), 0u);
}

TEST_F(ShowmeTest, UserManualThatCannotBeOpenedIsPassedOverSilently) {
    // The platform refuses to open the document. The path is still handed over once, and neither a
    // box nor an event follows.
    m_ui.SetOpenDocumentResult(false);
    EXPECT_TRUE(Button("roseTabs").FireClick("UserManual"));
    EXPECT_THAT(m_ui.OpenedDocuments(), ElementsAre(m_folder.Folder() + "pcx/manual.pdf"));
    EXPECT_THAT(m_ui.MessageBoxes(), IsEmpty());
    EXPECT_THAT(m_events.Events, IsEmpty());
    EXPECT_TRUE(Window().Enabled());
}

// The desktop opens whatever it is given: only the course's own manual is handed to it.
TEST_F(frmMenuTest, AManualNamedOutsideTheCourseIsAManualThatIsNotThere) {
    // Going up from the folder is refused with either kind of slash, in the middle of a path or
    // alone, and so is a drive or, with no picture folder, a root path. Two dots inside a name are
    // no step up, so docs/manual..pdf stays. /manual.pdf is appended to the folder and so stays
    // below it.
    const struct {
        std::string bmpPath;
        std::string name;
        std::string manualPath;
    } cases[] = {
        {BmpPath(), "../../../../x/secret.txt", ""},
        {BmpPath(), "..\\secret.txt", ""},
        {BmpPath(), "docs/../../secret.txt", ""},
        {BmpPath(), "..", ""},
        {BmpPath(), "C:\\secret.txt", ""},
        {"", "/etc/passwd", ""},
        {BmpPath(), "docs/manual..pdf", BmpPath() + "docs/manual..pdf"},
        {BmpPath(), "/manual.pdf", BmpPath() + "/manual.pdf"},
    };
    for (const auto& c : cases) {
        SetConfig("ManualFileName", c.name);
        frmMenu menu(m_ui, *m_frame, m_events);
        ASSERT_TRUE(menu.Init(c.bmpPath, ResourceDir(), CourseList(kTwoUnits))) << c.name;
        EXPECT_EQ(menu.ManualPath(), c.manualPath) << c.name;
    }
}

TEST_F(frmMenuTest, AManualOutsideTheCourseIsNotOpenedAndTheMenuIsUsableAgain) {
    // The file really exists at that place, so an empty list of opened documents shows a refusal
    // and not a missing file.
    m_folder.Write("secret.txt", "not the manual");
    SetConfig("ManualFileName", "../secret.txt");
    ASSERT_TRUE(Init());
    m_menu->Showme(true);

    EXPECT_TRUE(Button("roseTabs").FireClick("UserManual"));

    EXPECT_THAT(m_ui.OpenedDocuments(), IsEmpty());
    EXPECT_THAT(m_ui.MessageBoxes(), IsEmpty());
    EXPECT_TRUE(Window().Enabled());
}

TEST_F(ShowmeTest, PointerOverAButtonIsTheButtonPointerOnlyWhileTheMenuIsEnabled) {
    Button("roseTabs").FireEnter("Tutorial");
    Button("roseTabs").FireLeave("Tutorial");
    EXPECT_THAT(m_ui.Log().Lines(""),
                ElementsAre("Pointer(Custom)", "PointerPicture(\"$DIR/pcx/hand.bmp\")", "Pointer(Default)"));

    // Disabling the window by hand puts it in the state it has while an event is handled; entering
    // a button must then leave the pointer untouched.
    m_menu->Window().SetEnabled(false);
    m_ui.Log().Clear();
    Button("roseExit").FireEnter("ExitMenu");
    EXPECT_THAT(m_ui.Log().Lines(""), IsEmpty());
}

TEST_F(ShowmeTest, LeavingTheToolbarRestoresTheHighlightedNodes) {
    Tree("SSUnitTree").HoverNode("1.2");
    ASSERT_EQ(Tree("SSUnitTree").NodeState("1.2").ForeColor, platform::RGB(255, 128, 0));
    // Leaving the toolbar puts the node's colours back, from the highlight 255,128,0 to the unit
    // colour 0,0,128, though the tree still remembers 1.2 as the hovered unit.
    Button("roseResourceTB").FireLeave("Help");
    EXPECT_EQ(Tree("SSUnitTree").NodeState("1.2").ForeColor, platform::RGB(0, 0, 128));
    EXPECT_EQ(Tree("SSUnitTree").NodeState("1.2").BackColor, platform::kNoColour);
    EXPECT_EQ(m_menu->Tree().HoverUnitKey(), "1.2");
    EXPECT_EQ(m_ui.Pointer(), PointerKind::Default);
}

// Tool ids and classes travel as two arrays that start at 1, with the id and the class of a tool
// at the same position. This lesson has one tool, so each holds a single text.
TEST_F(ShowmeTest, LessonClickCarriesTheToolArrays) {
    Tree("SSUnitTree").ClickNode("1.2");
    Tree("SSLessonTree").ClickNode("1.2.1.1");
    EXPECT_THAT(m_events.Events,
                Contains("LessonClick(1.2.1.1, " +
                         core::Variant::Array(1, {core::Variant::Text("1.2.1.1.1")}).ToString() + ", " +
                         core::Variant::Array(1, {core::Variant::Text("Speaking")}).ToString() + ")"));
}

TEST_F(frmMenuTest, WindowEndTakesThePicturesOffBothTrees) {
    ASSERT_TRUE(Init());
    m_ui.Log().Clear();
    // Destroying the menu is what ends its window here. The log belongs to the platform, which
    // outlives the menu, so it can still be read.
    m_menu.reset();
    EXPECT_THAT(m_ui.Log().Lines("SSUnitTree"), Contains("SSUnitTree.SetPicture(none)"));
    EXPECT_THAT(m_ui.Log().Lines("SSLessonTree"), Contains("SSLessonTree.SetPicture(none)"));
}

// The menu by the keyboard alone, with a toolbar description as the desktop backends read it.
class MenuKeyboardTest : public frmMenuTest {
protected:
    // Runs after the base constructor, so this description replaces the fixture's before Init
    // reads it. The fields are split by bars, and the last one is the tooltip, which Notes leaves
    // empty.
    MenuKeyboardTest() {
        m_folder.Write("res/toolbar.def", "Help|help.bmp|0|0|Open the help\n"
                                          "Dictionary|dict.bmp|40|0|The dictionary\n"
                                          "Notes|notes.bmp|80|0|\n");
    }
    // Focus and current node are checked on a shown menu, so each test calls this first; a
    // progress file has to be written before it.
    void Start() {
        ASSERT_TRUE(Init());
        m_menu->Showme(true);
        m_events.Clear();
    }
    // Returns 0 when the window used the key and something else when it did not, as with Alt+Q
    // below.
    int Key(int keyCode, int shift = 0) { return Window().FireKeyDown(keyCode, shift); }
    // For the three button controls the focused button's name is added after a dot, as in
    // roseExit.ExitMenu; a tree gives only its own name.
    std::string Focused() {
        const std::string control = Window().FocusedControlName();
        for (const char* buttons : {"roseResourceTB", "roseTabs", "roseExit"}) {
            if (control == buttons)
                return control + "." + Button(buttons).FocusedButton();
        }
        return control;
    }
};

TEST_F(MenuKeyboardTest, EnterOnTheFirstUnitAndThenOnItsFirstLessonStartsTheLesson) {
    Start();
    EXPECT_EQ(Focused(), "SSUnitTree");
    EXPECT_EQ(Tree("SSUnitTree").CurrentNode(), "1.1") << "no unit was visited: the first";

    // Enter selects the unit and moves the focus on to its first lesson, so the next key press
    // acts in the lesson tree.
    EXPECT_EQ(Key(platform::kKeyReturn), 0);
    EXPECT_EQ(m_menu->Tree().SelUnitNum(), 1);
    EXPECT_TRUE(Tree("SSLessonTree").Visible());
    EXPECT_EQ(Focused(), "SSLessonTree");
    EXPECT_EQ(Tree("SSLessonTree").CurrentNode(), "1.1.1.1");

    EXPECT_EQ(Key(platform::kKeySpace), 0);
    EXPECT_THAT(
        m_events.Events,
        ElementsAre(
            "LessonClick(1.1.1.1, Array(1 to 1: Text(\"1.1.1.1.1\")), Array(1 to 1: Text(\"Listening\")))"));
    EXPECT_FALSE(Window().Enabled()) << "as after a click: the menu waits for the lesson";
    EXPECT_EQ(Key(platform::kKeyReturn), 0);
    EXPECT_EQ(m_events.Events.size(), 1u) << "a second press before the menu is back starts nothing";
}

TEST_F(MenuKeyboardTest, TheArrowsChooseTheUnitThatEnterOpensAndTheLastVisitedHasTheFocusAtStart) {
    WriteProgress("1.2.1.1.1");
    Start();
    EXPECT_EQ(Tree("SSUnitTree").CurrentNode(), "1.2");
    // The file made 1.2 the current unit, and the arrow moves back to 1.1 without raising an
    // event. Only Enter then opens it.
    Tree("SSUnitTree").FireArrow(platform::kKeyUp);
    EXPECT_EQ(m_events.Events, std::vector<std::string>{}) << "arrows change nothing by themselves";
    EXPECT_EQ(Key(platform::kKeyReturn), 0);
    EXPECT_EQ(m_menu->Tree().SelUnitNum(), 1);
    EXPECT_THAT(Tree("SSLessonTree").VisibleKeys(), Contains("1.1.1.1"));
}

TEST_F(MenuKeyboardTest, TabGoesRoundTheControlsInReadingOrderAndEnterPressesTheButton) {
    Start();
    const std::vector<std::string> ring = {
        "SSUnitTree",        "roseResourceTB.Help",     "roseResourceTB.Dictionary", "roseResourceTB.Notes",
        "roseTabs.Tutorial", "roseTabs.ProgressReport", "roseTabs.UserID",           "roseTabs.UserManual",
        "roseTabs.OVSProds", "roseExit.ExitMenu"};
    // Focus starts at index 0, so step 1 expects index 1, and step 10 gives 10 % 10 = 0, back at
    // the unit tree.
    for (size_t step = 1; step <= ring.size(); ++step) {
        EXPECT_EQ(Key(platform::kKeyTab), 0);
        EXPECT_EQ(Focused(), ring[step % ring.size()]) << "step " << step << "; the lesson tree is hidden";
    }
    EXPECT_EQ(Key(platform::kKeyTab, platform::kShift), 0);
    EXPECT_EQ(Focused(), "roseExit.ExitMenu");
    // From the exit button at index 9, seven steps back lead to index 2, the Dictionary button.
    for (int back = 0; back < 7; ++back)
        Key(platform::kKeyTab, platform::kShift);
    EXPECT_EQ(Focused(), "roseResourceTB.Dictionary");
    EXPECT_EQ(Key(platform::kKeyReturn), 0);
    EXPECT_THAT(m_events.Events, ElementsAre("ResourceEvent(Dictionary, Missing)"));
    EXPECT_TRUE(Window().Enabled());
}

TEST_F(MenuKeyboardTest, AltAndTheLetterInTheTooltipPressTheToolbarButton) {
    Start();
    EXPECT_EQ(Button("roseResourceTB").ShownToolTip("Dictionary"), "The dictionary (Alt+D)");
    EXPECT_EQ(Button("roseResourceTB").ShownToolTip("Help"), "Open the help (Alt+H)");
    // The letter is the first of the button's name here. Notes has no tooltip text and yet answers
    // to Alt+N.
    EXPECT_EQ(Key('D', platform::kAlt), 0);
    EXPECT_EQ(Key('N', platform::kAlt), 0);
    EXPECT_NE(Key('Q', platform::kAlt), 0) << "no button has Q";
    EXPECT_THAT(m_events.Events,
                ElementsAre("ResourceEvent(Dictionary, Missing)", "ResourceEvent(Notes, Missing)"));
}

TEST_F(MenuKeyboardTest, EveryControlHasANameAScreenReaderSaysAndEnteredNodesAMark) {
    WriteProgress("1.2.1.1.1");
    Start();
    EXPECT_EQ(Tree("SSUnitTree").AccessibleName(), "Units");
    EXPECT_EQ(Tree("SSLessonTree").AccessibleName(), "Lessons");
    const std::vector<std::pair<std::string, std::string>> names = {
        {"roseResourceTB.Help", "Help"},
        {"roseResourceTB.Dictionary", "Dictionary"},
        {"roseResourceTB.Notes", "Notes"},
        {"roseTabs.Tutorial", "Tutorial"},
        {"roseTabs.ProgressReport", "Progress Report"},
        {"roseTabs.UserID", "User ID"},
        {"roseTabs.UserManual", "User Manual"},
        {"roseTabs.OVSProds", "Language Products"},
        {"roseExit.ExitMenu", "Exit"}};
    for (const auto& [button, name] : names) {
        const size_t dot = button.find('.');
        EXPECT_EQ(Button(button.substr(0, dot)).ButtonAccessibleName(button.substr(dot + 1)), name);
    }
    // The record makes tool 1.2.1.1.1 and its lesson entered, so both bear the mark; unit 1.1 has
    // no record and bears none.
    EXPECT_EQ(Tree("SSLessonTree").NodeMarks("1.2.1.1"), platform::kNodeEntered);
    EXPECT_EQ(Tree("SSLessonTree").NodeMarks("1.2.1.1.1"), platform::kNodeEntered);
    EXPECT_EQ(Tree("SSUnitTree").NodeMarks("1.1"), 0);
}

} // namespace
} // namespace host
