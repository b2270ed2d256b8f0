// The Events Log window as a user works it: the log shown through its index, both
// kinds of vertical bar, the colours, the switch and options, the search, the file
// commands, the printout and the captions.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "app/window_registry_qt.h"
#include "dice/roll.h"
#include "dice/state.h"
#include "game/bet_kinds.h"
#include "game/events_log.h"
#include "game/table_fixture.h"
#include "game/window_calls.h"
#include "platform/qt/printer_qt.h"
#include "read_only_folder.h"
#include "stats/logs/events_viewer.h"
#include "stats/logs/frmEventsLog.h"
#include "stats/logs/state.h"
#include "stats/logs/stats_printout.h"
#include "stats/summary/stats_frame_qt.h"
#include "support/full_events_log.h"
#include "support/recording_printer.h"
#include "ui/file_request.h"
#include "ui/language.h"

namespace marlowen::testing {
namespace {

namespace fs = std::filesystem;

class EventsLogWindow : public TableTest {
  protected:
    void TearDown() override {
        if (frmEventsLog* w = frmEventsLog::Instance()) delete w;
        QApplication::processEvents();
        platform::ReplacePrinter(nullptr);
        TableTest::TearDown();
    }
    // A log of n lines written by another program, with no index.
    static void WriteLog(const std::string& path, std::int64_t n,
                         const std::string& line = "line ") {
        std::string text;
        for (std::int64_t k = 1; k <= n; ++k) text += line + std::to_string(k) + "\r\n";
        std::ofstream(path, std::ios::binary) << text;
        fs::remove(EventsLogIndexPath());
    }
    static frmEventsLog* Open() {
        ShowWindowByName("frmEventsLog", false);
        frmEventsLog* w = frmEventsLog::Instance();
        w->resize(640, 480);
        QApplication::processEvents();
        return w;
    }
    static int Pixels(QWidget* view, QColor colour) {
        const QImage image = view->grab().toImage();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
        return n;
    }
    // The file dialog as the user answers it: the purpose's own OK with `chosen`.
    void AnswerFileDialog(const std::string& chosen) {
        Windows().FileDialog = [chosen](const std::string& purpose, const std::string&,
                                        const std::vector<std::string>& types, std::int32_t help) {
            EXPECT_EQ(types.front(), LanguageText(130) + " (*.txt)");
            EXPECT_EQ(help, 303);
            if (chosen.empty()) {
                MsgResult = MsgResultCode::Cancel;
                return;
            }
            const fs::path p(chosen);
            ASSERT_TRUE(FileDialogOk(purpose, p.filename().string(), p.parent_path().string() + "/",
                                     "txt"));
        };
    }
};

// Up to 30,000 lines the bar's value is the top line; one line more and the bar is
// scaled, its ends kept for the first and last line, its arrows still one line.
TEST_F(EventsLogWindow, ThirtyThousandLinesScrollDirectlyOneMoreOnTheScaledBar) {
    for (std::int64_t n : {30000, 30001}) {
        SCOPED_TRACE(n);
        WriteLog(EventsLogPath, n);
        LatestRollLine = 1;
        frmEventsLog* w = Open();
        w->Refresh();
        ASSERT_EQ(w->LineCount, n);
        EXPECT_TRUE(EventsLogIndexIsValid());
        QScrollBar* bar = w->vsbEventsLog;
        EXPECT_EQ(bar->maximum(), 30000);
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(LatestRollLine, 2);
        EXPECT_EQ(bar->value(), 2);
        // The thumb dragged to the end shows the last full page, its last line at the
        // bottom; let go, it stands for that page's top line.
        const int rows =
            (w->hsbEventslog->parentWidget()->height() - w->hsbEventslog->height()) / w->LineHeight;
        ASSERT_GT(rows, 2);
        bar->setSliderDown(true);
        bar->setValue(bar->maximum());
        bar->setSliderDown(false);
        const std::int64_t last_page = n - rows + 1;
        EXPECT_EQ(LatestRollLine, last_page);
        EXPECT_EQ(bar->value(), EventsLogBarValue(last_page, n));
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        EXPECT_EQ(LatestRollLine, last_page - 1);
        EXPECT_EQ(bar->value(), EventsLogBarValue(last_page - 1, n));
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        EXPECT_EQ(LatestRollLine, last_page - 1 - bar->pageStep());
        delete w;
    }
}

// The "Indexing" box of a long log blocks its window and the table that owns it: a
// click on the table while the rebuild goes on brings the box back in front.
TEST_F(EventsLogWindow, TheIndexingBoxComesBackInFrontOfTheWindowsItBlocks) {
    WriteLog(EventsLogPath, 1'400'000);  // over 12 MB: several steps of the rebuild
    QWidget table;
    table.setWindowTitle("table");
    table.resize(800, 600);
    table.show();
    QApplication::processEvents();
    int ticks = 0;
    bool box_in_front_after_click = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = table.findChild<QProgressDialog*>();
        if (!box || !box->isVisible()) return;
        if (++ticks == 1) {
            table.activateWindow();  // the click on the table
            QApplication::setActiveWindow(&table);
        } else if (QApplication::activeWindow() == box) {
            box_in_front_after_click = true;
        }
    });
    watch.start(0);
    auto* w = new frmEventsLog(&table);
    watch.stop();
    EXPECT_GE(ticks, 2) << "the rebuild took too few steps to click during it";
    EXPECT_TRUE(box_in_front_after_click);
    EXPECT_EQ(w->LineCount, 1'400'000);
    delete w;
}

