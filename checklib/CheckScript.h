#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace checklib {

// The loaded check script: exactly two sections of items, each item a fixed number of text lines (4 in
// section 0, registered components; 3 in section 1, program files). Lines are kept as loaded; nothing in
// them is interpreted here. Indexes out of range answer 0 or the empty text.
class CheckScript {
public:
    using Item = std::vector<std::string>;

    static constexpr int32_t kNumSections = 2;

    static bool IsSection(int32_t section);
    static int32_t LinesPerItem(int32_t section);

    int32_t NumItems(int32_t section) const;
    bool HasItem(int32_t section, int32_t item) const;
    std::string_view Line(int32_t section, int32_t item, int32_t line) const;

    void Clear();
    void Append(int32_t section, Item item);

private:
    std::array<std::vector<Item>, kNumSections> m_sections;
};

} // namespace checklib
