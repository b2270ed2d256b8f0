// The outcome table of each bet family against figures worked by hand: for a few bets on
// a seat, the wager, win and loss of every outcome (an outcome not listed shows nothing),
// on the come-out and at a point; then probabilities, totals, the boxes and the texts.
#include "betposs/outcomes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../dice/dice_fixture.h"
#include "../dice/play_table.h"
#include "base/errors.h"
#include "game/bet_kinds.h"

namespace marlowen::testing {
namespace {

using play::Units;

// Sets one payoff row to "x to y": cell 1 takes the amount paid and cell 3 the amount it is paid
// for, so Row(r, 7, 6) pays 14 on a stake of 12. Cell 2 is left as it was.
void Row(PayoffRow& row, double x, double y) {
    row[1] = Units(x);
    row[3] = Units(y);
}
// Lays a stake and its working state for seat 1, the seat the table cases are figured for. The
// state does not weigh the same on every kind: the cases put kinds 43, 45 and 48 with 0 or -1 and
// still expect figures, while Place 6 (33) at -1 and a hard way (53) at 0 expect none.
void Put(int kind, double stake, int state = 1) {
    Bets[1][kind] = Units(stake);
    BetWorkingState[1][kind] = state;
}

struct Cell {
    double wager, win, lose;
};
// One case: a setup that writes the table's globals and the rows expected from them.
struct Case {
    const char* name;
    // GoogleTest finds this friend by argument-dependent lookup and prints the name in a failure;
    // without it the struct would be dumped as raw bytes.
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
    // Runs after the fixture's SetUp, so what it writes replaces the defaults set there.
    std::function<void()> setup;
    std::map<std::string, Cell> rows;  // every other outcome shows nothing
};

// "1.6 2.5 3.4" -> the same cell on each.
std::map<std::string, Cell> On(std::initializer_list<std::pair<const char*, Cell>> groups) {
    // A label named in two groups takes the cell of the later one.
    std::map<std::string, Cell> m;
    for (const auto& [labels, cell] : groups) {
        std::string s = labels;
        // Each label is three characters and one space, hence the step of 4; any other spacing
        // would cut the labels wrongly. For the 11 characters of "1.6 2.5 3.4" i is 0, 4 and 8,
        // and 12 ends the loop.
        for (std::size_t i = 0; i + 2 < s.size() + 1; i += 4) m[s.substr(i, 3)] = cell;
    }
    return m;
}

// Together with kNotSevens this names each of the 21 outcomes once. Cases of one-roll bets give
// both lists the losing cell and then overwrite the winning labels by index.
const char* kSevens = "1.6 2.5 3.4";
const char* kNotSevens = "1.1 1.2 1.3 2.2 1.4 2.3 1.5 2.4 3.3 2.6 3.5 4.4 3.6 4.5 4.6 5.5 5.6 6.6";

// Gives each case the same start: the house table, seat 1 with no bet working, the come-out and a
// bar on 12. The globals outlive a test, so what one case changes has to be set again here before
// the next.
class OutcomesTest : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        play::HouseTable(ProgramFolder());
        // Covers the kinds up to 107, the last of the Repeaters. A bet that rests on its state
        // then counts only when the case's own Put or loop turns it on.
        for (int k = 1; k <= 107; ++k) BetWorkingState[1][k] = 0;
        // Zero means the come-out; a case at a point sets the number itself.
        PointNumber = 0;
        BarNumber = 12;
    }
};

// Checks all 21 outcomes and not only the listed ones, so a bet that shows a figure on an outcome
// it should leave alone fails too. The amounts are compared exactly, without a tolerance.
TEST_P(OutcomesTest, EachOutcomeAsWorkedByHand) {
    // Has to come before the figuring, which reads the bets, payoffs and point from the globals.
    GetParam().setup();
    const BetPossibilityFigures f = FigureBetPossibilities({1});
    for (int o = 1; o <= kDiceOutcomes; ++o) {
        const std::string label = OutcomeLabel(o);
        const auto it = GetParam().rows.find(label);
        const Cell want = it == GetParam().rows.end() ? Cell{0, 0, 0} : it->second;
        EXPECT_EQ(f.row[o].wager.ToDouble(), want.wager) << label;
        EXPECT_EQ(f.row[o].win.ToDouble(), want.win) << label;
        EXPECT_EQ(f.row[o].lose.ToDouble(), want.lose) << label;
    }
}

