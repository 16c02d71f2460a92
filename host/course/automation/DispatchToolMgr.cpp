/*
 * Drives a tool manager over automation by passing tool and lesson calls on by member name. A
 * resize goes through a helper shared with the student-records adapter.
 */
#include "host/course/automation/DispatchToolMgr.h"

#include "host/course/automation/ClientSize.h"

namespace host {

using core::Variant;

DispatchToolMgr::DispatchToolMgr(platform::system::ComPointer<IDispatch> dispatch)
    : m_remote(std::move(dispatch)) {}

Variant DispatchToolMgr::Attach(ICourseMgrListen& listener, const std::string& ObjID) {
    return m_remote.Attach(listener, ObjID);
}

Variant DispatchToolMgr::LoadTool(const std::string& toolClass, const std::string& toolId) {
    // Class comes before id, and the component's answer is returned as it is, without a check that
    // a tool was loaded.
    return m_remote.Call("LoadTool", {Variant::Text(toolClass), Variant::Text(toolId)});
}

void DispatchToolMgr::RunLesson(const std::string& firstToolId) {
    m_remote.Call("RunLesson", {Variant::Text(firstToolId)});
}

void DispatchToolMgr::CloseLesson() {
    m_remote.Call("CloseLesson", {});
}

void DispatchToolMgr::ClientResized(float& Width, float& Height) {
    ResizeThrough(m_remote, Width, Height);
}

} // namespace host
