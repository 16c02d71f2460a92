#pragma once

#include "host/course/ICourseMgrListen.h"
#include "platform/system/automation/DispatchObject.h"

#include <functional>

namespace host {

// The host's listener as a component sees it when the host is an automation host: every member called by
// name on the IDispatch the host handed to Attach. The main window is reached by its handle, which the
// component's own platform turns into a frame it can place windows in.
class DispatchCourseMgrListen final : public ICourseMgrListen {
public:
    using FrameOfHandle = std::function<platform::FrameWindow*(std::int32_t handle)>;

    DispatchCourseMgrListen(platform::system::ComPointer<IDispatch> listener, FrameOfHandle frameOfHandle);

    void Finished(const std::string& ObjID) override;
    void ShowMainMenu(const std::string& ObjID) override;
    void ErrorNotify(const std::string& ObjID, std::int32_t ErrorCode, const std::string& msg) override;
    void ConnectToResource(const core::Variant& Tool, const std::string& resalias) override;
    void QueryResource(const std::string& resalias, std::int32_t action, const core::Variant& msg) override;
    void GetLastResPos(const std::string& resalias, core::Variant& Left, core::Variant& Top,
                       core::Variant& Width, core::Variant& Height) override;
    void LogLastResPos(const std::string& resalias, const core::Variant& Left, const core::Variant& Top,
                       const core::Variant& Width, const core::Variant& Height) override;
    std::int32_t MainHwnd() const override;
    platform::FrameWindow* MainWin() const override;
    std::string ID() const override;
    std::int32_t ClientWidth() const override;
    std::int32_t ClientHeight() const override;
    std::string CourseName() const override;
    std::string UnitName() const override;
    std::string ChapterName() const override;
    std::string LessonName() const override;
    std::string UnitNum() const override;
    std::string ChapterNum() const override;
    std::string LessonNum() const override;
    std::string StudentName() const override;

private:
    void Call(std::string_view member, std::initializer_list<core::Variant> arguments);
    std::string Text(std::string_view property) const;
    std::int32_t Integer(std::string_view property) const;

    mutable platform::system::DispatchObject m_listener;
    FrameOfHandle m_frameOfHandle;
};

} // namespace host
