#pragma once
// The Roll Totals window: for the chosen players and period, how often each total,
// combination or die face was rolled, as bars beside the probable bars of fair or
// percentage dice, with a table of figures and chi-square tests. Open several times,
// each with its own number; all share one set of saved settings. Everything but the
// left-hand panel and the scroll bars is drawn into a back buffer that is shown at once.
#include <QImage>
#include <QMainWindow>
#include <QRect>
#include <array>
#include <memory>

#include "stats/rolls/roll_totals.h"
#include "stats/rolls/roll_windows_qt.h"
#include "ui/color_palette.h"
#include "ui/forms_qt.h"

class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QScrollBar;

namespace marlowen {

class frmRollTotals final : public QMainWindow, public FormEntry, public ColorTarget {
    Q_OBJECT
  public:
    explicit frmRollTotals(QWidget* owner = nullptr);
    ~frmRollTotals() override;
    static std::vector<frmRollTotals*> OpenWindows();

    QString FormName() const override { return "frmRollTotals"; }
    QWidget* Widget() override { return this; }
    void ReloadMember() override { Form_Load(); }
    void RefreshMember() override { ShowRollTotals(); }

    // ColorTarget: the bar colours (this window's column) and the graph background.
    std::string Caption() const override { return windowTitle().toStdString(); }
    std::int32_t FormNum() const override { return form_num_; }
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
    std::int32_t RollTotalsPlayer = 0;  // the seats shown, 2^seat each

    void Form_Load();
    void Form_Resize();
    void DrawRollGraph();
    void ShowRollTotals();  // paced during Hyper-Drive
    void Form_Deactivate();
    void SetSelectedPlayersLabel();
    void SelectionChanged();
    void mnuDisplayTotals_Click(int mode);
    void ToggleItem(std::int32_t bit);
    void ToggleSkew();
    void mnuNew_Click(bool owned);
    // The split between graph and table dragged to x (content pixels of the window).
    void DragSplit(int x);
    // A player moved from seat a to seat b (or the other way): the seats shown follow.
    void ExchangeSeats(std::int32_t a, std::int32_t b);

    QWidget* canvas = nullptr;  // the client area the buffer is shown in
    QComboBox* cmbHand = nullptr;
    QLabel* lblPlayer = nullptr;
    QListWidget* lstPlayer = nullptr;
    QLabel* lblExplain = nullptr;
    QScrollBar* hsb = nullptr;
    QScrollBar* vsb = nullptr;
    std::array<QAction*, 4> mnuDisplayTotals{};
    QAction *mnuNew = nullptr, *mnuProbBars = nullptr, *mnuProbPct = nullptr,
            *mnuProbRolls = nullptr, *mnuActualPct = nullptr, *mnuNumRollsSinceLast = nullptr,
            *mnuChiSquare = nullptr, *mnuShowDiceAsNumbers = nullptr, *mnuGraphBGColor = nullptr,
            *mnuGraphColor = nullptr, *mnuHelp = nullptr;
    QMenu* menuDisplay = nullptr;

    // What the last repaint showed, and where (canvas pixels).
    const RollTotalsFigures& Figures() const { return figures_; }
    const RollTotalsLayout& Layout() const { return layout_; }
    QRect GraphRect(bool die1 = false) const;
    QRect TableRect(bool die1 = false) const;
    QRect TotalBox() const { return total_box_; }
    QRect ProbLegend() const { return legend_prob_; }
    QRect ColumnCaption(int column) const { return caption_[static_cast<std::size_t>(column)]; }
    const QImage& Buffer() const { return buffer_; }
    std::int32_t LayoutWidth = 0, LayoutHeight = 0;
    bool KeepLayoutSize = true;
    double GraphSplit = 0.36;
    std::int32_t SelectedPeriod = 2;

  protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Paint();  // ShowRollTotals now
    void SetCaptions();
    void FillPlayers();
    bool Shown(int column) const;
    int PanelWidth() const;
    void PaintFigures(QPainter& p);
    void DrawRowLabels(QPainter& p, int gl, int gt, int rh);

    std::int32_t form_num_ = 0;
    RollTotalsFigures figures_;
    RollTotalsLayout layout_;
    QImage frame_, buffer_;
    QRect graph_[2], table_[2];  // [0] the graph and table (die 2 in mode 3), [1] die 1
    std::array<QRect, kColumns> caption_{};
    QRect total_box_, legend_prob_, legend_actual_, axis_caption_;
    QRect chi_[2];
    int drag_last_x_ = -1;
    bool dragging_ = false;
    PaintPacer pacer_;
};

// Shows every open Roll Totals window again, or a new one (Shift, or none open).
void ShowRollTotalsWindow(bool owned);

}  // namespace marlowen
