// The learner choice of a school with 10 000 learners, each with a folder on the students folder: opening
// the choice (reading the folder and the course's student list, sorting, showing the first page), typing a
// letter of a search, and going to the last page.

#include "components/studentrec/CStudentRecords.h"
#include "components/studentrec/frmChooseStudent.h"
#include "platform/fake/FakePlatform.h"
#include "tests/support/TemporaryFolder.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int kLearners = 10000;

class School {
public:
    School() {
        for (int number = 0; number < kLearners; ++number)
            std::filesystem::create_directories(m_folder / "students" / ("Pupil" + std::to_string(number)));
        m_frame->Show();
    }

    platform::fake::FakePlatform& Ui() { return m_ui; }
    platform::FrameWindow& Frame() { return *m_frame; }
    components::CStudentRecords& Records() { return m_records; }
    std::filesystem::path Pictures() const { return m_folder / "components"; }

private:
    TemporaryFolder m_folder;
    platform::fake::FakePlatform m_ui;
    std::unique_ptr<platform::FrameWindow> m_frame = m_ui.CreateFrameWindow();
    components::CStudentRecords m_records{m_ui, components::StudentFolders(m_folder / "students"),
                                          m_folder / "students.txt", m_folder / "components"};
};

School& TheSchool() {
    static School school;
    return school;
}

std::unique_ptr<components::frmChooseStudent> OpenChoice(School& school) {
    return std::make_unique<components::frmChooseStudent>(
        school.Ui(), school.Frame(), school.Pictures(), [&] { return school.Records().OfferedStudents(); },
        true);
}

void BM_OpenTheChoice(benchmark::State& state) {
    School& school = TheSchool();
    for (auto _ : state) {
        auto window = OpenChoice(school);
        benchmark::DoNotOptimize(window.get());
    }
    state.SetLabel(std::to_string(kLearners) + " learners");
}
BENCHMARK(BM_OpenTheChoice)->Unit(benchmark::kMillisecond);

void BM_TypeALetterOfASearch(benchmark::State& state) {
    School& school = TheSchool();
    auto window = OpenChoice(school);
    auto& surface = school.Ui().FindSurface("frmChooseStudent");
    for (auto _ : state) {
        surface.FireKeyPress("9");
        surface.FireKeyDown(0x08, 0);
    }
}
BENCHMARK(BM_TypeALetterOfASearch)->Unit(benchmark::kMicrosecond);

void BM_GoToTheLastPage(benchmark::State& state) {
    School& school = TheSchool();
    auto window = OpenChoice(school);
    auto& surface = school.Ui().FindSurface("frmChooseStudent");
    for (auto _ : state) {
        surface.FireKeyDown(platform::kKeyEnd, 0);
        surface.FireKeyDown(platform::kKeyHome, 0);
    }
}
BENCHMARK(BM_GoToTheLastPage)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
