/*
 * Hands the system this library's class object and tells it whether the library may be unloaded.
 * Failures leave GetClassObject as HRESULTs, since an exception leaving a noexcept function would
 * end the process.
 */
#include "components/server/InprocServer.h"

#include "components/server/ComponentDesktop.h"
#include "platform/system/WideText.h"
#include "platform/system/automation/Bstr.h"
#include "platform/system/automation/ClassFactory.h"

#include <exception>
#include <string>

namespace components {

HRESULT InprocServer::GetClassObject(std::string_view classId, REFCLSID wanted, REFIID iid, void** object,
                                     Make make) noexcept {
    if (object == nullptr)
        return E_POINTER;
    *object = nullptr;
    try {
        std::wstring text = platform::system::WidenUtf8(classId);
        CLSID served{};
        if (FAILED(CLSIDFromString(text.data(), &served)) || !IsEqualCLSID(served, wanted))
            return CLASS_E_CLASSNOTAVAILABLE;
        const platform::system::ComPointer<IClassFactory> factory =
            platform::system::ClassFactory::Create(std::move(make));
        // QueryInterface takes a reference for the caller, so the class object outlives the local
        // pointer released on return.
        return factory->QueryInterface(iid, object);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (const std::exception&) {
        return E_UNEXPECTED;
    }
}

HRESULT InprocServer::CanUnloadNow() noexcept {
    // EverMade never turns false again, so after the first desktop the answer stays S_FALSE.
    if (platform::system::ClassFactory::ModuleInUse() || ComponentDesktop::EverMade())
        return S_FALSE;
    return S_OK;
}

} // namespace components
