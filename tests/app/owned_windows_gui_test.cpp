// Windows of the table: a window shown owned (its opener's command with Ctrl held) stays
// above the table window, however it was made, and so does help asked from it; shown free,
// it is a window of its own, and help asked from it stays above it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSize>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <map>
#include <vector>

#include "app/every_window.h"
#include "app/program_windows.h"
#include "app/window_registry_qt.h"
#include "game/bet_kinds.h"
#include "game/defaults.h"
#include "game/model.h"
#include "game/window_calls.h"
#include "platform/help_topics.h"
#include "platform/message_presenter.h"
#include "platform/qt/qt_platform.h"
#include "stats/rolls/state.h"
#include "support/test_support.h"
#include "table/window/frmCrapTable.h"
#include "table/window/menus_qt.h"
#include "ui/forms_qt.h"
#include "ui/shown_windows_qt.h"

namespace marlowen::testing {
namespace {

// The window the window system keeps `w` above, or nullptr.
QWindow* KeptAbove(QWidget* w) {
    return w && w->windowHandle() ? w->windowHandle()->transientParent() : nullptr;
}

QWidget* HelpWindowShown() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == "Marlowen Help") return w;
    return nullptr;
}

void CloseHelp(QWidget* help) {
    help->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class OwnedWindows : public ::testing::Test {
  protected:
    // The table as the program makes it, its windows' calls filled, shown (at `size`
    // when given) and exposed.
    static frmCrapTable* ShownProgramTable(QSize size = {}) {
        InstallProgramWindows();
        platform::SetMessagePresenter(&Boxes());
        auto* table = new frmCrapTable;
        if (size.isValid()) table->resize(size);
        table->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(table));
        return table;
    }
    void TearDown() override {
        InstallWindowCalls({});
        platform::SetMessagePresenter(&Boxes());
    }
};

// Every window a Ctrl opener shows, new or shown again, owned and then free: the editor
// and the statistics windows are made with the table as their parent when owned.
TEST_F(OwnedWindows, AnOwnedWindowAndItsHelpStayAboveTheTableAFreeOneKeepsItsHelp) {
    InstallProgramWindows();
    platform::SetMessagePresenter(&Boxes());
    PlayerName[1] = "Cy";
    auto* table = new frmCrapTable;
    table->show();
    QApplication::processEvents();
    QWindow* const above_table = table->windowHandle();
    ASSERT_NE(above_table, nullptr);
    for (const char* name : {"frmAutoBet", "frmAutoPlay", "frmDiceRollFiles", "frmHotKeys",
                             "frmSessions", "frmEventsLog", "frmBankroll", "frmCheckStacks",
                             "frmSummary", "frmHands", "frmBetResults", "frmBetTrends",
                             "frmBetPossibilities", "frmRollTotals", "frmRollFreqs"}) {
        SCOPED_TRACE(name);
        QWidget* w = ShowWindowByName(name, true);
        ASSERT_NE(w, nullptr);
        QApplication::processEvents();
        EXPECT_EQ(KeptAbove(w), above_table) << "a new owned window";
        platform::ShowHelpTopic(w, help::kContents);
        QApplication::processEvents();
        QWidget* help = HelpWindowShown();
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(KeptAbove(help), above_table) << "help from an owned window";
        CloseHelp(help);

        EXPECT_EQ(ShowWindowByName(name, false), w);
        QApplication::processEvents();
        EXPECT_EQ(KeptAbove(w), nullptr) << "shown free";
        platform::ShowHelpTopic(w, help::kContents);
        QApplication::processEvents();
        help = HelpWindowShown();
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(KeptAbove(help), w->windowHandle()) << "help from a free window";
        CloseHelp(help);

        EXPECT_EQ(ShowWindowByName(name, true), w);
        QApplication::processEvents();
        EXPECT_EQ(KeptAbove(w), above_table) << "shown owned again";
    }
    Windows().UnloadWindowsButTable();
    QApplication::processEvents();
    delete table;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The top menu of the table window's menu bar that is open, or nullptr.
QMenu* OpenTableMenu(const QMainWindow* table) {
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return popup && table->menuBar()->actions().contains(popup->menuAction()) ? popup : nullptr;
}

void CloseMenus() {
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        QApplication::processEvents();
    }
}

