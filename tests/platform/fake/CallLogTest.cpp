/*
 * Checks the text log that the fake platform keeps of calls and events, which other tests compare
 * line by line. Format turns an object, a separator, a method and its arguments into one line;
 * Lines picks lines by object; substitutions replace varying text such as a temporary folder.
 */
#include "platform/fake/FakePlatform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace platform::fake {
namespace {

using ::testing::ElementsAre;

TEST(CallLogTest, ArgumentsAreWrittenOnOneLine) {
    // Control characters, quotes and backslashes are escaped so that a call stays on one line.
    // Whole floats lose their fraction, and an enum value without a name, such as 7, is written as
    // its number. An empty object drops the separator as well, giving "Pointer(Hourglass)".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {CallLog::Format("SSUnitTree", '.', "AddNode", "", NodeRelationship::Child, "1.2", "2\tUnit two"),
         R"(SSUnitTree.AddNode("", Child, "1.2", "2\tUnit two"))"},
        {CallLog::Format("lblMessage", '.', "SetCaption", "a\r\nb \"q\" \\ \x01"),
         R"(lblMessage.SetCaption("a\r\nb \"q\" \\ \x01"))"},
        {CallLog::Format("frmMDIMain", '.', "SetWidth", 8505.0f), "frmMDIMain.SetWidth(8505)"},
        {CallLog::Format("x", '.', "F", 11.25f, 0.1, std::int16_t{-3}, false), "x.F(11.25, 0.1, -3, false)"},
        {CallLog::Format("x", '.', "C", ColourText(RGB(130, 44, 5)), ColourText(kNoColour)),
         "x.C(RGB(130,44,5), -1)"},
        {CallLog::Format("x", '.', "SetFont", FontText({"Times New Roman", 14.25f, true, 204})),
         R"(x.SetFont({"Times New Roman", 14.25, true, 204}))"},
        {CallLog::Format({}, '.', "Pointer", PointerKind::Hourglass), "Pointer(Hourglass)"},
        {CallLog::Format("x", '.', "S", static_cast<WindowState>(7)), "x.S(7)"},
    };
    for (const auto& [line, expected] : cases)
        EXPECT_EQ(line, expected);
}

TEST(CallLogTest, LinesAreFilteredByTheirObject) {
    FakePlatform ui;
    const std::unique_ptr<FrameWindow> frame = ui.CreateFrameWindow();
    const std::unique_ptr<Surface> menu = ui.CreateSurface(*frame, "frmMenu");
    const std::unique_ptr<PictureButton> tabs = ui.CreatePictureButton(*menu, "roseTabs");
    std::string definition = "109,tab1.bmp,0,0";
    tabs->AddButton("Tutorial", definition);
    ui.FindPictureButton("roseTabs").FireEnter("Tutorial");
    ui.MessageBox("Zarvent", "v1.2 (x)", MessageButtons::OK, MessageIcon::None);
    menu->SetEnabled(false);

    // A dot marks a call made on the object and an exclamation mark an event fired at it; the
    // filter returns both. The event is logged although no listener is set.
    EXPECT_THAT(ui.Log().Lines("roseTabs"),
                ElementsAre(R"(roseTabs.AddButton("Tutorial", "109,tab1.bmp,0,0"))",
                            R"(roseTabs!ButtonEnter("Tutorial"))"));
    EXPECT_THAT(ui.Log().Lines("frmMenu"), ElementsAre("frmMenu.SetEnabled(false)"));
    // An empty name selects the lines that have no object, whereas Lines() without an argument
    // returns the whole log. The dot and bracket in "v1.2 (x)" must not make the message box line
    // look like a call on an object.
    EXPECT_THAT(ui.Log().Lines(""),
                ElementsAre("CreateFrameWindow()", R"(CreateSurface("frmMenu"))",
                            R"(CreatePictureButton("frmMenu", "roseTabs"))",
                            R"x(MessageBox("Zarvent", "v1.2 (x)", OK, None) -> OK (unscripted))x"));
    ui.Log().Clear();
    EXPECT_TRUE(ui.Log().Lines().empty());
}

TEST(CallLogTest, SubstitutionsApplyToLaterLines) {
    CallLog log;
    // The replacement works inside a quoted argument, and has to be registered before the call is
    // logged.
    log.AddSubstitution("/tmp/run42", "$DIR");
    log.Call({}, "LoadPicture", "/tmp/run42/menu.bmp");
    EXPECT_EQ(log.Lines().back(), R"(LoadPicture("$DIR/menu.bmp"))");
}

} // namespace
} // namespace platform::fake
