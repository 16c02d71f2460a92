/*
 * Command-line driver for one scenario: it reads the scenario, runs it in a temporary folder, and
 * prints the transcript, stores it or compares it with a golden file. The exit status is 0 for
 * success, 1 for a failed run or a differing transcript, and 2 for wrong usage or an exception.
 * Joined and LinesOf are the two directions between a list of lines and the file's text.
 */
#include "tests/scenarios/Scenario.h"
#include "tests/scenarios/ScenarioRunner.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

void PrintUsage() {
    std::cerr << "usage: scenario_driver SCENARIO [--golden FILE [--update]]\n"
                 "Runs the scenario and prints its transcript, or compares it with the golden transcript\n"
                 "(--update writes the transcript there instead).\n";
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// A final newline adds no empty line, so text from Joined splits back into the same list as long
// as no entry holds a newline itself.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

int Compare(const std::vector<std::string>& transcript, const fs::path& golden) {
    std::ifstream file(golden, std::ios::binary);
    if (!file) {
        std::cerr << "no golden transcript " << golden << "; run with --update to write it\n";
        return 1;
    }
    std::stringstream text;
    text << file.rdbuf();
    const std::vector<std::string> expected = LinesOf(text.str());
    if (expected == transcript)
        return 0;
    size_t line = 0;
    while (line < expected.size() && line < transcript.size() && expected[line] == transcript[line])
        ++line;
    std::cerr << golden.string() << ":" << line + 1 << ": the transcript differs\n"
              << "  expected: " << (line < expected.size() ? expected[line] : "(end)") << "\n"
              << "  actual:   " << (line < transcript.size() ? transcript[line] : "(end)") << "\n\n"
              << "The whole transcript:\n"
              << Joined(transcript);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4 && argc != 5) {
        PrintUsage();
        return 2;
    }
    const fs::path scenarioFile = argv[1];
    const std::vector<std::string> options(argv + 2, argv + argc);
    try {
        const host::Scenario scenario = host::Scenario::Read(scenarioFile);
        // The process id keeps runs of the same scenario at the same time in separate folders.
        const fs::path root =
            fs::temp_directory_path() /
            ("coursehost-scenario-" + scenarioFile.stem().string() + "-" + std::to_string(getpid()));
        // The runner keeps a reference to the scenario, which therefore has to outlive it.
        host::ScenarioRunner runner(scenario, root);
        const std::vector<std::string> transcript = runner.Run();
        if (options.empty()) {
            std::cout << Joined(transcript);
            return runner.Failed() ? 1 : 0;
        }
        if (options[0] != "--golden") {
            PrintUsage();
            return 2;
        }
        if (options.size() == 3 && options[2] == "--update") {
            std::ofstream(options[1], std::ios::binary) << Joined(transcript);
            return runner.Failed() ? 1 : 0;
        }
        // Compare comes first so that the difference is printed even when the run itself failed.
        return Compare(transcript, options[1]) != 0 || runner.Failed() ? 1 : 0;
    } catch (const std::exception& error) {
        std::cerr << scenarioFile.string() << ": " << error.what() << "\n";
        return 2;
    }
}
