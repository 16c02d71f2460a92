/*
 * Turns course-information calls into automation calls made by member name on one remote object,
 * wrapping arguments as Variants and converting text results back to strings. Nothing is cached,
 * so a repeated read asks the component again.
 */
#include "host/course/automation/DispatchInfoRequestor.h"

#include "host/course_tree/MemberArguments.h"

namespace host {

using core::Variant;

DispatchInfoRequestor::DispatchInfoRequestor(platform::system::ComPointer<IDispatch> dispatch)
    : m_remote(std::move(dispatch)) {}

std::string DispatchInfoRequestor::GetPath(const std::string& area, const std::string& kind) {
    // Arguments are passed by position, area before kind.
    return TextArgument(m_remote.Call("GetPath", {Variant::Text(area), Variant::Text(kind)}));
}

std::string DispatchInfoRequestor::CDRoot() {
    return TextArgument(m_remote.Get("CDRoot"));
}

void DispatchInfoRequestor::ServerMode(bool vData) {
    // The mode is written as a property, while OpenCourse and CloseCourse are method calls.
    m_remote.Put("ServerMode", Variant::Boolean(vData));
}

void DispatchInfoRequestor::LocalMode(bool vData) {
    m_remote.Put("LocalMode", Variant::Boolean(vData));
}

Variant DispatchInfoRequestor::OpenCourse(const std::string& courseId, const std::string& programFolder) {
    // The component's result is handed back unconverted, so the caller has to interpret the
    // Variant.
    return m_remote.Call("OpenCourse", {Variant::Text(courseId), Variant::Text(programFolder)});
}

void DispatchInfoRequestor::CloseCourse(const std::string& courseId) {
    m_remote.Call("CloseCourse", {Variant::Text(courseId)});
}

Variant DispatchInfoRequestor::MenuConfig() {
    return m_remote.Get("MenuConfig");
}

Variant DispatchInfoRequestor::TutorialConfig() {
    return m_remote.Get("TutorialConfig");
}

} // namespace host
