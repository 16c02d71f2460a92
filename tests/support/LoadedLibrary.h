#pragma once

#include <filesystem>

// Whether the process has this library file loaded just now, asked without loading it.
bool IsLibraryLoaded(const std::filesystem::path& file);
