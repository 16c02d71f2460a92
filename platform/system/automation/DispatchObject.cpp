#include "platform/system/automation/DispatchObject.h"

#include "core/Error.h"
#include "platform/system/WideText.h"
#include "platform/system/automation/AutomationError.h"
#include "platform/system/automation/AutomationVariant.h"
#include "platform/system/automation/Bstr.h"

#include <vector>

namespace platform::system {
namespace {

// Arguments as DISPPARAMS want them: converted, last first, cleared when the call is over.
class ArgumentList {
public:
    explicit ArgumentList(std::span<const core::Variant> arguments) : m_values(arguments.size()) {
        // Slots are filled back to front: of three arguments, the first goes to slot 2 and the
        // last to slot 0. Value undoes the reversal.
        for (size_t i = 0; i < arguments.size(); ++i)
            ToAutomation(arguments[i], &m_values[arguments.size() - 1 - i]);
    }
    ArgumentList(const ArgumentList&) = delete;
    ArgumentList& operator=(const ArgumentList&) = delete;
    ~ArgumentList() {
        for (VARIANT& value : m_values)
            VariantClear(&value);
    }

    VARIANT* Data() { return m_values.empty() ? nullptr : m_values.data(); }
    UINT Count() const { return static_cast<UINT>(m_values.size()); }
    const VARIANT& Value(size_t declarationIndex) const {
        return m_values[m_values.size() - 1 - declarationIndex];
    }

private:
    std::vector<VARIANT> m_values;
};

// Each argument passed as a reference to a VARIANT the list owns.
class ReferenceList {
public:
    // The references own nothing and need no clearing; they point into values, which must outlive
    // this list. The two reversals cancel out, so slot i here refers to slot i there.
    explicit ReferenceList(const ArgumentList& values) : m_references(values.Count()) {
        for (size_t i = 0; i < m_references.size(); ++i) {
            VariantInit(&m_references[i]);
            m_references[i].vt = VT_BYREF | VT_VARIANT;
            m_references[i].pvarVal = const_cast<VARIANT*>(&values.Value(m_references.size() - 1 - i));
        }
    }
    VARIANT* Data() { return m_references.empty() ? nullptr : m_references.data(); }
    UINT Count() const { return static_cast<UINT>(m_references.size()); }

private:
    std::vector<VARIANT> m_references;
};

} // namespace

DispatchObject::DispatchObject(ComPointer<IDispatch> dispatch) : m_dispatch(std::move(dispatch)) {
    // Rejecting null here lets the other methods use m_dispatch without a check.
    if (!m_dispatch)
        throw core::Error::Standard(core::ErrorNumber::kObjectRequired);
}

std::string DispatchObject::TypeName() const {
    ITypeInfo* info = nullptr;
    // Type information is optional for a server, so its absence gives a general name instead of an
    // error.
    if (FAILED(m_dispatch->GetTypeInfo(0, LOCALE_USER_DEFAULT, &info)) || info == nullptr)
        return "Object";
    const ComPointer<ITypeInfo> held = ComPointer<ITypeInfo>::Adopt(info);
    Bstr name;
    if (FAILED(held->GetDocumentation(MEMBERID_NIL, name.Receive(), nullptr, nullptr, nullptr)))
        return "Object";
    return Bstr::ToUtf8(name.Get());
}

core::Variant DispatchObject::GetMember(std::string_view name) const {
    DISPPARAMS parameters{nullptr, nullptr, 0, 0};
    return Invoke(name, DISPATCH_PROPERTYGET, parameters);
}

core::Variant DispatchObject::CallMember(std::string_view name, std::span<const core::Variant> arguments) {
    ArgumentList values(arguments);
    DISPPARAMS parameters{values.Data(), nullptr, values.Count(), 0};
    // Both flags are sent because a late-bound caller cannot tell a method from a property with
    // arguments; the server picks.
    return Invoke(name, DISPATCH_METHOD | DISPATCH_PROPERTYGET, parameters);
}

void DispatchObject::SetMember(std::string_view name, const core::Variant& value) {
    ArgumentList values(std::span<const core::Variant>(&value, 1));
    // A property write labels the new value with DISPID_PROPERTYPUT as its one named argument;
    // DispatchServer, for one, refuses a write without it.
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS parameters{values.Data(), &named, 1, 1};
    Invoke(name, DISPATCH_PROPERTYPUT, parameters);
}

core::Variant DispatchObject::CallWithReferences(std::string_view name, std::span<core::Variant> arguments) {
    ArgumentList values(arguments);
    ReferenceList references(values);
    DISPPARAMS parameters{references.Data(), nullptr, references.Count(), 0};
    core::Variant result = Invoke(name, DISPATCH_METHOD, parameters);
    // The member wrote into the VARIANTs owned by values, so the results are fetched from there in
    // declaration order. If Invoke throws, the caller's arguments keep their old values.
    for (size_t i = 0; i < arguments.size(); ++i)
        arguments[i] = FromAutomation(values.Value(i));
    return result;
}

DISPID DispatchObject::IdOf(std::string_view name) const {
    if (const auto known = m_ids.find(name); known != m_ids.end())
        return known->second;
    std::wstring wide = WidenUtf8(name);
    LPOLESTR names[] = {wide.data()};
    DISPID id = DISPID_UNKNOWN;
    const HRESULT result = m_dispatch->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
    if (FAILED(result)) {
        EXCEPINFO none{};
        throw ErrorOfInvoke(result, none, name);
    }
    m_ids.emplace(std::string(name), id);
    return id;
}

core::Variant DispatchObject::Invoke(std::string_view name, WORD flags, DISPPARAMS& parameters) const {
    const DISPID id = IdOf(name);
    OwnedVariant result;
    EXCEPINFO exception{};
    UINT argumentError = 0;
    const HRESULT outcome = m_dispatch->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters,
                                               result.Get(), &exception, &argumentError);
    // ErrorOfInvoke also frees the strings of a raised exception, so nothing is left to release
    // here.
    if (FAILED(outcome))
        throw ErrorOfInvoke(outcome, exception, name);
    // A member that returns nothing leaves the result VT_EMPTY, which is read as Empty.
    return FromAutomation(result.Value());
}

} // namespace platform::system
