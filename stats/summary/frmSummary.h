#pragma once
// The Summary window: for its players and period, the general statistics (rolls, hours,
// hands), the bankroll, the comps and the resolved bets, in four blocks of equal cells
// that fill the window; scroll bars move the face when it is laid out larger.
#include <array>
#include <string>

#include "stats/summary/stats_frame_qt.h"
#include "stats/summary/summary_figures.h"

class QLabel;

namespace marlowen {

struct PrintColours;

class frmSummary final : public StatsWindowFrame {
    Q_OBJECT
  public:
    explicit frmSummary(QWidget* owner = nullptr);

    // The window's public name for its players (the frame's Player).
    std::int32_t& SummaryPlayer = Player;

    QLabel* lblExplain = nullptr;
    QLabel* lblTableTitle = nullptr;
    QLabel* lblPlayerTitle = nullptr;
    QLabel* lblPercent = nullptr;
    FigurePicture* picGenStats = nullptr;
    FigurePicture* picBankroll = nullptr;
    FigurePicture* picComps = nullptr;
    FigurePicture* picResolveBuild = nullptr;

    // The hidden captions: the row names (lblSummary 0..11), the comp row names, the grid's
    // column headings; and the figures the painter wrote last.
    std::array<std::string, 12> lblSummary;
    std::array<std::string, 7> lblCompName;
    std::array<std::string, 5> headings;  // Wagers, Wins, Losses, Net, Net %
    SummaryFigures figures;

    // The printout of what the window shows, on `printer` (the head already printed).
    void PrintSummary(platform::Printer& printer, const PrintColours& colours);
    void ArrangeControls();
    using StatsWindowFrame::LayoutHeight;
    using StatsWindowFrame::LayoutWidth;

  protected:
    void SetLanguageCaptions() override;
    void SetColours() override;
    void LoadSteps() override;
    void Repaint() override;
    void LayOut(bool keep_size) override;
    const char* ResizeSite() const override { return "Summary Form_Resize"; }
    void PrintBody(platform::Printer& printer) override;
    std::string PrintTitle() const override { return "Marlowen Summary"; }
    void PlayersSelected(int selected) override;
    void PeriodClicked() override;
    void ScrollChanged(bool vertical) override;
    void paintEvent(QPaintEvent* event) override;
    void PaintClient(QPainter& p) const override;

  private:
    void DrawBlocks();
    int margin_ = 20;
    double font_points_ = 17;
};

}  // namespace marlowen
