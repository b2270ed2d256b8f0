#pragma once
// What the engine asks of the table window. The window layer provides these; without
// windows (tests, Hyper-Drive internals) they do nothing.
#include <cstdint>

namespace marlowen::frmCrapTable {

// The table window as an owner for ShowMessage (opaque to the engine).
void* Window();
// Offers to save the seat's changed script; MsgResult holds the answer.
void QuerySaveAutoBets(std::int32_t seat);
// picStatus(seat): shown or hidden, brought to the front, or put where another seat's
// box stands.
void ShowStatusBox(std::int32_t seat, bool visible);
void BringStatusBoxToFront(std::int32_t seat);
void PlaceStatusBoxAt(std::int32_t seat, std::int32_t where_seat);
// Hides the key-in bet boxes of the table window and of the centre-bets window.
void HideEnterBetBoxes();

}  // namespace marlowen::frmCrapTable
