// The Advantage and Probability pages in the configuration window, offscreen: the table
// and its scroll bar and options, the grid with its editor, locks, arrows and axis
// panels, the File menu, and the three reports printed to PDF files.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <filesystem>

#include "config/frmConfigure.h"
#include "config/odds_pages_qt.h"
#include "config/state.h"
#include "game/bet_kinds.h"
#include "game/defaults.h"
#include "game/state.h"
#include "odds/probability_editor.h"
#include "odds/state.h"
#include "platform/qt/qt_platform.h"
#include "support/test_support.h"
#include "ui/message.h"

namespace marlowen {
namespace {

using testing::Boxes;

// The pages work on global tables and settings, so the names, the default game and an empty list
// of scripted boxes are set up before each test. A test then chooses ConfigurePage before it
// builds the window, because the constructor opens on that page.
class OddsPagesWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FillBetNames();
        SetDefaultGame();
        Boxes().Clear();
    }
    // The centre of cell (c, r) in the page.
    static QPoint CellPoint(frmConfigure& w, int c, int r) {
        // The grid is asked of the live window because its measures can differ between windows.
        // Cutting to whole pixels could put the point back on a border, where a click selects
        // nothing; the added 5 and 3 keep it inside.
        const ProbabilityGrid g = w.Odds()->Grid();
        double x = 0, y = 0;
        PointInCell(g, c, r, x, y);
        return QPoint(static_cast<int>(x) + 5, static_cast<int>(y) + 3);
    }
};

TEST_F(OddsPagesWindowTest, AdvantageTableScrollsAndSwitchesColumns) {
    // The saved positions 0 and 200 lie outside the bar's range and open at 1, while 40 is in
    // range and is used as it stands.
    for (std::int32_t saved : {0, 200, 40}) {
        AdvantageScroll = saved;
        ConfigurePage = 9;
        frmConfigure w;
        auto* bar = w.Advantage().vsbAdvantage;
        EXPECT_EQ(bar->pageStep(), 20);
        // The table shows 21 of the 107 rows, so the last top row is 107 - 20 = 87.
        EXPECT_EQ(bar->maximum(), 87);
        EXPECT_EQ(bar->value(), saved == 40 ? 40 : 1);
        EXPECT_EQ(bar->height(), 21 * w.RowHeight - 1);
        EXPECT_EQ(AdvantageScroll, saved);  // kept until the user scrolls
    }
    ConfigurePage = 9;
    frmConfigure w;
    w.show();
    auto* bar = w.Advantage().vsbAdvantage;
    // Moving the bar counts as a scroll by the user and writes the new position back to
    // AdvantageScroll.
    bar->setValue(87);
    EXPECT_EQ(AdvantageScroll, 87);
    QWidget* page = w.Advantage().page;
    const QImage image = page->grab().toImage();
    // The name cells are blue; the bottom row is Repeater 12.
    const int x0 = w.Advantage().lblAdvTitle[0]->x();
    EXPECT_EQ(image.pixelColor(x0 + 2, bar->y() + 20 * w.RowHeight + 1), QColor(0, 0, 255));
    EXPECT_EQ(AdvantageRowLabel(87 + 20, true), "Repeater 12");
    EXPECT_EQ(w.Advantage().lblAdvTitle[1]->text(), "EV/Roll");
    // The menu item turns the other column set on and off. On is stored as -1, not 1, so code that
    // compares with 1 would miss it.
    w.Menus.mnuShowMiscData->trigger();
    EXPECT_EQ(ShowMiscData, -1);
    EXPECT_EQ(w.Advantage().lblAdvTitle[5]->text(), "Time/Dec");
    EXPECT_FALSE(w.Advantage().lblAdvTitle[6]->isVisible());
    w.Menus.mnuShowMiscData->trigger();
    EXPECT_EQ(ShowMiscData, 0);
    EXPECT_TRUE(w.Advantage().lblAdvTitle[6]->isVisible());
    w.Menus.mnuIncludeZeroOutcomes->trigger();
    EXPECT_TRUE(CountZeroOutcomes);
    // The Print command shows on the Advantage and Payoffs pages only.
    EXPECT_TRUE(w.Menus.mnuPrintAdvPayCommand->isVisible());
    // ConfigurePage is just the number; ShowPage brings the window and its menus into line with
    // it, so the number has to be set first.
    ConfigurePage = 8;
    w.ShowPage();
    EXPECT_FALSE(w.Menus.mnuPrintAdvPayCommand->isVisible());
    ConfigurePage = 7;
    w.ShowPage();
    EXPECT_TRUE(w.Menus.mnuPrintAdvPayCommand->isVisible());
}

