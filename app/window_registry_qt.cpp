#include "app/window_registry_qt.h"

#include <QDialog>
#include <QWindow>
#include <map>
#include <optional>

#include "autobet/editor/frmAutoBet.h"
#include "autoplay/frmAutoPlay.h"
#include "betposs/frmBetPossibilities.h"
#include "config/frmConfigure.h"
#include "dice/frmDice.h"
#include "dice/frmRYON.h"
#include "files/frmHotKeys.h"
#include "files/frmPath.h"
#include "game/frmNew.h"
#include "game/window_calls.h"
#include "game/window_helpers_qt.h"
#include "game/window_place_qt.h"
#include "online/frmOnline.h"
#include "rollfiles/frmDiceRollFiles.h"
#include "stats/bankroll/frmBankroll.h"
#include "stats/bankroll/frmCheckStacks.h"
#include "stats/bets/frmBetResults.h"
#include "stats/bets/frmBetTrends.h"
#include "stats/logs/frmEventsLog.h"
#include "stats/logs/frmSessions.h"
#include "stats/rolls/frmRollFreqs.h"
#include "stats/rolls/frmRollTotals.h"
#include "stats/rolls/frmRolls.h"
#include "stats/summary/frmHands.h"
#include "stats/summary/frmSummary.h"
#include "table/window/frmMove.h"
#include "table/window/frmProp.h"
#include "table/window/table_window_qt.h"
#include "ui/forms_qt.h"
#include "ui/frmFile.h"
#include "ui/shown_windows_qt.h"

