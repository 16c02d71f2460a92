/*
 * Pins the behaviour of Variant, a value that carries its kind with it, and the errors Object
 * raises for members it lacks. Values are built by the named factories and read back by accessors
 * that insist on the exact kind. Equality follows the same strict rule, with objects compared by
 * identity and arrays by lower bound and elements. NamedObject supplies an object to hold, and
 * RaisedNumber turns a raised Error into a number to compare.
 */
#include "core/Variant.h"

#include "core/AutomationDate.h"
#include "core/Error.h"
#include "core/Object.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <vector>

namespace core {
namespace {

// Overrides the type name alone, so the member calls in the last test reach what Object itself
// does with them.
class NamedObject : public Object {
public:
    std::string TypeName() const override { return "CToolItem"; }
};

// Gives 0 when the call returns, which then fails the comparison with the expected error number.
int32_t RaisedNumber(const std::function<void()>& call) {
    try {
        call();
    } catch (const Error& error) {
        return error.Number();
    }
    return 0;
}

TEST(VariantTest, DefaultIsEmptyAndDiffersFromMissing) {
    const Variant value;
    EXPECT_TRUE(value.IsEmpty());
    EXPECT_FALSE(value.IsMissing());
    EXPECT_EQ(value, Variant::Empty());
    EXPECT_TRUE(Variant::Missing().IsMissing());
    EXPECT_FALSE(Variant::Missing().IsEmpty());
    EXPECT_NE(Variant::Empty(), Variant::Missing());
}

TEST(VariantTest, EqualityNeedsTheSameKindAndValue) {
    EXPECT_EQ(Variant::Integer16(5), Variant::Integer16(5));
    // The kind counts as well as the number, so a 16-bit 5 is not a 32-bit 5, just as a Double and
    // a Date holding 2.0 differ below.
    EXPECT_NE(Variant::Integer16(5), Variant::Integer32(5));
    EXPECT_NE(Variant::Integer16(5), Variant::Integer16(6));
    EXPECT_NE(Variant::Double(2.0), Variant::Date(2.0));
    EXPECT_EQ(Variant::Text("a"), Variant::Text("a"));
    EXPECT_NE(Variant::Text("a"), Variant::Text("A"));
    EXPECT_NE(Variant::Boolean(true), Variant::Boolean(false));
    EXPECT_NE(Variant::Empty(), Variant::Text(""));
}

TEST(VariantTest, ObjectsCompareByIdentity) {
    const auto first = std::make_shared<NamedObject>();
    const auto second = std::make_shared<NamedObject>();
    EXPECT_EQ(Variant::FromObject(first), Variant::FromObject(first));
    // Both objects have the same type and no fields of their own, so only their identity tells
    // them apart.
    EXPECT_NE(Variant::FromObject(first), Variant::FromObject(second));
    EXPECT_EQ(Variant::FromObject(first).AsObject(), first);
}

TEST(VariantTest, AccessorsOfTheWrongKindRaiseTypeMismatch) {
    // Accessors do not convert, not even from 16 to 32 bits, where nothing could be lost.
    // AutomationBoolean refuses Integer16(-1) although -1 is the number it gives for True.
    const std::vector<std::function<void()>> wrongAccesses = {
        [] { Variant().AsBoolean(); },
        [] { Variant::Missing().AsText(); },
        [] { Variant::Integer32(1).AsInteger16(); },
        [] { Variant::Integer16(1).AsInteger32(); },
        [] { Variant::Double(1).AsSingle(); },
        [] { Variant::Date(1).AsDouble(); },
        [] { Variant::Double(1).AsDate(); },
        [] { Variant::Text("1").AsDouble(); },
        [] { Variant::Text("x").AsObject(); },
        [] { Variant::Text("x").ArrayElements(); },
        [] { Variant::Integer16(1).ArrayLowerBound(); },
        [] { Variant::Integer16(-1).AutomationBoolean(); },
    };
    for (size_t i = 0; i < wrongAccesses.size(); ++i) {
        // The lambdas have no printable name, so the index tells which of them failed.
        SCOPED_TRACE(i);
        EXPECT_EQ(RaisedNumber(wrongAccesses[i]), ErrorNumber::kTypeMismatch);
    }
}

TEST(VariantTest, AutomationBooleanHasAllBitsSetForTrue) {
    // -1 has every bit set and 0 has none, so a bitwise Not turns one into the other.
    EXPECT_EQ(Variant::Boolean(true).AutomationBoolean(), -1);
    EXPECT_EQ(Variant::Boolean(false).AutomationBoolean(), 0);
}

TEST(VariantTest, ArrayKeepsItsLowerBound) {
    const Variant array = Variant::Array(1, {Variant::Text("a"), Variant::Text("b")});
    EXPECT_EQ(array.ArrayLowerBound(), 1);
    // The upper bound is the lower bound plus the count less one: 1 + 2 - 1 = 2. Element takes
    // indexes within these bounds, so 0 is out of range here and not the first element.
    EXPECT_EQ(array.ArrayUpperBound(), 2);
    EXPECT_EQ(array.Element(1), Variant::Text("a"));
    EXPECT_EQ(array.Element(2), Variant::Text("b"));
    EXPECT_EQ(RaisedNumber([&] { array.Element(0); }), ErrorNumber::kSubscriptOutOfRange);
    EXPECT_EQ(RaisedNumber([&] { array.Element(3); }), ErrorNumber::kSubscriptOutOfRange);
}

TEST(VariantTest, EmptyArrayHasUpperBoundBelowLowerBound) {
    const Variant array = Variant::Array(1, {});
    // 1 + 0 - 1 = 0, so a loop from the lower to the upper bound does not run at all.
    EXPECT_EQ(array.ArrayUpperBound(), 0);
    EXPECT_EQ(RaisedNumber([&] { array.Element(1); }), ErrorNumber::kSubscriptOutOfRange);
}

TEST(VariantTest, ArraysCompareByLowerBoundAndElements) {
    const Variant array = Variant::Array(1, {Variant::Integer16(1)});
    EXPECT_EQ(array, Variant::Array(1, {Variant::Integer16(1)}));
    // The same element under another lower bound makes a different array, because its index
    // changes. Elements compare by kind too, as the next line shows.
    EXPECT_NE(array, Variant::Array(0, {Variant::Integer16(1)}));
    EXPECT_NE(array, Variant::Array(1, {Variant::Integer32(1)}));
    EXPECT_NE(array, Variant::Array(1, {Variant::Integer16(1), Variant::Empty()}));
}

TEST(VariantTest, CopiesAreIndependentValues) {
    Variant original = Variant::Text("one");
    const Variant copy = original;
    // The new value differs in kind as well as content, so a copy that shared state with the
    // original would show it.
    original = Variant::Integer16(2);
    EXPECT_EQ(copy, Variant::Text("one"));
}

struct PrintCase {
    Variant value;
    const char* printed;
};

TEST(VariantTest, PrintsAReadableForm) {
    // Single(0.1f) prints the short digits of its own precision; widened to a double it would show
    // as 0.10000000149. Quotes and backslashes inside a text are escaped, so the closing quote
    // stays recognizable. An empty array from 0 has the upper bound 0 + 0 - 1 = -1.
    const PrintCase cases[] = {
        {Variant(), "Empty"},
        {Variant::Missing(), "Missing"},
        {Variant::Boolean(true), "Boolean(True)"},
        {Variant::Boolean(false), "Boolean(False)"},
        {Variant::Integer16(500), "Integer16(500)"},
        {Variant::Integer32(12345), "Integer32(12345)"},
        {Variant::Single(0.5f), "Single(0.5)"},
        {Variant::Single(0.1f), "Single(0.1)"},
        {Variant::Double(0.25), "Double(0.25)"},
        {Variant::Date(ToAutomationDate({2026, 12, 21, 8, 0, 0})), "Date(2026-12-21 08:00:00)"},
        {Variant::Text("Loading"), "Text(\"Loading\")"},
        {Variant::Text("say \"hi\" \\ bye"), "Text(\"say \\\"hi\\\" \\\\ bye\")"},
        {Variant::FromObject(std::make_shared<NamedObject>()), "Object(CToolItem)"},
        {Variant::FromObject(nullptr), "Object(Nothing)"},
        {Variant::Array(1, {Variant::Text("a"), Variant::Text("b")}),
         "Array(1 to 2: Text(\"a\"), Text(\"b\"))"},
        {Variant::Array(0, {}), "Array(0 to -1)"},
    };
    for (const PrintCase& c : cases) {
        EXPECT_EQ(c.value.ToString(), c.printed);
    }
}

TEST(VariantTest, StreamsItsPrintedForm) {
    std::ostringstream stream;
    stream << Variant::Integer16(7);
    EXPECT_EQ(stream.str(), "Integer16(7)");
    // GoogleTest uses this printer in its failure messages, so a failed comparison of two Variants
    // shows their readable form and not their raw bytes.
    EXPECT_EQ(testing::PrintToString(Variant::Text("x")), "Text(\"x\")");
}

TEST(ObjectTest, MembersItLacksRaiseError438) {
    NamedObject object;
    const Variant argument = Variant::Integer16(2);
    EXPECT_EQ(RaisedNumber([&] { object.GetMember("Title"); }), ErrorNumber::kNoSuchMember);
    // The braces make a list of one argument from its address and a count, so argument has to
    // outlive the call.
    EXPECT_EQ(RaisedNumber([&] { object.CallMember("Score", {&argument, 1}); }), ErrorNumber::kNoSuchMember);
    EXPECT_EQ(RaisedNumber([&] { object.SetMember("Title", argument); }), ErrorNumber::kNoSuchMember);
}

} // namespace
} // namespace core
