/*
 * Checks the keyboard rules that need no window: stepping through focus stops, turning keys into
 * actions, handing out access keys, naming buttons and scrolling text. The focus and naming cases
 * call functions that take all their input as arguments, so their expectations stand alone. The
 * scrolling case drives one TextScroll object from start to end, so each expected offset there
 * depends on the calls before it.
 */
#include "platform/common/FocusOrder.h"

#include "platform/Types.h"
#include "platform/common/TextScroll.h"

#include <gtest/gtest.h>

namespace platform::common {
namespace {

using Stop = FocusOrder::Stop;

TEST(FocusOrderTest, TabAndShiftTabGoRoundTheStopsAndStartAtEitherEnd) {
    const std::vector<Stop> stops = {{"SSUnitTree", ""}, {"roseTabs", "Tutorial"}, {"roseExit", "ExitMenu"}};
    // No current stop means that nothing has the focus yet: forward enters at the first stop,
    // backward at the last.
    EXPECT_EQ(FocusOrder::Step(stops, std::nullopt, 1), stops.front());
    EXPECT_EQ(FocusOrder::Step(stops, std::nullopt, -1), stops.back());
    EXPECT_EQ(FocusOrder::Step(stops, stops[0], 1), stops[1]);
    EXPECT_EQ(FocusOrder::Step(stops, stops[2], 1), stops[0]);
    EXPECT_EQ(FocusOrder::Step(stops, stops[0], -1), stops[2]);
    // A stop is matched by both of its fields: roseTabs is in the list, but not with this second
    // value, so the step starts afresh at the front.
    EXPECT_EQ(FocusOrder::Step(stops, Stop{"roseTabs", "Gone"}, 1), stops.front())
        << "a stop no longer there";
    EXPECT_EQ(FocusOrder::Step({}, stops[0], 1), std::nullopt);
}

// Shift only reverses Tab. With another modifier, or with Shift on the space bar, the key is no
// action of the focus path.
TEST(FocusOrderTest, TheKeysOfThePath) {
    const struct {
        int keyCode;
        int shift;
        FocusOrder::Action action;
    } cases[] = {
        {kKeyTab, 0, FocusOrder::Action::Next},       {kKeyTab, kShift, FocusOrder::Action::Previous},
        {kKeyTab, kCtrl, FocusOrder::Action::None},   {kKeyReturn, 0, FocusOrder::Action::Press},
        {kKeySpace, 0, FocusOrder::Action::Press},    {kKeySpace, kShift, FocusOrder::Action::None},
        {kKeyReturn, kAlt, FocusOrder::Action::None}, {kKeyDown, 0, FocusOrder::Action::None},
        {kKeyEscape, 0, FocusOrder::Action::None},
    };
    for (const auto& test : cases)
        EXPECT_EQ(FocusOrder::ActionOf(test.keyCode, test.shift), test.action)
            << test.keyCode << "/" << test.shift;
}

TEST(FocusOrderTest, AccessKeysTakeAWordsFirstLetterThenAnyFreeOne) {
    // The order matters: Help comes before Hints and takes H, so Hints falls back to I. HHH has no
    // other letter to fall back to and is left out of the map.
    const auto keys = AssignAccessKeys({"Help", "Culture Tips", "Learning Strategies", "Dictionary", "Notes",
                                        "ProgressReport", "Review", "Hints", "HHH"});
    EXPECT_EQ(keys.at("Help"), 'H');
    EXPECT_EQ(keys.at("Culture Tips"), 'C');
    EXPECT_EQ(keys.at("Learning Strategies"), 'L');
    EXPECT_EQ(keys.at("ProgressReport"), 'P');
    EXPECT_EQ(keys.at("Review"), 'R');
    EXPECT_EQ(keys.at("Hints"), 'I') << "H is taken: the next free letter of the name";
    EXPECT_FALSE(keys.contains("HHH")) << "no free letter, no key";
    EXPECT_EQ(ToolTipWithAccessKey("Your notebook", 'N'), "Your notebook (Alt+N)");
}

TEST(FocusOrderTest, AButtonIsNamedAsGivenElseByItsNameWithItsWordsApart) {
    EXPECT_EQ(AccessibleButtonName("OVSProds", "Language Products"), "Language Products");
    // A space goes in where a small letter meets a capital. The capitals of UserID stay together
    // as ID, and a name that already has its space gets no second one.
    EXPECT_EQ(AccessibleButtonName("ProgressReport", ""), "Progress Report");
    EXPECT_EQ(AccessibleButtonName("Culture Tips", ""), "Culture Tips");
    EXPECT_EQ(AccessibleButtonName("UserID", ""), "User ID");
}

TEST(TextScrollTest, StepsStayBetweenTheTopAndTheFootAndRevealMovesAsLittleAsNeeded) {
    TextScroll scroll;
    scroll.SetExtent(100, 30, 10);
    scroll.Apply(ScrollStep::PageDown);
    EXPECT_EQ(scroll.Offset(), 20) << "a page is the view less a line";
    scroll.Apply(ScrollStep::Bottom);
    EXPECT_EQ(scroll.Offset(), 70);
    scroll.Apply(ScrollStep::LineDown);
    EXPECT_EQ(scroll.Offset(), 70);
    // One notch up takes 30 off the offset, which with these numbers is both three lines and a
    // whole view.
    scroll.Wheel(1);
    EXPECT_EQ(scroll.Offset(), 40);
    // The stretch 5 to 15 lies above the view, so its top becomes the offset. The next one, 60 to
    // 70, lies below the view of 5 to 35, so the offset becomes 70 - 30 = 40.
    scroll.Reveal(5, 10);
    EXPECT_EQ(scroll.Offset(), 5);
    scroll.Reveal(60, 10);
    EXPECT_EQ(scroll.Offset(), 40) << "the stretch's foot at the view's foot";
    // The old offset of 40 is brought back into range by SetExtent itself, without another scroll
    // step.
    scroll.SetExtent(20, 30, 10);
    EXPECT_EQ(scroll.Offset(), 0) << "a text shorter than its view does not scroll";
    EXPECT_EQ(TextScroll::StepOfKey(kKeyHome, 0), std::nullopt);
    EXPECT_EQ(TextScroll::StepOfKey(kKeyHome, kCtrl), ScrollStep::Top);
}

} // namespace
} // namespace platform::common
