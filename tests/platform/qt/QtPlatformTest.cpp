/*
 * Checks the Qt platform's services: loading pictures, message boxes, the pointer shown for the
 * whole application, the event loop and finding windows at points. Picture tests write small
 * files, some built byte by byte, and compare the loaded result or the error number. Message boxes
 * block their caller, so a timer started beforehand finds the box, notes what it shows and answers
 * it. The tests share one platform object, so those that change its pointer or the environment put
 * them back afterwards.
 */
#include "QtTestEnvironment.h"
#include "TestPictures.h"
#include "core/Error.h"
#include "platform/qt/QtPicture.h"
#include "platform/qt/QtSurface.h"
#include "tests/platform/common/PcxWriter.h"
#include "tests/support/ErrorNumber.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QCursor>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>

using namespace platform;

namespace {

qt::QtPlatform& Ui() {
    return QtTestEnvironment::Platform();
}

// --- pictures ---------------------------------------------------------------------------------------------

struct PictureCase {
    const char* fileName;
    QSize size;
};

class LoadPictureTest : public testing::TestWithParam<PictureCase> {};

TEST_P(LoadPictureTest, ReadsTheFileWithItsSize) {
    const PictureCase& test = GetParam();
    const auto path = TestPictures::WriteSolid(test.fileName, test.size, QColor(12, 200, 40));

    const PicturePtr picture = Ui().LoadPicture(path);

    EXPECT_EQ(picture->Width(), test.size.width());
    EXPECT_EQ(picture->Height(), test.size.height());
    EXPECT_EQ(picture->Source(), path);
    const QColor pixel = dynamic_cast<const qt::QtPicture&>(*picture).Pixmap().toImage().pixelColor(1, 1);
    // The tolerance is for the JPEG case, which does not keep colours exactly.
    EXPECT_NEAR(pixel.green(), 200, 4);
}

INSTANTIATE_TEST_SUITE_P(Formats, LoadPictureTest,
                         testing::Values(PictureCase{"solid.bmp", {640, 480}},
                                         PictureCase{"solid.png", {31, 7}},
                                         PictureCase{"solid.jpg", {16, 16}}));

// PCX keeps each row plane by plane: two red bytes, two green, two blue. From 1 2, 3 4, 5 6 the
// second pixel is therefore 2, 4, 6; reading the bytes as pixels would give 4, 5, 6.
TEST(LoadPictureErrorTest, PcxPictureIsRead) {
    const PcxWriter::Layout layout{2, 1, 8, 3, 2};
    const auto path = TestPictures::WriteBytes("direct.pcx", PcxWriter::Write(layout, {1, 2, 3, 4, 5, 6}));

    const PicturePtr picture = Ui().LoadPicture(path);

    ASSERT_EQ(picture->Width(), 2);
    const QImage image = dynamic_cast<const qt::QtPicture&>(*picture).Pixmap().toImage();
    EXPECT_EQ(image.pixelColor(1, 0), QColor(2, 4, 6));
}

TEST(LoadPictureErrorTest, MissingAndUnreadableFilesAreTheirErrors) {
    EXPECT_EQ(ErrorNumberOf([] { Ui().LoadPicture(TestPictures::Folder() / "missing.bmp"); }), 53);
    // A folder exists but is no file, and counts as not found.
    EXPECT_EQ(ErrorNumberOf([] { Ui().LoadPicture(TestPictures::Folder()); }), 53);
    const auto garbage = TestPictures::WriteBytes("garbage.bmp", std::vector<std::uint8_t>(300, 0x5A));
    EXPECT_EQ(ErrorNumberOf([&] { Ui().LoadPicture(garbage); }), 481);
    const auto truncatedPcx = TestPictures::WriteBytes("truncated.pcx", [] {
        auto file = PcxWriter::Write({4, 4, 8, 1, 4}, std::vector<std::uint8_t>(16, 1));
        // A PCX header takes 128 bytes, so only two bytes of picture data are left and the reader
        // must notice the early end.
        file.resize(130);
        return file;
    }());
    EXPECT_EQ(ErrorNumberOf([&] { Ui().LoadPicture(truncatedPcx); }), 481);
}

// A cursor file is an icon file with type 2 and the hot spot where the icon keeps planes and bit count.
std::vector<std::uint8_t> CursorFile(QPoint hotSpot) {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "ICO");
    // Qt writes an icon; the changes below turn it into a cursor. Only the low byte of each hot
    // spot coordinate is set, so both have to stay below 256.
    std::vector<std::uint8_t> file(bytes.begin(), bytes.end());
    file[2] = 2;
    file[10] = static_cast<std::uint8_t>(hotSpot.x());
    file[12] = static_cast<std::uint8_t>(hotSpot.y());
    return file;
}

