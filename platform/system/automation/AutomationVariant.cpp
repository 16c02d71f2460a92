/*
 * Converts values between core::Variant and automation VARIANTs. ToAutomation and FromAutomation
 * switch on the type and recurse for array elements, FromAutomation also through references;
 * WriteBack builds on ToAutomation to store a value in a caller's argument. Objects are not copied
 * but wrapped or shared, with a COM reference for each holder. Failures are thrown as core::Error,
 * or as std::bad_alloc when an array or string cannot be created, and temporaries sit in owning
 * types so that a throw releases them.
 */
#include "platform/system/automation/AutomationVariant.h"

#include "core/Error.h"
#include "core/Object.h"
#include "platform/system/automation/AutomationError.h"
#include "platform/system/automation/Bstr.h"
#include "platform/system/automation/ComPointer.h"
#include "platform/system/automation/DispatchObject.h"
#include "platform/system/automation/ObjectDispatch.h"

#include <limits>
#include <new>
#include <vector>

namespace platform::system {
namespace {

[[noreturn]] void ThrowTypeMismatch() {
    throw core::Error::Standard(core::ErrorNumber::kTypeMismatch);
}

// Turns a failed OLE call into its mapped core::Error, so DISP_E_OVERFLOW becomes an overflow
// error. No member is involved, hence the empty name and exception.
void Check(HRESULT result) {
    if (FAILED(result)) {
        EXCEPINFO none{};
        throw ErrorOfInvoke(result, none, {});
    }
}

// Owns a SAFEARRAY until it is handed to a VARIANT.
class OwnedArray {
public:
    explicit OwnedArray(SAFEARRAY* array) : m_array(array) {
        if (m_array == nullptr)
            throw std::bad_alloc();
    }
    OwnedArray(const OwnedArray&) = delete;
    OwnedArray& operator=(const OwnedArray&) = delete;
    ~OwnedArray() {
        if (m_array != nullptr)
            SafeArrayDestroy(m_array);
    }
    SAFEARRAY* Get() const { return m_array; }
    SAFEARRAY* Detach() { return std::exchange(m_array, nullptr); }

private:
    SAFEARRAY* m_array;
};

// Builds a one-dimensional array whose indexes start at the value's own lower bound: three
// elements with lower bound 1 go to indexes 1, 2 and 3. If an element cannot be converted, the
// owner destroys the array built so far.
SAFEARRAY* ArrayToAutomation(const core::Variant& value) {
    const std::vector<core::Variant>& elements = value.ArrayElements();
    SAFEARRAYBOUND bound{static_cast<ULONG>(elements.size()), value.ArrayLowerBound()};
    OwnedArray array(SafeArrayCreate(VT_VARIANT, 1, &bound));
    LONG index = value.ArrayLowerBound();
    for (const core::Variant& element : elements) {
        OwnedVariant converted;
        ToAutomation(element, converted.Get());
        // SafeArrayPutElement stores a copy, so converted still owns its value and clears it on
        // each pass.
        Check(SafeArrayPutElement(array.Get(), &index, converted.Get()));
        ++index;
    }
    return array.Detach();
}

IDispatch* DispatchOf(const core::Variant& value) {
    const std::shared_ptr<core::Object> object = value.AsObject();
    if (object == nullptr)
        return nullptr;
    // An object that came from automation goes back as its own interface instead of being wrapped
    // again. Either way the caller gets one reference, which the VARIANT releases when it is
    // cleared.
    if (const auto* remote = dynamic_cast<const DispatchObject*>(object.get()))
        return ComPointer<IDispatch>::Share(remote->Interface()).Detach();
    return ObjectDispatch::Create(object).Detach();
}

core::Variant ObjectFromDispatch(IDispatch* dispatch) {
    if (dispatch == nullptr)
        return core::Variant::FromObject(nullptr);
    // The VARIANT keeps its own reference, so the wrapper takes another. The same pointer
    // converted twice gives two separate wrappers.
    return core::Variant::FromObject(
        std::make_shared<DispatchObject>(ComPointer<IDispatch>::Share(dispatch)));
}

core::Variant ObjectFromUnknown(IUnknown* unknown) {
    if (unknown == nullptr)
        return core::Variant::FromObject(nullptr);
    IDispatch* dispatch = nullptr;
    if (FAILED(unknown->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch))))
        ThrowTypeMismatch();
    // QueryInterface returned a counted reference; held releases it after the wrapper has taken
    // its own.
    const ComPointer<IDispatch> held = ComPointer<IDispatch>::Adopt(dispatch);
    return ObjectFromDispatch(held.Get());
}

