// Every view of the program that keeps scroll bars of its own, opened the way the program
// opens it, scrolls as its bar does: the wheel turned over its content, and, where its bars
// answer them, Page Down, End and Home after a click has given the view the focus.
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/every_window.h"
#include "autobet/store/store.h"
#include "config/odds_pages_qt.h"
#include "config/settings_pages_qt.h"
#include "dice/roll_files.h"
#include "files/hotkeys.h"
#include "files/state.h"
#include "game/events_log.h"
#include "stats/bets/frmBetTrends.h"
#include "stats/summary/frmSummary.h"

namespace marlowen::testing {
namespace {

struct ScrolledView {
    QWidget* view = nullptr;
    QScrollBar* vertical = nullptr;
    QScrollBar* horizontal = nullptr;
    // Where on the view the wheel is turned and the view clicked (a share of its size):
    // over its content, clear of its bars and of the controls that take the wheel.
    QPointF at{0.3, 0.3};
};

struct ViewRow {
    std::string window;  // the row of EveryWindow that opens it
    int page = 0;        // its page, for a window of several
    // What the view shows, enough to scroll: made before the window opens, and after.
    std::function<void()> before = [] {};
    std::function<void(QWidget*)> after = [](QWidget*) {};
    std::function<ScrolledView(QWidget*)> find;
    // Whether a click gives the view the focus and its bars answer Page Down (and End and
    // Home); a view that keeps the page keys for its own cursor lets the bars have the ends.
    bool page_keys = false;
    bool end_keys = false;
};

template <class W>
W* As(QWidget* w) {
    auto* window = dynamic_cast<W*>(w);
    EXPECT_NE(window, nullptr);
    return window;
}

void Resize(QWidget* w, int width, int height) {
    w->resize(width, height);
    QApplication::processEvents();
}

// The bar the vertical wheel moves: the vertical one where it can move.
QScrollBar* BarOf(const ScrolledView& v) {
    auto movable = [](const QScrollBar* b) {
        return b && b->isVisible() && b->isEnabled() && b->minimum() < b->maximum();
    };
    if (movable(v.vertical)) return v.vertical;
    return movable(v.horizontal) ? v.horizontal : nullptr;
}

// The wheel turned a notch over the view's point, as the window system delivers it: to
// the widget under the pointer, passed on to its parents while each leaves it.
void TurnWheel(const ScrolledView& v, int notches) {
    const QPoint at(static_cast<int>(v.view->width() * v.at.x()),
                    static_cast<int>(v.view->height() * v.at.y()));
    QWidget* under = v.view->childAt(at);
    if (!under) under = v.view;
    const QPointF local = under->mapFrom(v.view, QPointF(at));
    QWheelEvent e(local, under->mapToGlobal(local), QPoint(), QPoint(0, -120 * notches),
                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&e);
    QApplication::instance()->notify(under, &e);
    QApplication::processEvents();
}

void ClickAndPress(const ScrolledView& v, Qt::Key key) {
    const QPoint at(static_cast<int>(v.view->width() * v.at.x()),
                    static_cast<int>(v.view->height() * v.at.y()));
    QTest::mouseClick(v.view, Qt::LeftButton, {}, at);
    ASSERT_EQ(QApplication::focusWidget(), v.view) << "a click gives the view the focus";
    QTest::keyClick(v.view, key);
    QApplication::processEvents();
}

std::filesystem::path TestFile(const char* name) {
    return std::filesystem::path(AppPath) / name;
}

void WriteEventsLog(int lines) {
    std::string text;
    for (int k = 1; k <= lines; ++k) text += "line " + std::to_string(k) + "\r\n";
    std::ofstream(EventsLogPath, std::ios::binary | std::ios::trunc) << text;
    std::filesystem::remove(EventsLogIndexPath());
}

// A script of `lines` comment lines, opened in the editor for Ann.
void OpenScript(int lines) {
    const std::string path = TestFile("wheel.bet").string();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        for (int n = 1; n <= lines; ++n) out << "' line " << n << "\r\n";
    }
    ASSERT_TRUE(OpenAutoBets(1, path));
}

std::vector<ViewRow> Views() {
    const ViewRow events = {
        "Events Log",
        0,
        [] { WriteEventsLog(500); },
        [](QWidget* w) {
            Resize(w, 640, 480);
            As<frmEventsLog>(w)->Refresh();
        },
        [](QWidget* w) {
            auto* e = As<frmEventsLog>(w);
            // The bars stand on the view.
            return ScrolledView{e->vsbEventsLog->parentWidget(), e->vsbEventsLog, e->hsbEventslog};
        },
        true,
        true};
    // A statistics window smaller than its figures: the frame's bars show.
    auto stats = [](const char* window) {
        return ViewRow{window,
                       0,
                       [] {},
                       [](QWidget* w) { Resize(w, 220, 170); },
                       [](QWidget* w) {
                           auto* s = As<StatsWindowFrame>(w);
                           return ScrolledView{s->client, s->vsb, s->hsb, {0.5, 0.6}};
                       },
                       true,
                       true};
    };
    return {
        events,
        stats("Summary"),
        stats("Hands"),
        stats("Bet Results"),
        stats("Bet Possibilities"),
        stats("Roll Totals"),
        stats("Roll Frequencies"),
        stats("Bankroll"),
        {"Bet Trends", 0, [] {}, [](QWidget*) {},
         [](QWidget* w) {
             auto* t = As<frmBetTrends>(w);
             return ScrolledView{t->picBetTrends, t->vsbBetTrends, nullptr};
         },
         true, true},
        // A click on the grid opens its cell's editor, which keeps the keys.
        {"CheckStacks", 0, [] {}, [](QWidget*) {},
         [](QWidget* w) {
             auto* c = As<frmCheckStacks>(w);
             return ScrolledView{c->picCheckStacks, c->vsbCheckStacks, nullptr};
         }},
        // The editor's keys move the caret.
        {"script editor", 0, [] {}, [](QWidget*) { OpenScript(200); },
         [](QWidget* w) {
             auto* a = As<frmAutoBet>(w);
             return ScrolledView{a->picLoggedBets, a->picLoggedBets->vsbScript,
                                 a->picLoggedBets->hsbScript};
         }},
        // The list's page keys move its focus row.
        {"hot-keys", 0,
         [] {
             HotKeys.assign(1, HotKeyRecord{});
             for (int k = 1; k <= 60; ++k)
                 HotKeys.push_back({"A", std::to_string(k) + ".bet", "row " + std::to_string(k)});
             HotKeyCount = 60;
             SaveHotkeys();
         },
         [](QWidget*) {},
         [](QWidget* w) {
             auto* h = As<frmHotKeys>(w);
             return ScrolledView{h->picHotKeys, h->vsbHotKeys, nullptr};
         },
         false, true},
        {"paths", 0, [] {}, [](QWidget*) {},
         [](QWidget* w) {
             auto* p = As<frmPath>(w);
             return ScrolledView{p->picpath, p->vsbPath, p->hsbPath};
         },
         true, true},
        // The data view of the sessions log.
        {"Sessions Log", 2, [] {}, [](QWidget*) {},
         [](QWidget* w) {
             auto* s = As<frmSessions>(w);
             return ScrolledView{s->findChild<QWidget*>("picRaw"), s->vsbRaw, nullptr};
         },
         true, true},
        // The grid's page keys move its cursor.
        {"Dice Roll Files", 0,
         [] {
             const std::string rolls(5000, static_cast<char>(RollByte(3, 4)));
             const std::string path = TestFile("wheel.rol").string();
             std::ofstream(path, std::ios::binary | std::ios::trunc) << rolls;
             ASSERT_TRUE(OpenDiceRollFile(path));
         },
         [](QWidget* w) { Resize(w, 900, 600); },
         [](QWidget* w) {
             auto* d = As<frmDiceRollFiles>(w);
             return ScrolledView{d->findChild<QWidget*>("picDiceRolls"), d->vsbDiceRolls, nullptr};
         },
         false, true},
        // The configuration lists: a click edits a cell, which keeps the keys.
        {"Configure", 7, [] {}, [](QWidget*) {},
         [](QWidget* w) {
             PayoffsPage& p = As<frmConfigure>(w)->Payoffs();
             return ScrolledView{p.picBetPayoffs, p.vsbPayoffs, nullptr};
         }},
        {"Configure", 9, [] {}, [](QWidget*) {},
         [](QWidget* w) {
             AdvantagePage& p = As<frmConfigure>(w)->Advantage();
             return ScrolledView{p.page, p.vsbAdvantage, nullptr, {0.5, 0.5}};
         }},
        {"Configure", 1, [] {}, [](QWidget*) {},
         [](QWidget* w) {
             ColorsPage& p = As<frmConfigure>(w)->Colors();
             return ScrolledView{p.picTextures, nullptr, p.hsbTextures, {0.5, 0.3}};
         }},
    };
}

class ViewScrolling : public ::testing::Test {
  protected:
    void TearDown() override {
        CloseDiceRollFile();
        std::filesystem::remove(HotKeysFilePath);
    }
    ProgramTable program;
};

TEST_F(ViewScrolling, TheWheelAndThePagingKeysScrollEveryViewAsItsBarDoes) {
    const std::vector<WindowRow> windows = EveryWindow();
    for (const ViewRow& row : Views()) {
        SCOPED_TRACE(row.window + " " + std::to_string(row.page));
        const auto opens = std::find_if(windows.begin(), windows.end(),
                                        [&](const WindowRow& w) { return w.name == row.window; });
        ASSERT_NE(opens, windows.end());
        row.before();
        QWidget* window = opens->open();
        ASSERT_NE(window, nullptr);
        if (opens->show_page) opens->show_page(window, row.page);
        row.after(window);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        const ScrolledView v = row.find(window);
        QScrollBar* bar = BarOf(v);
        ASSERT_NE(bar, nullptr) << "the view has something to scroll";
        bar->setValue(bar->minimum());
        const int start = bar->value();
        SCOPED_TRACE(v.view->childAt(v.view->rect().center()) ? "over a child" : "over the view");
        TurnWheel(v, 1);
        const int down = bar->value();
        EXPECT_GT(down, start) << "the wheel turned down";
        TurnWheel(v, -1);
        EXPECT_LT(bar->value(), down) << "and back up";
        if (row.end_keys) {
            const int before = bar->value();
            ClickAndPress(v, Qt::Key_End);
            const int end = bar->value();
            EXPECT_GT(end, before) << "End";
            QTest::keyClick(v.view, Qt::Key_Home);
            EXPECT_LT(bar->value(), end) << "Home";
        }
        if (row.page_keys) {
            const int before = bar->value();
            QTest::keyClick(v.view, Qt::Key_PageDown);
            EXPECT_GT(bar->value(), before) << "Page Down";
        }
        CloseAllButTable();
    }
}

// The statistics windows' bars count pixels: a wheel notch goes on by lines of the
// window's text, not by pixels, and Page Down by what the window shows less a line.
TEST_F(ViewScrolling, AStatisticsWindowScrollsByLinesOfItsText) {
    const std::vector<WindowRow> windows = EveryWindow();
    const auto summary = std::find_if(windows.begin(), windows.end(),
                                      [](const WindowRow& w) { return w.name == "Summary"; });
    ASSERT_NE(summary, windows.end());
    auto* w = As<StatsWindowFrame>(summary->open());
    ASSERT_NE(w, nullptr);
    Resize(w, 220, 170);
    const ScrolledView v{w->client, w->vsb, w->hsb, {0.5, 0.6}};
    ASSERT_EQ(BarOf(v), w->vsb);
    const int line = w->client->fontMetrics().lineSpacing();
    w->vsb->setValue(0);
    TurnWheel(v, 1);
    EXPECT_EQ(w->vsb->value(),
              std::min(w->vsb->maximum(), QApplication::wheelScrollLines() * line));
    w->vsb->setValue(0);
    ClickAndPress(v, Qt::Key_PageDown);
    EXPECT_EQ(w->vsb->value(), std::min(w->vsb->maximum(), w->client->height() - line));
}

// A log longer than its bar's run: the bar stands for a share of the log, and its arrows
// for single lines. End shows the last full page, Home the first line, the wheel and the
// page keys go on a line at a time from the line shown.
TEST_F(ViewScrolling, AnEventsLogLongerThanItsBarGoesToBothEndsAndOnByLines) {
    const int n = 40000;
    WriteEventsLog(n);
    LatestRollLine = 1;
    ShowWindowByName("frmEventsLog", false);
    frmEventsLog* w = frmEventsLog::Instance();
    Resize(w, 640, 480);
    w->Refresh();
    ASSERT_EQ(w->LineCount, n);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    const ScrolledView v{w->vsbEventsLog->parentWidget(), w->vsbEventsLog, w->hsbEventslog};
    const int rows = (v.view->height() - w->hsbEventslog->height()) / w->LineHeight;
    ASSERT_GT(rows, 2);
    ClickAndPress(v, Qt::Key_End);
    EXPECT_EQ(LatestRollLine, n - rows + 1);
    TurnWheel(v, -1);
    EXPECT_EQ(LatestRollLine, n - rows + 1 - QApplication::wheelScrollLines());
    QTest::keyClick(v.view, Qt::Key_Home);
    EXPECT_EQ(LatestRollLine, 1);
    QTest::keyClick(v.view, Qt::Key_PageDown);
    EXPECT_EQ(LatestRollLine, 1 + w->vsbEventsLog->pageStep());
    TurnWheel(v, 1);
    EXPECT_EQ(LatestRollLine, 1 + w->vsbEventsLog->pageStep() + QApplication::wheelScrollLines());
}

}  // namespace
}  // namespace marlowen::testing
