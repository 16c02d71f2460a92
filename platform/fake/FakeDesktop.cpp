/*
 * Keeps the registers of live objects and searches them by handle or by address. The registers
 * hold plain pointers they do not own, so Remove drops the entry and leaves the object alone.
 * Controls are entered with their surface's handle and a stacking number; Add and BringToFront
 * draw that number from one rising counter, so the latest control added or raised has the highest.
 */
#include "platform/fake/FakeDesktop.h"

#include "platform/fake/FakeFrameWindow.h"
#include "platform/fake/FakeSurface.h"

#include <algorithm>

namespace platform::fake {
namespace {

template <class T> void Erase(std::vector<T*>& live, const T& object) {
    // Matches by address, not by value; an object that is not registered changes nothing.
    std::erase(live, &object);
}

} // namespace

void FakeDesktop::SetScreenSize(int widthPixels, int heightPixels) {
    m_screenWidth = widthPixels;
    m_screenHeight = heightPixels;
}

void FakeDesktop::Add(FakeFrameWindow& frame) {
    m_frames.push_back(&frame);
}
void FakeDesktop::Remove(const FakeFrameWindow& frame) {
    Erase(m_frames, frame);
}
void FakeDesktop::Add(FakeSurface& surface) {
    m_surfaces.push_back(&surface);
}
void FakeDesktop::Remove(const FakeSurface& surface) {
    Erase(m_surfaces, surface);
}
void FakeDesktop::Add(FakeTimer& timer) {
    m_timers.push_back(&timer);
}
void FakeDesktop::Remove(const FakeTimer& timer) {
    Erase(m_timers, timer);
}
void FakeDesktop::Add(FakeSpeechRecognizer& recognizer) {
    m_recognizers.push_back(&recognizer);
}
void FakeDesktop::Remove(const FakeSpeechRecognizer& recognizer) {
    Erase(m_recognizers, recognizer);
}

// A control created later lies in front of those created before it, as windows stack on the desktop.
void FakeDesktop::Add(Control& control, WindowHandle surface) {
    m_children.push_back({&control, surface, ++m_lastStacking});
}

void FakeDesktop::Remove(const Control& control) {
    std::erase_if(m_children, [&](const Child& child) { return child.control == &control; });
}

// The handle lookups walk the register from its start and give null when no live object has the
// handle, so callers must test the result.
FakeFrameWindow* FakeDesktop::FindFrame(WindowHandle handle) const {
    const auto found =
        std::ranges::find_if(m_frames, [&](const auto* frame) { return frame->Handle() == handle; });
    return found == m_frames.end() ? nullptr : *found;
}

FakeSurface* FakeDesktop::FindSurface(WindowHandle handle) const {
    const auto found =
        std::ranges::find_if(m_surfaces, [&](const auto* surface) { return surface->Handle() == handle; });
    return found == m_surfaces.end() ? nullptr : *found;
}

const FakeDesktop::Child* FakeDesktop::FindChild(WindowHandle handle) const {
    const auto found = std::ranges::find_if(
        m_children, [&](const Child& child) { return child.control->Handle() == handle; });
    // Points into the vector itself, so the result holds only until a control is next added or
    // removed.
    return found == m_children.end() ? nullptr : &*found;
}

bool FakeDesktop::IsLive(const FakeTimer& timer) const {
    // Compares addresses without reading the timer, so a caller that walks a copy of the register
    // can ask about a timer destroyed in the meantime.
    return std::ranges::find(m_timers, &timer) != m_timers.end();
}

void FakeDesktop::BringToFront(const Control& control) {
    for (Child& child : m_children) {
        // Only the number changes, not the place in the vector, which keeps creation order. With
        // controls numbered 1, 2 and 3, raising the first makes it 4.
        if (child.control == &control)
            child.stacking = ++m_lastStacking;
    }
}

} // namespace platform::fake