// Narrows to 32 bits or raises an overflow: 2147483647 passes, 2147483648 does not.
core::Variant Integer(long long number) {
    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max())
        throw core::Error::Standard(core::ErrorNumber::kOverflow);
    return core::Variant::Integer32(static_cast<int32_t>(number));
}

core::Variant ArrayFromAutomation(SAFEARRAY* array, VARTYPE elementType) {
    if (array == nullptr || SafeArrayGetDim(array) != 1)
        ThrowTypeMismatch();
    LONG lower = 0;
    LONG upper = -1;
    Check(SafeArrayGetLBound(array, 1, &lower));
    Check(SafeArrayGetUBound(array, 1, &upper));
    std::vector<core::Variant> elements;
    // An empty array has an upper bound one below its lower bound, such as 0 and -1, so nothing is
    // reserved and the loop does not run.
    elements.reserve(upper >= lower ? static_cast<size_t>(upper - lower + 1) : 0);
    for (LONG index = lower; index <= upper; ++index) {
        OwnedVariant element;
        if (elementType == VT_VARIANT) {
            Check(SafeArrayGetElement(array, &index, element.Get()));
        } else {
            // The element's value lands where a VARIANT of that type keeps it.
            Check(SafeArrayGetElement(array, &index, &element.Get()->llVal));
            // Set only after the copy has succeeded; from here on the destructor knows what to
            // release, such as a copied string.
            element.Get()->vt = elementType;
        }
        elements.push_back(FromAutomation(element.Value()));
    }
    return core::Variant::Array(lower, std::move(elements));
}

core::Variant ByReferenceFromAutomation(const VARIANT& value) {
    // A referenced VARIANT is read in place and may itself hold an array or a further reference.
    // For other types VariantCopyInd makes a plain copy without VT_BYREF, so the recursion does
    // not come back here.
    if ((value.vt & ~VT_BYREF) == VT_VARIANT)
        return FromAutomation(*value.pvarVal);
    OwnedVariant plain;
    Check(VariantCopyInd(plain.Get(), const_cast<VARIANT*>(&value)));
    return FromAutomation(plain.Value());
}

template <class Value> void Store(Value* target, Value value) {
    if (target == nullptr)
        ThrowTypeMismatch();
    *target = value;
}

} // namespace

VARIANT OwnedVariant::Detach() {
    VARIANT value = m_value;
    // Emptying the member keeps the destructor from clearing what the caller now owns.
    VariantInit(&m_value);
    return value;
}

void ToAutomation(const core::Variant& value, VARIANT* target) {
    // This initialises without clearing, so the target must not hold anything that still needs
    // freeing.
    VariantInit(target);
    switch (value.Kind()) {
    case core::VariantKind::Empty:
        return;
    case core::VariantKind::Missing:
        target->vt = VT_ERROR;
        target->scode = DISP_E_PARAMNOTFOUND;
        return;
    case core::VariantKind::Boolean:
        target->vt = VT_BOOL;
        target->boolVal = value.AsBoolean() ? VARIANT_TRUE : VARIANT_FALSE;
        return;
    case core::VariantKind::Integer16:
        target->vt = VT_I2;
        target->iVal = value.AsInteger16();
        return;
    case core::VariantKind::Integer32:
        target->vt = VT_I4;
        target->lVal = value.AsInteger32();
        return;
    case core::VariantKind::Single:
        target->vt = VT_R4;
        target->fltVal = value.AsSingle();
        return;
    case core::VariantKind::Double:
        target->vt = VT_R8;
        target->dblVal = value.AsDouble();
        return;
    case core::VariantKind::Date:
        target->vt = VT_DATE;
        target->date = value.AsDate();
        return;
    case core::VariantKind::Text:
        // Here and in the object and array cases the conversion runs before the type is set: if it
        // throws, the target is still VT_EMPTY and clearing it frees nothing.
        target->bstrVal = Bstr(value.AsText()).Detach();
        target->vt = VT_BSTR;
        return;
    case core::VariantKind::Object:
        target->pdispVal = DispatchOf(value);
        target->vt = VT_DISPATCH;
        return;
    case core::VariantKind::Array:
        target->parray = ArrayToAutomation(value);
        target->vt = VT_ARRAY | VT_VARIANT;
        return;
    }
    ThrowTypeMismatch();
}

