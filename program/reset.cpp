// The table reset of a new session. The steps run in this order so that the sessions
// log record of step 2 includes the contract bets lost in step 1 and reads the figures
// of the session before step 3 clears them.
#include "game/reset.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>
#include <type_traits>

#include "autobet/runtime/state.h"
#include "base/errors.h"
#include "base/helpers.h"
#include "bets/settle.h"
#include "bets/state.h"
#include "dice/rng.h"
#include "dice/roll.h"
#include "dice/roll_files.h"
#include "dice/state.h"
#include "game/bet_copies.h"
#include "game/events_log.h"
#include "game/file_numbers.h"
#include "game/seats.h"
#include "game/shutdown.h"
#include "game/state.h"
#include "online/frm_online.h"
#include "online/messages.h"
#include "online/senders.h"
#include "online/state.h"
#include "platform/help_topics.h"
#include "rollfiles/windows.h"
#include "stats/bankroll/state.h"
#include "stats/bets/state.h"
#include "stats/logs/sessions_log.h"
#include "stats/rolls/state.h"
#include "stats/summary/periods.h"
#include "stats/summary/scope_tables.h"
#include "stats/summary/state.h"
#include "table/draw/draw.h"
#include "table/sprites/recorder_icon.h"
#include "ui/message.h"

