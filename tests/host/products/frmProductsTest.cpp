/*
 * Checks the product catalogue window by writing configuration files into a test folder and
 * starting the window on the fake platform. The catalogue's Product.cfg names a directory, and the
 * Product.cfg in that product folder gives the page count, picture names, button settings and
 * tooltips. Start either shows page 1 or, with nothing to show, raises MainMenuClicked and leaves
 * the window hidden. Tests then fire button events or call ShowPage and read the button states,
 * call log, message boxes and event counter. The files must be in place before Start.
 */
#include "host/products/frmProducts.h"

#include "platform/fake/FakePlatform.h"
#include "tests/host/menu/TestFolder.h"

#include <cstdint>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace host {
namespace {

using platform::PointerKind;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Numbers passed to SetButtonState. A button that is off gets 3, unless its isoffinvisible setting
// is false, which gives 1.
constexpr std::int16_t kOn = 0;
constexpr std::int16_t kOffShown = 1;
constexpr std::int16_t kOffHidden = 3;

// A count, not a flag, so that raising the event twice for one cause would also fail a test.
class MainMenuCounter : public frmProductsEvents {
public:
    void MainMenuClicked() override { ++Count; }
    int Count = 0;
};

class frmProductsTest : public ::testing::Test {
protected:
    // Log lines show the test folder as $DIR/, so expected text does not depend on where the
    // folder lies. The substitution stays in force after the log is cleared in Start().
    frmProductsTest() { m_ui.Log().AddSubstitution(m_folder.Folder(), "$DIR/"); }

    // The catalogue folder and the product folders of the fixtures, copied so that tests can add to them.
    void CopyFixtures() {
        // Call this before replacing a fixture file with WriteLines: without an overwrite option,
        // copy fails on a target file that already exists.
        std::filesystem::copy(std::string(TEST_SOURCE_DIR) + "/fixtures", m_folder.Path(),
                              std::filesystem::copy_options::recursive);
    }
    std::string CataloguePath() const { return m_folder.Folder() + "catalogue/"; }
    std::string GraphicPath() const { return m_folder.Folder() + "pictures/"; }

    // A catalogue of product 1 whose own file holds these lines after the section header.
    void WriteProduct(const std::vector<std::string>& lines) {
        // The directory value 1 is what leads the window to pictures/Product/1, so it must match
        // the path written below.
        m_folder.WriteLines("catalogue/Product.cfg", {"[CONFIG]", "directory = 1"});
        std::vector<std::string> all = {"[CONFIG]"};
        all.insert(all.end(), lines.begin(), lines.end());
        m_folder.WriteLines("pictures/Product/1/Product.cfg", all);
    }

    void Start() {
        // Drops what was logged while the fixture was being built, so tests compare only the calls
        // made by Start and later steps.
        m_ui.Log().Clear();
        m_products.Start(CataloguePath(), GraphicPath());
    }

    platform::fake::FakePictureButton& Background() { return m_ui.FindPictureButton("rosBackground"); }
    // Gives -1 for a button that was not added, which keeps "absent" apart from "hidden" (3).
    std::int16_t State(std::string_view button) {
        const auto* found = Background().FindButton(button);
        return found ? found->State : -1;
    }
    // Previous, next, return: the same order as PageCase::states, so the two vectors compare
    // directly.
    std::vector<std::int16_t> States() {
        return {State("PrevButton"), State("NextButton"), State("ReturnButton")};
    }
    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : m_ui.MessageBoxes())
            texts.push_back(box.Text);
        return texts;
    }

    // The order of these members matters: the frame comes from m_ui, and m_products is built from
    // m_ui, the frame and the event counter. Being last, it is destroyed before them.
    test::TestFolder m_folder;
    platform::fake::FakePlatform m_ui;
    std::unique_ptr<platform::FrameWindow> m_frame = m_ui.CreateFrameWindow();
    MainMenuCounter m_events;
    frmProducts m_products{m_ui, *m_frame, m_events};
};

