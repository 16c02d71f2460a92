#pragma once

#include "CheckLibraryFixture.h"
#include "plugins/TestPluginClass.h"
#include "tests/support/ChildProcess.h"

#include <sstream>
#include <string>
#include <vector>

namespace checklib {

using Tokens = std::vector<std::string>;

struct Outcome {
    int status;
    std::vector<Tokens> rows;
};

// A small installation: the component c.so waits on the search path to be registered, the library file
// passes, one program file is missing and one is too old.
class OvchkTest : public CheckLibraryFixture {
public:
    void SetUp() override {
        CheckLibraryFixture::SetUp();
        m_component = CopyPlugin("CkRegistering", "shared/components/c.so");
        m_good = WriteVersioned("shared/good.so", {2, 1, 0, 0});
        m_old = WriteVersioned("shared/old.so", {1, 0, 0, 0});
        WriteFile("ZVsys.chk",
                  "# sample\n[0]\nc.so\n" TEST_PLUGIN_CLASS_ID "\n>=2.5.0.0\n$shared$components\n"
                  "[1]\ngood.so\n>=2.1.0.0\n$shared$\nmissing.so\n1.0.0.0\n$shared$\n"
                  "old.so\n>1.0.0.0\n$shared$\n");
    }

protected:
    // ovchk in the test's folder with these arguments, separated by spaces, and the fixture's registry.
    Outcome Run(const std::string& arguments) const {
        std::vector<std::string> command{(BinaryFolder() / "ovchk").string()};
        std::istringstream split(arguments);
        for (std::string argument; split >> argument;) {
            command.push_back(argument);
        }
        const auto output = ChildProcess::Capture(command, Folder());
        Outcome outcome{output.status, {}};
        std::istringstream lines(output.text);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            Tokens tokens;
            for (std::string word; words >> word;) {
                tokens.push_back(word);
            }
            outcome.rows.push_back(tokens);
        }
        return outcome;
    }

    std::string Shared() const { return "--set shared=" + (Folder() / "shared").string(); }

    std::filesystem::path m_component;
    std::filesystem::path m_good;
    std::filesystem::path m_old;
};

inline const Tokens kHeader{"section", "item", "file", "verdict", "code", "path", "version"};

} // namespace checklib
