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
    RollTotalsWindows.count = 2;
    RollTotalsWindows.owned = true;
    RollTotalsWindows.place.top = 1500;
    RollTotalsWindows.place.left = 2400;
    RollTotalsWindows.place.height = 9156;
    RollTotalsWindows.place.width = 11784;
    RollTotalsDisplay = 3;
    RollTotalsWindows.layout_width = 900;
    RollTotalsWindows.layout_height = 700;
    RollTotalsWindows.hscroll = 12;
    RollTotalsWindows.vscroll = 34;
    RollTotalsShowSkew = true;
    RollFreqsWindows.count = 1;
    RollFreqsWindows.place.top = 300;
    RollFreqsWindows.place.left = 600;
    RollFreqsWindows.place.height = 6000;
    RollFreqsWindows.place.width = 9000;
    RollFreqsEvent = 33;
    RollFreqsWindows.layout_width = 640;
    RollFreqsWindows.layout_height = 480;
    RollFreqsWindows.hscroll = 5;
    RollFreqsWindows.vscroll = 6;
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
    EXPECT_EQ(RollTotalsWindows.vscroll, 34);
    EXPECT_TRUE(RollTotalsShowSkew);
    EXPECT_EQ(RollTotalsWindows.place.left, 2400.0F);
    EXPECT_EQ(RollFreqsEvent, 33);
    EXPECT_TRUE(RollFreqsShowSkew);
    EXPECT_EQ(RollsColumns, 17);
    // The counts are each window's own: opening a game leaves them to the windows.
    EXPECT_EQ(RollTotalsWindows.count, 0);
    RollTotalsWindows.count = 2;
    RollTotalsWindows.owned = true;
    RollFreqsWindows.count = 1;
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
