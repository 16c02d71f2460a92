// A program that tests start as another process, told by its arguments what to do:
//   record FILE ARGUMENT...   writes the number of arguments and each on a line of its own to FILE, complete
//                             or not at all (written beside it and renamed)

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

int Record(const std::filesystem::path& file, const std::vector<std::string>& arguments) {
    const std::filesystem::path part = file.string() + ".part";
    {
        std::ofstream out(part, std::ios::binary);
        out << arguments.size() << "\n";
        for (const auto& argument : arguments) {
            out << argument << "\n";
        }
        if (!out.flush()) {
            return 2;
        }
    }
    std::error_code error;
    std::filesystem::rename(part, file, error);
    return error ? 2 : 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() >= 2 && arguments[0] == "record") {
        return Record(arguments[1], {arguments.begin() + 2, arguments.end()});
    }
    std::fprintf(stderr, "usage: test_child record FILE ARGUMENT...\n");
    return 64;
}
