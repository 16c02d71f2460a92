/*
 * Picks the items a quiz question asks about by searching the question's case-folded text for each
 * item's case-folded text between word boundaries. What is searched depends on the question's
 * kind, and the result keeps the order of the items given.
 */
#include "components/common/QuizItems.h"

#include "core/Text.h"

namespace components {

namespace {

// Bytes of UTF-8 sequences count as letters, so that "días" is one word.
bool IsWordByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x80 || (byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'z') ||
           (byte >= 'A' && byte <= 'Z');
}

bool HasWords(const std::string& text, const std::string& words) {
    if (words.empty())
        return false;
    // Searching goes on one byte further after a hit inside a longer word: for "sol" in "girasol
    // sol" the hit at 4 is refused and the one at 8 counts.
    for (size_t at = text.find(words); at != std::string::npos; at = text.find(words, at + 1)) {
        const size_t end = at + words.size();
        if ((at == 0 || !IsWordByte(text[at - 1])) && (end == text.size() || !IsWordByte(text[end])))
            return true;
    }
    return false;
}

std::string AskedText(const ToolContent::Question& question) {
    if (question.Type == ToolContent::Question::Kind::Order)
        return question.Sentence();
    // The line break is no word byte, so the prompt's last word and the answer's first stay
    // separate words.
    return question.Prompt + "\n" + (question.Answers.empty() ? std::string() : question.Answers.front());
}

} // namespace

std::vector<std::string> ItemsAskedBy(const ToolContent::Question& question,
                                      const std::vector<ReviewItem>& items) {
    const std::string asked = core::FoldCase(AskedText(question));
    std::vector<std::string> texts;
    for (const ReviewItem& item : items)
        if (HasWords(asked, core::FoldCase(item.Text)))
            texts.push_back(item.Text);
    return texts;
}

} // namespace components
