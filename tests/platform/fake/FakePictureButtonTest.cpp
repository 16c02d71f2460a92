/*
 * Checks which clicks the fake picture button control passes to its listener. The tests use one
 * control from two sides: control is the interface a program calls, fake is the same object found
 * by name, through which clicks are fired and buttons inspected. Whether a click is reported
 * depends on the button's state and on whether its set has been closed.
 */
#include "platform/fake/FakePlatform.h"

#include <gtest/gtest.h>

namespace platform::fake {
namespace {

class ClickRecorder : public PictureButtonEvents {
public:
    std::vector<std::string> clicks;
    void OnButtonClick(const std::string& name, const std::string&) override { clicks.push_back(name); }
    void OnButtonEnter(const std::string&, const std::string&) override {}
    void OnButtonLeave(const std::string&, const std::string&) override {}
};

class FakePictureButtonTest : public ::testing::Test {
protected:
    // With close false the set stays open, as ButtonSetDone alone does not end it.
    void AddSet(bool close) {
        control->BeginButtonSet("MyRosForm");
        std::string definition = "109,prev.bmp,0,0";
        control->AddButton("PrevButton", definition);
        control->ButtonSetDone();
        if (close)
            control->EndButtonSet("MyRosForm");
    }

    FakePlatform ui;
    std::unique_ptr<FrameWindow> frame = ui.CreateFrameWindow();
    std::unique_ptr<Surface> surface = ui.CreateSurface(*frame, "frmProducts");
    std::unique_ptr<PictureButton> control = ui.CreatePictureButton(*surface, "rosBackground");
    FakePictureButton& fake = ui.FindPictureButton("rosBackground");
    ClickRecorder recorder;
};

TEST_F(FakePictureButtonTest, OnlyButtonsThatAreOnReportClicks) {
    control->SetListener(&recorder);
    AddSet(true);
    // State 0 is on, while 1 and 3 swallow the click. The closing 0 shows that a button can be
    // switched on again.
    const std::vector<std::pair<std::int16_t, bool>> cases = {{0, true}, {1, false}, {3, false}, {0, true}};
    for (const auto& [state, reported] : cases) {
        control->SetButtonState("PrevButton", state, true);
        EXPECT_EQ(fake.FireClick("PrevButton"), reported) << "state " << state;
    }
    EXPECT_EQ(recorder.clicks.size(), 2u);
    EXPECT_EQ(ui.Log().Lines().back(), "rosBackground!ButtonClick(\"PrevButton\")");
    // The log ends with the ignored click, SetButtonState back to 0 and the reported click, so the
    // ignored one is third from the end.
    EXPECT_EQ(ui.Log().Lines("rosBackground").at(ui.Log().Lines("rosBackground").size() - 3),
              "rosBackground!ButtonClick(\"PrevButton\") ignored");
}

TEST_F(FakePictureButtonTest, ButtonsOfAnOpenSetDoNotClickButUnknownNamesDo) {
    control->SetListener(&recorder);
    AddSet(false);
    EXPECT_FALSE(fake.FireClick("PrevButton"));
    // A name that was never added has no state or open set to hold it back, so its click is
    // reported.
    EXPECT_TRUE(fake.FireClick("Dictionary"));
    EXPECT_EQ(recorder.clicks, std::vector<std::string>{"Dictionary"});
}

TEST_F(FakePictureButtonTest, StatesOfButtonsNeverAddedAreAccepted) {
    AddSet(true);
    control->SetButtonState("ReturnButton", 3, true);
    // Setting a state neither adds the button nor fails, and PrevButton keeps its own state.
    EXPECT_EQ(fake.FindButton("ReturnButton"), nullptr);
    EXPECT_EQ(fake.FindButton("PrevButton")->State, 0);
}

} // namespace
} // namespace platform::fake
