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

std::optional<std::string> PathVariables::Expand(std::string_view line) const {
    // Every character remembers the chain of variables whose expansion produced it (chain 0: written in the
    // line itself). A reference whose characters came out of the expansion of the very name it refers to is
    // a self-reference. Chains only grow and are bounded by the number of variables, so expansion ends.
    using Chain = std::vector<const std::string*>;
    std::vector<Chain> chains(1);
    std::string text(line);
    std::vector<uint32_t> origins(text.size(), 0);
    for (;;) {
        const auto open = text.find('$');
        if (open == std::string::npos) {
            return text;
        }
        const auto close = text.find('$', open + 1);
        if (close == std::string::npos) {
            return text;
        }
        const auto found = m_values.find(std::string_view(text).substr(open + 1, close - open - 1));
        if (found == m_values.end()) {
            return std::nullopt;
        }
        Chain chain;
        for (auto at = open; at <= close; ++at) {
            for (const auto* name : chains[origins[at]]) {
                if (std::find(chain.begin(), chain.end(), name) == chain.end()) {
                    chain.push_back(name);
                }
            }
        }
        if (std::find(chain.begin(), chain.end(), &found->first) != chain.end()) {
            return std::nullopt;
        }
        chain.push_back(&found->first);
        chains.push_back(std::move(chain));
        const auto& value = found->second;
        const auto origin = static_cast<uint32_t>(chains.size() - 1);
        text.replace(open, close - open + 1, value);
        origins.erase(origins.begin() + static_cast<std::ptrdiff_t>(open),
                      origins.begin() + static_cast<std::ptrdiff_t>(close + 1));
        origins.insert(origins.begin() + static_cast<std::ptrdiff_t>(open), value.size(), origin);
    }
}

} // namespace checklib
