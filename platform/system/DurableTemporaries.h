#pragma once

#include <filesystem>

namespace platform::system {

// The temporary files the durable writer (DurableFile.h) writes a file's new content into, beside the file:
// "<file>.tmp-" and eight random letters or digits. A writer that was killed or lost its power between the
// write and the rename leaves its temporary behind.

// A fresh temporary name for the file, in its folder.
std::filesystem::path TemporaryNameFor(const std::filesystem::path& file);

// Removes the temporaries of this file that were last written before this program's writer started: those
// of a writer that died. A temporary of a writer at work now, another program's or a younger one, is left;
// so is anything of another name, or a link or a folder of that name. Failures are passed over: the next
// writer tries again.
void RemoveStaleTemporaries(const std::filesystem::path& file);

} // namespace platform::system
