/*
 * Keeps the four separators in core::NumberFormat::Host() and moves the C library's numeric locale
 * along with the decimal separator. InitialiseFromEnvironment has to run before Set, since it
 * records the locale name and decimal point that MatchNumericLocale later returns to. Until then
 * both records are empty, and Set can switch to the "C" locale alone. Get reads the host format
 * and does not ask the C library.
 */
#include "platform/system/LocaleSettings.h"

#include "core/NumberFormat.h"

#include <clocale>

namespace platform::system {
namespace {

// The environment's numeric locale and its decimal point, found at start, to come back to on restoring.
std::string& EnvironmentNumericLocale() {
    static std::string name;
    return name;
}

std::string& EnvironmentDecimalPoint() {
    static std::string decimalPoint;
    return decimalPoint;
}

const std::string& HostValue(LocaleItem item) {
    const auto& host = core::NumberFormat::Host();
    switch (item) {
    case LocaleItem::DecimalSeparator:
        return host.DecimalSeparator();
    case LocaleItem::ThousandsSeparator:
        return host.ThousandsSeparator();
    case LocaleItem::MonetaryDecimalSeparator:
        return host.MonetaryDecimalSeparator();
    case LocaleItem::MonetaryThousandsSeparator:
        break;
    }
    return host.MonetaryThousandsSeparator();
}

void SetHostValue(LocaleItem item, std::string value) {
    auto& host = core::NumberFormat::Host();
    switch (item) {
    case LocaleItem::DecimalSeparator:
        host.SetDecimalSeparator(std::move(value));
        return;
    case LocaleItem::ThousandsSeparator:
        host.SetThousandsSeparator(std::move(value));
        return;
    case LocaleItem::MonetaryDecimalSeparator:
        host.SetMonetaryDecimalSeparator(std::move(value));
        return;
    case LocaleItem::MonetaryThousandsSeparator:
        host.SetMonetaryThousandsSeparator(std::move(value));
        return;
    }
}

// Only the decimal point matters to the C library: it writes no thousands separators unless asked to.
void MatchNumericLocale(std::string_view decimalPoint) {
    // Leaving early keeps the environment's locale when it already writes ".", rather than
    // swapping it for "C".
    if (decimalPoint == std::localeconv()->decimal_point) {
        return;
    }
    if (decimalPoint == ".") {
        std::setlocale(LC_NUMERIC, "C");
        return;
    }
    // With an environment that uses ",", Set with "." has selected "C", and Set with "," comes
    // back here to the recorded locale. A point that is neither leaves the C library as it is.
    if (!EnvironmentNumericLocale().empty() && decimalPoint == EnvironmentDecimalPoint()) {
        std::setlocale(LC_NUMERIC, EnvironmentNumericLocale().c_str());
    }
}

void TakeIfDefined(LocaleItem item, const char* value) {
    if (value != nullptr && LocaleSettings::IsAcceptable(value)) {
        SetHostValue(item, value);
    }
}

} // namespace

void LocaleSettings::InitialiseFromEnvironment() {
    // setlocale returns null when the environment names an unknown locale; the numeric locale then
    // stays as it was and no name is recorded.
    if (const char* numeric = std::setlocale(LC_NUMERIC, "")) {
        EnvironmentNumericLocale() = numeric;
    }
    std::setlocale(LC_MONETARY, "");
    const std::lconv* conventions = std::localeconv();
    // Copied, because a later setlocale or localeconv call may overwrite the lconv data.
    EnvironmentDecimalPoint() = conventions->decimal_point;
    TakeIfDefined(LocaleItem::DecimalSeparator, conventions->decimal_point);
    TakeIfDefined(LocaleItem::ThousandsSeparator, conventions->thousands_sep);
    TakeIfDefined(LocaleItem::MonetaryDecimalSeparator, conventions->mon_decimal_point);
    TakeIfDefined(LocaleItem::MonetaryThousandsSeparator, conventions->mon_thousands_sep);
}

std::optional<std::string> LocaleSettings::Get(LocaleItem item) {
    const auto& value = HostValue(item);
    if (!LocaleSettings::IsAcceptable(value)) {
        return std::nullopt;
    }
    return value;
}

bool LocaleSettings::Set(LocaleItem item, std::string_view value) {
    if (!LocaleSettings::IsAcceptable(value)) {
        return false;
    }
    SetHostValue(item, std::string(value));
    if (item == LocaleItem::DecimalSeparator) {
        MatchNumericLocale(value);
    }
    return true;
}

} // namespace platform::system
