/*
 * Paints small scenes from filled rectangles, circles and text, and finds them by name. The
 * kDrawings table pairs a name with a function that paints on the canvas it is handed, and
 * listing, drawing and writing all read that one table, so a new drawing needs only a function and
 * a row. Draw lays down the shared sky and ground, calls the function, then adds the border;
 * WriteAll sends the results to BmpFile. Later shapes cover earlier ones, so the order of calls is
 * part of each picture.
 */
#include "demo/generator/LessonPictures.h"

#include "demo/generator/BmpFile.h"

#include <array>
#include <stdexcept>

namespace demo {

namespace {

constexpr Colour kSky{206, 228, 246};
constexpr Colour kGround{120, 170, 90};
constexpr Colour kInk{40, 40, 48};
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kSkin{236, 190, 150};
constexpr Colour kRed{200, 50, 40};
constexpr Colour kYellow{246, 200, 40};
constexpr Colour kNight{24, 30, 72};
constexpr Colour kBrown{150, 96, 50};
constexpr Colour kBlue{52, 104, 188};
constexpr Colour kGreen{50, 150, 80};
constexpr Colour kGrey{150, 150, 160};

void Wave(Canvas& c) {
    c.FillCircle(100, 70, 34, kSkin);
    // Fingers start at x = 72, 87, 102 and 117, 11 wide with gaps of 4, and end at y = 58, low
    // enough to run into the palm's circle.
    for (int finger = 0; finger < 4; ++finger)
        c.FillRect(72 + finger * 15, 18, 11, 40, kSkin);
    c.FillRect(128, 56, 30, 12, kSkin);
    c.FillRect(86, 100, 28, 40, kSkin);
}

void Sun(Canvas& c) {
    for (int ray = 0; ray < 8; ++ray) {
        static constexpr std::array<std::array<int, 2>, 8> kRays{
            {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};
        // The table holds directions, not unit vectors: the upper ray is centred at (100, 27), a
        // diagonal one at (148, 27), so diagonal rays sit farther out, about 68 pixels instead of
        // 48.
        c.FillCircle(100 + kRays[ray][0] * 48, 75 + kRays[ray][1] * 48, 7, kYellow);
    }
    c.FillCircle(100, 75, 32, kYellow);
}

void Moon(Canvas& c) {
    // Covers the sky and ground that Draw has already painted.
    c.FillRect(0, 0, LessonPictures::kWidth, LessonPictures::kHeight, kNight);
    c.FillCircle(100, 75, 40, kYellow);
    // Cuts the yellow disc down to a crescent, so it must follow that disc and have the same
    // colour as the background.
    c.FillCircle(118, 62, 36, kNight);
    c.FillCircle(40, 30, 2, kWhite);
    c.FillCircle(160, 120, 2, kWhite);
    c.FillCircle(170, 30, 3, kWhite);
}

void Person(Canvas& c) {
    c.FillCircle(100, 45, 22, kSkin);
    c.FillRect(72, 72, 56, 60, kBlue);
    c.FillRect(56, 76, 14, 44, kBlue);
    c.FillRect(130, 76, 14, 44, kBlue);
}

void Map(Canvas& c) {
    c.FillRect(30, 20, 140, 110, kYellow);
    c.FillRect(30, 20, 140, 2, kBrown);
    c.FillRect(76, 20, 2, 110, kBrown);
    c.FillRect(122, 20, 2, 110, kBrown);
    c.FillCircle(60, 60, 16, kGreen);
    c.FillCircle(140, 96, 20, kGreen);
    c.FillCircle(104, 70, 6, kRed);
}

void Train(Canvas& c) {
    c.FillRect(0, 118, LessonPictures::kWidth, 6, kGrey);
    c.FillRect(30, 60, 110, 50, kRed);
    c.FillRect(140, 40, 34, 70, kRed);
    c.FillRect(148, 50, 18, 18, kSky);
    c.FillRect(40, 70, 20, 16, kSky);
    c.FillRect(72, 70, 20, 16, kSky);
    c.FillRect(104, 70, 20, 16, kSky);
    // Wheels come last because they reach from y = 105 to 123, over both the body's lower edge and
    // the rail.
    for (const int x : {50, 90, 130, 160})
        c.FillCircle(x, 114, 9, kInk);
}

void Ticket(Canvas& c) {
    c.FillRect(30, 45, 140, 64, kWhite);
    c.FillRect(30, 45, 140, 12, kBlue);
    c.FillRect(44, 70, 70, 5, kInk);
    c.FillRect(44, 84, 50, 5, kInk);
    c.FillRect(130, 62, 3, 40, kGrey);
    c.Text(140, 76, "2", 3, kInk);
}

void Hotel(Canvas& c) {
    c.FillRect(50, 20, 100, 110, kBrown);
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column)
            c.FillRect(62 + column * 28, 30 + row * 22, 18, 14, kYellow);
    }
    // The lowest windows start at 30 + 3 * 22 = 96 and end at 110, exactly where the door begins.
    c.FillRect(88, 110, 24, 20, kInk);
    c.Text(80, 6, "HOTEL", 2, kInk);
}

void Arrow(Canvas& c) {
    c.FillRect(30, 62, 100, 26, kGreen);
    // The head is built from columns that shrink around y = 75, the shaft's middle: the first is
    // 80 high from y = 35, the last 2 high from y = 74.
    for (int step = 0; step < 40; ++step)
        c.FillRect(130 + step, 35 + step, 2, 80 - 2 * step, kGreen);
}

void Apple(Canvas& c) {
    c.FillCircle(88, 82, 40, kRed);
    c.FillCircle(112, 82, 40, kRed);
    c.FillRect(98, 24, 6, 22, kBrown);
    c.FillCircle(118, 32, 10, kGreen);
}

void Bread(Canvas& c) {
    c.FillCircle(60, 84, 28, kBrown);
    c.FillCircle(140, 84, 28, kBrown);
    c.FillRect(60, 56, 80, 56, kBrown);
    for (const int x : {72, 100, 128})
        c.FillRect(x, 66, 6, 26, kYellow);
}

void Fish(Canvas& c) {
    c.FillCircle(90, 75, 34, kBlue);
    c.FillCircle(118, 75, 28, kBlue);
    // The tail grows from nothing at x = 140, inside the body, to 66 high at x = 173.
    for (int step = 0; step < 34; ++step)
        c.FillRect(140 + step, 75 - step, 2, 2 * step, kBlue);
    c.FillCircle(74, 66, 5, kWhite);
}

void Cup(Canvas& c) {
    c.FillRect(56, 50, 70, 70, kWhite);
    c.FillRect(126, 62, 20, 8, kWhite);
    c.FillRect(140, 62, 8, 36, kWhite);
    c.FillRect(126, 90, 20, 8, kWhite);
    c.FillRect(60, 54, 62, 12, kBrown);
    c.FillRect(40, 120, 104, 8, kGrey);
}

void Menu(Canvas& c) {
    c.FillRect(54, 14, 92, 124, kWhite);
    c.Frame(54, 14, 92, 124, 3, kRed);
    c.Text(68, 24, "CARTA", 2, kRed);
    for (int line = 0; line < 5; ++line)
        c.FillRect(66, 52 + line * 16, 68, 4, kInk);
}

struct Drawing {
    std::string_view Name;
    void (*Draw)(Canvas&);
};

// The size must match the rows: more rows do not compile, while fewer leave entries with an empty
// name and a null function that WriteAll would reach.
constexpr std::array<Drawing, 14> kDrawings{{{"wave", Wave},
                                             {"sun", Sun},
                                             {"moon", Moon},
                                             {"person", Person},
                                             {"map", Map},
                                             {"train", Train},
                                             {"ticket", Ticket},
                                             {"hotel", Hotel},
                                             {"arrow", Arrow},
                                             {"apple", Apple},
                                             {"bread", Bread},
                                             {"fish", Fish},
                                             {"cup", Cup},
                                             {"menu", Menu}}};

} // namespace

std::vector<std::string> LessonPictures::Names() {
    std::vector<std::string> names;
    for (const Drawing& drawing : kDrawings)
        names.emplace_back(drawing.Name);
    return names;
}

Canvas LessonPictures::Draw(std::string_view name) {
    for (const Drawing& drawing : kDrawings) {
        if (drawing.Name != name)
            continue;
        Canvas canvas(kWidth, kHeight, kSky);
        canvas.FillRect(0, kHeight - 20, kWidth, 20, kGround);
        drawing.Draw(canvas);
        // Drawn last so that scenes reaching the edges, such as the moon's night sky or the
        // train's rail, cannot cover the border.
        canvas.Frame(0, 0, kWidth, kHeight, 2, kInk);
        return canvas;
    }
    throw std::invalid_argument("no drawing is called " + std::string(name));
}

void LessonPictures::WriteAll(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    // Each picture is looked up again by name, so names must be unique: a repeated one would draw
    // the first match twice into the same file.
    for (const Drawing& drawing : kDrawings)
        BmpFile::Write(Draw(drawing.Name), folder / (std::string(drawing.Name) + ".bmp"));
}

} // namespace demo
