#pragma once

#include "host/course/automation/DispatchCourseMgrListen.h"
#include "platform/win32/Win32ForeignFrame.h"
#include "platform/win32/Win32Platform.h"

#include <cstdint>
#include <map>
#include <memory>

namespace components {

// What our components draw with when an automation host made them: this library's own copy of the desktop
// backend, and frames over the host's main window, which a component knows only by its handle (MainHwnd).
// One for the library, shared by its components while any of them lives.
class ComponentDesktop : public std::enable_shared_from_this<ComponentDesktop> {
public:
    ComponentDesktop();
    ComponentDesktop(const ComponentDesktop&) = delete;
    ComponentDesktop& operator=(const ComponentDesktop&) = delete;

    static std::shared_ptr<ComponentDesktop> Shared();
    // Once a desktop was made, windows of this library's classes may outlive it and the classes lead into
    // its code: the library must stay loaded.
    static bool EverMade();

    platform::Platform& Ui() { return m_ui; }
    // The frame over the window of a handle, or null when no such window is alive. The hook keeps this
    // desktop as long as the component that holds it.
    host::DispatchCourseMgrListen::FrameOfHandle FrameOfHandle();

private:
    platform::FrameWindow* FrameOf(std::int32_t handle);

    platform::win32::Win32Platform m_ui;
    std::map<HWND, std::unique_ptr<platform::win32::Win32ForeignFrame>> m_frames;
};

} // namespace components
