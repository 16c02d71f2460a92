#pragma once

#include "core/Variant.h"

#include <atomic>
#include <ole2.h>
#include <span>
#include <string>
#include <string_view>

namespace platform::system {

enum class InvokeKind { Method, PropertyGet, PropertyPut };

// The plumbing every automation object of ours shares: reference count, IUnknown and a late-bound
// IDispatch without a type library. Arguments arrive in declaration order as program values; those a
// caller passed by reference are written back after the member returns. An error raised by a member
// reaches the caller as an exception (DISP_E_EXCEPTION) carrying its number and description.
class DispatchServer : public IDispatch {
public:
    DispatchServer(const DispatchServer&) = delete;
    DispatchServer& operator=(const DispatchServer&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* parameters,
                                     VARIANT* result, EXCEPINFO* exception, UINT* argumentError) override;

protected:
    DispatchServer();
    virtual ~DispatchServer();

    // The member's id (at least 1), or DISPID_UNKNOWN when the object has no such member.
    virtual DISPID IdOf(std::string_view name) = 0;
    virtual core::Variant Call(DISPID id, InvokeKind kind, std::span<core::Variant> arguments) = 0;
    // Named in the exceptions the object raises.
    virtual std::string Source() const = 0;

private:
    std::atomic<ULONG> m_references{1};
};

} // namespace platform::system
