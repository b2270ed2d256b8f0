/*
 * Turns the answer to certain titled message boxes into an action: an online message, a call into
 * the game, or a browser launch. RunMsgKeyFollowUp matches the title together with MsgResult and
 * hands the longer cases to the helpers above it. These work on shared globals, so MsgResult and
 * MsgInput must already hold this box's answer. Only the table position and buy-in entries can be
 * refused and keep the box open.
 */
#include "ui/message_keys.h"

#include <array>
#include <cctype>
#include <string_view>

#include "autobet/runtime/state.h"
#include "base/helpers.h"
#include "base/numbers.h"
#include "dice/roll.h"
#include "dice/state.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "online/messages.h"
#include "online/senders.h"
#include "online/state.h"
#include "ui/message.h"

namespace marlowen {
namespace {

FollowUp TablePosition() {
    // Seat 0 means the text named no seat. Otherwise MsgInput is overwritten with the seat number,
    // so "r3" is sent as "7".
    const int seat = RailSeatFromText(MsgInput);
    if (seat == 0) return FollowUp::KeepOpen;
    MsgInput = std::to_string(seat);
    SendMsg(0, Code(OnlineMsg::TableSpot) + MsgInput);
    return FollowUp::Done;
}

FollowUp BuyIn() {
    // Where the conversion gives no value, 0 stands in and goes through the same limit test; both
    // limits are themselves accepted.
    const Money amount = Money::FromDouble(LeadingNumber(MsgInput)).value_or(Money{});
    if (amount < MinBuyIn || amount > MaxBuyIn) return FollowUp::KeepOpen;
    SendMsg(0, Code(OnlineMsg::BuyIn) + FormatPattern(amount, "0.####"));
    return FollowUp::Done;
}

void RemoveOnlinePlayer() {
    // Role 1 moves the selected players directly, a hosting client sends one request per selected
    // record, and anyone else can name only their own seat.
    if (OnlineRole == 1 || ClientHosting) {
        for (int record = 1; record <= 8; ++record) {
            if (!OnlineClients[record].Selected) continue;
            if (OnlineRole == 1)
                MovePlayer2Observer(record);
            else
                SendMsg(0, Code(OnlineMsg::BecomeObserver) + std::to_string(record));
        }
    } else {
        SendMsg(0, Code(OnlineMsg::BecomeObserver) + std::to_string(OwnSeat));
    }
}

void StopScripts() {
    // Under Hyper-Drive the reason is set first, so the stop of the run shows it.
    if (HyperDrive) RollStopReason = "Auto-betting interrupted.";
    if (HyperDrive || AutoRoll) ToggleAutoRoll();
    AutoBetRunning = false;
}

}  // namespace

int RailSeatFromText(const std::string& text) {
    static constexpr std::array<std::string_view, 8> kNames = {"4l", "3l", "2l", "1l",
                                                               "1r", "2r", "3r", "4r"};
    const std::string t = LowerCase(text);
    // The length test must come before t[0] and t[1] are read.
    if (t.size() != 2) return 0;
    const std::string swapped{t[1], t[0]};
    // "R3" becomes "r3", swaps to "3r" at index 6 and gives seat 7.
    for (std::size_t k = 0; k < kNames.size(); ++k)
        if (t == kNames[k] || swapped == kNames[k]) return static_cast<int>(k + 1);
    return 0;
}

bool IsWebLink(const std::string& link) {
    const std::string l = LowerCase(link);
    for (std::string_view scheme : {"http://", "https://"})
        if (l.size() > scheme.size() && l.compare(0, scheme.size(), scheme) == 0) return true;
    return false;
}

FollowUp RunMsgKeyFollowUp(const std::string& title) {
    // Titles are compared exactly, so rewording one where the question is asked silently disables
    // its action. An answer that fits no branch, such as No to "Buy-in", does nothing and returns
    // Done.
    const std::string& t = title;
    const bool yes = MsgResult == MsgResultCode::Yes, ok = MsgResult == MsgResultCode::Ok;
    if (t == "Join wait list" && yes)
        SendMsg(0, Code(OnlineMsg::JoinWaitList));
    else if (t == "Player spot open" && ok)
        OnlinePlayRequest();
    else if (t == "Remove online player" && yes)
        RemoveOnlinePlayer();
    else if (t == "Remove client" && yes)
        RemoveClients();
    else if (t == "Table position" && ok)
        return TablePosition();
    else if (t == "Buy-in" && ok)
        return BuyIn();
    else if (t == "Auto-Bet Active" && yes && AutoBetRunning)
        StopScripts();
    else if (t == "Hosting" && yes)
        SendMsg(0, Code(OnlineMsg::HostRequest));
    else if (t == "Stop hosting" && yes)
        TerminateClientHosting();
    else if (t == "Open browser" && yes && IsWebLink(MsgInput))
        Windows().OpenUrl(MsgInput);
    return FollowUp::Done;
}

}  // namespace marlowen
