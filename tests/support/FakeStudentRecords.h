/*
 * Declares one class that serves under several names: instances on the same script share its state
 * and differ only in the name and the listener they hold.
 */
#pragma once

#include "ComponentScript.h"
#include "host/course/IStudentRecords.h"

namespace host {

// The student-records component, local or network, answering from the script.
class FakeStudentRecords : public IStudentRecords {
public:
    FakeStudentRecords(ComponentScript& script, std::string name)
        : m_script(script), m_name(std::move(name)) {}
    ~FakeStudentRecords() override;

    core::Variant Attach(ICourseMgrListen& listener, const std::string& ObjID) override;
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
    // Must outlive this object, whose destructor still logs to it.
    ComponentScript& m_script;
    // Goes with each call handed to the script, so that calls to local and network records can be
    // told apart.
    std::string m_name;
    // Not owned, and null until Attach.
    ICourseMgrListen* m_listener = nullptr;
};

} // namespace host
