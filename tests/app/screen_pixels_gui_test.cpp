// The picture windows on a scaled screen: each window, opened the way the program opens
// it after some rolls on an unscaled screen, then moved to a screen scaled by 1.5 and to
// one scaled by 2 (CTest gives this entry the three screens side by side), shows its
// picture at that screen's own pixels: more than the unscaled picture enlarged pixel for
// pixel, and sharper than it enlarged smoothly; and what it paints there as the rolls come
// is what it draws whole.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/every_window.h"
#include "autoplay/state.h"
#include "dice/frmRYON.h"
#include "dice/play_table.h"
#include "dice/rng.h"
#include "dice/roll.h"
#include "dice/state.h"
#include "game/model.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "platform/message_presenter.h"
#include "stats/bankroll/frmBankroll.h"
#include "stats/bankroll/graph_canvas_qt.h"
#include "stats/bankroll/state.h"
#include "stats/logs/frmSessions.h"
#include "stats/rolls/frmRollFreqs.h"
#include "stats/rolls/frmRollTotals.h"
#include "stats/rolls/frmRolls.h"
#include "stats/rolls/state.h"
#include "stats/summary/stats_frame_qt.h"

namespace marlowen {
namespace {

int PixelLuma(QRgb c) {
    return (299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c)) / 1000;
}

// A step between side-by-side pixels (across or down) that the eye reads as an edge (in a
// picture of strong colours and texts; a texture's grain is finer).
constexpr int kEdge = 48;

// Each pair of side-by-side pixels of a picture, across and down: `visit(step, first,
// second, down)` with the step between their lumas and the places of the two.
template <class Visit>
void EachStep(const QImage& picture, Visit visit) {
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        const auto* next = y + 1 < picture.height()
                               ? reinterpret_cast<const QRgb*>(picture.constScanLine(y + 1))
                               : nullptr;
        for (int x = 0; x < picture.width(); ++x) {
            if (x + 1 < picture.width())
                visit(std::abs(PixelLuma(line[x]) - PixelLuma(line[x + 1])), x, y, false);
            if (next) visit(std::abs(PixelLuma(line[x]) - PixelLuma(next[x])), x, y, true);
        }
    }
}

// The edges of a picture: steps across, and down, of at least `step`.
long PictureEdges(const QImage& picture, int step) {
    long n = 0;
    EachStep(picture, [&](int d, int, int, bool) { n += d >= step ? 1 : 0; });
    return n;
}

// How steep a picture's steps are: the mean of the steps between side-by-side pixels,
// each weighted by its own size. A smooth enlargement spreads each step over the pixels
// between and halves it; a picture drawn at its own pixels keeps it whole.
double Steepness(const QImage& picture) {
    double sum = 0, squares = 0;
    EachStep(picture, [&](int d, int, int, bool) {
        sum += d;
        squares += static_cast<double>(d) * d;
    });
    return sum > 0 ? squares / sum : 0;
}

// The edges of a scaled picture that fall inside one pixel of the unscaled picture, across
// and down, where the unscaled pixel v covers the scaled pixels from v x ratio - offset: an
// enlargement pixel for pixel (from that offset) has none.
long EdgesWithinAnUnscaledPixel(const QImage& picture, double ratio, double offset, int edge) {
    const auto source = [ratio, offset](int v) {
        return static_cast<int>(std::floor((v + offset) / ratio));
    };
    long n = 0;
    EachStep(picture, [&](int d, int x, int y, bool down) {
        const bool within = down ? source(y) == source(y + 1) : source(x) == source(x + 1);
        n += within && d >= edge ? 1 : 0;
    });
    return n;
}

// The fewest such edges from any offset.
long EdgesWithinAnUnscaledPixel(const QImage& picture, double ratio, int edge) {
    long fewest = -1;
    for (const double offset : {0.0, 0.25, 0.5, 0.75, 1.0, 1.25}) {
        const long n = EdgesWithinAnUnscaledPixel(picture, ratio, offset, edge);
        if (fewest < 0 || n < fewest) fewest = n;
    }
    return fewest;
}

