#pragma once

#include "platform/system/automation/ComPointer.h"

#include <atomic>
#include <functional>

namespace platform::system {

// The class object of an in-process server: makes a new automation object for every CreateInstance. The
// objects it made keep their module loaded, as DllCanUnloadNow asks.
class ClassFactory final : public IClassFactory {
public:
    using Creator = std::function<ComPointer<IDispatch>()>;

    static ComPointer<IClassFactory> Create(Creator creator);
    // Objects and class objects of this module still alive, and locks taken by LockServer.
    static bool ModuleInUse();
    static void ObjectMade();
    static void ObjectGone();

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override;
    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override;

private:
    explicit ClassFactory(Creator creator);
    ~ClassFactory();

    Creator m_creator;
    std::atomic<ULONG> m_references{1};
};

} // namespace platform::system
