// shapekit against the two references it is measured by: the raw scan of the same pixels against the same
// colour range (no region at all, the lower bound) and Qt's mask-and-region path; and the balanced union of
// the batches against uniting each batch into one growing region.

#include "shapekit/BalancedRegionUnion.h"
#include "shapekit/FrameScanner.h"
#include "shapekit/RegionFromFrame.h"
#include "shapekit/SystemAllocator.h"
#include "shapekit/shapekit.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <array>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace {

constexpr int kSide = 4096;
constexpr std::uint32_t kMagentaColour = 0xFF00FF; // red + 65536 * blue
constexpr std::uint32_t kMagentaPixel = 0xFF00FF;  // the same in a 32-bit pixel

enum class Kind { Flat, Opaque, PhotoLike, Noise, BlockNoise };

std::uint32_t OpaquePixel(std::mt19937& random) {
    return random() & 0x7F7F7F;
}

std::vector<std::uint32_t> MakePixels(Kind kind, int side) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(side) * side, kMagentaPixel);
    std::mt19937 random(42);
    std::vector<std::uint8_t> blocks(static_cast<std::size_t>(side / 8 + 1) * (side / 8 + 1));
    for (auto& block : blocks) {
        block = random() & 1;
    }
    const double centre = side / 2.0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            std::uint32_t& pixel = pixels[static_cast<std::size_t>(y) * side + x];
            switch (kind) {
            case Kind::Flat:
                break;
            case Kind::Opaque:
                pixel = 0x203040;
                break;
            case Kind::PhotoLike: {
                // A shaded disc with a ring cut out of it, on the flat background.
                const double distance = std::hypot(x - centre, y - centre) / centre;
                if (distance < 0.9 && (distance < 0.4 || distance > 0.5)) {
                    pixel = static_cast<std::uint32_t>(x * 255 / side) << 16 |
                            static_cast<std::uint32_t>(y * 255 / side) << 8 | 0x40;
                }
                break;
            }
            case Kind::Noise:
                if (random() & 1) {
                    pixel = OpaquePixel(random);
                }
                break;
            case Kind::BlockNoise:
                if (blocks[static_cast<std::size_t>(y / 8) * (side / 8 + 1) + x / 8]) {
                    pixel = 0x305070;
                }
                break;
            }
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

// One picture in the three forms the paths start from, made once.
struct TestPicture {
    std::vector<std::uint32_t> pixels;
    std::unique_ptr<SkBitmap, BitmapDeleter> bitmap;
    std::unique_ptr<SkPicture, PictureDeleter> picture;
    QPixmap pixmap;
};

const TestPicture& PictureOf(Kind kind) {
    static std::map<Kind, std::unique_ptr<TestPicture>> made;
    auto& slot = made[kind];
    if (!slot) {
        slot = std::make_unique<TestPicture>();
        slot->pixels = MakePixels(kind, kSide);
        slot->bitmap.reset(SkCreateBitmap(SK_FORMAT_RGB32, kSide, kSide, slot->pixels.data(), 0, nullptr, 0));
        slot->picture.reset(SkCreatePicture(slot->bitmap.get()));
        const QImage image(reinterpret_cast<const uchar*>(slot->pixels.data()), kSide, kSide,
                           QImage::Format_RGB32);
        slot->pixmap = QPixmap::fromImage(image);
    }
    return *slot;
}

void Shapekit(benchmark::State& state, Kind kind) {
    const TestPicture& picture = PictureOf(kind);
    SkPicture* reference = picture.picture.get();
    std::int32_t rectangles = 0;
    for (auto _ : state) {
        SkRegion* region = PictureToRegion(&reference, kMagentaColour, 0, 0);
        rectangles = SkGetRegionRectCount(region);
        SkDeleteRegion(region);
    }
    state.counters["rects"] = rectangles;
}

// The same comparison shapekit makes per pixel, with nothing else around it.
void RawScan(benchmark::State& state, Kind kind) {
    const TestPicture& picture = PictureOf(kind);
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

void QtPath(benchmark::State& state, Kind kind) {
    const TestPicture& picture = PictureOf(kind);
    int rectangles = 0;
    for (auto _ : state) {
        const QBitmap mask = picture.pixmap.createMaskFromColor(QColor(255, 0, 255), Qt::MaskInColor);
        const QRegion region(mask);
        rectangles = region.rectCount();
    }
    state.counters["rects"] = rectangles;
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
        auto united = shapekit::Region::Union(*result, *region);
        if (!united) {
            return false;
        }
        result = std::move(united);
        return true;
    }
    std::optional<shapekit::Region> result;
};

// The batches in the same balanced order as shapekit, but each made and united by pixman itself, to tell
// what the order gains from what writing the bands directly gains.
class BalancedPixmanUnion final : public shapekit::BatchSink {
public:
    bool TakeBatch(const shapekit::RectangleBuffer& batch) override {
        auto carry = shapekit::Region::FromRectangles(batch.Rectangles(), batch.Count());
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
    const std::vector<std::uint32_t> pixels = MakePixels(Kind::Noise, side);
    auto bitmap = shapekit::Bitmap::Create(shapekit::SystemAllocator::Instance(),
                                           shapekit::PixelFormat::Rgb32, side, side, shapekit::Palette());
    for (int y = 0; y < side; ++y) {
        std::memcpy(bitmap->Row(y), pixels.data() + static_cast<std::size_t>(y) * side, side * 4u);
    }
    return std::move(*bitmap);
}

template <typename Sink> void UniteNoise(benchmark::State& state) {
    shapekit::Bitmap bitmap = NoiseBitmap(static_cast<int>(state.range(0)));
    int rectangles = 0;
    for (auto _ : state) {
        Sink sink;
        shapekit::FrameScanner::Scan(
            shapekit::BitmapFrame::Whole(bitmap), shapekit::Colour::FromValue(kMagentaColour),
            shapekit::kTransparentTolerance, shapekit::SystemAllocator::Instance(), sink);
        if constexpr (std::is_same_v<Sink, StraightRegionUnion>) {
            rectangles = sink.result->RectangleCount();
        } else {
            rectangles = sink.Take()->RectangleCount();
        }
    }
    state.counters["rects"] = rectangles;
}

void RegisterPictures() {
    const std::pair<const char*, Kind> kinds[] = {{"flat", Kind::Flat},
                                                  {"opaque", Kind::Opaque},
                                                  {"photo_like", Kind::PhotoLike},
                                                  {"noise50", Kind::Noise},
                                                  {"block8_noise", Kind::BlockNoise}};
    for (const auto& [name, kind] : kinds) {
        benchmark::RegisterBenchmark((std::string("shapekit/") + name).c_str(), Shapekit, kind)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("raw_scan/") + name).c_str(), RawScan, kind)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("qt/") + name).c_str(), QtPath, kind)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("union_straight/noise50", UniteNoise<StraightRegionUnion>)
        ->Arg(1024)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("union_balanced_pixman/noise50", UniteNoise<BalancedPixmanUnion>)
        ->Arg(1024)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("union_balanced/noise50", UniteNoise<shapekit::BalancedRegionUnion>)
        ->Arg(1024)
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    RegisterPictures();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