TEST_F(EventsLogWindow, RollLinesAreBlueWithTheTotalOnACyanBoxOtherLinesBlack) {
    std::ofstream(EventsLogPath, std::ios::binary)
        << "New session started\r\nRoll #1 (3, 4):  7\r\n    Ann bets 5 on the Pass Line\r\n";
    frmEventsLog* w = Open();
    w->Refresh();
    ASSERT_EQ(w->LineCount, 3);
    auto* view = reinterpret_cast<QWidget*>(w->picEventsLog);
    const int cyan = Pixels(view, QColor(0, 255, 255));
    EXPECT_GT(cyan, 20);
    EXPECT_GT(Pixels(view, QColor(0, 0, 255)), 20);
    EXPECT_GT(Pixels(view, Qt::black), 20);
    // The box sits on one word: the text scrolled right by 20 characters leaves no box.
    w->hsbEventslog->setValue(20);
    EXPECT_EQ(Pixels(view, QColor(0, 255, 255)), 0);
}

// A log replaced under the window is indexed again and shown from its first line: the
// line shown was the old log's.
TEST_F(EventsLogWindow, AnOutsideEditIsIndexedAgainAndAppendedLinesShowAtTheNextRepaint) {
    WriteLog(EventsLogPath, 50);
    LatestRollLine = 40;
    frmEventsLog* w = Open();
    w->Refresh();
    EXPECT_EQ(w->LineCount, 50);
    EXPECT_EQ(LatestRollLine, 40);
    {
        // Another program's log of its own over it; the index stays behind.
        std::ofstream other(EventsLogPath, std::ios::binary);
        for (int k = 1; k <= 120; ++k) other << "other " << k << "\r\n";
    }
    w->Refresh();
    EXPECT_EQ(w->LineCount, 120);
    EXPECT_EQ(LatestRollLine, 1);
    EXPECT_EQ(w->vsbEventsLog->maximum(), 120);
    EXPECT_EQ(w->vsbEventsLog->value(), 1);
    // During Hyper-Drive a repaint comes at most every 50 ms.
    InstallEventsLogWindowCalls(Windows());
    ScopedFakeClock clock;
    HyperDrive = true;
    w->Refresh();
    ASSERT_TRUE(AppendEventsLog("Roll #13 (1, 1):  2"));
    ASSERT_TRUE(AppendEventsLog("    Ann won 10"));  // held by the writer for a moment
    Windows().RefreshEventsLogWindow();
    EXPECT_EQ(w->LineCount, 120);
    clock.clock.Advance(50);
    Windows().RefreshEventsLogWindow();
    EXPECT_EQ(w->LineCount, 122);
    HyperDrive = false;
}

