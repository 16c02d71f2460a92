// The course list of 255 units x 255 lessons x 2 tools, in course order (as courses ship), shuffled, and
// shuffled with its order broken: the floor of any build (a plain reading and sorting of the same lines, with
// the standard library alone), building the list (against the plain walk in course order, which must give the
// same order), merging a progress file with one record per item, filling both trees, and the whole menu build
// of those three steps. After the tables the whole build is printed as a multiple of the floor, with the
// memory each adds at its height. Counters, from one counted run of the step apart from the timed ones: the
// allocations per course item, and added_MB, the most memory the step held through operator new at once.

#include "AllocationCount.h"
#include "LargeCourse.h"
#include "PlainReadAndSort.h"
#include "ReferenceCourseList.h"
#include "host/course_tree/CourseListBuilder.h"
#include "host/course_tree/CourseTree.h"
#include "platform/fake/FakePlatform.h"
#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <utility>

namespace host::bench {
namespace {

using Order = LargeCourse::Order;

Order OrderOf(const benchmark::State& state) {
    return static_cast<Order>(state.range(0));
}

const std::vector<std::string>& Entries(Order order) {
    static const std::vector<std::string> course = LargeCourse::Entries(Order::Course);
    static const std::vector<std::string> shuffled = LargeCourse::Entries(Order::Shuffled);
    static const std::vector<std::string> broken = LargeCourse::Entries(Order::Broken);
    switch (order) {
    case Order::Course:
        return course;
    case Order::Shuffled:
        return shuffled;
    case Order::Broken:
        return broken;
    }
    return course;
}

const core::Variant& CourseList(Order order) {
    static std::map<Order, core::Variant> lists;
    auto [slot, made] = lists.try_emplace(order);
    if (made) {
        slot->second = LargeCourse::AsCourseList(Entries(order));
    }
    return slot->second;
}

void Orders(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("order");
    for (const Order order : {Order::Course, Order::Shuffled}) {
        benchmark->Arg(static_cast<int64_t>(order));
    }
}

std::unique_ptr<MenuList> BuildList(const core::Variant& courseList) {
    auto list = std::make_unique<MenuList>();
    CourseListBuilder builder(*list, [](std::string_view) {});
    if (!builder.BuildMenuList(courseList)) {
        return nullptr;
    }
    return list;
}

void BM_ReadAndSort(benchmark::State& state) {
    const std::vector<std::string>& lines = Entries(OrderOf(state));
    const auto readAndSort = [&] {
        const std::vector<PlainLine> read = PlainReadAndSort(lines);
        benchmark::DoNotOptimize(read.data());
    };
    const StepAllocations counted = CountAllocations(readAndSort);
    for (auto _ : state) {
        readAndSort();
    }
    state.counters["lines"] = static_cast<double>(lines.size());
    state.counters["allocs_per_item"] =
        static_cast<double>(counted.allocations) / static_cast<double>(lines.size());
    state.counters["added_MB"] = counted.addedMegabytes;
}
BENCHMARK(BM_ReadAndSort)->Apply(Orders)->Unit(benchmark::kMillisecond);

void BM_BuildMenuList(benchmark::State& state) {
    const core::Variant& courseList = CourseList(OrderOf(state));
    std::unique_ptr<MenuList> list;
    // A read, so that items still waiting to be placed in order are placed in the measured part.
    const StepAllocations counted = CountAllocations([&] {
        const std::unique_ptr<MenuList> built = BuildList(courseList);
        benchmark::DoNotOptimize(built->At(built->Count()));
    });
    for (auto _ : state) {
        state.PauseTiming();
        list.reset();
        state.ResumeTiming();
        list = BuildList(courseList);
        benchmark::DoNotOptimize(list->At(list->Count()));
    }
    if (!list || list->Count() != Entries(Order::Course).size()) {
        state.SkipWithError("the build did not take every entry");
        return;
    }
    state.counters["items"] = static_cast<double>(list->Count());
    state.counters["sorted"] = list->IsSorted() ? 1 : 0;
    state.counters["allocs_per_item"] =
        static_cast<double>(counted.allocations) / static_cast<double>(list->Count());
    state.counters["added_MB"] = counted.addedMegabytes;
}
BENCHMARK(BM_BuildMenuList)
    ->Apply(Orders)
    ->Arg(static_cast<int64_t>(Order::Broken))
    ->Unit(benchmark::kMillisecond);

// In course order only: shuffled, the walk is quadratic (over ten minutes); the tests pin the order there.
void BM_ReferenceWalkBuild(benchmark::State& state) {
    const Order order = OrderOf(state);
    std::vector<std::string> keys;
    for (auto _ : state) {
        ReferenceCourseList reference;
        reference.Build(Entries(order));
        state.PauseTiming();
        keys = reference.Keys();
        state.ResumeTiming();
    }
    const std::unique_ptr<MenuList> list = BuildList(CourseList(order));
    if (!list || LargeCourse::Keys(*list) != keys) {
        state.SkipWithError("the list's order differs from the plain walk's");
        return;
    }
    state.counters["same_order"] = 1;
}
BENCHMARK(BM_ReferenceWalkBuild)
    ->ArgName("order")
    ->Arg(static_cast<int64_t>(Order::Course))
    ->Unit(benchmark::kMillisecond);

// One record per item of the course, whatever its order.
const std::string& ProgressFile() {
    static const std::string file = [] {
        static const TemporaryFolder folder;
        const std::string path = (folder / "Progress.dat").string();
        LargeCourse::WriteProgressFile(path, *BuildList(CourseList(Order::Course)));
        return path;
    }();
    return file;
}

// The menu's side of the course tree on the fake platform, the large course built when asked.
class MenuFixture : public CourseTreeEvents, public platform::TimerEvents {
public:
    explicit MenuFixture(bool build = true) {
        menu->Show();
        lessonTree->SetHeight(100000);
        if (build) {
            tree.BuildMenuList(CourseList(Order::Shuffled));
        }
    }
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
    std::string progressFile = ProgressFile();
};

MenuFixture& Menu() {
    static MenuFixture fixture;
    return fixture;
}

void BM_MergeProgressData(benchmark::State& state) {
    MenuFixture& menu = Menu();
    bool merged = true;
    const StepAllocations counted =
        CountAllocations([&] { merged = menu.tree.MergeProgressData(menu.progressFile); });
    for (auto _ : state) {
        merged = menu.tree.MergeProgressData(menu.progressFile) && merged;
    }
    if (!merged) {
        state.SkipWithError("the merge did not read the file");
        return;
    }
    const auto records = static_cast<double>(menu.tree.GetMenuList()->Count());
    state.counters["records"] = records;
    state.counters["allocs_per_item"] = static_cast<double>(counted.allocations) / records;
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
}
BENCHMARK(BM_FillLessonTree)->Unit(benchmark::kMillisecond);

// What the menu does with the course at start-up: build the list, merge the progress file, fill the unit tree
// and the lesson tree of the last unit.
void BM_MenuBuild(benchmark::State& state) {
    const core::Variant& courseList = CourseList(OrderOf(state));
    std::unique_ptr<MenuFixture> menu;
    bool built = true;
    const auto build = [&](MenuFixture& fixture) {
        built = fixture.tree.BuildMenuList(courseList) &&
                fixture.tree.MergeProgressData(fixture.progressFile) && built;
        fixture.tree.FillUnitTree();
        fixture.tree.FillLessonTree(LargeCourse::kUnits);
    };
    // The fixture, its fake platform and the trees' calls it records included.
    const StepAllocations counted = CountAllocations([&] {
        MenuFixture fixture(false);
        build(fixture);
    });
    for (auto _ : state) {
        state.PauseTiming();
        menu = std::make_unique<MenuFixture>(false);
        state.ResumeTiming();
        build(*menu);
        state.PauseTiming();
        menu.reset();
        state.ResumeTiming();
    }
    if (!built) {
        state.SkipWithError("the build or the merge failed");
        return;
    }
    state.counters["allocs_per_item"] =
        static_cast<double>(counted.allocations) / static_cast<double>(Entries(Order::Course).size());
    state.counters["added_MB"] = counted.addedMegabytes;
}
BENCHMARK(BM_MenuBuild)->Apply(Orders)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's processor time, the median when it is repeated: the steps run on one thread, and on
// a shared machine the processor time of that thread is what other work leaves least changed.
class RecordingReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string name = run.run_name.str();
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (median || (run.run_type == Run::RT_Iteration && !times.count(name))) {
                times[name] = run.GetAdjustedCPUTime();
                const auto added = run.counters.find("added_MB");
                if (added != run.counters.end()) {
                    addedMegabytes[name] = added->second.value;
                }
            }
        }
    }
    std::map<std::string, double> times;
    std::map<std::string, double> addedMegabytes;
};

void PrintRatios(const RecordingReporter& reporter) {
    std::printf(
        "\nthe whole menu build as a multiple of a plain reading and sorting of the same lines (processor"
        "\ntime), and the memory each adds at its height\n");
    for (const char* order : {"0", "1"}) {
        const std::string whole = std::string("BM_MenuBuild/order:") + order;
        const std::string floor = std::string("BM_ReadAndSort/order:") + order;
        if (!reporter.times.contains(whole) || !reporter.times.contains(floor) ||
            reporter.times.at(floor) <= 0) {
            continue;
        }
        const double wholeTime = reporter.times.at(whole);
        const double floorTime = reporter.times.at(floor);
        std::printf("%-9s %8.1f ms / %6.1f ms = %.2fx   added %6.1f MB / %6.1f MB\n",
                    order[0] == '0' ? "course" : "shuffled", wholeTime, floorTime, wholeTime / floorTime,
                    reporter.addedMegabytes.at(whole), reporter.addedMegabytes.at(floor));
    }
}

} // namespace
} // namespace host::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    host::bench::RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    host::bench::PrintRatios(reporter);
    benchmark::Shutdown();
    std::filesystem::remove(host::bench::ProgressFile());
    return 0;
}
