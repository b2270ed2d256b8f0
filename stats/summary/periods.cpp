#include "stats/summary/periods.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <type_traits>

#include "base/constants.h"
#include "base/numbers.h"
#include "game/state.h"
#include "stats/bets/state.h"
#include "stats/rolls/state.h"
#include "stats/summary/state.h"

namespace marlowen {
namespace {

template <typename T>
void MoveToLastHand(T& current, T& last) {
    last = current;
    current = T{};
}

// Slots 1..6 of kinds 1..107 from `current` to `last`, and cleared in `current`; slot 0
// of every kind stays as it is in both. This runs for every seat at every hand's end:
// fixed-size moves, which the compiler turns into a few vector stores a kind (std::copy
// over the same six amounts became a library call per kind).
void MoveKindSlots(Money (&current)[kKindSlots][7], Money (&last)[kKindSlots][7]) {
    static_assert(std::is_trivially_copyable_v<Money> && sizeof(Money) == sizeof(std::int64_t));
    constexpr std::size_t kBytes = 6 * sizeof(Money);
    for (int k = 1; k <= kBetKinds; ++k) {
        std::memcpy(&last[k][1], &current[k][1], kBytes);
        std::memset(static_cast<void*>(&current[k][1]), 0, kBytes);  // Money() is all zero bytes
    }
}

}  // namespace

void EndHandStats() {
    for (int seat = 0; seat < kSeats; ++seat) {
        std::copy(std::begin(RollStats[seat]), std::end(RollStats[seat]), RollStats[seat + 9]);
        std::fill(std::begin(RollStats[seat]), std::end(RollStats[seat]), 0);
    }
    for (int seat = 0; seat < kSeats; ++seat) {
        const int last = seat + 9;
        const bool named = !PlayerName[seat].empty();
        if (named) {
            // Slots 1..6 of kinds 1..107; slot 0 and kinds 108..199 stay.
            for (auto* stats : {&BetDecidedStats, &BetWonStats, &BetLostStats}) {
                MoveKindSlots((*stats)[seat], (*stats)[last]);
            }
            for (int n = 0; n < 6; ++n)
                MoveToLastHand(ComeTravelHandle[seat][n], ComeTravelHandle[last][n]);
        }
        if (seat == 0 || named) {
            for (int t = 2; t <= 12; ++t) {
                for (int kind = 1; kind <= 3; ++kind)
                    MoveToLastHand(HandsByTotal[seat][t][kind], HandsByTotal[last][t][kind]);
            }
            MoveToLastHand(RollsSeen[seat], RollsSeen[last]);
            MoveToLastHand(HandCount[seat], HandCount[last]);
            BeginBankroll[last] = BeginBankroll[seat];
            BeginBankroll[seat] = Bankroll[seat];
            Bankroll[last] = Bankroll[seat];
            HighBankroll[last] = HighBankroll[seat];
            HighBankroll[seat] = Bankroll[seat];
            LowBankroll[last] = LowBankroll[seat];
            LowBankroll[seat] = Bankroll[seat];
        }
    }
    HandComeOutRolls = 0;
    HandPasses = 0;
    HandMisses = 0;
}

std::string HandCreditText(std::int32_t period) {
    if (period == 0) {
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
    if (period == 1) {
        if (RollsSeen[9] <= 0 || PreviousShooter != 0) return {};
        return "The last hand was shot by a player who is no longer at the table.";
    }
    return {};
}

std::string FormatRounded(double value, std::int32_t decimals) {
    const double scale = std::pow(10.0, decimals);
    const double r = std::floor(value * scale + 0.5) / scale;
    if (decimals <= 0) return FormatPattern(r, "#,#;-#,#;0");
    if (r == 0) {
        if (value > 0)
            return "<0." + std::string(static_cast<std::size_t>(decimals - 1), '0') + "1";
        return "0";
    }
    if (r == std::floor(r)) return FormatPattern(r, "#,#;-#,#;0");
    return FormatPattern(r, "#,0.0#######;-#,0.0#######;0");
}

std::string ConvertNonPrintingCharacters(const std::string& text) {
    // Text is UTF-8 in memory: a character above "~" may take several bytes, and the
    // whole character becomes one character of code 0.
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        std::size_t len = 1;
        if (c >= 0xC0) len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        if (c < 32 || c > 126) {
            out.push_back('\0');
        } else {
            out.push_back(static_cast<char>(c));
        }
        i += len;
    }
    return out;
}

}  // namespace marlowen
