#pragma once

#include "platform/TreeView.h"
#include "platform/Types.h"

#include <string>
#include <string_view>

namespace host {

// The hover memory of one tree: the highlighted node's key and the colours it had before. Restoring gives the
// node those colours back; the key stays, so restoring twice is harmless.
class NodeHighlight {
public:
    explicit NodeHighlight(platform::TreeView& tree) : m_tree(tree) {}

    const std::string& Key() const { return m_key; }
    platform::Colour Fore() const { return m_fore; }
    platform::Colour Back() const { return m_back; }

    void Reset(platform::Colour fore, platform::Colour back);
    void SetKey(std::string key) { m_key = std::move(key); }
    void SetColours(platform::Colour fore, platform::Colour back);
    // Remembers the node and its current colours.
    void Save(std::string_view key);
    // Does nothing without a key or when the tree has no such node.
    void Restore() const;

private:
    platform::TreeView& m_tree;
    std::string m_key;
    platform::Colour m_fore = 0;
    platform::Colour m_back = platform::kNoColour;
};

} // namespace host