// clang-format off
const Case kCases[] = {
    // one-roll number bets
    {"TwoAlone", [] { Row(Payoff[K(BetKind::Two)], 30, 1); Put(57, 5);
         // These kinds are working but carry no stake, so they must add nothing: the wager stays 5
         // on each row.
         for (int k : {58, 60, 61, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 80})
             BetWorkingState[1][k] = 1; },
     [] { auto m = On({{kNotSevens, {5, 0, -5}}, {kSevens, {5, 0, -5}}}); m["1.1"] = {5, 150, 0}; return m; }()},
    {"HopAndElevenWithOtherHopsOff", [] { Row(Payoff[K(BetKind::Hop23)], 15, 1); Row(Payoff[K(BetKind::Eleven)], 15, 1);
         // Two bets with different winners: 10 on the hop and 5 on the eleven.
         Put(69, 10); Put(60, 5); },
     // the outcomes whose own number bet is off still decide the two bets
     [] { auto m = On({{kNotSevens, {15, 0, -15}}, {kSevens, {15, 0, -15}}});
          // Each winner is shown beside the other bet's loss: 2.3 pays 10 x 15 = 150 and loses the
          // 5, 5.6 pays 5 x 15 = 75 and loses the 10.
          m["2.3"] = {15, 150, -5}; m["5.6"] = {15, 75, -10}; return m; }()},
    {"HopRoundedDown", [] { Row(Payoff[K(BetKind::Hop34)], 15, 2); Put(74, 1); },
     [] { auto m = On({{kNotSevens, {1, 0, -1}}, {kSevens, {1, 0, -1}}}); m["3.4"] = {1, 7, 0}; return m; }()},
    // come box, come and don't-come points, place
    {"DontComeBarTwelve", [] { Row(Payoff[K(BetKind::DontCome)], 1, 1); Put(48, 10, -1); },
     On({{"1.1 1.2", {10, 10, 0}}, {"1.6 2.5 3.4 5.6", {10, 0, -10}}})},
    {"DontComeBarTwo", [] { BarNumber = 2; Row(Payoff[K(BetKind::DontCome)], 1, 1); Put(48, 10); },
     On({{"6.6 1.2", {10, 10, 0}}, {"1.6 2.5 3.4 5.6", {10, 0, -10}}})},
    {"ComeBox", [] { Row(Payoff[K(BetKind::Come)], 1, 1); Put(45, 10, 0); },
     On({{"1.6 2.5 3.4 5.6", {10, 10, 0}}, {"1.1 1.2 6.6", {10, 0, -10}}})},
    {"PlaceSix", [] { Row(Payoff[K(BetKind::Place6)], 7, 6); Put(33, 12); },
     On({{"1.5 2.4 3.3", {12, 14, 0}}, {kSevens, {12, 0, -12}}})},
    {"PlaceSixOff", [] { Row(Payoff[K(BetKind::Place6)], 7, 6); Put(33, 12, -1); }, {}},
    {"PlaceFiveRounded", [] { Row(Payoff[K(BetKind::Place5)], 7, 5); Put(32, 6); },
     On({{"1.4 2.3", {6, 8, 0}}, {kSevens, {6, 0, -6}}})},
    {"PlaceFivePennies", [] { AllowPennyPayoffs = true; Row(Payoff[K(BetKind::Place5)], 7, 5); Put(32, 6); },
     On({{"1.4 2.3", {6, 8.4, 0}}, {kSevens, {6, 0, -6}}})},
    {"DontComeFourOdds", [] { Row(Payoff[K(BetKind::DontCome4Odds)], 1, 2); Put(13, 20); },
     On({{kSevens, {20, 10, 0}}, {"1.3 2.2", {20, 0, -20}}})},
    {"ComeEightAndItsOdds", [] { Row(Payoff[K(BetKind::Come8)], 1, 1); Row(Payoff[K(BetKind::Come8Odds)], 6, 5); Put(22, 10); Put(28, 10); },
     On({{"2.6 3.5 4.4", {20, 22, 0}}, {kSevens, {20, 0, -20}}})},
    // lay and buy with vig
    {"BuyFourVigUpFront", [] { Row(Payoff[K(BetKind::Buy4)], 2, 1); Put(37, 20); BuyVigHeld[1][0] = Units(1); },
     On({{"1.3 2.2", {21, 39, 0}}, {kSevens, {21, 0, -21}}})},
    {"BuyFourVigOnWins", [] { ChargeAllBuyBets = false; Row(Payoff[K(BetKind::Buy4)], 2, 1); Put(37, 20);
         // The vig of 1 is out of the wager and the loss, 20 where the case above has 21, but
         // still comes off the win: 20 x 2 - 1 = 39.
         BuyVigHeld[1][0] = Units(1); },
     On({{"1.3 2.2", {20, 39, 0}}, {kSevens, {20, 0, -20}}})},
    {"LayTenVigUpFront", [] { Row(Payoff[K(BetKind::Lay10)], 1, 2); Put(6, 40); LayVigHeld[1][5] = Units(1); },
     On({{kSevens, {41, 19, 0}}, {"4.6 5.5", {41, 0, -41}}})},
    {"LaySixChipFive", [] { CheckValue[1] = Units(5); ChargeAllLayBets = false; Row(Payoff[K(BetKind::Lay6)], 5, 6);
         // The vig comes off before the rounding to the chip: 30 at 5 to 6 is 25, less 1 is 24,
         // down to 20 on a unit of 5. Rounding first would leave 24.
         Put(3, 30); LayVigHeld[1][2] = Units(1); },
     On({{kSevens, {30, 20, 0}}, {"1.5 2.4 3.3", {30, 0, -30}}})},
    // the Field by its pay table
    {"FieldDefaultTable", [] { Put(49, 10); },
     On({{"1.1 6.6", {10, 20, 0}}, {"1.2 1.3 2.2 3.6 4.5 4.6 5.5 5.6", {10, 10, 0}},
         {"1.4 2.3 1.5 2.4 3.3 1.6 2.5 3.4 2.6 3.5 4.4", {10, 0, -10}}})},
    {"FieldRowsOfOneTotalApart", [] { Put(49, 10); Row(FieldPayoff[3], 2, 1); Row(FieldPayoff[4], 0, 1);
         // The Field table goes by outcome, not by total: row 3 is 1.3, row 4 is 2.2, row 5 is
         // 1.4. A row of 0 is a push and shows not even a wager, so 2.2 is not listed. A row of -1
         // to 2 loses half, 5 of the 10, while 2.3 with the same total still loses it all.
         Row(FieldPayoff[5], -1, 2); },
     On({{"1.1 6.6 1.3", {10, 20, 0}}, {"1.2 3.6 4.5 4.6 5.5 5.6", {10, 10, 0}},
         {"1.4", {10, 0, -5}},
         {"2.3 1.5 2.4 3.3 1.6 2.5 3.4 2.6 3.5 4.4", {10, 0, -10}}})},
    {"FieldPartLossAwayFromZero", [] { Put(49, 5);
         // Half of 5 is 2.5 and the loss becomes 3, whereas wins are rounded down. The other rows
         // push, so 1.1 stands alone.
         for (int o = 1; o <= 21; ++o) Row(FieldPayoff[o], o == 1 ? -1 : 0, 2); },
     On({{"1.1", {5, 0, -3}}})},
    // line bets and odds
    {"LineComeOutBarTwelve", [] { Put(43, 10); Put(46, 10); },
     On({{"1.1 1.2 1.6 2.5 3.4 5.6", {20, 10, -10}}, {"6.6", {10, 0, -10}}})},
    {"LineComeOutBarTwo", [] { BarNumber = 2; Put(43, 10); Put(46, 10); },
     On({{"6.6 1.2 1.6 2.5 3.4 5.6", {20, 10, -10}}, {"1.1", {10, 0, -10}}})},
    {"LineOddsRestOnTheComeOut", [] { Put(44, 20); Put(47, 20); }, {}},
    {"PassLineWithOddsAtFour", [] { PointNumber = 4; Row(Payoff[K(BetKind::Come4)], 1, 1); Row(Payoff[K(BetKind::Come4Odds)], 2, 1);
         // At a point the Pass Line is paid on the Come row of that point: 10 at 1 to 1 plus the
         // odds, 20 at 2 to 1, make 50. The line bet counts although its state is 0; the odds need
         // theirs, as the next case shows with -1.
         Put(43, 10, 0); Put(44, 20); },
     On({{"1.3 2.2", {30, 50, 0}}, {kSevens, {30, 0, -30}}})},
    {"PassLineOddsOff", [] { PointNumber = 4; Row(Payoff[K(BetKind::Come4)], 1, 1); Put(43, 10); Put(44, 20, -1); },
     On({{"1.3 2.2", {10, 10, 0}}, {kSevens, {10, 0, -10}}})},
    {"DontPassWithOddsAtFive", [] { PointNumber = 5; Row(Payoff[K(BetKind::DontCome5)], 1, 1); Row(Payoff[K(BetKind::DontCome5Odds)], 2, 3);
         // 10 at 1 to 1 and 30 at 2 to 3 make 10 + 20 = 30.
         Put(46, 10); Put(47, 30); },
     On({{kSevens, {40, 30, 0}}, {"1.4 2.3", {40, 0, -40}}})},
    // a seven pays the Don't Pass on the Don't Come row of the point, as the settlement does
    {"DontPassPaidOnThePointsRow", [] { PointNumber = 4; Row(Payoff[K(BetKind::DontPass)], 1, 1); Row(Payoff[K(BetKind::DontCome4)], 2, 1);
         // The two rows differ so that the result tells which was read: the Don't Pass row would
         // give 10, the point's row gives 20.
         Put(46, 10); },
     On({{kSevens, {10, 20, 0}}, {"1.3 2.2", {10, 0, -10}}})},
    {"PassLineOddsRounded", [] { PointNumber = 5; Row(Payoff[K(BetKind::Come5Odds)], 3, 2); Put(44, 5); },
     On({{"1.4 2.3", {5, 7, 0}}, {kSevens, {5, 0, -5}}})},
    // one-roll propositions and split bets
    {"Seven", [] { Row(Payoff[K(BetKind::Seven)], 4, 1); Put(59, 5); },
     On({{kSevens, {5, 20, 0}}, {kNotSevens, {5, 0, -5}}})},
    {"HornFloorsTheNetOnce", [] { Row(Payoff[K(BetKind::Two)], 30, 1); Row(Payoff[K(BetKind::Three)], 15, 1); Row(Payoff[K(BetKind::Eleven)], 15, 1);
         Row(Payoff[K(BetKind::Twelve)], 30, 1); Put(63, 1); },
     // 1/4 x 30 - 3/4 = 6.75, floored to 6: the loss keeps 0.75, the win is 6.75
     [] { auto m = On({{kNotSevens, {1, 0, -1}}, {kSevens, {1, 0, -1}}});
          // On 1.2 and 5.6 the net is 15/4 - 3/4 = 3, already whole, so the win stays 3.75.
          m["1.1"] = m["6.6"] = {1, 6.75, -0.75}; m["1.2"] = m["5.6"] = {1, 3.75, -0.75}; return m; }()},
    {"CAndE", [] { Row(Payoff[K(BetKind::Craps)], 7, 1); Row(Payoff[K(BetKind::Eleven)], 15, 1); Put(52, 2); },
     [] { auto m = On({{kNotSevens, {2, 0, -2}}, {kSevens, {2, 0, -2}}});
          // Half the stake rides on each part: 1 at 7 to 1 or 1 at 15 to 1, with the other 1 lost.
          m["1.1"] = m["1.2"] = m["6.6"] = {2, 7, -1}; m["5.6"] = {2, 15, -1}; return m; }()},
    {"WorldOnTwo", [] { Row(Payoff[K(BetKind::Two)], 30, 1); Row(Payoff[K(BetKind::Seven)], 4, 1); for (int k : {58, 60, 61}) Row(Payoff[k], 1, 1);
         // The stake of 5 splits into five parts of 1, so an outcome that hits one part loses the
         // other four.
         Put(87, 5); },
     // a seven at 4 to 1 nets nothing; a part at 1 to 1 nets 1 - 4 = -3
     [] { auto m = On({{kNotSevens, {5, 0, -5}}, {kSevens, {5, 4, -4}}});
          m["1.1"] = {5, 30, -4}; m["1.2"] = m["5.6"] = m["6.6"] = {5, 1, -4}; return m; }()},
    {"WorldOff", [] { Put(87, 5, -1); }, {}},
    {"RightField", [] { Row(Payoff[K(BetKind::RightField)], 1, 1); Put(86, 5); },
     On({{"4.6 5.5 5.6 6.6", {5, 5, 0}},
         {"1.1 1.2 1.3 2.2 1.4 2.3 1.5 2.4 3.3 1.6 2.5 3.4 2.6 3.5 4.4 3.6 4.5", {5, 0, -5}}})},
    {"MidwayByItsTable", [] { Row(MidwayPayoff[1], 9, 1); Row(MidwayPayoff[2], 2, 1);
         // The 9 to 1 rows reach the pairs 3.3 and 4.4, the 2 to 1 rows the other sixes and
         // eights, and the 1 to 1 row the sevens.
         Row(MidwayPayoff[3], 1, 1); Row(MidwayPayoff[4], 2, 1); Row(MidwayPayoff[5], 9, 1); Put(81, 1); },
     On({{"3.3 4.4", {1, 9, 0}}, {"1.5 2.4 2.6 3.5", {1, 2, 0}}, {kSevens, {1, 1, 0}},
         {"1.1 1.2 1.3 2.2 1.4 2.3 3.6 4.5 4.6 5.5 5.6 6.6", {1, 0, -1}}})},
    // hard ways, Big 6/8, All Small
    {"HardSix", [] { Row(Payoff[K(BetKind::Hard6)], 9, 1); Put(54, 10); },
     On({{"3.3", {10, 90, 0}}, {"1.5 2.4 1.6 2.5 3.4", {10, 0, -10}}})},
    {"HardFourNotWorking", [] { Put(53, 10, 0); }, {}},
    {"BigSixRounded", [] { Row(Payoff[K(BetKind::Big6)], 7, 6); Put(50, 5); },
     On({{"1.5 2.4 3.3", {5, 5, 0}}, {kSevens, {5, 0, -5}}})},
    {"AllSmallMissingFour", [] { SmallTallMask = (1 << 2) | (1 << 3) | (1 << 5) | (1 << 6);
         // Bit n of the mask means total n has been rolled. Only 4 is open here, so a four
         // completes the set and pays 5 x 34 = 170; with two totals open, as in the next case, no
         // single roll can win and only the seven decides.
         Row(Payoff[K(BetKind::AllSmall)], 34, 1); Put(88, 5); },
     On({{"1.3 2.2", {5, 170, 0}}, {kSevens, {5, 0, -5}}})},
    {"AllSmallTwoMissing", [] { SmallTallMask = (1 << 2) | (1 << 3) | (1 << 4); Put(88, 5); },
     On({{kSevens, {5, 0, -5}}})},
    // multi-roll side bets
    {"AllTallMissingTwelve", [] { SmallTallMask = (1 << 8) | (1 << 9) | (1 << 10) | (1 << 11);
         // Totals 8 to 11 are rolled and 12 is open. In the cases below, 0x1F00 is bits 8 to 12,
         // nothing left to roll, and 0x1F78 is bits 3 to 6 and 8 to 12, which leaves only 2 open.
         Row(Payoff[K(BetKind::AllTall)], 34, 1); Put(89, 5); },
     On({{"6.6", {5, 170, 0}}, {kSevens, {5, 0, -5}}})},
    {"AllTallAllRolled", [] { SmallTallMask = 0x1F00; Put(89, 5); }, On({{kSevens, {5, 0, -5}}})},
    {"MakeAllMissingTwo", [] { SmallTallMask = 0x1F78; Row(Payoff[K(BetKind::MakeAll)], 175, 1); Put(90, 1); },
     On({{"1.1", {1, 175, 0}}, {kSevens, {1, 0, -1}}})},
    {"FourRollsAtThree", [] { FourRollsCount = 3; Row(Payoff[K(BetKind::FourRollsNo7)], 1, 1); Put(91, 2); },
     On({{kNotSevens, {2, 2, 0}}, {kSevens, {2, 0, -2}}})},
    {"FourRollsAtTwo", [] { FourRollsCount = 2; Put(91, 2); }, On({{kSevens, {2, 0, -2}}})},
    {"SevenPointSevenComeOut", [] { Row(SevenPoint7Payoff[1], 2, 1); Put(92, 10); },
     On({{kSevens, {10, 20, 0}}, {"1.1 1.2 5.6 6.6", {10, 0, -10}}})},
    {"SevenPointSevenAtAPoint", [] { PointNumber = 6; Row(SevenPoint7Payoff[2], 3, 1); Put(92, 10); },
     On({{kSevens, {10, 30, 0}}, {kNotSevens, {10, 0, -10}}})},
    {"PointSevenComeOut", [] { Put(93, 10); },
     On({{"1.1 1.2 5.6 6.6 1.6 2.5 3.4", {10, 0, -10}}})},
    {"PointSevenChipFive", [] { PointNumber = 8; CheckValue[1] = Units(5); Row(Payoff[K(BetKind::Point7)], 7, 1); Put(93, 3); },
     On({{kSevens, {3, 20, 0}}, {kNotSevens, {3, 0, -3}}})},
    // shooter side bets
    {"FireFourPoints", [] { PointNumber = 4; FirePoints = 4; Row(FirePayoff[4], 24, 1); Put(94, 5); },
     On({{kSevens, {5, 120, 0}}})},
    {"FireThreePoints", [] { PointNumber = 4; FirePoints = 3; Row(FirePayoff[3], -1, 1); Put(94, 5); },
     On({{kSevens, {5, 0, -5}}})},
    {"FireOnTheComeOut", [] { FirePoints = 4; Put(94, 5); Put(96, 5); Put(97, 5); }, {}},
    {"HotRollerComeOut", [] { HotRollerPoints = 2; Row(HotRollerPayoff[3], 5, 1); Put(95, 5); },
     On({{kSevens, {5, 25, 0}}})},
    {"SharpShooterFromRowEleven", [] { PointNumber = 9; ShooterPoints = 12; Row(SharpShooterPayoff[11], 299, 1);
         // A count of 12 is paid from row 11: 2 x 299 = 598.
         Put(96, 2); },
     On({{kSevens, {2, 598, 0}}})},
    // a paying row under one chip takes nothing: decided, neither won nor lost
    {"SharpShooterUnderAChip", [] { PointNumber = 9; ShooterPoints = 3; Row(SharpShooterPayoff[4], 1, 2);
         // A count of 3 reads row 4. 1 at 1 to 2 is 0.5, which rounds down to 0, yet the wager of
         // 1 still shows.
         Put(96, 1); },
     On({{kSevens, {1, 0, 0}}})},
    {"RideTheLineFromRowTwelve", [] { PointNumber = 10; RideTheLineWins = 14; Row(RideTheLinePayoff[12], 100, 1);
         // A count of 14 is paid from row 12.
         Put(97, 1); },
     On({{kSevens, {1, 100, 0}}})},
    // a seven takes the Repeaters; the roll that completes one's count wins it
    {"Repeaters", [] { for (int k = 98; k <= 107; ++k) Put(k, 5); RepeaterCount[4] = 3; RepeaterCount[9] = 1;
         // Ten bets of 5 make the 50 a seven takes. A fourth four completes the 4, and only that
         // bet is decided, so the wager is 5 and the win 5 x 20. The 9 has one roll so far, and
         // another nine does not decide it.
         Row(Payoff[K(BetKind::Repeater4)], 20, 1); },
     On({{kSevens, {50, 0, -50}}, {"1.3 2.2", {5, 100, 0}}})},
};

