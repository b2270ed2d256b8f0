// RollDice: one roll, or a whole Auto-Roll or Hyper-Drive series, from the guards to
// the last online message; and ToggleAutoRoll, the switch of repeated rolling.
//
// A pass runs the numbered steps below in this order; the steps other files own are
// named by their function. Nothing on the Hyper-Drive path allocates or builds a text
// unless the events log asks for a line.
#include "dice/roll.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>
#include <string>
#include <type_traits>
#include <utility>

#include "autobet/compiler/compile_all.h"
#include "autobet/runtime/run_all.h"
#include "autobet/runtime/state.h"
#include "autoplay/state.h"
#include "base/errors.h"
#include "base/wide_vectors.h"
#include "bets/state.h"
#include "dice/rng.h"
#include "dice/roll_files.h"
#include "dice/roll_steps.h"
#include "dice/state.h"
#include "dice/windows.h"
#include "game/bet_copies.h"
#include "game/bet_kinds.h"
#include "game/events_log.h"
#include "game/roll_services.h"
#include "game/shutdown.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "online/messages.h"
#include "online/senders.h"
#include "online/state.h"
#include "platform/clock.h"
#include "platform/help_topics.h"
#include "rollfiles/windows.h"
#include "stats/bankroll/state.h"
#include "stats/bankroll/windows.h"
#include "stats/bets/hand_kinds.h"
#include "stats/bets/state.h"
#include "stats/rolls/state.h"
#include "stats/rolls/windows.h"
#include "stats/summary/refresh.h"
#include "table/draw/bet_drawing.h"
#include "ui/language.h"
#include "ui/message.h"
#include "ui/open_windows.h"

