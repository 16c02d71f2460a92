/*
 * Turns a lesson into its tools, each with a class, an id, a number and a list of keyed lines.
 * LessonTool::Of makes a tool only for parts the lesson has, in the order Listen, Read, Quiz,
 * Speak, and the Add functions fill in the lines. The teacher's wording passes through OneLine, so
 * a line break in the source cannot split a line.
 */
#include "tools/coursehost-course/LessonTools.h"

#include "core/Text.h"
#include "tools/coursehost-course/CourseIds.h"

namespace coursetool {

namespace {

void AddPhrases(LessonTool& tool, const std::vector<CourseSource::Item>& items) {
    for (const CourseSource::Item& item : items) {
        tool.Lines.emplace_back("phrase", LessonTool::OneLine(item.Text.Value));
        tool.Lines.emplace_back("meaning", LessonTool::OneLine(item.Meaning.Value));
        if (!item.Picture.Empty())
            tool.Lines.emplace_back("picture", item.Picture.Value);
        if (!item.Sound.Empty())
            tool.Lines.emplace_back("sound", item.Sound.Value);
        // Keeps a pointer into the lesson, so the lesson must outlive the tools and its items must
        // not move.
        tool.Phrases.push_back(&item);
    }
}

void AddPassages(LessonTool& tool, const std::vector<CourseSource::Item>& items) {
    for (const CourseSource::Item& item : items) {
        // Speaker "Waiter" and text "Hello" give "Waiter: Hello". The reader takes no speaker for
        // notes, so they get no prefix.
        const std::string speaker =
            item.Speaker.Empty() ? "" : LessonTool::OneLine(item.Speaker.Value) + ": ";
        tool.Lines.emplace_back("text", speaker + LessonTool::OneLine(item.Text.Value));
        tool.Lines.emplace_back("translation", LessonTool::OneLine(item.Meaning.Value));
    }
}

void AddQuestions(LessonTool& tool, const std::vector<CourseSource::Question>& quiz) {
    for (const CourseSource::Question& question : quiz) {
        if (!question.Choose.Empty()) {
            tool.Lines.emplace_back("choose", LessonTool::OneLine(question.Choose.Value));
            tool.Lines.emplace_back("right", LessonTool::OneLine(question.Right.Value));
            for (const SourceText& wrong : question.Wrong)
                tool.Lines.emplace_back("wrong", LessonTool::OneLine(wrong.Value));
            continue;
        }
        // The reader keeps only questions with exactly one of the two kinds, so this one has an
        // order text.
        tool.Lines.emplace_back("order", LessonTool::OneLine(question.Order.Value));
        if (!question.Meaning.Empty())
            tool.Lines.emplace_back("meaning", LessonTool::OneLine(question.Meaning.Value));
    }
}

} // namespace

// Line breaks and tabs become blanks, then each run of blanks shrinks to one: "One\r\n  two" gives
// "One two".
std::string LessonTool::OneLine(const std::string& text) {
    std::string line;
    for (const char c : text)
        line += c == '\n' || c == '\r' || c == '\t' ? ' ' : c;
    // A text written over several lines keeps one blank where they met.
    std::string joined;
    for (const char c : core::TrimSpaces(line)) {
        if (c != ' ' || joined.empty() || joined.back() != ' ')
            joined += c;
    }
    return joined;
}

std::vector<LessonTool> LessonTool::Of(const CourseSource::Lesson& lesson, long long unit) {
    std::vector<LessonTool> tools;
    // Numbers follow the tools made, without gaps: with only phrases and a quiz, the quiz is tool
    // 2, and in unit 3, lesson 4 its id is "2.3.1.4.2". The returned reference holds only until
    // the next add, which may move the vector's elements.
    const auto add = [&](const char* toolClass) -> LessonTool& {
        const int number = static_cast<int>(tools.size()) + 1;
        tools.push_back({toolClass, CourseIds::Tool(unit, lesson.Number, number), number, {}, {}});
        return tools.back();
    };
    if (!lesson.Phrases.empty())
        AddPhrases(add("Listen"), lesson.Phrases);
    if (!lesson.Dialogue.empty() || !lesson.Notes.empty()) {
        LessonTool& read = add("Read");
        AddPassages(read, lesson.Dialogue);
        AddPassages(read, lesson.Notes);
    }
    if (!lesson.Quiz.empty())
        AddQuestions(add("Quiz"), lesson.Quiz);
    if (!lesson.Speak.empty())
        AddPhrases(add("Speak"), lesson.Speak);
    return tools;
}

} // namespace coursetool
