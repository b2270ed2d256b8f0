#pragma once
// What the script editor's files share: the length of a line and the editor's message box.
#include <cstdint>
#include <string>

#include "platform/help_topics.h"

namespace marlowen::editor_detail {

inline constexpr std::int32_t kHelpAutoBet = help::kAutoBetting;

inline std::int32_t Size(const std::string& s) {
    return static_cast<std::int32_t>(s.size());
}

// The message box of the editor's questions and notices.
void Box(const std::string& text, const std::string& title, std::int32_t help, std::int32_t style);

}  // namespace marlowen::editor_detail
