// The student records' own files: a random students list and a random resource-places file. Nothing may
// crash; every student offered can be a folder of its own, each once and sorted; a place stored is found
// again as stored, and the places file stays one that reads back.
//
// Input: a 16-bit little-endian length and that many bytes of students list (cut short at the end of the
// input); the rest is the places file.
#include "components/common/StudentFolders.h"
#include "components/studentrec/CStudentRecords.h"
#include "components/studentrec/ResourcePlaces.h"
#include "platform/fake/FakePlatform.h"
#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;

void Check(bool condition) {
    if (!condition)
        std::abort();
}

fs::path Folder() {
    static const TemporaryFolder folder;
    return folder / "work";
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void CheckStudentList(std::string_view bytes) {
    WriteFile(Folder() / "students.txt", bytes);
    platform::fake::FakePlatform ui;
    const components::CStudentRecords records(ui, components::StudentFolders(Folder() / "students"),
                                              Folder() / "students.txt", Folder() / "pictures");
    const std::vector<std::string> names = records.OfferedStudents();
    Check(std::ranges::is_sorted(names) && std::ranges::adjacent_find(names) == names.end());
    for (const std::string& name : names)
        Check(components::StudentFolders::IsUsableName(name));
}

void CheckPlaces(std::string_view bytes) {
    const fs::path file = Folder() / "places.txt";
    WriteFile(file, bytes);
    const components::ResourcePlaces places(file);
    places.Find("Help");
    const components::ResourcePlaces::Place stored{1500, 900, 6300.5, 4500};
    places.Store("Help", stored);
    Check(places.Find("help") == stored);
    places.Store("Notes", stored);
    Check(places.Find("Help") == stored && places.Find("Notes") == stored);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    size_t listLength = 0;
    if (input.size() >= 2) {
        listLength = static_cast<unsigned char>(input[0]) |
                     static_cast<size_t>(static_cast<unsigned char>(input[1])) << 8;
        input.remove_prefix(2);
    }
    const std::string_view list = input.substr(0, listLength);
    input.remove_prefix(list.size());
    fs::remove_all(Folder());
    fs::create_directories(Folder());
    CheckStudentList(list);
    CheckPlaces(input);
    return 0;
}
