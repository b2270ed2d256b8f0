#pragma once
// Digests of the table after a seeded run: 64-bit FNV-1a over the bytes of each table in
// turn. The figures (bankrolls, the per-scope statistics tables, the bankroll ring) and
// the copies kept between rolls (the bets at the throw, for the next report, the
// established amounts, the trends and the working states) each have their own digest,
// so that a change to how either is kept shows which one moved.
#include <cstddef>
#include <cstdint>

#include "bets/state.h"
#include "game/state.h"
#include "stats/bankroll/state.h"
#include "stats/bets/state.h"
#include "stats/summary/scope_tables.h"

namespace marlowen::testing {

class Fnv {
  public:
    template <typename T>
    void Add(const T& table) {
        AddBytes(&table, sizeof table);
    }
    void AddBytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash_ ^= bytes[i];
            hash_ *= 0x100000001B3ull;
        }
    }
    std::uint64_t Value() const { return hash_; }

  private:
    std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

inline std::uint64_t FiguresDigest() {
    Fnv fnv;
    fnv.Add(Bankroll);
    fnv.Add(TotalOnTable);
    for (const ScopeTable& table : ScopeTables()) fnv.AddBytes(table.whole, table.whole_bytes);
    fnv.Add(BankrollRing);
    fnv.Add(BankrollAverageRing);
    fnv.Add(BankrollRingPos);
    return fnv.Value();
}

inline std::uint64_t CopiesDigest() {
    Fnv fnv;
    fnv.Add(Bets);
    fnv.Add(BetsAtRoll);
    fnv.Add(PrevBets);
    fnv.Add(EstablishedAmount);
    fnv.Add(BetTrend);
    fnv.Add(BetWorkingState);
    fnv.Add(PrevBetWorkingState);
    fnv.Add(BankrollAtRoll);
    fnv.Add(PrevBankroll);
    return fnv.Value();
}

}  // namespace marlowen::testing
