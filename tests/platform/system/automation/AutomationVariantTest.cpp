/*
 * Checks the conversion between the program's own variants and automation VARIANTs in both
 * directions. A parameterized test sends one value of each listed kind out and back, while the
 * tests after it look at the automation side directly: bit patterns, UTF-16 text, array bounds and
 * objects. The last ones build VARIANTs by hand, as a foreign caller would, and check how they are
 * read and how results are written back through references.
 */
#include "platform/system/automation/AutomationVariant.h"

#include "core/Error.h"
#include "core/Object.h"
#include "core/Text.h"
#include "platform/system/automation/Bstr.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace platform::system {
namespace {

using core::Variant;

// Knows a single member, matched without regard to case; other names go to the base class.
class NamedObject : public core::Object {
public:
    std::string TypeName() const override { return "CToolItem"; }
    Variant GetMember(std::string_view name) const override {
        if (core::EqualsNoCase(name, "Title"))
            return Variant::Text("Listening");
        return Object::GetMember(name);
    }
};

struct RoundTrip {
    const char* name;
    Variant value;
    VARTYPE automationType;
};

class AutomationVariantRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(AutomationVariantRoundTrip, KeepsKindAndValue) {
    OwnedVariant automation;
    ToAutomation(GetParam().value, automation.Get());
    // The automation type is checked between the two conversions, since a wrong type could still
    // convert back to an equal value.
    EXPECT_EQ(automation.Value().vt, GetParam().automationType);
    EXPECT_EQ(FromAutomation(automation.Value()), GetParam().value);
}

// The values sit where a conversion could lose something: the lowest 16-bit and highest 32-bit
// integer, text with two- and three-byte UTF-8 characters, empty text, and arrays with lower
// bounds 0, 1 and 5, nested or without elements.
INSTANTIATE_TEST_SUITE_P(
    Kinds, AutomationVariantRoundTrip,
    testing::Values(
        RoundTrip{"Empty", Variant::Empty(), VT_EMPTY}, RoundTrip{"Missing", Variant::Missing(), VT_ERROR},
        RoundTrip{"True", Variant::Boolean(true), VT_BOOL},
        RoundTrip{"False", Variant::Boolean(false), VT_BOOL},
        RoundTrip{"Integer16", Variant::Integer16(-32768), VT_I2},
        RoundTrip{"Integer32", Variant::Integer32(2147483647), VT_I4},
        RoundTrip{"Single", Variant::Single(1.5f), VT_R4}, RoundTrip{"Double", Variant::Double(-0.1), VT_R8},
        RoundTrip{"Date", Variant::Date(45000.25), VT_DATE},
        RoundTrip{"Text", Variant::Text("Caf\xC3\xA9 \xD0\x96 \xE6\x97\xA5"), VT_BSTR},
        RoundTrip{"EmptyText", Variant::Text(""), VT_BSTR},
        RoundTrip{"ArrayFromOne", Variant::Array(1, {Variant::Single(600.0f), Variant::Single(450.0f)}),
                  VT_ARRAY | VT_VARIANT},
        RoundTrip{"NestedArray",
                  Variant::Array(0, {Variant::Text("a"), Variant::Array(5, {Variant::Missing()})}),
                  VT_ARRAY | VT_VARIANT},
        RoundTrip{"EmptyArray", Variant::Array(1, {}), VT_ARRAY | VT_VARIANT}),
    [](const testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.name); });

TEST(AutomationVariantTest, TrueHasAllBitsSetAndMissingIsParamNotFound) {
    OwnedVariant yes;
    ToAutomation(Variant::Boolean(true), yes.Get());
    // VARIANT_TRUE is -1, not 1, so copying a C++ bool straight into the field would fail here.
    EXPECT_EQ(yes.Value().boolVal, VARIANT_TRUE);
    OwnedVariant missing;
    ToAutomation(Variant::Missing(), missing.Get());
    EXPECT_EQ(missing.Value().scode, DISP_E_PARAMNOTFOUND);
}

TEST(AutomationVariantTest, TextCrossesAsUtf16) {
    OwnedVariant text;
    // The literal is split because a hex escape takes in every hex digit that follows, so "\x9Fe"
    // would be read as one escape.
    ToAutomation(Variant::Text("Gr\xC3\xB6\xC3\x9F"
                               "e"),
                 text.Get());
    // The length is taken from the BSTR itself: the 7 bytes of UTF-8 become 5 UTF-16 units.
    EXPECT_EQ(std::wstring(text.Value().bstrVal, SysStringLen(text.Value().bstrVal)), L"Gr\u00F6\u00DFe");
}

TEST(AutomationVariantTest, ArrayKeepsItsLowerBound) {
    OwnedVariant array;
    ToAutomation(Variant::Array(1, {Variant::Integer32(7), Variant::Integer32(8)}), array.Get());
    LONG lower = 0;
    LONG upper = 0;
    // SafeArray dimensions are counted from 1. Two elements starting at 1 end at upper bound 2.
    ASSERT_EQ(SafeArrayGetLBound(array.Value().parray, 1, &lower), S_OK);
    ASSERT_EQ(SafeArrayGetUBound(array.Value().parray, 1, &upper), S_OK);
    EXPECT_EQ(lower, 1);
    EXPECT_EQ(upper, 2);
}

