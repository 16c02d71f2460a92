/*
 * Implements a value that carries its kind next to its payload. The named factories set the two
 * together, and the accessors check the kind before they take the payload out, raising a type
 * mismatch instead of converting. Arrays sit behind a shared pointer to constant data, so copies
 * of a Variant share the elements. ToString and equality build on the same accessors and descend
 * into nested arrays.
 */
#include "core/Variant.h"

#include "core/AutomationDate.h"
#include "core/Error.h"
#include "core/Object.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

namespace core {

// The bound belongs to the array because indexes need not start at 0; Element subtracts it to get
// the position in the vector.
struct Variant::ArrayValue {
    int32_t lowerBound;
    std::vector<Variant> elements;
};

namespace {

[[noreturn]] void ThrowTypeMismatch() {
    throw Error::Standard(ErrorNumber::kTypeMismatch);
}

// Gives the shortest text that reads back as the same value of the same type. A float is therefore
// passed as a float: 0.1f prints as 0.1, but widened to double it would show its extra digits.
template <class Number> std::string ShortestText(Number value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string QuotedText(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        // Only the quote and the backslash are escaped, so a line break in the text appears as it
        // is.
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string DateText(double automationDate) {
    // Written as a negated range test so that NaN, which fails both comparisons, also takes this
    // branch. FromAutomationDate thus gets only dates within the limits.
    if (!(automationDate >= kMinAutomationDate && automationDate <= kMaxAutomationDate)) {
        return ShortestText(automationDate);
    }
    const CalendarTime time = FromAutomationDate(automationDate);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", time.year, time.month, time.day,
                  time.hour, time.minute, time.second);
    return buffer;
}

} // namespace

// Kind and payload type must match, since the accessors call std::get on the strength of the kind
// alone. Date and Double both store a double, and only the kind tells them apart.
Variant::Variant(VariantKind kind, Payload payload) : m_kind(kind), m_payload(std::move(payload)) {}

Variant Variant::Empty() {
    return Variant();
}
Variant Variant::Missing() {
    return Variant(VariantKind::Missing, std::monostate());
}
Variant Variant::Boolean(bool value) {
    return Variant(VariantKind::Boolean, value);
}
Variant Variant::Integer16(int16_t value) {
    return Variant(VariantKind::Integer16, value);
}
Variant Variant::Integer32(int32_t value) {
    return Variant(VariantKind::Integer32, value);
}
Variant Variant::Single(float value) {
    return Variant(VariantKind::Single, value);
}
Variant Variant::Double(double value) {
    return Variant(VariantKind::Double, value);
}
Variant Variant::Date(double automationDate) {
    return Variant(VariantKind::Date, automationDate);
}
Variant Variant::Text(std::string utf8) {
    return Variant(VariantKind::Text, std::move(utf8));
}

Variant Variant::FromObject(std::shared_ptr<Object> object) {
    return Variant(VariantKind::Object, std::move(object));
}

Variant Variant::Array(int32_t lowerBound, std::vector<Variant> elements) {
    auto array = std::make_shared<const ArrayValue>(ArrayValue{lowerBound, std::move(elements)});
    return Variant(VariantKind::Array, std::shared_ptr<const ArrayValue>(std::move(array)));
}

bool Variant::AsBoolean() const {
    if (m_kind != VariantKind::Boolean) {
        ThrowTypeMismatch();
    }
    return std::get<bool>(m_payload);
}

int16_t Variant::AutomationBoolean() const {
    // Automation represents true as -1, all sixteen bits set, not as 1.
    return AsBoolean() ? int16_t{-1} : int16_t{0};
}

int16_t Variant::AsInteger16() const {
    if (m_kind != VariantKind::Integer16) {
        ThrowTypeMismatch();
    }
    return std::get<int16_t>(m_payload);
}

int32_t Variant::AsInteger32() const {
    if (m_kind != VariantKind::Integer32) {
        ThrowTypeMismatch();
    }
    return std::get<int32_t>(m_payload);
}

float Variant::AsSingle() const {
    if (m_kind != VariantKind::Single) {
        ThrowTypeMismatch();
    }
    return std::get<float>(m_payload);
}

double Variant::AsDouble() const {
    if (m_kind != VariantKind::Double) {
        ThrowTypeMismatch();
    }
    return std::get<double>(m_payload);
}

double Variant::AsDate() const {
    if (m_kind != VariantKind::Date) {
        ThrowTypeMismatch();
    }
    return std::get<double>(m_payload);
}

// The reference points into this Variant, so it must not be used after the Variant is changed or
// destroyed.
const std::string& Variant::AsText() const {
    if (m_kind != VariantKind::Text) {
        ThrowTypeMismatch();
    }
    return std::get<std::string>(m_payload);
}

// The pointer may be null even when the kind is Object, as FromObject does not check it. ToString
// shows such a value as "Nothing".
std::shared_ptr<Object> Variant::AsObject() const {
    if (m_kind != VariantKind::Object) {
        ThrowTypeMismatch();
    }
    return std::get<std::shared_ptr<Object>>(m_payload);
}

const Variant::ArrayValue& Variant::ArrayData() const {
    if (m_kind != VariantKind::Array) {
        ThrowTypeMismatch();
    }
    return *std::get<std::shared_ptr<const ArrayValue>>(m_payload);
}

int32_t Variant::ArrayLowerBound() const {
    return ArrayData().lowerBound;
}

int32_t Variant::ArrayUpperBound() const {
    const ArrayValue& array = ArrayData();
    // Three elements from lower bound 1 give 1 + 3 - 1 = 3. An empty array gives one less than its
    // lower bound, so 0 yields -1.
    return static_cast<int32_t>(array.lowerBound + static_cast<int64_t>(array.elements.size()) - 1);
}

const std::vector<Variant>& Variant::ArrayElements() const {
    return ArrayData().elements;
}

const Variant& Variant::Element(int32_t index) const {
    const ArrayValue& array = ArrayData();
    // Widened before subtracting, since a large index minus a negative bound can exceed 32 bits.
    // With lower bound 3, index 5 is offset 2 and index 2 is offset -1, which raises the error.
    const int64_t offset = static_cast<int64_t>(index) - array.lowerBound;
    if (offset < 0 || offset >= static_cast<int64_t>(array.elements.size())) {
        throw Error::Standard(ErrorNumber::kSubscriptOutOfRange);
    }
    return array.elements[static_cast<size_t>(offset)];
}

std::string Variant::ToString() const {
    switch (m_kind) {
    case VariantKind::Empty:
        return "Empty";
    case VariantKind::Missing:
        return "Missing";
    case VariantKind::Boolean:
        return AsBoolean() ? "Boolean(True)" : "Boolean(False)";
    case VariantKind::Integer16:
        return "Integer16(" + std::to_string(AsInteger16()) + ")";
    case VariantKind::Integer32:
        return "Integer32(" + std::to_string(AsInteger32()) + ")";
    case VariantKind::Single:
        return "Single(" + ShortestText(AsSingle()) + ")";
    case VariantKind::Double:
        return "Double(" + ShortestText(AsDouble()) + ")";
    case VariantKind::Date:
        return "Date(" + DateText(AsDate()) + ")";
    case VariantKind::Text:
        return "Text(" + QuotedText(AsText()) + ")";
    case VariantKind::Object: {
        const std::shared_ptr<Object> object = AsObject();
        return "Object(" + (object ? object->TypeName() : std::string("Nothing")) + ")";
    }
    case VariantKind::Array: {
        std::string text =
            "Array(" + std::to_string(ArrayLowerBound()) + " to " + std::to_string(ArrayUpperBound());
        // The first element follows a colon and later ones a comma, as in Array(0 to 1:
        // Integer16(1), Empty). An empty array prints just its bounds, as Array(0 to -1).
        const char* separator = ": ";
        for (const Variant& element : ArrayElements()) {
            text += separator + element.ToString();
            separator = ", ";
        }
        return text + ")";
    }
    }
    // Reached only by a kind with no case above, so a new VariantKind prints as Empty until it
    // gets one.
    return "Empty";
}

bool operator==(const Variant& left, const Variant& right) {
    // Kinds must match exactly: Integer16(1) differs from Integer32(1), and a Date from a Double
    // holding the same number.
    if (left.m_kind != right.m_kind) {
        return false;
    }
    // Comparing array payloads directly would compare pointers, so arrays go on to their bounds
    // and elements, which come back through this operator. Objects are compared by pointer: two
    // are equal only if they are the same object or both null.
    if (left.m_kind != VariantKind::Array) {
        return left.m_payload == right.m_payload;
    }
    const Variant::ArrayValue& leftArray = left.ArrayData();
    const Variant::ArrayValue& rightArray = right.ArrayData();
    return leftArray.lowerBound == rightArray.lowerBound && leftArray.elements == rightArray.elements;
}

std::ostream& operator<<(std::ostream& stream, const Variant& value) {
    return stream << value.ToString();
}

void PrintTo(const Variant& value, std::ostream* stream) {
    *stream << value.ToString();
}

} // namespace core
