// The roll windows as the user sees them, offscreen: the Roll Totals graph and table
// after each of the 36 combinations came once, its bars' colours, its numbering of
// several windows; the Roll Frequencies figures and gap counts; the rolls strip's marks,
// font keys, keeping inside the game window, and saving the history.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "base/errors.h"
#include "dice/roll_files.h"
#include "dice/roll_steps.h"
#include "dice/state.h"
#include "game/defaults.h"
#include "game/model.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "platform/qt/printer_qt.h"
#include "platform/qt/surface_qt.h"
#include "stats/rolls/frmRollFreqs.h"
#include "stats/rolls/frmRollTotals.h"
#include "stats/rolls/frmRolls.h"
#include "stats/rolls/roll_windows_qt.h"
#include "stats/rolls/state.h"
#include "stats/summary/stats_frame_qt.h"
#include "support/recording_printer.h"
#include "support/test_support.h"
#include "table/draw/state.h"
#include "table/sprites/colours.h"
#include "table/sprites/pictures.h"
#include "ui/file_request.h"
#include "ui/message.h"

namespace marlowen {
namespace {

namespace fs = std::filesystem;

class RollWindows : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetGameModel();
        SetDefaultGame();
        dir_ = fs::temp_directory_path() / ("marlowen_rollwin_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        RollHistoryPath = (dir_ / "current roll history.rol").string();
        WindowCalls calls;
        InstallRollWindows(calls);
        InstallWindowCalls(std::move(calls));
    }
    void TearDown() override {
        for (FormEntry* f : OpenForms())
            if (QWidget* w = f->Widget()) delete w;
        InstallWindowCalls({});
        testing::Boxes().Clear();
        fs::remove_all(dir_);
    }
    void WriteHistory(const std::vector<std::uint8_t>& bytes) {
        std::ofstream(RollHistoryPath, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    static QColor At(const QImage& img, int x, int y) { return QColor(img.pixel(x, y)); }
    fs::path dir_;
};

TEST_F(RollWindows, EachOfTheThirtySixOnceShowsOnesAPerfectFitAndColouredBars) {
    for (const RollTotalsRow& r : RollTotalsRows(2)) ++RollStats[18][r.event];
    RollStats[18][0] = 36;
    RollTotalsItems |= kItemChiSquare;
    // Never laid out before: the content takes the window's size once shown (an earlier
    // window's stored size would be kept instead).
    RollTotalsWindows.layout_width = RollTotalsWindows.layout_height = 0;
    auto* w = new frmRollTotals;
    w->resize(900, 760);
    w->show();
    w->mnuDisplayTotals_Click(2);
    ASSERT_EQ(w->Figures().rows, 36);
    for (int k = 0; k < 36; ++k) EXPECT_EQ(w->Figures().row[k].text[kColRolls], "1");
    EXPECT_EQ(w->Figures().total_text, "36");
    EXPECT_EQ(w->Figures().chi_caption[1], "chisquare\n0\np=100%");
    // The actual bar of row 1 (1.1) at its centre is in the row's colour; the probable
    // bar above it in the grey of the probable bars.
    const QRect g = w->GraphRect();
    const int e = 2 * w->BarWidth + 9;
    const int actual_y = g.top() + w->BarWidth + 4 + w->BarWidth / 2;
    EXPECT_EQ(At(w->Buffer(), g.left() + 3, actual_y), VbColor(ColorForIndex(0)));
    EXPECT_EQ(At(w->Buffer(), g.left() + 3, g.top() + 4 + w->BarWidth / 2),
              VbColor(w->ProbBarColor));
    // Row 16 (1.6, a seven) in red.
    EXPECT_EQ(At(w->Buffer(), g.left() + 3, actual_y + 15 * e), QColor(255, 0, 0));
    // Past the bar's end the graph's background.
    EXPECT_EQ(At(w->Buffer(), g.right() - 2, actual_y), VbColor(w->RTBGColor));
}

TEST_F(RollWindows, PrintPutsWhatTheWindowShowsOnThePage) {
    PlayerName[3] = "Cy";
    PlayerCount = 1;
    RollTotalsSeats = 1 << 3;
    RollStats[21][0] = 36;
    for (const RollTotalsRow& r : RollTotalsRows(0)) RollStats[21][r.event] = 1;
    auto* w = new frmRollTotals;
    w->show();
    testing::RecordingPrinter printer;
    platform::ReplacePrinter(&printer);
    testing::Boxes().Expect("print", 7);  // No: nothing is printed
    w->mnuPrint_Click();
    EXPECT_TRUE(printer.ops.empty());
    testing::Boxes().Expect("print", 6);
    QMetaObject::invokeMethod(w->mnuPrint, "trigger");
    QApplication::processEvents();
    platform::ReplacePrinter(nullptr);
    EXPECT_EQ(testing::Boxes().Remaining(), 0u);
    EXPECT_TRUE(printer.ended);
    EXPECT_NE(printer.FindText("Marlowen Roll Totals"), nullptr);
    EXPECT_NE(printer.FindText("1 player selected"), nullptr);
    EXPECT_NE(printer.FindText("Cy"), nullptr);
    EXPECT_NE(printer.FindText("Current session"), nullptr);
    EXPECT_NE(printer.FindText("36"), nullptr);
    // Each of the eleven totals on a row of its own, the label left of the graph.
    for (const char* total : {"2", "7", "12"}) {
        const auto* label = printer.FindText(total);
        ASSERT_NE(label, nullptr) << total;
        EXPECT_LT(label->x, 1500);
    }
}

TEST_F(RollWindows, WindowsNumberThemselvesAndReuseFreedNumbers) {
    auto* one = new frmRollTotals;
    auto* two = new frmRollTotals;
    auto* three = new frmRollTotals;
    EXPECT_EQ(one->windowTitle(), "Roll Totals");
    EXPECT_EQ(two->windowTitle(), "Roll Totals 2");
    EXPECT_EQ(RollTotalsWindows.count, 3);
    two->close();
    QApplication::processEvents();
    auto* again = new frmRollTotals;
    EXPECT_EQ(again->FormNum(), 2);
    auto* four = new frmRollTotals;
    EXPECT_EQ(four->FormNum(), 4);
    // A reload keeps the number and shows it once.
    four->Form_Load();
    EXPECT_EQ(four->windowTitle(), "Roll Totals 4");
    (void)three;
}

TEST_F(RollWindows, PlayersAndPeriodChooseTheFigures) {
    PlayerName[2] = "Ann";
    PlayerName[5] = "Bob";
    PlayerCount = 2;
    RollStats[20][0] = 6;
    RollStats[20][7] = 6;
    RollStats[18][0] = 10;
    RollTotalsSeats = 1 << 2;
    auto* w = new frmRollTotals;
    w->show();
    EXPECT_EQ(w->lblPlayer->text(), "1 player selected");
    EXPECT_EQ(w->Figures().total_text, "6");
    w->lstPlayer->clearSelection();
    w->lstPlayer_MouseUp();
    EXPECT_EQ(w->lblPlayer->text(), "No players selected");
    EXPECT_EQ(w->Figures().total_text, "10");
    QTest::mouseDClick(w->lblPlayer, Qt::LeftButton);
    EXPECT_EQ(w->lblPlayer->text(), "All players selected");
    EXPECT_EQ(w->RollTotalsPlayer, (1 << 2) | (1 << 5));
    // A player moving from seat 5 to the empty seat 7 takes his bit along.
    w->ExchangeSeats(5, 7);
    EXPECT_EQ(w->RollTotalsPlayer, (1 << 2) | (1 << 7));
}

TEST_F(RollWindows, RollFrequenciesShowsTheEventAndItsGaps) {
    RollStats[18][0] = 36;
    RollStats[18][7] = 6;
    EventGaps[7][1] = 4;
    EventGaps[7][2] = 2;
    auto* w = new frmRollFreqs;
    w->resize(700, 520);
    w->show();
    w->cmbFreqNum->setCurrentIndex(w->cmbFreqNum->findText("Any 7"));
    EXPECT_EQ(w->lblIdealPercent->text(), "16.667");
    EXPECT_EQ(w->lblActualPercent->text(), "16.667");
    EXPECT_EQ(w->lblAverage->text(), "6.0");
    // The largest count's bar fills its cell behind the number; half that count half.
    const QImage& grid = w->Grid();
    const QRect one = w->GapCell(1), two = w->GapCell(2);
    const QColor back = VbColor(TableColor[47]);
    EXPECT_NE(At(grid, one.right() - 2, one.top() + 2), back);
    EXPECT_EQ(At(grid, two.right() - 2, two.top() + 2), back);
    EXPECT_EQ(At(grid, w->GapCell(3).right() - 2, w->GapCell(3).top() + 2), back);
    // Print, answered Yes: the page shows the event and its counts.
    testing::RecordingPrinter printer;
    platform::ReplacePrinter(&printer);
    testing::Boxes().Expect("print", 6);
    w->mnuPrint_Click();
    platform::ReplacePrinter(nullptr);
    EXPECT_NE(printer.FindText("Any 7"), nullptr);
    EXPECT_NE(printer.FindText(" 4 "), nullptr);
    EXPECT_EQ(printer.Count("page"), 0);
    // A second window counts itself.
    auto* second = new frmRollFreqs;
    EXPECT_EQ(second->windowTitle(), "Roll Frequencies 2");
}

TEST_F(RollWindows, TheStripMarksASevenOutAndShowsTheNewestBesideTheMarker) {
    // A come-out 6 (point set), 4.4 on the point, then a seven-out 3.4.
    WriteHistory(
        {static_cast<std::uint8_t>(4 * 2 + 32 * 4 + 2), static_cast<std::uint8_t>(4 * 4 + 32 * 4),
         static_cast<std::uint8_t>(4 * 3 + 32 * 4 + 1), static_cast<std::uint8_t>(4 * 0 + 32 * 4)});
    auto* strip = new frmRolls(nullptr);
    strip->resize(400, 40);
    strip->show();
    strip->Form_Paint();
    const QRect seven = strip->CellOf(3);
    ASSERT_FALSE(seven.isNull());
    EXPECT_EQ(At(strip->Picture(), seven.left() + 2, seven.top() + 3), QColor(255, 0, 0));
    // The damaged newest byte takes the cell beside the marker, unmarked.
    const QRect damaged = strip->CellOf(4);
    EXPECT_EQ(damaged.right() + 1, strip->width() - strip->RollsCellHeight);
    EXPECT_EQ(At(strip->Picture(), damaged.left() + 2, damaged.top() + 3), QColor(0, 0, 0));
    // Nothing is drawn while Hyper-Drive runs.
    const int paints = strip->PaintCount();
    HyperDrive = true;
    strip->Form_Paint();
    HyperDrive = false;
    EXPECT_EQ(strip->PaintCount(), paints);
}

// A kept die is the very block DrawSmallDie paints: every pixel it touches, none besides.
TEST_F(RollWindows, KeptSmallDiceAreExactlyWhatDrawSmallDieDraws) {
    const QColor back(10, 200, 30);
    for (std::int32_t size : {1, 4, 7, 9, 10, 13, 19, 31, kKeptDieSizes - 1}) {
        for (std::int32_t face = 1; face <= 6; ++face) {
            platform::QtSurface direct(size + 12, size + 12);
            direct.Image().fill(back);
            std::int32_t drawn = size;
            DrawSmallDie(direct, face, 6, 6, drawn, 0x00FFFF, 0x800000);
            QImage kept(direct.Width(), direct.Height(), QImage::Format_RGB32);
            kept.fill(back);
            QPainter p(&kept);
            p.drawImage(5, 5, SmallDieImage(face, size, 0x00FFFF, 0x800000));
            p.end();
            EXPECT_EQ(kept, direct.Image().convertToFormat(QImage::Format_RGB32))
                << "size " << size << " face " << face;
        }
    }
}

TEST_F(RollWindows, TheStripsFontKeysAndMinimumSize) {
    auto* strip = new frmRolls(nullptr);
    strip->show();
    const std::int32_t before = RollsFontSize;
    QTest::keyClick(strip, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(RollsFontSize, before - 1);
    QTest::keyClick(strip, Qt::Key_Minus, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(RollsFontSize, before - 1);
    QTest::keyClick(strip, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(RollsFontSize, FontSize);
    // Ctrl let go, or the next layout of this run would keep its size as with Ctrl held.
    QTest::keyRelease(strip, Qt::Key_Control, Qt::NoModifier);
    strip->resize(5, 5);
    EXPECT_GE(strip->width(), strip->RollsMinWidth);
    EXPECT_GE(strip->height(), strip->RollsMinHeight);
}

TEST_F(RollWindows, InTheGameWindowTheStripKeepsInside) {
    QWidget client;
    client.resize(600, 300);
    client.show();
    auto* strip = new frmRolls(nullptr);
    strip->setParent(&client);
    strip->setGeometry(500, 100, 200, 40);
    strip->show();
    RollsLocation = 1;
    strip->CheckLocation();
    EXPECT_EQ(strip->geometry(), QRect(400, 100, 200, 40));  // flush with the right edge
    strip->move(-30, -10);
    strip->CheckLocation();
    EXPECT_EQ(strip->pos(), QPoint(0, 0));
    strip->setGeometry(10, 10, 900, 40);  // wider than the client: narrowed, then at 0
    strip->CheckLocation();
    EXPECT_EQ(strip->geometry(), QRect(0, 10, 600, 40));
    RollsLocation = 0;
    strip->move(580, 10);
    strip->CheckLocation();
    EXPECT_EQ(strip->pos(), QPoint(580, 10));
    strip->setParent(nullptr);
    delete strip;
}

TEST_F(RollWindows, SaveAsCopiesTheHistoryAndRefusesTheHistoryItself) {
    WriteHistory({36, 77, 141, 218});
    auto* strip = new frmRolls(nullptr);
    std::string chosen;
    Windows().FileDialog = [&](const std::string& purpose, const std::string&,
                               const std::vector<std::string>& types, std::int32_t help) {
        EXPECT_EQ(purpose, "Save as dice roll file");
        EXPECT_EQ(types.front(), "Roll files (*.rol)");
        EXPECT_EQ(help, 210);
        MsgResult = 1;
        FileChosenPath = chosen;
    };
    chosen = (dir_ / "copy.rol").string();
    strip->SaveAs();
    EXPECT_EQ(marlowen::testing::ReadFileText(chosen), "\x24\x4d\x8d\xda");
    chosen = RollHistoryPath;
    testing::Boxes().Expect("cannot be saved over itself", 1);
    strip->SaveAs();
    EXPECT_EQ(testing::Boxes().Remaining(), 0u);
    EXPECT_EQ(fs::file_size(RollHistoryPath), 4u);
}

// The roll history saved over the dice roll file in use: play-back reads the new file
// from the same roll number, recording writes into it (after its last roll when it is
// shorter), and a file held with the recorder off is the new one too.
TEST_F(RollWindows, SaveAsOverTheDiceRollFileInUseGoesOnInTheNewFile) {
    const std::vector<std::uint8_t> history = {RollByte(1, 2), RollByte(3, 4), RollByte(5, 6),
                                               RollByte(2, 2)};
    WriteHistory(history);
    const std::string file = (dir_ / "in use.rol").string();
    const struct {
        const char* name;
        std::int32_t recorder;
        std::int32_t next;        // before the save: the file holds six rolls
        std::int32_t next_after;  // in the new file of four
    } kCases[] = {
        {"playing back", kRecorderPlayback, 3, 3},
        {"recording after the last roll", kRecorderRecording, 7, 5},
        {"recording over a roll", kRecorderRecording, 2, 2},
        {"recorder off", kRecorderOff, 4, 4},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(6, '\x66');
        ASSERT_TRUE(OpenDiceRollFile(file)) << LastError;
        RecorderState = c.recorder;
        RollFileNextRoll = RollFileAnchor = c.next;
        auto* strip = new frmRolls(nullptr);
        Windows().FileDialog = [&](const std::string&, const std::string&,
                                   const std::vector<std::string>&, std::int32_t) {
            MsgResult = 1;
            FileChosenPath = file;
        };
        strip->SaveAs();
        delete strip;
        EXPECT_EQ(RollFileTotalRolls, 4);
        EXPECT_EQ(RollFileNextRoll, c.next_after);
        EXPECT_EQ(RecorderState, c.recorder);
        const std::uint8_t at = history[static_cast<std::size_t>(c.next_after - 1) % 4];
        std::string expected(history.begin(), history.end());
        if (c.recorder == kRecorderPlayback) {
            ASSERT_EQ(roll::TakeDice(), roll::DiceOutcome::kRolled) << LastError;
            EXPECT_EQ(RollByte(Die1, Die2), at);
            EXPECT_EQ(RollFileNextRoll, c.next_after + 1);
        } else if (c.recorder == kRecorderRecording) {
            Die1 = 6;
            Die2 = 5;
            roll::RecordRoll();
            expected.resize(
                std::max<std::size_t>(expected.size(), static_cast<std::size_t>(c.next_after)));
            expected[static_cast<std::size_t>(c.next_after - 1)] =
                static_cast<char>(RollByte(6, 5));
            EXPECT_EQ(RollFileNextRoll, c.next_after + 1);
        } else {
            EXPECT_EQ(roll::ReadDiceRollRecord(c.next_after), at);
        }
        EXPECT_EQ(marlowen::testing::ReadFileText(file), expected) << "the file the folder shows";
        CloseDiceRollFile();
        DiceRollFilePath.clear();
        RecorderState = kRecorderOff;
        WriteHistory(history);
    }
    roll::CloseRollFiles();
}

}  // namespace
}  // namespace marlowen
