#pragma once
// The Hyper-Drive throttle's bar, which the dice-rolls window and every bankroll window
// show: slow at its left end, fast at its right. The throttle runs the other way (12 at
// the left, 0 at the right), but the bar is not drawn inverted: an inverted Qt scroll bar
// steps its value against its arrows and its track. The bar counts plainly from its left,
// and the throttle is its mirror image.
#include <QScrollBar>
#include <cstdint>
#include <functional>

namespace marlowen {

// The bar's own value for a throttle and back (the two are mirror images).
int ThrottleBarValue(int value);

class ThrottleBar final : public QScrollBar {
  public:
    // `page`: the throttle steps of a click in the track. `focus`: whether Tab and a
    // click give the bar the keyboard, on which the arrow keys move it the way they point.
    ThrottleBar(QWidget* parent, int page, Qt::FocusPolicy focus);

    std::int32_t Throttle() const;
    // Shows the throttle (0 to 12) without running `on_change`: the chain that keeps every
    // throttle bar in step ends here.
    void ShowThrottle(std::int32_t throttle);
    // Runs with the new throttle when the user moves the bar.
    std::function<void(std::int32_t throttle)> on_change;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace marlowen