// A picture without a hot spot of its own gets its centre, so 20 by 10 gives 10, 5.
TEST(LoadPictureErrorTest, CursorFileKeepsItsHotSpotAndIconsPointAtTheirCentre) {
    const auto cursor = TestPictures::WriteBytes("hand.cur", CursorFile({5, 3}));
    const auto icon = TestPictures::WriteSolid("plain.png", {20, 10}, Qt::blue);

    const auto cursorPicture = std::dynamic_pointer_cast<const qt::QtPicture>(Ui().LoadPicture(cursor));
    const auto iconPicture = std::dynamic_pointer_cast<const qt::QtPicture>(Ui().LoadPicture(icon));

    EXPECT_EQ(cursorPicture->Width(), 32);
    EXPECT_EQ(cursorPicture->HotSpot(), QPoint(5, 3));
    EXPECT_EQ(iconPicture->HotSpot(), QPoint(10, 5));
}

// An icon (type 1) or cursor (type 2) of one 24-bit 8 x 2 image whose AND mask lets the screen through on
// the left half of the top row; a cursor's hot spot at (1, 0).
std::vector<std::uint8_t> MaskedIconFile(std::uint8_t type) {
    // Six bytes of file header with a count of one image, then the start of the directory entry: 8
    // wide, 2 high. The eight bytes added by the loop below complete the 22 bytes before the
    // image.
    std::vector<std::uint8_t> file = {0, 0, type, 0, 1, 0, 8, 2, 0, 0, 1, 0, 0, 0};
    // The info header, two colour rows of 8 pixels at 3 bytes, and two mask rows. A mask row needs
    // one byte for its 8 pixels but is padded to 4. The sum is 96.
    const std::uint32_t imageSize = 40 + 2 * 24 + 2 * 4;
    // Size and offset are stored lowest byte first, so 96 becomes 0x60, 0, 0, 0.
    for (const std::uint32_t value : {imageSize, std::uint32_t{22}})
        for (int i = 0; i < 4; ++i)
            file.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    // The height is given as 4 for a picture of 2 rows, because the icon format counts the colour
    // rows and the mask rows together. The bytes not listed are zero.
    const std::uint8_t header[40] = {40, 0, 0, 0, 8, 0, 0, 0, 4, 0, 0, 0, 1, 0, 24};
    file.insert(file.end(), std::begin(header), std::end(header));
    file.insert(file.end(), 2 * 24, 0xC0);          // grey colour rows
    // A set mask bit lets the screen through. 0xF0 is the top row, with its first four pixels set;
    // the bottom row has none.
    for (const std::uint8_t maskRow : {0x00, 0xF0}) // bottom row first
        file.insert(file.end(), {maskRow, 0, 0, 0});
    if (type == 2)
        file[10] = 1;
    return file;
}

