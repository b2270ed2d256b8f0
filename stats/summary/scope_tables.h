#pragma once
// The statistics tables kept per scope (Scope(period, seat)), listed once. Copying a
// scope, zeroing it, exchanging two seats', the end of a hand, a new game and the
// signature test walk this list instead of naming the tables one by one.
#include <cstddef>
#include <cstdint>
#include <span>

#include "base/constants.h"
#include "base/money.h"

namespace marlowen {

// What the end of a hand does to a table's current-hand row.
enum class HandEnd : std::uint8_t {
    kMove,   // the last hand gets the figures, the current hand starts from zero
    kCarry,  // the last hand gets the figures, the current hand starts from the bankroll
    kKeep,   // records of the whole hand history: untouched
};

// Whose rows roll over at the end of a hand.
enum class HandEndSeats : std::uint8_t {
    kAll,           // every seat, seated or not
    kNamed,         // seats with a player
    kHouseOrNamed,  // the house's row and the seats with a player
};

// One table. Only the cells that hold figures are copied and zeroed (for example totals
// 2..12 of HandsByTotal, slots 1..6 of kinds 1..107 of the bet figures); a seat that
// moves or leaves takes or clears the cells it owns (slots 1..6 of every kind slot of
// the bet figures). The other cells stay as they are.
struct ScopeTable {
    const char* name;
    void (*copy)(int from, int to);  // scope `from`'s figures into scope `to`
    void (*zero)(int scope);
    void (*swap)(int a, int b);  // the owned cells of two scopes exchanged
    void (*clear)(int scope);    // the owned cells zeroed
    void (*restart)(int scope);  // kCarry only: the row takes the scope's bankroll
    // The end of a hand for the seats of `seats` (bit per seat): the current hand's
    // figures into the last hand's, then the current hand zeroed (kMove) or restarted
    // (kCarry). The bet figures' rows by kind are moved by the end of a hand itself.
    void (*end_hand)(std::uint32_t seats);
    void* whole;  // the whole table, every scope, every cell
    std::size_t whole_bytes;
    bool bankroll;  // a bankroll figure: not zeroed with the statistics
    HandEnd hand_end;
    HandEndSeats hand_end_seats;
    // Tables indexed by bet kind (the bet figures, cells 1..6 of a kind's row): the
    // table, whose rows the end of a hand moves kind by kind; null for the others.
    Money (*kind_rows)[kKindSlots][7] = nullptr;
};

// Every per-scope table, in a fixed order, the bet figures folded in (stats/bets/state.h).
std::span<const ScopeTable> ScopeTables();
// The same list without the fold, for the end of a hand only, which moves the hand rows
// and touches no session or all-sessions row.
std::span<const ScopeTable> HandEndScopeTables();

// Scope `from`'s figures of every table into scope `to`.
void CopyScopeTables(int from, int to);
// Zeroes one scope's statistics; its bankroll figures stay.
void ZeroScopeTables(int scope);
// Zeroes every cell a seat owns in one scope, bankroll figures too.
void ClearScopeTables(int scope);
// Exchanges the cells two scopes own of every table.
void SwapScopeTables(int a, int b);
// Every cell of every table, every scope, to zero.
void ZeroAllScopeTables();

}  // namespace marlowen
