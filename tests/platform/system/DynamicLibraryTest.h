/*
 * Gives the loader tests the path of their module and one shared check for failed openings.
 */
#pragma once

#include "core/Error.h"
#include "platform/system/DynamicLibrary.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string_view>

// The test plugins in the system's own spelling of their paths.
inline const std::filesystem::path kTestModule = std::filesystem::path(TEST_MODULE).make_preferred();

// The reason is searched for anywhere in the description, because the loader's wording differs
// between systems. The error number, the opening words and the file's path are required whatever
// the reason.
inline void ExpectLoadError(const std::filesystem::path& file, std::string_view reason) {
    try {
        platform::system::DynamicLibrary::Open(file);
        ADD_FAILURE() << "opened " << file;
    } catch (const core::Error& error) {
        EXPECT_EQ(error.Number(), 48);
        EXPECT_TRUE(error.Description().starts_with("Error in loading DLL")) << error.Description();
        EXPECT_NE(error.Description().find(file.string()), std::string::npos) << error.Description();
        EXPECT_NE(error.Description().find(reason), std::string::npos) << error.Description();
    }
}
