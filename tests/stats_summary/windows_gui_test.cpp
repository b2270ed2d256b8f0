// The Summary, Hands, Bet Results and Bet Trends windows: their layouts at the edges of
// their cell sizes, their own controls, what they show after a change of the figures, and
// their printouts with and without colour.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <algorithm>

#include "betposs/frmBetPossibilities.h"
#include "game/bet_kinds.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "odds/state.h"
#include "platform/qt/laid_out_text_qt.h"
#include "platform/qt/printer_qt.h"
#include "stats/bets/frmBetResults.h"
#include "stats/bets/frmBetTrends.h"
#include "stats/bets/state.h"
#include "stats/logs/stats_printout.h"
#include "stats/rolls/state.h"
#include "stats/summary/frmHands.h"
#include "stats/summary/frmSummary.h"
#include "stats/summary/state.h"
#include "support/recording_printer.h"
#include "support/test_support.h"
#include "table/draw/state.h"
#include "table/sprites/state.h"
#include "ui/language.h"
#include "ui/message.h"

namespace marlowen::testing {
namespace {

class StatsWindows : public ::testing::Test {
  protected:
    void SetUp() override {
        FillBetNames();
        PlayerName[2] = "Ann";
        PlayerName[5] = "Bob";
        PlayerCount = 2;
        FormBack2Luminance = 255;
        PrintDateOverride = "16-Dec-26, 10:00:00";
        PrintColorPositive = 9;
        PrintColorNegative = 12;
    }
    void TearDown() override {
        for (auto& w : open_)
            if (w) w->close();
        QApplication::processEvents();
        platform::ReplacePrinter(nullptr);
        PrintDateOverride.clear();
    }
    template <class W>
    W* Open() {
        auto* w = new W;
        w->show();
        QApplication::processEvents();
        open_.emplace_back(w);
        return w;
    }
    // Gives the window a client area of exactly w by h pixels.
    static void SetClient(StatsWindowFrame* win, int w, int h) {
        const QSize extra = win->size() - win->client->size();
        win->resize(w + extra.width(), h + extra.height());
        QApplication::processEvents();
        ASSERT_EQ(win->client->size(), QSize(w, h));
    }
    std::vector<QPointer<QWidget>> open_;
};

TEST_F(StatsWindows, TheGridsCellsFollowTheWindowDownToTheirSmallest) {
    // clang-format off
    const struct { const char* form; int w, h, cell_w, cell_h, layout_w, layout_h; bool hbar, vbar; } cases[] = {
        {"frmSummary",    400, 300,  60,  8,  400, 300, false, false},
        {"frmSummary",    396, 300,  60,  8,  400, 300, true,  false},
        {"frmSummary",    397, 289,  60,  8,  397, 300, false, true},
        {"frmHands",      277, 400,  60, 12,  280, 400, true,  false},
        {"frmHands",      278, 282,  60,  8,  278, 296, false, true},
        {"frmBetResults", 396, 600,  60, 23,  400, 600, true,  false},
        {"frmBetResults", 1000, 600, 160, 23, 1000, 600, false, false},
        {"frmBetResults", 500, 252,  77,  8,  500, 264, false, true},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.form) + " " + std::to_string(c.w) + "x" + std::to_string(c.h));
        StatsWindowFrame* w = nullptr;
        const std::string form = c.form;
        if (form == "frmSummary") w = Open<frmSummary>();
        if (form == "frmHands") w = Open<frmHands>();
        if (form == "frmBetResults") w = Open<frmBetResults>();
        SetClient(w, c.w, c.h);
        EXPECT_EQ(w->CellWidth, c.cell_w);
        EXPECT_EQ(w->CellHeight, c.cell_h);
        EXPECT_EQ(w->hsb->maximum(), c.layout_w);
        EXPECT_EQ(w->vsb->maximum(), c.layout_h);
        EXPECT_EQ(w->hsb->isVisible(), c.hbar);
        EXPECT_EQ(w->vsb->isVisible(), c.vbar);
        w->close();
        QApplication::processEvents();
    }
    auto* results = Open<frmBetResults>();
    SetClient(results, 1000, 600);
    EXPECT_EQ(results->lstBets->height(), 207);
    EXPECT_EQ(results->picTendered->size(), QSize(321, 118));
    EXPECT_EQ(results->picResolve->size(), QSize(955, 302));
}

