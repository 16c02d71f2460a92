#pragma once

#include "components/common/ButtonRing.h"
#include "platform/Platform.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace components {

// A picture-button control holding a window's named buttons, each a picture of one folder, which can be on,
// off (shown greyed) or hidden. A click on a button that is on goes to the handler; the buttons that are on
// are the window's stops for the keyboard.
class ButtonPanel final : private platform::PictureButtonEvents {
public:
    struct Button {
        std::string Name;
        std::string Picture;
        int Left = 0; // pixels of the panel
        int Top = 0;
        int Width = 0;
        int Height = 0;
    };
    struct Place {
        int Left = 0; // pixels of the window
        int Top = 0;
        int Width = 0;
        int Height = 0;
    };

    ButtonPanel(platform::Platform& ui, platform::Surface& window, std::string name,
                const std::filesystem::path& pictures, Place place, std::vector<Button> buttons,
                std::function<void(const std::string&)> onClick);
    ~ButtonPanel();
    ButtonPanel(const ButtonPanel&) = delete;
    ButtonPanel& operator=(const ButtonPanel&) = delete;

    void SetOn(std::string_view name, bool on);
    void SetShown(std::string_view name, bool shown);
    bool IsOn(std::string_view name) const;
    // The buttons that are on, in the order given, placed in the window.
    std::vector<ButtonRing::Stop> Stops() const;
    platform::PictureButton& Control() { return *m_control; }

private:
    enum class State { On, Off, Hidden };

    void SetState(std::string_view name, State state);
    void OnButtonClick(const std::string& name, const std::string& second) override;
    void OnButtonEnter(const std::string&, const std::string&) override {}
    void OnButtonLeave(const std::string&, const std::string&) override {}

    std::unique_ptr<platform::PictureButton> m_control;
    Place m_place;
    std::vector<Button> m_buttons;
    std::vector<State> m_states;
    std::function<void(const std::string&)> m_onClick;
};

} // namespace components