TEST_F(OddsPagesWindowTest, TheEditorTypesLocksAndMoves) {
    ConfigurePage = 8;
    frmConfigure w;
    w.show();
    QWidget* page = w.Probability().page;
    auto* editor = w.Probability().txtPercent;
    // Opens on the total 7.
    EXPECT_EQ(CurrentCellColumn() * 100 + CurrentCellRow(), 106);
    // Totals 2 to 12 are rows 1 to 11, so the 7 is row 6. Column 1 is the whole total: 6 of 36
    // rolls, or 16.667 percent.
    EXPECT_EQ(editor->text(), "16.667");
    QTest::mouseClick(page, Qt::LeftButton, {}, CellPoint(w, 1, 6));
    QTest::keyClicks(editor, "20");
    QTest::keyClick(editor, Qt::Key_Return);
    // Layer 1 of the table holds values in thousandths of a percent, so 20 becomes 20000. Layer 0
    // holds the locks, and a typed value locks its own cell.
    EXPECT_EQ(ProbabilityTable[1][1][6], 20000);
    EXPECT_EQ(ProbabilityTable[0][1][6], kLockMark);
    EXPECT_TRUE(ProbabilitiesChanged);
    EXPECT_EQ(editor->text(), "20.000");
    EXPECT_EQ(editor->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_EQ(w.Probability().lblPercentageDice->text(), "Free Form Dice");
    EXPECT_GE(w.Probability().lblPercentageDice->width(),
              w.Probability().lblPercentageDice->sizeHint().width());  // the longer title fits
    // A locked cell takes no key and no paste.
    QTest::keyClicks(editor, "5");
    QApplication::clipboard()->setText("9");
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editor->text(), "20.000");
    // L is a command here, not text, and it works on a locked cell too; otherwise the lock could
    // not be taken off from the keyboard.
    QTest::keyClick(editor, Qt::Key_L);
    EXPECT_EQ(ProbabilityTable[0][1][6], 0);
    EXPECT_EQ(editor->palette().color(QPalette::Base), QColor(255, 255, 255));
    // The right button on a cell selects and locks it; a second right click unlocks it.
    QTest::mouseClick(page, Qt::RightButton, {}, CellPoint(w, 3, 5));
    EXPECT_EQ(CurrentCellColumn() * 100 + CurrentCellRow(), 305);
    EXPECT_EQ(ProbabilityTable[0][3][5], kLockMark);
    const ProbabilityGrid g = w.Odds()->Grid();
    // The grid paints the lock itself, apart from the editor's own colour. The sample is taken
    // just inside the value box, which starts label_width to the right of the cell's left edge.
    EXPECT_EQ(w.Odds()->GridImage().pixelColor(static_cast<int>(g.CellLeft(3)) + g.label_width + 2,
                                               static_cast<int>(g.RowTop(5)) + 2),
              QColor(255, 255, 0));
    QTest::mouseClick(page, Qt::RightButton, {}, CellPoint(w, 3, 5));
    EXPECT_EQ(ProbabilityTable[0][3][5], 0);
    // Arrows wrap; a pending edit is committed on the way.
    QTest::mouseClick(page, Qt::LeftButton, {}, CellPoint(w, 1, 1));
    // Column 1 has a cell in rows 1 to 11, so Up from row 1 lands on row 11, the total 12.
    QTest::keyClick(editor, Qt::Key_Up);
    EXPECT_EQ(CurrentCellColumn() * 100 + CurrentCellRow(), 111);
    QTest::keyClicks(editor, "1");
    // The pending "1" has to be stored before the move. Done the other way round, the 1000 would
    // land in row 1 and not in row 11.
    QTest::keyClick(editor, Qt::Key_Down);
    EXPECT_EQ(CurrentCellColumn() * 100 + CurrentCellRow(), 101);
    EXPECT_EQ(ProbabilityTable[1][1][11], 1000);
    EXPECT_EQ(editor->pos(), QPoint(static_cast<int>(g.CellLeft(1)) + g.label_width + 4,
                                    static_cast<int>(g.RowTop(1)) + 3));
    // A click on a border selects nothing.
    QTest::mouseClick(
        page, Qt::LeftButton, {},
        QPoint(static_cast<int>(g.CellLeft(4) + g.label_width), CellPoint(w, 4, 6).y()));
    EXPECT_EQ(CurrentCellColumn() * 100 + CurrentCellRow(), 101);
    // Display modes redraw the editor; N is taken on leaving its box.
    w.Probability().optProbability[2]->click();
    EXPECT_EQ(ProbabilityDisplay, 2);
    auto* rolls = w.Probability().txtRollsOutOf;
    rolls->setFocus();
    rolls->setText("0");
    // N = 0 is accepted and the cell then shows 0.000.
    QTest::keyClick(rolls, Qt::Key_Return);
    EXPECT_EQ(RollsOutOfN, 0);
    EXPECT_EQ(editor->text(), "0.000");
    // Escape in the editor closes the window, as from any other box.
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(OddsPagesWindowTest, AxisPanelsFigureBothDice) {
    ConfigurePage = 8;
    frmConfigure w;
    w.show();
    w.Menus.mnuAxes->trigger();
    EXPECT_TRUE(w.Probability().picAxis->isVisible());
    // While the axis panel is open, the controls of the page behind it are disabled; OK brings
    // them back.
    EXPECT_FALSE(w.Probability().cmdUnLock->isEnabled());
    EXPECT_FALSE(w.Probability().optProbability[0]->isEnabled());
    w.Probability().txtDie1SE->setText("25");
    w.Probability().txtDie2SE->setText("150");
    w.Probability().optDie2Axis[2]->click();
    w.Probability().cmdAxisOK->click();
    EXPECT_FALSE(w.Probability().picAxis->isVisible());
    EXPECT_TRUE(w.Probability().cmdUnLock->isEnabled());
    // A share above 100 is cut to 100 before it is used, and the box shows the cut value.
    EXPECT_EQ(w.Probability().txtDie2SE->text(), "100");
    // Rows 12 and 13 are the two dice, columns 2 to 7 the faces 1 to 6. An axis face loses SE
    // percent of its fair sixth and the four other faces share the rest. Die 1 at 25: 75 / 6 =
    // 12.5 and 75 / 4 = 18.75. Die 2 at 100: 0 and 25.
    EXPECT_EQ(ProbabilityTable[1][2][12], 12500);
    EXPECT_EQ(ProbabilityTable[1][3][12], 18750);
    EXPECT_EQ(ProbabilityTable[1][4][13], 0);
    EXPECT_EQ(ProbabilityTable[1][2][13], 25000);
    EXPECT_EQ(w.Probability().lblPercentageDice->text(), "Percentage Dice");
    // Cancel leaves the table as it is.
    ProbabilitiesChanged = false;
    w.Menus.mnuAxes->trigger();
    w.Probability().txtDie1SE->setText("50");
    // An applied 50 would have changed the 12500 to 8333, so the old value shows that Cancel
    // dropped the input.
    w.Probability().cmdAxisCancel->click();
    EXPECT_EQ(ProbabilityTable[1][2][12], 12500);
    EXPECT_FALSE(ProbabilitiesChanged);
}

TEST_F(OddsPagesWindowTest, FileMenuAndReportsThroughTheWindow) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("marlowen_reports_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // PDF files left by an earlier run would satisfy the existence checks below, so the folder
    // starts empty.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    AppPath = dir.string() + "/";
    ConfigurePage = 8;
    frmConfigure w;
    w.show();
    // The edit marks the table as changed, which is what makes New ask its question.
    SetProbabilityCell(1, 6, 20000, 0, 36);
    Boxes().Expect("have not been saved", MsgResultCode::No);
    w.Menus.mnuNew->trigger();
    EXPECT_EQ(w.Probability().lblPrbFileName->text(), "untitled");
    EXPECT_EQ(ProbabilityTable[1][1][6], 16667);
    w.Odds()->SetFileLabel("/some/folder/a rather long name of dice.prb");
    EXPECT_EQ(w.Probability().lblPrbFileName->text(), "a rather long name of dice.prb");
    struct Case {
        int page;
        QAction* command;
        const char* file;
    };
    // The Advantage and Payoffs pages share one command, which picks its report by ConfigurePage;
    // the page must therefore be shown before the command is triggered.
    const Case cases[] = {{8, w.Menus.mnuPrint, "Marlowen Probability.pdf"},
                          {9, w.Menus.mnuPrintAdvPayCommand, "Marlowen Advantage.pdf"},
                          {7, w.Menus.mnuPrintAdvPayCommand, "Marlowen Payoffs.pdf"}};
    for (const Case& c : cases) {
        ConfigurePage = c.page;
        w.ShowPage();
        const std::filesystem::path pdf = dir / c.file;
        // A printout brings up two boxes in this order, the question and then the notice with the
        // file's path. Both answers are queued before the command runs.
        Boxes().Expect("", MsgResultCode::Yes);
        Boxes().Expect("The printout was saved as a PDF file:\r\r" + pdf.string(),
                       MsgResultCode::Ok);
        c.command->trigger();
        ASSERT_TRUE(std::filesystem::exists(pdf)) << c.file;
        EXPECT_GT(std::filesystem::file_size(pdf), 1000u) << c.file;
    }
    EXPECT_EQ(Boxes().Remaining(), 0u);
    // Setting the environment variable keeps the PDF files for a look by eye. A failed ASSERT
    // above returns before this line, so the folder stays then as well.
    if (!std::getenv("MARLOWEN_KEEP_REPORTS")) std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace marlowen
