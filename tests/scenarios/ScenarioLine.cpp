/*
 * Splits one line of a scenario into words in the constructor and gives them out by index, as
 * text, whole numbers or truth values. Each access that finds a word missing or malformed goes
 * through Fail, which throws a ScenarioError with the line number.
 */
#include "tests/scenarios/ScenarioLine.h"

#include <charconv>

namespace host {

namespace {

char Unescaped(char code) {
    switch (code) {
    case 'r':
        return '\r';
    case 'n':
        return '\n';
    case 't':
        return '\t';
    default:
        return code;
    }
}

} // namespace

ScenarioLine::ScenarioLine(std::string_view text, int number) : m_number(number) {
    size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        // CR counts as a blank, so files with CR LF line ends read the same.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++at;
            continue;
        }
        // Tested only where a word would begin: in a#b the # belongs to the word.
        if (c == '#')
            break;
        std::string word;
        if (c == '"') {
            ++at;
            while (at < text.size() && text[at] != '"') {
                // The character after the backslash is taken here, so \" does not end the text.
                if (text[at] == '\\' && at + 1 < text.size())
                    ++at, word += Unescaped(text[at]);
                else
                    word += text[at];
                ++at;
            }
            if (at >= text.size())
                Fail("a quoted text has no closing quote");
            ++at;
        } else {
            while (at < text.size() && text[at] != ' ' && text[at] != '\t' && text[at] != '\r')
                word += text[at++];
        }
        // A quoted "" is stored as an empty word and still counts in Size and in the indexes.
        m_words.push_back(std::move(word));
    }
}

const std::string& ScenarioLine::Word(size_t index) const {
    // Indexes start at 0, but the message counts from 1: index 2 is reported as word 3.
    if (index >= m_words.size())
        Fail("word " + std::to_string(index + 1) + " is missing");
    return m_words[index];
}

const std::string& ScenarioLine::WordOr(size_t index, const std::string& fallback) const {
    return index < m_words.size() ? m_words[index] : fallback;
}

std::string ScenarioLine::Rest(size_t index) const {
    std::string rest;
    for (size_t i = index; i < m_words.size(); ++i)
        rest += (i == index ? "" : " ") + m_words[i];
    return rest;
}

int ScenarioLine::Integer(size_t index) const {
    const std::string& word = Word(index);
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so "12x" fails because reading stops at the x; a number too
    // large for int fails by its error code. A leading minus is accepted, a plus is not.
    if (error != std::errc() || end != word.data() + word.size())
        Fail("'" + word + "' is not a whole number");
    return value;
}

bool ScenarioLine::Boolean(size_t index) const {
    const std::string& word = Word(index);
    if (word == "true")
        return true;
    if (word == "false")
        return false;
    Fail("'" + word + "' is neither true nor false");
}

void ScenarioLine::Fail(const std::string& why) const {
    throw ScenarioError("line " + std::to_string(m_number) + ": " + why);
}

} // namespace host
