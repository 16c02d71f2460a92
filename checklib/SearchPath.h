#pragma once

#include <string>
#include <string_view>

namespace checklib {

// An expanded search path: folders separated by vertical bars, tried in order. An empty folder ends the
// search, so the folders after two bars in a row are never tried.
class SearchPath {
public:
    explicit SearchPath(std::string_view folders);

    // The first existing candidate folder + file name, or the empty text.
    std::string Find(std::string_view fileName) const;

private:
    struct Split {
        std::string_view first;
        std::string_view rest;
    };
    static Split SplitFirst(std::string_view folders);

    std::string_view m_folders;
};

} // namespace checklib
