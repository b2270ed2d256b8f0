// Every window opens on the screen's free area on a small desktop (a 1280x720 or 960x540
// one, as a 1920x1080 screen scaled by 1.5 or 2 gives; CTest runs these checks on both),
// with every control it shows on the window or reached by scrolling; a place kept from an
// earlier run off the screen comes back onto it; the roll strip opens clear of the table
// window's menu bar and title-bar buttons (CTest checks the strip on the 1920x1080
// desktop too).
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/every_window.h"
#include "app/window_checks.h"
#include "autobet/editor/state.h"
#include "files/game_file.h"
#include "files/startup_game.h"
#include "game/model.h"
#include "game/window_helpers_qt.h"
#include "game/window_place_qt.h"
#include "rollfiles/state.h"
#include "stats/bets/state.h"
#include "stats/logs/frmSessions.h"
#include "stats/logs/state.h"
#include "stats/rolls/state.h"
#include "stats/summary/state.h"
#include "table/geometry/state.h"
#include "table/window/play_state.h"
#include "ui/language.h"

namespace marlowen {
namespace {

QRect FreeArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

using ScaledTable = testing::ProgramTable;

void FreshGame(std::int32_t points) {
    ResetGameModel();
    FillBetNames();
    FontSize = points;
}

std::string Rect(const QRect& r) {
    std::ostringstream s;
    s << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    return s.str();
}

// The scroll area whose content holds `c` nearest to it, below `window`, or none.
QScrollArea* ScrolledIn(const QWidget* c, const QWidget* window) {
    for (const QWidget* p = c->parentWidget(); p && p != window; p = p->parentWidget())
        if (auto* s = qobject_cast<const QScrollArea*>(p);
            s && s->widget() && s->widget()->isAncestorOf(c))
            return const_cast<QScrollArea*>(s);
    return nullptr;
}

// What keeps a window off the free area, or a control of it out of reach: a control lies
// within the window, or within the content of a scroll area whose bars reach all of it.
std::vector<std::string> ScreenFindings(QWidget* w) {
    std::vector<std::string> out;
    const QRect free = FreeArea();
    const QRect frame = w->frameGeometry();
    if (!free.contains(frame))
        out.push_back("frame " + Rect(frame) + " not within the free area " + Rect(free));
    for (QWidget* c : testing::ShownControls(w)) {
        if (testing::Parked(c)) continue;
        QScrollArea* s = ScrolledIn(c, w);
        const QWidget* root = s ? s->widget() : w;
        const QRect r(c->mapTo(root, QPoint(0, 0)), c->size());
        if (!root->rect().contains(r))
            out.push_back(testing::Describe(c, {}).toStdString() + " at " + Rect(r) +
                          " out of reach of " + Rect(root->rect()));
    }
    for (QScrollArea* s : w->findChildren<QScrollArea*>()) {
        if (!s->isVisibleTo(w) || !s->widget()) continue;
        const QSize over = s->widget()->size() - s->viewport()->size();
        if (over.width() > s->horizontalScrollBar()->maximum() ||
            over.height() > s->verticalScrollBar()->maximum())
            out.push_back(testing::Describe(s, {}).toStdString() + ": its content " +
                          Rect(s->widget()->rect()) + " is not all reached by scrolling");
        // Scrolled sideways only where the free area has no room to widen the window.
        const int room = free.width() - frame.width();
        if (over.width() > 0 && room > 0)
            out.push_back(testing::Describe(s, {}).toStdString() + ": its content " +
                          Rect(s->widget()->rect()) + " scrolls sideways in " +
                          Rect(s->viewport()->rect()) + ", though the free area has " +
                          std::to_string(room) + " px beside the window");
    }
    return out;
}

TEST(ScaledDesktop, TheDesktopIsTheOneTheEntryNames) {
    // CTest runs these checks on a 1920x1080 screen scaled by 1.5 and by 2.
    const QByteArray expected = qgetenv("MARLOWEN_TEST_DESKTOP");
    if (expected.isEmpty()) GTEST_SKIP() << "run on the screen at hand: " << Rect(FreeArea());
    const QSize size = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_EQ(QString::number(size.width()) + "x" + QString::number(size.height()),
              QString::fromLatin1(expected));
}

// Every window kind, at every font size, on every page or state it has.
TEST(ScaledDesktop, EveryWindowOpensOnTheFreeAreaWithEveryControlReached) {
    std::ostringstream found;
    for (const std::int32_t points : {9, 11, 13}) {
        for (const testing::WindowRow& row : testing::EveryWindow()) {
            FreshGame(points);
            ScaledTable table;
            QWidget* w = row.open();
            if (!w) {
                found << row.name << " " << points << " pt: does not open\n";
                continue;
            }
            for (int page = 0; page < row.pages; ++page) {
                if (row.show_page) row.show_page(w, page);
                QApplication::processEvents();
                for (const std::string& f : ScreenFindings(w))
                    found << row.name << " page " << page << " " << points << " pt: " << f << "\n";
            }
        }
    }
    ResetGameModel();
    EXPECT_TRUE(found.str().empty()) << "on " << Rect(FreeArea()) << ":\n" << found.str();
}

// The Sessions Log on a desktop too small for it: each view, chosen in turn, is laid out
// in the scroll area as it is in a window of its own size, the views' choice in sight.
TEST(ScaledDesktop, TheSessionsLogsViewsAreLaidOutInTheScrolledWindow) {
    FreshGame(13);
    ScaledTable table;
    testing::WriteSessionsWithFigures();
    ShowWindowByName("frmSessions", false);
    auto* w = static_cast<frmSessions*>(testing::Shown(frmSessions::Instance()));
    ASSERT_NE(w, nullptr);
    auto place = [w](const QWidget* c) { return QRect(c->mapTo(w, QPoint(0, 0)), c->size()); };
    for (const int view : {1, 0, 1}) {
        w->optDisplay[view]->click();
        QApplication::processEvents();
        const QWidget* shown = w->findChild<QWidget*>(view == 1 ? "picRaw" : "picHistogram");
        ASSERT_NE(shown, nullptr);
        std::ostringstream found;
        for (const QWidget* c : {static_cast<const QWidget*>(w->optDisplay[0]),
                                 static_cast<const QWidget*>(w->optDisplay[1]),
                                 static_cast<const QWidget*>(w->cmbStat)})
            if (place(c).intersects(place(shown)))
                found << "\n  " << testing::Describe(c, {}).toStdString() << " at "
                      << Rect(place(c)) << " under the view at " << Rect(place(shown));
        if (view == 1)
            for (const QLabel* l : w->lblStatName)
                if (!l->isVisible() || place(l).intersects(place(shown)))
                    found << "\n  " << l->text().toStdString() << " at " << Rect(place(l))
                          << (l->isVisible() ? " under the view" : " hidden");
        EXPECT_TRUE(found.str().empty()) << "view " << view << ":" << found.str();
    }
}

// A window that keeps its place opens from the place kept, as after a restart; a place
// kept on a larger screen, or moved off this one, comes back whole onto its free area.
struct KeptPlace {
    const char* name;
    const char* form;
    float *left, *top, *width, *height;
};

TEST(ScaledDesktop, APlaceKeptOffTheScreenComesBackOntoIt) {
    const KeptPlace kept[] = {
        {"Sessions Log", "frmSessions", &SessionsWindowLeft, &SessionsWindowTop,
         &SessionsWindowWidth, &SessionsWindowHeight},
        {"Dice Roll Files", "frmDiceRollFiles", &DiceRollFilesWindowLeft, &DiceRollFilesWindowTop,
         &DiceRollFilesWindowWidth, &DiceRollFilesWindowHeight},
        {"script editor", "frmAutoBet", &AutoBetWindowLeft, &AutoBetWindowTop, &AutoBetWindowWidth,
         &AutoBetWindowHeight},
        {"Events Log", "frmEventsLog", &EventsLogWindowLeft, &EventsLogWindowTop,
         &EventsLogWindowWidth, &EventsLogWindowHeight},
    };
    const QRect free = FreeArea();
    const double tx = TwipsPerPixelX, ty = TwipsPerPixelY;
    // Places in pixels: below and right of the screen, above and left of it, and a place
    // and size kept on a 1920x1080 desktop.
    const QRect places[] = {
        {free.right() - 40, free.bottom() - 10, 700, 500},
        {-300, -200, 700, 500},
        {100, 80, 1800, 1000},
    };
    for (const KeptPlace& k : kept)
        for (const QRect& p : places) {
            FreshGame(9);
            *k.left = static_cast<float>(p.left() * tx);
            *k.top = static_cast<float>(p.top() * ty);
            *k.width = static_cast<float>(p.width() * tx);
            *k.height = static_cast<float>(p.height() * ty);
            ScaledTable table;
            ShowWindowByName(k.form, false);
            QApplication::processEvents();
            QWidget* w = testing::Newest(k.form);
            ASSERT_NE(w, nullptr) << k.name;
            EXPECT_TRUE(free.contains(w->frameGeometry()))
                << k.name << " kept at " << Rect(p) << " opens at " << Rect(w->frameGeometry())
                << " on " << Rect(free);
        }
}

// What of the table window's bars the roll strip covers: the items of its menu bar and
// the ends of its title bar, where the window system's icon and buttons are (openbox's
// take 22 and 70 screen pixels; 30 and 90 are taken).
std::vector<std::string> StripCovers(const QRect& s, const QMainWindow* table) {
    std::vector<std::string> out;
    const QMenuBar* bar = table->menuBar();
    for (QAction* a : bar->actions()) {
        if (!a->isVisible() || a->isSeparator()) continue;
        const QRect r = bar->actionGeometry(a) & bar->rect();
        const QRect item(bar->mapToGlobal(r.topLeft()), r.size());
        if (!r.isEmpty() && s.intersects(item))
            out.push_back("the menu item " + a->text().remove('&').toStdString() + " at " +
                          Rect(item));
    }
    const QRect outer = table->frameGeometry();
    const int bar_h = std::max(1, table->geometry().top() - outer.top());
    const double dpr = std::max(1.0, table->devicePixelRatioF());
    const int right = static_cast<int>(std::lround(90 / dpr)),
              left = static_cast<int>(std::lround(30 / dpr));
    const QRect buttons(outer.right() + 1 - right, outer.top(), right, bar_h);
    const QRect icon(outer.left(), outer.top(), left, bar_h);
    if (s.intersects(buttons)) out.push_back("the title-bar buttons at " + Rect(buttons));
    if (s.intersects(icon)) out.push_back("the title-bar icon at " + Rect(icon));
    return out;
}

std::vector<std::string> StripCovers(const QWidget* strip, const QMainWindow* table) {
    return StripCovers(strip->frameGeometry(), table);
}

// The table window's menu bar on the screen: the strip leaves all of it free, the row
// right of the last item too.
QRect MenuBarOnScreen(const QMainWindow* table) {
    const QMenuBar* bar = table->menuBar();
    return QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size());
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += "\n  " + l;
    return out;
}

TEST(ScaledDesktop, TheRollStripOpensClearOfTheTableTitleBarButtons) {
    FreshGame(13);
    ScaledTable table;
    frmCrapTable* t = table.Table();
    ASSERT_NE(t, nullptr);
    // The table window narrower than the strip, at the screen's top-left corner; the strip
    // at its first place, over the table's title bar.
    const QRect free = FreeArea();
    t->resize(std::min(500, free.width() - 20), std::min(400, free.height() - 40));
    t->move(free.topLeft());
    QApplication::processEvents();
    RollsWindowPlace.left = static_cast<float>(free.left() * TwipsPerPixelX);
    RollsWindowPlace.top = static_cast<float>(t->frameGeometry().top() * TwipsPerPixelY);
    ShowWindowByName("frmRolls", false);
    QApplication::processEvents();
    QWidget* strip = testing::Newest("frmRolls");
    ASSERT_NE(strip, nullptr);
    const QRect outer = t->frameGeometry();
    const QRect s = strip->frameGeometry();
    EXPECT_TRUE(StripCovers(strip, t).empty())
        << "strip " << Rect(s) << " on the table " << Rect(outer) << " covers"
        << Joined(StripCovers(strip, t));
    EXPECT_FALSE(s.intersects(MenuBarOnScreen(t)))
        << "strip " << Rect(s) << " over the menu bar " << Rect(MenuBarOnScreen(t));
    // On the title bar it is made as narrow as the bar's middle; this desktop's title bar
    // (none without a window manager) is thinner than the strip, which goes below the
    // menu bar, the screen having no room above the table.
    if (s.bottom() < MenuBarOnScreen(t).top()) {
        EXPECT_LE(s.right(), outer.right()) << "strip " << Rect(s) << ", table " << Rect(outer);
    }
    EXPECT_TRUE(free.contains(s)) << "strip " << Rect(s) << " on " << Rect(free);
}

// The bottom of the table window's menu bar on the screen.
int MenuBarBottom(const QMainWindow* table) {
    const QMenuBar* bar = table->menuBar();
    return bar->mapToGlobal(QPoint(0, bar->height())).y();
}

using testing::FreshProgramFolder;

TEST(ScaledDesktop, TheRollStripOfAFreshStartOpensOverTheTableTopClearOfItsMenuItems) {
    FreshGame(11);
    FreshProgramFolder folder;
    // As start-up does it: the start-up game places the table window and opens the
    // strip at its first place, then the table window is shown.
    ScaledTable table(false);
    OpenStartupGame();
    table.Show();
    QApplication::processEvents();
    frmCrapTable* t = table.Table();
    ASSERT_NE(t, nullptr);
    QWidget* strip = testing::Newest("frmRolls");
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(strip->isVisible());
    const QRect s = strip->frameGeometry(), outer = t->frameGeometry();
    EXPECT_TRUE(StripCovers(strip, t).empty())
        << "strip " << Rect(s) << " on the table " << Rect(outer) << " covers"
        << Joined(StripCovers(strip, t));
    // Over the table's top, clear of its menu bar: on its title bar where the bar is as
    // tall as the strip, else just below the menu bar (the table stands at the screen's
    // top, with no room above it) or, once a table window on a scaled screen has moved
    // down to make that room, above the bar.
    const QRect bar = MenuBarOnScreen(t);
    EXPECT_FALSE(s.intersects(bar)) << "strip " << Rect(s) << " over the menu bar " << Rect(bar);
    // (On a screen scaled by a fraction, a pixel lower: the bar may end inside one.)
    EXPECT_TRUE(s.bottom() < bar.top() || (s.top() > bar.bottom() && s.top() <= bar.bottom() + 2))
        << "strip " << Rect(s) << ", table " << Rect(outer) << ", menu bar bottom "
        << MenuBarBottom(t);
    EXPECT_TRUE(FreeArea().contains(s)) << "strip " << Rect(s) << " on " << Rect(FreeArea());
    // Where the table's title bar is wide enough for it, the strip keeps its first place
    // across, centred over the table's top.
    if (FreeArea().width() >= 1920) {
        const double left = (outer.width() * TwipsPerPixelX - 9520) / 2.0 / TwipsPerPixelX;
        EXPECT_EQ(s.left(), static_cast<int>(std::lround(left)))
            << "strip " << Rect(s) << " on the table " << Rect(outer);
    }
}

// A place kept by the game file: the first place of this desktop or of the unscaled
// 1920x1080 one (kept before the desktop's scale changed), or one over the title bar's
// buttons, opens clear of the menu items and buttons; a place clear of them stays, on
// the title bar as below it.
TEST(ScaledDesktop, TheRollStripKeptOverTheTableMenuBarOpensClearOfItsItems) {
    struct Kept {
        const char* name;
        QRect (*place)(const QRect& table, int strip_width);
        bool stays;
    };
    const Kept kept[] = {
        {"the first place of this desktop",
         [](const QRect& t, int w) {
             return QRect(t.left() + (t.width() - w) / 2, t.top(), w, 37);
         },
         false},
        {"the first place of a 1920x1080 desktop",
         [](const QRect& t, int w) { return QRect((1920 - w) / 2, t.top(), w, 37); }, false},
        {"over the title-bar buttons",
         [](const QRect& t, int w) { return QRect(t.right() + 1 - w, t.top(), w, 37); }, false},
        {"below the menu bar at the table's left",
         [](const QRect& t, int w) { return QRect(t.left() + 10, t.top() + 100, w, 37); }, true},
        // Where the bar has room for it right of the menu items: the strip the user put
        // there.
        {"on the title bar just left of its buttons",
         [](const QRect& t, int w) {
             const int buttons = static_cast<int>(std::lround(100 / qApp->devicePixelRatio()));
             return QRect(t.right() + 1 - buttons - w, t.top(), w, 37);
         },
         true},
    };
    for (const Kept& k : kept) {
        FreshGame(11);
        ScaledTable table;
        frmCrapTable* t = table.Table();
        ASSERT_NE(t, nullptr);
        const QRect outer = t->frameGeometry();
        const int strip_width = static_cast<int>(std::lround(9520.0 / TwipsPerPixelX));
        const QRect p = k.place(outer, strip_width);
        RollsWindowPlace.left = static_cast<float>(p.left() * TwipsPerPixelX);
        RollsWindowPlace.top = static_cast<float>(p.top() * TwipsPerPixelY);
        RollsWindowPlace.width = static_cast<float>(p.width() * TwipsPerPixelX);
        RollsWindowPlace.height = static_cast<float>(p.height() * TwipsPerPixelY);
        // A kept place over the menu bar is not one to keep (the title bar of this desktop,
        // none without a window manager, is thinner than the strip).
        const bool stays =
            k.stays && StripCovers(p, t).empty() && !p.intersects(MenuBarOnScreen(t));
        ShowWindowByName("frmRolls", true);
        QApplication::processEvents();
        QWidget* strip = testing::Newest("frmRolls");
        ASSERT_NE(strip, nullptr) << k.name;
        const QRect s = strip->frameGeometry();
        EXPECT_TRUE(StripCovers(strip, t).empty())
            << k.name << ": kept at " << Rect(p) << ", opens at " << Rect(s) << " on the table "
            << Rect(outer) << ", covering" << Joined(StripCovers(strip, t));
        EXPECT_FALSE(s.intersects(MenuBarOnScreen(t)))
            << k.name << ": kept at " << Rect(p) << ", opens at " << Rect(s)
            << " over the menu bar " << Rect(MenuBarOnScreen(t));
        EXPECT_TRUE(FreeArea().contains(s)) << k.name << ": " << Rect(s);
        if (stays) {
            EXPECT_EQ(s.topLeft(), p.topLeft()) << k.name;
        }
        if (strip) strip->close();
        QApplication::processEvents();
    }
}

// The drawn table in the table view: its outline, 1248 units across, from 23 units above
// its point (0, 0) to 536 below, unturned.
QRect DrawnTable() {
    const double scale = TableWidth / 1248.0;
    return QRect(TableOriginX, static_cast<int>(std::lround(TableOriginY - 23 * scale)), TableWidth,
                 static_cast<int>(std::lround(559 * scale)));
}

// What of the drawn table lies outside the table window's drawing area: the table's
// outline against the area the table view has.
std::vector<std::string> TableOutsideItsWindow(const frmCrapTable* t) {
    std::vector<std::string> out;
    const QWidget* view = t->centralWidget();
    const QSize area = view->size();
    if (TableClientWidth != area.width() || TableClientHeight != area.height())
        out.push_back("the table is laid out for " + std::to_string(TableClientWidth) + "x" +
                      std::to_string(TableClientHeight) + ", its window draws it in " +
                      std::to_string(area.width()) + "x" + std::to_string(area.height()));
    const QRect drawn = DrawnTable();
    if (!QRect(QPoint(0, 0), area).contains(drawn))
        out.push_back("the table " + Rect(drawn) + " runs out of the drawing area " +
                      Rect(QRect(QPoint(0, 0), area)));
    return out;
}

// A table window kept at a size larger than this desktop's free area (on a larger or
// less scaled one) opens fitted to it, and the table, auto-sized, is laid out for the
// window it has: drawn whole in its client area, also once the window is maximised.
TEST(ScaledDesktop, ATableKeptLargerThanTheDesktopIsDrawnWithinItsWindow) {
    const QRect free = FreeArea();
    struct Kept {
        const char* name;
        QRect window;  // outer, pixels
        std::int32_t table_width;
        std::int32_t state;  // 0 normal, 2 maximised
    };
    const Kept kept[] = {
        {"kept on a 1280x720 desktop", {0, 0, 1280, 690}, 1230, 0},
        {"kept on a 1920x1080 desktop", {0, 0, 1920, 1050}, 1870, 0},
        {"kept larger, maximised", {0, 0, 1920, 1050}, 1870, 2},
    };
    for (const Kept& k : kept) {
        if (k.window.width() <= free.width() && k.window.height() <= free.height()) continue;
        FreshGame(9);
        FreshProgramFolder folder;
        // The game the last run kept at its exit: the table window's place and the
        // table's size as they were there.
        TableWindowLeft = static_cast<std::int32_t>(k.window.left() * TwipsPerPixelX);
        TableWindowTop = static_cast<std::int32_t>(k.window.top() * TwipsPerPixelY);
        TableWindowWidth = static_cast<std::int32_t>(k.window.width() * TwipsPerPixelX);
        TableWindowHeight = static_cast<std::int32_t>(k.window.height() * TwipsPerPixelY);
        TableWindowState = k.state;
        TableWidth = k.table_width;
        TableOriginX = 25;
        TableOriginY = 40;
        TableAutoSize = true;
        SaveGame(AppPath + "default.crp");
        TableWidth = 0;
        // As start-up does it: the game, then the table window shown.
        ScaledTable table(false);
        OpenStartupGame();
        table.Show();
        frmCrapTable* t = table.Table();
        ASSERT_NE(t, nullptr) << k.name;
        // The table follows its window 200 ms after the window's last resize.
        (void)QTest::qWaitFor([&] { return TableOutsideItsWindow(t).empty(); }, 3000);
        EXPECT_TRUE(FreeArea().contains(t->frameGeometry()) || t->isMaximized())
            << k.name << ": the table window " << Rect(t->frameGeometry()) << " on "
            << Rect(FreeArea());
        EXPECT_TRUE(TableOutsideItsWindow(t).empty())
            << k.name << ":" << Joined(TableOutsideItsWindow(t));
        if (!t->isMaximized()) {
            t->showMaximized();
            (void)QTest::qWaitFor([&] { return TableOutsideItsWindow(t).empty(); }, 3000);
            EXPECT_TRUE(TableOutsideItsWindow(t).empty())
                << k.name << ", maximised:" << Joined(TableOutsideItsWindow(t));
        }
        TableWindowState = 0;
    }
}

// A table window with less room right of its menu items than the strip is wide (a small
// desktop's, or one made narrower), with room above it on the screen: the strip at its
// first place reaches up from the top of the menu bar, clear of it, and hides none of the
// drawn table below it.
TEST(ScaledDesktop, TheRollStripAtItsFirstPlaceHidesNoneOfTheDrawnTable) {
    const int strip_width = static_cast<int>(std::lround(9520.0 / TwipsPerPixelX));
    for (const int room : {strip_width - 40, strip_width / 2}) {
        FreshGame(11);
        TableAutoSize = true;
        ScaledTable table;
        frmCrapTable* t = table.Table();
        ASSERT_NE(t, nullptr);
        int items_end = 0;  // the right end of the menu bar's last item, from its window's left
        for (QAction* a : t->menuBar()->actions())
            if (a->isVisible())
                items_end = std::max(items_end, t->menuBar()->actionGeometry(a).right() + 1);
        const QRect free = FreeArea();
        t->move(free.topLeft() + QPoint(0, 60));
        t->resize(std::min(free.width(), items_end + room), free.height() - 60);
        (void)QTest::qWaitFor([&] { return TableOutsideItsWindow(t).empty(); }, 3000);
        const QRect outer = t->frameGeometry();
        // The first place, as a fresh start gives it: centred over the table window's top.
        RollsWindowPlace.left = static_cast<float>((outer.width() * TwipsPerPixelX - 9520) / 2);
        RollsWindowPlace.top = static_cast<float>(outer.top() * TwipsPerPixelY);
        ShowWindowByName("frmRolls", false);
        QApplication::processEvents();
        QWidget* strip = testing::Newest("frmRolls");
        ASSERT_NE(strip, nullptr) << room;
        const QRect s = strip->frameGeometry();
        const QRect drawn(t->centralWidget()->mapToGlobal(DrawnTable().topLeft()),
                          DrawnTable().size());
        EXPECT_FALSE(s.intersects(drawn))
            << "room " << room << ": strip " << Rect(s) << " over the drawn table " << Rect(drawn);
        EXPECT_TRUE(StripCovers(strip, t).empty()) << "room " << room << ": strip " << Rect(s)
                                                   << " covers" << Joined(StripCovers(strip, t));
        const QRect bar = MenuBarOnScreen(t);
        EXPECT_FALSE(s.intersects(bar))
            << "room " << room << ": strip " << Rect(s) << " over the menu bar " << Rect(bar);
        EXPECT_EQ(s.bottom() + 1, bar.top()) << "room " << room << ": strip " << Rect(s);
        strip->close();
        QApplication::processEvents();
    }
}

}  // namespace
}  // namespace marlowen