// In the top row pixels 0 to 3 are clear and 4 onwards solid, so 3 and 4 test the edge. Pixel 0, 1
// is solid, which would fail if the mask rows were read in the wrong order. The icon's hot spot is
// the centre of 8 by 2, the cursor's is its own.
TEST(LoadPictureErrorTest, IconsAndCursorsShowTheScreenWhereTheirMaskSaysSo) {
    for (const std::uint8_t type : {1, 2}) {
        const auto path =
            TestPictures::WriteBytes(type == 1 ? "masked.ico" : "masked.cur", MaskedIconFile(type));

        const auto picture = std::dynamic_pointer_cast<const qt::QtPicture>(Ui().LoadPicture(path));

        ASSERT_NE(picture, nullptr);
        const QImage image = picture->Pixmap().toImage();
        // The type is a byte, which a test message would print as a character without the
        // conversion.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << int(type);
        EXPECT_EQ(qAlpha(image.pixel(3, 0)), 0) << int(type);
        EXPECT_EQ(qAlpha(image.pixel(4, 0)), 255) << int(type);
        EXPECT_EQ(qAlpha(image.pixel(0, 1)), 255) << int(type);
        EXPECT_EQ(picture->HotSpot(), type == 2 ? QPoint(1, 0) : QPoint(4, 1)) << int(type);
    }
}

// --- message boxes ----------------------------------------------------------------------------------------