// With the latest roll kept on top, the window opens on the latest roll's line whatever
// became of the log and its index while the program was away: the log moved away and
// its index kept, the index deleted and the log kept, the log replaced by a longer one.
TEST_F(EventsLogWindow, OpensOnTheLatestRollAfterTheLogWasMovedDeletedOrReplaced) {
    struct Case {
        const char* name;
        void (*apply)(const fs::path& dir);
    };
    // clang-format off
    const Case cases[] = {
        {"log moved away", [](const fs::path& dir) {
             fs::rename(EventsLogPath, dir / "kept.txt"); }},
        {"index deleted",  [](const fs::path&) { fs::remove(EventsLogIndexPath()); }},
        {"log replaced by a longer one", [](const fs::path&) {
             std::string other;
             for (int k = 1; k <= 40; ++k)
                 other += "Roll #" + std::to_string(k) + " (1, 2):  3\r\n    other line\r\n";
             std::ofstream(EventsLogPath, std::ios::binary) << other; }},
    };
    // clang-format on
    Sit(1, "Ann");
    ShooterBetRule = 0;
    EventsLogOn = LogRolls = LogBetsWon = LogBetsLost = true;
    KeepLatestRollOnTop = true;
    auto roll = [](int d1, int d2) {
        Bets[1][K(BetKind::Field)] = Money::Units(5);
        ManualRollPending = true;
        ManualDie1 = d1;
        ManualDie2 = d2;
        RollDice();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(EventsLogPath);
        fs::remove(EventsLogIndexPath());
        for (int i = 0; i < 6; ++i) roll(1 + i % 3, 2);
        ResetEventsLogState();  // the program's exit, then the files changed meanwhile
        c.apply(dir_);
        for (int i = 0; i < 3; ++i) roll(2, 2);
        frmEventsLog* w = Open();
        w->Refresh();
        // The log's last roll header, with lines after it.
        const std::string log = EventsLogText();
        const std::size_t header = log.rfind("\n Roll #") + 1;
        ASSERT_NE(header, 0u) << log;
        const std::size_t header_end = log.find("\r\n", header);
        ASSERT_LT(header_end + 2, log.size()) << log;
        EXPECT_EQ(LatestRollLine, std::count(log.begin(), log.begin() + header, '\n') + 1) << log;
        EXPECT_EQ(ReadEventsLogLines(LatestRollLine, 1),
                  std::vector<std::string>{log.substr(header, header_end - header)});
        EXPECT_EQ(w->vsbEventsLog->value(), EventsLogBarValue(LatestRollLine, w->LineCount));
        delete w;
    }
}

// A roll that finds the log in a folder it may not write in makes the log Inactive: the
// open window's switch shows it at once.
TEST_F(EventsLogWindow, ALogARollMadeInactiveShowsItsSwitchOff) {
    InstallEventsLogWindowCalls(Windows());
    fs::create_directories(dir_ / "logs");
    EventsLogPath = (dir_ / "logs" / "events.txt").string();
    EventsLogOn = LogRolls = true;
    frmEventsLog* w = Open();
    ASSERT_EQ(w->cmdRecordEvents->text().toStdString(), LanguageText(157));
    Sit(1, "Ann");
    ShooterBetRule = 0;
    Boxes().Expect(LanguageText(UiText::kEventsLogSwitchedOff), MsgResultCode::Ok);
    {
        const ReadOnlyFolder logs(dir_ / "logs");
        ManualRollPending = true;
        ManualDie1 = 2;
        ManualDie2 = 3;
        RollDice();
    }
    EXPECT_FALSE(EventsLogOn);
    EXPECT_EQ(w->cmdRecordEvents->text().toStdString(), LanguageText(158));
    EXPECT_EQ(w->cmdRecordEvents->palette().color(QPalette::Button), QColor(235, 235, 235));
}

