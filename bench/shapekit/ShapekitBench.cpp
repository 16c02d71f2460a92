// shapekit against the references it is measured by, on the same pixels: the raw exact scan (every pixel of
// the 32-bit bitmap compared with one colour, no region at all: the floor), the raw scan with the tolerance,
// a branchless run writer (the scan with the tolerance writing each run's rectangle once into storage made
// beforehand: the floor of anything that makes rectangles), Qt's QImage path (mask from the colour, region
// from the mask) and pixman's path (the same scan collecting the runs, then pixman's region made of all of
// them at once); and the union of a scan's batches done four ways. After the tables it prints shapekit's
// ratios to each reference and its time per rectangle on noise of growing size.

#include "shapekit/BalancedRegionUnion.h"
#include "shapekit/FrameScanner.h"
#include "shapekit/RegionFromFrame.h"
#include "shapekit/ScanRegionUnion.h"
#include "shapekit/SystemAllocator.h"
#include "shapekit/shapekit.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QImage>
#include <QRegion>
#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// The two constants agree only because magenta has equal red and blue. A colour value keeps red in
// the low byte and a pixel keeps blue there, so pure red would be 0x0000FF here and 0xFF0000
// below.
constexpr std::uint32_t kMagentaColour = 0xFF00FF; // red + 65536 * blue
constexpr std::uint32_t kMagentaPixel = 0xFF00FF;  // the same in a 32-bit pixel

enum class Kind { Flat, Opaque, ShapedWindow, PhotoLike, Noise, BlockNoise };

struct Size {
    int width;
    int height;
};

std::string Name(Size size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

std::uint32_t OpaquePixel(std::mt19937& random) {
    // Each channel stays at 0x7F or less, so a random pixel can never match magenta, even with the
    // tolerance.
    return random() & 0x7F7F7F;
}

// Opaque inside a rectangle with rounded corners of radius height / 8, transparent around it and in a
// round hole near its top right, as a shaped window's picture is.
bool InsideWindow(int x, int y, Size size) {
    // Clamping moves the point to the nearest corner centre, or leaves it where it is away from
    // the corners, so one distance test covers the whole outline. At 640x480 the radius is 60: (0,
    // 0) clamps to (60, 60), and 7200 > 3600 makes it transparent, while (0, 240) gives exactly
    // 3600 and is inside. The width must be greater than twice the radius for the clamp to be
    // valid.
    const int radius = size.height / 8;
    const int cx = std::clamp(x, radius, size.width - 1 - radius);
    const int cy = std::clamp(y, radius, size.height - 1 - radius);
    const auto square = [](int v) { return static_cast<std::int64_t>(v) * v; };
    if (square(x - cx) + square(y - cy) > square(radius)) {
        return false;
    }
    // At 640x480 the hole is centred on (560, 80) with radius 30.
    return square(x - size.width * 7 / 8) + square(y - size.height / 6) > square(radius / 2);
}

std::uint32_t PixelAt(Kind kind, int x, int y, Size size, std::mt19937& random,
                      const std::vector<std::uint8_t>& blocks) {
    switch (kind) {
    case Kind::Flat:
        return kMagentaPixel;
    case Kind::Opaque:
        return 0x203040;
    case Kind::ShapedWindow:
        // Opaque pixels here have 0x30 in the unused high byte, which the raw scans mask or shift
        // away; background pixels keep it 0.
        return InsideWindow(x, y, size) ? 0x30405060 : kMagentaPixel;
    case Kind::PhotoLike: {
        // A shaded disc with a ring cut out of it, on the flat background.
        const double centre = std::min(size.width, size.height) / 2.0;
        // Distance is measured in halves of the shorter side. At 640x480 that unit is 240 pixels,
        // so the disc reaches out to 216 and the ring cut from it runs from 96 to 120.
        const double distance = std::hypot(x - size.width / 2.0, y - size.height / 2.0) / centre;
        if (distance < 0.9 && (distance < 0.4 || distance > 0.5)) {
            // Blue is fixed at 0x40, far from magenta's 0xFF, so no shade of red and green can
            // turn a disc pixel transparent.
            return static_cast<std::uint32_t>(x * 255 / size.width) << 16 |
                   static_cast<std::uint32_t>(y * 255 / size.height) << 8 | 0x40;
        }
        return kMagentaPixel;
    }
    case Kind::Noise:
        // Half the pixels are opaque on average. A run starts where an opaque pixel follows a
        // transparent one, about one pixel in four, which gives some 262,000 runs at 1024x1024.
        return random() & 1 ? OpaquePixel(random) : kMagentaPixel;
    case Kind::BlockNoise:
        // The row length, width / 8 + 1, must be the one MakePixels sizes the table with. At width
        // 4096, pixel (17, 9) is in block column 2 of row 1, index 513 + 2 = 515.
        return blocks[static_cast<std::size_t>(y / 8) * (size.width / 8 + 1) + x / 8] ? 0x305070
                                                                                      : kMagentaPixel;
    }
    return kMagentaPixel;
}

std::vector<std::uint32_t> MakePixels(Kind kind, Size size) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.width) * size.height);
    // The fixed seed, with the blocks drawn first and the pixels then visited row by row, gives
    // the same picture for the same kind and size each time. Changing the order of the draws
    // changes the noise.
    std::mt19937 random(42);
    // The extra column and row hold the partial blocks of a size that is not a multiple of 8.
    std::vector<std::uint8_t> blocks(static_cast<std::size_t>(size.width / 8 + 1) * (size.height / 8 + 1));
    for (auto& block : blocks) {
        block = random() & 1;
    }
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            pixels[static_cast<std::size_t>(y) * size.width + x] = PixelAt(kind, x, y, size, random, blocks);
        }
    }
    return pixels;
}

