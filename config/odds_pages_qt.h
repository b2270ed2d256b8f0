#pragma once
// The Advantage and Probability pages of the configuration window: the house-advantage
// table with its scroll bar, options and Print command, and the percentage-dice grid
// with its cell editor, locks, display modes, axis panels, File menu and printout. The
// frame builds and places the controls; this object gives them their procedures.
#include <QImage>
#include <QObject>
#include <QString>
#include <array>

#include "config/configure_window_qt.h"
#include "config/odds_pages.h"
#include "config/page_controls_qt.h"
#include "config/probability_commands.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace marlowen {

struct ReportHooks;
class SwitchButton;

// The Probability page's controls, over the grid its procedures paint on the page.
class ProbabilityPage final : public ConfigurationPage {
  public:
    ProbabilityPage(ConfigureWindow& window, QWidget* picture);
    void Layout() override;
    void Load() override;

    QLabel* lblPrbFileName = nullptr;
    SwitchButton* cmdProbabilityActive = nullptr;
    QLabel* lblPercentageDice = nullptr;
    QPushButton* cmdUnLock = nullptr;
    NumberBox* txtPercent = nullptr;
    NumberBox* txtRollsOutOf = nullptr;
    std::array<QRadioButton*, 4> optProbability{};
    QWidget* picAxisDie1 = nullptr;
    QLabel* lblDie1 = nullptr;
    QLabel* lblSE1 = nullptr;
    NumberBox* txtDie1SE = nullptr;
    QLabel* Label42 = nullptr;
    std::array<QRadioButton*, 3> optDie1Axis{};
    QWidget* picAxisDie2 = nullptr;
    QLabel* lblDie2 = nullptr;
    QLabel* lblSE2 = nullptr;
    NumberBox* txtDie2SE = nullptr;
    QLabel* Label45 = nullptr;
    std::array<QRadioButton*, 3> optDie2Axis{};
    QWidget* picAxis = nullptr;
    QPushButton* cmdAxisCancel = nullptr;
    QPushButton* cmdAxisOK = nullptr;
};

// The Advantage page's column titles and scroll bar, over the table its procedures paint.
class AdvantagePage final : public ConfigurationPage {
  public:
    AdvantagePage(ConfigureWindow& window, QWidget* picture);
    void Layout() override;
    void Load() override;

    std::array<QLabel*, 7> lblAdvTitle{};
    QScrollBar* vsbAdvantage = nullptr;
};

class OddsPages final : public QObject {
  public:
    explicit OddsPages(ConfigureWindow& window);

    // Both pages from the settings (the frame's load, after its own).
    void Load();
    // After the frame's layout: the grid's measures, its picture and the editor's place.
    void Layout();

    // The Probability page.
    ProbabilityGrid Grid() const;
    const QImage& GridImage() const { return grid_image_; }
    // Selects the cell under (x, y) of the page and moves the editor there; Button 2 also
    // turns its lock over.
    void CellFromPoint(int button, double x, double y);
    void PaintProbabilityPage();
    void DrawProbabilityGrid();
    void DrawProbabilityCell(std::int32_t c, std::int32_t r);
    void LoadProbabilityEditor(std::int32_t c, std::int32_t r);
    // The file-name label: the name alone, in a font that fits.
    void SetFileLabel(const QString& path);
    // The page title ("Percentage Dice" / "Free Form Dice" in the language in use).
    void SetTitle(const QString& title);
    QString EditorTag() const { return tag_; }
    const ProbabilityPageView& View() const { return view_; }

    // The Advantage page's table.
    void PaintAdvantage(QPainter& painter);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void WireAdvantage();
    void WireProbability();
    void WireMenus();
    void ShowMiscDataClick();
    void ToggleAxes();
    void AcceptAxes();
    void CommitEditor();
    void ToggleLock();
    void ShowActive();
    void ReportHooksFor(ReportHooks& hooks) const;
    bool EditorKey(QKeyEvent* key);

    ConfigureWindow& w_;
    QWidget* prob_page_ = nullptr;
    QWidget* adv_page_ = nullptr;
    QLineEdit* editor_ = nullptr;
    QImage grid_image_;
    QString tag_;
    ProbabilityPageView view_;
};

}  // namespace marlowen
