#pragma once
// What the Auto-Play window shows and stores, without the window: the seats it lists,
// how the selected seats' settings compare with the first of them, the stores that a
// control's change makes into every selected seat (with their follow-ups on the table),
// and the texts it shows or sends to online peers. The window (frmAutoPlay) only puts
// these into its controls and takes them back.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/money.h"

namespace marlowen {

// The bet kinds of the come-out list, in list order: 1..87 without the Come and
// Don't Come point bets and the six line and come kinds (69 kinds, Lay 4 to World).
const std::vector<std::int32_t>& ComeOutListKinds();

// The seats the player list offers, in seat order: a table host lists the seats played
// at this machine, a client its own seat, offline every seat with a player.
std::vector<std::int32_t> AutoPlayListSeats();

// The label above the player list for `selected` selected entries, and whether the
// list shows at all (nobody seated hides it).
struct SelectedPlayersLabel {
    std::string text;
    bool list_visible = true;
};
SelectedPlayersLabel SelectedPlayersLabelFor(std::int32_t selected);

// A come-out entry: the bet's name, " - " and the word for yes or no.
std::string ComeOutEntryText(std::int32_t kind, bool yes);
// `AutoPassDice`, the seat and its Auto-Pass flag ("-1" or "0").
std::string AutoPassMessage(std::int32_t seat);
// `ConfigComeOutWorking`, the seat, a TAB, the seat's come-out choice of kinds 1..87 ("1" or "0"),
// a TAB.
std::string WorkComeOutMessage(std::int32_t seat);
// The socket a seat's settings go to: -1 every client on a host, 0 the host on a
// client; nothing offline.
bool AutoPlaySendSocket(std::int32_t& socket);

// --- how the selected seats' settings compare

// A setting of the selected seats: shared when every seat holds the first seat's value.
template <class T>
struct ShownSetting {
    bool mixed = false;
    T value{};
};

// An option group: the first seat's choice, and the choices some selected seat holds
// when they differ (painted in the alert colour).
template <std::size_t N>
struct ShownChoice {
    bool mixed = false;
    std::int32_t value = 0;
    std::array<bool, N> alert{};
};

// The four amount boxes of the window by their control index 9..12: column index - 5.
inline constexpr std::int32_t kFirstAmountBox = 9;

struct AutoPlayView {
    bool enabled = false;        // some seat is selected (AutoPlaySeats not zero)
    std::int32_t reference = 0;  // the first selected seat; 0 when the list has none
    // Auto-Take Full Odds, Auto-Lay Full Odds, Auto-Down Place Bets, Auto-Pass the Dice.
    std::array<ShownSetting<bool>, 4> flags{};
    ShownChoice<8> winning;
    ShownChoice<8> losing;
    ShownChoice<3> adjust;
    std::array<ShownSetting<std::int32_t>, 2> operators{};  // boxes 9 and 10
    std::array<ShownSetting<Money>, 4> amounts{};           // boxes 9..12
    std::array<ShownSetting<Money>, 2> units{};             // boxes 9 and 10
    // Lay, Place, Do and Don't bias.
    std::array<ShownSetting<std::int32_t>, 4> biases{};
    bool come_out_mixed = false;
    std::vector<bool> come_out_yes;  // per entry of ComeOutListKinds(), the first seat's choice
};

// Compares the selected seats (in list order) with the first of them. `enabled` is
// whether AutoPlaySeats is not zero; with no seat in `seats` the house (seat 0) stands
// as the reference.
AutoPlayView FigureAutoPlayView(const std::vector<std::int32_t>& seats, bool enabled);

// --- stores into every selected seat

enum class AutoPlayFlag { TakeFullOdds, LayFullOdds, DownPlaceBets, PassDice };
// Stores the flag into every seat; a set odds or place flag is applied to the seat's
// bets at once (odds to the maximum, or the Place bets on the seat's come numbers and
// on the point of its Pass Line bet taken down). Auto-Pass the Dice only stores.
void StoreAutoPlayFlag(AutoPlayFlag flag, const std::vector<std::int32_t>& seats, bool on);
// Takes down the seat's Place bets that its Come bets and its Pass Line point stand on.
void TakeDownPlaceBetsOnNumbers(std::int32_t seat);

enum class AutoPlayGroup { Winning, Losing, Adjust };
// Stores the choice; an automatic adjustment passes every bet of the seat through the
// rules again at once.
void StoreAutoPlayChoice(AutoPlayGroup group, const std::vector<std::int32_t>& seats,
                         std::int32_t index);
enum class AutoPlayBias { Lay, Place, Do, Dont };
// Stores the bias; true when some seat's value changed.
bool StoreAutoPlayBias(AutoPlayBias bias, const std::vector<std::int32_t>& seats,
                       std::int32_t index);
// The operator (boxes 9, 10), units (9, 10) and amount (9..12) columns of every seat.
void StoreAdjustOperator(std::int32_t box, const std::vector<std::int32_t>& seats,
                         std::int32_t code);
void StoreAdjustUnits(std::int32_t box, const std::vector<std::int32_t>& seats, Money code);
void StoreAdjustAmount(std::int32_t box, const std::vector<std::int32_t>& seats, Money amount);
// The amount a box's text stands for: its leading number rounded to money; an empty or
// non-numeric text is 0; nothing when the number lies outside the range of money.
bool AdjustAmountFromText(const std::string& text, Money& amount);

// The caption cycles of the operator (+ - x /) and units ($ %) buttons.
std::int32_t NextOperatorCode(std::int32_t code);
std::int32_t NextUnitsCode(std::int32_t code);
const char* OperatorCaption(std::int32_t code);  // nullptr for a code outside 0..3

enum class ComeOutChoice { Yes, No, Default };
// Stores the choice of every selected come-out kind into every seat.
void StoreComeOutChoice(ComeOutChoice choice, const std::vector<std::int32_t>& seats,
                        const std::vector<std::int32_t>& kinds);
// The double-click: each kind turns to the opposite of the reference seat's choice, for
// every seat.
void ToggleComeOutChoice(std::int32_t reference, const std::vector<std::int32_t>& seats,
                         const std::vector<std::int32_t>& kinds);

// The window's fixed captions in the interface language (title, check boxes, headers,
// options, come-out buttons, help menu); empty outside languages 0..5.
struct AutoPlayCaptions {
    std::string title;
    std::array<std::string, 4> flags;
    std::string win_header, lose_header, come_out_header, adjust_header;
    std::array<std::string, 8> winning, losing;
    std::array<std::string, 3> adjust;
    std::string yes, no, select_all, defaults, help;
};
bool AutoPlayCaptionsFor(std::int32_t language, AutoPlayCaptions& out);

// The four bias lists' items (English in every language).
const std::array<std::array<const char*, 3>, 4>& AutoPlayBiasItems();

}  // namespace marlowen
