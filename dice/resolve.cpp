// What a roll does to every bet of every seat: the multi-roll counters, then the fixed
// sequence of SettleBet calls and the moves of the box bets. The order of the calls is
// the order of the events-log lines and the settle windows, so it is kept as written.

#include <algorithm>
#include <bit>
#include <iterator>

#include "bets/operations.h"
#include "bets/settle.h"
#include "bets/state.h"
#include "dice/roll_steps.h"
#include "dice/state.h"
#include "game/bet_copies.h"
#include "game/bet_kinds.h"
#include "game/state.h"

namespace marlowen::roll {

SettlementCalls g_settlement{&SettleBet, &MoveBet};

namespace {

constexpr int kPassLine = K(BetKind::PassLine), kPassLineOdds = K(BetKind::PassLineOdds);
constexpr int kCome = K(BetKind::Come), kDontPass = K(BetKind::DontPass);
constexpr int kDontPassOdds = K(BetKind::DontPassOdds), kDontCome = K(BetKind::DontCome);
constexpr int kField = K(BetKind::Field), kBig6 = K(BetKind::Big6), kBig8 = K(BetKind::Big8);
constexpr int kCAndE = K(BetKind::CAndE), kTwo = K(BetKind::Two), kThree = K(BetKind::Three);
constexpr int kSeven = K(BetKind::Seven), kEleven = K(BetKind::Eleven),
              kTwelve = K(BetKind::Twelve);
constexpr int kCraps = K(BetKind::Craps), kHorn = K(BetKind::Horn), kMidway = K(BetKind::Midway);
constexpr int kOver7 = K(BetKind::Over7), kUnder7 = K(BetKind::Under7);
constexpr int kLeftField = K(BetKind::LeftField), kCenterField = K(BetKind::CenterField);
constexpr int kRightField = K(BetKind::RightField), kWorld = K(BetKind::World);
constexpr int kAllSmall = K(BetKind::AllSmall), kAllTall = K(BetKind::AllTall),
              kMakeAll = K(BetKind::MakeAll);
constexpr int kFourRolls = K(BetKind::FourRollsNo7), kSevenPoint7 = K(BetKind::SevenPoint7);
constexpr int kPoint7 = K(BetKind::Point7), kFire = K(BetKind::Fire),
              kHotRoller = K(BetKind::HotRoller);
constexpr int kSharpShooter = K(BetKind::SharpShooter), kRideTheLine = K(BetKind::RideTheLine);

constexpr int kSmallBits = 124;  // totals 2..6
constexpr int kTallBits = 7936;  // totals 8..12

// The hops that lose unless their pair shows, in the order they are settled.
struct Hop {
    int kind, a, b;
};
constexpr Hop kHops[] = {
    {K(BetKind::Hop13), 1, 3}, {K(BetKind::Hop22), 2, 2}, {K(BetKind::Hop14), 1, 4},
    {K(BetKind::Hop23), 2, 3}, {K(BetKind::Hop15), 1, 5}, {K(BetKind::Hop24), 2, 4},
    {K(BetKind::Hop33), 3, 3}, {K(BetKind::Hop16), 1, 6}, {K(BetKind::Hop25), 2, 5},
    {K(BetKind::Hop34), 3, 4}, {K(BetKind::Hop26), 2, 6}, {K(BetKind::Hop35), 3, 5},
    {K(BetKind::Hop44), 4, 4}, {K(BetKind::Hop36), 3, 6}, {K(BetKind::Hop45), 4, 5},
    {K(BetKind::Hop46), 4, 6}, {K(BetKind::Hop55), 5, 5},
};

// Complete sets of Hot Roller ways, one per point number.
constexpr int kHotRollerComplete[] = {3, 12, 112, 896, 3072, 12288};

// The seat settled at each position, as SettleBet orders them.
constexpr std::int32_t kSeatAt[9] = {0, 1, 8, 2, 7, 3, 6, 4, 5};

// The kinds some seat 1..8 held when the settlement last looked, bit k % 64 of word
// k / 64. Every procedure that writes a bet notes its slot (game/bet_copies.h), so the
// kinds held and the kinds noted since together cover every kind any seat holds at any
// moment; a kind outside both has no bet at any position. Brought up to date as each
// roll's settlement begins, from the kinds noted since the last time.
constexpr int kHeldWords = kBetKinds / 64 + 1;
std::uint64_t g_held[kHeldWords] = {};

bool SeatsHold(int kind) {
    for (int seat = 1; seat <= 8; ++seat)
        if (Bets[seat][kind] > Money()) return true;
    return false;
}

// The word and the bit of a kind (0..kBetKinds) in the kinds held and the slots noted.
inline int KindWord(int kind) {
    return static_cast<int>(static_cast<unsigned>(kind) / 64);
}
inline std::uint64_t KindBit(int kind) {
    return std::uint64_t{1} << (static_cast<unsigned>(kind) % 64);
}

void SetHeld(int kind, bool held) {
    if (held)
        g_held[KindWord(kind)] |= KindBit(kind);
    else
        g_held[KindWord(kind)] &= ~KindBit(kind);
}

void RefreshHeldKinds() {
    using bet_copies::settle_noted;
    if (bet_copies::settle_all) {
        bet_copies::settle_all = false;
        std::fill(std::begin(settle_noted), std::end(settle_noted), 0);
        for (int kind = 1; kind <= kBetKinds; ++kind) SetHeld(kind, SeatsHold(kind));
        return;
    }
    for (int w = 0; w < kHeldWords; ++w) {
        std::uint64_t bits = settle_noted[w];
        settle_noted[w] = 0;
        while (bits != 0) {
            const int kind = w * 64 + std::countr_zero(bits);
            if (kind <= kBetKinds) SetHeld(kind, SeatsHold(kind));
            bits &= bits - 1;
        }
    }
}

// Whether some seat may hold `kind` now; false only when none does.
inline bool MayBeHeld(int kind) {
    const int w = KindWord(kind);
    return ((g_held[w] | bet_copies::settle_noted[w]) & KindBit(kind)) != 0;
}

// One SettleBet call. A roll makes some 340 of them and nearly all find no bet; SettleBet
// does nothing at all for an empty slot, so that case is answered here without the call.
// Any other settle function (a test's recorder) sees every call.
inline void Settle(std::int32_t position, std::int32_t result, std::int32_t kind) {
    if (g_settlement.settle == &SettleBet && ValidBetKind(kind) &&
        Bets[kSeatAt[position]][kind] <= Money())
        return;
    g_settlement.settle(position, result, kind);
}

// Whether no seat holds `kind` while SettleBet does the settling: then a whole step
// would find nothing at every position. Asked for some sixty kinds a roll; the kinds
// held answer it without reading the bets.
inline bool NothingToSettle(std::int32_t kind) {
    return g_settlement.settle == &SettleBet && !MayBeHeld(kind);
}

// One settlement step: every seat position 1..8. The test of the kinds held is made in
// line where the step is taken, and the walk over the positions, with its frame, only
// for a kind some seat may hold.
[[gnu::noinline]] void AllPositions(std::int32_t result, std::int32_t kind) {
    if (g_settlement.settle == &SettleBet && ValidBetKind(kind)) {
        // What Settle does at each position, with its two tests made once for the step.
        SettleAtEverySeat(result, kind);
        return;
    }
    for (int position = 1; position <= 8; ++position) Settle(position, result, kind);
}
inline void All(std::int32_t result, std::int32_t kind) {
    if (NothingToSettle(kind)) return;
    AllPositions(result, kind);
}
// A step taken only `when` the roll calls for it. The slots are looked at first: the
// roll's own test is a coin toss for the branch predictor, the empty slots are not.
inline void AllWhen(bool when, std::int32_t result, std::int32_t kind) {
    if (NothingToSettle(kind)) return;
    if (when) AllPositions(result, kind);
}
// A bet and its odds, both for one position before the next.
[[gnu::noinline]] void PairPositions(std::int32_t r1, std::int32_t k1, std::int32_t r2,
                                     std::int32_t k2) {
    if (g_settlement.settle == &SettleBet && ValidBetKind(k1) && ValidBetKind(k2)) {
        SettlePairAtEverySeat(r1, k1, r2, k2);
        return;
    }
    for (int position = 1; position <= 8; ++position) {
        Settle(position, r1, k1);
        Settle(position, r2, k2);
    }
}
inline void Pair(std::int32_t r1, std::int32_t k1, std::int32_t r2, std::int32_t k2) {
    if (NothingToSettle(k1) && NothingToSettle(k2)) return;
    PairPositions(r1, k1, r2, k2);
}

bool AnyoneHolds(int kind) {
    return !NothingToSettle(kind) && SeatsHold(kind);
}

bool DieShows(int face) {
    return Die1 == face || Die2 == face;
}

bool RowLoses(const PayoffRow& row) {
    return row[1] < Money();
}
bool RowWins(const PayoffRow& row) {
    return row[1] > Money();
}

// The rows the multi-roll counters select, kept inside their tables.
const PayoffRow& FireRow() {
    return FirePayoff[FirePoints < 0 ? 0 : FirePoints > 6 ? 6 : FirePoints];
}
const PayoffRow& HotRollerRow() {
    int row = HotRollerPoints + 1;
    return HotRollerPayoff[row < 1 ? 1 : row > 7 ? 7 : row];
}

void RepeaterWinsAt(int total, int target) {
    if (RepeaterCount[total] == target) {
        All(1, RepeaterBet(total));
        RepeaterCount[total] = 0;
    }
}

// The wins of a point number p: its Come bet with odds, Place and Buy.
void PointNumberWins(int p) {
    Pair(1, FamilyBet(BetFamily::ComePoint, p), 2, FamilyBet(BetFamily::ComeOdds, p));
    All(1, FamilyBet(BetFamily::Place, p));
    All(1, FamilyBet(BetFamily::Buy, p));
}

// A set of kinds, as the kinds held are kept.
struct KindMask {
    std::uint64_t words[kHeldWords] = {};
};
// Whether no seat holds any kind of `mask` while SettleBet does the settling.
inline bool NoneToSettle(const KindMask& mask) {
    if (g_settlement.settle != &SettleBet) return false;
    std::uint64_t held = 0;
    for (int w = 0; w < kHeldWords; ++w)
        held |= (g_held[w] | bet_copies::settle_noted[w]) & mask.words[w];
    return held == 0;
}

// The kinds first..last.
constexpr KindMask KindsFrom(BetKind first, BetKind last) {
    KindMask mask;
    for (int kind = K(first); kind <= K(last); ++kind)
        mask.words[kind / 64] |= std::uint64_t{1} << (kind % 64);
    return mask;
}
// The runs of kinds a seven decides one after another; when no seat holds any kind of a
// run, none of its steps would settle a thing, and the run is passed over at once.
constexpr KindMask kComeNumbers = KindsFrom(BetKind::Come4, BetKind::Come10Odds);
constexpr KindMask kHardWays = KindsFrom(BetKind::Hard4, BetKind::Hard10);
constexpr KindMask kPlaceAndBuy = KindsFrom(BetKind::Place4, BetKind::Buy10);
constexpr KindMask kRepeaters = KindsFrom(BetKind::Repeater2, BetKind::Repeater12);
constexpr KindMask kDontComeNumbers = KindsFrom(BetKind::DontCome4, BetKind::DontCome10Odds);
constexpr KindMask kLays = KindsFrom(BetKind::Lay4, BetKind::Lay10);

void LossesBySeven() {
    if (RollPoint == 0) {
        All(-1, kDontPass);
    } else {
        Pair(-1, kPassLine, -2, kPassLineOdds);
        if (RowLoses(FireRow())) {
            All(-1, kFire);
            FireMask = 0;
            FirePoints = 0;
        }
    }
    if (!NoneToSettle(kComeNumbers))
        for (int n = K(BetKind::Come4); n <= K(BetKind::Come10); ++n) Pair(-1, n, -2, n + 6);
    All(-1, kDontCome);
    All(-1, kBig6);
    All(-1, kBig8);
    if (!NoneToSettle(kHardWays))
        for (int k = K(BetKind::Hard4); k <= K(BetKind::Hard10); ++k) All(-1, k);
    if (!NoneToSettle(kPlaceAndBuy))
        for (int k = K(BetKind::Place4); k <= K(BetKind::Buy10); ++k) All(-1, k);
    SmallTallMask = 0;
    All(-1, kAllSmall);
    All(-1, kAllTall);
    All(-1, kMakeAll);
    All(-1, kFourRolls);
    if (RowLoses(HotRollerRow())) {
        All(-1, kHotRoller);
        HotRollerWays = 0;
        HotRollerPoints = 0;
    }
    // Each position's repeaters before the next position's.
    if (!NoneToSettle(kRepeaters)) {
        for (int position = 1; position <= 8; ++position) {
            for (int k = K(BetKind::Repeater2); k <= K(BetKind::Repeater12); ++k)
                if (!NothingToSettle(k)) Settle(position, -1, k);
        }
    }
    for (int t = 2; t <= 12; ++t) RepeaterCount[t] = 0;
}

void LossesByTotal(int t) {
    switch (t) {
        case 7:
            LossesBySeven();
            break;
        case 4:
        case 5:
        case 6:
        case 8:
        case 9:
        case 10:
            Pair(-1, FamilyBet(BetFamily::DontComePoint, t), -2,
                 FamilyBet(BetFamily::DontComeOdds, t));
            All(-1, FamilyBet(BetFamily::Lay, t));
            if (t % 2 == 0 && Die1 != Die2) All(-1, HardWayBet(t));
            break;
        case 3:
        case 2:
        case 12:
            if (RollPoint == 0) All(-1, kPassLine);
            All(-1, kCome);
            break;
        case 11:
            if (RollPoint == 0) All(-1, kDontPass);
            All(-1, kDontCome);
            break;
        default:
            break;
    }
}

// The one-roll bets settled after the Field, and the hops above.
constexpr KindMask OneRollKindsAfterTheField() {
    KindMask mask;
    auto add = [&mask](int kind) { mask.words[kind / 64] |= std::uint64_t{1} << (kind % 64); };
    for (int kind : {kMidway, kTwo, kThree, kSeven, kEleven, kTwelve, kCraps, kCAndE, kHorn, kWorld,
                     kOver7, kUnder7, kLeftField, kCenterField, kRightField})
        add(kind);
    for (const Hop& hop : kHops) add(hop.kind);
    return mask;
}
constexpr KindMask kOneRollKindsAfterTheField = OneRollKindsAfterTheField();

void OneRollBets(int t) {
    All(1, kField);
    // Most tables hold none of the rest; then none of their steps would settle a thing.
    if (NoneToSettle(kOneRollKindsAfterTheField)) return;
    AllWhen(t < 6 || t > 8, -1, kMidway);
    AllWhen(t != 2, -1, kTwo);
    AllWhen(t != 3, -1, kThree);
    AllWhen(t != 7, -1, kSeven);
    AllWhen(t != 11, -1, kEleven);
    AllWhen(t != 12, -1, kTwelve);
    AllWhen(t >= 4 && t <= 11, -1, kCraps);
    AllWhen(t >= 4 && t <= 10, -1, kCAndE);
    AllWhen(t >= 4 && t <= 10, -1, kHorn);
    AllWhen(t >= 4 && t <= 10 && t != 7, -1, kWorld);
    All(t <= 7 ? -1 : 1, kOver7);
    All(t >= 7 ? -1 : 1, kUnder7);
    for (const Hop& hop : kHops) {
        const bool shows = (Die1 == hop.a && Die2 == hop.b) || (Die1 == hop.b && Die2 == hop.a);
        AllWhen(!shows, -1, hop.kind);
    }
    AllWhen(t >= 5, -1, kLeftField);
    AllWhen(t != 4 && t != 9 && t != 10, -1, kCenterField);
    AllWhen(t <= 9, -1, kRightField);
    switch (t) {
        case 2:
        case 3:
            All(1, kLeftField);
            break;
        case 4:
            All(1, kLeftField);
            All(1, kCenterField);
            break;
        case 9:
            All(1, kCenterField);
            break;
        case 10:
            All(1, kCenterField);
            All(1, kRightField);
            break;
        case 11:
        case 12:
            All(1, kRightField);
            break;
        default:
            break;
    }
}

void PointSevenLosses(int t) {
    if (RollPoint == 0 && PointNumber == 0) {
        All(-1, kPoint7);
        if (t != 7) All(-1, kSevenPoint7);
    }
    if (RollPoint != 0 && t != 7 && PreviousRollPoint == 0) {
        All(-1, kPoint7);
        All(-1, kSevenPoint7);
    }
}

void PointMade() {
    Pair(1, kPassLine, 2, kPassLineOdds);
    const int bit = 1 << (PointIndex(RollPoint) - 1);
    if ((FireMask & bit) == 0) {
        FireMask |= bit;
        ++FirePoints;
    }
    ++ShooterPoints;
    ++RideTheLineWins;
}

void WinsBySeven() {
    if (RollPoint == 0) {
        All(1, kPassLine);
        ++RideTheLineWins;
    } else {
        All(1, kCome);
        Pair(1, kDontPass, 2, kDontPassOdds);
    }
    if (!NoneToSettle(kDontComeNumbers))
        for (int n = K(BetKind::DontCome4); n <= K(BetKind::DontCome10); ++n) Pair(1, n, 2, n + 6);
    if (!NoneToSettle(kLays))
        for (int k = K(BetKind::Lay4); k <= K(BetKind::Lay10); ++k) All(1, k);
    All(1, kMidway);
    All(1, kSeven);
    All(1, kWorld);
    if (DieShows(1)) All(1, K(BetKind::Hop16));
    if (DieShows(2)) All(1, K(BetKind::Hop25));
    if (DieShows(3)) All(1, K(BetKind::Hop34));
    if (RollPoint == 0) {
        All(1, kSevenPoint7);
    } else if (PreviousRollPoint == 0) {
        All(1, kPoint7);
        All(2, kSevenPoint7);
    }
    if (RollPoint > 0 && RowWins(FireRow())) {
        All(1, kFire);
        FireMask = 0;
        FirePoints = 0;
    }
    if (RowWins(HotRollerRow())) {
        All(1, kHotRoller);
        HotRollerWays = 0;
        HotRollerPoints = 0;
    }
}

// Every seat's bet in the box `from` to its number `to`. MoveBet does nothing for a seat
// with no bet in the box, so that case, and a box no seat holds, is answered here; any
// other move function (a test's recorder) sees every call.
void MoveAll(int from, int to) {
    if (SettlementDryRun) return;
    const bool program = g_settlement.move == &MoveBet;
    if (program && !MayBeHeld(from)) return;
    for (int seat = 1; seat <= 8; ++seat) {
        if (program && Bets[seat][from] <= Money()) continue;
        g_settlement.move(seat, from, to);
    }
}

void MoveBoxBets(int p) {
    MoveAll(kCome, FamilyBet(BetFamily::ComePoint, p));
    MoveAll(kDontCome, FamilyBet(BetFamily::DontComePoint, p));
}

void WinsByTotal(int t) {
    const bool equal = Die1 == Die2;
    switch (t) {
        case 7:
            WinsBySeven();
            return;
        case 6:
            PointNumberWins(6);
            All(1, kBig6);
            All(1, kMidway);
            if (equal) {
                All(1, K(BetKind::Hard6));
                All(1, K(BetKind::Hop33));
            }
            if (DieShows(1)) All(1, K(BetKind::Hop15));
            if (DieShows(2)) All(1, K(BetKind::Hop24));
            RepeaterWinsAt(6, 6);
            break;
        case 8:
            PointNumberWins(8);
            All(1, kBig8);
            All(1, kMidway);
            if (equal) {
                All(1, K(BetKind::Hard8));
                All(1, K(BetKind::Hop44));
            }
            if (DieShows(2)) All(1, K(BetKind::Hop26));
            if (DieShows(3)) All(1, K(BetKind::Hop35));
            RepeaterWinsAt(8, 6);
            break;
        case 5:
            PointNumberWins(5);
            All(1, DieShows(1) ? K(BetKind::Hop14) : K(BetKind::Hop23));
            RepeaterWinsAt(5, 5);
            break;
        case 9:
            PointNumberWins(9);
            All(1, DieShows(3) ? K(BetKind::Hop36) : K(BetKind::Hop45));
            RepeaterWinsAt(9, 5);
            break;
        case 4:
            PointNumberWins(4);
            if (equal) {
                All(1, K(BetKind::Hard4));
                All(1, K(BetKind::Hop22));
            } else {
                All(1, K(BetKind::Hop13));
            }
            RepeaterWinsAt(4, 4);
            break;
        case 10:
            PointNumberWins(10);
            if (equal) {
                All(1, K(BetKind::Hard10));
                All(1, K(BetKind::Hop55));
            } else {
                All(1, K(BetKind::Hop46));
            }
            RepeaterWinsAt(10, 4);
            break;
        case 3:
            if (RollPoint == 0) All(1, kDontPass);
            All(1, kThree);
            All(1, kCraps);
            All(1, kCAndE);
            All(1, kHorn);
            All(1, kWorld);
            All(1, kDontCome);
            RepeaterWinsAt(3, 3);
            return;
        case 11:
            if (RollPoint == 0) {
                All(1, kPassLine);
                ++RideTheLineWins;
            }
            All(1, kEleven);
            All(1, kCAndE);
            All(1, kCome);
            All(1, kHorn);
            All(1, kWorld);
            RepeaterWinsAt(11, 3);
            return;
        case 2:
        case 12: {
            // The don't bets win the craps total that is not barred.
            const bool dont_wins = (t == 2) ? BarNumber == 12 : BarNumber == 2;
            if (dont_wins && RollPoint == 0) All(1, kDontPass);
            All(1, t == 2 ? kTwo : kTwelve);
            All(1, kCraps);
            All(1, kCAndE);
            All(1, kHorn);
            All(1, kWorld);
            if (dont_wins) All(1, kDontCome);
            RepeaterWinsAt(t, 2);
            return;
        }
        default:
            return;
    }
    MoveBoxBets(t);
}

void Completions(int t) {
    constexpr int kBoth = kSmallBits | kTallBits;
    if ((SmallTallMask & kBoth) == kBoth) {
        SmallTallMask = 0;
        All(1, kAllSmall);
        All(1, kAllTall);
        All(1, kMakeAll);
    } else {
        if ((SmallTallMask & kSmallBits) == kSmallBits) {
            if (!AnyoneHolds(kMakeAll)) SmallTallMask &= ~kSmallBits;
            All(1, kAllSmall);
        }
        if ((SmallTallMask & kTallBits) == kTallBits) {
            if (!AnyoneHolds(kMakeAll)) SmallTallMask &= ~kTallBits;
            All(1, kAllTall);
        }
    }
    if (FourRollsCount == 4) {
        FourRollsCount = 0;
        All(1, kFourRolls);
    }
    if (t == 7 && RollPoint > 0) {
        All(1, kSharpShooter);
        ShooterPoints = 0;
        All(1, kRideTheLine);
        RideTheLineWins = 0;
    }
}

}  // namespace

void AdvanceSideBetCounters() {
    RefreshHeldKinds();
    const int t = DiceTotal;
    if (!AnyoneHolds(kAllSmall) && !AnyoneHolds(kMakeAll)) {
        SmallTallMask &= ~kSmallBits;
    } else if (t < 7) {
        SmallTallMask |= 1 << t;
    }
    if (!AnyoneHolds(kAllTall) && !AnyoneHolds(kMakeAll)) {
        SmallTallMask &= ~kTallBits;
    } else if (t > 7) {
        SmallTallMask |= 1 << t;
    }
    if (t == 7 || !AnyoneHolds(kFourRolls)) {
        FourRollsCount = 0;
    } else {
        ++FourRollsCount;
    }
    int complete = 0;
    for (int bits : kHotRollerComplete) complete += (HotRollerWays & bits) == bits ? 1 : 0;
    HotRollerPoints = complete;
    if (t != 7 && AnyoneHolds(RepeaterBet(t))) ++RepeaterCount[t];
}

namespace {

void Walk() {
    const int t = DiceTotal;
    if (t == RollPoint) Pair(-1, kDontPass, -2, kDontPassOdds);
    LossesByTotal(t);
    OneRollBets(t);
    PointSevenLosses(t);
    if (t == RollPoint) PointMade();
    WinsByTotal(t);
    Completions(t);
}

// The counters the walk changes as it goes, kept over a dry run.
struct WalkCounters {
    std::int32_t fire_mask, fire_points, hot_roller_ways, hot_roller_points, small_tall, four_rolls,
        shooter_points, ride_the_line;
    std::int32_t repeaters[13];
};

[[gnu::cold, gnu::noinline]] void DryRun() {
    WalkCounters kept{FireMask,        FirePoints,      HotRollerWays,
                      HotRollerPoints, SmallTallMask,   FourRollsCount,
                      ShooterPoints,   RideTheLineWins, {}};
    std::copy(std::begin(RepeaterCount), std::end(RepeaterCount), kept.repeaters);
    BeginSettlementDryRun();
    Walk();
    FireMask = kept.fire_mask;
    FirePoints = kept.fire_points;
    HotRollerWays = kept.hot_roller_ways;
    HotRollerPoints = kept.hot_roller_points;
    SmallTallMask = kept.small_tall;
    FourRollsCount = kept.four_rolls;
    ShooterPoints = kept.shooter_points;
    RideTheLineWins = kept.ride_the_line;
    std::copy(std::begin(kept.repeaters), std::end(kept.repeaters), RepeaterCount);
    EndSettlementDryRun();
}

}  // namespace

void SettleRoll() {
    RefreshHeldKinds();
    // A seat's bets of the roll are settled all together or not at all: when a bankroll
    // could leave the range of amounts, a dry run finds the seats that cannot hold them.
    if (g_settlement.settle == &SettleBet && SettlementMayOverflow()) DryRun();
    Walk();
}

}  // namespace marlowen::roll
