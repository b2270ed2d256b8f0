// The throw shown: five frames a tenth of a second apart on a fake clock, the real faces
// in the last, where the dice land, the Dice window in place of the table, the sound.
#include "dice/animation.h"

#include "dice/windows.h"
#include "dice_fixture.h"
#include "game/window_calls.h"
#include "platform/sound.h"
#include "table/draw/state.h"
#include "table/geometry/state.h"
#include "table/window/table_state.h"

namespace marlowen::testing {
namespace {

// A clock that moves on by `step` milliseconds each time it is read.
class SteppingClock final : public platform::Clock {
  public:
    // The step must not be zero: time moves only when the clock is read, so a wait for a later
    // time would never end.
    explicit SteppingClock(std::uint32_t step) : step_(step) {}
    std::uint32_t Milliseconds() override { return ms_ += step_; }
    // Both readings advance the same counter, so code that mixes them still sees time move
    // forward.
    double SecondsSinceMidnight() override {
        ms_ += step_;
        return start_ + ms_ / 1000.0;
    }
    // One hour after midnight, so a throw of about half a second does not cross midnight, where
    // the seconds start again from zero.
    double start_ = 3600.0;

  private:
    std::uint32_t step_;
    std::uint32_t ms_ = 0;
};

struct Frame {
    double at;
    std::int32_t face1, face2;
};

// DiceAnimation draws through the window calls, so the fixture replaces those with recorders.
// Table frames, Dice window frames and shooter marker calls are kept apart, which lets a test tell
// where a throw was shown.
class Animation : public DiceTest {
  protected:
    void SetUp() override {
        DiceTest::SetUp();
        platform::SetClock(&clock_);
        TableEntryBox = BetEntryBox{};
        DiceStockSize = 30;
        // The faces the throw really has; the frames before the last may show others.
        Die1 = 3;
        Die2 = 4;
        Windows().DrawTableDice = [this](std::int32_t a, std::int32_t b) {
            frames_.push_back({Timer(), a, b});
            places_.push_back({Die1X, Die1Y, Die2X, Die2Y});
        };
        Windows().LayoutDiceWindow = [this](std::int32_t a, std::int32_t b) {
            window_frames_.push_back({Timer(), a, b});
        };
        Windows().PlaceShooterMarker = [this] { ++placed_; };
    }
    // The clock is a member and the recorders capture this, so both must be unhooked before the
    // fixture is destroyed. The bet box is cleared because one test leaves it visible.
    void TearDown() override {
        platform::SetClock(nullptr);
        InstallWindowCalls({});
        TableEntryBox = BetEntryBox{};
    }
    // 100 is not a multiple of 7, so a wait of a tenth ends a little past its time, and the tests
    // ask for at least a tenth.
    SteppingClock clock_{7};
    std::vector<Frame> frames_, window_frames_;
    std::vector<DicePair> places_;
    int placed_ = 0;
};

TEST_F(Animation, FiveFramesATenthApartEndingOnTheRealFaces) {
    DiceAnimation();
    ASSERT_EQ(frames_.size(), 5u);
    // The tiny allowance takes up the rounding in subtracting two clock times held as doubles.
    for (std::size_t i = 1; i < frames_.size(); ++i)
        EXPECT_GE(frames_[i].at - frames_[i - 1].at, 0.1 - 1e-9) << i;
    for (const Frame& f : frames_) {
        EXPECT_GE(f.face1, 1);
        EXPECT_LE(f.face1, 6);
        EXPECT_GE(f.face2, 1);
        EXPECT_LE(f.face2, 6);
    }
    EXPECT_EQ(frames_.back().face1, 3);
    EXPECT_EQ(frames_.back().face2, 4);
    // The call returns once the last frame's tenth has passed.
    EXPECT_GE(Timer() - frames_.front().at, 0.5 - 0.1);
    EXPECT_EQ(placed_, 1);
}

// The landing places are random, so the ranges are checked over many throws. Seats 5 and up throw
// to x from 100 to 504, lower ones to x from 750 to 1154.
TEST_F(Animation, TheDiceLandAtTheFarEndFromTheShooter) {
    for (std::int32_t shooter : {6, 2, 0}) {
        SCOPED_TRACE(shooter);
        Shooter = shooter;
        const int lo = shooter >= 5 ? 100 : 750;
        for (int n = 0; n < 200; ++n) {
            const DicePair p = ThrowLandingPlaces();
            for (std::int32_t x : {p.x1, p.x2}) {
                EXPECT_GE(x, lo);
                EXPECT_LE(x, lo + 404);
            }
            for (std::int32_t y : {p.y1, p.y2}) {
                EXPECT_GE(y, 50);
                EXPECT_LE(y, 399);
            }
            // Die 2 never lands on die 1.
            EXPECT_FALSE(std::abs(p.x2 - p.x1) < DiceStockSize &&
                         std::abs(p.y2 - p.y1) < DiceStockSize);
        }
    }
    // Nor on the key-in bet box while it is shown.
    Shooter = 1;
    TableEntryBox.Visible = true;
    // The box lies well inside the area this shooter throws to, x from 750 and y from 50 to 399,
    // so dice placed without regard to it would be likely to hit it in 200 throws.
    TableEntryBox.Left = 900;
    TableEntryBox.Top = 200;
    for (int n = 0; n < 200; ++n) {
        const DicePair p = ThrowLandingPlaces();
        EXPECT_FALSE(std::abs(p.x1 - 900) < 30 && std::abs(p.y1 - 200) < 30);
        EXPECT_FALSE(std::abs(p.x2 - 900) < 30 && std::abs(p.y2 - 200) < 30);
    }
}

TEST_F(Animation, StationaryDiceShakeInPlace) {
    DiceAction = 1;
    Die1X = 500;
    Die1Y = 300;
    Die2X = 540;
    Die2Y = 300;
    DiceAnimation();
    ASSERT_EQ(places_.size(), 5u);
    for (const DicePair& p : places_) {
        // Every frame is shifted by the same 2 right and 2 up from the starting place. If the
        // shift added up, the second frame would already be at 504.
        EXPECT_EQ(p.x1, 502);
        EXPECT_EQ(p.y1, 298);
        EXPECT_EQ(p.x2, 542);
    }
}

TEST_F(Animation, TheDiceWindowShowsTheThrowInsteadOfTheTable) {
    DiceAction = 3;
    DiceWindowOpen = true;
    DiceAnimation();
    EXPECT_TRUE(frames_.empty());
    ASSERT_EQ(window_frames_.size(), 5u);
    EXPECT_EQ(window_frames_.back().face1, 3);
    // The shooter marker belongs to the table, so it is left alone when the throw is shown in the
    // window.
    EXPECT_EQ(placed_, 0);
}

// Records each call in order and reports success without playing anything.
class Sounds final : public platform::SoundPlayer {
  public:
    bool Play(const std::string& path, unsigned flags) override {
        played.push_back({path, flags});
        return true;
    }
    std::vector<std::pair<std::string, unsigned>> played;
};

TEST_F(Animation, TheThrowSound) {
    Sounds sounds;
    platform::SetSoundPlayer(&sounds);
    AppPath = "/game/";
    DiceSounds = {"2", "a.dce", "b.dce"};
    // The list starts with its count, so index 2 is the second file, b.dce.
    DiceSoundIndex = 2;
    DiceAnimation();
    ASSERT_EQ(sounds.played.size(), 2u);
    EXPECT_EQ(sounds.played[0].first, "");  // whatever plays stops first
    EXPECT_EQ(sounds.played[1].first, "/game/b.dce");
    // The sound has to play in the background, or the frames would wait for it to end. Only this
    // flag is tested, so others may be set with it.
    EXPECT_TRUE(sounds.played[1].second & platform::kSoundAsync);
    // One above the count: a random one of them.
    sounds.played.clear();
    DiceSoundIndex = 3;
    DiceAnimation();
    ASSERT_EQ(sounds.played.size(), 2u);
    EXPECT_TRUE(sounds.played[1].first == "/game/a.dce" || sounds.played[1].first == "/game/b.dce");
    // No file, or sounds off: silence.
    sounds.played.clear();
    // The index is still 3, above a count of zero, so there is nothing to choose from. Even the
    // stopping call with an empty path is not made.
    DiceSounds = {"0"};
    DiceAnimation();
    SoundOff = true;
    DiceSounds = {"2", "a.dce", "b.dce"};
    DiceAnimation();
    EXPECT_TRUE(sounds.played.empty());
    // The player is a local object, so the global pointer to it must be cleared before the test
    // returns.
    platform::SetSoundPlayer(nullptr);
}

}  // namespace
}  // namespace marlowen::testing
