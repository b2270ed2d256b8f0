// The bankroll and checkstacks windows' settings in the game file: every one comes back
// (the places from the program's own default game, which keeps the window layout),
// and the file saved again is the same file; auto-print never comes back on.
#include <gtest/gtest.h>

#include "files/files_fixture.h"
#include "stats/bankroll/state.h"

namespace marlowen {
namespace {

using testing::Boxes;
using testing::FilesTest;

void SetWindowSettings() {
    BankrollGraphPlotType = 1;
    BankrollGraphRefLines = true;
    BankrollGraphStyle = 2;
    BankrollGraphScale = Money::Units(4);
    BankrollGraphBaseScale = Money::Units(2);
    BankrollGraphOrigin = Money::Units(1350);
    BankrollWindows.place.top = 1200;
    BankrollWindows.place.left = 2400;
    BankrollWindows.place.height = 7000;
    BankrollWindows.place.width = 9000;
    CheckStacksWindows.place.top = 300;
    CheckStacksWindows.place.left = 600;
    CheckStacksWindows.place.height = 5000;
    CheckStacksWindows.place.width = 4000;
    CheckStacksShowZero = -1;
    CheckStacksWindows.vscroll = 17;
    CheckStacksProportional = 1;
    CheckStacksFontSize = 12;
    CheckStacksItalic = -1;
    CheckStacksBold = -1;
}

TEST_F(FilesTest, TheWindowsSettingsComeBackFromTheDefaultGameByteForByte) {
    Seat(1, "Ann");
    SetWindowSettings();
    Save(Path("default.crp"));
    const std::vector<std::uint8_t> first = Read(Path("default.crp"));
    ResetGameModel();
    AppPath = dir_.string() + "/";
    RollHistoryPath = AppPath + "current roll history.rol";
    Boxes().Clear();
    ASSERT_TRUE(OpenGame(Path("default.crp"))) << LastError;
    EXPECT_EQ(BankrollGraphPlotType, 1);
    EXPECT_TRUE(BankrollGraphRefLines);
    EXPECT_EQ(BankrollGraphScale, Money::Units(4));
    EXPECT_EQ(BankrollGraphBaseScale, Money::Units(2));
    EXPECT_EQ(BankrollWindows.place.left, 2400);
    EXPECT_EQ(BankrollWindows.place.width, 9000);
    EXPECT_EQ(CheckStacksWindows.place.top, 300);
    EXPECT_EQ(CheckStacksWindows.vscroll, 17);
    EXPECT_EQ(CheckStacksProportional, 1);
    EXPECT_EQ(CheckStacksFontSize, 12);
    EXPECT_EQ(CheckStacksItalic, -1);
    Save(Path("default.crp"));
    const std::vector<std::uint8_t> second = Read(Path("default.crp"));
    ASSERT_EQ(first.size(), second.size());
    // The roll-history copy's stamp (record 20) is remade by every save.
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (i / kRecordBytes == 19) continue;
        ASSERT_EQ(first[i], second[i])
            << "record " << i / kRecordBytes + 1 << " byte " << i % kRecordBytes;
    }
}

TEST_F(FilesTest, AutoPrintIsKeptButNeverTakenBack) {
    Seat(1, "Ann");
    BankrollGraphAutoPrint = true;
    Save(Path("a.crp"));
    EXPECT_NE(Read(Path("a.crp"))[451 * kRecordBytes + 4 * 34], 0);
    Boxes().Clear();
    ASSERT_TRUE(OpenGame(Path("a.crp"))) << LastError;
    EXPECT_FALSE(BankrollGraphAutoPrint);
}

}  // namespace
}  // namespace marlowen