namespace marlowen {

namespace {

struct ToolWindow {
    ToolWindowFactory make;      // a window the one procedure shows
    bool several = false;        // a kind of which several may be open at once
    bool pinned = false;         // always owned by the table window
    std::function<void()> show;  // a dialog or pad shown its own way
};

template <class W>
QWidget* Made(QWidget* owner) {
    return new W(owner);
}

// Every window the program shows by name.
std::map<QString, ToolWindow> ProgramWindows() {
    std::map<QString, ToolWindow> r;
    // Opened once: shown again while loaded.
    r["frmAutoBet"].make = Made<frmAutoBet>;
    r["frmAutoPlay"].make = Made<frmAutoPlay>;
    r["frmDiceRollFiles"].make = Made<frmDiceRollFiles>;
    r["frmEventsLog"].make = Made<frmEventsLog>;
    r["frmHotKeys"].make = Made<frmHotKeys>;
    r["frmProp"].make = [](QWidget* owner) -> QWidget* { return MakeCenterBetsWindow(owner); };
    r["frmProp"].pinned = true;
    r["frmRolls"].make = Made<frmRolls>;
    r["frmSessions"].make = Made<frmSessions>;
    // Several of each kind may be open; the Statistics menu and New make them.
    for (const auto& [name, make] :
         std::initializer_list<std::pair<const char*, ToolWindowFactory>>{
             {"frmBankroll", Made<frmBankroll>},
             {"frmBetPossibilities", Made<frmBetPossibilities>},
             {"frmBetResults", Made<frmBetResults>},
             {"frmBetTrends", Made<frmBetTrends>},
             {"frmCheckStacks", Made<frmCheckStacks>},
             {"frmHands", Made<frmHands>},
             {"frmRollFreqs", Made<frmRollFreqs>},
             {"frmRollTotals", Made<frmRollTotals>},
             {"frmSummary", Made<frmSummary>},
         }) {
        r[name].make = make;
        r[name].several = true;
    }
    // Dialogs and pads shown their own way: modal, or pinned over the table window.
    r["frmConfigure"].show = [] { ShowConfigureWindow(); };
    r["frmDice"].show = [] { frmDice::Show(); };
    r["frmMove"].show = [] { ShowTablePalette(true); };
    r["frmOnline"].show = [] { frmOnline::Show(); };
    r["frmPath"].show = [] { ShowPathWindow(TableWindow()); };
    r["frmRYON"].show = [] { frmRYON::Show(); };
    return r;
}

std::map<QString, ToolWindow>& Registry() {
    static std::map<QString, ToolWindow> registry = ProgramWindows();
    return registry;
}

const ToolWindow* Find(const QString& name) {
    auto it = Registry().find(name);
    return it != Registry().end() ? &it->second : nullptr;
}

// Owned, a window's parent is the table window; free, it has none. An owned window with a
// frame is a dialog of the table window, which the window system keeps above it (a plain
// window with a parent is not), whether it was made with the table as its parent or changes
// its owner: not a tool window, whose owner's menu letters and shortcuts would answer while
// it is the active window. A free one is a window of its own; the frameless rolls strip
// stays a tool window either way, and docked in the table window it stays where it is.
void SetOwner(QWidget* w, bool owned) {
    if (!w->isWindow()) return;
    QWidget* table = TableWindow();
    QWidget* owner = owned ? table : nullptr;
    if (owned && !table) owner = w->parentWidget();
    Qt::WindowFlags flags = w->windowFlags() & ~Qt::WindowType_Mask;
    const bool frameless = (flags & Qt::FramelessWindowHint) != 0;
    const Qt::WindowType type = frameless ? Qt::Tool : owner ? Qt::Dialog : Qt::Window;
    if (w->parentWidget() == owner && w->windowType() == type) return;
    // A window the window system has framed keeps its place through the change, frame and
    // size. Hidden by the change, it is let go by the window system, which may leave it with
    // its inner corner where its frame's corner was. Asked for its frame's corner first, the
    // native window no longer reads as standing at its inner corner, and its next showing
    // asks for that corner again.
    QWindow* native = w->windowHandle();
    if (native && native->isVisible() && w->frameGeometry() != w->geometry())
        AskForFramePosition(w, w->frameGeometry().topLeft());
    w->setParent(owner, flags | type);
}

// The body of the one procedure, for a window at hand.
void ShowModeless(QWidget* w, bool owned) {
    const bool visible = w->isVisible();
    const bool framed = visible && w->isWindow() && w->frameGeometry() != w->geometry();
    const QPoint stood = OuterPlace(w).topLeft();
    const std::optional<QPoint> stood_on_screen = framed ? FrameOnScreen(w) : std::nullopt;
    SetOwner(w, owned);
    MarkShownOwned(w, owned);
    // A window of its own opens under the windows kept above the table: shown with the
    // focus, it is moved where they do not cover it.
    if (!visible && !owned && !w->testAttribute(Qt::WA_ShowWithoutActivating))
        KeepClearOfKeptAboveWindows(w);
    if (w->isMinimized()) w->showNormal();
    if (!visible || !w->isVisible()) w->show();
    // Shown again after a change of owner, a framed window is handed to the window system
    // by its own corner as it is mapped (Qt's showing asks for the place it knows), which
    // on a scaled desktop falls a screen pixel off: asked for its frame's corner then, it
    // stays where it stood.
    // Where a user dragged it, its frame may stand on a screen pixel that no corner in the
    // program's pixels names: it is put there once framed.
    if (framed && w->devicePixelRatioF() != 1.0 && !w->isMinimized()) {
        MoveFrameTo(w, stood);
        if (stood_on_screen) PutFrameOnScreenOnceFramed(w, *stood_on_screen);
    }
    w->raise();
    if (!w->testAttribute(Qt::WA_ShowWithoutActivating)) w->activateWindow();
    // Typing goes to the script at once.
    if (auto* editor = qobject_cast<frmAutoBet*>(w)) editor->picLoggedBets->setFocus();
}

std::vector<QWidget*> Loaded(const QString& name) {
    std::vector<QWidget*> out;
    for (FormEntry* f : OpenForms())
        if (f->FormName() == name && f->Widget()) out.push_back(f->Widget());
    return out;
}

}  // namespace

void RegisterToolWindow(const QString& name, ToolWindowFactory factory, bool several) {
    ToolWindow entry;
    entry.make = std::move(factory);
    entry.several = several;
    Registry()[name] = std::move(entry);
}

void UnregisterToolWindow(const QString& name) {
    Registry().erase(name);
}

QWidget* ShowWindowByName(const std::string& name, bool owned, bool another) {
    const QString n = QString::fromStdString(name);
    const ToolWindow* entry = Find(n);
    if (!entry) return nullptr;
    if (entry->show) {
        entry->show();
        return nullptr;
    }
    owned = owned || entry->pinned;
    QWidget* w = nullptr;
    if (!(another && entry->several)) {
        const auto loaded = Loaded(n);
        if (!loaded.empty()) w = loaded.front();
    }
    if (w == nullptr && entry->make) w = entry->make(owned ? TableWindow() : nullptr);
    if (w) ShowModeless(w, owned);
    return w;
}

void InstallWindowRegistry(WindowCalls& calls) {
    // A test may have changed the registry: start from the program's windows.
    Registry() = ProgramWindows();

    // The Statistics menu's windows.
    calls.ToolWindowExists = [](const std::string& name) {
        return Find(QString::fromStdString(name)) != nullptr;
    };
    calls.ToolWindowCount = [](const std::string& name) {
        return static_cast<std::int32_t>(Loaded(QString::fromStdString(name)).size());
    };
    calls.ShowAllToolWindows = [](const std::string& name, bool owned) {
        for (QWidget* w : Loaded(QString::fromStdString(name))) ShowModeless(w, owned);
    };
    calls.ShowNewToolWindow = [](const std::string& name, bool owned) {
        ShowWindowByName(name, owned, true);
    };
    calls.SetRollsLocation = [](std::int32_t location) {
        for (QWidget* w : Loaded("frmRolls"))
            QMetaObject::invokeMethod(w, "mnuLocation_Click", Q_ARG(int, location));
    };

    // The Game menu's dialogs and windows.
    calls.FileDialog = [](const std::string& purpose, const std::string& caption,
                          const std::vector<std::string>& types, std::int32_t help) {
        auto* dialog = new frmFile(TableWindow());
        dialog->FilePurpose = purpose;
        dialog->setWindowTitle(QString::fromStdString(caption));
        dialog->SetFileTypes(types);
        dialog->SetHelpTopic(help);
        dialog->exec();
    };
    calls.NewSessionDialog = [] {
        frmNew dialog;
        dialog.exec();
        SettleTableWindow();
    };
    calls.WindowLoaded = [](const std::string& name) {
        return !Loaded(QString::fromStdString(name)).empty();
    };
    calls.ShowToolWindow = [](const std::string& name, bool owned) {
        ShowWindowByName(name, owned);
    };
    calls.UnloadWindow = [](const std::string& name) {
        if (name == "frmRYON") {
            if (frmRYON* w = frmRYON::Existing()) w->close();
        } else if (name == "frmDice") {
            if (frmDice* w = frmDice::Existing()) w->close();
        } else {
            for (FormEntry* f : OpenForms())
                if (f->FormName().toStdString() == name && f->Widget()) f->Widget()->close();
        }
    };
    calls.ShowModalWindow = [](const std::string& name) {
        const ToolWindow* entry = Find(QString::fromStdString(name));
        if (!entry) return;
        if (entry->show) return entry->show();
        QWidget* w = entry->make ? entry->make(TableWindow()) : nullptr;
        if (auto* d = qobject_cast<QDialog*>(w)) {
            d->exec();
            delete d;
        } else if (w) {
            w->setWindowModality(Qt::ApplicationModal);
            w->setAttribute(Qt::WA_DeleteOnClose);
            w->show();
        }
    };
}

}  // namespace marlowen
