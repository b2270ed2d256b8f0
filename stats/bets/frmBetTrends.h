#pragma once
// The Bet Trends window: for one player, every bet kind with its current run of wins
// (positive) or losses (negative); a blank where no decision was recorded.
#include <optional>
#include <string>
#include <vector>

#include "stats/summary/stats_frame_qt.h"

class QComboBox;
class QScrollBar;

namespace marlowen {

struct PrintColours;

// Draws what a roll of the window shows: the rows from the scroll bar's kind down, those
// the paint's area reaches.
class BetTrendsPicture final : public QWidget {
  public:
    explicit BetTrendsPicture(QWidget* parent);
    std::function<void(QPainter&, const QRect&)> paint;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

class frmBetTrends final : public StatsWindowFrame {
    Q_OBJECT
  public:
    explicit frmBetTrends(QWidget* owner = nullptr);

    std::int32_t& BetTrendsPlayer = Player;

    QComboBox* cmbPlayer = nullptr;
    BetTrendsPicture* picBetTrends = nullptr;
    QScrollBar* vsbBetTrends = nullptr;

    void cmbPlayer_Click();
    // The height of one row in pixels.
    int RowHeight() const;
    // The text a streak shows: " 3", "-12", " 1,234", " " for none.
    static std::string StreakText(std::int32_t streak);
    void PrintBetTrends(platform::Printer& printer, const PrintColours& colours);

  protected:
    void SetLanguageCaptions() override;
    void FirstLoad() override;
    void LoadSteps() override;
    void StoreState() override;
    void Repaint() override;
    void LayOut(bool keep_size) override;
    const char* ResizeSite() const override { return "Bet Trends Form_Resize"; }
    void PrintBody(platform::Printer& printer) override;
    std::string PrintTitle() const override { return "Marlowen Bet Trends"; }
    void paintEvent(QPaintEvent* event) override;

  private:
    // What the whole picture depends on besides the streaks; a change repaints it whole.
    struct Look {
        int seat = 0, top = 0, width = 0, height = 0, row_height = 0, value_right = 0;
        std::int32_t font_size = 0, luminance = 0, negative = 0, lines = 0, back = 0;
        std::int32_t language = 0;
        bool operator==(const Look&) const = default;
    };
    Look CurrentLook() const;
    void ShowBetTrends(QPainter& p, const QRect& area);
    void UpdatePrintMenu();
    // The look of the rows painted last (none when rows of two looks may show) and the
    // streak each row from the top showed when it was painted.
    std::optional<Look> painted_look_;
    std::vector<std::int32_t> painted_streaks_;
};

}  // namespace marlowen
