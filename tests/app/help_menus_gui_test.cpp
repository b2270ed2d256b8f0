// Every window's Help menu or Help button opens that window's own help page: each window
// is opened as the program opens it, its Help is clicked as a user clicks it (the menu
// bar's title, then the item when the title opens a menu), and the help window must show
// the window's page.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include "app/every_window.h"
#include "game/model.h"
#include "platform/help_topics.h"
#include "platform/qt/help_qt.h"
#include "platform/qt/qt_platform.h"

namespace marlowen {
namespace {

// The page each window's Help opens, by its row of the window list.
struct HelpRow {
    const char* window;
    std::int32_t topic;
};
const HelpRow kHelpPages[] = {
    {"Auto-Play", help::kAutoPlay},
    {"script editor", help::kAutoBetEditor},
    {"find and replace", help::kFindReplace},
    {"script steps", help::kScriptSteps},
    {"hot-keys", help::kHotKeys},
    {"new session", help::kNewSession},
    {"Summary", help::kSummary},
    {"Hands", help::kHands},
    {"Bet Results", help::kBetResults},
    {"Bet Trends", help::kBetTrends},
    {"Bet Possibilities", help::kBetPossibilities},
    {"Roll Totals", help::kRollTotals},
    {"Roll Frequencies", help::kRollFrequencies},
    {"rolls strip", help::kRollHistory},
    {"Bankroll", help::kBankroll},
    {"CheckStacks", help::kCheckStacks},
    {"Sessions Log", help::kSessionsLog},
    {"Events Log", help::kEventsLog},
    {"Dice Roll Files", 210},
    {"online host", help::kOnlineTables},
    {"online client", help::kOnlineTables},
    {"Configure", help::kConfigure},
};

QString Plain(QString text) {
    text.remove('&');
    if (text.endsWith("...")) text.chop(3);
    return text.trimmed();
}

// The Help item of a menu, or of its submenus.
QAction* HelpItemOf(QMenu* menu) {
    for (QAction* a : menu->actions()) {
        if (a->menu()) {
            if (QAction* inner = HelpItemOf(a->menu())) return inner;
        } else if (Plain(a->text()) == "Help") {
            return a;
        }
    }
    return nullptr;
}

// Clicks the window's Help as a user does; false when the window shows none.
bool ClickHelp(QWidget* w) {
    for (QPushButton* b : w->findChildren<QPushButton*>()) {
        if (b->isVisible() && Plain(b->text()) == "Help") {
            QTest::mouseClick(b, Qt::LeftButton);
            return true;
        }
    }
    for (QMenuBar* bar : w->findChildren<QMenuBar*>()) {
        if (!bar->isVisible()) continue;
        for (QAction* a : bar->actions()) {
            if (!a->isVisible()) continue;
            QMenu* menu = a->menu();
            QAction* item = menu ? HelpItemOf(menu) : nullptr;
            if (Plain(a->text()) == "Help") {
                // A Help menu's first item is its help, whatever it is called.
                item = menu && !menu->actions().isEmpty() ? menu->actions().first() : a;
            }
            if (!item) continue;
            // The title opens its menu (or is the command itself); an item inside it is
            // chosen from the menu once it shows.
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(a).center());
            QApplication::processEvents();
            if (item != a) {
                if (QMenu* open = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
                    open->close();
                item->trigger();
            } else if (menu && menu->isVisible()) {
                menu->close();
            }
            QApplication::processEvents();
            return true;
        }
    }
    // A window without a menu bar keeps its menu under the right button.
    QTest::mouseClick(w, Qt::RightButton, {}, w->rect().center());
    QApplication::processEvents();
    if (auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        QAction* item = HelpItemOf(open);
        open->close();
        if (!item) return false;
        item->trigger();
        QApplication::processEvents();
        return true;
    }
    return false;
}

void CloseHelpWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowTitle() == "Marlowen Help") w->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class HelpMenus : public ::testing::Test {
  protected:
    void SetUp() override {
        InstallProgramWindows();
        platform::SetMessagePresenter(&testing::Boxes());
    }
    void TearDown() override {
        CloseHelpWindow();
        InstallWindowCalls({});
        platform::SetMessagePresenter(&testing::Boxes());
    }
};

TEST_F(HelpMenus, EveryWindowsHelpOpensItsOwnPage) {
    for (const testing::WindowRow& row : testing::EveryWindow()) {
        const HelpRow* expected = nullptr;
        for (const HelpRow& h : kHelpPages)
            if (row.name == h.window) expected = &h;
        if (!expected) continue;
        SCOPED_TRACE(row.name);
        ResetGameModel();
        PlayerName[1] = "Ann";
        PlayerName[2] = "Bartholomew";
        QPointer<frmCrapTable> table = new frmCrapTable;
        Windows().ShowTableWindow();
        QApplication::processEvents();
        QWidget* w = row.open();
        ASSERT_NE(w, nullptr);
        CloseHelpWindow();
        EXPECT_TRUE(ClickHelp(w)) << "no Help to click";
        EXPECT_EQ(platform::HelpWindowSource().fileName().toStdString(),
                  std::to_string(expected->topic) + ".html");
        CloseHelpWindow();
        testing::CloseAllButTable();
        GameChanged = false;
        delete table.data();
        QApplication::processEvents();
    }
}

}  // namespace
}  // namespace marlowen
