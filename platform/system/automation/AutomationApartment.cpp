#include "platform/system/automation/AutomationApartment.h"

#include <ole2.h>

namespace platform::system {

// A thread already in an apartment (S_FALSE) still owes one uninitialise; one in another kind of apartment
// (RPC_E_CHANGED_MODE) owes none.
AutomationApartment::AutomationApartment() : m_initialised(SUCCEEDED(OleInitialize(nullptr))) {}

AutomationApartment::~AutomationApartment() {
    if (m_initialised)
        OleUninitialize();
}

} // namespace platform::system