namespace marlowen {
namespace {

constexpr const char* kWhere = "ResetTable";

// Works on the whole array at any depth: the element type is taken below all extents and the count
// is total size over element size, so a [9][6] array is filled as 54 elements. The array must come
// by reference, because a pointer would lose its size. Elements become T{}, which also suits Money
// and bool.
template <typename T>
void Zero(T& array) {
    std::fill_n(reinterpret_cast<std::remove_all_extents_t<T>*>(&array),
                sizeof(array) / sizeof(std::remove_all_extents_t<T>),
                std::remove_all_extents_t<T>{});
}

// An error is recorded and the reset goes on; a clear error code records nothing.
void RecordStepError(const std::error_code& error) {
    if (error) RecordError(error.message(), kErrPermissionDenied, kWhere);
}

void DeleteIfExists(const std::string& path) {
    std::error_code error;
    // The error_code overloads do not throw. A missing file gives false here and so passes without
    // a record; only the outcome of the removal is recorded.
    if (std::filesystem::is_regular_file(path, error)) {
        std::filesystem::remove(path, error);
        RecordStepError(error);
    }
}

// Step 1. Contract bets cannot be taken down: a new session loses them.
void LoseAbandonedBets() {
    // With this choice set nothing is settled here, and step 5 hands the bets back by clearing
    // them.
    if (ReturnAbandonedBets) return;
    // Kinds 43 and 92 are lost only while a point is on, whereas 19 to 24 below are lost in either
    // case. This test needs the old PointNumber, so the point may be zeroed only after this step.
    if (PointNumber != 0) {
        for (int seat = 1; seat < kSeats; ++seat) {
            SettleBet(seat, SettleResult::Loses, 43);
            SettleBet(seat, SettleResult::Loses, 92);
        }
    }
    for (int kind = 19; kind <= 24; ++kind)
        for (int seat = 1; seat < kSeats; ++seat) SettleBet(seat, SettleResult::Loses, kind);
}

// Step 2. A player whose bankroll is carried forward keeps it whether or not the
// sessions logs are kept.
void CloseSessions(bool sessions_logs, Money (&carried)[kSeats]) {
    for (int seat = 1; seat < kSeats; ++seat) {
        if (PlayerName[seat].empty()) continue;
        if (sessions_logs) {
            if (SessionsLogUsable(seat)) AppendSessionsLogRecord(seat);
        } else {
            RenewSeatSessionsLog(seat);
        }
        // Copied after the losses of step 1 and before step 7 buys the player in again. A seat
        // without a name leaves its entry unset, which is harmless because BuyEveryoneIn skips the
        // same seats.
        carried[seat] = Bankroll[seat];
    }
}

// Step 3.
void RollStatisticsOver(bool prev_sessions) {
    if (prev_sessions) {
        // A hand still in progress is closed first, so that its figures are dealt with before the
        // current scopes are copied and zeroed.
        if (RollStats[Scope(kCurrentHand, 0)][0] > 0) EndHandStats();
        // A session without figures does not replace the last one: after two resets in a row, the
        // last-session scope still holds the session that was played.
        if (RollStats[Scope(kCurrentSession, 0)][0] > 0)
            for (int seat = 0; seat < kSeats; ++seat)
                CopyScopeTables(Scope(kCurrentSession, seat), Scope(kLastSession, seat));
        // Seat 0 has scopes too, so this loop starts at 0, unlike the loops over players and bets.
        // The last-hand, last-session and all-time scopes are not zeroed here.
        for (int seat = 0; seat < kSeats; ++seat) {
            ZeroScopeTables(Scope(kCurrentHand, seat));
            ZeroScopeTables(Scope(kCurrentSession, seat));
        }
        return;
    }
    ZeroAllScopeTables();
    // The history is closed before it is opened again under its file number. A failure of either
    // call is recorded separately and does not stop the reset.
    RecordStepError(CloseRollHistory());
    RecordStepError(OpenFileNumber(kRollHistoryFile, RollHistoryPath, true));
}

// Step 4.
void ClearRunState() {
    Zero(RollsSinceEvent);
    Zero(EventGaps);
    Zero(BuyVigHeld);
    Zero(LayVigHeld);
    Zero(ComeTravelAmount);
    Zero(BetTrend);
    NoteAllBetsChanged();
    Zero(PrevAutoBetActive);
    Zero(ChipDropLog);
    ChipDropCount = HandComeOutRolls = HandPasses = HandMisses = 0;
    SmallTallMask = FourRollsCount = ShooterPoints = RideTheLineWins = 0;
    FireMask = FirePoints = HotRollerWays = HotRollerPoints = 0;
}

// Steps 5 and 6. Clearing a bet gives its money back: it never left the bankroll.
void ClearBets(bool checkstacks) {
    NoteAllBetsChanged();
    for (int seat = 1; seat < kSeats; ++seat) {
        for (int slot = 0; slot <= kBetKinds; ++slot) {
            Bets[seat][slot] = BetsAtRoll[seat][slot] = PrevBets[seat][slot] = Money();
            EstablishedAmount[seat][slot] = Money();
        }
        // Checkstacks that are kept are only redrawn, and not even that in HyperDrive. Otherwise
        // amount and name go together; names count from 0, so slot kCheckStackBase has name 0.
        for (int slot = kCheckStackBase; slot < kBetSlots; ++slot) {
            if (checkstacks) {
                if (!HyperDrive) DrawBet(seat, slot);
            } else {
                Bets[seat][slot] = BetsAtRoll[seat][slot] = PrevBets[seat][slot] = Money();
                CheckStackName[seat][slot - kCheckStackBase].clear();
            }
        }
        // Zero agrees with what FigureTotalOnTable would add up: the bets are cleared above, the
        // held vigs were cleared in step 4, and checkstacks are not part of that sum.
        TotalOnTable[seat] = Money();
    }
    // The new session begins on a come-out roll, so each bet takes its come-out setting. Current
    // and previous state get the same value and therefore show no change.
    for (int seat = 1; seat < kSeats; ++seat)
        for (int kind = 1; kind <= kBetKinds; ++kind)
            BetWorkingState[seat][kind] = PrevBetWorkingState[seat][kind] =
                WorkOnComeOut[seat][kind];
}

// Step 7.
void BuyEveryoneIn(const Money (&carried)[kSeats]) {
    for (int seat = 1; seat < kSeats; ++seat) {
        if (PlayerName[seat].empty()) continue;
        // The bankroll settings count players from 0 while names and bankrolls count seats from 1:
        // seat 1 reads entry 0. A type other than 0, 1 or 2 buys nothing in.
        switch (BankrollInitType[seat - 1]) {
            case 0:
                CheckBuyIn(seat, BankrollInitAmount[seat - 1]);
                break;
            case 1:
                // The stored amount is offered as the default. The answer is read back from
                // MsgInput and stored, so it becomes the default of the next reset.
                MsgInput = PlainAmountText(BankrollInitAmount[seat - 1]);
                MsgText = "Enter " + PlayerName[seat] + "'s beginning bankroll:";
                MsgTitle = "Beginning Bankroll";
                MsgHelpId = help::kBankroll;
                MsgStyleFlags = MsgStyle::ButtonOk | MsgStyle::NumericInput | MsgStyle::InputBox;
                ShowMessage(1);
                BankrollInitAmount[seat - 1] = CurrencyConversion(MsgInput);
                CheckBuyIn(seat, BankrollInitAmount[seat - 1]);
                break;
            case 2:
                CheckBuyIn(seat, carried[seat]);
                break;
            default:
                break;
        }
    }
}

// Step 11.
void HandleDiceRollFile(std::int32_t mode) {
    // Mode 1 plays the file again from roll 1, mode 2 leaves file and recorder as they are, and
    // any other value ends the use of the file. Step 14 reads the RecorderState set here.
    if (mode == 1) {
        RecorderState = 2;
        RollFileNextRoll = 1;
        RollFileAnchor = 1;
        if (DiceRollFilesWindowOpen) ReloadDiceRollFilesWindow();
    } else if (mode != 2) {
        if (DiceRollFilesWindowOpen) {
            DiceRollFilesCloseCommand();
        } else {
            CloseDiceRollFile();
            DiceRollFilePath.clear();
            RecorderState = 0;
        }
    }
}

// The date and time of the session header, in the program's one fixed form.
std::string NowText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[40];
    // The text takes 10 + 3 + 8 = 21 characters and a terminator, well within the 40 of the
    // buffer.
    std::strftime(text, sizeof text, "%m/%d/%Y @ %H:%M:%S", &local);
    return text;
}

// Offline play always passes; online play passes only from OnlineState 4 upward.
bool HeaderAllowed() {
    return OnlineRole == 0 || OnlineState >= 4;
}

// Step 12.
void WriteSessionHeader() {
    if (!EventsLogOn || !HeaderAllowed()) return;
    // The rule separates this session from earlier ones, so a log that does not exist yet, or was
    // just deleted, starts without it.
    if (FileExists(EventsLogPath)) AppendEventsLog(std::string(53, '='));
    if (OnlineRole != 0) {
        AppendEventsLog(" New online session started " + NowText());
        AppendEventsLog("    Game name: " + OnlineGameName);
        AppendEventsLog("    Host name: " + OnlineHostName);
    } else {
        AppendEventsLog(" New session started " + NowText());
    }
    if (PlayerCount <= 0) return;
    AppendEventsLog("    Players:");
    for (int seat = 1; seat < kSeats; ++seat) {
        if (PlayerName[seat].empty()) continue;
        // Seat 2 is written as 5 - 2 = 3-left and seat 7 as 7 - 4 = 3-right.
        const bool left = seat <= 4;
        AppendEventsLog("      " + PlayerName[seat] + " at stick " +
                        std::to_string(left ? 5 - seat : seat - 4) +
                        (left ? "-left with $" : "-right with $") +
                        PlainAmountText(BeginBankroll[seat]));
    }
}

// Step 14.
void WriteSessionStart() {
    if (!EventsLogOn) return;
    if (RecorderState == 2) {
        EventsLogLine = "    Dice roll file playback activated (" + DiceRollFilePath + ")";
        AppendEventsLog(EventsLogLine);
    }
    // The empty header marks that no script line has been written yet: the first active seat
    // writes it once, and without active seats it does not appear.
    LogSectionHeader.clear();
    for (int seat = 1; seat < kSeats; ++seat) {
        if (!AutoBetActive[seat]) continue;
        if (LogSectionHeader.empty()) {
            LogSectionHeader = "    AutoBets:";
            AppendEventsLog(LogSectionHeader);
        }
        AppendEventsLog("      " + PlayerName[seat] +
                        (AutoBetFilePath[seat].empty()
                             ? " activated untitled script"
                             : " activated script (" + AutoBetFilePath[seat] + ")"));
        PrevAutoBetActive[seat] = AutoBetActive[seat];
    }
    // This test holds back only the hand line; the playback and script lines above are written
    // regardless of the online state.
    if (!HeaderAllowed()) return;
    if (Shooter == 0)
        AppendEventsLog("----New hand, come-out roll----------");
    else if (LogShooterChanges)
        AppendEventsLog("----New shooter (" + PlayerName[Shooter] + ") coming out----------");
}

// Step 18.
void TellOnlinePeers() {
    // Role 1 goes through its sockets from 2 up and serves those in state 7. The acting host's
    // socket gets no NewSession message but is still synchronized. In role 3 only a hosting client
    // sends, on socket 0.
    if (OnlineRole == 1) {
        for (std::int32_t socket = 2; socket <= SocketUpperBound(); ++socket) {
            if (SocketState(socket) != 7) continue;
            if (socket != ActingHostSocket) SendMsg(socket, Code(OnlineMsg::NewSession));
            SyncClient(socket, false);
        }
    } else if (OnlineRole == 3 && ClientHosting) {
        SendMsg(0, Code(OnlineMsg::NewSession));
    }
}

}  // namespace

