// What the game file keeps of the roll windows: every cell a real setting, each
// where the file's layout puts it, and back byte for byte.
#include <gtest/gtest.h>

#include <cstring>

#include "files/files_fixture.h"
#include "game/defaults.h"
#include "stats/rolls/state.h"

namespace marlowen {
namespace {

using testing::FilesTest;

TEST_F(FilesTest, TheRollWindowsSettingsComeBackWhereTheyStand) {
    RollTotalsWindowCount = 2;
    RollTotalsWindowOwned = true;
    RollTotalsWindowTop = 1500;
    RollTotalsWindowLeft = 2400;
    RollTotalsWindowHeight = 9156;
    RollTotalsWindowWidth = 11784;
    RollTotalsDisplay = 3;
    RollTotalsHScrollMax = 900;
    RollTotalsVScrollMax = 700;
    RollTotalsHScroll = 12;
    RollTotalsVScroll = 34;
    RollTotalsShowSkew = true;
    RollFreqsWindowCount = 1;
    RollFreqsWindowTop = 300;
    RollFreqsWindowLeft = 600;
    RollFreqsWindowHeight = 6000;
    RollFreqsWindowWidth = 9000;
    RollFreqsEvent = 33;
    RollFreqsHScrollMax = 640;
    RollFreqsVScrollMax = 480;
    RollFreqsHScroll = 5;
    RollFreqsVScroll = 6;
    RollFreqsShowSkew = true;
    RollsRows = 2;
    RollsColumns = 17;
    const std::string path = Path("default.crp");
    Save(path);
    const std::vector<std::uint8_t> first = Read(path);
    auto single = [&](int record, int cell) {
        float v;
        std::memcpy(&v, first.data() + At(record, cell), 4);
        return v;
    };
    EXPECT_EQ(single(3, 20), -1.0F) << "open and owned";
    EXPECT_EQ(single(3, 21), 1500.0F);
    EXPECT_EQ(single(3, 24), 11784.0F);
    EXPECT_EQ(single(3, 26), 1.0F) << "one open, not owned";
    EXPECT_EQ(single(3, 30), 9000.0F);
    EXPECT_EQ(Cell(first, 449, 0, 4), 3);
    EXPECT_EQ(Cell(first, 449, 3, 4), 700);
    EXPECT_EQ(Cell(first, 449, 7, 4), -1);
    EXPECT_EQ(Cell(first, 452, 14, 4), 33);
    EXPECT_EQ(Cell(first, 452, 18, 4), 6);

    ResetGameModel();
    AppPath = dir_.string() + "/";
    SetDefaultGame();
    RollHistoryPath = AppPath + "current roll history.rol";
    ASSERT_TRUE(OpenGame(path)) << LastError;
    EXPECT_EQ(RollTotalsDisplay, 3);
    EXPECT_EQ(RollTotalsVScroll, 34);
    EXPECT_TRUE(RollTotalsShowSkew);
    EXPECT_EQ(RollTotalsWindowLeft, 2400.0F);
    EXPECT_EQ(RollFreqsEvent, 33);
    EXPECT_TRUE(RollFreqsShowSkew);
    EXPECT_EQ(RollsColumns, 17);
    // The counts are each window's own: opening a game leaves them to the windows.
    EXPECT_EQ(RollTotalsWindowCount, 0);
    RollTotalsWindowCount = 2;
    RollTotalsWindowOwned = true;
    RollFreqsWindowCount = 1;
    Save(path);
    std::vector<std::uint8_t> second = Read(path);
    // The roll-history copy's time stamp is made anew by each save.
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (i / kRecordBytes == 19) continue;
        ASSERT_EQ(first[i], second[i]) << "record " << i / kRecordBytes + 1;
    }
}

}  // namespace
}  // namespace marlowen
