// The program's own wiring, as start-up installs it: every window call the engine makes
// is either answered by a window of the program or left empty on purpose (listed here
// with the reason). A call added to the list, or a window that starts answering one,
// must be entered here too.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/program_windows.h"
#include "autobet/editor/frmAutoBet.h"
#include "autoplay/frmAutoPlay.h"
#include "bets/frmSettleBet.h"
#include "bets/settle_dialog.h"
#include "config/frmConfigure.h"
#include "dice/frmRYON.h"
#include "dice/state.h"
#include "files/frmHotKeys.h"
#include "files/frmPath.h"
#include "game/bet_kinds.h"
#include "game/defaults.h"
#include "game/seats.h"
#include "game/shutdown.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "platform/message_presenter.h"
#include "platform/qt/qt_platform.h"
#include "platform/sound.h"
#include "rollfiles/frmDiceRollFiles.h"
#include "stats/bankroll/frmBankroll.h"
#include "stats/bankroll/frmCheckStacks.h"
#include "stats/bets/frmBetTrends.h"
#include "stats/logs/frmEventsLog.h"
#include "stats/logs/frmSessions.h"
#include "stats/rolls/frmRolls.h"
#include "stats/summary/frmSummary.h"
#include "stats/summary/state.h"
#include "support/test_support.h"
#include "table/draw/table_view_qt.h"
#include "table/geometry/state.h"
#include "table/geometry/view.h"
#include "table/sprites/recorder_icon.h"
#include "table/window/frmCrapTable.h"
#include "table/window/frmMove.h"
#include "table/window/menus_qt.h"
#include "table/window/table_commands.h"
#include "table/window/table_state.h"
#include "table/window/view_commands.h"
#include "ui/forms_qt.h"
#include "ui/message.h"
#include "ui/shown_windows_qt.h"

