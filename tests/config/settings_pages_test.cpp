// The Bets and Bankroll pages' rules, headless: the vig changes and their bankroll
// re-check, the corner-bet question, the house come-out standard, and the bankroll
// figures, colours and refusals.
#include "config/settings_pages.h"

#include <gtest/gtest.h>

#include "base/helpers.h"
#include "bets/payoff.h"
#include "bets/state.h"
#include "config/sound_page.h"
#include "game/bet_kinds.h"
#include "game/defaults.h"
#include "game/seats.h"
#include "game/state.h"
#include "online/state.h"
#include "stats/summary/state.h"
#include "support/money.h"
#include "support/test_support.h"
#include "table/draw/state.h"
#include "table/sprites/state.h"
#include "ui/language.h"
#include "ui/message.h"

namespace marlowen {
namespace {

using testing::Boxes;

using testing::M;

// Indexes into a seat's row of Bets. The held vig uses a separate numbering: the vig of either bet
// sits at index 0 of the seat's BuyVigHeld or LayVigHeld row.
constexpr std::int32_t kBuy4 = 37, kLay4 = 1;

// The rules under test read and write global game state, so each test starts from the state that
// SetUp lays down. A message box is answered by a script: Boxes().Expect names part of the text
// and the answer before the call that raises it, and Boxes().Shown() keeps what was shown for
// checking afterwards.
class SettingsPagesTest : public ::testing::Test {
  protected:
    // The rates, flags and name are set after SetDefaultGame, so the tests' figures hold whatever
    // the defaults are. One test also calls this by hand to start afresh between its cases.
    void SetUp() override {
        FillBetNames();
        SetDefaultGame();
        BuyVigRate = LayVigRate = M(0.01);
        ChargeAllBuyBets = ChargeAllLayBets = true;
        PlayerName[2] = "Bea";
        BankrollPageSeat = 2;
    }
    // Seat 2 with a Buy 4 of 100 and its held vig, and a bankroll that covers 100 + 3.
    void BuyBetThatFitsThree() {
        // The order matters. BuyVig leaves its result in the global BuyVigAmount, which has to be
        // copied to the held vig before the total is figured. At 1% the vig on 100 is 1, so the
        // total on the table becomes 101 out of a bankroll of 103.
        Bankroll[2] = M(103);
        Bets[2][kBuy4] = M(100);
        BuyVig(kBuy4, Bets[2][kBuy4]);
        BuyVigHeld[2][0] = BuyVigAmount;
        FigureTotalOnTable(2);
    }
};

TEST_F(SettingsPagesTest, RaisingTheBuyVigBeyondABankrollIsRefusedAndRestoredExactly) {
    BuyBetThatFitsThree();
    ASSERT_EQ(BuyVigHeld[2][0], M(1));
    // A held vig that does not follow the rate (set by the bet code under older rules)
    // must come back as it was, not as the old rate would figure it.
    BuyVigHeld[5][3] = M(0.5);
    BuyVigRounding = 2;
    Boxes().Expect("enough bankroll remaining", MsgResultCode::Ok);
    // At 5% the vig on 100 would be 5, and 105 is more than the bankroll of 103.
    EXPECT_FALSE(ChangeVigRate(VigSide::Buy, M(0.05)));
    EXPECT_EQ(Boxes().Shown().back().title, "Vigorish");
    EXPECT_EQ(Boxes().Shown().back().help_id, 1030);
    EXPECT_EQ(Boxes().Shown().back().style_flags, MsgStyle::ButtonOk | MsgStyle::IconStop);
    // A refusal has to undo the whole trial: the rate, every seat's held vig and the total, which
    // is again 100 + 1.
    EXPECT_EQ(BuyVigRate, M(0.01));
    EXPECT_EQ(BuyVigHeld[2][0], M(1));
    EXPECT_EQ(BuyVigHeld[5][3], M(0.5));
    EXPECT_EQ(TotalOnTable[2], M(101));
    // Within the bankroll the change stands and the vig is figured again.
    EXPECT_TRUE(ChangeVigRate(VigSide::Buy, M(0.03)));
    // 100 + 3 equals the bankroll exactly, which shows that the limit itself is still allowed.
    EXPECT_EQ(BuyVigHeld[2][0], M(3));
    EXPECT_EQ(TotalOnTable[2], M(103));
    // The one box is the earlier refusal; an accepted change is silent.
    EXPECT_EQ(Boxes().Shown().size(), 1u);
}

// Both cases make the same change to 5% that is refused above, needing 105 against a bankroll of
// 103. Each lifts the bankroll check in a different way.
TEST_F(SettingsPagesTest, NegativeBankrollAllowedOrVigOnWinsOnlyAcceptsTheChange) {
    struct Case {
        const char* what;
        bool allow_negative, charge_all;
    };
    const Case cases[] = {{"negative bankroll allowed", true, true},
                          {"vig charged on wins only", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both cases run inside one test, so the 5% rate and the flags left by the first must be
        // put back before the second begins.
        SetUp();
        BuyBetThatFitsThree();
        AllowNegativeBankroll[1] = c.allow_negative;
        ChargeAllBuyBets = c.charge_all;
        EXPECT_TRUE(ChangeVigRate(VigSide::Buy, M(0.05)));
        // The held vig is figured again even when it is charged on wins only: 5% of 100 is 5.
        EXPECT_EQ(BuyVigHeld[2][0], M(5));
        EXPECT_TRUE(Boxes().Shown().empty());
    }
}

TEST_F(SettingsPagesTest, ChargeAllLayAndRoundingRefusedWhenASeatCannotCoverIt) {
    // The bet takes the whole bankroll, so any vig added on top is more than the seat can cover.
    Bankroll[2] = M(40);
    Bets[2][kLay4] = M(40);
    // The flag is cleared before the total is figured, so the total is the bare bet of 40 although
    // a vig is held.
    ChargeAllLayBets = false;
    LayVig(kLay4, Bets[2][kLay4]);
    LayVigHeld[2][0] = LayVigAmount;
    FigureTotalOnTable(2);
    // With a vig of zero the switch would cost nothing and the refusal below would prove nothing,
    // so the test stops here in that case.
    ASSERT_GT(LayVigHeld[2][0], Money());
    Boxes().Expect("enough bankroll remaining", MsgResultCode::Ok);
    // Charging the vig at once would bring it into the total and push that past 40. The refusal
    // puts back both the flag and the total.
    EXPECT_FALSE(ChangeVigChargeAll(VigSide::Lay, true));
    EXPECT_FALSE(ChargeAllLayBets);
    EXPECT_EQ(TotalOnTable[2], M(40));
    // A rounding change with no Buy or Lay bets anywhere asks nothing.
    Bets[2][kLay4] = Money();
    LayVigHeld[2][0] = Money();
    EXPECT_TRUE(ChangeVigRounding(VigSide::Lay, 2));
    EXPECT_TRUE(ChangeVigRounding(VigSide::Buy, 1));
    EXPECT_EQ(LayVigRounding, 2);
    EXPECT_EQ(BuyVigRounding, 1);
    // Still the one box from the refusal above, so neither rounding change raised another.
    EXPECT_EQ(Boxes().Shown().size(), 1u);
}

// The bet of 100 stays up while its held vig goes to zero, since the vig is figured again at the
// new rate. The same test covers the way from typed text to a rate: a typed percentage is divided
// by 100, so "2.5" becomes 0.025.
TEST_F(SettingsPagesTest, ZeroBuyRateRemovesEveryHeldBuyVig) {
    BuyBetThatFitsThree();
    EXPECT_TRUE(ChangeVigRate(VigSide::Buy, VigRateOfPercent(CurrencyConversion("0"))));
    EXPECT_EQ(BuyVigHeld[2][0], Money());
    EXPECT_EQ(VigRateOfPercent(CurrencyConversion("5")), M(0.05));
    EXPECT_EQ(VigRateOfPercent(CurrencyConversion("2.5")), M(0.025));
    // An emptied field counts as zero, the same as typing 0, and is not an error.
    EXPECT_EQ(VigRateOfPercent(CurrencyConversion("")), Money());
}

// Option 0 means no corner bets, and it is the one choice here that can take bets down. The steps
// build on each other: the option reached in one is the starting point of the next.
TEST_F(SettingsPagesTest, NoCornerBetsAsksOnlyWithBigSixOrEightStanding) {
    const auto big8 = static_cast<std::int32_t>(BetKind::Big8);
    CornerBetOption = 1;
    // Another corner choice keeps the bets and asks nothing.
    Bets[2][big8] = M(10);
    EXPECT_TRUE(ChangeCornerBetOption(2));
    EXPECT_EQ(Bets[2][big8], M(10));
    EXPECT_TRUE(Boxes().Shown().empty());
    // No keeps everything.
    Boxes().Expect("Big 6/8 bets which will be removed", MsgResultCode::No);
    EXPECT_FALSE(ChangeCornerBetOption(0));
    // The option stays at 2, the value accepted just before, and does not fall back to the 1 the
    // test began with.
    EXPECT_EQ(CornerBetOption, 2);
    EXPECT_EQ(Bets[2][big8], M(10));
    EXPECT_EQ(Boxes().Shown().back().title, "Remove Bets");
    EXPECT_EQ(Boxes().Shown().back().style_flags,
              MsgStyle::ButtonYes | MsgStyle::ButtonNo | MsgStyle::IconQuestion);
    // Yes takes the bet down to the rail.
    const Money before = Bankroll[2];
    Boxes().Expect("Big 6/8 bets which will be removed", MsgResultCode::Yes);
    EXPECT_TRUE(ChangeCornerBetOption(0));
    EXPECT_EQ(CornerBetOption, 0);
    EXPECT_EQ(Bets[2][big8], Money());
    // The bankroll already includes the money on the table, so taking down the bet of 10 changes
    // what is at risk but not the bankroll.
    EXPECT_EQ(Bankroll[2], before);
    // With nothing standing it applies at once.
    EXPECT_TRUE(ChangeCornerBetOption(3));
    EXPECT_TRUE(ChangeCornerBetOption(0));
    // The two boxes are the No and the Yes above; the last two changes asked nothing.
    EXPECT_EQ(Boxes().Shown().size(), 2u);
}

// Row 0 of WorkOnComeOut holds the house standard. One call changes every kind in its list, and
// Flip and Default settle each kind on its own, so the kinds in a list can end up different.
TEST_F(SettingsPagesTest, HouseComeOutStandard) {
    const std::int32_t place6 = 33, field = 49;
    WorkOnComeOut[0][kLay4] = 1;
    WorkOnComeOut[0][place6] = 0;
    // The two start out opposite, so a Flip that set both to one value would fail here.
    ChangeHouseWorking({kLay4, place6}, WorkingChange::Flip);
    EXPECT_EQ(WorkOnComeOut[0][kLay4], 0);
    EXPECT_EQ(WorkOnComeOut[0][place6], 1);
    // The row text follows the current flag: text 34 for a bet that is off, text 33 for one that
    // is working.
    EXPECT_EQ(WorkingRowText(kLay4), BetName[kLay4] + " - " + LanguageText(34));
    EXPECT_EQ(WorkingRowText(place6), BetName[place6] + " - " + LanguageText(33));
    WorkOnComeOut[0][field] = 0;
    // Both flags are first put opposite to their defaults, so each has to change: place6 from 1 to
    // 0 and field from 0 to 1.
    ChangeHouseWorking({place6, field}, WorkingChange::Default);
    EXPECT_EQ(WorkOnComeOut[0][place6], 0);
    EXPECT_EQ(WorkOnComeOut[0][field], 1);
    ChangeHouseWorking({place6}, WorkingChange::Yes);
    EXPECT_EQ(WorkOnComeOut[0][place6], 1);
    ChangeHouseWorking({place6}, WorkingChange::No);
    EXPECT_EQ(WorkOnComeOut[0][place6], 0);
    // The list leaves out the Come and Don't Come numbers and the line bets.
    const auto kinds = WorkingListKinds();
    // 87 kinds less the 18 left out gives 69 rows. The numbers checked next fit the ends of three
    // runs of six, 7 to 12, 19 to 24 and 43 to 48, which make up those 18.
    EXPECT_EQ(kinds.size(), 87u - 18u);
    for (std::int32_t k : {7, 12, 19, 24, 43, 48})
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), k), 0);
    EXPECT_EQ(kinds.front(), 1);
    EXPECT_EQ(kinds.back(), 87);
}

