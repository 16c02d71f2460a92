// Shows a 640 x 480 menu surface on the Qt backend, with two filled trees (tab-aligned titles, entered and
// selected colours) and a picture-button column, for a screenshot under Xvfb:
//
//     xvfb-run -a -s "-screen 0 1280x1024x24" sh -c 'qt_surface_shot 6 & sleep 4; import -window root
//     shot.png'
//
// The argument is how many seconds the window stays (default 5).

#include "platform/qt/QtPlatform.h"
#include "tests/support/TemporaryFolder.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <string>

using namespace platform;

namespace {

// Entered nodes are green and the others keep their plain colour. A selected node is white on the
// same dark blue that unentered units use for their text, so it needs both its fore and its back
// colour set.
constexpr Colour kUnitFore = RGB(0, 0, 128);
constexpr Colour kLessonFore = RGB(60, 60, 60);
constexpr Colour kEnteredFore = RGB(0, 128, 0);
constexpr Colour kSelectedFore = RGB(255, 255, 255);
constexpr Colour kSelectedBack = RGB(0, 0, 128);
constexpr Colour kHiLiteFore = RGB(187, 30, 8);

// The format follows from the extension in name. Returning the path lets a call go straight into
// LoadPicture.
std::filesystem::path Save(const std::filesystem::path& folder, const std::string& name,
                           const QImage& image) {
    const std::filesystem::path path = folder / name;
    image.save(QString::fromStdString(path.string()));
    return path;
}

QImage Background() {
    QImage image(640, 480, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, 480);
    gradient.setColorAt(0, QColor(238, 226, 190));
    gradient.setColorAt(1, QColor(196, 170, 120));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(QColor(150, 120, 70));
    // The rules run from y = 150 to 462 in steps of 24. They are drawn before the two panels,
    // which cover them where they overlap.
    for (int y = 150; y < 480; y += 24)
        painter.drawLine(20, y, 620, y);
    // Each panel reaches 10 pixels beyond the tree that main() puts on it: the unit tree at (46,
    // 169) with 159 x 264 gets a panel at (36, 159) with 179 x 284. Moving or resizing a tree
    // means changing its panel too.
    painter.fillRect(36, 159, 179, 284, QColor(120, 90, 50));
    painter.fillRect(246, 159, 276, 284, QColor(120, 90, 50));
    return image;
}

// Both calls pass the exact size of the tree that gets the picture.
QImage Paper(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(252, 248, 232));
    QPainter painter(&image);
    painter.setPen(QColor(235, 228, 205));
    for (int y = 0; y < size.height(); y += 4)
        painter.drawLine(0, y, size.width(), y);
    return image;
}

