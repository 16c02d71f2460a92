/*
 * Writes a complete small course from texts held here as constants and a picture drawn in memory.
 * Write refuses a folder in use, then puts out the course file, the lessons, the resource texts
 * and the picture, and makes the folder for recordings. The constants refer to each other and to
 * the file names in Write, so a change in one place has to be followed in the others.
 */
#include "tools/coursehost-course/StarterCourse.h"

#include "tools/coursehost-course/CourseText.h"
#include "tools/coursehost-course/Picture.h"

#include <stdexcept>

namespace coursetool {

namespace {

// The names in lessons are file names: "hello" and "goodbye" must match the files Write puts into
// lessons/. The raw string starts right after its opening bracket, so the file has no blank first
// line, and it ends at the first closing bracket followed by a quote, a pair the text itself must
// not contain.
constexpr const char* kCourse =
    R"(# The course: what the main menu shows, how the course speaks and how its files are written.
title = "My first course"
language = "Spanish"
meanings = "English"
# espeak-ng's voice for everything without a recording ("espeak-ng --voices" lists them: fr, de, it, ...).
voice = "es"
# The code page the course's files are written in: 1252 holds Western European letters.
code_page = 1252
# Learners offered before anyone has records.
students = ["Anna", "Ben"]

# One [[unit]] a unit, in order; each lists its lessons, the files lessons/<name>.toml, in order.
[[unit]]
title = "Greetings"
lessons = ["hello", "goodbye"]
)";

// picture = "sun" is a name without extension, which SourceFolder::PictureFile turns into
// pictures/sun.bmp, the file Write makes. Renaming one means renaming the other, here and in
// kGoodbye. The accented letters go out just as they stand in this literal.
constexpr const char* kHello =
    R"(# A lesson: its title, then what it teaches. Its tools run in this order: Listen (the phrases),
# Read (the dialogue and the notes), Quiz, Speak.
title = "Saying hello"

# Words go into the course's dictionary.
[[word]]
text = "hola"
meaning = "hello"

[[word]]
text = "buenos días"
meaning = "good morning"

# Phrases: the learner sees the picture (pictures/sun.png, .bmp or .pcx), hears the phrase and asks for its
# meaning. Without "sound = <file in sounds/>" the phrase is spoken with the course's voice.
[[phrase]]
text = "Hola"
meaning = "Hello"
picture = "sun"

[[phrase]]
text = "Buenos días"
meaning = "Good morning"
picture = "sun"

[[dialogue]]
speaker = "Ana"
text = "Hola, buenos días."
meaning = "Hello, good morning."

[[note]]
text = "Buenos días"
meaning = "Said until lunch; after it, buenas tardes."

# A quiz asks only what this lesson or one before it taught.
[[quiz]]
choose = 'What does "hola" mean?'
right = "hello"
wrong = ["goodbye", "thank you"]

[[quiz]]
order = "Hola, buenos días"
meaning = "Hello, good morning"

[[speak]]
text = "Hola"
meaning = "Hello"
)";

// The wrong answers of its quiz are phrases from kHello, so this lesson has to stay behind "hello"
// in the list in kCourse.
constexpr const char* kGoodbye = R"(title = "Saying goodbye"

[[word]]
text = "adiós"
meaning = "goodbye"

[[phrase]]
text = "Adiós"
meaning = "Goodbye"
picture = "sun"

[[quiz]]
choose = 'How do you say "goodbye"?'
right = "Adiós"
wrong = ["Hola", "Buenos días"]
)";

// Neighbouring literals join into one, so this is a single line of text with one line break at its
// end.
constexpr const char* kHelp = "Choose a unit on the left to see its lessons on the right. Click a lesson to "
                              "start it: its tools run one "
                              "after the other. \"Back to menu\" brings you here again.\n";
constexpr const char* kTutorial =
    "1. Choose a unit in the list on the left: its lessons appear on the right.\n"
    "2. Click a lesson to start it. \"Next tool\" moves on, \"Back to menu\" returns here.\n"
    "3. What you have done turns red. The progress report lists your time and your quiz scores.\n";
constexpr const char* kStrategies =
    "Listen to each phrase twice before you look at its meaning. Say it aloud.\n";
constexpr const char* kCulture = "Write the culture tips of your course here.\n";

// A yellow sun on a blue sky, until the teacher puts pictures of the course's own.
Picture Sun() {
    // The size of the picture; the sun's centre, 100 and 75, is half of each and has to be changed
    // with them.
    constexpr int kWidth = 200;
    constexpr int kHeight = 150;
    Picture sun{kWidth, kHeight, std::vector<std::uint32_t>(kWidth * kHeight, 0xFF6FB7E8)};
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const int dx = x - 100;
            const int dy = y - 75;
            // Inside a circle of radius 40, compared by squares to do without a root: at (140, 75)
            // it is 1600 <= 1600 and yellow, at (141, 75) it is 1681 and sky. Both colours have
            // full alpha, so Bmp keeps them unchanged.
            if (dx * dx + dy * dy <= 40 * 40)
                sun.Pixels[static_cast<size_t>(y * kWidth + x)] = 0xFFFFD23C;
        }
    }
    return sun;
}

} // namespace

void StarterCourse::Write(const std::filesystem::path& folder) {
    // A folder that does not exist yet passes. is_directory is asked before is_empty, which would
    // also hold for a file of no bytes. The check stands ahead of the first write, so a refused
    // folder stays as it was.
    if (std::filesystem::exists(folder) &&
        !(std::filesystem::is_directory(folder) && std::filesystem::is_empty(folder)))
        throw std::runtime_error(folder.string() + " holds something already: give a new or empty folder");
    // The source is UTF-8, as the teacher's editor writes it.
    CourseText::WriteBytes(folder / "course.toml", kCourse);
    CourseText::WriteBytes(folder / "lessons" / "hello.toml", kHello);
    CourseText::WriteBytes(folder / "lessons" / "goodbye.toml", kGoodbye);
    CourseText::WriteBytes(folder / "texts" / "help.txt", kHelp);
    CourseText::WriteBytes(folder / "texts" / "tutorial.txt", kTutorial);
    CourseText::WriteBytes(folder / "texts" / "strategies.txt", kStrategies);
    CourseText::WriteBytes(folder / "texts" / "culture.txt", kCulture);
    // Kept in a variable because the view below points into its bytes. The view is given the size
    // as well, since a BMP contains zero bytes that would end a plain C string.
    const std::vector<std::uint8_t> sun = Sun().Bmp();
    CourseText::WriteBytes(folder / "pictures" / "sun.bmp",
                           std::string_view(reinterpret_cast<const char*>(sun.data()), sun.size()));
    // No recording is written, so this folder has to be made on its own.
    std::filesystem::create_directories(folder / "sounds");
}

} // namespace coursetool
