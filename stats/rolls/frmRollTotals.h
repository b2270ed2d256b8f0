#pragma once
// The Roll Totals window: for the chosen players and period, how often each total,
// combination or die face was rolled, as bars beside the probable bars of fair or
// percentage dice, with a table of figures and chi-square tests. Open several times,
// each with its own number; all share one set of saved settings. Everything but the
// left-hand panel and the scroll bars is drawn into a back buffer that is shown at once.
#include <QImage>
#include <QRect>
#include <array>
#include <memory>

#include "stats/rolls/roll_totals.h"
#include "stats/rolls/roll_windows_qt.h"
#include "stats/summary/stats_frame_qt.h"
#include "ui/color_palette.h"

class QAction;
class QLabel;
class QMenu;

namespace marlowen {

struct RollTotalsPage;
class RollTotalsDrawing;

class frmRollTotals final : public StatsWindowFrame, public ColorTarget {
    Q_OBJECT
  public:
    explicit frmRollTotals(QWidget* owner = nullptr);
    ~frmRollTotals() override;
    static std::vector<frmRollTotals*> OpenWindows();

    // ColorTarget: the bar colours (this window's column) and the graph background.
    std::string Caption() const override { return windowTitle().toStdString(); }
    std::int32_t FormNum() const override { return StatsWindowFrame::FormNum; }
    bool ReadColor(const std::string& member, std::int32_t& colour) const override;
    bool WriteColor(const std::string& member, std::int32_t colour) override;
    bool Run(const std::string& operation) override;

    // The window's members as other code reaches them.
    std::int32_t DisplayItems = 0;
    std::int32_t RollTotalsDisplay = 0;
    std::int32_t BarWidth = 1;
    double BarHighest = 0;
    std::int32_t RTBGColor = 0;
    std::int32_t ProbBarColor = 0;
    std::int32_t& RollTotalsPlayer = Player;  // the seats shown, 2^seat each
    double GraphSplit = 0.36;
    using StatsWindowFrame::LayoutHeight;
    using StatsWindowFrame::LayoutWidth;

    void DrawRollGraph();
    // The figures, bars and chi-square results painted anew on the drawn frame.
    void ShowRollTotals();
    void mnuDisplayTotals_Click(int mode);
    void ToggleItem(std::int32_t bit);
    void ToggleSkew();
    // The split between graph and table dragged to x (content pixels of the window).
    void DragSplit(int x);
    // What the printout reads of the window as it stands.
    RollTotalsPage PrintPage() const;

    QWidget* canvas = nullptr;  // the client area's picture the buffer is shown in
    QLabel* lblExplain = nullptr;
    std::array<QAction*, 4> mnuDisplayTotals{};
    QAction *mnuProbBars = nullptr, *mnuProbPct = nullptr, *mnuProbRolls = nullptr,
            *mnuActualPct = nullptr, *mnuNumRollsSinceLast = nullptr, *mnuChiSquare = nullptr,
            *mnuShowDiceAsNumbers = nullptr, *mnuGraphBGColor = nullptr, *mnuGraphColor = nullptr;
    QMenu* menuDisplay = nullptr;

    // What the last repaint showed, and where (canvas pixels).
    const RollTotalsFigures& Figures() const { return figures_; }
    const RollTotalsLayout& Layout() const { return layout_; }
    QRect GraphRect(bool die1 = false) const;
    QRect TableRect(bool die1 = false) const;
    const QImage& Buffer() const { return buffer_; }

  protected:
    void SetLanguageCaptions() override;
    void SetColours() override;
    void FirstLoad() override;
    void LoadSteps() override;
    void StoreState() override;
    void Repaint() override { ShowRollTotals(); }
    void LayOut(bool keep_size) override;
    const char* ResizeSite() const override { return "Roll Totals Form_Resize"; }
    void PrintBody(platform::Printer& printer) override;
    std::string PrintTitle() const override { return "Marlowen Roll Totals"; }
    bool EnglishPlayerLabel() const override { return true; }
    void ScrollChanged(bool vertical) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // A content size never stored is the inner size the window has once it is shown
    // (before that the inner area has not taken the window's size yet).
    bool measure_at_show_ = false;
    bool Shown(int column) const;
    int PanelWidth() const;
    // Lays the window out again at its kept content size.
    void LayOutKept();
    void PaintFigures(RollTotalsDrawing& p);
    void DrawRowLabels(QPainter& p, int gl, int gt, int rh);

    RollTotalsFigures figures_;
    RollTotalsLayout layout_;
    QImage frame_, buffer_;
    QImage shown_;  // the buffer shown before the last one
    // What the figures drew into the buffer at the last paint, and whether the frame
    // under them was drawn again since.
    std::unique_ptr<RollTotalsDrawing> drawing_, drawn_;
    bool frame_new_ = true;
    QRect graph_[2], table_[2];  // [0] the graph and table (die 2 in mode 3), [1] die 1
    std::array<QRect, kColumns> caption_{};
    QRect total_box_, legend_prob_, legend_actual_, axis_caption_;
    QRect chi_[2];
    int drag_last_x_ = -1;
    bool dragging_ = false;
};

}  // namespace marlowen