namespace marlowen {
namespace {

class ProgramWiring : public ::testing::Test {
  protected:
    void SetUp() override { InstallProgramWindows(); }
    void TearDown() override {
        InstallWindowCalls({});
        SetSettleDecider(nullptr);
        platform::SetMessagePresenter(&testing::Boxes());
        platform::SetSoundPlayer(nullptr);
        Closing = false;
    }
};

TEST_F(ProgramWiring, EveryWindowCallIsAnsweredOrDeliberatelyEmpty) {
    // What no window of the program answers, each with its reason.
    // clang-format off
    const std::map<std::string, std::string> empty = {};
    // What the program's windows answer today.
    const std::set<std::string> filled = {
        // The configuration window, as the bank machine's notices ask for it.
        "ConfigureWindowIsActive",
        "ProgramFolder", "AddPrivateFont", "ScreenTwips", "ShowTableWindow", "ShowAboutBox",
        "DoEvents", "OpenUrl", "ReloadWindows", "UnloadAllWindows", "PrinterPageHeight",
        "TableWindowWidth", "TableWindowTop", "ShowOnlineBetStatus",
        // The online window and the clipboard.
        "PaintOnlineChat", "SetOnlineJoinCaption", "RefreshOnlineWindow", "SetClipboardText",
        // The game file's window layout and the hot-keys editor.
        "ReloadHotKeysWindow", "SetHotKeyButtonColor", "UnloadWindowsButTable", "ReopenWindow", "FillWorkAreaWithTable",
        "StoreTableWindowPlace", "PlaceTableWindowFromGame",
        // The table drawing and its picture, status boxes, entry box and ring timer.
        "RefreshTablePicture", "ShowStatusBox", "BringStatusBoxToFront", "MoveStatusBox",
        "PositionBetEntryBox", "EnableCheckRingTimer", "ShowBareTable", "ShowTableBanner",
        "RedrawTable", "DrawTable", "DrawCheckAt", "DrawBetMarkers", "DrawLammer",
        "DrawPlayerStatus",
        // The script editor.
        "SetAutoBetEditorCaption", "ShowAutoBetEditor", "ShowStepInEditor", "SelectEditorSeat",
        "SetSessionsWindowCaption", "UpdateSessionsWindow", "RefreshEventsLogWindow",
        "ShowAutoBetEditorScript",
        // The dice thrown on the table, the Dice window and the Dice Rolls window.
        "RestoreUnderDice", "SaveUnderDice", "DrawTableDice", "PlaceShooterMarker",
        "LayoutDiceWindow", "DrawRYONButtons", "SetRYONHyperDriveCaption",
        "SetRYONLockoutCaption",
        // The bankroll and checkstacks windows.
        "ResetOpenBankrollGraphs", "AutoPrintBankrollGraphs", "EndAutoPrint",
        "SetBankrollHyperDriveCaptions", "SetBankrollThrottles",
        "ShowAllCheckStacks",
        // The table window itself: owner, minimised, caption, Auto-size, online status
        // box, the key-in boxes hidden.
        "TableWindowOwner", "TableWindowMinimised", "SetTableWindowCaption", "CheckAutoSize",
        "CenterOnlineStatus", "HideEnterBetBoxes", "QuerySaveAutoBets",
        // The table window's hot buttons.
        "ShowHotButtons", "HotButtonBackColor", "HotButtonRecord", "SetHotButtonColors",
        // The steps window of a running script.
        "ShowStepsWindow", "UnloadStepsWindow",
        // The table picture's widgets: the key-in box, the recorder indicator, the
        // status boxes (a moved player's box follows him) and the check-ring timer.
        "SizeEntryBox", "PlaceEntryBox", "EntryBoxFocusable", "FocusEntryBox",
        "MoveRecorderIcon", "ShowRecorderIcon", "RunCheckRingTimer", "PresentStatusBoxes",
        "RaiseStatusBox", "PlaceStatusBoxAt",
        // The table window's neighbourhood.
        "ActiveWindowName", "WindowVisible", "FocusWindow", "ShowToolWindow", "UnloadWindow",
        "FocusStatusBox", "KeyModifiers", "MoveDroppedWidget",
        // The Game menu's dialogs and windows, and the table window's place.
        "FileDialog", "NewSessionDialog", "WindowLoaded", "ShowModalWindow",
        "RestoreTableWindow", "RecordTableWindowPlace",
        // The statistics windows: the refresh after a change, and what reaches them by kind.
        "RefreshStatisticsWindows", "ShowAllBetResults", "ExchangeSeatsInOpenWindows",
        "RefillOpenHandWindows",
        // The Statistics menu's windows by name.
        "ToolWindowExists", "ToolWindowCount", "ShowAllToolWindows", "ShowNewToolWindow",
        "SetRollsLocation",
        // The roll statistics windows and the rolls strip.
        "PaintRollsWindow", "PaintRollsStrip",
        // The Dice Roll Files window.
        "DiceRollFilesCloseCommand", "DiceRollFilesRecolour", "ReloadDiceRollFilesWindow",
        "ScrollDiceRollFilesWindow", "HidePopupRollButton", "ShowRollFilePosition",
        // The hot buttons' widgets, the status boxes' pictures and palettes, the tips.
        "SyncHotButtons", "TablePictureSize", "ShowHotButtonPalette", "RepaintHotKeysList",
        "ResizeStatusPictures", "ShowStatusColourPalette", "EnableTableTipTimer",
        "HideTableTip", "EnablePropTipTimer", "HidePropTip",
        // The windows bets are made on and the centre-bets window's pictures.
        "TableBetWindow", "PropBetWindow", "CentreFormPictures", "PresentCentreForm",
        "SizeCentreEntryBox", "PlaceCentreEntryBox",
    };
    // clang-format on
    std::size_t seen = 0;
    ForEachWindowCall(Windows(), [&](const char* name, bool is_filled) {
        ++seen;
        if (filled.count(name))
            EXPECT_TRUE(is_filled) << name << " is not installed by the program";
        else if (empty.count(name))
            EXPECT_FALSE(is_filled) << name << " is installed now: move it to the filled list";
        else
            ADD_FAILURE() << name << " is in neither list: decide whether a window answers it";
    });
    EXPECT_EQ(seen, filled.size() + empty.size()) << "a listed call is no longer a window call";
    EXPECT_EQ(platform::CurrentMessagePresenter(), &platform::QtMessagePresenterInstance());
    EXPECT_EQ(&platform::CurrentSoundPlayer(), platform::MakeQtSoundPlayer());
    // A Manual choice of a won or lost bet is answered by the settle window.
    EXPECT_EQ(CurrentSettleDecider(), &AskSettleWindow);
}

// The bank machine's notices know when the configuration window is the one in use.
TEST_F(ProgramWiring, TheConfigurationWindowIsActiveOnlyWhileItIs) {
    frmCrapTable table;
    table.show();
    QApplication::setActiveWindow(&table);
    EXPECT_FALSE(Windows().ConfigureWindowIsActive());
    frmConfigure configure;
    configure.show();
    QApplication::setActiveWindow(&configure);
    EXPECT_TRUE(Windows().ConfigureWindowIsActive());
    configure.hide();
    QApplication::setActiveWindow(&table);
    EXPECT_FALSE(Windows().ConfigureWindowIsActive());
}

// The way out after a failed start-up closes the program's real windows.
TEST_F(ProgramWiring, CloseAllAndUnloadClosesTheOpenWindows) {
    auto* table = new frmCrapTable;
    table->setAttribute(Qt::WA_DeleteOnClose);
    table->show();
    ASSERT_EQ(OpenForms().size(), 1u);
    CloseAllAndUnload();
    QApplication::processEvents();
    EXPECT_TRUE(OpenForms().empty());
    EXPECT_EQ(frmCrapTable::Instance(), nullptr);
}

// The table window's measures reach the engine in twips (the roll strip is placed by
// them).
TEST_F(ProgramWiring, TableWindowMeasuresInTwips) {
    TwipsPerPixelX = TwipsPerPixelY = 15;
    frmCrapTable table;
    table.resize(800, 600);
    table.move(0, 40);
    EXPECT_GE(Windows().TableWindowWidth(), 800 * 15);
    EXPECT_EQ(Windows().TableWindowTop(), table.frameGeometry().top() * 15);
}

// The table window answers the engine's calls of it: the message boxes' owner is the
// window itself, the caption and the Auto-size mark reach its title bar and menu, and
// hiding the key-in boxes hides its box.
TEST_F(ProgramWiring, TableWindowAnswersItsCalls) {
    const bool auto_size = TableAutoSize;
    frmCrapTable table;
    EXPECT_EQ(static_cast<QWidget*>(Windows().TableWindowOwner()), &table);
    Windows().SetTableWindowCaption("Marlowen (hand.crp)");
    EXPECT_EQ(table.windowTitle(), "Marlowen (hand.crp)");
    EXPECT_FALSE(Windows().TableWindowMinimised());
    TableAutoSize = false;
    table.SyncWidgets();
    Windows().CheckAutoSize();
    EXPECT_TRUE(TableAutoSize);
    EXPECT_TRUE(table.mnuAutoSize->isChecked());
    TableEntryBox.Visible = true;
    Windows().HideEnterBetBoxes();
    EXPECT_FALSE(TableEntryBox.Visible);
    TableAutoSize = auto_size;
}

// The table window's "Auto-&Bet ..." opens the script editor through the program's
// neighbours of the table.
TEST_F(ProgramWiring, TheAutoBetCommandOpensTheEditor) {
    auto* table = new frmCrapTable;
    table->setAttribute(Qt::WA_DeleteOnClose);
    PlayerName[1] = "Ann";
    GameChanged = true;  // as seating her does
    mnuAutobet_Click();
    frmAutoBet* editor = frmAutoBet::Instance();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    editor->close();
    // Leaving the table asks to save the session a new player changed: not now.
    platform::SetMessagePresenter(&testing::Boxes());
    testing::Boxes().Expect("Your current session has not been saved", MsgResultCode::No);
    table->close();
    QApplication::processEvents();
    EXPECT_EQ(frmAutoBet::Instance(), nullptr);
}

// The Statistics menu's Bankroll and CheckStacks items open their windows through the
// program's wiring; the refresh after a change of the figures reaches them.
TEST_F(ProgramWiring, TheBankrollAndCheckStacksItemsOpenTheirWindows) {
    auto* table = new frmCrapTable;
    table->setAttribute(Qt::WA_DeleteOnClose);
    Windows().ShowTableWindow();
    table->SyncWidgets();
    PlayerName[1] = "Ann";
    PlayerCount = 1;
    for (const char* item : {"mnuBankroll", "mnuCheckStacks"})
        EXPECT_TRUE(table->menus->Item(item)->isEnabled()) << item;
    table->menus->Item("mnuBankroll")->trigger();
    table->menus->Item("mnuBankroll")->trigger();  // without Shift: shows the open one
    ASSERT_EQ(frmBankroll::OpenWindows().size(), 1u);
    table->menus->Item("mnuCheckStacks")->trigger();
    ASSERT_EQ(frmCheckStacks::OpenWindows().size(), 1u);
    QApplication::processEvents();
    Bankroll[1] = Money::Units(640);
    Windows().RefreshStatisticsWindows();
    QApplication::processEvents();
    EXPECT_EQ(frmBankroll::OpenWindows().front()->lblCurrentBankroll->text(), "640");
    for (frmBankroll* w : frmBankroll::OpenWindows()) w->close();
    for (frmCheckStacks* w : frmCheckStacks::OpenWindows()) w->close();
    platform::SetMessagePresenter(&testing::Boxes());
    testing::Boxes().Expect("Your current session has not been saved", MsgResultCode::No);
    table->close();
    QApplication::processEvents();
}

// A roll's refresh reaches the statistics windows the program opened, each with its own
// players, and a moved player takes his windows' choices along.
TEST_F(ProgramWiring, TheRefreshReachesTheOpenStatisticsWindows) {
    PlayerName[2] = "Ann";
    PlayerCount = 1;
    SummarySeats = 1 << 2;
    Windows().ShowNewToolWindow("frmSummary", false);
    Windows().ShowNewToolWindow("frmBetTrends", false);
    QApplication::processEvents();
    auto* summary = dynamic_cast<frmSummary*>(FindForm("frmSummary"));
    auto* trends = dynamic_cast<frmBetTrends*>(FindForm("frmBetTrends"));
    ASSERT_NE(summary, nullptr);
    ASSERT_NE(trends, nullptr);
    RollsSeen[18] = 7;
    RefreshStatisticsWindows();
    EXPECT_EQ(summary->figures.gen_table[0].text, "7");
    EXPECT_EQ(trends->BetTrendsPlayer, 2);
    MovePlayer(2, 5);
    EXPECT_EQ(summary->SummaryPlayer, 1 << 5);
    EXPECT_EQ(trends->BetTrendsPlayer, 5);
    summary->close();
    trends->close();
    QApplication::processEvents();
}

// Every window's menu item is enabled as start-up wires them, and each opens its window
// the way its command says.
TEST_F(ProgramWiring, TheMenusOpenEveryWindow) {
    auto* table = new frmCrapTable;
    table->setAttribute(Qt::WA_DeleteOnClose);
    Windows().ShowTableWindow();
    table->SyncWidgets();
    for (const char* item : {"mnuShowPath",
                             "mnuHotKeys",
                             "mnuTableMove",
                             "mnuAutoBet",
                             "mnuRollYourOwnNumbers",
                             "mnuOnline",
                             "mnuConfigure",
                             "mnuDiceRollFiles",
                             "mnuAutoPlay",
                             "mnuSessionsLog",
                             "mnuEventsLog",
                             "mnuSummary",
                             "mnuHands",
                             "mnuBankroll",
                             "mnuRolls",
                             "mnuRollTotals",
                             "mnuRollFreqs",
                             "mnuBetResults",
                             "mnuBetTrends",
                             "mnuBetPossibilities",
                             "mnuCheckStacks"})
        EXPECT_TRUE(table->menus->Item(item)->isEnabled()) << item;
    auto trigger = [table](const char* item) { table->menus->Item(item)->trigger(); };

    // Show Path: the path window, modally over the table window.
    QWidget* path_owner = nullptr;
    bool path_shown = false;
    QTimer::singleShot(0, [&] {
        if (auto* w = qobject_cast<frmPath*>(QApplication::activeModalWidget())) {
            path_shown = true;
            path_owner = w->parentWidget();
            w->close();
        }
    });
    trigger("mnuShowPath");
    EXPECT_TRUE(path_shown);
    EXPECT_EQ(path_owner, table);

    // Auto-Play: a free window; with Ctrl held it opens as the table's own.
    trigger("mnuAutoPlay");
    frmAutoPlay* autoplay = frmAutoPlay::Instance();
    ASSERT_NE(autoplay, nullptr);
    EXPECT_TRUE(autoplay->isVisible());
    EXPECT_EQ(autoplay->parentWidget(), nullptr);
    autoplay->close();
    QApplication::processEvents();
    EXPECT_EQ(frmAutoPlay::Instance(), nullptr);
    QTest::keyPress(table->windowHandle(), Qt::Key_Control, Qt::ControlModifier);
    trigger("mnuAutoPlay");
    // Released, Ctrl is held no more.
    QTest::keyRelease(table->windowHandle(), Qt::Key_Control, Qt::NoModifier);
    autoplay = frmAutoPlay::Instance();
    ASSERT_NE(autoplay, nullptr);
    EXPECT_EQ(autoplay->parentWidget(), table);
    EXPECT_TRUE(ShownOwned(autoplay));
    autoplay->close();
    QApplication::processEvents();
    // Dice Roll Files: the one window, free; the engine's reload reaches it.
    trigger("mnuDiceRollFiles");
    frmDiceRollFiles* rolls = frmDiceRollFiles::Instance();
    ASSERT_NE(rolls, nullptr);
    EXPECT_TRUE(rolls->isVisible());
    EXPECT_TRUE(DiceRollFilesWindowOpen);
    Windows().ReloadDiceRollFilesWindow();
    EXPECT_EQ(rolls->windowTitle(), "Dice Roll Files");
    rolls->close();
    QApplication::processEvents();
    EXPECT_FALSE(DiceRollFilesWindowOpen);
    // Configure: the configuration window, modal, made anew; closing it hands over (the
    // game's defaults pass its check).
    FillBetNames();
    SetDefaultGame();
    bool configure_shown = false;
    QTimer::singleShot(0, [&] {
        if (auto* w = qobject_cast<frmConfigure*>(QApplication::activeModalWidget())) {
            configure_shown = true;
            w->close();
        }
    });
    GameChanged = false;
    trigger("mnuConfigure");
    EXPECT_TRUE(configure_shown);
    EXPECT_TRUE(GameChanged);
    EXPECT_EQ(FindForm("frmConfigure"), nullptr);

    // Hot-keys: a free window; with Ctrl held the same window becomes the table's.
    trigger("mnuHotKeys");
    frmHotKeys* keys = frmHotKeys::Instance();
    ASSERT_NE(keys, nullptr);
    EXPECT_TRUE(keys->isVisible());
    EXPECT_EQ(keys->parentWidget(), nullptr);
    QTest::keyPress(table->windowHandle(), Qt::Key_Control, Qt::ControlModifier);
    trigger("mnuHotKeys");
    QTest::keyRelease(table->windowHandle(), Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(frmHotKeys::Instance(), keys);
    EXPECT_EQ(keys->parentWidget(), table);
    EXPECT_TRUE(ShownOwned(keys));
    EXPECT_TRUE(keys->isVisible());
    keys->close();

    // Zoom/rotate/move and Roll your own numbers: on, then off again, with their marks.
    trigger("mnuTableMove");
    EXPECT_TRUE(TablePaletteOpen());
    EXPECT_TRUE(table->menus->Item("mnuTableMove")->isChecked());
    trigger("mnuTableMove");
    QApplication::processEvents();
    EXPECT_FALSE(TablePaletteOpen());
    trigger("mnuRollYourOwnNumbers");
    ASSERT_NE(frmRYON::Existing(), nullptr);
    EXPECT_TRUE(frmRYON::Existing()->isVisible());
    EXPECT_TRUE(table->menus->Item("mnuRollYourOwnNumbers")->isChecked());
    trigger("mnuRollYourOwnNumbers");
    QApplication::processEvents();
    EXPECT_EQ(frmRYON::Existing(), nullptr);

    // Events Log: one window, which a loaded game's layout also reopens.
    trigger("mnuEventsLog");
    frmEventsLog* events = frmEventsLog::Instance();
    ASSERT_NE(events, nullptr);
    EXPECT_TRUE(events->isVisible());
    trigger("mnuEventsLog");
    EXPECT_EQ(frmEventsLog::Instance(), events);
    events->close();
    QApplication::processEvents();
    EXPECT_EQ(frmEventsLog::Instance(), nullptr);
    Windows().ReopenWindow("frmEventsLog", -1);
    ASSERT_NE(frmEventsLog::Instance(), nullptr);
    frmEventsLog::Instance()->close();
    QApplication::processEvents();
    // The Dice Roll Files window too, owned by the table window when its flag is above 0.
    Windows().ReopenWindow("frmDiceRollFiles", 1);
    ASSERT_NE(frmDiceRollFiles::Instance(), nullptr);
    EXPECT_TRUE(frmDiceRollFiles::Instance()->isVisible());
    frmDiceRollFiles::Instance()->close();
    QApplication::processEvents();

    GameChanged = false;
    table->close();
    QApplication::processEvents();
}

// The calls find the windows when they are made: the table window made after the
// calls were installed, and a second one made while the first still exists, is the one
// they reach; when it goes, they reach no window (not the older one).
TEST_F(ProgramWiring, TheCallsReachTheTableWindowInUseWhateverTheOrder) {
    auto* first = new frmCrapTable;
    auto* second = new frmCrapTable;
    EXPECT_EQ(static_cast<QWidget*>(Windows().TableWindowOwner()), second);
    Windows().SetTableWindowCaption("second");
    EXPECT_EQ(second->windowTitle(), "second");
    EXPECT_EQ(Windows().TableBetWindow(), static_cast<BetWindow*>(second));
    delete second;
    EXPECT_EQ(Windows().TableWindowOwner(), nullptr);
    EXPECT_EQ(Windows().TableBetWindow(), nullptr);
    Windows().SetTableWindowCaption("nobody");
    EXPECT_NE(first->windowTitle(), "nobody");
    delete first;
}

// Each window the program opens once, shown by name as its menu item shows it, is the one
// its class's look-up finds (the calls that reach it on a roll find it that way); closed,
// it is found no more, and the next one shown is found in its place.
TEST_F(ProgramWiring, EachWindowShownByNameIsFoundUntilItCloses) {
    auto* table = new frmCrapTable;
    table->setAttribute(Qt::WA_DeleteOnClose);
    Windows().ShowTableWindow();
    const std::vector<std::pair<const char*, QWidget* (*)()>> kinds = {
        {"frmAutoBet", []() -> QWidget* { return frmAutoBet::Instance(); }},
        {"frmAutoPlay", []() -> QWidget* { return frmAutoPlay::Instance(); }},
        {"frmDiceRollFiles", []() -> QWidget* { return frmDiceRollFiles::Instance(); }},
        {"frmEventsLog", []() -> QWidget* { return frmEventsLog::Instance(); }},
        {"frmHotKeys", []() -> QWidget* { return frmHotKeys::Instance(); }},
        {"frmMove", []() -> QWidget* { return TablePalette(); }},
        {"frmRolls", []() -> QWidget* { return frmRolls::Instance(); }},
        {"frmRYON", []() -> QWidget* { return frmRYON::Existing(); }},
        {"frmSessions", []() -> QWidget* { return frmSessions::Instance(); }},
    };
    for (const auto& [name, found] : kinds) {
        SCOPED_TRACE(name);
        EXPECT_EQ(found(), nullptr);
        Windows().ShowToolWindow(name, true);
        QPointer<QWidget> first = found();
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(first->isVisible());
        EXPECT_TRUE(Windows().WindowLoaded(name));
        first->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(first.isNull());
        EXPECT_EQ(found(), nullptr);
        Windows().ShowToolWindow(name, true);
        QWidget* again = found();
        ASSERT_NE(again, nullptr);
        EXPECT_TRUE(again->isVisible());
        Windows().UnloadWindow(name);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(found(), nullptr);
    }
    EXPECT_EQ(frmCrapTable::Instance(), table);
    GameChanged = false;
    table->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmCrapTable::Instance(), nullptr);
}

// A closing table window is the table window until it is taken down: the windows that
// close with it still reach it.
TEST_F(ProgramWiring, TheClosingTableWindowIsReachedUntilItIsTakenDown) {
    frmCrapTable table;
    table.show();
    ShowTablePalette(true);
    ASSERT_NE(TablePalette(), nullptr);
    QAction* item = table.menus->Item("mnuTableMove");
    ASSERT_TRUE(item->isChecked());
    GameChanged = false;
    table.close();
    EXPECT_EQ(TablePalette(), nullptr);
    EXPECT_EQ(frmCrapTable::Instance(), &table);
    EXPECT_FALSE(item->isChecked()) << "the palette's closing told the table's menus";
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The recorder indicator on the table: shown while rolls are recorded or played back,
// moved by each table build to the rail's gap between seats 4 and 5, hidden when the
// recorder is off; a left press on it asks the dice roll file's question.
TEST_F(ProgramWiring, TheRecorderIndicatorTellsThatRollsAreRecorded) {
    frmCrapTable table;
    table.resize(1000, 700);
    table.show();
    table.picTable->ResizeTable();
    auto* indicator = table.findChild<QLabel*>("picRecorder");
    ASSERT_NE(indicator, nullptr);
    EXPECT_FALSE(indicator->isVisible());
    const QPoint gap(RoundEven(624 * ScaleXCos + 492 * ScaleYSin + TableOriginX),
                     RoundEven(492 * ScaleYCos - 624 * ScaleXSin + TableOriginY));
    EXPECT_EQ(indicator->pos(), gap - QPoint(26, 13));
    EXPECT_EQ(indicator->size(), QSize(51, 26));

    RecorderState = 1;
    ShowRecorderIcon();
    EXPECT_TRUE(indicator->isVisible());
    EXPECT_FALSE(indicator->pixmap().isNull());
    platform::SetMessagePresenter(&testing::Boxes());
    testing::Boxes().Expect("Recording stopped.", MsgResultCode::No);
    QTest::mouseClick(indicator, Qt::LeftButton);
    EXPECT_EQ(RecorderState, 0);
    EXPECT_FALSE(indicator->isVisible());
    GameChanged = false;
}

// A player moved to a free seat takes his status box along to where the user put it.
TEST_F(ProgramWiring, AMovedPlayersStatusBoxFollowsHim) {
    frmCrapTable table;
    table.resize(1000, 700);
    table.show();
    QWidget* from = table.picTable->picStatus(2);
    QWidget* to = table.picTable->picStatus(6);
    from->move(321, 123);
    PlaceStatusBoxAt(6, 2);
    EXPECT_EQ(to->pos(), QPoint(321, 123));
    GameChanged = false;
}

}  // namespace
}  // namespace marlowen
