// The buy-in of a session and the ATM.
#include <string>

#include "table_fixture.h"
#include "ui/language.h"

namespace marlowen::testing {
namespace {

using BuyIn = TableTest;

// The amount lies well above the $9,999,999 a client is held to, so storing it whole shows that no
// limit is applied offline.
TEST_F(BuyIn, OfflineTheAmountIsStoredAsPassed) {
    CheckBuyIn(2, Money::Units(20000000));
    EXPECT_EQ(Invested[2], Money::Units(20000000));
    // The same seat in the three scopes: a first buy-in starts the beginning, high and low figures
    // of each at the same amount.
    for (int scope : {Scope(kCurrentHand, 2), Scope(kCurrentSession, 2), Scope(kAllSessions, 2)}) {
        EXPECT_EQ(Bankroll[scope], Money::Units(20000000));
        EXPECT_EQ(BeginBankroll[scope], Money::Units(20000000));
        EXPECT_EQ(HighBankroll[scope], Money::Units(20000000));
        EXPECT_EQ(LowBankroll[scope], Money::Units(20000000));
    }
    EXPECT_EQ(BankrollAtRoll[2], Money::Units(20000000));
    EXPECT_EQ(PrevBankroll[2], Money::Units(20000000));
    EXPECT_EQ(BankrollSum[2], Money::Units(20000000));
    EXPECT_EQ(LastAvailableBankroll[2], Money::Units(20000000));
}

// The flag's index is one below the seat, so seat 3 is governed by entry 2. Zero is not negative
// and leaves the flag alone; -1 is enough to set it.
TEST_F(BuyIn, ANegativeAmountAllowsANegativeBankroll) {
    CheckBuyIn(3, Money());
    EXPECT_FALSE(AllowNegativeBankroll[2]);
    EXPECT_EQ(Bankroll[3], Money());
    CheckBuyIn(3, Money::Units(-1));
    EXPECT_TRUE(AllowNegativeBankroll[2]);
    CheckBuyIn(3, Money::Units(5));
    EXPECT_TRUE(AllowNegativeBankroll[2]);  // not cleared by a positive buy-in
}

// Role 3 with OwnSeat 4 makes seat 4 the one under the limits. With equal limits, 499 and 501 both
// become 500 and the box speaks of the required buy-in; with 100 to 5000, 50 becomes 100 and
// 6000.5 becomes 5000. The last two rows go past the bank limit, and there the amount is cut to
// 9,999,999 either way, not to the table's own limits.
TEST_F(BuyIn, AClientsOwnBuyInIsHeldToTheLimits) {
    OnlineRole = 3;
    OwnSeat = 4;
    // clang-format off
    struct { int min, max; double amount, bought; std::string message; } cases[] = {
        {500, 500, 500,      500,     ""},
        {500, 500, 499,      500,     "The required buy-in on this table is $500"},
        {500, 500, 501,      500,     "The required buy-in on this table is $500"},
        {100, 5000, 50,      100,     "The min buy-in on this table is $100"},
        {100, 5000, 6000.5,  5000,    "The max buy-in on this table is $5,000"},
        {100, 5000, 1e7,     9999999, LanguageText(10) + "$9,999,999"},
        {100, 5000, -1e7,   -9999999, LanguageText(11) + "-$9,999,999"},
    };
    // clang-format on
    for (const auto& c : cases) {
        MinBuyIn = Money::Units(c.min);
        MaxBuyIn = Money::Units(c.max);
        // Empties the list of shown boxes, so that entry 0 below belongs to this case.
        Boxes().Clear();
        if (!c.message.empty()) Boxes().Expect(c.message, MsgResultCode::Ok);
        CheckBuyIn(4, M(c.amount));
        EXPECT_EQ(Invested[4], M(c.bought)) << c.amount;
        EXPECT_EQ(Bankroll[4], M(c.bought)) << c.amount;
        if (!c.message.empty()) {
            ASSERT_EQ(Boxes().Shown().size(), 1u);
            EXPECT_EQ(Boxes().Shown()[0].text, c.message);
            EXPECT_EQ(Boxes().Shown()[0].title, "Bankroll");
            EXPECT_EQ(Boxes().Shown()[0].style_flags, 131601);
        }
    }
    // Another seat of the client, and the client's own with the notices off: no box.
    MinBuyIn = MaxBuyIn = Money::Units(500);
    // Seat 5 is not OwnSeat, so 20 stands although both limits are 500.
    CheckBuyIn(5, Money::Units(20));
    EXPECT_EQ(Invested[5], Money::Units(20));
    // Clearing this bit silences the box only: the 20 is still raised to 500.
    NotifyFlags &= ~0x2;
    CheckBuyIn(4, Money::Units(20));
    EXPECT_EQ(Invested[4], Money::Units(500));
}

// A roll count in the all-sessions scope is what makes the old records count. The beginning then
// stays at 700, and the high and low only widen: 1000 lies between 300 and 2000 and changes
// neither, 200 becomes the new low and 2500 the new high.
TEST_F(BuyIn, AfterEarlierRollsTheAllSessionsFiguresKeepTheirRecords) {
    RollStats[Scope(kAllSessions, 0)][0] = 12;
    const int all = Scope(kAllSessions, 6);
    BeginBankroll[all] = Money::Units(700);
    HighBankroll[all] = Money::Units(2000);
    LowBankroll[all] = Money::Units(300);
    CheckBuyIn(6, Money::Units(1000));
    EXPECT_EQ(BeginBankroll[all], Money::Units(700));
    EXPECT_EQ(HighBankroll[all], Money::Units(2000));
    EXPECT_EQ(LowBankroll[all], Money::Units(300));
    EXPECT_EQ(Bankroll[all], Money::Units(1000));
    CheckBuyIn(6, Money::Units(200));
    EXPECT_EQ(LowBankroll[all], Money::Units(200));
    CheckBuyIn(6, Money::Units(2500));
    EXPECT_EQ(HighBankroll[all], Money::Units(2500));
}

class Atm : public TableTest {
  protected:
    // The tests below count on Ann starting with $1,000 both in her bankroll and invested; a test
    // that needs other figures sets them itself.
    void SetUp() override {
        TableTest::SetUp();
        Sit(2, "Ann");
        BankrollPageSeat = 2;
    }
    // Sets the seat's bankroll in all three scopes but leaves Invested alone, so the two can
    // differ on purpose.
    void SetBankroll(double amount) {
        Bankroll[2] = Bankroll[Scope(kCurrentSession, 2)] = Bankroll[Scope(kAllSessions, 2)] =
            M(amount);
    }
};

// Kind 0 adds to the bankroll. From 9,999,500 only 499 of the 1000 fits under 9,999,999, and
// Invested grows by the allowed part, from 1000 to 1499.
TEST_F(Atm, AWithdrawalStopsAtTheMaxBank) {
    SetBankroll(9999500);
    Boxes().Expect("", MsgResultCode::Ok);
    AtmTransaction(2, 0, Money::Units(1000));
    EXPECT_EQ(Bankroll[2], Money::Units(9999999));
    EXPECT_EQ(Invested[2], Money::Units(1499));
    const auto& box = Boxes().Shown().at(0);
    EXPECT_EQ(box.text,
              std::string("Requested amount:  $1,000\rAllowed amount:  $499\r\r") +
                  "The full amount of this transaction was not allowed because it would've "
                  "caused Ann's bankroll to exceed the max bank limit of $9,999,999");
    EXPECT_EQ(box.title, "ATM Withdrawal");
    EXPECT_EQ(box.style_flags, 65537);
    EXPECT_EQ(box.help_id, 130);
}

// Kind 1 takes money out of the bankroll, but never what is wagered. With 300 and 100 on the
// table, a request for 500 moves 200 and leaves 100; with nothing on the table it moves all 300
// and leaves 0.
TEST_F(Atm, ADepositStopsAtWhatIsNotOnTheTable) {
    // clang-format off
    struct { double bankroll, on_table, amount, after; const char* reason; const char* ending; } cases[] = {
        {300, 100, 500, 100, "bankroll would've dropped below the amount currently wagered.",
                             " on the Configuration screen, and/or by reducing the amount currently wagered."},
        {300, 0,   500, 0,   "bankroll would've become negative.", " on the Configuration screen."},
    };
    // clang-format on
    for (const auto& c : cases) {
        SetBankroll(c.bankroll);
        Invested[2] = Money::Units(1000);
        TotalOnTable[2] = M(c.on_table);
        Boxes().Clear();
        Boxes().Expect(c.reason, MsgResultCode::Ok);
        AtmTransaction(2, 1, M(c.amount));
        EXPECT_EQ(Bankroll[2], M(c.after));
        // Invested falls by what really moved, not by what was asked: 1000 - (300 - 100) = 800 in
        // the first case.
        EXPECT_EQ(Invested[2], Money::Units(1000) - (M(c.bankroll) - M(c.after)));
        const std::string& text = Boxes().Shown().at(0).text;
        // Only the end is compared, since that is where the advice differs between the two cases.
        EXPECT_EQ(text.substr(text.size() - std::string(c.ending).size()), c.ending);
        EXPECT_EQ(Boxes().Shown()[0].title, "ATM Deposit");
    }
}

// Entry 1 is the flag of seat 2. From 100, taking 600 gives -500 without a box; from -9,999,000
// only 999 of the 5000 can go before the limit is reached.
TEST_F(Atm, ANegativeBankrollMayGoDownToTheNegativeLimit) {
    AllowNegativeBankroll[1] = true;
    SetBankroll(100);
    AtmTransaction(2, 1, Money::Units(600));
    EXPECT_EQ(Bankroll[2], Money::Units(-500));
    SetBankroll(-9999000);
    Boxes().Expect("negative bank limit of $-9,999,999", MsgResultCode::Ok);
    AtmTransaction(2, 1, Money::Units(5000));
    EXPECT_EQ(Bankroll[2], Money::Units(-9999999));
}

// The limit is measured against Invested, not the bankroll: 800 of 1000 is used, so 200 of the 500
// goes through. The bankroll then ends at 10,000,100, above the bank limit.
TEST_F(Atm, AClientsWithdrawalStopsAtTheHostsMaxBuyIn) {
    OnlineRole = 3;
    MaxBuyIn = Money::Units(1000);
    Invested[2] = Money::Units(800);
    SetBankroll(9999900);  // the bank limit is not tested in this case
    Boxes().Expect("buy-in to exceed the host's max buy-in limit of $1,000", MsgResultCode::Ok);
    AtmTransaction(2, 0, Money::Units(500));
    EXPECT_EQ(Invested[2], Money::Units(1000));
    EXPECT_EQ(Bankroll[2], Money::Units(10000100));
}

// The same figures as the first withdrawal test: the cut to 499 still happens, only its box is
// left out.
TEST_F(Atm, CutsAreSilentUnderHyperDrive) {
    HyperDrive = true;
    SetBankroll(9999500);
    AtmTransaction(2, 0, Money::Units(1000));  // no box expected
    EXPECT_EQ(Bankroll[2], Money::Units(9999999));
}

// The seat passed decides, not the player the Configure window last showed: in a new game
// that window has shown nobody yet.
TEST_F(Atm, TheMoneyMovesForASeatedPlayerOnlyWhateverConfigureShows) {
    // Nobody, the seated player and the empty seat in turn, so a page showing seat 5 must not let
    // money move there.
    for (const std::int32_t page_seat : {0, 2, 5}) {
        BankrollPageSeat = page_seat;
        SetBankroll(1000);
        Invested[2] = Money::Units(1000);
        AtmTransaction(2, 0, Money::Units(250));
        EXPECT_EQ(Bankroll[2], Money::Units(1250)) << page_seat;
        EXPECT_EQ(Invested[2], Money::Units(1250)) << page_seat;
        Bankroll[5] = Invested[5] = Money();
        AtmTransaction(5, 0, Money::Units(250));  // nobody sits there
        EXPECT_EQ(Bankroll[5], Money()) << page_seat;
        EXPECT_EQ(Invested[5], Money()) << page_seat;
    }
}

// With no roll yet, high and low are both set to the new bankroll: the low rises from 1000 to
// 1500, which mere widening would not do. Once the session has rolls, taking 700 leaves the high
// at 1500 and writes 800 into the graph's ring at its current position.
TEST_F(Atm, BeforeTheFirstRollTheRecordsFollowAfterItTheGraphDoes) {
    AtmTransaction(2, 0, Money::Units(500));
    for (int scope : {2, 20, 38}) {
        EXPECT_EQ(HighBankroll[scope], Money::Units(1500));
        EXPECT_EQ(LowBankroll[scope], Money::Units(1500));
    }
    EXPECT_EQ(Bankroll[Scope(kCurrentSession, 2)], Money::Units(1500));
    EXPECT_EQ(Bankroll[Scope(kAllSessions, 2)], Money::Units(1500));
    RollStats[Scope(kCurrentSession, 0)][0] = 4;
    BankrollRingPos = 17;
    AtmTransaction(2, 1, Money::Units(700));
    EXPECT_EQ(HighBankroll[2], Money::Units(1500));
    EXPECT_EQ(BankrollRing[2][17], Money::Units(800));
    // 1000 + 500 - 700: both transactions count.
    EXPECT_EQ(Invested[2], Money::Units(800));
}

}  // namespace
}  // namespace marlowen::testing
