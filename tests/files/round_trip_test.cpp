// A table played as users play it, saved after every step: the file passes the reader's
// own check, opens, and saved again is the same file byte for byte. Whatever the
// program writes, it reads back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "autobet/store/store.h"
#include "bets/change.h"
#include "bets/operations.h"
#include "dice/roll.h"
#include "files/files_fixture.h"
#include "game/bet_kinds.h"
#include "game/reset.h"
#include "game/table_choices.h"
#include "game/window_calls.h"
#include "stats/summary/state.h"
#include "table/draw/bet_drawing.h"
#include "table/geometry/chip_positions.h"
#include "table/geometry/view.h"
#include "table/window/play_state.h"
#include "table/window/status_boxes.h"
#include "ui/language.h"

namespace marlowen {
namespace {

using testing::Boxes;
using testing::FilesTest;

class RoundTrip : public FilesTest {
  protected:
    void SetUp() override {
        FilesTest::SetUp();
        TableClientWidth = 1400;  // the table window's drawing area, as a window gives it
        TableClientHeight = 860;
        RngKind = 3;  // the built-in generator: no library needed
        CongruentialState = 7;
        NotifyFlags = 0;
        AutoRollDelay = Money();
        if (TableAutoSize) AutoSizeTable();  // as the window fits the table it opens with
    }

    // Saves, checks with the reader's check, opens and saves again: the same bytes. The
    // program's own default game and a named one take turns (the first puts its window
    // layout back, the second lays an auto-sized table out again).
    void Check(const std::string& step) {
        SCOPED_TRACE(step);
        const std::string path = Path(++steps_ % 2 == 0 ? "default.crp" : "night.crp");
        const std::int32_t chips = ChipDropCount;
        Save(path);
        EXPECT_EQ(ChipDropCount, chips) << "every chip the table laid is written";
        std::vector<std::uint8_t> first = Read(path);
        const std::optional<std::string> fault = CheckGameFile(first);
        ASSERT_FALSE(fault.has_value()) << *fault;
        ASSERT_TRUE(OpenGame(path)) << LastError;
        EXPECT_EQ(Boxes().Remaining(), 0u);
        Save(path);
        std::vector<std::uint8_t> second = Read(path);
        // Record 20 stamps the roll-history copy, which every save makes anew.
        for (auto* b : {&first, &second})
            std::memset(b->data() + 19 * kRecordBytes + kPathTextBytes, ' ', kStampBytes);
        ASSERT_EQ(first.size(), second.size());
        for (std::size_t i = 0; i < first.size(); ++i)
            ASSERT_EQ(first[i], second[i])
                << "record " << i / kRecordBytes + 1 << " byte " << i % kRecordBytes;
    }

    // A player typed in at an empty seat, as the new-player questions take it.
    static void Join(int seat, const std::string& name, Money buy_in) {
        ASSERT_EQ(CheckPlayerName(name), -1) << name << ": " << MsgText;
        PlayerName[seat] = name;
        SeatPlayer(seat, buy_in);
    }

    // A click on a bet with the chip in hand (ChipSelection), as the table window makes
    // it: the amount of the chip or of the rail checkstack chosen, at the bet's place.
    static void Click(int seat, int bet) {
        CurrentPlayer = seat;
        if (ChipSelection >= 7 && ChipSelection <= 10)
            PendingAmount = Bets[seat][RailStackMap[seat][ChipSelection - 6]];
        else
            PendingAmount = CheckValue[ChipSelection];
        PlaceBet(seat, bet, ChipPosX[seat][bet], ChipPosY[seat][bet]);
    }

    // A typed amount for a bet or a checkstack (the key-in box).
    static void KeyIn(int seat, int bet, Money amount) {
        CurrentPlayer = seat;
        PendingAmount = amount - Bets[seat][bet];
        PlaceBet(seat, bet, ChipPosX[seat][bet], ChipPosY[seat][bet]);
    }