TEST_F(StatsWindows, TheGroovesBesideThePeriodSelectorShowOnTheWindow) {
    // Each groove runs from the right edge of one control to the left edge of the next,
    // at the player label's middle: dark above, light below, the background around it.
    // clang-format off
    const struct { const char* form; int w, h; bool bets; } cases[] = {
        {"frmSummary",     600, 400, false},
        {"frmHands",       600, 400, false},
        {"frmBetResults", 1000, 600, true},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        StatsWindowFrame* w = nullptr;
        QWidget* bets = nullptr;
        const std::string form = c.form;
        if (form == "frmSummary") w = Open<frmSummary>();
        if (form == "frmHands") w = Open<frmHands>();
        if (form == "frmBetResults") {
            auto* results = Open<frmBetResults>();
            w = results;
            bets = results->lblBets;
        }
        SetClient(w, c.w, c.h);
        std::vector<std::pair<QWidget*, QWidget*>> gaps = {{w->lblPlayer, w->cmbHand}};
        if (bets) gaps.emplace_back(w->cmbHand, bets);
        ASSERT_EQ(c.bets, bets != nullptr);
        const QImage shot = w->grab().toImage();
        const QRect label = w->lblPlayer->geometry();
        const int middle = label.top() + label.height() / 2;
        for (const auto& [left, right] : gaps) {
            SCOPED_TRACE(left->objectName().toStdString() + " to " +
                         right->objectName().toStdString());
            const int from = left->geometry().right() + 1;
            const int to = right->geometry().left() - 1;
            ASSERT_GT(to - from, 4) << "the controls leave room for a groove";
            const auto pixel = [&](int x, int y) {
                return shot.pixelColor(w->client->mapTo(w, QPoint(x, y))).rgb();
            };
            // The middle line, on the label's middle row or the one below (a half rounds
            // to even).
            int y = middle;
            if (pixel((from + to) / 2, y) != QColor(192, 192, 192).rgb()) ++y;
            for (const int x : {from + 1, (from + to) / 2, to - 1}) {
                const auto at = [&](int dy) { return pixel(x, y + dy); };
                EXPECT_EQ(at(-1), QColor(128, 128, 128).rgb()) << "x " << x;
                EXPECT_EQ(at(0), QColor(192, 192, 192).rgb()) << "x " << x;
                EXPECT_EQ(at(1), QColor(Qt::white).rgb()) << "x " << x;
                EXPECT_EQ(at(-3), at(3)) << "x " << x << ": the background on both sides";
                EXPECT_NE(at(-3), QColor(128, 128, 128).rgb()) << "x " << x;
            }
        }
        w->close();
        QApplication::processEvents();
    }
}

TEST_F(StatsWindows, ASmallWindowNeverGivesAScrollBarANegativeSize) {
    auto* w = Open<frmSummary>();
    SetClient(w, 10, 10);
    EXPECT_GE(w->hsb->width(), 0);
    EXPECT_GE(w->vsb->height(), 0);
    EXPECT_TRUE(w->hsb->isVisible());
    // Scrolled away from 0 a bar stays until it is back.
    SetClient(w, 600, 500);
    w->hsb->setValue(100);
    EXPECT_TRUE(w->hsb->isVisible());
    w->hsb->setValue(0);
    EXPECT_FALSE(w->hsb->isVisible());
}

