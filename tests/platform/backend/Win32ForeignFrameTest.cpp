// A frame over the main window of another module, as a component library made by an automation host sees
// the host's window: its surfaces live in that window, which keeps its owner's object, counts them among its
// own surfaces and outlives the frame.

#include "platform/win32/Win32ForeignFrame.h"

#include "BackendUnderTest.h"
#include "platform/win32/Win32FrameWindow.h"

#include <gtest/gtest.h>
#include <memory>

namespace backend_test {
namespace {

class Win32ForeignFrameTest : public testing::Test {
protected:
    // The host's own main window.
    platform::win32::Win32FrameWindow m_host;
};

TEST_F(Win32ForeignFrameTest, SurfacesLiveInTheHostWindowWhichKeepsItsObjectAndOutlivesTheFrame) {
    m_host.SetWidth(9600);
    m_host.SetHeight(7200);
    {
        platform::win32::Win32ForeignFrame frame(m_host.Hwnd());
        const std::unique_ptr<platform::Surface> lesson = Ui().CreateSurface(frame, "frmLesson");

        EXPECT_EQ(GetParent(reinterpret_cast<HWND>(lesson->Handle())), m_host.Hwnd());
        EXPECT_EQ(frame.Surfaces(), std::vector<platform::Surface*>{lesson.get()});
        // The host places every window in its client area, those of the component among them.
        EXPECT_EQ(m_host.Surfaces(), std::vector<platform::Surface*>{lesson.get()});
        EXPECT_EQ(frame.InnerWidth(), m_host.InnerWidth());
        EXPECT_EQ(frame.Height(), m_host.Height());
        EXPECT_EQ(platform::win32::Window::Of(m_host.Hwnd()), &m_host);
    }
    ASSERT_TRUE(IsWindow(m_host.Hwnd()));
    EXPECT_EQ(platform::win32::Window::Of(m_host.Hwnd()), &m_host);
    EXPECT_TRUE(m_host.Surfaces().empty());
}

TEST_F(Win32ForeignFrameTest, FollowsTheHostWindowShownAndGone) {
    auto host = std::make_unique<platform::win32::Win32FrameWindow>();
    platform::win32::Win32ForeignFrame frame(host->Hwnd());
    EXPECT_FALSE(frame.Visible());
    host->Show();
    EXPECT_TRUE(frame.Visible());

    host.reset();
    EXPECT_FALSE(frame.Visible());
}

} // namespace
} // namespace backend_test
