// Printouts as the program makes them on a machine whose only printer is "PDF file": a
// printout answered No leaves no file; each one answered Yes is a new file in the program's
// folder, named after the printout, whose path the user is told, and no printout is ever
// written over an earlier one.
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/window_registry_qt.h"
#include "dice/roll_files.h"
#include "files/frmHotKeys.h"
#include "files/hotkeys.h"
#include "game/events_log.h"
#include "game/state.h"
#include "game/table_fixture.h"
#include "platform/qt/qt_platform.h"
#include "rollfiles/frmDiceRollFiles.h"
#include "stats/logs/frmEventsLog.h"
#include "stats/summary/frmSummary.h"
#include "support/test_support.h"
#include "ui/message.h"

namespace marlowen::testing {
namespace {

namespace fs = std::filesystem;

class Printouts : public TableTest {
  protected:
    void TearDown() override {
        if (frmDiceRollFiles* w = frmDiceRollFiles::Instance()) delete w;
        if (frmEventsLog* w = frmEventsLog::Instance()) delete w;
        CloseDiceRollFile();
        QApplication::processEvents();
        TableTest::TearDown();
    }
};

// One printout: the window it comes from, opened once; its questions, the last one
// ("Confirm ready to print?" or the page count) answered `last`; and its command.
struct Printout {
    const char* file;  // the first PDF's name
    std::function<void()> open;
    std::function<void(std::int32_t last)> questions;
    std::function<void()> print;
};

TEST_F(Printouts, EachIsANewFileMadeOnlyOnceConfirmed) {
    if (platform::CurrentPrinterName() != platform::kPdfPrinterName)
        GTEST_SKIP() << "a real printer is set up";
    frmSummary* summary = nullptr;
    frmHotKeys* hot_keys = nullptr;
    const Printout printouts[] = {
        {"Marlowen Summary",
         [&] {
             summary = new frmSummary;
             summary->setAttribute(Qt::WA_DeleteOnClose, false);
             summary->show();
         },
         [](std::int32_t last) { Boxes().Expect("Confirm ready to print?", last); },
         [&] { summary->mnuPrint_Click(); }},
        {"Marlowen Dice Roll File",
         [&] {
             const std::string rolls = AppPath + "print.rol";
             std::ofstream(rolls, std::ios::binary) << std::string("\x24\x68\xd8", 3);
             ASSERT_TRUE(OpenDiceRollFile(rolls));
             ShowWindowByName("frmDiceRollFiles", false);
         },
         [](std::int32_t last) {
             Boxes().Expect("print all rolls", MsgResultCode::Yes);
             Boxes().Expect("left to right then top to bottom", MsgResultCode::No);
             Boxes().Expect("Number of rolls to be printed: 3", last);
         },
         [] { frmDiceRollFiles::Instance()->cmdPrint_Click(); }},
        {"Marlowen Events Log",
         [&] {
             std::ofstream(EventsLogPath, std::ios::binary) << "New session started\r\n";
             ShowWindowByName("frmEventsLog", false);
             frmEventsLog::Instance()->Refresh();
         },
         [](std::int32_t last) { Boxes().Expect("Number of pages:  1", last); },
         [] { frmEventsLog::Instance()->mnuPrint_Click(); }},
        {"Hot-keys",
         [&] {
             HotKeys.assign(1, HotKeyRecord{});
             HotKeys.push_back({"A", "1.bet", "row 1"});
             HotKeyCount = 1;
             hot_keys = new frmHotKeys;
             hot_keys->show();
         },
         [](std::int32_t last) { Boxes().Expect("Confirm ready to print?", last); },
         [&] { hot_keys->mnuPrint_Click(); }},
    };
    for (const Printout& p : printouts) {
        SCOPED_TRACE(p.file);
        p.open();
        QApplication::processEvents();
        const fs::path first = fs::path(AppPath) / (std::string(p.file) + ".pdf");
        const fs::path second = fs::path(AppPath) / (std::string(p.file) + " 2.pdf");
        // No to the last question: nothing is made.
        p.questions(MsgResultCode::No);
        p.print();
        EXPECT_FALSE(fs::exists(first));
        // Yes: the printout, and where it went.
        p.questions(MsgResultCode::Yes);
        Boxes().Expect("The printout was saved as a PDF file:\r\r" + first.string(),
                       MsgResultCode::Ok);
        p.print();
        ASSERT_TRUE(fs::exists(first));
        const auto size = fs::file_size(first);
        const auto written = fs::last_write_time(first);
        // Yes again: a second file, the first as it was.
        p.questions(MsgResultCode::Yes);
        Boxes().Expect("The printout was saved as a PDF file:\r\r" + second.string(),
                       MsgResultCode::Ok);
        p.print();
        EXPECT_TRUE(fs::exists(second));
        EXPECT_EQ(fs::file_size(first), size);
        EXPECT_EQ(fs::last_write_time(first), written);
        EXPECT_EQ(Boxes().Remaining(), 0u);
    }
    delete summary;
    delete hot_keys;
}

}  // namespace
}  // namespace marlowen::testing
