#pragma once

#include "platform/PictureButton.h"

#include <functional>
#include <string>
#include <utility>

namespace host {

// Hands one picture-button control's events to handlers, so that a window with several such controls tells
// their events apart. The events' second arguments carry nothing the host uses.
class PictureButtonRelay final : public platform::PictureButtonEvents {
public:
    using Handler = std::function<void(const std::string& name)>;

    PictureButtonRelay(Handler click, Handler enter, Handler leave)
        : m_click(std::move(click)), m_enter(std::move(enter)), m_leave(std::move(leave)) {}

    void OnButtonClick(const std::string& name, const std::string&) override { m_click(name); }
    void OnButtonEnter(const std::string& name, const std::string&) override { m_enter(name); }
    void OnButtonLeave(const std::string& name, const std::string&) override { m_leave(name); }

private:
    Handler m_click;
    Handler m_enter;
    Handler m_leave;
};

} // namespace host
