// The game file's records, field by field, in the file's order. Each Map function is
// the one description of its records: the writer fills the cells from the variables,
// the reader puts them back (with the mends the format allows). A cell marked Kp(...)
// holds a setting whose window is not part of the program yet; it is kept as read.
#include "files/game_file_map.h"

#include <cmath>

#include "autobet/editor/state.h"
#include "autobet/runtime/state.h"
#include "autoplay/state.h"
#include "base/numbers.h"
#include "betposs/selection.h"
#include "betposs/state.h"
#include "bets/state.h"
#include "config/state.h"
#include "dice/rng.h"
#include "dice/roll.h"
#include "dice/state.h"
#include "files/state.h"
#include "files/table_password.h"
#include "game/bet_copies.h"
#include "game/defaults.h"
#include "game/events_log.h"
#include "game/state.h"
#include "game/stickman.h"
#include "game/table_choices.h"
#include "odds/state.h"
#include "online/state.h"
#include "rollfiles/state.h"
#include "stats/bankroll/graph.h"
#include "stats/bankroll/state.h"
#include "stats/bets/hand_kinds.h"
#include "stats/bets/state.h"
#include "stats/logs/sessions_log.h"
#include "stats/logs/sessions_stats.h"
#include "stats/logs/state.h"
#include "stats/rolls/state.h"
#include "stats/summary/state.h"
#include "table/draw/bet_drawing.h"
#include "table/draw/stacks.h"
#include "table/draw/state.h"
#include "table/geometry/state.h"
#include "table/geometry/view.h"
#include "table/sprites/sprites.h"
#include "table/sprites/state.h"
#include "table/window/centre_bets.h"
#include "table/window/play_state.h"
#include "table/window/table_state.h"
#include "ui/language.h"
#include "ui/message.h"
#include "ui/state.h"