// clang-format on

INSTANTIATE_TEST_SUITE_P(Families, OutcomesTest, ::testing::ValuesIn(kCases),
                         [](const auto& c) { return std::string(c.param.name); });

// For tests that lay their own bets. Unlike OutcomesTest it does not clear the working states, so
// a test sets the state of each bet it uses.
class FiguresTest : public ::testing::Test {
  protected:
    void SetUp() override {
        play::HouseTable(ProgramFolder());
        PointNumber = 0;
    }
};

// Outcomes are numbered by total and within a total by the lower die, which makes 3.3 the ninth.
// The round trip ties the two conversions together for all 21.
TEST_F(FiguresTest, LabelsAndDiceRoundTrip) {
    EXPECT_EQ(OutcomeLabel(1), "1.1");
    EXPECT_EQ(OutcomeLabel(9), "3.3");
    EXPECT_EQ(OutcomeLabel(21), "6.6");
    for (int o = 1; o <= kDiceOutcomes; ++o) {
        const OutcomeDice d = DiceOfOutcome(o);
        EXPECT_EQ(OutcomeOfDice(d.high, d.low), o);
    }
    // A die of 0 gives 0, a number no outcome has.
    EXPECT_EQ(OutcomeOfDice(0, 3), 0);
}

TEST_F(FiguresTest, FairAndWeightedProbabilities) {
    ProbabilityActive = false;
    auto p = OutcomeProbabilities();
    double sum = 0;
    for (int o = 1; o <= kDiceOutcomes; ++o) sum += p[o];
    EXPECT_NEAR(sum, 1, 1e-12);
    // 2.2 falls in one way out of 36, 1.4 in two, as (1,4) and (4,1).
    EXPECT_DOUBLE_EQ(p[4], 1.0 / 36);
    EXPECT_DOUBLE_EQ(p[5], 2.0 / 36);
    // Weighted: the pair (1,3) of total 4 is column 2, (3,1) column 4; (2,2) column 3.
    ProbabilityActive = true;
    // The last index is the total less one, and the values count in hundred-thousandths: 1000
    // gives 0.01. Outcome 3 (1.3) adds up both orders of its dice, so both columns have to be set.
    ProbabilityTable[1][2][3] = 1000;
    ProbabilityTable[1][4][3] = 0;
    ProbabilityTable[1][3][3] = 0;
    ProbabilityTable[1][2][11] = 40;  // (6,6)
    p = OutcomeProbabilities();
    EXPECT_DOUBLE_EQ(p[3], 0.01);
    EXPECT_DOUBLE_EQ(p[4], 0);
    EXPECT_DOUBLE_EQ(p[21], 0.0004);
    EXPECT_EQ(ProbabilityText(p[4]), "0");
    // A small chance must not read as an impossible one: 0.0004 would round to 0.000, so it gets
    // its own text and "0" is kept for a true zero.
    EXPECT_EQ(ProbabilityText(p[21]), "<0.001");
}

