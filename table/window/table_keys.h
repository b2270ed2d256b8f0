#pragma once
// The table window's keyboard: Qt's keys as the virtual-key codes the table's rules use,
// the one dispatcher every window that shows the table hands its keys to, and what the
// key-in bet box keeps for itself.
#include <cstdint>

namespace marlowen {

// A key as the rules see it: its virtual-key code (0 for a key they do not know) and
// the modifier mask 1 Shift, 2 Ctrl, 4 Alt.
struct TableKey {
    std::int32_t code = 0;
    std::int32_t shift = 0;
};
// Qt's key and modifiers (Qt::Key, Qt::KeyboardModifiers as integers). Keypad keys
// come with the keypad modifier; shifted digits of the main keyboard are the digits.
TableKey VirtualKeyOf(int qt_key, int qt_modifiers);

// The keyboard dispatcher (Form_KeyDown). It never swallows a key; an arrow may come
// back turned by the table's rotation.
void TableFormKeyDown(std::int32_t& key, std::int32_t shift);

// Right and Left along the rail's checks, check stacks and lammers.
std::int32_t NextChipSelection(std::int32_t current, bool right);
// The next seated player round the rail: down (1 wraps to 8) or up (8 wraps to 1);
// `from` when nobody else sits.
std::int32_t StepSeat(std::int32_t from, bool up);

// Whether the key-in box keeps a key for editing (else it goes to the dispatcher).
bool EntryBoxKeepsKey(std::int32_t key, std::int32_t shift);
// The box's character filter; returns the character, or 0 when it is refused.
std::uint16_t FilterEntryBoxChar(std::uint16_t ch, const char* text, std::int32_t caret,
                                 std::int32_t selection_length, std::int32_t tag);

}  // namespace marlowen
