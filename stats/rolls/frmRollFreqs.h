#pragma once
// The Roll Frequencies window: for one roll event, the session's rolls, how often it
// came, since when, its actual and probable percent and the average rolls between, and
// the grid of how often each gap between two occurrences came, each count with a bar
// behind it scaled to the largest. Open several times, each with its own event.
#include <QImage>
#include <array>
#include <vector>

#include "stats/rolls/roll_windows_qt.h"
#include "stats/summary/stats_frame_qt.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace marlowen {

class frmRollFreqs final : public StatsWindowFrame {
    Q_OBJECT
  public:
    explicit frmRollFreqs(QWidget* owner = nullptr);
    ~frmRollFreqs() override;
    static std::vector<frmRollFreqs*> OpenWindows();

    bool DisplaySkewProbable = false;
    using StatsWindowFrame::LayoutHeight;
    using StatsWindowFrame::LayoutWidth;

    void PositionFreqLabels();
    void ShowRollFreqs();
    void ShowProbablePercent();
    void cmdProbable_Click();
    // The event shown.
    std::int32_t Event() const;

    QWidget* canvas = nullptr;  // the client area's picture under the controls
    QWidget* picRollFreqs = nullptr;
    QComboBox* cmbFreqNum = nullptr;
    QLabel *lblDisplayFreqs = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr,
           *lblActual = nullptr, *lblProbable = nullptr, *lblAvg = nullptr;
    QLabel *lblTotalRollsAll = nullptr, *lblTotalRolls = nullptr, *lblLastRolled = nullptr,
           *lblActualPercent = nullptr, *lblIdealPercent = nullptr, *lblAverage = nullptr;
    QPushButton* cmdProbable = nullptr;

    const QImage& Grid() const { return grid_; }
    // The grid cell of gap n (1..200), in the grid's units (on an unscaled screen its
    // picture's pixels).
    QRect GapCell(std::int32_t n) const;

  protected:
    void SetLanguageCaptions() override;
    void SetColours() override;
    void FirstLoad() override;
    void LoadSteps() override;
    void StoreState() override;
    void Repaint() override { ShowRollFreqs(); }
    void LayOut(bool keep_size) override;
    const char* ResizeSite() const override { return "Roll Frequencies Form_Resize"; }
    void PrintBody(platform::Printer& printer) override;
    std::string PrintTitle() const override { return "Marlowen Roll Frequencies"; }
    void ScrollChanged(bool vertical) override;

  private:
    // A content size never stored is the inner size the window has once it is shown
    // (before that the inner area has not taken the window's size yet).
    bool measure_at_show_ = false;
    QImage grid_;
    QImage shown_;  // the grid shown before the last one
    // What the grid was drawn with and what each cell showed, for a paint that draws only
    // the cells that changed (empty: the next paint draws the whole grid).
    struct GridLook {
        QSize size;
        QRgb back = 0, text = 0, link = 0;
        double font_size = 0;
        int cell_width = 0, cell_height = 0, text_height = 0, indent[3] = {0, 0, 0}, ascent = 0;
        bool operator==(const GridLook&) const = default;
    };
    struct GridCell {
        std::int32_t gap = 0, count = 0;
        int bar = -1;
        bool operator==(const GridCell&) const = default;
    };
    GridLook grid_look_;
    std::vector<GridCell> cells_;
    double font_size_ = 9;
};

}  // namespace marlowen
