#pragma once
// What the Bets and Bankroll pages of the configuration window decide, headless: the vig
// changes with their bankroll re-check, the corner-bet choice, the house standard of
// bets working on the come-out roll, and the bankroll figures and refusals. The window
// only moves its controls; every rule and message is here.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/money.h"

namespace marlowen {

enum class VigSide : std::uint8_t { Lay, Buy };

// The first seat 1..8 that cannot cover its bets and the up-front vig, or 0. With
// `refigure` the held vig of that side is figured again first (seat by seat, up to the
// short seat). A seat allowed a negative bankroll is never short.
std::int32_t VigShortSeat(VigSide side, bool refigure);

// The three vig changes. Each applies the new value and re-checks every seat; when a
// seat cannot pay, message 31 is shown and the rate, rounding, charge option, every
// seat's held vig and TotalOnTable are exactly as before. True when the change stands.
bool ChangeVigRate(VigSide side, Money rate);
bool ChangeVigRounding(VigSide side, std::int32_t rounding);
bool ChangeVigChargeAll(VigSide side, bool charge_all);

// The rate a percent box's amount stands for: percent / 100, to the fourth decimal.
Money VigRateOfPercent(Money percent);

// The corner-bet choice. "No corner bets" (0) while a seat has a Big 6 or Big 8 bet asks
// message 29: No keeps everything (false); otherwise those bets go back to the rails.
// The chip spots, bet order and table follow the applied choice.
bool ChangeCornerBetOption(std::int32_t choice);

// The house standard of the come-out roll for the kinds given.
enum class WorkingChange : std::uint8_t { Flip, Yes, No, Default };
void ChangeHouseWorking(const std::vector<std::int32_t>& kinds, WorkingChange change);
// The row of a kind in the working list: its name, " - ", and "Yes" or "No".
std::string WorkingRowText(std::int32_t kind);
// The kinds of the working list in order.
std::vector<std::int32_t> WorkingListKinds();

// The bet kinds that earn comps: the same changes on BetEarnsComps, and a kind's row.
void ChangeCompBets(const std::vector<std::int32_t>& kinds, WorkingChange change);
std::string CompRowText(std::int32_t kind);

// --- the Bankroll page
// A bankroll figure: thousands grouped, two to four decimals, ".50" below 1, "0.00" for 0.
std::string BankrollFigureText(Money amount);
// Its colour (red + 256 green + 65536 blue) on the page's framed background.
std::int32_t BankrollFigureColor(Money amount);
// "Won:", "Won/Lost:" or "Lost:" by the net amount.
std::string WonLostCaption(Money net);
// The "add players first" notice of the page's money controls.
void NoPlayersMessage();
// Whether the seat may lose its negative bankroll allowance; when not, messages 27 or 28
// have been shown and the allowance stays.
bool MayDisallowNegativeBankroll(std::int32_t seat);
// Whether this copy may change the seat's money settings (online, only its own players).
bool BankrollControlsEnabled(std::int32_t seat);

// --- the Checks/Dice page's roll rate, shown in one of six units (0 rolls an hour, 1 a
// minute, 2 a second; 3 hours a roll, 4 minutes, 5 seconds)
// RollsPerHour in the unit, to four decimals; "<.0001" when that rounds to 0.
std::string RollRateText(std::int32_t unit);
// Stores the typed rate of the unit. Refuses 0 or less (message 24) and a rate above the
// unit's largest (message 25): false, RollsPerHour as it was.
bool ValidateRollRate(std::int32_t unit, const std::string& text);

// --- the Checks/Dice page's two pickers. The check-set list has seven rows of checks of
// radius 14; the dice-set list five rows of dice `size` pixels high, 13 pixels apart.
inline constexpr std::int32_t kCheckSets = 7, kDiceSets = 5;
inline constexpr std::int32_t kSampleCheckRadius = 14, kDiceRowGap = 13;
// The gap between the check-set rows of a list `inner_height` pixels high.
std::int32_t CheckRowGap(std::int32_t inner_height);
// The centre of sample check `n` (1..5): each stands over its denomination box, `pitch`
// pixels from the next, the first box `box_width` wide.
std::int32_t CheckSampleX(std::int32_t n, std::int32_t pitch, std::int32_t box_width);
// The set a press at list pixel y chooses, held to the list's sets.
std::int32_t CheckSetAt(double y, std::int32_t inner_height);
std::int32_t DiceSetAt(double y, std::int32_t size);
// One set up (-1) or down (+1), wrapping between 1 and `count`.
std::int32_t StepSet(std::int32_t set, std::int32_t step, std::int32_t count);

// --- the Misc page
// Makes generator n (1..8) the one in use. When a library it needs is missing, shows
// message 42 and keeps the generator in use (false).
// `put_back` runs before the notice (the list goes back to the generator in use).
bool ChooseRandomGenerator(std::int32_t n, const std::function<void()>& put_back = {});
// Seeds the generator now (asking for the seed with a user seed) and says so; false
// when the user cancelled the seed.
bool SeedRandomGeneratorNow();
// Colour printing on gives the print colours bright blue, red and magenta; off all black.
void SetColorPrinting(bool on);

}  // namespace marlowen
