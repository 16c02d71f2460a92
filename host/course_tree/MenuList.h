#pragma once

#include "core/Text.h"
#include "host/course_tree/CourseIds.h"
#include "host/course_tree/CourseItem.h"
#include "host/course_tree/DeferredItemSequence.h"
#include "host/course_tree/KeyIndex.h"
#include "host/course_tree/LessonTools.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace host {

// The menu's course list: items keyed without regard to case, ordered by unit, lesson and tool number; among
// equal numbers the item added later stands first. Outside readers (the progress report) reach it by name:
// Count, and Item(position or key).
class MenuList : public core::Object {
public:
    using ItemPtr = std::shared_ptr<CourseItem>;

    std::string TypeName() const override { return "MenuList"; }

    size_t Count() const { return m_sequence.Count(); }
    // Positions 1 to Count().
    const ItemPtr& At(size_t position) const;
    // nullptr when no item has the key.
    ItemPtr Find(std::string_view key) const;

    // The position after which an item with these numbers goes; 0 means the front.
    int32_t FindInsertPosition(int32_t IndexKey, float ToolNumber) const;
    // Raises Error 457 when the key is already in the list, Error 5 for an empty key and Error 9 for a
    // position outside the list.
    void InsertAfter(int32_t position, std::string_view key, ItemPtr item);
    // Room for that many keys, so that a large build does not rehash as it grows.
    void Reserve(size_t count);
    // Inserts the item where FindInsertPosition puts it, unless the key is already in the list: then nothing
    // is inserted and the item under the key is the result. Raises Error 5 for an empty key.
    ItemPtr Add(std::string_view key, ItemPtr item);
    // Inserts the item where FindInsertPosition puts it. Raises Error 457 when the key is already in the list
    // and Error 5 for an empty key.
    void AddNew(std::string_view key, ItemPtr item);
    // After an in-place change of an item's IndexKey or ToolNumber, so that later inserts see the true order.
    void Reordered(const CourseItem& item);
    bool IsSorted() const { return m_sequence.Sorted(); }

    // True when the unit has at least one lesson and every lesson reads entered.
    bool IsUnitEntered(int16_t unitNumber) const;
    // Raises Error 5 when the id names no lesson.
    LessonTools GetLessonTools(std::string_view lessonId) const;

    // Visits the items in list order while visit returns true.
    template <class Visit> void ForEach(Visit&& visit) const { m_sequence.ForEach(visit); }
    // Visits the items of one unit in list order while visit returns true. While the list is sorted they
    // stand together, so only the unit's own block is looked at.
    template <class Visit> void ForEachOfUnit(int32_t unitNumber, Visit&& visit) const {
        if (!IsSorted()) {
            m_sequence.ForEach(
                [&](CourseItem& item) { return UnitNumberOf(item.IndexKey()) != unitNumber || visit(item); });
            return;
        }
        m_sequence.ForEachFrom(FirstPositionOfUnit(unitNumber), [&](CourseItem& item) {
            return UnitNumberOf(item.IndexKey()) == unitNumber && visit(item);
        });
    }

    core::Variant GetMember(std::string_view name) const override;
    core::Variant CallMember(std::string_view name, std::span<const core::Variant> args) override;

private:
    size_t FirstPositionOfUnit(int32_t unitNumber) const;
    bool IsUnitEnteredByWalk(int16_t unitNumber) const;

    DeferredItemSequence m_sequence;
    KeyIndex m_index;
};

} // namespace host
