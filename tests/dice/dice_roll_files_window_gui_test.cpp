// The Dice Roll Files window offscreen, as the user works it: the combination buttons
// colour the grid, Insert at roll 1, a Shift-click selection, Cut and Paste, the grid
// following a played roll, the printout, its window keys and its reload.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/window_registry_qt.h"
#include "dice/dice_fixture.h"
#include "dice/roll.h"
#include "dice/roll_file_commands.h"
#include "dice/roll_files.h"
#include "dice/state.h"
#include "game/defaults.h"
#include "game/model.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "platform/qt/printer_qt.h"
#include "rollfiles/frmDiceRollFiles.h"
#include "rollfiles/rollfiles_windows_qt.h"
#include "rollfiles/state.h"
#include "support/recording_printer.h"
#include "support/test_support.h"
#include "ui/file_request.h"
#include "ui/language.h"
#include "ui/message.h"

namespace marlowen {
namespace {

namespace fs = std::filesystem;

// The grid as the user's clicks and keys reach it.
QWidget* Grid(frmDiceRollFiles* w) {
    return w->findChild<QWidget*>("picDiceRolls");
}

class DiceRollFilesWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetGameModel();
        SetDefaultGame();
        dir_ = fs::temp_directory_path() / ("marlowen_rollwin_" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        AppPath = dir_.string() + "/";
        WindowCalls calls;
        InstallDiceRollFilesWindow(calls);
        // The file dialog answers with the test's path, as a user typing it would.
        calls.FileDialog = [this](const std::string& purpose, const std::string&,
                                  const std::vector<std::string>&, std::int32_t) {
            purposes.push_back(purpose);
            FileChosenPath = answer;
            MsgResult = answer.empty() ? MsgResultCode::Cancel : MsgResultCode::Ok;
            // The dialog itself pastes from a text file on OK, as the real one does.
            if (purpose == "Paste from ascii/text file" && !answer.empty()) {
                const fs::path chosen(answer);
                const bool ok = FileDialogOk(purpose, chosen.stem().string(),
                                             chosen.parent_path().string() + "/", ".txt");
                MsgResult = ok ? MsgResultCode::Ok : MsgResultCode::Cancel;
            }
        };
        InstallWindowCalls(std::move(calls));
        platform::ReplacePrinter(&printer);
    }
    void TearDown() override {
        HyperDrive = false;
        if (frmDiceRollFiles* w = frmDiceRollFiles::Instance()) delete w;
        platform::ReplacePrinter(nullptr);
        InstallWindowCalls({});
        CloseDiceRollFile();
        EXPECT_EQ(testing::Boxes().Remaining(), 0u);
        testing::Boxes().Clear();
        fs::remove_all(dir_);
    }
    frmDiceRollFiles* Open() {
        ShowWindowByName("frmDiceRollFiles", false);
        frmDiceRollFiles* w = frmDiceRollFiles::Instance();
        w->resize(900, 600);
        QApplication::processEvents();
        return w;
    }
    std::string Path(const char* name) { return (dir_ / name).string(); }
    std::string Bytes() { return marlowen::testing::ReadFileText(DiceRollFilePath); }
    QRgb CellColour(frmDiceRollFiles* w, std::int32_t roll) {
        const QRect r = w->CellRect(roll);
        return w->GridPicture().pixel(r.left() + 2, r.top() + 2);
    }

