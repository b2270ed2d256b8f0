// The info tip's texts at each level, its arming and its place.
#include "table/window/info_tip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/errors.h"
#include "base/helpers.h"
#include "bets/payoff.h"
#include "bets/state.h"
#include "bets/working.h"
#include "game/bet_kinds.h"
#include "game/state.h"
#include "support/money.h"
#include "table/geometry/chip_positions.h"
#include "table/geometry/state.h"
#include "table/geometry/view.h"
#include "table/window/play_state.h"
#include "table/window/table_state.h"

namespace marlowen::testing {
namespace {

// Drives InfoTipTick by hand, with no real window or timer, and checks the text, size, place and
// action it returns. SetUp fills an InfoTipWindow with measured sizes that are easy to calculate
// and sets a plain view in the table's globals. Rest then puts a spot code in MouseHotspot and
// ticks twice, because a spot must be armed by one tick before the next one builds its tip. Bets,
// payoffs, level and point are globals that the tests write directly before a tick, so these must
// be set before Rest is called.
class InfoTipTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FillBetNames();
        SetDefaultPayoffs();
        CurrentPlayer = 1;
        PlayerName[1] = "Joe";
        // Seven units a character makes widths exact without a font: " 30 " is four characters, so
        // 28.
        window.text_width = [](const std::string& t) {
            return static_cast<std::int32_t>(t.size()) * 7;
        };
        window.text_height = 15;
        window.entry_box = &TableEntryBox;
        TableOriginX = 100;
        TableOriginY = 50;
        // Half scale with no rotation keeps the mapping simple: a table x of 200 lands at 100 +
        // 200 * 0.5 = 200.
        ScaleXCos = ScaleYCos = 0.5;
        ScaleXSin = ScaleYSin = 0;
    }
    // Two ticks over the spot: the first arms, the second builds.
    InfoTip Rest(std::int32_t code) {
        MouseHotspot = code;
        // Forgetting the last spot makes the first tick an arming one even when the same code is
        // rested on twice in a row, as the Field is below.
        TipHotspot = 0;
        const InfoTip first = InfoTipTick(window);
        EXPECT_NE(first.action, InfoTip::Action::kShow) << "the first tick only arms";
        EXPECT_EQ(TipHotspot, code);
        return InfoTipTick(window);
    }
    InfoTipWindow window;
};

TEST_F(InfoTipTest, TextsAtEachLevel) {
    Bets[1][K(BetKind::Place6)] = M(30);  // Place 6
    Bets[1][K(BetKind::Buy10)] = M(25);   // Buy 10
    // The held vig is indexed by point number from 0 for the 4 to 5 for the 10, so Buy 10 uses
    // slot 5 and Lay 4 further down uses slot 0.
    BuyVigHeld[1][5] = M(1.25);
    Bets[1][K(BetKind::DontCome5)] = M(10);      // Don't Come 5
    Bets[1][K(BetKind::DontCome5Odds)] = M(15);  // its odds
    struct Case {
        std::int32_t level, code;
        std::vector<std::string> lines;
    };
    // Level 1 gives the amount alone, level 2 the name alone and level 3 both. A bet that carries
    // odds is the exception at level 1: code 14 names the bet so that its two amounts can be told
    // apart.
    const Case cases[] = {
        {1, 33, {" 30"}},
        {2, 33, {" Place 6"}},
        {3, 42, {" Buy 10: 25  vig: 1.25"}},
        {1, 14, {" Don't Come 5: 10  Odds: 15"}},
        {3, 34, {}},  // no tip where... level 3 tells the name even without a bet
    };
    for (const Case& c : cases) {
        InfoTipLevel = c.level;
        const InfoTip tip = Rest(c.code);
        // An empty list marks the case without a bet, where the bare name is expected instead of
        // no tip.
        if (c.lines.empty()) {
            EXPECT_EQ(tip.action, InfoTip::Action::kShow);
            EXPECT_EQ(tip.lines, std::vector<std::string>{" " + BetName[K(BetKind::Place8)]});
            continue;
        }
        EXPECT_EQ(tip.action, InfoTip::Action::kShow) << c.level << " " << c.code;
        EXPECT_EQ(tip.lines, c.lines) << c.level << " " << c.code;
        // One line takes the text height of 15 plus 1, so three lines make 48 and four make 64.
        EXPECT_EQ(tip.height, 16);
        EXPECT_EQ(tip.width, window.text_width(c.lines[0] + " ") + 2);
    }
    InfoTipLevel = 1;
    EXPECT_EQ(Rest(34).action, InfoTip::Action::kHide) << "level 1 and no bet: no tip";
    // With the odds gone there is only one amount left, so level 1 drops the name again.
    Bets[1][K(BetKind::DontCome5Odds)] = Money();
    EXPECT_EQ(Rest(14).lines, std::vector<std::string>{" 10"}) << "Don't Come 5 alone";
}

