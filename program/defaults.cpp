#include "game/defaults.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <new>
#include <string>
#include <system_error>
#include <utility>

#include "autobet/editor/state.h"
#include "autobet/runtime/state.h"
#include "autoplay/state.h"
#include "base/errors.h"
#include "base/helpers.h"
#include "betposs/state.h"
#include "bets/odds.h"
#include "bets/payoff.h"
#include "bets/state.h"
#include "bets/working.h"
#include "config/pages/state.h"
#include "dice/rng.h"
#include "dice/state.h"
#include "files/state.h"
#include "game/bet_kinds.h"
#include "game/events_log.h"
#include "game/file_numbers.h"
#include "game/program_copy.h"
#include "game/shutdown.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "odds/state.h"
#include "online/state.h"
#include "rollfiles/state.h"
#include "stats/bankroll/state.h"
#include "stats/bets/state.h"
#include "stats/logs/sessions_stats.h"
#include "stats/logs/state.h"
#include "stats/rolls/state.h"
#include "stats/summary/state.h"
#include "table/draw/bet_drawing.h"
#include "table/draw/colors.h"
#include "table/draw/state.h"
#include "table/geometry/state.h"
#include "table/sprites/sprites.h"
#include "table/sprites/state.h"
#include "table/window/table_state.h"
#include "ui/language.h"
#include "ui/message.h"
#include "ui/state.h"

