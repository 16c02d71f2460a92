/*
 * Turns course entries into an ordered list with a linear search for each new item. Build splits
 * an entry and passes the item to Insert, which either places it or updates the one already held
 * under that id; a tool then goes to Link, which attaches it to its lesson. The vector holds the
 * order and the map finds the same shared items by id, so Insert adds to both together.
 */
#include "ReferenceCourseList.h"

#include "host/course_tree/CLessonItem.h"
#include "host/course_tree/CToolItem.h"
#include "host/course_tree/CUnitItem.h"
#include "host/course_tree/CourseIds.h"
#include "host/course_tree/CourseListEntry.h"
#include "host/course_tree/SortKey.h"

namespace host::bench {

bool ReferenceCourseList::Build(const std::vector<std::string>& entries) {
    for (const std::string& text : entries) {
        CourseListEntry entry;
        entry.Split(text);
        if (entry.Key().empty()) {
            return false;
        }
        if (!entry.IsTool()) {
            std::shared_ptr<CourseItem> item;
            if (entry.IsLesson()) {
                item = std::make_shared<CLessonItem>();
            } else {
                item = std::make_shared<CUnitItem>();
            }
            item->SetToolId(std::string(entry.Key()));
            item->SetTitle(std::string(entry.Title()));
            item->SetIndexKey(entry.IndexKey());
            Insert(item->ToolId(), item, 0.0f);
            continue;
        }
        auto tool = std::make_shared<CToolItem>();
        tool->SetToolId(ParentIdOf(entry.Key()));
        tool->SetTitle(std::string(entry.Title()));
        tool->SetIndexKey(entry.IndexKey());
        tool->SetClassName(std::string(entry.ClassName()));
        tool->SetToolNumber(entry.ToolNumber());
        Insert(tool->ToolId(), tool, entry.ToolNumber());
        Link(tool);
    }
    return true;
}

// Returns the index just after the last item with a smaller key, or 0 when there is none; a new
// item goes in front of items with an equal key. In course order the walk ends at its first step,
// while shuffled entries make it long.
size_t ReferenceCourseList::FindInsertPosition(int32_t IndexKey, float ToolNumber) const {
    const SortKey key = SortKey::Of(IndexKey, ToolNumber);
    for (size_t i = m_items.size(); i > 0; --i) {
        if (SortKey::Of(*m_items[i - 1]) < key) {
            return i;
        }
    }
    return 0;
}

void ReferenceCourseList::Insert(const std::string& key, const std::shared_ptr<CourseItem>& item,
                                 float toolNumber) {
    const auto existing = m_byKey.find(key);
    if (existing == m_byKey.end()) {
        const size_t position = FindInsertPosition(item->IndexKey(), toolNumber);
        m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(position), item);
        m_byKey.emplace(key, item);
        return;
    }
    // A repeated id keeps its first object and its place in the vector, even when a tool takes a
    // new index key. For units and lessons only the title changes.
    CourseItem& old = *existing->second;
    old.SetTitle(item->Title());
    if (old.ItemType() == kToolItem && item->ItemType() == kToolItem) {
        old.SetIndexKey(item->IndexKey());
        static_cast<CToolItem&>(old).SetToolNumber(toolNumber);
    }
}

void ReferenceCourseList::Link(const std::shared_ptr<CourseItem>& tool) {
    const std::string lessonId = LessonIdOf(tool->ToolId());
    const auto existing = m_byKey.find(lessonId);
    if (existing != m_byKey.end()) {
        static_cast<CLessonItem&>(*existing->second).AddTool(std::static_pointer_cast<CToolItem>(tool));
        return;
    }
    // A shuffled course can list a tool before its lesson. The mask keeps the unit and lesson
    // bytes, and tool number 0 sorts the placeholder ahead of its tools; the lesson's own entry
    // later only replaces the title.
    auto placeholder = std::make_shared<CLessonItem>();
    placeholder->SetToolId(lessonId);
    placeholder->SetTitle("Empty Lesson");
    placeholder->SetIndexKey(tool->IndexKey() & 0x00FF00FF);
    Insert(lessonId, placeholder, 0.0f);
    placeholder->AddTool(std::static_pointer_cast<CToolItem>(tool));
}

std::vector<std::string> ReferenceCourseList::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(m_items.size());
    for (const auto& item : m_items) {
        keys.push_back(item->ToolId());
    }
    return keys;
}

} // namespace host::bench
