// The course list: a random file goes through the component's reader of the course-list file, and the entries
// it gives through the menu's course-list builder, as the course information hands them over. Nothing may
// crash; the reader gives no blank or comment line, no blank at either end and no line break inside an entry;
// the list the builder makes holds an item at every position.
#include "components/common/CourseListFile.h"
#include "core/Guard.h"
#include "core/Variant.h"
#include "host/course_tree/CourseListBuilder.h"
#include "host/course_tree/MenuList.h"
#include "tests/support/TemporaryFolder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

std::filesystem::path File() {
    static const TemporaryFolder folder;
    return folder / "course-list.txt";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::ofstream(File(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const std::vector<std::string> entries = components::CourseListFile::Read(File());
    std::vector<core::Variant> texts;
    for (const std::string& entry : entries) {
        Check(!entry.empty() && entry.front() != '#' && entry.front() != ' ' && entry.back() != ' ');
        Check(entry.find('\n') == std::string::npos);
        components::CourseListFile::KeyOf(entry);
        components::CourseListFile::TitleOfTool(entries, components::CourseListFile::KeyOf(entry));
        texts.push_back(core::Variant::Text(entry));
    }
    host::MenuList list;
    host::CourseListBuilder builder(list, [](std::string_view) {});
    // A tool whose lesson id names a unit or a tool, or is empty, is raised as the builder documents.
    if (!texts.empty())
        core::Guard([&] { builder.BuildMenuList(core::Variant::Array(1, std::move(texts))); },
                    [](const core::Error& error) { Check(error.Number() == 457 || error.Number() == 5); });
    for (size_t position = 1; position <= list.Count(); ++position)
        Check(list.At(position) != nullptr);
    return 0;
}
