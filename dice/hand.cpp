// What each roll does to the hand: pass, miss or new point with the hand statistics
// before the settlement; the seven-out, the new point's working states and automatic
// odds after it; and the new-shooter line.
#include <cstdint>
#include <cstring>

#include "autoplay/state.h"
#include "base/wide_vectors.h"
#include "bets/operations.h"
#include "bets/payoff.h"
#include "dice/roll.h"
#include "dice/roll_steps.h"
#include "dice/state.h"
#include "game/bet_kinds.h"
#include "game/events_log.h"
#include "game/roll_services.h"
#include "game/state.h"
#include "platform/sound.h"
#include "stats/summary/periods.h"
#include "stats/summary/state.h"
#include "table/draw/bet_drawing.h"

namespace marlowen::roll {
namespace {

constexpr int kPassCall = 13, kMissCall = 14, kBarredCall = 15;

// The six scopes a hand figure goes to: the table and the hand shooter, in the
// current hand, the current session and all sessions.
template <typename F>
void ForHandScopes(F f) {
    for (int base : {0, 18, 36}) {
        f(base);
        if (HandShooter > 0) f(base + HandShooter);
    }
}

void PlayCall(int call) {
    if (HyperDrive || VoiceIndex <= 0 || SoundOff) return;
    PlaySound("", platform::kSoundPurge);
    PlaySound(StickmanSound[call], platform::kSoundSync | platform::kSoundNoDefault);
}

void RecordHandPass() {
    ++HandPasses;
    const int t = PointNumber > 0 ? PointNumber : DiceTotal;
    ForHandScopes([t](int c) {
        if (MostPassesInHand[c] < HandPasses) MostPassesInHand[c] = HandPasses;
        ++HandsByTotal[c][t][2];
    });
    PlayCall(kPassCall);
}

void RecordHandMiss(int call) {
    ++HandMisses;
    const int t = PointNumber > 0 ? PointNumber : DiceTotal;
    ForHandScopes([t](int c) {
        if (MostMissesInHand[c] < HandMisses) MostMissesInHand[c] = HandMisses;
        ++HandsByTotal[c][t][3];
    });
    PlayCall(call);
}

void LogHandLine(const char* line) {
    if (EventsLogOn && LogPassesMisses) {
        if (!AppendEventsLog(line)) StepFailed("The events log could not be written", 75);
    }
}

}  // namespace

void DecideHand() {
    const int t = DiceTotal;
    const bool come_out = PointNumber == 0;
    if (PointNumber > 0 && t == PointNumber) {
        RecordHandPass();
        LastDecidedPoint = PointNumber;
        PointNumber = 0;
        LogHandLine("    Pass (point rolled)");
    } else if (come_out) {
        switch (t) {
            case 7:
            case 11:
                RecordHandPass();
                LogHandLine("    Pass (natural)");
                break;
            case 4:
            case 5:
            case 6:
            case 8:
            case 9:
            case 10:
                PointNumber = t;
                LogHandLine("    Point established");
                break;
            case 3:
                RecordHandMiss(kMissCall);
                LogHandLine("    Miss (craps natural)");
                break;
            case 2:
                RecordHandMiss(BarNumber == 2 ? kBarredCall : kMissCall);
                LogHandLine("    Miss (craps natural)");
                break;
            case 12:
                RecordHandMiss(BarNumber == 12 ? kBarredCall : kMissCall);
                LogHandLine("    Miss (craps natural)");
                break;
            default:
                break;
        }
    } else if (t == 7) {
        RecordHandMiss(kMissCall);
        LastDecidedPoint = PointNumber;
        PointNumber = 0;
        LogHandLine("    Miss (seven-out)");
    }
    if (come_out) {
        ++HandComeOutRolls;
        ForHandScopes([t](int c) {
            ++HandsByTotal[c][t][1];
            if (MostComeOutRollsInHand[c] < HandComeOutRolls)
                MostComeOutRollsInHand[c] = HandComeOutRolls;
        });
    }
}

void FinishHand() {
    if (DiceTotal == 7 && RollPoint > 0) {
        EndHandStats();
        PreviousShooter = HandShooter;
        if (Shooter == HandShooter) {
            PassDice(0);
        } else {
            HandShooter = Shooter;
        }
    }
    if (PointNumber == RollPoint) return;
    ResetBetWorkingStatus();
    const int p = PointNumber;
    if (p == 0) return;
    SetLineOddsPayoffs();
    for (int seat = 1; seat <= 8; ++seat) {
        if (Bets[seat][K(BetKind::PassLine)] > Money()) {
            if (AutoTakeFullOdds[seat]) SetBetToMaximum(seat, K(BetKind::PassLineOdds));
            if (AutoDownPlaceBets[seat]) {
                RemoveBetAt(seat, p + 27 - p / 7);
                RemoveBetAt(seat, p + 33 - p / 7);
            }
        }
        if (Bets[seat][K(BetKind::DontPass)] > Money() && AutoLayFullOdds[seat]) {
            if (!HyperDrive) DrawBet(seat, K(BetKind::DontPass));
            SetBetToMaximum(seat, K(BetKind::DontPassOdds));
        }
    }
}

void WriteShooterLine() {
    if (!EventsLogOn || !LogShooterChanges || DiceTotal != 7 || RollPoint <= 0) return;
    if (Shooter != PreviousShooter) {
        EventsLogLine = "----New shooter (" + PlayerName[Shooter] + ") coming out----------";
    } else if (Shooter == 0) {
        EventsLogLine = "----New hand, come-out roll----------";
    } else {
        EventsLogLine = "----Same shooter (" + PlayerName[Shooter] + ") coming out----------";
    }
    if (!AppendEventsLog(EventsLogLine)) StepFailed("The events log could not be written", 75);
}

}  // namespace marlowen::roll

