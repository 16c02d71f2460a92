#pragma once

#include "core/Text.h"
#include "host/course_tree/CourseItem.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace host::bench {

// The course list built the plain way: a vector of items, each insert place found by walking from the last
// item down to the first one with a smaller (unit, lesson, tool) triple. The measure of the real list's speed
// and the check of its order.
class ReferenceCourseList {
public:
    bool Build(const std::vector<std::string>& entries);
    std::vector<std::string> Keys() const;

private:
    size_t FindInsertPosition(int32_t IndexKey, float ToolNumber) const;
    void Insert(const std::string& key, const std::shared_ptr<CourseItem>& item, float toolNumber);
    void Link(const std::shared_ptr<CourseItem>& tool);

    std::vector<std::shared_ptr<CourseItem>> m_items;
    std::unordered_map<std::string, std::shared_ptr<CourseItem>, core::NoCaseHash, core::NoCaseEqual> m_byKey;
};

} // namespace host::bench
