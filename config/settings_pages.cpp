/*
 * Applies the choices made on the configuration pages to the game's global state and tells the
 * player when a choice is refused. A vig change takes a snapshot, writes the new value, runs
 * VigShortSeat over the players and puts the snapshot back when one of them cannot pay. The other
 * settings that can be refused are tested before their global is written. Messages travel through
 * shared globals: the Msg fields are filled, ShowMessage runs, and MsgResult is read straight
 * after. Seats count from 1, but AllowNegativeBankroll is indexed from 0, so its lookups use seat
 * - 1.
 */
#include "config/settings_pages.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/numbers.h"
#include "bets/operations.h"
#include "bets/payoff.h"
#include "bets/state.h"
#include "bets/working.h"
#include "config/configure_captions.h"
#include "config/configure_text.h"
#include "dice/rng.h"
#include "dice/roll.h"
#include "dice/state.h"
#include "game/bet_kinds.h"
#include "game/seats.h"
#include "game/state.h"
#include "online/state.h"
#include "platform/help_topics.h"
#include "stats/summary/state.h"
#include "table/draw/draw.h"
#include "table/draw/state.h"
#include "table/geometry/chips.h"
#include "table/geometry/positions.h"
#include "table/sprites/state.h"
#include "ui/language.h"
#include "ui/message.h"

