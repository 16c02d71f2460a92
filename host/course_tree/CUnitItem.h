#pragma once

#include "host/course_tree/CourseItem.h"

namespace host {

// A unit of the course. Completed is a stored flag; nothing in the host computes it.
class CUnitItem : public CourseItem {
public:
    int32_t ItemType() const override { return kUnitItem; }
    std::string TypeName() const override { return "CUnitItem"; }

    bool Completed() const { return m_completed; }
    void SetCompleted(bool vData) { m_completed = vData; }
    int16_t NumLessons() const { return m_numLessons; }
    void SetNumLessons(int16_t vData) { m_numLessons = vData; }

    core::Variant GetMember(std::string_view name) const override;
    void SetMember(std::string_view name, const core::Variant& value) override;

private:
    bool m_completed = false;
    int16_t m_numLessons = 0;
};

} // namespace host
