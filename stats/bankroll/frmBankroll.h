#pragma once
// The bankroll window: one seat's bankroll over a page of 525 rolls with its moving
// average, two reference lines, the scale that follows the bankroll, the side panels,
// the Hyper-Drive controls and printing. Several may be open; each keeps its own options
// (BankrollGraph) and hands them to the module's settings when deactivated. The window
// sits on the statistics-window frame (instances, place, layout area, scroll bars, New
// and Help); its Print menu is its own, since the graph prints its own pages.
#include <QLabel>
#include <QPointer>
#include <vector>

#include "stats/bankroll/graph.h"
#include "stats/bankroll/throttle_bar_qt.h"
#include "stats/summary/stats_frame_qt.h"
#include "ui/color_palette.h"

class QAction;
class QImage;
class QComboBox;
class QMenu;
class QPushButton;
class QScrollBar;
class QToolButton;

namespace marlowen {

class GraphPicture;

// A small box that shows one text centred (a reference line's roll number) and passes
// on its keys and presses.
class RollBox final : public QWidget {
  public:
    explicit RollBox(QWidget* parent);
    void SetText(const QString& text);
    void SetColours(std::int32_t back, std::int32_t fore);
    std::function<void(int key)> on_key;
    std::function<void(int x)> on_press;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    QString text_;
    QColor back_, fore_;
};

class frmBankroll final : public StatsWindowFrame, public ColorTarget {
    Q_OBJECT
  public:
    explicit frmBankroll(QWidget* owner = nullptr);

    // The open bankroll windows, first opened first.
    static std::vector<frmBankroll*> OpenWindows();

    // ColorTarget: the colour editor reaches the six graph colours by name.
    std::string Caption() const override { return windowTitle().toStdString(); }
    std::int32_t FormNum() const override { return FormNumber; }
    bool ReadColor(const std::string& member, std::int32_t& colour) const override;
    bool WriteColor(const std::string& member, std::int32_t colour) override;
    bool Run(const std::string& operation) override;

    // --- public members the engine and the other windows reach
    void ShowBankrollGraph();
    // At the end of each page of rolls: the range and the averages taken up to the latest
    // roll, as painting every roll would have left them, without drawing (during
    // Hyper-Drive several pages may come between two paints). `averages` for a printout.
    // `first_read`: the first roll whose average the caller reads (0: every one shown).
    void TakeUpRolls(bool averages, std::int32_t first_read = 0);
    void ResetBankrollGraph(bool center_graph);
    void DrawBRGraph();
    void LoadAverages();
    void FigureNewGraphHiLow();
    void ApplyGraphColors();
    void LoadGraphLabels();
    void ShowBankrollData();
    // Prints the graph: as shown, or the 525-roll page that holds the latest roll.
    void PrintGraph(bool as_displayed);
    void SetHyperDriveCaption(const QString& caption);
    // The throttle bar shows the value (no handler runs: the chain ends here).
    void MirrorThrottle(std::int32_t value);

    // --- the commands, public so a test drives them as a user would
    void cmbPlayer_Click();
    void mnuGraphPlotType_Click(int index);
    void mnuPlotThickness_Click(int index);
    void mnuGraphAdjustType_Click(int index);
    void mnuGraphStyle_Click(int index);
    void mnuSetColor_Click(int index);
    void mnuDisplayGridLines_Click();
    void mnuDisplayRefLines_Click();
    void mnuDisplayAverage_Click();
    void mnuSetAverage_Click();
    void mnuShowLoggedMessages_Click();
    void mnuAutoPrint_Click();
    void mnuPrintNow_Click();
    void cmdHyperDriveActive_Click();
    void hsbThrottle_Change(int throttle);
    void hsbRefRolls_Change(int line);
    void cmdScale_MouseUp(int x);
    void Shift(bool up, bool then_adjust);

    BankrollGraph g;
    // The window's names for the frame's instance number and its layout guard (set from
    // the start of a load until the visible window is laid out; nothing draws meanwhile).
    std::int32_t& FormNumber = StatsWindowFrame::FormNum;
    bool& LayoutPending = LayoutSuspended;
    using StatsWindowFrame::LayoutHeight;
    using StatsWindowFrame::LayoutWidth;
    bool BRGraphAutoPrint = false;
    bool SyncingRefRolls = false;

