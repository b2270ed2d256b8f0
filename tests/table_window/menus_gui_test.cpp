// The real table window's menu bar: every item is there, the captions follow the
// language, an item reaches its real command, the windows that do not exist yet are
// greyed, the status boxes take a press and a drag, and the check-ring tick flashes the
// bets and marches the frame.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <map>
#include <set>
#include <tuple>

#include "app/program_windows.h"
#include "app/window_registry_qt.h"
#include "autobet/runtime/state.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "platform/qt/surface_qt.h"
#include "support/test_support.h"
#include "table/draw/redraw.h"
#include "table/draw/state.h"
#include "table/draw/status.h"
#include "table/draw/table_view_qt.h"
#include "table/geometry/state.h"
#include "table/window/frmCrapTable.h"
#include "table/window/menus_qt.h"
#include "table/window/play_state.h"
#include "table/window/table_state.h"
#include "ui/language.h"
#include "ui/message.h"

namespace marlowen::testing {
namespace {

class TableMenusGui : public ::testing::Test {
  protected:
    void SetUp() override { InstallProgramWindows(); }
    void TearDown() override { InstallWindowCalls({}); }
};

TEST_F(TableMenusGui, EveryItemIsThereAndFollowsTheLanguage) {
    frmCrapTable table;
    ASSERT_NE(table.menus, nullptr);
    for (const char* name : {"mnuOnline",
                             "mnuNew",
                             "mnuOpen",
                             "mnuSave",
                             "mnuSaveAs",
                             "mnuShowPath",
                             "mnuHotKeys",
                             "mnuTablePosition",
                             "mnuAutoSize",
                             "mnuTableMove",
                             "mnuSaveView(9)",
                             "mnuRestoreView(0)",
                             "mnuConfigure",
                             "mnuExit",
                             "mnuPlayerAdd",
                             "mnuStatusView(4)",
                             "mnuStatusboxSize(4)",
                             "mnuStatusBoxColor",
                             "mnuRollDice",
                             "mnuDisplayCenterBetsWindow",
                             "mnuSessionsLog",
                             "mnuCheckStacks",
                             "mnuContents",
                             "mnuGettingStarted",
                             "mnuAboutCraps"})
        EXPECT_NE(table.menus->Item(name), nullptr) << name;
    EXPECT_NE(table.menus->Menu("mnuHotButton"), nullptr);
    EXPECT_FALSE(
        table.menuBar()->actions().contains(table.menus->Menu("mnuHotButton")->menuAction()));

    UiLanguage = 3;
    table.SetMainMenuLanguage();
    QStringList bar;
    for (QAction* a : table.menuBar()->actions()) bar << a->text();
    EXPECT_EQ(bar, (QStringList{"&Jeu", "J&oueurs", "&Action", "&Statistiques", "&Aide"}));
    EXPECT_EQ(table.menus->Item("mnuOnline")->text(), "On&line ...");
    EXPECT_EQ(table.menus->Item("mnuStatusboxSize(4)")->text(), "E&xtra large");
    EXPECT_EQ(table.menus->Item("mnuRollDice")->text(),
              QString::fromUtf8("&Lancer les dés (bouton droit de la souris)\tF2"));
    UiLanguage = 2;
    table.SetMainMenuLanguage();
    EXPECT_EQ(table.menus->Item("mnuSaveView(7)")->text(), "Aussicht &7\tShift+7");
    UiLanguage = 9;
    table.SetMainMenuLanguage();
    EXPECT_EQ(table.menus->Menu("mnuGame")->title(), "&Spiel") << "unknown language: unchanged";
    UiLanguage = 0;
}

// The access keys one popup level offers, each with the items that carry it.
using KeyItems = std::map<QChar, QStringList>;

void CollectKeys(const QString& level, const QList<QAction*>& actions,
                 std::map<QString, KeyItems>& levels) {
    KeyItems& keys = levels[level];
    for (QAction* a : actions) {
        if (a->isSeparator()) continue;
        const QKeySequence mnemonic = QKeySequence::mnemonic(a->text());
        if (!mnemonic.isEmpty())
            keys[QChar(mnemonic[0].toCombined() & 0xffff)] << a->text().section('\t', 0, 0);
        if (QMenu* sub = a->menu()) {
            const QString name =
                sub->objectName().isEmpty() ? level + ">" + a->text() : sub->objectName();
            CollectKeys(name, sub->actions(), levels);
        }
    }
}

TEST_F(TableMenusGui, NoTwoItemsOfAMenuShareAnAccessKeyButThoseTheFixedCaptionsImpose) {
    frmCrapTable table;
    // Both captions of each pair are fixed texts: English "&Roll History ..." and "Bet
    // T&rends ...", French "&Action" and "&Aide".
    const std::set<std::tuple<int, QString, QChar>> known = {{0, "mnuStatistics", 'R'},
                                                             {3, "bar", 'A'}};
    for (int language = 0; language <= 5; ++language) {
        UiLanguage = language;
        table.SetMainMenuLanguage();
        std::map<QString, KeyItems> levels;
        CollectKeys("bar", table.menuBar()->actions(), levels);
        CollectKeys("mnuHotButton", table.menus->Menu("mnuHotButton")->actions(), levels);
        EXPECT_GE(levels.size(), 12u);
        for (const auto& [level, keys] : levels)
            for (const auto& [key, items] : keys) {
                if (items.size() < 2) continue;
                EXPECT_TRUE(known.count({language, level, key}))
                    << "language " << language << ", " << level.toStdString() << ": "
                    << items.join(" | ").toStdString() << " share " << QString(key).toStdString();
            }
        for (const auto& [lang, level, key] : known) {
            if (lang != language) continue;
            EXPECT_EQ(levels[level][key].size(), 2) << "a known clash is gone: update the list";
        }
    }
    UiLanguage = 0;
}

TEST_F(TableMenusGui, ItemsReachTheirCommandsAndMissingWindowsAreGreyed) {
    frmCrapTable table;
    PlayerName[1] = "Joe";
    PlayerName[2] = "Ann";
    PlayerCount = 2;
    TableAutoSize = false;
    table.menus->Item("mnuStatusboxSize(3)")->trigger();
    EXPECT_EQ(StatusBoxSize, 3);
    EXPECT_EQ(table.picTable->picStatus(1)->size(), QSize(297, 140));
    EXPECT_TRUE(table.menus->Item("mnuStatusboxSize(3)")->isChecked());
    EXPECT_FALSE(table.menus->Item("mnuStatusboxSize(2)")->isChecked());
    table.menus->Item("mnuStatusView(0)")->trigger();
    EXPECT_EQ(StatusBoxAlign, 94);
    EXPECT_TRUE(table.menus->Item("mnuStatusView(0)")->isChecked());
    // The engine's save question for a seat is the table window's.
    ScriptChanged[1] = false;
    Windows().QuerySaveAutoBets(1);
    EXPECT_EQ(MsgResult, 1);
    // A window the registry does not know: its item is greyed, never empty. (The Summary
    // window is the program's since the statistics windows came; an earlier test of this
    // run may have registered it.)
    UnregisterToolWindow("frmSummary");
    table.SyncWidgets();
    EXPECT_FALSE(table.menus->Item("mnuSummary")->isEnabled());
    EXPECT_TRUE(table.menus->Item("mnuNew")->isEnabled());
    RegisterToolWindow("frmSummary", [](QWidget*) { return new QWidget; });
    table.SyncWidgets();
    EXPECT_TRUE(table.menus->Item("mnuSummary")->isEnabled());
    UnregisterToolWindow("frmSummary");
}

TEST_F(TableMenusGui, PlayersMenuEnablingWhenItOpens) {
    frmCrapTable table;
    PlayerCount = 0;
    QMenu* players = table.menus->Menu("mnuPlayers");
    emit players->aboutToShow();
    EXPECT_TRUE(table.menus->Item("mnuPlayerAdd")->isEnabled());
    EXPECT_FALSE(table.menus->Item("mnuPlayerRename")->isEnabled());
    TableClickMode = 1;
    emit table.menus->Menu("mnuStatistics")->aboutToShow();
    EXPECT_EQ(TableClickMode, 0);
}

TEST_F(TableMenusGui, CheckRingTicksFlashTheBetsAndMarchTheFrame) {
    frmCrapTable table;
    table.resize(1000, 700);
    table.show();
    QTest::qWait(400);
    PlayerName[1] = "Joe";
    PlayerName[2] = "Ann";
    PlayerCount = 2;
    CurrentPlayer = 2;
    CreateStatusPictures(StatusBoxWidth, StatusBoxHeight);
    FlashBets = true;
    FlashHidden = false;
    CheckRingPhase = 0;
    // Ticks of 150 ms: the bets show for four ticks (600 ms), then hide for four.
    for (int tick = 1; tick <= 8; ++tick) {
        CheckRingTick();
        EXPECT_EQ(CheckRingPhase, (tick - 1) % 4 + 1);
        EXPECT_EQ(FlashHidden, tick >= 5) << tick;
    }
    auto* box = dynamic_cast<platform::QtSurface*>(picStatus[2]);
    ASSERT_NE(box, nullptr);
    // Phase 4: the top edge's white dash starts at x = -10, so x 5 is white, x 15 black.
    EXPECT_EQ(box->Image().pixelColor(5, 0), QColor(255, 255, 255));
    EXPECT_EQ(box->Image().pixelColor(15, 1), QColor(0, 0, 0));
    FlashBets = false;
}

}  // namespace
}  // namespace marlowen::testing
