#pragma once
// What bet handling reads of the table window: the chip in hand, the pending click
// action, a dragged bet, the display option and the bet entry boxes.
#include <cstdint>
#include <string>

#include "base/money.h"

namespace marlowen {

extern std::int32_t ChipSelection;   // 1..5 a denomination, 990 BUY, 991 OFF, 992 ON lammer
extern std::int32_t TableClickMode;  // 0 none, 1 call ON, 2 call OFF, 3 buy
extern Money DraggedBetAmount;       // a bet picked up for dragging, 0 none
extern bool DisplayBetAmounts;       // "Display bets as numbers" is ticked

// A bet entry box as the engine sees it: its Tag (the bet kind as text), its text,
// its place in table units and whether it is shown.
struct BetEntryBox {
    std::string Tag;
    std::string Text;
    double Left = 0;
    double Top = 0;
    bool Visible = false;
};
// The table window's entry box (txtEnterBet).
extern BetEntryBox TableEntryBox;

// Repaints the open bet-results and checkstacks windows.
void ShowAllBetResults();
void ShowAllCheckStacks();

// --- settings of the table window and its palettes
extern std::int32_t InfoTipLevel;    // 0 none, 1 amounts only, 2 more
extern bool MoveWindowOpen;          // the table move palette is loaded
extern std::int32_t MoveWindowLeft;  // its place, twips
extern std::int32_t MoveWindowTop;
// The centre-bet arrangement: (1, g) the position 1..6 of centre group g in the
// centre-bets window, (0, p) the group at position p; default position = group.
extern std::int32_t CenterBetOrder[2][7];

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
