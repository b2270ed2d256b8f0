#pragma once
// The Advantage and Probability pages of the configuration window: the house-advantage
// table with its scroll bar, options and Print command, and the percentage-dice grid
// with its cell editor, locks, display modes, axis panels, File menu and printout. The
// frame builds and places the controls; this object gives them their procedures.
#include <QImage>
#include <QObject>
#include <QString>

#include "config/odds_pages.h"
#include "config/probability_commands.h"

class QKeyEvent;
class QLineEdit;
class QPainter;

namespace marlowen {

class frmConfigure;
struct ReportHooks;

class OddsPages final : public QObject {
  public:
    explicit OddsPages(frmConfigure& window);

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

    frmConfigure& w_;
    QWidget* prob_page_ = nullptr;
    QWidget* adv_page_ = nullptr;
    QLineEdit* editor_ = nullptr;
    QImage grid_image_;
    QString tag_;
    ProbabilityPageView view_;
};

}  // namespace marlowen
