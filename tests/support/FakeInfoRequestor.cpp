/*
 * Answers course-information queries from a shared script and hands each call to that script, so a
 * test decides the answers and can see what was asked. Methods with a scripted answer work it out
 * first and pass it along with the call. The mode switches and the opening and closing of a course
 * pass on only their arguments and change nothing here.
 */
#include "FakeInfoRequestor.h"

#include "platform/fake/LogText.h"

namespace host {

using platform::fake::Quote;

FakeInfoRequestor::~FakeInfoRequestor() {
    m_script.Log().Call(kName, "Destroy");
}

std::string FakeInfoRequestor::GetPath(const std::string& area, const std::string& kind) {
    const auto path = m_script.paths.find(kind);
    // A kind without a scripted path gives an empty string rather than an error. The area is
    // logged but plays no part in the lookup.
    const std::string answer = path == m_script.paths.end() ? std::string() : path->second;
    m_script.CallWithResult(kName, "GetPath", Quote(answer), area, kind);
    return answer;
}

std::string FakeInfoRequestor::CDRoot() {
    const std::string answer = m_script.NextCDRoot();
    m_script.CallWithResult(kName, "CDRoot", Quote(answer));
    return answer;
}

void FakeInfoRequestor::ServerMode(bool vData) {
    m_script.Call(kName, "ServerMode", vData);
}

void FakeInfoRequestor::LocalMode(bool vData) {
    m_script.Call(kName, "LocalMode", vData);
}

core::Variant FakeInfoRequestor::OpenCourse(const std::string& courseId, const std::string& programFolder) {
    m_script.Call(kName, "OpenCourse", courseId, programFolder);
    return core::Variant::Integer32(0);
}

void FakeInfoRequestor::CloseCourse(const std::string& courseId) {
    m_script.Call(kName, "CloseCourse", courseId);
}

core::Variant FakeInfoRequestor::MenuConfig() {
    m_script.CallWithResult(kName, "MenuConfig", m_script.menuConfig.ToString());
    return m_script.menuConfig;
}

core::Variant FakeInfoRequestor::TutorialConfig() {
    m_script.CallWithResult(kName, "TutorialConfig", m_script.tutorialConfig.ToString());
    return m_script.tutorialConfig;
}

} // namespace host
