#include "stats/summary/scope_tables.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <type_traits>

#include "base/constants.h"
#include "base/wide_vectors.h"
#include "game/state.h"
#include "stats/bets/hand_kinds.h"
#include "stats/bets/state.h"
#include "stats/rolls/state.h"
#include "stats/summary/state.h"

namespace marlowen {
namespace {

// The cells [first_outer..last_outer][first_inner..last_inner] of every scope's row of
// `kTable`, a row being a number, a list or a grid. The bounds are constants, so each
// span is a fixed-size move (the end of a hand runs these for every seat).
template <auto& kTable, int kFirstOuter, int kLastOuter, int kFirstInner, int kLastInner>
struct Cells {
    using Row = std::remove_reference_t<decltype(kTable[0])>;
    using Element = std::remove_all_extents_t<Row>;
    static_assert(std::is_trivially_copyable_v<Element>);
    static constexpr int kInner = std::rank_v<Row> == 2   ? int(std::extent_v<Row, 1>)
                                  : std::rank_v<Row> == 1 ? int(std::extent_v<Row, 0>)
                                                          : 1;
    static constexpr int kCount = kLastInner - kFirstInner + 1;
    static constexpr std::size_t kBytes = sizeof(Element) * std::size_t(kCount);

    static Element* At(int scope, int outer) {
        return reinterpret_cast<Element*>(&kTable[scope]) + outer * kInner + kFirstInner;
    }
    static void Copy(int from, int to) {
        for (int o = kFirstOuter; o <= kLastOuter; ++o) std::memcpy(At(to, o), At(from, o), kBytes);
    }
    static void Zero(int scope) {
        for (int o = kFirstOuter; o <= kLastOuter; ++o)
            std::memset(static_cast<void*>(At(scope, o)), 0, kBytes);  // zero is all zero bytes
    }
    static void Swap(int a, int b) {
        for (int o = kFirstOuter; o <= kLastOuter; ++o)
            std::swap_ranges(At(a, o), At(a, o) + kCount, At(b, o));
    }
    // The end of a hand for one seat: Copy from its current hand to its last hand, then
    // Zero of its current hand, in one pass. The two rows are a fixed distance apart and
    // every span goes in 16-byte pieces laid out inline (a string move or fill would
    // take an instruction for every 8 bytes).
    template <bool kWide = false>
    [[gnu::always_inline]] static void MoveHand(int seat) {
        constexpr std::ptrdiff_t kApart =
            std::ptrdiff_t(sizeof(Row)) * (Scope(kLastHand, 0) - Scope(kCurrentHand, 0));
        constexpr std::size_t kStride = sizeof(Element) * std::size_t(kInner);
        auto* const first =
            reinterpret_cast<unsigned char*>(At(Scope(kCurrentHand, seat), kFirstOuter));
#pragma GCC unroll 16
        for (int o = 0; o <= kLastOuter - kFirstOuter; ++o) {
            unsigned char* const span = first + std::size_t(o) * kStride;
            MoveSpan<kWide>(span + kApart, span);
        }
    }
    // kWide: in pieces of 32 bytes first, for the processors that have the wider vectors.
    template <bool kWide = false>
    [[gnu::always_inline]] static void MoveSpan(unsigned char* to, unsigned char* from) {
        constexpr std::size_t kWide32 = kWide ? kBytes / 32 * 32 : 0;
        constexpr std::size_t kWhole = kWide32 + (kBytes - kWide32) / 16 * 16, kRest = kBytes % 16;
        using Lanes = std::int64_t __attribute__((vector_size(32)));
#pragma GCC unroll 32
        for (std::size_t i = 0; i < kWide32; i += 32) {
            Lanes piece;
            const Lanes zero = {};
            std::memcpy(&piece, from + i, 32);
            std::memcpy(to + i, &piece, 32);
            std::memcpy(from + i, &zero, 32);
        }
#pragma GCC unroll 32
        for (std::size_t i = kWide32; i < kWhole; i += 16) {
            std::memcpy(to + i, from + i, 16);
            std::memset(from + i, 0, 16);
        }
        if constexpr (kRest > 0) {
            std::memcpy(to + kWhole, from + kWhole, kRest);
            std::memset(from + kWhole, 0, kRest);
        }
    }
};

template <auto& kTable>
void RestartFromBankroll(int scope) {
    kTable[scope] = Bankroll[scope];
}

// The end of a hand for the rows of `seats`, a table at a time so that the copies and
// zeroings are inlined with fixed sizes and offsets.
template <typename C, auto& kTable, bool kRestart, bool kWide = false>
[[gnu::always_inline]] inline void EndHandRowsOf(std::uint32_t seats) {
    for (; seats != 0; seats &= seats - 1) {
        const int seat = std::countr_zero(seats);
        if constexpr (kRestart) {
            C::Copy(Scope(kCurrentHand, seat), Scope(kLastHand, seat));
            RestartFromBankroll<kTable>(Scope(kCurrentHand, seat));
        } else {
            C::template MoveHand<kWide>(seat);
        }
    }
}
// The moves of the spans of 32 bytes or more in the wider vectors, for the processors that
// have them; chosen by `HasWideVectors`.
template <typename C, auto& kTable>
__attribute__((target("avx2"))) void EndHandRowsWide(std::uint32_t seats) {
    EndHandRowsOf<C, kTable, false, true>(seats);
}
template <typename C, auto& kTable, bool kRestart>
void EndHandRows(std::uint32_t seats) {
    if constexpr (!kRestart && C::kBytes >= 32) {
        if (HasWideVectors()) return EndHandRowsWide<C, kTable>(seats);
    }
    EndHandRowsOf<C, kTable, kRestart>(seats);
}

// `C` the cells of the figures, `O` the cells a seat owns (exchanged and cleared with it).
template <typename C, auto& kTable, typename O = C>
constexpr ScopeTable Table(const char* name, bool bankroll, HandEnd hand_end, HandEndSeats seats) {
    void (*restart)(int) = nullptr;
    void (*end_hand)(std::uint32_t) = &EndHandRows<C, kTable, false>;
    if constexpr (std::is_same_v<typename C::Row, Money>) {
        restart = &RestartFromBankroll<kTable>;
        if (hand_end == HandEnd::kCarry) end_hand = &EndHandRows<C, kTable, true>;
    }
    assert(hand_end != HandEnd::kCarry || restart);
    return {name,     &C::Copy, &C::Zero,      &O::Swap, &O::Zero, restart,
            end_hand, &kTable,  sizeof kTable, bankroll, hand_end, seats};
}

// A table of bet figures: kinds 1..107 (the outer index), cells 1..6.
template <auto& kTable>
constexpr ScopeTable KindTable(const char* name) {
    using C = Cells<kTable, 1, kBetKinds, 1, 6>;
    ScopeTable t = Table<C, kTable, Cells<kTable, 0, kKindSlots - 1, 1, 6>>(
        name, false, HandEnd::kMove, HandEndSeats::kNamed);
    t.kind_rows = kTable;
    return t;
}

// A number per scope, or a list per scope taken whole.
template <auto& kTable>
using Whole = Cells<kTable, 0, 0, 0, Cells<kTable, 0, 0, 0, 0>::kInner - 1>;

[[maybe_unused]] bool ValidScope(int scope) {
    return scope >= 0 && scope < kScopes;
}

// Whoever reaches the tables through this list reads or writes them whole: the
// pending bet figures are folded in first (stats/bets/state.h).
void FoldPending() {
    if (bet_figures::unfolded) FoldBetFigures();
}

constexpr HandEnd kMove = HandEnd::kMove, kCarry = HandEnd::kCarry, kKeep = HandEnd::kKeep;
constexpr HandEndSeats kAll = HandEndSeats::kAll, kNamed = HandEndSeats::kNamed,
                       kHouse = HandEndSeats::kHouseOrNamed;

// clang-format off
const ScopeTable kTables[] = {
    Table<Cells<HandsByTotal, 2, 12, 1, 3>, HandsByTotal>("HandsByTotal", false, kMove, kHouse),
    Table<Whole<HandCount>, HandCount>("HandCount", false, kMove, kHouse),
    Table<Whole<RollsSeen>, RollsSeen>("RollsSeen", false, kMove, kHouse),
    Table<Whole<MostRollsInHand>, MostRollsInHand>("MostRollsInHand", false, kKeep, kAll),
    Table<Whole<MostComeOutRollsInHand>, MostComeOutRollsInHand>("MostComeOutRollsInHand", false, kKeep, kAll),
    Table<Whole<MostPassesInHand>, MostPassesInHand>("MostPassesInHand", false, kKeep, kAll),
    Table<Whole<MostMissesInHand>, MostMissesInHand>("MostMissesInHand", false, kKeep, kAll),
    Table<Whole<BeginBankroll>, BeginBankroll>("BeginBankroll", true, kCarry, kHouse),
    Table<Whole<Bankroll>, Bankroll>("Bankroll", true, kCarry, kHouse),
    Table<Whole<HighBankroll>, HighBankroll>("HighBankroll", true, kCarry, kHouse),
    Table<Whole<LowBankroll>, LowBankroll>("LowBankroll", true, kCarry, kHouse),
    KindTable<bet_figures::decided>("BetDecidedStats"),
    KindTable<bet_figures::won>("BetWonStats"),
    KindTable<bet_figures::lost>("BetLostStats"),
    Table<Whole<RollStats>, RollStats>("RollStats", false, kMove, kAll),
    Table<Whole<bet_figures::come_travel>, bet_figures::come_travel>("ComeTravelHandle", false, kMove, kNamed),
};
// clang-format on

}  // namespace

std::span<const ScopeTable> ScopeTables() {
    FoldPending();
    return kTables;
}

std::span<const ScopeTable> HandEndScopeTables() {
    return kTables;
}

void CopyScopeTables(int from, int to) {
    assert(ValidScope(from) && ValidScope(to));
    FoldPending();
    ForgetHandKinds();
    for (const ScopeTable& t : kTables) t.copy(from, to);
}

void ZeroScopeTables(int scope) {
    assert(ValidScope(scope));
    FoldPending();
    ForgetHandKinds();
    for (const ScopeTable& t : kTables)
        if (!t.bankroll) t.zero(scope);
}

void ClearScopeTables(int scope) {
    assert(ValidScope(scope));
    FoldPending();
    ForgetHandKinds();
    for (const ScopeTable& t : kTables) t.clear(scope);
}

void SwapScopeTables(int a, int b) {
    assert(ValidScope(a) && ValidScope(b));
    FoldPending();
    ForgetHandKinds();
    for (const ScopeTable& t : kTables) t.swap(a, b);
}

void ZeroAllScopeTables() {
    FoldPending();
    ForgetHandKinds();
    for (const ScopeTable& t : kTables) std::memset(t.whole, 0, t.whole_bytes);
}

}  // namespace marlowen
