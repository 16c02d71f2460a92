#pragma once

namespace host {
class ICourseMgrListen;
}

namespace platform {
class Platform;
class Surface;
} // namespace platform

namespace components {

// Puts a component's window where the main menu sits: the 640 x 480 pixel area centred in the main window's
// client area, or at its corner when the client area is narrower than 640 twips, as the main window places
// the menu. When the main window is resized it moves every child window there itself.
class ChildPlacement {
public:
    ChildPlacement(const platform::Platform& ui, const host::ICourseMgrListen& listener);

    // The window's top-left corner goes to (left, top) pixels of that area.
    void Place(platform::Surface& window, int left, int top) const;

private:
    float AreaLeft() const; // twips
    float AreaTop() const;

    const platform::Platform& m_ui;
    const host::ICourseMgrListen& m_listener;
};

} // namespace components
