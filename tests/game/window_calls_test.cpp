// The engine's window procedures reach the window call of their name, and nothing else;
// the closing path reaches the windows' unloading.
#include "game/window_calls.h"

#include <gtest/gtest.h>

#include <functional>

#include "autobet/editor/state.h"
#include "dice/windows.h"
#include "files/hotkeys.h"
#include "files/windows.h"
#include "game/shutdown.h"
#include "game/state.h"
#include "online/senders.h"
#include "rollfiles/windows.h"
#include "stats/bankroll/auto_print.h"
#include "stats/bankroll/windows.h"
#include "stats/logs/state.h"
#include "stats/rolls/roll_windows.h"
#include "stats/rolls/windows.h"
#include "stats/summary/refresh.h"
#include "support/window_recorder.h"
#include "table/draw/draw.h"
#include "table/sprites/recorder_icon.h"
#include "table/window/table_state.h"
#include "ui/message.h"
#include "ui/open_windows.h"
#include "ui/reload.h"

namespace marlowen {
namespace {

// One row of the table in the test below: a closure that makes one engine call, and the name the
// recorder should then hold. The loop runs the closure first and compares afterwards, so a new
// window call is covered by adding a row, with no change to the loop.
struct Forward {
    // Compared as exact text with what the recorder noted, so this is the window call's name and
    // not always the engine procedure's: the row that runs ReloadOpenForms is listed as
    // "ReloadWindows". The loop also picks its one special case by this text.
    const char* call;
    // Takes nothing and returns nothing, so procedures with different signatures fit in one array.
    // Each lambda supplies its own arguments and drops any result, as the HotButtonBackColor row
    // does.
    std::function<void()> run;
};

// The whole list of recorded names is compared, not just searched. DrawLammer(1, 2) must leave
// exactly {"DrawLammer"}: an empty list, the name twice or a second call beside it all fail the
// row.
TEST(WindowCalls, EachEngineProcedureReachesItsOwnCall) {
    // No hot-keys file, so that ReloadOpenForms leaves the hot buttons alone.
    HotKeysFilePath.clear();
    // clang-format off
    const Forward cases[] = {
        {"DoEvents",                      [] { DoEvents(); }},
        {"ExchangeSeatsInOpenWindows",    [] { ExchangeSeatsInOpenWindows(1, 2); }},
        {"RefillOpenHandWindows",         [] { RefillOpenHandWindows(); }},
        {"ResetOpenBankrollGraphs",       [] { ResetOpenBankrollGraphs(true); }},
        {"RefreshEventsLogWindow",        [] { RefreshEventsLogWindow(); }},
        {"ConfigureWindowIsActive",       [] { ConfigureWindowIsActive(); }},
        {"ReloadWindows",                 [] { ReloadOpenForms(); }},
        {"UnloadAllWindows",              [] { UnloadAllWindows(); }},
        {"TableWindowOwner",              [] { TableWindowOwner(); }},
        {"TableWindowMinimised",          [] { TableWindowMinimised(); }},
        {"SetTableWindowCaption",         [] { SetTableWindowCaption("x"); }},
        {"QuerySaveAutoBets",             [] { QuerySaveAutoBets(1); }},
        {"ShowStatusBox",                 [] { ShowStatusBox(1, true); }},
        {"BringStatusBoxToFront",         [] { BringStatusBoxToFront(1); }},
        {"PlaceStatusBoxAt",              [] { PlaceStatusBoxAt(1, 2); }},
        {"HideEnterBetBoxes",             [] { HideEnterBetBoxes(); }},
        {"PositionBetEntryBox",           [] { PositionBetEntryBox(); }},
        {"EnableCheckRingTimer",          [] { EnableCheckRingTimer(true); }},
        {"ShowAllBetResults",             [] { ShowAllBetResults(); }},
        {"ShowAllCheckStacks",            [] { ShowAllCheckStacks(); }},
        {"ShowBareTable",                 [] { ShowBareTable(); }},
        {"ShowTableBanner",               [] { ShowTableBanner("x"); }},
        {"ShowHotButtons",                [] { ShowHotButtons(); }},
        {"HotButtonBackColor",            [] { HotButtonBackColor(1); }},
        {"HotButtonRecord",               [] { HotButtonRecord(1); }},
        {"SetHotButtonColors",            [] { SetHotButtonColors(1, 2, 3); }},
        {"RedrawTable",                   [] { RedrawTable(); }},
        {"DrawTable",                     [] { DrawTable(); }},
        {"DrawCheckAt",                   [] { DrawCheckAt(1, 2, 3, 4); }},
        {"DrawBetMarkers",                [] { DrawBetMarkers(); }},
        {"DrawLammer",                    [] { DrawLammer(1, 2); }},
        {"DrawPlayerStatus",              [] { DrawPlayerStatus(); }},
        {"PlaceShooterMarker",            [] { PlaceShooterMarker(); }},
        {"ShowRecorderIcon",              [] { ShowRecorderIcon(); }},
        {"LayoutDiceWindow",              [] { LayoutDiceWindow(1, 2); }},
        {"RefreshStatisticsWindows",      [] { RefreshStatisticsWindows(); }},
        {"PaintRollsWindow",              [] { PaintRollsWindow(); }},
        {"PaintRollsStrip",               [] { PaintRollsStrip(); }},
        {"AutoPrintBankrollGraphs",       [] { AutoPrintBankrollGraphs(); }},
        {"EndAutoPrint",                  [] { EndAutoPrint(); }},
        {"SetBankrollHyperDriveCaptions", [] { SetBankrollHyperDriveCaptions("x"); }},
        {"SetBankrollThrottles",          [] { SetBankrollThrottles(12); }},
        {"SetSessionsWindowCaption",      [] { SetSessionsWindowCaption("x"); }},
        {"DiceRollFilesCloseCommand",     [] { DiceRollFilesCloseCommand(); }},
        {"DiceRollFilesRecolour",         [] { DiceRollFilesRecolour(); }},
        {"ReloadDiceRollFilesWindow",     [] { ReloadDiceRollFilesWindow(); }},
        {"ScrollDiceRollFilesWindow",     [] { ScrollDiceRollFilesWindow(); }},
        {"HidePopupRollButton",           [] { HidePopupRollButton(); }},
        {"ShowRollFilePosition",          [] { ShowRollFilePosition(1, 2, 3); }},
        {"DrawRYONButtons",               [] { DrawRYONButtons(); }},
        {"SetRYONHyperDriveCaption",      [] { SetRYONHyperDriveCaption("x"); }},
        {"SetRYONLockoutCaption",         [] { SetRYONLockoutCaption("x"); }},
        {"SetAutoBetEditorCaption",       [] { SetAutoBetEditorCaption("x"); }},
        {"ShowAutoBetEditor",             [] { ShowAutoBetEditor(true); }},
        {"ReloadHotKeysWindow",           [] { ReloadHotKeysWindow(); }},
        {"SetHotKeyButtonColor",          [] { SetHotKeyButtonColor(1, 2); }},
        {"UnloadWindowsButTable",         [] { UnloadWindowsButTable(); }},
        {"ReopenWindow",                  [] { ReopenWindow("frmHotKeys", -1); }},
        {"FillWorkAreaWithTable",         [] { Windows().FillWorkAreaWithTable(); }},
        {"StoreTableWindowPlace",         [] { StoreTableWindowPlace(); }},
        {"PlaceTableWindowFromGame",      [] { PlaceTableWindowFromGame(); }},
        {"PaintOnlineChat",               [] { PaintOnlineChat(); }},
        {"ShowOnlineBetStatus",           [] { ShowOnlineBetStatus(); }},
        {"SetOnlineJoinCaption",          [] { SetOnlineJoinCaption("x"); }},
    };
    // clang-format on
    for (const Forward& c : cases) {
        // Made anew for each row, so names noted for one row cannot count towards the next. It has
        // to exist before the closure runs, or the call would go unrecorded.
        testing::WindowCallRecorder recorder;
        // Only the names are checked afterwards. The arguments in the rows are arbitrary, and a
        // mix-up in passing them on would not show here.
        c.run();
        // ReloadOpenForms repaints the statistics windows after the windows' set-up.
        if (std::string(c.call) == "ReloadWindows")
            EXPECT_EQ(recorder.calls,
                      (std::vector<std::string>{"ReloadWindows", "RefreshStatisticsWindows"}));
        else
            EXPECT_EQ(recorder.calls, std::vector<std::string>{c.call});
    }
}

// Closing after a failed start-up unloads the windows through the same call the
// program fills.
TEST(WindowCalls, CloseAllAndUnloadReachesTheWindows) {
    {
        // The inner block ends the recorder's life before the flag below is reset.
        testing::WindowCallRecorder recorder;
        CloseAllAndUnload();
        // Exactly one entry is expected, so the closing path may neither unload twice nor make
        // another recorded window call on its way.
        EXPECT_EQ(recorder.calls, std::vector<std::string>{"UnloadAllWindows"});
    }
    // Closing is a global that outlives the test, so it is put back to false to keep the closing
    // state out of tests run later in the same process.
    Closing = false;
}

// With nothing installed every call keeps its headless answer.
TEST(WindowCalls, UnfilledCallsGiveTheirDefaults) {
    // Replaces whatever set of calls was installed before, so the checks below do not depend on
    // which tests ran earlier. This test does not put the former set back.
    InstallWindowCalls({});
    // The two button queries have different defaults: for the same button 3 the colour is -1 and
    // the record is 0.
    EXPECT_EQ(HotButtonBackColor(3), -1);
    EXPECT_EQ(HotButtonRecord(3), 0);
    EXPECT_FALSE(TableWindowMinimised());
    // Code that asks for the owner must be ready for a null pointer when no windows are installed.
    EXPECT_EQ(TableWindowOwner(), nullptr);
    // A relative path, so files looked up through it are found from the process's current
    // directory.
    EXPECT_EQ(Windows().ProgramFolder(), ".");
    // The answer is an empty optional rather than a height of 0, so a caller has to test for a
    // value before using it.
    EXPECT_FALSE(Windows().PrinterPageHeight().has_value());
    // Set to Cancel first, so that the Ok checked below can only have come from QuerySaveAutoBets
    // and not from an earlier message.
    MsgResult = MsgResultCode::Cancel;
    // The answer comes back through the global MsgResult, not as a return value.
    QuerySaveAutoBets(1);
    EXPECT_EQ(MsgResult, MsgResultCode::Ok);
    // Set to true first, so that finding it false afterwards shows that DrawBet cleared it even
    // with no window to draw in.
    ArrangeChecksNow = true;
    DrawBet(1, 2);
    EXPECT_FALSE(ArrangeChecksNow);
}

}  // namespace
}  // namespace marlowen