TEST_F(frmProductsTest, ThreePageCatalogueSetsUpTheControlInOrder) {
    CopyFixtures();
    // Written before Start because a pointer picture that cannot be loaded costs a message box,
    // and this test expects none.
    m_folder.WriteBitmap("pictures/Product/7/hand.bmp", 32, 32);
    Start();

    // The order is part of the check: the picture folder comes first, buttons are added between
    // BeginButtonSet and EndButtonSet, and states are set only after the set has ended and the
    // background is chosen. In a button definition the last two numbers are left and top, so
    // "109,next.bmp,540,360" sits at x 540, y 360. Page 1 of 3 leaves only NextButton on.
    EXPECT_THAT(
        m_ui.Log().Lines("rosBackground"),
        ElementsAre("rosBackground.SetPictureFolder(\"$DIR/pictures/Product/7\")",
                    "rosBackground.SetDisplayOption(true)", "rosBackground.SetLeft(0)",
                    "rosBackground.SetWidth(600)", "rosBackground.SetTop(0)", "rosBackground.SetHeight(400)",
                    "rosBackground.SetToolTipFontSize(9)", "rosBackground.SetToolTipForeColor(RGB(0,0,128))",
                    "rosBackground.SetToolTipBackColor(RGB(255,255,192))",
                    "rosBackground.SetToolTipSecondColor(RGB(255,255,192))",
                    "rosBackground.SetToolTipTime(\"700\")", "rosBackground.BeginButtonSet(\"MyRosForm\")",
                    "rosBackground.AddButton(\"PrevButton\", \"109,prev.bmp,10,360\")",
                    "rosBackground.SetButtonToolTip(\"PrevButton\", \"Previous page\")",
                    "rosBackground.AddButton(\"NextButton\", \"109,next.bmp,540,360\")",
                    "rosBackground.SetButtonToolTip(\"NextButton\", \"Next page\")",
                    "rosBackground.AddButton(\"ReturnButton\", \"109,return.bmp,275,360\")",
                    "rosBackground.SetButtonToolTip(\"ReturnButton\", \"Main menu\")",
                    "rosBackground.ButtonSetDone()", "rosBackground.EndButtonSet(\"MyRosForm\")",
                    "rosBackground.SetBackgroundPicture(\"prod.1.bmp\")",
                    "rosBackground.SetButtonState(\"PrevButton\", 3, true)",
                    "rosBackground.SetButtonState(\"NextButton\", 0, true)",
                    "rosBackground.SetButtonState(\"ReturnButton\", 3, true)"));
    // The second size matches the 600 by 400 given to rosBackground, and the window is shown only
    // after it is set.
    EXPECT_THAT(m_ui.Log().Lines("frmProducts"),
                ElementsAre("frmProducts.SetPixelSize(600, 480)", "frmProducts.SetPixelSize(600, 400)",
                            "frmProducts.Show()"));
    EXPECT_THAT(m_ui.MessageBoxes(), IsEmpty());
    EXPECT_EQ(m_events.Count, 0);
}

TEST_F(frmProductsTest, ProductWithoutAFolderOfItsOwnShowsFolderZero) {
    CopyFixtures();
    // Product 3 has no folder among the fixtures, so the window falls back to folder 0. Its root
    // name "series" and page 1 give "series.1.bmp".
    m_folder.WriteLines("catalogue/Product.cfg", {"[CONFIG]", "directory = 3"});
    Start();
    EXPECT_EQ(Background().GetSettings().PictureFolder, m_folder.Folder() + "pictures/Product/0");
    EXPECT_EQ(Background().GetSettings().BackgroundPicture, "series.1.bmp");
    EXPECT_TRUE(m_ui.FindSurface("frmProducts").Visible());
}

TEST_F(frmProductsTest, SinglePageShowsOnlyReturnAndNoPictureMeansNoButton) {
    CopyFixtures();
    m_folder.WriteLines("catalogue/Product.cfg", {"[CONFIG]", "directory = 0"});
    Start();
    EXPECT_EQ(m_products.PageCount(), 1);
    // A button without a picture is not added at all, so the lookup gives null and not a button in
    // the hidden state. ReturnButton is on because the single page is also the last one.
    EXPECT_EQ(Background().FindButton("PrevButton"), nullptr);
    EXPECT_EQ(Background().FindButton("NextButton"), nullptr);
    ASSERT_NE(Background().FindButton("ReturnButton"), nullptr);
    EXPECT_EQ(State("ReturnButton"), kOn);
    EXPECT_THAT(m_ui.Log().Lines("rosBackground"),
                ::testing::Not(::testing::Contains(::testing::HasSubstr("SetButtonToolTip"))));
}

