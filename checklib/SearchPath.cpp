/*
 * Tries a file name in one folder after another, splitting the first folder off the list each
 * round. Only a view of the list is kept, so its text must outlive the object.
 */
#include "checklib/SearchPath.h"

#include "checklib/FileProbe.h"
#include "checklib/WhiteSpace.h"
#include "platform/system/FileSystem.h"

namespace checklib {

SearchPath::SearchPath(std::string_view folders) : m_folders(folders) {}

std::string SearchPath::Find(std::string_view fileName) const {
    for (auto split = SplitFirst(m_folders); !split.first.empty(); split = SplitFirst(split.rest)) {
        std::string candidate(WhiteSpace::Trim(split.first));
        // The loop condition has ruled out an empty folder, so there is a last character to look
        // at.
        if (candidate.back() != platform::system::kPathSeparator) {
            candidate += platform::system::kPathSeparator;
        }
        candidate += fileName;
        if (FileProbe::Exists(candidate)) {
            return candidate;
        }
    }
    return {};
}

SearchPath::Split SearchPath::SplitFirst(std::string_view folders) {
    const auto bar = folders.find('|');
    if (bar == std::string_view::npos) {
        // The empty rest makes the next round's folder empty, which ends the loop.
        return {WhiteSpace::TrimTrailing(folders), {}};
    }
    return {WhiteSpace::TrimTrailing(folders.substr(0, bar)),
            WhiteSpace::TrimLeading(folders.substr(bar + 1))};
}

} // namespace checklib
