#pragma once

#include "core/Variant.h"

#include <ole2.h>

namespace platform::system {

// Owns one VARIANT and clears it.
class OwnedVariant {
public:
    OwnedVariant() { VariantInit(&m_value); }
    OwnedVariant(const OwnedVariant&) = delete;
    OwnedVariant& operator=(const OwnedVariant&) = delete;
    ~OwnedVariant() { VariantClear(&m_value); }

    VARIANT* Get() { return &m_value; }
    const VARIANT& Value() const { return m_value; }
    // Hands the value to a caller that clears it.
    VARIANT Detach();

private:
    VARIANT m_value;
};

// The one mapping between the program's values and automation VARIANTs:
//   Empty <-> VT_EMPTY, Missing <-> VT_ERROR DISP_E_PARAMNOTFOUND, Boolean <-> VT_BOOL (true is -1),
//   Integer16 <-> VT_I2, Integer32 <-> VT_I4, Single <-> VT_R4, Double <-> VT_R8, Date <-> VT_DATE,
//   Text (UTF-8) <-> VT_BSTR (UTF-16), Object <-> VT_DISPATCH, Array <-> one-dimensional SAFEARRAY of
//   VARIANT keeping its lower bound.
// Coming in, references are followed, the other integer types widen to Integer32 when they fit, currency and
// decimals become Double, VT_NULL is Empty and arrays of any element type are read element by element.
// A value that has no counterpart raises Error 13.
void ToAutomation(const core::Variant& value, VARIANT* target);
core::Variant FromAutomation(const VARIANT& value);

// Stores a value into an argument passed by reference (VT_BYREF), converting to the type the caller gave;
// a plain VARIANT is replaced.
void WriteBack(const core::Variant& value, VARIANT& target);

} // namespace platform::system
