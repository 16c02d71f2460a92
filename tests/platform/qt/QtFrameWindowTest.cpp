/*
 * Checks the Qt frame window against a real top-level widget: caption, window states, geometry in
 * twips, borders, closing and the list of its surfaces. A test drives the FrameWindow interface
 * and then compares it with the FrameWidget behind it, so both views of the window have to agree.
 * The window system may apply changes later than the call that asks for them, so tests wait for
 * exposure, for a state or for a few milliseconds before they measure. Close requests and resizes
 * come back through a recording listener whose answer the test controls.
 */
#include "platform/qt/QtFrameWindow.h"

#include "QtTestEnvironment.h"
#include "platform/qt/FrameWidget.h"

#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

qt::QtPlatform& Ui() {
    return QtTestEnvironment::Platform();
}

// Keeps the state the frame has at the moment of each resize, and answers close requests with
// allowClose. The frame pointer must be set before notifications arrive, because OnResize uses it
// unchecked.
class RecordingFrameEvents : public FrameWindowEvents {
public:
    void OnResize() override { states.push_back(frame->GetWindowState()); }
    bool OnCloseRequest() override {
        ++closeRequests;
        return allowClose;
    }
    FrameWindow* frame = nullptr;
    std::vector<WindowState> states;
    int closeRequests = 0;
    bool allowClose = true;
};

class QtFrameWindowTest : public testing::Test {
protected:
    void SetUp() override {
        frame = Ui().CreateFrameWindow();
        // The recorder gets its frame before it becomes the listener, so a resize reported early
        // finds a valid pointer.
        events.frame = frame.get();
        frame->SetListener(&events);
    }
    void ShowAndWait() {
        frame->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Widget()));
    }
    qt::FrameWidget* Widget() const { return dynamic_cast<qt::QtFrameWindow&>(*frame).Widget(); }
    static float Px() { return Ui().TwipsPerPixelX(); }
    static float Py() { return Ui().TwipsPerPixelY(); }

    std::unique_ptr<FrameWindow> frame;
    RecordingFrameEvents events;
};

TEST_F(QtFrameWindowTest, ShowsItsCaptionOverABlackClientArea) {
    frame->SetCaption("Zarvent");
    ShowAndWait();

    EXPECT_EQ(Widget()->windowTitle(), "Zarvent");
    EXPECT_TRUE(frame->Visible());
    // Grabs the client area alone, without the caption, and samples its middle.
    const QImage client = Widget()->ClientArea().grab().toImage();
    EXPECT_EQ(client.pixelColor(client.width() / 2, client.height() / 2), QColor(Qt::black));
}

TEST_F(QtFrameWindowTest, EveryStateChangeIsNotified) {
    ShowAndWait();
    // Showing the window may already have reported states; those must not satisfy the waits below.
    events.states.clear();

    for (WindowState state : {WindowState::Maximised, WindowState::Minimised, WindowState::Normal}) {
        frame->SetWindowState(state);
        // Neighbouring states in the list differ, so the last recorded state can match only after
        // a new notification. The wait allows for a window manager that answers later.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !events.states.empty() && events.states.back() == state; }))
            << static_cast<int>(state);
        EXPECT_EQ(frame->GetWindowState(), state);
    }
}

TEST_F(QtFrameWindowTest, MaximisedWindowFillsTheScreensWorkArea) {
    ShowAndWait();
    frame->SetWindowState(WindowState::Maximised);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame->GetWindowState() == WindowState::Maximised; }));
    // The state can be reported before the final geometry, so the size gets a little more time.
    QTest::qWait(20);

    const QRect available = Widget()->screen()->availableGeometry();
    EXPECT_EQ(Widget()->frameGeometry().size(), available.size());
    // Width counts the outer window, so it equals the whole work area converted from pixels to
    // twips.
    EXPECT_FLOAT_EQ(frame->Width(), static_cast<float>(available.width()) * Px());
}

TEST_F(QtFrameWindowTest, PlacesAndSizesAreTwipsOfTheOuterWindow) {
    ShowAndWait();
    frame->SetLeft(60);
    frame->SetTop(360);
    frame->SetWidth(8505);
    frame->SetHeight(6060);
    // Lets late answers from the window system arrive, so that what is checked is the geometry
    // that lasts.
    QTest::qWait(20);

    EXPECT_FLOAT_EQ(frame->Left(), 60);
    EXPECT_FLOAT_EQ(frame->Top(), 360);
    EXPECT_FLOAT_EQ(frame->Width(), 8505);
    EXPECT_FLOAT_EQ(frame->Height(), 6060);
    const QSize outer = Widget()->frameGeometry().size();
    // The expected pixels assume 15 twips per pixel: 8505 / 15 = 567 and 6060 / 15 = 404.
    EXPECT_EQ(outer, QSize(567, 404));
    EXPECT_LE(frame->InnerWidth(), frame->Width());
    EXPECT_LE(frame->InnerHeight(), frame->Height());
}

// The main window's own restore: outer size such that the inner area becomes exactly 9600 x 7200 twips.
TEST_F(QtFrameWindowTest, InnerAreaCanBeSizedThroughTheOuterSize) {
    ShowAndWait();
    // Outer minus inner width is what the borders take; adding the wanted inner width gives the
    // outer width to set. If the borders took 60 twips, the outer width would become 9660. At 15
    // twips per pixel, 9600 x 7200 twips are the 640 x 480 pixels expected below.
    frame->SetWidth(frame->Width() - frame->InnerWidth() + 9600);
    frame->SetHeight(frame->Height() - frame->InnerHeight() + 7200);
    QTest::qWait(20);

    EXPECT_FLOAT_EQ(frame->InnerWidth(), 9600);
    EXPECT_FLOAT_EQ(frame->InnerHeight(), 7200);
    EXPECT_EQ(Widget()->ClientArea().size(), QSize(640, 480));
}

