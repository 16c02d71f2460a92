/*
 * Builds the course folder in layers: leftovers of an earlier build are cleared, the look's menu
 * and component pictures are copied in, and the source's own files go over them. The course list,
 * lessons, dictionary, learners and markers follow. Text made here passes through m_text, which
 * holds the course's code page and line ends, while copied files go out as bytes. Lessons and
 * dictionary collect what has no recording and hand it to Speak, which runs espeak-ng or leaves
 * text files for later. A failure throws, and what was written by then stays.
 */
#include "tools/coursehost-course/CourseBuilder.h"

#include "components/common/Dictionary.h"
#include "components/common/ToolContent.h"
#include "core/CodePage.h"
#include "platform/system/ProgramRun.h"
#include "platform/system/Utf8Path.h"
#include "tools/coursehost-course/CourseIds.h"
#include "tools/coursehost-course/LessonTools.h"
#include "tools/coursehost-course/Picture.h"
#include "tools/coursehost-course/SourceFolder.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>

namespace coursetool {

namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 3> kTextExtensions = {".txt", ".cfg", ".def"};

// The extension is compared exactly, letter case included, so "A.TXT" is copied as bytes where
// "a.txt" is converted.
bool IsText(const fs::path& file) {
    return std::ranges::find(kTextExtensions, file.extension().string()) != kTextExtensions.end();
}

// Binary mode keeps line ends and code page bytes as they are. A file that cannot be opened sets
// the stream's fail state without end of file and so throws, while an empty file gives an empty
// string.
std::string FileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof())
        throw std::runtime_error("cannot read " + file.string());
    return text;
}

// A folder that can take a built course: new, empty, or holding a course built before.
bool MayHoldCourse(const fs::path& out) {
    // The order matters: is_empty fails on a missing path, and it is true of a file of zero
    // length, so existence and being a folder are settled before it. A folder with other files in
    // it needs one of the two course files to be accepted.
    return !fs::exists(out) || (fs::is_directory(out) && fs::is_empty(out)) ||
           fs::is_regular_file(out / CourseBuilder::kDiscMarker) ||
           fs::is_regular_file(out / "courselist.txt");
}

} // namespace

// m_text reads m_options and not the parameter, which has been moved from by then. This relies on
// m_options being declared before m_text, since members are initialised in the order of their
// declaration. The course and the progress stream are references and must outlive the builder.
CourseBuilder::CourseBuilder(const CourseSource& course, fs::path source, fs::path out, Options options,
                             std::ostream& progress)
    : m_course(course), m_source(std::move(source)), m_out(std::move(out)), m_options(std::move(options)),
      m_progress(progress), m_text(static_cast<int>(course.CodePage), m_options.CrLf) {}

void CourseBuilder::Run() {
    PrepareOut();
    // Has to come before WriteMenu, which edits the menu.cfg that this step, or the source's own
    // menu folder, puts in place.
    WriteLook();
    WriteMenu();
    WriteTexts();
    WriteCourseList();
    // Counted ahead so that each progress line can show its place, such as "[3/12]".
    size_t total = 0;
    for (const CourseSource::Unit& unit : m_course.Units)
        total += unit.Lessons.size();
    size_t done = 0;
    for (const CourseSource::Unit& unit : m_course.Units) {
        for (const CourseSource::Lesson& lesson : unit.Lessons) {
            m_progress << "[" << ++done << "/" << total << "] ";
            WriteLesson(unit, lesson);
        }
    }
    WriteDictionary();
    WriteStudents();
    WriteMarkers();
}

// Both refusals come before anything is deleted, so a wrongly named folder keeps its files. The
// sounds folder is not cleared: files there stay until a new one of the same name replaces them.
void CourseBuilder::PrepareOut() const {
    if (!MayHoldCourse(m_out))
        throw std::runtime_error(m_out.string() +
                                 " holds files but no course: build into a new or empty folder");
    // Existence is tested first because equivalent reports an error for paths that do not exist.
    // It compares the folders themselves, so two spellings of one path are caught.
    if (fs::exists(m_source) && fs::exists(m_out) && fs::equivalent(m_source, m_out))
        throw std::runtime_error("the course is built into a folder of its own, not into its source");
    // What an earlier build wrote of lessons and pictures goes, so that nothing left out comes back.
    fs::remove_all(m_out / "lessons");
    fs::remove_all(m_out / "pictures");
    fs::create_directories(m_out);
}

