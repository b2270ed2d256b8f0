// The game file: a full table saved, opened and saved again is the same file; the
// record layout sits where other programs expect it; the reader's mends; the refusals,
// which leave the table as it was.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <random>

#include "autobet/compiler/edit_text.h"
#include "betposs/selection.h"
#include "betposs/state.h"
#include "dice/state.h"
#include "files/files_fixture.h"
#include "files/table_password.h"
#include "game/bet_kinds.h"
#include "game/defaults.h"
#include "game/program_copy.h"
#include "game/window_calls.h"
#include "odds/state.h"
#include "rollfiles/state.h"
#include "stats/bets/state.h"
#include "stats/summary/state.h"
#include "table/draw/bet_drawing.h"
#include "table/sprites/state.h"
#include "table/window/centre_bets.h"
#include "table/window/table_state.h"
#include "ui/language.h"

namespace marlowen {
namespace {

using testing::Boxes;
using testing::FilesTest;

// Record 20 names the roll-history copy beside the game file and stamps it with the
// copy's time, which a second save remakes.
void ForgetRollHistoryStamp(std::vector<std::uint8_t>& b) {
    std::memset(b.data() + 19 * kRecordBytes + kPathTextBytes, ' ', kStampBytes);
}

// A named game keeps the open windows where they are; the program's own default game
// puts its saved window layout back. Both come back byte for byte.
TEST_F(FilesTest, AFullTableSavedOpenedAndSavedAgainIsTheSameFile) {
    for (const char* name : {"night.crp", "default.crp"}) {
        SCOPED_TRACE(name);
        ResetGameModel();
        AppPath = dir_.string() + "/";
        SetDefaultGame();
        RollHistoryPath = AppPath + "current roll history.rol";
        FillFullTable();
        const std::string path = Path(name);
        Save(path);
        std::vector<std::uint8_t> first = Read(path);
        ASSERT_EQ(first.size(), GameFileRecords(8, 26) * kRecordBytes);

        ResetGameModel();
        AppPath = dir_.string() + "/";
        SetDefaultGame();
        RollHistoryPath = AppPath + "current roll history.rol";
        Boxes().Clear();
        ASSERT_TRUE(OpenGame(path)) << LastError;
        EXPECT_EQ(PlayerName[5], "Ed");
        EXPECT_EQ(Bets[5][K(BetKind::PassLine)], Money::Units(50));
        EXPECT_EQ(CheckStackName[5][3], "  Rent money");
        EXPECT_EQ(ChipDropLog[26][4], -26);
        EXPECT_EQ(TablePassword, "s3cret!");
        // The store keeps line 1 at index 1.
        ASSERT_EQ(SeatScript[2].size(), 2u);
        EXPECT_EQ(SeatScript[2][1], "Bet 10 on the Pass Line");
        EXPECT_EQ(GameFilePath, std::string(name) == "default.crp" ? "" : path);
        Save(path);
        std::vector<std::uint8_t> second = Read(path);
        ForgetRollHistoryStamp(first);
        ForgetRollHistoryStamp(second);
        ASSERT_EQ(first.size(), second.size());
        for (std::size_t i = 0; i < first.size(); ++i)
            ASSERT_EQ(first[i], second[i])
                << "record " << i / kRecordBytes + 1 << " byte " << i % kRecordBytes;
        EXPECT_TRUE(Boxes().Shown().empty());
    }
}

TEST_F(FilesTest, RecordsSitAtTheirOffsets) {
    Seat(2, "Ann");
    Seat(5, "Bob");
    Payoff[0][2] = Money::Units(7);
    RollsSinceEvent[64] = 11;
    RollStats[44][90] = 5;
    ChipDropCount = 26;
    for (int k = 1; k <= 26; ++k) {
        ChipDropLog[k][0] = 2;
        ChipDropLog[k][1] = 43;
        ChipDropLog[k][2] = 1;
    }
    ChipDropLog[26][3] = 321;
    std::vector<std::uint8_t> b = BuildGameFile(Path("a.crp"));
    ASSERT_EQ(b.size(), 2008 * kRecordBytes);
    EXPECT_EQ(TextAt(b, 1).substr(0, 43), std::string(kGameFileHeader) + " ");
    EXPECT_EQ(Cell(b, 40, 8, 8), 70000) << "Payoff(2, 0)";
    EXPECT_EQ(Cell(b, 135, 0, 4), 11) << "RollsSinceEvent(64)";
    EXPECT_EQ(Cell(b, 132, 62, 4), 5) << "RollStats(44, 90), the last value of its section";
    EXPECT_EQ(Cell(b, 18, 0, 4), 2) << "PlayerCount";
    EXPECT_EQ(Cell(b, 460, 0, 8), 20000) << "seat 2's block";
    EXPECT_EQ(TextAt(b, 461).substr(0, 4), "Ann ");
    EXPECT_EQ(Cell(b, 1233, 0, 8), 50000) << "seat 5's block";
    EXPECT_EQ(Cell(b, 2006, 0, 4), 26) << "the chip-drop count";
    EXPECT_EQ(Cell(b, 2008, 3, 2), 321) << "the 26th entry opens the second entry record";
    // Unused cells are zeros: record 17 past its last cell, record 4 past the roll strip.
    for (int c = 13; c < 64; ++c) EXPECT_EQ(Cell(b, 17, c, 4), 0);
    for (int c = 5; c < 64; ++c) EXPECT_EQ(Cell(b, 4, c, 4), 0);
}

TEST_F(FilesTest, NoPlayersPutsTheChipDropLogAtRecord460) {
    std::vector<std::uint8_t> b = BuildGameFile(Path("a.crp"));
    EXPECT_EQ(b.size(), 460 * kRecordBytes);
    EXPECT_EQ(Cell(b, 18, 0, 4), 0);
}

// Each row changes cells of a saved file, opens it and reads one value back.
struct Mend {
    const char* name;
    std::int64_t record;
    int cell, width;
    std::int64_t stored;
    std::function<std::int64_t()> read;
    std::int64_t expected;
};

TEST_F(FilesTest, TheReaderMendsOutOfRangeValues) {
    auto whole = [](Money m) { return m.Raw(); };
    // Two seats, then the chip-drop count and its entry record.
    constexpr std::int64_t kChipEntries = 460 + 2 * 773 + 1;
    // clang-format off
    const Mend cases[] = {
        {"language 7",            27, 0, 8,  70000, [] { return std::int64_t{UiLanguage}; }, 0},
        {"font size 8",           27, 23, 8, 80000, [] { return std::int64_t{FontSize}; }, 9},
        {"font size 20",          27, 23, 8, 200000, [] { return std::int64_t{FontSize}; }, 13},
        {"info tip 5",            27, 24, 8, 50000, [] { return std::int64_t{InfoTipLevel}; }, 0},
        {"preserve sessions 5",   18, 57, 4, 5, [] { return std::int64_t{PreservePrevSessions}; }, 1},
        {"preserve stacks 5",     18, 56, 4, 5, [] { return std::int64_t{PreserveCheckstacks}; }, 0},
        {"first check 0",         33, 10, 8, 0, [] { return CheckValue[5].Raw(); }, 5000000},
        {"hot button 104",        33, 8, 8, 1040000, [] { return std::int64_t(HotButtonWidth); }, 104},
        {"hot button 129.9",      33, 8, 8, 1299000, [] { return std::int64_t(HotButtonWidth); }, 90},
        {"hot button 104.0001",   33, 8, 8, 1040001, [] { return std::int64_t(HotButtonWidth); }, 90},
        {"hot button 130",        33, 8, 8, 1300000, [] { return std::int64_t(HotButtonWidth); }, 130},
        {"hot button 103",        33, 8, 8, 1030000, [] { return std::int64_t(HotButtonWidth); }, 90},
        {"hot button 500",        33, 8, 8, 5000000, [] { return std::int64_t(HotButtonWidth); }, 130},
        {"key-in kind 105",       452, 4, 4, 105, [] { return std::int64_t(std::stoi(TableEntryBox.Tag)); }, 105},
        {"key-in kind 108",       452, 4, 4, 108, [] { return std::int64_t(std::stoi(TableEntryBox.Tag)); }, 1},
        {"key-in checkstack 203", 452, 4, 4, 203, [] { return std::int64_t(std::stoi(TableEntryBox.Tag)); }, 203},
        {"key-in slot 300",       452, 4, 4, 300, [] { return std::int64_t(std::stoi(TableEntryBox.Tag)); }, 1},
        {"key-in kind 104",       452, 4, 4, 104, [] { return std::int64_t(std::stoi(TableEntryBox.Tag)); }, 104},
        {"status box size 9",     452, 7, 4, 9, [] { return std::int64_t{StatusBoxSize}; }, 2},
        {"graph scale 0",         456, 0, 8, 0, [&] { return whole(BankrollGraphScale); }, 2000},
        {"graph scale 3",         456, 0, 8, 30000, [&] { return whole(BankrollGraphScale); }, 40000},
        {"base scale 7",          456, 1, 8, 70000, [&] { return whole(BankrollGraphBaseScale); }, 100000},
        {"auto-roll 301.5",       456, 3, 8, 3015000, [&] { return whole(AutoRollDelay); }, 3000000},
        {"auto-roll -2",          456, 3, 8, -20000, [&] { return whole(AutoRollDelay); }, 0},
        {"adjust amount 0 at -5", 460 + 772, 4, 8, -50000, [] { return AdjustAmount[1][0].Raw(); }, 50000},
        {"adjust amount 1 at -5", 460 + 772, 5, 8, -50000, [] { return AdjustAmount[1][1].Raw(); }, 0},
        {"operator 7",            460 + 772, 0, 8, 70000, [] { return std::int64_t{AdjustOperator[1][0]}; }, 0},
        {"units 9",               460 + 772, 12, 8, 90000, [] { return AdjustUnits[1][0].Raw(); }, 0},
        {"permission 5",          455, 10, 4, 5, [] { return std::int64_t{AllowNewSession[1]}; }, 1},
        {"roll rate 0",           27, 6, 8, 0, [&] { return whole(RollsPerHour); }, 1200000},
        {"roll rate -3",          27, 6, 8, -30000, [&] { return whole(RollsPerHour); }, 1200000},
        {"misc data shown",       33, 4, 8, -10000, [] { return std::int64_t{ShowMiscData}; }, -1},
        {"advantage top row 40",  33, 5, 8, 400000, [] { return std::int64_t{AdvantageScroll}; }, 40},
        {"possibilities width 40000", 450, 21, 4, 40000, [] { return std::int64_t{BetPossibilitiesWindows.layout_width}; }, 0},
        {"possibilities height -3", 450, 22, 4, -3, [] { return std::int64_t{BetPossibilitiesWindows.layout_height}; }, 0},
        {"possibilities height 32767", 450, 22, 4, 32767, [] { return std::int64_t{BetPossibilitiesWindows.layout_height}; }, 32767},
        {"possibilities across 5001", 450, 23, 4, 5001, [] { return std::int64_t{BetPossibilitiesWindows.hscroll}; }, 0},
        {"possibilities down 2000", 450, 24, 4, 2000, [] { return std::int64_t{BetPossibilitiesWindows.vscroll}; }, 2000},
        {"possibilities down 2001", 450, 24, 4, 2001, [] { return std::int64_t{BetPossibilitiesWindows.vscroll}; }, 0},
        {"possibilities items kept", 450, 25, 4, 0x301, [] { return std::int64_t{BetPossItems}; }, 0x301},
        {"possibilities colour", 450, 26, 4, 0x1000000, [] { return std::int64_t{BetPossBackColor}; }, 0},
        {"possibilities seats", 450, 20, 4, 0x3FF, [] { return std::int64_t{BetPossibilitiesSeats}; }, 0x1FE},
        // A period outside the five opens its window on the current session.
        {"summary period 7",      450, 14, 4, 7, [] { return std::int64_t{SummaryPeriod}; }, 2},
        {"summary period -1",     450, 14, 4, -1, [] { return std::int64_t{SummaryPeriod}; }, 2},
        {"hands period 5",        450, 9, 4, 5, [] { return std::int64_t{HandsPeriod}; }, 2},
        {"bet results period -1", 450, 0, 4, -1, [] { return std::int64_t{BetResultsPeriod}; }, 2},
        {"roll totals period 9",  449, 8, 4, 9, [] { return std::int64_t{RollTotalsPeriod}; }, 2},
        {"summary period 4 kept", 450, 14, 4, 4, [] { return std::int64_t{SummaryPeriod}; }, 4},
        // A seat that is no seat is none; the puck off, the new table's dice.
        {"shooter 12",            18, 2, 4, 12, [] { return std::int64_t{Shooter}; }, 0},
        {"current player 9",      18, 1, 4, 9, [] { return std::int64_t{CurrentPlayer}; }, 0},
        {"hand's shooter -1",     18, 4, 4, -1, [] { return std::int64_t{HandShooter}; }, 0},
        {"editor seat 9",         18, 42, 4, 9, [] { return std::int64_t{EditorSeat}; }, 0},
        {"point 7",               18, 5, 4, 7, [] { return std::int64_t{PointNumber}; }, 0},
        {"point 11",              18, 5, 4, 11, [] { return std::int64_t{PointNumber}; }, 0},
        {"die 1 at 9",            18, 8, 4, 9, [] { return std::int64_t{Die1}; }, 3},
        {"roll strip corner 4",   19, 1, 4, 4, [] { return std::int64_t{RollsStartCorner}; }, 0},
        // Settings a page or the drawing reads in their own way.
        {"chip in hand 6",        27, 2, 8, 60000, [] { return std::int64_t{ChipSelection}; }, 1},
        {"chip in hand -1",       27, 2, 8, -10000, [] { return std::int64_t{ChipSelection}; }, 1},
        {"check style 9",         27, 3, 8, 90000, [] { return std::int64_t{CheckStyle}; }, 1},
        {"dice style 0",          27, 4, 8, 0, [] { return std::int64_t{DiceStyle}; }, 1},
        {"odds method 6",         28, 8, 8, 60000, [] { return std::int64_t{OddsMethod}; }, 0},
        {"bar number 13",         28, 9, 8, 130000, [] { return std::int64_t{BarNumber}; }, 12},
        {"shooter bet rule 3",    28, 17, 8, 30000, [] { return std::int64_t{ShooterBetRule}; }, 1},
        {"corner option 4",       28, 18, 8, 40000, [] { return std::int64_t{CornerBetOption}; }, 0},
        {"spotlight 4",           64, 5, 4, 4, [] { return std::int64_t{SpotlightLevel}; }, 1},
        {"layout variant 7",      452, 5, 4, 7, [] { return std::int64_t{LayoutVariant}; }, 1},
        {"recorder state 3",      452, 23, 4, 3, [] { return std::int64_t{RecorderState}; }, 0},
        {"ring position 1051",    452, 33, 4, 1051, [] { return std::int64_t{BankrollRingPos}; }, 0},
        {"throttle 13",           452, 43, 4, 13, [] { return std::int64_t{HyperDriveThrottle}; }, 12},
        {"rail spot 5",           460, 4, 8, 50000, [] { return std::int64_t{RailStackMap[1][1]}; }, 0},
        // Bob's block says seat 1 too: it stands in place of Ann's.
        {"seat 1 twice",          460 + 773, 0, 8, 10000, [] { return PlayerCount * 10 + (PlayerName[1] == "Bob"); }, 11},
        // A chip-drop entry no table lays is dropped; the other stays (count x 10 + its
        // picture).
        {"a chip off the table",  kChipEntries, 3, 2, 1349, [] { return ChipDropCount * 10 + ChipDropLog[1][2]; }, 12},
        {"a chip below the table", kChipEntries, 4, 2, -101, [] { return ChipDropCount * 10 + ChipDropLog[1][2]; }, 12},
        {"a chip on seat 0",      kChipEntries, 0, 2, 0, [] { return ChipDropCount * 10 + ChipDropLog[1][2]; }, 12},
        {"a check picture 7",     kChipEntries, 2, 2, 7, [] { return ChipDropCount * 10 + ChipDropLog[1][2]; }, 12},
        {"a chip at the edge kept", kChipEntries, 3, 2, 1348, [] { return ChipDropCount * 10 + ChipDropLog[1][2]; }, 21},
    };
    // clang-format on
    for (const Mend& c : cases) {
        SCOPED_TRACE(c.name);
        ResetGameModel();
        AppPath = dir_.string() + "/";
        RollHistoryPath = AppPath + "current roll history.rol";
        Seat(1, "Ann");
        Seat(2, "Bob");
        ChipDropCount = 2;
        const std::int32_t chips[2][5] = {{1, 43, 1, 624, 280}, {2, 43, 2, 600, 280}};
        for (int k = 0; k < 2; ++k) std::copy(chips[k], chips[k] + 5, ChipDropLog[k + 1]);
        Save(Path("m.crp"));
        std::vector<std::uint8_t> b = Read(Path("m.crp"));
        SetCell(b, c.record, c.cell, c.width, c.stored);
        Write(Path("m.crp"), b);
        Boxes().Clear();
        ASSERT_TRUE(OpenGame(Path("m.crp"))) << LastError;
        EXPECT_EQ(c.read(), c.expected);
    }
}

TEST_F(FilesTest, TheCentreBetOrderComesBackWithItsSixthPosition) {
    const std::int32_t order[7] = {0, 3, 1, 6, 2, 5, 4};
    for (int p = 1; p <= 6; ++p) {
        CenterBetOrder[0][p] = order[p];
        CenterBetOrder[1][order[p]] = p;
    }
    Save(Path("c.crp"));
    std::vector<std::uint8_t> b = Read(Path("c.crp"));
    InitCenterBetRotation();
    ASSERT_TRUE(OpenGame(Path("c.crp")));
    for (int p = 1; p <= 6; ++p) EXPECT_EQ(CenterBetOrder[0][p], order[p]) << p;
    EXPECT_EQ(CenterBetOrder[1][4], 6);
    // A repeated group gives the default order.
    SetCell(b, 28, 21, 8, 30000);
    Write(Path("c.crp"), b);
    ASSERT_TRUE(OpenGame(Path("c.crp")));
    for (int p = 1; p <= 6; ++p) EXPECT_EQ(CenterBetOrder[0][p], p);
    // A value beyond a Long (found by the fuzzer) is a read error: the file is refused.
    SetCell(b, 28, 21, 8, 288230376151711744);
    Write(Path("c.crp"), b);
    Boxes().Expect("may be corrupted", MsgResultCode::Ok);
    EXPECT_FALSE(OpenGame(Path("c.crp")));
    for (int p = 1; p <= 6; ++p) EXPECT_EQ(CenterBetOrder[0][p], p);
}

// The Dice Roll Files window's settings and place come back from the program's own
// files; a dice roll file that holds no rolls is not taken, and a pop-up roll source is
// used again only when the user says so.
TEST_F(FilesTest, TheDiceRollFilesSettingsComeBack) {
    RollFileFontSize = 12;
    RollFilePrintFontSize = 14;
    RollFileHideNext = true;
    RollFileHighlight[2][5] = -1;
    DiceRollFilesWindowTop = 1500;
    DiceRollFilesWindowLeft = 300;
    DiceRollFilesWindowHeight = 6000;
    DiceRollFilesWindowWidth = 9000;
    const std::string rolls = Path("bad.rol");
    std::ofstream(rolls, std::ios::binary) << std::string("\x24\x03", 2);  // byte 2: no dice
    DiceRollFilePath = rolls;
    PopUpRollFilePath = Path("popup.txt");
    WriteText("popup.txt", "3 4\r\n");
    Save(Path("default.crp"));
    ResetGameModel();
    AppPath = dir_.string() + "/";
    SetDefaultGame();
    Boxes().Expect("holds values that are not dice rolls", MsgResultCode::Ok);
    Boxes().Expect("pop-up roll file that was in use", MsgResultCode::No);
    ASSERT_TRUE(OpenGame(Path("default.crp"))) << LastError;
    EXPECT_EQ(RollFileFontSize, 12);
    EXPECT_EQ(RollFilePrintFontSize, 14);
    EXPECT_TRUE(RollFileHideNext);
    EXPECT_EQ(RollFileHighlight[2][5], -1);
    EXPECT_EQ(RollFileHighlight[0][0], -1);
    EXPECT_EQ(DiceRollFilesWindowTop, 1500);
    EXPECT_EQ(DiceRollFilesWindowWidth, 9000);
    EXPECT_TRUE(DiceRollFilePath.empty());
    EXPECT_TRUE(PopUpRollFilePath.empty());
    EXPECT_FALSE(PopUpRollActive);
    EXPECT_EQ(Boxes().Remaining(), 0u);
}

// The pop-up roll file's rolls are offered again only while the file is there: the one
// the rolls were taken from is deleted as it is read.
TEST_F(FilesTest, APopUpRollFileIsOfferedOnlyWhileItIsThere) {
    PopUpRollFilePath = Path("popup.txt");
    WriteText("popup.txt", "3 4\r\n");
    Save(Path("p.crp"));
    Boxes().Clear();
    Boxes().Expect("Would you like to take the rolls from it again?", MsgResultCode::Yes);
    ASSERT_TRUE(OpenGame(Path("p.crp"))) << LastError;
    EXPECT_EQ(Boxes().Remaining(), 0u);
    EXPECT_TRUE(PopUpRollActive);

    std::filesystem::remove(Path("popup.txt"));  // its rolls used up
    Boxes().Clear();
    ASSERT_TRUE(OpenGame(Path("p.crp"))) << LastError;
    EXPECT_TRUE(Boxes().Shown().empty());
    EXPECT_FALSE(PopUpRollActive);
    EXPECT_EQ(PopUpRollFilePath, Path("popup.txt")) << "chosen again in the Dice Roll Files window";
}

TEST_F(FilesTest, TheCentreBetsWindowsPlaceComesBack) {
    PropWindowTop = 1500;
    PropWindowLeft = 3000;
    PropWindowHeight = 4500;
    PropWindowWidth = 9000;
    PropHScroll = 12;
    PropVScroll = 34;
    // The layout comes back from the program's own files only.
    Save(Path("default.crp"));
    ResetCentreBetsWindowState();
    ASSERT_TRUE(OpenGame(Path("default.crp"))) << LastError;
    EXPECT_EQ(PropWindowTop, 1500);
    EXPECT_EQ(PropWindowLeft, 3000);
    EXPECT_EQ(PropWindowHeight, 4500);
    EXPECT_EQ(PropWindowWidth, 9000);
    EXPECT_EQ(PropHScroll, 12);
    EXPECT_EQ(PropVScroll, 34);
}

// The statistics windows' places, choices and layouts come back, and one window of each
// kind that was open is opened again: an owned one with -1 in place of its count.
TEST_F(FilesTest, TheStatisticsWindowsComeBack) {
    SummaryWindows.count = 2;
    SummaryWindows.owned = true;
    SummaryWindows.place.top = 1500;
    SummaryWindows.place.left = 3000;
    SummaryWindows.place.height = 4500;
    SummaryWindows.place.width = 6000;
    SummaryWindows.hscroll = 7;
    SummaryWindows.layout_height = 640;
    HandsWindows.count = 1;
    HandsUnits = 1;
    HandsWindows.vscroll = 33;
    BetResultsWindows.count = 3;
    BetResultsWindows.layout_width = 900;
    BetResultsSelection = "S0S";
    BetTrendsWindows.vscroll = 40;
    BetTrendsWindows.place.width = 5000;
    BetPossibilitiesWindows.count = 2;
    BetPossibilitiesWindows.place.left = 4500;
    BetPossibilitiesWindows.place.height = 6000;
    BetPossibilitiesWindows.layout_width = 700;
    BetPossibilitiesWindows.vscroll = 12;
    std::vector<std::pair<std::string, std::int32_t>> reopened;
    Windows().ReopenWindow = [&](const std::string& form, std::int32_t state) {
        reopened.emplace_back(form, state);
    };
    Save(Path("default.crp"));
    const std::vector<std::uint8_t> first = Read(Path("default.crp"));
    ResetSummaryStatsState();
    ResetBetStatsState();
    ResetBetPossState();
    ASSERT_TRUE(OpenGame(Path("default.crp"))) << LastError;
    EXPECT_EQ(SummaryWindows.place.top, 1500);
    EXPECT_EQ(SummaryWindows.place.width, 6000);
    EXPECT_TRUE(SummaryWindows.owned);
    EXPECT_EQ(SummaryWindows.hscroll, 7);
    EXPECT_EQ(SummaryWindows.layout_height, 640);
    EXPECT_EQ(HandsUnits, 1);
    EXPECT_EQ(HandsWindows.vscroll, 33);
    EXPECT_EQ(BetResultsWindows.layout_width, 900);
    EXPECT_EQ(BetResultsSelection.substr(0, 4), "S0S ");
    EXPECT_EQ(BetResultsSelection.size(), 256u);
    EXPECT_EQ(BetTrendsWindows.vscroll, 40);
    EXPECT_EQ(BetTrendsWindows.place.width, 5000);
    EXPECT_EQ(BetPossibilitiesWindows.place.left, 4500);
    EXPECT_EQ(BetPossibilitiesWindows.place.height, 6000);
    EXPECT_EQ(BetPossibilitiesWindows.layout_width, 700);
    EXPECT_EQ(BetPossibilitiesWindows.vscroll, 12);
    const std::vector<std::pair<std::string, std::int32_t>> expected = {
        {"frmBetPossibilities", 2}, {"frmSummary", -1}, {"frmBetResults", 3}, {"frmHands", 1}};
    EXPECT_EQ(reopened, expected);
    // With no window answering, the counts stay as read, and the file is written again
    // byte for byte.
    Save(Path("default.crp"));
    // The roll-history copy's stamp is remade by every save.
    std::vector<std::uint8_t> second = Read(Path("default.crp"));
    std::vector<std::uint8_t> was = first;
    ForgetRollHistoryStamp(was);
    ForgetRollHistoryStamp(second);
    EXPECT_EQ(second, was);
    InstallWindowCalls({});
}

// A refused file shows its message and changes nothing of the table.
struct Refusal {
    const char* name;
    std::function<void(std::vector<std::uint8_t>&)> spoil;
    const char* message;
};

TEST_F(FilesTest, RefusedFilesLeaveTheTableAsItWas) {
    auto text = [](std::vector<std::uint8_t>& b, const char* t) {
        std::memset(b.data(), ' ', 200);
        std::memcpy(b.data(), t, std::strlen(t));
    };
    // clang-format off
    const Refusal cases[] = {
        {"lower-case name",   [&](auto& b) { text(b, "marlowen vantor game file"); }, "This is not a Marlowen game file."},
        {"another version",   [&](auto& b) { text(b, "Marlowen AutoBets"); },        "incompatible version"},
        {"cut short",         [](auto& b) { b.resize(b.size() - kRecordBytes); },    "may be corrupted"},
        {"a record too many", [](auto& b) { b.resize(b.size() + kRecordBytes); },    "may be corrupted"},
        {"nine players",      [](auto& b) { WriteLE(b.data() + 17 * 256, 4, 9); },   "may be corrupted"},
        {"seat 9",            [](auto& b) { WriteLE(b.data() + 459 * 256, 8, 90000); }, "may be corrupted"},
        {"a name with a /",   [](auto& b) { std::memcpy(b.data() + 460 * 256, "../x", 4); }, "may be corrupted"},
        {"15001 chip drops",  [](auto& b) { WriteLE(b.data() + (459 + 2 * 773) * 256, 4, 15001); }, "may be corrupted"},
        // A whole number the reader takes as a Long, beyond the Long range: a Currency
        // cell, a Single cell (too large, not a number) and one in the second seat block.
        {"font size 2^40",    [](auto& b) { WriteLE(b.data() + 26 * 256 + 23 * 8, 8, (std::int64_t{1} << 40) * 10000); }, "may be corrupted"},
        {"a window open 1e10", [](auto& b) { WriteLE(b.data() + 1 * 256 + 5 * 4, 4, 0x501502F9); }, "may be corrupted"},
        {"a window open NaN", [](auto& b) { WriteLE(b.data() + 1 * 256 + 5 * 4, 4, 0x7FC00000); }, "may be corrupted"},
        {"Bob's operator 2^33", [](auto& b) { WriteLE(b.data() + (459 + 773 + 772) * 256, 8, (std::int64_t{1} << 33) * 10000); }, "may be corrupted"},
    };
    // clang-format on
    Seat(1, "Ann");
    Seat(2, "Bob");
    ChipDropCount = 1;
    ChipDropLog[1][0] = 1;
    ChipDropLog[1][1] = 43;
    ChipDropLog[1][2] = 1;
    Save(Path("r.crp"));
    const std::vector<std::uint8_t> good = Read(Path("r.crp"));
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        ResetGameModel();
        AppPath = dir_.string() + "/";
        Seat(3, "Cy");
        Bets[3][K(BetKind::PassLine)] = Money::Units(25);
        std::vector<std::uint8_t> b = good;
        c.spoil(b);
        Write(Path("r.crp"), b);
        Boxes().Clear();
        Boxes().Expect(c.message, MsgResultCode::Ok);
        EXPECT_FALSE(OpenGame(Path("r.crp")));
        EXPECT_EQ(Boxes().Remaining(), 0u);
        EXPECT_EQ(PlayerName[3], "Cy");
        EXPECT_EQ(PlayerName[1], "");
        EXPECT_EQ(Bets[3][K(BetKind::PassLine)], Money::Units(25));
    }
}

// What the program itself writes, and earlier writers wrote, opens: the "$" check of a
// stack too tall to show (on a bet or a rail checkstack) and a removed chip, a rail
// checkstack or nothing in hand, and a name whose character the file could not hold.
TEST_F(FilesTest, FilesTheTableWritesOpen) {
    struct Written {
        const char* name;
        std::function<void()> set;                                   // in the table before the save
        std::function<void(std::vector<std::uint8_t>&)> as_written;  // or in the file after
        std::function<bool()> back;
    };
    auto chip = [](std::int32_t seat, std::int32_t slot, std::int32_t picture) {
        return [=] {
            ChipDropCount = 1;
            const std::int32_t entry[5] = {seat, slot, picture, 624, 280};
            std::copy(entry, entry + 5, ChipDropLog[1]);
        };
    };
    auto chip_back = [](std::int32_t slot, std::int32_t picture) {
        return [=] {
            return ChipDropCount == 1 && ChipDropLog[1][1] == slot && ChipDropLog[1][2] == picture;
        };
    };
    auto in_hand = [](std::int32_t v) { return [=] { ChipSelection = v; }; };
    auto held = [](std::int32_t v) { return [=] { return ChipSelection == v; }; };
    const auto nothing = [] {};
    const auto as_is = [](std::vector<std::uint8_t>&) {};
    // clang-format off
    const Written cases[] = {
        {"the $ check on a checkstack", chip(1, 203, 6), as_is, chip_back(203, 6)},
        {"the $ check on a bet",        chip(1, 43, 6),  as_is, chip_back(43, 6)},
        {"a removed chip",              chip(1, 0, 3),   as_is, chip_back(0, 3)},
        {"checkstack 1 in hand",        in_hand(7),      as_is, held(7)},
        {"checkstack 4 in hand",        in_hand(10),     as_is, held(10)},
        {"nothing in hand",             in_hand(0),      as_is, held(0)},
        {"the ON lammer in hand",       in_hand(992),    as_is, held(992)},
        // "Łukasz" as an earlier writer wrote it.
        {"a name with a lost character", nothing,
         [](auto& b) { std::memcpy(b.data() + 460 * 256, "?ukasz", 6); },
         [] { return PlayerName[1] == "?ukasz"; }},
    };
    // clang-format on
    for (const Written& c : cases) {
        SCOPED_TRACE(c.name);
        ResetGameModel();
        AppPath = dir_.string() + "/";
        RollHistoryPath = AppPath + "current roll history.rol";
        Seat(1, "Ann");
        c.set();
        Save(Path("w.crp"));
        std::vector<std::uint8_t> b = Read(Path("w.crp"));
        c.as_written(b);
        Write(Path("w.crp"), b);
        ResetGameModel();
        AppPath = dir_.string() + "/";
        RollHistoryPath = AppPath + "current roll history.rol";
        Boxes().Clear();
        const std::optional<std::string> fault = CheckGameFile(b);
        EXPECT_FALSE(fault.has_value()) << *fault;
        ASSERT_TRUE(OpenGame(Path("w.crp"))) << LastError;
        EXPECT_TRUE(c.back());
        EXPECT_EQ(Boxes().Remaining(), 0u);
    }
    // The lost character's player keeps the log the file names; with that log gone, the
    // name cannot make a new one and the player is told.
    EXPECT_EQ(SessionsLogPath[1], AppPath + "Ann.slg");
    std::filesystem::remove(AppPath + "Ann.slg");
    Boxes().Expect("No new Sessions Log can be named after ?ukasz", MsgResultCode::Ok);
    ASSERT_TRUE(OpenGame(Path("w.crp")));
    EXPECT_EQ(Boxes().Remaining(), 0u);
    EXPECT_EQ(SessionsLogPath[1], "");
}

TEST_F(FilesTest, AMissingFileIsNotFoundAndShowsItsPathWithAmpersandsDoubled) {
    Boxes().Expect(
        "Game file not found.\r\r" + Path("R&D.crp").replace(Path("R&D.crp").find('&'), 1, "&&"),
        MsgResultCode::Ok);
    EXPECT_FALSE(OpenGame(Path("R&D.crp")));
    EXPECT_EQ(Boxes().Remaining(), 0u);
}

// The default game is the file the program writes, "default.crp", by its name exactly:
// "Default.crp" is a game of the user's.
TEST(DefaultGame, IsTheNameTheProgramWritesExactly) {
    struct Case {
        const char* path;
        bool default_game;
    };
    const Case cases[] = {
        {"/home/ann/marlowen/default.crp", true},
        {"/home/ann/marlowen/Copy 2/default.crp", true},
        {"/elsewhere/default.crp", true},
        {"default.crp", true},
        {"/home/ann/marlowen/Default.crp", false},
        {"/home/ann/marlowen/DEFAULT.CRP", false},
        {"/home/ann/marlowen/default.crp.refused", false},
        {"/home/ann/marlowen/my default.crp", false},
        {"/home/ann/default.crp/night.crp", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsDefaultGameFile(c.path), c.default_game) << c.path;
    const std::string app_path = AppPath;  // outlives the model's reset
    AppPath = "/home/ann/marlowen/";
    EXPECT_EQ(DefaultGamePath(), "/home/ann/marlowen/default.crp");
    EXPECT_TRUE(IsDefaultGameFile(DefaultGamePath()));
    AppPath = app_path;
}

// An old default game at start-up is refused without a word; a game of another name
// (one named on the command line) is told, "Default.crp" too.
TEST_F(FilesTest, AnOldDefaultGameAtStartUpIsRefusedWithoutAWord) {
    for (const char* name : {"default.crp", "Default.crp"}) {
        SCOPED_TRACE(name);
        std::vector<std::uint8_t> b = BuildGameFile(Path(name));
        std::memcpy(b.data(), "Marlowen Vantor Game File, Data Format 2.9", 42);
        Write(Path(name), b);
        StartupDone = false;
        Boxes().Clear();
        const bool told = std::string(name) != "default.crp";
        if (told)
            Boxes().Expect("This file appears to be from an incompatible version.",
                           MsgResultCode::Ok);
        EXPECT_FALSE(OpenGame(Path(name)));
        EXPECT_EQ(Boxes().Shown().size(), told ? 1u : 0u);
        EXPECT_EQ(Boxes().Remaining(), 0u);
    }
}

TEST_F(FilesTest, CaptionsFollowTheFileName) {
    std::string caption;
    Windows().SetTableWindowCaption = [&](const std::string& c) { caption = c; };
    for (const char* name : {"My Game.CRP", "Default.crp", "DEFAULT.CRP"}) {
        Save(Path(name));
        EXPECT_EQ(caption, std::string("Marlowen (") + name + ")");
        EXPECT_EQ(GameFilePath, Path(name));
    }
    Save(Path("default.crp"));
    EXPECT_EQ(caption, "Marlowen");
    EXPECT_EQ(GameFilePath, "");
    Windows().SetTableWindowCaption = nullptr;
}

TEST_F(FilesTest, TheTablePasswordIsStoredProtected) {
    TablePassword = "hunter2";
    std::vector<std::uint8_t> b = BuildGameFile(Path("p.crp"));
    const std::string record14 = TextAt(b, 14);
    EXPECT_EQ(record14.find("hunter2"), std::string::npos);
    EXPECT_EQ(record14.compare(0, 5, "MLP1:"), 0);
    // The key is the user's alone.
    struct stat st {};
    ASSERT_EQ(::stat(TablePasswordKeyPath().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(RevealTablePassword(ProtectTablePassword("hunter2")), "hunter2");
    // Another user's key cannot read it; an older file's password as typed is taken.
    const std::string stored = ProtectTablePassword("hunter2");
    std::filesystem::remove(TablePasswordKeyPath());
    EXPECT_EQ(RevealTablePassword(stored), "");
    EXPECT_EQ(RevealTablePassword("plain old"), "plain old");
}

TEST_F(FilesTest, AFailedSaveKeepsTheOldFileAndSaysWhy) {
    const std::string path = Path("keep.crp");
    Save(path);
    const std::vector<std::uint8_t> before = Read(path);
    GameChanged = true;
    // The roll history cannot be copied beside the game: a folder stands in its way.
    WriteText("current roll history.rol", "x");
    std::filesystem::remove(path + " - roll history.rol");
    std::filesystem::create_directory(path + " - roll history.rol");
    std::filesystem::create_directory(path + " - roll history.rol/in the way");
    Seat(1, "Ann");
    Boxes().Expect("The game could not be saved", MsgResultCode::Ok);
    SaveGame(path);
    EXPECT_TRUE(GameChanged);
    EXPECT_EQ(Boxes().Remaining(), 0u);
    EXPECT_EQ(Read(path), before);
    EXPECT_TRUE(GameChanged);
    EXPECT_NE(LastError.find("occurred at: SaveGame"), std::string::npos);
}

}  // namespace
}  // namespace marlowen