// Alt and a letter in the active window reach that window's own menu bar only: a window
// kept above the table leaves the table's menus to the table. The letters are pressed twice,
// as a letter that two menu bars answer goes to each in turn.
TEST_F(OwnedWindows, AltLettersInAWindowKeptAboveTheTableOpenOnlyItsOwnMenus) {
    auto* table = ShownProgramTable();
    const auto press = [](QWidget* window, Qt::Key key) {
        QTest::keyClick(window->windowHandle(), key, Qt::AltModifier);
        QApplication::processEvents();
    };
    table->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(table));
    press(table, Qt::Key_G);
    EXPECT_EQ(OpenTableMenu(table), table->menus->Menu("mnuGame")) << "Alt+G on the table";
    CloseMenus();
    for (const char* name : {"frmBankroll", "frmSummary", "frmEventsLog", "frmAutoPlay"}) {
        SCOPED_TRACE(name);
        for (const bool owned : {true, false}) {
            SCOPED_TRACE(owned ? "kept above the table" : "a window of its own");
            QWidget* w = ShowWindowByName(name, owned);
            ASSERT_NE(w, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowActive(w));
            // The table's letters that the window's own menu bar does not answer.
            std::vector<QKeySequence> letters;
            for (const QAction* a : table->menuBar()->actions()) {
                const QKeySequence letter = QKeySequence::mnemonic(a->text());
                bool own = false;
                if (auto* main = qobject_cast<QMainWindow*>(w))
                    for (const QAction* o : main->menuBar()->actions())
                        own = own || QKeySequence::mnemonic(o->text()) == letter;
                if (!letter.isEmpty() && !own) letters.insert(letters.end(), 2, letter);
            }
            ASSERT_FALSE(letters.empty());
            for (const QKeySequence& letter : letters) {
                press(w, Qt::Key(letter[0].key()));
                EXPECT_EQ(OpenTableMenu(table), nullptr)
                    << letter.toString().toStdString() << " opened the table's menu";
                CloseMenus();
                if (QApplication::activeWindow() != w) {
                    w->activateWindow();
                    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
                }
            }
        }
        Windows().UnloadWindowsButTable();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    delete table;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A statistics window chosen again from the table's Statistics menu, from the keyboard
// (Alt+S, the arrows, Enter with or without Ctrl) as with the mouse, is kept above the
// table with Ctrl and is a window of its own without, also when it is open already.
TEST_F(OwnedWindows, AWindowChosenAgainFromTheKeyboardChangesModeAsWithTheMouse) {
    auto* table = ShownProgramTable();
    QAction* const summary = table->menus->Item("mnuSummary");
    const auto choose = [&](bool keyboard, bool ctrl) {
        table->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(table));
        QTest::keyClick(table->windowHandle(), Qt::Key_S, Qt::AltModifier);
        QApplication::processEvents();
        QMenu* menu = OpenTableMenu(table);
        ASSERT_EQ(menu, table->menus->Menu("mnuStatistics"));
        const Qt::KeyboardModifiers mods = ctrl ? Qt::ControlModifier : Qt::NoModifier;
        if (keyboard) {
            for (int i = 0; i < 20 && menu->activeAction() != summary; ++i)
                QTest::keyClick(menu->windowHandle(), Qt::Key_Down);
            ASSERT_EQ(menu->activeAction(), summary);
            if (ctrl) QTest::keyPress(menu->windowHandle(), Qt::Key_Control, mods);
            QTest::keyClick(menu->windowHandle(), Qt::Key_Return, mods);
            if (ctrl) QTest::keyRelease(menu->windowHandle(), Qt::Key_Control, Qt::NoModifier);
        } else {
            const QPoint at = menu->actionGeometry(summary).center();
            QTest::mouseMove(menu->windowHandle(), at);
            QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, mods, at);
        }
        QApplication::processEvents();
    };
    for (const bool keyboard : {true, false}) {
        SCOPED_TRACE(keyboard ? "from the keyboard" : "with the mouse");
        for (const bool first_owned : {false, true}) {
            choose(keyboard, first_owned);
            QWidget* w = testing::Newest("frmSummary");
            ASSERT_NE(w, nullptr);
            for (const bool ctrl : {!first_owned, first_owned, !first_owned}) {
                choose(keyboard, ctrl);
                EXPECT_EQ(testing::Newest("frmSummary"), w) << "the window open is shown again";
                EXPECT_EQ(ShownOwned(w), ctrl);
                EXPECT_EQ(KeptAbove(w), ctrl ? table->windowHandle() : nullptr);
            }
            Windows().UnloadWindowsButTable();
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    delete table;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Roll History chosen again while the roll strip is open leaves the strip where it is,
// with Ctrl (free floating within the table window) or without; from free floating
// anywhere, the first choice with Ctrl takes it into the table window.
TEST_F(OwnedWindows, RollHistoryChosenAgainLeavesTheOpenStripWhereItIs) {
    auto* table = ShownProgramTable(QSize(1100, 800));
    QAction* const rolls = table->menus->Item("mnuRolls");
    const auto choose = [&](bool ctrl) {
        if (ctrl) QTest::keyPress(table->windowHandle(), Qt::Key_Control, Qt::ControlModifier);
        rolls->trigger();
        if (ctrl) QTest::keyRelease(table->windowHandle(), Qt::Key_Control, Qt::NoModifier);
        QApplication::processEvents();
    };
    const auto place = [](QWidget* strip) {
        return QRect(strip->mapToGlobal(QPoint(0, 0)), strip->size());
    };
    for (const std::int32_t location : {0, 1}) {
        SCOPED_TRACE("location " + std::to_string(location));
        RollsLocation = location;
        choose(false);
        QPointer<QWidget> strip = testing::Newest("frmRolls");
        ASSERT_NE(strip, nullptr);
        choose(true);
        ASSERT_EQ(testing::Newest("frmRolls"), strip.data());
        EXPECT_EQ(RollsLocation, 1);
        EXPECT_FALSE(strip->isWindow()) << "within the table window";
        EXPECT_EQ(strip->parentWidget(), table->centralWidget());
        const QRect kept = place(strip);
        for (const bool ctrl : {true, true, false, true, false}) {
            choose(ctrl);
            ASSERT_EQ(testing::Newest("frmRolls"), strip.data());
            EXPECT_EQ(place(strip), kept) << (ctrl ? "with Ctrl" : "without");
            EXPECT_FALSE(strip->isWindow());
            EXPECT_TRUE(strip->isVisible());
        }
        strip->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Windows().UnloadWindowsButTable();
    QApplication::processEvents();
    delete table;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// How a window is laid out: its inner size and, for each named widget in it, where it
// lies, whether it shows and the size of its type.
std::map<QString, QString> LaidOut(QWidget* window) {
    std::map<QString, QString> out;
    out["(window)"] = QString("%1x%2").arg(window->width()).arg(window->height());
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || w->objectName().startsWith("qt_")) continue;
        const QRect r = w->geometry();
        const QFontInfo type(w->font());
        out[w->objectName()] = QString("%1,%2 %3x%4 %5 %6px")
                                   .arg(r.x())
                                   .arg(r.y())
                                   .arg(r.width())
                                   .arg(r.height())
                                   .arg(w->isVisibleTo(window) ? "shown" : "hidden")
                                   .arg(type.pixelSize());
    }
    return out;
}

// Every statistics window opened from the table's Statistics menu in a fresh program
// folder (no layout of its kind kept yet) with Ctrl held is laid out as the same window
// opened without: Ctrl makes it the table's own and nothing else.
TEST_F(OwnedWindows, AStatisticsWindowOpenedWithCtrlIsLaidOutAsOneOpenedWithout) {
    InstallProgramWindows();
    platform::SetMessagePresenter(&Boxes());
    auto* table = new frmCrapTable;
    table->show();
    QApplication::processEvents();
    const struct {
        const char* item;
        const char* form;
    } kKinds[] = {
        {"mnuSummary", "frmSummary"},         {"mnuHands", "frmHands"},
        {"mnuBankroll", "frmBankroll"},       {"mnuRollTotals", "frmRollTotals"},
        {"mnuRollFreqs", "frmRollFreqs"},     {"mnuBetResults", "frmBetResults"},
        {"mnuBetTrends", "frmBetTrends"},     {"mnuBetPossibilities", "frmBetPossibilities"},
        {"mnuCheckStacks", "frmCheckStacks"},
    };
    const auto open = [&](const char* item, const char* form, bool ctrl) {
        // A fresh folder: the game's defaults, one player seated.
        ResetGameModel();
        FillBetNames();
        EXPECT_TRUE(SetDefaultGame());
        PlayerName[1] = "Cy";
        PlayerCount = 1;
        if (ctrl) QTest::keyPress(table->windowHandle(), Qt::Key_Control, Qt::ControlModifier);
        table->menus->Item(item)->trigger();
        QWidget* w = nullptr;
        for (FormEntry* f : OpenForms())
            if (f->FormName() == form) w = f->Widget();
        std::map<QString, QString> layout;
        if (w != nullptr && QTest::qWaitForWindowExposed(w)) {
            // Ctrl still held while the window settles, as a user's hand would be.
            QApplication::processEvents();
            EXPECT_EQ(ShownOwned(w), ctrl);
            layout = LaidOut(w);
        }
        if (ctrl) QTest::keyRelease(table->windowHandle(), Qt::Key_Control, Qt::NoModifier);
        Windows().UnloadWindowsButTable();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return layout;
    };
    for (const auto& kind : kKinds) {
        SCOPED_TRACE(kind.form);
        const auto free = open(kind.item, kind.form, false);
        const auto owned = open(kind.item, kind.form, true);
        ASSERT_FALSE(free.empty()) << "the window opens";
        for (const auto& [name, place] : free) {
            const auto it = owned.find(name);
            EXPECT_EQ((it == owned.end() ? QString("(none)") : it->second).toStdString(),
                      place.toStdString())
                << name.toStdString();
        }
    }
    delete table;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace marlowen::testing