QScreen* ScreenOfRatio(double ratio) {
    for (QScreen* s : QGuiApplication::screens())
        if (s->devicePixelRatio() == ratio) return s;
    return nullptr;
}

// The window that holds `picture` moved onto `screen`, at the same place on it, and
// painted there.
void MoveOnto(QWidget* picture, QScreen* screen) {
    QWidget* window = picture->window();
    const QPoint from = window->screen()->geometry().topLeft();
    window->move(window->pos() - from + screen->geometry().topLeft());
    if (!QTest::qWaitFor([&] { return window->screen() == screen; }, 2000))
        ADD_FAILURE() << "the window did not move onto " << screen->name().toStdString();
    QApplication::processEvents();
}

// What the picture shows, at the pixels of the screen it stands on.
QImage ShownAtItsScreen(QWidget* picture) {
    return picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A picture window: how it opens, which widget of it shows the picture and the part of
// that widget the picture takes (in its units; empty: all of it), clear of the controls
// over it.
struct PictureWindow {
    std::string name;
    std::function<QWidget*()> picture;
    std::function<QRect(QWidget*)> area = [](QWidget*) { return QRect(); };
    // How far a colour drawn roll by roll may lie from the one a whole drawing gives, where
    // the window blends a smoothed edge over again as each roll comes.
    int blend = 0;
    int edge = kEdge;  // the step read as an edge
};

// Two pictures of one size whose pixels lie within `blend` of each other in every colour.
bool Alike(const QImage& a, const QImage& b, int blend) {
    if (a.size() != b.size()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > blend || std::abs(qGreen(p) - qGreen(q)) > blend ||
                std::abs(qBlue(p) - qBlue(q)) > blend)
                return false;
        }
    return true;
}

// The figure picture of a window that the program made first.
QWidget* FirstFigurePicture(QWidget* window) {
    if (!window) return nullptr;
    for (QWidget* child : window->findChildren<QWidget*>())
        if (dynamic_cast<FigurePicture*>(child) && child->isVisible() && child->width() > 20 &&
            child->height() > 20)
            return child;
    return nullptr;
}

QWidget* OpenedAs(const char* name) {
    for (const testing::WindowRow& row : testing::EveryWindow())
        if (row.name == name) return row.open();
    return nullptr;
}

QWidget* Child(QWidget* window, const char* name) {
    return window ? window->findChild<QWidget*>(name) : nullptr;
}

// The Sessions Log's histogram of Ann's sessions.
QWidget* OpenedSessionsHistogram() {
    auto* w = static_cast<frmSessions*>(OpenedAs("Sessions Log"));
    w->optDisplay[0]->setChecked(true);
    w->optDisplay_Click(0);
    w->UpdateSessionsLog(true);
    // The band over one bar (Shift at bucket 100): the ground shows beside it.
    w->HistogramPointer(0, 1, 100, true);
    return Child(w, "picHistogram");
}

