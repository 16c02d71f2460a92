/*
 * Holds unwritten times per file in the order they came; Take empties the file's entry, so a
 * caller whose write fails again has to hand the times back through Keep.
 */
#include "components/toolmgr/UnsavedProgress.h"

#include <iterator>
#include <utility>

namespace components {

void UnsavedProgress::Keep(const std::filesystem::path& file, std::vector<Time> times) {
    // Without this, the lookup below would create an empty entry.
    if (times.empty())
        return;
    std::vector<Time>& kept = m_times[file];
    kept.insert(kept.end(), std::make_move_iterator(times.begin()), std::make_move_iterator(times.end()));
}

std::vector<UnsavedProgress::Time> UnsavedProgress::Take(const std::filesystem::path& file) {
    const auto found = m_times.find(file);
    if (found == m_times.end())
        return {};
    std::vector<Time> times = std::move(found->second);
    m_times.erase(found);
    return times;
}

} // namespace components
