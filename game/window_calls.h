#pragma once
// The one way from the engine to the windows. Every call the engine makes of a window,
// of the drawing, of the message loop or of the desktop is a member of WindowCalls; the
// program fills them at start-up with InstallWindowCalls (app/), tests install their
// own. An unfilled call does nothing (or gives its default answer), so the engine runs
// headless at full speed with no window attached.
//
// The engine's own procedures of the same names (RedrawTable, ShowStatusBox, ...,
// declared in their subsystems' headers) are defined once in program/window_calls.cpp and
// forward here, so callers name the procedure and never the window.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace marlowen {

namespace platform {
class MessagePresenter;
class SoundPlayer;
class Surface;
}  // namespace platform
class BetWindow;

// The centre-bets window's pictures while it is open, all nullptr while it is closed:
// its built image (picTableBuild), its visible picture (picTable) and its hit-test
// picture (picTableHotspots).
struct CentrePictures {
    platform::Surface* build = nullptr;
    platform::Surface* visible = nullptr;
    platform::Surface* hotspots = nullptr;
};

// A call with a default: the window's function when one is installed, else the
// fallback (a plain function), else nothing and a zero answer.
template <class Sig>
class WindowCall;
template <class R, class... A>
class WindowCall<R(A...)> {
  public:
    using Fallback = R (*)(A...);
    WindowCall(Fallback fallback = nullptr) : fallback_(fallback) {}  // NOLINT: implicit
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, WindowCall>) WindowCall& operator=(F&& f) {
        fn_ = std::forward<F>(f);
        return *this;
    }
    R operator()(A... args) const {
        if (fn_) return fn_(std::forward<A>(args)...);
        if (fallback_) return fallback_(std::forward<A>(args)...);
        if constexpr (!std::is_void_v<R>) return R{};
    }
    // True when a window's function is installed (the fallback does not count).
    bool Filled() const { return static_cast<bool>(fn_); }

  private:
    std::function<R(A...)> fn_;
    Fallback fallback_;
};

// What an unfilled call does when doing nothing is not enough.
namespace window_defaults {
std::string ProgramFolder();                      // "."
void QuerySaveAutoBets(std::int32_t seat);        // MsgResult is OK: nothing to save
std::int32_t HotButtonBackColor(std::int32_t k);  // -1: no button
}  // namespace window_defaults