namespace marlowen {
namespace roll {
namespace {

constexpr const char* kRollDiceSite = "sub Roll Dice";
constexpr std::int32_t kRollLimit = 2000000000;
constexpr const char* kResetHint = "Select \"New\" from the \"Game\" menu to reset the table.";

bool g_step_failed = false;
std::string g_step_failure;
bool g_step_roll_kept = false;    // the first failure left the roll played and counted
std::string g_recording_failure;  // the first recording of the pass that failed, if any
// A Hyper-Drive stop during this pass drew the table where the run ended (StopSeries):
// the end of the pass does not draw it a second time.
bool g_stop_drew_table = false;

// The catalogue's text, or the English one while the catalogue has none.
std::string Catalogue(std::int32_t number, const char* english) {
    std::string text = LanguageText(number);
    return text.empty() ? std::string(english) : text;
}

void ShowStopBox(const std::string& text, const std::string& title, double mode,
                 std::int32_t help) {
    MsgText = text;
    MsgTitle = title;
    MsgHelpId = help;
    MsgStyleFlags = MsgStyle::ButtonOk + MsgStyle::IconStop;
    ShowMessage(mode);
}

std::string RequirementNote() {
    return OnlineRole == 3 ? "Note: If you'd like to change this requirement, please ask your host."
                           : "Note: This requirement can be changed on the 'Bets tab' of the "
                             "configuration screen.";
}

bool HasAnyBet(int seat) {
    for (int k = 1; k <= kBetKinds; ++k) {
        if (Bets[seat][k] > Money()) return true;
    }
    return false;
}

// Pass step 1. False when the roll is refused; the box or the stop text is out.
bool RollAllowed() {
    const int shooter = Shooter >= 0 && Shooter < kSeats ? Shooter : 0;
    if ((ShooterBetRule == 1 || ShooterBetRule == 2) && PlayerCount == 0) {
        if (HyperDrive) {
            RollStopReason = "No players are available to bet.";
        } else {
            ShowStopBox(Catalogue(110, "No players are available to bet."),
                        Catalogue(111, "Bet required"), 1, 130);
        }
        return false;
    }
    if (ShooterBetRule == 1 && Bets[shooter][K(BetKind::PassLine)].IsZero() &&
        Bets[shooter][K(BetKind::DontPass)].IsZero()) {
        if (HyperDrive) {
            // A shooter who cannot cover the smallest bet did not forget it: say so.
            RollStopReason = Bankroll[shooter] <= Money() || Bankroll[shooter] < MinPlacardBet
                                 ? PlayerName[shooter] + " has no money left to bet."
                                 : "Shooter has no line bet.";
        } else {
            std::string text = "A line bet is required to shoot.\r\r" + PlayerName[shooter];
            if (PlayerCount == 1) {
                text += " must make a Pass Line bet or a Don't Pass bet.";
            } else if (PointNumber != 0) {
                text += " must make a Pass Line bet or pass the dice.";
            } else {
                text += " must make a Pass Line bet, a Don't Pass bet, or pass the dice.";
            }
            ShowStopBox(text + "\r\r" + RequirementNote(), "Line Bet Required", 10, 130);
        }
        return false;
    }
    if (ShooterBetRule == 2 && !HasAnyBet(shooter)) {
        if (HyperDrive) {
            RollStopReason = "Shooter has no bet.";
        } else {
            ShowStopBox("A bet is required to shoot.\r\r" + PlayerName[shooter] +
                            " must make any bet or pass the dice.\r\r" + RequirementNote(),
                        "Any Bet Required", 10, 130);
        }
        return false;
    }
    if (TableRolls(kCurrentSession) >= kRollLimit) {
        const std::string limit = FormatNumberWithCommas(Money::Units(kRollLimit));
        if (HyperDrive) {
            RollStopReason = "Stopped due to reaching the maximum limit of " + limit +
                             " rolls.\r\r" + kResetHint;
        } else {
            ShowStopBox("Sorry ... the maximum limit of " + limit + " rolls has been reached.\r\r" +
                            kResetHint,
                        "Reached Maximum Roll Limit", 1, 130);
        }
        return false;
    }
    return true;
}

// Pass step 2: false when a single roll gave up waiting for the pop-up roll file.
bool WaitForPopUpFile(double start) {
    if (ManualRollPending || !PopUpRollActive) return true;
    for (;;) {
        DoEvents();
        ShowTableBanner("Waiting for Roll File");
        if (FileExists(PopUpRollFilePath)) {
            RedrawTable();
            return true;
        }
        if (AutoRoll) continue;
        const float now = static_cast<float>(Timer());
        if (now - static_cast<float>(start) >= 0.5f || now < static_cast<float>(start)) {
            RedrawTable();
            return false;
        }
    }
}

// Pass step 6: the table as the dice are thrown.
void TakeThrowSnapshot() {
    for (int seat = 1; seat <= 8; ++seat) {
        BankrollAtRoll[seat] = Bankroll[seat];
    }
    CopyBetsAtThrow();
    PreviousRollPoint = RollPoint;
    RollPoint = PointNumber;
}

// Pass step 15, four seats to a vector: the sums, and the highs and lows of the three
// scopes, each written whether or not it changes (with its own value when it does not).
using MoneyLanes = std::int64_t __attribute__((vector_size(32)));
// The periods whose bankroll highs and lows a roll keeps.
constexpr int kBankrollPeriods[] = {kCurrentHand, kCurrentSession, kAllSessions};
static_assert(sizeof(Money) == sizeof(std::int64_t) && std::is_trivially_copyable_v<Money>);

__attribute__((target("avx2"))) void KeepBankrollStatisticsWide() {
    for (int first : {1, 5}) {
        MoneyLanes b, sum;
        std::memcpy(&b, &Bankroll[first], sizeof b);
        std::memcpy(&sum, &BankrollSum[first], sizeof sum);
        sum += b;
        std::memcpy(static_cast<void*>(&BankrollSum[first]), &sum, sizeof sum);
        for (int period : kBankrollPeriods) {
            const int c = Scope(period, first);
            MoneyLanes high, low;
            std::memcpy(&high, &HighBankroll[c], sizeof high);
            std::memcpy(&low, &LowBankroll[c], sizeof low);
            high = b > high ? b : high;
            low = b < low ? b : low;
            std::memcpy(static_cast<void*>(&HighBankroll[c]), &high, sizeof high);
            std::memcpy(static_cast<void*>(&LowBankroll[c]), &low, sizeof low);
        }
    }
}

void KeepBankrollStatistics() {
    if (HasWideVectors()) {
        KeepBankrollStatisticsWide();
        return;
    }
    for (int seat = 1; seat <= 8; ++seat) {
        const Money b = Bankroll[seat];
        BankrollSum[seat] += b;
        for (int period : kBankrollPeriods) {
            if (b > HighBankroll[Scope(period, seat)]) HighBankroll[Scope(period, seat)] = b;
        }
        for (int period : kBankrollPeriods) {
            if (b < LowBankroll[Scope(period, seat)]) LowBankroll[Scope(period, seat)] = b;
        }
    }
}

// Pass step 17.
void WriteBankrollLines() {
    if (!EventsLogOn || !LogBankrollChanges) return;
    static const std::string kHeader = "    Bankroll:";
    LogSectionHeader.clear();
    for (int seat = 1; seat <= 8; ++seat) {
        const Money now = Bankroll[seat], before = BankrollAtRoll[seat];
        if (now == before) continue;
        if (LogSectionHeader != kHeader) {
            LogSectionHeader = kHeader;
            if (!AppendEventsLog(kHeader)) StepFailed("The events log could not be written", 75);
        }
        if (now > before) {
            EventsLogLine = "      " + PlayerName[seat] + " increased to $" + PlainAmount(now) +
                            " ($" + PlainAmount(now - before) + " gain)";
        } else {
            EventsLogLine = "      " + PlayerName[seat] + " decreased to $" + PlainAmount(now) +
                            " ($" + PlainAmount(before - now) + " loss)";
        }
        if (!AppendEventsLog(EventsLogLine)) StepFailed("The events log could not be written", 75);
    }
}

// Pass step 19.
void FeedBankrollRing() {
    if (++BankrollRingPos >= kRingSize || BankrollRingPos < 1) BankrollRingPos = 1;
    for (int seat = 1; seat <= 8; ++seat) BankrollRing[seat][BankrollRingPos] = Bankroll[seat];
}

// Pass step 20: PrevBetWorkingState = BetWorkingState, kinds 1..107 of seats 1..8. A
// copy of 428 bytes by std::copy is a string move, slow to start and eight of them a
// roll; in whole vectors each seat is fourteen loads and stores, the last one
// overlapping the one before it. Chosen by `HasWideVectors`.
using WorkingLanes = std::int32_t __attribute__((vector_size(32)));
constexpr int kLanes = 8;

__attribute__((target("avx2"))) void KeepWorkingStatesWide() {
    for (int seat = 1; seat <= 8; ++seat) {
        const std::int32_t* from = &BetWorkingState[seat][1];
        std::int32_t* to = &PrevBetWorkingState[seat][1];
        for (int at = 0; at + kLanes <= kBetKinds; at += kLanes) {
            WorkingLanes lanes;
            std::memcpy(&lanes, from + at, sizeof lanes);
            std::memcpy(to + at, &lanes, sizeof lanes);
        }
        WorkingLanes last;
        std::memcpy(&last, from + kBetKinds - kLanes, sizeof last);
        std::memcpy(to + kBetKinds - kLanes, &last, sizeof last);
    }
}

void KeepWorkingStates() {
    if (HasWideVectors()) {
        KeepWorkingStatesWide();
        return;
    }
    for (int seat = 1; seat <= 8; ++seat) {
        std::copy(&BetWorkingState[seat][1], &BetWorkingState[seat][kBetKinds + 1],
                  &PrevBetWorkingState[seat][1]);
    }
}

// Pass step 22.
void KeepCopiesForNextReport() {
    for (int seat = 1; seat <= 8; ++seat) {
        PrevBankroll[seat] = Bankroll[seat];
        PrevAutoBetActive[seat] = AutoBetActive[seat];
    }
    CopyBetsForReport();
    PrevAutoBetActive[0] = AutoBetActive[0];
}

// Pass step 25: the first seat beyond the cap, or 0.
int SeatBeyondCap() {
    const Money cap = Money::Units(9999999);
    for (int seat = 1; seat <= 8; ++seat) {
        if (Bankroll[seat] > cap || Bankroll[seat] < -cap) return seat;
    }
    return 0;
}

// Whether the session's roll count is a multiple of the Auto-Stop count. Asked after
// every roll: the count as a double and rounded is worked out again only when
// AutoStopRolls is not the amount it was worked out from.
bool AutoStopReached() {
    const std::int64_t n = TableRolls(kCurrentSession);
    if (AutoStopRolls <= Money() || n <= 0) return false;
    static Money worked_out_from = Money();
    static double a = 0;
    static std::int64_t whole = 0;
    if (AutoStopRolls != worked_out_from) {
        worked_out_from = AutoStopRolls;
        a = AutoStopRolls.ToDouble();
        whole = static_cast<std::int64_t>(std::nearbyint(a));
    }
    if (whole <= 0) return false;
    return static_cast<double>(n) / a == static_cast<double>(n / whole);
}

// The Hyper-Drive pace: throttle^2 x SpeedCalibration passes of an empty loop. The
// counter is volatile so that the loop is really run.
void ThrottleWait() {
    const std::int64_t t = HyperDriveThrottle;
    const std::int64_t passes = t * t * static_cast<std::int64_t>(SpeedCalibration);
    volatile std::int64_t i = 0;
    while (i < passes) i = i + 1;
}

std::int32_t CountdownSeconds() {
    return static_cast<std::int32_t>(std::nearbyint(AutoRollDelay.ToDouble()));  // halves to even
}

// What a failed events-log write left out, told by roll: the rolls were played, only
// their events are missing from the log from some point on, and the log says so where
// it goes on.
std::string EventsLogLossText(const EventsLogLoss& loss) {
    const std::int64_t rolls = TableRolls(kCurrentSession);
    const std::string played = "roll #" + std::to_string(rolls);
    std::string text = "The events log could not be written (" + loss.why + "). ";
    if (loss.last_roll > 0) {
        text += "Its events are whole ";
        if (loss.first_roll > 1) text += "from roll #" + std::to_string(loss.first_roll) + " ";
        text += "up to roll #" + std::to_string(loss.last_roll);
        if (loss.last_roll < rolls)
            text += "; the events after them, up to " + played +
                    ", are not all in it, although those rolls were played";
    } else {
        text += "It holds no roll of this session whole: the events up to " + played +
                " are not all in it, although those rolls were played";
    }
    text += ". The next line written to the log says what is missing.";
    if (HyperDrive) return text + " Hyper-Drive stopped after " + played + ".";
    if (AutoRoll) return text + " Auto-Roll stopped after " + played + ".";
    return text + " Play goes on.";
}

constexpr const char* kEventsLogFailed = "The events log could not be written";

// The loss told: a log that cannot be written where it is (a read-only folder or file
// system) or that is full is made Inactive, so that the box comes once and not at every
// roll. A full log is told with its limit and the way to another log.
std::string TellEventsLogLoss(const EventsLogLoss& loss) {
    std::string text = EventsLogLossText(loss);
    const bool full = loss.number == kErrOverflow;
    if (full) text += " " + LanguageText(UiText::kEventsLogFull);
    if ((loss.number != kErrPermissionDenied && !full) || !EventsLogOn) return text;
    EventsLogOn = false;
    GameChanged = true;
    if (EventsLogWindowOpen) RefreshEventsLogWindow();
    return full ? text : text + " " + LanguageText(UiText::kEventsLogSwitchedOff);
}

// A failed step was recorded during the pass: the series stops and the user hears of
// it once, in the Hyper-Drive box or in a box of its own, which names every file that
// lost something.
void ReportStepFailure(bool& told) {
    if (!g_step_failed) return;
    std::string recording;
    recording.swap(g_recording_failure);  // TakeStepFailure clears it
    std::string description;
    bool kept = false;
    TakeStepFailure(description, kept);
    // The lines the log holds back may have gone with the same fault (a full disk fills
    // every file): they are written now, so that their loss is told with the rest.
    FlushEventsLog();
    EventsLogLoss loss;
    const bool log_lost = TakeEventsLogLoss(loss);
    std::string text;
    if (kept) {
        text =
            "The roll was played and counted, but it could not be recorded: " + description + ".";
    } else if (description != kEventsLogFailed || !log_lost) {
        text = "The roll was not completed: " + description + ".";
        if (!recording.empty()) text += " " + recording + ".";
    } else if (!recording.empty()) {
        text = "The roll was played and counted, but it could not be recorded: " + recording + ".";
    }
    if (log_lost) text += (text.empty() ? "" : " ") + TellEventsLogLoss(loss);
    if (HyperDrive) {
        if (RollStopReason.empty()) RollStopReason = text;
        ToggleAutoRoll();
        told = true;
        return;
    }
    if (AutoRoll) ToggleAutoRoll();
    if (!told) {
        told = true;
        ShowStopBox(text, "Roll Dice", 1, 130);
    }
}

// What a pass leads to.
enum class PassEnd { kNextPass, kSeriesEnd, kCallEnd };

PassEnd RunPass(double start) {
    // Step 1. Guards.
    if (!RollAllowed()) {
        if (AutoRoll) ToggleAutoRoll();
        return PassEnd::kSeriesEnd;
    }
    // Step 2. Pop-up roll file wait.
    if (!WaitForPopUpFile(start)) return PassEnd::kCallEnd;
    DiceShown = false;
    for (int seat = 1; seat <= 8; ++seat)
        LastAvailableBankroll[seat] = Bankroll[seat] - TotalOnTable[seat];
    // Step 5. What changed since the last roll; the events from here on are this roll's.
    BeginEventsLogRoll(TableRolls(kCurrentSession) + 1);
    WriteChangeReport();
    // Step 6. Snapshot at the throw.
    TakeThrowSnapshot();
    // Step 7. The dice.
    switch (TakeDice()) {
        case DiceOutcome::kRolled:
            break;
        case DiceOutcome::kStopped:
            return PassEnd::kSeriesEnd;
        case DiceOutcome::kNoGenerator:
            return PassEnd::kCallEnd;
    }
    // Step 8. Online peers.
    AnnounceOnline();
    // Step 9. Total, recording, history.
    RecordRoll();
    // Step 10. Animation and the call of the total.
    ShowThrow();
    // Step 11. Roll statistics.
    CountRollStatistics();
    // Step 12. Multi-roll side bets.
    AdvanceSideBetCounters();
    // Step 13. Pass, miss, new point.
    DecideHand();
    // Step 14. Every bet of every seat.
    SettleRoll();
    // Step 15. Bankroll statistics.
    KeepBankrollStatistics();
    // Step 16. Seven-out and new point.
    FinishHand();
    // Step 17. Bankroll lines.
    WriteBankrollLines();
    // Step 18. New hand and new shooter line.
    WriteShooterLine();
    // Step 19. Bankroll ring.
    FeedBankrollRing();
    KeepWorkingStates();
    // Step 21. Scripts.
    if (AutoBetActive[0]) RunAllAutoBets();
    KeepCopiesForNextReport();
    RefreshStatisticsWindows();
    // Step 24. Bankroll graph printing.
    if (BankrollRingPos == 525 || BankrollRingPos == 1050) AutoPrintBankrollGraphs();
    // Step 25. Bankroll cap.
    if (int seat = SeatBeyondCap()) {
        StopAtBankrollLimit(seat);
        return PassEnd::kCallEnd;
    }
    return PassEnd::kNextPass;
}

// Step 26, after a pass that made its roll or stopped: true to run another pass.
bool EndOfPass() {
    g_stop_drew_table = false;
    if (HyperDrive) {
        DoEvents();
        if (AutoStopReached()) {
            if (RollStopReason.empty()) RollStopReason = "Stopped by Auto-Stop.";
            ToggleAutoRoll();
        }
        if (HyperDrive) {
            if (HyperDriveThrottle > 0) ThrottleWait();
            return true;
        }
    }
    PositionBetEntryBox();
    // At a scaled screen's pixels a drawing of the table costs as much as thousands of
    // rolls: one a stop is enough.
    if (!std::exchange(g_stop_drew_table, false)) RedrawTable();
    if (PointNumber == 0) PlayStickmanCall();
    if (!AutoRoll) return false;
    if (AutoStopReached()) {
        ToggleAutoRoll();
        ShowStopBox("Stopped by Auto-Stop", "Auto-Roll Stopped", 1, help::kAutoRolling);
    }
    if (OnlineRole != 0) return false;
    AutoRollWaitStart = timeGetTime();
    for (;;) {
        DoEvents();
        if (!AutoRoll) return false;
        const double waited = static_cast<double>(timeGetTime() - AutoRollWaitStart);
        if (waited >= 1000.0 * AutoRollDelay.ToDouble()) return true;
    }
}

}  // namespace

void StepFailed(const std::string& description, int number) {
    RecordError(description, number, kRollDiceSite);
    if (!g_step_failed) {
        g_step_failure = description;
        g_step_roll_kept = false;
    }
    g_step_failed = true;
}

void RecordingFailed(const std::string& description, int number) {
    const bool first = !g_step_failed;
    StepFailed(description, number);
    if (first) g_step_roll_kept = true;
    if (g_recording_failure.empty()) g_recording_failure = description;
}

bool TakeStepFailure(std::string& description, bool& roll_kept) {
    if (!g_step_failed) return false;
    description = g_step_failure;
    roll_kept = g_step_roll_kept;
    g_step_failed = false;
    g_step_failure.clear();
    g_step_roll_kept = false;
    g_recording_failure.clear();
    return true;
}

bool TakeStepFailure(std::string& description) {
    bool kept = false;
    return TakeStepFailure(description, kept);
}

std::string PlainAmount(Money amount) {
    std::int64_t raw = amount.Raw();
    std::string text;
    std::uint64_t magnitude;
    if (raw < 0) {
        text.push_back('-');
        magnitude = static_cast<std::uint64_t>(-(raw + 1)) + 1;
    } else {
        magnitude = static_cast<std::uint64_t>(raw);
    }
    text += std::to_string(magnitude / Money::kScale);
    std::uint64_t fraction = magnitude % Money::kScale;
    if (fraction != 0) {
        std::string digits = std::to_string(fraction + Money::kScale).substr(1);
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
        text.push_back('.');
        text += digits;
    }
    return text;
}

namespace {

constexpr std::int32_t kLogLast = kChipDropRows - 1;

bool DrawnSlot(std::int32_t slot) {
    return (slot >= 1 && slot <= kBetKinds) || (slot >= kCheckStackBase && slot < kBetSlots);
}

// Whether the chip-drop log is as every DrawBet that runs to its end leaves it: a count
// the log holds, and every entry a check of a seat 1..8 on a slot that is drawn.
bool ChipDropLogTidy() {
    if (ChipDropCount < 0 || ChipDropCount > kLogLast) return false;
    for (std::int32_t k = 1; k <= ChipDropCount; ++k) {
        const std::int32_t* row = ChipDropLog[k];
        if (row[0] < 1 || row[0] > 8 || !DrawnSlot(row[1])) return false;
    }
    return true;
}

}  // namespace

void DrawEverySeatsBets() {
    // The slots that have checks in the log, a bit a slot of each seat. DrawBet on one
    // slot takes out and puts in only that slot's checks, so the bits of the slots still
    // to come stay true while the loop draws the ones before them.
    std::uint64_t in_log[kSeats][bet_copies::kWords] = {};
    const std::int32_t count = std::clamp(ChipDropCount, 0, kLogLast);
    for (std::int32_t k = 1; k <= count; ++k) {
        const std::int32_t seat = ChipDropLog[k][0], slot = ChipDropLog[k][1];
        if (seat >= 1 && seat <= 8 && slot >= 1 && slot < kBetSlots)
            in_log[seat][slot / 64] |= std::uint64_t{1} << (slot % 64);
    }
    // DrawBet of an empty slot with no checks in a tidy log changes nothing in it, so
    // that call is left out; Don't Pass is always drawn, as it orders its pair with the
    // odds (BetDrawOrder) even with no bet.
    static_assert(K(BetKind::DontPass) == 46);
    bool tidy = ChipDropLogTidy();
    auto draw = [&](std::int32_t seat, std::int32_t slot) {
        const bool in = (in_log[seat][slot / 64] >> (slot % 64) & 1) != 0;
        if (tidy && !in && slot != K(BetKind::DontPass) && Bets[seat][slot].IsZero()) return;
        DrawBet(seat, slot);
        tidy = ChipDropLogTidy();
    };
    for (std::int32_t seat = 1; seat <= 8; ++seat) {
        for (std::int32_t k = 1; k <= kBetKinds; ++k) draw(seat, k);
        for (std::int32_t slot = kCheckStackBase; slot < kBetSlots; ++slot) draw(seat, slot);
    }
    ArrangeChecksNow = false;  // as every DrawBet leaves it
}

}  // namespace roll

void RollDice() {
    using namespace roll;
    // Entry 1. A generator whose library is missing gives way to one that is there.
    ApplyRngFallback();
    // Entry 2.
    if (BankrollLimitSeat != 0) {
        StopAtBankrollLimit(BankrollLimitSeat);
        return;
    }
    // Entry 3.
    if (AutoBetActive[0] && !ScriptsCompiled) {
        CompileALLAutobets(0);
        if (!ScriptsCompiled) {
            if (AutoRoll) ToggleAutoRoll();
            return;
        }
    }
    // Entry 4. The bets and their figures may have been set in any way since the last
    // series: its first copies are whole, its first hand end moves every kind.
    NoteAllBetsChanged();
    ForgetHandKinds();
    GameChanged = true;
    RollStopReason.clear();
    RollInProgress = true;
    const double start = Timer();

    bool told = false;
    bool series_end = true;
    for (;;) {
        PassEnd end;
        try {
            end = RunPass(start);
        } catch (const std::exception& e) {
            StepFailed(e.what(), 0);
            end = PassEnd::kSeriesEnd;
        }
        EndEventsLogRoll();  // what the log takes from here on is no line of the roll
        ReportStepFailure(told);
        if (end == PassEnd::kCallEnd) {
            series_end = false;
            break;
        }
        bool again;
        try {
            again = EndOfPass();
        } catch (const std::exception& e) {
            StepFailed(e.what(), 0);
            ReportStepFailure(told);
            again = false;
        }
        if (!again) break;
    }
    FlushRollFiles();

    // End of the call. A series that has stopped told its reason in its own stop box, so
    // the reason ends with it, also where the call ended early (the bankroll cap): left
    // behind, the table's next resize would show it again over whatever stands then. Only
    // a table window minimised keeps it, to tell it when it is restored.
    if ((series_end || !AutoRoll) && !TableWindowMinimised()) {
        if (series_end && RollStopReason == "Stopped due to end of Dice Roll File reached.")
            AskRewindRollFile();
        RollStopReason.clear();
    }
    RollInProgress = false;
    if (PlayerCount > 0) EnableCheckRingTimer(true);
    if (OnlineRole == 3) {
        ++ClientRollCount;
        SendMsg(0, Code(OnlineMsg::RollAck) + std::to_string(ClientRollCount));
        if (OwnSeat > 0) SendAllBetstoHost();
        if (ClientHosting != 0 && AutoRoll) StartCountdown(CountdownSeconds());
    }
    if (OnlineRole == 1 && ClientHosting != -1 && AutoRoll) StartCountdown(CountdownSeconds());
}

namespace {

void SetRunCaptions(std::int32_t number, const char* english) {
    const std::string caption = roll::Catalogue(number, english);
    if (BankrollWindows.count > 0) SetBankrollHyperDriveCaptions(caption);
    if (RYONWindowOpen) SetRYONHyperDriveCaption(caption);
}

void StopSeries() {
    AutoRoll = false;
    if (OnlineRole > 0) AcceptBets();
    if (!HyperDrive) {
        SetRunCaptions(115, "Start &Auto-Roll");
        return;
    }
    // The lines the log held back are written before the box, which tells their loss
    // too: no file loses something without a word at the stop. The reason itself stays
    // as it is, for what the end of the call reads in it.
    std::string told = RollStopReason;
    FlushEventsLog();
    EventsLogLoss loss;
    if (TakeEventsLogLoss(loss)) told += (told.empty() ? "" : " ") + roll::TellEventsLogLoss(loss);
    HyperDrive = false;
    if (RYONWindowOpen) {
        DrawRYONButtons();
        SetRYONHyperDriveCaption(roll::Catalogue(112, "Start &Hyper-Drive"));
    }
    if (BankrollWindows.count > 0)
        SetBankrollHyperDriveCaptions(roll::Catalogue(112, "Start &Hyper-Drive"));
    if (TableWindowMinimised()) SetTableWindowCaption("Marlowen Hyper-Drive Stopped");
    // The table, its status boxes and the dice show where the run ended before the stop
    // box stands over them.
    if (Shooter >= 1 && Shooter <= 8) BringStatusBoxToFront(Shooter);
    roll::DrawEverySeatsBets();
    RedrawTable();
    roll::g_stop_drew_table = true;
    if (DiceWindowOpen) LayoutDiceWindow(Die1, Die2);
    if (RollsWindowOpen) PaintRollsStrip();
    if (!told.empty()) {
        MsgText = told;
        MsgTitle = "Hyper-Drive Stopped";
        MsgHelpId = help::kAutoRolling;
        MsgStyleFlags = MsgStyle::ButtonOk + MsgStyle::IconStop;
        ShowMessage(1);
    }
}

void StartSeries() {
    // Once the system has asked the program to end, no run starts: the end has stopped the
    // runs, and one started by code that a closed box lets go on would hold the end back.
    if (EndingUnasked) return;
    if (AutoBetRunning) {
        MsgText =
            PlayerName[RunningScriptSeat >= 0 && RunningScriptSeat < kSeats ? RunningScriptSeat
                                                                            : 0] +
            "'s script processing.\r\r" + roll::Catalogue(145, "Do you want to stop auto-betting?");
        MsgTitle = "Auto-Bet Active";
        MsgHelpId = help::kAutoBetting;
        MsgStyleFlags =
            MsgStyle::ButtonYes + MsgStyle::ButtonNo + MsgStyle::IconQuestion + MsgStyle::DefaultNo;
        ShowMessage(1);
        if (MsgResult == MsgResultCode::Yes) AutoBetRunning = false;
        return;
    }
    if (RollInProgress) return;
    AutoRoll = true;
    if (HyperDriveThrottle == 12) {
        SetRunCaptions(116, "Stop &Auto-Roll");
    } else {
        HyperDrive = true;
        EnableCheckRingTimer(false);
        ShowBareTable();
        ShowTableBanner(roll::Catalogue(114, "Hyper-Drive Active"));
        SetRunCaptions(113, "Stop &Hyper-Drive");
    }
    if (OnlineRole <= 0) {
        RollDice();
    } else if (OnlineState == 4) {
        StartCountdown(static_cast<std::int32_t>(std::nearbyint(AutoRollDelay.ToDouble())));
    } else if (LockoutStartTime > 0 &&
               static_cast<double>(timeGetTime()) - LockoutStartTime >= RollDelay * 1000.0) {
        RollDice();
    } else {
        StartCountdown(RollDelay);
    }
}

}  // namespace

void AskRewindRollFile() {
    if (AutoRoll) ToggleAutoRoll();
    if (PopUpRollActive) {
        MsgText = "Would you like to close the pop-up roll file?";
        MsgTitle = "Pop-up Roll File";
        MsgHelpId = help::kPrinting;
        MsgStyleFlags = MsgStyle::ButtonYes + MsgStyle::ButtonNo + MsgStyle::IconQuestion;
        ShowMessage(1);
        if (MsgResult == MsgResultCode::Yes) ClosePopupRollFile();
    }
    if (RecorderState == kRecorderPlayback || RecorderState == kRecorderRecording) {
        MsgText = std::string(RecorderState == kRecorderPlayback ? "Playback stopped."
                                                                 : "Recording stopped.") +
                  "\rRewind for playback?";
        MsgTitle = "Dice Roll File";
        MsgHelpId = help::kPrinting;
        MsgStyleFlags = MsgStyle::ButtonYes + MsgStyle::ButtonNo + MsgStyle::ButtonCancel +
                        MsgStyle::IconQuestion + MsgStyle::DefaultYes + MsgStyle::CenteredText;
        ShowMessage(1);
        if (MsgResult == MsgResultCode::Yes) {
            RecorderState = kRecorderPlayback;
            RollFileNextRoll = 1;
            RollFileAnchor = 1;
        } else if (MsgResult == MsgResultCode::No) {
            RecorderState = kRecorderOff;
        }
    }
    ShowRecorderIcon();
    if (DiceRollFilesWindowOpen) ReloadDiceRollFilesWindow();
}

void ToggleAutoRoll() {
    try {
        if (BankrollLimitSeat != 0) {
            // A limit already broken is announced again and starts nothing. A series
            // still running then is stopped here instead: announcing it would call
            // this switch again, and the two would call each other without end.
            if (AutoRoll) {
                StopSeries();
            } else {
                StopAtBankrollLimit(BankrollLimitSeat);
            }
            return;
        }
        if (AutoRoll) {
            StopSeries();
        } else {
            StartSeries();
        }
    } catch (const std::exception& e) {
        RecordError(e.what(), 0, "sub ToggleAutoRoll");
    }
}

}  // namespace marlowen