struct BitmapDeleter {
    void operator()(SkBitmap* bitmap) const { SkDeleteBitmap(bitmap); }
};
struct PictureDeleter {
    void operator()(SkPicture* picture) const { SkDeletePicture(picture); }
};

// One picture in the forms the paths start from. Benchmarks of one picture run one after another, so only
// the last one made is kept.
struct TestPicture {
    Kind kind;
    Size size;
    std::vector<std::uint32_t> pixels;
    // Members are destroyed in reverse order, so the picture goes before the bitmap it was made
    // from, and the bitmap before the pixels.
    std::unique_ptr<SkBitmap, BitmapDeleter> bitmap;
    std::unique_ptr<SkPicture, PictureDeleter> picture;
};

// The returned reference lasts only until a call with another kind or size, which replaces the
// picture.
const TestPicture& PictureOf(Kind kind, Size size) {
    static std::unique_ptr<TestPicture> made;
    if (!made || made->kind != kind || made->size.width != size.width || made->size.height != size.height) {
        // Freeing the old picture first keeps two from being in memory together; the pixels alone
        // take 128 MiB at 8192x4096.
        made.reset();
        made = std::make_unique<TestPicture>();
        made->kind = kind;
        made->size = size;
        made->pixels = MakePixels(kind, size);
        made->bitmap.reset(
            SkCreateBitmap(SK_FORMAT_RGB32, size.width, size.height, made->pixels.data(), 0, nullptr, 0));
        made->picture.reset(SkCreatePicture(made->bitmap.get()));
    }
    return *made;
}

void Shapekit(benchmark::State& state, Kind kind, Size size) {
    const TestPicture& picture = PictureOf(kind, size);
    // PictureToRegion takes the address of a picture pointer, so it gets that of a local copy and
    // the cached picture keeps its own.
    SkPicture* reference = picture.picture.get();
    std::int32_t rectangles = 0;
    for (auto _ : state) {
        SkRegion* region = PictureToRegion(&reference, kMagentaColour, 0, 0);
        rectangles = SkGetRegionRectCount(region);
        // Deleting the region is part of the measured time, as it is in the Qt and pixman paths.
        SkDeleteRegion(region);
    }
    state.counters["rects"] = rectangles;
}

