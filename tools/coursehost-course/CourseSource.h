#pragma once

#include "tools/coursehost-course/SourcePlace.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace coursetool {

// A course as a teacher writes it: the course file "course.toml" and one file a lesson in "lessons/". What
// each part becomes in the built course is said in the README's "Writing a course".
struct CourseSource {
    // A word, a phrase, a line of the dialogue, a note or a phrase to say: the taught text and its meaning.
    struct Item {
        SourceText Text;
        SourceText Meaning;
        SourceText Picture; // a name of the pictures folder, without its extension
        SourceText Sound;   // a WAV file of the sounds folder; empty: spoken with the course's voice
        SourceText Speaker; // a dialogue line's speaker
        SourcePlace At;     // the item's table
    };
    struct Question {
        // choose: the question, its right answer and one to three wrong ones. order: a sentence whose
        // words the learner puts in order, with an optional meaning.
        SourceText Choose;
        SourceText Right;
        std::vector<SourceText> Wrong;
        SourceText Order;
        SourceText Meaning;
        SourcePlace At;
    };
    struct Lesson {
        SourceText Name; // the file's name in lessons/ without ".toml", where the unit lists it
        std::filesystem::path File;
        SourceText Title;
        int Number = 0;
        std::vector<Item> Words;
        std::vector<Item> Phrases;
        std::vector<Item> Dialogue;
        std::vector<Item> Notes;
        std::vector<Question> Quiz;
        std::vector<Item> Speak;
    };
    struct Unit {
        SourceText Title;
        long long Number = 0;
        SourcePlace NumberAt;
        std::vector<Lesson> Lessons;
    };

    SourceText Title;
    SourceText Language;
    SourceText Meanings;
    SourceText Voice;
    long long CodePage = 1252;
    SourcePlace CodePageAt;
    std::vector<SourceText> Students;
    std::vector<Unit> Units;
};

} // namespace coursetool