std::vector<PictureWindow> PictureWindows() {
    return {
        {"Summary", [] { return FirstFigurePicture(OpenedAs("Summary")); }},
        {"Hands", [] { return FirstFigurePicture(OpenedAs("Hands")); }},
        {"Bet Results", [] { return FirstFigurePicture(OpenedAs("Bet Results")); }},
        {"Bet Possibilities", [] { return FirstFigurePicture(OpenedAs("Bet Possibilities")); }},
        {"CheckStacks", [] { return FirstFigurePicture(OpenedAs("CheckStacks")); }},
        {"Roll Totals",
         [] {
             RollTotalsDisplay = 1;  // the dice beside the bars
             return Child(OpenedAs("Roll Totals"), "canvas");
         },
         [](QWidget* canvas) {
             auto* w = static_cast<frmRollTotals*>(canvas->window());
             return w->GraphRect().united(w->TableRect()).adjusted(-60, 0, 0, 0);
         }},
        {"Roll Frequencies",
         []() -> QWidget* {
             return static_cast<frmRollFreqs*>(OpenedAs("Roll Frequencies"))->picRollFreqs;
         }},
        {"rolls strip", [] { return OpenedAs("rolls strip"); }},
        {"Dice Rolls", [] { return OpenedAs("Dice Rolls"); },
         [](QWidget* w) {
             const int top = static_cast<frmRYON*>(w)->Pad.buttons_top;
             return QRect(0, top, w->width(), w->height() - top);
         }},
        {"Bankroll",
         []() -> QWidget* {
             BankrollSeat = 1;
             return static_cast<frmBankroll*>(OpenedAs("Bankroll"))->picBankrollGraph;
         },
         // The part of the page the rolls have reached (a roll a 525th of its width).
         [](QWidget* graph) { return QRect(0, 0, graph->width() * 64 / 525, graph->height()); },
         // Each roll's segment ends in a smoothed dot that the next roll's segment is drawn
         // over; a whole drawing draws the line once (its edge pixels come out up to a
         // third lighter or darker).
         96},
        {"Sessions Log", [] { return OpenedSessionsHistogram(); }},
        // Its plot's ground alone, where no bar or line stands over it: the table's
        // texture tiled at the screen's pixels, its grain a step of a few lumas.
        {"Sessions Log's ground", [] { return OpenedSessionsHistogram(); },
         [](QWidget* h) {
             return QRect(h->width() * 45 / 100, h->height() * 30 / 100, h->width() * 30 / 100,
                          h->height() * 55 / 100);
         },
         0, 2},
    };
}

class ScreenPixels : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!ScreenOfRatio(1) || !ScreenOfRatio(1.5) || !ScreenOfRatio(2))
            GTEST_SKIP() << "needs screens scaled by 1, 1.5 and 2";
        std::filesystem::create_directories(folder_);
    }
    // A fresh game: Ann at the house table, the same dice every time, her rolls kept in
    // the roll history.
    void FreshGame() {
        ResetGameModel();
        FillBetNames();
        roll::CloseRollFiles();
        RollHistoryPath = folder_ + "current roll history.rol";
        std::filesystem::remove(RollHistoryPath);
        play::HouseTable("");
        play::SeatPlayer(1, "Ann", Money::Units(1000));
        RngKind = 3;
        CongruentialState = 11;
        ShooterBetRule = 0;
    }
    void TearDown() override {
        roll::CloseRollFiles();
        RollHistoryPath.clear();
        std::filesystem::remove_all(folder_);
        ResetGameModel();
    }
    // `n` rolls of Hyper-Drive, the Auto-Stop's box answered, Ann betting before each.
    static void Rolls(int n) {
        Windows().DoEvents = [] {
            play::MakeWorkloadBets(1, play::Workload::kFull);
            QApplication::processEvents();
        };
        play::MakeWorkloadBets(1, play::Workload::kFull);
        HyperDriveThrottle = 0;
        AutoStopRolls = Money::Units(n);
        testing::Boxes().Expect("Stopped by Auto-Stop.", MsgResultCode::Ok);
        ToggleAutoRoll();
        FlushStatisticsPaint();
        QApplication::processEvents();
    }

    std::string folder_ = (std::filesystem::path(::testing::TempDir()) /
                           ("marlowen_screen_pixels_" + std::to_string(::getpid())))
                              .string() +
                          "/";
};

