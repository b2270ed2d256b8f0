// The one printer choice of every printout, on a machine whose only printer is "PDF file":
// a printout's file is made only when its document begins, under a name no earlier
// printout holds, is gone again when the document is dropped, and is told once sent.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/qt/printer_qt.h"
#include "platform/qt/qt_platform.h"
#include "support/recording_printer.h"

namespace marlowen::platform {
namespace {

namespace fs = std::filesystem;

class PrinterChoice : public ::testing::Test {
  protected:
    void SetUp() override {
        if (CurrentPrinterName() != kPdfPrinterName) GTEST_SKIP() << "a real printer is set up";
        folder_ = fs::temp_directory_path() / ("marlowen-printer-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override {
        ReplacePrinter(nullptr);
        std::error_code error;
        fs::remove_all(folder_, error);
    }
    // One page with a line of text, sent; the file it went to.
    static std::string PrintPage(Printer& p) {
        EXPECT_TRUE(p.BeginDocument());
        p.Print("Marlowen Summary", true);
        EXPECT_TRUE(p.EndDocument());
        return p.WrittenFile();
    }
    std::size_t Files() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
    }
    fs::path folder_;
};

TEST_F(PrinterChoice, APrintoutsFileIsMadeWhenItPrintsAndNeverOverAnEarlierOne) {
    const ChosenPrinter printer = ChoosePrinter(folder_.string() + "/", "Marlowen Summary");
    // Laying the page out needs no document and makes no file.
    printer->SetFont("Arial", 9);
    EXPECT_GT(printer->TextWidth("Roll #1"), 0);
    EXPECT_GT(printer->TextHeight(" "), 0);
    EXPECT_GT(printer->PageHeight(), 10000);
    EXPECT_EQ(Files(), 0u);
    // A dropped document leaves nothing behind.
    ASSERT_TRUE(printer->BeginDocument());
    EXPECT_TRUE(fs::exists(folder_ / "Marlowen Summary.pdf"));
    printer->AbortDocument();
    EXPECT_EQ(Files(), 0u);
    EXPECT_EQ(printer->WrittenFile(), "");
    // Each printout sent is a new file; the earlier one stays as it was.
    const std::string first = PrintPage(*printer);
    EXPECT_EQ(first, (folder_ / "Marlowen Summary.pdf").string());
    const auto size = fs::file_size(first);
    EXPECT_GT(size, 500u);
    std::ofstream(folder_ / "Marlowen Summary 2.pdf") << "a file of the user's";
    const ChosenPrinter again = ChoosePrinter(folder_.string(), "Marlowen Summary");
    EXPECT_EQ(PrintPage(*again), (folder_ / "Marlowen Summary 3.pdf").string());
    EXPECT_EQ(PrintPage(*printer), (folder_ / "Marlowen Summary 4.pdf").string());
    EXPECT_EQ(fs::file_size(first), size);
    EXPECT_EQ(fs::file_size(folder_ / "Marlowen Summary 2.pdf"), 20u);
}

TEST_F(PrinterChoice, AFolderThatCannotTakeThePrintoutRefusesTheDocument) {
    const ChosenPrinter printer = ChoosePrinter((folder_ / "gone").string(), "CheckStacks");
    EXPECT_FALSE(printer->BeginDocument());
    EXPECT_EQ(printer->WrittenFile(), "");
    EXPECT_FALSE(fs::exists(folder_ / "gone"));
}

// The printer put in place serves every printout chosen after it, until it is taken back.
TEST_F(PrinterChoice, AReplacedPrinterServesEveryPrintout) {
    testing::RecordingPrinter recording;
    ReplacePrinter(&recording);
    for (const char* printout : {"Marlowen Summary", "CheckStacks", "Hot-keys"}) {
        const ChosenPrinter printer = ChoosePrinter(folder_.string(), printout);
        EXPECT_EQ(&*printer, &recording) << printout;
    }
    ReplacePrinter(nullptr);
    const ChosenPrinter own = ChoosePrinter(folder_.string(), "Hot-keys");
    EXPECT_NE(dynamic_cast<QtPrinter*>(&*own), nullptr);
}

}  // namespace
}  // namespace marlowen::platform