    fs::path dir_;
    std::string answer;
    std::vector<std::string> purposes;
    testing::RecordingPrinter printer;
};

TEST_F(DiceRollFilesWindow, ButtonsInsertSelectCutAndPaste) {
    frmDiceRollFiles* w = Open();
    EXPECT_EQ(w->windowTitle(), "Dice Roll Files");
    answer = Path("test.rol");
    w->mnuNewOpen_Click();
    EXPECT_EQ(w->windowTitle(), "Dice Roll Files (test.rol)");
    EXPECT_EQ(purposes.back(), "New/open dice roll file");
    // Display the dice as digits, so each cell is one colour.
    w->mnuDisplayToggle(0x20);
    w->optInsertRolls[1]->click();                            // Replace
    QTest::mouseClick(w->cmdRollNumbers[0], Qt::LeftButton);  // (1, 1)
    QTest::mouseClick(w->cmdRollNumbers[8], Qt::LeftButton);  // (2, 3)
    EXPECT_EQ(Bytes(), std::string("\x24\x68", 2));
    EXPECT_EQ(w->lblTotalNumRolls->text(), "2");
    EXPECT_EQ(CellColour(w, 1), QColor(0xFF, 0, 0xFF).rgb());     // total 2
    EXPECT_EQ(CellColour(w, 2), QColor(0x55, 0xFF, 0xFF).rgb());  // total 5
    // Insert (6, 6) with the cursor on roll 1.
    w->optInsertRolls[0]->click();
    EXPECT_EQ(RollFileEntryMode, 0);
    w->txtNextRollNum->setText("1");
    w->txtNextRollNum_Enter();
    QTest::mouseClick(w->cmdRollNumbers[35], Qt::LeftButton);
    EXPECT_EQ(Bytes(), std::string("\xd8\x24\x68", 3));
    EXPECT_EQ(w->txtNextRollNum->text(), "2");
    // Click roll 1, Shift-click roll 3: three selected.
    const QRect first = w->CellRect(1), third = w->CellRect(3);
    QTest::mouseClick(Grid(w), Qt::LeftButton, {}, first.center());
    QTest::mouseClick(Grid(w), Qt::LeftButton, Qt::ShiftModifier, third.center());
    EXPECT_EQ(w->lblNumRollsSelected->text(), "3");
    EXPECT_EQ(CellColour(w, 2), QColor(51, 153, 255).rgb());
    // Cut: the file is empty; Paste at roll 1: the rolls back, selected.
    w->mnuEdit_Click();
    ASSERT_TRUE(w->mnuCut->isEnabled());
    w->mnuCut->trigger();
    EXPECT_EQ(Bytes(), "");
    EXPECT_EQ(w->lblTotalNumRolls->text(), "0");
    w->mnuEdit_Click();
    ASSERT_TRUE(w->mnuPaste->isEnabled());
    w->mnuPaste->trigger();
    EXPECT_EQ(Bytes(), std::string("\xd8\x24\x68", 3));
    EXPECT_EQ(w->lblTotalNumRolls->text(), "3");
    EXPECT_EQ(w->lblNumRollsSelected->text(), "3");
}

// The thumb dragged to the end of a long file shows the last full page of rolls, the
// last roll on its last whole row; one click up then moves one row.
TEST_F(DiceRollFilesWindow, TheThumbAtTheEndShowsTheLastFullPage) {
    constexpr std::int32_t kRolls = 10'000'000;
    std::ofstream(Path("long.rol"), std::ios::binary)
        << std::string(kRolls, static_cast<char>(RollByte(3, 4)));
    frmDiceRollFiles* w = Open();
    answer = Path("long.rol");
    w->mnuNewOpen_Click();
    ASSERT_EQ(w->lblTotalNumRolls->text(), "10000000");
    QScrollBar* bar = w->vsbDiceRolls;
    bar->setSliderDown(true);
    bar->setSliderPosition(bar->maximum());
    bar->setSliderDown(false);
    const std::int32_t r = RollFileRollsPerRow, v = RollFileVisibleRows;
    ASSERT_GT(v, 1);
    EXPECT_EQ(RollFileTopRoll, r * ((kRolls - 1) / r - v + 1) + 1);
    const QRect last = w->CellRect(kRolls);
    ASSERT_FALSE(last.isEmpty());
    EXPECT_LE(last.bottom(), Grid(w)->height()) << "on the last whole row";
    EXPECT_GT(last.top() + 2 * last.height(), v * last.height()) << "and on the last row";
    const std::int32_t top = RollFileTopRoll;
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(RollFileTopRoll, top - r);
}

// Long work over the window: a bar with Cancel shows while the events go on being
// handled, and Cancel leaves the file (and an export's target) as they were.
TEST_F(DiceRollFilesWindow, LongWorkShowsABarAndCancelLeavesTheFileWhole) {
    std::string big(1'200'000, '\0');
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(
            RollByte(1 + static_cast<int>(i % 6), 1 + static_cast<int>(i / 6 % 6)));
    std::ofstream(Path("big.rol"), std::ios::binary) << big;
    std::ofstream(Path("out.txt"), std::ios::binary) << "old";
    frmDiceRollFiles* w = Open();
    answer = Path("big.rol");
    w->mnuNewOpen_Click();  // checked as it opens: a scan of the whole file
    ASSERT_EQ(w->lblTotalNumRolls->text(), "1200000");
    std::ofstream(RollCopyFilePath(), std::ios::binary) << big;
    struct Case {
        const char* what;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"insert",
         [w] {
             testing::Boxes().Expect("How many random rolls", MsgResultCode::Ok, "5");
             w->mnuInsert_Click();
         }},
        {"paste", [w] { w->mnuPaste->trigger(); }},
        {"copy to text",
         [this, w] {
             answer = Path("out.txt");
             RollFileAnchor = RollFileTotalRolls;
             RollFileNextRoll = 1;
             w->mnuCopyToTextFile_Click();
         }},
        {"paste from text",
         [this, w] {
             std::ofstream(Path("rolls.txt"), std::ios::binary) << std::string(2'400'000, '2');
             answer = Path("rolls.txt");
             w->mnuPasteFromTextFile_Click();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RollFileNextRoll = RollFileAnchor = 7;
        bool shown = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (auto* bar = w->findChild<QProgressDialog*>("RollFileProgress")) {
                shown = shown || bar->isVisible();
                const auto* cancel = bar->findChild<QPushButton*>();
                EXPECT_TRUE(cancel && cancel->text() == "&Cancel");
                bar->cancel();
            }
        });
        watch.start(0);
        w->mnuEdit_Click();
        c.run();
        watch.stop();
        EXPECT_TRUE(shown);
        EXPECT_EQ(w->findChild<QProgressDialog*>("RollFileProgress"), nullptr);  // gone with it
        EXPECT_EQ(Bytes(), big);
        EXPECT_EQ(w->lblTotalNumRolls->text(), "1200000");
        EXPECT_EQ(marlowen::testing::ReadFileText(Path("out.txt")), "old");
    }
}

