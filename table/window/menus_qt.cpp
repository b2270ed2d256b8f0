/*
 * Builds the table's menu bar and the hot-button popup, and keeps their texts, check marks and
 * enabled states in step with the game. The constructor builds the whole tree; items and menus are
 * stored by name, and the later steps find them by that name. Choosing an item runs its command
 * and then refreshes the table's widgets. Opening a top menu first runs TopMenuOpening, then
 * copies the global state into the items. The English texts given to the bar while building are
 * replaced from the caption table once the items exist.
 */
#include "table/window/menus_qt.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "dice/state.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "platform/help_topics.h"
#include "platform/qt/qt_platform.h"
#include "table/draw/draw.h"
#include "table/draw/state.h"
#include "table/geometry/state.h"
#include "table/geometry/view.h"
#include "table/window/centre_bets.h"
#include "table/window/frmCrapTable.h"
#include "table/window/frmMove.h"
#include "table/window/game_commands.h"
#include "table/window/hot_buttons.h"
#include "table/window/info_tip.h"
#include "table/window/menu_captions.h"
#include "table/window/menu_open.h"
#include "table/window/openers.h"
#include "table/window/play_state.h"
#include "table/window/status_boxes.h"
#include "table/window/table_commands.h"
#include "table/window/table_play.h"
#include "table/window/view_commands.h"
#include "ui/language.h"

