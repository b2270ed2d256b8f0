/*
 * Settles odds that come back unworked by the seat's stored choice, and asks the questions that
 * stop a run or set its pace. HandleWinningBet takes the bet kind from the shared settlement
 * state, boils the seat's settings down to one choice number, then either calls a single settling
 * action or fills the settle dialog. The prompts talk to the message window through the shared Msg
 * variables: these must be filled before ShowMessage, and an answer that is used is read after it.
 */
#include "autoplay/handling.h"

#include <algorithm>
#include <cassert>

#include "autobet/runtime/state.h"
#include "autoplay/state.h"
#include "base/numbers.h"
#include "bets/internal.h"
#include "bets/odds.h"
#include "bets/settle_dialog.h"
#include "bets/state.h"
#include "dice/roll.h"
#include "dice/state.h"
#include "game/bet_kinds.h"
#include "game/state.h"
#include "online/messages.h"
#include "online/senders.h"
#include "online/state.h"
#include "platform/help_topics.h"
#include "stats/bets/state.h"
#include "ui/language.h"
#include "ui/message.h"

namespace marlowen {

using namespace bets_detail;

namespace {

// The flat bet under returned odds; 7 Point 7 stands alone (0).
std::int32_t FlatBetOf(std::int32_t kind) {
    // With 0 as the result, HandleWinningBet skips both the test for a missing flat bet and the
    // streak lookup.
    return IsOddsBet(kind) ? OddsBaseOf(kind) : 0;
}

constexpr std::int32_t kStopQuestionStyle = 9222;

// Both arguments are LanguageText numbers, not finished strings.
void AskStop(std::int32_t title, std::int32_t text) {
    MsgTitle = LanguageText(title);
    MsgText = LanguageText(text);
    MsgHelpId = help::kAutoRolling;
    MsgStyleFlags = kStopQuestionStyle;
    ShowMessage(1);
    // The question may outlive the run it was about; a Yes then must not start one.
    if (MsgResult == MsgResultCode::Yes && (AutoRoll || HyperDrive)) ToggleAutoRoll();
}

}  // namespace

// SettleBetKind must already name the odds bet being settled; only the seat is passed in. A bad
// seat trips the assert in a debug build and is ignored otherwise.
void HandleWinningBet(std::int32_t seat) {
    assert(ValidSeat(seat) && "settlement hands over a seat at the table");
    if (!ValidSeat(seat)) return;
    const std::int32_t kind = SettleBetKind;
    // 1. the returned odds neither win nor lose
    SettleAmount = Money();
    const std::int32_t flat = FlatBetOf(kind);
    // Odds cannot stay up once their flat bet is gone, nor where put bets are not allowed. The
    // flag is only raised here, so a block set earlier stands.
    if ((flat != 0 && Bets[seat][flat].IsZero()) || !AllowPutBets) SettlePressBlocked = true;
    FindBetUnit(seat, kind);
    // 4. a flat bet on a winning streak of two or more takes the winning choice
    const std::int32_t streak = flat != 0 ? BetTrend[seat][flat][1] : 0;
    // A streak of 2 reads the winning table, a streak of 1 the losing one. Without a flat bet the
    // streak counts as 0, so the losing table decides.
    std::int32_t choice = streak >= 2 ? WinningBetHandling[seat] : LosingBetHandling[seat];
    // Choice 0 would open the dialog; Hyper-Drive takes the odds back instead of waiting for an
    // answer.
    if (choice == 0 && HyperDrive) choice = 1;
    // Choices 2 to 7 would put the odds up again, so a block turns them into a take-back: a stored
    // 4 becomes 1. Choice 0 stays, and the dialog shows the block in its first caption.
    if (choice >= 2 && choice <= 7 && SettlePressBlocked) choice = 1;
    switch (choice) {
        case 0: {
            // 6. the settle dialog's returned-odds variant
            ResetSettleDialog();
            SettleDialog.Title = PlayerName[seat];
            MsgText = BetName[kind];
            SettleDialog.Rows[0].Caption = LanguageText(41) + ":";
            SettleDialog.Rows[0].Amount = Dollars(Bets[seat][kind]);
            SettleDialog.Rows[1].Caption = "wasn't working!";
            SettleDialog.Rows[1].Amount.clear();
            SettleDialog.ModifyAmount[0] = Plain(AdjustAmount[seat][2]);
            SettleDialog.ModifyAmount[1] = Plain(AdjustAmount[seat][3]);
            // The mask keeps the operator within the four codes 0 to 3.
            SettleDialog.Operator = AdjustOperator[seat][2] & 3;
            SettleDialog.Units[0] =
                static_cast<std::int32_t>(Int(AdjustUnits[seat][2]).WholeUnits());
            SettleDialog.Units[1] =
                static_cast<std::int32_t>(Int(AdjustUnits[seat][3]).WholeUnits());
            SettleDialog.ButtonCaption[0] =
                SettlePressBlocked ? "&Take Returned Bet" : "&No Bet/Take Back";
            SettleDialog.ButtonCaption[1] = "&Same Bet";
            SettleDialog.ButtonCaption[2] = "Press &1 Unit - Add $" + Commas(BetUnit) + " to Bet";
            SettleDialog.ButtonCaption[3] = "Press - &Double Bet";
            SettleDialog.ButtonCaption[4] = "Take M&ax Odds";
            SettleDialog.HelpId = help::kLostBets;
            LayoutSettleBetDialog(seat);
            break;
        }
        case 1:
            TakeBackBet(seat);
            break;
        case 2:
            ReportSameBet(seat);
            break;
        case 3:
            PressOneUnit(seat);
            break;
        case 4:
        case 5:
            PressDouble(seat);
            break;
        case 6:
            AdjustSameBet(seat, 10);
            break;
        case 7:
            SetBetToEnteredAmount(seat, 12);
            break;
        default:
            break;
    }
}

void AskStopHyperDrive() {
    AskStop(114, 118);
}

void AskStopAutoRoll() {
    AskStop(117, 119);
}

void AskStopAutoBetting() {
    // A script seat outside the table falls back to 0, which keeps the PlayerName index in range.
    const std::int32_t s =
        RunningScriptSeat >= 0 && RunningScriptSeat < kSeats ? RunningScriptSeat : 0;
    MsgTitle = "Auto-Bet Active";
    MsgText = PlayerName[s] + "'s script processing." + kCR + kCR + LanguageText(145);
    MsgHelpId = help::kAutoBetting;
    MsgStyleFlags = kStopQuestionStyle;
    ShowMessage(1);
}

// At most one question is asked per call, Hyper-Drive's first. The answer does not alter the
// result, so the caller's command is held back even after a Yes.
bool RunGuard(bool auto_roll) {
    if (HyperDrive) {
        AskStopHyperDrive();
        return true;
    }
    if (auto_roll && AutoRoll) {
        AskStopAutoRoll();
        return true;
    }
    if (AutoBetRunning) {
        AskStopAutoBetting();
        return true;
    }
    return false;
}

void AskAutoStop() {
    MsgInput = Plain(AutoStopRolls);
    MsgTitle = "Set Auto-Roll / Hyper-Drive Auto-Stop";
    MsgText = std::string(
                  "How often (number of rolls) would you like Auto-Roll / Hyper-Drive to "
                  "automatically stop?  ") +
              kCR + kCR +
              "(This is in addition to any auto-stops commanded through auto-betting.  Enter 0 for "
              "no automatic "
              "stopping.)" +
              kCR;
    MsgHelpId = help::kAutoRolling;
    MsgStyleFlags = 8389737;
    ShowMessage(1);
    // Cancel leaves both PendingAmount and the stored setting as they were.
    if (MsgResult == MsgResultCode::Cancel) return;
    const Money typed = ParseMoneyText(MsgInput).value_or(Money());
    PendingAmount = typed;
    // Only whole rolls count: 12.7 is stored as 12. Zero, a negative number or unreadable text
    // gives 0, which means no automatic stop.
    AutoStopRolls = typed > Money() ? Fix(typed) : Money();
}

void AskAutoRollDelay() {
    const std::string text = LanguageText(155);  // writes MsgText and MsgTitle itself
    if (!text.empty()) MsgText = text;
    MsgInput = Plain(AutoRollDelay);
    MsgHelpId = help::kAutoRolling;
    MsgStyleFlags = 12584057;
    ShowMessage(1);
    if (MsgResult == MsgResultCode::Cancel) return;
    Money typed = ParseMoneyText(MsgInput).value_or(Money());
    PendingAmount = typed;
    // An entry of 450 becomes 300, and -5 or unreadable text becomes 0. PendingAmount keeps the
    // number as typed.
    typed = std::clamp(typed, Money(), Money::Units(300));
    AutoRollDelay = typed;
    // Sent after the clamp, so the other side gets the value that is in force here.
    if (OnlineRole == 3) SendMsg(0, Code(OnlineMsg::AutoRollDelay) + Plain(AutoRollDelay));
}

}  // namespace marlowen
