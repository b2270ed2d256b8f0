// The bankroll window as a user works it: numbering and captions, the graph following
// the rolls, its commands, the throttle shared with the other windows, and printing,
// automatic printing and a printer that fails.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>

#include "app/window_registry_qt.h"
#include "dice/state.h"
#include "game/model.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "platform/printer.h"
#include "platform/qt/printer_qt.h"
#include "ring_fixture.h"
#include "stats/bankroll/auto_print.h"
#include "stats/bankroll/average.h"
#include "stats/bankroll/bankroll_windows_qt.h"
#include "stats/bankroll/frmBankroll.h"
#include "stats/bankroll/graph_canvas_qt.h"
#include "stats/bankroll/state.h"
#include "stats/bankroll/windows.h"
#include "support/test_support.h"
#include "ui/forms_qt.h"
#include "ui/language.h"

namespace marlowen {
namespace {

using testing::AnnRolls;
using testing::Boxes;
using testing::SeatForSession;

// A printer that keeps what was printed and can be made to fail.
class PaperPrinter final : public platform::Printer {
  public:
    bool BeginDocument() override {
        ++documents;
        open = !fail_begin;
        return open;
    }
    void SetFont(const std::string&, double points) override { size = points; }
    double TextWidth(const std::string& text) override {
        return 60.0 * static_cast<double>(text.size());
    }
    double TextHeight(const std::string&) override { return 20 * size; }
    void Print(const std::string& text, bool end_line) override {
        texts.push_back(text);
        if (end_line) {
            CurrentX = 0;
            CurrentY += 20 * size;
        }
    }
    void Line(double, double, double, double) override { ++lines; }
    void Box(double, double, double, double) override {}
    void NewPage() override {}
    bool EndDocument() override {
        ++pages;
        open = false;
        return true;
    }
    void AbortDocument() override { open = false; }
    bool Failed() const override { return false; }
    double PageWidth() const override { return 11000; }
    double PageHeight() const override { return 15000; }
    void LineInColor(double, double, double, double, std::int32_t) override { ++lines; }
    bool Printed(const std::string& text) const {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    int documents = 0, pages = 0, lines = 0;
    bool open = false, fail_begin = false;
    double size = 9;
    std::vector<std::string> texts;
};

class BankrollWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        SeatForSession(1, "Ann", Money::Units(1000));
        BankrollSeat = 1;
        InstallBankrollWindows(Windows());
        platform::ReplacePrinter(&printer);
    }
    void TearDown() override {
        for (frmBankroll* w : frmBankroll::OpenWindows()) w->close();
        QApplication::processEvents();
        platform::ReplacePrinter(nullptr);
        InstallWindowCalls({});
    }
    static frmBankroll* Open() {
        ShowWindowByName("frmBankroll", false, true);
        QApplication::processEvents();
        frmBankroll* w = frmBankroll::OpenWindows().back();
        w->resize(900, 640);
        QApplication::processEvents();
        return w;
    }
    PaperPrinter printer;
};

TEST_F(BankrollWindow, WindowsAreNumberedAndTheLowestFreeNumberComesBack) {
    frmBankroll* a = Open();
    frmBankroll* b = Open();
    frmBankroll* c = Open();
    EXPECT_EQ(a->windowTitle(), "Bankroll");
    EXPECT_EQ(b->windowTitle(), "Bankroll 2");
    EXPECT_EQ(c->windowTitle(), "Bankroll 3");
    EXPECT_EQ(BankrollWindows.count, 3);
    b->close();
    QApplication::processEvents();
    frmBankroll* d = Open();
    EXPECT_EQ(d->FormNumber, 2);
    // A reload after a change of language keeps one number.
    UiLanguage = 1;
    d->Form_Load();
    EXPECT_EQ(d->windowTitle(), "Financiar 2");
    UiLanguage = 0;
}

// A window that counts the reads of its name: a walk of the open windows reads every one.
class CountedForm final : public FormEntry {
  public:
    QString FormName() const override {
        ++reads;
        return "frmCounted";
    }
    QWidget* Widget() override { return &widget; }
    mutable int reads = 0;
    QWidget widget;
};

// The end of every page of rolls asks for the open Bankroll windows (in Hyper-Drive every
// 525 rolls): they are found again without a walk of every open window until a window
// opens or closes.
TEST_F(BankrollWindow, TheOpenWindowsAreFoundAgainWithoutAWalkUntilOneOpensOrCloses) {
    frmBankroll* a = Open();
    CountedForm other;
    other.RegisterForm();
    EXPECT_EQ(frmBankroll::OpenWindows(), std::vector<frmBankroll*>{a});
    const int reads = other.reads;
    EXPECT_GE(reads, 1);
    for (int page = 0; page < 50; ++page) Windows().AutoPrintBankrollGraphs();
    EXPECT_EQ(frmBankroll::OpenWindows(), std::vector<frmBankroll*>{a});
    EXPECT_EQ(other.reads, reads);
    frmBankroll* b = Open();
    EXPECT_EQ(frmBankroll::OpenWindows(), (std::vector<frmBankroll*>{a, b}));
    EXPECT_GT(other.reads, reads);
    b->close();
    QApplication::processEvents();
    EXPECT_EQ(frmBankroll::OpenWindows(), std::vector<frmBankroll*>{a});
    other.UnregisterForm();
}

// Made small, its bar dragged a little and made large again, the window shows its whole
// layout from its corner with no bar, as a window opened at that size does.
TEST_F(BankrollWindow, AWindowGrownToHoldItsLayoutIsNeitherScrolledNorBarred) {
    auto places = [](frmBankroll* w) {
        std::vector<QRect> out;
        for (QWidget* c : w->client->findChildren<QWidget*>())
            if (c != w->hsb && c != w->vsb) out.push_back(c->geometry());
        return out;
    };
    frmBankroll* w = Open();
    w->resize(300, 219);
    QApplication::processEvents();
    ASSERT_TRUE(w->hsb->isVisible());
    w->hsb->setValue(22);
    QApplication::processEvents();
    w->resize(786, 590);
    QApplication::processEvents();
    EXPECT_FALSE(w->hsb->isVisible());
    EXPECT_EQ(w->hsb->value(), 0);
    frmBankroll* fresh = Open();
    fresh->resize(786, 590);
    QApplication::processEvents();
    EXPECT_EQ(places(w), places(fresh));
}

TEST_F(BankrollWindow, TheGraphFollowsTheRollsAroundTheBankroll) {
    frmBankroll* w = Open();
    testing::RingRoll([](int) { return Money::Units(1000); });
    w->ShowBankrollGraph();
    EXPECT_EQ(w->lblScale[0]->text(), "1,150");
    EXPECT_EQ(w->lblScale[3]->text(), "1,000");
    EXPECT_EQ(w->lblScale[6]->text(), "850");
    EXPECT_EQ(w->lblCurrentBankroll->text(), "1,000");
    // The next rolls add segments on the visible picture only.
    const QImage before = w->picBankrollGraph->build;
    for (int i = 0; i < 20; ++i) {
        testing::RingRoll([i](int) { return Money::Units(1000 + 3 * i); });
        w->ShowBankrollGraph();
    }
    EXPECT_EQ(w->picBankrollGraph->build, before);
    EXPECT_NE(w->picBankrollGraph->visible, before);
    EXPECT_EQ(w->lblNumRolls->text(), "21");
}

TEST_F(BankrollWindow, RollsMadeBetweenTwoPaintsAreTakenUpAtOnce) {
    frmBankroll* w = Open();
    AnnRolls(30);  // Hyper-Drive paints at most every 50 ms: thirty rolls, one paint
    w->ShowBankrollGraph();
    for (int p : {1, 15, 30})
        EXPECT_DOUBLE_EQ(BankrollAverageRing[1][p].ToDouble(), SumLastRolls(1, p, 120)) << p;
    EXPECT_EQ(w->g.GraphHigh, Money::Units(1030));
    EXPECT_EQ(w->lblNumRolls->text(), "30");
    // Across a page's end the new page starts centred on the bankroll.
    AnnRolls(500);
    w->ShowBankrollGraph();
    EXPECT_EQ(w->lblRollsLeft->text(), "526");
    EXPECT_EQ(w->g.GraphLow, Money::Units(1526));
}

// Hyper-Drive paints a window at most every 50 ms: one window painted after every roll
// and one whose paints are held back show the same graph, the held one taken up at each
// page's end by the program's own call (AutoPrintBankrollGraphs) and painted now and then,
// once after a gap of more pages than the ring holds.
TEST_F(BankrollWindow, AGraphPaintedNowAndThenShowsWhatOnePaintedEveryRollShows) {
    ResetGameModel();
    SeatForSession(1, "Ann", Money::Units(2000));
    SeatForSession(2, "Bob", Money::Units(2000));
    struct Case {
        int plot, adjust, style;
        bool ref_lines;
        int rolls;
    };
    const Case cases[] = {{kPagePlot, kSnapBack, kStriped, false, 2400},
                          {kPagePlot, kExpanding, kSolid, true, 2400},
                          {kScrollPlot, kAutoShift, kPlain, false, 1300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "plot " << c.plot << ", adjust " << c.adjust);
        frmBankroll* each = Open();
        frmBankroll* held = Open();
        held->cmbPlayer->setCurrentIndex(1);  // Bob, who has the same bankroll as Ann
        held->cmbPlayer_Click();
        for (frmBankroll* w : {each, held}) {
            w->mnuGraphPlotType_Click(c.plot);
            w->mnuGraphAdjustType_Click(c.adjust);
            w->mnuGraphStyle_Click(c.style);
            if (c.ref_lines != w->g.ShowRefLines) w->mnuDisplayRefLines_Click();
        }
        const int start = RollStats[Scope(kCurrentSession, 0)][0];
        for (int r = start + 1; r <= start + c.rolls; ++r) {
            testing::RingRoll([r](int) { return testing::Swinging(r); });
            each->ShowBankrollGraph();
            if (BankrollRingPos == 525 || BankrollRingPos == 1050) AutoPrintBankrollGraphs();
            if (r == start + 97 || r == start + 300) held->ShowBankrollGraph();
        }
        held->ShowBankrollGraph();
        EXPECT_EQ(held->g.GraphScale, each->g.GraphScale);
        EXPECT_EQ(held->g.GraphOrigin, each->g.GraphOrigin);
        for (int k = 0; k < 7; ++k) EXPECT_EQ(held->lblScale[k]->text(), each->lblScale[k]->text());
        EXPECT_EQ(held->lblRollsLeft->text(), each->lblRollsLeft->text());
        EXPECT_EQ(held->lblCurrentBankroll->text(), each->lblCurrentBankroll->text());
        EXPECT_EQ(held->lblRefBR[1]->text(), each->lblRefBR[1]->text());
        EXPECT_TRUE(held->picBankrollGraph->visible == each->picBankrollGraph->visible)
            << "the graphs differ";
        // The other plot then shows the rolls before the page too, their moving averages
        // with them (the Page plot's paints read the latest page's alone).
        for (frmBankroll* w : {each, held}) w->mnuGraphPlotType_Click(1 - c.plot);
        EXPECT_TRUE(held->picBankrollGraph->visible == each->picBankrollGraph->visible)
            << "the graphs in the other plot differ";
        each->close();
        held->close();
        QApplication::processEvents();
    }
}

TEST_F(BankrollWindow, CommandsChangeOnlyTheirOwnOptions) {
    frmBankroll* w = Open();
    AnnRolls(30);
    w->ResetBankrollGraph(true);
    w->mnuPlotThickness_Click(5);
    EXPECT_TRUE(w->mnuPlotThickness[5]->isChecked());
    for (int i : {1, 2, 3}) EXPECT_FALSE(w->mnuPlotThickness[i]->isChecked());
    w->mnuSetColor_Click(2);  // White
    EXPECT_EQ(w->g.Colours[0], 0xFFFFFF);
    EXPECT_EQ(w->picBankrollGraph->build.pixelColor(2, 2), QColor(Qt::white));
    // The moving average's length from the box: 600 is 525, Cancel keeps it.
    Boxes().Expect("moving average", 1, "600");
    w->mnuSetAverage_Click();
    EXPECT_EQ(w->g.AverageRolls, 525);
    EXPECT_EQ(w->lblMovingAverage->text(), "525 roll avg");
    Boxes().Expect("moving average", 2, "7");
    w->mnuSetAverage_Click();
    EXPECT_EQ(w->g.AverageRolls, 525);
    // Deactivated, its options become the next window's.
    GameChanged = false;
    w->Form_Deactivate();
    EXPECT_EQ(BankrollGraphThickness, 5);
    EXPECT_EQ(BankrollGraphBackColor, 0xFFFFFF);
    frmBankroll* next = Open();
    EXPECT_EQ(next->g.PlotThickness, 5);
    EXPECT_EQ(next->g.AverageRolls, 525);
}

TEST_F(BankrollWindow, AReferenceLineIsPlacedWithTheMouseAndReadsItsRoll) {
    frmBankroll* w = Open();
    AnnRolls(40);
    w->mnuDisplayRefLines_Click();
    QApplication::processEvents();
    ASSERT_TRUE(w->hsbRefRolls[1]->isVisible());
    const int x = static_cast<int>(std::lround(20 * w->g.PixelsPerRoll));
    QTest::mouseClick(w->picBankrollGraph, Qt::LeftButton, {}, QPoint(x, 5));
    EXPECT_EQ(w->hsbRefRolls[1]->value(), 20);
    EXPECT_EQ(w->lblRefBR[1]->text(), "1,021");  // roll 21 of the page
    EXPECT_EQ(w->picRollsBox[1]->isVisible(), true);
    // Line 2 beyond the last roll made: no value yet, no difference.
    QTest::mouseClick(w->picBankrollGraph, Qt::RightButton, {},
                      QPoint(static_cast<int>(300 * w->g.PixelsPerRoll), 5));
    EXPECT_EQ(w->lblRefBR[2]->text(), "");
    EXPECT_EQ(w->lblBankrollDif->text(), "");
}

TEST_F(BankrollWindow, TheThrottleMovesEveryBarOnceAndMarksTheGame) {
    frmBankroll* a = Open();
    frmBankroll* b = Open();
    HyperDriveThrottle = 0;
    SetBankrollThrottles(0);  // the bars show the throttle, their handlers do not run
    EXPECT_EQ(HyperDriveThrottle, 0);
    GameChanged = false;
    a->hsbThrottle->setValue(ThrottleBarValue(12));
    EXPECT_EQ(HyperDriveThrottle, 12);
    EXPECT_EQ(b->hsbThrottle->Throttle(), 12);
    EXPECT_TRUE(GameChanged);
    EXPECT_EQ(b->cmdHyperDriveActive->text(), "Start &Auto-Roll");
    b->hsbThrottle->setValue(ThrottleBarValue(5));
    EXPECT_EQ(a->hsbThrottle->Throttle(), 5);
    EXPECT_EQ(a->hsbThrottle->value(), b->hsbThrottle->value());
    EXPECT_EQ(a->cmdHyperDriveActive->text(), "Start &Hyper-Drive");
}

// The throttle bar as a user works it: Tab reaches it from the Hyper-Drive button, its
// keys and clicks move it the way they point (slow at the left, fast at the right), and
// a move off the slow end makes the button start Hyper-Drive.
TEST_F(BankrollWindow, TheThrottleBarTakesTheFocusAndGoesWhereItsKeysAndClicksPoint) {
    frmBankroll* w = Open();
    HyperDriveThrottle = 12;
    w->MirrorThrottle(12);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->cmdHyperDriveActive->setFocus();
    for (int i = 0; i < 40 && !w->hsbThrottle->hasFocus(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(w->hsbThrottle->hasFocus()) << "Tab never reaches the throttle";
    struct Key {
        Qt::Key key;
        std::int32_t throttle;
    };
    const Key keys[] = {{Qt::Key_Left, 12}, {Qt::Key_Right, 11}, {Qt::Key_Right, 10},
                        {Qt::Key_End, 0},   {Qt::Key_Left, 1},   {Qt::Key_Home, 12}};
    for (const Key& k : keys) {
        QTest::keyClick(w->hsbThrottle, k.key);
        EXPECT_EQ(HyperDriveThrottle, k.throttle) << "key " << k.key;
        EXPECT_EQ(w->cmdHyperDriveActive->text(),
                  k.throttle == 12 ? "Start &Auto-Roll" : "Start &Hyper-Drive")
            << "key " << k.key;
    }
    // From the slow end: the track right of the handle twice (a page each), the right
    // arrow, the left arrow, then the track left of the handle.
    ThrottleBar* bar = w->hsbThrottle;
    const QStyle::SubControl clicks[] = {QStyle::SC_ScrollBarAddPage, QStyle::SC_ScrollBarAddPage,
                                         QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine,
                                         QStyle::SC_ScrollBarSubPage};
    const std::int32_t throttles[] = {10, 8, 7, 8, 10};
    for (std::size_t i = 0; i < std::size(clicks); ++i) {
        QStyleOptionSlider o;
        o.initFrom(bar);
        o.orientation = Qt::Horizontal;
        o.state |= QStyle::State_Horizontal;
        o.minimum = bar->minimum();
        o.maximum = bar->maximum();
        o.sliderPosition = o.sliderValue = bar->value();
        o.singleStep = bar->singleStep();
        o.pageStep = bar->pageStep();
        o.subControls = QStyle::SC_All;
        const QRect part = bar->style()->subControlRect(QStyle::CC_ScrollBar, &o, clicks[i], bar);
        QTest::mouseClick(bar, Qt::LeftButton, {}, part.center());
        EXPECT_EQ(HyperDriveThrottle, throttles[i]) << "click " << i;
    }
    HyperDriveThrottle = 12;
}

TEST_F(BankrollWindow, AutoPrintPrintsEachFilledPageAndTheLastPartPage) {
    frmBankroll* w = Open();
    Boxes().Expect("activate auto-print", 6);
    w->mnuAutoPrint_Click();
    ASSERT_TRUE(w->BRGraphAutoPrint);
    EXPECT_TRUE(w->lblAutoPrint->isVisible());
    GraphsPerPage = 2;
    AnnRolls(525);
    AutoPrintBankrollGraphs();
    EXPECT_EQ(printer.documents, 1);
    EXPECT_EQ(GraphsOnPage, 1);  // the page stays open for the next graph
    EXPECT_TRUE(printer.Printed("525"));
    EXPECT_EQ(LastAutoPrintRoll, 525);
    AnnRolls(175);
    EndAutoPrint();  // roll 700: the part page 526..1,050, and the page is sent
    EXPECT_TRUE(printer.Printed("526"));
    EXPECT_TRUE(printer.Printed("1,050"));
    EXPECT_EQ(printer.pages, 1);
    EXPECT_EQ(GraphsOnPage, 0);
    // Nothing rolled since: EndAutoPrint prints nothing.
    const std::size_t printed = printer.texts.size();
    EndAutoPrint();
    EXPECT_EQ(printer.texts.size(), printed);
    // Turning it off asks nothing.
    w->mnuAutoPrint_Click();
    EXPECT_FALSE(w->BRGraphAutoPrint);
}

TEST_F(BankrollWindow, AFailingPrinterStopsAutoPrintAndSaysSoOnce) {
    frmBankroll* a = Open();
    frmBankroll* b = Open();
    a->BRGraphAutoPrint = b->BRGraphAutoPrint = true;
    printer.fail_begin = true;
    AnnRolls(525);
    Boxes().Expect("auto-print has been turned off", 1);
    AutoPrintBankrollGraphs();
    EXPECT_FALSE(a->BRGraphAutoPrint);
    EXPECT_FALSE(b->BRGraphAutoPrint);
    EXPECT_FALSE(a->lblAutoPrint->isVisible());
    EXPECT_EQ(GraphsOnPage, 0);
    EXPECT_FALSE(printer.open);
}

TEST_F(BankrollWindow, PrintNowAsksWhetherToFinishAPageThatIsNotFull) {
    frmBankroll* w = Open();
    AnnRolls(50);
    GraphsPerPage = 3;
    Boxes().Expect("Confirm ready to print", 6);
    Boxes().Expect("3 graphs will fit on a page", 7);
    w->mnuPrintNow_Click();
    EXPECT_EQ(GraphsOnPage, 1);
    EXPECT_TRUE(printer.Printed("Marlowen Bankroll"));
    Boxes().Expect("Confirm ready to print", 6);
    Boxes().Expect("So far you've sent 2", 6);
    w->mnuPrintNow_Click();
    EXPECT_EQ(GraphsOnPage, 0);
    EXPECT_EQ(printer.pages, 1);
}

}  // namespace
}  // namespace marlowen
