/*
 * Works out a lesson's state and times from its tools and offers them to automation callers by
 * name. Entered and Completed ask the tools in order, stop at the first that fails, and keep a
 * positive answer as a mark. Member names not handled here go on to CourseItem.
 */
#include "host/course_tree/CLessonItem.h"

#include "core/Error.h"
#include "core/Text.h"
#include "host/course_tree/MemberArguments.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace host {

// Once stored, true is returned without asking the tools again, even if an unentered tool is added
// later. A lesson with no tools counts as entered.
bool CLessonItem::Entered() const {
    if (StoredEntered()) {
        return true;
    }
    for (const std::shared_ptr<CToolItem>& tool : m_tools) {
        if (!tool->Entered()) {
            return false;
        }
    }
    StoreEntered(true);
    return true;
}

// The mark does not remember MinSeconds: after success at 30, a call with 600 still returns true
// until ResetCompleted. Tools after the first failing one are not asked, so their LastCompleted
// keeps its older value.
bool CLessonItem::Completed(double MinSeconds) {
    if (m_completedMark) {
        return true;
    }
    for (const std::shared_ptr<CToolItem>& tool : m_tools) {
        if (!tool->Completed(MinSeconds)) {
            return false;
        }
    }
    m_completedMark = true;
    return true;
}

void CLessonItem::AddTool(std::shared_ptr<CToolItem> vCToolItem) {
    m_tools.push_back(std::move(vCToolItem));
}

// Compares addresses, so another tool with equal contents does not count.
bool CLessonItem::HoldsTool(const CToolItem& tool) const {
    return std::any_of(m_tools.begin(), m_tools.end(),
                       [&tool](const std::shared_ptr<CToolItem>& held) { return held.get() == &tool; });
}

std::shared_ptr<CToolItem> CLessonItem::GetTool(int16_t vToolIndex) const {
    if (vToolIndex < 1 || vToolIndex > numtools()) {
        return nullptr;
    }
    // Positions start at 1, so position 1 is m_tools[0].
    return m_tools[static_cast<size_t>(vToolIndex - 1)];
}

double CLessonItem::TotalSeconds() const {
    double total = 0.0;
    for (const std::shared_ptr<CToolItem>& tool : m_tools) {
        total += tool->TotalSeconds();
    }
    return total;
}

double CLessonItem::TotalMinutes() const {
    double total = 0.0;
    for (const std::shared_ptr<CToolItem>& tool : m_tools) {
        // Seconds are rounded first and then cut to whole minutes per tool: 119.6 becomes 120 and
        // gives 2, while 119.4 becomes 119 and gives 1. Two tools of 90 seconds add up to 2, not
        // 3.
        total += std::trunc(std::nearbyint(tool->TotalSeconds()) / 60.0);
        // Tested after every tool, so a passing excess raises the error too. The negated form also
        // catches NaN, for which both comparisons are false.
        if (!(total >= std::numeric_limits<int16_t>::min() && total <= std::numeric_limits<int16_t>::max())) {
            throw core::Error::Standard(core::ErrorNumber::kOverflow);
        }
    }
    return total;
}

core::Variant CLessonItem::GetMember(std::string_view name) const {
    if (core::EqualsNoCase(name, "numtools")) {
        return core::Variant::Integer16(numtools());
    }
    if (core::EqualsNoCase(name, "TotalSeconds")) {
        return core::Variant::Double(TotalSeconds());
    }
    if (core::EqualsNoCase(name, "TotalMinutes")) {
        return core::Variant::Double(TotalMinutes());
    }
    return CourseItem::GetMember(name);
}

core::Variant CLessonItem::CallMember(std::string_view name, std::span<const core::Variant> args) {
    if (core::EqualsNoCase(name, "Completed")) {
        return core::Variant::Boolean(Completed(NumberArgument(RequiredArgument(args, 0))));
    }
    if (core::EqualsNoCase(name, "ResetCompleted")) {
        ResetCompleted();
        return {};
    }
    if (core::EqualsNoCase(name, "AddTool")) {
        const core::Variant& argument = RequiredArgument(args, 0);
        auto tool = std::dynamic_pointer_cast<CToolItem>(argument.AsObject());
        // The cast gives null for an object of another type. Raising the error here keeps null
        // entries out of m_tools, whose loops dereference every entry.
        if (!tool) {
            throw core::Error::Standard(core::ErrorNumber::kTypeMismatch);
        }
        AddTool(std::move(tool));
        return {};
    }
    if (core::EqualsNoCase(name, "GetTool")) {
        return core::Variant::FromObject(GetTool(Integer16Argument(RequiredArgument(args, 0))));
    }
    return CourseItem::CallMember(name, args);
}

} // namespace host