// Every window call: X(name, signature, fallback). The list is the contract between the
// engine and the windows; tests walk it (ForEachWindowCall).
// clang-format off
#define MARLOWEN_WINDOW_CALLS(X)                                                              \
    /* Start-up: the program folder, the table font, the screen, the first windows. */        \
    X(ProgramFolder, std::string(), window_defaults::ProgramFolder)                           \
    /* Adds a font file for this process only; gives the family it registered, "" none. */   \
    X(AddPrivateFont, std::string(const std::string& path), nullptr)                          \
    /* The screen's twips per pixel, across and down (left as they are when unfilled). */    \
    X(ScreenTwips, void(std::int32_t& x, std::int32_t& y), nullptr)                           \
    X(ShowTableWindow, void(), nullptr)               /* not modal, no owner */               \
    X(ShowAboutBox, void(), nullptr)                  /* modal: returns when closed */        \
    /* The message loop and the desktop. */                                                   \
    X(DoEvents, void(), nullptr)                      /* lets pending window events run */    \
    X(OpenUrl, void(const std::string& link), nullptr) /* a checked web link */              \
    /* The window registry: every open window's set-up again, or every window unloaded. */   \
    X(ReloadWindows, void(), nullptr)                                                         \
    X(UnloadAllWindows, void(), nullptr)                                                      \
    X(ExchangeSeatsInOpenWindows, void(std::int32_t a, std::int32_t b), nullptr)              \
    X(RefillOpenHandWindows, void(), nullptr)                                                 \
    X(ResetOpenBankrollGraphs, void(bool center_graph), nullptr)                                   \
    X(RefreshEventsLogWindow, void(), nullptr)                                                \
    X(ConfigureWindowIsActive, bool(), nullptr)                                               \
    /* The printer: the default printer's printable height in twips, none without one. */    \
    X(PrinterPageHeight, std::optional<double>(), nullptr)                                    \
    /* The table window. */                                                                   \
    X(TableWindowOwner, void*(), nullptr)             /* owner for ShowMessage, opaque */     \
    X(TableWindowWidth, std::int32_t(), nullptr)      /* twips */                             \
    X(TableWindowTop, std::int32_t(), nullptr)        /* twips */                             \
    X(TableWindowMinimised, bool(), nullptr)                                                  \
    X(SetTableWindowCaption, void(const std::string& caption), nullptr)                       \
    X(CheckAutoSize, void(), nullptr)                                                         \
    X(CenterOnlineStatus, void(), nullptr)                                                    \
    X(RefreshTablePicture, void(), nullptr)                                                   \
    X(QuerySaveAutoBets, void(std::int32_t seat), window_defaults::QuerySaveAutoBets)         \
    X(ShowStatusBox, void(std::int32_t seat, bool visible), nullptr)                          \
    X(BringStatusBoxToFront, void(std::int32_t seat), nullptr)                                \
    X(PlaceStatusBoxAt, void(std::int32_t seat, std::int32_t where_seat), nullptr)            \
    X(MoveStatusBox, void(std::int32_t seat, double left, double top), nullptr)               \
    X(HideEnterBetBoxes, void(), nullptr)                                                     \
    X(PositionBetEntryBox, void(), nullptr)                                                   \
    X(EnableCheckRingTimer, void(bool on), nullptr)                                           \
    X(ShowAllBetResults, void(), nullptr)                                                     \
    X(ShowAllCheckStacks, void(), nullptr)                                                    \
    X(ShowBareTable, void(), nullptr)                                                         \
    X(ShowTableBanner, void(const std::string& text), nullptr)                                \
    X(ShowHotButtons, void(), nullptr)                                                        \
    X(HotButtonBackColor, std::int32_t(std::int32_t k), window_defaults::HotButtonBackColor)  \
    X(HotButtonRecord, std::int32_t(std::int32_t k), nullptr)                                 \
    X(SetHotButtonColors, void(std::int32_t k, std::int32_t back, std::int32_t fore), nullptr)\
    /* The table window's widgets on its picture: the key-in box sized, placed (its */        \
    /* text, shown as TableEntryBox says), whether it is shown and enabled, focused with */    \
    /* its text selected; the recorder indicator moved (pixels of the picture); the */        \
    /* check-ring timer; the status boxes sized, shown by seat and repainted, one raised. */  \
    X(SizeEntryBox, void(std::int32_t width, std::int32_t font_size, std::int32_t height),    \
      nullptr)                                                                                \
    X(PlaceEntryBox, void(double left, double top, const std::string& text), nullptr)         \
    X(EntryBoxFocusable, bool(), nullptr)                                                     \
    X(FocusEntryBox, void(), nullptr)                                                         \
    X(MoveRecorderIcon, void(std::int32_t left, std::int32_t top), nullptr)                   \
    X(RunCheckRingTimer, void(bool on), nullptr)                                              \
    X(PresentStatusBoxes, void(), nullptr)                                                    \
    X(RaiseStatusBox, void(std::int32_t seat), nullptr)                                       \
    /* The table window's neighbourhood: the active window's form name, whether a window */   \
    /* of a name is shown, focused, shown modeless (owned by the table window when asked, */  \
    /* restored first), unloaded; a status box focused; the keyboard's modifiers now (1 */    \
    /* Shift, 2 Ctrl, 4 Alt); a dropped status box (1), hot button (2) or online status */    \
    /* box (3) moved to its place. */                                                         \
    X(ActiveWindowName, std::string(), nullptr)                                               \
    X(WindowVisible, bool(const std::string& form), nullptr)                                  \
    X(FocusWindow, void(const std::string& form), nullptr)                                    \
    X(ShowToolWindow, void(const std::string& form, bool owned), nullptr)                     \
    X(UnloadWindow, void(const std::string& form), nullptr)                                   \
    X(FocusStatusBox, void(std::int32_t seat), nullptr)                                       \
    X(KeyModifiers, std::int32_t(), nullptr)                                                  \
    X(MoveDroppedWidget, void(std::int32_t source, std::int32_t index, double left,           \
                              double top), nullptr)                                           \
    /* The Game menu's windows: the file dialog (modal, after FileKind and */                 \
    /* FileDefaultName: MsgResult 1 with FileChosenPath, or 2), "New Session" (modal, */      \
    /* Cancel leaves 2), whether a window of a name is loaded, one shown modally; the */      \
    /* table window restored when minimised, its place recorded after a resize. */            \
    X(FileDialog, void(const std::string& purpose, const std::string& caption,               \
                       const std::vector<std::string>& types, std::int32_t help), nullptr)    \
    X(NewSessionDialog, void(), nullptr)                                                      \
    X(WindowLoaded, bool(const std::string& form), nullptr)                                   \
    X(ShowModalWindow, void(const std::string& form), nullptr)                                \
    X(RestoreTableWindow, void(), nullptr)                                                    \
    X(RecordTableWindowPlace, void(), nullptr)                                                \
    /* The Statistics menu's windows by form name: whether the program has one, how many */   \
    /* are loaded, every loaded one shown, a new one shown; the roll strip's location. */     \
    X(ToolWindowExists, bool(const std::string& form), nullptr)                               \
    X(ToolWindowCount, std::int32_t(const std::string& form), nullptr)                        \
    X(ShowAllToolWindows, void(const std::string& form, bool owned), nullptr)                 \
    X(ShowNewToolWindow, void(const std::string& form, bool owned), nullptr)                  \
    X(SetRollsLocation, void(std::int32_t location), nullptr)                                 \
    /* The hot buttons' widgets follow picHotButton; the table picture's client size */       \
    /* (left as it is when unfilled); the colour palette for the button pressed last; the */  \
    /* hot-keys window's list repainted. */                                                   \
    X(SyncHotButtons, void(), nullptr)                                                        \
    X(TablePictureSize, void(std::int32_t& width, std::int32_t& height), nullptr)             \
    X(ShowHotButtonPalette, void(), nullptr)                                                  \
    X(RepaintHotKeysList, void(), nullptr)                                                    \
    /* The status boxes' pictures made for a new size; the seat colours' palette. */          \
    X(ResizeStatusPictures, void(), nullptr)                                                  \
    X(ShowStatusColourPalette, void(), nullptr)                                               \
    /* The info tip's timers and tips of the table window and the centre-bets window. */      \
    X(EnableTableTipTimer, void(bool on), nullptr)                                            \
    X(HideTableTip, void(), nullptr)                                                          \
    X(EnablePropTipTimer, void(bool on), nullptr)                                             \
    X(HidePropTip, void(), nullptr)                                                           \
    /* The windows bets are made on: the table window, the centre-bets window while it */     \
    /* is open (nullptr when there is none); the centre-bets window's pictures, shown */      \
    /* again, its key-in box sized like the table window's, and placed and focused. */        \
    X(TableBetWindow, BetWindow*(), nullptr)                                                  \
    X(PropBetWindow, BetWindow*(), nullptr)                                                   \
    X(CentreFormPictures, CentrePictures(), nullptr)                                          \
    X(PresentCentreForm, void(), nullptr)                                                     \
    X(SizeCentreEntryBox, void(std::int32_t width, std::int32_t font_size,                    \
                               std::int32_t height), nullptr)                                 \
    X(PlaceCentreEntryBox, void(), nullptr)                                                   \
    /* The table drawing. */                                                                  \
    X(RedrawTable, void(), nullptr)                                                           \
    X(DrawTable, void(), nullptr)                                                             \
    X(DrawCheckAt, void(std::int32_t x, std::int32_t y, std::int32_t chip,                    \
                        std::int32_t style), nullptr)                                         \
    X(DrawBetMarkers, void(), nullptr)                                                        \
    X(DrawLammer, void(std::int32_t seat, std::int32_t k), nullptr)                           \
    X(DrawPlayerStatus, void(), nullptr)                                                      \
    X(PlaceShooterMarker, void(), nullptr)                                                    \
    X(ShowRecorderIcon, void(), nullptr)                                                      \
    /* The dice thrown on the table: the picture under both dice put back or saved, and */    \
    /* the two dice drawn with these faces (die 2 first) and shown. */                        \
    X(RestoreUnderDice, void(), nullptr)                                                      \
    X(SaveUnderDice, void(), nullptr)                                                         \
    X(DrawTableDice, void(std::int32_t face1, std::int32_t face2), nullptr)                   \
    /* The dice window. */                                                                    \
    X(LayoutDiceWindow, void(std::int32_t a, std::int32_t b), nullptr)                        \
    /* The statistics, bankroll and rolls windows. */                                         \
    X(RefreshStatisticsWindows, void(), nullptr)                                              \
    X(PaintRollsWindow, void(), nullptr)                                                      \
    X(PaintRollsStrip, void(), nullptr)                                                       \
    X(AutoPrintBankrollGraphs, void(), nullptr)                                               \
    X(EndAutoPrint, void(), nullptr)                                                          \
    X(SetBankrollHyperDriveCaptions, void(const std::string& caption), nullptr)               \
    X(SetBankrollThrottles, void(std::int32_t value), nullptr)                                \
    X(SetSessionsWindowCaption, void(const std::string& caption), nullptr)                    \
    X(UpdateSessionsWindow, void(bool reset_band), nullptr)                                   \
    /* The dice roll files and roll-your-own windows. */                                      \
    X(DiceRollFilesCloseCommand, void(), nullptr)                                             \
    X(DiceRollFilesRecolour, void(), nullptr)                                                 \
    X(ReloadDiceRollFilesWindow, void(), nullptr)                                             \
    X(ScrollDiceRollFilesWindow, void(), nullptr)                                             \
    X(HidePopupRollButton, void(), nullptr)                                                   \
    X(ShowRollFilePosition, void(std::int32_t a, std::int32_t b, std::int32_t c), nullptr)   \
    X(DrawRYONButtons, void(), nullptr)                                                       \
    X(SetRYONHyperDriveCaption, void(const std::string& caption), nullptr)                    \
    X(SetRYONLockoutCaption, void(const std::string& caption), nullptr)                       \
    /* The script editor and the hot-keys window. */                                          \
    X(SetAutoBetEditorCaption, void(const std::string& caption), nullptr)                     \
    /* Shows the script editor (owned by the table window when asked), restoring it. */       \
    X(ShowAutoBetEditor, void(bool owned), nullptr)                                           \
    /* The script store replaced the editor's lines, selection and scroll values: the */     \
    /* editor takes its scroll bars from them, redraws, and saves an undo snapshot */        \
    /* (nonzero: a new undo history; 0: one more step). */                                   \
    X(ShowAutoBetEditorScript, void(std::int32_t undo), nullptr)                              \
    /* The script run's steps: the editor shows the selected statement, switches seat; the */ \
    /* steps window shows a step's text with its caption, and is unloaded at the run's end. */ \
    X(ShowStepInEditor, void(), nullptr)                                                      \
    X(SelectEditorSeat, void(std::int32_t seat), nullptr)                                     \
    X(ShowStepsWindow, void(const std::string& caption, const std::string& text), nullptr)    \
    X(UnloadStepsWindow, void(), nullptr)                                                     \
    X(ReloadHotKeysWindow, void(), nullptr)                                                   \
    /* The game file's window layout: every window but the table unloaded; one reopened by */ \
    /* its form name as its state cell says (above 0 owned, below 0 free). */                 \
    X(UnloadWindowsButTable, void(), nullptr)                                                 \
    X(ReopenWindow, void(const std::string& form, std::int32_t state), nullptr)               \
    /* A fresh table at start-up: the table window fills the desktop's work area. */         \
    X(FillWorkAreaWithTable, void(), nullptr)                                                 \
    /* The table window's place (TableWindowLeft..Height, twips): taken before a save, */    \
    /* and given back to the window from a game file's layout. */                            \
    X(StoreTableWindowPlace, void(), nullptr)                                                 \
    X(PlaceTableWindowFromGame, void(), nullptr)                                              \
    X(SetHotKeyButtonColor, void(std::int32_t k, std::int32_t color), nullptr)                \
    /* The online window. */                                                                  \
    X(PaintOnlineChat, void(), nullptr)                                                       \
    X(ShowOnlineBetStatus, void(), nullptr)                                                   \
    X(SetOnlineJoinCaption, void(const std::string& caption), nullptr)                        \
    /* The online window shows the engine's online session again; the clipboard text. */     \
    X(RefreshOnlineWindow, void(), nullptr)                                                   \
    X(SetClipboardText, void(const std::string& text), nullptr)
