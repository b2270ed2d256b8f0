#pragma once
// What the dice windows share: handing a key or a press on to the table window, as if it
// had been made there, and the dice engine's window calls they answer.
#include <QKeyEvent>
#include <QMouseEvent>

namespace marlowen {

struct WindowCalls;

// The key goes to the table window's keyboard handling.
void ForwardKeyToTable(const QKeyEvent& event);
// A press of `button` with `modifiers` on the table picture at its top-left corner.
void PressOnTable(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

// Fills the dice engine's window calls: the dice on the table, the Dice window and the
// Dice Rolls window.
void InstallDiceWindows(WindowCalls& calls);

}  // namespace marlowen
