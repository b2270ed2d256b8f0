#pragma once
// The Roll Frequencies window: for one roll event, the session's rolls, how often it
// came, since when, its actual and probable percent and the average rolls between, and
// the grid of how often each gap between two occurrences came, each count with a bar
// behind it scaled to the largest. Open several times, each with its own event.
#include <QImage>
#include <QMainWindow>
#include <array>

#include "stats/rolls/roll_windows_qt.h"
#include "ui/forms_qt.h"

class QAction;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace marlowen {

class frmRollFreqs final : public QMainWindow, public FormEntry {
    Q_OBJECT
  public:
    explicit frmRollFreqs(QWidget* owner = nullptr);
    ~frmRollFreqs() override;
    static std::vector<frmRollFreqs*> OpenWindows();

    QString FormName() const override { return "frmRollFreqs"; }
    QWidget* Widget() override { return this; }
    void ReloadMember() override { Form_Load(); }
    void RefreshMember() override { ShowRollFreqs(); }

    std::int32_t CellWidth = 45, CellHeight = 8;
    std::int32_t FormNum = 0;
    bool DisplaySkewProbable = false;
    std::int32_t LayoutWidth = 0, LayoutHeight = 0;
    bool KeepLayoutSize = true;

    void Form_Load();
    void Form_Resize();
    void PositionFreqLabels();
    void ShowRollFreqs();  // paced during Hyper-Drive
    void ShowProbablePercent();
    void cmdProbable_Click();
    void Form_Deactivate();
    void mnuNew_Click(bool owned);
    void mnuPrint_Click();
    // The event shown.
    std::int32_t Event() const;

    QWidget* canvas = nullptr;
    QWidget* picRollFreqs = nullptr;
    QComboBox* cmbFreqNum = nullptr;
    QLabel *lblDisplayFreqs = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr,
           *lblActual = nullptr, *lblProbable = nullptr, *lblAvg = nullptr;
    QLabel *lblTotalRollsAll = nullptr, *lblTotalRolls = nullptr, *lblLastRolled = nullptr,
           *lblActualPercent = nullptr, *lblIdealPercent = nullptr, *lblAverage = nullptr;
    QPushButton* cmdProbable = nullptr;
    QScrollBar *hsb = nullptr, *vsb = nullptr;
    QAction *mnuNew = nullptr, *mnuPrint = nullptr, *mnuHelp = nullptr;

    const QImage& Grid() const { return grid_; }
    // The grid cell of gap n (1..200), in the grid picture's pixels.
    QRect GapCell(std::int32_t n) const;

  protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void Paint();
    void SetCaptions();
    QImage grid_;
    double font_size_ = 9;
    PaintPacer pacer_;
};

void ShowRollFreqsWindow(bool owned);

}  // namespace marlowen
