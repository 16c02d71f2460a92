#pragma once

#include "platform/system/automation/ComPointer.h"

#include <functional>
#include <string_view>

namespace components {

// The entry points of a component library that serves one class in process, as the system calls them: the
// class object of DllGetClassObject, which makes a new automation object for every CreateInstance, and the
// answer of DllCanUnloadNow.
class InprocServer {
public:
    using Make = std::function<platform::system::ComPointer<IDispatch>()>;

    // S_OK with the class object when wanted is classId ("{...}"), else CLASS_E_CLASSNOTAVAILABLE.
    static HRESULT GetClassObject(std::string_view classId, REFCLSID wanted, REFIID iid, void** object,
                                  Make make) noexcept;
    // S_OK when no object, class object or lock of the library is left and it never showed windows.
    static HRESULT CanUnloadNow() noexcept;
};

} // namespace components