// clang-format on

struct WindowCalls {
#define MARLOWEN_WINDOW_CALL_MEMBER(name, sig, fallback) WindowCall<sig> name{fallback};
    MARLOWEN_WINDOW_CALLS(MARLOWEN_WINDOW_CALL_MEMBER)
#undef MARLOWEN_WINDOW_CALL_MEMBER
    // The message box and sound of the platform layer; nullptr keeps the headless ones.
    platform::MessagePresenter* presenter = nullptr;
    platform::SoundPlayer* sound = nullptr;
};

// The calls in force. Tests may fill single members; the program installs all at once.
WindowCalls& Windows();
// Puts `calls` in force (and its presenter and sound, when given, in the platform layer).
void InstallWindowCalls(WindowCalls calls);
// Walks every call of the list with its name and whether a window's function fills it.
void ForEachWindowCall(const WindowCalls& calls,
                       const std::function<void(const char* name, bool filled)>& visit);

// Lets pending window events run, so the user can stop a run.
void DoEvents();

// The script editor window's caption ("Auto-Bet" alone: the script has no file).
void SetAutoBetEditorCaption(const std::string& caption);
// Shows the script editor window, owned by the table window when `owned`.
void ShowAutoBetEditor(bool owned);

// The table drawing calls that bet handling, the rolls and the scripts make.
void RedrawTable();
// Draws one check of denomination index `chip` at table point (x, y) on the table picture.
void DrawCheckAt(std::int32_t x, std::int32_t y, std::int32_t chip, std::int32_t style);
void DrawBetMarkers();
// Draws the ON or OFF lammer of a seat's bet at its spot.
void DrawLammer(std::int32_t seat, std::int32_t bet);
void DrawPlayerStatus();
// Builds the whole table picture from the current state and shows it.
void DrawTable();
// Sets the shooter marker's position for the seat in Shooter.
void PlaceShooterMarker();

