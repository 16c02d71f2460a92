#include "checklib/PathVariables.h"

#include "checklib/CodePageText.h"
#include "checklib/WhiteSpace.h"
#include "platform/system/FileSystem.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace checklib {

void PathVariables::Set(std::string_view name, std::string_view value) {
    std::string stored(WhiteSpace::Trim(value));
    if (stored.empty() || stored.back() != platform::system::kPathSeparator) {
        stored += platform::system::kPathSeparator;
    }
    m_values.insert_or_assign(CodePageText::Lower(WhiteSpace::Trim(name)), std::move(stored));
}

std::optional<std::string> PathVariables::Value(std::string_view name) const {
    const auto found = m_values.find(name);
    if (found == m_values.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::optional<std::string> PathVariables::FirstUndefined(std::string_view line) const {
    for (size_t open = line.find('$'); open != std::string_view::npos;) {
        const size_t close = line.find('$', open + 1);
        if (close == std::string_view::npos)
            return std::nullopt;
        const std::string_view name = line.substr(open + 1, close - open - 1);
        if (!Value(name))
            return std::string(name);
        open = line.find('$', close + 1);
    }
    return std::nullopt;
}

std::optional<std::string> PathVariables::Expand(std::string_view line) const {
    // The text still to scan is a stack of pieces, the line at the bottom and above it the rest of each value
    // being expanded; the text before the first dollar sign never changes again, so it goes to the output at
    // once and each character is looked at once. Every piece remembers the chain of variables whose expansion
    // produced it (chain 0: written in the line itself). Each piece's chain holds that of every piece below,
    // so the chain of a reference is that of the piece it starts in; a reference to a name already in its
    // chain is a self-reference, which would otherwise go on without end.
    struct Link {
        const std::string* name;
        uint32_t parent;
    };
    struct Piece {
        std::string_view text;
        uint32_t chain;
    };
    std::vector<Link> links{{nullptr, 0}};
    std::vector<Piece> pieces{{line, 0}};
    std::string out;
    size_t produced = 0;
    const auto inChain = [&links](uint32_t chain, const std::string* name) {
        for (; chain != 0; chain = links[chain].parent) {
            if (links[chain].name == name) {
                return true;
            }
        }
        return false;
    };
    while (!pieces.empty()) {
        Piece& front = pieces.back();
        const auto open = front.text.find('$');
        if (open == std::string_view::npos) {
            out += front.text;
            pieces.pop_back();
            continue;
        }
        out += front.text.substr(0, open);
        front.text.remove_prefix(open + 1);
        const uint32_t chain = front.chain;
        // The name may run on into the pieces below.
        std::string name;
        size_t piece = pieces.size();
        size_t close = std::string_view::npos;
        while (close == std::string_view::npos && piece > 0) {
            const std::string_view text = pieces[--piece].text;
            close = text.find('$');
            name += text.substr(0, close);
        }
        if (close == std::string_view::npos) {
            out += '$';
            out += name;
            return out;
        }
        const auto found = m_values.find(name);
        if (found == m_values.end() || inChain(chain, &found->first)) {
            return std::nullopt;
        }
        produced += found->second.size();
        if (produced > kMaxExpansionBytes) {
            return std::nullopt;
        }
        pieces.resize(piece + 1);
        pieces[piece].text.remove_prefix(close + 1);
        links.push_back({&found->first, chain});
        pieces.push_back({found->second, static_cast<uint32_t>(links.size() - 1)});
    }
    return out;
}

} // namespace checklib
