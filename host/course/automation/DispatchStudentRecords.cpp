/*
 * Carries student-record calls to an automation component by member name. Plain values go out as
 * Variants and results come back converted, while window positions stay Variants in both
 * directions. GetResPos differs from the rest because the component answers through its arguments,
 * and ClientResized is left to a shared helper that gets the same remote object.
 */
#include "host/course/automation/DispatchStudentRecords.h"

#include "host/course/automation/ClientSize.h"
#include "host/course_tree/MemberArguments.h"

#include <array>

namespace host {

using core::Variant;

DispatchStudentRecords::DispatchStudentRecords(platform::system::ComPointer<IDispatch> dispatch)
    : m_remote(std::move(dispatch)) {}

Variant DispatchStudentRecords::Attach(ICourseMgrListen& listener, const std::string& ObjID) {
    return m_remote.Attach(listener, ObjID);
}

void DispatchStudentRecords::GetResPos(const std::string& resalias, Variant& Left, Variant& Top,
                                       Variant& Width, Variant& Height) {
    // Slot 0 is the alias and slots 1 to 4 start with the caller's own values, so the component
    // sees what was passed in.
    std::array<Variant, 5> arguments{Variant::Text(resalias), Left, Top, Width, Height};
    m_remote.CallWithReferences("GetResPos", arguments);
    // The array holds copies, so without these assignments the caller would not see the
    // component's answer. If the call throws, they are skipped and the caller's four values stay
    // as they were.
    Left = arguments[1];
    Top = arguments[2];
    Width = arguments[3];
    Height = arguments[4];
}

void DispatchStudentRecords::LogResPos(const std::string& resalias, const Variant& Left, const Variant& Top,
                                       const Variant& Width, const Variant& Height) {
    m_remote.Call("LogResPos", {Variant::Text(resalias), Left, Top, Width, Height});
}

std::string DispatchStudentRecords::CurrentStudent() const {
    return TextArgument(m_remote.Get("CurrentStudent"));
}

void DispatchStudentRecords::SetCurrentStudent(const std::string& vData) {
    m_remote.Put("CurrentStudent", Variant::Text(vData));
}

std::string DispatchStudentRecords::StudentFolder(const std::string& studentName) {
    return TextArgument(m_remote.Call("StudentFolder", {Variant::Text(studentName)}));
}

bool DispatchStudentRecords::SelectStudent(bool atStartUp) {
    return m_remote.Call("SelectStudent", {Variant::Boolean(atStartUp)}).AsBoolean();
}

void DispatchStudentRecords::CloseRecords() {
    m_remote.Call("CloseRecords", {});
}

void DispatchStudentRecords::ClientResized(float& Width, float& Height) {
    ResizeThrough(m_remote, Width, Height);
}

} // namespace host
