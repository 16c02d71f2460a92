#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace coursetool {

// The words a course has taught so far, in either language, letter case aside: what a quiz may ask.
class TaughtWords {
public:
    // The words of a text: letters and digits between blanks and punctuation (Spanish and French marks
    // included), in small letters.
    static std::vector<std::string> WordsOf(std::string_view text);

    void Teach(std::string_view text);
    // The first word of the text not taught yet; empty when all are.
    std::string FirstUntaught(std::string_view text) const;

private:
    std::set<std::string> m_words;
};

} // namespace coursetool
