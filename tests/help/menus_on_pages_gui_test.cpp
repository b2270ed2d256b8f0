// Every menu item of a window has its line on the window's help page: the program's own
// windows are opened as the user opens them, from the table's menus, and each item of
// their menu bars is looked up on the page, in bold, by the caption the window shows.
// The configuration window's page lists every page with its menus and the captions of its
// controls; the online window's page every item of its menu bar and of its two pop-ups.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

#include "app/program_windows.h"
#include "base/money.h"
#include "config/frmConfigure.h"
#include "config/state.h"
#include "game/bet_kinds.h"
#include "game/defaults.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "help/help_page_text.h"
#include "online/frmOnline.h"
#include "online/host.h"
#include "online/messages.h"
#include "online/online_fixture.h"
#include "online/session.h"
#include "online/state.h"
#include "platform/help_topics.h"
#include "platform/message_presenter.h"
#include "support/test_support.h"
#include "table/window/frmCrapTable.h"
#include "table/window/menus_qt.h"
#include "table_window/started_table.h"
#include "ui/language.h"
#include "ui/message.h"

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
        ASSERT_TRUE(StartTable(table, false));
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

// A page's part under the heading `title` (an <h3>), to the next <h3>; "" when the page
// has no such heading.
std::string Section(const std::string& page, const std::string& title) {
    const std::size_t at = page.find("<h3>" + title + "</h3>");
    if (at == std::string::npos) return "";
    const std::size_t end = page.find("<h3>", at + 4);
    return page.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// The captions a page of the configuration window shows: its labels, buttons and frames
// in sight, without the marks of their access keys and with their line breaks as blanks.
// Texts without a letter ("%", "X") and the labels that show a value are left out.
std::vector<std::string> Captions(QWidget* page) {
    static const QStringList values = {"lblPrbFileName", "lblRGB"};
    std::vector<std::string> out;
    const auto add = [&out](const QWidget* w, QString text) {
        if (!w->isVisibleTo(w->window()) || values.contains(w->objectName())) return;
        text.replace("&&", "\x01").remove('&').replace("\x01", "&");
        text = text.simplified();
        // A caption stacked a letter a line ("V\rO\rL...") reads as its one word.
        if (text.size() > 2 && QRegularExpression("^(\\S )+\\S$").match(text).hasMatch())
            text.remove(' ');
        if (text.size() < 2 || !text.contains(QRegularExpression("[A-Za-z]"))) return;
        out.push_back(text.toStdString());
    };
    for (const QLabel* l : page->findChildren<QLabel*>())
        if (l->pixmap().isNull()) add(l, l->text());
    for (const QAbstractButton* b : page->findChildren<QAbstractButton*>()) add(b, b->text());
    for (const QGroupBox* g : page->findChildren<QGroupBox*>()) add(g, g->title());
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// Whether the section names a caption: in bold, or in quotes for a caption that is a
// sentence of its own.
bool Lists(const std::string& section, const std::string& caption) {
    return Names(section, caption) || section.find("\"" + caption + "\"") != std::string::npos;
}

TEST_F(MenusOnPages, EveryConfigurePageItsMenusAndItsControlsHaveTheirLines) {
    // The window opens modal from the table's menu; once it shows, every page is walked
    // and the window is closed as its close box closes it.
    ConfigurePage = 0;
    int walked = 0;
    std::function<void()> walk = [&] {
        auto* w = qobject_cast<frmConfigure*>(QApplication::activeModalWidget());
        if (w == nullptr) {
            QTimer::singleShot(10, walk);
            return;
        }
        const std::string page = PageText(help::kConfigure);
        auto* bar = w->findChild<QMenuBar*>();
        for (int i = 0; i < kConfigurePages; ++i) {
            ConfigurePage = i;
            w->ShowPage();
            const std::string tab = w->TabCaption[static_cast<std::size_t>(i)].caption;
            const std::string section = Section(page, tab);
            if (section.empty()) {
                ADD_FAILURE() << "no section \"" << tab << "\" on page " << help::kConfigure;
                continue;
            }
            std::vector<std::string> items;
            if (bar) Items(bar->actions(), items);
            for (const std::string& item : items)
                EXPECT_TRUE(Names(page, item)) << tab << ": menu item \"" << item << "\"";
            const std::vector<std::string> captions = Captions(w->ShownPage());
            EXPECT_FALSE(captions.empty() && i != 7) << tab;
            for (const std::string& caption : captions)
                EXPECT_TRUE(Lists(section, caption)) << tab << ": \"" << caption << "\"";
            ++walked;
        }
        ConfigurePage = 0;
        w->close();
    };
    QTimer::singleShot(0, walk);
    table->menus->Item("mnuConfigure")->trigger();
    EXPECT_EQ(walked, kConfigurePages);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(MenusOnPages, EveryItemOfTheOnlineWindowsMenusHasItsLine) {
    // The online window as the online tests open it: no lobby to reach, sockets scripted.
    platform::SetMessagePresenter(&Boxes());
    LobbyHost.clear();
    ScriptedSockets sockets;
    ScopedFakeClock clock;
    auto* w = new frmOnline(nullptr);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    InstallSocketLayer(&sockets);
    std::vector<std::string> items;
    // In the lobby: the Find menu over the list of tables.
    OnlineRole = 3;
    OnlineState = 2;
    TableListShown = true;
    w->Refresh();
    Items(w->menuBar->actions(), items);
    // At a table whose host offers it to be run: Host and Welcome.
    WelcomedAtAHostableTable(sockets);
    Items(w->menuBar->actions(), items);
    for (const char* seen : {"Find", "Game or host", "Host", "Welcome"})
        EXPECT_NE(std::find(items.begin(), items.end(), seen), items.end()) << seen;
    // The clients menu and the chat menu, as their pop-ups show them.
    Items(w->mnuClients->actions(), items);
    Items(w->mnuChat->actions(), items);
    const std::string page = PageText(help::kOnline);
    for (const std::string& item : items)
        EXPECT_TRUE(Names(page, item)) << "\"" << item << "\" is not on page " << help::kOnline;
    EndClientWindow(w);
    GameChanged = false;
}

}  // namespace
}  // namespace marlowen::testing
