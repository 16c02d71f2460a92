// What a check script can make the check library do at scale: path variables referred to many times in one
// line or nested so that each level doubles the text (an expansion past 1 MiB fails early), and component
// lookups through a registry store of many keys, each lookup after the first finding the parsed store kept.
// Time per iteration is the figure to watch; the expanded bytes and lookups are reported as counters.

#include "checklib/ComponentRegistration.h"
#include "checklib/PathVariables.h"
#include "platform/system/RegistryStore.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace checklib::bench {
namespace {

void BM_ExpandManyReferences(benchmark::State& state) {
    PathVariables variables;
    variables.Set("sub", "a");
    std::string line;
    for (int64_t i = 0; i < state.range(0); ++i) {
        line += "$sub$";
    }
    size_t bytes = 0;
    for (auto _ : state) {
        const auto expanded = variables.Expand(line);
        bytes = expanded ? expanded->size() : 0;
        benchmark::DoNotOptimize(expanded);
    }
    state.counters["output_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ExpandManyReferences)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);

void BM_ExpandDoubling(benchmark::State& state) {
    PathVariables variables;
    variables.Set("v0", "a");
    for (int64_t level = 1; level <= state.range(0); ++level) {
        const std::string inner = "$v" + std::to_string(level - 1) + "$";
        variables.Set("v" + std::to_string(level), inner + inner);
    }
    const std::string line = "$v" + std::to_string(state.range(0)) + "$";
    size_t bytes = 0;
    for (auto _ : state) {
        const auto expanded = variables.Expand(line);
        bytes = expanded ? expanded->size() : 0;
        benchmark::DoNotOptimize(expanded);
    }
    state.counters["output_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ExpandDoubling)->DenseRange(12, 24, 4)->Unit(benchmark::kMillisecond);

std::string ClassId(int64_t number) {
    char text[64];
    std::snprintf(text, sizeof text, "{%08lX-0000-0000-0000-000000000000}",
                  static_cast<unsigned long>(number));
    return text;
}

// A registry of that many registered components, named by COURSEHOST_REGISTRY as the library reads it.
std::filesystem::path WriteRegistry(int64_t keys) {
    const auto file =
        std::filesystem::temp_directory_path() / ("checklib_bench_" + std::to_string(::getpid()) + ".reg");
    std::ofstream out(file, std::ios::trunc);
    out << "Windows Registry Editor Version 5.00\n";
    for (int64_t i = 0; i < keys; ++i) {
        out << "\n[HKEY_CLASSES_ROOT\\CLSID\\" << ClassId(i) << "\\InprocServer32]\n@=\"/opt/c" << i
            << ".so\"\n";
    }
    setenv("COURSEHOST_REGISTRY", file.c_str(), 1);
    return file;
}

void BM_LookupComponents(benchmark::State& state) {
    const auto file = WriteRegistry(state.range(0));
    constexpr int64_t kLookups = 1000;
    for (auto _ : state) {
        for (int64_t i = 0; i < kLookups; ++i) {
            benchmark::DoNotOptimize(
                ComponentRegistration::LookupInprocServer(ClassId(i * 7 % state.range(0))));
        }
    }
    state.counters["lookups"] = kLookups;
    std::filesystem::remove(file);
    std::filesystem::remove(file.string() + ".lock");
}
BENCHMARK(BM_LookupComponents)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace checklib::bench

BENCHMARK_MAIN();
