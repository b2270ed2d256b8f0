#pragma once
// The table window's own settings and the calls the engine makes of it.
#include <cstdint>
#include <string>

#include "game/table_choices.h"

namespace marlowen {

// Repaints the open bet-results and checkstacks windows.
void ShowAllBetResults();
void ShowAllCheckStacks();

// --- settings of the table window and its palettes
extern std::int32_t InfoTipLevel;    // 0 none, 1 amounts only, 2 more
extern bool MoveWindowOpen;          // the table move palette is loaded
extern std::int32_t MoveWindowLeft;  // its place, twips
extern std::int32_t MoveWindowTop;

// Sets the order of the six centre-bet arrangements (CenterBetOrder) to 1..6.
void InitCenterBetRotation();

// --- hot buttons
extern std::int32_t LastHotButton;  // the hot button the user pressed last
// The back colour of hot button `index`, or -1 when there is no such button.
std::int32_t HotButtonBackColor(std::int32_t index);
void SetHotButtonColors(std::int32_t index, std::int32_t back, std::int32_t fore);
// The number of the HotKeys record the button's Tag holds; 0 none.
std::int32_t HotButtonRecord(std::int32_t index);
void ShowHotButtons();

}  // namespace marlowen

namespace marlowen {

// What the roll engine, the seats and the players ask of the table window.
// The table window as an owner for ShowMessage (opaque to the engine).
void* TableWindowOwner();
// Offers to save the seat's changed script; MsgResult holds the answer.
void QuerySaveAutoBets(std::int32_t seat);
// picStatus(seat): shown or hidden, brought to the front, or put where another seat's
// box stands.
void ShowStatusBox(std::int32_t seat, bool visible);
void PlaceStatusBoxAt(std::int32_t seat, std::int32_t where_seat);
// Hides the key-in bet boxes of the table window and of the centre-bets window.
void HideEnterBetBoxes();
bool TableWindowMinimised();
void SetTableWindowCaption(const std::string& caption);
void EnableCheckRingTimer(bool enabled);
void PositionBetEntryBox();
void BringStatusBoxToFront(std::int32_t seat);
// Hyper-Drive start: the built table without bets over the visible one, and a banner.
void ShowBareTable();
void ShowTableBanner(const std::string& text);

// Puts the table window's variables back to their start-up values.
void ResetTableWindowState();
}  // namespace marlowen