core::Variant FromAutomation(const VARIANT& value) {
    // References are tested first because a reference to an array carries both flags.
    if ((value.vt & VT_BYREF) != 0)
        return ByReferenceFromAutomation(value);
    if ((value.vt & VT_ARRAY) != 0)
        return ArrayFromAutomation(value.parray, value.vt & ~VT_ARRAY);
    switch (value.vt) {
    case VT_EMPTY:
    case VT_NULL:
        return core::Variant::Empty();
    case VT_ERROR:
        // Automation marks an omitted optional argument with this code; other error codes are kept
        // as plain numbers.
        if (value.scode == DISP_E_PARAMNOTFOUND)
            return core::Variant::Missing();
        return core::Variant::Integer32(value.scode);
    case VT_BOOL:
        return core::Variant::Boolean(value.boolVal != VARIANT_FALSE);
    case VT_I1:
        return core::Variant::Integer16(value.cVal);
    case VT_UI1:
        return core::Variant::Integer16(value.bVal);
    case VT_I2:
        return core::Variant::Integer16(value.iVal);
    case VT_UI2:
        return core::Variant::Integer32(value.uiVal);
    case VT_I4:
    case VT_INT:
        return core::Variant::Integer32(value.lVal);
    case VT_UI4:
    case VT_UINT:
        return Integer(value.ulVal);
    case VT_I8:
        return Integer(value.llVal);
    case VT_UI8:
        // Checked before the cast to signed, which would turn 18446744073709551615 into -1 and let
        // it pass the range check.
        if (value.ullVal > static_cast<ULONGLONG>(std::numeric_limits<int32_t>::max()))
            throw core::Error::Standard(core::ErrorNumber::kOverflow);
        return Integer(static_cast<long long>(value.ullVal));
    case VT_R4:
        return core::Variant::Single(value.fltVal);
    case VT_R8:
        return core::Variant::Double(value.dblVal);
    case VT_DATE:
        return core::Variant::Date(value.date);
    case VT_CY:
    case VT_DECIMAL: {
        OwnedVariant converted;
        Check(VariantChangeType(converted.Get(), const_cast<VARIANT*>(&value), 0, VT_R8));
        return core::Variant::Double(converted.Value().dblVal);
    }
    case VT_BSTR:
        return core::Variant::Text(Bstr::ToUtf8(value.bstrVal));
    case VT_DISPATCH:
        return ObjectFromDispatch(value.pdispVal);
    case VT_UNKNOWN:
        return ObjectFromUnknown(value.punkVal);
    default:
        ThrowTypeMismatch();
    }
}

// The value is converted before the target is touched, so one that cannot be converted leaves the
// old contents in place.
void WriteBack(const core::Variant& value, VARIANT& target) {
    OwnedVariant converted;
    ToAutomation(value, converted.Get());
    if ((target.vt & VT_BYREF) == 0) {
        VariantClear(&target);
        target = converted.Detach();
        return;
    }
    const VARTYPE type = target.vt & ~VT_BYREF;
    if (type == VT_VARIANT) {
        VariantClear(target.pvarVal);
        *target.pvarVal = converted.Detach();
        return;
    }
    OwnedVariant typed;
    // The caller's storage has a fixed type, so the value is coerced to it: Integer32 7 for a
    // VT_R8 reference is stored as 7.0, while text that is no number raises a type mismatch.
    Check(VariantChangeType(typed.Get(), converted.Get(), 0, type));
    switch (type) {
    case VT_BOOL:
        return Store(target.pboolVal, typed.Value().boolVal);
    case VT_I2:
        return Store(target.piVal, typed.Value().iVal);
    case VT_I4:
        return Store(target.plVal, typed.Value().lVal);
    case VT_R4:
        return Store(target.pfltVal, typed.Value().fltVal);
    case VT_R8:
        return Store(target.pdblVal, typed.Value().dblVal);
    case VT_DATE:
        return Store(target.pdate, typed.Value().date);
    case VT_BSTR:
        if (target.pbstrVal == nullptr)
            ThrowTypeMismatch();
        // The old string is freed because its pointer is about to be overwritten; the new one is
        // handed over without another copy.
        SysFreeString(*target.pbstrVal);
        *target.pbstrVal = typed.Detach().bstrVal;
        return;
    case VT_DISPATCH:
        if (target.ppdispVal == nullptr)
            ThrowTypeMismatch();
        // The new reference was counted before this release, so writing back the object already
        // stored there does not destroy it.
        if (*target.ppdispVal != nullptr)
            (*target.ppdispVal)->Release();
        *target.ppdispVal = typed.Detach().pdispVal;
        return;
    default:
        ThrowTypeMismatch();
    }
}

} // namespace platform::system
