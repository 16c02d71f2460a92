/*
 * Turns the loosely typed values that callers pass by name into the C++ types the course items
 * work with. NumberArgument brings a value to a double first, and the integer, single and boolean
 * conversions build on it, so they share one set of accepted kinds. RequiredArgument stands before
 * them and picks the argument out of the caller's list.
 */
#include "host/course_tree/MemberArguments.h"

#include "core/Convert.h"
#include "core/Error.h"

#include <cmath>
#include <limits>

namespace host {

namespace {

constexpr int32_t kArgumentNotOptional = 449;

} // namespace

double NumberArgument(const core::Variant& value) {
    switch (value.Kind()) {
    case core::VariantKind::Empty:
        return 0.0;
    case core::VariantKind::Boolean:
        return value.AsBoolean() ? -1.0 : 0.0;
    case core::VariantKind::Integer16:
        return value.AsInteger16();
    case core::VariantKind::Integer32:
        return value.AsInteger32();
    case core::VariantKind::Single:
        return value.AsSingle();
    case core::VariantKind::Double:
        return value.AsDouble();
    case core::VariantKind::Date:
        return value.AsDate();
    case core::VariantKind::Text:
        return core::TextToNumber(value.AsText());
    default:
        throw core::Error::Standard(core::ErrorNumber::kTypeMismatch);
    }
}

int16_t Integer16Argument(const core::Variant& value) {
    return core::ToInteger16(NumberArgument(value));
}

int32_t Integer32Argument(const core::Variant& value) {
    return core::ToInteger32(NumberArgument(value));
}

float SingleArgument(const core::Variant& value) {
    const double number = NumberArgument(value);
    // The range is tested before the cast, because casting a double outside the float range is
    // undefined; 1e39 raises the overflow error here.
    if (std::fabs(number) > std::numeric_limits<float>::max()) {
        throw core::Error::Standard(core::ErrorNumber::kOverflow);
    }
    return static_cast<float>(number);
}

bool BooleanArgument(const core::Variant& value) {
    if (value.Kind() == core::VariantKind::Text) {
        return core::ToBoolean(value.AsText());
    }
    // Anything but zero counts as true, so 0.5 and -1 both do, while an empty value reads as
    // false.
    return NumberArgument(value) != 0.0;
}

std::string TextArgument(const core::Variant& value) {
    if (value.IsEmpty()) {
        return {};
    }
    return value.AsText();
}

const core::Variant& RequiredArgument(std::span<const core::Variant> args, size_t index) {
    // The size test comes first so that args[index] is not touched past the end. The result refers
    // into the caller's arguments and lives as long as they do.
    if (index >= args.size() || args[index].IsMissing()) {
        throw core::Error(kArgumentNotOptional, "Argument not optional");
    }
    return args[index];
}

} // namespace host