void CourseBuilder::CopyFile(const fs::path& from, const fs::path& to) const {
    // Bytes read and written: the Windows build's copy_file does not overwrite, whatever it is told.
    CourseText::WriteBytes(to, FileText(from));
}

void CourseBuilder::CopyTree(const fs::path& from, const fs::path& to) const {
    // File by file: the Windows build's std::filesystem::copy refuses a folder that exists already.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
        // The path below the starting folder is kept: menu/res/a.bmp copied from menu lands in
        // res/a.bmp under the target. A folder without files leaves no trace.
        if (entry.is_regular_file())
            CopyFile(entry.path(), to / fs::relative(entry.path(), from));
    }
}

void CourseBuilder::WriteFolder(const fs::path& from, const fs::path& to) const {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
        if (!entry.is_regular_file())
            continue;
        const fs::path target = to / fs::relative(entry.path(), from);
        // Text is converted to the course's code page and line ends; a picture or sound sent the
        // same way could have its bytes changed.
        if (IsText(entry.path()))
            m_text.Write(target, FileText(entry.path()));
        else
            CopyFile(entry.path(), target);
    }
}

void CourseBuilder::WriteLook() const {
    const fs::path& look = m_options.Look;
    // When the look is the output folder itself its parts are in place already, and copying would
    // read and write the same files.
    if (fs::exists(look) && fs::exists(m_out) && fs::equivalent(look, m_out))
        return;
    // Both parts are required. They are copied as bytes, because a look is a built course whose
    // texts are converted already.
    for (const char* part : {"menu", "components"}) {
        if (!fs::is_directory(look / part))
            throw std::runtime_error("the look " + look.string() + " has no folder \"" + part +
                                     "\": name a built course with --look");
        CopyTree(look / part, m_out / part);
    }
}

void CourseBuilder::WriteMenu() const {
    if (fs::is_directory(m_source / "menu"))
        WriteFolder(m_source / "menu", m_out / "menu");
    // The menu's second caption is the course's title.
    const fs::path config = m_out / "menu" / "res" / "menu.cfg";
    // Read from the output folder, after the look and the source's own menu have been laid down.
    // The bytes are already in their final form, so the other lines are passed on untouched and
    // just the new caption is encoded.
    const std::string bytes = FileText(config);
    std::string written;
    bool titled = false;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        // The end lies past the line feed, so a line carries its own ending: "a\nb" gives "a\n"
        // and then "b". The last line may have none.
        end = end == std::string::npos ? bytes.size() : end + 1;
        const std::string line = bytes.substr(start, end - start);
        start = end;
        if (!line.starts_with("lblLC.Caption")) {
            written += line;
            continue;
        }
        // The replaced line keeps its kind of ending; a last line without one gains a line feed.
        const std::string lineEnd = line.ends_with("\r\n") ? "\r\n" : "\n";
        written += core::EncodeCodePage("lblLC.Caption = " + LessonTool::OneLine(m_course.Title.Value),
                                        m_text.CodePage()) +
                   lineEnd;
        titled = true;
    }
    // Several caption lines would all take the title, but with none the course would show the
    // look's title, so the build stops before writing the file.
    if (!titled)
        throw std::runtime_error(config.string() + " has no lblLC.Caption for the course's title");
    CourseText::WriteBytes(config, written);
}

// The source's texts come first and are converted. The look's are copied unchanged, and just where
// the output folder has no texts yet, so texts from an earlier build are not replaced by them.
void CourseBuilder::WriteTexts() const {
    if (fs::is_directory(m_source / "texts"))
        WriteFolder(m_source / "texts", m_out / "texts");
    else if (fs::is_directory(m_options.Look / "texts") && !fs::is_directory(m_out / "texts"))
        CopyTree(m_options.Look / "texts", m_out / "texts");
}

