// The table drawing's rules that need no picture: the palette, the stacking of bets in
// the chip-drop log, the Field numbers, amount sizes, dice places, prompts and the status
// boxes' number form, from the worked examples of the layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "autobet/runtime/runtime_calls.h"
#include "autobet/runtime/state.h"
#include "bets/payoff.h"
#include "bets/state.h"
#include "game/bet_kinds.h"
#include "game/state.h"
#include "table/draw/figures.h"
#include "table/draw/stacks.h"
#include "table/draw/state.h"
#include "table/geometry/chip_positions.h"
#include "table/window/table_state.h"
#include "ui/language.h"

namespace marlowen {
namespace {

Money U(std::int64_t v) {
    return Money::Units(v);
}

// These tests work on the program's global tables, so the fixture sets the ones they lean on
// before each case. The helpers cover the two ends of a drawing: Spot says where a slot's checks
// start, and Log reads back what DrawBet left.
class TableDrawing : public ::testing::Test {
  protected:
    void SetUp() override {
        // The index is also the check's picture number in the log: 1 for the 1 check, 2 for the 5,
        // 3 for the 25, 4 for the 100, 5 for the 500. Index 0 is no denomination.
        const std::int64_t checks[6] = {0, 1, 5, 25, 100, 500};
        for (int i = 0; i < 6; ++i) CheckValue[i] = U(checks[i]);
        SetDefaultPayoffs();
        std::fill(&Bets[0][0], &Bets[0][0] + kSeats * kBetSlots, Money());
        // Five columns a row: seat, slot, picture, x, y.
        std::fill(&ChipDropLog[0][0], &ChipDropLog[0][0] + kChipDropRows * 5, 0);
        ChipDropCount = 0;
        ResetTableDrawState();
        // Only slots 201 to 204 are on each seat's rail, so a checkstack such as 209 starts off
        // it.
        for (int seat = 1; seat <= 8; ++seat)
            for (int row = 1; row <= 4; ++row) RailStackMap[seat][row] = 200 + row;
        AutoArrangeChecks = true;
        CornerBetOption = 1;
        TableClickMode = 0;
        AutoBetRunning = false;
        AllowPennyPayoffs = false;
        // A seat with a name counts when the status boxes choose their number form, so names go as
        // well as amounts.
        for (int seat = 0; seat < kSeats; ++seat) {
            PlayerName[seat].clear();
            Bankroll[seat] = TotalOnTable[seat] = Invested[seat] = Money();
        }
    }
    static void Spot(int seat, int slot, int x, int y) {
        ChipPosX[seat][slot] = x;
        ChipPosY[seat][slot] = y;
    }
    // The seat column is left out, so a test with several seats in the log has to tell their
    // checks apart by slot or position.
    struct Check {
        int slot, picture, x, y;
        bool operator==(const Check&) const = default;
    };
    static std::vector<Check> Log() {
        std::vector<Check> out;
        // Rows count from 1 and the last one is ChipDropCount itself. Rows past the count may hold
        // old entries and are not read.
        for (int k = 1; k <= ChipDropCount; ++k)
            out.push_back(
                {ChipDropLog[k][1], ChipDropLog[k][2], ChipDropLog[k][3], ChipDropLog[k][4]});
        return out;
    }
};

TEST_F(TableDrawing, DefaultPaletteLeavesTheWindowBackgrounds) {
    // Marker values: the defaults must pass over these two entries while they write 48, right
    // after them.
    TableColor[46] = 111;
    TableColor[47] = 222;
    SetDefaultTableColors();
    EXPECT_EQ(TableColor[46], 111);
    EXPECT_EQ(TableColor[47], 222);
    // Three colour parts packed low byte first: 0, 56 and 128 give 8402944.
    EXPECT_EQ(TableColor[48], 0 + 256 * 56 + 65536 * 128);
    EXPECT_EQ(TableColor[13], TableColor[2]);
    EXPECT_EQ(TableColor[14], TableColor[2]);
    for (int i = 17; i <= 45; ++i) EXPECT_EQ(TableColor[i], 0xFFFFFF) << i;
    EXPECT_EQ(std::vector<std::int32_t>(TableTexture, TableTexture + 5),
              (std::vector<std::int32_t>{0, 0, 6, 6, 0}));
    EXPECT_EQ(SpotlightLevel, 1);
}

TEST_F(TableDrawing, StacksTakeTheLargestChecksAndLeanOutwards) {
    // 135 = 100 + 25 + 5 + 5, leaning left (x < 624) and a little down (y > 280).
    Spot(3, 49, 400, 300);
    Bets[3][K(BetKind::Field)] = U(135);
    // A request for one arrangement. DrawBet uses it up, so the flag must read false afterwards.
    ArrangeChecksNow = true;
    DrawBet(3, K(BetKind::Field));
    EXPECT_FALSE(ArrangeChecksNow);
    EXPECT_EQ(Log(),
              (std::vector<Check>{
                  {49, 4, 400, 300}, {49, 3, 398, 300}, {49, 2, 397, 300}, {49, 2, 396, 300}}));
    // A small lean is pushed to a whole unit: at x 700 each check steps 1 right.
    Spot(5, 45, 700, 280);
    // 10 is two 5 checks: the first stands on the spot at x 700 and the second at 701, so the last
    // row of the log is the upper one. With y at 280 there is no lean up or down.
    Bets[5][K(BetKind::Come)] = U(10);
    DrawBet(5, K(BetKind::Come));
    EXPECT_EQ(Log().back(), (Check{45, 2, 701, 280}));
}

TEST_F(TableDrawing, AmountsTheChecksCannotShowTakeTheDollarCheck) {
    Spot(1, 49, 300, 300);
    // clang-format off
    struct Case { double amount; int checks; int first_picture; };
    // Twelve checks is the most a stack shows: 6000 / 500 = 12 fits, while 6001 needs a 1 check on
    // top and falls back to the single dollar check. 12.5 is 5 + 5 + 1 + 1 with 0.5 that no check
    // can show. The cases share one bet, so each drawing must also replace the checks of the case
    // before, and the closing 0 must clear the one that 6001 left.
    const Case cases[] = {
        {1000000, 1, kDollarCheck},  // 2000 checks
        {12.5, 1, kDollarCheck},     // half a unit left over
        {6000, 12, 5},               // twelve 500s
        {6001, 1, kDollarCheck},     // thirteen checks
        {0, 0, 0},                   // the bet's checks go
    };
    // clang-format on
    for (const Case& c : cases) {
        Bets[1][K(BetKind::Field)] = *Money::FromDouble(c.amount);
        DrawBet(1, K(BetKind::Field));
        ASSERT_EQ(ChipDropCount, c.checks) << c.amount;
        if (c.checks > 0) {
            EXPECT_EQ(ChipDropLog[1][2], c.first_picture) << c.amount;
        }
        // A lone dollar check stands on the spot itself, without any lean.
        if (c.first_picture == kDollarCheck) {
            EXPECT_EQ(ChipDropLog[1][3], 300);
        }
    }
}

TEST_F(TableDrawing, AStackGoesToItsPlaceInTheDrawingOrderAndRemovedEntriesGo) {
    BetDrawOrder[1][K(BetKind::PassLine)] = 5;
    BetDrawOrder[1][K(BetKind::Field)] = 10;
    BetDrawOrder[1][K(BetKind::Come)] = 20;
    Spot(1, 43, 300, 400);
    Spot(1, 45, 320, 240);
    Spot(1, 49, 310, 330);
    Bets[1][K(BetKind::PassLine)] = Bets[1][K(BetKind::Come)] = Bets[1][K(BetKind::Field)] = U(5);
    // Drawn out of turn on purpose: Come (order 20), then Pass Line (5), then Field (10). The log
    // must still read 5, 10, 20, which puts the Field between two stacks already there. Each bet
    // of 5 is one check, so each slot appears once.
    DrawBet(1, K(BetKind::Come));
    DrawBet(1, K(BetKind::PassLine));
    // A removed entry in the middle disappears with the next stacking.
    ChipDropLog[3][0] = 2;
    // Slot 0 marks an entry as removed. The count has to be raised to 3 as well, or this row would
    // lie past the end of the log and prove nothing.
    ChipDropLog[3][1] = 0;
    ChipDropCount = 3;
    DrawBet(1, K(BetKind::Field));
    std::vector<int> slots;
    for (const Check& c : Log()) slots.push_back(c.slot);
    EXPECT_EQ(slots, (std::vector<int>{43, 49, 45}));
}

TEST_F(TableDrawing, DontPassOddsThatWinTheFlatBetAreLaidBesideIt) {
    // Odds pay 1 to 2: 20 of odds win the flat 10.
    Payoff[K(BetKind::DontPassOdds)][1] = U(1);
    Payoff[K(BetKind::DontPassOdds)][3] = U(2);
    // The flat bet starts above its odds (50 against 40), so the first check below passes only if
    // drawing turns the two round.
    BetDrawOrder[3][K(BetKind::DontPass)] = 50;
    BetDrawOrder[3][K(BetKind::DontPassOdds)] = 40;
    // Both bets share one spot, so any distance between their checks comes from the laying of the
    // odds.
    Spot(3, 46, 300, 400);
    Spot(3, 47, 300, 400);
    Bets[3][K(BetKind::DontPass)] = U(10);
    Bets[3][K(BetKind::DontPassOdds)] = U(20);
    DrawBet(3, K(BetKind::DontPass));
    DrawBet(3, K(BetKind::DontPassOdds));
    EXPECT_LT(BetDrawOrder[3][K(BetKind::DontPass)],
              BetDrawOrder[3][K(BetKind::DontPassOdds)]);  // the odds lie over the flat bet
    std::vector<Check> odds;
    for (const Check& c : Log())
        if (c.slot == 47) odds.push_back(c);
    // A 5 and a 5 make up the flat 10; the other 10 stands 15 units to the right.
    EXPECT_EQ(odds,
              (std::vector<Check>{
                  {47, 2, 300, 400}, {47, 2, 298, 400}, {47, 2, 311, 401}, {47, 2, 310, 402}}));
    // 30 of odds win 15: the flat bet lies over them, the rest 12 units to the left.
    Bets[3][K(BetKind::DontPassOdds)] = U(30);
    DrawBet(3, K(BetKind::DontPass));
    DrawBet(3, K(BetKind::DontPassOdds));
    EXPECT_LT(BetDrawOrder[3][K(BetKind::DontPassOdds)], BetDrawOrder[3][K(BetKind::DontPass)]);
    odds.clear();
    for (const Check& c : Log())
        if (c.slot == 47) odds.push_back(c);
    EXPECT_EQ(odds, (std::vector<Check>{{47, 3, 300, 400}, {47, 2, 286, 400}}));
}

TEST_F(TableDrawing, CheckstacksOffTheRailKeepNoChecks) {
    Spot(2, 209, 20, 300);
    Bets[2][209] = U(25);
    DrawBet(2, 209);
    EXPECT_EQ(ChipDropCount, 0);
    // Putting 209 in place of 203 on the third rail row is the only change between the two
    // drawings. Its 25 is then a single check.
    RailStackMap[2][3] = 209;
    DrawBet(2, 209);
    EXPECT_EQ(ChipDropCount, 1);
}

TEST_F(TableDrawing, AFullLogRefusesAStackAndADenominationOfZeroIsSkipped) {
    // Row 0 is unused, so a full log has kChipDropRows - 1 entries. All belong to seat 2, which
    // lets a row written for seat 1 show up below.
    for (int k = 1; k < kChipDropRows; ++k) {
        ChipDropLog[k][0] = 2;
        ChipDropLog[k][1] = 49;
        ChipDropLog[k][2] = 1;
    }
    ChipDropCount = kChipDropRows - 1;
    // Switched off first so that the refusal can be seen to switch it on again.
    AutoArrangeChecks = false;
    Bets[1][K(BetKind::Field)] = U(10);
    DrawBet(1, K(BetKind::Field));
    EXPECT_EQ(ChipDropCount, kChipDropRows - 1);
    EXPECT_TRUE(AutoArrangeChecks);
    for (int k = 1; k < kChipDropRows; ++k) EXPECT_EQ(ChipDropLog[k][0], 2);

    // A count of 0 empties the log for the drawing, although the old rows are still in the table.
    ChipDropCount = 0;
    // 135 - 100 leaves 35, which without the 25 is seven 5s: eight checks in all.
    CheckValue[3] = Money();  // no 25 check: 135 is a 100 and seven 5s
    Bets[1][K(BetKind::Field)] = U(135);
    DrawBet(1, K(BetKind::Field));
    EXPECT_EQ(ChipDropCount, 8);
    EXPECT_FALSE(CheckDenominationValid(Money()));
    EXPECT_TRUE(CheckDenominationValid(U(1)));
}

TEST_F(TableDrawing, StoredValuesAreCheckedBeforeTheyIndex) {
    // clang-format off
    struct Case { std::int32_t entry[5]; bool valid; };
    // Columns as in the log: seat, slot, picture, x, y. The refused rows each have one value out
    // of range. Slot 0 passes because a removed entry is a normal thing to find, while 150 lies
    // between the bets and the checkstacks and 300 is past the last slot.
    const Case cases[] = {
        {{1, 49, 2, 300, 300}, true},
        {{8, 299, 6, 0, 0}, true},
        {{3, 0, 1, 10, 10}, true},      // a removed entry
        {{0, 49, 2, 300, 300}, false},  // the house has no checks
        {{9, 49, 2, 300, 300}, false},
        {{1, 150, 2, 300, 300}, false},
        {{1, 300, 2, 300, 300}, false},
        {{1, 49, 7, 300, 300}, false},
        {{1, 49, 0, 300, 300}, false},
        {{1, 49, 2, 99999, 300}, false},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(ChipDropEntryValid(c.entry), c.valid) << c.entry[0] << "," << c.entry[1];
    // The count may equal the last row, 15000, but not pass it.
    EXPECT_TRUE(ChipDropCountValid(15000));
    EXPECT_FALSE(ChipDropCountValid(15001));
    EXPECT_FALSE(ChipDropCountValid(-1));
    EXPECT_TRUE(RailStackSlotValid(200));
    EXPECT_FALSE(RailStackSlotValid(300));
    EXPECT_FALSE(CornerBetOptionValid(4));
}

TEST_F(TableDrawing, FieldNumbersFollowTheFieldPayoffs) {
    CornerBetOption = 1;
    FieldRow left = FieldNumbers(true);
    // Seven places, one for each total the Field pays by default. The right-hand row is the left
    // one moved 546 units here, and 580 with CornerBetOption 0, where the left row itself starts
    // 19 units further left.
    EXPECT_EQ(left.cursor_x, (std::vector<std::int32_t>{236, 271, 306, 341, 376, 413, 450}));
    EXPECT_EQ(left.cursor_y, (std::vector<std::int32_t>{327, 316, 309, 307, 309, 315, 327}));
    EXPECT_EQ(FieldNumbers(false).cursor_x,
              (std::vector<std::int32_t>{782, 817, 852, 887, 922, 959, 996}));
    ASSERT_EQ(left.rings.size(), 2u);
    int doubles = 0;
    for (const FieldCaption& c : left.captions) doubles += c.text == "Double" ? 1 : 0;
    EXPECT_EQ(doubles, 2);

    CornerBetOption = 0;
    EXPECT_EQ(FieldNumbers(true).cursor_x,
              (std::vector<std::int32_t>{217, 252, 287, 322, 357, 394, 431}));
    EXPECT_EQ(FieldNumbers(true).cursor_y,
              (std::vector<std::int32_t>{327, 316, 309, 307, 309, 315, 326}));
    EXPECT_EQ(FieldNumbers(false).cursor_x,
              (std::vector<std::int32_t>{797, 832, 867, 902, 937, 974, 1011}));
    EXPECT_EQ(FieldNumbers(false).cursor_y,
              (std::vector<std::int32_t>{328, 317, 310, 307, 309, 315, 326}));

    CornerBetOption = 1;
    // The first index numbers the 21 combinations of two dice by total, then by the lower die: 1
    // is 1-1, 3 is 1-3, 4 is 2-2, 5 and 6 are 1-4 and 2-3, 15 is 4-4.
    FieldPayoff[1][1] = U(3);  // 2 pays 3 to 1
    left = FieldNumbers(true);
    EXPECT_TRUE(std::any_of(left.captions.begin(), left.captions.end(),
                            [](const FieldCaption& c) { return c.text == "Triple"; }));
    // Both ways of making 5 must pay for the whole total to count. With eight totals the rings go
    // and each total has one caption.
    FieldPayoff[5][1] = FieldPayoff[6][1] = U(1);  // the 5 pays too: eight totals
    left = FieldNumbers(true);
    EXPECT_TRUE(left.rings.empty());
    EXPECT_EQ(left.captions.size(), 8u);
}

TEST_F(TableDrawing, ASingleCombinationIsShownInItsOwnSlot) {
    for (int c = 1; c <= 21; ++c) FieldPayoff[c][1] = Money();
    FieldPayoff[15][1] = U(9);  // only 4-4 pays
    FieldRow row = FieldNumbers(true);
    ASSERT_EQ(row.captions.size(), 1u);
    EXPECT_EQ(row.captions[0].text, "44");
    EXPECT_EQ(row.captions[0].x, 343);
    // 307 is the y of the middle cursor place in the test above; the caption stands 17 below it.
    EXPECT_EQ(row.captions[0].y, 307 + 17);
    // 4 pays 1 to 1 on 1-3 and 2 to 1 on 2-2: two labels, not the large 4.
    FieldPayoff[15][1] = Money();
    FieldPayoff[3][1] = U(1);
    FieldPayoff[4][1] = U(2);
    row = FieldNumbers(true);
    ASSERT_EQ(row.captions.size(), 2u);
    EXPECT_EQ(row.captions[0].text, "13");
    EXPECT_EQ(row.captions[1].text, "22");
    EXPECT_EQ(row.captions[1].y - row.captions[0].y, 10);
    // A negative payoff is treated like none: nothing is captioned.
    for (int c = 1; c <= 21; ++c) FieldPayoff[c][1] = U(-1);
    EXPECT_TRUE(FieldNumbers(true).captions.empty());
}

TEST_F(TableDrawing, AmountSizesDicePlacesAndPrompts) {
    // The size drops as the amount gets longer: 9 for three digits, 7 for four, 4 for six. With 6
    // as the first argument four digits are already down to 4.
    EXPECT_EQ(BetAmountFontSize(11, U(999)), 9);
    EXPECT_EQ(BetAmountFontSize(11, U(1000)), 7);
    EXPECT_EQ(BetAmountFontSize(11, U(123456)), 4);
    EXPECT_EQ(BetAmountFontSize(6, U(5000)), 4);

    const DicePlaces none = DicePlacesFor(0, 0);
    EXPECT_EQ(none.x1, 601);
    EXPECT_EQ(none.x2, 647);
    EXPECT_EQ(DicePlacesFor(5, 2).x1, 601);  // "Center"
    // With 1 as the second argument the dice move with the point, here 131 units to the right; the
    // two dice stay 46 apart, as in the centre.
    const DicePlaces five = DicePlacesFor(5, 1);
    EXPECT_EQ(five.x1, 732);
    EXPECT_EQ(five.y1, 453);
    EXPECT_EQ(five.x2, 778);

    // clang-format off
    struct Case { std::int32_t mode; const char* prompt; };
    const Case cases[] = {
        {1, "Click the bet to call ON"}, {2, "Click the bet to call OFF"},
        {3, "Click the bet to buy"}, {4, "Click the bet to remove"}, {5, nullptr}, {0, nullptr},
    };
    // clang-format on
    for (const Case& c : cases) {
        TableClickMode = c.mode;
        const auto prompts = TablePrompts();
        if (c.prompt == nullptr)
            EXPECT_TRUE(prompts.empty()) << c.mode;
        else
            EXPECT_EQ(prompts, std::vector<std::string>{c.prompt});
    }
    // This mode's prompt is a language text with the current player's name after it, so both have
    // to be set.
    TableClickMode = 12;
    CurrentPlayer = 2;
    PlayerName[2] = "Ann";
    EXPECT_EQ(TablePrompts(), std::vector<std::string>{LanguageText(UiLanguage, 12) + "Ann"});
    AutoBetRunning = true;
    TableClickMode = 1;
    EXPECT_EQ(TablePrompts(),
              (std::vector<std::string>{"Auto-Betting", "Click the bet to call ON"}));
    // The click mode and the auto-bet flag are still set from above, yet a running hot key leaves
    // one prompt instead of two.
    HotKeyRunning = true;
    EXPECT_EQ(TablePrompts().size(), 1u);
}

TEST_F(TableDrawing, StatusBoxesUseOneNumberFormForTheWholeTable) {
    PlayerName[1] = "A";
    PlayerName[3] = "B";
    Bankroll[1] = U(1000);
    EXPECT_FALSE(StatusAmountsInCents());
    Bankroll[3] = *Money::FromDouble(100.5);
    EXPECT_TRUE(StatusAmountsInCents());  // every box shows cents, seat 1's too
    // The 100.50 stays in seat 3's bankroll; without a name the seat no longer counts, and whole
    // amounts return.
    PlayerName[3].clear();
    EXPECT_FALSE(StatusAmountsInCents());
    AllowPennyPayoffs = true;
    EXPECT_TRUE(StatusAmountsInCents());
    // clang-format off
    struct Case { double amount; bool cents; const char* text; };
    // Rounding comes before the sign and the commas: -0.004 becomes 0.00 with no minus, and
    // 999.995 rounds up to 1,000.00 and gains a comma.
    const Case cases[] = {
        {1234567, false, "1,234,567"}, {-250, false, "-250"}, {0, false, "0"},
        {12.5, true, "12.50"}, {-0.004, true, "0.00"}, {999.995, true, "1,000.00"},
        {1000, true, "1,000.00"},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(StatusAmountText(*Money::FromDouble(c.amount), c.cents), c.text);
}

}  // namespace
}  // namespace marlowen
