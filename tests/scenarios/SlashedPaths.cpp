#include "tests/scenarios/SlashedPaths.h"

#include <string_view>

namespace host {

std::string SlashedPaths(std::string line) {
    constexpr std::string_view kFolder = "$DIR";
    for (size_t start = line.find(kFolder); start != std::string::npos; start = line.find(kFolder, start)) {
        size_t at = start + kFolder.size();
        // Up to the quote that ends the logged text; another escaped character is part of it.
        while (at < line.size() && line[at] != '"') {
            if (line[at] != '\\' || at + 1 == line.size()) {
                ++at;
            } else if (line[at + 1] == '\\') {
                line.replace(at, 2, "/");
                ++at;
            } else {
                at += 2;
            }
        }
        start = at;
    }
    return line;
}

} // namespace host
