#pragma once
// The configuration's rules, checked headless. The configuration window runs them when
// a page is left (without the proposition-bet rule) and when it closes (with it), and
// acts on the first failure: it goes to the page, scrolls and selects the payoff row or
// focuses the control, and shows the message.
//
// The online host runs the same check, CheckSettings(true), on a configuration that a
// client sends before taking it: load the client's values into the settings' variables
// (or a copy of them), run the check, and refuse the configuration when it gives a
// fault. For that use it also refuses what no control of the window can produce: a
// stake of 0 or less in any payoff row, an index outside its list (odds method, bar,
// shooter rule, corner option, vig roundings) and a negative rate or limit.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/money.h"

namespace marlowen {

// The box a broken rule puts the focus in: a check denomination (from the left), or one
// of the Bets page's limits.
enum class SettingsBox : std::uint8_t {
    None,
    Denomination1,
    Denomination2,
    Denomination3,
    Denomination4,
    Denomination5,
    MinBet,
    MinPropBet,
    MaxBet,
};

// The first rule a configuration breaks.
struct SettingsFault {
    std::int32_t rule = 0;                    // 1..12 in the order they run; 13 the host-only rules
    std::int32_t message = 0;                 // ConfigureText number (0 for a host-only refusal)
    std::string inserted;                     // the value put into the message (MsgText), or ""
    std::string text;                         // the whole message as shown
    std::int32_t style = 0;                   // MsgStyleFlags
    std::int32_t page = -1;                   // the page to show, -1 none
    SettingsBox control = SettingsBox::None;  // the box to focus
    std::int32_t payoff_row = 0;         // PayoffRows row whose amount cell is selected, 0 none
    std::int32_t scroll = 0;             // the bet box's scroll value for that row, 0 none
    std::int32_t field_combination = 0;  // Field combination 1..21 selected, 0 none
};

// Rules 1 to 4: the check denominations and the table limits.
std::optional<SettingsFault> CheckLimits();
// Rules 7 to 11 and the host-only rules, then rule 12 (the proposition bets' largest
// amounts under the payoffs) when `with_prop_bets`.
std::optional<SettingsFault> CheckPayoffs(bool with_prop_bets);
// Every rule in order, for a configuration that no window edited.
std::optional<SettingsFault> CheckSettings(bool with_prop_bets);

// After every rule passed: while a player is seated and the house's come-out working
// standard differs from SavedHouseWorkOnComeOut, asks once whether to copy it to the
// seated players, and for each on Yes; then renews SavedHouseWorkOnComeOut.
void AskComeOutStandard();

// What a successful close hands over: the high and low bankrolls, the Field bet's common
// stake, every standing bet redrawn, NotifyFlags, the stickman's sounds, the online
// peers, the table picture, and the scripts and game marked for compiling and saving.
void HandOverConfiguration(std::int32_t notify_flags);

// What a close sends to the online peers, by role: the host to every client (socket -1)
// the configuration, all bankrolls, the colour scheme while it imposes its colours and
// the table's announcement to the lobby; a client running the table for its host (socket
// 0) the configuration and its colours; any other client its own bankroll.
struct OnlineSend {
    enum What : std::uint8_t { Configuration, AllBankrolls, ColorScheme, TableToLobby, Bankroll };
    What what;
    std::int32_t socket = 0;
    std::int32_t seat = 0;  // for Bankroll
    bool operator==(const OnlineSend&) const = default;
};
std::vector<OnlineSend> ConfigurationSends();

// A value as the pages show it: plain digits, "-" when negative, a fraction only when
// there is one, no grouping, no trailing zeros ("5", "2.5", "-0.05").
std::string ValueText(Money amount);

}  // namespace marlowen
