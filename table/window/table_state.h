#pragma once
// What bet handling reads of the table window: the chip in hand, the pending click
// action, a dragged bet, the display option and the bet entry boxes.
#include <cstdint>
#include <string>

#include "game/money.h"

namespace marlowen {

extern std::int32_t ChipSelection;    // 1..5 a denomination, 990 BUY, 991 OFF, 992 ON lammer
extern std::int32_t TableClickMode;   // 0 none, 1 call ON, 2 call OFF, 3 buy
extern Money DraggedBetAmount;        // a bet picked up for dragging, 0 none
extern bool DisplayBetAmounts;        // "Display bets as numbers" is ticked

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
extern std::int32_t InfoTipLevel;  // 0 none, 1 amounts only, 2 more
extern std::int32_t MoveWindowLeft;  // the table move palette, twips
extern std::int32_t MoveWindowTop;
extern std::int32_t CenterBetOrder[7];  // 1..6: the order of the centre-bet arrangements

// Sets the order of the six centre-bet arrangements (CenterBetOrder) to 1..6.
void InitCenterBetRotation();

}  // namespace marlowen

namespace marlowen {

// What the roll engine asks of the table window.
bool TableWindowMinimised();
void SetTableWindowCaption(const std::string& caption);
void EnableCheckRingTimer(bool enabled);
void PositionBetEntryBox();
void BringStatusBoxToFront(std::int32_t seat);
// Hyper-Drive start: the built table without bets over the visible one, and a banner.
void ShowBareTable();
void ShowTableBanner(const std::string& text);

}  // namespace marlowen
