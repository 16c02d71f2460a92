#include "host/course/NumberSeparators.h"

#include <optional>

namespace host {

namespace {

// The blanks pad the value as it was read; a separator that is itself a blank (a space between thousands)
// stays.
std::string WithoutTrailingBlanks(std::string text) {
    const size_t end = text.find_last_not_of(' ');
    if (end == std::string::npos)
        return text;
    text.erase(end + 1);
    return text;
}

} // namespace

void NumberSeparators::Fix() {
    using platform::system::LocaleSettings;
    for (Saved& saved : m_saved) {
        const std::optional<std::string> current = LocaleSettings::Get(saved.item);
        if (!current || *current == saved.wanted)
            continue;
        if (!LocaleSettings::Set(saved.item, saved.wanted))
            continue;
        saved.previous = *current;
        saved.mustRestore = true;
    }
}

void NumberSeparators::Restore() {
    for (Saved& saved : m_saved) {
        if (!saved.mustRestore)
            continue;
        platform::system::LocaleSettings::Set(saved.item, WithoutTrailingBlanks(saved.previous));
        saved.mustRestore = false;
    }
}

} // namespace host
