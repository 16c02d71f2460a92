/*
 * Builds the key by which course items are ordered, from an item or from its raw numbers.
 */
#include "host/course_tree/SortKey.h"

#include "host/course_tree/CToolItem.h"
#include "host/course_tree/CourseIds.h"

#include <cmath>

namespace host {

SortKey SortKey::Of(int32_t IndexKey, float ToolNumber) {
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return SortKey{UnitNumberOf(IndexKey), LessonNumberOf(IndexKey),
                   std::nearbyint(static_cast<double>(ToolNumber))};
}

SortKey SortKey::Of(const CourseItem& item) {
    const float toolNumber =
        item.ItemType() == kToolItem ? static_cast<const CToolItem&>(item).ToolNumber() : 0.0f;
    return Of(item.IndexKey(), toolNumber);
}

} // namespace host