namespace marlowen {
namespace {

constexpr auto& Rgb = RgbValue;

// The start-up error question. True when the user goes on; otherwise every file is
// closed and every window unloaded, and start-up must end.
bool ContinueAfterError(const std::string& description, int number) {
    RecordStartupError(description, number, "SetDefaultGame");
    // So that the box can be drawn whatever step failed.
    FontSize = 11;
    TableColor[47] = Rgb(221, 221, 221);
    FormBack2TextColor = 0;
    MsgText = "The following error occurred while initilizing Marlowen.\r\r" + LastError +
              "\r\rWould you like to continue initialization?\r";
    MsgTitle = "Notice";
    MsgStyleFlags = MsgStyle::ButtonYes + MsgStyle::ButtonNo + MsgStyle::IconStop;
    ShowMessage(1);
    if (MsgResult == MsgResultCode::Yes) return true;
    CloseAllAndUnload();
    return false;
}

bool ContinueAfterError(const std::error_code& error) {
    const FileError e = DescribeFileError(error);
    return ContinueAfterError(e.description, e.number);
}

std::int32_t TableWindowWidth() {
    return Windows().TableWindowWidth();
}
std::int32_t TableWindowTop() {
    return Windows().TableWindowTop();
}

// Folders of the file dialog.
void DefaultFileFolders() {
    for (std::string* folder : {&LastSessionFolder, &LastAutoBetFolder, &LastRollFolder,
                                &LastProbFolder, &LastSessionsLogFolder, &LastEventsLogFolder})
        *folder = AppPath;
}

// Interface.
void DefaultInterface() {
    UiLanguage = 0;
    FontSize = 11;
}

// Seats and game state.
void DefaultSeatsAndHand() {
    PlayerCount = 0;
    CurrentPlayer = 0;
    Shooter = 0;
    PreviousShooter = 0;
    HandShooter = 0;
    PointNumber = 0;
    RollPoint = 0;
    PreviousRollPoint = 0;
}

// Table view.
void DefaultTableView() {
    TableAngle = 0;
    TableOriginX = 0;
    TableOriginY = 0;
    TableAutoSize = true;
}
void CheckAutoSizeItem() {
    Windows().CheckAutoSize();
}

// Chips placed and side-bet progress.
void ClearChipsAndSideBetCounts() {
    std::fill(&ChipDropLog[0][0],
              &ChipDropLog[0][0] + sizeof ChipDropLog / sizeof ChipDropLog[0][0], 0);
    ChipDropCount = 0;
    HotRollerWays = 0;
    HotRollerPoints = 0;
    ShooterPoints = 0;
    RideTheLineWins = 0;
    SmallTallMask = 0;
    FourRollsCount = 0;
    FireMask = 0;
    for (int t = 2; t <= 12; ++t) RepeaterCount[t] = 0;
}

// Seats 1 to 8, with untitled scripts.
void FreeEverySeat() {
    for (int seat = 1; seat <= 8; ++seat) {
        PlayerName[seat].clear();
        AutoBetFilePath[seat].clear();
    }
}

// New Session dialog.
void DefaultNewSessionChoices() {
    PreserveCheckstacks = false;
    PreservePrevSessions = true;
    PreserveSessionsLogs = true;
    PreserveAutoBets = true;
    PreserveDiceRollFile = true;
    NewRollFileMode = 0;
}

// Online.
void DefaultOnlineSettings() {
    OnlineGameName = "Marlowen Online";
    OnlineHostName = "Host";
    TablePassword.clear();
    LastTableAddress.clear();
    OnlineNotes.clear();
    MinBuyIn = Money::Units(-9'999'999);
    MaxBuyIn = Money::Units(9'999'999);
    LockoutDelay = 8;
    RollDelay = 2;
    AllowNewClientsToChat = true;
    AllowNewPlayersToAutobet = true;
    HostColorScheme = false;
    ChatFontSize = FontSize;
    ChatFontBold = false;
    ChatFontItalic = false;
    // The lobby on this machine, the table port, and no links until they are set.
    LobbyHost = "127.0.0.1";
    LobbyPort = 15151;
    TablePort = 15152;
    SiteLink.clear();
    FilesLink.clear();
    OnlineWindowLeft = OnlineWindowTop = OnlineWindowWidth = OnlineWindowHeight = 0;
}
void CentreOnlineStatus() {
    Windows().CenterOnlineStatus();
}
void NoNameAlert() {
    NameAlert = false;
}

// A step's file that failed, named in the start-up question.
struct FileStepError : std::system_error {
    FileStepError(std::error_code error, std::string file)
        : std::system_error(error), path(std::move(file)) {}
    std::string path;
};

// An empty roll history, open as file 8 with one-byte records: the old file is closed
// and deleted, then opened again empty. One cause gives one question: an old file that
// cannot be deleted is emptied by the opening all the same, so only the opening that
// fails (a read-only folder or file system) is asked about, with the file's name.
void NameRollHistory() {
    RollHistoryPath = CopyFolder() + "current roll history.rol";
}
void CloseOldRollHistory() {
    if (std::error_code error = CloseRollHistory()) {
        const FileError f = DescribeFileError(error);
        RecordError(f.description, f.number, "SetDefaultGame");
    }
}
void OpenEmptyRollHistory() {
    if (std::error_code error = OpenFileNumber(kRollHistoryFile, RollHistoryPath, true))
        throw FileStepError(error, RollHistoryPath);
}

// Roll strip window, centred over the table window as it is now.
void DefaultRollsWindow() {
    RollsStartCorner = 0;
    RollsDirection = 1;
    RollsDisplayFlags = 31;
    RollsLocation = 0;
    RollsScrollWholeLines = false;
    RollsFontSize = 13;
    const std::int32_t rolls_colors[7] = {0, 0, 0xFF00, 0xFF, 0, 0, 0};
    std::copy(std::begin(rolls_colors), std::end(rolls_colors), RollsColor);
    RollsWindowPlace.width = 9520;
    RollsWindowPlace.height = 552;
    RollsWindowOwned = true;
}
void CentreRollsWindow() {
    RollsWindowPlace.left = static_cast<float>(
        std::nearbyint((TableWindowWidth() - static_cast<double>(RollsWindowPlace.width)) * 0.5));
}
void PlaceRollsWindowTop() {
    RollsWindowPlace.top = static_cast<float>(TableWindowTop());
}

// Checks and dice.
void DefaultChecksAndDice() {
    CheckStyle = 2;
    DiceStyle = 1;
    Die1 = 3;
    Die2 = 4;
    DiceTotal = 7;
    DiceAction = 0;
    UseCentsSymbol = true;
    RollsPerHour = Money::Units(120);
    AutoArrangeChecks = true;
    SetDefaultDenominations();
}

// Options.
void DefaultOptions() {
    ReseedNewSessions = false;
    NotifyFlags = 15;
    InfoTipLevel = 1;
    SnapMouse = true;
    FontSize = 11;
    AtmAmount = Money::Units(500);
}

// Percentage dice: fair, with the page's selected cell at column 1, row 6.
void DefaultPercentageDice() {
    ProbabilityFilePath.clear();
    SetDefaultDiceProbabilities();
    RollsOutOfN = 36;
    ProbabilityTable[0][0][1] = 1;
    ProbabilityTable[0][0][2] = 6;
}

// Table limits.
void DefaultTableLimits() {
    MinPlacardBet = Money::Units(1);
    MinPlacardPropBet = Money::Units(1);
    MaxPlacardBet = Money::Units(1000);
    MaxPropBetPayoff = Money::Units(5000);
    MaxOddsBet = Money::Units(3000);
    OddsAllowed410 = Money::Units(3);
    OddsAllowed59 = Money::Units(4);
    OddsAllowed68 = Money::Units(5);
    OddsMethod = 0;
    BarNumber = 12;
}

// Commissions.
void DefaultCommissions() {
    LayVigRate = Money::FromRaw(500);  // 5%
    ChargeAllLayBets = true;
    BuyVigRate = Money::FromRaw(500);
    ChargeAllBuyBets = true;
}

// Table rules and layout.
void DefaultTableRules() {
    ShooterBetRule = 1;
    CornerBetOption = 1;
    AllowPutBets = true;
    ReturnAbandonedBets = false;
    LayoutVariant = 1;
    HopBetsAsDice = true;
    InitCenterBetRotation();
    for (int k = 1; k <= kBetKinds; ++k) SetComeOutWorkingDefault(k);
}

// Comps.
void DefaultComps() {
    CompRate = Money::Units(30);
    SetDefaultCompBets();
    CompsUseTrueProbs = true;
}

// Sounds.
void DefaultSounds() {
    SoundOff = false;
    AutoBetSoundOff = false;
}

// Payoffs, then their units from the smallest check (step 11).
void DefaultPayoffTables() {
    PayoffEditRow = 1;
    SetDefaultPayoffs();
    ScaleBetLimits();
}

// Colours.
void DefaultColours() {
    SetDefaultTableColors();
    TableColor[46] = Rgb(122, 182, 255);
    TableColor[47] = Rgb(221, 221, 221);
    NegativeAmountColor = Rgb(212, 0, 50);
    PrintColorPositive = 9;
    PrintColorNegative = 12;
    PrintColorFor = 13;
    SetHighlightColors();
}

// Statistics windows show the current session.
void DefaultStatisticsPeriods() {
    SummaryPeriod = 2;
    HandsPeriod = 2;
    RollTotalsPeriod = 2;
    BetResultsPeriod = 2;
}

// Events log.
void DefaultEventsLog() {
    EventsLogPath = AppPath + "Events Log.txt";
    EventsLogOn = false;
    ClearLogOnNewSession = false;
    KeepLatestRollOnTop = false;
    EventsLogFontSize = 0;
    EventsLogBold = EventsLogItalic = 0;
    LogBetsWon = LogBetsLost = LogBetChanges = LogCheckStackChanges = true;
    LogPassesMisses = LogShooterChanges = LogBankrollChanges = LogRolls = true;
}

// Roll totals and bet possibilities windows: one column of bar colours.
void DefaultRollTotalsAndBetPossibilities() {
    RollTotalsPeriod = 2;
    RollTotalsSplit = 0.36;
    RollTotalsBackColor = 0;
    RollTotalsBarColor.assign(1, {});
    for (int i = 0; i < 36; ++i)
        RollTotalsBarColor[0][static_cast<std::size_t>(i)] = ColorForIndex(i);
    RollTotalsItems = 43;
    BetPossItems = 62;
    BetPossBackColor = 0;
}

// Manual dice pad.
void DefaultDicePad() {
    for (int i = 0; i < 36; ++i) RYONButtonColor[i] = ColorForIndex(i);
    RYONOptions = 4;
}

// Dice roll files.
void DefaultDiceRollFiles() {
    DiceRollFilePath.clear();
    PopUpRollFilePath.clear();
    RollFileEntryMode = 1;
    RollFileOutputFormat = "Roll# (Die1.Die2) Total";
    RollFileRollsPerRow = 1;
    RollFileDisplay = 31;
    RollFileAutoScroll = 2;
    RollFileFontSize = 0;
    RollFilePrintFontSize = 0;
    RollFileHideNext = false;
    for (auto& row : RollFileHighlight)
        for (std::int32_t& flag : row) flag = 0;
    for (int i = 0; i < 36; ++i) {
        RollFileColors[0][i] = ColorForIndex(i);
        RollFileColors[1][i] = ContrastTextColor(RollFileColors[0][i]);
    }
}

// Each seat's four rail stacks show checkstacks 1 to 4.
void DefaultRailStacks() {
    for (int seat = 1; seat <= 8; ++seat)
        for (int r = 1; r <= 4; ++r) RailStackMap[seat][r] = CheckStackSlot(r);
}

// Bankroll graph.
void DefaultBankrollGraph() {
    BankrollGraphScale = Money::Units(1);
    BankrollGraphBaseScale = Money::Units(1);
    BankrollGraphOrigin = Money::Units(150);
    BankrollGraphAdjust = 3;
    BankrollGraphThickness = 2;
    BankrollRingPos = 0;
    BankrollGraphStyle = 1;
    BankrollGraphGridLines = true;
    BankrollGraphRefRolls1 = 174;
    BankrollGraphRefRolls2 = 349;
    BankrollGraphAverageRolls = 120;
    BankrollGraphShowAverage = true;
    AutoRollDelay = Money::Units(1);
    BankrollGraphBackColor = 0;
    BankrollGraphPlotColor = 0xFF00;
    BankrollGraphRefColor1 = 0xFF;
    BankrollGraphRefColor2 = 0xFFFF;
    BankrollGraphRefColor3 = Rgb(0, 128, 128);
    BankrollGraphRefColor4 = Rgb(128, 0, 128);
}

// Sessions log window: won, lost and even sessions.
void DefaultSessionsLog() {
    SessionsInclude = 7;
    SessionsBarWidth = 5;
}

// Printer (sets GraphsPerPage; a missing printer is not an error here).
void CheckPrinter() {
    PrinterExists();
}

// Script editor: two empty lines.
void DefaultScriptEditor() {
    EditLines.assign(2, std::string());
    EditLineKinds.assign(2, 0);
    EditLineBands.assign(2, 0);
    AutoIndent = true;
    EditorHighlight = true;
    ShowSyntaxLists = true;
    FindDirection = 1;
}

// Hot-keys and table window.
void DefaultHotKeysAndTableWindow() {
    HotKeysFilePath = AppPath + "Hot-keys.hky";
    HotButtonAlign = 1;
    StatusBoxAlign = 95;
    StatusBoxSize = 2;
}

// Seat colours.
void DefaultSeatColours() {
    for (int seat = 1; seat <= 8; ++seat) SeatColor[seat] = PlayerColor(seat);
}

// Small windows.
void DefaultSmallWindows() {
    MoveWindowLeft = 90;
    MoveWindowTop = 810;
    RYONWindowLeft = 90;
    RYONWindowTop = 810;
}

}  // namespace

void SetDefaultDenominations() {
    const std::int64_t values[] = {1, 5, 25, 100, 500};
    for (int i = 1; i <= 5; ++i) CheckValue[i] = Money::Units(values[i - 1]);
}

void SetDefaultCompBets() {
    // The odds bets pay true odds and earn nothing.
    for (int k = 1; k <= kBetKinds; ++k) BetEarnsComps[k] = !IsOddsBet(k);
}

namespace {

// One step of the defaults. A step of the model sets values only; a step of the program
// also reaches a window, the roll history file or the printer, and runs only when the
// program gives its defaults, not when the model alone is reset.
struct DefaultStep {
    void (*run)();
    bool program;
};

// In this order: later steps read what earlier ones set (the payoff units read the
// smallest check, the chat font the interface font).
// clang-format off
constexpr DefaultStep kDefaultSteps[] = {
    {DefaultFileFolders, false},
    {DefaultInterface, false},
    {DefaultSeatsAndHand, false},
    {DefaultTableView, false},
    {CheckAutoSizeItem, true},
    {ClearChipsAndSideBetCounts, false},
    {FreeEverySeat, false},
    {DefaultNewSessionChoices, false},
    {DefaultOnlineSettings, false},
    {CentreOnlineStatus, true},
    {NoNameAlert, false},
    {NameRollHistory, true},
    {CloseOldRollHistory, true},
    {OpenEmptyRollHistory, true},
    {DefaultRollsWindow, false},
    {CentreRollsWindow, true},
    {PlaceRollsWindowTop, true},
    {DefaultChecksAndDice, false},
    {DefaultOptions, false},
    {DefaultPercentageDice, false},
    {DefaultTableLimits, false},
    {DefaultCommissions, false},
    {DefaultTableRules, false},
    {DefaultComps, false},
    {DefaultSounds, false},
    {DefaultPayoffTables, false},
    {DefaultColours, false},
    {DefaultStatisticsPeriods, false},
    {DefaultEventsLog, false},
    {DefaultRollTotalsAndBetPossibilities, false},
    {DefaultDicePad, false},
    {DefaultDiceRollFiles, false},
    {DefaultRailStacks, false},
    {DefaultBankrollGraph, false},
    {DefaultSessionsLog, false},
    {CheckPrinter, true},
    {DefaultScriptEditor, false},
    {DefaultHotKeysAndTableWindow, false},
    {DefaultSeatColours, false},
    {DefaultSmallWindows, false},
};
// clang-format on

}  // namespace

bool SetDefaultGame() {
    // A step that fails is asked about; on Yes the defaults go on with the next step, on
    // No start-up ends.
    for (const DefaultStep& step : kDefaultSteps) {
        bool went_on = true;
        try {
            step.run();
        } catch (const std::bad_alloc&) {
            went_on = ContinueAfterError("Out of memory", kErrOutOfMemory);
        } catch (const FileStepError& e) {
            const FileError f = DescribeFileError(e.code());
            went_on = ContinueAfterError(f.description + " (" + e.path + ")", f.number);
        } catch (const std::system_error& e) {
            went_on = ContinueAfterError(e.code());
        } catch (const std::exception& e) {
            went_on = ContinueAfterError(e.what(), kErrInvalidCall);
        }
        if (!went_on) return false;
    }
    return true;
}

void SetDefaultValues() {
    for (const DefaultStep& step : kDefaultSteps)
        if (!step.program) step.run();
}

}  // namespace marlowen
