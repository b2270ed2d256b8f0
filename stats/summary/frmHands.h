#pragma once
// The Hands window: for its players and period, the ten figures of the hands and the
// come-out table (come-out rolls, passes and misses by come-out total), as counts or as
// shares of all come-out rolls by the units button.
#include <QPushButton>
#include <array>
#include <string>

#include "stats/summary/hands_figures.h"
#include "stats/summary/stats_frame_qt.h"

class QFontMetricsF;
class QLabel;

namespace marlowen {

struct PrintColours;

class frmHands final : public StatsWindowFrame {
    Q_OBJECT
  public:
    explicit frmHands(QWidget* owner = nullptr);

    std::int32_t& HandsPlayer = Player;

    FigurePicture* picGenStatsLbls = nullptr;
    FigurePicture* picGenStats = nullptr;
    FigurePicture* picHandStats = nullptr;
    QPushButton* cmdUnits = nullptr;
    QLabel* lblExplain = nullptr;

    // The hidden captions: the names of the ten figures of the hands, the come-out table's
    // row headings (1..15) and column headings (item 1 of the three columns).
    std::array<std::string, 10> lblHands;
    std::array<std::string, 16> lblComeoutRoll;
    HandsFigures figures;

    void cmdUnits_Click();
    void SetCmdUnitsCaption();
    bool Percentages() const;
    void PrintHands(platform::Printer& printer, const PrintColours& colours);
    using StatsWindowFrame::LayoutHeight;
    using StatsWindowFrame::LayoutWidth;

  protected:
    void SetLanguageCaptions() override;
    void SetColours() override;
    void FirstLoad() override;
    void StoreState() override;
    void Repaint() override;
    void LayOut(bool keep_size) override;
    const char* ResizeSite() const override { return "Hands Form_Resize"; }
    void PrintBody(platform::Printer& printer) override;
    std::string PrintTitle() const override { return "Marlowen Hands"; }
    void PeriodClicked() override;
    void ScrollChanged(bool vertical) override;
    void paintEvent(QPaintEvent* event) override;
    void PaintClient(QPainter& p) const override;

  private:
    // Form_Paint's placing of the panels for the scroll positions, before the painter.
    void PlacePanels();
    void DrawPictures();
    // The widest caption of the general statistics in `m`'s font.
    QString WidestGeneralCaption(const QFontMetricsF& m) const;
    int margin_ = 20;
    double font_points_ = 17;
};

}  // namespace marlowen