namespace marlowen {

namespace {

using Kind = RecordKind;

// The kept bytes of the record in hand.
void Kp(RecordStream& s, int cell) {
    s.Keep(cell, GameFileKept[s.record()]);
}
void Kp(RecordStream& s, int first, int last) {
    for (int c = first; c <= last; ++c) Kp(s, c);
}

// A run of `count` values filling records of `kind` from cell 0, `per_record` to a
// record; a run never shares its last record with what follows.
template <class F>
void Run(RecordStream& s, RecordKind kind, int count, int per_record, F&& element) {
    for (int i = 0; i < count; ++i) {
        const int cell = i % per_record;
        if (cell == 0) s.Begin(kind);
        element(cell, i);
        if (cell == per_record - 1 || i == count - 1) s.End();
    }
}

// An open flag's state cell: 1 open and owned, -1 open, 0 closed.
void OpenCell(RecordStream& s, int cell, bool open, bool owned) {
    std::int32_t v = open ? (owned ? 1 : -1) : 0;
    s.Cell(cell, v);
}

// A Long flag stored as -1/0 whose other values the reader mends to `other`.
void StrictFlag(RecordStream& s, int cell, bool& flag, bool other) {
    if (!s.reading()) {
        s.Cell(cell, flag);
        return;
    }
    const std::int32_t v = s.LongAt(cell);
    flag = v == -1 ? true : v == 0 ? false : other;
}

void Clamp(std::int32_t& v, std::int32_t low, std::int32_t high, std::int32_t other) {
    if (v < low || v > high) v = other;
}

void ReadCenterBetOrder(RecordStream& s);

// A seat the file names that is no seat of the table: none.
void MendSeat(std::int32_t& seat) {
    Clamp(seat, 0, 8, 0);
}
// A statistics period outside the five: the window opens on the current session.
void MendPeriod(std::int32_t& period) {
    Clamp(period, kCurrentHand, kAllSessions, kCurrentSession);
}

// The state cell of a window kind that may be open several times: -1 when some are open
// and the one left last was owned by the table window, else the number open. The reader
// keeps the cell as it stands (each window counts itself when it opens).
void StatisticsWindowsCell(RecordStream& s, int cell, const StatsWindowState& windows) {
    if (s.reading()) return Kp(s, cell);
    float v = windows.count != 0 && windows.owned ? -1.0F : static_cast<float>(windows.count);
    s.Cell(cell, v);
}

// The count of open windows of a kind, -1 when one is open and was shown owned by the
// table window.
std::int32_t OwnedOrCount(const StatsWindowState& windows) {
    return windows.count > 0 && windows.owned ? -1 : windows.count;
}

// A window's place in four cells from `cell`: Top, Left, Height, Width.
void PlaceCells(RecordStream& s, int cell, WindowPlace& place) {
    s.Cell(cell, place.top);
    s.Cell(cell + 1, place.left);
    s.Cell(cell + 2, place.height);
    s.Cell(cell + 3, place.width);
}

// A statistics kind's run of record 3: the count (-1 for an owned window while any is
// open), then its place. The count read back is the file's; the windows it reopens
// count themselves again as they load.
void StatsWindowCells(RecordStream& s, int cell, StatsWindowState& windows) {
    std::int32_t state = windows.count != 0 && windows.owned ? -1 : windows.count;
    s.Cell(cell, state);
    if (s.reading()) {
        windows.count = state;
        windows.owned = state < 0;
    }
    PlaceCells(s, cell + 1, windows.place);
}

// The run of a kind whose reader keeps the count cell as it stands (each window counts
// itself when it opens): `count_cell` as the writer gives it, then the place.
void KeptCountCells(RecordStream& s, int cell, std::int32_t count_cell, WindowPlace& place) {
    if (s.reading())
        Kp(s, cell);
    else
        s.Cell(cell, count_cell);
    PlaceCells(s, cell + 1, place);
}

// A kind's layout size and scroll positions in four Long cells from `cell`.
void LayoutCells(RecordStream& s, int cell, StatsWindowState& windows) {
    s.Cell(cell, windows.layout_width);
    s.Cell(cell + 1, windows.layout_height);
    s.Cell(cell + 2, windows.hscroll);
    s.Cell(cell + 3, windows.vscroll);
}

}  // namespace

// Records 2-4, the window layout.
//
//   record 2 (Single): 0 table state | 1-4 table Top Left Height Width | 5-9 DiceRollFiles
//     | 10-12 AutoPlay | 15-19 AutoBet | 20-24 RYON | 25-29 Dice | 30-34 Prop
//     | 35-39 BetPossibilities | 40-47 status box Left 1..8 | 48-55 Top 1..8 | 56-60 Online
//   record 3 (Single): 0-4 Sessions | 5-9 EventsLog | 10-14 Summary | 15-19 Bankroll
//     | 20-24 RollTotals | 25 RollTotalsSplit | 26-30 RollFreqs | 31-35 BetResults
//     | 36-40 BetTrends | 41-45 CheckStacks | 46-50 Hands | 51-55 HotKeys
//     | 56-59 file dialog Top Left Height Width | 60 FileDirListWidth | 61-63 Move
//   record 4 (Single): 0-4 Rolls
// A window's run is its state cell, then Top, Left, Height, Width.
void MapWindowLayout(RecordStream& s) {
    s.Record(Kind::kSingle, [&] {
        s.Cell(0, TableWindowState);  // normal, minimised or maximised
        s.Cell(1, TableWindowTop);
        s.Cell(2, TableWindowLeft);
        s.Cell(3, TableWindowHeight);
        s.Cell(4, TableWindowWidth);
        if (s.reading())
            Kp(s, 5);
        else
            OpenCell(s, 5, DiceRollFilesWindowOpen, DiceRollFilesWindowOwned);
        s.Cell(6, DiceRollFilesWindowTop);
        s.Cell(7, DiceRollFilesWindowLeft);
        s.Cell(8, DiceRollFilesWindowHeight);
        s.Cell(9, DiceRollFilesWindowWidth);
        if (s.reading())
            Kp(s, 10);
        else
            OpenCell(s, 10, AutoPlayWindowOpen, AutoPlayWindowOwned);
        s.Cell(11, AutoPlayWindowTop);
        s.Cell(12, AutoPlayWindowLeft);
        if (s.reading())
            Kp(s, 15);
        else
            OpenCell(s, 15, AutoBetWindowOpen, AutoBetWindowOwned);
        s.Cell(16, AutoBetWindowTop);
        s.Cell(17, AutoBetWindowLeft);
        s.Cell(18, AutoBetWindowHeight);
        s.Cell(19, AutoBetWindowWidth);
        if (s.reading())
            Kp(s, 20);
        else
            OpenCell(s, 20, RYONWindowOpen, false);
        s.Cell(21, RYONWindowTop);
        s.Cell(22, RYONWindowLeft);
        Kp(s, 23, 24);
        if (s.reading())
            Kp(s, 25);
        else
            OpenCell(s, 25, DiceWindowOpen, false);
        s.Cell(26, DiceWindowTop);
        s.Cell(27, DiceWindowLeft);
        s.Cell(28, DiceWindowHeight);
        s.Cell(29, DiceWindowWidth);
        if (s.reading())
            Kp(s, 30);
        else
            OpenCell(s, 30, PropWindowOpen, false);
        s.Cell(31, PropWindowTop);
        s.Cell(32, PropWindowLeft);
        s.Cell(33, PropWindowHeight);
        s.Cell(34, PropWindowWidth);
        StatsWindowCells(s, 35, BetPossibilitiesWindows);
        MapStatusBoxes(s);
        std::int32_t online = OnlineWindowOpen ? -1 : 0;
        if (s.reading())
            Kp(s, 56);
        else
            s.Cell(56, online);
        s.Cell(57, OnlineWindowTop);
        s.Cell(58, OnlineWindowLeft);
        s.Cell(59, OnlineWindowHeight);
        s.Cell(60, OnlineWindowWidth);
    });
    s.Record(Kind::kSingle, [&] {
        if (s.reading())
            Kp(s, 0);
        else
            OpenCell(s, 0, SessionsWindowOpen, SessionsWindowOwned);
        s.Cell(1, SessionsWindowTop);
        s.Cell(2, SessionsWindowLeft);
        s.Cell(3, SessionsWindowHeight);
        s.Cell(4, SessionsWindowWidth);
        if (s.reading())
            Kp(s, 5);
        else
            OpenCell(s, 5, EventsLogWindowOpen, EventsLogWindowOwned);
        s.Cell(6, EventsLogWindowTop);
        s.Cell(7, EventsLogWindowLeft);
        s.Cell(8, EventsLogWindowHeight);
        s.Cell(9, EventsLogWindowWidth);
        StatsWindowCells(s, 10, SummaryWindows);
        // The bankroll (and checkstacks) windows' count cell: the reader reopens one window.
        KeptCountCells(s, 15, OwnedOrCount(BankrollWindows), BankrollWindows.place);
        StatisticsWindowsCell(s, 20, RollTotalsWindows);
        PlaceCells(s, 21, RollTotalsWindows.place);
        s.Cell(25, RollTotalsSplit);
        StatisticsWindowsCell(s, 26, RollFreqsWindows);
        PlaceCells(s, 27, RollFreqsWindows.place);
        StatsWindowCells(s, 31, BetResultsWindows);
        StatsWindowCells(s, 36, BetTrendsWindows);
        KeptCountCells(s, 41, OwnedOrCount(CheckStacksWindows), CheckStacksWindows.place);
        StatsWindowCells(s, 46, HandsWindows);
        if (s.reading()) {
            Kp(s, 51);
        } else {
            OpenCell(s, 51, HotKeysWindowOpen, HotKeysWindowOwned);
        }
        s.Cell(52, HotKeysWindowTop);
        s.Cell(53, HotKeysWindowLeft);
        s.Cell(54, HotKeysWindowHeight);
        s.Cell(55, HotKeysWindowWidth);
        s.Cell(56, FileWindowTop);
        s.Cell(57, FileWindowLeft);
        s.Cell(58, FileWindowHeight);
        s.Cell(59, FileWindowWidth);
        s.Cell(60, FileDirListWidth);
        if (s.reading())
            Kp(s, 61);
        else
            OpenCell(s, 61, MoveWindowOpen, false);  // the move palette's pinned flag
        s.Cell(62, MoveWindowTop);
        s.Cell(63, MoveWindowLeft);
    });
    s.Record(Kind::kSingle, [&] {
        if (s.reading())
            Kp(s, 0);
        else
            OpenCell(s, 0, RollsWindowOpen, RollsWindowOwned);
        PlaceCells(s, 1, RollsWindowPlace);
    });
}

void MapStatusBoxes(RecordStream& s) {
    for (int seat = 1; seat <= 8; ++seat) {
        s.Cell(39 + seat, StatusBoxLeft[seat]);
        s.Cell(47 + seat, StatusBoxTop[seat]);
    }
}

// Record 5 (Long): cell 4v + i holds SavedView(v, i), i = width, angle, X, Y origin.
void MapTableViews(RecordStream& s) {
    s.Record(Kind::kLong, [&] {
        for (int v = 0; v < kSavedViews; ++v)
            for (int i = 0; i < 4; ++i) s.Cell(4 * v + i, SavedView[v][i]);
    });
    if (s.reading()) ClampViewState();
}

// Records 6-11 (Path): the file dialog's folders by kind of file.
void MapRecentFolders(RecordStream& s) {
    for (std::string* folder : {&LastSessionFolder, &LastAutoBetFolder, &LastRollFolder,
                                &LastProbFolder, &LastSessionsLogFolder, &LastEventsLogFolder})
        s.Record(Kind::kPath, [&] { s.Text(*folder); });
}

// Records 12-16 (Path): the online table's texts, record 14 the password protected;
// record 17 (Long): the online settings.
void MapOnlineRecords(RecordStream& s) {
    s.Record(Kind::kPath, [&] { s.Text(OnlineGameName); });
    s.Record(Kind::kPath, [&] { s.Text(OnlineHostName); });
    s.Record(Kind::kPath, [&] {
        std::string stored = s.reading() ? std::string() : ProtectTablePassword(TablePassword);
        s.Text(stored);
        if (s.reading()) TablePassword = RevealTablePassword(stored);
    });
    s.Record(Kind::kPath, [&] { s.Text(LastTableAddress); });
    s.Record(Kind::kPath, [&] { s.Text(OnlineNotes); });
    s.Record(Kind::kLong, [&] {
        s.Cell(0, MinBuyIn);
        s.Cell(1, MaxBuyIn);
        s.Cell(2, LockoutDelay);
        s.Cell(3, RollDelay);
        s.Cell(4, AllowNewClientsToChat);
        s.Cell(5, AllowNewPlayersToAutobet);
        s.Cell(6, ChatFontSize);
        s.Cell(7, ChatFontBold);
        s.Cell(8, ChatFontItalic);
        s.Cell(9, HostColorScheme);
        Kp(s, 10, 11);  // the online status box's Left and Top on the table window
        s.Cell(12, NameAlert);
    });
}

// Record 18 (Long), the game state; record 19 (Long), the roll strip's options.
void MapGameState(RecordStream& s) {
    s.Record(Kind::kLong, [&] {
        s.Cell(0, PlayerCount);
        s.Cell(1, CurrentPlayer);
        s.Cell(2, Shooter);
        s.Cell(3, PreviousShooter);
        s.Cell(4, HandShooter);
        s.Cell(5, PointNumber);
        s.Cell(6, RollPoint);
        s.Cell(7, PreviousRollPoint);
        s.Cell(8, Die1);
        s.Cell(9, Die2);
        s.Cell(10, CongruentialState);
        s.Cell(11, LastSeed);
        s.Cell(12, TableAngle);
        s.Cell(13, TableOriginX);
        s.Cell(14, TableOriginY);
        s.Cell(15, TableWidth);
        s.Cell(18, HotRollerWays);
        s.Cell(19, HotRollerPoints);
        s.Cell(20, ShooterPoints);
        s.Cell(21, RideTheLineWins);
        s.Cell(22, SmallTallMask);
        s.Cell(23, FourRollsCount);
        s.Cell(24, FireMask);
        for (int t = 2; t <= 12; ++t) s.Cell(23 + t, RepeaterCount[t]);
        s.Cell(36, AutoPlaySeats);
        s.Cell(37, SummarySeats);
        s.Cell(38, BetResultsSeats);
        s.Cell(39, CheckStacksSeat);
        s.Cell(40, BankrollPageSeat);
        s.Cell(41, BankrollSeat);
        s.Cell(42, EditorSeat);
        s.Cell(43, SessionsSeat);
        s.Cell(44, HandsSeats);
        s.Cell(45, BetTrendsSeat);
        for (int seat = 0; seat <= 8; ++seat) s.Cell(46 + seat, SeatColor[seat]);
        s.Cell(55, ColorPalFlags);
        StrictFlag(s, 56, PreserveCheckstacks, false);
        StrictFlag(s, 57, PreservePrevSessions, true);
        StrictFlag(s, 58, PreserveSessionsLogs, true);
        StrictFlag(s, 59, PreserveAutoBets, true);
        StrictFlag(s, 60, PreserveDiceRollFile, true);
        // The file keeps the mode as a flag (-1 continue); in memory it is 0 or 1.
        std::int32_t continue_file = NewRollFileMode != 0 ? -1 : 0;
        s.Cell(61, continue_file);
        if (s.reading()) NewRollFileMode = continue_file == -1 ? 1 : 0;
    });
    if (s.reading()) {
        // Values no play leaves behind go back to the new game's: no seat, the puck off,
        // the dice of a new table.
        for (std::int32_t* seat :
             {&CurrentPlayer, &Shooter, &PreviousShooter, &HandShooter, &CheckStacksSeat,
              &BankrollPageSeat, &BankrollSeat, &EditorSeat, &SessionsSeat, &BetTrendsSeat})
            MendSeat(*seat);
        if (PointNumber != 0 && (PointNumber < 4 || PointNumber > 10 || PointNumber == 7))
            PointNumber = 0;
        Clamp(RollPoint, 0, 10, 0);
        Clamp(PreviousRollPoint, 0, 10, 0);
        Clamp(Die1, 0, 6, 3);
        Clamp(Die2, 0, 6, 4);
        DiceTotal = Die1 + Die2;
        ClampViewState();  // the view within what the table draws; trig and scale again
    }
    s.Record(Kind::kLong, [&] {
        s.Cell(0, RollStripReserved);
        s.Cell(1, RollsStartCorner);
        s.Cell(2, RollsDirection);
        s.Cell(3, RollsRows);
        s.Cell(4, RollsColumns);
        s.Cell(5, RollsDisplayFlags);
        s.Cell(6, RollsFontSize);
        s.Cell(7, RollsScrollWholeLines);
        for (int k = 0; k < 7; ++k) s.Cell(8 + k, RollsColor[k]);
        s.Cell(15, RollsLocation);
        if (s.reading()) Clamp(RollsStartCorner, 0, 3, 0);
    });
}

// Record 26 (Long), the events log's options; 27 (Currency), general settings;
// 28 (Currency), the table rules.
void MapSettingsAndRules(RecordStream& s) {
    s.Record(Kind::kLong, [&] {
        s.Cell(0, EventsLogOn);
        s.Cell(1, ClearLogOnNewSession);
        s.Cell(2, KeepLatestRollOnTop);
        s.Cell(3, EventsLogFontSize);
        s.Cell(4, EventsLogBold);
        s.Cell(5, EventsLogItalic);
        s.Cell(6, LogBetsWon);
        s.Cell(7, LogBetsLost);
        s.Cell(8, LogBetChanges);
        s.Cell(9, LogCheckStackChanges);
        s.Cell(10, LogPassesMisses);
        s.Cell(11, LogShooterChanges);
        s.Cell(12, LogBankrollChanges);
        s.Cell(13, LogRolls);
    });
    s.Record(Kind::kCurrency, [&] {
        s.Cell(0, UiLanguage);
        s.Cell(1, ConfigurePage);
        // A selection the reader would refuse goes out as the first denomination.
        std::int32_t chip = s.reading() || ChipSelectionValid(ChipSelection) ? ChipSelection : 1;
        s.Cell(2, chip);
        // One the table cannot hold goes back to the first denomination, as the writer
        // writes it.
        if (s.reading()) ChipSelection = ChipSelectionValid(chip) ? chip : 1;
        s.Cell(3, CheckStyle);
        s.Cell(4, DiceStyle);
        s.Cell(5, DiceAction);
        s.Cell(6, RollsPerHour);
        s.Cell(7, UseCentsSymbol);
        s.Cell(8, AutoArrangeChecks);
        s.Cell(9, VoiceIndex);
        s.Cell(10, DiceSoundIndex);
        s.Cell(11, CheckSoundIndex);
        s.Cell(12, WinSoundIndex);
        s.Cell(13, AutoBetSoundOff);
        s.Cell(14, SoundOff);
        s.Cell(15, NotifyFlags);
        s.Cell(16, PrintColorPositive);
        s.Cell(17, PrintColorNegative);
        s.Cell(18, PrintColorFor);
        s.Cell(19, SnapMouse);
        std::int32_t rng = RngKind;
        s.Cell(20, rng);
        s.Cell(21, UserSeed);
        s.Cell(22, ReseedNewSessions);
        s.Cell(23, FontSize);
        s.Cell(24, InfoTipLevel);
        s.Cell(25, ProbabilityActive);
        s.Cell(26, ProbabilityDisplay);
        s.Cell(27, RollsOutOfN);
        if (s.reading()) {
            Clamp(UiLanguage, 0, 5, 0);
            SetStickmanSounds();
            SelectRandomGenerator(rng);
            FontSize = std::min(13, std::max(9, FontSize));
            // The configuration window keeps the roll rate above 0; only a file brings 0.
            if (RollsPerHour <= Money()) RollsPerHour = Money::Units(120);
            Clamp(InfoTipLevel, 0, 4, 0);
            Clamp(CheckStyle, 1, 8, 1);  // as the check set picker mends it
            Clamp(DiceStyle, 1, 5, 1);
        }
    });
    s.Record(Kind::kCurrency, [&] {
        s.Cell(0, MinPlacardBet);
        s.Cell(1, MinPlacardPropBet);
        s.Cell(2, MaxPlacardBet);
        s.Cell(3, MaxPropBetPayoff);
        s.Cell(4, MaxOddsBet);
        s.Cell(5, OddsAllowed410);
        s.Cell(6, OddsAllowed59);
        s.Cell(7, OddsAllowed68);
        s.Cell(8, OddsMethod);
        s.Cell(9, BarNumber);
        s.Cell(10, LayVigRate);
        s.Cell(11, LayVigRounding);
        s.Cell(12, ChargeAllLayBets);
        s.Cell(13, BuyVigRate);
        s.Cell(14, BuyVigRounding);
        s.Cell(15, ChargeAllBuyBets);
        s.Cell(16, AllowPutBets);
        s.Cell(17, ShooterBetRule);
        s.Cell(18, CornerBetOption);
        s.Cell(19, ReturnAbandonedBets);
        if (s.reading()) {
            ReadCenterBetOrder(s);
        } else {
            for (int p = 1; p <= 5; ++p) s.Cell(19 + p, CenterBetOrder[0][p]);
        }
        s.Cell(25, HopBetsAsDice);
        s.Cell(26, PropVScroll);
        s.Cell(27, PropHScroll);
        if (s.reading()) {
            Clamp(OddsMethod, 0, 5, 0);
            // The configuration page shows any other barred number as "Bar 12", the
            // drawing any other corner option as no corner bets.
            Clamp(BarNumber, 2, 12, 12);
            Clamp(ShooterBetRule, 0, 2, 1);
            if (!CornerBetOptionValid(CornerBetOption)) CornerBetOption = 0;
        }
    });
}

namespace {
// The centre-bet order keeps positions 1..5; position 6 is the one group of 1..6 that
// they leave out, so an order that was saved comes back whole and any other gives the
// default order.
void ReadCenterBetOrder(RecordStream& s) {
    for (auto& half : CenterBetOrder)
        for (auto& v : half) v = 0;
    bool used[7] = {};
    for (int p = 1; p <= 6; ++p) {
        std::int32_t group = 0;
        if (p <= 5) {
            // Each cell as its whole part, rounded down (in 64 bits: any stored value).
            const std::int64_t raw =
                ReadLE(s.bytes().data() + 8 * static_cast<std::size_t>(19 + p), 8);
            const std::int64_t whole = raw / Money::kScale - (raw % Money::kScale < 0 ? 1 : 0);
            group = whole >= 1 && whole <= 6 ? static_cast<std::int32_t>(whole) : 0;
            if (group < 1 || group > 6) group = 0;
        } else {
            for (int g = 1; g <= 6; ++g)
                if (!used[g]) group = g;
        }
        if (group == 0 || used[group]) {
            for (int q = 1; q <= 6; ++q) CenterBetOrder[0][q] = CenterBetOrder[1][q] = q;
            InitCenterBetRotation();
            return;
        }
        used[group] = true;
        CenterBetOrder[0][p] = group;
    }
    for (int p = 1; p <= 6; ++p) CenterBetOrder[1][CenterBetOrder[0][p]] = p;
}
}  // namespace

// Records 29-459, the table-wide sections.
void MapTableWide(RecordStream& s) {
    // 29-32 (Long): BetEarnsComps(0..199), 64 to a record.
    Run(s, Kind::kLong, kKindSlots, 64, [&](int c, int b) { s.Cell(c, BetEarnsComps[b]); });

    // 33 (Currency): miscellaneous settings.
    s.Record(Kind::kCurrency, [&] {
        s.Cell(0, CompBasis);
        s.Cell(1, CompsUseTrueProbs);
        s.Cell(2, CompRate);
        s.Cell(3, CountZeroOutcomes);
        s.Cell(4, ShowMiscData);
        s.Cell(5, AdvantageScroll);
        s.Cell(6, PayoffsScroll);
        s.Cell(7, AllowPennyPayoffs);
        s.Cell(8, HotButtonWidth);
        s.Cell(9, HotButtonAlign);
        for (int k = 1; k <= 5; ++k) s.Cell(9 + k, CheckValue[k]);
        if (s.reading()) {
            // Small under 130, else large; the first start's width (104 exactly, saved
            // before any size was chosen) stays, so a game saved then keeps its buttons.
            if (HotButtonWidth != 104) HotButtonWidth = HotButtonWidth < 130 ? 90 : 130;
            for (int k = 1; k <= 5; ++k) {
                if (CheckValue[k] <= Money()) {
                    SetDefaultDenominations();
                    break;
                }
            }
        }
    });

    // 34-62 (Currency): the payoff tables, columns 1..3 one after the other, 32 to a
    // record, each table from a new record.
    auto table = [&](PayoffRow* rows, int first, int last) {
        const int n = last - first + 1;
        Run(s, Kind::kCurrency, 3 * n, 32,
            [&](int c, int i) { s.Cell(c, rows[first + i % n][1 + i / n]); });
    };
    table(Payoff, 0, 199);
    table(SevenPoint7Payoff, 1, 2);
    table(MidwayPayoff, 1, 5);
    table(HotRollerPayoff, 1, 7);
    table(SharpShooterPayoff, 1, 11);
    table(RideTheLinePayoff, 1, 12);
    table(FirePayoff, 1, 6);
    table(FieldPayoff, 1, 21);

    // 63 (Long): TableColor(0..48); 64: TableTexture(0..4), SpotlightLevel.
    s.Record(Kind::kLong, [&] {
        for (int k = 0; k < kTableColors; ++k) s.Cell(k, TableColor[k]);
    });
    if (s.reading()) SetHighlightColors();
    s.Record(Kind::kLong, [&] {
        for (int k = 0; k < 5; ++k) s.Cell(k, TableTexture[k]);
        s.Cell(5, SpotlightLevel);
        if (s.reading()) Clamp(SpotlightLevel, 0, 3, 1);
    });

    // 65-68 (Long): the house's come-out working defaults WorkOnComeOut(0, 0..199).
    Run(s, Kind::kLong, kKindSlots, 64, [&](int c, int b) { s.Cell(c, WorkOnComeOut[0][b]); });

    // 69-132: RollStats(scope, event), scope outer; 133-135: RollsSinceEvent, 32 a record;
    // 136-418: EventGaps(1..90, 0..200), event outer.
    Run(s, Kind::kLong, kScopes * kRollEvents, 64,
        [&](int c, int i) { s.Cell(c, RollStats[i / kRollEvents][i % kRollEvents]); });
    Run(s, Kind::kLong, kRollEvents, 32, [&](int c, int e) { s.Cell(c, RollsSinceEvent[e]); });
    Run(s, Kind::kLong, 90 * 201, 64,
        [&](int c, int i) { s.Cell(c, EventGaps[1 + i / 201][i % 201]); });

    // 419-442: HandsByTotal(scope, total 2..12, kind 1..3), kind innermost.
    Run(s, Kind::kLong, kScopes * 11 * 3, 64,
        [&](int c, int i) { s.Cell(c, HandsByTotal[i / 33][2 + (i / 3) % 11][1 + i % 3]); });

    // 443-448: the hand records by scope.
    for (std::int32_t* by_scope : {HandCount, RollsSeen, MostRollsInHand, MostComeOutRollsInHand,
                                   MostPassesInHand, MostMissesInHand})
        s.Record(Kind::kLong, [&] {
            for (int scope = 0; scope < kScopes; ++scope) s.Cell(scope, by_scope[scope]);
        });

    // 449 (Long): the roll totals window.
    s.Record(Kind::kLong, [&] {
        s.Cell(0, RollTotalsDisplay);
        s.Cell(1, RollTotalsBackColor);
        s.Cell(2, RollTotalsWindows.layout_width);
        s.Cell(3, RollTotalsWindows.layout_height);
        s.Cell(4, RollTotalsItems);
        s.Cell(5, RollTotalsWindows.hscroll);
        s.Cell(6, RollTotalsWindows.vscroll);
        s.Cell(7, RollTotalsShowSkew);
        s.Cell(8, RollTotalsPeriod);
        s.Cell(9, RollTotalsSeats);
        if (s.reading() && RollTotalsBarColor.empty()) RollTotalsBarColor.resize(1);
        for (int c = 0; c < 36; ++c) {
            std::int32_t colour =
                RollTotalsBarColor.empty() ? 0 : RollTotalsBarColor[0][static_cast<std::size_t>(c)];
            s.Cell(10 + c, colour);
            if (s.reading()) RollTotalsBarColor[0][static_cast<std::size_t>(c)] = colour;
        }
        if (s.reading()) MendPeriod(RollTotalsPeriod);
    });

    // 450 (Long): bet results, hands, summary, bet trends and bet possibilities.
    s.Record(Kind::kLong, [&] {
        s.Cell(0, BetResultsPeriod);
        LayoutCells(s, 1, BetResultsWindows);
        s.Cell(5, HandComeOutRolls);
        s.Cell(6, HandPasses);
        s.Cell(7, HandMisses);
        s.Cell(8, HandsUnits);
        s.Cell(9, HandsPeriod);
        LayoutCells(s, 10, HandsWindows);
        s.Cell(14, SummaryPeriod);
        LayoutCells(s, 15, SummaryWindows);
        s.Cell(19, BetTrendsWindows.vscroll);
        s.Cell(20, BetPossibilitiesSeats);
        LayoutCells(s, 21, BetPossibilitiesWindows);
        s.Cell(25, BetPossItems);
        s.Cell(26, BetPossBackColor);
        if (s.reading()) {
            // Seats 1..8 only; a layout a scroll bar cannot span, or a scroll value off the
            // bars' first range, starts afresh; a colour beyond RGB is black. Display bits
            // the window does not know are kept for the next writer.
            BetPossibilitiesSeats &= 0x1FE;
            Clamp(BetPossibilitiesWindows.layout_width, 0, 32767, 0);
            Clamp(BetPossibilitiesWindows.layout_height, 0, 32767, 0);
            Clamp(BetPossibilitiesWindows.hscroll, 0, 5000, 0);
            Clamp(BetPossibilitiesWindows.vscroll, 0, 2000, 0);
            Clamp(BetPossBackColor, 0, 0xFFFFFF, 0);
            MendPeriod(BetResultsPeriod);
            MendPeriod(HandsPeriod);
            MendPeriod(SummaryPeriod);
        }
    });

    // 451 (Text): BetResultsSelection, taken back untrimmed.
    s.Record(Kind::kText, [&] { s.Text(BetResultsSelection, TextTrim::kNone); });

    // 452 (Long): the table window, checkstacks, roll frequencies, sessions, dice roll
    // file and bankroll graph.
    s.Record(Kind::kLong, [&] {
        s.Cell(0, TableAutoSize);
        s.Cell(1, KeyInBetAmounts);
        s.Cell(2, DisplayBetAmounts);
        std::int32_t entry_kind = static_cast<std::int32_t>(LeadingNumber(TableEntryBox.Tag));
        if (!s.reading() && !KeyInBoxSlotValid(entry_kind)) entry_kind = 1;
        s.Cell(4, entry_kind);
        s.Cell(5, LayoutVariant);
        s.Cell(6, StatusBoxAlign);
        s.Cell(7, StatusBoxSize);
        s.Cell(8, CheckStacksShowZero);
        s.Cell(9, CheckStacksWindows.vscroll);
        s.Cell(10, CheckStacksProportional);
        s.Cell(11, CheckStacksFontSize);
        s.Cell(12, CheckStacksItalic);
        s.Cell(13, CheckStacksBold);
        s.Cell(14, RollFreqsEvent);
        LayoutCells(s, 15, RollFreqsWindows);
        s.Cell(19, RollFreqsShowSkew);
        s.Cell(20, SessionsInclude);
        s.Cell(21, SessionsStat);
        s.Cell(22, SessionsBarWidth);
        s.Cell(23, RecorderState);
        s.Cell(24, RollFileEntryMode);
        s.Cell(25, RollFileAutoScroll);
        s.Cell(26, RollFileDisplay);
        s.Cell(27, RollFileRollsPerRow);
        s.Cell(28, RollFileFontSize);
        s.Cell(29, RollFilePrintFontSize);
        s.Cell(30, RollFileNextRoll);
        s.Cell(31, RollFileLastRoll);
        s.Cell(32, RollFileHideNext);
        s.Cell(33, BankrollRingPos);
        s.Cell(34, BankrollGraphAutoPrint);  // never taken back: the reader turns it off
        s.Cell(35, BankrollGraphRefLines);
        s.Cell(36, BankrollGraphBackColor);
        s.Cell(37, BankrollGraphPlotType);
        s.Cell(38, BankrollGraphAdjust);
        s.Cell(39, BankrollGraphStyle);
        s.Cell(40, BankrollGraphGridLines);
        s.Cell(41, BankrollGraphShowAverage);
        s.Cell(42, BankrollGraphAverageRolls);
        s.Cell(43, HyperDriveThrottle);
        s.Cell(44, BankrollGraphThickness);
        s.Cell(45, BankrollGraphPlotColor);
        s.Cell(46, BankrollGraphRefColor1);
        s.Cell(47, BankrollGraphRefColor2);
        s.Cell(48, BankrollGraphRefColor3);
        s.Cell(49, BankrollGraphRefColor4);
        if (s.reading()) {
            TableEntryBox.Tag = std::to_string(KeyInBoxSlotValid(entry_kind) ? entry_kind : 1);
            Clamp(StatusBoxSize, 0, 4, 2);
            Clamp(LayoutVariant, 1, 6, 1);
            Clamp(RecorderState, kRecorderOff, kRecorderPlayback, kRecorderOff);
            Clamp(BankrollRingPos, 0, 1050, 0);
            Clamp(HyperDriveThrottle, 0, 12, 12);
            RollFileAnchor = RollFileNextRoll;
            BankrollGraphAutoPrint = false;
        }
    });

    // 453 (Long): the roll-your-own pad.
    s.Record(Kind::kLong, [&] {
        s.Cell(0, RYONOptions);
        for (int k = 0; k < 36; ++k) s.Cell(1 + k, RYONButtonColor[k]);
    });

    // 454 (Text): RollFileOutputFormat, trailing spaces removed.
    s.Record(Kind::kText, [&] { s.Text(RollFileOutputFormat, TextTrim::kTrailing); });

    // 455 (Long): the script editor and the players' script permissions.
    s.Record(Kind::kLong, [&] {
        s.Cell(0, ShowSteps);
        Kp(s, 1);  // ShowLineNumbers
        s.Cell(2, ShowSyntaxLists);
        s.Cell(3, AutoIndent);
        s.Cell(4, EditorHighlight);
        Kp(s, 5, 7);  // EditorItalic, EditorBold, EditorFontSize
        s.Cell(8, AutoBetActive[0]);
        for (int seat = 1; seat <= 8; ++seat) {
            s.Cell(9 + seat, AllowNewSession[seat]);
            s.Cell(17 + seat, AllowActForOthers[seat]);
            s.Cell(25 + seat, AllowFileActions[seat]);
        }
    });

    // 456 (Currency): the bankroll graph's scales and the Auto-Roll values.
    s.Record(Kind::kCurrency, [&] {
        s.Cell(0, BankrollGraphScale);
        s.Cell(1, BankrollGraphBaseScale);
        s.Cell(2, BankrollGraphOrigin);
        s.Cell(3, AutoRollDelay);
        s.Cell(4, AutoStopRolls);
        if (s.reading()) {
            const Money top = Money::Units(100000);
            if (BankrollGraphScale <= Money()) BankrollGraphScale = Money::FromRaw(2000);
            if (BankrollGraphScale > top) BankrollGraphScale = top;
            if (!(BankrollGraphBaseScale > Money() && BankrollGraphBaseScale <= top))
                BankrollGraphBaseScale = BankrollGraphScale;
            // A scale off the ladder could never climb it: the nearest rung.
            BankrollGraphScale = SnapScaleToLadder(BankrollGraphScale);
            BankrollGraphBaseScale = SnapScaleToLadder(BankrollGraphBaseScale);
            AutoRollDelay = std::min(Money::Units(300), std::max(Money(), AutoRollDelay));
        }
    });

    // 457 (Long): RollFileHighlight(r, c) in cell 6(r - 1) + c.
    s.Record(Kind::kLong, [&] {
        for (int d1 = 1; d1 <= 6; ++d1)
            for (int d2 = 1; d2 <= 6; ++d2) s.Cell(6 * (d1 - 1) + d2, RollFileHighlight[d1][d2]);
        if (s.reading()) {
            std::int32_t any = 0;
            for (int d1 = 1; d1 <= 6; ++d1)
                for (int d2 = 1; d2 <= 6; ++d2) any |= RollFileHighlight[d1][d2] != 0 ? -1 : 0;
            RollFileHighlight[0][0] = any;
        }
    });

    // 458, 459 (Long): RollFileColors(0, k) and (1, k).
    for (auto& colours : RollFileColors)
        s.Record(Kind::kLong, [&] {
            for (int k = 0; k < 36; ++k) s.Cell(k, colours[k]);
        });
}

// One seat block, B its first record:
//   B        Currency  0 seat | 1 TotalOnTable | 2 AutoBetActive | 3 PrevAutoBetActive
//                      | 4-7 RailStackMap(1..4)
//   B+1..4   Path      name; script file + stamp; script output; sessions log
//   B+5      Currency  SeatSettings
//   B+6..35  Currency  Bets, BetsAtRoll (slot 0 BankrollAtRoll), PrevBets (slot 0
//                      PrevBankroll): 300 slots each, 32 a record
//   B+36..42 Currency  EstablishedAmount(0..199)
//   B+43     Currency  1-6 LayVigHeld, 7-12 BuyVigHeld
//   B+44..56 Long      BetTrend, plane 0 then 1, 32 a record
//   B+57..64 Long      WorkOnComeOut, BetWorkingState, 64 a record
//   B+65..164 Text     CheckStackName(0..99)
//   B+165..197 Currency BankrollRing(0..1050)
//   B+198..761 Currency BetDecidedStats, BetWonStats, BetLostStats of the seat's scopes
//   B+762    Currency  ComeTravelHandle; B+763 ComeTravelAmount
//   B+764..771 Currency BeginBankroll, Bankroll, HighBankroll, LowBankroll (0..44)
//   B+772    Currency  the remembered adjustments
void MapSeatBlock(RecordStream& s, std::int32_t seat, SeatSideFiles& side_files) {
    s.Record(Kind::kCurrency, [&] {
        std::int32_t number = seat;
        s.Cell(0, number);
        s.Cell(1, TotalOnTable[seat]);
        s.Cell(2, AutoBetActive[seat]);
        s.Cell(3, PrevAutoBetActive[seat]);
        for (int k = 1; k <= 4; ++k) {
            s.Cell(3 + k, RailStackMap[seat][k]);
            // A spot that names no checkstack shows none.
            if (s.reading() && RailStackMap[seat][k] != 0 &&
                (RailStackMap[seat][k] < kCheckStackBase || RailStackMap[seat][k] >= kBetSlots))
                RailStackMap[seat][k] = 0;
        }
    });
    s.Record(Kind::kPath, [&] { s.Text(PlayerName[seat]); });
    s.Record(Kind::kPath, [&] { side_files.Script(s, seat); });
    s.Record(Kind::kPath, [&] { s.Text(AutoBetOutputPath[seat]); });
    s.Record(Kind::kPath, [&] { side_files.SessionsLog(s, seat); });
    s.Record(Kind::kCurrency, [&] {
        s.Cell(0, AllowNegativeBankroll[seat - 1]);
        s.Cell(1, BankrollInitType[seat - 1]);
        s.Cell(2, BankrollInitAmount[seat - 1]);
        s.Cell(3, AtmAmount);
        s.Cell(4, BankrollSum[seat]);
        s.Cell(5, Invested[seat]);
        s.Cell(6, AutoAdjustMode[seat]);
        s.Cell(7, AutoTakeFullOdds[seat]);
        s.Cell(8, AutoLayFullOdds[seat]);
        s.Cell(9, AutoDownPlaceBets[seat]);
        s.Cell(10, AutoPassDice[seat]);
        s.Cell(11, WinningBetHandling[seat]);
        s.Cell(12, LosingBetHandling[seat]);
        s.Cell(13, LayBias[seat]);
        s.Cell(14, PlaceBias[seat]);
        s.Cell(15, DoBias[seat]);
        s.Cell(16, DontBias[seat]);
    });
    auto money_run = [&](Money* values, int count) {
        Run(s, Kind::kCurrency, count, 32, [&](int c, int i) { s.Cell(c, values[i]); });
    };
    if (s.reading()) {
        NoteAllBetsChanged();
        ForgetHandKinds();
    }
    money_run(Bets[seat], kBetSlots);
    if (!s.reading()) BetsAtRoll[seat][0] = BankrollAtRoll[seat];
    money_run(BetsAtRoll[seat], kBetSlots);
    if (!s.reading()) PrevBets[seat][0] = PrevBankroll[seat];
    money_run(PrevBets[seat], kBetSlots);
    if (s.reading()) {
        BankrollAtRoll[seat] = BetsAtRoll[seat][0];
        PrevBankroll[seat] = PrevBets[seat][0];
    }
    money_run(EstablishedAmount[seat], kKindSlots);
    s.Record(Kind::kCurrency, [&] {
        for (int n = 0; n < 6; ++n) {
            s.Cell(1 + n, LayVigHeld[seat][n]);
            s.Cell(7 + n, BuyVigHeld[seat][n]);
        }
    });
    Run(s, Kind::kLong, 2 * kKindSlots, 32,
        [&](int c, int i) { s.Cell(c, BetTrend[seat][i % kKindSlots][i / kKindSlots]); });
    Run(s, Kind::kLong, kKindSlots, 64, [&](int c, int b) { s.Cell(c, WorkOnComeOut[seat][b]); });
    // The working states of the seats read before this one pass through the reset rule
    // once more; this block's stand as stored.
    if (s.reading()) ResetBetWorkingStatus();
    Run(s, Kind::kLong, kKindSlots, 64, [&](int c, int b) { s.Cell(c, BetWorkingState[seat][b]); });
    for (int k = 0; k < kCheckStacks; ++k)
        s.Record(Kind::kText, [&] { s.Text(CheckStackName[seat][k], TextTrim::kTrailing); });
    money_run(BankrollRing[seat], kRingSize);
    for (auto* stats : {BetDecidedStats, BetWonStats, BetLostStats}) {
        Run(s, Kind::kCurrency, kStatPeriods * kKindSlots * 6, 32, [&](int c, int i) {
            const int p = i / (kKindSlots * 6);
            s.Cell(c, stats[Scope(p, seat)][(i / 6) % kKindSlots][1 + i % 6]);
        });
    }
    s.Record(Kind::kCurrency, [&] {
        for (int p = 0; p < kStatPeriods; ++p)
            for (int n = 0; n < 6; ++n) s.Cell(6 * p + n, ComeTravelHandle[Scope(p, seat)][n]);
    });
    s.Record(Kind::kCurrency, [&] {
        for (int n = 0; n < 6; ++n) s.Cell(1 + n, ComeTravelAmount[seat][n]);
    });
    for (Money* table : {BeginBankroll, Bankroll, HighBankroll, LowBankroll})
        money_run(table, kScopes);
    s.Record(Kind::kCurrency, [&] {
        static constexpr int kStoredOperators[4] = {0, 2, 4, 5};
        for (int i = 0; i < 4; ++i) s.Cell(i, AdjustOperator[seat][kStoredOperators[i]]);
        for (int k = 0; k < 8; ++k) s.Cell(4 + k, AdjustAmount[seat][k]);
        for (int k = 0; k < 6; ++k) s.Cell(12 + k, AdjustUnits[seat][k]);
        if (!s.reading()) return;
        if (AdjustAmount[seat][0] < Money()) AdjustAmount[seat][0] = -AdjustAmount[seat][0];
        for (int k = 0; k < 8; ++k) {
            Clamp(AdjustOperator[seat][k], 0, 3, 0);
            if (AdjustAmount[seat][k] < Money()) AdjustAmount[seat][k] = Money();
            if (AdjustUnits[seat][k] < Money() || AdjustUnits[seat][k] > Money::Units(6))
                AdjustUnits[seat][k] = Money();
        }
    });
}

// The chip-drop log: a Long record with the count, then 25 entries (seat, bet,
// denomination index, x, y) to an Integer record, cells 5e..5e+4.
void MapChipDropLog(RecordStream& s) {
    s.Record(Kind::kLong, [&] { s.Cell(0, ChipDropCount); });
    Run(s, Kind::kInteger, 5 * ChipDropCount, 5 * kChipDropsPerRecord,
        [&](int c, int i) { s.Cell(c, ChipDropLog[1 + i / 5][i % 5]); });
}

}  // namespace marlowen
