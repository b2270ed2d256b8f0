/*
 * Loads pictures, combines them bit by bit as masked sprites, and narrows repaints to what
 * changed. BitBltAnd and BitBltXor share one clipped pixel loop, Blit, and differ only in the
 * operation they hand it. The region helpers work on widget geometry or picture rows. The
 * functions keep no state between calls; LoadPicture reads the global AppPath.
 */
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <cstring>
#include <vector>

#include "game/state.h"
#include "platform/qt/qt_platform.h"

namespace marlowen::platform {
namespace {

// Parts of the block outside either picture are skipped, so negative offsets and oversized blocks
// are allowed. A target that is neither RGB32 nor ARGB32 is replaced by an RGB32 conversion of
// itself.
template <typename Op>
void Blit(QImage& dst, int x, int y, int w, int h, const QImage& src_in, int sx, int sy, Op op) {
    if (dst.isNull() || src_in.isNull()) return;
    if (dst.format() != QImage::Format_RGB32 && dst.format() != QImage::Format_ARGB32)
        dst = dst.convertToFormat(QImage::Format_RGB32);
    const QImage src = src_in.convertToFormat(QImage::Format_RGB32);
    for (int j = 0; j < h; ++j) {
        const int dy = y + j, syy = sy + j;
        if (dy < 0 || dy >= dst.height() || syy < 0 || syy >= src.height()) continue;
        auto* d = reinterpret_cast<QRgb*>(dst.scanLine(dy));
        auto* s = reinterpret_cast<const QRgb*>(src.constScanLine(syy));
        for (int i = 0; i < w; ++i) {
            const int dx = x + i, sxx = sx + i;
            if (dx < 0 || dx >= dst.width() || sxx < 0 || sxx >= src.width()) continue;
            // Alpha is forced to opaque because XOR of two opaque pixels would leave it 0. A black
            // mask pixel turns the target to 0 under AND, and XOR with 0x336699 then gives
            // 0x336699.
            d[dx] = 0xFF000000u | (op(d[dx], s[sxx]) & 0xFFFFFFu);
        }
    }
}

}  // namespace

QFont WindowFont(const QString& family, int points, bool bold) {
    QFont f(family);
    // A point is 1/72 inch, so 9 points become 12 pixels and 8 points round to 11.
    f.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    f.setBold(bold);
    return f;
}

int ScreenTwipsPerPixel() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    // At 144 DPI this gives 10; a missing screen or a DPI of 0 gives 15.
    return dpi > 0 ? static_cast<int>(std::lround(1440.0 / dpi)) : 15;
}

QImage LoadPicture(const QString& name, bool opaque) {
    QString folder = QString::fromStdString(AppPath);
    // The name is appended without a separator, so AppPath must end in one.
    if (folder.isEmpty()) folder = QCoreApplication::applicationDirPath() + "/";
    const QImage picture(folder + name);
    return opaque ? picture.convertToFormat(QImage::Format_RGB32) : picture;
}

void BitBltAnd(QImage& dst, int x, int y, int w, int h, const QImage& src, int sx, int sy) {
    Blit(dst, x, y, w, h, src, sx, sy, [](QRgb a, QRgb b) { return a & b; });
}

void BitBltXor(QImage& dst, int x, int y, int w, int h, const QImage& src, int sx, int sy) {
    Blit(dst, x, y, w, h, src, sx, sy, [](QRgb a, QRgb b) { return a ^ b; });
}

void DrawFormBorder3D(QPainter& painter, const QWidget& window) {
    const int w = window.width(), h = window.height();
    painter.save();
    painter.setPen(QColor(255, 255, 255));
    painter.drawLine(0, 0, w - 1, 0);
    painter.drawLine(0, 0, 0, h - 1);
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(w - 1, 0, w - 1, h - 1);
    painter.drawLine(0, h - 1, w - 1, h - 1);
    painter.restore();
}

void UpdateAroundChildren(QWidget& widget) {
    QRegion area(widget.rect());
    for (QObject* o : widget.children()) {
        const auto* child = qobject_cast<QWidget*>(o);
        // A child that is a window of its own has its geometry in screen coordinates, so it must
        // not be subtracted.
        if (child && child->isVisible() && !child->isWindow()) area -= child->geometry();
    }
    if (!area.isEmpty()) widget.update(area);
}

QRegion ChangedRows(const QImage& now, const QImage& before) {
    const int w = now.width(), h = now.height();
    if (before.size() != now.size() || before.format() != now.format()) return QRegion(0, 0, w, h);
    // Runs a few unchanged rows apart are joined: a text's lines change here and there,
    // and one band is repainted faster than many thin ones are joined into a region.
    constexpr int kJoin = 4;
    std::vector<QRect> runs;
    const auto bytes = static_cast<std::size_t>(now.bytesPerLine());
    int first = -1, last = -1;
    for (int y = 0; y < h; ++y) {
        if (std::memcmp(now.constScanLine(y), before.constScanLine(y), bytes) == 0) continue;
        // Changed rows 10 and 14 share a run, while 10 and 15 start separate ones.
        if (first >= 0 && y - last > kJoin) {
            runs.emplace_back(0, first, w, last - first + 1);
            first = -1;
        }
        if (first < 0) first = y;
        last = y;
    }
    // The last run has no later change to close it.
    if (first >= 0) runs.emplace_back(0, first, w, last - first + 1);
    QRegion changed;
    // setRects needs sorted rectangles that do not overlap, which the downward scan yields.
    changed.setRects(runs.data(), static_cast<int>(runs.size()));
    return changed;
}

}  // namespace marlowen::platform
