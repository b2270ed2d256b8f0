#include "stats/summary/periods.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <span>
#include <type_traits>

#include "base/constants.h"
#include "base/numbers.h"
#include "base/wide_vectors.h"
#include "game/state.h"
#include "stats/bets/hand_kinds.h"
#include "stats/bets/state.h"
#include "stats/rolls/state.h"
#include "stats/summary/scope_tables.h"
#include "stats/summary/state.h"

namespace marlowen {
namespace {

// The seats whose rows roll over at the end of a hand, a bit a seat.
std::uint32_t RollingOver(HandEndSeats seats, std::uint32_t named) {
    switch (seats) {
        case HandEndSeats::kAll:
            return (1u << kSeats) - 1;
        case HandEndSeats::kNamed:
            return named;
        case HandEndSeats::kHouseOrNamed:
            return named | 1u;
    }
    return 0;
}

// The tables of bet figures at the end of a hand, the kinds known: the kinds decided
// this hand move and are zeroed; the kinds decided last hand only have a zero current
// row (the others are zero in both rows), so their last-hand row is zeroed. Kind by
// kind, the rows of the N tables at once.
using Lanes32 = std::int64_t __attribute__((vector_size(32)));
using Lanes16 = std::int64_t __attribute__((vector_size(16)));

// A kind's six cells moved `apart` bytes on and zeroed: in the wide vectors one piece of 32
// bytes and one of 16 (the compiler's own fixed-size move takes three of 16).
template <bool kWide>
[[gnu::always_inline]] inline void MoveCells(Money* cells, std::ptrdiff_t apart) {
    constexpr std::size_t kCells = 6 * sizeof(Money);  // zero is all zero bytes
    if constexpr (kWide) {
        Lanes32 a;
        Lanes16 b;
        std::memcpy(&a, cells, sizeof a);
        std::memcpy(&b, cells + 4, sizeof b);
        std::memcpy(static_cast<void*>(cells + apart), &a, sizeof a);
        std::memcpy(static_cast<void*>(cells + apart + 4), &b, sizeof b);
        const Lanes32 zero_a = {};
        const Lanes16 zero_b = {};
        std::memcpy(static_cast<void*>(cells), &zero_a, sizeof zero_a);
        std::memcpy(static_cast<void*>(cells + 4), &zero_b, sizeof zero_b);
    } else {
        std::memcpy(cells + apart, cells, kCells);  // a fixed-size move
        std::memset(static_cast<void*>(cells), 0, kCells);
    }
}
template <bool kWide>
[[gnu::always_inline]] inline void ZeroCells(Money* cells) {
    if constexpr (kWide) {
        const Lanes32 zero_a = {};
        const Lanes16 zero_b = {};
        std::memcpy(static_cast<void*>(cells), &zero_a, sizeof zero_a);
        std::memcpy(static_cast<void*>(cells + 4), &zero_b, sizeof zero_b);
    } else {
        std::memset(static_cast<void*>(cells), 0, 6 * sizeof(Money));
    }
}

template <std::size_t N, bool kWide>
[[gnu::always_inline]] inline void MoveHandKindsOf(Money (*const* tables)[kKindSlots][7],
                                                   int seat) {
    // A kind's cells in the last hand's row, from the same kind's in the current hand's.
    constexpr std::ptrdiff_t kApart =
        (Scope(kLastHand, 0) - Scope(kCurrentHand, 0)) * std::ptrdiff_t(kKindSlots * 7);
    Money* rows[N];  // cell 1 of kind 0 of each table's current-hand row, the scopes whole
    for (std::size_t t = 0; t < N; ++t) rows[t] = &tables[t][Scope(kCurrentHand, seat)][0][1];
    const std::uint64_t(&now)[hand_kinds::kWords] = hand_kinds::current[seat];
    const std::uint64_t(&before)[hand_kinds::kWords] = hand_kinds::last[seat];
    for (int w = 0; w < hand_kinds::kWords; ++w) {
        for (std::uint64_t bits = now[w]; bits != 0; bits &= bits - 1) {
            const std::ptrdiff_t at = (std::ptrdiff_t(w) * 64 + std::countr_zero(bits)) * 7;
#pragma GCC unroll 4
            for (Money* row : rows) MoveCells<kWide>(row + at, kApart);
        }
        for (std::uint64_t bits = before[w] & ~now[w]; bits != 0; bits &= bits - 1) {
            const std::ptrdiff_t at = (std::ptrdiff_t(w) * 64 + std::countr_zero(bits)) * 7;
#pragma GCC unroll 4
            for (Money* row : rows) ZeroCells<kWide>(row + at + kApart);
        }
    }
}

// The same moves in the wider vectors (a kind's six cells are two moves, not three), for
// the processors that have them; chosen by `HasWideVectors`.
template <std::size_t N>
__attribute__((target("avx2"))) void MoveHandKindsWide(Money (*const* tables)[kKindSlots][7],
                                                       int seat) {
    MoveHandKindsOf<N, true>(tables, seat);
}
template <std::size_t N>
void MoveHandKinds(Money (*const* tables)[kKindSlots][7], int seat) {
    if (HasWideVectors()) {
        MoveHandKindsWide<N>(tables, seat);
    } else {
        MoveHandKindsOf<N, false>(tables, seat);
    }
}

}  // namespace

void EndHandStats() {
    std::uint32_t named = 0;  // the seats with a player
    for (int seat = 0; seat < kSeats; ++seat)
        if (!PlayerName[seat].empty()) named |= 1u << seat;
    std::uint32_t kinds_moved = 0;          // the seats whose bet figures move
    Money(*kind_tables[3])[kKindSlots][7];  // moved below, the kinds known
    std::size_t kind_count = 0;
    for (const ScopeTable& table : HandEndScopeTables()) {
        if (table.hand_end == HandEnd::kKeep) continue;
        const std::uint32_t seats = RollingOver(table.hand_end_seats, named);
        if (table.kind_rows != nullptr) {
            kinds_moved |= seats;
            if (hand_kinds::known) {
                assert(kind_count < std::size(kind_tables));
                kind_tables[kind_count++] = table.kind_rows;
                continue;
            }
        }
        table.end_hand(seats);
    }
    if (kind_count > 0) {
        void (*move)(Money(*const*)[kKindSlots][7], int) = kind_count == 3   ? &MoveHandKinds<3>
                                                           : kind_count == 2 ? &MoveHandKinds<2>
                                                                             : &MoveHandKinds<1>;
        for (std::uint32_t seats = kinds_moved; seats != 0; seats &= seats - 1)
            move(kind_tables, std::countr_zero(seats));
    }
    // A seat whose rows moved: its last hand holds this hand's kinds (any kind after a
    // whole move), its current hand none. A seat whose rows stayed keeps its kinds.
    for (std::uint32_t seats = kinds_moved; seats != 0; seats &= seats - 1) {
        const int seat = std::countr_zero(seats);
        for (int w = 0; w < hand_kinds::kWords; ++w) {
            hand_kinds::last[seat][w] = hand_kinds::known ? hand_kinds::current[seat][w] : ~0ull;
            hand_kinds::current[seat][w] = 0;
        }
    }
    hand_kinds::known = true;
    HandComeOutRolls = 0;
    HandPasses = 0;
    HandMisses = 0;
}

std::string HandCreditText(std::int32_t period) {
    if (period == kCurrentHand) {
        if (Shooter == HandShooter) return {};
        std::string text =
            "The dice were passed during the current hand.\r\rAlthough " +
            PlayerName[Shooter >= 0 && Shooter < kSeats ? Shooter : 0] +
            " is presently shooting the dice, the current hand is being credited to ";
        if (HandShooter >= 1 && HandShooter < kSeats) {
            text += PlayerName[HandShooter] + " who started the hand.";
        } else {
            text += "another player who started the hand but is no longer at the table.";
        }
        return text;
    }
    if (period == kLastHand) {
        if (RollsSeen[Scope(kLastHand, 0)] <= 0 || PreviousShooter != 0) return {};
        return "The last hand was shot by a player who is no longer at the table.";
    }
    return {};
}

std::string ConvertNonPrintingCharacters(const std::string& text) {
    // Only control characters are replaced: text is UTF-8 in memory, and a letter above
    // "~" (a name like "Ödeme") is a character to show, not a byte to blank out.
    std::string out = text;
    for (char& ch : out) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 32 || c == 127) ch = '\0';
    }
    return out;
}

std::vector<std::string> PeriodNames(std::int32_t language) {
    // clang-format off
    static const char* const kNames[6][5] = {
        {"Current hand",  "Last hand",     "Current session",   "Last session",     "All sessions"},
        {"Mano actual",   "Mano previa",   "Sesión actual",     "Sesión previa",    "Todas sesiones"},
        {"Aktuelle hand", "Letzte hand",   "Aktuelle sitzung",  "Letzte sitzung",   "Alle sitzungen"},
        {"Main courante", "Dernière main", "Session actuelle",  "Dernière session", "Toutes sessions"},
        {"Mevcut el",     "Son el",        "Mevcut oturum",     "Son seans",        "Tüm oturumlar"},
        {"Mano corrente", "Ultima mano",   "Sessione corrente", "Ultima sessione",  "Tutte le sessioni"},
    };
    // clang-format on
    if (language < 0 || language > 5) return {};
    return {std::begin(kNames[language]), std::end(kNames[language])};
}

}  // namespace marlowen
