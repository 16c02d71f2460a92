// The course list of 255 units x 255 lessons x 2 tools in shuffled order: building it (against the plain
// walk, which must give the same order), merging a progress file with one record per item, and filling both
// trees for the largest unit. Peak memory is reported as a counter.

#include "LargeCourse.h"
#include "ReferenceCourseList.h"
#include "host/course_tree/CourseListBuilder.h"
#include "host/course_tree/CourseTree.h"
#include "platform/fake/FakePlatform.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <sys/resource.h>

namespace host::bench {
namespace {

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

const std::vector<std::string>& Entries(bool breakOrder) {
    static const std::vector<std::string> sorted = LargeCourse::Entries(false);
    static const std::vector<std::string> broken = LargeCourse::Entries(true);
    return breakOrder ? broken : sorted;
}

std::unique_ptr<MenuList> BuildList(const core::Variant& courseList) {
    auto list = std::make_unique<MenuList>();
    CourseListBuilder builder(*list, [](std::string_view) {});
    if (!builder.BuildMenuList(courseList)) {
        return nullptr;
    }
    return list;
}

void BM_BuildMenuList(benchmark::State& state) {
    const bool breakOrder = state.range(0) != 0;
    const core::Variant courseList = LargeCourse::AsCourseList(Entries(breakOrder));
    std::unique_ptr<MenuList> list;
    for (auto _ : state) {
        state.PauseTiming();
        list.reset();
        state.ResumeTiming();
        list = BuildList(courseList);
    }
    if (!list || list->Count() != Entries(false).size()) {
        state.SkipWithError("the build did not take every entry");
        return;
    }
    state.counters["items"] = static_cast<double>(list->Count());
    state.counters["sorted"] = list->IsSorted() ? 1 : 0;
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_BuildMenuList)->ArgName("broken")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ReferenceWalkBuild(benchmark::State& state) {
    const bool breakOrder = state.range(0) != 0;
    std::vector<std::string> keys;
    for (auto _ : state) {
        ReferenceCourseList reference;
        reference.Build(Entries(breakOrder));
        state.PauseTiming();
        keys = reference.Keys();
        state.ResumeTiming();
    }
    const std::unique_ptr<MenuList> list = BuildList(LargeCourse::AsCourseList(Entries(breakOrder)));
    if (!list || LargeCourse::Keys(*list) != keys) {
        state.SkipWithError("the list's order differs from the plain walk's");
        return;
    }
    state.counters["same_order"] = 1;
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_ReferenceWalkBuild)
    ->ArgName("broken")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The menu's side of the course tree on the fake platform, with the large course built and its progress file.
class MenuFixture : public CourseTreeEvents, public platform::TimerEvents {
public:
    MenuFixture() {
        menu->Show();
        lessonTree->SetHeight(100000);
        tree.BuildMenuList(LargeCourse::AsCourseList(Entries(false)));
        progressFile = (std::filesystem::temp_directory_path() / "course_tree_bench_Progress.dat").string();
        LargeCourse::WriteProgressFile(progressFile, *tree.GetMenuList());
    }
    ~MenuFixture() { std::filesystem::remove(progressFile); }
    void GetProgressFileName(std::string& filename) override { filename = progressFile; }
    void LessonClick(const std::string&, const std::vector<std::string>&,
                     const std::vector<std::string>&) override {}
    void OnTimer() override {}

    platform::fake::FakePlatform platform;
    std::unique_ptr<platform::FrameWindow> frame = platform.CreateFrameWindow();
    std::unique_ptr<platform::Surface> menu = platform.CreateSurface(*frame, "frmMenu");
    std::unique_ptr<platform::Label> label = platform.CreateLabel(*menu, "lblMessage");
    std::unique_ptr<platform::TreeView> unitTree = platform.CreateTreeView(*menu, "SSUnitTree");
    std::unique_ptr<platform::TreeView> lessonTree = platform.CreateTreeView(*menu, "SSLessonTree");
    std::unique_ptr<platform::Timer> timer = platform.CreateTimer("tmrCursorCheck", *this);
    CourseTree tree{platform, *menu, *label, *unitTree, *lessonTree, *timer, *this};
    std::string progressFile;
};

MenuFixture& Menu() {
    static MenuFixture fixture;
    return fixture;
}

void BM_MergeProgressData(benchmark::State& state) {
    MenuFixture& menu = Menu();
    for (auto _ : state) {
        if (!menu.tree.MergeProgressData(menu.progressFile)) {
            state.SkipWithError("the merge did not read the file");
            return;
        }
    }
    state.counters["records"] = static_cast<double>(menu.tree.GetMenuList()->Count());
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_MergeProgressData)->Unit(benchmark::kMillisecond);

// Every unit starts not entered, as after a merge at start-up, so each asks whether its lessons all are.
void BM_FillUnitTree(benchmark::State& state) {
    MenuFixture& menu = Menu();
    menu.tree.MergeProgressData(menu.progressFile);
    for (auto _ : state) {
        state.PauseTiming();
        menu.tree.GetMenuList()->ForEach([](CourseItem& item) {
            if (item.ItemType() == kUnitItem) {
                item.SetEntered(false);
            }
            return true;
        });
        menu.platform.Log().Clear();
        state.ResumeTiming();
        menu.tree.FillUnitTree();
    }
    state.counters["nodes"] = static_cast<double>(menu.platform.FindTreeView("SSUnitTree").Nodes().size());
}
BENCHMARK(BM_FillUnitTree)->Unit(benchmark::kMillisecond);

void BM_FillLessonTree(benchmark::State& state) {
    MenuFixture& menu = Menu();
    menu.tree.MergeProgressData(menu.progressFile);
    for (auto _ : state) {
        state.PauseTiming();
        menu.platform.Log().Clear();
        state.ResumeTiming();
        menu.tree.FillLessonTree(LargeCourse::kUnits);
    }
    state.counters["nodes"] = static_cast<double>(menu.platform.FindTreeView("SSLessonTree").Nodes().size());
    state.counters["marked"] = menu.tree.SelLessonKey() == "1.255.1.255" ? 1 : 0;
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_FillLessonTree)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace host::bench

BENCHMARK_MAIN();