// A roll that finds the log full makes it Inactive with one box, which names the
// window's own commands for another log as its menus show them in every language; File >
// New then starts a log that begins by saying which rolls it lacks.
TEST_F(EventsLogWindow, AFullLogIsToldOnceWithTheWindowsCommandsAndNewStartsAnother) {
    InstallEventsLogWindowCalls(Windows());
    EventsLogOn = LogRolls = KeepLatestRollOnTop = true;
    const std::int64_t end = FillEventsLogUpTo(200);  // room for a few roll lines
    ASSERT_GT(end, 0);
    LatestRollLine = 2;  // the view starts after the log's first, long line
    frmEventsLog* w = Open();
    ASSERT_EQ(w->LineCount, 2);
    Sit(1, "Ann");
    ShooterBetRule = 0;
    Boxes().Expect("The events log could not be written", MsgResultCode::Ok);
    int rolls = 0;
    while (Boxes().Shown().empty() && rolls < 20) {
        ++rolls;
        ManualRollPending = true;
        ManualDie1 = 1 + rolls % 6;
        ManualDie2 = 3;
        RollDice();
    }
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_NE(Boxes().Shown()[0].text.find(LanguageText(UiText::kEventsLogFull)),
              std::string::npos);
    EXPECT_FALSE(EventsLogOn);
    EXPECT_EQ(w->cmdRecordEvents->text().toStdString(), LanguageText(158));
    EXPECT_EQ(w->cmdRecordEvents->palette().color(QPalette::Button), QColor(235, 235, 235));
    EXPECT_GT(w->LineCount, 2) << "the rolls that fitted are shown";
    auto plain = [](const QAction* a) {
        std::string text = a->text().toStdString();
        text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
        if (text.size() > 4 && text.substr(text.size() - 4) == " ...") text.resize(text.size() - 4);
        return text;
    };
    for (UiLanguage = 0; UiLanguage < kLanguageCount; ++UiLanguage) {
        SCOPED_TRACE(UiLanguage);
        w->SetLanguageCaptions();
        const std::string told = LanguageText(UiText::kEventsLogFull);
        EXPECT_NE(told.find(plain(w->mnuFile) + " > " + plain(w->mnuNew)), std::string::npos)
            << told;
        EXPECT_NE(told.find(plain(w->mnuSaveAs)), std::string::npos) << told;
    }
    UiLanguage = 0;
    // New on the full default log, which it is not kept: the next roll, once the log is
    // Active again, goes to a new log after the line that names the rolls missing.
    Boxes().Expect("This log needs to be re-named", MsgResultCode::No);
    w->mnuNew->trigger();
    QTest::mouseClick(w->cmdRecordEvents, Qt::LeftButton);
    EXPECT_TRUE(EventsLogOn);
    ManualRollPending = true;
    ManualDie1 = ManualDie2 = 2;
    RollDice();
    const std::string log = EventsLogText();
    EXPECT_EQ(log.rfind("Events of roll", 0), 0u) << log;
    EXPECT_NE(
        log.find(" are not in this log: Log full\r\n Roll #" + std::to_string(rolls + 1) + ":"),
        std::string::npos)
        << log;
    EXPECT_EQ(Boxes().Shown().size(), 2u);
    EXPECT_EQ(Boxes().Remaining(), 0u);
}