struct PageCase {
    // Becomes part of the GoogleTest test name, so it must be unique in its table and hold only
    // letters, digits or underscores.
    const char* name;
    // Added after the common lines that ButtonStateTest writes, so a case lists just what differs
    // from the defaults.
    std::vector<std::string> settings;
    std::int16_t page;
    std::vector<std::int16_t> states; // previous, next, return
};

// GoogleTest finds this through argument-dependent lookup and prints the case name in its output
// in place of the raw bytes of the struct.
void PrintTo(const PageCase& c, std::ostream* out) {
    *out << c.name;
}

class ButtonStateTest : public frmProductsTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(ButtonStateTest, PageGivesTheButtonStates) {
    // All three buttons get a picture; without one a button is not added and its state would read
    // -1.
    std::vector<std::string> lines = {"rootfilename = prod", "prev.picture = p.bmp", "next.picture = n.bmp",
                                      "return.picture = r.bmp"};
    lines.insert(lines.end(), GetParam().settings.begin(), GetParam().settings.end());
    WriteProduct(lines);
    Start();
    // Start has already shown page 1, so the cases for page 1 also check that showing the same
    // page again gives the same states.
    m_products.ShowPage(GetParam().page);
    EXPECT_EQ(Background().GetSettings().BackgroundPicture,
              "prod." + std::to_string(GetParam().page) + ".bmp");
    EXPECT_EQ(States(), GetParam().states);
}