// Three kinds of line share one format of fields parted by "|". A unit's index key is made with
// lesson number 0, a lesson's with its own number. Titles go through OneLine because a line break
// in one would split its entry; a "|" is refused beforehand by CourseCheck.
void CourseBuilder::WriteCourseList() const {
    std::string list = "# " + LessonTool::OneLine(m_course.Title.Value) +
                       ": built by coursehost-course; change its source and build it again.\n";
    for (const CourseSource::Unit& unit : m_course.Units) {
        list += CourseIds::Unit(unit.Number) + " = " + LessonTool::OneLine(unit.Title.Value) + " | " +
                std::to_string(CourseIds::IndexKey(unit.Number, 0)) + "\n";
        for (const CourseSource::Lesson& lesson : unit.Lessons) {
            const std::string index = std::to_string(CourseIds::IndexKey(unit.Number, lesson.Number));
            list += CourseIds::Lesson(unit.Number, lesson.Number) + " = " +
                    LessonTool::OneLine(lesson.Title.Value) + " | " + index + "\n";
            // A tool's line repeats the index key of its lesson, which ties the two together, and
            // adds the tool's number.
            for (const LessonTool& tool : LessonTool::Of(lesson, unit.Number))
                list += tool.Id + ".1 = " + tool.Class + " | " + index + " | " + std::to_string(tool.Number) +
                        " | " + tool.Class + "\n";
        }
    }
    m_text.Write(m_out / "courselist.txt", list);
}

void CourseBuilder::WriteLesson(const CourseSource::Unit& unit, const CourseSource::Lesson& lesson) {
    const std::string id = CourseIds::Lesson(unit.Number, lesson.Number);
    // The same call feeds the course list, so the section names here match the ids listed there.
    const std::vector<LessonTool> tools = LessonTool::Of(lesson, unit.Number);
    std::string text =
        "# " + LessonTool::OneLine(lesson.Title.Value) + ", from " + lesson.File.generic_string() + "\n";
    std::vector<Speech> speeches;
    std::string classes;
    for (const LessonTool& tool : tools) {
        text += "\n[" + tool.Id + "]\n";
        for (const auto& [name, value] : tool.Lines)
            text += name + " = " + value + "\n";
        classes += (classes.empty() ? "" : ", ") + tool.Class;
        // The index counts recorded phrases too. If phrase 0 has a recording and phrase 1 has
        // none, the spoken file is named for index 1; counting just the spoken ones would give it
        // another phrase's name.
        for (size_t index = 0; index < tool.Phrases.size(); ++index) {
            const CourseSource::Item& phrase = *tool.Phrases[index];
            if (!phrase.Picture.Empty())
                WritePicture(phrase.Picture);
            // A recording keeps its own name in the output, while speech gets a name made from the
            // tool's id and the phrase's place.
            if (phrase.Sound.Empty())
                speeches.push_back({components::ToolContent::SoundFileOf(tool.Id, index), phrase.Text.Value});
            else
                CopyFile(m_source / SourceFolder::SoundFile(phrase.Sound.Value),
                         m_out / SourceFolder::SoundFile(phrase.Sound.Value));
        }
    }
    m_text.Write(m_out / "lessons" / (id + ".txt"), text);
    // Printed and flushed before speaking starts, so the lesson is on show while espeak-ng works.
    // The count leaves out recordings.
    m_progress << id << " " << lesson.Title.Value << ": " << classes << "; " << speeches.size()
               << (m_options.SpeechFolder ? " to speak" : " spoken") << std::endl;
    Speak(speeches);
}

void CourseBuilder::WritePicture(const SourceText& name) {
    // Phrases in different lessons may share a picture; it is read, fitted and written once in a
    // build.
    if (std::ranges::find(m_pictures, name.Value) != m_pictures.end())
        return;
    m_pictures.push_back(name.Value);
    const std::optional<fs::path> file = SourceFolder::PictureFile(m_source, name.Value);
    std::string problem = "there is no such picture";
    // The message set above stands when no file was found; otherwise Read is given it to fill in.
    const std::optional<Picture> picture = file ? Picture::Read(m_source / *file, problem) : std::nullopt;
    if (!picture)
        throw std::runtime_error("the picture \"" + name.Value + "\": " + problem);
    // Whatever the source's format, the output is a BMP fitted into 200 by 150, named as the
    // phrase names it plus ".bmp".
    const std::vector<std::uint8_t> bmp = picture->FittedInto(kPictureWidth, kPictureHeight).Bmp();
    CourseText::WriteBytes(m_out / "pictures" / platform::system::PathFromUtf8(name.Value + ".bmp"),
                           std::string_view(reinterpret_cast<const char*>(bmp.data()), bmp.size()));
}