TEST_F(InfoTipTest, AllAtLevelFour) {
    InfoTipLevel = 4;
    Bets[1][K(BetKind::Lay4)] = M(40);  // Lay 4
    LayVigHeld[1][0] = M(2);
    BetWorkingState[1][K(BetKind::Lay4)] = WorkingState::Working;
    Payoff[K(BetKind::Lay4)][1] = M(1);
    Payoff[K(BetKind::Lay4)][2] = M(1);
    Payoff[K(BetKind::Lay4)][3] = M(2);
    InfoTip tip = Rest(1);
    EXPECT_EQ(tip.lines,
              (std::vector<std::string>{" Lay 4: 40  vig: 2", " Working ", " Pays 1 to 2 "}));
    EXPECT_EQ(tip.height, 3 * 16);

    Bets[1][K(BetKind::DontPass)] = M(10);
    Bets[1][K(BetKind::DontPassOdds)] = M(20);
    // The flat bet and its odds keep separate working states, so the two halves of the tip must
    // differ here.
    BetWorkingState[1][K(BetKind::DontPassOdds)] = WorkingState::CalledOff;
    tip = Rest(47);
    ASSERT_EQ(tip.lines.size(), 4u);
    EXPECT_EQ(tip.lines[0], " Don't Pass: 10 ");
    // A search limited to position 0 tests only how the line begins, which leaves the default
    // payoff figures out of the check.
    EXPECT_EQ(tip.lines[1].rfind(" Working, Pays ", 0), 0u);
    EXPECT_EQ(tip.lines[2], " Odds: 20 ");
    EXPECT_EQ(tip.lines[3].rfind(" Called OFF, Pays ", 0), 0u);
    EXPECT_EQ(tip.rule_before, 2);
    EXPECT_EQ(tip.height, 4 * 16);

    // The Field with the default payoffs pays double on 2 and 12.
    Bets[1][K(BetKind::Field)] = M(5);
    EXPECT_EQ(Rest(49).lines.back(), " Payoff varies ");
    // Levelling each paying row to 1 removes the double payoffs, so a single ratio can be shown in
    // place of "varies".
    for (int k = 1; k <= 21; ++k)
        if (FieldPayoff[k][1] > Money()) FieldPayoff[k][1] = M(1);
    EXPECT_EQ(Rest(49).lines.back(), " Pays 1 to 1 ");
    Bets[1][K(BetKind::PassLineOdds)] = M(10);
    // Without a point there is no one number whose odds could be quoted.
    PointNumber = 0;
    EXPECT_EQ(Rest(44).lines.back(), " Payoff varies ");
}

TEST_F(InfoTipTest, AmountsAndCheckstacks) {
    EXPECT_EQ(TipAmount(M(1000)), "1,000");
    EXPECT_EQ(TipAmount(M(12.5)), "12.50");
    EXPECT_EQ(TipAmount(M(3.1415), true), "3.1415");
    InfoTipLevel = 3;
    // Spot 202 is seat 1's second rail row. The map sends it to stack 205, and both the amount and
    // the 5 in the name come from that stack, not from the row.
    RailStackMap[1][2] = 205;
    Bets[1][205] = M(3.1415);
    EXPECT_EQ(Rest(202).lines, std::vector<std::string>{" Checkstack5: 3.1415"});
}

TEST_F(InfoTipTest, NoTipOverTheBetBeingTypedAndPlacedOnTheSpot) {
    InfoTipLevel = 3;
    Bets[1][K(BetKind::Come10Odds)] = M(5);
    TableEntryBox.Visible = true;
    TableEntryBox.Tag = "30";
    // Setting both codes alike skips the arming, so the hide comes from the entry box on spot 30
    // and not from a first tick.
    MouseHotspot = TipHotspot = 30;
    EXPECT_EQ(InfoTipTick(window).action, InfoTip::Action::kHide);
    TableEntryBox.Visible = false;
    ChipPosX[1][K(BetKind::Come10Odds)] = 200;
    ChipPosY[1][K(BetKind::Come10Odds)] = 100;
    const InfoTip tip = InfoTipTick(window);
    EXPECT_EQ(tip.left, RoundEven(100 + 200 * 0.5 - tip.width / 2.0));
    EXPECT_EQ(tip.top, RoundEven(50 + 100 * 0.5 - tip.height / 2.0));
    InfoTipLevel = 0;
    EXPECT_EQ(InfoTipTick(window).action, InfoTip::Action::kLeave);
}

TEST_F(InfoTipTest, AFailedTickIsRecorded) {
    InfoTipLevel = 4;
    Bets[1][K(BetKind::Field)] = M(5);
    // The payoff is read only for the level 4 text, and a zero here makes building it fail. The
    // tick must turn that into a hide and a recorded error, not let it reach the caller.
    FieldPayoff[3][3] = Money();
    EXPECT_EQ(Rest(49).action, InfoTip::Action::kHide);
    EXPECT_NE(LastError.find("occurred at: tmrInfoTip_timer"), std::string::npos);
}

}  // namespace
}  // namespace marlowen::testing