TEST_F(FiguresTest, TextsOfTheCells) {
    struct {
        double p;
        const char* text;
    } const probabilities[] = {
        {1.0 / 36, "0.028"}, {2.0 / 36, "0.056"}, {0.0004, "<0.001"}, {0, "0"}};
    for (const auto& c : probabilities) EXPECT_EQ(ProbabilityText(c.p), c.text) << c.p;
    EXPECT_EQ(PlainDecimal(Units(10)), "10");
    EXPECT_EQ(PlainDecimal(Units(-7.5)), "-7.5");
    EXPECT_EQ(PlainDecimal(Units(0.0025)), "0.0025");
    EXPECT_EQ(PlainDecimal(Units(-1234.25)), "-1234.25");
    // Four decimals and a comma for the thousands, unlike PlainDecimal, which drops trailing zeros
    // and groups nothing. Zero is the exception and prints bare.
    EXPECT_EQ(ExpectedValueText(-0.1388888), "-0.1389");
    EXPECT_EQ(ExpectedValueText(1234.5), "1,234.5000");
    EXPECT_EQ(ExpectedValueText(0), "0");
}

// The backgrounds are greys, so the byte is the luminance. Up to 19 and on white the two signs get
// colours of their own, 20 and 128 take white throughout and 160 takes black throughout; 19 and 20
// pin the edge between the first two bands.
TEST_F(FiguresTest, ColoursByTheBackgroundsLuminance) {
    struct {
        std::int32_t back, positive, negative, grid;
    } const cases[] = {
        {0x000000, 70 + 256 * 230 + 65536 * 255, 0x0000FF, 0xFFFFFF},             // black
        {0x808080, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF},                                 // mid grey (128)
        {0xA0A0A0, 0x000000, 0x000000, 0x000000},                                 // 160: black text
        {0xFFFFFF, 0xFF0000, 0x0000FF, 0x000000},                                 // white
        {0x131313, 0x000000 + 70 + 256 * 230 + 65536 * 255, 0x0000FF, 0xFFFFFF},  // 19
        {0x141414, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF},                                 // 20
    };
    for (const auto& c : cases) {
        const FigureTextColours got = FigureColoursOn(c.back);
        EXPECT_EQ(got.positive, c.positive) << std::hex << c.back;
        EXPECT_EQ(got.negative, c.negative) << std::hex << c.back;
        EXPECT_EQ(got.grid, c.grid) << std::hex << c.back;
    }
}