TEST_F(SettingsPagesTest, BankrollFiguresTextColourAndCaption) {
    NegativeAmountColor = 0x0000C0;
    FormBack2TextColor = 0xFFFFFF;
    struct Case {
        double value;
        const char* text;
        std::int32_t light_colour;
        std::string caption;
    };
    // The rows fix the edge cases of the format. Zero keeps its leading 0 and shows both caption
    // words, while a fraction below one drops the 0, as in ".25". Two decimals are the least
    // shown, and four appear when the value needs them. The colour here is the one for a light
    // background, chosen by sign.
    const Case cases[] = {
        {0, "0.00", 0, LanguageText(35) + "/" + LanguageText(36) + ":"},
        {12.5, "12.50", 0xFF0000, LanguageText(35) + ":"},
        {-7, "-7.00", 0x0000C0, LanguageText(36) + ":"},
        {1234567, "1,234,567.00", 0xFF0000, LanguageText(35) + ":"},
        {0.25, ".25", 0xFF0000, LanguageText(35) + ":"},
        {0.1234, ".1234", 0xFF0000, LanguageText(35) + ":"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(BankrollFigureText(M(c.value)), c.text);
        EXPECT_EQ(WonLostCaption(M(c.value)), c.caption);
        // Luminance 170 is the lowest that counts as light and uses the colour by sign. At 169 the
        // form's own text colour is used whatever the sign.
        FormBack2Luminance = 170;
        EXPECT_EQ(BankrollFigureColor(M(c.value)), c.light_colour);
        FormBack2Luminance = 169;
        EXPECT_EQ(BankrollFigureColor(M(c.value)), 0xFFFFFF);
    }
}

TEST_F(SettingsPagesTest, NegativeBankrollAllowanceStaysWhileTheSeatOwes) {
    struct Case {
        double bankroll, on_table;
        const char* message;  // nullptr: allowed
    };
    // A negative bankroll is one reason to refuse, and bets above the bankroll are another. Bets
    // equal to the bankroll, 100 against 100, are allowed.
    const Case cases[] = {{-50, 0, "Bea currently has a negative bankroll"},
                          {100, 150, "Bea's current bets exceed current bankroll"},
                          {100, 100, nullptr}};
    for (const Case& c : cases) {
        Bankroll[2] = M(c.bankroll);
        // The total is set directly, so no bets have to be placed to reach each case.
        TotalOnTable[2] = M(c.on_table);
        if (c.message) Boxes().Expect(c.message, MsgResultCode::Ok);
        EXPECT_EQ(MayDisallowNegativeBankroll(2), c.message == nullptr) << c.bankroll;
        if (c.message) {
            EXPECT_EQ(Boxes().Shown().back().title, "Bankroll");
            EXPECT_EQ(Boxes().Shown().back().style_flags, MsgStyle::ButtonOk | MsgStyle::IconStop);
        }
    }
    Boxes().Expect("add one or more players", MsgResultCode::Ok);
    NoPlayersMessage();
    EXPECT_EQ(Boxes().Shown().back().title, "Missing Players");
    EXPECT_EQ(Boxes().Shown().back().help_id, 180);
}

TEST_F(SettingsPagesTest, MoneyControlsOnlineOnlyForOwnPlayers) {
    // Before the online state is set, any seat's money may be changed.
    EXPECT_TRUE(BankrollControlsEnabled(3));
    OnlineState = 4;
    OnlineRole = 1;
    // In role 1 a seat with a live socket is played from elsewhere and its money is locked, while
    // a socket of -1 leaves the seat open.
    OnlineClients[3].Socket = 7;
    OnlineClients[4].Socket = -1;
    EXPECT_FALSE(BankrollControlsEnabled(3));
    EXPECT_TRUE(BankrollControlsEnabled(4));
    // In role 3 the socket no longer decides: seat 3 opens because it is OwnSeat, and seat 4
    // closes although its socket is -1.
    OnlineRole = 3;
    OwnSeat = 3;
    EXPECT_TRUE(BankrollControlsEnabled(3));
    EXPECT_FALSE(BankrollControlsEnabled(4));
    // Role and own seat are unchanged, so the state alone lifts the restriction.
    OnlineState = 3;
    EXPECT_TRUE(BankrollControlsEnabled(4));
}

TEST_F(SettingsPagesTest, SoundChoicesAndVolumeWords) {
    // The first entry is the number of files as text, so file n sits at index n. Index 0 is
    // silence, and one above the count picks at random by the fraction: with three files, 0.999 ×
    // 3 rounds down to 2, the third file. A count of zero or an empty list gives no file.
    const std::vector<std::string> three = {"3", "a.dce", "b.dce", "c.dce"};
    struct Case {
        std::vector<std::string> files;
        std::int32_t index;
        double fraction;
        const char* file;
    };
    const Case cases[] = {
        {three, 0, 0.5, ""},        {three, 2, 0.5, "b.dce"}, {three, 4, 0.0, "a.dce"},
        {three, 4, 0.999, "c.dce"}, {{"0"}, 1, 0.5, ""},      {{}, 1, 0.5, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChosenSoundFile(c.files, c.index, c.fraction), c.file) << c.index;
    // The slider's byte fills both halves of the word, which is the same as multiplying by 257:
    // 128 × 257 = 32896 and 255 × 257 = 65535. This makes the way back exact.
    EXPECT_EQ(VolumeWordOfSlider(128), 32896);
    EXPECT_EQ(VolumeWordOfSlider(255), 65535);
    EXPECT_EQ(SliderOfVolumeWord(32896), 128);
    EXPECT_EQ(SliderOfVolumeWord(65535), 255);
}

TEST_F(SettingsPagesTest, RollRateInSixUnits) {
    RollsPerHour = M(120);
    // Units 0 to 2 are rolls per hour, minute and second; units 3 to 5 are the inverse, hours,
    // minutes and seconds per roll. 120 an hour is 2 a minute, and one roll takes 30 seconds.
    const char* shown[6] = {"120", "2", "0.0333", "0.0083", "0.5", "30"};
    for (int u = 0; u < 6; ++u) EXPECT_EQ(RollRateText(u), shown[u]) << u;
    RollsPerHour = M(0.0001);
    // A rate too small for four decimals is shown as a bound, because 0.0000 would look like no
    // rate at all.
    EXPECT_EQ(RollRateText(2), "<.0001");
    struct Case {
        int unit;
        const char* typed;
        double stored;  // 0: refused
        const char* message;
    };
    // Every entry is converted to rolls per hour: 2.5 a minute is 150, and 30 seconds a roll is
    // 3600 / 30 = 120. The limit is the same in each unit, as 600,000 a minute is 36,000,000 an
    // hour. A positive rate below 0.0001 is raised to that value. Letters after a number are
    // ignored, so "3x" a second is 10800, but text without a number is refused like zero.
    const Case cases[] = {
        {0, "36000000", 36000000, nullptr},
        {0, "36000001", 0, "The maximum simulated Roll / hr rate is 36,000,000."},
        {1, "600001", 0, "The maximum simulated Roll / min rate is 600,000."},
        {3, "10000", 0.0001, nullptr},
        {0, "0.00001", 0.0001, nullptr},
        {1, "2.5", 150, nullptr},
        {5, "30", 120, nullptr},
        {0, "-5", 0, "must be greater than zero"},
        {4, "abc", 0, "must be greater than zero"},
        {2, "3x", 10800, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // No case stores 77, so finding it afterwards proves that a refused entry left the rate
        // alone.
        RollsPerHour = M(77);
        if (c.message) Boxes().Expect(c.message, MsgResultCode::Ok);
        EXPECT_EQ(ValidateRollRate(c.unit, c.typed), c.message == nullptr);
        EXPECT_EQ(RollsPerHour, c.message ? M(77) : M(c.stored));
        if (c.message) {
            EXPECT_EQ(Boxes().Shown().back().style_flags,
                      MsgStyle::ButtonOk | MsgStyle::ButtonHelp | MsgStyle::IconStop);
        }
    }
}

TEST_F(SettingsPagesTest, PickerRowsUnderThePointerAndWrappingKeys) {
    // A check list 228 pixels inside: seven rows of 28 with gaps of 4.
    EXPECT_EQ(CheckRowGap(228), 4);
    struct Pick {
        double y;
        std::int32_t checks, dice;  // dice rows of 30 pixels, 13 apart
    };
    // The change from one row to the next falls in the middle of the gap. Check row 1 ends at 4 +
    // 28 = 32, and half a gap more gives 34; dice row 1 ends at 13 + 30 = 43, and 6 more gives 49.
    // Positions above or below the list go to the first or last set.
    const Pick picks[] = {
        {-50, 1, 1}, {0, 1, 1},  {33, 1, 1},  {34, 2, 1},
        {48, 2, 1},  {49, 2, 2}, {225, 7, 5}, {500, 7, 5},
    };
    for (const Pick& p : picks) {
        EXPECT_EQ(CheckSetAt(p.y, 228), p.checks) << p.y;
        EXPECT_EQ(DiceSetAt(p.y, 30), p.dice) << p.y;
    }
    struct Step {
        std::int32_t set, step, count, next;
    };
    const Step steps[] = {{1, -1, 7, 7}, {7, 1, 7, 1},  {3, 1, 7, 4},
                          {4, -1, 7, 3}, {1, -1, 5, 5}, {5, 1, 5, 1}};
    for (const Step& s : steps) EXPECT_EQ(StepSet(s.set, s.step, s.count), s.next) << s.set;
    // Each sample check stands over its denomination box.
    EXPECT_EQ(CheckSampleX(1, 50, 71), 40);
    EXPECT_EQ(CheckSampleX(5, 50, 71), 240);
}

}  // namespace
}  // namespace marlowen
