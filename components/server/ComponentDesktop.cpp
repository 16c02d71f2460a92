#include "components/server/ComponentDesktop.h"

#include <atomic>

namespace components {
namespace {

std::atomic<bool> g_everMade{false};

} // namespace

ComponentDesktop::ComponentDesktop() {
    g_everMade = true;
}

std::shared_ptr<ComponentDesktop> ComponentDesktop::Shared() {
    // Held by the components only: the last one gone takes the desktop with it, before the library goes.
    static std::weak_ptr<ComponentDesktop> shared;
    std::shared_ptr<ComponentDesktop> desktop = shared.lock();
    if (!desktop) {
        desktop = std::make_shared<ComponentDesktop>();
        shared = desktop;
    }
    return desktop;
}

bool ComponentDesktop::EverMade() {
    return g_everMade;
}

host::DispatchCourseMgrListen::FrameOfHandle ComponentDesktop::FrameOfHandle() {
    return [desktop = shared_from_this()](std::int32_t handle) { return desktop->FrameOf(handle); };
}

platform::FrameWindow* ComponentDesktop::FrameOf(std::int32_t handle) {
    // Handles of windows are 32-bit values on both systems, widened with their sign on 64-bit Windows.
    auto* hwnd = reinterpret_cast<HWND>(static_cast<LONG_PTR>(handle));
    if (hwnd == nullptr || !IsWindow(hwnd))
        return nullptr;
    std::unique_ptr<platform::win32::Win32ForeignFrame>& frame = m_frames[hwnd];
    if (!frame)
        frame = std::make_unique<platform::win32::Win32ForeignFrame>(hwnd);
    return frame.get();
}

} // namespace components
