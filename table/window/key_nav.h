#pragma once
// The arrow keys of the key-in bet box: each moves the box from one of the current
// player's betting spots to a neighbouring one, following the drawn layout.
#include <cstdint>

namespace marlowen {

// The rail check-stack slot the box last left by an arrow; 0 before the first.
// (KeyNavBuyBet and KeyNavPointBet, the other two remembered places, are in game/state.h.)
extern std::int32_t KeyNavStackSlot;

// Virtual-key codes of the arrows.
inline constexpr std::int32_t kVkLeft = 37;
inline constexpr std::int32_t kVkUp = 38;
inline constexpr std::int32_t kVkRight = 39;
inline constexpr std::int32_t kVkDown = 40;

// The arrow as the table is turned: the keys follow the drawing, not the screen.
// Other keys come back unchanged.
std::int32_t TurnArrowKey(std::int32_t key, std::int32_t angle);

// The spot one arrow (already turned) moves the box to from `tag`, for CurrentPlayer,
// LayoutVariant, CornerBetOption, PointNumber and RailStackMap as they stand; `tag`
// itself when there is nothing that way. Updates the remembered places.
std::int32_t NavigateEntryBox(std::int32_t tag, std::int32_t key);

}  // namespace marlowen
