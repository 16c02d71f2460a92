/*
 * Paints the course's fixed pictures in memory and saves each as a bitmap under the course root,
 * with the mouse pointer saved as a cursor file. Small helpers build the recurring pieces, namely
 * buttons, plain panels, full-screen backdrops and the pointer, and the Write methods add what is
 * particular to a screen. Painting goes from back to front, since later calls cover earlier ones:
 * gradient first, then fills, frames and text. The root folder is the only state, so the four
 * groups do not depend on each other's order, but file names must stay unique within a folder.
 */
#include "demo/generator/DemoPictures.h"

#include "demo/generator/BmpFile.h"
#include "demo/generator/Canvas.h"
#include "demo/generator/CurFile.h"

#include <array>
#include <string>
#include <string_view>

namespace demo {

namespace {

// The blue, green, red and teal colours come in light and dark pairs, passed together as the top
// and bottom of a gradient. The shadow black also serves as the pointer's outline.
constexpr Colour kNavy{24, 44, 96};
constexpr Colour kDeepNavy{10, 18, 48};
constexpr Colour kGold{232, 192, 64};
constexpr Colour kCream{250, 244, 226};
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kShadow{0, 0, 0};
constexpr Colour kBlue{52, 104, 188};
constexpr Colour kDarkBlue{28, 60, 128};
constexpr Colour kGreen{46, 140, 92};
constexpr Colour kDarkGreen{22, 84, 52};
constexpr Colour kRed{190, 58, 48};
constexpr Colour kDarkRed{120, 28, 24};
constexpr Colour kTeal{24, 96, 110};
constexpr Colour kDeepTeal{8, 40, 52};

// A caption keeps this margin from the button's sides; one that would not is drawn a size smaller.
constexpr int kCaptionMargin = 6;

// The requested scale is an upper limit. A 110 pixel button leaves 110 - 2 * 6 = 98 pixels for its
// caption, and the scale drops by one until the text fits that or reaches 1. At scale 1 the text
// is drawn whatever its width, so a long caption needs a wider button.
Canvas Button(int width, int height, std::string_view text, int scale, Colour face, Colour edge) {
    Canvas canvas(width, height, face);
    canvas.Gradient(0, 0, width, height, face, edge);
    canvas.Frame(0, 0, width, height, 1, kGold);
    while (scale > 1 && Canvas::TextWidth(text, scale) > width - 2 * kCaptionMargin)
        --scale;
    canvas.Caption(0, 0, width, height, text, scale, kWhite, kShadow);
    return canvas;
}

// A tree's background: plain paper. Ruled lines cannot follow the rows, whose heights differ with the font
// size of each level (unit, lesson, tool), and would run through their text.
Canvas Panel(int width, int height, Colour fill) {
    return Canvas(width, height, fill);
}

// The button pointer: a gold arrow edged in black, its tip at kPointerTip, on the colour the cursor file
// masks out.
constexpr Colour kMasked{255, 0, 255};
// The tip serves both as the arrow's first gold pixel and as the hot spot, so the two cannot drift
// apart. The shaft below uses fixed coordinates and has to be moved by hand if the tip moves.
constexpr int kPointerTipX = 4;
constexpr int kPointerTipY = 3;

Canvas Pointer() {
    Canvas canvas(32, 32, kMasked);
    // The black head is the gold one grown outwards: it starts a row above the tip and ends a row
    // below the last gold row. At row 0 black covers x 3 to 5 and gold only x 4; at row 17 black
    // covers 3 to 17 and gold 4 to 15.
    for (int row = -1; row < 19; ++row)
        canvas.FillRect(kPointerTipX - 1, kPointerTipY + row, (row + 1) * 2 / 3 + 3, 1, kShadow);
    // The shaft's black goes down before any gold; drawn later, it would cut a dark block into the
    // head.
    canvas.FillRect(8, 14, 6, 9, kShadow);
    for (int row = 0; row < 18; ++row)
        canvas.FillRect(kPointerTipX, kPointerTipY + row, row * 2 / 3 + 1, 1, kGold);
    // Lies one pixel inside the black shaft on every side and paints over the head's lower outline
    // at y 21, which joins head and shaft into one shape.
    canvas.FillRect(9, 15, 4, 7, kGold);
    return canvas;
}

void WritePointer(const std::filesystem::path& file) {
    CurFile::Write(Pointer(), kMasked, kPointerTipX, kPointerTipY, file);
}

Canvas Backdrop(Colour top, Colour bottom) {
    Canvas canvas(640, 480, top);
    canvas.Gradient(0, 0, 640, 480, top, bottom);
    return canvas;
}

} // namespace

DemoPictures::DemoPictures(std::filesystem::path courseRoot) : m_root(std::move(courseRoot)) {}

// An exception from one group ends the run: pictures already written stay on disk and the
// remaining groups are not drawn.
void DemoPictures::WriteAll() const {
    WriteMenu();
    WritePresentation();
    WriteCatalogue();
    WriteComponents();
}

void DemoPictures::WriteMenu() const {
    const std::filesystem::path folder = m_root / "menu" / "pcx";
    Canvas menu = Backdrop(kNavy, kDeepNavy);
    menu.Gradient(0, 0, 640, 86, kDeepNavy, kNavy);
    menu.FillRect(0, 86, 640, 2, kGold);
    // The trees' places; the start-up message shows on the right one while no unit is chosen.
    menu.FillRect(26, 146, 208, 318, kCream);
    menu.FillRect(246, 146, 268, 318, kCream);
    // Frames follow the cream fills of the same rectangles, which would otherwise hide them.
    menu.Frame(26, 146, 208, 318, 2, kGold);
    menu.Frame(246, 146, 268, 318, 2, kGold);
    menu.Text(24, 468, "ZARVENT LEVEL 2 - DEMO COURSE", 1, kGold);
    BmpFile::Write(menu, folder / "menu.bmp");

    struct Named {
        const char* File;
        const char* Text;
    };
    // The array length is written out by hand. Too many entries fail to compile, but too few leave
    // null names at the end that the loop would still use, so change the number together with the
    // list.
    constexpr std::array<Named, 5> kTabs{{{"tutorial.bmp", "TUTORIAL"},
                                          {"progress.bmp", "PROGRESS"},
                                          {"userid.bmp", "USER"},
                                          {"manualtab.bmp", "MANUAL"},
                                          {"products.bmp", "PRODUCTS"}}};
    for (const Named& tab : kTabs)
        BmpFile::Write(Button(110, 40, tab.Text, 2, kBlue, kDarkBlue), folder / tab.File);
    BmpFile::Write(Button(60, 48, "EXIT", 2, kRed, kDarkRed), folder / "exit.bmp");

    constexpr std::array<Named, 7> kToolbar{{{"tb_help.bmp", "HELP"},
                                             {"tb_culture.bmp", "CULTURE"},
                                             {"tb_strategy.bmp", "STRATEGIES"},
                                             {"tb_dict.bmp", "DICTIONARY"},
                                             {"tb_notes.bmp", "NOTES"},
                                             {"tb_progress.bmp", "PROGRESS"},
                                             {"tb_review.bmp", "REVIEW"}}};
    for (const Named& button : kToolbar)
        BmpFile::Write(Button(64, 34, button.Text, 1, kGreen, kDarkGreen), folder / button.File);

    // Each tree picture is 8 pixels smaller both ways than its panel on the menu background (200 x
    // 310 against 208 x 318) and has the same cream, so its edge does not show.
    BmpFile::Write(Panel(200, 310, kCream), folder / "unittree.bmp");
    BmpFile::Write(Panel(260, 310, kCream), folder / "lessontree.bmp");
    WritePointer(folder / "hand.cur");
}

void DemoPictures::WritePresentation() const {
    const std::filesystem::path folder = m_root / "menu" / "pcx";
    Canvas opening = Backdrop(kDeepNavy, kNavy);
    // The captions keep to the top 69 rows and the bottom 104 (376 + 104 = 480), leaving rows 69
    // to 375 free of text. The closing picture uses the same bands.
    opening.Caption(0, 0, 640, 69, "ZARVENT LEVEL 2", 4, kGold, kShadow);
    opening.Caption(0, 376, 640, 104, "CLICK ANYWHERE TO SKIP THE OPENING", 2, kWhite, kShadow);
    BmpFile::Write(opening, folder / "introbkgd.bmp");

    Canvas closing = Backdrop(kNavy, kDeepNavy);
    closing.Caption(0, 0, 640, 69, "THANK YOU FOR LEARNING", 3, kGold, kShadow);
    closing.Caption(0, 376, 640, 104, "SEE YOU SOON!", 3, kWhite, kShadow);
    BmpFile::Write(closing, folder / "closebkgd.bmp");
}

void DemoPictures::WriteCatalogue() const {
    const std::filesystem::path folder = m_root / "menu" / "pcx" / "Product" / "1";
    struct Page {
        const char* Title;
        const char* First;
        const char* Second;
    };
    constexpr std::array<Page, 3> kPages{
        {{"ZARVENT LEVEL 1", "FIRST WORDS, FIRST SENTENCES", "FOR BEGINNERS"},
         {"ZARVENT LEVEL 2", "EVERYDAY CONVERSATION", "THIS COURSE"},
         {"ZARVENT LEVEL 3", "READING, WRITING AND BUSINESS", "FOR ADVANCED"}}};
    // File names and the printed page number count from 1 while the index counts from 0: index 0
    // gives page.1.bmp and "PAGE 1 OF 3". The total follows the array's size.
    for (size_t page = 0; page < kPages.size(); ++page) {
        Canvas canvas = Backdrop(kTeal, kDeepTeal);
        canvas.Caption(0, 20, 640, 40, "LANGUAGE PRODUCTS", 3, kGold, kShadow);
        canvas.Frame(60, 90, 520, 300, 2, kGold);
        // These captions bypass the shrinking done for buttons, so a longer title or line must be
        // checked against the 520 pixel box at its fixed scale.
        canvas.Caption(60, 130, 520, 50, kPages[page].Title, 4, kWhite, kShadow);
        canvas.Caption(60, 210, 520, 30, kPages[page].First, 2, kCream, kShadow);
        canvas.Caption(60, 260, 520, 30, kPages[page].Second, 2, kGold, kShadow);
        const std::string number =
            "PAGE " + std::to_string(page + 1) + " OF " + std::to_string(kPages.size());
        canvas.Caption(60, 340, 520, 30, number, 1, kCream, kShadow);
        // The brackets matter: / binds tighter than +, so the name has to be put together before
        // it is joined to the folder.
        BmpFile::Write(canvas, folder / ("page." + std::to_string(page + 1) + ".bmp"));
    }
    BmpFile::Write(Button(100, 34, "< BACK", 2, kBlue, kDarkBlue), folder / "prev.bmp");
    BmpFile::Write(Button(100, 34, "MORE >", 2, kBlue, kDarkBlue), folder / "next.bmp");
    BmpFile::Write(Button(100, 34, "MENU", 2, kRed, kDarkRed), folder / "return.bmp");
    WritePointer(folder / "hand.cur");
}

void DemoPictures::WriteComponents() const {
    const std::filesystem::path folder = m_root / "components";
    Canvas students = Backdrop(kTeal, kDeepTeal);
    students.FillRect(40, 112, 560, 2, kGold);
    BmpFile::Write(students, folder / "students.bmp");
    BmpFile::Write(Button(90, 30, "CHOOSE", 2, kGreen, kDarkGreen), folder / "choose.bmp");
    BmpFile::Write(Button(100, 34, "CANCEL", 2, kRed, kDarkRed), folder / "cancel.bmp");
    BmpFile::Write(Button(100, 34, "< PAGE", 2, kBlue, kDarkBlue), folder / "pageup.bmp");
    BmpFile::Write(Button(100, 34, "PAGE >", 2, kBlue, kDarkBlue), folder / "pagedown.bmp");

    Canvas lesson = Backdrop(kDarkGreen, kDeepNavy);
    lesson.FillRect(0, 100, 640, 2, kGold);
    lesson.Frame(30, 140, 580, 250, 1, kGold);
    BmpFile::Write(lesson, folder / "lesson.bmp");
    // The catalogue has a next.bmp too; the separate folders keep the two apart.
    BmpFile::Write(Button(150, 40, "NEXT TOOL", 2, kBlue, kDarkBlue), folder / "next.bmp");
    BmpFile::Write(Button(150, 40, "BACK TO MENU", 2, kRed, kDarkRed), folder / "back.bmp");

    // The teaching tools' buttons.
    struct Named {
        const char* File;
        const char* Text;
        int Width;
    };
    constexpr std::array<Named, 13> kToolButtons{{{"replay.bmp", "REPLAY", 100},
                                                  {"record.bmp", "RECORD", 100},
                                                  {"stop.bmp", "STOP", 100},
                                                  {"yours.bmp", "YOURS", 100},
                                                  {"meaning.bmp", "MEANING", 100},
                                                  {"nextphrase.bmp", "NEXT", 100},
                                                  {"model.bmp", "MODEL", 100},
                                                  {"sayit.bmp", "SAY IT", 100},
                                                  {"translation.bmp", "TRANSLATION", 140},
                                                  {"nextquestion.bmp", "NEXT QUESTION", 150},
                                                  {"undo.bmp", "UNDO", 100},
                                                  {"tryagain.bmp", "TRY AGAIN", 150},
                                                  {"add.bmp", "NEW LEARNER", 150}}};
    // Width picks the starting scale: REPLAY at 100 starts at 2 and may still shrink, while
    // TRANSLATION at 140 is drawn at 1. A button widened to 120 or more therefore gets smaller
    // lettering.
    for (const Named& button : kToolButtons)
        BmpFile::Write(Button(button.Width, 34, button.Text, button.Width < 120 ? 2 : 1, kBlue, kDarkBlue),
                       folder / button.File);
    for (int key = 1; key <= 6; ++key)
        BmpFile::Write(Button(36, 24, std::to_string(key), 2, kGreen, kDarkGreen),
                       folder / ("key" + std::to_string(key) + ".bmp"));

    Canvas resource(420, 300, kCream);
    // The header band fades from gold into the same cream as the canvas, so it ends at row 44
    // without a visible edge.
    resource.Gradient(0, 0, 420, 44, kGold, kCream);
    resource.Frame(0, 0, 420, 300, 2, kNavy);
    BmpFile::Write(resource, folder / "resource.bmp");
    BmpFile::Write(Button(100, 32, "CLOSE", 2, kBlue, kDarkBlue), folder / "close.bmp");

    Canvas bar(320, 90, kNavy);
    bar.Frame(0, 0, 320, 90, 2, kGold);
    BmpFile::Write(bar, folder / "progressbar.bmp");
}

} // namespace demo
