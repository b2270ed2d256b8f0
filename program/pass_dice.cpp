// Passing the dice round the rail, downwards from the shooter's seat.
#include <string>

#include "autoplay/state.h"
#include "bets/state.h"
#include "dice/state.h"
#include "game/events_log.h"
#include "game/seats.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "online/frm_online.h"
#include "online/messages.h"
#include "online/senders.h"
#include "online/state.h"
#include "platform/help_topics.h"
#include "program/message_text.h"
#include "stats/rolls/state.h"
#include "table/draw/draw.h"
#include "ui/message.h"
#include "ui/open_windows.h"

namespace marlowen {
namespace {

// The k-th seat below the shooter, wrapping from seat 1 to seat 8. Without a shooter
// every seat is tried, from seat 8 down (counting from seat 0 would never reach seat 8).
std::int32_t SeatBelowShooter(int k) {
    // With seat 3 shooting, k = 1 gives seat 2, and k = 3 gives 0, which wraps to seat 8. One
    // addition of 8 is enough while k stays within SeatsToTry: the lowest case is 1 - 7 = -6,
    // which becomes seat 2.
    std::int32_t seat = (Shooter == 0 ? 9 : Shooter) - k;
    if (seat < 1) seat += 8;
    return seat;
}

// With a shooter, an eighth step would come back to the shooter's own seat.
int SeatsToTry() {
    return Shooter == 0 ? 8 : 7;
}

// Decides whether the hand moves along with the dice: a hand that has rolls keeps its HandShooter,
// one without goes to the new shooter.
bool CurrentHandHasRolls() {
    return TableRolls(kCurrentHand) > 0;
}

// ShowMessage takes its content from the shared Msg fields, so they are filled in before the call.
void PassDiceBox(const std::string& text, std::int32_t style, double mode) {
    MsgText = text;
    MsgTitle = "Pass the Dice";
    MsgHelpId = help::kDice;
    MsgStyleFlags = style;
    ShowMessage(mode);
}

void Refuse(const std::string& text) {
    PassDiceBox(text, MsgStyle::IconStop | MsgStyle::ButtonOk, 1);
}

// A departing shooter hands the dice on whatever the other players want.
void HandToFallback(std::int32_t fallback) {
    // Unlike GiveDiceTo, this writes no log line, shows no box and sends no message.
    Shooter = fallback;
    if (!CurrentHandHasRolls()) HandShooter = fallback;
}

std::string NobodyCanShootText(std::int32_t fallback, int willing_cannot) {
    std::string text = std::string("Unable to pass the dice at this time.") + kCRCR;
    const std::string reason =
        std::string("but can't because a line bet is required and Put bets are not allowed.") +
        kCRCR +
        "Please wait for a come-out roll or check the 'Allow Put bets' option on the 'Bets "
        "tab' of the configuration screen.";
    // With two players and a shooter, the fallback is the one other player and can be named.
    // Without a shooter both were asked, so the general wording is used.
    if (willing_cannot == 0 && PlayerCount == 2 && Shooter != 0)
        return text + PlayerName[fallback] + " doesn't want to shoot.";
    if (willing_cannot == 0) return text + "None of the other players want to shoot.";
    if (willing_cannot == 1) return text + "There's one other player who wants to shoot " + reason;
    return text + "There are " + std::to_string(willing_cannot) +
           " other players who want to shoot " + reason;
}

// Modes 1 and 4 log and announce the change, and mode 1 alone also sends it online. In other modes
// the dice still move and the status is redrawn unless HyperDrive is on.
void GiveDiceTo(std::int32_t s, std::int32_t mode) {
    const bool tells = mode == 1 || mode == 4;
    if (tells && EventsLogOn && LogShooterChanges) {
        AppendEventsLog("    The dice were passed to " + PlayerName[s]);
        if (EventsLogWindowOpen) RefreshEventsLogWindow();
    }
    // Kept because Shooter is overwritten next and the box below names who gave up the dice.
    const std::int32_t previous = Shooter;
    Shooter = s;
    if (!HyperDrive) {
        DrawPlayerStatus();
        BringStatusBoxToFront(s);
    }
    if (!CurrentHandHasRolls()) {
        HandShooter = s;
    } else if (tells) {
        if (!HyperDrive) {
            const std::string& from = PlayerName[previous];
            const std::string text =
                s == HandShooter
                    ? from + " is passing the dice back to " + PlayerName[s] +
                          " who originally started this hand."
                    : from + " is passing the dice to " + PlayerName[s] +
                          " who may finish the current hand and then roll his/her own hand.";
            PassDiceBox(text, MsgStyle::ButtonOk, 10);
        }
        RefillOpenHandWindows();
    }
    if (mode == 1) {
        if (OnlineRole == 1)
            SendMsg(-1, Code(OnlineMsg::PassDice));
        else if (OnlineRole == 3)
            SendMsg(0, Code(OnlineMsg::PassDice));
    }
}

}  // namespace

// Looks downwards for the first seated player willing and able to shoot. Mode 2 is what
// RemovePlayer uses: it has already cleared the name and lowered PlayerCount, while Shooter still
// holds the vacated seat, from which the search counts.
void PassDice(std::int32_t mode) {
    const bool boxes = mode == 1 && !HyperDrive;
    if (PlayerCount == 0) {
        if (boxes)
            Refuse(std::string("Unable to pass the dice.") + kCRCR +
                   "There are no players at the table.");
        Shooter = 0;
        HandShooter = 0;
        return;
    }
    // A start value that the loop replaces with the nearest occupied seat, whether or not its
    // player wants the dice.
    std::int32_t fallback = SeatBelowShooter(SeatsToTry());
    for (int k = 1; k <= SeatsToTry(); ++k) {
        if (!PlayerName[SeatBelowShooter(k)].empty()) {
            fallback = SeatBelowShooter(k);
            break;
        }
    }
    if (PlayerCount == 1) {
        if (boxes)
            Refuse(std::string("Unable to pass the dice.") + kCRCR +
                   "There are no other players at the table.");
        // The leaving player is no longer counted, so the one remaining takes the dice unasked.
        if (mode == 2) HandToFallback(fallback);
        return;
    }
    // Step 4. While a point is on, a table that wants a line bet of its shooter and
    // takes no Put bets passes over players without one.
    const bool line_bet_needed = PointNumber > 0 && ShooterBetRule == 1 && !AllowPutBets;
    int willing_cannot = 0;
    for (int k = 1; k <= SeatsToTry(); ++k) {
        const std::int32_t seat = SeatBelowShooter(k);
        // A player who passes automatically isn't counted as willing. With seat 3 shooting, seats
        // 1 and 6 taken and seat 1 passing automatically, the dice go to seat 6, while the
        // fallback stays seat 1.
        if (PlayerName[seat].empty() || AutoPassDice[seat]) continue;
        // A positive amount on either of the two bets is enough to qualify.
        if (line_bet_needed && Bets[seat][43] <= Money() && Bets[seat][46] <= Money()) {
            ++willing_cannot;
            continue;
        }
        GiveDiceTo(seat, mode);  // step 5
        return;
    }
    if (boxes) Refuse(NobodyCanShootText(fallback, willing_cannot));
    // Reached when nobody took the dice; in modes other than 2 the shooter stays as before.
    if (mode == 2) HandToFallback(fallback);
}

}  // namespace marlowen