// Made small, scrolled a little and made large again, a window shows its whole layout
// from its corner with no bar, as a window opened at that size does.
TEST_F(StatsWindows, AWindowGrownToHoldItsLayoutIsNeitherScrolledNorBarred) {
    auto places = [](StatsWindowFrame* w) {
        // The window's own controls, not the parts Qt builds inside a list.
        std::vector<QRect> out;
        for (QWidget* c : w->client->findChildren<QWidget*>())
            if (!qobject_cast<QScrollBar*>(c) && !c->objectName().startsWith("qt_"))
                out.push_back(c->geometry());
        return out;
    };
    for (const char* form : {"frmSummary", "frmHands", "frmBetResults"}) {
        SCOPED_TRACE(form);
        auto open = [&]() -> StatsWindowFrame* {
            const std::string f = form;
            if (f == "frmSummary") return Open<frmSummary>();
            if (f == "frmHands") return Open<frmHands>();
            return Open<frmBetResults>();
        };
        StatsWindowFrame* w = open();
        SetClient(w, 250, 200);
        ASSERT_TRUE(w->hsb->isVisible());
        w->hsb->setValue(22);
        w->vsb->setValue(15);
        QApplication::processEvents();
        SetClient(w, 786, 590);
        EXPECT_FALSE(w->hsb->isVisible());
        EXPECT_FALSE(w->vsb->isVisible());
        EXPECT_EQ(w->hsb->value(), 0);
        EXPECT_EQ(w->vsb->value(), 0);
        StatsWindowFrame* fresh = open();
        SetClient(fresh, 786, 590);
        EXPECT_EQ(places(w), places(fresh));
        // Still too small, the window keeps its scroll within what it leaves out.
        SetClient(w, 250, 200);
        w->hsb->setValue(w->hsb->maximum());
        SetClient(w, 260, 200);
        EXPECT_EQ(w->hsb->value(), w->hsb->maximum() - 260);
        w->close();
        fresh->close();
        QApplication::processEvents();
    }
}

// Ctrl held keeps the cells through a resize the user makes (the window system resizes
// the shown window), and only through that: the program's own resize with Ctrl held, and
// the user's without it, lay the grid out to the new size.
TEST_F(StatsWindows, OnlyAResizeTheUserMakesWithCtrlHeldKeepsTheCells) {
    // clang-format off
    const struct { const char* what; bool by_user, ctrl, kept; } cases[] = {
        {"the user's resize with Ctrl held",   true,  true,  true},
        {"the user's resize",                  true,  false, false},
        {"the program's resize with Ctrl held", false, true,  false},
        {"the program's resize",               false, false, false},
    };
    // clang-format on
    for (const char* form : {"frmSummary", "frmHands", "frmBetResults", "frmBetPossibilities"})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(form) + ", " + c.what);
            StatsWindowFrame* w = nullptr;
            const std::string f = form;
            if (f == "frmSummary") w = Open<frmSummary>();
            if (f == "frmHands") w = Open<frmHands>();
            if (f == "frmBetResults") w = Open<frmBetResults>();
            if (f == "frmBetPossibilities") w = Open<frmBetPossibilities>();
            SetClient(w, 700, 560);
            const QSize cells(w->CellWidth, w->CellHeight);
            const QSize smaller = w->size() - QSize(200, 160);
            if (c.ctrl) QTest::keyPress(w, Qt::Key_Control, Qt::ControlModifier);
            if (c.by_user)
                w->windowHandle()->resize(smaller);  // as the window manager resizes it
            else
                w->resize(smaller);
            QApplication::processEvents();
            if (c.ctrl) QTest::keyRelease(w, Qt::Key_Control, Qt::NoModifier);
            ASSERT_EQ(w->size(), smaller);
            EXPECT_EQ(QSize(w->CellWidth, w->CellHeight) == cells, c.kept)
                << w->CellWidth << "x" << w->CellHeight;
            EXPECT_EQ(w->hsb->isVisible(), c.kept) << "what the window leaves out scrolls";
            w->close();
            QApplication::processEvents();
        }
}

