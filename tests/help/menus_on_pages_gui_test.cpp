// Every menu item of a window has its line on the window's help page: the program's own
// windows are opened as the user opens them, from the table's menus, and each item of
// their menu bars is looked up on the page, in bold, by the caption the window shows.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

#include "app/program_windows.h"
#include "base/money.h"
#include "game/bet_kinds.h"
#include "game/defaults.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "help/help_page_text.h"
#include "platform/help_topics.h"
#include "table/window/frmCrapTable.h"
#include "table/window/menus_qt.h"
#include "ui/language.h"

namespace marlowen::testing {
namespace {

// A page's text with its entities read and its blanks as one space; the tags stay.
std::string PageText(int topic) {
    return std::regex_replace(HelpEntitiesRead(HelpPage(std::to_string(topic) + ".html")),
                              std::regex(R"(\s+)"), " ");
}

// Whether the page names the item as a menu item: in bold, alone ("<b>Save</b>") or at the
// end of a path ("<b>Options > Graph plot</b>").
bool Names(const std::string& page, const std::string& item) {
    const std::string end = item + "</b>";
    for (auto at = page.find(end); at != std::string::npos; at = page.find(end, at + 1)) {
        const std::string before = page.substr(at >= 3 ? at - 3 : 0, std::min<std::size_t>(at, 3));
        if (before == "<b>" || before == " > ") return true;
    }
    return false;
}

// A caption as the menu shows it: the access-key marks gone, the key after the tab cut.
std::string Shown(const QAction* a) {
    QString t = a->text();
    t = t.left(t.indexOf('\t') < 0 ? t.size() : t.indexOf('\t'));
    t.replace("&&", "\x01").remove('&').replace("\x01", "&");
    return t.trimmed().toStdString();
}

// The visible items of a menu bar, submenus and their titles included.
void Items(const QList<QAction*>& actions, std::vector<std::string>& out) {
    for (const QAction* a : actions) {
        if (a->isSeparator() || !a->isVisible()) continue;
        const std::string shown = Shown(a);
        if (!shown.empty()) out.push_back(shown);
        if (a->menu()) Items(a->menu()->actions(), out);
    }
}

QWidget* OpenWindowOfClass(const char* class_name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && std::string(w->metaObject()->className()) == class_name) return w;
    return nullptr;
}

class MenusOnPages : public ::testing::Test {
  protected:
    void SetUp() override {
        InstallProgramWindows();
        table = std::make_unique<frmCrapTable>();
        FillBetNames();
        ASSERT_TRUE(SetDefaultGame());
        table->resize(1000, 700);
        table->show();
        QTest::qWait(300);
        PlayerName[1] = "Joe";
        Bankroll[1] = *Money::FromDouble(1000);
        PlayerCount = 1;
        CurrentPlayer = 1;
        UiLanguage = 0;
        table->SetMainMenuLanguage();
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != table.get() && w->isVisible()) w->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        table.reset();
        InstallWindowCalls({});
    }
    std::unique_ptr<frmCrapTable> table;
};

TEST_F(MenusOnPages, EveryMenuItemOfEveryWindowHasItsLine) {
    // The table itself, then the windows its menus open, each with the page of its commands.
    struct Case {
        const char* item;  // the table's menu item that opens the window; "" the table
        const char* window_class;
        int topic;
    };
    const Case cases[] = {
        {"", "marlowen::frmCrapTable", help::kTableWindow},
        {"mnuBankroll", "marlowen::frmBankroll", help::kBankroll},
        {"mnuSummary", "marlowen::frmSummary", help::kSummary},
        {"mnuHands", "marlowen::frmHands", help::kHands},
        {"mnuRollTotals", "marlowen::frmRollTotals", help::kRollTotals},
        {"mnuRollFreqs", "marlowen::frmRollFreqs", help::kRollFrequencies},
        {"mnuBetResults", "marlowen::frmBetResults", help::kBetResults},
        {"mnuBetTrends", "marlowen::frmBetTrends", help::kBetTrends},
        {"mnuBetPossibilities", "marlowen::frmBetPossibilities", help::kBetPossibilities},
        {"mnuCheckStacks", "marlowen::frmCheckStacks", help::kCheckStacks},
        {"mnuAutoBet", "marlowen::frmAutoBet", help::kAutoBetEditor},
        {"mnuSessionsLog", "marlowen::frmSessions", help::kSessionsLog},
        {"mnuAutoPlay", "marlowen::frmAutoPlay", help::kAutoPlay},
        {"mnuEventsLog", "marlowen::frmEventsLog", help::kEventsLog},
        {"mnuDiceRollFiles", "marlowen::frmDiceRollFiles", help::kPrinting},
        {"mnuHotKeys", "marlowen::frmHotKeys", help::kHotKeys},
    };
    for (const Case& c : cases) {
        QWidget* window = table.get();
        if (*c.item) {
            table->menus->Item(c.item)->trigger();
            QTest::qWait(50);
            window = OpenWindowOfClass(c.window_class);
        }
        ASSERT_NE(window, nullptr) << c.window_class;
        auto* bar = window->findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr) << c.window_class;
        std::vector<std::string> items;
        Items(bar->actions(), items);
        EXPECT_FALSE(items.empty()) << c.window_class;
        if (window == table.get()) {  // the walk reaches the submenus and the Help menu
            for (const char* seen : {"View 9", "Extra large", "Getting started ..."})
                EXPECT_NE(std::find(items.begin(), items.end(), seen), items.end()) << seen;
        }
        const std::string page = PageText(c.topic);
        ASSERT_FALSE(page.empty()) << c.topic;
        for (const std::string& item : items)
            EXPECT_TRUE(Names(page, item))
                << c.window_class << ": \"" << item << "\" is not on page " << c.topic;
    }
}

}  // namespace
}  // namespace marlowen::testing
