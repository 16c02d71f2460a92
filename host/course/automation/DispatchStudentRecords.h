/*
 * Presents an automation object as an IStudentRecords. Attach gives the component its listener,
 * and the other methods use the same remote object.
 */
#pragma once

#include "host/course/IStudentRecords.h"
#include "host/course/automation/RemoteComponent.h"

namespace host {

// A student-records component reached through automation.
class DispatchStudentRecords final : public IStudentRecords {
public:
    explicit DispatchStudentRecords(platform::system::ComPointer<IDispatch> dispatch);

    core::Variant Attach(ICourseMgrListen& listener, const std::string& ObjID) override;
    // The four position arguments are both input and output, and a component may put a Variant of
    // another type in them.
    void GetResPos(const std::string& resalias, core::Variant& Left, core::Variant& Top, core::Variant& Width,
                   core::Variant& Height) override;
    void LogResPos(const std::string& resalias, const core::Variant& Left, const core::Variant& Top,
                   const core::Variant& Width, const core::Variant& Height) override;
    std::string CurrentStudent() const override;
    void SetCurrentStudent(const std::string& vData) override;
    std::string StudentFolder(const std::string& studentName) override;
    bool SelectStudent(bool atStartUp) override;
    void CloseRecords() override;
    void ClientResized(float& Width, float& Height) override;

private:
    // CurrentStudent is const yet still asks the component, which works because
    // RemoteComponent::Get is const.
    RemoteComponent m_remote;
};

} // namespace host
