// ovchk: install diagnostics for whoever supports a learner whose installation is broken.

#include "checklib/ovchk/InstallDiagnosis.h"
#include "checklib/ovchk/OvchkOptions.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

// Maps each outcome to an exit status: 2 for a command line that does not fit, 0 for help, else
// what Run returns, or 1 when a standard exception ends it. Errors go to cerr, so cout carries
// just the report or the requested usage.
int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string error;
    auto options = checklib::OvchkOptions::Parse(arguments, error);
    if (!options) {
        std::cerr << "ovchk: " << error << "\n" << checklib::OvchkOptions::Usage();
        return 2;
    }
    if (options->help) {
        std::cout << checklib::OvchkOptions::Usage();
        return 0;
    }
    try {
        // The options are moved from here, so nothing after this may read them.
        return checklib::InstallDiagnosis(std::move(*options)).Run(std::cout);
    } catch (const std::exception& failure) {
        std::cerr << "ovchk: " << failure.what() << "\n";
        return 1;
    }
}
