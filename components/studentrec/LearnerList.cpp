/*
 * Filters the names by the search text and keeps one mark among those found. SetNames and Search
 * rebuild the found names through Refind; the moves change only m_marked, and the page follows
 * from it by division. With nothing found m_marked is 0 and Marked gives nothing.
 */
#include "components/studentrec/LearnerList.h"

#include "core/Text.h"

#include <algorithm>

namespace components {

// At least 1, because Page and PageCount divide by it.
LearnerList::LearnerList(size_t perPage) : m_perPage(std::max<size_t>(perPage, 1)) {}

void LearnerList::SetNames(std::vector<std::string> names) {
    const std::optional<std::string> marked = Marked();
    m_names = std::move(names);
    Refind(marked);
}

void LearnerList::Search(std::string_view text) {
    m_search = std::string(text);
    Refind(std::nullopt);
}

void LearnerList::Refind(const std::optional<std::string>& keep) {
    m_found.clear();
    for (const std::string& name : m_names) {
        if (core::ContainsNoCase(name, m_search))
            m_found.push_back(name);
    }
    m_marked = 0;
    if (!keep)
        return;
    if (const auto kept = std::ranges::find(m_found, *keep); kept != m_found.end())
        m_marked = static_cast<size_t>(kept - m_found.begin());
}

std::optional<std::string> LearnerList::Marked() const {
    if (m_marked >= m_found.size())
        return std::nullopt;
    return m_found[m_marked];
}

size_t LearnerList::PageCount() const {
    // Rounds up: 21 names at 10 a page give (21 + 9) / 10 = 3 pages.
    return std::max<size_t>((m_found.size() + m_perPage - 1) / m_perPage, 1);
}

std::vector<std::string> LearnerList::PageNames() const {
    const size_t first = Page() * m_perPage;
    const size_t last = std::min(first + m_perPage, m_found.size());
    if (first >= last)
        return {};
    return {m_found.begin() + static_cast<std::ptrdiff_t>(first),
            m_found.begin() + static_cast<std::ptrdiff_t>(last)};
}

void LearnerList::MarkNext() {
    if (!m_found.empty())
        m_marked = (m_marked + 1) % m_found.size();
}

void LearnerList::MarkPrevious() {
    // The size is added before 1 is taken away, as a size_t cannot go below zero: from 0 among 5
    // names, (0 + 5 - 1) % 5 = 4.
    if (!m_found.empty())
        m_marked = (m_marked + m_found.size() - 1) % m_found.size();
}

void LearnerList::MarkFirst() {
    m_marked = 0;
}

void LearnerList::MarkLast() {
    m_marked = m_found.empty() ? 0 : m_found.size() - 1;
}

void LearnerList::PageDown() {
    if (!m_found.empty())
        m_marked = std::min(m_marked + m_perPage, m_found.size() - 1);
}

void LearnerList::PageUp() {
    m_marked = m_marked >= m_perPage ? m_marked - m_perPage : 0;
}

bool LearnerList::MarkOnPage(size_t place) {
    const size_t index = Page() * m_perPage + place;
    // Without the first test a place beyond the page would mark a name of the next one; the second
    // covers a short last page.
    if (place >= m_perPage || index >= m_found.size())
        return false;
    m_marked = index;
    return true;
}

} // namespace components
