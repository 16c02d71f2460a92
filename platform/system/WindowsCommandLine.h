#pragma once

#include <string>
#include <vector>

namespace platform::system {

// The command line that starts a program with these words (its name first) on Windows: each word in
// quotes, as the C runtime's parser of the started program reads it back (the backslashes before a quote
// doubled, the quote escaped).
std::wstring WindowsCommandLine(const std::vector<std::string>& words);

} // namespace platform::system
