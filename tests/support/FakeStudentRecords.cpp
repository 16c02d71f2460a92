/*
 * Plays the student records with state kept in the script instead of the object: the current
 * student and a single resource position live there, so two instances on one script see the same
 * values. Changes are handed to the script as calls before or after they are stored. SelectStudent
 * and CloseRecords end by letting the script react on the listener stored by Attach.
 */
#include "FakeStudentRecords.h"

#include "platform/fake/LogText.h"
#include "platform/system/FileSystem.h"

namespace host {

using platform::fake::Quote;
using platform::fake::Written;

FakeStudentRecords::~FakeStudentRecords() {
    m_script.Log().Call(m_name, "Destroy");
}

core::Variant FakeStudentRecords::Attach(ICourseMgrListen& listener, const std::string& ObjID) {
    m_script.Call(m_name, "Attach", Written{"CCourseMgr"}, ObjID);
    m_listener = &listener;
    return core::Variant::Integer32(0);
}

void FakeStudentRecords::GetResPos(const std::string& resalias, core::Variant& Left, core::Variant& Top,
                                   core::Variant& Width, core::Variant& Height) {
    const auto& place = m_script.resourcePlace;
    const std::string answer = place[0].ToString() + ", " + place[1].ToString() + ", " + place[2].ToString() +
                               ", " + place[3].ToString();
    // Passed on before the assignments below, so the arguments show what the caller sent in and
    // the answer what it gets back.
    m_script.CallWithResult(m_name, "GetResPos", answer, resalias, VariantText(Left), VariantText(Top),
                            VariantText(Width), VariantText(Height));
    Left = place[0];
    Top = place[1];
    Width = place[2];
    Height = place[3];
}

void FakeStudentRecords::LogResPos(const std::string& resalias, const core::Variant& Left,
                                   const core::Variant& Top, const core::Variant& Width,
                                   const core::Variant& Height) {
    m_script.Call(m_name, "LogResPos", resalias, VariantText(Left), VariantText(Top), VariantText(Width),
                  VariantText(Height));
    // One place serves all aliases: a position logged for one resource is what GetResPos then
    // returns for any other.
    m_script.resourcePlace = {Left, Top, Width, Height};
}

// Reads are frequent and answer from the script; only changes are logged.
std::string FakeStudentRecords::CurrentStudent() const {
    return m_script.currentStudent;
}

void FakeStudentRecords::SetCurrentStudent(const std::string& vData) {
    m_script.Call(m_name, "SetCurrentStudent", vData);
    m_script.currentStudent = vData;
}

std::string FakeStudentRecords::StudentFolder(const std::string& studentName) {
    // Plain concatenation, so studentsFolder must already end in a separator: with '/' as
    // separator, "s/" and "Ann" give "s/Ann/".
    const std::string folder = m_script.studentsFolder + studentName + platform::system::kPathSeparator;
    m_script.CallWithResult(m_name, "StudentFolder", Quote(folder), studentName);
    return folder;
}

bool FakeStudentRecords::SelectStudent(bool atStartUp) {
    const StudentChoice choice = m_script.NextStudentChoice();
    // A choice without a student leaves the current one as it was, whatever the result. The name
    // is stored before React, so a listener called from there already reads the new student.
    if (choice.student)
        m_script.currentStudent = *choice.student;
    m_script.CallWithResult(m_name, "SelectStudent", choice.result ? "true" : "false", atStartUp);
    m_script.React(m_name, "SelectStudent", m_listener);
    return choice.result;
}

void FakeStudentRecords::CloseRecords() {
    m_script.Call(m_name, "CloseRecords");
    m_script.React(m_name, "CloseRecords", m_listener);
}

void FakeStudentRecords::ClientResized(float& Width, float& Height) {
    m_script.Call(m_name, "ClientResized", Width, Height);
}

} // namespace host
