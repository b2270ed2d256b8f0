// Money that comes to the table and goes back: the buy-in of a session and the ATM.
#include <string>

#include "base/helpers.h"
#include "dice/state.h"
#include "game/seats.h"
#include "game/state.h"
#include "online/frm_online.h"
#include "online/state.h"
#include "platform/help_topics.h"
#include "stats/bankroll/state.h"
#include "stats/rolls/state.h"
#include "ui/language.h"
#include "ui/message.h"
#include "ui/open_windows.h"

namespace marlowen {
namespace {

constexpr char kCR = '\r';

std::string Amount(Money m) {
    return FormatNumberWithCommas(m);
}

// The limits of an online client's own buy-in; "" when the amount may stand.
std::string LimitBuyIn(Money& amount) {
    const std::string limit = Amount(kBankrollLimit);
    if (amount > kBankrollLimit) {
        amount = kBankrollLimit;
        return LanguageText(10) + "$" + limit;
    }
    if (amount < -kBankrollLimit) {
        amount = -kBankrollLimit;
        return LanguageText(11) + "-$" + limit;
    }
    // Equal limits leave a single valid amount. Testing this before the separate bounds makes the
    // text speak of a required buy-in instead of a minimum or maximum.
    if (MinBuyIn == MaxBuyIn && amount != MinBuyIn) {
        amount = MinBuyIn;
        return "The required buy-in on this table is $" + Amount(MinBuyIn);
    }
    if (amount < MinBuyIn) {
        amount = MinBuyIn;
        return "The min buy-in on this table is $" + Amount(MinBuyIn);
    }
    if (amount > MaxBuyIn) {
        amount = MaxBuyIn;
        return "The max buy-in on this table is $" + Amount(MaxBuyIn);
    }
    return {};
}

// The ATM's explanations of a cut transaction.
enum class AtmNotice { None, BuyIn, MaxBank, Available, NegativeBank };

// Builds the two amount lines first, so they appear for any notice, then appends the reason.
// amount is what was asked for and allowed is what remains after the cut.
std::string AtmNoticeText(AtmNotice notice, std::int32_t seat, Money amount, Money allowed,
                          bool configure_active) {
    const std::string& name = PlayerName[seat];
    const std::string not_allowed = "The full amount of this transaction was not allowed because ";
    const std::string caused = not_allowed + "it would've caused " + name + "'s ";
    std::string text = "Requested amount:  $" + Amount(amount) + kCR + "Allowed amount:  $" +
                       Amount(allowed) + kCR + kCR;
    const bool wagered = TotalOnTable[seat] > Money();
    switch (notice) {
        case AtmNotice::BuyIn:
            text += caused + "buy-in to exceed the host's max buy-in limit of $" + Amount(MaxBuyIn);
            break;
        case AtmNotice::MaxBank:
            text += caused + "bankroll to exceed the max bank limit of $" + Amount(kBankrollLimit);
            break;
        case AtmNotice::Available:
            text += not_allowed + name + "'s " +
                    (wagered ? "bankroll would've dropped below the amount currently wagered."
                             : "bankroll would've become negative.") +
                    kCR + kCR + "You can deposit more by checking the box marked, " + '"' +
                    "Allow negative bankroll" + '"' +
                    (configure_active ? "" : " on the Configuration screen") +
                    (wagered ? ", and/or by reducing the amount currently wagered." : ".");
            break;
        case AtmNotice::NegativeBank:
            text += caused + "bankroll to drop below the negative bank limit of $" +
                    Amount(-kBankrollLimit);
            break;
        case AtmNotice::None:
            break;
    }
    return text;
}

}  // namespace

// Takes amount by value: LimitBuyIn cuts this local copy through its reference, and every
// assignment further down uses the cut figure.
void CheckBuyIn(std::int32_t seat, Money amount) {
    const bool own_client_seat = OnlineRole == 3 && seat == OwnSeat;
    if (own_client_seat) {
        MsgText = LimitBuyIn(amount);
        // Bit 0x2 of NotifyFlags governs the box alone. The amount has already been cut by the
        // call above, whether or not the player is told.
        if (!MsgText.empty() && (NotifyFlags & 0x2)) {
            MsgTitle = "Bankroll";
            MsgHelpId = help::kPlayers;
            MsgStyleFlags = MsgStyle::HideBettingLimits | MsgStyle::IconStop |
                            MsgStyle::ButtonHelp | MsgStyle::ButtonOk;
            ShowMessage(1);
        }
    }
    // A start below zero turns the allowance on, because AtmTransaction would otherwise hold later
    // deposits to the money available. This array counts from 0 while seats count from 1.
    if (amount < Money()) AllowNegativeBankroll[seat - 1] = true;
    Invested[seat] = amount;

    // The current hand and session start from the amount; all sessions only while the
    // table has never rolled, or where the amount is a new high or low.
    const int session = Scope(kCurrentSession, seat), all = Scope(kAllSessions, seat);
    const bool never_rolled = TableRolls(kAllSessions) == 0;
    BeginBankroll[seat] = BeginBankroll[session] = amount;
    if (never_rolled) BeginBankroll[all] = amount;
    Bankroll[seat] = Bankroll[session] = Bankroll[all] = amount;
    HighBankroll[seat] = HighBankroll[session] = amount;
    // The all-sessions extremes move outward once the table has rolled. With a high of 5,000, an
    // amount of 3,000 leaves it alone and 6,000 replaces it; before the first roll either amount
    // is taken.
    if (never_rolled || amount > HighBankroll[all]) HighBankroll[all] = amount;
    LowBankroll[seat] = LowBankroll[session] = amount;
    if (never_rolled || amount < LowBankroll[all]) LowBankroll[all] = amount;
    BankrollAtRoll[seat] = PrevBankroll[seat] = BankrollSum[seat] = amount;
    LastAvailableBankroll[seat] = amount;

    // Comes after the assignments, so the call runs with the final amount already in Bankroll.
    if (own_client_seat) SendBankroll(0, OwnSeat);
}

// Direction 0 is a withdrawal from the ATM, which adds to the seat's bankroll; any other value is
// a deposit and takes from it. A request beyond a limit is cut to the part that fits, not refused.
void AtmTransaction(std::int32_t seat, std::int16_t direction, Money amount) {
    // The seat itself decides: the Configure window's choice of player is made only once
    // that window has been opened, and a script's ATM needs no window.
    if (seat < 1 || seat >= kSeats || PlayerName[seat].empty()) return;
    Money allowed = amount;
    AtmNotice notice = AtmNotice::None;
    const bool withdrawal = direction == 0;
    if (withdrawal) {
        // For such a client the total invested is what counts, not the bankroll. With MaxBuyIn
        // 1,000 and 800 invested, a request for 500 is cut to 200.
        if (OnlineRole == 3 && MaxBuyIn < kBankrollLimit) {
            if (Invested[seat] + amount > MaxBuyIn) {
                allowed = MaxBuyIn - Invested[seat];
                notice = AtmNotice::BuyIn;
            }
        } else if (Bankroll[seat] + amount > kBankrollLimit) {
            allowed = kBankrollLimit - Bankroll[seat];
            notice = AtmNotice::MaxBank;
        }
    } else {
        // Money on the table can't be deposited unless the seat may go negative. With a bankroll
        // of 500, 200 wagered and a request for 400, the result would be -100, so 300 is allowed.
        if (Bankroll[seat] - TotalOnTable[seat] - amount < Money() &&
            !AllowNegativeBankroll[seat - 1]) {
            allowed = Bankroll[seat] - TotalOnTable[seat];
            notice = AtmNotice::Available;
        } else if (Bankroll[seat] - amount < -kBankrollLimit) {
            // Leaves the bankroll at exactly -kBankrollLimit once this sum is subtracted.
            allowed = Bankroll[seat] + kBankrollLimit;
            notice = AtmNotice::NegativeBank;
        }
    }

    // The notice comes before the values change.
    const bool configure_active = ConfigureWindowIsActive();
    // An active Configure window always gets the notice. Elsewhere it needs bit 0x1 and no
    // Hyper-Drive. The cut applies even when no box is shown.
    if (notice != AtmNotice::None && (configure_active || ((NotifyFlags & 0x1) && !HyperDrive))) {
        MsgText = AtmNoticeText(notice, seat, amount, allowed, configure_active);
        MsgTitle = withdrawal ? "ATM Withdrawal" : "ATM Deposit";
        MsgHelpId = help::kBetting;
        MsgStyleFlags = MsgStyle::ButtonOk | MsgStyle::HideActionsNotAllowed;
        ShowMessage(1);
    }

    // Invested and Bankroll move by the same sum, so the difference between them, the seat's win
    // or loss, is not changed by a visit to the ATM.
    if (withdrawal) {
        Invested[seat] += allowed;
        Bankroll[seat] += allowed;
    } else {
        Invested[seat] -= allowed;
        Bankroll[seat] -= allowed;
    }
    const Money now = Bankroll[seat];
    const int session = Scope(kCurrentSession, seat), all = Scope(kAllSessions, seat);
    Bankroll[session] = Bankroll[all] = now;
    // Before the session's first roll the new balance becomes both high and low in all three
    // scopes, so the ATM leaves no false extreme behind. Later the extremes stay as they are and
    // the current ring entry is overwritten with the new balance.
    if (TableRolls(kCurrentSession) == 0) {
        for (int scope : {Scope(kCurrentHand, seat), session, all})
            HighBankroll[scope] = LowBankroll[scope] = now;
    } else {
        BankrollRing[seat][BankrollRingPos] = now;
    }
    if (BankrollWindows.count != 0) ResetOpenBankrollGraphs(true);
}

}  // namespace marlowen
