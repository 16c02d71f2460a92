/*
 * Checks how the fake frame window closes and how its size follows its state. The listener decides
 * whether a close succeeds; an accepted close hides the window and ends the platform's Run, a
 * refused one leaves both going.
 */
#include "platform/fake/FakePlatform.h"

#include <gtest/gtest.h>

namespace platform::fake {
namespace {

class CloseListener : public FrameWindowEvents {
public:
    bool accept = false;
    int asked = 0;
    int resized = 0;
    void OnResize() override { ++resized; }
    bool OnCloseRequest() override {
        ++asked;
        return accept;
    }
};

class FakeFrameWindowTest : public ::testing::Test {
protected:
    FakeFrameWindowTest() {
        frame->SetListener(&listener);
        frame->Show();
    }

    // The order of these members matters: the frame is made by ui, and ui.Frame() needs that frame
    // to exist.
    FakePlatform ui;
    std::unique_ptr<FrameWindow> frame = ui.CreateFrameWindow();
    FakeFrameWindow& fake = ui.Frame();
    CloseListener listener;
};

TEST_F(FakeFrameWindowTest, RefusedCloseKeepsTheWindowAndTheLoop) {
    EXPECT_FALSE(frame->Close());
    EXPECT_FALSE(fake.RequestClose());
    EXPECT_TRUE(frame->Visible());
    // Close from the program and RequestClose from the user both ask the listener.
    EXPECT_EQ(listener.asked, 2);
    EXPECT_EQ(ui.Log().Lines("frmMDIMain").back(), "frmMDIMain!CloseRefused()");

    bool ranAfterRefusal = false;
    ui.Post([&] { ranAfterRefusal = true; });
    ui.Run();
    EXPECT_TRUE(ranAfterRefusal);
}

TEST_F(FakeFrameWindowTest, AcceptedCloseEndsRun) {
    listener.accept = true;
    bool ranAfterClose = false;
    ui.Post([&] { fake.RequestClose(); });
    // The close posted before this ends Run, so this task stays unrun.
    ui.Post([&] { ranAfterClose = true; });
    ui.Run();
    EXPECT_TRUE(fake.Closed());
    EXPECT_FALSE(frame->Visible());
    EXPECT_FALSE(ranAfterClose);
}

TEST_F(FakeFrameWindowTest, StatesGiveTheClientAreaOfTheirRectangle) {
    frame->SetWidth(8505);
    frame->SetHeight(6060);
    EXPECT_EQ(frame->InnerWidth(), 8505 - 120);
    EXPECT_EQ(frame->InnerHeight(), 6060 - 420);

    fake.SetStateByUser(WindowState::Maximised);
    // Setting width and height above raised no resize event; the change of state raised the first.
    EXPECT_EQ(listener.resized, 1);
    EXPECT_EQ(frame->Width(), 1024 * 15);
    frame->SetSizingBorder(false);
    // Maximised is 1024 x 768 pixels at 15 units each. Without the sizing border 420 units still
    // go; once the caption bar is gone too, the client area has the full height.
    EXPECT_EQ(frame->InnerHeight(), 768 * 15 - 420);
    frame->SetCaptionBar(false);
    EXPECT_EQ(frame->InnerHeight(), 768 * 15);

    fake.SetStateByUser(WindowState::Normal);
    EXPECT_EQ(frame->Width(), 8505);
    EXPECT_EQ(listener.resized, 2);
}

} // namespace
} // namespace platform::fake
