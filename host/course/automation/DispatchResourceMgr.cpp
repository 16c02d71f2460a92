/*
 * Forwards resource requests to an automation component by member name and leaves the listener
 * connection to RemoteComponent, which makes it in Attach.
 */
#include "host/course/automation/DispatchResourceMgr.h"

namespace host {

using core::Variant;

DispatchResourceMgr::DispatchResourceMgr(platform::system::ComPointer<IDispatch> dispatch)
    : m_remote(std::move(dispatch)) {}

Variant DispatchResourceMgr::Attach(ICourseMgrListen& listener, const std::string& ObjID) {
    return m_remote.Attach(listener, ObjID);
}

void DispatchResourceMgr::CloseAll() {
    m_remote.Call("CloseAll", {});
}

void DispatchResourceMgr::ResourceRequest(const std::string& resalias, std::int32_t action,
                                          const Variant& msg) {
    // The order is alias, action, message, and msg travels as the Variant the caller gave.
    m_remote.Call("ResourceRequest", {Variant::Text(resalias), Variant::Integer32(action), msg});
}

} // namespace host
