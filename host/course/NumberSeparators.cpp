#include "host/course/NumberSeparators.h"

#include <optional>

namespace host {

namespace {

std::string WithoutTrailingBlanks(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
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