TEST_F(FiguresTest, TwoSeatsSumAndTheBoxes) {
    for (int s : {1, 2}) {
        Bets[s][K(BetKind::Place8)] = Units(12);  // Place 8 at 7 to 6
        BetWorkingState[s][K(BetKind::Place8)] = 1;
    }
    // Its 5 counts as money working and is lost on a seven, so the seven costs 12 + 12 + 5 = 29.
    Bets[2][K(BetKind::Repeater2)] = Units(5);  // a Repeater 2 far from its count: a seven takes it
    BetWorkingState[2][K(BetKind::Repeater2)] = 1;
    Bets[2][K(BetKind::Place6)] = Units(6);  // Place 6 called OFF: neither row nor money working
    BetWorkingState[2][K(BetKind::Place6)] = -1;
    const BetPossibilityFigures f = FigureBetPossibilities({1, 2});
    // Outcome 13 is 2.6: each seat wins 12 x 7/6 = 14.
    EXPECT_EQ(f.row[13].win, Units(28));
    EXPECT_EQ(f.row[13].wager, Units(24));
    EXPECT_EQ(f.row[10].lose, Units(-29));
    EXPECT_EQ(f.row[7].wager, Money());
    // 5 ways x 28 - 6 ways x 29 over 36
    EXPECT_NEAR(f.expected_net, (5 * 28.0 - 6 * 29.0) / 36, 1e-12);
    EXPECT_NEAR(f.expected_wager, (5 * 24.0 + 6 * 29.0) / 36, 1e-12);
    EXPECT_DOUBLE_EQ(f.total_working, 29);
    // The same net, -34/36, over two bases: the 29 working gives about -3.26 percent, the expected
    // decided wager of 294/36 about -11.56 percent.
    EXPECT_NEAR(f.EvPerRollPercent(), 100 * f.expected_net / 29, 1e-12);
    EXPECT_NEAR(f.EvPerDecisionPercent(), 100 * f.expected_net / f.expected_wager, 1e-12);
}