namespace marlowen {

namespace {

constexpr std::int32_t kFirstLay = 1;   // Lay 4..10: kinds 1..6
constexpr std::int32_t kFirstBuy = 37;  // Buy 4..10: kinds 37..42

// Everything a vig change may touch, so that a refusal puts back exactly what was there.
struct VigSnapshot {
    // These initialisers read the globals at construction, so a snapshot must be made before the
    // new value is written; made later, it would restore the refused value.
    Money buy_rate = BuyVigRate, lay_rate = LayVigRate;
    std::int32_t buy_rounding = BuyVigRounding, lay_rounding = LayVigRounding;
    bool charge_buy = ChargeAllBuyBets, charge_lay = ChargeAllLayBets;
    Money buy_held[kSeats][6], lay_held[kSeats][6], on_table[kSeats];
    // The arrays are copied as flat runs covering every seat, because a re-check may alter several
    // seats before it reaches a short one.
    VigSnapshot() {
        std::copy(&BuyVigHeld[0][0], &BuyVigHeld[0][0] + kSeats * 6, &buy_held[0][0]);
        std::copy(&LayVigHeld[0][0], &LayVigHeld[0][0] + kSeats * 6, &lay_held[0][0]);
        std::copy(TotalOnTable, TotalOnTable + kSeats, on_table);
    }
    void Restore() const {
        BuyVigRate = buy_rate;
        LayVigRate = lay_rate;
        BuyVigRounding = buy_rounding;
        LayVigRounding = lay_rounding;
        ChargeAllBuyBets = charge_buy;
        ChargeAllLayBets = charge_lay;
        std::copy(&buy_held[0][0], &buy_held[0][0] + kSeats * 6, &BuyVigHeld[0][0]);
        std::copy(&lay_held[0][0], &lay_held[0][0] + kSeats * 6, &LayVigHeld[0][0]);
        std::copy(on_table, on_table + kSeats, TotalOnTable);
    }
};

// Slot i of the held array pairs with kind first + i, so slot 2 of the buy side belongs to kind
// 39. BuyVig and LayVig leave their result in a shared global, which must be read before the next
// call overwrites it.
void RefigureHeldVig(VigSide side, std::int32_t seat) {
    for (int i = 0; i < 6; ++i) {
        if (side == VigSide::Buy) {
            BuyVig(kFirstBuy + i, Bets[seat][kFirstBuy + i]);
            BuyVigHeld[seat][i] = BuyVigAmount;
        } else {
            LayVig(kFirstLay + i, Bets[seat][kFirstLay + i]);
            LayVigHeld[seat][i] = LayVigAmount;
        }
    }
}

// Runs the re-check after a change; on a short seat shows message 31 and puts the
// snapshot back.
bool KeepOrRestore(const VigSnapshot& before, VigSide side, bool refigure) {
    if (VigShortSeat(side, refigure) == 0) return true;
    MsgText = ConfigureText(31);
    MsgTitle = "Vigorish";
    MsgHelpId = help::kConfigure;
    MsgStyleFlags = MsgStyle::ButtonOk | MsgStyle::IconStop;
    ShowMessage(1);
    // The refused setting stays in force while the message is up and is undone once ShowMessage
    // returns.
    before.Restore();
    return false;
}

// Leaves out 7..12, 19..24 and 43..48, so 69 of the 87 kinds remain. WorkingListKinds builds the
// list with this test and ChangeHouseWorking filters by it, which keeps the two in step.
bool IsWorkingListKind(std::int32_t kind) {
    return kind >= 1 && kind <= 87 && !(kind >= 7 && kind <= 12) && !(kind >= 19 && kind <= 24) &&
           !(kind >= 43 && kind <= 48);
}

}  // namespace

// The held vig is refigured before FigureTotalOnTable, so that the total compared with the
// bankroll reflects the new amounts. A bankroll equal to the total passes: 100 against 100 leaves
// 0, which is not below zero.
std::int32_t VigShortSeat(VigSide side, bool refigure) {
    for (std::int32_t seat = 1; seat <= kPlayers; ++seat) {
        if (refigure) RefigureHeldVig(side, seat);
        FigureTotalOnTable(seat);
        if (Bankroll[seat] - TotalOnTable[seat] < Money() && !AllowNegativeBankroll[seat - 1])
            return seat;
    }
    return 0;
}

// Money counts ten-thousandths, so 5 percent is raw 50000 and becomes (50000 + 50) / 100 = 500,
// which is 0.05. Adding 50 with the sign of the amount rounds halves away from zero, where plain
// integer division would cut towards zero.
Money VigRateOfPercent(Money percent) {
    const std::int64_t raw = percent.Raw();
    return Money::FromRaw((raw >= 0 ? raw + 50 : raw - 50) / 100);
}

bool ChangeVigRate(VigSide side, Money rate) {
    const VigSnapshot before;
    (side == VigSide::Buy ? BuyVigRate : LayVigRate) = rate;
    return KeepOrRestore(before, side, true);
}

bool ChangeVigRounding(VigSide side, std::int32_t rounding) {
    const VigSnapshot before;
    (side == VigSide::Buy ? BuyVigRounding : LayVigRounding) = rounding;
    return KeepOrRestore(before, side, true);
}

bool ChangeVigChargeAll(VigSide side, bool charge_all) {
    const VigSnapshot before;
    (side == VigSide::Buy ? ChargeAllBuyBets : ChargeAllLayBets) = charge_all;
    // Unlike a new rate or rounding, this leaves the held vig amounts alone and only figures each
    // seat's total again.
    return KeepOrRestore(before, side, false);
}

bool ChangeCornerBetOption(std::int32_t choice) {
    const auto big6 = static_cast<std::int32_t>(BetKind::Big6);
    const auto big8 = static_cast<std::int32_t>(BetKind::Big8);
    if (choice == 0) {
        bool standing = false;
        for (std::int32_t seat = 1; seat <= kPlayers; ++seat)
            standing = standing || Bets[seat][big6] > Money() || Bets[seat][big8] > Money();
        if (standing) {
            // The bet name is in MsgText only while ConfigureText runs; the next line replaces it
            // with the finished text, so the order of the two matters.
            MsgText = BetName[big6] + "/8";
            MsgText = ConfigureText(29);
            MsgHelpId = help::kConfigure;
            MsgStyleFlags = MsgStyle::ButtonYes | MsgStyle::ButtonNo | MsgStyle::IconQuestion;
            ShowMessage(1);
            // Nothing has changed up to here, so a No leaves the bets and the option as they were.
            // Any other result goes on.
            if (MsgResult == MsgResultCode::No) return false;
            for (std::int32_t seat = 1; seat <= kPlayers; ++seat) {
                if (Bets[seat][big6] > Money()) RemoveBetAt(seat, big6);
                if (Bets[seat][big8] > Money()) RemoveBetAt(seat, big8);
            }
        }
    }
    // The option is stored before the three calls below, which bring the spots, the bet order and
    // the picture into line with it.
    CornerBetOption = choice;
    SetCornerBetPositions();
    BuildBetOrderTable();
    DrawTable();
    return true;
}

void ChangeHouseWorking(const std::vector<std::int32_t>& kinds, WorkingChange change) {
    for (std::int32_t kind : kinds) {
        if (!IsWorkingListKind(kind)) continue;
        // Row 0 is the house standard, the row that WorkingRowText reads.
        std::int32_t& flag = WorkOnComeOut[0][kind];
        switch (change) {
            case WorkingChange::Flip:
                // Any value other than 1 counts as not working, so it flips to 1; the row text
                // reads the flag the same way.
                flag = flag == 1 ? 0 : 1;
                break;
            case WorkingChange::Yes:
                flag = 1;
                break;
            case WorkingChange::No:
                flag = 0;
                break;
            case WorkingChange::Default:
                SetComeOutWorkingDefault(kind);
                break;
        }
    }
    // Runs once, after the last kind is changed, and also when the list of kinds is empty.
    ResetBetWorkingStatus();
}

std::string WorkingRowText(std::int32_t kind) {
    return BetName[kind] + " - " + LanguageText(WorkOnComeOut[0][kind] == 1 ? 33 : 34);
}

std::vector<std::int32_t> WorkingListKinds() {
    std::vector<std::int32_t> kinds;
    for (std::int32_t k = 1; k <= 87; ++k)
        if (IsWorkingListKind(k)) kinds.push_back(k);
    return kinds;
}

void ChangeCompBets(const std::vector<std::int32_t>& kinds, WorkingChange change) {
    for (std::int32_t kind : kinds) {
        // A kind outside 1..kBetKinds is skipped before BetEarnsComps is indexed with it.
        if (kind < 1 || kind > kBetKinds) continue;
        bool& earns = BetEarnsComps[kind];
        switch (change) {
            case WorkingChange::Flip:
                earns = !earns;
                break;
            case WorkingChange::Yes:
                earns = true;
                break;
            case WorkingChange::No:
                earns = false;
                break;
            case WorkingChange::Default:
                // By default a kind earns comps unless it is an odds bet.
                earns = !IsOddsBet(kind);
                break;
        }
    }
}

std::string CompRowText(std::int32_t kind) {
    return BetName[kind] + " - " + LanguageText(BetEarnsComps[kind] ? 33 : 34);
}

// --- the Bankroll page

std::string BankrollFigureText(Money amount) {
    // The three sections serve positive, negative and zero amounts. The # before the point drops a
    // leading zero, and the ## keeps a third and fourth decimal only when needed: 1234.5 gives
    // 1,234.50 and 0.125 gives .125.
    return FormatPattern(amount, "#,#.00##;-#,#.00##;0.00");
}

std::int32_t BankrollFigureColor(Money amount) {
    // Below a luminance of 170 one text colour serves all amounts, and the sign shows only in the
    // figure itself.
    if (FormBack2Luminance < 170) return FormBack2TextColor;
    if (amount > Money()) return 255 * 65536;
    if (amount < Money()) return NegativeAmountColor;
    return 0;
}

std::string WonLostCaption(Money net) {
    if (net > Money()) return LanguageText(35) + ":";
    if (net < Money()) return LanguageText(36) + ":";
    return LanguageText(35) + "/" + LanguageText(36) + ":";
}

void NoPlayersMessage() {
    MsgText = ConfigureText(26);
    MsgHelpId = help::kPlayers;
    MsgStyleFlags = MsgStyle::ButtonOk;
    ShowMessage(1);
}

// An out-of-range seat is refused without a message. A negative bankroll is reported first, as 27;
// message 28 is for one that the bets exceed, such as 100 with 120 on the table.
bool MayDisallowNegativeBankroll(std::int32_t seat) {
    if (seat < 1 || seat > kPlayers) return false;
    std::int32_t message = 0;
    if (Bankroll[seat] < Money())
        message = 27;
    else if (Bankroll[seat] - TotalOnTable[seat] < Money())
        message = 28;
    if (message == 0) return true;
    MsgText = ConfigureText(message);
    MsgHelpId = help::kConfigure;
    MsgStyleFlags = MsgStyle::ButtonOk | MsgStyle::IconStop;
    ShowMessage(1);
    return false;
}

bool BankrollControlsEnabled(std::int32_t seat) {
    if (OnlineState < 4) return true;
    // The range check comes first because the seat then indexes OnlineClients. In this role only
    // seats whose socket is -1 may be changed.
    if (OnlineRole == 1) return seat >= 1 && seat <= kPlayers && OnlineClients[seat].Socket == -1;
    if (OnlineRole == 3) return seat == OwnSeat;
    return true;
}

// --- the roll rate

namespace {

// The six limits mirror each other. 36,000,000 rolls an hour equal 10,000 a second, and 10,000
// hours a roll equal 36,000,000 seconds a roll, or 0.0001 rolls an hour, the smallest step Money
// can hold.
constexpr double kRollRateLargest[6] = {36000000, 600000, 10000, 10000, 600000, 36000000};
constexpr const char* kRollRateLimitText[6] = {"36,000,000.", "600,000.", "10,000.",
                                               "10,000.",     "600,000.", "36,000,000."};

// The number a text begins with (blanks first allowed); 0 when it begins with none.
double LeadingNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    std::size_t end = i;
    if (end < text.size() && (text[end] == '-' || text[end] == '+')) ++end;
    bool digits = false, point = false;
    for (; end < text.size(); ++end) {
        const char c = text[end];
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    return digits ? std::strtod(text.substr(i, end - i).c_str(), nullptr) : 0.0;
}

std::string PlainFourDecimals(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4f", v);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

void RollRateRefusal(std::int32_t message, const char* limit = "") {
    MsgText = ConfigureText(message) + limit;
    MsgTitle = LanguageText(37);
    MsgHelpId = help::kConfigure;
    MsgStyleFlags = MsgStyle::ButtonOk | MsgStyle::ButtonHelp | MsgStyle::IconStop;
    ShowMessage(1);
}

}  // namespace

std::string RollRateText(std::int32_t unit) {
    if (unit < 0 || unit > 5) unit = 0;
    const double f = kRollsPerTimeFactor[unit];
    const double rate = RollsPerHour.ToDouble();
    // Units 0 to 2 divide by the factor and 3 to 5 invert the rate: 120 rolls an hour is 2 a
    // minute, or 0.5 minutes a roll. A zero rate is caught before the division.
    const double shown = unit <= 2 ? rate / f : (rate > 0 ? f / rate : 0);
    const std::string text = PlainFourDecimals(std::round(shown * 10000) / 10000);
    return text == "0" || text == "-0" ? "<.0001" : text;
}

bool ValidateRollRate(std::int32_t unit, const std::string& text) {
    if (unit < 0 || unit > 5) unit = 0;
    const double v = LeadingNumber(text);
    if (!(v > 0)) {
        RollRateRefusal(24);
        return false;
    }
    if (v > kRollRateLargest[unit]) {
        // The unit's name is put in MsgText before RollRateRefusal calls ConfigureText and
        // overwrites it.
        MsgText = ConfigureListEntries(ConfigureList::RollsPerTime,
                                       UiLanguage)[static_cast<std::size_t>(unit)];
        RollRateRefusal(25, kRollRateLimitText[unit]);
        return false;
    }
    const double f = kRollsPerTimeFactor[unit];
    const double rate = std::round((unit <= 2 ? v * f : f / v) * 10000) / 10000;
    // A tiny entry can round to 0, such as 0.00001 an hour, and is then stored as the smallest
    // positive amount. That keeps the stored rate above zero for the inverted units.
    RollsPerHour = rate <= 0 ? Money::FromRaw(1)
                             : Money::FromRaw(static_cast<std::int64_t>(rate * 10000 + 0.5));
    return true;
}

// --- the Checks/Dice page's pickers

std::int32_t CheckRowGap(std::int32_t inner_height) {
    // Seven rows have eight gaps, counting those above and below. A list 300 high leaves 300 - 196
    // = 104 pixels, so each gap is 13.
    return static_cast<std::int32_t>(
        std::nearbyint((inner_height - kCheckSets * 2 * kSampleCheckRadius) / 8.0));
}

std::int32_t CheckSampleX(std::int32_t n, std::int32_t pitch, std::int32_t box_width) {
    return pitch * (n - 1) + box_width / 2 + 5;
}

std::int32_t CheckSetAt(double y, std::int32_t inner_height) {
    const double g = CheckRowGap(inner_height);
    // Each row owns its checks and half the gap on either side. At height 300 a band is 41 pixels
    // and the first starts at 6.5, so y = 50 gives floor(43.5 / 41) + 1 = 2.
    const double row = std::floor((y - g / 2) / (g + 2 * kSampleCheckRadius)) + 1;
    return static_cast<std::int32_t>(std::clamp(row, 1.0, double{kCheckSets}));
}

std::int32_t DiceSetAt(double y, std::int32_t size) {
    // The half gap is an integer division, so 13 / 2 is 6. With dice 32 high, a band is 45 pixels
    // and row 2 starts at y = 51.
    const double row =
        std::floor((y - kDiceRowGap / 2) / static_cast<double>(kDiceRowGap + size)) + 1;
    return static_cast<std::int32_t>(std::clamp(row, 1.0, double{kDiceSets}));
}

std::int32_t StepSet(std::int32_t set, std::int32_t step, std::int32_t count) {
    if (count < 1) return 1;
    const std::int32_t next = set + step;
    if (next < 1) return count;
    if (next > count) return 1;
    return next;
}

// --- the Misc page

bool ChooseRandomGenerator(std::int32_t n, const std::function<void()>& put_back) {
    // RngKind changes only on success, so put_back can still read the generator that stays in use.
    if (SelectRandomGenerator(n) >= 0) {
        RngKind = n;
        return true;
    }
    if (put_back) put_back();
    MsgText = std::to_string(n);
    MsgText = ConfigureText(42);
    MsgHelpId = help::kRandomGenerator;
    MsgStyleFlags = MsgStyle::ButtonOk | MsgStyle::IconStop;
    ShowMessage(1);
    return false;
}

bool SeedRandomGeneratorNow() {
    if (SeedRng(0) == 0) return false;
    MsgText = ConfigureText(40);
    MsgHelpId = help::kConfigure;
    MsgStyleFlags = MsgStyle::ButtonOk;
    ShowMessage(1);
    return true;
}

void SetColorPrinting(bool on) {
    PrintColorPositive = on ? 9 : 0;
    PrintColorNegative = on ? 12 : 0;
    PrintColorFor = on ? 13 : 0;
}

}  // namespace marlowen
