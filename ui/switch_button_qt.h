#pragma once
// The program's on/off switches: the Events Log's recording switch and the "Active"
// buttons of the script editor and the percentage dice.
#include <QPushButton>

namespace marlowen {

// A push button that shows its back colour flat, green while on and light grey while
// off, with black text, on a raised edge that sinks while it is pressed.
class SwitchButton final : public QPushButton {
    Q_OBJECT
  public:
    using QPushButton::QPushButton;
    // The colour of the state; the caption is the caller's.
    void ShowOn(bool on);

  protected:
    void paintEvent(QPaintEvent*) override;
};

}  // namespace marlowen
