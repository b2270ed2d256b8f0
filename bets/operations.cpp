#include "bets/operations.h"

#include <cmath>

#include "autobet/runtime/state.h"
#include "autoplay/state.h"
#include "base/helpers.h"
#include "base/numbers.h"
#include "bets/change.h"
#include "bets/internal.h"
#include "bets/odds.h"
#include "bets/state.h"
#include "dice/state.h"
#include "game/bet_copies.h"
#include "game/bet_kinds.h"
#include "game/events_log.h"
#include "game/state.h"
#include "online/state.h"
#include "platform/sound.h"
#include "table/draw/bet_drawing.h"
#include "table/geometry/chip_positions.h"
#include "ui/message.h"

namespace marlowen {

using namespace bets_detail;

namespace {

void PlayCheckSound() {
    if (AutoBetRunning || AppliedAmount.IsZero() || CheckSoundIndex <= 0 || SoundOff) return;
    const int count =
        CheckSounds.empty()
            ? 0
            : CountOfText(CheckSounds[0], static_cast<std::int32_t>(CheckSounds.size()) - 1);
    int n = CheckSoundIndex;
    if (n > count) {
        if (count <= 0) return;
        n = static_cast<int>(std::floor(UniformRandom() * count)) + 1;
    }
    if (n < 1 || n >= static_cast<int>(CheckSounds.size())) return;
    SoundFilePath = AppPath + CheckSounds[static_cast<std::size_t>(n)];
    PlaySound("", platform::kSoundPurge);
    PlaySound(SoundFilePath, platform::kSoundAsync | platform::kSoundNoDefault);
}

// Raises the odds of a line or come bet to their maximum when the seat takes full odds,
// and cuts them when they no longer fit.
void FollowUpOdds(std::int32_t seat, std::int32_t odds, bool full) {
    MaxOdds(seat, odds);
    if (full || Bets[seat][odds] > MaxAllowedAmount) SetBetToMaximum(seat, odds);
}

// Steps 4 and 5 of PlaceBet, after the change. 4. odds follow-up: the odds of a line bet
// (while a point is on) or of a come bet on its number.
void FollowUpPlacedOdds(std::int32_t seat, std::int32_t bet) {
    const std::int32_t odds = OddsBetOf(bet);
    if (odds != 0 && (PointNumber > 0 || !InFamily(bet, BetFamily::Line))) {
        const bool full =
            SideOf(bet) == BetSide::Do ? AutoTakeFullOdds[seat] : AutoLayFullOdds[seat];
        FollowUpOdds(seat, odds, full);
    }
    TableClickMode = 0;
}

// What a bet placed off Hyper-Drive shows and sounds: apart from PlaceBet, which Hyper-Drive
// calls for every come bet carried to its number, so that the way it takes there stays short.
[[gnu::noinline]] void ShowPlacedBet(std::int32_t seat, std::int32_t bet, std::int32_t x,
                                     std::int32_t y) {
    PlayCheckSound();
    const bool single_chip = PendingAmount >= Money() && AppliedAmount == PendingAmount &&
                             ValidBetKind(bet) && ChipSelection <= 5 && DraggedBetAmount <= Money();
    if (TableEntryBox.Visible || AutoBetRunning || !single_chip || IsPointFamilyBet(bet))
        ArrangeChecksNow = true;
    if (AutoArrangeChecks || ArrangeChecksNow) {
        // The Don't Pass odds are laid on the Don't Pass bet: the two are drawn together.
        if (bet == K(BetKind::DontPass) || bet == K(BetKind::DontPassOdds)) {
            DrawBet(seat, K(BetKind::DontPass));
            DrawBet(seat, K(BetKind::DontPassOdds));
        } else {
            DrawBet(seat, bet);
        }
    } else if (AppliedAmount > Money()) {
        LogChipDrop(seat, bet, x, y);
        if (!DisplayBetAmounts) {
            DrawCheckAt(x, y, ChipSelection, CheckStyle);
            DrawBetMarkers();
        }
    }
    GameChanged = true;
}

// The events log's line of a bet carried to another, apart so that MoveBet builds no text.
[[gnu::noinline]] void LogBetMoved(std::int32_t seat, std::int32_t from, std::int32_t to) {
    EventsLogLine =
        "    " + PlayerName[seat] + "'s " + BetName[from] + " bet moved to " + BetName[to];
    AppendEventsLog(EventsLogLine);
}

}  // namespace

void PlaceBet(std::int32_t seat, std::int32_t bet, std::int32_t x, std::int32_t y) {
    // 1. a locked-out online client changes nothing
    if (OnlineRole == 3 && OnlineState == 5) return;
    if (!ValidSeat(seat) || !ValidBetSlot(bet)) return;
    ChangeBet(seat, bet);
    if (!HyperDrive) ShowPlacedBet(seat, bet, x, y);
    FollowUpPlacedOdds(seat, bet);
}

void LogChipDrop(std::int32_t seat, std::int32_t bet, std::int32_t x, std::int32_t y) {
    // The log holds rows 1..15000; a drop past the last row is drawn but not kept.
    if (ChipDropCount >= kChipDropRows - 1) {
        AutoArrangeChecks = true;
        return;
    }
    ChipDropCount += 1;
    std::int32_t* row = ChipDropLog[ChipDropCount];
    row[0] = seat;
    row[1] = bet;
    row[2] = ChipSelection;
    row[3] = x;
    row[4] = y;
    if (ChipDropCount > kChipDropFullAt) AutoArrangeChecks = true;
}

void CompactChipDropLog() {
    std::int32_t kept = 0;
    const std::int32_t count = ChipDropCount < kChipDropRows ? ChipDropCount : kChipDropRows - 1;
    for (std::int32_t r = 1; r <= count; ++r) {
        if (ChipDropLog[r][1] == 0) continue;
        ++kept;
        if (kept != r)
            for (int c = 0; c < 5; ++c) ChipDropLog[kept][c] = ChipDropLog[r][c];
    }
    ChipDropCount = kept;
}

void CompactCheckstackLog() {
    CompactChipDropLog();
}

void SetBetToMaximum(std::int32_t seat, std::int32_t bet) {
    if (!ValidSeat(seat) || !ValidBetSlot(bet)) return;
    const std::int32_t saved = NotifyFlags;
    NotifyFlags = 0;
    PendingAmount = -Bets[seat][bet];
    ChangeBet(seat, bet);
    PendingAmount = Money::Units(9'999'999);
    ChangeBet(seat, bet);
    if (!HyperDrive) DrawBet(seat, bet);
    NotifyFlags = saved;
}

void LayFullOdds(std::int32_t seat) {
    if (!ValidSeat(seat)) return;
    constexpr std::int32_t line = K(BetKind::DontPass);
    if (Bets[seat][line] > Money() && PointNumber > 0) {
        if (!HyperDrive) DrawBet(seat, line);
        SetBetToMaximum(seat, OddsBetOf(line));
    }
    for (int i = 1; i <= 6; ++i) {
        const std::int32_t b = FamilyBet(BetFamily::DontComePoint, PointOfIndex(i));
        if (Bets[seat][b] > Money()) SetBetToMaximum(seat, OddsBetOf(b));
    }
}

void TakeFullOdds(std::int32_t seat) {
    if (!ValidSeat(seat)) return;
    constexpr std::int32_t line = K(BetKind::PassLine);
    if (Bets[seat][line] > Money() && PointNumber > 0) SetBetToMaximum(seat, OddsBetOf(line));
    for (int i = 1; i <= 6; ++i) {
        const std::int32_t b = FamilyBet(BetFamily::ComePoint, PointOfIndex(i));
        if (Bets[seat][b] > Money()) SetBetToMaximum(seat, OddsBetOf(b));
    }
}

void KeyInBet(BetEntryBox& box) {
    MsgText.clear();
    const std::int32_t bet = static_cast<std::int32_t>(LeadingNumber(box.Tag));
    const std::int32_t seat = CurrentPlayer;
    if (!ValidSeat(seat) || !ValidBetSlot(bet)) return;
    const Money amount = CurrencyConversion(box.Text);
    if (amount == Bets[seat][bet]) return;
    // A locked-out online client may not change bets: the bet stays as it stood (taking
    // it off the table first would lose it) and the box shows it again.
    if (OnlineRole == 3 && OnlineState == 5) {
        box.Text = Plain(Bets[seat][bet]);
        return;
    }
    if (ValidBetKind(bet)) {
        TotalOnTable[seat] -= Bets[seat][bet];
        Bets[seat][bet] = Money();
        NoteBetChanged(seat, bet);
    }
    PendingAmount = amount;
    PlaceBet(seat, bet, static_cast<std::int32_t>(std::lround(box.Left)),
             static_cast<std::int32_t>(std::lround(box.Top)));
    box.Text = Plain(Bets[seat][bet]);
    RedrawTable();
}

void MoveBet(std::int32_t seat, std::int32_t from, std::int32_t to) {
    if (!ValidSeat(seat) || !ValidBetKind(from) || !ValidBetKind(to)) return;
    if (Bets[seat][from] <= Money()) return;
    const bool sound = SoundOff;
    SoundOff = true;
    const Money amount = Bets[seat][from];
    const bool short_way = MoveWholeShort(seat, from, to);
    if (short_way) {
        // PlaceBet after its ChangeBet, in Hyper-Drive.
        FollowUpPlacedOdds(seat, to);
    } else {
        TakeDownWhole(seat, from);
        if (!HyperDrive) DrawBet(seat, from);
        MovingComeBet = true;
        PendingAmount = amount;
        PlaceBet(seat, to, ChipPosX[seat][to], ChipPosY[seat][to]);
    }
    MovingComeBet = false;
    EstablishedAmount[seat][to] = amount;
    // The short way noted `to` as it put the bet there, and nothing since took the note.
    if (!short_way) NoteBetChanged(seat, to);
    if (IsComeNumber(to)) {
        ComeTravelAmount[seat][PointSlot(to)] = amount;
        if (AutoDownPlaceBets[seat]) {
            RemoveBetAt(seat, FamilyBet(BetFamily::Place, NumberOf(to)));
            RemoveBetAt(seat, FamilyBet(BetFamily::Buy, NumberOf(to)));
        }
    }
    if (EventsLogOn && LogBetChanges) LogBetMoved(seat, from, to);
    SoundOff = sound;
}

void ReapplyBets(std::int32_t seat) {
    if (!ValidSeat(seat)) return;
    const std::int32_t saved = NotifyFlags;
    NotifyFlags = 0;
    for (int bet = 1; bet <= kBetKinds; ++bet) {
        if (Bets[seat][bet] <= Money()) continue;
        PendingAmount = Money();
        ChangeBet(seat, bet);
        if (!HyperDrive && !AppliedAmount.IsZero()) DrawBet(seat, bet);
    }
    NotifyFlags = saved;
}

void RemoveBetAt(std::int32_t seat, std::int32_t bet) {
    if (!ValidSeat(seat) || !ValidBetSlot(bet)) return;
    if (Bets[seat][bet].IsZero()) return;
    PendingAmount = -Bets[seat][bet];
    PlaceBet(seat, bet, ChipPosX[seat][bet], ChipPosY[seat][bet]);
}

}  // namespace marlowen
