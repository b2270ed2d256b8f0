// The session a player takes away: the record a cash-out appends to the sessions log
// counts the contract bets left on the table as lost, as a new session does.
#include <string>

#include "bets/change.h"
#include "dice/roll.h"
#include "game/bet_kinds.h"
#include "game/reset.h"
#include "stats/logs/sessions_log.h"
#include "support/house_rules.h"
#include "table_fixture.h"
#include "ui/language.h"

namespace marlowen::testing {
namespace {

class CashOutRecord : public TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        SetTestHouseRules();
        NotifyFlags = 0;
        AutoRollDelay = Money();
    }
    static void Bet(BetKind kind, int amount) {
        PendingAmount = Money::Units(amount);
        ChangeBet(1, K(kind));
    }
    static void RollByHand(int d1, int d2) {
        ManualRollPending = true;
        ManualDie1 = d1;
        ManualDie2 = d2;
        RollDice();
    }
};

// Ann is $5 up (a Field bet won) with a $15 Pass Line bet on the point of 4 when her
// session ends: she takes $990 away, $10 down, whether she cashes out or a new session
// starts, and her record says so.
TEST_F(CashOutRecord, AbandonedBetsAreLostInTheRecordOfTheSession) {
    const struct Case {
        const char* name;
        bool remove;  // Players > Remove; else a new session keeping the logs
    } cases[] = {{"cash-out", true}, {"new session", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (&c != &cases[0]) SetUp();  // a table of its own
        EventsLogOn = true;
        PlayerName[1] = "Ann";
        SeatPlayer(1, Money::Units(1000));
        WinningBetHandling[1] = LosingBetHandling[1] = 1;  // winnings and bets come back
        Bet(BetKind::Field, 5);
        RollByHand(1, 2);  // the Field wins $5
        Bet(BetKind::PassLine, 15);
        RollByHand(2, 2);  // the point is 4
        ASSERT_EQ(Bankroll[1], Money::Units(1005));
        ASSERT_EQ(Bets[1][K(BetKind::PassLine)], Money::Units(15));
        const std::string log = SessionsLogPath[1];
        if (c.remove) {
            Boxes().Expect(LanguageText(18) + "Ann?", MsgResultCode::Yes);
            RemovePlayer(1, "frmCrapTable");
            ASSERT_EQ(Boxes().Shown().size(), 1u);
            EXPECT_NE(Boxes().Shown()[0].text.find(LanguageText(25) + "15"), std::string::npos);
            EXPECT_TRUE(PlayerName[1].empty());
            // The cash-out line counts the bet lost once.
            const std::string text = EventsLogText();
            EXPECT_NE(text.find("    Ann" + LanguageText(27) + "990 ($10" + LanguageText(28) +
                                LanguageText(31) + "15" + LanguageText(32) + "\r\n"),
                      std::string::npos)
                << text;
        } else {
            ResetTable(-1, -1, -1, 2);
            EXPECT_EQ(Bankroll[1], Money::Units(1000)) << "bought in again";
        }
        SessionsLogContents contents;
        ASSERT_FALSE(ReadSessionsLog(log, contents));
        ASSERT_EQ(contents.sessions.size(), 1u);
        const SessionRecord& r = contents.sessions[0];
        EXPECT_EQ(r[0], Money::Units(2)) << "# Rolls";
        EXPECT_EQ(r[1], Money::Units(2)) << "# Bets Decided";
        EXPECT_EQ(r[2], Money::Units(1)) << "# Bets Won";
        EXPECT_EQ(r[3], Money::Units(1)) << "# Bets Lost";
        EXPECT_EQ(r[5], Money::Units(20)) << "$ Handle";
        EXPECT_EQ(r[6], Money::Units(5)) << "$ Bets Won";
        EXPECT_EQ(r[7], Money::Units(15)) << "$ Bets Lost";
        EXPECT_EQ(r[8], Money::Units(-10)) << "Net: a losing session";
        EXPECT_EQ(r[9], Money::Units(-50)) << "Advantage %";
        EXPECT_EQ(r[10], Money::Units(1000)) << "Invested";
        EXPECT_EQ(r[11], Money::Units(990)) << "Ending bankroll: what she took away";
        Boxes().Clear();
    }
}

}  // namespace
}  // namespace marlowen::testing