    int steps_ = 0;
};

TEST_F(RoundTrip, ATablePlayedAsUsersPlayItReadsBackAfterEveryStep) {
    Check("the table as the program starts");

    // Names in several scripts; those the files cannot hold are refused as typed.
    for (const char* name : {"Łukasz", "Ann 🎲", "Αλέξης"})
        EXPECT_EQ(CheckPlayerName(name), 0) << name;
    const char* names[] = {"",         "Ann",   "José", "Søren", "Zoë",
                           "François", "Œdipe", "€uro", "Müller"};
    for (int seat = 1; seat <= 8; ++seat) {
        Join(seat, names[seat], Money::Units(seat == 7 ? 5 : 5000));
        if (seat == 1 || seat == 8) Check(std::string("seated ") + names[seat]);
    }

    // Scripts on two seats, Auto-Play's choices on others.
    for (int seat : {1, 4}) {
        WriteText(std::string("s") + std::to_string(seat) + ".bet",
                  "If Point = 0 Then\r\n  If PassLine <> 10 Then Bet 10 on PassLine\r\n  EndIf\r\n"
                  "EndIf\r\nIf Field <> 5 Then Bet 5 on Field\r\nEndIf\r\n");
        ASSERT_TRUE(OpenAutoBets(seat, Path("s" + std::to_string(seat) + ".bet")));
        AutoBetActive[seat] = true;
    }
    AutoBetActive[0] = true;
    AutoPlaySeats = 0x1FE;
    for (int seat = 2; seat <= 8; ++seat) {
        AutoTakeFullOdds[seat] = seat % 2 == 0;
        AutoPassDice[seat] = seat % 3 == 0;
        WinningBetHandling[seat] = seat % 8;
        LosingBetHandling[seat] = (seat + 3) % 8;
    }
    Check("scripts and Auto-Play");

    // Chips one at a time, every denomination; a tiny amount and a huge one that no
    // stack of checks shows (the "$" check); checkstacks filled and named.
    for (ChipSelection = 1; ChipSelection <= 5; ++ChipSelection) Click(2, 43);
    ChipSelection = 1;
    Click(3, 46);
    KeyIn(3, RailStackMap[3][3], Money::Units(100000));
    KeyIn(5, RailStackMap[5][4], *Money::FromDouble(0.01));
    KeyIn(6, RailStackMap[6][1], Money::Units(640));
    CheckStackName[6][1] = "  Rent money";
    CheckStackName[5][99] = "Café €5";
    Check("chips, the \"$\" check, checkstacks");

    // Checks taken from a rail checkstack, by a click and by Left from check 1.
    ChipSelection = 7;  // a click on the rail's first checkstack, or Left from check 1
    Click(6, 43);
    Check("checks from the rail, a checkstack in hand");
    // A click on an empty seat answered No with nobody current leaves nothing in hand.
    RemovePlayer(8, "test");
    CurrentPlayer = 0;
    ChipSelection = 0;
    Check("a player removed, nothing in hand");

    // Rolls: the broke player bets all, the others play on.
    CurrentPlayer = 1;
    ChipSelection = 1;
    ShooterBetRule = 0;  // the broke player may shoot too
    for (int roll = 0; roll < 40; ++roll) {
        if (Bankroll[7] > Money()) KeyIn(7, K(BetKind::Field), Bankroll[7]);
        const std::int32_t rolls = RollStats[Scope(kAllSessions, 0)][0];
        RollDice();
        ASSERT_EQ(RollStats[Scope(kAllSessions, 0)][0], rolls + 1) << LastError;
    }
    EXPECT_EQ(Bankroll[7], Money()) << "seat 7 went broke";
    Check("forty rolls, a player broke");

    // Hyper-Drive, stopped by the Auto-Stop.
    HyperDriveThrottle = 0;
    AutoStopRolls = Money::Units(300);
    Boxes().Expect("Stopped by Auto-Stop.", MsgResultCode::Ok);
    ToggleAutoRoll();
    EXPECT_EQ(Boxes().Remaining(), 0u);
    Check("Hyper-Drive");

    // Game > New, keeping the sessions and then not.
    ResetTable(true, true, true, 0);
    Check("a new session, the sessions kept");
    ResetTable(false, false, true, 0);
    Check("a new session, the statistics cleared");

    // An auto-sized table with the status boxes placed and then let go.
    TableAutoSize = true;
    mnuStatusView_Click(2);
    Check("auto-size, status boxes on the left");
    mnuStatusView_Click(2);
    Check("auto-size, status boxes let go");
    TableAutoSize = false;

    // Every setting a window can give, a value of each at a time.
    struct Setting {
        const char* name;
        std::vector<std::int32_t> values;
        std::function<void(std::int32_t)> set;
    };
    auto list = [](std::int32_t low, std::int32_t high) {
        std::vector<std::int32_t> v;
        for (std::int32_t k = low; k <= high; ++k) v.push_back(k);
        return v;
    };
    // clang-format off
    const Setting settings[] = {
        {"language", list(0, 5), [](std::int32_t v) { UiLanguage = v; }},
        {"font size", {9, 11, 13}, [](std::int32_t v) { FontSize = v; }},
        {"status box size", list(0, 4), [](std::int32_t v) { mnuStatusboxSize_Click(v); }},
        {"status box place", {94, 95, 96, 97, 98}, [](std::int32_t v) { mnuStatusView_Click(v - 94); }},
        {"hot-button width", {90, 104, 130}, [](std::int32_t v) { HotButtonWidth = v; }},
        {"hot-button arrangement", {0, 1, 6, 11, 16}, [](std::int32_t v) { HotButtonAlign = v; }},
        {"chip in hand", {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 990, 991, 992}, [](std::int32_t v) { ChipSelection = v; }},
        {"current player", {0, 1, 2, 3, 4, 5, 6, 7}, [](std::int32_t v) { CurrentPlayer = v; }},
        {"key-in box", {1, 43, 104, 203}, [](std::int32_t v) { TableEntryBox.Tag = std::to_string(v); }},
        {"check style", list(1, 8), [](std::int32_t v) { CheckStyle = v; }},
        {"dice style", list(1, 5), [](std::int32_t v) { DiceStyle = v; }},
        {"odds method", list(0, 5), [](std::int32_t v) { OddsMethod = v; }},
        {"bar number", {2, 12}, [](std::int32_t v) { BarNumber = v; }},
        {"shooter bet rule", list(0, 2), [](std::int32_t v) { ShooterBetRule = v; }},
        {"corner bets", list(0, 3), [](std::int32_t v) { CornerBetOption = v; }},
        {"spotlight", list(0, 3), [](std::int32_t v) { SpotlightLevel = v; }},
        {"layout", list(1, 6), [](std::int32_t v) { LayoutVariant = v; }},
        {"periods", list(0, 4), [](std::int32_t v) { RollTotalsPeriod = BetResultsPeriod = HandsPeriod = SummaryPeriod = v; }},
        {"throttle", list(0, 12), [](std::int32_t v) { HyperDriveThrottle = v; }},
        {"info tips", list(0, 4), [](std::int32_t v) { InfoTipLevel = v; }},
        {"key-in amounts", {0, 1}, [](std::int32_t v) { KeyInBetAmounts = v != 0; }},
        {"bets as numbers", {0, 1}, [](std::int32_t v) { DisplayBetAmounts = v != 0; }},
        {"auto-arrange", {0, 1}, [](std::int32_t v) { AutoArrangeChecks = v != 0; }},
    };
    // clang-format on
    std::size_t longest = 0;
    for (const Setting& s : settings) longest = std::max(longest, s.values.size());
    for (std::size_t i = 0; i < longest; ++i) {
        std::string step = "settings";
        for (const Setting& s : settings) {
            const std::int32_t v = s.values[i % s.values.size()];
            s.set(v);
            step += std::string(", ") + s.name + " " + std::to_string(v);
        }
        Check(step);
    }
}

}  // namespace
}  // namespace marlowen
