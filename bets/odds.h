#pragma once
// Odds limits, automatic adjustment to payable amounts, payoff units and pressing units.
#include <array>
#include <cstdint>

#include "base/money.h"
#include "bets/state.h"
#include "game/bet_kinds.h"
#include "game/state.h"

namespace marlowen {

namespace odds_detail {
// The kinds MaxOdds figures a limit of their own for: odds riding on a flat bet, lay
// bets, the propositions and the counted side bets; the others take the table maximum.
constexpr bool FiguresOwnLimit(std::int32_t kind) {
    if (!ValidBetKind(kind)) return false;
    const BetKindInfo& info = KindInfo(kind);
    switch (static_cast<BetKind>(kind)) {
        case BetKind::CAndE:
        case BetKind::Horn:
        case BetKind::World:
        case BetKind::SevenPoint7:
        case BetKind::Fire:
        case BetKind::HotRoller:
        case BetKind::SharpShooter:
        case BetKind::RideTheLine:
            return true;
        default:
            return info.rides_on != BetKind::None || info.family == BetFamily::Lay ||
                   (info.flags & bet_kind_flags::kProp) != 0;
    }
}
inline constexpr std::array<bool, kBetKinds + 1> kFiguresOwnLimit = [] {
    std::array<bool, kBetKinds + 1> own{};
    for (int k = 1; k <= kBetKinds; ++k) own[static_cast<std::size_t>(k)] = FiguresOwnLimit(k);
    return own;
}();
}  // namespace odds_detail

// The table maximum on the unit: MaxOdds's limit for every kind without one of its own.
inline Money PlacardMaximum() {
    const Money unit = CheckValue[1];
    return unit <= Money() ? MaxPlacardBet : TruncateToUnit(MaxPlacardBet, unit);
}

// The largest total allowed on bet `kind` of `seat` into MaxAllowedAmount.
void MaxOdds(std::int32_t seat, std::int32_t kind);
// MaxOdds keeps the odds limits it figured and uses one again while all it was figured
// from is unchanged. On by default; the equivalence tests turn it off to compare.
void KeepOddsLimits(bool on);
// The odds maximum for a flat bet under OddsMethod, into MaxAllowedAmount.
void FigureOddsLimit(std::int32_t kind, Money flat_bet, Money numerator, Money denominator);
// 0 when amount / unit is not above 0.5, else amount rounded up to a multiple of unit.
Money RoundUpToUnit(Money amount, Money unit);
// Moves AppliedAmount so that the bet's new total is a whole number of payoff units.
void AdjustOddsForPayoff(std::int32_t seat, std::int32_t kind);
// Column 0 of Payoff rows 1..107 := the smallest check times the row's stake.
void ScaleBetLimits();
// The pressing unit of a seat's bet into BetUnit.
void FindBetUnit(std::int32_t seat, std::int32_t kind);

}  // namespace marlowen