// With nothing at stake both percentages would divide by zero, so they must come out as 0. The
// probabilities are filled in even without seats.
TEST_F(FiguresTest, NoSeatsOrNothingWorking) {
    BetPossibilityFigures f = FigureBetPossibilities({});
    EXPECT_EQ(f.expected_net, 0);
    EXPECT_EQ(f.EvPerRollPercent(), 0);
    EXPECT_EQ(f.EvPerDecisionPercent(), 0);
    EXPECT_NEAR(f.row[1].probability, 1.0 / 36, 1e-15);
    Bets[1][K(BetKind::Field)] = Units(5);  // a Field not working
    BetWorkingState[1][K(BetKind::Field)] = 0;
    // Seat 8 has a working Field but is not on the list below. If seat 9 were pulled back to 8
    // instead of skipped, its 5 would show up in row 1 and in the total.
    Bets[9 - 1][K(BetKind::Field)] = Units(5);
    BetWorkingState[8][K(BetKind::Field)] = 1;
    f = FigureBetPossibilities({1, 0, 9});  // seats outside the rail are skipped
    EXPECT_DOUBLE_EQ(f.total_working, 0);
    EXPECT_EQ(f.row[1].wager, Money());
    EXPECT_EQ(f.EvPerRollPercent(), 0);
    EXPECT_EQ(f.EvPerDecisionPercent(), 0);
}

