#pragma once

#include "platform/system/automation/ComPointer.h"

#include <memory>
#include <oaidl.h>

namespace host {

class ICourseMgrListen;

// The course manager as an automation object handed to one component: every member of ICourseMgrListen by
// name (methods and read-only properties). A component may keep its reference longer than the host keeps
// the component; once the connection is dropped its calls fail with an error instead of reaching a course
// manager that may be gone.
class ListenerConnection {
public:
    explicit ListenerConnection(ICourseMgrListen& listener);
    ListenerConnection(const ListenerConnection&) = delete;
    ListenerConnection& operator=(const ListenerConnection&) = delete;
    ~ListenerConnection();

    IDispatch* Dispatch() const { return m_dispatch.Get(); }

private:
    std::shared_ptr<ICourseMgrListen*> m_listener;
    platform::system::ComPointer<IDispatch> m_dispatch;
};

} // namespace host
