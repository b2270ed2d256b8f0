#pragma once
// The rolls strip: the newest rolls of the roll history as small dice or totals, newest
// at a chosen corner beside a marker pointing the way older rolls move, seven-outs,
// points made and points set marked. A frameless window owned by the table window that
// floats on the screen, or a child of the table window's client area that floats or is
// docked there; it is dragged anywhere in it, and its pop-up menu sets what it shows.
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>

#include "stats/rolls/roll_strip.h"
#include "stats/rolls/roll_windows_qt.h"
#include "stats/rolls/state.h"
#include "ui/forms_qt.h"

class QAction;
class QMenu;

namespace marlowen::platform {
class QtSurface;
}

namespace marlowen {

class frmRolls final : public QWidget, public FormEntry {
    Q_OBJECT
  public:
    explicit frmRolls(QWidget* owner);
    ~frmRolls() override;
    static frmRolls* Instance();

    QString FormName() const override { return "frmRolls"; }
    QWidget* Widget() override { return this; }
    void ReloadMember() override { Configure(); }
    void RefreshMember() override {
        if (RollsWindowOpen) Form_Paint();
    }

    void Form_Paint();  // draws the strip anew from the roll history
    void Form_Resize();
    void CheckMinMaxWindowSize();
    void Configure();
    void mnuFontSize_Click(int index);
    void Form_Deactivate();
    void SaveAs();
    void ShowMenu(QPoint global);

    std::int32_t RollsCellHeight = 0, RollsCellWidth = 0;
    std::int32_t RollsMinWidth = 0, RollsMinHeight = 0;
    QMenu* mnuDisplay = nullptr;
    std::array<QAction*, 7> mnuLocation{};
    QAction *mnuDisplayIndividualDice = nullptr, *mnuDisplayDiceTotals = nullptr,
            *mnuShowDiceAsNumbers = nullptr, *mnuScrollEachRoll = nullptr,
            *mnuScrollWholeLines = nullptr, *mnuFontBold = nullptr, *mnuSaveAs = nullptr,
            *mnuColorsBG = nullptr, *mnuColorsDice = nullptr, *mnuHelp = nullptr;
    std::array<QAction*, 3> mnuFontSize{};
    std::array<QAction*, 8> mnuDirection{};  // the eight corner and direction pairs
    const QImage& Picture() const;
    // Where record k (1 oldest .. N newest) was last drawn; empty when not shown.
    QRect CellOf(std::int64_t record) const;
    int PaintCount() const { return paints_; }

  public slots:
    void mnuLocation_Click(int index);
    void CheckLocation();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QFont StripFont() const;
    // Moves the strip in the table window's client area to `global` on the screen; where
    // the table window does not stand where the window system leaves it yet (start-up
    // opens the strip with the game, before the table is shown and framed), again as the
    // table moves there.
    void PlaceInTable(QPoint global);
    void TakeWantedPlace();
    void Direction(std::int32_t corner, std::int32_t direction);
    QWidget* TableClient() const;
    QRect ScreenRect() const;

    std::unique_ptr<platform::QtSurface> pic_;  // at the screen's pixels
    double ratio_ = 1;                          // the screen's pixels a unit of the strip
    bool relayout_asked_ = false;               // to be laid out at a new pixel ratio
    bool drawing_ = false;
    double font_size_ = 13;
    std::vector<StripCell> shown_;
    QTimer check_timer_;
    QPoint drag_from_;
    QRect drag_geometry_;
    int drag_edges_ = 0;  // 0 move, else 1 right, 2 bottom edge
    bool dragging_ = false;
    // The screen place the strip in the table keeps until the table window stands settled.
    std::optional<QPoint> wanted_;
    QTimer settle_timer_;
    int paints_ = 0;
};

}  // namespace marlowen
