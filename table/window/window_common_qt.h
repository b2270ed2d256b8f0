#pragma once
// What the table window's command, mouse and proposition files share. A file takes what it
// uses with `using table_common::...`.
#include <cstdint>
#include <cstdlib>

#include "game/table_choices.h"

namespace marlowen::table_common {

// The message box of a refusal: OK with the stop icon.
inline constexpr std::int32_t kStopBox = 0x201;
inline constexpr const char* kOnlineTitle = "Online connection";

// The betting spot a key-in box stands on, from its tag.
inline std::int32_t TagOf(const BetEntryBox& box) {
    return static_cast<std::int32_t>(std::strtol(box.Tag.c_str(), nullptr, 10));
}

}  // namespace marlowen::table_common
