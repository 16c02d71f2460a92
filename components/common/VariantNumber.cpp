/*
 * Widens the numeric variant kinds to double, which holds a 32-bit integer or a single exactly, so
 * no value is rounded on the way.
 */
#include "components/common/VariantNumber.h"

namespace components {

std::optional<double> VariantNumber::Of(const core::Variant& value) {
    switch (value.Kind()) {
    case core::VariantKind::Integer16:
        return value.AsInteger16();
    case core::VariantKind::Integer32:
        return value.AsInteger32();
    case core::VariantKind::Single:
        return value.AsSingle();
    case core::VariantKind::Double:
        return value.AsDouble();
    default:
        return std::nullopt;
    }
}

} // namespace components
