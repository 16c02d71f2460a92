// A window shaped by a shapekit region: the picture is drawn on magenta, shapekit turns everything that is
// not magenta into a region, and the window shows only that. --check builds the region, checks the mask and
// quits.

#include "shapekit/shapekit.h"

#include <QApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegion>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Must equal the QColor(255, 0, 255) used in Picture, or the background would become part of the
// shape.
constexpr std::uint32_t kMagenta = 0xFF00FF;

QImage Picture() {
    QImage image(420, 300, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    // Antialiasing stays off, as is QPainter's default: blended edge pixels would no longer match
    // the magenta key and would show as a pink fringe.
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    QRadialGradient sphere(QPointF(150, 110), 160);
    sphere.setColorAt(0, QColor(120, 200, 255));
    sphere.setColorAt(1, QColor(20, 60, 140));
    painter.setBrush(sphere);
    painter.drawEllipse(QPointF(150, 150), 140, 140);
    // Painting the key colour over the sphere makes a real hole in the window.
    painter.setBrush(QColor(255, 0, 255));
    painter.drawEllipse(QPointF(150, 150), 45, 45);
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(230, 30, 180, 90), 24, 24);
    bubble.moveTo(260, 115);
    bubble.lineTo(235, 160);
    bubble.lineTo(300, 118);
    QLinearGradient paper(230, 30, 230, 160);
    paper.setColorAt(0, QColor(255, 250, 220));
    paper.setColorAt(1, QColor(240, 200, 120));
    painter.setBrush(paper);
    // The tail overlaps the rounded rectangle, and a path's default odd-even fill would leave that
    // overlap empty; simplified() merges both into one outline.
    painter.drawPath(bubble.simplified());
    painter.setPen(QColor(60, 40, 20));
    QFont font = painter.font();
    font.setPixelSize(22);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRectF(230, 30, 180, 90), Qt::AlignCenter, "shaped\nwindow");
    return image;
}

struct BitmapDeleter {
    void operator()(SkBitmap* bitmap) const { SkDeleteBitmap(bitmap); }
};
struct PictureDeleter {
    void operator()(SkPicture* picture) const { SkDeletePicture(picture); }
};
struct RegionDeleter {
    void operator()(SkRegion* region) const { SkDeleteRegion(region); }
};

// The region is ours until we have copied its rectangles.
QRegion ShapeOf(const QImage& image) {
    const std::unique_ptr<SkBitmap, BitmapDeleter> bitmap(
        SkCreateBitmap(SK_FORMAT_RGB32, image.width(), image.height(), image.constBits(),
                       static_cast<std::int32_t>(image.bytesPerLine()), nullptr, 0));
    const std::unique_ptr<SkPicture, PictureDeleter> picture(SkCreatePicture(bitmap.get()));
    // The call takes the address of a picture pointer, which a unique_ptr does not offer; this
    // copy owns nothing.
    SkPicture* reference = picture.get();
    const std::unique_ptr<SkRegion, RegionDeleter> region(PictureToRegion(&reference, kMagenta, 0, 0));
    // The empty shape returned here makes Check fail.
    if (!region) {
        return {};
    }
    std::vector<SkRect> rects(static_cast<std::size_t>(SkGetRegionRectCount(region.get())));
    SkGetRegionRects(region.get(), rects.data(), static_cast<std::int32_t>(rects.size()));
    std::vector<QRect> qtRects;
    qtRects.reserve(rects.size());
    for (const SkRect& rect : rects) {
        // SkRect's right and bottom lie just outside the rectangle, while QRect's corner
        // constructor includes both corners: left 10 and right 20 become columns 10 to 19.
        qtRects.emplace_back(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
    }
    QRegion shape;
    // setRects does not sort or merge, so the rectangles must arrive without overlaps, in bands
    // ordered from top to bottom and left to right.
    shape.setRects(qtRects.data(), static_cast<int>(qtRects.size()));
    return shape;
}

int Check(const QImage& image, const QRegion& shape) {
    // The points are the magenta corner, the centre of the hole, the ring 90 pixels left of that
    // centre (between radii 45 and 140), and the middle of the bubble.
    const bool right = !shape.isEmpty() && !shape.contains(QPoint(0, 0)) &&
                       !shape.contains(QPoint(150, 150)) && shape.contains(QPoint(60, 150)) &&
                       shape.contains(QPoint(320, 75)) && shape.boundingRect().bottom() < image.height();
    std::printf("%d rectangles, bounding box %d,%d %dx%d: %s\n", shape.rectCount(), shape.boundingRect().x(),
                shape.boundingRect().y(), shape.boundingRect().width(), shape.boundingRect().height(),
                right ? "as drawn" : "WRONG");
    return right ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    // Has to exist before Picture, which draws text and so needs Qt's fonts.
    QApplication application(argc, argv);
    const QImage image = Picture();
    const QRegion shape = ShapeOf(image);
    if (application.arguments().contains("--check")) {
        return Check(image, shape);
    }
    QLabel window;
    // Without a frame and at the picture's exact size, the window's coordinates match those of the
    // mask.
    window.setWindowFlag(Qt::FramelessWindowHint);
    window.setPixmap(QPixmap::fromImage(image));
    window.setFixedSize(image.size());
    window.setMask(shape);
    window.move(190, 150);
    window.show();
    return application.exec();
}
