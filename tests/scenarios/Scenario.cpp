/*
 * Reads a scenario file line by line into set-up entries and actions, with the first "start" line
 * as the border between them. ScenarioLine splits each line, and lines without words are dropped.
 * The line count runs on through text blocks, so an error names the right line of the file.
 */
#include "tests/scenarios/Scenario.h"

#include <fstream>

namespace host {

namespace {

// The lines of a "<<END" block up to the line END, joined with CR LF as the course's files are written.
std::string ReadBlock(std::istream& file, const std::string& end, int& number) {
    std::string content;
    std::string text;
    while (std::getline(file, text)) {
        // The caller's counter is advanced here, so that the lines after the block keep their true
        // numbers.
        ++number;
        if (!text.empty() && text.back() == '\r')
            text.pop_back();
        if (text == end)
            return content;
        content += text + "\r\n";
    }
    throw ScenarioError("the block ending with " + end + " has no end");
}

} // namespace

Scenario Scenario::Read(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file)
        throw ScenarioError("cannot read " + path.string());
    Scenario scenario;
    bool started = false;
    int number = 0;
    std::string text;
    while (std::getline(file, text)) {
        ScenarioLine line(text, ++number);
        if (line.Empty())
            continue;
        if (!started && line.Word(0) == "start") {
            started = true;
            continue;
        }
        if (!started) {
            // For "file a.txt <<END" the third word starts with "<<" and the rest, "END", is the
            // closing line. The block is read at once, since its lines must not be split as set-up
            // lines.
            const bool block = line.Word(0) == "file" && line.Size() == 3 && line.Word(2).rfind("<<", 0) == 0;
            std::string content = block ? ReadBlock(file, line.Word(2).substr(2), number) : std::string();
            scenario.m_setup.push_back({std::move(line), std::move(content)});
            continue;
        }
        Action action{line, {}, 0};
        if (line.Word(0) == "during") {
            action.during = line.Word(1);
            action.first = 2;
            // Called only for its check: "during movie" without an action raises an error while
            // reading, not in the middle of the run. The action holds a copy of the line.
            line.Word(2);
        }
        scenario.m_actions.push_back(std::move(action));
    }
    return scenario;
}

} // namespace host