TEST(AutomationVariantTest, ObjectsCrossAsDispatchAndAnswerByName) {
    OwnedVariant object;
    ToAutomation(Variant::FromObject(std::make_shared<NamedObject>()), object.Get());
    ASSERT_EQ(object.Value().vt, VT_DISPATCH);
    const Variant back = FromAutomation(object.Value());
    // The member is asked for in lower case, so the name must still match after crossing
    // automation twice.
    EXPECT_EQ(back.AsObject()->GetMember("title"), Variant::Text("Listening"));
}

// What other automation callers pass that has no kind of its own here.
TEST(AutomationVariantTest, ForeignTypesComeInAsTheNearestKind) {
    OwnedVariant byte;
    byte.Get()->vt = VT_UI1;
    // 200 fits an unsigned byte only; read as signed it would come back as -56.
    byte.Get()->bVal = 200;
    EXPECT_EQ(FromAutomation(byte.Value()), Variant::Integer16(200));

    LONG number = 42;
    // A plain VARIANT is enough here, because it only points at the local number and owns nothing.
    VARIANT reference;
    VariantInit(&reference);
    reference.vt = VT_BYREF | VT_I4;
    reference.plVal = &number;
    EXPECT_EQ(FromAutomation(reference), Variant::Integer32(42));

    OwnedVariant null;
    null.Get()->vt = VT_NULL;
    EXPECT_EQ(FromAutomation(null.Value()), Variant::Empty());

    OwnedVariant currency;
    currency.Get()->vt = VT_CY;
    // Automation currency is an integer scaled by 10,000.
    currency.Get()->cyVal.int64 = 12345; // 1.2345
    EXPECT_EQ(FromAutomation(currency.Value()), Variant::Double(1.2345));

    OwnedVariant big;
    big.Get()->vt = VT_UI4;
    // This is 2147483648, one more than a signed 32-bit integer can hold, so it must raise an
    // error and not wrap to a negative number.
    big.Get()->ulVal = 0x80000000u;
    EXPECT_THROW(FromAutomation(big.Value()), core::Error);
}

TEST(AutomationVariantTest, ArraysOfTextAreReadElementByElement) {
    // The element count comes first and the lower bound second: two elements starting at 0.
    SAFEARRAYBOUND bound{2, 0};
    SAFEARRAY* texts = SafeArrayCreate(VT_BSTR, 1, &bound);
    ASSERT_NE(texts, nullptr);
    for (LONG i = 0; i < 2; ++i) {
        Bstr text(i == 0 ? "1.1.1.1.1" : "1.1.1.1.2");
        // SafeArrayPutElement stores its own copy of the string, so the local Bstr may end with
        // each turn of the loop.
        ASSERT_EQ(SafeArrayPutElement(texts, &i, text.Get()), S_OK);
    }
    OwnedVariant array;
    array.Get()->vt = VT_ARRAY | VT_BSTR;
    array.Get()->parray = texts;
    EXPECT_EQ(FromAutomation(array.Value()),
              Variant::Array(0, {Variant::Text("1.1.1.1.1"), Variant::Text("1.1.1.1.2")}));
}

TEST(AutomationVariantTest, WriteBackConvertsToTheCallersType) {
    short number = 0;
    VARIANT shortReference;
    VariantInit(&shortReference);
    shortReference.vt = VT_BYREF | VT_I2;
    shortReference.piVal = &number;
    // The target's type decides the conversion: a short receives 1499.6 rounded to 1500, not cut
    // to 1499.
    WriteBack(Variant::Single(1499.6f), shortReference);
    EXPECT_EQ(number, 1500);

    OwnedVariant held;
    VARIANT variantReference;
    VariantInit(&variantReference);
    variantReference.vt = VT_BYREF | VT_VARIANT;
    // Here the reference leads to a whole VARIANT, so the text keeps its kind and is not
    // converted.
    variantReference.pvarVal = held.Get();
    WriteBack(Variant::Text("written"), variantReference);
    EXPECT_EQ(FromAutomation(held.Value()), Variant::Text("written"));

    BSTR text = SysAllocString(L"old");
    VARIANT textReference;
    VariantInit(&textReference);
    textReference.vt = VT_BYREF | VT_BSTR;
    // The reference holds the address of the BSTR pointer, so the write may replace the string.
    // The test therefore reads and frees whatever text points to afterwards, not the string it
    // allocated.
    textReference.pbstrVal = &text;
    WriteBack(Variant::Integer32(12), textReference);
    EXPECT_EQ(std::wstring(text), L"12");
    SysFreeString(text);
}

} // namespace
} // namespace platform::system
