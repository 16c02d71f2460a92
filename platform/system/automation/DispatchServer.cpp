#include "platform/system/automation/DispatchServer.h"

#include "core/Error.h"
#include "platform/system/WideText.h"
#include "platform/system/automation/AutomationError.h"
#include "platform/system/automation/AutomationVariant.h"
#include "platform/system/automation/Bstr.h"
#include "platform/system/automation/ClassFactory.h"

#include <new>
#include <vector>

namespace platform::system {
namespace {

InvokeKind KindOf(WORD flags, UINT argumentCount) {
    if ((flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0)
        return InvokeKind::PropertyPut;
    // A caller that may mean either (a property read with arguments, say Score(2)) gets the method.
    if ((flags & DISPATCH_METHOD) != 0 || argumentCount > 0)
        return InvokeKind::Method;
    return InvokeKind::PropertyGet;
}

// DISPPARAMS hold the arguments last first.
std::vector<core::Variant> ArgumentsOf(const DISPPARAMS& parameters) {
    std::vector<core::Variant> arguments;
    arguments.reserve(parameters.cArgs);
    // The counter runs from cArgs down to 1 because an unsigned value cannot drop below zero to
    // end the loop. A property's new value, sent in slot 0, ends up last.
    for (UINT i = parameters.cArgs; i > 0; --i)
        arguments.push_back(FromAutomation(parameters.rgvarg[i - 1]));
    return arguments;
}

void WriteBackReferences(const std::vector<core::Variant>& arguments, DISPPARAMS& parameters) {
    for (UINT i = 0; i < parameters.cArgs; ++i) {
        // Undoes the reversal: with three arguments, argument 0 is in slot 2. The vector must
        // therefore still hold an entry for each of the cArgs slots after the call.
        VARIANT& target = parameters.rgvarg[parameters.cArgs - 1 - i];
        if ((target.vt & VT_BYREF) != 0)
            WriteBack(arguments[i], target);
    }
}

bool NamedArgumentsOk(const DISPPARAMS& parameters, InvokeKind kind) {
    // A write needs exactly one named argument, the new value; the other kinds accept none.
    if (parameters.cNamedArgs == 0)
        return kind != InvokeKind::PropertyPut;
    return kind == InvokeKind::PropertyPut && parameters.cNamedArgs == 1 &&
           parameters.rgdispidNamedArgs[0] == DISPID_PROPERTYPUT;
}

} // namespace

// Every live object keeps its module loaded.
DispatchServer::DispatchServer() {
    ClassFactory::ObjectMade();
}

DispatchServer::~DispatchServer() {
    ClassFactory::ObjectGone();
}

HRESULT DispatchServer::QueryInterface(REFIID iid, void** object) {
    if (object == nullptr)
        return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch)) {
        *object = static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG DispatchServer::AddRef() {
    return ++m_references;
}

ULONG DispatchServer::Release() {
    const ULONG left = --m_references;
    if (left == 0)
        delete this;
    return left;
}

// A count of zero says that no type information is offered, in keeping with GetTypeInfo, so
// clients have to bind by name.
HRESULT DispatchServer::GetTypeInfoCount(UINT* count) {
    if (count == nullptr)
        return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT DispatchServer::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
    if (info != nullptr)
        *info = nullptr;
    return DISP_E_BADINDEX;
}

HRESULT DispatchServer::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
    if (names == nullptr || ids == nullptr || count == 0)
        return E_INVALIDARG;
    try {
        ids[0] = IdOf(NarrowToUtf8(names[0]));
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    // Our members take no named arguments.
    for (UINT i = 1; i < count; ++i)
        ids[i] = DISPID_UNKNOWN;
    return ids[0] == DISPID_UNKNOWN || count > 1 ? DISP_E_UNKNOWNNAME : S_OK;
}

HRESULT DispatchServer::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                               EXCEPINFO* exception, UINT*) {
    if (parameters == nullptr)
        return E_INVALIDARG;
    const InvokeKind kind = KindOf(flags, parameters->cArgs - parameters->cNamedArgs);
    if (!NamedArgumentsOk(*parameters, kind))
        return DISP_E_NONAMEDARGS;
    try {
        std::vector<core::Variant> arguments = ArgumentsOf(*parameters);
        const core::Variant value = Call(id, kind, arguments);
        // Done before the result is stored, so a failed write-back leaves the caller's result
        // untouched.
        WriteBackReferences(arguments, *parameters);
        if (result != nullptr)
            ToAutomation(value, result);
        return S_OK;
    } catch (const core::Error& error) {
        FillException(error, Source(), exception);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        FillException(core::Error::Standard(core::ErrorNumber::kInternalError), Source(), exception);
    }
    // Reached from the two handlers that fill the EXCEPINFO; this code tells the caller to read
    // the error from there.
    return DISP_E_EXCEPTION;
}

} // namespace platform::system