QImage Tab(const QString& text, QColor colour) {
    QImage image(89, 40, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it is cleared first. The corners outside the rounded
    // shape stay transparent, and saving as PNG keeps that.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(QPen(colour.darker(160), 2));
    // The pen is 2 wide and reaches 1 pixel beyond the rectangle on each side, so the outline
    // spans 0 to 88 across and 0 to 39 down and is not cut off by the 89 x 40 image.
    painter.drawRoundedRect(QRectF(1, 1, 86, 37), 8, 8);
    painter.setPen(Qt::white);
    painter.setFont(QFont("DejaVu Sans", 9, QFont::Bold));
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

// Adds eight top-level units with the keys "1.1" to "1.8". The number and the title are separated
// by a tab, which the tree's tab stops line up. Redrawing is off until all nodes have their
// colours.
void FillUnits(TreeView& tree) {
    const char* titles[] = {"Greetings", "Family", "Numbers", "In Town", "Food", "Travel", "Work", "Review"};
    tree.SetRedraw(false);
    for (int unit = 1; unit <= 8; ++unit) {
        const std::string key = "1." + std::to_string(unit);
        tree.AddNode("", NodeRelationship::Last, key, std::to_string(unit) + "\t" + titles[unit - 1]);
        tree.SetNodeBold(key, true);
        tree.SetNodeFontSize(key, 10);
        tree.SetNodeForeColor(key, unit <= 3 ? kEnteredFore : kUnitFore);
    }
    // These override colours from the loop, so they have to come after it: unit 2 was green as an
    // entered unit and becomes the selected one, and unit 5 was blue and gets the highlight
    // colour.
    tree.SetNodeForeColor("1.2", kSelectedFore);
    tree.SetNodeBackColor("1.2", kSelectedBack);
    tree.SetNodeForeColor("1.5", kHiLiteFore);
    tree.SetRedraw(true);
}

void FillLessons(TreeView& tree) {
    const char* lessons[] = {"Meeting the family", "Brothers and sisters", "At grandmother's", "A birthday"};
    const char* tools[] = {"Listen and repeat", "Vocabulary", "Speaking practice"};
    tree.SetRedraw(false);
    for (int lesson = 1; lesson <= 4; ++lesson) {
        const std::string key = "1.2.1." + std::to_string(lesson);
        tree.AddNode("", NodeRelationship::Last, key, std::to_string(lesson) + "\t" + lessons[lesson - 1]);
        tree.SetNodeBold(key, true);
        tree.SetNodeFontSize(key, 9);
        tree.SetNodeForeColor(key, lesson == 1 ? kEnteredFore : kLessonFore);
        for (int tool = 1; tool <= 3; ++tool) {
            const std::string toolKey = key + "." + std::to_string(tool);
            tree.AddNode(key, NodeRelationship::Child, toolKey, tools[tool - 1]);
            tree.SetNodeFontSize(toolKey, 8);
            // Only the first two tools of lesson 1 count as entered, so the screenshot shows a
            // lesson whose tools are partly done.
            tree.SetNodeForeColor(toolKey, lesson == 1 && tool < 3 ? kEnteredFore : kLessonFore);
        }
    }
    // With two of the four lessons open, the tree lists 4 lessons and 6 tools, ten rows in all.
    tree.SetNodeExpanded("1.2.1.1", true);
    tree.SetNodeExpanded("1.2.1.2", true);
    tree.SetNodeForeColor("1.2.1.2", kSelectedFore);
    tree.SetNodeBackColor("1.2.1.2", kSelectedBack);
    tree.SetRedraw(true);
}

// The caller has to keep the returned pointer for as long as the label should exist; main() holds
// both labels until it ends, though it never uses them again. No width or height is set because
// the label sizes itself to its caption.
std::unique_ptr<Label> MakeLabel(Platform& ui, Surface& surface, const char* name, const char* caption,
                                 int left, int top) {
    auto label = ui.CreateLabel(surface, name);
    label->SetLeft(left);
    label->SetTop(top);
    label->SetTransparent(true);
    label->SetAutoSize(true);
    label->SetFont({"DejaVu Serif", 11.25f, true, 1});
    label->SetForeColor(RGB(90, 40, 10));
    label->SetCaption(caption);
    return label;
}

} // namespace

int main(int argc, char** argv) {
    // atoi gives 0 for text that is not a number, and the window then closes as soon as the event
    // loop runs.
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 5;
    // Comes before any drawing: Tab() paints text, and Qt needs its application object for fonts.
    qt::QtPlatform ui(argc, argv);
    const TemporaryFolder pictures;
    // A reference into pictures, which therefore has to outlive every use of folder.
    const std::filesystem::path& folder = pictures.Path();

    const PicturePtr background = ui.LoadPicture(Save(folder, "menu.bmp", Background()));
    Save(folder, "tab1.png", Tab("Tutorial", QColor(40, 90, 160)));
    Save(folder, "tab2.png", Tab("Progress", QColor(40, 130, 70)));
    Save(folder, "tab3.png", Tab("Learner", QColor(150, 80, 30)));
    Save(folder, "tab4.png", Tab("Manual", QColor(120, 40, 120)));
    Save(folder, "tab5.png", Tab("Products", QColor(170, 40, 40)));

    auto frame = ui.CreateFrameWindow();
    frame->SetCaption("Zarvent");
    frame->SetLeft(0);
    frame->SetTop(0);
    // Outer minus inner size is what the window's border and title take, so the inner area comes
    // out at 700 x 540 pixels whatever the decoration. Frame and surface are measured in twips: at
    // 15 twips a pixel, 700 pixels are 10500.
    frame->SetWidth(frame->Width() - frame->InnerWidth() + 700 * ui.TwipsPerPixelX());
    frame->SetHeight(frame->Height() - frame->InnerHeight() + 540 * ui.TwipsPerPixelY());

    auto menu = ui.CreateSurface(*frame, "frmMenu");
    // An offset of 30 pixels centres the 640 x 480 menu in the 700 x 540 inner area. The controls
    // on the menu are placed in plain pixels instead.
    menu->SetLeft(30 * ui.TwipsPerPixelX());
    menu->SetTop(30 * ui.TwipsPerPixelY());
    menu->SetPicture(background);

    auto title = MakeLabel(ui, *menu, "lblMainMenu", "Main Menu", 32, 32);
    auto user = MakeLabel(ui, *menu, "lblUserName", "Learner: Ada", 32, 64);

    auto units = ui.CreateTreeView(*menu, "SSUnitTree");
    units->SetLeft(46);
    units->SetTop(169);
    units->SetWidth(159);
    units->SetHeight(264);
    units->SetTabStops("22");
    units->SetPicture(ui.LoadPicture(Save(folder, "unit.bmp", Paper({159, 264}))));
    FillUnits(*units);

    auto lessons = ui.CreateTreeView(*menu, "SSLessonTree");
    lessons->SetLeft(256);
    lessons->SetTop(169);
    lessons->SetWidth(256);
    lessons->SetHeight(264);
    lessons->SetTabStops("18");
    lessons->SetPicture(ui.LoadPicture(Save(folder, "lesson.bmp", Paper({256, 264}))));
    FillLessons(*lessons);

    auto tabs = ui.CreatePictureButton(*menu, "roseTabs");
    tabs->SetLeft(536);
    tabs->SetTop(40);
    tabs->SetWidth(89);
    tabs->SetHeight(400);
    // The button definitions below give bare file names, and the tab pictures were saved into this
    // folder above.
    tabs->SetPictureFolder(folder.string());
    std::int16_t partWidth = 89;
    std::int16_t partHeight = 400;
    tabs->SetWallpaper(background, 640, 480, partWidth, partHeight, 1);
    tabs->BeginButtonSet("Tabs");
    // The last numbers of the first four rise by 45, which is 5 more than the 40 pixel height of a
    // tab picture.
    const struct {
        const char* name;
        std::string definition;
    } buttons[] = {{"Tutorial", "109,tab1.png,0,0"},
                   {"ProgressReport", "109,tab2.png,0,45"},
                   {"UserID", "109,tab3.png,0,90"},
                   {"UserManual", "109,tab4.png,0,135"},
                   {"OVSProds", "109,tab5.png,0,300"}};
    for (const auto& button : buttons) {
        std::string definition = button.definition;
        tabs->AddButton(button.name, definition);
    }
    tabs->ButtonSetDone();
    tabs->EndButtonSet("Tabs");
    tabs->SetButtonState("UserManual", 1, true);

    frame->Show();
    menu->Show();
    // Armed before Run() but fired by the event loop inside it. The lambda holds frame by
    // reference, which is sound because frame lives until main() returns.
    QTimer::singleShot(seconds * 1000, [&] { frame->Close(); });
    const int status = ui.Run();
    std::filesystem::remove_all(folder);
    return status;
}