TEST_F(EventsLogWindow, TheSwitchTheKindsAndTheFontCommands) {
    frmEventsLog* w = Open();
    EXPECT_EQ(w->cmdRecordEvents->text().toStdString(), LanguageText(158));
    QTest::mouseClick(w->cmdRecordEvents, Qt::LeftButton);
    EXPECT_TRUE(EventsLogOn);
    EXPECT_EQ(w->cmdRecordEvents->text().toStdString(), LanguageText(157));
    EXPECT_EQ(w->cmdRecordEvents->palette().color(QPalette::Button), QColor(0, 255, 0));
    {
        // Flat green inside its edge, above and below the caption, corner to corner.
        const QImage face = w->cmdRecordEvents->grab().toImage();
        const int h = face.height(), wide = face.width();
        for (int x = 3; x < wide - 3; ++x)
            for (int y : {3, h - 4})
                ASSERT_EQ(face.pixelColor(x, y), QColor(0, 255, 0)) << x << "," << y;
    }
    w->mnuDeselectAllEvents->trigger();
    EXPECT_FALSE(LogRolls || LogBetsWon || LogBankrollChanges);
    w->mnuRecordKind[4]->trigger();
    EXPECT_TRUE(LogCheckStackChanges);
    EXPECT_TRUE(w->mnuRecordKind[4]->isChecked());
    w->mnuKeepLatestRollOnTop->trigger();
    EXPECT_TRUE(KeepLatestRollOnTop);
    EXPECT_TRUE(EventsLogOn);  // the kinds leave the switch alone
    // Smaller stops at 2 points; Larger has no limit; Normal is the windows' size.
    for (int i = 0; i < 20; ++i) w->mnuFontSize[0]->trigger();
    EXPECT_EQ(EventsLogFontSize, 2);
    EXPECT_TRUE(w->mnuFontSize[0]->isChecked());
    w->mnuFontSize[1]->trigger();
    EXPECT_EQ(EventsLogFontSize, FontSize);
    for (int i = 0; i < 30; ++i) w->mnuFontSize[2]->trigger();
    EXPECT_EQ(EventsLogFontSize, FontSize + 30);
    EXPECT_TRUE(w->mnuFontSize[2]->isChecked());
    w->mnuFontBold->trigger();
    EXPECT_EQ(EventsLogBold, -1);
    // The keys: Ctrl alone.
    w->mnuFontSize[1]->trigger();
    w->show();
    QApplication::setActiveWindow(w);
    QTest::keyClick(w, Qt::Key_Minus, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(w, Qt::Key_Minus, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(EventsLogFontSize, FontSize);
    QTest::keyClick(w, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(EventsLogFontSize, FontSize - 1);
    QTest::keyClick(w, Qt::Key_Equal, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(EventsLogFontSize, FontSize + 1);
    // A reload (a change of language or colours) keeps the marks from the settings.
    w->Form_Load();
    EXPECT_TRUE(w->mnuFontBold->isChecked());
    EXPECT_TRUE(w->mnuRecordKind[4]->isChecked());
    EXPECT_FALSE(w->mnuRecordKind[0]->isChecked());
    EXPECT_TRUE(EventsLogOn);
}

TEST_F(EventsLogWindow, TheSearchIgnoresCaseWrapsAndSaysWhenNothingHoldsTheText) {
    std::ofstream(EventsLogPath, std::ios::binary)
        << "Roll #1:  7\r\nAnn wins\r\nRoll #2:  11\r\nBob LOSES\r\nRoll #3:  4\r\n";
    LatestRollLine = 1;
    frmEventsLog* w = Open();
    w->Refresh();
    MsgInput = "100000";  // as a buy-in's box left it
    Boxes().Expect("Enter the text you'd like to find.", MsgResultCode::Ok, "roll");
    w->mnuFind_Click();
    EXPECT_EQ(LatestRollLine, 3);
    w->mnuFindNext_Click();
    EXPECT_EQ(LatestRollLine, 5);
    w->mnuFindNext_Click();  // round the end
    EXPECT_EQ(LatestRollLine, 1);
    w->mnuFindPrevious_Click();  // back round the start
    EXPECT_EQ(LatestRollLine, 5);
    Boxes().Expect("Enter the text", MsgResultCode::Ok, "Loses");
    w->mnuFind_Click();
    EXPECT_EQ(LatestRollLine, 4);
    EXPECT_EQ(w->SearchText, "loses");
    // Only the top line holds it: found after every other line, the view stays.
    w->Find(1);
    EXPECT_EQ(LatestRollLine, 4);
    Boxes().Expect("Enter the text", MsgResultCode::Ok, "craps");
    Boxes().Expect("Text not found.", MsgResultCode::Ok);
    w->mnuFind_Click();
    ASSERT_FALSE(Boxes().Shown().empty());
    EXPECT_EQ(Boxes().Shown().back().help_id, 303);
    EXPECT_EQ(LatestRollLine, 4);
    Boxes().Expect("Enter the text", MsgResultCode::Cancel, "ann");
    w->mnuFind_Click();
    EXPECT_EQ(w->SearchText, "craps");
    EXPECT_EQ(Boxes().Remaining(), 0u);
    // Each Find box starts with the last search as typed, the first one empty.
    std::vector<std::string> started;
    for (const platform::MessageRequest& box : Boxes().Shown())
        if (box.title == "Find") started.push_back(box.input);
    EXPECT_EQ(started, (std::vector<std::string>{"", "roll", "Loses", "craps"}));
}

TEST_F(EventsLogWindow, NewOpenAndSaveAs) {
    WriteLog(EventsLogPath, 40);
    const std::string other = AppPath + "other.txt";
    WriteLog(other, 5, "other ");
    LatestRollLine = 30;
    frmEventsLog* w = Open();
    w->Refresh();
    // Open a shorter log: shown from line 1 with an index of its own.
    AnswerFileDialog(other);
    w->mnuOpen_Click();
    EXPECT_EQ(EventsLogPath, other);
    EXPECT_EQ(w->windowTitle().toStdString(), LanguageText(163) + " (other.txt)");
    EXPECT_EQ(LatestRollLine, 1);
    EXPECT_EQ(w->LineCount, 5);
    // Save As moves the log; the view stays where it was, the index still matches.
    LatestRollLine = 3;
    w->Refresh();
    const std::string kept = AppPath + "kept.txt";
    AnswerFileDialog(kept);
    w->mnuSaveAs_Click();
    EXPECT_EQ(EventsLogPath, kept);
    EXPECT_FALSE(fs::exists(other));
    EXPECT_TRUE(EventsLogIndexIsValid());
    EXPECT_EQ(LatestRollLine, 3);
    // New on a log of another name asks nothing, keeps the file, starts the default log.
    w->mnuNew_Click();
    EXPECT_TRUE(fs::exists(kept));
    EXPECT_EQ(EventsLogPath, AppPath + "Events Log.txt");
    EXPECT_FALSE(fs::exists(EventsLogPath));
    EXPECT_EQ(w->windowTitle().toStdString(), LanguageText(163));
    EXPECT_EQ(w->LineCount, 0);
    // New on the default log asks first: Cancel keeps it, No deletes it.
    WriteLog(EventsLogPath, 3);
    w->Refresh();
    Boxes().Expect("This log needs to be re-named", MsgResultCode::Cancel);
    w->mnuNew_Click();
    EXPECT_TRUE(fs::exists(EventsLogPath));
    EXPECT_EQ(w->LineCount, 3);
    Boxes().Expect("This log needs to be re-named", MsgResultCode::No);
    w->mnuNew_Click();
    EXPECT_FALSE(fs::exists(EventsLogPath));
    EXPECT_FALSE(fs::exists(EventsLogIndexPath()));
    // A cancelled file dialog changes nothing.
    WriteLog(EventsLogPath, 3);
    w->Refresh();
    AnswerFileDialog("");
    w->mnuOpen_Click();
    EXPECT_EQ(EventsLogPath, AppPath + "Events Log.txt");
    EXPECT_EQ(w->LineCount, 3);
    EXPECT_EQ(Boxes().Remaining(), 0u);
}

// The page count comes from the lines a page holds: 76 on the test printer.
TEST_F(EventsLogWindow, ThePrintoutAsksWithTheCountsThenPrintsEveryLineUnderItsHead) {
    RecordingPrinter printer;
    platform::ReplacePrinter(&printer);
    PrintDateOverride = "16-Dec-26, 10:00:00";
    frmEventsLog* w = Open();
    Boxes().Expect("There are no logged events to print.", MsgResultCode::Ok);
    w->mnuPrint_Click();
    for (const auto& [lines, pages] : {std::pair{76, 1}, std::pair{77, 2}}) {
        SCOPED_TRACE(lines);
        WriteLog(EventsLogPath, lines, "Roll #");
        w->Refresh();
        printer.ops.clear();
        Boxes().Expect("Number of lines:  " + std::to_string(lines) +
                           "\r\rNumber of pages:  " + std::to_string(pages),
                       MsgResultCode::No);
        w->mnuPrint_Click();
        EXPECT_TRUE(printer.ops.empty());
    }
    std::ofstream(EventsLogPath, std::ios::binary)
        << "New session started\r\n   Roll #1:  7\r\nAnn wins 10 on the Field\r\n";
    w->Refresh();
    Boxes().Expect("Number of lines:  3", MsgResultCode::Yes);
    w->mnuPrint_Click();
    ASSERT_TRUE(printer.ended);
    EXPECT_TRUE(Boxes().Shown().back().style_flags & MsgStyle::ButtonYes);
    EXPECT_FALSE(Boxes().Shown().back().style_flags & MsgStyle::InputBox);
    std::vector<RecordingPrinter::Op> texts;
    for (const auto& op : printer.ops)
        if (op.kind == "text" && !op.text.empty()) texts.push_back(op);
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_EQ(texts[0].text, "Marlowen Events Log");
    EXPECT_EQ(texts[0].points, 15);
    EXPECT_EQ(texts[0].x, (12240 - 1900) / 2);
    EXPECT_EQ(texts[1].text, "1");
    EXPECT_EQ(texts[1].x, 12240 - 100 - 100);
    EXPECT_EQ(texts[2].text, "16-Dec-26, 10:00:00");
    EXPECT_EQ(texts[3].text, "Events log file:  Events Log.txt");
    const std::int32_t blue = 0xFF0000;
    EXPECT_EQ(texts[4].text, "New session started");
    EXPECT_EQ(texts[4].color, blue);
    EXPECT_EQ(texts[5].text, "   Roll #1:  7");
    EXPECT_EQ(texts[5].color, blue);
    EXPECT_EQ(texts[6].color, 0);
    EXPECT_EQ(texts[6].x, 100);
    EXPECT_EQ(texts[6].points, 9);
    PrintDateOverride.clear();
}

TEST_F(EventsLogWindow, CaptionsFollowTheLanguageAndAnUnknownOneLeavesThem) {
    struct Case {
        int language;
        const char* file;
        const char* shooter;
        const char* smaller;
    };
    const Case cases[] = {
        {0, "&File", "&Shooter changes", "&Smaller\tCtrl -"},
        {1, "&Archivo", "Cambios de tirador", "Más &pequeño\tCtrl -"},
        {2, "&Datei", "&Shooter ändert ", "&Kleiner\tCtrl -"},
        {3, "&Fil", "Changements de shooter", "Plus &petit\tCtrl -"},
        {4, "Dosya", "Atici degisiklikleri", "&Daha küçük\tCtrl -"},
        {5, "&File", "&Shooter changes", "&Più piccoli\tCtrl -"},
    };
    frmEventsLog* w = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        UiLanguage = c.language;
        w->Form_Load();
        EXPECT_EQ(w->mnuFile->text(), QString::fromUtf8(c.file));
        EXPECT_EQ(w->mnuRecordKind[6]->text(), QString::fromUtf8(c.shooter));
        EXPECT_EQ(w->mnuFontSize[0]->text(), QString::fromUtf8(c.smaller));
        EXPECT_EQ(w->windowTitle().toStdString(), LanguageText(163));
    }
    UiLanguage = 9;
    w->SetLanguageCaptions();
    EXPECT_EQ(w->mnuFile->text(), "&File");
    UiLanguage = 0;
}

// The place the window had is kept for the game file.
TEST_F(EventsLogWindow, ClosingKeepsThePlaceForTheGameFile) {
    frmEventsLog* w = Open();
    EXPECT_TRUE(EventsLogWindowOpen);
    w->show();
    w->move(120, 90);
    QApplication::processEvents();
    w->close();
    QApplication::processEvents();
    EXPECT_FALSE(EventsLogWindowOpen);
    EXPECT_EQ(frmEventsLog::Instance(), nullptr);
    EXPECT_GT(EventsLogWindowWidth, 0);
    EXPECT_GT(EventsLogWindowHeight, 0);
}

}  // namespace
}  // namespace marlowen::testing
