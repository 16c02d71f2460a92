#pragma once

#include "core/Object.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace host {

// Values of ItemType: the only way code tells the kinds of course items apart.
inline constexpr int32_t kLessonItem = 0;
inline constexpr int32_t kUnitItem = 1;
inline constexpr int32_t kToolItem = 2;

// What units, lessons and tools share. IndexKey packs the unit number in bits 16-23 and the lesson number in
// bits 0-7; the other bits are carried unchanged. Members are also reachable by name for outside readers.
class CourseItem : public core::Object {
public:
    virtual int32_t ItemType() const = 0;

    const std::string& ToolId() const { return m_toolId; }
    void SetToolId(std::string vData) { m_toolId = std::move(vData); }
    const std::string& Title() const { return m_title; }
    void SetTitle(std::string vData) { m_title = std::move(vData); }
    int32_t IndexKey() const { return m_indexKey; }
    void SetIndexKey(int32_t vData) { m_indexKey = vData; }

    // Lessons and tools derive it and store the result as the new stored part, so a read can change state.
    virtual bool Entered() const { return m_entered; }
    void SetEntered(bool vData) { m_entered = vData; }

    core::Variant GetMember(std::string_view name) const override;
    core::Variant CallMember(std::string_view name, std::span<const core::Variant> args) override;
    void SetMember(std::string_view name, const core::Variant& value) override;

protected:
    CourseItem() = default;

    bool StoredEntered() const { return m_entered; }
    void StoreEntered(bool entered) const { m_entered = entered; }

private:
    std::string m_toolId;
    std::string m_title;
    int32_t m_indexKey = 0;
    mutable bool m_entered = false;
};

} // namespace host
