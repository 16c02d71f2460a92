/*
 * Parses the word list, searches it and derives the names of the sound files. Both sides of a
 * search go through Folded, and sound names are built from its output, so a change to it also
 * changes which sound file a word leads to. Read only adds decoding and the missing-file error to
 * Parse.
 */
#include "components/common/Dictionary.h"

#include "components/common/CourseTextFile.h"
#include "components/common/CourseTextLines.h"
#include "core/Error.h"
#include "platform/system/Utf8Path.h"

#include <array>
#include <utility>

namespace components {

namespace {

// The accented letters of Spanish (and a few neighbours), in UTF-8, with the plain letter they fold to.
constexpr std::array<std::pair<std::string_view, char>, 22> kAccented{{
    {"á", 'a'}, {"é", 'e'}, {"í", 'i'}, {"ó", 'o'}, {"ú", 'u'}, {"ü", 'u'}, {"ñ", 'n'}, {"à", 'a'},
    {"è", 'e'}, {"ò", 'o'}, {"ç", 'c'}, {"Á", 'a'}, {"É", 'e'}, {"Í", 'i'}, {"Ó", 'o'}, {"Ú", 'u'},
    {"Ü", 'u'}, {"Ñ", 'n'}, {"À", 'a'}, {"È", 'e'}, {"Ò", 'o'}, {"Ç", 'c'},
}};

} // namespace

Dictionary Dictionary::Parse(std::string_view text) {
    Dictionary dictionary;
    ForEachContentLine(text, [&dictionary](int number, const std::string& line) {
        // The first "=" divides the line, so the translation may hold further ones; a missing side
        // ends up empty and is reported below.
        const size_t equals = line.find('=');
        const std::string spanish =
            equals == std::string::npos ? "" : TrimmedCourseText(line.substr(0, equals));
        const std::string english =
            equals == std::string::npos ? "" : TrimmedCourseText(line.substr(equals + 1));
        if (spanish.empty() || english.empty()) {
            dictionary.m_problems.push_back({number, "a dictionary line is \"Spanish = English\""});
            return;
        }
        dictionary.m_words.push_back({spanish, english, number});
    });
    return dictionary;
}

Dictionary Dictionary::Read(const std::filesystem::path& file) {
    const std::optional<std::string> text = CourseTextFile::Read(file);
    if (!text)
        throw core::Error(core::ErrorNumber::kFileNotFound,
                          "File not found: " + platform::system::Utf8FromPath(file));
    return Parse(*text);
}

std::string Dictionary::Folded(std::string_view text) {
    std::string folded;
    for (size_t at = 0; at < text.size();) {
        bool accented = false;
        for (const auto& [letter, plain] : kAccented) {
            // substr stops at the end of the text, so a letter of two bytes cannot match past it.
            if (text.substr(at, letter.size()) == letter) {
                folded += plain;
                at += letter.size();
                accented = true;
                break;
            }
        }
        if (accented)
            continue;
        // Letters outside the table pass through byte by byte; their bytes lie above 0x7F, so the
        // A to Z test leaves them alone.
        const char c = text[at++];
        folded += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return folded;
}

// Each run of other characters becomes one hyphen, with none doubled after the prefix or left at
// the end: "¿Qué tal?" gives "word-que-tal.wav". Words that fold alike, such as "si" and "sí",
// share one file.
std::string Dictionary::SoundFileOf(std::string_view spanish) {
    std::string name = "word-";
    for (const char c : Folded(spanish)) {
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            name += c;
        else if (name.back() != '-')
            name += '-';
    }
    if (name.back() == '-')
        name.pop_back();
    return name + ".wav";
}

std::vector<Dictionary::Word> Dictionary::Search(std::string_view text) const {
    const std::string wanted = Folded(text);
    std::vector<Word> found;
    for (const Word& word : m_words) {
        // An empty text is found at position 0 of every word, which is how it returns the whole
        // list.
        if (Folded(word.Spanish).find(wanted) != std::string::npos ||
            Folded(word.English).find(wanted) != std::string::npos)
            found.push_back(word);
    }
    return found;
}

} // namespace components
