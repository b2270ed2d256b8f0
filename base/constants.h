#pragma once
// The sizes every per-seat and per-kind table of the game model shares, so that
// indices read as in the rules: seat 0..8 (0 the house), bet slot 0..299, bet kind 0..199.
#include <cstdint>

namespace marlowen {

inline constexpr int kSeats = 9;             // 0 the house, 1..8 the rail
inline constexpr int kPlayers = 8;           // per-player tables, index seat - 1
inline constexpr int kBetSlots = 300;        // 1..107 bet kinds, 200..299 checkstacks
inline constexpr int kKindSlots = 200;       // tables indexed by bet kind
inline constexpr int kBetKinds = 107;        // bet kinds 1..107
inline constexpr int kCheckStackBase = 200;  // slot of checkstack n is 200 + n
inline constexpr int kCheckStacks = 100;
inline constexpr int kStatPeriods =
    5;  // current hand, last hand, current session, last session, all
inline constexpr int kScopes = kStatPeriods * kSeats;  // Scope(period, seat)
inline constexpr int kRollEvents = 91;                 // roll events 0..90
inline constexpr int kRingSize = 1051;                 // bankroll ring entries 0..1050

enum StatPeriod : int {
    kCurrentHand = 0,
    kLastHand = 1,
    kCurrentSession = 2,
    kLastSession = 3,
    kAllSessions = 4,
};

// The scope of a seat's figures for a statistics period (seat 0: the whole table's).
constexpr int Scope(int period, int seat) {
    return 9 * period + seat;
}

// Whether `period` is one of the five statistics periods.
constexpr bool ValidPeriod(int period) {
    return period >= kCurrentHand && period <= kAllSessions;
}

// The periods of a hand (the current and the last), whose figures count a shooter's hand
// rather than the sessions.
constexpr bool IsHandPeriod(int period) {
    return period == kCurrentHand || period == kLastHand;
}

// The periods of the sessions (the current, the last and all sessions).
constexpr bool IsSessionPeriod(int period) {
    return period >= kCurrentSession && period <= kAllSessions;
}

// The periods that are over: the last hand and the last session.
constexpr bool IsEndedPeriod(int period) {
    return period == kLastHand || period == kLastSession;
}

// The slot of checkstack n in the bet amounts.
constexpr int CheckStackSlot(int n) {
    return kCheckStackBase + n;
}

}  // namespace marlowen