// Opened again (or after a game load, which keeps no first roll shown), the window shows
// the recorder's place at once and the grid starts at roll 1; with no file every row is
// an empty number cell and grey.
TEST_F(DiceRollFilesWindow, OpensShowingTheRecorderPlace) {
    const QRgb grey = QColor(210, 210, 210).rgb(), white = QColor(Qt::white).rgb();
    frmDiceRollFiles* w = Open();
    EXPECT_EQ(CellColour(w, 1), grey);
    EXPECT_EQ(w->GridPicture().pixel(6, 2), QColor(15, 68, 255).rgb());  // no number in it
    delete w;
    std::ofstream(Path("ten.rol"), std::ios::binary) << std::string(10, '\x24');
    ASSERT_TRUE(OpenDiceRollFile(Path("ten.rol")));
    RollFileNextRoll = 4;
    RollFileAnchor = 4;
    RollFileLastRoll = 3;
    RollFileTopRoll = 0;
    w = Open();
    EXPECT_EQ(w->txtNextRollNum->text(), "4");
    EXPECT_EQ(w->lblLastRollNum->text(), "3");
    EXPECT_EQ(w->lblNumRollsSelected->text(), "1");
    EXPECT_EQ(RollFileTopRoll, 1);
    EXPECT_EQ(w->CellRect(1).top(), 0);
    EXPECT_EQ(CellColour(w, 4), white);  // the next roll's cell
}

// Opened at the Small font size (no size stored yet, so it just holds its side panel), the
// window laid out again at Large grows to hold the whole panel, the output options too.
// A reload in the font size it has (after every roll) leaves a height the user chose.
TEST_F(DiceRollFilesWindow, AChangeOfFontSizeLaysTheOpenWindowOutWhole) {
    const auto panel_fits = [](frmDiceRollFiles* w) {
        const QRect client = w->centralWidget()->rect();
        for (QGroupBox* f : {w->frameRolls, w->frameRecorder, w->frameRecordRolls, w->frameOutput})
            if (!client.contains(f->geometry())) return false;
        return true;
    };
    FontSize = 9;
    DiceRollFilesWindowWidth = DiceRollFilesWindowHeight = 0;
    ShowWindowByName("frmDiceRollFiles", false);
    frmDiceRollFiles* w = frmDiceRollFiles::Instance();
    ASSERT_NE(w, nullptr);
    QApplication::processEvents();
    ASSERT_TRUE(panel_fits(w)) << "as it opens";
    const int small_height = w->height();
    for (const std::int32_t points : {13, 11, 9}) {
        SCOPED_TRACE(points);
        FontSize = points;
        Windows().ReloadDiceRollFilesWindow();  // as every open window is set up again
        QApplication::processEvents();
        EXPECT_TRUE(panel_fits(w))
            << w->frameOutput->geometry().bottom() << " in " << w->centralWidget()->height();
    }
    EXPECT_GT(w->height(), small_height);
    // Made shorter by the user, the window keeps that height through a reload in the same
    // font size.
    w->resize(w->width(), small_height - 40);
    QApplication::processEvents();
    Windows().ReloadDiceRollFilesWindow();
    QApplication::processEvents();
    EXPECT_EQ(w->height(), small_height - 40);
}

