#pragma once
// The rows of the Payoffs page's bet box, in order: what each shows and whose payoffs.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace marlowen {

struct PayoffRowRecord {
    std::string Label;         // the text shown
    std::int32_t BetKind = 0;  // the bet whose payoffs the row shows; 0 for row 0
    std::int32_t Entry = 0;    // 0 a bet's own row or a small table's title; n its n-th entry
};
inline constexpr int kPayoffRowCount = 144;  // rows 0..143; row 0 holds nothing
inline constexpr int kPayoffsScrollMax = kPayoffRowCount - 1 - 20;  // 21 rows are visible

using PayoffRowTable = std::array<PayoffRowRecord, kPayoffRowCount>;
// Row `r` (0 to kPayoffRowCount - 1) of a table.
inline PayoffRowRecord& PayoffRowAt(PayoffRowTable& rows, int r) {
    return rows[static_cast<std::size_t>(r)];
}
inline const PayoffRowRecord& PayoffRowAt(const PayoffRowTable& rows, int r) {
    return rows[static_cast<std::size_t>(r)];
}
// The rows from BetName and the fixed labels.
PayoffRowTable MakePayoffRows();
// Whether `kind` is one of the small payoff tables shown as a title row and its entries
// (7 Point 7, Midway, Hot Roller, Sharp Shooter, Ride The Line, Fire).
bool IsSmallPayoffTable(std::int32_t kind);

}  // namespace marlowen
