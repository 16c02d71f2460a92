#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace host {

// One entry of the course list, "key = Title | IndexKey | ToolNumber | ClassName", split field by field. The
// fields are views into the text: Split keeps it in the entry, SplitInPlace leaves it where the caller holds
// it, for as long as the entry is read. When a field fails, both raise core::Error and Key() and Remainder()
// tell how far they got.
class CourseListEntry {
public:
    CourseListEntry() = default;
    CourseListEntry(const CourseListEntry&) = delete;
    CourseListEntry& operator=(const CourseListEntry&) = delete;

    void Split(std::string text);
    void SplitInPlace(std::string_view text);

    std::string_view Key() const { return m_key; }
    // The part of the entry not yet split off; empty until the key is.
    std::string_view Remainder() const { return m_remainder; }
    std::string_view Title() const { return m_title; }
    int32_t IndexKey() const { return m_indexKey; }
    float ToolNumber() const { return m_toolNumber; }
    std::string_view ClassName() const { return m_className; }

    bool IsTool() const;
    bool IsLesson() const;

private:
    std::string m_text;
    std::string_view m_key;
    std::string_view m_remainder;
    std::string_view m_title;
    int32_t m_indexKey = 0;
    float m_toolNumber = 0.0f;
    std::string_view m_className;
};

} // namespace host
