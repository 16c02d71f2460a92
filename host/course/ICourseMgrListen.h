/*
 * Gives a component a way to report to its host and to ask where it is running, without depending
 * on the host's own class. Notifications, resource requests and read-only queries share one table,
 * and DispatchCourseMgrListen implements it for hosts reached through automation.
 */
#pragma once

#include "core/Variant.h"
#include "platform/Types.h"

#include <cstdint>
#include <string>

namespace platform {
class FrameWindow;
}

namespace host {

// The callback interface the course manager offers every outside component, members in slot order.
class ICourseMgrListen {
public:
    // A member inserted between the others shifts the slots that already compiled components call
    // through.
    virtual void Finished(const std::string& ObjID) = 0;
    virtual void ShowMainMenu(const std::string& ObjID) = 0;
    virtual void ErrorNotify(const std::string& ObjID, std::int32_t ErrorCode, const std::string& msg) = 0;
    virtual void ConnectToResource(const core::Variant& Tool, const std::string& resalias) = 0;
    virtual void QueryResource(const std::string& resalias, std::int32_t action,
                               const core::Variant& msg) = 0;
    virtual void GetLastResPos(const std::string& resalias, core::Variant& Left, core::Variant& Top,
                               core::Variant& Width, core::Variant& Height) = 0;
    virtual void LogLastResPos(const std::string& resalias, const core::Variant& Left,
                               const core::Variant& Top, const core::Variant& Width,
                               const core::Variant& Height) = 0;
    virtual std::int32_t MainHwnd() const = 0;
    // Can be null: the automation adapter returns that when it has no frame lookup.
    virtual platform::FrameWindow* MainWin() const = 0;
    virtual std::string ID() const = 0;
    virtual std::int32_t ClientWidth() const = 0;
    virtual std::int32_t ClientHeight() const = 0;
    virtual std::string CourseName() const = 0;
    virtual std::string UnitName() const = 0;
    virtual std::string ChapterName() const = 0;
    virtual std::string LessonName() const = 0;
    virtual std::string UnitNum() const = 0;
    virtual std::string ChapterNum() const = 0;
    virtual std::string LessonNum() const = 0;
    virtual std::string StudentName() const = 0;

protected:
    // Protected and not virtual, so a component cannot delete the listener it was lent through
    // this interface.
    ~ICourseMgrListen() = default;
};

} // namespace host
