#pragma once

#include <cstdint>

namespace checklib {

// The record of the last failure: a code with the section and item it concerns. Cleared is code 0 with
// section and item -1.
class LastError {
public:
    void Clear();
    void Store(int32_t code, int32_t section, int32_t item);

    int32_t Code() const { return m_code; }
    int32_t Section() const { return m_section; }
    int32_t Item() const { return m_item; }

private:
    int32_t m_code = 0;
    int32_t m_section = -1;
    int32_t m_item = -1;
};

} // namespace checklib