// Previous is on from page 2, next is on before the last page, and return is on at the last page,
// or everywhere if onlyavailablelastpage is false. With three pages, page 2 gives {0, 0, 3} and
// page 3 gives {0, 3, 0}. The isoffinvisible setting changes only how an off button looks: 3
// becomes 1. The cases spell false as False, FALSE and 0, and all of them must be understood.
INSTANTIATE_TEST_SUITE_P(
    Table, ButtonStateTest,
    ::testing::Values(
        PageCase{"OnePage", {}, 1, {kOffHidden, kOffHidden, kOn}},
        PageCase{
            "OnePageWithVisiblePrevious", {"prev.isoffinvisible = False"}, 1, {kOffShown, kOffHidden, kOn}},
        PageCase{"FirstOfThree", {"numpages = 3"}, 1, {kOffHidden, kOn, kOffHidden}},
        PageCase{"MiddleOfThree", {"numpages = 3"}, 2, {kOn, kOn, kOffHidden}},
        PageCase{"LastOfThree", {"numpages = 3"}, 3, {kOn, kOffHidden, kOn}},
        PageCase{"MiddleWithReturnEverywhere",
                 {"numpages = 3", "return.onlyavailablelastpage = false"},
                 2,
                 {kOn, kOn, kOn}},
        PageCase{"FirstWithReturnShownDisabled",
                 {"numpages = 2", "return.isoffinvisible = 0"},
                 1,
                 {kOffHidden, kOn, kOffShown}},
        PageCase{"LastWithNextShownDisabled",
                 {"numpages = 2", "next.isoffinvisible = FALSE"},
                 2,
                 {kOn, kOffShown, kOn}},
        // No page rule gives a last page below 1: such counts show the one-page catalogue.
        PageCase{"ZeroPagesCountAsOne", {"numpages = 0"}, 1, {kOffHidden, kOffHidden, kOn}},
        PageCase{"NegativePagesCountAsOne", {"numpages = -4"}, 1, {kOffHidden, kOffHidden, kOn}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(frmProductsTest, NextAndPreviousTurnPagesAndReturnGoesBack) {
    WriteProduct({"rootfilename = prod", "numpages = 3", "prev.picture = p.bmp", "next.picture = n.bmp",
                  "return.picture = r.bmp"});
    Start();
    // Starting on page 1, two clicks lead to page 3 and one click back to page 2.
    EXPECT_TRUE(Background().FireClick("NextButton"));
    EXPECT_TRUE(Background().FireClick("NextButton"));
    EXPECT_EQ(m_products.CurrentPage(), 3);
    EXPECT_TRUE(Background().FireClick("PrevButton"));
    EXPECT_EQ(m_products.CurrentPage(), 2);
    EXPECT_EQ(Background().GetSettings().BackgroundPicture, "prod.2.bmp");
    EXPECT_EQ(m_events.Count, 0);

    // By default the return button is on only at the last page, so the test goes there before
    // clicking it.
    m_products.ShowPage(3);
    // Stands for a pointer still over the button. No leave event is fired here, so the return
    // click itself has to restore the default pointer.
    m_ui.SetPointer(PointerKind::Custom);
    EXPECT_TRUE(Background().FireClick("ReturnButton"));
    EXPECT_EQ(m_events.Count, 1);
    EXPECT_EQ(m_ui.Pointer(), PointerKind::Default);
}

TEST_F(frmProductsTest, PointerOverAButtonIsTheConfiguredPicture) {
    WriteProduct({"rootfilename = prod", "buttoncursor = hand.bmp", "next.picture = n.bmp"});
    const std::string pointer = m_folder.WriteBitmap("pictures/Product/1/hand.bmp", 32, 32);
    Start();
    // Cleared again after Start, so that only the pointer calls caused by entering and leaving are
    // compared. The picture has to be set before the pointer switches to Custom.
    m_ui.Log().Clear();
    Background().FireEnter("NextButton");
    Background().FireLeave("NextButton");
    EXPECT_THAT(m_ui.Log().Lines(""), ElementsAre("PointerPicture(\"$DIR/pictures/Product/1/hand.bmp\")",
                                                  "Pointer(Custom)", "Pointer(Default)"));
}

// The custom pointer without a picture is the platform's pointing hand.
TEST_F(frmProductsTest, PointerWithoutAConfiguredPictureIsThePointingHand) {
    WriteProduct({"rootfilename = prod", "next.picture = n.bmp"});
    Start();
    m_ui.Log().Clear();
    Background().FireEnter("NextButton");
    // The picture is set even when there is none, in the same order as with a configured one.
    EXPECT_THAT(m_ui.Log().Lines(""), ElementsAre("PointerPicture(none)", "Pointer(Custom)"));
}

TEST_F(frmProductsTest, PointerPictureThatCannotBeLoadedCostsOneMessage) {
    WriteProduct({"rootfilename = prod", "buttoncursor = missing.cur"});
    Start();
    // The message appears during Start, before the pointer enters a button. The failure is not
    // fatal: the page is shown and the main menu is not called.
    EXPECT_THAT(MessageTexts(), ElementsAre("File not found"));
    EXPECT_TRUE(m_ui.FindSurface("frmProducts").Visible());
    EXPECT_EQ(m_events.Count, 0);
}

struct NothingCase {
    const char* name;
    std::vector<std::string> catalogue; // lines of the first file; none: no file
    std::vector<std::string> product;   // lines of product 1's file; none: no file
};

void PrintTo(const NothingCase& c, std::ostream* out) {
    *out << c.name;
}

class NothingToShowTest : public frmProductsTest, public ::testing::WithParamInterface<NothingCase> {};

TEST_P(NothingToShowTest, GoesBackToTheMainMenuWithoutAMessage) {
    if (!GetParam().catalogue.empty())
        m_folder.WriteLines("catalogue/Product.cfg", GetParam().catalogue);
    if (!GetParam().product.empty())
        m_folder.WriteLines("pictures/Product/1/Product.cfg", GetParam().product);
    // Start must reset the pointer itself; had it been Default beforehand, the check below would
    // prove nothing.
    m_ui.SetPointer(PointerKind::Hourglass);
    Start();
    EXPECT_EQ(m_events.Count, 1);
    EXPECT_EQ(m_ui.Pointer(), PointerKind::Default);
    EXPECT_FALSE(m_ui.FindSurface("frmProducts").Visible());
    EXPECT_THAT(m_ui.MessageBoxes(), IsEmpty());
}

// The cases end the search at different stages: no catalogue file, no usable directory value, no
// product file, or a product file without entries. The first three still write a valid file for
// product 1, so a window that wrongly assumed directory 1 would show a page and fail the test.
INSTANTIATE_TEST_SUITE_P(
    Table, NothingToShowTest,
    ::testing::Values(
        NothingCase{"NoCatalogueFile", {}, {"[CONFIG]", "rootfilename = prod"}},
        NothingCase{"EmptyDirectory", {"[CONFIG]", "directory ="}, {"[CONFIG]", "rootfilename = p"}},
        NothingCase{"NoDirectoryKey", {"[CONFIG]", "other = 1"}, {"[CONFIG]", "rootfilename = p"}},
        NothingCase{"NoProductFile", {"[CONFIG]", "directory = 1"}, {}},
        NothingCase{"ProductFileWithoutEntries", {"[CONFIG]", "directory = 1"}, {"# nothing"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(frmProductsTest, MissingRootFileNameSaysSoAndGoesBackToTheMainMenu) {
    // The file has an entry but no root name, which costs a message; a product file with no
    // entries at all goes back silently.
    WriteProduct({"numpages = 2"});
    Start();
    // An assertion that stops the test, because the next line reads the first message box by
    // index.
    ASSERT_THAT(MessageTexts(), ElementsAre("No rootfilename key in Product.cfg"));
    EXPECT_EQ(m_ui.MessageBoxes()[0].Caption, "Zarvent");
    EXPECT_EQ(m_events.Count, 1);
    EXPECT_FALSE(m_ui.FindSurface("frmProducts").Visible());
    // "ButtonSet" matches the begin, done and end calls alike, so the root name must be checked
    // before any button is set up.
    EXPECT_THAT(m_ui.Log().Lines("rosBackground"),
                ::testing::Not(::testing::Contains(::testing::HasSubstr("ButtonSet"))));
}

TEST_F(frmProductsTest, ValueOfTheWrongKindCostsOneMessageAndKeepsTheDefault) {
    WriteProduct({"rootfilename = prod", "numpages = many", "prev.isoffinvisible = maybe", "prev.left = x1",
                  "prev.picture = p.bmp", "next.picture = n.bmp", "return.picture = r.bmp"});
    Start();
    // Messages come in the order the window reads the settings, not in file order: prev.left is
    // reported before prev.isoffinvisible although it is written after it.
    EXPECT_THAT(MessageTexts(),
                ElementsAre(::testing::HasSubstr("numpages"), ::testing::HasSubstr("prev.left"),
                            ::testing::HasSubstr("prev.isoffinvisible")));
    // Defaults stay in force: one page, left 0, and an off button that is hidden, hence state 3
    // for PrevButton on page 1.
    EXPECT_EQ(m_products.PageCount(), 1);
    EXPECT_EQ(Background().FindButton("PrevButton")->Definition, "109,p.bmp,0,0");
    EXPECT_EQ(State("PrevButton"), kOffHidden);
    EXPECT_TRUE(m_ui.FindSurface("frmProducts").Visible());
}

TEST_F(frmProductsTest, DirectoryOfTheWrongKindCostsOneMessageAndShowsNothing) {
    m_folder.WriteLines("catalogue/Product.cfg", {"[CONFIG]", "directory = seven"});
    Start();
    // Ends like a missing directory value, with one MainMenuClicked, but with a message that names
    // the key.
    EXPECT_THAT(MessageTexts(), ElementsAre(::testing::HasSubstr("directory")));
    EXPECT_EQ(m_events.Count, 1);
}

TEST_F(frmProductsTest, TooltipValuesLoseTheirQuotes) {
    WriteProduct({"rootfilename = prod", "next.picture = n.bmp", "next.tooltip = \"Weiter \"\"hier\"\"\"",
                  "return.picture = r.bmp", "return.tooltip = \""});
    Start();
    // Only one quote at each end is removed; the doubled quotes inside stay doubled. The other
    // tooltip is a lone quote and becomes empty.
    EXPECT_EQ(Background().FindButton("NextButton")->ToolTip, "Weiter \"\"hier\"\"");
    EXPECT_EQ(Background().FindButton("ReturnButton")->ToolTip, "");
}

TEST_F(frmProductsTest, APageThatCannotBeShownKeepsThePageOnShowAndOpensTheWayBack) {
    WriteProduct({"rootfilename = prod", "numpages = 3", "prev.picture = p.bmp", "next.picture = n.bmp",
                  "return.picture = r.bmp"});
    // Only page 2 fails to load, so Start still succeeds with page 1.
    m_ui.SetButtonPictureMissing("prod.2.bmp");
    Start();

    EXPECT_TRUE(Background().FireClick("NextButton"));

    EXPECT_EQ(m_products.CurrentPage(), 1);
    EXPECT_EQ(Background().GetSettings().BackgroundPicture, "prod.1.bmp");
    // On page 1 of 3 the return button would normally be hidden (3). After the failed turn it is
    // on (0), so the user can leave, while the other two keep the states of page 1.
    EXPECT_EQ(States(), (std::vector<std::int16_t>{kOffHidden, kOn, kOn}));
    EXPECT_THAT(MessageTexts(), ElementsAre(::testing::HasSubstr("prod.2.bmp")));
    EXPECT_EQ(m_events.Count, 0);
}

} // namespace
} // namespace host
