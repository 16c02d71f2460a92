#pragma once

#include "platform/system/LocaleSettings.h"

#include <array>
#include <string>

namespace host {

// The four number separators of the system's default locale: "." and "," while the course runs, the
// learner's own afterwards. Only values that were read and changed are put back.
class NumberSeparators {
public:
    NumberSeparators() = default;
    NumberSeparators(const NumberSeparators&) = delete;
    NumberSeparators& operator=(const NumberSeparators&) = delete;

    void Fix();
    void Restore();

private:
    struct Saved {
        platform::system::LocaleItem item;
        const char* wanted;
        std::string previous;
        bool mustRestore = false;
    };

    std::array<Saved, 4> m_saved{{
        {platform::system::LocaleItem::DecimalSeparator, ".", {}},
        {platform::system::LocaleItem::ThousandsSeparator, ",", {}},
        {platform::system::LocaleItem::MonetaryDecimalSeparator, ".", {}},
        {platform::system::LocaleItem::MonetaryThousandsSeparator, ",", {}},
    }};
};

} // namespace host