TEST_F(StatsWindows, TheSummaryFollowsTheFiguresAndItsChoices) {
    SummarySeats = 1 << 2;
    auto* w = Open<frmSummary>();
    RollsSeen[Scope(kCurrentSession, 0)] = 20;
    RollStats[Scope(kCurrentSession, 2)][0] = 5;
    RefreshStatisticsWindowsThrottled();
    EXPECT_EQ(w->figures.gen_table[0].text, "20");
    EXPECT_EQ(w->lblPercent->text(), "25.0%");
    EXPECT_EQ(w->lblPlayer->text(), "1 player selected");
    EXPECT_EQ(w->lblPlayerTitle->text(), "Player");
    w->cmbHand->setCurrentIndex(1);
    EXPECT_EQ(w->lblSummary[8], "Ending bankroll");
    EXPECT_TRUE(w->lblExplain->isVisible());
    // The comp row the comps are figured from is starred, in English.
    CompBasis = 1;
    UiLanguage = 5;
    w->Form_Load();
    EXPECT_EQ(w->lblCompName[0], "* Total comp action $");
    EXPECT_EQ(w->lblCompName[4], "Theoretical vig $");
    EXPECT_EQ(w->lblSummary[0], "Rotoli totali");
    EXPECT_EQ(w->windowTitle(), "Sommario");
    UiLanguage = 2;
    w->Form_Load();
    EXPECT_EQ(w->windowTitle(), "Zusammenfassung");
    EXPECT_EQ(w->lblSummary[0], "Total rolls") << "German shows the English labels";
    UiLanguage = 0;
}

// A run changes the figures before every paint: the window draws each new figure and
// keeps no text for it, so its memory does not grow with the paints.
TEST_F(StatsWindows, TheSummaryKeepsNoTextForFiguresThatChangeAtEveryPaint) {
    SummarySeats = 1 << 2;
    auto* w = Open<frmSummary>();
    const auto paint = [&](std::int64_t rolls) {
        RollsSeen[Scope(kCurrentSession, 0)] = rolls;
        RollStats[Scope(kCurrentSession, 2)][0] = rolls / 3;
        Bankroll[Scope(kCurrentSession, 2)] = Money::Units(rolls % 100000);
        RefreshStatisticsWindowsThrottled();
        QApplication::processEvents();
    };
    paint(1111);
    const std::size_t kept = platform::KeptLaidOutTexts();
    for (std::int64_t roll = 1; roll <= 300; ++roll) paint(1111000 + roll * 11);
    EXPECT_EQ(w->figures.gen_table[0].text, "1,114,300");
    EXPECT_EQ(platform::KeptLaidOutTexts(), kept);
}

TEST_F(StatsWindows, TheSummaryPrintoutWithAndWithoutColour) {
    SummarySeats = (1 << 2) | (1 << 5);
    auto* w = Open<frmSummary>();
    Bankroll[Scope(kCurrentSession, 2)] = Money::Units(-1234);
    RefreshStatisticsWindowsThrottled();
    // clang-format off
    const struct { std::int32_t positive, negative; int bands; std::int32_t heading, negative_rgb; } cases[] = {
        {9, 12, 3, 0xFFFFFF, 0x0000FF},
        {0, 0,  0, 0,        0},
    };
    // clang-format on
    for (const auto& c : cases) {
        RecordingPrinter printer;
        platform::ReplacePrinter(&printer);
        PrintColorPositive = c.positive;
        PrintColorNegative = c.negative;
        Boxes().Expect("Confirm ready to print?", MsgResultCode::Yes);
        w->mnuPrint_Click();
        ASSERT_TRUE(printer.ended);
        EXPECT_EQ(printer.Texts()[1], "Marlowen Summary");
        EXPECT_EQ(printer.Count("fill"), c.bands) << c.positive;
        EXPECT_EQ(printer.FindText("All players selected")->color, c.heading);
        EXPECT_NE(printer.FindText("Ann"), nullptr);
        EXPECT_NE(printer.FindText("Bob"), nullptr);
        // Positions start at the printable area's left and use its width.
        for (const auto& op : printer.ops) EXPECT_LE(op.x2, printer.page_width) << op.kind;
        // A player's current bankroll: the mean of Ann's -1,234 and Bob's 0.
        const RecordingPrinter::Op* current = printer.FindText("-617");
        ASSERT_NE(current, nullptr) << "the current bankroll";
        EXPECT_EQ(current->color, c.negative_rgb);
    }
}

