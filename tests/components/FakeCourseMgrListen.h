#pragma once

#include "host/course/ICourseMgrListen.h"

#include <functional>
#include <string>
#include <vector>

namespace components::test {

// The course manager as a component sees it: every callback is one line of Calls(), for example
// "ErrorNotify(TOOLMGR, 8, LOADED)" or "Finished(RESMGR)", and a test may react to ShowMainMenu and Finished
// as the host does (the host closes the lesson when the tool manager asks for the menu).
class FakeCourseMgrListen final : public host::ICourseMgrListen {
public:
    explicit FakeCourseMgrListen(platform::FrameWindow* frame) : m_frame(frame) {}

    void Finished(const std::string& ObjID) override;
    void ShowMainMenu(const std::string& ObjID) override;
    void ErrorNotify(const std::string& ObjID, std::int32_t ErrorCode, const std::string& msg) override;
    void ConnectToResource(const core::Variant&, const std::string&) override {}
    void QueryResource(const std::string& resalias, std::int32_t action, const core::Variant& msg) override;
    void GetLastResPos(const std::string&, core::Variant&, core::Variant&, core::Variant&,
                       core::Variant&) override {}
    void LogLastResPos(const std::string&, const core::Variant&, const core::Variant&, const core::Variant&,
                       const core::Variant&) override {}
    std::int32_t MainHwnd() const override { return 0; }
    platform::FrameWindow* MainWin() const override { return m_frame; }
    std::string ID() const override { return "2"; }
    std::int32_t ClientWidth() const override { return ClientWidthTwips; }
    std::int32_t ClientHeight() const override { return ClientHeightTwips; }
    std::string CourseName() const override { return {}; }
    std::string UnitName() const override { return {}; }
    std::string ChapterName() const override { return {}; }
    std::string LessonName() const override { return {}; }
    std::string UnitNum() const override { return Unit; }
    std::string ChapterNum() const override { return "1"; }
    std::string LessonNum() const override { return Lesson; }
    std::string StudentName() const override { return Student; }

    const std::vector<std::string>& Calls() const { return m_calls; }

    std::int32_t ClientWidthTwips = 9600;
    std::int32_t ClientHeightTwips = 7200;
    std::string Unit = "1";
    std::string Lesson = "1";
    std::string Student = "Anna";
    std::function<void(const std::string& ObjID)> OnShowMainMenu;
    std::function<void(const std::string& ObjID)> OnFinished;

private:
    platform::FrameWindow* m_frame;
    std::vector<std::string> m_calls;
};

} // namespace components::test
