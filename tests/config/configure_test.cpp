// The configuration frame's engine side: its texts, tabs and lists by language, the
// Payoffs page's rows, the check of the settings and the hand-over on close.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "bets/state.h"
#include "config/configure_captions.h"
#include "config/configure_text.h"
#include "config/payoff_rows.h"
#include "config/state.h"
#include "config/validation.h"
#include "dice/state.h"
#include "game/bet_kinds.h"
#include "game/defaults.h"
#include "game/state.h"
#include "online/state.h"
#include "stats/rolls/state.h"
#include "support/money.h"
#include "support/test_support.h"
#include "ui/language.h"
#include "ui/message.h"

namespace marlowen {
namespace {

using testing::Boxes;

using testing::M;

class ConfigureTest : public ::testing::Test {
  protected:
    // The bet names must be filled in because payoff labels and messages are built from them. The
    // default game gives each test the same valid settings to change.
    void SetUp() override {
        FillBetNames();
        SetDefaultGame();
    }
};

TEST_F(ConfigureTest, TextsByLanguage) {
    struct Case {
        std::int32_t language, number;
        // Goes into MsgText before the call, as the texts take their inserted word from there:
        // "Field" in text 14, "Ann" in text 23. Rows with an empty string expect a text without an
        // insertion.
        const char* msg_text;
        const char* expected;
        const char* title;  // nullptr: MsgTitle untouched
    };
    // clang-format off
    const Case cases[] = {
        {0, 14, "Field", "The payoff on Field must be positive.",                     nullptr},
        {0, 25, "Roll / min", "The maximum simulated Roll / min rate is ",            nullptr},
        {5, 17, "Fire", "Almeno uno dei payoff della scommessa Fire deve essere positivo.", nullptr},
        {5, 21, "", "Lavorando sul Vieni-Fuori Rotolo",                               nullptr},
        {4, 23, "Ann", "Ann'un ayarlarini evin standardina uygun hale getirmek ister misiniz?", nullptr},
        {2, 29, "Big 6/8", "Derzeit gibt es eine oder mehrere Big 6/8-Wetten, die entfernt werden, "
                           "wenn Sie diesen Vorgang fortsetzen.\r\rWillst du weiter machen?", "Wetten Entfernen"},
        {1, 9, "", "La apuesta mínima no puede ser inferior a la denominación de cheque más pequeña de ", nullptr},
        {3, 11, "", "La mise minimale ne peut être inférieure à la plus petite dénomination de chèque de ", nullptr},
        {5, 12, "", "The maximum bet must be greater than or equal to the minimum bet.", nullptr},
        {0, 37, "", "Do you want to restore all checks to their original Marlowen values?", "Restore Default Denominations"},
        {3, 40, "", "Le RNG n ° 3 a maintenant été semé.",                           "Générateur de Nombres Aléatoires"},
        {4, 158, "", "Etkisiz",                                                       nullptr},
    };
    // clang-format on
    RngKind = 3;
    // Text 40 names the generator from RngKind, hence the 3 in its French row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        UiLanguage = c.language;
        MsgText = c.msg_text;
        // A marker, so that a text without a title of its own can be seen to leave MsgTitle as it
        // was.
        MsgTitle = "before";
        EXPECT_EQ(ConfigureText(c.number), c.expected);
        EXPECT_EQ(MsgTitle, c.title ? c.title : "before");
    }
    // Italian has no question 22 of its own; numbers without a row give "" and no title.
    UiLanguage = 5;
    EXPECT_TRUE(ConfigureText(22).starts_with("You've changed the house standard"));
    for (std::int32_t n : {0, 3, 7, 13, 32, 41, 43, 159}) {
        MsgTitle = "kept";
        EXPECT_EQ(ConfigureText(n), "") << n;
        EXPECT_EQ(MsgTitle, "kept");
    }
    // The seat of the Bankroll page is named in 27, and no text holds a line feed.
    BankrollPageSeat = 2;
    PlayerName[2] = "Bea";
    // The global is itself the loop counter, so ConfigureText reads the language under test on
    // each pass.
    for (UiLanguage = 0; UiLanguage < kLanguageCount; ++UiLanguage) {
        EXPECT_NE(ConfigureText(27).find("Bea"), std::string::npos);
        // Line breaks inside the texts are carriage returns, as in the German text 29 above.
        for (std::int32_t n = 1; n <= 158; ++n)
            EXPECT_EQ(ConfigureText(n).find('\n'), std::string::npos);
    }
}

TEST_F(ConfigureTest, TabsAndAccessKeys) {
    std::string keys;
    for (const TabText& tab : TabTexts(0)) keys += TabAccessLetter(tab);
    // The letters are joined in page order, so the string also fixes which page a key opens: P is
    // the eighth letter and belongs to page 7.
    EXPECT_EQ(keys, "DCoSMnBPrA");
    const auto german = TabTexts(2);
    EXPECT_EQ(german[0].caption, "Schecks/Würfel");
    // The access letter need not be the first of the caption: here it is the second letter of
    // "Schecks", and for the Turkish "Çesitli" it is the e after the Ç.
    EXPECT_EQ(TabAccessLetter(german[0]), "c");
    EXPECT_EQ(TabAccessLetter(german[5]), "e");
    const auto turkish = TabTexts(4);
    EXPECT_EQ(turkish[4].caption, "Çesitli");
    EXPECT_EQ(TabAccessLetter(turkish[4]), "e");
    EXPECT_EQ(turkish[0].caption, "Checks/Dice");
    EXPECT_EQ(TabTexts(3)[9].caption, "Advantage");
    // Within each language the ten keys differ.
    for (std::int32_t l = 0; l < kLanguageCount; ++l) {
        std::set<std::string> letters;
        for (const TabText& tab : TabTexts(l)) {
            std::string k = TabAccessLetter(tab);
            // Case is folded because "C" and "c" are the same key. The cast to unsigned char is
            // needed since tolower is undefined for negative values, which the bytes of an
            // accented letter can be where char is signed.
            for (char& ch : k) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            letters.insert(k);
        }
        // A letter used twice would be stored once and leave fewer than ten.
        EXPECT_EQ(letters.size(), 10u) << l;
    }
}

TEST_F(ConfigureTest, ListsAndCaptionsByLanguage) {
    for (std::int32_t l = 0; l < kLanguageCount; ++l)
        EXPECT_EQ(ConfigureListEntries(ConfigureList::RollsPerTime, l).size(), 6u);
    // List entries count from 0, so this is the second one; the German list is expected to show it
    // in English.
    EXPECT_EQ(ConfigureListEntries(ConfigureList::CornerBet, 2)[1],
              "Big 6 / Big 8 bets in the corner");
    EXPECT_EQ(ConfigureListEntries(ConfigureList::InfoTips, 1)[4], "Mostrar toda la información");
    // Six entries give the indexes 0 to 5, which is why the settings check further down refuses an
    // OddsMethod of 6.
    EXPECT_EQ(ConfigureListEntries(ConfigureList::OddsCalcMethod, 5).size(), 6u);
    // Captions are looked up by control name, with the index in brackets for a control array, as
    // in "chkNotify(1)". An ampersand marks the access key, a carriage return breaks the line, and
    // an unknown name gives an empty string.
    struct Case {
        const char* control;
        std::int32_t language;
        const char* expected;
    };
    // clang-format off
    const Case cases[] = {
        {"lblOddsAllowed",  0, "Odds\rallowed"},   {"lblOddsAllowed", 2, "Odds allowed:"},
        {"lblVolume",       0, "V\rO\rL\rU\rM\rE"}, {"lblVolume",      2, "VOLUME"},
        {"lblVolume",       1, "V\rO\rL\rU\rM\rE\rN"},
        {"frmConfigure",    0, "Configure"},        {"mnuFile",        0, "&File"},
        {"mnuHelp",         1, "Ayu&da"},           {"mnuSaveAs",      3, "Enregistrer sous ..."},
        {"cmdWorkingYes",   1, "Sí"},               {"mnuSFField",     5, "Field con 2x su due e dodici"},
        {"mnuSFPass",       5, "&Pass Line"},       {"lblDenominations", 2, "Werte überprüfen"},
        {"chkNotify(1)",    2, "Betting limits reached"}, {"optFontSize(2)", 4, "Büyük"},
        {"optTableColors(41)", 1, "Sharp Shooter"}, {"optTableColors(2)", 5, "Rotaia (int)"},
        {"lblDontBar",      1, "Don't Pass / Don't Come"}, {"lblDie1", 5, "Dado 1"},
        {"noSuchControl",   0, ""},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(ConfigureCaption(c.control, c.language), c.expected) << c.control;
}

TEST_F(ConfigureTest, PayoffRows) {
    const PayoffRowTable rows = MakePayoffRows();
    EXPECT_EQ(rows[0].BetKind, 0);
    // Entry 0 is the bet's own row; higher entries are the indented payoffs below it. Where a
    // payoff depends on a count, the entry is one above the count: kind 95 has 0 point numbers at
    // entry 1 and 1 point number at entry 2.
    struct Case {
        int row;
        const char* label;
        std::int32_t kind, entry;
    };
    // clang-format off
    const Case cases[] = {
        {1, "Lay 4", 1, 0},          {7, "DP/DC 4", 7, 0},           {18, "DP/DC 10 Odds", 18, 0},
        {24, "Pass/Come 10", 24, 0}, {43, "Passline/Come (c.o.)", 43, 0}, {44, "Don't Pass/Come (c.o.)", 46, 0},
        {46, "Big 8", 51, 0},        {83, "Point 7", 93, 0},         {84, "7 Point 7", 92, 0},
        {86, "      Point 7", 92, 2}, {90, "      7", 81, 3},        {94, "      0 point numbers", 95, 1},
        {95, "      1 point number", 95, 2}, {112, "      10+ points", 96, 11}, {115, "      1 pass", 97, 2},
        {125, "      11+ passes", 97, 12}, {126, "Fire", 94, 0},     {133, "      6 points", 94, 7},
        {134, "Repeater 2", 98, 0},  {143, "Repeater 12", 107, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        EXPECT_EQ(rows[c.row].Label, c.label) << c.row;
        EXPECT_EQ(rows[c.row].BetKind, c.kind) << c.row;
        EXPECT_EQ(rows[c.row].Entry, c.entry) << c.row;
    }
    // Kinds without a row of their own: the Field has its box, the others share one.
    std::set<std::int32_t> kinds;
    // Rows count from 1, so row 0 is left out. A set is used because several rows can share a
    // kind, as rows 84 and 86 share kind 92.
    for (int r = 1; r < kPayoffRowCount; ++r) kinds.insert(rows[r].BetKind);
    for (std::int32_t k : {44, 45, 47, 48, 49, 52, 63, 87}) EXPECT_EQ(kinds.count(k), 0u) << k;
    // With kinds numbered 1 to 107 and the eight above absent, 99 must remain, so no further kind
    // may lose its row.
    EXPECT_EQ(kinds.size(), 107u - 8u);
}

TEST_F(ConfigureTest, CheckFindsTheFirstBrokenRule) {
    // The defaults must pass first, or the cases below would report a fault they did not cause.
    // The streamed text is evaluated only on failure, when there is a fault to read it from.
    ASSERT_FALSE(CheckSettings(true)) << CheckSettings(true)->text;
    struct Case {
        const char* name;
        std::function<void()> change;
        // Rule 0 stands for settings that pass. The message is the number of the text in
        // ConfigureText; the rows for rule 13 expect 0 there but still look for a text.
        std::int32_t rule, message, page;
        const char* text_contains;
        SettingsBox control;
        // The scroll is the first payoff row to show. For an entry inside a bet it is the bet's
        // own row, so row 86 scrolls to 84. It stops at 123, where 21 rows reach the last one,
        // 143: Fire's row 130 would scroll to 126 but gives 123.
        std::int32_t row, scroll, field;
    };
    const auto denominations = [](double a, double b, double c, double d, double e) {
        // Captured by value, because the returned function runs in the loop below, long after
        // these parameters are gone.
        return [=] {
            const double v[] = {a, b, c, d, e};
            for (int j = 1; j <= 5; ++j) CheckValue[j] = M(v[j - 1]);
            // The minimum bets follow the smallest check and the maximum is well above them, so
            // that the bet limits cause no fault of their own and the outcome rests on the
            // denominations.
            MinPlacardBet = MinPlacardPropBet = M(a);
            MaxPlacardBet = M(1000);
        };
    };
    // clang-format off
    const Case cases[] = {
        {"equal neighbours pass", denominations(1, 5, 5, 25, 100), 0, 0, -1, "", SettingsBox::None, 0, 0, 0},
        {"descending",        denominations(1, 5, 2.5, 25, 100), 1, 5, 0, "ascending order", SettingsBox::Denomination3, 0, 0, 0},
        {"not divisible",     denominations(2, 5, 10, 20, 100), 1, 6, 0, "wholly divisible", SettingsBox::Denomination2, 0, 0, 0},
        {"zero check",        denominations(0, 5, 10, 20, 100), 1, 4, 0, "greater than zero", SettingsBox::Denomination1, 0, 0, 0},
        {"negative check",    denominations(-1, 5, 10, 20, 100), 1, 4, 0, "greater than zero", SettingsBox::Denomination1, 0, 0, 0},
        {"minimum not multiple", [] { CheckValue[1] = M(5); MinPlacardBet = M(12); }, 2, 9, 6,
         "such as 5,  10,  15 ...", SettingsBox::MinBet, 0, 0, 0},
        {"minimum below check", [] { MinPlacardBet = M(0.5); }, 2, 8, 6, "denomination of 1", SettingsBox::MinBet, 0, 0, 0},
        {"prop minimum",      [] { MinPlacardPropBet = M(1.5); }, 3, 11, 6, "prop bet must be", SettingsBox::MinPropBet, 0, 0, 0},
        {"maximum below minimum", [] { MinPlacardBet = M(5); MaxPlacardBet = M(4); }, 4, 12, 6, "maximum bet", SettingsBox::MaxBet, 0, 0, 0},
        {"Big 8 zero",        [] { Payoff[K(BetKind::Big8)][1] = M(0); }, 7, 14, 7, "The payoff on Big 8 must", SettingsBox::None, 46, 46, 0},
        {"DP/DC label",       [] { Payoff[K(BetKind::DontCome6)][1] = M(0); }, 7, 14, 7, "The payoff on DP/DC 6 must", SettingsBox::None, 9, 9, 0},
        {"Repeater checked",  [] { Payoff[K(BetKind::Repeater12)][1] = M(0); }, 7, 14, 7, "Repeater 12", SettingsBox::None, 143, 123, 0},
        {"7 Point 7",         [] { SevenPoint7Payoff[2][1] = M(0); }, 8, 15, 7, "payoffs on 7 Point 7", SettingsBox::None, 86, 84, 0},
        {"Midway",            [] { MidwayPayoff[5][1] = M(-1); }, 9, 15, 7, "Midway", SettingsBox::None, 92, 87, 0},
        {"Hot Roller all 0",  [] { for (auto& r : HotRollerPayoff) r[1] = M(0); }, 10, 17, 7, "Hot Roller", SettingsBox::None, 94, 93, 0},
        {"Fire loss",         [] { FirePayoff[3][1] = M(-3); FirePayoff[3][3] = M(1); }, 10, 16, 7, "Fire bet cannot exceed", SettingsBox::None, 130, 123, 0},
        {"Field loss",        [] { FieldPayoff[4][1] = M(-2); FieldPayoff[4][3] = M(1); }, 11, 16, 7, "Field", SettingsBox::None, 0, 0, 4},
        {"host: zero stake",  [] { Payoff[K(BetKind::Lay9)][3] = M(0); }, 13, 0, 7, "stake", SettingsBox::None, 5, 5, 0},
        {"host: bar 3",       [] { BarNumber = 3; }, 13, 0, 6, "outside its list", SettingsBox::None, 0, 0, 0},
        {"host: odds method", [] { OddsMethod = 6; }, 13, 0, 6, "outside its list", SettingsBox::None, 0, 0, 0},
        {"host: negative rate", [] { LayVigRate = M(-0.05); }, 13, 0, 6, "negative", SettingsBox::None, 0, 0, 0},
        {"prop maximum",      [] { MinPlacardPropBet = M(100); MinPlacardBet = M(100); }, 12, 19, 7,
         "Based on the selected payoffs, the maximum", SettingsBox::None, 0, 0, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The changes are made to globals, so without this a case would inherit the broken
        // settings of the one before and could report that rule instead.
        SetDefaultGame();
        c.change();
        const auto fault = CheckSettings(true);
        if (c.rule == 0) {
            EXPECT_FALSE(fault) << fault->text;
            // There is no fault to look into, and the lines below dereference it.
            continue;
        }
        // ASSERT rather than EXPECT, since going on would dereference an empty result. It ends the
        // whole test, so later cases do not run.
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->rule, c.rule);
        EXPECT_EQ(fault->message, c.message);
        EXPECT_EQ(fault->page, c.page);
        EXPECT_NE(fault->text.find(c.text_contains), std::string::npos) << fault->text;
        EXPECT_EQ(fault->control, c.control);
        EXPECT_EQ(fault->payoff_row, c.row);
        EXPECT_EQ(fault->scroll, c.scroll);
        // Field payoffs have a box of their own and no payoff row, so a Field fault gives its
        // combination here and leaves the row at 0.
        EXPECT_EQ(fault->field_combination, c.field);
    }
    // Leaving a page leaves the proposition bets alone: only closing refuses them.
    SetDefaultGame();
    MinPlacardPropBet = MinPlacardBet = M(100);
    EXPECT_FALSE(CheckSettings(false));
    const auto prop = CheckSettings(true);
    ASSERT_TRUE(prop);
    // The bets concerned are also returned on their own in inserted, and the text must end with
    // exactly that string.
    EXPECT_TRUE(prop->text.ends_with("payoff(s) on " + prop->inserted)) << prop->text;
}

TEST_F(ConfigureTest, ComeOutStandardAsksOncePerSeries) {
    // The seats have gaps on purpose: the questions must go to the occupied seats 1, 3 and 6, not
    // to the first three.
    for (int seat : {1, 3, 6}) PlayerName[seat] = "P" + std::to_string(seat);
    PlayerCount = 3;
    for (int k = 1; k <= 87; ++k) {
        // The saved copy and the three players start out equal to the house standard in row 0, so
        // the two flips below are the only differences to be found.
        SavedHouseWorkOnComeOut[k] = WorkOnComeOut[0][k];
        for (int seat : {1, 3, 6}) WorkOnComeOut[seat][k] = WorkOnComeOut[0][k];
    }
    WorkOnComeOut[0][K(BetKind::Lay9)] = 1 - WorkOnComeOut[0][K(BetKind::Lay9)];
    // A second bet is changed as well, yet only four boxes are expected: one question about the
    // standard and one for each player, not one for each bet.
    WorkOnComeOut[0][K(BetKind::DontCome6)] = 1 - WorkOnComeOut[0][K(BetKind::DontCome6)];
    Boxes().Expect("changed the house standard", MsgResultCode::Yes);
    Boxes().Expect("make P1's settings", MsgResultCode::Yes);
    Boxes().Expect("make P3's settings", MsgResultCode::No);
    Boxes().Expect("make P6's settings", MsgResultCode::Yes);
    AskComeOutStandard();
    EXPECT_EQ(Boxes().Shown().front().title, "Work On Come-out Roll");
    EXPECT_EQ(WorkOnComeOut[1][K(BetKind::Lay9)], WorkOnComeOut[0][K(BetKind::Lay9)]);
    EXPECT_EQ(WorkOnComeOut[6][K(BetKind::DontCome6)], WorkOnComeOut[0][K(BetKind::DontCome6)]);
    // Answering No leaves seat 3 with its old setting, which now differs from the house standard.
    EXPECT_NE(WorkOnComeOut[3][K(BetKind::Lay9)], WorkOnComeOut[0][K(BetKind::Lay9)]);
    // The copy is renewed: the same change is not asked about again.
    Boxes().Clear();
    // Nothing is asked although seat 3 still differs, so the questions depend on a change of the
    // standard since the last call and not on how the players compare with it.
    AskComeOutStandard();
    EXPECT_TRUE(Boxes().Shown().empty());
}

TEST_F(ConfigureTest, HandOverOnClose) {
    Bankroll[2] = M(700);
    // Entries 2, 20 and 38 must all follow Bankroll[2]. They start at 500, so the low has to rise
    // to 700 as well, which mere widening would not do.
    for (int s : {2, 20, 38}) HighBankroll[s] = LowBankroll[s] = M(500);
    NotifyFlags = 31;
    // Before any roll of the session the high and low are the new bankroll.
    HandOverConfiguration(5);
    for (int s : {2, 20, 38}) {
        EXPECT_EQ(HighBankroll[s], M(700));
        EXPECT_EQ(LowBankroll[s], M(700));
    }
    // The new flags replace the old ones; merged into 31 they would still read 31.
    EXPECT_EQ(NotifyFlags, 5);
    EXPECT_TRUE(GameChanged);
    // After a roll they only widen.
    RollStats[Scope(kCurrentSession, 0)][0] = 1;
    // Now 300 lowers the low, while the high keeps the 700 from before.
    Bankroll[2] = M(300);
    HandOverConfiguration(0);
    EXPECT_EQ(HighBankroll[20], M(700));
    EXPECT_EQ(LowBankroll[20], M(300));
    // The Field stake: the common one, 1 when one differs, 0 when nothing pays.
    for (int c = 1; c <= 21; ++c) FieldPayoff[c][3] = M(2);
    HandOverConfiguration(0);
    EXPECT_EQ(Payoff[K(BetKind::Field)][3], M(2));
    FieldPayoff[12][3] = M(3);
    // A stake counts only where its combination pays, so combination 12 is made to pay if the
    // defaults give it nothing; otherwise its stake of 3 might be passed over.
    if (FieldPayoff[12][1].IsZero()) FieldPayoff[12][1] = M(1);
    HandOverConfiguration(0);
    EXPECT_EQ(Payoff[K(BetKind::Field)][3], M(1));
    // The stakes of 2 and 3 remain, so the 0 expected below comes from the missing payoffs alone.
    for (int c = 1; c <= 21; ++c) FieldPayoff[c][1] = M(0);
    HandOverConfiguration(0);
    EXPECT_EQ(Payoff[K(BetKind::Field)][3], M(0));
}

TEST_F(ConfigureTest, OnlineSendsByRole) {
    using S = OnlineSend;
    // Role 1 sends nothing in state 0. In role 3 a nonzero hosting value sends the configuration,
    // and 0 sends only the own bankroll, even with the colours set.
    struct Case {
        std::int32_t role, state, hosting;
        bool colours;
        std::vector<S> sends;
    };
    // Shows up as the last value of the Bankroll send in the final row.
    OwnSeat = 4;
    // clang-format off
    const Case cases[] = {
        {0, 0, 0, true,  {}},
        {1, 0, 0, true,  {}},
        {1, 4, 0, false, {{S::Configuration, -1}, {S::AllBankrolls, -1}, {S::TableToLobby, 0}}},
        {1, 4, 0, true,  {{S::Configuration, -1}, {S::AllBankrolls, -1}, {S::ColorScheme, -1}, {S::TableToLobby, 0}}},
        {3, 4, 1, true,  {{S::Configuration, 0}, {S::ColorScheme, 0}}},
        {3, 4, 1, false, {{S::Configuration, 0}}},
        {3, 4, 0, true,  {{S::Bankroll, 0, 4}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        OnlineRole = c.role;
        OnlineState = c.state;
        ClientHosting = c.hosting;
        HostColorScheme = c.colours;
        // The lists are compared in order, so the colour scheme has to go out before the table's
        // entry for the lobby.
        EXPECT_EQ(ConfigurationSends(), c.sends) << c.role << " " << c.hosting << " " << c.colours;
    }
}

TEST_F(ConfigureTest, ValueText) {
    EXPECT_EQ(ValueText(M(5)), "5");
    EXPECT_EQ(ValueText(M(2.5)), "2.5");
    EXPECT_EQ(ValueText(M(-0.05)), "-0.05");
    EXPECT_EQ(ValueText(M(0)), "0");
    // The raw value counts ten-thousandths, so 12345 is 1.2345. Four decimals can appear, but
    // trailing zeros do not, as 2.5 and 5 show.
    EXPECT_EQ(ValueText(Money::FromRaw(12345)), "1.2345");
}

}  // namespace
}  // namespace marlowen