TEST_F(StatsWindows, TheHandsUnitsButtonSwitchesCountsAndShares) {
    auto* w = Open<frmHands>();
    HandsByTotal[18][4][1] = 2;
    HandsByTotal[18][7][1] = 6;
    EXPECT_EQ(w->cmdUnits->text(), "#");
    w->cmdUnits->click();
    EXPECT_EQ(w->cmdUnits->property("Tag").toString(), "1");
    EXPECT_EQ(w->cmdUnits->text(), "%");
    EXPECT_EQ(w->figures.comeouts[4], "25.00");
    w->cmdUnits->click();
    EXPECT_EQ(w->cmdUnits->text(), "#");
    EXPECT_EQ(w->figures.comeouts[4], "2");
    w->cmdUnits->setProperty("Tag", "-1");
    EXPECT_TRUE(w->Percentages());
    w->cmdUnits_Click();
    EXPECT_EQ(w->cmdUnits->property("Tag").toString(), "0");
    // The period decides the first figure's name and how many rows show.
    w->cmbHand->setCurrentIndex(1);
    EXPECT_EQ(w->lblHands[0], "Total rolls");
    EXPECT_EQ(w->picGenStats->height(), w->CellHeight + 3);
    w->cmbHand->setCurrentIndex(2);
    EXPECT_EQ(w->lblHands[0], "Total hands");
    EXPECT_EQ(w->picGenStats->height(), 10 * w->CellHeight + 3);
    // The units come back in a new window.
    w->cmdUnits->click();
    w->Form_Deactivate();
    EXPECT_EQ(HandsUnits, 1);
    auto* next = Open<frmHands>();
    EXPECT_EQ(next->cmdUnits->text(), "%");
}

TEST_F(StatsWindows, TheHandsPrintoutBandsThePointRows) {
    HandsSeats = 1 << 5;
    auto* w = Open<frmHands>();
    HandsByTotal[Scope(kCurrentSession, 5)][6][1] = 13;
    RefreshStatisticsWindowsThrottled();
    for (bool colour : {true, false}) {
        RecordingPrinter printer;
        platform::ReplacePrinter(&printer);
        PrintColorPositive = colour ? 9 : 0;
        Boxes().Expect("Confirm ready to print?", MsgResultCode::Yes);
        w->mnuPrint_Click();
        ASSERT_TRUE(printer.ended);
        // Headings: players, period, table; the passes and misses of 4, 5, 6, 8, 9, 10 and
        // the Points row.
        EXPECT_EQ(printer.Count("fill"), colour ? 3 + 2 * 7 : 0);
        EXPECT_NE(printer.FindText("Avg passes/hand"), nullptr);
        EXPECT_EQ(printer.FindText("#")->color, colour ? 0xFFFFFF : 0);
        EXPECT_EQ(printer.FindText("13")->color, colour ? 0xFF0000 : 0) << "a figure above 0";
        EXPECT_EQ(printer.FindText("--")->color, 0);
    }
}

TEST_F(StatsWindows, TheBetListSelectsAndKeepsItsChoice) {
    auto* w = Open<frmBetResults>();
    EXPECT_EQ(w->lblBets->text(), "No bets selected");
    w->lstBets->setFocus();
    QTest::keyClick(w->lstBets, Qt::Key_A, Qt::ControlModifier);
    // Ctrl let go, or the next layout of this run would keep its size as with Ctrl held.
    QTest::keyRelease(w->lstBets, Qt::Key_Control, Qt::NoModifier);
    QApplication::processEvents();
    EXPECT_EQ(w->lblBets->text(), "All bets selected");
    EXPECT_EQ(w->BetSelection(), std::string(107, 'S'));
    // clang-format off
    const struct { std::vector<int> rows; const char* label; } cases[] = {
        {{0},       "1 bet selected"},
        {{0, 2},    "2 bets selected"},
    };
    // clang-format on
    for (const auto& c : cases) {
        w->lstBets->clearSelection();
        for (int r : c.rows) w->lstBets->item(r)->setSelected(true);
        w->lstBets_MouseUp();
        EXPECT_EQ(w->lblBets->text(), c.label);
    }
    EXPECT_EQ(w->BetSelection(), "S0S" + std::string(104, '0'));
    w->Form_Deactivate();
    EXPECT_EQ(BetResultsSelection.substr(0, 3), "S0S");
    // A new window takes the choice; the blanks a game file pads it with are ignored.
    BetResultsSelection += std::string(149, ' ');
    auto* next = Open<frmBetResults>();
    EXPECT_EQ(next->lblBets->text(), "2 bets selected");
    EXPECT_EQ(next->windowTitle(), "Bet Results 2");
    // The player label is English in every language.
    UiLanguage = 3;
    next->Form_Load();
    EXPECT_EQ(next->lblPlayer->text(), "No players selected");
    EXPECT_EQ(next->windowTitle(), "Résultats du Pari 2");
    UiLanguage = 0;
}

