/*
 * Holds a course source against what the builder and the course host can take, noting each fault
 * with its place and going on. Units and lessons are walked in their order, and a lesson's items
 * enter m_taught before its questions are looked at, so a question may ask for what its own or an
 * earlier lesson teaches. Changing that order changes which questions pass. The comparison of
 * words comes last, as it needs the whole course. Nothing is written; pictures and recordings are
 * looked up in the source folder.
 */
#include "tools/coursehost-course/CourseCheck.h"

#include "components/common/Dictionary.h"
#include "components/common/ToolContent.h"
#include "core/CodePage.h"
#include "core/Text.h"
#include "tools/coursehost-course/Picture.h"
#include "tools/coursehost-course/SourceFolder.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace coursetool {

namespace {

// The code pages the course host can be set to read a course in.
constexpr std::array<long long, 7> kCodePages = {1250, 1251, 1252, 932, 936, 949, 950};

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// The first character (a whole UTF-8 sequence) that does not come back from the code page unchanged.
std::string FirstCharacterNotIn(std::string_view text, int codePage) {
    for (size_t at = 0; at < text.size();) {
        // Takes in the continuation bytes, those of the form 10xxxxxx: for C3 A9 the length grows
        // to 2, so the two bytes are tested as one character.
        size_t length = 1;
        while (at + length < text.size() && (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80)
            ++length;
        const std::string_view character = text.substr(at, length);
        // Encoding and decoding again shows a loss without a table of each code page: a character
        // the page lacks comes back as something else.
        if (core::DecodeCodePage(core::EncodeCodePage(character, codePage), codePage) != character)
            return std::string(character);
        at += length;
    }
    // Empty means that the whole text fits, which is also the answer for an empty text.
    return {};
}

// The texts inside double quotes of a question: what it asks about.
std::vector<std::string> QuotedParts(std::string_view question) {
    std::vector<std::string> parts;
    // Quotes are taken in pairs: from What are "chat" and "chien"? come chat and chien. An opening
    // quote without a partner ends the search, and what follows it is not returned.
    for (size_t open = question.find('"'); open != std::string_view::npos;) {
        const size_t close = question.find('"', open + 1);
        if (close == std::string_view::npos)
            break;
        parts.emplace_back(question.substr(open + 1, close - open - 1));
        open = question.find('"', close + 1);
    }
    return parts;
}

// Answers that differ just in outer spaces or letter case count as the same, so " Oui" and "oui"
// clash.
std::string ChoiceKey(std::string_view choice) {
    return core::FoldCase(core::TrimSpaces(choice));
}

} // namespace

// The course is kept by reference and must outlive the check.
CourseCheck::CourseCheck(const CourseSource& course, std::filesystem::path folder)
    : m_course(course), m_folder(std::move(folder)) {}

std::vector<SourceFault> CourseCheck::Run() {
    CheckCourse();
    for (const CourseSource::Unit& unit : m_course.Units)
        CheckUnit(unit);
    CheckWords();
    // Moves the faults out, and m_taught stays filled, so a second run needs a new object.
    return std::move(m_faults);
}

void CourseCheck::Fault(const SourcePlace& at, std::string message) {
    m_faults.push_back({at, std::move(message)});
}

void CourseCheck::CheckCourse() {
    if (std::ranges::find(kCodePages, m_course.CodePage) == kCodePages.end()) {
        Fault(m_course.CodePageAt, "the course host reads courses in code page 1250, 1251, 1252, 932, 936, "
                                   "949 or 950, not " +
                                       std::to_string(m_course.CodePage));
        // The rest of this method is skipped, but units are still checked; CheckText then passes
        // everything, so one wrong code page does not bring a fault for each text.
        return;
    }
    CheckTitle(m_course.Title);
    // The voice goes on espeak-ng's command line: a name, never an option.
    const std::string& voice = m_course.Voice.Value;
    // A hyphen is allowed inside a name, as in "es-419", but not at its start.
    if (voice.starts_with('-') ||
        voice.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_+/") !=
            std::string::npos)
        Fault(m_course.Voice.At,
              "a voice is named as espeak-ng --voices lists it, e.g. \"fr\" or \"es-419\"");
    for (const SourceText& student : m_course.Students)
        CheckText(student);
}

void CourseCheck::CheckUnit(const CourseSource::Unit& unit) {
    if (unit.Number < 1 || unit.Number > kMostNumber)
        Fault(unit.NumberAt, "a unit's number is 1 to 255, not " + std::to_string(unit.Number));
    for (const CourseSource::Unit& other : m_course.Units) {
        // Compares with the units before this one, so a clash is reported once, at the later unit.
        // The test is by address: the argument must be an element of m_course.Units and not a
        // copy.
        if (&other == &unit)
            break;
        if (other.Number == unit.Number)
            Fault(unit.NumberAt, "the unit number " + std::to_string(unit.Number) + " is taken by \"" +
                                     other.Title.Value + "\"");
    }
    CheckTitle(unit.Title);
    for (const CourseSource::Lesson& lesson : unit.Lessons) {
        if (lesson.Number > kMostNumber)
            Fault(lesson.Name.At, "a unit has at most 255 lessons");
        CheckLesson(lesson);
    }
}

void CourseCheck::CheckLesson(const CourseSource::Lesson& lesson) {
    CheckTitle(lesson.Title);
    // Words are left out of this test on purpose of the rule: a lesson with nothing but words
    // still counts as having nothing to teach.
    if (lesson.Phrases.empty() && lesson.Dialogue.empty() && lesson.Notes.empty() && lesson.Quiz.empty() &&
        lesson.Speak.empty())
        Fault(lesson.Title.At, "the lesson " + Quoted(lesson.Title.Value) +
                                   " has nothing to teach: give it a [[phrase]], [[dialogue]], [[note]], "
                                   "[[quiz]] or [[speak]]");
    for (const CourseSource::Item& word : lesson.Words)
        CheckItem(word, "word", false);
    for (const CourseSource::Item& phrase : lesson.Phrases)
        CheckItem(phrase, "phrase", true);
    for (const CourseSource::Item& line : lesson.Dialogue)
        CheckItem(line, "dialogue", false);
    for (const CourseSource::Item& note : lesson.Notes)
        CheckItem(note, "note", false);
    for (const CourseSource::Item& phrase : lesson.Speak)
        CheckItem(phrase, "speak", false);
    // Questions come after the items above, which have by now added what this lesson teaches.
    for (const CourseSource::Question& question : lesson.Quiz)
        CheckQuestion(question);
}

void CourseCheck::CheckItem(const CourseSource::Item& item, std::string_view kind, bool needsPicture) {
    CheckText(item.Text);
    CheckText(item.Meaning);
    CheckText(item.Speaker);
    // Text and meaning both count as taught, so a question may ask in either language; the
    // speaker's name does not.
    m_taught.Teach(item.Text.Value);
    m_taught.Teach(item.Meaning.Value);
    // Just phrases must have a picture, but one given with any other kind of item is checked as
    // well.
    if (needsPicture && item.Picture.Empty())
        Fault(item.At, "a [[" + std::string(kind) + "]] shows a picture: \"picture\" is missing");
    if (!item.Picture.Empty())
        CheckPicture(item.Picture);
    if (item.Sound.Empty())
        return;
    // The name is judged before it is joined to the folder, so a name with a path in it is refused
    // without being looked up.
    if (!SourceFolder::IsPlainName(item.Sound.Value) || !item.Sound.Value.ends_with(".wav"))
        Fault(item.Sound.At, "a sound is a WAV file of sounds/, named with its \".wav\"");
    else if (!std::filesystem::is_regular_file(m_folder / SourceFolder::SoundFile(item.Sound.Value)))
        Fault(item.Sound.At, "there is no recording sounds/" + item.Sound.Value);
}

void CourseCheck::CheckPicture(const SourceText& name) {
    const std::optional<std::filesystem::path> file = SourceFolder::PictureFile(m_folder, name.Value);
    if (!file) {
        Fault(name.At, "there is no picture pictures/" + name.Value + ".png, .bmp or .pcx");
        return;
    }
    // The file exists, but it must also be readable as a picture: the builder makes the same two
    // calls and would otherwise stop halfway.
    std::string problem;
    if (!Picture::Read(m_folder / *file, problem))
        Fault(name.At, file->generic_string() + ": " + problem);
}

void CourseCheck::CheckQuestion(const CourseSource::Question& question) {
    // A filled "choose" makes this a question with answers to pick from; otherwise it is a
    // sentence to put in order.
    if (!question.Choose.Empty()) {
        CheckText(question.Choose);
        CheckText(question.Right);
        for (const SourceText& wrong : question.Wrong)
            CheckText(wrong);
        CheckChoices(question);
        // Just the quoted parts of the question must have been taught; the words around them are
        // instructions. A part takes the question's place, so the fault points there.
        for (const std::string& asked : QuotedParts(question.Choose.Value))
            CheckTaught({asked, question.Choose.At}, "question");
        // Wrong answers get no such test: they may use words the course has not taught.
        CheckTaught(question.Right, "right answer");
        return;
    }
    CheckText(question.Order);
    CheckText(question.Meaning);
    const std::vector<std::string> words = TaughtWords::WordsOf(question.Order.Value);
    const size_t count = core::Split(core::TrimSpaces(question.Order.Value), ' ').size();
    if (count < 2 || count > components::ToolContent::kMostWords)
        Fault(question.Order.At, "a sentence to put in order has two to six words");
    else if (std::set<std::string>(words.begin(), words.end()).size() < 2)
        Fault(question.Order.At, "the words of " + Quoted(question.Order.Value) +
                                     " are all alike: shuffled, they still read the same");
    CheckTaught(question.Order, "sentence");
}

void CourseCheck::CheckChoices(const CourseSource::Question& question) {
    if (question.Wrong.empty())
        Fault(question.At, "a \"choose\" question has one to three \"wrong\" answers; it has none");
    if (question.Wrong.size() > components::ToolContent::kMostWrongAnswers)
        Fault(question.Wrong[components::ToolContent::kMostWrongAnswers].At,
              "a \"choose\" question has at most three \"wrong\" answers");
    std::map<std::string, const SourceText*> seen;
    // Entered first, so that a wrong answer equal to it can be told from one given twice.
    seen.emplace(ChoiceKey(question.Right.Value), &question.Right);
    for (const SourceText& wrong : question.Wrong) {
        // emplace leaves an existing entry alone, so first is the earlier answer. With "oui" as
        // right and "Oui", "non", "non" as wrong, the first is reported as the right answer and
        // the third as given twice.
        const auto [first, fresh] = seen.emplace(ChoiceKey(wrong.Value), &wrong);
        if (fresh)
            continue;
        if (first->second == &question.Right)
            Fault(wrong.At, "the wrong answer " + Quoted(wrong.Value) + " is the right answer");
        else
            Fault(wrong.At, "the wrong answer " + Quoted(wrong.Value) + " is given twice");
    }
}

// The result depends on when this is called, as it knows just what has been taught so far. One
// missing word is reported for a text, the first found.
void CourseCheck::CheckTaught(const SourceText& text, std::string_view what) {
    const std::string untaught = m_taught.FirstUntaught(text.Value);
    if (!untaught.empty())
        Fault(text.At, "the " + std::string(what) + " " + Quoted(text.Value) + " asks for " +
                           Quoted(untaught) + ", which no lesson up to this one teaches");
}

// Words are keyed by their sound file, since two different words with one file name would
// overwrite each other's speech. The first word keeps the entry and is named, with its place, in
// the fault of a later one.
void CourseCheck::CheckWords() {
    std::map<std::string, const CourseSource::Item*> sounds;
    for (const CourseSource::Unit& unit : m_course.Units) {
        for (const CourseSource::Lesson& lesson : unit.Lessons) {
            for (const CourseSource::Item& word : lesson.Words) {
                const auto [first, fresh] =
                    sounds.emplace(components::Dictionary::SoundFileOf(word.Text.Value), &word);
                // The same word taught again is one entry of the dictionary.
                if (!fresh && first->second->Text.Value != word.Text.Value)
                    Fault(word.Text.At, "the word " + Quoted(word.Text.Value) +
                                            " is in the dictionary already, as " +
                                            Quoted(first->second->Text.Value) + " (" +
                                            first->second->Text.At.File.generic_string() + ":" +
                                            std::to_string(first->second->Text.At.Line) + ")");
            }
        }
    }
}

// An empty text passes, so callers hand over optional fields such as the speaker without testing
// them.
void CourseCheck::CheckText(const SourceText& text) {
    if (std::ranges::find(kCodePages, m_course.CodePage) == kCodePages.end())
        return;
    const int codePage = static_cast<int>(m_course.CodePage);
    const std::string character = FirstCharacterNotIn(text.Value, codePage);
    if (!character.empty())
        Fault(text.At, "the course's code page " + std::to_string(codePage) + " cannot hold \"" + character +
                           "\" of " + Quoted(text.Value));
}

void CourseCheck::CheckTitle(const SourceText& title) {
    CheckText(title);
    // The builder writes "title | index", so a title "A | B" would put B where the index belongs.
    if (title.Value.find('|') != std::string::npos)
        Fault(title.At, "a title cannot hold \"|\": the course list parts its fields with it");
}

} // namespace coursetool
