/*
 * Polls for a file that another process produces, sleeping 10 ms between looks, and reads it whole
 * in the first round that finds it.
 */
#include "tests/support/AwaitedFile.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

std::optional<std::string> AwaitFile(const std::filesystem::path& file) {
    for (int attempt = 0; attempt < 1000; ++attempt) {
        if (std::filesystem::exists(file)) {
            std::ifstream in(file);
            std::ostringstream text;
            text << in.rdbuf();
            return text.str();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::nullopt;
}