struct SeenBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Answers the next message box from inside its own event loop, the way a learner would. The poll timer lives
// in the test, which waits in the message box until the answer is given.
void AnswerNextBox(QTimer& poll, const std::function<void(QMessageBox&)>& answer, SeenBox& seen) {
    // This runs after the function has returned, so the answer is captured as a copy. The timer
    // and the record are captured by reference and must live until the box has been answered.
    QObject::connect(&poll, &QTimer::timeout, &poll, [&poll, answer, &seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // The box may not have been opened or drawn yet; the next tick tries again.
        if (!box || !box->isVisible())
            return;
        // Stopped before answering, since the answer may run events itself and a further tick
        // would answer twice.
        poll.stop();
        // Noted before the answer closes the box.
        seen = {box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
        answer(*box);
    });
    poll.start(5);
}

// The button to click must be one of those shown, because QMessageBox gives a null pointer for a
// standard button it does not have.
struct BoxCase {
    MessageButtons buttons;
    MessageIcon icon;
    QMessageBox::StandardButton click;
    MessageAnswer answer;
    QMessageBox::StandardButtons shown;
    QMessageBox::Icon shownIcon;
};

class MessageBoxTest : public testing::TestWithParam<BoxCase> {};

TEST_P(MessageBoxTest, ClickedButtonIsTheAnswer) {
    const BoxCase& test = GetParam();
    SeenBox seen;
    QTimer poll;
    // The timer has to run before the call below, which returns only when the box is closed.
    AnswerNextBox(
        poll, [&](QMessageBox& box) { box.button(test.click)->click(); }, seen);

    const MessageAnswer answer =
        Ui().MessageBox("Zarvent", "Line one\r\nLine <two>", test.buttons, test.icon);

    EXPECT_EQ(answer, test.answer);
    EXPECT_EQ(seen.caption, "Zarvent");
    // The Windows line end becomes a plain one, and the angle brackets stay as they were passed
    // in.
    EXPECT_EQ(seen.text, "Line one\nLine <two>");
    EXPECT_EQ(seen.buttons, test.shown);
    EXPECT_EQ(seen.icon, test.shownIcon);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, MessageBoxTest,
    testing::Values(BoxCase{MessageButtons::OK, MessageIcon::None, QMessageBox::Ok, MessageAnswer::OK,
                            QMessageBox::Ok, QMessageBox::NoIcon},
                    BoxCase{MessageButtons::OKCancel, MessageIcon::Information, QMessageBox::Ok,
                            MessageAnswer::OK, QMessageBox::Ok | QMessageBox::Cancel,
                            QMessageBox::Information},
                    BoxCase{MessageButtons::OKCancel, MessageIcon::Warning, QMessageBox::Cancel,
                            MessageAnswer::Cancel, QMessageBox::Ok | QMessageBox::Cancel,
                            QMessageBox::Warning},
                    BoxCase{MessageButtons::YesNo, MessageIcon::Critical, QMessageBox::Yes,
                            MessageAnswer::Yes, QMessageBox::Yes | QMessageBox::No, QMessageBox::Critical},
                    BoxCase{MessageButtons::YesNo, MessageIcon::None, QMessageBox::No, MessageAnswer::No,
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::NoIcon}));

struct EscapeCase {
    MessageButtons buttons;
    MessageAnswer answer;
};

class MessageBoxEscapeTest : public testing::TestWithParam<EscapeCase> {};

// Escape gives Cancel or No where there is one, and OK where that is the only button. The timer
// has stopped by the time the key is sent, so a box that ignored Escape would keep the call
// waiting.
TEST_P(MessageBoxEscapeTest, EscapeAnswersTheCautiousButton) {
    SeenBox seen;
    QTimer poll;
    AnswerNextBox(
        poll, [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, seen);

    EXPECT_EQ(Ui().MessageBox("Zarvent", "Escape?", GetParam().buttons, MessageIcon::None),
              GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(Buttons, MessageBoxEscapeTest,
                         testing::Values(EscapeCase{MessageButtons::OK, MessageAnswer::OK},
                                         EscapeCase{MessageButtons::OKCancel, MessageAnswer::Cancel},
                                         EscapeCase{MessageButtons::YesNo, MessageAnswer::No}));

// --- the application-wide pointer -------------------------------------------------------------------------

class PointerTest : public testing::Test {
protected:
    // The pointer belongs to the whole application, so a shape left set would reach the next test.
    void TearDown() override { Ui().SetPointer(PointerKind::Default); }

    // Qt offers no depth of its cursor stack, so the cursors are taken off and counted. The stack
    // is empty afterwards, which makes this the last step of a test.
    static int OverrideDepth() {
        int depth = 0;
        while (QApplication::overrideCursor()) {
            QApplication::restoreOverrideCursor();
            ++depth;
        }
        return depth;
    }
};

TEST_F(PointerTest, EachKindShowsItsShape) {
    const auto hand = std::dynamic_pointer_cast<const qt::QtPicture>(
        Ui().LoadPicture(TestPictures::WriteBytes("pointer.cur", CursorFile({2, 4}))));

    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    Ui().SetPointer(PointerKind::Hourglass);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    EXPECT_EQ(Ui().Pointer(), PointerKind::Hourglass);

    // The kind is set before its picture, so a picture given while the custom pointer is already
    // active must show at once.
    Ui().SetPointer(PointerKind::Custom);
    Ui().SetPointerPicture(hand);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BitmapCursor);
    EXPECT_EQ(QApplication::overrideCursor()->hotSpot(), QPoint(2, 4));
    EXPECT_EQ(QApplication::overrideCursor()->pixmap().size(), QSize(32, 32));

    Ui().SetPointer(PointerKind::Default);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Ui().Pointer(), PointerKind::Default);
}

TEST_F(PointerTest, CustomKindWithoutPictureShowsThePointingHand) {
    // The platform object is shared, so a picture from an earlier test may still be set.
    Ui().SetPointerPicture(nullptr);
    Ui().SetPointer(PointerKind::Custom);

    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    EXPECT_EQ(Ui().Pointer(), PointerKind::Custom);
}

// Qt stacks override cursors and needs one restore for each. If changes piled up, going back to
// the default would uncover an older pointer. Both a repeated kind and a change between kinds are
// tried.
TEST_F(PointerTest, RepeatedChangesNeverStackPointers) {
    const PicturePtr hand = Ui().LoadPicture(TestPictures::WriteBytes("stack.cur", CursorFile({0, 0})));
    Ui().SetPointerPicture(hand);
    for (PointerKind kind : {PointerKind::Hourglass, PointerKind::Hourglass, PointerKind::Custom,
                             PointerKind::Hourglass, PointerKind::Custom})
        Ui().SetPointer(kind);

    EXPECT_EQ(OverrideDepth(), 1);
}

// --- screen, events and the event loop --------------------------------------------------------------------

TEST(DesktopTest, ScreenIsMeasuredInTwips) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // An inch has 1440 twips. At 96 dots per inch a pixel is 15 twips, and a screen 1024 pixels
    // wide measures 15360.
    const float perPixelX = 1440.0f / static_cast<float>(screen->logicalDotsPerInchX());
    const float perPixelY = 1440.0f / static_cast<float>(screen->logicalDotsPerInchY());

    EXPECT_FLOAT_EQ(Ui().TwipsPerPixelX(), perPixelX);
    EXPECT_FLOAT_EQ(Ui().TwipsPerPixelY(), perPixelY);
    EXPECT_FLOAT_EQ(Ui().ScreenWidth(), static_cast<float>(screen->geometry().width()) * perPixelX);
    EXPECT_FLOAT_EQ(Ui().ScreenHeight(), static_cast<float>(screen->geometry().height()) * perPixelY);
}

TEST(DesktopTest, ProcessEventsRunsWhatIsPending) {
    bool ran = false;
    // A queued call is only posted here; it runs when events are processed, even though this is
    // the same thread.
    QMetaObject::invokeMethod(
        qApp, [&] { ran = true; }, Qt::QueuedConnection);

    Ui().ProcessEvents();

    EXPECT_TRUE(ran);
}

TEST(DesktopTest, AnErrorEscapingAHandlerIsShownAndTheProgramGoesOn) {
    QTimer poll;
    SeenBox seen;
    AnswerNextBox(
        poll, [](QMessageBox& box) { box.accept(); }, seen);
    bool after = false;
    // The error is thrown out of a handler that Qt calls, and must be caught on the way, before it
    // leaves the event loop and ends the program.
    QMetaObject::invokeMethod(
        qApp, [] { throw core::Error(53, "File not found"); }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(
        qApp, [&] { after = true; }, Qt::QueuedConnection);

    // The first call stays in the error's box until the timer accepts it. The second picks up what
    // may still be queued, so the test does not depend on where the later handler runs.
    Ui().ProcessEvents();
    Ui().ProcessEvents();

    EXPECT_EQ(seen.text, "Error #53: File not found");
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_TRUE(after);
}

TEST(DesktopTest, RunWithoutAFrameReturnsAtOnce) {
    EXPECT_EQ(Ui().Run(), 0);
}

class CountingFrameEvents : public FrameWindowEvents {
public:
    void OnResize() override { ++resizes; }
    // The first requests, as many as refusals says, are turned down. With refusals at 1, request 1
    // gives 1 > 1 and is refused, request 2 gives 2 > 1 and is granted.
    bool OnCloseRequest() override { return ++closeRequests > refusals; }
    int refusals = 0;
    int resizes = 0;
    int closeRequests = 0;
};

// Both timers fire inside Run. If the refused close ended the loop, the second timer would not
// have fired by the time Run returned, and only one request would be counted.
TEST(DesktopTest, RunEndsWhenTheFrameClosesNotWhenItRefuses) {
    auto frame = Ui().CreateFrameWindow();
    CountingFrameEvents events;
    events.refusals = 1;
    frame->SetListener(&events);
    frame->Show();
    QTimer::singleShot(20, [&] { EXPECT_FALSE(frame->Close()); });
    QTimer::singleShot(60, [&] { EXPECT_TRUE(frame->Close()); });

    EXPECT_EQ(Ui().Run(), 0);

    EXPECT_EQ(events.closeRequests, 2);
    EXPECT_FALSE(frame->Visible());
}

TEST(DesktopTest, OpenDocumentStartsTheOpener) {
    const auto document = TestPictures::WriteSolid("manual.png", {2, 2}, Qt::white);
    // The command "true" starts and succeeds without opening anything, so the test needs no
    // viewer. The second opener does not exist, so it cannot be started.
    setenv("COURSEHOST_OPENER", "true", 1);
    EXPECT_TRUE(Ui().OpenDocument(document));
    setenv("COURSEHOST_OPENER", "/nonexistent/opener", 1);
    EXPECT_FALSE(Ui().OpenDocument(document));
    unsetenv("COURSEHOST_OPENER");
}

// --- pointer position and windows at points ---------------------------------------------------------------

class WindowAtPointTest : public testing::Test {
protected:
    // The surface is placed in twips, the tree in pixels of the surface: it covers x 46 to 204 and
    // y 169 to 432, which the points used below depend on.
    void SetUp() override {
        frame = Ui().CreateFrameWindow();
        frame->Show();
        surface = Ui().CreateSurface(*frame, "frmMenu");
        surface->SetLeft(10 * Ui().TwipsPerPixelX());
        surface->SetTop(20 * Ui().TwipsPerPixelY());
        surface->Show();
        tree = Ui().CreateTreeView(*surface, "SSUnitTree");
        tree->SetLeft(46);
        tree->SetTop(169);
        tree->SetWidth(159);
        tree->SetHeight(264);
        // Mapping to screen positions needs the window to be in its place.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dynamic_cast<qt::QtSurface&>(*surface).Widget()->window()));
    }

    std::unique_ptr<FrameWindow> frame;
    std::unique_ptr<Surface> surface;
    std::unique_ptr<TreeView> tree;
};

// The tree's own first pixel belongs to it. A point on the surface without a child gives the
// surface's handle, and a point outside gives 0: x 640 is just past the right edge, -1 just before
// the left one.
TEST_F(WindowAtPointTest, ChildWindowIsTheDirectChildAtThePoint) {
    const WindowHandle menu = surface->Handle();

    EXPECT_EQ(Ui().ChildWindowFromPoint(menu, {60, 200}), tree->Handle());
    EXPECT_EQ(Ui().ChildWindowFromPoint(menu, {46, 169}), tree->Handle());
    EXPECT_EQ(Ui().ChildWindowFromPoint(menu, {5, 5}), menu);
    EXPECT_EQ(Ui().ChildWindowFromPoint(menu, {640, 10}), 0u);
    EXPECT_EQ(Ui().ChildWindowFromPoint(menu, {-1, 10}), 0u);
}

// With the tree hidden the same point falls through to the surface, not to 0.
TEST_F(WindowAtPointTest, HiddenChildIsNotFound) {
    tree->SetVisible(false);

    EXPECT_EQ(Ui().ChildWindowFromPoint(surface->Handle(), {60, 200}), surface->Handle());
}

TEST_F(WindowAtPointTest, ScreenPointsMapToTheWindowsClientArea) {
    const QWidget* widget = dynamic_cast<qt::QtSurface&>(*surface).Widget();
    const QPoint global = widget->mapToGlobal(QPoint(60, 200));

    EXPECT_EQ(Ui().ScreenToClient(surface->Handle(), {global.x(), global.y()}), (Point{60, 200}));
}

// Moves the real pointer, then takes the whole way from screen position to client position to
// child window.
TEST_F(WindowAtPointTest, CursorPositionFollowsThePointer) {
    const QWidget* widget = dynamic_cast<qt::QtSurface&>(*surface).Widget();
    const QPoint global = widget->mapToGlobal(QPoint(70, 210));
    QCursor::setPos(global);

    const Point cursor = Ui().CursorPos();
    const Point client = Ui().ScreenToClient(surface->Handle(), cursor);

    EXPECT_EQ(cursor, (Point{global.x(), global.y()}));
    EXPECT_EQ(Ui().ChildWindowFromPoint(surface->Handle(), client), tree->Handle());
}

TEST_F(WindowAtPointTest, HandlesOfDroppedWindowsFindNothing) {
    const WindowHandle handle = tree->Handle();
    tree.reset();
    // A widget released with a delayed delete lives until the event loop handles it, and no loop
    // runs here, so the deletion is carried out now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(Ui().ChildWindowFromPoint(handle, {1, 1}), 0u);
    // An unknown handle gives the point back unchanged.
    EXPECT_EQ(Ui().ScreenToClient(handle, {3, 4}), (Point{3, 4}));
}

} // namespace
