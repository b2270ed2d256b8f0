#pragma once
// The Dice Roll Files window's own texts in the six interface languages: its numbered
// messages and the captions of its menus and controls.
#include <cstdint>
#include <string>

namespace marlowen {

// Message `number` (1..27) in `language` (0..5); "" outside either range. Message 8 puts
// `count` (the number of rolls to be printed, as digits) between its two pieces.
std::string DiceRollFilesMessage(std::int32_t number, std::int32_t language,
                                 const std::string& count = {});

// The caption of the window's control or menu item `name` ("mnuFile", "cmdAltKeys(1)",
// "lblTitle(0)", ...) in `language`; "" for a name the window does not caption.
std::string DiceRollFilesCaption(const std::string& name, std::int32_t language);
// The names DiceRollFilesCaption knows, in the order the window sets them.
std::int32_t DiceRollFilesCaptionCount();
std::string DiceRollFilesCaptionName(std::int32_t index);

}  // namespace marlowen
