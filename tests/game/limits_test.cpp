/*
 * Checks what a bankroll beyond the limit sets off and which sounds the stickman asks for, with
 * nothing actually played. A recording player takes the sound requests, a callback counts the
 * table redraws, and message boxes are announced with Expect before the call and read back with
 * Shown after it. The code under test works on global state, which the tests set directly and the
 * fixture's TearDown puts back for the next test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dice/state.h"
#include "game/bankroll_limits.h"
#include "game/state.h"
#include "game/stickman.h"
#include "game/window_calls.h"
#include "platform/sound.h"
#include "stats/rolls/state.h"
#include "support/test_support.h"
#include "ui/message.h"

namespace marlowen {
namespace {

// Remembers every sound request instead of playing it.
class RecordingPlayer final : public platform::SoundPlayer {
  public:
    struct Played {
        std::string path;
        unsigned flags;
    };
    // Requests in the order they came. An empty path is a request to stop, so stops are in the
    // list too.
    std::vector<Played> played;
    bool Play(const std::string& path, unsigned flags) override {
        played.push_back({path, flags});
        return true;
    }
};

// One fixture under two names: the aliases BankrollLimits and Stickman give the tests separate
// suites with the same setup.
class Sounds : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::SetSoundPlayer(&player_);
        saved_app_path_ = AppPath;
        AppPath = "/games/marlowen/";
    }
    void TearDown() override {
        // player_ goes away with the fixture, so the global pointer to it must be dropped here.
        platform::SetSoundPlayer(nullptr);
        // The callbacks capture local variables of the test body by reference, and those are
        // already gone at this point.
        InstallWindowCalls({});
        AppPath = saved_app_path_;
        BankrollLimitSeat = 0;
        HyperDrive = AutoRoll = false;
        WinSoundIndex = 0;
        SoundOff = false;
        for (int seat = 0; seat < kSeats; ++seat) Bankroll[seat] = Money();
        for (int seat = 1; seat < kSeats; ++seat) PlayerName[seat].clear();
        // The first entry is the number of voice sets as text and the names follow from index 1,
        // so this list has none.
        VoiceSets = {"0"};
        VoiceIndex = 0;
        PlayerCount = 0;
        RollStats[0][0] = 0;
    }
    std::vector<std::string> Paths() const {
        std::vector<std::string> out;
        for (const auto& p : player_.played) out.push_back(p.path);
        return out;
    }
    RecordingPlayer player_;
    std::string saved_app_path_;
};

using BankrollLimits = Sounds;

// The ending shared by the box texts and by RollStopReason.
constexpr const char* kHint = "Select \"New\" from the \"Game\" menu to reset the table.";

// Raw amounts are ten-thousandths, so 99,999,990,000 is exactly 9,999,999. The limit itself is
// still within; one ten-thousandth more in either direction is beyond.
TEST(BankrollLimit, MagnitudeAboveTheLimit) {
    struct Case {
        std::int64_t raw;
        bool beyond;
    };
    // clang-format off
    const Case cases[] = {
        { 99'999'990'000, false},
        {-99'999'990'000, false},
        { 99'999'990'001, true},
        {-99'999'990'001, true},
        {              0, false},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(IsBeyondBankrollLimit(Money::FromRaw(c.raw)), c.beyond) << c.raw;
}

TEST_F(BankrollLimits, UpperLimitCelebratesOnce) {
    int refreshes = 0;
    Windows().RefreshTablePicture = [&] { ++refreshes; };
    PlayerName[2] = "Ann";
    Bankroll[2] = Money::FromRaw(99'999'990'001);
    WinSoundIndex = 1;
    testing::Boxes().Expect("Congratulations!", MsgResultCode::Ok);
    StopAtBankrollLimit(2);

    EXPECT_EQ(refreshes, 1000);
    // An ASSERT, because the indexes below would run past the end of a shorter list.
    ASSERT_EQ(player_.played.size(), 3u);
    EXPECT_EQ(player_.played[0].path, "");  // whatever played is stopped first
    EXPECT_EQ(player_.played[1].path, "/games/marlowen/Chips.win");
    // The sound loops and does not wait, so it goes on while the box is open and needs the
    // explicit stop that follows.
    EXPECT_EQ(player_.played[1].flags,
              platform::kSoundAsync | platform::kSoundLoop | platform::kSoundNoDefault);
    EXPECT_EQ(player_.played[2].path, "") << "stopped when the box is closed";
    ASSERT_EQ(testing::Boxes().Shown().size(), 1u);
    const auto& box = testing::Boxes().Shown()[0];
    EXPECT_EQ(
        box.text,
        std::string("Congratulations!\r\rAnn broke the max bankroll limit of $9,999,999\r\r") +
            kHint);
    EXPECT_EQ(box.title, "Marlowen");
    EXPECT_EQ(box.help_id, 130);
    EXPECT_EQ(box.style_flags, MsgStyle::ButtonOk);
    EXPECT_EQ(BankrollLimitSeat, 2);

    // The next command that would play announces it again, without sound or shower.
    testing::Boxes().Expect("Congratulations!", MsgResultCode::Ok);
    StopAtBankrollLimit(2);
    EXPECT_EQ(refreshes, 1000);
    // The list was not cleared in between: the first three requests are from the first call, and
    // the second adds just its stop after the box.
    EXPECT_EQ(Paths(), (std::vector<std::string>{"", "/games/marlowen/Chips.win", "", ""}));
    EXPECT_EQ(BankrollLimitSeat, 2);
}

// There are two ways to silence: no win sound chosen, or one chosen with all sounds off. The 1000
// refreshes must come in both.
TEST_F(BankrollLimits, ShowerInSilence) {
    int refreshes = 0;
    Windows().RefreshTablePicture = [&] { ++refreshes; };
    Bankroll[5] = Money::Units(10'000'000);
    struct Case {
        std::int32_t win_sound;
        bool sound_off;
    };
    for (const Case c : {Case{0, false}, Case{2, true}}) {
        // A seat already noted here counts as announced, and the second case would then get its
        // box without the shower.
        BankrollLimitSeat = 0;
        refreshes = 0;
        player_.played.clear();
        WinSoundIndex = c.win_sound;
        SoundOff = c.sound_off;
        testing::Boxes().Expect("Congratulations!", MsgResultCode::Ok);
        StopAtBankrollLimit(5);
        EXPECT_EQ(refreshes, 1000);
        EXPECT_EQ(Paths(), std::vector<std::string>{""}) << "only the stop after the box";
    }
}

// StopAtBankrollLimit does not test the limit itself: even a bankroll of zero gets the Sorry text.
// The limit has to be checked before the call.
TEST_F(BankrollLimits, NegativeLimitAndZero) {
    PlayerName[7] = "Bob";
    for (Money bankroll : {Money::Units(-10'000'000), Money()}) {
        BankrollLimitSeat = 0;
        Bankroll[7] = bankroll;
        WinSoundIndex = 1;
        testing::Boxes().Expect("Sorry ... ", MsgResultCode::Ok);
        StopAtBankrollLimit(7);
        EXPECT_EQ(
            testing::Boxes().Shown().back().text,
            std::string(
                "Sorry ... \r\rBob has exceeded the negative bankroll limit of -$9,999,999\r\r") +
                kHint);
        // A win sound is chosen, yet this side of the limit asks for no sound and not even for a
        // stop.
        EXPECT_TRUE(player_.played.empty());
        EXPECT_EQ(BankrollLimitSeat, 7);
    }
}

TEST_F(BankrollLimits, HyperDriveTellsTheStopBox) {
    int refreshes = 0;
    Windows().RefreshTablePicture = [&] { ++refreshes; };
    HyperDrive = AutoRoll = true;
    WinSoundIndex = 1;
    Bankroll[1] = Money::Units(10'000'000);
    // No box of its own: the stop of the series shows the stop text.
    testing::Boxes().Expect("Stopped by breaking the max bankroll limit", 1);
    StopAtBankrollLimit(1);
    EXPECT_EQ(RollStopReason,
              std::string("Stopped by breaking the max bankroll limit of $9,999,999\r\r") + kHint);
    EXPECT_TRUE(player_.played.empty());
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(BankrollLimitSeat, 1);

    // BankrollLimitSeat is still 1 from the call above, and the new stop reason must be written
    // all the same.
    Bankroll[1] = Money::Units(-10'000'000);
    HyperDrive = AutoRoll = true;
    testing::Boxes().Expect("Stopped by exceeding the negative bankroll limit", 1);
    StopAtBankrollLimit(1);
    EXPECT_EQ(
        RollStopReason,
        std::string("Stopped by exceeding the negative bankroll limit of -$9,999,999\r\r") + kHint);
    // TearDown does not touch this text, so the test clears it itself.
    RollStopReason.clear();
}

using Stickman = Sounds;

TEST_F(Stickman, VoiceSetPaths) {
    VoiceSets = {"2", "Anna", "Bob"};
    VoiceIndex = 1;
    // The paths do not follow VoiceIndex by themselves; they are rebuilt by this call, so it has
    // to come after each change.
    SetStickmanSounds();
    // A path is AppPath, the name of the set, the call's number in two digits and .stk, here for
    // call 7 of set 1.
    EXPECT_EQ(StickmanSound[7], "/games/marlowen/Anna07.stk");
    EXPECT_EQ(StickmanSound[1], "/games/marlowen/Anna01.stk");
    EXPECT_EQ(StickmanSound[18], "/games/marlowen/Anna18.stk");
    EXPECT_EQ(StickmanSound[0], "");
    VoiceIndex = 2;
    SetStickmanSounds();
    EXPECT_EQ(StickmanSound[12], "/games/marlowen/Bob12.stk");

    for (std::int32_t index :
         {0, 3, -1}) {  // no voice, and a set a game file remembers but is gone
        VoiceIndex = index;
        SetStickmanSounds();
        // With two sets, 3 is one past the last. All 18 paths must be emptied, or Bob's from the
        // step before would still be played.
        for (int k = 1; k <= 18; ++k) EXPECT_EQ(StickmanSound[k], "") << index << " " << k;
    }
}

TEST_F(Stickman, ComeOutCalls) {
    VoiceSets = {"1", "Anna"};
    struct Case {
        const char* name;
        // At an empty table, shooter rules 1 and 2 keep the stickman quiet, while rule 0 lets him
        // call.
        std::int32_t players, shooter_rule, voice;
        bool sound_off;
        // Rolls already shot in the hand. Zero marks a new hand, which gets call 18 before call
        // 17; with 3 rolls there is just 17.
        std::int32_t hand_rolls;
        std::vector<std::string> played;
    };
    const std::string c17 = "/games/marlowen/Anna17.stk", c18 = "/games/marlowen/Anna18.stk";
    // clang-format off
    const Case cases[] = {
        {"new hand",              1, 1, 1, false, 0, {"", c18, "", c17}},
        {"hand under way",        1, 1, 1, false, 3, {"", c17}},
        {"sounds off",            1, 1, 1, true,  0, {}},
        {"no voice",              1, 1, 0, false, 0, {}},
        {"empty table, line bet", 0, 1, 1, false, 0, {}},
        {"empty table, any bet",  0, 2, 1, false, 0, {}},
        {"empty table, no rule",  0, 0, 1, false, 2, {"", c17}},
    };
    // clang-format on
    const std::int32_t saved_rule = ShooterBetRule;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player_.played.clear();
        PlayerCount = c.players;
        ShooterBetRule = c.shooter_rule;
        VoiceIndex = c.voice;
        SoundOff = c.sound_off;
        RollStats[0][0] = c.hand_rolls;
        SetStickmanSounds();
        PlayStickmanCall();
        EXPECT_EQ(Paths(), c.played);
        for (const auto& p : player_.played) {
            if (!p.path.empty()) {
                // The calls are synchronous, so 18 is heard to its end before the next stop and
                // 17. Stops have an empty path and are left out of this check.
                EXPECT_EQ(p.flags, platform::kSoundSync | platform::kSoundNoDefault);
            }
        }
    }
    // TearDown leaves this rule alone, so the test restores it.
    ShooterBetRule = saved_rule;
}

}  // namespace
}  // namespace marlowen
