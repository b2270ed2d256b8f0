/*
 * Changes whether a bet works on the next roll and swaps a Place bet for a Buy bet on the same
 * number, or back. The calls act on a bet that is on the table and return early for a bad seat, a
 * bad kind or an empty bet. A called state is kept apart from the normal one in BetWorkingState,
 * so a call the other way can return the bet to normal, and a swap carries the call to the new
 * bet.
 */
#include "bets/working.h"

#include "autobet/runtime/state.h"
#include "base/numbers.h"
#include "bets/internal.h"
#include "bets/operations.h"
#include "dice/state.h"
#include "game/bet_kinds.h"
#include "game/state.h"
#include "game/table_choices.h"
#include "game/window_calls.h"
#include "online/senders.h"
#include "online/state.h"
#include "platform/help_topics.h"
#include "table/geometry/chip_positions.h"
#include "ui/language.h"
#include "ui/message.h"

namespace marlowen {

using namespace bets_detail;

void SetComeOutWorkingDefault(std::int32_t kind) {
    if (kind < 0 || kind >= kKindSlots) return;
    // Kinds past the table (and the empty slot 0) count as working.
    const bool off = ValidBetKind(kind) && !WorksOnComeOutByDefault(kind);
    WorkOnComeOut[0][kind] = off ? 0 : 1;
}

void CallBetOnOff(std::int32_t seat, std::int32_t kind, std::int32_t action) {
    if (!ValidSeat(seat) || !ValidBetKind(kind) || Bets[seat][kind].IsZero()) return;
    if (!CanBeCalled(kind)) {
        if (!HyperDrive && (NotifyFlags & 1) != 0) {
            MsgText = BetName[kind];
            MsgText = LanguageText(59);
            MsgTitle = LanguageText(58);
            MsgHelpId = help::kCallingBets;
            MsgStyleFlags = kRuleStyle;
            ShowMessage(1);
        }
        return;
    }
    // A reference into the table, so SetBetWorkingState below writes the same element that was
    // tested here.
    std::int32_t& state = BetWorkingState[seat][kind];
    if (action == kCallOn || action == kCallOff) {
        // The state that this call undoes. A bet called OFF (-1) that is then called ON goes back
        // to its normal state, not to CalledOn; a second ON call then makes it CalledOn.
        const std::int32_t back =
            action == kCallOn ? WorkingState::CalledOff : WorkingState::CalledOn;
        const std::int32_t call =
            action == kCallOn ? WorkingState::CalledOn : WorkingState::CalledOff;
        if (AutoBetRunning) {
            // A script's call only sets the state; the table is drawn after the run.
            state = call;
        } else if (state == back) {
            SetBetWorkingState(seat, kind);
            RedrawTable();
        } else {
            state = call;
            DrawLammer(seat, kind);
        }
        if (!HyperDrive) DrawPlayerStatus();
        if (OnlineRole > 0) SendWorking(seat, kind);
    }
    GameChanged = true;
}

void ConvertPlaceBuy(std::int32_t seat, std::int32_t kind, std::int16_t shift) {
    if (!ValidSeat(seat) || !ValidBetKind(kind) || Bets[seat][kind].IsZero()) return;
    std::int32_t target = 0;
    if (IsBuyBet(kind)) {
        if (shift != 2) return;
        target = FamilyBet(BetFamily::Place, NumberOf(kind));
    } else if (IsPlaceBet(kind)) {
        if (shift != 0) return;
        target = FamilyBet(BetFamily::Buy, NumberOf(kind));
    } else {
        if (!HyperDrive && (NotifyFlags & 1) != 0) {
            MsgText = PlayerName[seat] + "," + kCR + kCR + LanguageText(57);
            MsgTitle = LanguageText(58);
            MsgHelpId = help::kVigorish;
            MsgStyleFlags = kRuleStyle;
            ShowMessage(1);
        }
        return;
    }
    const std::int32_t state = BetWorkingState[seat][kind];
    // Only an explicit call is carried over; a normal state is left for the new bet to get by
    // itself.
    if (state == WorkingState::CalledOn || state == WorkingState::CalledOff)
        BetWorkingState[seat][target] = state;
    // Read before the removal, which empties the bet; PlaceBet takes its amount from
    // PendingAmount.
    const Money amount = Bets[seat][kind];
    RemoveBetAt(seat, kind);
    // The entry box's tag holds a bet kind as text. If it names the bet just removed it must
    // follow to the new kind, or it would go on pointing at an empty bet.
    if (static_cast<std::int32_t>(LeadingNumber(TableEntryBox.Tag)) == kind)
        TableEntryBox.Tag = std::to_string(target);
    PendingAmount = amount;
    PlaceBet(seat, target, ChipPosX[seat][target], ChipPosY[seat][target]);
    GameChanged = true;
}

}  // namespace marlowen
