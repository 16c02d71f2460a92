/*
 * Checks the parts of the fake platform that stand in for the user and the system: answers to
 * message boxes, the queue of posted tasks, the main loop and the search for windows by position.
 * Answers come from a queue that a test or a hook fills, with the first button as the fallback.
 * Posted tasks run in ProcessEvents or Run, and Run turns to the idle handler for more work until
 * the frame closes.
 */
#include "platform/fake/FakePlatform.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdexcept>

namespace platform::fake {
namespace {

TEST(FakePlatformTest, UnscriptedBoxesTakeTheFirstButton) {
    const std::vector<std::pair<MessageButtons, MessageAnswer>> cases = {
        {MessageButtons::OK, MessageAnswer::OK},
        {MessageButtons::OKCancel, MessageAnswer::OK},
        {MessageButtons::YesNo, MessageAnswer::Yes},
    };
    FakePlatform ui;
    for (const auto& [buttons, answer] : cases)
        EXPECT_EQ(ui.MessageBox("Zarvent", "text", buttons, MessageIcon::None), answer);

    ASSERT_EQ(ui.MessageBoxes().size(), cases.size());
    // Scripted tells a queued answer from the fallback, which the log marks as "(unscripted)".
    for (const FakePlatform::MessageBoxRecord& box : ui.MessageBoxes())
        EXPECT_FALSE(box.Scripted);
    EXPECT_EQ(ui.Log().Lines().back(), "MessageBox(\"Zarvent\", \"text\", YesNo, None) -> Yes (unscripted)");
}

TEST(FakePlatformTest, QueuedAnswersAreTakenInOrderAndMustFitTheBox) {
    FakePlatform ui;
    ui.QueueAnswer(MessageAnswer::No);
    ui.QueueAnswer(MessageAnswer::Cancel);
    EXPECT_EQ(ui.MessageBox("c", "first", MessageButtons::YesNo, MessageIcon::Warning), MessageAnswer::No);
    EXPECT_EQ(ui.Log().Lines().back(), "MessageBox(\"c\", \"first\", YesNo, Warning) -> No");
    // The Cancel next in the queue is no button of a Yes/No box, so the call throws instead of
    // returning it.
    EXPECT_THROW(ui.MessageBox("c", "second", MessageButtons::YesNo, MessageIcon::None), std::logic_error);
    EXPECT_TRUE(ui.MessageBoxes().front().Scripted);
}

TEST(FakePlatformTest, HookAnswersTheBoxItSees) {
    FakePlatform ui;
    // The hook runs before the answer is taken from the queue, so what it queues answers the very
    // box it was shown.
    ui.SetMessageBoxHook([&](const FakePlatform::MessageBoxRecord& box) {
        ui.QueueAnswer(box.Text == "retry?" ? MessageAnswer::Cancel : MessageAnswer::OK);
    });
    EXPECT_EQ(ui.MessageBox("c", "retry?", MessageButtons::OKCancel, MessageIcon::None),
              MessageAnswer::Cancel);
    EXPECT_TRUE(ui.MessageBoxes().back().Scripted);
}

TEST(FakePlatformTest, ProcessEventsRunsOnlyWhatWasPostedBeforeIt) {
    FakePlatform ui;
    std::vector<int> ran;
    ui.Post([&] {
        ran.push_back(1);
        // Posted while ProcessEvents is running, so it has to wait for the next call. Otherwise a
        // task that posts itself again would keep the call from returning.
        ui.Post([&] { ran.push_back(2); });
    });
    ui.ProcessEvents();
    EXPECT_EQ(ran, std::vector<int>{1});
    ui.ProcessEvents();
    ui.ProcessEvents();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    // Three calls in a row leave one line: a repeated ProcessEvents is not logged again.
    EXPECT_EQ(ui.Log().Lines(), std::vector<std::string>{"ProcessEvents()"});
}

TEST(FakePlatformTest, RunFeedsFromTheIdleHandlerUntilTheFrameCloses) {
    FakePlatform ui;
    const std::unique_ptr<FrameWindow> frame = ui.CreateFrameWindow();
    // With no visible frame Run returns at once.
    EXPECT_EQ(ui.Run(), 0);
    frame->Show();
    int actions = 0;
    ui.SetIdleHandler([&](FakePlatform::IdleSource source) {
        // The handler is told who is asking; work is supplied just for the main loop.
        if (source != FakePlatform::IdleSource::Run)
            return;
        ++actions;
        ui.Post([&] {
            // Every idle call adds one task, and the third one closes the frame, which ends Run
            // with three actions.
            if (actions == 3)
                frame->Close();
        });
    });
    EXPECT_EQ(ui.Run(), 0);
    EXPECT_EQ(actions, 3);
    EXPECT_FALSE(frame->Visible());
}

TEST(FakePlatformTest, WindowsAreFoundThroughTheirPlaces) {
    FakePlatform ui;
    const std::unique_ptr<FrameWindow> frame = ui.CreateFrameWindow();
    frame->SetLeft(1500); // 100 pixels; the client area starts 4 pixels right and 24 down
    frame->SetTop(1500);
    const std::unique_ptr<Surface> menu = ui.CreateSurface(*frame, "frmMenu");
    // Surfaces are placed in units of 15 to the pixel, so this is 10 pixels, while the tree and
    // label below are placed in pixels.
    menu->SetLeft(150);
    menu->Show();
    const std::unique_ptr<TreeView> tree = ui.CreateTreeView(*menu, "SSUnitTree");
    tree->SetLeft(46);
    tree->SetTop(169);
    const std::unique_ptr<Label> label = ui.CreateLabel(*menu, "lblMessage");
    label->SetLeft(46);
    label->SetTop(169);
    label->SetVisible(false);

    // Across, 164 less 100 for the frame, 4 for its border and 10 for the menu leaves 50. Down,
    // 293 less 100 and 24 leaves 169. The tree starts at 46,169, hence 4,0 in its own coordinates.
    const Point client = ui.ScreenToClient(menu->Handle(), {100 + 4 + 10 + 50, 100 + 24 + 169});
    EXPECT_EQ(client, (Point{50, 169}));
    EXPECT_EQ(ui.ScreenToClient(tree->Handle(), {164, 293}), (Point{4, 0}));
    // Tree and label share this corner. The hidden label is passed over; once visible it wins,
    // being created later, until the tree is brought to the front.
    EXPECT_EQ(ui.ChildWindowFromPoint(menu->Handle(), client), tree->Handle());
    label->SetVisible(true);
    EXPECT_EQ(ui.ChildWindowFromPoint(menu->Handle(), client), label->Handle());
    tree->BringToFront();
    EXPECT_EQ(ui.ChildWindowFromPoint(menu->Handle(), client), tree->Handle());
    // A point inside the window but on no child gives the window itself; a point outside it, such
    // as x = 640, gives 0.
    EXPECT_EQ(ui.ChildWindowFromPoint(menu->Handle(), {10, 10}), menu->Handle());
    EXPECT_EQ(ui.ChildWindowFromPoint(menu->Handle(), {640, 10}), 0u);
    EXPECT_EQ(ui.ChildWindowFromPoint(frame->Handle(), {15, 5}), menu->Handle());
    EXPECT_EQ(ui.ChildWindowFromPoint(frame->Handle(), {5, 5}), frame->Handle());
}

} // namespace
} // namespace platform::fake
