/*
 * Writes code, section and item together, so a record never mixes two failures.
 */
#include "checklib/LastError.h"

#include "checklib/OVChkSys.h"

namespace checklib {

void LastError::Clear() {
    Store(CHK_OK, -1, -1);
}

void LastError::Store(int32_t code, int32_t section, int32_t item) {
    m_code = code;
    m_section = section;
    m_item = item;
}

} // namespace checklib
