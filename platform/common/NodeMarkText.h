#pragma once

// Checklist:
// - NodeMarkText: the words a screen reader says for a node's marks ("entered", "entered, mastered")
// - NodeMarkGlyph: the sign drawn after a marked node's text

#include <string>

namespace platform::common {

std::string NodeMarkText(int marks);
// A check after an entered node, two after a practised one and a star after a mastered one; the strongest
// mark is drawn; empty for none.
std::string NodeMarkGlyph(int marks);

} // namespace platform::common