TEST_F(QtFrameWindowTest, ClientEdgeTakesItsWidthFromTheInnerArea) {
    ShowAndWait();
    frame->SetClientEdge(false);
    const float withoutEdge = frame->InnerWidth();
    frame->SetClientEdge(true);
    const float withEdge = frame->InnerWidth();

    // Without the edge the inner area is as wide as the widget. The edge takes 4 pixels in all,
    // which is 60 twips at 15 per pixel.
    EXPECT_FLOAT_EQ(withoutEdge, static_cast<float>(Widget()->width()) * Px());
    EXPECT_FLOAT_EQ(withEdge, withoutEdge - 4 * Px());
}

TEST_F(QtFrameWindowTest, RefusedCloseKeepsTheWindow) {
    ShowAndWait();
    events.allowClose = false;

    // Close returns the listener's answer, and a refusal leaves the window visible. Each call asks
    // once, hence two requests at the end.
    EXPECT_FALSE(frame->Close());
    EXPECT_TRUE(frame->Visible());

    events.allowClose = true;
    EXPECT_TRUE(frame->Close());
    EXPECT_FALSE(frame->Visible());
    EXPECT_EQ(events.closeRequests, 2);
}

TEST_F(QtFrameWindowTest, DesktopCloseAsksTheListenerToo) {
    ShowAndWait();
    events.allowClose = false;

    // Goes through QWidget::close, the way a close from the desktop arrives, instead of
    // FrameWindow::Close. Qt returns false when the close event is refused.
    EXPECT_FALSE(Widget()->close());

    EXPECT_EQ(events.closeRequests, 1);
    EXPECT_TRUE(frame->Visible());
}

TEST_F(QtFrameWindowTest, SwitchingTheCaptionOffKeepsTheWindowShownInItsState) {
    ShowAndWait();
    frame->SetWindowState(WindowState::Maximised);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame->GetWindowState() == WindowState::Maximised; }));

    // Qt hides a widget when its window flags change, so the frame has to show itself again and
    // keep the maximised state while doing so.
    frame->SetCaptionBar(false);

    EXPECT_TRUE(Widget()->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(frame->Visible());
    EXPECT_EQ(frame->GetWindowState(), WindowState::Maximised);
}

// A window manager offers no maximise for a window whose least and largest sizes are the same: after the
// learner restored the maximised window, the program sizes it, and it must stay one that can be maximised.
TEST_F(QtFrameWindowTest, WithoutSizingBorderTheRestoredWindowCanBeMaximisedAgain) {
    ShowAndWait();
    frame->SetWindowState(WindowState::Maximised);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame->GetWindowState() == WindowState::Maximised; }));
    frame->SetSizingBorder(false);

    // Restores through the Qt widget, not through the frame, as the desktop would do it; the frame
    // has to notice the change by itself.
    Widget()->setWindowState(Qt::WindowNoState);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame->GetWindowState() == WindowState::Normal; }));
    frame->SetWidth(9000);

    // Checked right after sizing and again after the events have run, since either step could pin
    // the least and largest sizes to the same value.
    EXPECT_NE(Widget()->minimumSize(), Widget()->maximumSize());
    QTest::qWait(20);
    EXPECT_FLOAT_EQ(frame->Width(), 9000);
    EXPECT_TRUE(Widget()->windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
    EXPECT_TRUE(frame->Visible());
    EXPECT_NE(Widget()->minimumSize(), Widget()->maximumSize());
}

// As the course manager sizes a window for a small screen, before it first shows it.
TEST_F(QtFrameWindowTest, CaptionlessWindowCoversTheWholeScreen) {
    frame->SetCaptionBar(false);
    frame->SetSizingBorder(false);
    frame->SetClientEdge(false);
    frame->SetWidth(Ui().ScreenWidth());
    frame->SetHeight(Ui().ScreenHeight());
    frame->SetLeft(0);
    frame->SetTop(0);
    ShowAndWait();

    EXPECT_TRUE(Widget()->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(frame->Visible());
    // Compares with the full screen geometry, not the work area that a maximised window fills.
    // With caption, sizing border and edge gone, inner and outer size are the same.
    EXPECT_EQ(Widget()->frameGeometry(), Widget()->screen()->geometry());
    EXPECT_FLOAT_EQ(frame->InnerWidth(), Ui().ScreenWidth());
    EXPECT_FLOAT_EQ(frame->InnerHeight(), Ui().ScreenHeight());
}

TEST_F(QtFrameWindowTest, SurfacesAreListedInCreationOrderWhileTheyLive) {
    auto menu = Ui().CreateSurface(*frame, "frmMenu");
    auto presentation = Ui().CreateSurface(*frame, "frmOpenClose");
    auto catalogue = Ui().CreateSurface(*frame, "frmProducts");
    // Showing the middle surface must not move it in the list, which follows creation and not
    // stacking. Dropping it removes its entry and leaves the others in order.
    presentation->Show();

    EXPECT_EQ(frame->Surfaces(), (std::vector<Surface*>{menu.get(), presentation.get(), catalogue.get()}));
    presentation.reset();
    EXPECT_EQ(frame->Surfaces(), (std::vector<Surface*>{menu.get(), catalogue.get()}));
}

} // namespace
