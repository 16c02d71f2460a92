/*
 * Looks the file up among the process's modules; GetModuleHandleW adds no reference, so none is
 * released.
 */
#include "tests/support/LoadedLibrary.h"

#include <windows.h>

bool IsLibraryLoaded(const std::filesystem::path& file) {
    return GetModuleHandleW(file.c_str()) != nullptr;
}