TEST_F(ScreenPixels, EveryPictureWindowDrawsAtTheScreensOwnPixels) {
    std::ostringstream found;
    for (const PictureWindow& row : PictureWindows()) {
        FreshGame();
        testing::ProgramTable table;
        // (The table's start sets a history of its own.)
        roll::CloseRollFiles();
        RollHistoryPath = folder_ + "current roll history.rol";
        QWidget* picture = row.picture();
        Rolls(60);
        if (!picture) {
            found << row.name << ": no picture shown\n";
            continue;
        }
        MoveOnto(picture, ScreenOfRatio(1));
        QRect area = row.area(picture);
        if (area.isEmpty()) area = picture->rect();
        area &= picture->rect();
        const QImage unscaled = ShownAtItsScreen(picture).copy(area);
        const QSize widget = picture->size();
        for (const double ratio : {1.5, 2.0}) {
            MoveOnto(picture, ScreenOfRatio(ratio));
            std::ostringstream at;
            at << row.name << " at " << ratio << ": ";
            if (picture->size() != widget) {
                found << at.str() << "the picture changed its size\n";
                continue;
            }
            const QImage whole = ShownAtItsScreen(picture);
            const auto px = [ratio](int v) { return static_cast<int>(std::lround(v * ratio)); };
            if (whole.size() != QSize(px(widget.width()), px(widget.height()))) {
                found << at.str() << "grabbed " << whole.width() << "x" << whole.height()
                      << " of the screen's pixels\n";
                continue;
            }
            const QImage scaled =
                whole.copy(px(area.x()), px(area.y()), px(area.width()), px(area.height()));
            const QSize pixels = scaled.size();
            const QImage smooth =
                unscaled.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const long edges = PictureEdges(scaled, row.edge);
            const long within = EdgesWithinAnUnscaledPixel(scaled, ratio, row.edge);
            const double steep = Steepness(scaled), smooth_steep = Steepness(smooth);
            // More than the unscaled picture enlarged: some of its edges lie inside what was
            // one pixel (an enlargement has none; a picture drawn at the screen's pixels,
            // whose grid lines and fills keep to the units, has a twentieth and more).
            if (within * 50 < edges)
                found << at.str() << within << " of " << edges
                      << " edges inside an unscaled pixel\n";
            // Sharper than it enlarged smoothly: its steps are kept whole.
            if (steep < 1.3 * smooth_steep)
                found << at.str() << "steps of " << steep << " on average, " << smooth_steep
                      << " when smoothly enlarged\n";
            // What the window paints at this screen's pixels as the rolls come (only where
            // they changed it, where it can) is what it draws whole there.
            Rolls(20);
            const QImage painted = ShownAtItsScreen(picture);
            MoveOnto(picture, ScreenOfRatio(1));
            MoveOnto(picture, ScreenOfRatio(ratio));
            if (!Alike(ShownAtItsScreen(picture), painted, row.blend))
                found << at.str() << "painted roll by roll, the picture differs from the one "
                      << "drawn whole\n";
        }
    }
    EXPECT_TRUE(found.str().empty()) << found.str();
}

// The Dice Rolls window draws the dice of its cells into its own picture at every scale:
// the picture it shows is the one it had (a copy made for each cell, whole, would cost a
// run's stop as much as thousands of rolls at 2), and still marked with the screen's ratio.
TEST_F(ScreenPixels, TheDiceRollsWindowDrawsItsDiceIntoItsOwnPicture) {
    FreshGame();
    testing::ProgramTable table;
    auto* w = static_cast<frmRYON*>(OpenedAs("Dice Rolls"));
    ASSERT_NE(w, nullptr);
    Rolls(20);
    for (const double ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(ratio);
        MoveOnto(w, ScreenOfRatio(ratio));
        w->DrawButtons();  // at this screen's pixels
        ASSERT_EQ(w->Picture().devicePixelRatio(), ratio);
        // (The key's upper half numbers the picture's pixels: a copy has new ones.)
        const qint64 pixels = w->Picture().cacheKey() >> 32;
        w->DrawButtons();
        EXPECT_EQ(w->Picture().cacheKey() >> 32, pixels) << "the cells were drawn into a copy";
        EXPECT_EQ(w->Picture().devicePixelRatio(), ratio);
    }
}

}  // namespace
}  // namespace marlowen
