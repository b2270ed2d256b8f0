/*
 * Connects the program's by-name window calls to real Qt widgets. Subsystems register either a
 * factory or a show procedure under a form name, and InstallToolWindows fills the call tables with
 * lambdas that consult that registry and the list of open forms. A request to show a window goes
 * to the registered show procedure first; failing that, a loaded widget may be reused or a new one
 * made, and ShowModeless puts it on screen. The registry is shared by the whole program and keeps
 * one entry per name.
 */
#include "table/window/openers_qt.h"

#include <QDialog>
#include <map>

#include "game/frmNew.h"
#include "table/window/frmCrapTable.h"
#include "table/window/game_commands.h"
#include "table/window/openers.h"
#include "table/window/status_boxes.h"
#include "ui/file_request.h"
#include "ui/frmColorPal.h"
#include "ui/frmFile.h"
#include "ui/message.h"

namespace marlowen {

namespace {

// An entry has one of the two set and the other empty, because each Register function writes the
// whole pair.
struct ToolWindow {
    ToolWindowFactory make;
    ToolWindowShow show;
};

std::map<QString, ToolWindow>& Factories() {
    // Being local to the function, the map is built on first use, so a registration made during
    // static initialisation finds it ready.
    static std::map<QString, ToolWindow> factories;
    return factories;
}

// The window's own show procedure, when it registered one.
const ToolWindowShow* OwnShow(const QString& name) {
    auto it = Factories().find(name);
    // The pointer leads into the map entry itself, so it holds only until that name is registered
    // again or unregistered.
    return it != Factories().end() && it->second.show ? &it->second.show : nullptr;
}

// Shows a window modeless: restored first when minimised; owned by the table window
// (it stays above it, and Tag "-1" tells the game file) or free.
void ShowModeless(QWidget* w, bool owned) {
    frmCrapTable* table = frmCrapTable::Instance();
    // Read before the parent may change, because QWidget::setParent hides the widget; a window
    // that was visible then needs show() again below.
    const bool visible = w->isVisible();
    if (owned && table && w->parentWidget() != table) {
        // The flags are passed along because setParent without them resets them; Qt::Window keeps
        // the widget a window of its own rather than a child drawn inside the table.
        w->setParent(table, w->windowFlags() | Qt::Window);
    } else if (!owned && w->parentWidget() != nullptr) {
        w->setParent(nullptr, w->windowFlags() | Qt::Window);
    }
    if (owned) w->setProperty("Tag", "-1");
    if (w->isMinimized()) w->showNormal();
    if (!visible || !w->isVisible()) w->show();
    w->raise();
    w->activateWindow();
}

std::vector<QWidget*> Loaded(const QString& name) {
    std::vector<QWidget*> out;
    // Forms registered without a widget are skipped, so the count, too, covers only windows that
    // can be shown.
    for (FormEntry* f : OpenForms())
        if (f->FormName() == name && f->Widget()) out.push_back(f->Widget());
    return out;
}

QWidget* Make(const QString& name) {
    auto it = Factories().find(name);
    if (it == Factories().end() || !it->second.make) return nullptr;
    return it->second.make(frmCrapTable::Instance());
}

void ShowNew(const std::string& name, bool owned, bool single) {
    const QString n = QString::fromStdString(name);
    // A show procedure takes over completely: `single` is ignored, and reusing a loaded window is
    // left to it.
    if (const ToolWindowShow* show = OwnShow(n)) return (*show)(owned);
    QWidget* w = nullptr;
    if (single) {
        const auto loaded = Loaded(n);
        if (!loaded.empty()) w = loaded.front();
    }
    // A name with no factory, or a factory that returns nullptr, ends here with nothing shown.
    if (w == nullptr) w = Make(n);
    if (w) ShowModeless(w, owned);
}

}  // namespace

void RegisterToolWindow(const QString& name, ToolWindowFactory factory) {
    // Replaces any earlier entry for the name, including a show procedure; the last registration
    // counts.
    Factories()[name] = {std::move(factory), {}};
}

void RegisterToolWindowShow(const QString& name, ToolWindowShow show) {
    Factories()[name] = {{}, std::move(show)};
}

void UnregisterToolWindow(const QString& name) {
    Factories().erase(name);
}

bool ToolWindowExists(const QString& name) {
    return Factories().count(name) != 0;
}

// Several lambdas keep a reference to `table`, so it must outlive any use of these calls.
void InstallToolWindows(frmCrapTable& table) {
    OpenerWindows& o = OpenerCalls();
    o.exists = [](const std::string& name) {
        return ToolWindowExists(QString::fromStdString(name));
    };
    o.count = [](const std::string& name) {
        return static_cast<std::int32_t>(Loaded(QString::fromStdString(name)).size());
    };
    o.show_all = [](const std::string& name, bool owned) {
        // Loaded returns its own vector, so showing a window cannot disturb this loop even if the
        // list of open forms changes.
        for (QWidget* w : Loaded(QString::fromStdString(name))) ShowModeless(w, owned);
    };
    o.show_new = [](const std::string& name, bool owned) {
        // These three reuse their loaded window; other names get a new one at each call. Keep the
        // list in step with the `several` flags in kOpeners.
        const bool several = name != "frmSessions" && name != "frmEventsLog" && name != "frmRolls";
        ShowNew(name, owned, !several);
    };
    o.rolls_location = [](std::int32_t location) {
        // The slot is looked up by name at run time, so renaming it or changing its int parameter
        // breaks the call without a compile error.
        for (QWidget* w : Loaded("frmRolls"))
            QMetaObject::invokeMethod(w, "mnuLocation_Click", Q_ARG(int, location));
    };

    GameFileWindows& g = GameFileCalls();
    g.file_dialog = [&table](const std::string& purpose, const std::string& caption,
                             const std::vector<std::string>& types, std::int32_t help) {
        auto* dialog = new frmFile(&table);
        dialog->FilePurpose = purpose;
        dialog->setWindowTitle(QString::fromStdString(caption));
        dialog->SetFileTypes(types);
        dialog->SetHelpTopic(help);
        dialog->exec();
    };
    g.new_session_dialog = [&table] {
        frmNew dialog;
        dialog.exec();
        table.tmrResize_Timer();
    };
    g.window_open = [](const std::string& name) {
        return !Loaded(QString::fromStdString(name)).empty();
    };
    // Unlike show_new above, this reuses a loaded window for whatever name it is given.
    g.show_window = [](const std::string& name, bool owned) { ShowNew(name, owned, true); };
    g.show_modal = [](const std::string& name) {
        const QString n = QString::fromStdString(name);
        if (const ToolWindowShow* show = OwnShow(n)) return (*show)(true);
        QWidget* w = Make(n);
        // A QDialog blocks in exec() and is deleted afterwards. Another widget blocks input to the
        // other windows but show() returns at once, so the caller goes on while it is open, and it
        // deletes itself on closing.
        if (auto* d = qobject_cast<QDialog*>(w)) {
            d->exec();
            delete d;
        } else if (w) {
            w->setWindowModality(Qt::ApplicationModal);
            w->setAttribute(Qt::WA_DeleteOnClose);
            w->show();
        }
    };
    g.restore_table_window = [&table] {
        if (table.isMinimized()) table.showNormal();
    };
    g.form_resize = [&table] { table.RecordPlace(); };

    StatusBoxWindows& s = StatusBoxCalls();
    s.show_colour_palette = [&table] { frmColorPal::Open(6, &table, &table); };
}

}  // namespace marlowen