// Every pixel compared with the one colour: what reading the pixels costs.
void RawExactScan(benchmark::State& state, Kind kind, Size size) {
    const TestPicture& picture = PictureOf(kind, size);
    for (auto _ : state) {
        std::size_t transparent = 0;
        for (const std::uint32_t pixel : picture.pixels) {
            transparent += (pixel & 0xFFFFFF) == kMagentaPixel;
        }
        // Without this the compiler could drop the loop, since nothing else uses the count.
        benchmark::DoNotOptimize(transparent);
    }
}

// The same comparison with the colour range shapekit makes per pixel, with nothing else around it.
void RawToleranceScan(benchmark::State& state, Kind kind, Size size) {
    const TestPicture& picture = PictureOf(kind, size);
    // Bounds are in the order red, green, blue. Red and blue are already at 0xFF, so the tolerance
    // of 0x10 widens only green: 0xFF10FF counts as transparent and 0xFF11FF does not.
    const std::uint32_t low[3] = {0xFF, 0x00, 0xFF};
    const std::uint32_t high[3] = {0xFF, 0x10, 0xFF};
    for (auto _ : state) {
        std::size_t transparent = 0;
        for (const std::uint32_t pixel : picture.pixels) {
            const std::uint32_t red = pixel >> 16 & 0xFF;
            const std::uint32_t green = pixel >> 8 & 0xFF;
            const std::uint32_t blue = pixel & 0xFF;
            transparent += red >= low[0] && red <= high[0] && green >= low[1] && green <= high[1] &&
                           blue >= low[2] && blue <= high[2];
        }
        benchmark::DoNotOptimize(transparent);
    }
}

// The faster of Qt's two ways: the mask made from the image, the region from the mask as a bitmap. The mask
// compares the pixels' stored values, whose unused high byte is 0 here; the region is that of the other
// pixels, as shapekit's is.
void QtImagePath(benchmark::State& state, Kind kind, Size size) {
    const TestPicture& picture = PictureOf(kind, size);
    // QImage uses this buffer without copying it, so the pixels must outlive the image; PictureOf
    // keeps them for the whole benchmark.
    const QImage image(reinterpret_cast<const uchar*>(picture.pixels.data()), size.width, size.height,
                       QImage::Format_RGB32);
    int rectangles = 0;
    for (auto _ : state) {
        const QImage mask = image.createMaskFromColor(kMagentaPixel, Qt::MaskInColor);
        const QRegion region(QBitmap::fromImage(mask));
        rectangles = region.rectCount();
    }
    state.counters["rects"] = rectangles;
}

// With & rather than &&, so that the compiler has no branch to make of it.
bool TransparentPixel(std::uint32_t pixel) {
    return ((pixel >> 16 & 0xFF) == 0xFF) & ((pixel >> 8 & 0xFF) <= 0x10) & ((pixel & 0xFF) == 0xFF);
}

// The runs shapekit finds, the top-left pixel counted as transparent as shapekit counts it.
void CollectRuns(const TestPicture& picture, std::vector<pixman_box32_t>& runs) {
    runs.clear();
    for (int y = 0; y < picture.size.height; ++y) {
        const std::uint32_t* row = picture.pixels.data() + static_cast<std::size_t>(y) * picture.size.width;
        for (int x = y == 0 ? 1 : 0; x < picture.size.width;) {
            if (TransparentPixel(row[x])) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < picture.size.width && !TransparentPixel(row[x])) {
                ++x;
            }
            runs.push_back({start, y, x, y + 1});
        }
    }
}

// The scan and pixman's region of all its runs at once, both timed.
void PixmanScanInitRects(benchmark::State& state, Kind kind, Size size) {
    const TestPicture& picture = PictureOf(kind, size);
    std::vector<pixman_box32_t> runs;
    int rectangles = 0;
    for (auto _ : state) {
        CollectRuns(picture, runs);
        pixman_region32_t region;
        pixman_region32_init_rects(&region, runs.data(), static_cast<int>(runs.size()));
        rectangles = pixman_region32_n_rects(&region);
        pixman_region32_fini(&region);
    }
    state.counters["rects"] = rectangles;
}

