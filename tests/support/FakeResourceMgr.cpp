/*
 * Hands resource-manager calls to the script, and lets it react to CloseAll and ResourceRequest on
 * the listener that Attach stored. The call is passed on before the reaction, so it comes ahead of
 * whatever the reaction sets off.
 */
#include "FakeResourceMgr.h"

namespace host {

using platform::fake::Written;

FakeResourceMgr::~FakeResourceMgr() {
    m_script.Log().Call(kName, "Destroy");
}

core::Variant FakeResourceMgr::Attach(ICourseMgrListen& listener, const std::string& ObjID) {
    m_script.Call(kName, "Attach", Written{"CCourseMgr"}, ObjID);
    // Only the address is kept: the listener must outlive later reactions, and is null until this
    // point.
    m_listener = &listener;
    return core::Variant::Integer32(0);
}

void FakeResourceMgr::CloseAll() {
    m_script.Call(kName, "CloseAll");
    m_script.React(kName, "CloseAll", m_listener);
}

void FakeResourceMgr::ResourceRequest(const std::string& resalias, std::int32_t action,
                                      const core::Variant& msg) {
    m_script.Call(kName, "ResourceRequest", resalias, action, VariantText(msg));
    m_script.React(kName, "ResourceRequest", m_listener);
}

} // namespace host
