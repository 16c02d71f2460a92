#pragma once

#include "host/course_tree/CToolItem.h"
#include "host/course_tree/ToolList.h"

#include <memory>
#include <vector>

namespace host {

// A lesson and its tools, positions 1 to numtools in the order they were added. The tools are shared with the
// course list. Entered and Completed are derived from the tools unless something marked the lesson.
class CLessonItem : public CourseItem {
public:
    int32_t ItemType() const override { return kLessonItem; }
    std::string TypeName() const override { return "CLessonItem"; }

    bool Entered() const override;
    bool Completed(double MinSeconds);
    void ResetCompleted() { m_completedMark = false; }

    void AddTool(std::shared_ptr<CToolItem> vCToolItem);
    bool HoldsTool(const CToolItem& tool) const;
    // No object (nullptr) outside positions 1 to numtools.
    std::shared_ptr<CToolItem> GetTool(int16_t vToolIndex) const;
    int16_t numtools() const { return static_cast<int16_t>(m_tools.size()); }

    double TotalSeconds() const;
    // Whole minutes per tool, added in a 16-bit total: passing 32767 raises Error 6.
    double TotalMinutes() const;

    core::Variant GetMember(std::string_view name) const override;
    core::Variant CallMember(std::string_view name, std::span<const core::Variant> args) override;

private:
    bool m_completedMark = false;
    ToolList m_tools;
};

} // namespace host