// Each row's runs written as rectangles with no branch per pixel: every pixel writes its x into a row's list
// of edges, and only a change between transparent and opaque moves the list on; then each pair of edges is
// written once as a rectangle. The storage, room for the most runs a picture can have, is made beforehand.
void BranchlessRunWriter(benchmark::State& state, Kind kind, Size size) {
    const TestPicture& picture = PictureOf(kind, size);
    const int width = size.width;
    std::vector<int> edges(static_cast<std::size_t>(width) + 2);
    std::vector<pixman_box32_t> boxes(static_cast<std::size_t>(width / 2 + 1) * size.height);
    std::size_t count = 0;
    for (auto _ : state) {
        count = 0;
        for (int y = 0; y < size.height; ++y) {
            const std::uint32_t* row = picture.pixels.data() + static_cast<std::size_t>(y) * width;
            std::size_t found = 0;
            bool previous = false;
            for (int x = 0; x < width; ++x) {
                const bool opaque = !TransparentPixel(row[x]) & ((x | y) != 0);
                edges[found] = x;
                found += opaque != previous;
                previous = opaque;
            }
            edges[found] = width;
            found += previous;
            for (std::size_t i = 0; i < found; i += 2) {
                boxes[count++] = {edges[i], y, edges[i + 1], y + 1};
            }
        }
        benchmark::DoNotOptimize(boxes.data());
    }
    state.counters["rects"] = static_cast<double>(count);
}

// The batches united one after another into one growing region, as a plain reading of the algorithm has it.
class StraightRegionUnion final : public shapekit::BatchSink {
public:
    bool TakeBatch(const shapekit::RectangleBuffer& batch) override {
        auto region = shapekit::Region::FromRectangles(batch.Rectangles(), batch.Count());
        if (!region) {
            return false;
        }
        if (!result) {
            result = std::move(region);
            return true;
        }
        // Each union goes through the whole region gathered so far, so the cost grows with the
        // square of the number of batches. For ten equal batches the unions handle 2 + 3 + ... +
        // 10 = 54 batches' worth of rectangles.
        auto united = shapekit::Region::Union(*result, *region);
        if (!united) {
            return false;
        }
        // The old region is replaced only once the union has succeeded, so a failure leaves the
        // earlier result in place.
        result = std::move(united);
        return true;
    }
    std::optional<shapekit::Region> Take() { return std::move(result); }
    std::optional<shapekit::Region> result;
};

// The batches in a balanced order, each made and united by pixman itself.
class BalancedPixmanUnion final : public shapekit::BatchSink {
public:
    bool TakeBatch(const shapekit::RectangleBuffer& batch) override {
        auto carry = shapekit::Region::FromRectangles(batch.Rectangles(), batch.Count());
        // The levels work like the bits of a binary counter: level n is empty or holds the union
        // of 2^n batches. The third batch rests at level 0; the fourth unites with it, then with
        // the pair at level 1, and settles at level 2. Each rectangle thus takes part in about
        // log2 of the batch count unions.
        for (auto& level : levels_) {
            if (!level) {
                level = std::move(carry);
                return true;
            }
            carry = shapekit::Region::Union(*level, *carry);
            level.reset();
        }
        return false;
    }
    std::optional<shapekit::Region> Take() {
        std::optional<shapekit::Region> result;
        // Going from the smallest level up keeps the gathered result smaller than the level it
        // meets, since levels below n hold fewer than 2^n batches together. The first level found
        // is moved out, so Take is meant for one call at the end.
        for (auto& level : levels_) {
            if (level) {
                result = result ? shapekit::Region::Union(*level, *result) : std::move(level);
            }
        }
        return result;
    }

private:
    std::array<std::optional<shapekit::Region>, 64> levels_;
};