TEST_F(StatsWindows, TheBetResultsPrintoutListsTheChosenBets) {
    BetResultsSeats = 1 << 2;
    BetResultsSelection = "SSS";
    auto* w = Open<frmBetResults>();
    BetLostStats[Scope(kCurrentSession, 2)][1][1] = Money::Units(1);
    BetLostStats[Scope(kCurrentSession, 2)][1][2] = Money::Units(40);
    RefreshStatisticsWindowsThrottled();
    RecordingPrinter printer;
    platform::ReplacePrinter(&printer);
    Boxes().Expect("Confirm ready to print?", MsgResultCode::Yes);
    w->mnuPrint_Click();
    const std::vector<std::string> texts = printer.Texts();
    const auto lay4 = std::find(texts.begin(), texts.end(), " Lay 4");
    ASSERT_NE(lay4, texts.end());
    EXPECT_EQ(*(lay4 + 1), ",");
    EXPECT_EQ(*(lay4 + 2), " Lay 5");
    EXPECT_EQ(*(lay4 + 4), " Lay 6");
    EXPECT_EQ(printer.FindText("Ann")->color, 0);
    EXPECT_EQ(printer.FindText("40")->color, 0x0000FF) << "a loss prints red";
    EXPECT_EQ(printer.FindText("-40")->color, 0x0000FF);
}

TEST_F(StatsWindows, BetTrendsShowsOnePlayersStreaks) {
    // clang-format off
    const struct { std::int32_t streak; const char* text; } cases[] = {
        {3, " 3"}, {-12, "-12"}, {0, " "}, {1234, " 1,234"},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(frmBetTrends::StreakText(c.streak), c.text);

    BetTrendsSeat = 5;
    auto* w = Open<frmBetTrends>();
    EXPECT_EQ(w->BetTrendsPlayer, 5);
    EXPECT_EQ(w->cmbPlayer->currentText(), "Bob");
    // The scroll range: as many whole rows as fit.
    const int rows = w->picBetTrends->height() / w->RowHeight();
    EXPECT_EQ(w->vsbBetTrends->maximum(), rows <= 107 ? 108 - rows : 107);
    EXPECT_EQ(w->vsbBetTrends->pageStep(), rows >= 2 ? rows - 1 : 1);
    EXPECT_TRUE(w->mnuPrint->isEnabled());

    BetTrend[5][K(BetKind::Lay4)][1] = -5;
    BetTrend[5][K(BetKind::PassLine)][1] = 7;
    RecordingPrinter printer;
    platform::ReplacePrinter(&printer);
    Boxes().Expect("Confirm ready to print?", MsgResultCode::Yes);
    w->mnuPrint_Click();
    EXPECT_NE(printer.FindText("Player:  Bob"), nullptr);
    const RecordingPrinter::Op* loss = printer.FindText("-5");
    ASSERT_NE(loss, nullptr);
    EXPECT_EQ(loss->color, 0x0000FF);
    EXPECT_EQ(printer.FindText(" 7")->color, 0xFF0000);
    // Pass Line opens the second column, at a third of the width less 200.
    EXPECT_GT(printer.FindText("Pass Line")->x, (printer.page_width - 200) / 3);

    // Nobody seated: no player to show, nothing to print.
    PlayerName[2].clear();
    PlayerName[5].clear();
    PlayerCount = 0;
    w->Form_Load();
    EXPECT_EQ(w->BetTrendsPlayer, 0);
    EXPECT_FALSE(w->mnuPrint->isEnabled());
}

}  // namespace
}  // namespace marlowen::testing
