#pragma once

#include "core/Variant.h"
#include "host/course/Component.h"

#include <string>

namespace host {

// The course-information component, "InfoRequest.CInfoRequestor": where the course lives and what it
// contains. The component offers two interfaces; the first holds the paths and the course's opening and
// closing, the second the menu and tutorial configuration. One C++ class carries both, in that order.
class IInfoRequestor : public Component {
public:
    static constexpr const char* kProgId = "InfoRequest.CInfoRequestor";

    // A folder, ending with the path separator: ("MENU", "") menu, ("MENU", "PCX") pictures, ("MENU", "RES")
    // resources.
    virtual std::string GetPath(const std::string& area, const std::string& kind) = 0;
    // Root of the course disc, ending with the path separator.
    virtual std::string CDRoot() = 0;
    virtual void ServerMode(bool vData) = 0;
    virtual void LocalMode(bool vData) = 0;
    virtual core::Variant OpenCourse(const std::string& courseId, const std::string& programFolder) = 0;
    virtual void CloseCourse(const std::string& courseId) = 0;

    // The course list the main menu builds its items from.
    virtual core::Variant MenuConfig() = 0;
    virtual core::Variant TutorialConfig() = 0;
};

} // namespace host