    // Controls.
    QWidget* surface = nullptr;
    QPushButton* cmdScale = nullptr;
    QLabel* lblAutoPrint = nullptr;
    QLabel* lblMovingAverage = nullptr;
    QWidget* picRolls = nullptr;
    QLabel* Label[3] = {};
    QLabel* lblNumRolls = nullptr;
    QLabel* lblRollsPerHr = nullptr;
    QLabel* lblSimHrs = nullptr;
    QComboBox* cmbPlayer = nullptr;
    QPushButton* cmdHyperDriveActive = nullptr;
    ThrottleBar* hsbThrottle = nullptr;
    QLabel* lblSlow = nullptr;
    QLabel* lblFast = nullptr;
    QWidget* picBankroll = nullptr;
    QLabel* lblHigh = nullptr;
    QLabel* lblCurrent = nullptr;
    QLabel* lblLow = nullptr;
    QLabel* lblHighBankroll = nullptr;
    QLabel* lblCurrentBankroll = nullptr;
    QLabel* lblLowBankroll = nullptr;
    QLabel* lblScale[7] = {};
    QLabel* lblVertAxis = nullptr;
    QToolButton* picUpScaleUp = nullptr;
    QToolButton* picDownScaleUp = nullptr;
    GraphPicture* picBankrollGraph = nullptr;
    QLabel* lblRollsLeft = nullptr;
    QLabel* lblRollsRight = nullptr;
    QLabel* lblHAxis = nullptr;
    QScrollBar* hsbRefRolls[3] = {};
    RollBox* picRollsBox[3] = {};
    QLabel* lblRefBR[3] = {};
    QLabel* lblRollsDif = nullptr;
    QLabel* lblBankrollDif = nullptr;

    // Menus (New and Help are the frame's).
    QMenu* mnuPrint = nullptr;
    QAction* mnuAutoPrint = nullptr;
    QAction* mnuPrintNow = nullptr;
    QMenu* mnuOptions = nullptr;
    QMenu* mnuGraphPlots = nullptr;
    QAction* mnuGraphPlotType[2] = {};
    QAction* mnuPlotThickness[6] = {};
    QMenu* mnuGraphAdjustments = nullptr;
    QAction* mnuGraphAdjustType[4] = {};
    QMenu* mnuSetGraphStyle = nullptr;
    QAction* mnuGraphStyle[3] = {};
    QMenu* mnuSetGraphColor = nullptr;
    QAction* mnuSetColor[11] = {};
    QAction* mnuDisplayGridLines = nullptr;
    QAction* mnuDisplayRefLines = nullptr;
    QAction* mnuDisplayAverage = nullptr;
    QAction* mnuSetAverage = nullptr;
    QAction* mnuSetTimeDelay = nullptr;
    QAction* mnuSetAutoStop = nullptr;
    QAction* mnuShowLoggedMessages = nullptr;

  protected:
    void SetLanguageCaptions() override;
    void SetColours() override;
    void FirstLoad() override;
    void LoadSteps() override;
    void StoreState() override;
    void Repaint() override { ShowBankrollGraph(); }
    void LayOut(bool keep_size) override;
    const char* ResizeSite() const override { return "Bankroll Form_Resize"; }
    void ScrollChanged(bool vertical) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool graph_redraw_asked_ = false;  // the graph is to be drawn again at a new pixel ratio
    void BuildMenus();
    void BuildControls();
    void PlaceControls();
    void PaintConnectors(QPainter& p);
    void TickMenus();
    void GraphMouse(QMouseEvent* event, bool press);
    void ShowRefControls();
    void Activated();

    void PaintHeldRolls();
    void DrawBRGraph(GraphMoment at);
    // The whole graph as it was after the roll of moment `at`, drawn into `into`.
    void DrawBRGraph(GraphMoment at, QImage& into);
    void TakeUpAverages(std::int32_t first_read = 0);

    // The session's rolls when the graph was last painted (-1: not yet), when its range
    // and its moving averages had taken up the rolls, and the last roll after which the
    // whole graph was redrawn (or would have been, had every roll been painted).
    std::int32_t shown_rolls_ = -1;
    std::int32_t taken_rolls_ = -1;
    std::int32_t averaged_rolls_ = -1;
    std::int32_t redraw_rolls_ = 0;
    // The first roll shown whose moving average a paint left to be taken up (-1: none).
    std::int32_t owed_averages_ = -1;
};

}  // namespace marlowen