// Its file dialog belongs to the table window, which comes up with it; afterwards the
// user is back in this window.
TEST_F(DiceRollFilesWindow, ComesBackToTheFrontAfterItsFileDialog) {
    frmDiceRollFiles* w = Open();
    QWidget table;
    table.resize(300, 200);
    table.show();
    w->activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), w);
    answer = Path("front.rol");
    WindowCalls calls = Windows();
    calls.FileDialog = [&](const std::string&, const std::string&, const std::vector<std::string>&,
                           std::int32_t) {
        table.raise();
        table.activateWindow();
        QApplication::processEvents();
        FileChosenPath = answer;
        MsgResult = MsgResultCode::Ok;
    };
    InstallWindowCalls(std::move(calls));
    w->mnuNewOpen_Click();
    QApplication::processEvents();
    EXPECT_EQ(w->windowTitle(), "Dice Roll Files (front.rol)");
    EXPECT_EQ(QApplication::activeWindow(), w);
}

TEST_F(DiceRollFilesWindow, PlaybackMovesTheNextRollOn) {
    std::ofstream(Path("play.rol"), std::ios::binary) << std::string("\x24\x68\xd8", 3);
    ASSERT_TRUE(OpenDiceRollFile(Path("play.rol")));
    RollFileNextRoll = 1;
    frmDiceRollFiles* w = Open();
    w->picRecorder_MouseDown(2);
    EXPECT_EQ(RecorderState, 2);
    testing::Seat(1, "Ann", Money::Units(1000));
    ShooterBetRule = 0;  // a roll with no bet on the table
    RollDice();
    EXPECT_EQ(Die1 * 10 + Die2, 11);
    EXPECT_EQ(w->txtNextRollNum->text(), "2");
    EXPECT_EQ(w->lblLastRollNum->text(), "1");
    EXPECT_EQ(CellColour(w, 2), QColor(Qt::white).rgb());  // the next roll's cell
}

// During Hyper-Drive the grid follows the play at most every 50 ms of the program's clock
// (however long the wall clock took), the first request of a run at once.
TEST_F(DiceRollFilesWindow, HyperDriveRepaintsOnTheProgramsClock) {
    std::ofstream(Path("play.rol"), std::ios::binary) << std::string("\x24\x68\xd8\x24\x68", 5);
    ASSERT_TRUE(OpenDiceRollFile(Path("play.rol")));
    RollFileNextRoll = 1;
    frmDiceRollFiles* w = Open();
    testing::ScopedFakeClock time;
    const QRgb next = QColor(Qt::white).rgb();
    auto play_to = [](std::int32_t roll) {
        RollFileNextRoll = roll;
        Windows().ScrollDiceRollFilesWindow();
    };
    HyperDrive = true;
    play_to(2);
    EXPECT_EQ(CellColour(w, 2), next) << "the run's first request paints";
    time.clock.Advance(49);
    play_to(3);
    EXPECT_NE(CellColour(w, 3), next) << "held back within 50 ms";
    time.clock.Advance(1);
    play_to(4);
    EXPECT_EQ(CellColour(w, 4), next) << "50 ms of the program's clock later";
    HyperDrive = false;
    play_to(5);
    EXPECT_EQ(CellColour(w, 5), next) << "at once outside Hyper-Drive";
}

TEST_F(DiceRollFilesWindow, PrintsHeadedMarlowenDiceRollFile) {
    std::ofstream(Path("print.rol"), std::ios::binary) << std::string("\x24\x68\xd8", 3);
    ASSERT_TRUE(OpenDiceRollFile(Path("print.rol")));
    frmDiceRollFiles* w = Open();
    testing::Boxes().Expect("print all rolls", MsgResultCode::Yes);
    testing::Boxes().Expect("left to right then top to bottom", MsgResultCode::No);
    testing::Boxes().Expect("Number of rolls to be printed: 3", MsgResultCode::Yes);
    w->cmdPrint_Click();
    EXPECT_TRUE(printer.ended);
    EXPECT_NE(printer.FindText("Marlowen Dice Roll File"), nullptr);
    EXPECT_NE(printer.FindText("Roll file:  print.rol"), nullptr);
    // A printer that gives up: the job is dropped and the user told once.
    testing::RecordingPrinter failing;
    failing.fail_after_prints = 2;
    platform::ReplacePrinter(&failing);
    testing::Boxes().Expect("print all rolls", MsgResultCode::Yes);
    testing::Boxes().Expect("left to right", MsgResultCode::Yes);
    testing::Boxes().Expect("Number of rolls", MsgResultCode::Yes);
    testing::Boxes().Expect("prevents printing", MsgResultCode::Ok);
    w->cmdPrint_Click();
    EXPECT_TRUE(failing.aborted);
    platform::ReplacePrinter(&printer);
}

