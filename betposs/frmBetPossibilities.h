#pragma once
// The Bet Possibilities window: for its players, what each of the 21 results of the next
// roll does to their bets, one row an outcome and one column a ticked Display item, with
// the expected value per roll and per decision in two boxes beside the table. Several may
// be open, each with its own players, columns, layout and background.
#include <cstdint>

#include "betposs/layout.h"
#include "betposs/outcomes.h"
#include "stats/summary/stats_frame_qt.h"
#include "ui/color_palette.h"

class QMenu;

namespace marlowen {

class frmBetPossibilities final : public StatsWindowFrame, public ColorTarget {
    Q_OBJECT
  public:
    explicit frmBetPossibilities(QWidget* owner = nullptr);

    std::int32_t& BetPossibilitiesPlayer = Player;
    // The Display items ticked, bits 2 Win, 4 Lose, 8 Net, 16 Prob, 32 EV$, 64 Wager,
    // 128 EV%; other bits are carried as they came.
    std::int32_t DisplayItems = 62;
    // The table's background (the build picture's back colour), RGB.
    std::int32_t BuildBackColor = 0;

    QMenu* mnuDisplay = nullptr;
    QAction* mnuWager = nullptr;
    QAction* mnuWin = nullptr;
    QAction* mnuLose = nullptr;
    QAction* mnuNet = nullptr;
    QAction* mnuProb = nullptr;
    QAction* mnuEV = nullptr;
    QAction* mnuEVpct = nullptr;
    QAction* mnuBGColor = nullptr;
    FigurePicture* picBetPossibilities = nullptr;
    FigurePicture* picEVRoll = nullptr;
    FigurePicture* picEVDec = nullptr;

    // Draws the table and both boxes from the game state and the window's choices.
    void ShowBetPossibilities();
    // Toggles the Display item of `bit` and lays the window out in the same area.
    void DisplayClick(std::int32_t bit);
    void mnuBGColor_Click();
    // A press on the window's own background: asks to stop a run, else redraws.
    void Form_MouseDown();
    const BetPossibilityFigures& Figures() const { return figures_; }
    // How many times the table has been drawn since the window opened.
    int Paints() const { return paints_; }
    const BetPossLayout& Layout() const { return layout_; }
    // The menu item of a Display bit.
    QAction* DisplayItem(std::int32_t bit) const;

    // ColorTarget
    std::string Caption() const override { return windowTitle().toStdString(); }
    std::int32_t FormNum() const override { return StatsWindowFrame::FormNum; }
    bool ReadColor(const std::string& member, std::int32_t& colour) const override;
    bool WriteColor(const std::string& member, std::int32_t colour) override;
    bool Run(const std::string& operation) override;

  protected:
    void SetLanguageCaptions() override;
    void FirstLoad() override;
    void LoadSteps() override;
    void StoreState() override;
    void Repaint() override { ShowBetPossibilities(); }
    void LayOut(bool keep_size) override;
    void ScrollChanged(bool vertical) override;
    const char* ResizeSite() const override { return "Possibilities Form_Resize"; }
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

  private:
    void SetTicks();
    void Place(bool keep_size);
    int TickedColumns() const;
    bool TotalsRow() const { return (DisplayItems & (32 | 128)) != 0; }

    BetPossibilityFigures figures_;
    int paints_ = 0;
    BetPossLayout layout_;
    bool laid_out_ = false;
};

}  // namespace marlowen