namespace marlowen {

namespace {

// Every slot of every seat is reset, held or not: windows, scripts and the game file
// read the working state of empty slots too. Each slot is written whether or not it
// changes (with its own value when it does not), which lets the compiler vectorise the
// loops; PointNumber is read once.
[[gnu::always_inline]] inline void ResetEveryWorkingState() {
    if (PointNumber != 0) {
        for (int seat = 1; seat <= 8; ++seat) {
            for (int k = 1; k <= kBetKinds; ++k) {
                std::int32_t& state = BetWorkingState[seat][k];
                state = state == 0 ? 1 : state;
            }
        }
        return;
    }
    // The come-out standard is read whether or not it is taken: a load under the
    // condition kept the compiler from vectorising this loop.
    for (int seat = 1; seat <= 8; ++seat) {
        for (int k = 1; k <= kBetKinds; ++k) {
            std::int32_t& state = BetWorkingState[seat][k];
            const std::int32_t standard = WorkOnComeOut[seat][k];
            state = state == 2 || state == -1 ? state : standard;
        }
    }
}

// The same resets in the wider vectors: each seat's kinds 1..107 are fourteen vectors of
// eight, the last overlapping the one before it (a state reset twice is the state reset
// once), with no slot left over one at a time.
using StateLanes = std::int32_t __attribute__((vector_size(32)));
constexpr int kStateLanes = 8;

template <bool kPointOn>
[[gnu::always_inline]] inline void ResetLanes(std::int32_t* row, const std::int32_t* standard) {
    StateLanes state;
    std::memcpy(&state, row, sizeof state);
    if constexpr (kPointOn) {
        state = state == 0 ? 1 : state;
    } else {
        StateLanes come_out;
        std::memcpy(&come_out, standard, sizeof come_out);
        state = (state == 2) | (state == -1) ? state : come_out;
    }
    std::memcpy(row, &state, sizeof state);
}

template <bool kPointOn>
[[gnu::always_inline]] inline void ResetSeatsInLanes() {
    for (int seat = 1; seat <= 8; ++seat) {
        std::int32_t* const row = &BetWorkingState[seat][1];
        const std::int32_t* const standard = &WorkOnComeOut[seat][1];
        for (int at = 0; at + kStateLanes <= kBetKinds; at += kStateLanes)
            ResetLanes<kPointOn>(row + at, standard + at);
        ResetLanes<kPointOn>(row + kBetKinds - kStateLanes, standard + kBetKinds - kStateLanes);
    }
}

// For the processors that have the wider vectors. Chosen at the first call rather than by
// the loader (an indirect function), which the sanitizers' start-up does not survive.
__attribute__((target("avx2"))) void ResetEveryWorkingStateWide() {
    if (PointNumber != 0) {
        ResetSeatsInLanes<true>();
    } else {
        ResetSeatsInLanes<false>();
    }
}

}  // namespace

void ResetBetWorkingStatus() {
    if (HasWideVectors()) {
        ResetEveryWorkingStateWide();
    } else {
        ResetEveryWorkingState();
    }
}

}  // namespace marlowen
