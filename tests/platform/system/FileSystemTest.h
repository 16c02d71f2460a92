/*
 * Sets up a temporary folder with one file and one subfolder before each test that uses the
 * fixture.
 */
#pragma once

#include "tests/support/TemporaryFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

// A folder with a file and a subfolder.
class FileSystemTest : public testing::Test {
protected:
    void SetUp() override {
        std::ofstream(m_file) << "x";
        std::filesystem::create_directory(m_subfolder);
    }

    // Must stay the first member, because the two paths below are built from it.
    TemporaryFolder m_folder;
    std::filesystem::path m_file = m_folder / "ZARVENTLEVELTWO";
    std::filesystem::path m_subfolder = m_folder / "folder";
};
