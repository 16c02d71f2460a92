/*
 * Keeps the course items in two structures at once: a key index that answers which item has a key,
 * and a sequence that answers which item stands at a position. The three inserting methods ask the
 * index first, and only a key new to it goes on to the sequence, so a refused duplicate leaves the
 * order untouched. Whether the sequence is sorted decides how a unit is read: as one block, or by
 * a walk over the list. Callers that use member names come in through GetMember and CallMember,
 * which end in the same lookups.
 */
#include "host/course_tree/MenuList.h"

#include "core/Error.h"
#include "host/course_tree/CLessonItem.h"
#include "host/course_tree/CourseIds.h"
#include "host/course_tree/MemberArguments.h"

#include <optional>

namespace host {

namespace {

constexpr int32_t kKeyAlreadyInList = 457;

} // namespace

const MenuList::ItemPtr& MenuList::At(size_t position) const {
    return m_sequence.At(position).item;
}

MenuList::ItemPtr MenuList::Find(std::string_view key) const {
    const ItemPtr* found = m_index.Find(key);
    // Hands out a copy of the pointer, because the one the index returns is valid only until its
    // next Add.
    return found ? *found : nullptr;
}

int32_t MenuList::FindInsertPosition(int32_t IndexKey, float ToolNumber) const {
    // Counts only strictly smaller keys, so a new item lands before its equals: with tool numbers
    // 1, 2, 2, 3 in one lesson, a new 2 gets position 1 and becomes the second item.
    return static_cast<int32_t>(m_sequence.LastPositionBefore(SortKey::Of(IndexKey, ToolNumber)));
}

void MenuList::InsertAfter(int32_t position, std::string_view key, ItemPtr item) {
    // 0 (the front) and Count() (the end) are both allowed. The position is checked before the
    // index is touched, so a bad one lists nothing.
    if (position < 0 || static_cast<size_t>(position) > Count()) {
        throw core::Error::Standard(core::ErrorNumber::kSubscriptOutOfRange);
    }
    if (key.empty()) {
        throw core::Error::Standard(core::ErrorNumber::kInvalidProcedureCall);
    }
    // The index gets its own copy of the pointer; item is still needed below for its sort key and
    // for the sequence.
    if (!m_index.Add(key, item).second) {
        throw core::Error(kKeyAlreadyInList,
                          "This key is already associated with an element of this collection");
    }
    const SortKey sortKey = SortKey::Of(*item);
    m_sequence.InsertAfter(static_cast<size_t>(position), ItemSequence::Entry{sortKey, std::move(item)});
}

MenuList::ItemPtr MenuList::Add(std::string_view key, ItemPtr item) {
    if (key.empty()) {
        throw core::Error::Standard(core::ErrorNumber::kInvalidProcedureCall);
    }
    const auto [listed, inserted] = m_index.Add(key, item);
    if (!inserted) {
        return *listed;
    }
    const SortKey sortKey = SortKey::Of(*item);
    m_sequence.InsertInOrder(ItemSequence::Entry{sortKey, std::move(item)});
    return nullptr;
}

void MenuList::AddNew(std::string_view key, ItemPtr item) {
    if (key.empty()) {
        throw core::Error::Standard(core::ErrorNumber::kInvalidProcedureCall);
    }
    if (!m_index.Add(key, item).second) {
        throw core::Error(kKeyAlreadyInList,
                          "This key is already associated with an element of this collection");
    }
    const SortKey sortKey = SortKey::Of(*item);
    m_sequence.InsertInOrder(ItemSequence::Entry{sortKey, std::move(item)});
}

void MenuList::Reserve(size_t count) {
    m_index.Reserve(count);
    m_sequence.Reserve(count);
}

void MenuList::Reordered(const CourseItem& item) {
    // The sequence works on the keys it stored at insertion, so a changed item needs its key taken
    // again.
    m_sequence.Rekey(item, SortKey::Of(item));
}

size_t MenuList::FirstPositionOfUnit(int32_t unitNumber) const {
    // An item numbered exactly (unit, 0, 0) is not smaller than this key and so is included. With
    // units 1, 1, 2, 2, unit 2 gives 2 + 1 = 3; past the last item the result is Count() + 1,
    // where a visit finds nothing.
    return m_sequence.LastPositionBefore(SortKey{unitNumber, 0, 0.0}) + 1;
}

// In a sorted list the items before the unit's block belong to other units and leave both marks unset, so
// the walk may start at the block and end after it.
bool MenuList::IsUnitEntered(int16_t unitNumber) const {
    if (!IsSorted()) {
        return IsUnitEnteredByWalk(unitNumber);
    }
    bool lessonSeen = false;
    bool unitSeen = false;
    bool allEntered = true;
    ForEachOfUnit(unitNumber, [&](const CourseItem& item) {
        unitSeen = true;
        if (item.ItemType() != kLessonItem) {
            return true;
        }
        lessonSeen = true;
        allEntered = item.Entered();
        // Stops at the first lesson not entered, so a later entered one cannot overwrite the
        // false.
        return allEntered;
    });
    // allEntered starts as true, so lessonSeen is what makes a unit without lessons read as not
    // entered.
    return unitSeen && lessonSeen && allEntered;
}

// Out of order, another unit's item ends the walk once the unit and a lesson have been seen, even if items
// of the unit stand further on.
bool MenuList::IsUnitEnteredByWalk(int16_t unitNumber) const {
    bool unitSeen = false;
    bool lessonSeen = false;
    // Empty while undecided, which keeps "go on" apart from a settled false.
    std::optional<bool> result;
    m_sequence.ForEach([&](const CourseItem& item) {
        if (UnitNumberOf(item.IndexKey()) != unitNumber) {
            if (unitSeen && lessonSeen) {
                result = true;
            }
            return !result;
        }
        unitSeen = true;
        if (item.ItemType() == kLessonItem) {
            if (!item.Entered()) {
                result = false;
                return false;
            }
            lessonSeen = true;
        }
        return true;
    });
    // Still undecided at the end of the list means no lesson of the unit failed, so having seen
    // one is enough.
    return result.value_or(unitSeen && lessonSeen);
}

LessonTools MenuList::GetLessonTools(std::string_view lessonId) const {
    const ItemPtr item = Find(lessonId);
    if (!item) {
        throw core::Error::Standard(core::ErrorNumber::kInvalidProcedureCall);
    }
    // The cast below is unchecked and relies on this test.
    if (item->ItemType() != kLessonItem) {
        throw core::Error::Standard(core::ErrorNumber::kTypeMismatch);
    }
    const auto& lesson = static_cast<const CLessonItem&>(*item);
    LessonTools tools;
    // Tools are numbered from 1; each pass adds to both lists, which keeps their lengths equal.
    for (int16_t i = 1; i <= lesson.numtools(); ++i) {
        const std::shared_ptr<CToolItem> tool = lesson.GetTool(i);
        tools.ToolIds.push_back(tool->ToolId());
        tools.ToolClasses.push_back(tool->ClassName());
    }
    return tools;
}

core::Variant MenuList::GetMember(std::string_view name) const {
    if (core::EqualsNoCase(name, "Count")) {
        return core::Variant::Integer32(static_cast<int32_t>(Count()));
    }
    return Object::GetMember(name);
}

core::Variant MenuList::CallMember(std::string_view name, std::span<const core::Variant> args) {
    if (!core::EqualsNoCase(name, "Item")) {
        // Without arguments, a call to any other name is treated as reading a member, so Count
        // works either way.
        return args.empty() ? GetMember(name) : Object::CallMember(name, args);
    }
    const core::Variant& index = RequiredArgument(args, 0);
    // Text is taken as a key even when it looks like a number: "3" looks up the key "3", not the
    // third item.
    if (index.Kind() == core::VariantKind::Text) {
        ItemPtr item = Find(index.AsText());
        if (!item) {
            throw core::Error::Standard(core::ErrorNumber::kInvalidProcedureCall);
        }
        return core::Variant::FromObject(std::move(item));
    }
    const int32_t position = Integer32Argument(index);
    // At does no range check of its own, so outside positions are stopped here.
    if (position < 1 || static_cast<size_t>(position) > Count()) {
        throw core::Error::Standard(core::ErrorNumber::kSubscriptOutOfRange);
    }
    return core::Variant::FromObject(At(static_cast<size_t>(position)));
}

} // namespace host
