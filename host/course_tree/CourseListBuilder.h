#pragma once

#include "core/Variant.h"
#include "host/course_tree/CToolItem.h"
#include "host/course_tree/MenuList.h"

#include <functional>
#include <string>
#include <string_view>

namespace host {

class CourseListEntry;

// Turns the course list into course items in the (empty) menu list and links every tool to its lesson.
class CourseListBuilder {
public:
    using MessageSink = std::function<void(std::string_view text)>;

    CourseListBuilder(MenuList& list, MessageSink message);

    // The course list is an array of texts or an object with Count and Item(1 to Count). True when every
    // entry was taken; a failing entry shows two messages and stops the build, an empty key stops it
    // silently. Raises Error 457 when a tool's lesson id names a unit or a tool, and Error 5 when it is
    // empty.
    bool BuildMenuList(const core::Variant& config);

private:
    // False when the build stops at this entry.
    bool TakeEntry(const core::Variant& value);
    void TakeUnitOrLesson(const CourseListEntry& entry);
    void TakeTool(const CourseListEntry& entry, std::string toolId);
    void LinkTool(const std::shared_ptr<CToolItem>& tool);
    void ListPlaceholder(std::string_view lessonId, const std::shared_ptr<CToolItem>& tool);
    bool IsLastLesson(std::string_view lessonId) const;
    // When the key is already in the list, the item under it takes the new item's values instead and is the
    // result; nullptr when the new item went in.
    MenuList::ItemPtr Insert(const std::string& key, const MenuList::ItemPtr& item);
    void Update(CourseItem& existing, const CourseItem& taken);

    MenuList& m_list;
    MessageSink m_message;
    // The lesson listed or linked last, where the next tool's lesson usually is.
    MenuList::ItemPtr m_lastLesson;
    // Whether a tool listed a lesson of its own making, whose entry may still come.
    bool m_placeholderListed = false;
};

} // namespace host