TEST_F(FiguresTest, ARowThatCannotBeFiguredIsSkippedAndRecorded) {
    // Emptied first, or a text left by an earlier error could satisfy the search at the end.
    LastError.clear();
    // Cell 3 is the divisor of the row, so a zero there leaves no amount to work out.
    Payoff[K(BetKind::Place6)][3] = Money();  // Place 6 "7 for 0"
    Bets[1][K(BetKind::Place6)] = Units(12);
    BetWorkingState[1][K(BetKind::Place6)] = 1;
    Bets[1][K(BetKind::Place8)] = Units(12);
    BetWorkingState[1][K(BetKind::Place8)] = 1;
    const BetPossibilityFigures f = FigureBetPossibilities({1});
    EXPECT_EQ(f.row[7].win, Money());
    EXPECT_EQ(f.row[13].win, Units(14));  // the rest of the table still built
    EXPECT_NE(LastError.find("occurred at: ShowBetPossibilities"), std::string::npos) << LastError;
}

// Each figuring works its amounts out afresh: a chip unit or a payoff row changed since
// the last one is seen, and two seats with one stake on one row get the same amount.
TEST_F(FiguresTest, AChangedChipUnitOrRowIsSeenByTheNextFiguring) {
    for (int s : {1, 2}) {
        Bets[s][K(BetKind::Place6)] = Units(10);  // Place 6 at 7 to 6: 11.67 on the unit 1
        BetWorkingState[s][K(BetKind::Place6)] = 1;
    }
    // 11.67 is rounded down for each seat before the sum, 11 + 11 = 22; rounding the sum would
    // give 23.
    EXPECT_EQ(FigureBetPossibilities({1, 2}).row[8].win, Units(22));
    // The one unit serves both seats: each 11.67 now drops to 10.
    CheckValue[1] = Units(5);
    EXPECT_EQ(FigureBetPossibilities({1, 2}).row[8].win, Units(20));
    // 10 at 9 to 6 is 15, already a multiple of 5, so no rounding takes place.
    Payoff[K(BetKind::Place6)][1] = Units(9);  // 9 to 6: 15 each
    EXPECT_EQ(FigureBetPossibilities({1, 2}).row[8].win, Units(30));
}

}  // namespace
}  // namespace marlowen::testing
