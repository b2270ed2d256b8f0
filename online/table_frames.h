#pragma once
// The table's rules, payoffs, game state and colours as frames: one description that
// both the sender and the receiver read, so a frame is built and applied the same way.
#include <cstdint>
#include <string>
#include <vector>

namespace marlowen {

// Every configuration frame (`ConfigDenomination` .. `GameState`), in the order they travel.
std::vector<std::string> ConfigurationFrames();
// Every colour-scheme frame (`ColorPalette` .. `ColorPlayers`).
std::vector<std::string> ColorSchemeFrames();
// Applies one configuration or colour frame with every field checked; false (nothing
// changed) when the code is not one of them or a field is out of place or range.
bool ApplyTableFrame(const std::string& msg);

// A seat's records of one kind: `Bet` bets, `Working` working states, `ConfigComeOutWorking`
// come-out.
std::string BetRecord(std::int32_t seat, std::int32_t kind);
std::string WorkingRecord(std::int32_t seat, std::int32_t kind);
std::string ComeOutRecord(std::int32_t seat);
std::string BankrollRecord(std::int32_t seat);

}  // namespace marlowen
