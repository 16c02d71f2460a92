/*
 * Stores the script's items by section and guards reads by index: Line relies on HasItem, which
 * relies on NumItems, which answers 0 for an unknown section.
 */
#include "checklib/CheckScript.h"

#include <utility>

namespace checklib {

bool CheckScript::IsSection(int32_t section) {
    return section == 0 || section == 1;
}

int32_t CheckScript::LinesPerItem(int32_t section) {
    if (section == 0) {
        return 4;
    }
    if (section == 1) {
        return 3;
    }
    return 0;
}

int32_t CheckScript::NumItems(int32_t section) const {
    if (!IsSection(section)) {
        return 0;
    }
    return static_cast<int32_t>(m_sections[section].size());
}

bool CheckScript::HasItem(int32_t section, int32_t item) const {
    return item >= 0 && item < NumItems(section);
}

// The view points into the stored string, so Clear or Append may leave it dangling.
std::string_view CheckScript::Line(int32_t section, int32_t item, int32_t line) const {
    if (!HasItem(section, item) || line < 0 || line >= LinesPerItem(section)) {
        return {};
    }
    return m_sections[section][item][line];
}

void CheckScript::Clear() {
    for (auto& section : m_sections) {
        section.clear();
    }
}

// An unknown section throws out_of_range. The item needs at least LinesPerItem(section) strings,
// since Line checks against that number, not the item's size.
void CheckScript::Append(int32_t section, Item item) {
    m_sections.at(section).push_back(std::move(item));
}

} // namespace checklib
