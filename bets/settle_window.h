#pragma once
// The settle window's rules that do not need a window: its title and the captions of its
// two box rows in six languages, the operator and units buttons' cycles and captions, the
// boxes' colour, and the geometry of the pane and the buttons from the row measures.
#include <cstdint>
#include <string>

namespace marlowen {

// The gap the window's layout is measured in (pixels).
inline constexpr int kSettleGap = 20;

// Captions of cmdHandle 5 and 6 for a language 0..5; empty for any other.
std::string SettleBoxRowCaption(std::int32_t language, std::int32_t button);

// The window's title for a language 0..5 (English for any other): what the window system
// lists it by, Alt+Tab among them.
std::string SettleWindowTitle(std::int32_t language);

// The operator button: the code after `tag` (0 "+", 1 "-", 2 "x", 3 "/", then 0 again)
// and the caption of a code.
std::int32_t NextSettleOperator(std::int32_t tag);
std::string SettleOperatorCaption(std::int32_t code);

// A units button (index 5 or 6): the code after `tag`, 0 after 6; the bet box (6) skips
// percent. The caption of a code for the bet being settled: "$", "%", or "$" and the
// value of a unit of the check denomination code - 1, then " Units".
std::int32_t NextSettleUnit(std::int32_t index, std::int32_t tag);
std::string SettleUnitCaption(std::int32_t code, std::int32_t kind);

// The colour of box 5 or 6 (RGB value): black for 0, red for box 5 while the operator
// subtracts, blue otherwise.
std::int32_t SettleBoxColor(std::int32_t index, double value, std::int32_t operator_code);

// The vertical place of a row label: centred on its row line, rows 5 pixels apart beyond
// the window's text height of a blank.
int SettleRowTop(int index, int blank_height, int label_height);

// The pane and buttons below it, from the last filled row's label and row 0's top.
struct SettleButtonPlaces {
    int pane_height = 0;
    int button_top[7] = {};
    int client_height = 0;
};
SettleButtonPlaces PlaceSettleButtons(int pane_top, int last_label_top, int last_label_height,
                                      int row0_top, int button_height, bool only_take_back);

}  // namespace marlowen