// The table window's calls as the roll engine, the seats, the players and bet handling
// name them; each forwards to its member above.
// The table window as an owner for ShowMessage (opaque to the engine).
void* TableWindowOwner();
// Offers to save the seat's changed script; MsgResult holds the answer.
void QuerySaveAutoBets(std::int32_t seat);
// picStatus(seat): shown or hidden, brought to the front, or put where another seat's
// box stands.
void ShowStatusBox(std::int32_t seat, bool visible);
void PlaceStatusBoxAt(std::int32_t seat, std::int32_t where_seat);
// Hides the key-in bet boxes of the table window and of the centre-bets window.
void HideEnterBetBoxes();
bool TableWindowMinimised();
void SetTableWindowCaption(const std::string& caption);
void EnableCheckRingTimer(bool enabled);
void PositionBetEntryBox();
void BringStatusBoxToFront(std::int32_t seat);
// Hyper-Drive start: the built table without bets over the visible one, and a banner.
void ShowBareTable();
void ShowTableBanner(const std::string& text);

// Repaints the open bet-results and checkstacks windows.
void ShowAllBetResults();
void ShowAllCheckStacks();

// --- its hot buttons
// The back colour of hot button `index`, or -1 when there is no such button.
std::int32_t HotButtonBackColor(std::int32_t index);
void SetHotButtonColors(std::int32_t index, std::int32_t back, std::int32_t fore);
// The number of the HotKeys record the button's Tag holds; 0 none.
std::int32_t HotButtonRecord(std::int32_t index);
void ShowHotButtons();

}  // namespace marlowen
