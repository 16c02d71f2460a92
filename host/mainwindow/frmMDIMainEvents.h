/*
 * The calls by which the main window reports to its listener and asks it for data. Answers come
 * back through the non-const references, so they must be filled in before the call returns.
 */
#pragma once

#include "core/Variant.h"

#include <cstdint>
#include <string>

namespace host {

// Events of the main window to the course manager, in their declared order.
class frmMDIMainEvents {
public:
    virtual void Shutdown() = 0;
    virtual void GetProgressFileName(std::string& filename) = 0;
    virtual void NeedStudentName(std::string& newname) = 0;
    virtual void NeedLesson(const std::string& LessonID, const core::Variant& ToolId, const core::Variant& ToolClass) = 0;
    // Carries the frame's inner size, not its outer one.
    virtual void Resize(float& Width, float& Height) = 0;
    virtual void GetMenuPaths(std::string& MenuPath, std::string& MenuPCX, std::string& MenuRES) = 0;
    virtual void NeedResource(const std::string& resalias, core::Variant& msg) = 0;
    virtual void QueryResource(const std::string& resalias, std::int32_t action, core::Variant& msg) = 0;
    virtual void Progress(float& PercentDone) = 0;
    virtual void UserID() = 0;

protected:
    // Not virtual and protected: nobody can delete a listener through this interface, and the
    // window does not own it.
    ~frmMDIMainEvents() = default;
};

} // namespace host
