#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// One line of a scenario file split into words. A word is a run of non-blanks or a "quoted text" in which
// \" \\ \r \n \t stand for themselves; a # outside quotes starts a comment.
class ScenarioLine {
public:
    ScenarioLine(std::string_view text, int number);

    bool Empty() const { return m_words.empty(); }
    size_t Size() const { return m_words.size(); }
    int Number() const { return m_number; }
    // Raises ScenarioError naming the line when the word is missing.
    const std::string& Word(size_t index) const;
    const std::string& WordOr(size_t index, const std::string& fallback) const;
    // The words from index on, joined by single blanks (quoted words without their quotes).
    std::string Rest(size_t index) const;
    int Integer(size_t index) const;
    bool Boolean(size_t index) const;

    [[noreturn]] void Fail(const std::string& why) const;

private:
    std::vector<std::string> m_words;
    int m_number;
};

class ScenarioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace host
