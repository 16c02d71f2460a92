/*
 * Hands tool-manager calls to the script without loading or running a tool. RunLesson and
 * CloseLesson then let the script react on the listener kept by Attach, which is null before that
 * and must outlive those reactions.
 */
#include "FakeToolMgr.h"

namespace host {

using platform::fake::Written;

FakeToolMgr::~FakeToolMgr() {
    m_script.Log().Call(kName, "Destroy");
}

core::Variant FakeToolMgr::Attach(ICourseMgrListen& listener, const std::string& ObjID) {
    m_script.Call(kName, "Attach", Written{"CCourseMgr"}, ObjID);
    m_listener = &listener;
    return core::Variant::Integer32(0);
}

core::Variant FakeToolMgr::LoadTool(const std::string& toolClass, const std::string& toolId) {
    m_script.Call(kName, "LoadTool", toolClass, toolId);
    // The answer is true for any class and id; it is not taken from the script.
    return core::Variant::Boolean(true);
}

void FakeToolMgr::RunLesson(const std::string& firstToolId) {
    m_script.Call(kName, "RunLesson", firstToolId);
    m_script.React(kName, "RunLesson", m_listener);
}

void FakeToolMgr::CloseLesson() {
    m_script.Call(kName, "CloseLesson");
    m_script.React(kName, "CloseLesson", m_listener);
}

void FakeToolMgr::ClientResized(float& Width, float& Height) {
    m_script.Call(kName, "ClientResized", Width, Height);
}

} // namespace host