shapekit::Bitmap NoiseBitmap(int side) {
    const std::vector<std::uint32_t> pixels = MakePixels(Kind::Noise, {side, side});
    auto bitmap = shapekit::Bitmap::Create(shapekit::SystemAllocator::Instance(),
                                           shapekit::PixelFormat::Rgb32, side, side, shapekit::Palette());
    for (int y = 0; y < side; ++y) {
        // Rows are copied one at a time because the bitmap's rows are reached through Row and need
        // not be packed as the source pixels are.
        std::memcpy(bitmap->Row(y), pixels.data() + static_cast<std::size_t>(y) * side, side * 4u);
    }
    return std::move(*bitmap);
}

// Sink must be a BatchSink that also has Take. The scan itself is inside the timed loop for all of
// the sinks, so the differences between their times show the cost of uniting, not the ratios.
template <typename Sink> void UniteNoise(benchmark::State& state) {
    shapekit::Bitmap bitmap = NoiseBitmap(static_cast<int>(state.range(0)));
    int rectangles = 0;
    for (auto _ : state) {
        // Sinks gather batches, so each iteration needs a new one.
        Sink sink;
        shapekit::FrameScanner::Scan(
            shapekit::BitmapFrame::Whole(bitmap), shapekit::Colour::FromValue(kMagentaColour),
            shapekit::kTransparentTolerance, shapekit::SystemAllocator::Instance(), sink);
        // The dereference needs a region to be there, which for the two sinks above means at least
        // one batch was taken.
        rectangles = sink.Take()->RectangleCount();
    }
    state.counters["rects"] = rectangles;
}

struct Picture {
    const char* name;
    Kind kind;
};

constexpr Picture kShapes[] = {{"flat", Kind::Flat},
                               {"opaque", Kind::Opaque},
                               {"shaped_window", Kind::ShapedWindow},
                               {"photo_like", Kind::PhotoLike}};
constexpr Size kShapeSizes[] = {{640, 480}, {1920, 1080}, {4096, 4096}};
// About 0.26 M, 1 M, 4.2 M and 8.4 M rectangles.
constexpr Size kNoiseSizes[] = {{1024, 1024}, {2048, 2048}, {4096, 4096}, {8192, 4096}};
// The largest size the Qt path is run at; the noise goes on to 8192x4096 without it.
constexpr Size kLargest{4096, 4096};

// Registration and the ratio tables both build names here, such as "shapekit/flat/640x480". A name
// made any other way would not be found, and its ratio would print as a dash.
std::string Key(const char* path, const char* picture, Size size) {
    return std::string(path) + "/" + picture + "/" + Name(size);
}

void RegisterPicture(const char* name, Kind kind, Size size, bool withQt) {
    using Path = void (*)(benchmark::State&, Kind, Size);
    const std::pair<const char*, Path> paths[] = {{"shapekit", Shapekit},
                                                  {"raw_exact", RawExactScan},
                                                  {"raw_tolerance", RawToleranceScan},
                                                  {"run_writer", BranchlessRunWriter},
                                                  {"pixman_scan_init_rects", PixmanScanInitRects},
                                                  {"qt_qimage", QtImagePath}};
    for (const auto& [path, function] : paths) {
        if (function == QtImagePath && !withQt) {
            continue;
        }
        benchmark::RegisterBenchmark(Key(path, name, size).c_str(), function, kind, size)
            ->Unit(benchmark::kMillisecond);
    }
}

void RegisterPictures() {
    for (const Picture& shape : kShapes) {
        for (const Size size : kShapeSizes) {
            RegisterPicture(shape.name, shape.kind, size, true);
        }
    }
    for (const Size size : kNoiseSizes) {
        RegisterPicture("noise50", Kind::Noise, size,
                        size.width == kLargest.width && size.height == kLargest.height);
    }
    RegisterPicture("block8_noise", Kind::BlockNoise, kLargest, true);
    // The argument is the side of a square noise bitmap, so the four ways of uniting work on the
    // same 1024x1024 pixels. They appear in the benchmark's own table but not in the ratios.
    benchmark::RegisterBenchmark("union_straight/noise50", UniteNoise<StraightRegionUnion>)
        ->Arg(1024)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("union_balanced_pixman/noise50", UniteNoise<BalancedPixmanUnion>)
        ->Arg(1024)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("union_balanced/noise50", UniteNoise<shapekit::BalancedRegionUnion>)
        ->Arg(1024)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("union_appended/noise50", UniteNoise<shapekit::ScanRegionUnion>)
        ->Arg(1024)
        ->Unit(benchmark::kMillisecond);
}

