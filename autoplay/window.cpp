/*
 * Works out what the Auto-Play window shows and stores what the user picks, without touching a
 * control itself. FigureAutoPlayView reads the per-seat tables, takes the first selected seat as
 * the reference and marks where the others differ from it. The Store functions write one setting
 * into each valid seat of a selection, and some of them act on the seat's bets at once. The tables
 * are the same globals that settlement reads, so a stored choice counts from the next bet settled.
 * Online message texts are built here but not sent.
 */
#include "autoplay/window.h"

#include <cmath>

#include "autoplay/state.h"
#include "base/numbers.h"
#include "bets/internal.h"
#include "bets/operations.h"
#include "bets/state.h"
#include "game/bet_kinds.h"
#include "game/state.h"
#include "online/messages.h"
#include "online/state.h"
#include "ui/language.h"

namespace marlowen {
namespace {

// Gives the plain number of a kind, which indexes tables such as Bets and lets neighbouring kinds
// be compared or stepped through.
constexpr std::int32_t Kind(BetKind k) {
    return static_cast<std::int32_t>(k);
}

// The seats of a selection that a store may write: the rail seats, once each.
template <class F>
void ForEachSeat(const std::vector<std::int32_t>& seats, F&& f) {
    // Seats that ValidSeat refuses are passed over silently, so a Store function given an empty or
    // bad selection changes nothing.
    for (std::int32_t seat : seats)
        if (ValidSeat(seat)) f(seat);
}

// Hands back the whole per-seat table, for reading and writing alike; the caller indexes it by
// seat. The return after the switch is reached only by a value outside the four cases.
std::int32_t* BiasTable(AutoPlayBias bias) {
    switch (bias) {
        case AutoPlayBias::Lay:
            return LayBias;
        case AutoPlayBias::Place:
            return PlaceBias;
        case AutoPlayBias::Do:
            return DoBias;
        case AutoPlayBias::Dont:
            return DontBias;
    }
    return LayBias;
}

// Serves FigureAutoPlayView for reading and StoreAutoPlayFlag for writing, so both work on the
// same array for a given flag.
bool* FlagTable(AutoPlayFlag flag) {
    switch (flag) {
        case AutoPlayFlag::TakeFullOdds:
            return AutoTakeFullOdds;
        case AutoPlayFlag::LayFullOdds:
            return AutoLayFullOdds;
        case AutoPlayFlag::DownPlaceBets:
            return AutoDownPlaceBets;
        case AutoPlayFlag::PassDice:
            return AutoPassDice;
    }
    return AutoPassDice;
}

// Compares one setting of every other seat with the reference seat's.
template <class T, class Get>
ShownSetting<T> Compare(std::int32_t reference, const std::vector<std::int32_t>& others, Get get) {
    ShownSetting<T> shown;
    shown.value = get(reference);
    // One difference is enough to call the setting mixed, so the search stops there. With units 0,
    // 0 and 1 the shown value is 0 and mixed is set by the third seat.
    for (std::int32_t seat : others)
        if (!(get(seat) == shown.value)) {
            shown.mixed = true;
            break;
        }
    return shown;
}

// An option group: every choice some seat holds is marked when the seats differ.
template <std::size_t N, class Get>
ShownChoice<N> CompareChoice(std::int32_t reference, const std::vector<std::int32_t>& others,
                             Get get) {
    ShownChoice<N> shown;
    shown.value = get(reference);
    auto mark = [&](std::int32_t v) {
        // The alert array has N places, and a stored choice outside 0..N-1 has no option to mark.
        // It still counts as a difference.
        if (v >= 0 && v < static_cast<std::int32_t>(N))
            shown.alert[static_cast<std::size_t>(v)] = true;
    };
    // Unlike Compare this loop runs to the end, because each differing choice needs its own mark.
    // With the reference on 2 and the others on 2, 5 and 7, the options 2, 5 and 7 are marked.
    for (std::int32_t seat : others) {
        const std::int32_t v = get(seat);
        if (v == shown.value) continue;
        shown.mixed = true;
        mark(v);
        mark(shown.value);
    }
    return shown;
}

// Used where a table is read: a bad number falls back to slot 0 instead of running off the array.
// Most stores go through ForEachSeat, which drops such a seat instead.
std::int32_t Seat(std::int32_t seat) {
    return seat >= 0 && seat < kSeats ? seat : 0;
}

// Captions by language: English, Spanish, German, French, Turkish, Italian.
using Row = std::array<const char*, 6>;
// clang-format off
constexpr Row kTitle = {"Auto-Play", "Juego Automático", "Automatisches Abspielen", "Jeu Automatique", "Otomatik Oynatma", "Gioco Automatico"};
// Each row is one control and each column one language, here and in the tables below. The
// ampersand stands before the letter used as access key, so a new caption must not take a letter
// already in use in that language.
constexpr std::array<Row, 4> kFlags = {{
    {"Auto-&Take Full Odds", "&Toma completo odds", "&Take Full Odds", "Auto-&Take Full Odds", "Auto-&Take Full Odds", "Pr&endere pieno odds"},
    {"Auto-&Lay Full Odds", "&Lay completo odds", "&Lay Full Odds", "Auto-&Lay Full Odds", "Auto-&Lay Full Odds", "P&osare odds completo"},
    {"Auto-&Down Place Bets", "&Eliminar apuestas Place", "&Down Place Bets", "Auto-&Down Place Bets", "Auto-&Down Place Bets", "&Rimuovi scommesse posto"},
    {"Auto-&Pass the Dice", "Pase los &dados", "Übergeben die &Würfel", "Auto-&Pass the Dice", "Zarlari otomatik olarak geçir", "Passare i &dadi"},
}};
constexpr Row kWinHeader = {"Handle Winning &Bets", "Manejar Apuestas &Ganadoras", "Handle Winning &Bets", "Auto-Handle Winning &Bets", "Auto-Handle Winning &Bets", "Gestisci Scommesse &Vincenti"};
// The row number is the option's index, so reordering rows would put captions on the wrong
// choices.
constexpr std::array<Row, 8> kWinning = {{
    {"Manual", "Manual", "Manuelle", "Manuel", "Manuel", "Manuale"},
    {"Take bet and winnings", "Toma apuesta y ganancias", "Nehmen wette und gewinne", "Prenez le pari et les gains", " Take Bet and Winnings", "Accetta scommesse e vincite"},
    {"Same bet/Take winnings", "Misma apuesta / Toma ganancias", "Gleiche wette/Nehmen gewinne", " Same Bet/Take Winnings", " Same Bet/Take Winnings", "Stessa scommessa/prendi vincite"},
    {"Press 1 unit", "Misma apuesta más 1 unidad", "Gleiche wette plus 1 einheit", " Press 1 unit", "1 birim artir", "Stessa scommessa più 1 unità"},
    {"Press double", "Apuesta doble", "Doppelte wette", "Pari double", "Iki kat bahis", "Scommessa doppio"},
    {"Parlay", "Misma apuesta mas todas ganancias", "Parlay", "Parlay", " Parlay", "Parlay"},
    {"Same bet", "Misma apuesta", "Gleiche wette", "Même pari", " Same Bet", "Stessa scommessa"},
    {"Bet", "Apuesta", "Wette", "Pari", " Bet", "Scommessa"},
}};
constexpr Row kLoseHeader = {"Handle Los&ing Bets", "Manejar Apuestas &Perdidas", "Handle Los&ing Bets", "Auto-Handle Los&ing Bets", "Auto-Handle Los&ing Bets", "Gestisci Scommesse &Perdenti"};
constexpr std::array<Row, 8> kLosing = {{
    {"Manual", "Manual", "Manuelle", "Manuel", "Manuel", "Manuale"},
    {"No bet/Take remainder (if any)", "Sin apuesta / Toma el resto (si hay)", "Keine wette/Nehmen rest", " No Bet/Take Remainder (if any)", " No Bet/Take Remainder (if any)", "Nessuna scommessa/prendere resto (se esiste)"},
    {"Same bet", "Misma apuesta", "Gleiche wette", " Same Bet", " Same Bet", "Stessa scommessa"},
    {"Bet remainder (if any)", "Apuesta el resto (si hay)", "Wette Rest", " Bet Remainder (if any)", " Bet Remainder (if any)", "Scommessa resto (se esiste)"},
    {"Same bet plus 1 unit", "Misma apuesta más 1 unidad", "Gleiche wette plus 1 einheit", " Same Bet Plus 1 unit", " Same Bet Plus 1 unit", "Stessa scommessa più 1 unità"},
    {"Double bet", "Apuesta doble", "Doppelte wette", "Pari double", "Iki kat bahis", "Scommessa doppio"},
    {"Same bet", "Misma apuesta", "Gleiche wette", "Même pari", " Same Bet", "Stessa scommessa"},
    {"Bet", "Apuesta", "Wette", "Pari", " Bet", "Scommessa"},
}};
constexpr Row kComeOutHeader = {"&Working on the Come-out Roll", "Tra&bajando en el rollo de salida", "&Working on the Come-out Roll", "&Working on the Come-out Roll", "&Working on the Come-out Roll", "&Lavorando sul Vieni-Fuori Rotolo"};
constexpr Row kSelectAll = {"S&elect All", "Select&o todo", "S&elect All", "S&elect All", "S&elect All", "Seleziona &tutto"};
constexpr Row kDefault = {"De&fault", "De&fecto", "De&fault", "De&fault", "De&fault", "Prede&finito"};
constexpr Row kAdjustHeader = {"&Adjust Bet Amounts", "&Ajustar Cantidades Apuesta", "&Adjust Bet Amounts", "Auto-&Adjust Bet Amounts", "Auto-&Adjust Bet Amounts", "Aggi&ustare Importi Scommesse"};
constexpr std::array<Row, 3> kAdjust = {{
    {"Manual", "Manual", "Manuelle", "Manuel", "Manuel", "Manuale"},
    {"Auto w/ minor correction", "Automático (mínimo)", "Automatisch (minimum)", " Auto w/ minor correction", " Auto w/ minor correction", "Automatico (minimo)"},
    {"Auto w/ color correction", "Automático (normal)", "Automatisch (normal)", " Auto w/ color correction", " Auto w/ color correction", "Automatico (normale)"},
}};
constexpr Row kHelp = {"&Help", "Ay&uda", "&Hilfe", "&Aide", "Yardim", "&Aiuto"};

// These have no language column: the second index is the bias choice itself, 0 nearest, 1
// increase, 2 decrease.
constexpr std::array<std::array<const char*, 3>, 4> kBiasItems = {{
    {"Lay bets bias: nearest", "Lay bets bias: increase", "Lay bets bias: decrease"},
    {"Place bets bias: nearest", "Place bets bias: increase", "Place bets bias: decrease"},
    {"\"Do\" odds bias: nearest", "\"Do\" odds bias: increase", "\"Do\" odds bias: decrease"},
    {"\"Don't\" odds bias: nearest", "\"Don't\" odds bias: increase", "\"Don't\" odds bias: decrease"},
}};
// clang-format on

}  // namespace

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid. The order is ascending by kind, and come_out_yes in the view follows it entry by entry.
const std::vector<std::int32_t>& ComeOutListKinds() {
    static const std::vector<std::int32_t> kinds = [] {
        std::vector<std::int32_t> out;
        for (std::int32_t k = 1; k <= 87; ++k) {
            // The range tests rely on the kinds of a group being numbered without gaps: Come 4 to
            // Come 10 are the six kinds 19 to 24, there being none for 7.
            const bool point_bet =
                (k >= Kind(BetKind::DontCome4) && k <= Kind(BetKind::DontCome10)) ||
                (k >= Kind(BetKind::Come4) && k <= Kind(BetKind::Come10));
            const bool line_bet = k >= Kind(BetKind::PassLine) && k <= Kind(BetKind::DontCome);
            if (!point_bet && !line_bet) out.push_back(k);
        }
        return out;
    }();
    return kinds;
}

std::vector<std::int32_t> AutoPlayListSeats() {
    std::vector<std::int32_t> seats;
    if (OnlineRole == 3) {
        // With role 3 the list holds the player's own seat or, before a valid one is known,
        // nothing at all.
        if (ValidSeat(OwnSeat)) seats.push_back(OwnSeat);
        return seats;
    }
    // Starts at 1 because slot 0 is no player; its come-out row serves as the source of the
    // defaults in StoreComeOutChoice.
    for (std::int32_t seat = 1; seat < kSeats; ++seat) {
        if (PlayerName[seat].empty()) continue;
        // A host edits only the seats played at its own machine; a client's seat is the
        // client's to set.
        if (OnlineRole == 1 && OnlineClients[seat].Socket != -1) continue;
        seats.push_back(seat);
    }
    return seats;
}

// The order of the tests matters. With four players, 3 selected gives the count with text 103 and
// 4 gives text 104; a lone player who is selected gets the "1" wording, since that test comes
// before the one for everybody.
SelectedPlayersLabel SelectedPlayersLabelFor(std::int32_t selected) {
    if (PlayerCount == 0) return {LanguageText(UiLanguage, 100), false};
    if (selected == 0) return {LanguageText(UiLanguage, 101), true};
    if (selected == 1) return {"1 " + LanguageText(UiLanguage, 102), true};
    if (selected == PlayerCount) return {LanguageText(UiLanguage, 104), true};
    return {std::to_string(selected) + " " + LanguageText(UiLanguage, 103), true};
}

std::string ComeOutEntryText(std::int32_t kind, bool yes) {
    // A kind outside the name table gives an empty name instead of a read past its end.
    const std::string name = kind >= 0 && kind < kKindSlots ? BetName[kind] : std::string();
    return name + " - " + LanguageText(UiLanguage, yes ? 33 : 34);
}

std::string AutoPassMessage(std::int32_t seat) {
    const std::int32_t s = Seat(seat);
    // The flag follows the seat number with no separator, -1 for on and 0 for off: seat 3 is sent
    // as 3-1 or 30 after the code.
    return Code(OnlineMsg::AutoPassDice) + std::to_string(s) + (AutoPassDice[s] ? "-1" : "0");
}

std::string WorkComeOutMessage(std::int32_t seat) {
    const std::int32_t s = Seat(seat);
    std::string msg = Code(OnlineMsg::ConfigComeOutWorking) + std::to_string(s) + "\t";
    // One character per kind, so kind 19 is the 19th after the tab. Kinds that the window's list
    // leaves out are sent too, since leaving one out would shift the rest.
    for (std::int32_t k = 1; k <= 87; ++k) msg += WorkOnComeOut[s][k] == 1 ? '1' : '0';
    msg += '\t';
    return msg;
}

// The socket is written only when the result is true; in any other role nothing is to be sent and
// the caller's variable keeps its value.
bool AutoPlaySendSocket(std::int32_t& socket) {
    if (OnlineRole == 1) {
        socket = -1;
        return true;
    }
    if (OnlineRole == 3) {
        socket = 0;
        return true;
    }
    return false;
}

AutoPlayView FigureAutoPlayView(const std::vector<std::int32_t>& seats, bool enabled) {
    AutoPlayView view;
    view.enabled = enabled;
    // Returns before a table is read, so a disabled view carries nothing but its defaults.
    if (!enabled) return view;
    // The first listed seat is the reference; the others are only compared with it.
    view.reference = seats.empty() ? 0 : Seat(seats.front());
    std::vector<std::int32_t> others;
    for (std::size_t i = 1; i < seats.size(); ++i) others.push_back(Seat(seats[i]));
    const std::int32_t r = view.reference;
    // The loop number is cast to the enum, so the order of view.flags is the numbering of
    // AutoPlayFlag. The bias loop below depends on AutoPlayBias in the same way.
    for (std::size_t f = 0; f < view.flags.size(); ++f) {
        const bool* table = FlagTable(static_cast<AutoPlayFlag>(f));
        view.flags[f] = Compare<bool>(r, others, [table](std::int32_t s) { return table[s]; });
    }
    view.winning =
        CompareChoice<8>(r, others, [](std::int32_t s) { return WinningBetHandling[s]; });
    view.losing = CompareChoice<8>(r, others, [](std::int32_t s) { return LosingBetHandling[s]; });
    view.adjust = CompareChoice<3>(r, others, [](std::int32_t s) { return AutoAdjustMode[s]; });
    for (int side = 0; side < 2; ++side) {
        // Columns 4 and 5 are the ones StoreAdjustOperator and StoreAdjustUnits write for boxes 9
        // and 10.
        const int column = 4 + side;
        view.operators[static_cast<std::size_t>(side)] = Compare<std::int32_t>(
            r, others, [column](std::int32_t s) { return AdjustOperator[s][column]; });
        view.units[static_cast<std::size_t>(side)] =
            Compare<Money>(r, others, [column](std::int32_t s) { return AdjustUnits[s][column]; });
    }
    for (int box = 0; box < 4; ++box) {
        // The four amounts lie in columns 4 to 7, matching boxes 9 to 12 in StoreAdjustAmount.
        const int column = 4 + box;
        view.amounts[static_cast<std::size_t>(box)] =
            Compare<Money>(r, others, [column](std::int32_t s) { return AdjustAmount[s][column]; });
    }
    for (std::size_t b = 0; b < view.biases.size(); ++b) {
        const std::int32_t* table = BiasTable(static_cast<AutoPlayBias>(b));
        view.biases[b] =
            Compare<std::int32_t>(r, others, [table](std::int32_t s) { return table[s]; });
    }
    const auto& kinds = ComeOutListKinds();
    view.come_out_yes.reserve(kinds.size());
    for (std::int32_t k : kinds) view.come_out_yes.push_back(WorkOnComeOut[r][k] == 1);
    for (std::int32_t s : others) {
        for (std::int32_t k : kinds)
            if (WorkOnComeOut[s][k] != WorkOnComeOut[r][k]) {
                view.come_out_mixed = true;
                break;
            }
        // The break above leaves only the loop over kinds; this one ends the loop over seats as
        // well, as one difference settles the matter.
        if (view.come_out_mixed) break;
    }
    return view;
}

// Takes down the Place bet on each number the seat already covers with a Come bet, and on the
// point when it has a Pass Line bet.
void TakeDownPlaceBetsOnNumbers(std::int32_t seat) {
    if (!ValidSeat(seat)) return;
    // Come 4..10 (19..24) stand beside Place 4..10 (31..36).
    for (std::int32_t i = 0; i < 6; ++i) {
        // Both groups run through the numbers in the same order, so one offset serves both: i = 2
        // pairs Come 6 (21) with Place 6 (33).
        const std::int32_t come = Kind(BetKind::Come4) + i;
        if (Bets[seat][come] > Money()) RemoveBetAt(seat, Kind(BetKind::Place4) + i);
    }
    // The point is turned into its Place kind, and the whole-number division closes the gap at 7:
    // point 6 gives 6 + 27 - 0 = 33, point 8 gives 8 + 27 - 1 = 34. Without a point there is no
    // number to clear.
    if (Bets[seat][Kind(BetKind::PassLine)] > Money() && PointNumber > 0)
        RemoveBetAt(seat, PointNumber + 27 - PointNumber / 7);
}

void StoreAutoPlayFlag(AutoPlayFlag flag, const std::vector<std::int32_t>& seats, bool on) {
    bool* table = FlagTable(flag);
    ForEachSeat(seats, [&](std::int32_t seat) {
        table[seat] = on;
        // Switching a flag off only stores it; bets already on the table stay as they are.
        // Switching it on also applies it to the present bets, after the flag is stored.
        if (!on) return;
        switch (flag) {
            case AutoPlayFlag::TakeFullOdds:
                TakeFullOdds(seat);
                break;
            case AutoPlayFlag::LayFullOdds:
                LayFullOdds(seat);
                break;
            case AutoPlayFlag::DownPlaceBets:
                TakeDownPlaceBetsOnNumbers(seat);
                break;
            // Passing the dice touches no bet, so storing the flag is all there is to do.
            case AutoPlayFlag::PassDice:
                break;
        }
    });
}

void StoreAutoPlayChoice(AutoPlayGroup group, const std::vector<std::int32_t>& seats,
                         std::int32_t index) {
    // The index is stored as given, with no range check, so the caller must pass one that belongs
    // to the group. Adjust mode 0 is the manual one and leaves the present bets alone.
    ForEachSeat(seats, [&](std::int32_t seat) {
        switch (group) {
            case AutoPlayGroup::Winning:
                WinningBetHandling[seat] = index;
                break;
            case AutoPlayGroup::Losing:
                LosingBetHandling[seat] = index;
                break;
            case AutoPlayGroup::Adjust:
                AutoAdjustMode[seat] = index;
                // The seat's bets are corrected under the new mode at once.
                if (index > 0) ReapplyBets(seat);
                break;
        }
    });
}

bool StoreAutoPlayBias(AutoPlayBias bias, const std::vector<std::int32_t>& seats,
                       std::int32_t index) {
    std::int32_t* table = BiasTable(bias);
    bool changed = false;
    ForEachSeat(seats, [&](std::int32_t seat) {
        // The comparison has to come before the write, and a difference once found is kept.
        // Storing 0 over seats holding 1, 0 and 0 returns true although the last two do not
        // change.
        changed = changed || table[seat] != index;
        table[seat] = index;
    });
    return changed;
}

namespace {
// Turns a control index into a column of the Adjust tables: box 9 is column 4, box 12 column 7.
// The callers check the box first, as nothing is checked here.
int Column(std::int32_t box) {
    return box - 5;
}
}  // namespace

void StoreAdjustOperator(std::int32_t box, const std::vector<std::int32_t>& seats,
                         std::int32_t code) {
    // Only the first two boxes have an operator and a unit button; another index is ignored.
    if (box != 9 && box != 10) return;
    ForEachSeat(seats, [&](std::int32_t seat) { AdjustOperator[seat][Column(box)] = code; });
}

void StoreAdjustUnits(std::int32_t box, const std::vector<std::int32_t>& seats, Money code) {
    if (box != 9 && box != 10) return;
    ForEachSeat(seats, [&](std::int32_t seat) { AdjustUnits[seat][Column(box)] = code; });
}

void StoreAdjustAmount(std::int32_t box, const std::vector<std::int32_t>& seats, Money amount) {
    // All four amount boxes are accepted here, unlike the two that carry an operator.
    if (box < 9 || box > 12) return;
    ForEachSeat(seats, [&](std::int32_t seat) { AdjustAmount[seat][Column(box)] = amount; });
}

// Returns false and leaves the amount untouched when the number is not finite or does not fit into
// Money, so the caller can keep the old setting.
bool AdjustAmountFromText(const std::string& text, Money& amount) {
    const double value = LeadingNumber(text);
    const auto money = Money::FromDouble(value);
    if (!std::isfinite(value) || !money) return false;
    amount = *money;
    return true;
}

// Steps through 0, 1, 2, 3 and back to 0, in the order of the captions in OperatorCaption.
std::int32_t NextOperatorCode(std::int32_t code) {
    const std::int32_t next = code + 1;
    return next > 3 ? 0 : next;
}

// Switches between the two codes 0 and 1; a larger code also goes back to 0.
std::int32_t NextUnitsCode(std::int32_t code) {
    const std::int32_t next = code + 1;
    return next > 1 ? 0 : next;
}

// Gives null for a code outside 0 to 3, which the caller must test for before making a string of
// it.
const char* OperatorCaption(std::int32_t code) {
    static constexpr const char* kCaptions[] = {"+", "-", "x", "/"};
    return code >= 0 && code <= 3 ? kCaptions[code] : nullptr;
}

void StoreComeOutChoice(ComeOutChoice choice, const std::vector<std::int32_t>& seats,
                        const std::vector<std::int32_t>& kinds) {
    ForEachSeat(seats, [&](std::int32_t seat) {
        for (std::int32_t k : kinds) {
            // The kinds come from the caller, so one outside the table is skipped before it is
            // used as an index.
            if (k < 1 || k >= kKindSlots) continue;
            switch (choice) {
                case ComeOutChoice::Yes:
                    WorkOnComeOut[seat][k] = 1;
                    break;
                case ComeOutChoice::No:
                    WorkOnComeOut[seat][k] = 0;
                    break;
                case ComeOutChoice::Default:
                    // Copies the value slot 0 holds now; a later change to the defaults does not
                    // reach the seat by itself.
                    WorkOnComeOut[seat][k] = WorkOnComeOut[0][k];
                    break;
            }
        }
    });
}

void ToggleComeOutChoice(std::int32_t reference, const std::vector<std::int32_t>& seats,
                         const std::vector<std::int32_t>& kinds) {
    const std::int32_t r = Seat(reference);
    for (std::int32_t k : kinds) {
        if (k < 1 || k >= kKindSlots) continue;
        // Decided by the reference seat alone, so the selected seats agree afterwards.
        const std::int32_t value = WorkOnComeOut[r][k] != 0 ? 0 : 1;
        // The value is fixed before the loop because the reference may be one of the seats
        // written. Read inside the loop, it would flip as soon as that seat was stored and the
        // seats after it would get the opposite. With the reference on 1 and the others on 0 and
        // 1, all end on 0.
        ForEachSeat(seats, [&](std::int32_t seat) { WorkOnComeOut[seat][k] = value; });
    }
}

bool AutoPlayCaptionsFor(std::int32_t language, AutoPlayCaptions& out) {
    // The tables have six columns, 0 to 5. For any other language the caller gets false and its
    // captions stay unchanged.
    if (language < 0 || language > 5) return false;
    const auto l = static_cast<std::size_t>(language);
    out.title = kTitle[l];
    for (std::size_t i = 0; i < 4; ++i) out.flags[i] = kFlags[i][l];
    out.win_header = kWinHeader[l];
    out.lose_header = kLoseHeader[l];
    out.come_out_header = kComeOutHeader[l];
    out.adjust_header = kAdjustHeader[l];
    for (std::size_t i = 0; i < 8; ++i) {
        out.winning[i] = kWinning[i][l];
        out.losing[i] = kLosing[i][l];
    }
    for (std::size_t i = 0; i < 3; ++i) out.adjust[i] = kAdjust[i][l];
    if (language == 0) {
        out.yes = "&Yes";
        out.no = "&No";
    } else {
        // The ampersand in front makes the first letter of the translated word the access key.
        out.yes = "&" + LanguageText(language, 33);
        out.no = "&" + LanguageText(language, 34);
    }
    out.select_all = kSelectAll[l];
    out.defaults = kDefault[l];
    out.help = kHelp[l];
    return true;
}

// The items live as long as the program, so the reference may be kept. They are the same in every
// language.
const std::array<std::array<const char*, 3>, 4>& AutoPlayBiasItems() {
    return kBiasItems;
}

}  // namespace marlowen
