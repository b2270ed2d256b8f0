#pragma once
// The Sessions Log window: one seated player's sessions log, the outcome of its sessions
// by the break-points, and one of the 32 figures over the included sessions as a
// histogram with its value band or as the list of raw values, beside its statistics.
// There is one such window.
#include <QMainWindow>
#include <QRect>
#include <array>

#include "ui/forms_qt.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QRadioButton;
class QScrollBar;

namespace marlowen {

class SessionsHistogramView;
class SessionsRawView;

class frmSessions final : public QMainWindow, public FormEntry {
    Q_OBJECT
  public:
    explicit frmSessions(QWidget* owner = nullptr);
    ~frmSessions() override;
    static frmSessions* Instance();

    QString FormName() const override { return "frmSessions"; }
    QWidget* Widget() override { return this; }
    void ReloadMember() override { Form_Load(); }

    void Form_Load();
    // The window's texts in the interface language; the statistic list is refilled.
    void SetSessionsCaptions();
    // The statistics run over the shown log, the labels and the redraw.
    void UpdateSessionsLog(bool reset_band);
    void GetNumSessionsSetScrollBar();
    void Find(int direction);

    void mnuNew_Click();
    void mnuNewAll_Click();
    void mnuOpen_Click();
    void mnuSaveAs_Click();
    // Prints the histogram page in the Histogram view, the raw data in the Data view.
    void mnuPrint_Click();
    void PrintHistogram();
    void PrintRawData();
    void mnuDelete_Click();
    void mnuDeleteAll_Click();
    void mnuSetBreakPoint_Click();
    void mnuGraphBarWidth_Click(int index);
    void mnuFind_Click();
    void optDisplay_Click(int index);
    // The histogram's one pointer routine, for a move or a press over it: button 0 none,
    // 1 left, 2 right; shift the modifier bits 1 Shift, 2 Ctrl, 4 Alt; x in pixels of the
    // histogram's width, or with `keyboard` a position in buckets.
    void HistogramPointer(int button, int shift, double x, bool keyboard);
    // Left and Right over the histogram move the active slider (or the left-out bar).
    void HistogramKey(int key, int shift);
    // Where the bars are drawn in the histogram picture (its strips for the mean's
    // pointer and the sliders reach past both sides of it).
    QRect HistogramPlot() const;
    // The slider the keys move: the left button makes it 0, the right one 1.
    int ActiveSlider = 0;

    std::array<QLabel*, 4> Label1{};
    std::array<QLabel*, 4> lblSessions{};
    std::array<QLabel*, 4> lblSessionsPct{};
    std::array<QCheckBox*, 3> chkInclude{};
    std::array<QRadioButton*, 2> optDisplay{};
    QComboBox* cmbPlayer;
    QComboBox* cmbStat;
    std::array<QLabel*, 17> lblCurrent{};
    std::array<QLabel*, 15> lblStatName{};
    QLabel* lblHighGames;
    QLabel* lblVertAxis = nullptr;
    QLabel* lblZero = nullptr;
    // The headings: 0 "Session #", 1 the statistic, 2 "# Sessions", 3 "Outcome",
    // 4 "Include", 5 "%".
    std::array<QLabel*, 6> lblRaw{};
    std::array<QLineEdit*, 2> txtValueCount{};
    std::array<QLineEdit*, 2> txtSDCount{};
    QLabel* lblBandName;
    QLabel* lblSDName = nullptr;
    QAction* mnuFile = nullptr;
    QAction* mnuOptions = nullptr;
    QAction* mnuHelp = nullptr;
    SessionsHistogramView* picHistogram;
    SessionsRawView* picRaw;
    QScrollBar* vsbRaw;
    std::array<QAction*, 5> mnuGraphBarWidth{};

    std::string SearchText;
    std::int32_t SessionsRawTop = 1;

    // The data view's scroll bar: its own move (an arrow or the track) and a drag.
    void vsbRaw_Change();
    void vsbRaw_Scroll();
    static constexpr int kRawScale = 30000;

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    QLayout* BuildTopRow();
    QLayout* BuildViews();
    QLayout* BuildBand();
    void BuildMenus();
    void WireSelectors();
    void FillLabels(const struct SessionsRunResult& r);
    void ColourFigures();
    void SizeLabels();
    // The controls of the view chosen: the histogram with its axis, or the data view with
    // its column heads, scroll bar and statistics panel.
    void ShowView(bool data_view);
    void FitLabels();
    void SetCaption();
    // The window's grounds and caption colours from the table colours.
    void SetColours();
    void Form_Deactivate();
    void BoxesToBand();
    void BandToBoxes();
    std::string ShownPath() const;
    void SetRawThumb();
    void SetRawPaging();
    void ShowRawFrom(std::int32_t top);
    bool loading_ = false;
    bool raw_busy_ = false;
    int raw_thumb_ = 1;  // the thumb's place the program set last
    // The statistics panel's grid, and a strut as tall as the panel that stays when the
    // panel is hidden: the window keeps one height in both views, so a change of view
    // never makes it grow off the screen.
    QGridLayout* stats_grid_ = nullptr;
    QWidget* panel_strut_ = nullptr;
    std::array<QAction*, 16> menu_items_{};
};

struct WindowCalls;
// The calls the engine makes of the window.
void InstallSessionsWindowCalls(WindowCalls& calls);

}  // namespace marlowen
