// Windows of the table: a window shown owned (its opener's command with Ctrl held) stays
// above the table window, however it was made, and so does help asked from it; shown free,
// it is a window of its own, and help asked from it stays above it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <map>

#include "app/program_windows.h"
#include "app/window_registry_qt.h"
#include "game/bet_kinds.h"
#include "game/defaults.h"
#include "game/model.h"
#include "game/window_calls.h"
#include "platform/help_topics.h"
#include "platform/message_presenter.h"
#include "platform/qt/qt_platform.h"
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
