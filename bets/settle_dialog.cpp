/*
 * Carries out what happens to a bet after a roll has decided it. ApplyWinningBetChoice and
 * ApplyLosingBetChoice release any held vig, narrow the seat's stored handling to what is allowed
 * now, and then run one of the eight actions directly or through the dialog. The actions work on
 * shared globals rather than parameters: SettleBetKind names the bet, SettleAmount its result, and
 * BetUnit and the Adjust tables the sizes, so these must be set beforehand. Changes to the bet go
 * through ChangeBet or its take-down relatives, followed outside Hyper-Drive by a redraw and, if
 * wanted, a message.
 */
#include "bets/settle_dialog.h"

#include <cmath>

#include "autoplay/state.h"
#include "base/numbers.h"
#include "bets/change.h"
#include "bets/internal.h"
#include "bets/odds.h"
#include "bets/operations.h"
#include "bets/settle.h"
#include "bets/state.h"
#include "dice/state.h"
#include "game/bet_kinds.h"
#include "game/state.h"
#include "online/state.h"
#include "platform/help_topics.h"
#include "platform/sound.h"
#include "table/draw/bet_drawing.h"
#include "ui/language.h"
#include "ui/message.h"

namespace marlowen {

using namespace bets_detail;

SettleDialogModel SettleDialog;

namespace {

// Null means that no decider is installed; LayoutSettleBetDialog then falls back to TakeDown.
SettleDecider g_decider = nullptr;

// A live reference into Bets, so a value read before a Change is stale after it. SettleBetKind
// must already name the bet being settled.
Money& TheBet(std::int32_t seat) {
    return Bets[seat][SettleBetKind];
}

void Redraw(std::int32_t seat) {
    if (!HyperDrive) DrawBet(seat, SettleBetKind);
}

bool ReportWanted() {
    return !HyperDrive && (NotifyFlags & 4) != 0;
}

// Overwrites MsgText, so whatever a caller kept there is gone once the report is shown.
void ShowReport(std::int32_t seat, const std::string& title, const std::string& body) {
    MsgText = PlayerName[seat] + "," + kCR + kCR + body;
    MsgTitle = title;
    MsgHelpId = help::kWonBets;
    MsgStyleFlags = MsgStyle::ButtonOk | MsgStyle::HideCharges;
    ShowMessage(1);
}

// Measured against the bet as it stood at the roll, not before the latest action: 10 at the roll
// and 15 now gives 5, however many changes lay between.
Money Difference(std::int32_t seat) {
    return TheBet(seat) - BetsAtRoll[seat][SettleBetKind];
}

// "Place 6 bet increased by: $5" and its two other forms.
void EnglishReport(std::int32_t seat, const std::string& title) {
    if (!ReportWanted()) return;
    const Money d = Difference(seat);
    std::string body = BetName[SettleBetKind] + " bet ";
    if (d > Money())
        body += "increased by: $" + Commas(d);
    else if (d < Money())
        body += "decreased by: $" + Commas(-d);
    else
        body += "remains the same.";
    ShowReport(seat, title, body);
}

// The same report in the interface language.
void CatalogueReport(std::int32_t seat, const std::string& title) {
    if (!ReportWanted()) return;
    const Money d = Difference(seat);
    // The bet's name stands in MsgText only while the LanguageText calls below run; ShowReport
    // then replaces it with the finished message.
    MsgText = BetName[SettleBetKind];
    std::string body = LanguageText(41);
    if (d > Money())
        body += LanguageText(42) + Commas(d);
    else if (d < Money())
        body += LanguageText(43) + Commas(-d);
    else
        body += LanguageText(44);
    ShowReport(seat, title, body);
}

// The amount is a signed difference, not a new total: -10 on a bet of 10 asks for it to come down.
// It travels in PendingAmount, which therefore has to be set before ChangeBet is called.
void Change(std::int32_t seat, Money amount) {
    PendingAmount = amount;
    ChangeBet(seat, SettleBetKind);
}

// An entered amount or multiplier that the program cannot hold: the action is dropped.
void RefuseOverflow(std::int32_t seat) {
    // Hyper-Drive drops the action silently. The callers return straight after this, so the amount
    // that could not be computed never reaches Change.
    if (HyperDrive) return;
    MsgText = PlayerName[seat] + "," + kCR + kCR + "The " + BetName[SettleBetKind] +
              " bet cannot be changed by the amount entered:" + kCR +
              "the result would be larger than the program can hold.";
    MsgTitle = PlayerName[seat];
    MsgHelpId = help::kWonBets;
    MsgStyleFlags = kLimitStyle;
    ShowMessage(1);
}

// Codes outside 0..6 become 0, plain dollars. This keeps the later CheckValue[k - 1] lookups, made
// for codes of 2 and up, within entries 1 to 5.
std::int32_t UnitCode(Money units) {
    std::int64_t k = Int(units).WholeUnits();
    return k >= 0 && k <= 6 ? static_cast<std::int32_t>(k) : 0;
}

// With OnlineRole 0 or less every seat is local. With role 1 a seat is local unless a client
// socket (above 0) is attached to it; in other roles only OwnSeat is.
bool LocalSeat(std::int32_t seat) {
    if (OnlineRole <= 0) return true;
    if (OnlineRole != 1) return seat == OwnSeat;
    return OnlineClients[seat].Socket <= 0;
}

// Clears the vig held for the bet's point. TotalOnTable is lowered only when the matching
// charge-all setting is on. With add_to_settle the vig also joins SettleAmount: a win of 20 with 1
// held becomes 21.
void ReleaseVigOf(std::int32_t seat, bool add_to_settle) {
    const std::int32_t k = SettleBetKind;
    Money* held = nullptr;
    bool charged = false;
    if (IsLayBet(k)) {
        held = &LayVigHeld[seat][PointSlot(k)];
        charged = ChargeAllLayBets;
    } else if (IsBuyBet(k)) {
        held = &BuyVigHeld[seat][PointSlot(k)];
        charged = ChargeAllBuyBets;
    }
    if (!held) return;
    if (charged) TotalOnTable[seat] -= *held;
    if (add_to_settle) SettleAmount += *held;
    *held = Money();
}

// The vig held on a decided Buy or Lay bet is released; no other kind holds one.
inline void ReleaseHeldVig(std::int32_t seat, bool add_to_settle) {
    if (IsLayBet(SettleBetKind) || IsBuyBet(SettleBetKind)) ReleaseVigOf(seat, add_to_settle);
}

[[gnu::noinline]] void PlayChosenWinSound(std::int32_t seat) {
    // Entry 0 of WinSounds holds the number of sounds as text and the names start at index 1,
    // hence the size less one passed along with it.
    const int n = WinSounds.empty()
                      ? 0
                      : CountOfText(WinSounds[0], static_cast<std::int32_t>(WinSounds.size()) - 1);
    int i = WinSoundIndex;
    // An index above the count asks for a random sound. With 4 sounds and a draw of 0.6, 2.4 is
    // floored to 2 and gives entry 3.
    if (i > n) {
        if (n <= 0) return;
        i = static_cast<int>(std::floor(UniformRandom() * n)) + 1;
    }
    // The count comes from text, so the index is checked against the real size of the list before
    // it is used.
    if (i < 1 || i >= static_cast<int>(WinSounds.size())) return;
    SoundFilePath = AppPath + WinSounds[static_cast<std::size_t>(i)];
    PlaySound("", platform::kSoundPurge);
    // When the dialog is to follow (handling 0) the sound plays in the background, so the dialog
    // need not wait for it; with an automatic choice the call lasts until the sound ends.
    const unsigned timing =
        WinningBetHandling[seat] == 0 ? platform::kSoundAsync : platform::kSoundSync;
    PlaySound(SoundFilePath, platform::kSoundNoDefault | timing);
}

// In online play only the player's own seat is heard; offline every seat is. An index below 1
// means no sound.
inline void PlayWinSound(std::int32_t seat) {
    if (HyperDrive || WinSoundIndex < 1 || SoundOff || !(OnlineRole == 0 || seat == OwnSeat))
        return;
    PlayChosenWinSound(seat);
}

// Column c is 0 for a won bet and 2 for a lost one, and c + 1 belongs to the second box. Only the
// first box has an operator, so only AdjustOperator[seat][c] is read.
void FillBoxes(std::int32_t seat, int c) {
    SettleDialog.ModifyAmount[0] = Plain(AdjustAmount[seat][c]);
    SettleDialog.ModifyAmount[1] = Plain(AdjustAmount[seat][c + 1]);
    SettleDialog.Operator = AdjustOperator[seat][c] & 3;
    SettleDialog.Units[0] = UnitCode(AdjustUnits[seat][c]);
    SettleDialog.Units[1] = UnitCode(AdjustUnits[seat][c + 1]);
}

// Must run before the held vig is released, because the vig rows read the amount that ReleaseVigOf
// sets to zero. SettleAmount is negative for a loss, so adding it to the bet gives the remainder.
void WriteLossRows(std::int32_t seat) {
    const std::int32_t k = SettleBetKind;
    ResetSettleDialog();
    SettleDialog.Title = PlayerName[seat] + " " + LanguageText(48);
    SettleDialog.HelpId = help::kLostBets;
    MsgText = BetName[k];
    auto row = [](int r, std::string caption, Money amount, std::int32_t color, bool last) {
        SettleDialogRow& x = SettleDialog.Rows[r];
        x.Caption = std::move(caption);
        x.Amount = Dollars(amount);
        x.Color = color;
        x.Visible = true;
        x.AmountVisible = true;
        x.Last = last;
    };
    row(0, LanguageText(41) + ":", TheBet(seat), 0, false);
    const PayoffRow& used = Payoff[0];
    // The zero test comes first so that the ratio is never taken with a zero divisor.
    const bool pays = !used[3].IsZero() && used[1].ToDouble() / used[3].ToDouble() > 0;
    row(1, std::string(pays ? "Payoff at " : "Loss at ") + PayoffRowText(used) + ":", RawPayoff,
        pays ? 0 : 1, true);
    int o = 2;
    // A separate net row appears only when rounding changed the figure; otherwise the remainder
    // moves up to row 2.
    const bool rounded = SettleAmount != RawPayoff;
    if (rounded) {
        row(2, "Net loss (rounded): ", SettleAmount, 0, false);
        o = 3;
    }
    // Buy and Lay bets replace row 2 with the vig and always use all five rows. The vig is inside
    // RawPayoff and is shown apart: with a bet of 40, a vig of 1 and both RawPayoff and
    // SettleAmount at -41, the rows read -40, -1 and -41. The remainder adds the vig back, 40 - 41
    // + 1 = 0, since it does not come out of the bet.
    if (IsLayBet(k) || IsBuyBet(k)) {
        const Money V =
            IsLayBet(k) ? LayVigHeld[seat][PointSlot(k)] : BuyVigHeld[seat][PointSlot(k)];
        const Money rate = IsLayBet(k) ? LayVigRate : BuyVigRate;
        SettleDialog.Rows[1].Amount = Dollars(RawPayoff + V);
        row(2, VigCaption(rate), -V, 1, false);
        row(3, rounded ? "Net loss (rounded): " : "Net loss: ", SettleAmount, 1, false);
        row(4, "Remainder: ", TheBet(seat) + SettleAmount + V, 0, true);
    } else {
        row(o, "Remainder: ", TheBet(seat) + SettleAmount, 0, true);
    }
}

// The headless answer: the bet comes down.
SettleDialogAnswer TakeDown(const SettleDialogModel&) {
    // An empty answer is button 0 with zero amounts, operator and units; LayoutSettleBetDialog
    // stores these just as it stores a player's.
    return {};
}

}  // namespace

// Passing null brings back the headless answer.
void SetSettleDecider(SettleDecider decider) {
    g_decider = decider;
}

SettleDecider CurrentSettleDecider() {
    return g_decider;
}

// Rows 0 and 1 are in use in every dialog, so they come back visible; rows 2 to 4 are hidden until
// someone fills them.
void ResetSettleDialog() {
    for (int r = 2; r <= 4; ++r) {
        SettleDialog.Rows[r].Visible = false;
        SettleDialog.Rows[r].Last = false;
    }
    for (SettleDialogRow& row : SettleDialog.Rows) row.Color = 0;
    SettleDialog.Rows[0].Visible = true;
    SettleDialog.Rows[1].Visible = true;
    SettleDialog.Rows[1].AmountVisible = true;
    SettleDialog.Rows[1].Last = true;
    SettleDialog.OnlyTakeBack = false;
}

// A lost bet has the extra button "Bet Remainder" at 2, which moves the presses up by one: button
// 3 presses one unit after a loss but doubles after a win. A SettleAmount of zero counts as won.
// Arguments 5 to 8 select columns 0 to 3 of the Adjust tables, the dialog's own boxes.
void RunSettleButton(std::int32_t seat, std::int32_t button) {
    const bool lost = SettleAmount < Money();
    switch (button) {
        case 0:
            TakeBackBet(seat);
            break;
        case 1:
            ReportSameBet(seat);
            break;
        case 2:
            lost ? SetBetToRemainder(seat) : PressOneUnit(seat);
            break;
        case 3:
            lost ? PressOneUnit(seat) : PressDouble(seat);
            break;
        case 4:
            lost ? PressDouble(seat) : ParlayBet(seat);
            break;
        case 5:
            AdjustSameBet(seat, lost ? 7 : 5);
            break;
        case 6:
            SetBetToEnteredAmount(seat, lost ? 8 : 6);
            break;
        default:
            break;
    }
}

// Expects the rows, captions and boxes to be filled and BetUnit to be found already, since the
// one-unit button presses by it.
void LayoutSettleBetDialog(std::int32_t seat) {
    const bool lost = SettleAmount < Money();
    SettleDialog.Seat = seat;
    SettleDialog.OnlyTakeBack = SettlePressBlocked;
    SettleDialog.DefaultButton = SettlePressBlocked ? 0
                                 : lost             ? SettleLossChoice[seat]
                                                    : SettleWinChoice[seat];
    SettleDialogAnswer answer = (g_decider ? g_decider : TakeDown)(SettleDialog);
    std::int32_t button = answer.Button;
    // Blocked pressing forces button 0 whatever the decider answered. The button remembered at the
    // end is this corrected one, so it also becomes the next default.
    if (button < 0 || button > 6 || SettlePressBlocked) button = 0;
    const int c = lost ? 2 : 0;
    for (int i = 0; i < 2; ++i) {
        // An amount that Money cannot hold is ignored and the box keeps its earlier value; unit
        // codes outside 0..6 are stored as 0.
        if (auto m = Money::FromDouble(answer.ModifyAmount[i])) AdjustAmount[seat][c + i] = *m;
        AdjustUnits[seat][c + i] =
            Money::Units(answer.Units[i] >= 0 && answer.Units[i] <= 6 ? answer.Units[i] : 0);
    }
    AdjustOperator[seat][c] = answer.Operator & 3;
    // The boxes have to be stored before this call, because buttons 5 and 6 read their amount,
    // units and operator back from the Adjust tables.
    RunSettleButton(seat, button);
    (lost ? SettleLossChoice : SettleWinChoice)[seat] = button;
    ResetSettleDialog();
}

namespace {

// The choices other than taking the bet down: out of line, so that the path of that one,
// the choice made most (and in Hyper-Drive by every seat whose choice is the dialog),
// keeps a small frame.
[[gnu::noinline]] void ApplyOtherWinningChoice(std::int32_t seat, std::int32_t choice) {
    // The pressing unit of the bet (in BetUnit) only for the choices that press by it.
    switch (choice) {
        case 0: {
            // FindBetUnit has to come first: BetUnit goes into MsgText before the captions are
            // fetched, and the dialog's one-unit press uses it too.
            FindBetUnit(seat, SettleBetKind);
            FillBoxes(seat, 0);
            MsgText = Plain(BetUnit);
            SettleDialog.ButtonCaption[0] = LanguageText(50);
            SettleDialog.ButtonCaption[1] = LanguageText(51);
            SettleDialog.ButtonCaption[2] = LanguageText(52);
            SettleDialog.ButtonCaption[3] = LanguageText(53);
            SettleDialog.ButtonCaption[4] = LanguageText(54);
            LayoutSettleBetDialog(seat);
            break;
        }
        case 2:
            ReportSameBet(seat);
            break;
        case 3:
            FindBetUnit(seat, SettleBetKind);
            PressOneUnit(seat);
            break;
        case 4:
            PressDouble(seat);
            break;
        case 5:
            ParlayBet(seat);
            break;
        case 6:
            // Arguments 9 and 11 lead to columns 4 and 6, the seat's automatic amounts for won
            // bets, kept apart from the dialog's columns 0 and 1.
            AdjustSameBet(seat, 9);
            break;
        case 7:
            SetBetToEnteredAmount(seat, 11);
            break;
        default:
            break;
    }
}

// The codes differ from those of a won bet from 3 on: 3 leaves the remainder, 4 presses one unit
// and 5 doubles. Arguments 10 and 12 read columns 5 and 7.
[[gnu::noinline]] void ApplyOtherLosingChoice(std::int32_t seat, std::int32_t choice) {
    // The pressing unit of the bet (in BetUnit) only for the choices that press by it.
    switch (choice) {
        case 0:
            FindBetUnit(seat, SettleBetKind);
            FillBoxes(seat, 2);
            SettleDialog.ButtonCaption[0] = "&No Bet";
            SettleDialog.ButtonCaption[1] = "&Same Bet";
            SettleDialog.ButtonCaption[2] = "Bet &Remainder";
            SettleDialog.ButtonCaption[3] = "Press &1 Unit - Add $" + Commas(BetUnit) + " to Bet";
            SettleDialog.ButtonCaption[4] = "&Double Bet";
            LayoutSettleBetDialog(seat);
            break;
        case 2:
            ReportSameBet(seat);
            break;
        case 3:
            SetBetToRemainder(seat);
            break;
        case 4:
            FindBetUnit(seat, SettleBetKind);
            PressOneUnit(seat);
            break;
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

// The handling a seat's decided bet takes: the seat's own choice, except that Hyper-Drive
// answers no dialog, a seat played elsewhere takes its bet down, and a bet that may only
// come down is not pressed.
inline std::int32_t ChoiceTaken(std::int32_t seat, std::int32_t choice) {
    if ((choice == 0 && HyperDrive) || !LocalSeat(seat)) choice = 1;
    // Choice 0 is let through although pressing is blocked, because the dialog itself then offers
    // and accepts only the take-down.
    if (choice >= 2 && choice <= 7 && SettlePressBlocked) choice = 1;
    return choice;
}

}  // namespace

void ApplyWinningBetChoice(std::int32_t seat) {
    if (!ValidSeat(seat)) return;
    PlayWinSound(seat);
    // Released before the choice runs, so that SettleAmount already includes the returned vig when
    // ParlayBet adds it to the bet.
    ReleaseHeldVig(seat, true);
    const std::int32_t choice = ChoiceTaken(seat, WinningBetHandling[seat]);
    if (choice == 1)
        TakeBackBet(seat);
    else
        ApplyOtherWinningChoice(seat, choice);
}

void ApplyLosingBetChoice(std::int32_t seat) {
    if (!ValidSeat(seat)) return;
    // The rows are needed only when the dialog may be shown, and they must be written while the
    // vig is still held.
    if (!HyperDrive && LosingBetHandling[seat] == 0 && BetsAtRoll[seat][SettleBetKind] > Money())
        WriteLossRows(seat);
    // A lost bet's vig is cleared without being added to SettleAmount, so the loss keeps its size.
    ReleaseHeldVig(seat, false);
    const std::int32_t choice = ChoiceTaken(seat, LosingBetHandling[seat]);
    if (choice == 1)
        TakeBackBet(seat);
    else
        ApplyOtherLosingChoice(seat, choice);
}

// For example, a local seat whose choice is 3 gets false with its vig and bet untouched, so the
// caller can still take the full path; a seat played elsewhere is taken down here whatever its
// choice.
bool TakeDecidedBetDown(std::int32_t seat, bool lost, const SettledTakeDown& take_down) {
    if (!HyperDrive || !ValidSeat(seat)) return false;
    const std::int32_t choice = lost ? LosingBetHandling[seat] : WinningBetHandling[seat];
    // ChoiceTaken's take-downs that no blocked pressing decides (0 in Hyper-Drive, 1, a
    // seat played elsewhere); the win sound, the rows and the redraw are none in Hyper-Drive.
    if (choice != 0 && choice != 1 && LocalSeat(seat)) return false;
    if (take_down.bits == 0)
        ReleaseHeldVig(seat, !lost);  // a kind of any other answer holds no vig
    // TakeBackBet, the bet's slot noted by its settlement
    TakeDownSettledAs(seat, SettleBetKind, take_down);
    SettlePressBlocked = false;
    return true;
}

void TakeBackBet(std::int32_t seat) {
    TakeDownWhole(seat, SettleBetKind);  // Change(seat, -TheBet(seat))
    Redraw(seat);
    // The block holds for one decided bet only. While it is set, choices 2 to 7 and the dialog all
    // end in a take-down, so clearing it here frees the next bet.
    SettlePressBlocked = false;
}

void ReportSameBet(std::int32_t seat) {
    // The zero change still goes through ChangeBet. If the bet then equals its amount at the roll,
    // there is nothing to redraw or report.
    Change(seat, Money());
    if (HyperDrive || Difference(seat).IsZero()) return;
    DrawBet(seat, SettleBetKind);
    EnglishReport(seat, "Same Bet");
}

// Rebuilds the bet from its amount at the roll: 25 with a SettleAmount of -10 is first taken to
// zero and then set to 15. Nothing is reported when no bet remains.
void SetBetToRemainder(std::int32_t seat) {
    Change(seat, -TheBet(seat));
    Change(seat, BetsAtRoll[seat][SettleBetKind] + SettleAmount);
    if (HyperDrive) return;
    DrawBet(seat, SettleBetKind);
    if (TheBet(seat) > Money()) CatalogueReport(seat, LanguageText(47));
}

// BetUnit must have been found for this seat and kind beforehand; both automatic choices and both
// dialogs call FindBetUnit first.
void PressOneUnit(std::int32_t seat) {
    Change(seat, BetUnit);
    Redraw(seat);
    EnglishReport(seat, "Press 1 Unit");
}

void PressDouble(std::int32_t seat) {
    // Doubles what is on the table now, not the amount at the roll.
    Change(seat, TheBet(seat));
    Redraw(seat);
    EnglishReport(seat, "Press Double");
}

void ParlayBet(std::int32_t seat) {
    const std::int32_t saved[4] = {LayBias[seat], PlaceBias[seat], DoBias[seat], DontBias[seat]};
    // The four bias settings are 2 only while the bet is changed and reported. An early return
    // before they are restored would leave the seat's own settings overwritten.
    LayBias[seat] = PlaceBias[seat] = DoBias[seat] = DontBias[seat] = 2;
    // With no result to add, the bet goes to its maximum instead.
    if (!SettleAmount.IsZero())
        Change(seat, SettleAmount);
    else
        SetBetToMaximum(seat, SettleBetKind);
    Redraw(seat);
    EnglishReport(seat, "Parlay");
    LayBias[seat] = saved[0];
    PlaceBias[seat] = saved[1];
    DoBias[seat] = saved[2];
    DontBias[seat] = saved[3];
}

// Argument 5 to 12 selects column 0 to 7: 5 and 7 are the dialog's boxes for won and lost bets, 9
// and 10 the automatic choices. Each operator is turned into a difference from the bet at the
// roll, because Change takes differences.
void AdjustSameBet(std::int32_t seat, std::int32_t argument) {
    const int col = argument - 5;
    if (col < 0 || col > 7) return;
    const std::int32_t kind = SettleBetKind;
    const Money N = AdjustAmount[seat][col];
    const std::int32_t k = UnitCode(AdjustUnits[seat][col]);
    const std::int32_t op = AdjustOperator[seat][col] & 3;
    const Money B = BetsAtRoll[seat][kind];
    // Set ahead of the Change below, and cleared again when an overflow means that no Change
    // follows.
    ArrangeChecksNow = true;
    // the multiplier of the entered number
    std::optional<Money> m = Money::Units(1);
    // One percent of the bet: with 30 at the roll the multiplier is 0.30, so an entered 50 adds
    // 15.
    if (k == 1)
        m = MulDiv(B, Money::Units(1), Money::Units(100));
    else if (k > 1)
        m = CheckedMul(CheckValue[k - 1], Payoff[kind][3]);
    // The percent multiplier above already contains the bet. Multiplying and dividing bring the
    // bet in themselves, so they take a fixed factor here; otherwise it would count twice.
    const std::optional<Money> m2 = k == 1 ? std::optional<Money>(Money::FromRaw(100)) : m;
    std::optional<Money> pending;
    std::optional<Money> nm = m ? CheckedMul(N, *m) : std::nullopt;
    switch (op) {
        case 0:
            pending = nm;
            break;
        case 1:
            pending = nm ? std::optional<Money>(-*nm) : std::nullopt;
            break;
        case 2: {
            // An empty value at any step carries through to the refusal below. In dollars, 3 times
            // a bet of 10 gives 30, less 10, so 20 is added.
            std::optional<Money> p = m2 ? CheckedMul(N, *m2) : std::nullopt;
            if (p) p = CheckedMul(B, *p);
            if (p) p = CheckedSub(*p, B);
            pending = p;
            break;
        }
        default: {
            // Dividing by zero or less leaves the bet's amount as it is instead of being refused.
            if (N <= Money()) {
                pending = Money();
                break;
            }
            std::optional<Money> d = m2 ? CheckedMul(N, *m2) : std::nullopt;
            if (d && !d->IsZero()) {
                // In dollars, a bet of 10 divided by 2 gives 5, less 10, so the change is -5. The
                // quotient is worked out in floating point and may not fit Money, in which case
                // the action is refused.
                auto q = Money::FromDouble(B.ToDouble() / d->ToDouble());
                pending = q ? CheckedSub(*q, B) : std::nullopt;
            } else if (d) {
                pending = Money();  // a zero divisor changes nothing
            }
            break;
        }
    }
    if (!pending) {
        ArrangeChecksNow = false;
        RefuseOverflow(seat);
        return;
    }
    Change(seat, *pending);
    Redraw(seat);
    if (!ReportWanted()) return;
    static const char* const kVerb[] = {"Same bet plus ", "Same bet minus ", "Same bet times ",
                                        "Same bet divided by "};
    std::string title = kVerb[op];
    // The multiplier can still be empty here, since a division by zero or less never uses it; the
    // units title then shows zero.
    if (k == 0) {
        if (op <= 1) title += '$';
        title += Plain(N);
    } else if (k == 1)
        title += Plain(N) + "%";
    else
        title += Plain(N) + " $" + Plain(m ? *m : Money()) + " units";
    EnglishReport(seat, title);
}

// Arguments 6 and 8 are the dialog's second box for won and lost bets, 11 and 12 the automatic
// choices. The entered figure is a new total, so the old bet is removed first.
void SetBetToEnteredAmount(std::int32_t seat, std::int32_t argument) {
    const int col = argument - 5;
    if (col < 0 || col > 7) return;
    const std::int32_t kind = SettleBetKind;
    const Money N = AdjustAmount[seat][col];
    const std::int32_t k = UnitCode(AdjustUnits[seat][col]);
    Change(seat, -TheBet(seat));
    // Units of a check denomination; percent (code 1) is not offered here and counts as dollars.
    std::optional<Money> f = Money::Units(1);
    // The kind's first payoff figure is scaled by the check's value relative to CheckValue[1].
    // Code 2 gives a ratio of 1, so f is that figure itself, and an entered 3 sets three times it.
    if (k >= 2) f = MulDiv(Payoff[kind][0], CheckValue[k - 1], CheckValue[1]);
    std::optional<Money> amount = f ? CheckedMul(N, *f) : std::nullopt;
    if (!amount) {
        RefuseOverflow(seat);
        return;
    }
    Change(seat, *amount);
    Redraw(seat);
    std::string title =
        k < 2 ? LanguageText(45) + " $" + Plain(N)
              : LanguageText(45) + " " + Plain(N) + " $" + Plain(*f) + " " + LanguageText(46);
    CatalogueReport(seat, title);
}

}  // namespace marlowen