// In every language and font size the cells' title ends before the side panel, and the
// panel stays inside the window: a window made too narrow grows back, a wide one is left
// as the user made it.
TEST_F(DiceRollFilesWindow, TitleNeverRunsUnderTheSidePanel) {
    struct Case {
        const char* what;
        std::int32_t display;  // RollFileDisplay
        std::int32_t grid_font;
    };
    const Case cases[] = {
        {"numbers, dice and totals", 0x1F, 9},
        {"dice and totals, no numbers", 0x1E, 9},
        {"totals only, tiny grid font", 0x15, 4},
        {"bare cells, tiny grid font", 0x11, 4},  // the title is only the column count
        {"no side panel", 0x0F, 9},
    };
    frmDiceRollFiles* w = Open();
    w->show();
    QWidget* client = w->centralWidget();
    for (const Case& c : cases) {
        for (std::int32_t language = 0; language <= 5; ++language) {
            for (std::int32_t font : {9, 11, 13}) {
                UiLanguage = language;
                FontSize = font;
                RollFileDisplay = c.display;
                RollFileFontSize = c.grid_font;
                Windows().ReloadDiceRollFilesWindow();
                for (int width : {1, 240, 330, 1100}) {
                    SCOPED_TRACE(::testing::Message() << c.what << ", language " << language
                                                      << ", font " << font << ", width " << width);
                    w->resize(width, 500);
                    QApplication::processEvents();
                    const QLabel* title = w->lblTitle[3];
                    const int limit =
                        (c.display & 0x10) != 0 ? w->frameRolls->x() : client->width() - 8;
                    EXPECT_LE(title->x() + title->width(), limit) << title->text().toStdString();
                    EXPECT_GE(client->width(), width);
                    if ((c.display & 0x10) != 0) {
                        EXPECT_LE(w->frameRolls->geometry().right(), client->width() - 8);
                    }
                    if (width == 1100) {
                        EXPECT_EQ(w->width(), 1100);  // wide enough already
                    }
                }
            }
        }
    }
    UiLanguage = 0;
    FontSize = 9;
}

TEST_F(DiceRollFilesWindow, WindowKeysAndReload) {
    frmDiceRollFiles* w = Open();
    w->show();
    const std::int32_t size = RollFileFontSize;
    QTest::keyClick(Grid(w), Qt::Key_Minus, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(RollFileFontSize, size);  // Ctrl with Shift is not Ctrl alone
    QTest::keyClick(Grid(w), Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(RollFileFontSize, size + 1);
    QTest::keyClick(Grid(w), Qt::Key_Right, Qt::AltModifier);
    EXPECT_FALSE(RollFileDisplay & 0x10);  // the side panel hidden
    EXPECT_FALSE(w->frameRolls->isVisible());
    QTest::keyClick(Grid(w), Qt::Key_Left, Qt::AltModifier);
    EXPECT_TRUE(w->frameRolls->isVisible());
    // A reload after a change of language keeps the window where it is.
    const QPoint at = w->pos();
    UiLanguage = 2;
    Windows().ReloadDiceRollFilesWindow();
    EXPECT_EQ(w->cmdAltKeys[2]->text(), "&ABSPIELEN");
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("W\xC3\xBCrfel Roll Dateien"));
    EXPECT_EQ(w->pos(), at);
    UiLanguage = 0;
    QTest::keyClick(Grid(w), Qt::Key_F8, Qt::ControlModifier);
    QApplication::processEvents();
    ASSERT_NE(frmDiceRollFiles::Instance(), nullptr);  // Ctrl+F8 does not close it
    QTest::keyClick(Grid(w), Qt::Key_F8, Qt::ShiftModifier);
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmDiceRollFiles::Instance(), nullptr);
    EXPECT_FALSE(DiceRollFilesWindowOpen);
}

}  // namespace
}  // namespace marlowen
