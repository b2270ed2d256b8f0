// The bet change rules: contract rules with their notices, limits, bankroll, vig,
// checkstacks. Automatic adjustment off and every notice class on unless a case says.
#include "bets_fixture.h"

namespace marlowen::testing {
namespace {

using Change = BetsTest;

// Joined to the Pass Line and Come 6 refusals, which putting allowed would lift. The Don't Pass
// and Don't Come 6 refusals in the table below come without it, since that setting does not open
// them.
const std::string kPutHint =
    "\r\r(Unless you check \"Allow Put Bets\" on the Configuration screen.)";

// One row is a standing bet, its contract amount and a signed request. The field applied is the
// change expected, not the resulting bet: a bet of 15 with applied -5 must end at 10.
struct RuleCase {
    const char* what;
    BetKind kind;
    int point;
    double bet, established, request;
    bool put_allowed;
    double applied;
    std::string notice;  // the first box shown, "" none
};

// Writes each row's state straight into the globals, runs one ChangeBet and checks four things
// together: the change, the bet, the seat's total and the box. A refused request must leave the
// bet and the total as they were.
TEST_F(Change, ContractRulesAndTheirNotices) {
    // clang-format off
    const RuleCase cases[] = {
        {"Come at the come-out",            BetKind::Come, 0,  0,  0, 10, false,  0, "You may not make a Come bet \runtil a point is established."},
        {"Don't Come at the come-out",      BetKind::DontCome, 0,  0,  0, 10, false,  0, "You may not make a Don't Come bet until a point is established."},
        {"raise Pass Line, no put bets",    BetKind::PassLine, 6, 10, 10,  5, false,  0, "You may not make or increase a Pass Line bet while a point is established." + kPutHint},
        {"raise Pass Line, put bets",       BetKind::PassLine, 6, 10, 10,  5, true,   5, ""},
        {"lower a put Pass Line to contract",BetKind::PassLine,6, 15, 10,-10, true,  -5, ""},
        {"remove a Pass Line contract",     BetKind::PassLine, 6, 10, 10,-10, false,  0, "You may not decrease or remove a Pass Line bet while a point is established."},
        {"Pass Line Odds without a point",  BetKind::PassLineOdds, 0,  0,  0, 10, false,  0, "You may not make a Pass Line Odds bet unless you also have a Pass Line bet and a point is established."},
        {"raise Don't Pass on a point",     BetKind::DontPass, 6, 10, 10,  5, false,  0, "You may not make or increase a Don't Pass bet while a point is established."},
        {"lower Don't Pass on a point",     BetKind::DontPass, 6, 10, 10, -5, false, -5, ""},
        {"Come 6 made directly",            BetKind::Come6, 6,  0,  0, 10, false,  0, "You may not make or increase a Come bet directly on a point number." + kPutHint},
        {"remove an established Come 6",    BetKind::Come6, 6, 10, 10,-10, false,  0, "You may not decrease or remove a Come bet which is established on a point."},
        {"Come 6 Odds without Come 6",      BetKind::Come6Odds, 6,  0,  0, 10, false,  0, "You may not make a Come 6 Odds bet until you've established a Come 6 bet."},
        {"Don't Come 6 raised",              BetKind::DontCome6, 6, 10, 10,  5, false,  0, "You may not make or increase a Don't Come bet directly on a point number."},
        {"Point 7 on a point",              BetKind::Point7, 6,  0,  0,  5, false,  0, "You may not make or increase a Point 7 bet unless the shooter is on a come-out roll."},
        {"remove 7 Point 7 on its contract",BetKind::SevenPoint7, 0, 10, 10,-10, false,  0, "You may not decrease or remove a 7 Point 7 bet which is established on a point."},
        {"re-check a short Pass Line",      BetKind::PassLine, 6,  5, 10,  0, false,  5, "You may not decrease or remove your Pass Line bet while a point is established."},
        {"Place 6 goes through",            BetKind::Place6, 6,  0,  0, 12, false, 12, ""},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetTable();
        Boxes().Clear();
        // The row's values go in after ResetTable, so the reset cannot wipe them out.
        PointNumber = c.point;
        AllowPutBets = c.put_allowed;
        Bets[1][K(c.kind)] = M(c.bet);
        // The bet was written without ChangeBet, so the total has to be set by hand; otherwise the
        // check of TotalOnTable below would start from the wrong sum.
        TotalOnTable[1] = M(c.bet);
        EstablishedAmount[1][K(c.kind)] = M(c.established);
        if (!c.notice.empty()) Boxes().Expect(c.notice, 1);
        // PendingAmount is the input of ChangeBet and AppliedAmount its result. The request is a
        // change to the bet, so -10 on a bet of 10 asks to take it down.
        PendingAmount = M(c.request);
        ChangeBet(1, K(c.kind));
        EXPECT_EQ(AppliedAmount, M(c.request == 0 && c.applied == 0 ? 0 : c.applied));
        // The re-check row shows why the change is compared and not just the request: a bet of 5
        // under a contract of 10 with a request of 0 is brought back up by 5, to 10.
        EXPECT_EQ(Bets[1][K(c.kind)], M(c.bet + c.applied));
        EXPECT_EQ(TotalOnTable[1], M(c.bet + c.applied));
        // An ASSERT, because the lines below index the first box and must not run when there is
        // none.
        ASSERT_EQ(BoxesShown(), c.notice.empty() ? 0u : 1u);
        if (!c.notice.empty()) {
            EXPECT_EQ(Boxes().Shown()[0].text, c.notice);
            EXPECT_EQ(Boxes().Shown()[0].title, "Joe");
            EXPECT_EQ(Boxes().Shown()[0].style_flags, 0x10201);
        }
        EXPECT_EQ(Boxes().Remaining(), 0u);
    }
}

// The rows share one table state and no reset runs between them. That works because each request
// in the list is refused, so no bet goes on that could affect the next row.
TEST_F(Change, SideBetCountsHoldTheirBets) {
    struct Case {
        BetKind kind;
        std::string notice;
    };
    // Marks a single small number. That is enough to hold All Small and Make All, while All Tall
    // at the end still takes its 5.
    SmallTallMask = 1 << 4;
    // A count under way, neither at its start nor finished, is what closes the 4 Rolls No 7 bet.
    FourRollsCount = 2;
    RollStats[0][0] = 3;                          // the hand has had rolls
    RollStats[Scope(kCurrentSession, 0)][0] = 3;  // and so has the session
    DiceTotal = 5;
    // Indexed by the dice number itself, so this hit holds the Repeater 6 bet.
    RepeaterCount[6] = 1;
    // clang-format off
    const Case cases[] = {
        {BetKind::AllSmall,  "You may not make or increase an All Small bet while any small numbers are marked."},
        {BetKind::MakeAll,  "You may not make or increase a Make All bet while any numbers are marked."},
        {BetKind::FourRollsNo7,  "You may not make or increase a 4 Rolls No 7 bet if the count is in progress."},
        {BetKind::Fire,  "You may not make or increase a Fire bet after the shooter has started a hand."},
        {BetKind::HotRoller,  "You may not make or increase a Hot Roller bet until the next seven rolls."},
        {BetKind::SharpShooter,  "You may not make or increase a Sharp Shooter bet after the shooter has started a hand."},
        {BetKind::Repeater6, "You may not make or increase a Repeater 6 bet while any hits are marked."},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Drops the previous row's box, so that at(0) below is the box of this row.
        Boxes().Clear();
        Boxes().Expect(c.notice, 1);
        PendingAmount = M(5);
        ChangeBet(1, K(c.kind));
        EXPECT_EQ(AppliedAmount, M(0)) << K(c.kind);
        EXPECT_EQ(Boxes().Shown().at(0).text, c.notice);
    }
    // All Tall is not held by a small number.
    PendingAmount = M(5);
    ChangeBet(1, K(BetKind::AllTall));
    EXPECT_EQ(AppliedAmount, M(5));
}

// Switching off a notice class hides the box but not the rule: the bet is still refused and
// MsgText still holds the reason. Compare Hyper-Drive further down, which leaves MsgText alone
// too.
TEST_F(Change, NoticeTextStaysWhenItsClassIsSwitchedOff) {
    NotifyFlags = 0;
    PendingAmount = M(10);
    ChangeBet(1, K(BetKind::Come));
    EXPECT_EQ(AppliedAmount, M(0));
    EXPECT_EQ(MsgText, "You may not make a Come bet \runtil a point is established.");
    EXPECT_EQ(BoxesShown(), 0u);
}

TEST_F(Change, RoundingAwayFromZeroToTheUnit) {
    // Makes 5 the unit that requests on the Field are rounded to.
    CheckValue[1] = M(5);
    NotifyFlags = 0;
    struct Case {
        double bet, request, applied;
    };
    // With a unit of 5, a request of 7 becomes 10 and -7 becomes -10, so the sign does not alter
    // the size. A request of -30 stops at -20, since only 20 is there to take down, and 10 is
    // already whole units.
    const Case cases[] = {{20, 7, 10}, {20, -7, -10}, {20, -30, -20}, {20, 10, 10}};
    for (const auto& c : cases) {
        // ChangeBet altered the bet in the previous pass, so the bet and the total are put back
        // together before the next request.
        Bets[1][K(BetKind::Field)] = M(c.bet);
        TotalOnTable[1] = M(c.bet);
        PendingAmount = M(c.request);
        ChangeBet(1, K(BetKind::Field));
        EXPECT_EQ(AppliedAmount, M(c.applied)) << c.request;
    }
}

TEST_F(Change, TableMinimumAndMaximum) {
    // A Lay 4 paying 1 to 2 under a minimum of 5 needs 10. Vig notices off here.
    NotifyFlags = 0x3;
    Boxes().Expect("The minimum Lay 4 bet is $10\rwhich will be bet.", 1);
    PendingAmount = M(6);
    // A win of 5 at 1 to 2 takes a stake of 10, so the request of 6 is raised to 10.
    ChangeBet(1, K(BetKind::Lay4));
    EXPECT_EQ(AppliedAmount, M(10));
    EXPECT_EQ(MsgText, "The minimum Lay 4 bet is $10\rwhich will be bet.");
    // Lowering it by 7 takes it down entirely, silently.
    PendingAmount = M(-7);
    // Taking 7 from 10 would leave 3, under the minimum of 10. A new bet that falls short is
    // raised to the minimum, but a lowered one goes down to nothing.
    ChangeBet(1, K(BetKind::Lay4));
    EXPECT_EQ(AppliedAmount, M(-10));
    // Still the one box from the first request, which proves that the lowering showed none.
    EXPECT_EQ(BoxesShown(), 1u);
    // A proposition bet is measured against the proposition minimum.
    PendingAmount = M(2);
    ChangeBet(1, K(BetKind::Hard8));
    // A bet of 2 stands here, although the Lay 4 above was measured against a minimum of 5.
    EXPECT_EQ(AppliedAmount, M(2));
    // Pass Line Odds on the 6 with a Pass Line of 10 are cut to 50.
    PointNumber = 6;
    // Has to follow the change of PointNumber, since the payoffs of the line odds depend on the
    // point.
    SetLineOddsPayoffs();
    Bets[1][K(BetKind::PassLine)] = M(10);
    // Added and not assigned, because the Hard 8 bet of 2 is still part of the total.
    TotalOnTable[1] += M(10);
    Boxes().Expect("The maximum Pass Line Odds bet is $50\rwhich will be bet.", 1);
    PendingAmount = M(500);
    ChangeBet(1, K(BetKind::PassLineOdds));
    EXPECT_EQ(AppliedAmount, M(50));
    EXPECT_EQ(Boxes().Shown().back().text,
              "The maximum Pass Line Odds bet is $50\rwhich will be bet.");
    EXPECT_EQ(Boxes().Shown().back().style_flags, 0x20001);
}

// The standing bet of 2000 is twice the new maximum of 1000. Neither the raise of 5 nor a cut down
// to the maximum may happen, so the applied change is 0.
TEST_F(Change, AContractAboveANewMaximumStays) {
    // With put bets allowed, the raise gets past the contract rule for an established point and
    // reaches the limit check, whose notice is the one wanted here.
    AllowPutBets = true;
    PointNumber = 6;
    MaxPlacardBet = M(2000);
    Bets[1][K(BetKind::PassLine)] = M(2000);
    EstablishedAmount[1][K(BetKind::PassLine)] = M(2000);
    TotalOnTable[1] = M(2000);
    // Enough to cover the bet and the raise, so a bankroll shortage cannot be the reason for the
    // refusal.
    Bankroll[1] = M(5000);
    MaxPlacardBet = M(1000);
    // The maximum is written with a thousands comma and the contract amount without one. The text
    // is compared exactly below, so both forms matter.
    const std::string text =
        "The maximum Pass Line bet is $1,000\r\rHowever, because it's a contract bet and was "
        "established at $2000 "
        "when a higher limit was allowed, it must remain unchanged until it resolves.";
    Boxes().Expect(text, 1);
    PendingAmount = M(5);
    ChangeBet(1, K(BetKind::PassLine));
    EXPECT_EQ(AppliedAmount, M(0));
    EXPECT_EQ(Bets[1][K(BetKind::PassLine)], M(2000));
    EXPECT_EQ(Boxes().Shown().at(0).text, text);
}

TEST_F(Change, BankrollShortageCutsToWhatIsAffordable) {
    Bankroll[1] = M(100);
    const std::string text =
        "You don't have enough bankroll remaining to bet the full amount requested on the "
        "Field.\r\rYour options "
        "are: \r      - Make a withdrawal from the ATM.\r      - Allow negative bankroll.";
    Boxes().Expect(text, 1);
    PendingAmount = M(150);
    ChangeBet(1, K(BetKind::Field));
    EXPECT_EQ(AppliedAmount, M(100));
    EXPECT_EQ(Boxes().Shown().at(0).text, text);
    EXPECT_EQ(Bankroll[1], M(100));  // a bet change never moves the bankroll
    // With a negative bankroll allowed the whole request goes on.
    AllowNegativeBankroll[0] = true;
    // The bankroll of 100 is already fully on the table, so this 50 is beyond it and brings the
    // total to 150.
    PendingAmount = M(50);
    ChangeBet(1, K(BetKind::Field));
    EXPECT_EQ(AppliedAmount, M(50));
    EXPECT_EQ(TotalOnTable[1], M(150));
}

TEST_F(Change, ShortageCountsTheVigHeldUpFront) {
    // 21 available: a Buy 4 of 21 would need 22 with its vig, so 20 goes on (21 in all).
    Bankroll[1] = M(21);
    NotifyFlags = 0;
    PendingAmount = M(25);
    ChangeBet(1, K(BetKind::Buy4));
    EXPECT_EQ(Bets[1][K(BetKind::Buy4)], M(20));
    EXPECT_EQ(TotalOnTable[1], M(21));
    // The limit is left as the largest bet that fits, without its vig: 20 and not the 21
    // available.
    EXPECT_EQ(MaxAllowedAmount, M(20));
}

// The other bets alone are 50 over the bankroll, so the room for the Place 6 would be -50. It is
// held at 0, which turns a request of +6 into an applied change of -12. Callers cannot assume that
// AppliedAmount has the sign of the request.
TEST_F(Change, AShortageNeverLeavesANegativeBet) {
    // Other bets already exceed the bankroll (a loss took it below them): raising the
    // Place 6 brings it down to nothing, and the notice says why.
    Bankroll[1] = M(100);
    Bets[1][K(BetKind::Field)] = M(150);
    Bets[1][K(BetKind::Place6)] = M(12);
    TotalOnTable[1] = M(162);
    Boxes().Expect("your other bets already exceed your bankroll, so it comes down.", 1);
    PendingAmount = M(6);
    ChangeBet(1, K(BetKind::Place6));
    EXPECT_EQ(Bets[1][K(BetKind::Place6)], M(0));
    EXPECT_EQ(AppliedAmount, M(-12));
    // Only the bet being changed is cut. The Field keeps its 150, although that is more than the
    // bankroll.
    EXPECT_EQ(TotalOnTable[1], M(150));
}

TEST_F(Change, AnAmountBeyondTheMoneyRangeIsRefused) {
    // This array counts seats from 0 while Bankroll and Bets use 1 for the same seat, so [0]
    // belongs to seat 1.
    AllowNegativeBankroll[0] = true;
    // With the bankroll and the placard limit both out of the way, the range of Money is the limit
    // left to meet. 10 plus the maximum does not fit, and the request is refused whole instead of
    // being cut.
    MaxPlacardBet = Money::Max();
    Bets[1][K(BetKind::Field)] = M(10);
    TotalOnTable[1] = M(10);
    Boxes().Expect("the result would be larger than the program can hold.", 1);
    PendingAmount = Money::Max();
    ChangeBet(1, K(BetKind::Field));
    EXPECT_EQ(AppliedAmount, M(0));
    EXPECT_EQ(Bets[1][K(BetKind::Field)], M(10));
}

// The boxes are not cleared between the steps, so the first three notices can be checked by
// position afterwards. The vig is followed in two places: VigHeld, and TotalOnTable when it is
// charged up front.
TEST_F(Change, VigNoticesOfABuyBet) {
    Boxes().Expect("Buy 4 bet \r\rTotal vig charge $1", 1);
    PendingAmount = M(20);
    ChangeBet(1, K(BetKind::Buy4));
    EXPECT_EQ(TotalOnTable[1], M(21));
    EXPECT_EQ(VigHeld(1, BetKind::Buy4), M(1));
    Boxes().Expect("Buy 4 bet \r\rVig charge returned $1", 1);
    PendingAmount = M(-20);
    ChangeBet(1, K(BetKind::Buy4));
    EXPECT_EQ(TotalOnTable[1], M(0));
    EXPECT_EQ(VigHeld(1, BetKind::Buy4), M(0));
    // Charged on winning bets only: the table holds the bet alone.
    ChargeAllBuyBets = false;
    Boxes().Expect("Buy 4 bet \r\rIf you win, the total vig charge will be $1", 1);
    PendingAmount = M(20);
    ChangeBet(1, K(BetKind::Buy4));
    EXPECT_EQ(TotalOnTable[1], M(20));
    // The vig is still figured and kept when it is due on a win alone; it is just left out of
    // TotalOnTable, which stays at 20 instead of 21.
    EXPECT_EQ(VigHeld(1, BetKind::Buy4), M(1));
    ASSERT_EQ(BoxesShown(), 3u);
    EXPECT_EQ(Boxes().Shown()[0].text, "Buy 4 bet \r\rTotal vig charge $1");
    EXPECT_EQ(Boxes().Shown()[1].text, "Buy 4 bet \r\rVig charge returned $1");
    EXPECT_EQ(Boxes().Shown()[2].style_flags, 0x40001);
    // A raise tells the increase.
    ChargeAllBuyBets = true;
    // The standing bet was made with its vig outside the total. The bet, the total and the held
    // vig are therefore cleared together before the raise is tried with the vig charged up front.
    Bets[1][K(BetKind::Buy4)] = TotalOnTable[1] = Money();
    VigHeld(1, BetKind::Buy4) = Money();
    // Keeps the vig box of the first 20 from showing, so that the raise gives the next one.
    NotifyFlags = 0x3;
    PendingAmount = M(20);
    ChangeBet(1, K(BetKind::Buy4));
    NotifyFlags = 0x1F;
    // The raise takes the bet from 20 to 60 and the vig from 1 to 3, hence an increase of 2. The
    // heading with the bet's name is left out here and covered by the check of MsgText.
    Boxes().Expect("Vig increased by $2\r\rTotal vig charge $3", 1);
    PendingAmount = M(40);
    ChangeBet(1, K(BetKind::Buy4));
    EXPECT_EQ(MsgText, "Buy 4 bet \r\rVig increased by $2\r\rTotal vig charge $3");
}

// A CheckStack is a stored value and not a wager: it may be negative, keeps four decimals and does
// not count in TotalOnTable.
TEST_F(Change, CheckStacksTakeAnySignAndFractionUpToTheLimit) {
    const int slot = CheckStackSlot(5);
    PendingAmount = M(-12.3456);
    ChangeBet(1, slot);
    EXPECT_EQ(Bets[1][slot], M(-12.3456));
    EXPECT_EQ(TotalOnTable[1], M(0));
    // Raw units are ten-thousandths, so this is 99,999,999,999,999.0000, just 0.9999 under the
    // limit, and adding 5 must be cut. Eighteen digits are more than a double holds exactly, which
    // is why the value is given raw.
    Bets[1][slot] = Money::FromRaw(999'999'999'999'990'000LL);
    const std::string text =
        "The maximum CheckStack #5 value is:\r$99,999,999,999,999.9999\rwhich is being stacked.";
    Boxes().Expect(text, 1);
    PendingAmount = M(5);
    ChangeBet(1, slot);
    EXPECT_EQ(Bets[1][slot], Money::FromRaw(999'999'999'999'999'999LL));
    EXPECT_EQ(Boxes().Shown().at(0).text, text);
    EXPECT_EQ(Boxes().Shown().at(0).style_flags, 0x20801);
    // The stack is now exactly at its limit, so the same request changes nothing and gets a
    // different wording from the cut before it.
    Boxes().Expect("which is already stacked.", 1);
    PendingAmount = M(5);
    ChangeBet(1, slot);
    EXPECT_EQ(AppliedAmount, M(0));
    EXPECT_EQ(Boxes().Shown().at(1).style_flags, 0x20201);
}

// The hit count is shared by the seats. It must outlast seat 1 taking its bet down while seat 2
// still has one, and go back to 0 when the last bet leaves.
TEST_F(Change, LastRepeaterBetClearsItsHitCount) {
    NotifyFlags = 0;
    Put(1, BetKind::Repeater6, 5);
    Put(2, BetKind::Repeater6, 5);
    RepeaterCount[6] = 2;
    PendingAmount = M(-5);
    ChangeBet(1, K(BetKind::Repeater6));
    EXPECT_EQ(RepeaterCount[6], 2);
    PendingAmount = M(-5);
    ChangeBet(2, K(BetKind::Repeater6));
    EXPECT_EQ(RepeaterCount[6], 0);
}

// Refusal, cutting to a limit and holding the vig must give the same amounts as in normal play;
// only the text and the boxes are dropped.
TEST_F(Change, HyperDriveAppliesTheRulesSilently) {
    HyperDrive = true;
    // A marker: any notice written during the three changes would replace it.
    MsgText = "before";
    PendingAmount = M(10);
    ChangeBet(1, K(BetKind::Come));
    EXPECT_EQ(AppliedAmount, M(0));
    PendingAmount = M(5000);
    ChangeBet(1, K(BetKind::Field));
    EXPECT_EQ(AppliedAmount, M(1000));
    PendingAmount = M(20);
    // Seat 2 has nothing else on the table, so its total is just the bet and the vig, 20 + 1.
    ChangeBet(2, K(BetKind::Buy4));
    EXPECT_EQ(VigHeld(2, BetKind::Buy4), M(1));
    EXPECT_EQ(TotalOnTable[2], M(21));
    EXPECT_EQ(MsgText, "before");
    EXPECT_EQ(BoxesShown(), 0u);
}

TEST_F(Change, AutoAdjustedRaiseTellsTheAdjustedTotal) {
    // A newly seated player's default: colour correction, place bias "increase".
    AutoAdjustMode[1] = 2;
    PlaceBias[1] = 1;
    PendingAmount = M(25);
    ChangeBet(1, K(BetKind::Place6));
    // Place 6 is paid properly in steps of 6. 25 lies between 24 and 30, and the bias towards an
    // increase picks 30.
    EXPECT_EQ(Bets[1][K(BetKind::Place6)], M(30));
    // An adjustment on its own is silent. The box below appears because the request also met the
    // minimum.
    EXPECT_EQ(BoxesShown(), 0u);
    // Under the minimum the raise goes to the minimum and is adjusted from there.
    const std::string text =
        "The minimum Place 8 bet is $5\r\rThe minimum bet for proper odds payoff is: $6\rwhich "
        "will be bet and "
        "auto-adjusted to $6";
    Boxes().Expect(text, 1);
    PendingAmount = M(1);
    // Two steps in order: the request of 1 is lifted to the minimum of 5, and 5 is then adjusted
    // to 6, the first payable amount.
    ChangeBet(1, K(BetKind::Place8));
    EXPECT_EQ(Bets[1][K(BetKind::Place8)], M(6));
    EXPECT_EQ(Boxes().Shown().at(0).text, text);
}

// A bet called off and then taken down must not pass that state on to the next bet made in its
// place.
TEST_F(Change, AFallenBetGoesBackToItsNormalWorkingState) {
    NotifyFlags = 0;
    Put(1, BetKind::Place6, 12);
    BetWorkingState[1][K(BetKind::Place6)] = WorkingState::CalledOff;
    PendingAmount = M(-12);
    ChangeBet(1, K(BetKind::Place6));
    // The state goes back to the seat's own setting for this bet, so the expected value is read
    // from there and not written as a constant.
    EXPECT_EQ(BetWorkingState[1][K(BetKind::Place6)], WorkOnComeOut[1][K(BetKind::Place6)]);
}

}  // namespace
}  // namespace marlowen::testing
