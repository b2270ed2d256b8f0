// Windows of the table: a window shown owned (its opener's command with Ctrl held) stays
// above the table window, however it was made, and so does help asked from it; shown free,
// it is a window of its own, and help asked from it stays above it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include "app/program_windows.h"
#include "app/window_registry_qt.h"
#include "game/window_calls.h"
#include "platform/help_topics.h"
#include "platform/message_presenter.h"
#include "platform/qt/qt_platform.h"
#include "support/test_support.h"
#include "table/window/frmCrapTable.h"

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

}  // namespace
}  // namespace marlowen::testing