// Keeps each benchmark's processor time, the median when it is repeated, and its rectangle count: the paths
// run on one thread, and on a shared machine that thread's processor time is what other work changes least.
class RecordingReporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const std::string name = run.run_name.str();
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!median && (run.run_type != Run::RT_Iteration || times.count(name))) {
                continue;
            }
            times[name] = run.GetAdjustedCPUTime();
            const auto rectangles = run.counters.find("rects");
            if (rectangles != run.counters.end()) {
                rectangleCounts[name] = rectangles->second;
            }
        }
    }
    std::map<std::string, double> times;
    std::map<std::string, double> rectangleCounts;
};

void PrintRatio(const std::map<std::string, double>& times, const std::string& measured,
                const std::string& reference) {
    const auto a = times.find(measured);
    const auto b = times.find(reference);
    // A benchmark that was filtered out on the command line, or a Qt path not registered for this
    // size, has no time and gets a dash of the same column width. Otherwise 12 ms against 8 ms
    // prints 1.50x, and more than 1 means shapekit is slower.
    if (a == times.end() || b == times.end() || b->second <= 0) {
        std::printf(" %10s", "-");
        return;
    }
    std::printf(" %9.2fx", a->second / b->second);
}

void PrintRatios(const RecordingReporter& recorded) {
    const std::map<std::string, double>& times = recorded.times;
    const std::map<std::string, double>& rectangleCounts = recorded.rectangleCounts;
    std::printf("\nshapekit's processor time as a multiple of each reference's\n");
    std::printf("%-14s %-10s %10s %10s %10s %10s %10s\n", "picture", "size", "raw_exact", "raw_toler",
                "run_writer", "qt_qimage", "pixman");
    const auto row = [&](const char* name, Size size) {
        std::printf("%-14s %-10s", name, Name(size).c_str());
        const std::string measured = Key("shapekit", name, size);
        for (const char* reference :
             {"raw_exact", "raw_tolerance", "run_writer", "qt_qimage", "pixman_scan_init_rects"}) {
            PrintRatio(times, measured, Key(reference, name, size));
        }
        std::printf("\n");
    };
    for (const Picture& shape : kShapes) {
        for (const Size size : kShapeSizes) {
            row(shape.name, size);
        }
    }
    for (const Size size : kNoiseSizes) {
        row("noise50", size);
    }
    row("block8_noise", kLargest);

    std::printf("\nnoise50: shapekit's processor time per rectangle\n");
    double fastest = 0;
    double slowest = 0;
    for (const Size size : kNoiseSizes) {
        const std::string key = Key("shapekit", "noise50", size);
        const auto time = times.find(key);
        const auto count = rectangleCounts.find(key);
        if (time == times.end() || count == rectangleCounts.end() || count->second <= 0) {
            continue;
        }
        const double nanoseconds = time->second * 1e6 / count->second;
        fastest = fastest == 0 ? nanoseconds : std::min(fastest, nanoseconds);
        slowest = std::max(slowest, nanoseconds);
        std::printf("%-10s %6.2f M rects %7.1f ns per rect\n", Name(size).c_str(), count->second / 1e6,
                    nanoseconds);
    }
    if (fastest > 0) {
        std::printf("slowest / fastest: %.2fx\n", slowest / fastest);
    }
}

} // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin when the application object is made, so this has to come first.
    // The offscreen plugin needs no display, and a value already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // QBitmap, used in the Qt path, needs a QGuiApplication to exist. Its constructor also takes
    // Qt's own options out of argv before the benchmark library reads the rest.
    QGuiApplication application(argc, argv);
    RegisterPictures();
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatios(reporter);
    benchmark::Shutdown();
    return 0;
}
