#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace host {

// One entry of the course list, "key = Title | IndexKey | ToolNumber | ClassName", split field by field.
// When a field fails, Split raises core::Error and Key() and Remainder() tell how far it got.
class CourseListEntry {
public:
    void Split(std::string_view text);

    const std::string& Key() const { return m_key; }
    // The part of the entry not yet split off; empty until the key is.
    const std::string& Remainder() const { return m_remainder; }
    const std::string& Title() const { return m_title; }
    int32_t IndexKey() const { return m_indexKey; }
    float ToolNumber() const { return m_toolNumber; }
    const std::string& ClassName() const { return m_className; }

    bool IsTool() const;
    bool IsLesson() const;

private:
    std::string m_key;
    std::string m_remainder;
    std::string m_title;
    int32_t m_indexKey = 0;
    float m_toolNumber = 0.0f;
    std::string m_className;
};

} // namespace host
