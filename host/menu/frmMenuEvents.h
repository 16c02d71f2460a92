#pragma once

#include "core/Variant.h"

#include <string>

namespace host {

// Events of the main menu to the main window, in their declaration order.
class frmMenuEvents {
public:
    // Raised from the exit timer's tick, never from inside the exit button's click.
    virtual void ExitMenu() = 0;
    virtual void Products() = 0;
    virtual void UserID() = 0;
    // The handler puts the full path of the learner's progress file into filename.
    virtual void GetProgressFileName(std::string& filename) = 0;
    virtual void Progress(float PercentDone) = 0;
    // msg refers to the menu's stored resource value.
    virtual void UpdateResource(const std::string& resalias, core::Variant& msg) = 0;
    // ToolId and ToolClass are arrays of texts with lower bound 1.
    virtual void LessonClick(const std::string& LessonID, const core::Variant& ToolId,
                             const core::Variant& ToolClass) = 0;
    // msg is the configured text (Help, Culture Tips, Learning Strategies), missing (no value) or empty text.
    virtual void ResourceEvent(const std::string& ResourceName, const core::Variant& msg) = 0;

protected:
    ~frmMenuEvents() = default;
};

} // namespace host
