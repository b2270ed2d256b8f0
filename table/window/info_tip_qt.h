#pragma once
// The table window's info tip (picTip) and its 50 ms timer (tmrInfoTip).
#include <QWidget>

#include "table/window/info_tip.h"

namespace marlowen {

class frmCrapTable;
struct WindowCalls;

// The yellow tip: its lines in Arial 9 bold, a rule above the odds part.
class TipPicture final : public QWidget {
  public:
    explicit TipPicture(QWidget* parent);
    void Show(const InfoTip& tip);
    const InfoTip& Shown() const { return tip_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    InfoTip tip_;
};

void InstallInfoTip(frmCrapTable& table);
// The table window's tip calls: its timer, its tip hidden.
void InstallInfoTipCalls(WindowCalls& calls);
// One tick of a window's tip, measured in the tip's font; the window says where it shows
// bets and which key-in box it has.
void RunInfoTip(TipPicture& tip, InfoTipWindow window);
// One tick of the table window's tip.
void TableInfoTipTick(frmCrapTable& table);

}  // namespace marlowen