void CourseBuilder::WriteDictionary() {
    // In the order of the alphabet, letter case and accents aside, as a learner looks a word up.
    std::vector<const CourseSource::Item*> words;
    std::set<std::string> taken;
    for (const CourseSource::Unit& unit : m_course.Units) {
        for (const CourseSource::Lesson& lesson : unit.Lessons) {
            for (const CourseSource::Item& word : lesson.Words) {
                // A word taught in several lessons becomes one entry, with the meaning from the
                // first of them.
                if (taken.insert(word.Text.Value).second)
                    words.push_back(&word);
            }
        }
    }
    // Stable, so words that fold to the same key stay in the order they are taught and repeated
    // builds list them alike.
    std::ranges::stable_sort(words, {}, [](const CourseSource::Item* word) {
        return components::Dictionary::Folded(word->Text.Value);
    });
    std::string text = "# The dictionary of " + LessonTool::OneLine(m_course.Title.Value) + "\n";
    std::vector<Speech> speeches;
    for (const CourseSource::Item* word : words) {
        text +=
            LessonTool::OneLine(word->Text.Value) + " = " + LessonTool::OneLine(word->Meaning.Value) + "\n";
        speeches.push_back({components::Dictionary::SoundFileOf(word->Text.Value), word->Text.Value});
    }
    m_text.Write(m_out / "dictionary.txt", text);
    m_progress << "dictionary: " << speeches.size() << " words" << std::endl;
    Speak(speeches);
}

// Without learners in the source the file is still written, with its heading line alone.
void CourseBuilder::WriteStudents() const {
    std::string text = "# Learners offered before anyone has records, one name a line.\n";
    for (const SourceText& student : m_course.Students)
        text += LessonTool::OneLine(student.Value) + "\n";
    m_text.Write(m_out / "students.txt", text);
}

// What counts is that these files exist; they have no content. Unit 2 is marked by "CD2".
void CourseBuilder::WriteMarkers() const {
    CourseText::WriteBytes(m_out / kDiscMarker, "");
    for (const CourseSource::Unit& unit : m_course.Units)
        CourseText::WriteBytes(m_out / ("CD" + std::to_string(unit.Number)), "");
}

// Called once for each lesson and once for the dictionary, so what it does beforehand must bear
// repeating: the folder may exist already, and the voice file is written again with the same
// content.
void CourseBuilder::Speak(const std::vector<Speech>& speeches) const {
    const fs::path sounds = m_out / "sounds";
    fs::create_directories(sounds);
    // Without a speech folder the texts lie beside the sounds for a moment; with one they stay
    // there and no program is run.
    const fs::path texts = m_options.SpeechFolder.value_or(sounds);
    if (m_options.SpeechFolder)
        CourseText::WriteBytes(texts / "voice", m_course.Voice.Value);
    for (const Speech& speech : speeches) {
        // The text goes to espeak-ng in a file, never on its command line, where it could pass for an option.
        const fs::path text = texts / (speech.SoundFile + ".txt");
        CourseText::WriteBytes(text, speech.Text);
        if (m_options.SpeechFolder)
            continue;
        const std::optional<int> status = platform::system::RunProgram(
            m_options.Espeak, {"-v", m_course.Voice.Value, "-s", "140", "-w",
                               (sounds / speech.SoundFile).string(), "-f", text.string()});
        // Removed before the result is looked at, so a failed run leaves no text among the sounds.
        fs::remove(text);
        // No status means the program did not start; a status other than zero means it ran and
        // failed, often over the voice. The two call for different advice.
        if (!status)
            throw std::runtime_error(m_options.Espeak +
                                     " cannot be started: install espeak-ng, or give every phrase "
                                     "and word a recording");
        if (*status != 0)
            throw std::runtime_error(m_options.Espeak + " could not speak \"" + speech.Text +
                                     "\" with the voice \"" + m_course.Voice.Value +
                                     "\" (espeak-ng --voices lists them)");
    }
}

} // namespace coursetool