// The flags choose what outlives the reset: earlier statistics, checkstacks and sessions logs;
// roll_file_mode is explained by HandleDiceRollFile.
void ResetTable(bool prev_sessions, bool checkstacks, bool sessions_logs,
                std::int32_t roll_file_mode) {
    Money carried[kSeats];
    LoseAbandonedBets();                    // step 1
    CloseSessions(sessions_logs, carried);  // step 2
    RollStatisticsOver(prev_sessions);      // step 3
    ClearRunState();                        // step 4
    ClearBets(checkstacks);                 // steps 5 and 6
    BuyEveryoneIn(carried);                 // step 7

    // Step 8. The bankroll graph starts again.
    Zero(BankrollRing);
    BankrollRingPos = 0;
    BankrollGraphScale = Money::Units(1);
    BankrollGraphOrigin = Money::Units(150);
    LastAutoPrintRoll = 0;
    RollStopReason.clear();

    FlushEventsLog();  // the last session's lines are in the file before it may go
    if (ClearLogOnNewSession) {
        DeleteIfExists(EventsLogIndexPath());
        DeleteIfExists(EventsLogPath);
        LatestRollLine = 1;
        LatestRollLineUnknown = false;
    }

    // Cleared only now because step 1 still had to know whether a point was on.
    PointNumber = RollPoint = PreviousRollPoint = LastDecidedPoint = 0;
    HandShooter = Shooter;

    HandleDiceRollFile(roll_file_mode);  // step 11
    WriteSessionHeader();                // step 12
    if (ReseedNewSessions) SeedRng(0);   // step 13
    WriteSessionStart();                 // step 14
    BankrollLimitSeat = 0;               // step 15

    RefreshStatisticsWindows();
    if (SessionsWindowOpen) UpdateSessionsLog(true);
    if (!HyperDrive) {
        ShowRecorderIcon();
        if (RYONWindowOpen) DrawRYONButtons();
    }
    // Comes last so that clients are synchronized with the finished table, not one half reset.
    TellOnlinePeers();  // step 18
}

}  // namespace marlowen
