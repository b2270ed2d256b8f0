#pragma once
// What the three roll windows share: colours as the game keeps them, their fonts, the
// strip's small dice, and their registration with the program.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>
#include <cstdint>

class QWidget;

namespace marlowen {

struct WindowCalls;

// A colour kept as the game keeps it (red in the low byte).
inline QColor VbColor(std::int32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
QFont ArialFont(double points, bool bold = false);

// A small die as DrawSmallDie draws it at (1, 1) with `size` (a size it keeps), its
// frame included: (size + 2) pixels square, to be copied one pixel above and left of the
// die's place. The same face, size and colours always give the same pixels, so each is
// drawn once and kept. Only for sizes below kKeptDieSizes (larger dice draw a wider
// frame).
inline constexpr std::int32_t kKeptDieSizes = 40;
const QImage& SmallDieImage(std::int32_t face, std::int32_t size, std::int32_t body,
                            std::int32_t pips);

// Fills the calls that reach the rolls strip: its repaint. (The statistics refresh
// reaches the three windows through their refresh members.)
void InstallRollWindows(WindowCalls& calls);

}  // namespace marlowen
