#pragma once

#include "components/common/LessonFile.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace components {

// The course's dictionary: a text file of "Spanish = English" lines; blank lines and lines starting with "#"
// are skipped. Each word's sound is spoken at build time into the course's sounds folder.
class Dictionary {
public:
    struct Word {
        std::string Spanish;
        std::string English;
        int Line = 0;
    };

    // Reads UTF-8 text; a line that is not "word = translation" is a problem and is left out.
    static Dictionary Parse(std::string_view text);
    // Reads the file in the system code page. Throws core::Error 53 when it cannot be read.
    static Dictionary Read(const std::filesystem::path& file);

    // Small letters without their accents, so that "nino" finds "niño" and "Cafe" finds "café".
    static std::string Folded(std::string_view text);
    // The file of the word's sound in the sounds folder: "word-" and the folded word, blanks as hyphens.
    static std::string SoundFileOf(std::string_view spanish);

    const std::vector<Word>& Words() const { return m_words; }
    const std::vector<LessonFile::Problem>& Problems() const { return m_problems; }
    // The words whose Spanish or English holds the text, letter case and accents aside, in file order;
    // every word for an empty text.
    std::vector<Word> Search(std::string_view text) const;

private:
    std::vector<Word> m_words;
    std::vector<LessonFile::Problem> m_problems;
};

} // namespace components
