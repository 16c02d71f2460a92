#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace host {

class CToolItem;

// A lesson's tools in the order they were added. The first few are held in the list itself, so that a lesson
// of the usual size costs no allocation of its own; past them all move to the heap together, so the tools
// always stand side by side.
class ToolList {
public:
    using ToolPtr = std::shared_ptr<CToolItem>;

    size_t size() const { return m_size; }
    // 0-based; the caller keeps index below size().
    const ToolPtr& operator[](size_t index) const { return begin()[index]; }
    const ToolPtr* begin() const { return m_more.empty() ? m_held.data() : m_more.data(); }
    const ToolPtr* end() const { return begin() + m_size; }

    void push_back(ToolPtr tool);

private:
    static constexpr size_t kHeld = 4;

    std::array<ToolPtr, kHeld> m_held;
    std::vector<ToolPtr> m_more;
    size_t m_size = 0;
};

} // namespace host
