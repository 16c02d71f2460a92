#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace core {

class Object;

enum class VariantKind {
    Empty,
    Missing,
    Boolean,
    Integer16,
    Integer32,
    Single,
    Double,
    Date,
    Text,
    Object,
    Array
};

// An automation value. Empty (never assigned) and Missing (an omitted optional argument) are different
// values. Arrays keep their lower bound and are immutable once made, so copies share their elements safely.
// Every accessor of the wrong kind raises Error 13 "Type mismatch".
class Variant {
public:
    Variant() = default;

    static Variant Empty();
    static Variant Missing();
    static Variant Boolean(bool value);
    static Variant Integer16(int16_t value);
    static Variant Integer32(int32_t value);
    static Variant Single(float value);
    static Variant Double(double value);
    static Variant Date(double automationDate);
    static Variant Text(std::string utf8);
    static Variant FromObject(std::shared_ptr<Object> object);
    static Variant Array(int32_t lowerBound, std::vector<Variant> elements);

    VariantKind Kind() const { return m_kind; }
    bool IsEmpty() const { return m_kind == VariantKind::Empty; }
    bool IsMissing() const { return m_kind == VariantKind::Missing; }

    bool AsBoolean() const;
    // The value as an automation boolean: -1 for true (all bits set), 0 for false.
    int16_t AutomationBoolean() const;
    int16_t AsInteger16() const;
    int32_t AsInteger32() const;
    float AsSingle() const;
    double AsDouble() const;
    double AsDate() const;
    const std::string& AsText() const;
    std::shared_ptr<Object> AsObject() const;

    int32_t ArrayLowerBound() const;
    int32_t ArrayUpperBound() const;
    const std::vector<Variant>& ArrayElements() const;
    // The element at the array's own index (lower bound first); outside the bounds raises Error 9.
    const Variant& Element(int32_t index) const;

    // Printed form for transcripts and test failures, e.g. Integer16(500), Text("Loading").
    std::string ToString() const;

    friend bool operator==(const Variant& left, const Variant& right);

private:
    struct ArrayValue;
    using Payload = std::variant<std::monostate, bool, int16_t, int32_t, float, double, std::string,
                                 std::shared_ptr<Object>, std::shared_ptr<const ArrayValue>>;

    Variant(VariantKind kind, Payload payload);
    const ArrayValue& ArrayData() const;

    VariantKind m_kind = VariantKind::Empty;
    Payload m_payload;
};

std::ostream& operator<<(std::ostream& stream, const Variant& value);
// Lets GoogleTest print Variants in failure messages.
void PrintTo(const Variant& value, std::ostream* stream);

} // namespace core