namespace marlowen {

namespace {

// Items that open a window of another subsystem: disabled until that window exists.
const std::map<std::string, QString>& WindowOfItem() {
    // Made on the first call and kept. The keys must be the names Build gives the items, since
    // Sync passes over a name it cannot find, and that item would stay enabled without its window.
    static const std::map<std::string, QString> items = {
        {"mnuOnline", "frmOnline"},
        {"mnuShowPath", "frmPath"},
        {"mnuHotKeys", "frmHotKeys"},
        {"mnuConfigure", "frmConfigure"},
        {"mnuTableMove", "frmMove"},
        {"mnuDiceRollFiles", "frmDiceRollFiles"},
        {"mnuAutoPlay", "frmAutoPlay"},
        {"mnuAutoBet", "frmAutoBet"},
        {"mnuRollYourOwnNumbers", "frmRYON"},
        {"mnuDisplayCenterBetsWindow", "frmProp"},
        {"mnuSessionsLog", "frmSessions"},
        {"mnuEventsLog", "frmEventsLog"},
        {"mnuSummary", "frmSummary"},
        {"mnuHands", "frmHands"},
        {"mnuBankroll", "frmBankroll"},
        {"mnuRolls", "frmRolls"},
        {"mnuRollTotals", "frmRollTotals"},
        {"mnuRollFreqs", "frmRollFreqs"},
        {"mnuBetResults", "frmBetResults"},
        {"mnuBetTrends", "frmBetTrends"},
        {"mnuBetPossibilities", "frmBetPossibilities"},
        {"mnuCheckStacks", "frmCheckStacks"},
    };
    return items;
}

// Indexed("mnuSaveView", 3) gives "mnuSaveView(3)", the form in which items of a control array are
// registered and looked up.
std::string Indexed(const char* name, int i) {
    return std::string(name) + "(" + std::to_string(i) + ")";
}

}  // namespace

// The table is the QObject parent and deletes this object, so the reference table_ stays valid.
// Build asks for the table's menu bar at once, which needs the main-window part of the table to be
// constructed already.
TableMenus::TableMenus(frmCrapTable& table) : QObject(&table), table_(table) {
    Build();
}

// Uses find, because the map's [] would add an empty entry for an unknown name. Sync and the
// hot-button menu mostly use the result without a test, so the names they ask for have to be built
// first.
QAction* TableMenus::Item(const std::string& name) const {
    auto it = items_.find(name);
    return it == items_.end() ? nullptr : it->second;
}

QMenu* TableMenus::Menu(const std::string& name) const {
    auto it = menus_.find(name);
    return it == menus_.end() ? nullptr : it->second;
}

// Takes a function object of any type, so that a lambda can carry an index or the table; Add
// passes plain functions on to it.
template <class F>
QAction* TableMenus::AddFn(QMenu* menu, const std::string& name, const char* english,
                           const char* accelerator, F command) {
    QAction* a = menu->addAction(QString::fromUtf8(english));
    a->setObjectName(QString::fromStdString(name));
    items_[name] = a;
    if (accelerator && *accelerator) {
        // Kept apart from the text because SetCaption replaces the whole text and has to append
        // the hint again. The hint is for display: no Qt shortcut is set here, and keys such as F2
        // or Shift+Del have their commands in the table's key handler.
        accelerators_[name] = accelerator;
        a->setText(a->text() + "\t" + accelerator);
    }
    // The command is copied into the lambda, as the parameter is gone by the time the item is
    // chosen. SyncWidgets follows it, since a command may change what the widgets show.
    connect(a, &QAction::triggered, this, [this, command] {
        command();
        table_.SyncWidgets();
    });
    return a;
}

QAction* TableMenus::Add(QMenu* menu, const std::string& name, const char* english,
                         const char* accelerator, void (*command)()) {
    return AddFn(menu, name, english, accelerator, command);
}

QMenu* TableMenus::AddMenu(QMenu* parent, const std::string& name, const char* english) {
    QMenu* m = parent ? parent->addMenu(QString::fromUtf8(english))
                      : table_.menuBar()->addMenu(QString::fromUtf8(english));
    m->setObjectName(QString::fromStdString(name));
    menus_[name] = m;
    // Registered as an item as well, so that SetCaption finds a submenu by its name like an
    // ordinary entry.
    items_[name] = m->menuAction();
    return m;
}

void TableMenus::Build() {
    frmCrapTable& t = table_;
    // --- Game
    QMenu* game = AddMenu(nullptr, "mnuGame", "&Game");
    Add(game, "mnuOnline", "On&line ...", nullptr, &mnuOnline_Click);
    Add(game, "mnuNew", "&New", nullptr, &mnuNew_Click);
    Add(game, "mnuOpen", "&Open ...", nullptr, &mnuOpen_Click);
    Add(game, "mnuSave", "&Save", nullptr, &mnuSave_Click);
    Add(game, "mnuSaveAs", "Save &As ...", nullptr, &mnuSaveAs_Click);
    Add(game, "mnuShowPath", "Show &Path ...", nullptr, &mnuShowPath_Click);
    game->addSeparator();
    Add(game, "mnuHotKeys", "&Hot-keys ...", nullptr, &mnuHotKeys_Click);
    QMenu* position = AddMenu(game, "mnuTablePosition", "&Table Position");
    Add(position, "mnuAutoSize", "&Auto-size/center", nullptr, &mnuAutoSize_Click);
    Add(position, "mnuTableMove", "&Zoom/rotate/move", nullptr, &mnuTableMove_Click);
    QMenu* save_view = AddMenu(position, "mnuSaveTableView", "&Save");
    QMenu* restore_view = AddMenu(position, "mnuRestoreTableView", "&Restore");
    // The texts are empty until SetMainMenuLanguage fills them from ViewCaption. That caption
    // already holds the Shift+ or Ctrl+ hint, so no accelerator is given here, or a second hint
    // would be appended. Each lambda copies v, so item 3 works on view 3.
    for (int v = 0; v <= 9; ++v) {
        AddFn(save_view, Indexed("mnuSaveView", v), "", nullptr, [v] { mnuSaveView_Click(v); });
        AddFn(restore_view, Indexed("mnuRestoreView", v), "", nullptr,
              [v] { mnuRestoreView_Click(v); });
    }
    Add(game, "mnuConfigure", "&Configure ...", nullptr, &mnuConfigure_Click);
    game->addSeparator();
    AddFn(game, "mnuExit", "E&xit", nullptr, [&t] { t.close(); });

    // --- Players (also the status boxes' context menu)
    QMenu* players = AddMenu(nullptr, "mnuPlayers", "&Players");
    Add(players, "mnuPlayerAdd", "&Add (buy-in)", nullptr, &mnuPlayerAdd_Click);
    Add(players, "mnuPlayerDelete", "&Remove (cash-out)", nullptr, &mnuPlayerDelete_Click);
    Add(players, "mnuPlayerMove", "&Move", nullptr, &mnuPlayerMove_Click);
    Add(players, "mnuPlayerRename", "Re&name", nullptr, &mnuPlayerRename_Click);
    players->addSeparator();
    QMenu* status = AddMenu(players, "mnuStatus", "&Status boxes");
    // The position in this list is the index handed to mnuStatusView_Click and StatusViewChecked,
    // so the order of the texts is tied to both: 4 is the place near the players.
    const char* views[5] = {"Align at &top of window", "Align at &bottom of window",
                            "Align at &left-side of window", "Align at &right-side of window",
                            "Place &near individual players"};
    for (int i = 0; i < 5; ++i)
        AddFn(status, Indexed("mnuStatusView", i), views[i], nullptr,
              [i] { mnuStatusView_Click(i); });
    QMenu* size = AddMenu(status, "mnuSizeStatusbox", "&Size");
    const char* sizes[5] = {"&Extra small", "&Small", "&Medium", "&Large", "E&xtra large"};
    for (int i = 0; i < 5; ++i)
        AddFn(size, Indexed("mnuStatusboxSize", i), sizes[i], nullptr,
              [i] { mnuStatusboxSize_Click(i); });
    Add(status, "mnuStatusBoxColor", "&Color ...", nullptr, &mnuStatusBoxColor_Click);

    // --- Action
    QMenu* action = AddMenu(nullptr, "mnuAction", "&Action");
    Add(action, "mnuRollDice", "&Roll the dice (right mouse button)", "F2", &mnuRollDice_Click);
    Add(action, "mnuPassDice", "Pa&ss the dice", nullptr, &mnuPassDice_Click);
    Add(action, "mnuDiceRollFiles", "&Dice Roll Files ...", "F8", &mnuDiceRollFiles_Click);
    Add(action, "mnuAutoPlay", "Auto-&Play ...", "F3", &mnuAutoPlay_Click);
    Add(action, "mnuAutoBet", "Auto-&Bet ...", "F4", &mnuAutobet_Click);
    action->addSeparator();
    // The lambda calls the command without an argument, while the F5 key passes true; the same
    // holds for F6, F7 and Del below.
    AddFn(action, "mnuBuyPlaceBet", "B&uy the Place bet", "F5", [] { mnuBuyPlaceBet_Click(); });
    action->addSeparator();
    AddFn(action, "mnuCallBetOn", "Call bet O&N", "F6", [] { mnuCallBetOn_Click(); });
    Add(action, "mnuCallAllBetsOn", "Call &all bets ON", "Shift+F6", &mnuCallAllBetsOn_Click);
    AddFn(action, "mnuCallBetOff", "Call bet O&FF", "F7", [] { mnuCallBetOff_Click(); });
    Add(action, "mnuCallAllBetsOff", "Call a&ll bets OFF", "Shift+F7", &mnuCallAllBetsOff_Click);
    action->addSeparator();
    AddFn(action, "mnuRemoveBet", "Re&move bet", "Del", [] { mnuRemoveBet_Click(); });
    Add(action, "mnuRemoveAllBets", "Remo&ve all bets", "Shift+Del", &mnuRemoveAllBets_Click);
    action->addSeparator();
    Add(action, "mnuFlashBets", "Flas&h bets", nullptr, &mnuFlashBets_Click);
    Add(action, "mnuKeyInBetAmounts", "&Key-in bet amounts", "F9", &mnuKeyInBetAmounts_Click);
    Add(action, "mnuDisplayBetAmounts", "D&isplay bets as numbers", "F11",
        &mnuDisplayBetAmounts_Click);
    Add(action, "mnuRollYourOwnNumbers", "Roll your &own numbers", "F12",
        &mnuRollYourOwnNumbers_Click);
    AddFn(action, "mnuDisplayPropBets", "Rotate &center bets", nullptr,
          [] { RotateCenterBets(1); });
    Add(action, "mnuDisplayCenterBetsWindow", "Display center bets &window", nullptr,
        &mnuDisplayCenterBetsWindow_Click);

    // --- Statistics
    QMenu* stats = AddMenu(nullptr, "mnuStatistics", "&Statistics");
    Add(stats, "mnuSessionsLog", "&Sessions Log ...", nullptr, &mnuSessionsLog_Click);
    Add(stats, "mnuEventsLog", "E&vents Log ...", nullptr, &mnuEventsLog_Click);
    stats->addSeparator();
    Add(stats, "mnuSummary", "S&ummary ...", nullptr, &mnuSummary_Click);
    Add(stats, "mnuHands", "&Hands ...", nullptr, &mnuHands_Click);
    Add(stats, "mnuBankroll", "&Bankroll ...", nullptr, &mnuBankroll_Click);
    stats->addSeparator();
    Add(stats, "mnuRolls", "&Roll History ...", nullptr, &mnuRolls_Click);
    Add(stats, "mnuRollTotals", "Roll &Totals ...", nullptr, &mnuRollTotals_Click);
    Add(stats, "mnuRollFreqs", "Roll &Frequencies ...", nullptr, &mnuRollFreqs_Click);
    stats->addSeparator();
    Add(stats, "mnuBetResults", "Bet R&esults ...", nullptr, &mnuBetResults_Click);
    Add(stats, "mnuBetTrends", "Bet T&rends ...", nullptr, &mnuBetTrends_Click);
    Add(stats, "mnuBetPossibilities", "Bet &Possibilities ...", nullptr,
        &mnuBetPossibilities_Click);
    stats->addSeparator();
    Add(stats, "mnuCheckStacks", "&CheckStacks ...", nullptr, &mnuCheckStacks_Click);

    // --- Help
    QMenu* help = AddMenu(nullptr, "mnuHelp", "&Help");
    AddFn(help, "mnuContents", "&Contents ...", nullptr, [&t] { platform::ShowHelpTopic(&t, 0); });
    AddFn(help, "mnuGettingStarted", "&Getting started ...", nullptr,
          [&t] { platform::ShowHelpTopic(&t, help::kGettingStarted); });
    AddFn(help, "mnuAboutCraps", "&About Marlowen ...", nullptr, [&t] { t.mnuAbout_Click(); });

    // --- the hot-button popup, never in the bar; its captions stay English.
    BuildHotButtonMenu();

    // Needs the items to exist, since [] would add a null entry for an unknown name and the call
    // would go through it. Qt flips the mark of a checkable item by itself on a click; Sync sets
    // it from the real state again when a top menu opens.
    for (const char* name :
         {"mnuAutoSize", "mnuTableMove", "mnuFlashBets", "mnuKeyInBetAmounts",
          "mnuDisplayBetAmounts", "mnuRollYourOwnNumbers", "mnuDisplayCenterBetsWindow"})
        items_[name]->setCheckable(true);
    for (int i = 0; i < 5; ++i) {
        items_[Indexed("mnuStatusView", i)]->setCheckable(true);
        items_[Indexed("mnuStatusboxSize", i)]->setCheckable(true);
    }

    // The opening handlers: a guard that asked closes the menu again.
    const std::pair<QMenu*, TopMenu> tops[] = {{game, TopMenu::kGameMenu},
                                               {players, TopMenu::kPlayersMenu},
                                               {action, TopMenu::kActionMenu},
                                               {stats, TopMenu::kStatisticsMenu},
                                               {help, TopMenu::kHelpMenu}};
    for (const auto& [menu, which] : tops) {
        connect(menu, &QMenu::aboutToShow, this, [this, menu = menu, which = which] {
            const bool went_on = TopMenuOpening(which);
            // Runs after the handler, which may have changed the Players flags, and also when a
            // guard asked.
            Sync();
            table_.SyncWidgets();
            // The signal comes before the menu is on the screen, so closing it right here would
            // have no effect. The queued call runs from the event loop, when the menu is showing.
            if (!went_on) QMetaObject::invokeMethod(menu, "close", Qt::QueuedConnection);
        });
    }
    // Has to follow the building of the tree, because captions are set by name and a missing item
    // is passed over in silence.
    SetMainMenuLanguage();
    Sync();
}

// mnuHotButton: opened by a right press on a hot button, its check marks set each
// time it opens (mnuHotButton_Click).
void TableMenus::BuildHotButtonMenu() {
    // Made by hand because AddMenu without a parent would put it in the bar. It goes into menus_
    // but not into items_, so SetCaption passes it over; the submenus below use AddMenu with this
    // menu as their parent.
    auto* hot = new QMenu("&HotButton", &table_);
    hot->setObjectName("mnuHotButton");
    menus_["mnuHotButton"] = hot;
    QMenu* align = AddMenu(hot, "mnuHotButtonAlign", "&Align");
    QMenu* all = AddMenu(align, "mnuHotButtonSnugAll", "&All");
    QMenu* row = AddMenu(all, "mnuHotButtonAlignR", "In a row");
    const char* rows[6] = {"Top &left",   "Top &center",   "Top &right",
                           "Bottom left", "Bottom center", "Bottom right"};
    const char* cols[6] = {"Left top",  "Left center",  "Left bottom",
                           "Right top", "Right center", "Right bottom"};
    // Items count from 1 and the texts from 0: item 4 shows rows[3], "Bottom left", and calls
    // mnuHotButtonAlignRow_Click(4). The columns below work alike.
    for (int i = 1; i <= 6; ++i)
        AddFn(row, Indexed("mnuHotButtonAlignRow", i), rows[i - 1], nullptr, [i] {
            mnuHotButtonAlignRow_Click(i);
        })->setCheckable(true);
    QMenu* col = AddMenu(all, "mnuHotButtonAlignC", "In a column");
    for (int i = 1; i <= 6; ++i)
        AddFn(col, Indexed("mnuHotButtonAlignCol", i), cols[i - 1], nullptr, [i] {
            mnuHotButtonAlignCol_Click(i);
        })->setCheckable(true);
    Add(all, "mnuHotButtonSnugAllLU", "&Left and up", nullptr, &mnuHotButtonSnugAllLU_Click);
    Add(all, "mnuHotButtonSnugAllLD", "Left and &down", nullptr, &mnuHotButtonSnugAllLD_Click);
    Add(all, "mnuHotButtonSnugAllRU", "Right and &up", nullptr, &mnuHotButtonSnugAllRU_Click);
    Add(all, "mnuHotButtonSnugAllRD", "&Right and down", nullptr, &mnuHotButtonSnugAllRD_Click);
    Add(align, "mnuHotButtonSnugLeft", "&Left", nullptr, &mnuHotButtonSnugLeft_Click);
    Add(align, "mnuHotButtonSnugRight", "&Right", nullptr, &mnuHotButtonSnugRight_Click);
    Add(align, "mnuHotButtonSnugUp", "&Up", nullptr, &mnuHotButtonSnugUp_Click);
    Add(align, "mnuHotButtonSnugDown", "&Down", nullptr, &mnuHotButtonSnugDown_Click);
    QMenu* size = AddMenu(hot, "mnuHotButtonSize", "&Size");
    Add(size, "mnuHotButtonSmall", "&Small", nullptr, &mnuHotButtonSmall_Click)->setCheckable(true);
    Add(size, "mnuHotButtonLarge", "&Large", nullptr, &mnuHotButtonLarge_Click)->setCheckable(true);
    Add(hot, "mnuHotButtonColor", "&Color ...", nullptr, &mnuHotButtonColor_Click);
    Add(hot, "mnuHotButttonHide", "&Hide", nullptr, &mnuHotButttonHide_Click);
    // setChecked does not emit triggered, so setting the marks runs no command. Small is shown as
    // the opposite of Large, which leaves one of the two marked.
    connect(hot, &QMenu::aboutToShow, this, [this] {
        for (int i = 1; i <= 6; ++i) {
            Item(Indexed("mnuHotButtonAlignRow", i))->setChecked(HotButtonRowChecked(i));
            Item(Indexed("mnuHotButtonAlignCol", i))->setChecked(HotButtonColChecked(i));
        }
        Item("mnuHotButtonSmall")->setChecked(!HotButtonLargeChecked());
        Item("mnuHotButtonLarge")->setChecked(HotButtonLargeChecked());
    });
}

// An unknown name or an empty caption leaves the present text. For "mnuRollDice" the caption is
// followed by a tab and F2; a submenu gets the bare caption as its title.
void TableMenus::SetCaption(const std::string& name, const std::string& caption) {
    QAction* a = Item(name);
    if (a == nullptr || caption.empty()) return;
    std::string text = caption;
    if (auto acc = accelerators_.find(name); acc != accelerators_.end()) text += "\t" + acc->second;
    a->setText(QString::fromStdString(text));
    if (QMenu* m = Menu(name)) m->setTitle(QString::fromStdString(caption));
}

void TableMenus::SetMainMenuLanguage() {
    const std::int32_t lang = UiLanguage;
    // A value outside 0 to 5 would index past the six texts of a row, so it is turned away and the
    // present texts stay.
    if (lang < 0 || lang > 5) return;
    for (const MenuCaptionRow& row : MenuCaptionRows()) SetCaption(row.item, row.text[lang]);
    // The view items are composed and not listed in the rows: digit 3 gets the hint Shift+3 for
    // saving and Ctrl+3 for restoring.
    for (int v = 0; v <= 9; ++v) {
        SetCaption(Indexed("mnuSaveView", v), ViewCaption(true, v, lang));
        SetCaption(Indexed("mnuRestoreView", v), ViewCaption(false, v, lang));
    }
}

// Copies one way, from the global state to the menu. The items are used without a null test, so a
// name asked for here must be one that Build registers.
void TableMenus::Sync() {
    Item("mnuAutoSize")->setChecked(TableAutoSize);
    Item("mnuKeyInBetAmounts")->setChecked(KeyInBetAmounts);
    Item("mnuDisplayBetAmounts")->setChecked(DisplayBetAmounts);
    Item("mnuFlashBets")->setChecked(FlashBets);
    Item("mnuRollYourOwnNumbers")->setChecked(RYONWindowOpen);
    Item("mnuTableMove")->setChecked(TablePaletteOpen());
    Item("mnuDisplayCenterBetsWindow")->setChecked(PropWindowOpen);
    for (int i = 0; i < 5; ++i) {
        Item(Indexed("mnuStatusView", i))->setChecked(StatusViewChecked(i));
        Item(Indexed("mnuStatusboxSize", i))->setChecked(StatusboxSizeChecked(i));
    }
    // These flags were last set when the Players menu opened, or are still true from the start;
    // opening another menu shows them as they were left.
    Item("mnuPlayerAdd")->setEnabled(PlayersItemsEnabled.add);
    Item("mnuPlayerDelete")->setEnabled(PlayersItemsEnabled.remove);
    Item("mnuPlayerMove")->setEnabled(PlayersItemsEnabled.move);
    Item("mnuPlayerRename")->setEnabled(PlayersItemsEnabled.rename);
    // Asked again on each Sync, so an item becomes usable at the next opening after its window
    // exists. The check marks set above are not touched.
    for (const auto& [item, window] : WindowOfItem())
        if (QAction* a = Item(item))
            a->setEnabled(Windows().ToolWindowExists(window.toStdString()));
}

}  // namespace marlowen
