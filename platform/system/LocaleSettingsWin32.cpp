#include "core/NumberFormat.h"
#include "platform/system/LocaleSettings.h"
#include "platform/system/WideText.h"

#include <windows.h>

namespace platform::system {
namespace {

LCTYPE LocaleType(LocaleItem item) {
    switch (item) {
    case LocaleItem::DecimalSeparator:
        return LOCALE_SDECIMAL;
    case LocaleItem::ThousandsSeparator:
        return LOCALE_STHOUSAND;
    case LocaleItem::MonetaryDecimalSeparator:
        return LOCALE_SMONDECIMALSEP;
    case LocaleItem::MonetaryThousandsSeparator:
        break;
    }
    return LOCALE_SMONTHOUSANDSEP;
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

std::optional<std::string> UserValue(LocaleItem item) {
    // The system allows at most four characters and the null; the buffer leaves room for more.
    wchar_t buffer[LocaleSettings::kMaxCharacters * 2 + 1] = {};
    const int length = GetLocaleInfoW(LOCALE_USER_DEFAULT, LocaleType(item), buffer, std::size(buffer));
    if (length <= 1) {
        return std::nullopt;
    }
    return NarrowToUtf8(std::wstring_view(buffer, static_cast<size_t>(length - 1)));
}

constexpr LocaleItem kItems[] = {LocaleItem::DecimalSeparator, LocaleItem::ThousandsSeparator,
                                 LocaleItem::MonetaryDecimalSeparator,
                                 LocaleItem::MonetaryThousandsSeparator};

} // namespace

// The user locale is the system's number format: it is read into the host format once, and every change goes
// to both, so that the conversions of the program and those of the system agree.
void LocaleSettings::InitialiseFromEnvironment() {
    for (const LocaleItem item : kItems) {
        const auto value = UserValue(item);
        if (value && LocaleSettings::IsAcceptable(*value)) {
            SetHostValue(item, *value);
        }
    }
}

std::optional<std::string> LocaleSettings::Get(LocaleItem item) {
    const auto value = UserValue(item);
    if (!value || !LocaleSettings::IsAcceptable(*value)) {
        return std::nullopt;
    }
    return value;
}

bool LocaleSettings::Set(LocaleItem item, std::string_view value) {
    if (!LocaleSettings::IsAcceptable(value)) {
        return false;
    }
    if (!SetLocaleInfoW(LOCALE_USER_DEFAULT, LocaleType(item), WidenUtf8(value).c_str())) {
        return false;
    }
    SetHostValue(item, std::string(value));
    return true;
}

} // namespace platform::system
