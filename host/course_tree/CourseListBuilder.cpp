#include "host/course_tree/CourseListBuilder.h"

#include "core/Error.h"
#include "core/Guard.h"
#include "core/Object.h"
#include "core/Text.h"
#include "host/course_tree/CLessonItem.h"
#include "host/course_tree/CToolItem.h"
#include "host/course_tree/CUnitItem.h"
#include "host/course_tree/CourseIds.h"
#include "host/course_tree/CourseListEntry.h"
#include "host/course_tree/MemberArguments.h"

#include <array>
#include <span>

namespace host {

namespace {

constexpr std::string_view kPlaceholderTitle = "Empty Lesson";
// The unit number (bits 16-23) and the lesson number (bits 0-7) of a tool's index key, so that its
// placeholder lesson sorts into its unit right before it.
constexpr int32_t kLessonIndexMask = 0x00FF00FF;

// An array's own elements, or those fetched from a list object into fetched.
std::span<const core::Variant> EntriesOf(const core::Variant& config, std::vector<core::Variant>& fetched) {
    if (config.IsEmpty()) {
        return {};
    }
    if (config.Kind() == core::VariantKind::Array) {
        return config.ArrayElements();
    }
    const std::shared_ptr<core::Object> list = config.AsObject();
    if (!list) {
        throw core::Error::Standard(core::ErrorNumber::kObjectRequired);
    }
    const int32_t count = Integer32Argument(list->GetMember("Count"));
    for (int32_t i = 1; i <= count; ++i) {
        const std::array<core::Variant, 1> index{core::Variant::Integer32(i)};
        fetched.push_back(list->CallMember("Item", index));
    }
    return fetched;
}

// The entry's text where the course list holds it; Empty reads as no text.
std::string_view EntryText(const core::Variant& value) {
    return value.IsEmpty() ? std::string_view() : std::string_view(value.AsText());
}

// What a repeated entry of any kind changes in the item listed under its key.
void Retitle(CourseItem& existing, std::string toolId, std::string title) {
    existing.SetToolId(std::move(toolId));
    existing.SetTitle(std::move(title));
    existing.SetEntered(false);
}

} // namespace

CourseListBuilder::CourseListBuilder(MenuList& list, MessageSink message)
    : m_list(list), m_message(std::move(message)) {}

bool CourseListBuilder::BuildMenuList(const core::Variant& config) {
    std::vector<core::Variant> fetched;
    const std::span<const core::Variant> entries = EntriesOf(config, fetched);
    m_list.Reserve(m_list.Count() + entries.size());
    for (const core::Variant& entry : entries) {
        if (!TakeEntry(entry)) {
            return false;
        }
    }
    return true;
}

bool CourseListBuilder::TakeEntry(const core::Variant& value) {
    CourseListEntry entry;
    std::string toolId;
    const auto showFailure = [&](const core::Error& error) {
        m_message(std::string(entry.Key()) + std::string(entry.Remainder()));
        m_message(error.Description());
    };
    if (!core::Guard([&] { entry.SplitInPlace(EntryText(value)); }, showFailure)) {
        return false;
    }
    if (entry.Key().empty()) {
        return false;
    }
    if (!entry.IsTool()) {
        TakeUnitOrLesson(entry);
        return true;
    }
    if (!core::Guard([&] { toolId = ParentIdOf(entry.Key()); }, showFailure)) {
        return false;
    }
    TakeTool(entry, std::move(toolId));
    return true;
}

// Once a tool has listed a placeholder, a lesson's own entry usually finds its key listed: it then updates
// the item there without making one of its own.
void CourseListBuilder::TakeUnitOrLesson(const CourseListEntry& entry) {
    MenuList::ItemPtr listed = m_placeholderListed ? m_list.Find(entry.Key()) : nullptr;
    if (listed) {
        Retitle(*listed, std::string(entry.Key()), std::string(entry.Title()));
    } else {
        std::shared_ptr<CourseItem> item;
        if (entry.IsLesson()) {
            item = std::make_shared<CLessonItem>();
        } else {
            item = std::make_shared<CUnitItem>();
        }
        item->SetToolId(std::string(entry.Key()));
        item->SetTitle(std::string(entry.Title()));
        item->SetEntered(false);
        item->SetIndexKey(entry.IndexKey());
        MenuList::ItemPtr existing = Insert(item->ToolId(), item);
        listed = existing ? std::move(existing) : std::move(item);
    }
    if (listed->ItemType() == kLessonItem) {
        m_lastLesson = std::move(listed);
    }
}

void CourseListBuilder::TakeTool(const CourseListEntry& entry, std::string toolId) {
    auto tool = std::make_shared<CToolItem>();
    tool->SetToolId(std::move(toolId));
    tool->SetTitle(std::string(entry.Title()));
    tool->SetEntered(false);
    tool->SetIndexKey(entry.IndexKey());
    if (!entry.ClassName().empty()) {
        tool->SetClassName(std::string(entry.ClassName()));
    }
    tool->SetToolNumber(entry.ToolNumber());
    const MenuList::ItemPtr existing = Insert(tool->ToolId(), tool);
    // A repeated tool entry updates the tool already listed: that one is linked, so the lesson never holds a
    // second copy that would be loaded twice and never receive progress.
    if (existing && existing->ItemType() == kToolItem) {
        LinkTool(std::static_pointer_cast<CToolItem>(existing));
    } else {
        LinkTool(tool);
    }
}

void CourseListBuilder::LinkTool(const std::shared_ptr<CToolItem>& tool) {
    const std::string_view lessonId = LessonIdViewOf(tool->ToolId());
    if (!IsLastLesson(lessonId)) {
        MenuList::ItemPtr existing = m_list.Find(lessonId);
        if (!existing || existing->ItemType() != kLessonItem) {
            ListPlaceholder(lessonId, tool);
            return;
        }
        m_lastLesson = std::move(existing);
    }
    auto& lesson = static_cast<CLessonItem&>(*m_lastLesson);
    if (!lesson.HoldsTool(*tool))
        lesson.AddTool(tool);
}

// Under an id that a unit or a tool already holds, the insert raises and the whole build fails.
void CourseListBuilder::ListPlaceholder(std::string_view lessonId, const std::shared_ptr<CToolItem>& tool) {
    auto placeholder = std::make_shared<CLessonItem>();
    placeholder->SetToolId(std::string(lessonId));
    placeholder->SetTitle(std::string(kPlaceholderTitle));
    placeholder->SetEntered(false);
    placeholder->SetIndexKey(tool->IndexKey() & kLessonIndexMask);
    m_list.AddNew(lessonId, placeholder);
    m_placeholderListed = true;
    placeholder->AddTool(tool);
    m_lastLesson = std::move(placeholder);
}

// An item keeps its key (up to letter case) for the list's life, so the last lesson is the one under its own
// id without a lookup; an id spelt in other letter cases is left to the lookup, which folds it once.
bool CourseListBuilder::IsLastLesson(std::string_view lessonId) const {
    return m_lastLesson && m_lastLesson->ToolId() == lessonId;
}

MenuList::ItemPtr CourseListBuilder::Insert(const std::string& key, const MenuList::ItemPtr& item) {
    MenuList::ItemPtr existing = m_list.Add(key, item);
    if (existing)
        Update(*existing, *item);
    return existing;
}

// The item keeps its place; a tool also takes the entry's numbers, which may break the list's order.
void CourseListBuilder::Update(CourseItem& existing, const CourseItem& taken) {
    Retitle(existing, taken.ToolId(), taken.Title());
    if (existing.ItemType() != kToolItem || taken.ItemType() != kToolItem) {
        return;
    }
    auto& tool = static_cast<CToolItem&>(existing);
    const auto& takenTool = static_cast<const CToolItem&>(taken);
    tool.SetIndexKey(takenTool.IndexKey());
    tool.SetToolNumber(takenTool.ToolNumber());
    if (!takenTool.ClassName().empty()) {
        tool.SetClassName(takenTool.ClassName());
    }
    m_list.Reordered(tool);
}

} // namespace host
