#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace components {

// The learners the choice offers, as a list the keyboard and the mouse move in: the names that hold the
// text being searched for (letter case aside), shown a page at a time, one of them marked. The mark moves
// by one (wrapping round at either end), by a page, or to the first or the last name; the page on show is
// the one of the marked name. Everything here counts in the names found.
class LearnerList {
public:
    explicit LearnerList(size_t perPage);

    // The learners anew, in the order given; the name marked before stays marked when it is still found.
    void SetNames(std::vector<std::string> names);
    // Finds the names that hold text; the first found is marked.
    void Search(std::string_view text);

    const std::vector<std::string>& Found() const { return m_found; }
    size_t PerPage() const { return m_perPage; }
    // The marked name; nothing when no name is found.
    std::optional<std::string> Marked() const;
    size_t MarkedIndex() const { return m_marked; }
    size_t Page() const { return m_marked / m_perPage; }
    // At least one, also when nothing is found.
    size_t PageCount() const;
    // The names of the page on show.
    std::vector<std::string> PageNames() const;

    void MarkNext();
    void MarkPrevious();
    void MarkFirst();
    void MarkLast();
    void PageDown();
    void PageUp();
    // Marks the name at that place of the page on show; false when no name is there.
    bool MarkOnPage(size_t place);

private:
    void Refind(const std::optional<std::string>& keep);

    size_t m_perPage;
    std::vector<std::string> m_names;
    std::string m_search;
    std::vector<std::string> m_found;
    size_t m_marked = 0;
};

} // namespace components
