#pragma once
// What becomes of a bet once a roll has decided it: the seat's automatic choice or the
// winner dialog, and the eight actions both use.
#include <cstdint>
#include <string>

namespace marlowen {

// The winner dialog's content, filled before it is shown (the window draws it).
struct SettleDialogRow {
    std::string Caption;
    std::string Amount;      // "$" + the amount, or empty
    std::int32_t Color = 0;  // 0 blue, 1 dark red, 2 black
    bool Visible = false;
    bool AmountVisible = true;
    bool Last = false;  // the row's tag "1": counts as the last filled row
};
struct SettleDialogModel {
    std::string Title;
    std::int32_t HelpId = 0;
    SettleDialogRow Rows[5];
    std::string ButtonCaption[7];
    std::string ModifyAmount[2];  // boxes 5 and 6 as plain number text
    std::int32_t Operator = 0;    // 0 +, 1 -, 2 x, 3 /
    std::int32_t Units[2] = {0, 0};
    bool OnlyTakeBack = false;  // SettlePressBlocked: only button 0 is usable
    std::int32_t DefaultButton = 0;
    std::int32_t Seat = 0;
};
extern SettleDialogModel SettleDialog;

// The player's answer to the dialog: the button pressed and the boxes as they were left.
struct SettleDialogAnswer {
    std::int32_t Button = 0;
    double ModifyAmount[2] = {0, 0};
    std::int32_t Operator = 0;
    std::int32_t Units[2] = {0, 0};
};
// Who answers the dialog: the program installs the settle window (InstallProgramWindows);
// tests script one. Headless, with none installed, the answer is button 0 (take the bet
// down), as under Hyper-Drive.
using SettleDecider = SettleDialogAnswer (*)(const SettleDialogModel&);
void SetSettleDecider(SettleDecider decider);
SettleDecider CurrentSettleDecider();

// Resets the rows and buttons to their state between dialogs.
void ResetSettleDialog();
// Lays the dialog out and asks the decider; stores the boxes, runs the button's action
// and remembers the button.
void LayoutSettleBetDialog(std::int32_t seat);
// Runs the action of dialog button `button` (0..6) for the current SettleAmount.
void RunSettleButton(std::int32_t seat, std::int32_t button);

void ApplyWinningBetChoice(std::int32_t seat);
void ApplyLosingBetChoice(std::int32_t seat);
// In Hyper-Drive, for a seat whose choice for the bet just settled (won unless `lost`; its
// slot noted changed and its established amount zeroed by the settlement) comes to
// taking it down whatever the pressing allows: what ApplyWinningBetChoice or
// ApplyLosingBetChoice would do, without asking whether pressing is blocked (the take-down
// leaves it unblocked). False, with nothing done, for any other seat or choice.
// `take_down`: SettledTakeDownOf(SettleBetKind), answered for the kind beforehand.
struct SettledTakeDown;
bool TakeDecidedBetDown(std::int32_t seat, bool lost, const SettledTakeDown& take_down);

// The settle actions; the bet is Bets(seat, SettleBetKind).
void TakeBackBet(std::int32_t seat);
void ReportSameBet(std::int32_t seat);
void SetBetToRemainder(std::int32_t seat);
void PressOneUnit(std::int32_t seat);
void PressDouble(std::int32_t seat);
void ParlayBet(std::int32_t seat);
void AdjustSameBet(std::int32_t seat, std::int32_t argument);
void SetBetToEnteredAmount(std::int32_t seat, std::int32_t argument);

}  // namespace marlowen
