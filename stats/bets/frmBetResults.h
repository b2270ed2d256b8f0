#pragma once
// The Bet Results window: for its players, its chosen bet kinds and its period, the
// money on those bets now and at the last throw (Tendered) and the decided bets taken
// together (Resolved): totals, extremes, averages, the last decision, hourly rates and
// the expected value.
#include <array>
#include <string>

#include "stats/bets/bet_results.h"
#include "stats/summary/stats_frame_qt.h"

class QLabel;
class QListWidget;

namespace marlowen {

struct PrintColours;

class frmBetResults final : public StatsWindowFrame {
    Q_OBJECT
  public:
    explicit frmBetResults(QWidget* owner = nullptr);

    std::int32_t& BetResultsPlayer = Player;

    QLabel* lblBets = nullptr;
    QListWidget* lstBets = nullptr;
    FigurePicture* picTendered = nullptr;
    FigurePicture* picResolve = nullptr;  // the grid, composed whole and shown at once

    // The fixed titles of the grid (rows 0..12 of column 0, and row 0 of the others) and
    // of the Tendered panel (13..17), and the figures the painter wrote last.
    static const std::array<const char*, 18> kResolvedTitles;
    // The columns of the Resolved grid: its row titles, then Wagers, Wins, Losses, Net and
    // Net %.
    static constexpr int kResultColumns = 6;
    static const std::array<const char*, kResultColumns> kColumnTitles;
    BetResultsFigures figures;

    void SetSelectedBetsLabel();
    void lstBets_MouseUp();
    void Form_MouseDown() {}
    // One character a row, "S" chosen.
    const std::string& BetSelection() const { return bet_selection_; }
    std::vector<bool> ChosenKinds() const;
    void ArrangeControls();
    void PrintBetResults(platform::Printer& printer, const PrintColours& colours);
    using StatsWindowFrame::LayoutHeight;
    using StatsWindowFrame::LayoutWidth;

  protected:
    void SetLanguageCaptions() override;
    void FirstLoad() override;
    void LoadSteps() override;
    void StoreState() override;
    void Repaint() override;
    void LayOut(bool keep_size) override;
    const char* ResizeSite() const override { return "Bet Results Form_Resize"; }
    void PrintBody(platform::Printer& printer) override;
    std::string PrintTitle() const override { return "Marlowen Bet Results"; }
    bool EnglishPlayerLabel() const override { return true; }
    void ScrollChanged(bool vertical) override;
    void paintEvent(QPaintEvent* event) override;
    void PaintClient(QPainter& p) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void DrawPictures();
    std::string bet_selection_;
    int margin_ = 20;
    double font_points_ = 17;
};

}  // namespace marlowen
