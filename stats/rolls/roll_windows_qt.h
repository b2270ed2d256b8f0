#pragma once
// What the three roll windows share: colours as the game keeps them, their fonts, the
// Hyper-Drive paint rule, and their registration with the program.
#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>

class QWidget;

namespace marlowen {

struct WindowCalls;

// A colour kept as the game keeps it (red in the low byte).
inline QColor VbColor(std::int32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
QFont ArialFont(double points, bool bold = false);

// Repaints at most every 50 ms while Hyper-Drive runs, at once otherwise; a repaint
// asked for meanwhile comes when the 50 ms are up.
class PaintPacer {
  public:
    explicit PaintPacer(std::function<void()> paint);
    void Request();
    // For tests: whether a repaint waits for its turn.
    bool Waiting() const { return timer_.isActive(); }

  private:
    std::function<void()> paint_;
    QElapsedTimer last_;
    QTimer timer_;
};

// Fills the calls that reach the rolls strip: its repaint. (The statistics refresh
// reaches the three windows through their refresh members.)
void InstallRollWindows(WindowCalls& calls);

}  // namespace marlowen
