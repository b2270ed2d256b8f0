#include "app/window_registry_qt.h"

#include <QDialog>
#include <map>

#include "autobet/editor/frmAutoBet.h"
#include "autoplay/frmAutoPlay.h"
#include "config/frmConfigure.h"
#include "dice/frmDice.h"
#include "dice/frmRYON.h"
#include "files/frmHotKeys.h"
#include "files/frmPath.h"
#include "game/frmNew.h"
#include "game/window_calls.h"
#include "online/frmOnline.h"
#include "rollfiles/frmDiceRollFiles.h"
#include "stats/logs/frmEventsLog.h"
#include "stats/logs/frmSessions.h"
#include "stats/rolls/frmRolls.h"
#include "table/window/frmCrapTable.h"
#include "table/window/frmMove.h"
#include "table/window/frmProp.h"
#include "ui/forms_qt.h"
#include "ui/frmColorPal.h"
#include "ui/frmFile.h"

namespace marlowen {

namespace {

struct ToolWindow {
    ToolWindowFactory make;
    ToolWindowShow show;
};

std::map<QString, ToolWindow>& Factories() {
    static std::map<QString, ToolWindow> factories;
    return factories;
}

// The window's own show procedure, when it registered one.
const ToolWindowShow* OwnShow(const QString& name) {
    auto it = Factories().find(name);
    return it != Factories().end() && it->second.show ? &it->second.show : nullptr;
}

// Shows a window modeless: restored first when minimised; owned by the table window
// (it stays above it, and Tag "-1" tells the game file) or free.
void ShowModeless(QWidget* w, bool owned) {
    frmCrapTable* table = frmCrapTable::Instance();
    const bool visible = w->isVisible();
    if (owned && table && w->parentWidget() != table) {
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
    if (const ToolWindowShow* show = OwnShow(n)) return (*show)(owned);
    QWidget* w = nullptr;
    if (single) {
        const auto loaded = Loaded(n);
        if (!loaded.empty()) w = loaded.front();
    }
    if (w == nullptr) w = Make(n);
    if (w) ShowModeless(w, owned);
}

}  // namespace

void RegisterToolWindow(const QString& name, ToolWindowFactory factory) {
    Factories()[name] = {std::move(factory), {}};
}

void RegisterToolWindowShow(const QString& name, ToolWindowShow show) {
    Factories()[name] = {{}, std::move(show)};
}

void UnregisterToolWindow(const QString& name) {
    Factories().erase(name);
}

void InstallWindowRegistry(WindowCalls& calls) {
    RegisterToolWindowShow("frmPath", [](bool) { ShowPathWindow(frmCrapTable::Instance()); });
    RegisterToolWindowShow("frmHotKeys", [](bool owned) { ShowHotKeysWindow(owned); });
    RegisterToolWindowShow("frmMove", [](bool) { ShowTablePalette(true); });
    RegisterToolWindowShow("frmAutoBet", [](bool owned) { ShowAutoBetWindow(owned); });
    RegisterToolWindowShow("frmRYON", [](bool) { frmRYON::Show(); });
    RegisterToolWindowShow("frmOnline", [](bool) { frmOnline::Show(); });
    RegisterToolWindowShow("frmConfigure", [](bool) { ShowConfigureWindow(); });
    RegisterToolWindowShow("frmAutoPlay", [](bool owned) { ShowAutoPlayWindow(owned); });
    RegisterToolWindowShow("frmSessions", [](bool owned) { ShowSessionsWindow(owned); });
    RegisterToolWindowShow("frmEventsLog", [](bool owned) { ShowEventsLogWindow(owned); });
    RegisterToolWindowShow("frmRolls", [](bool owned) { ShowRollsStrip(owned); });
    RegisterToolWindowShow("frmDiceRollFiles", [](bool owned) { ShowDiceRollFilesWindow(owned); });
    RegisterToolWindow("frmProp",
                       [](QWidget* owner) -> QWidget* { return MakeCenterBetsWindow(owner); });

    // The Statistics menu's windows.
    calls.ToolWindowExists = [](const std::string& name) {
        return Factories().count(QString::fromStdString(name)) != 0;
    };
    calls.ToolWindowCount = [](const std::string& name) {
        return static_cast<std::int32_t>(Loaded(QString::fromStdString(name)).size());
    };
    calls.ShowAllToolWindows = [](const std::string& name, bool owned) {
        for (QWidget* w : Loaded(QString::fromStdString(name))) ShowModeless(w, owned);
    };
    calls.ShowNewToolWindow = [](const std::string& name, bool owned) {
        const bool several = name != "frmSessions" && name != "frmEventsLog" && name != "frmRolls";
        ShowNew(name, owned, !several);
    };
    calls.SetRollsLocation = [](std::int32_t location) {
        for (QWidget* w : Loaded("frmRolls"))
            QMetaObject::invokeMethod(w, "mnuLocation_Click", Q_ARG(int, location));
    };

    // The Game menu's dialogs and windows. The Dice window is shown and unloaded its
    // own way, though no menu item opens it.
    calls.FileDialog = [](const std::string& purpose, const std::string& caption,
                          const std::vector<std::string>& types, std::int32_t help) {
        auto* dialog = new frmFile(frmCrapTable::Instance());
        dialog->FilePurpose = purpose;
        dialog->setWindowTitle(QString::fromStdString(caption));
        dialog->SetFileTypes(types);
        dialog->SetHelpTopic(help);
        dialog->exec();
    };
    calls.NewSessionDialog = [] {
        frmNew dialog;
        dialog.exec();
        if (frmCrapTable* table = frmCrapTable::Instance()) table->tmrResize_Timer();
    };
    calls.WindowLoaded = [](const std::string& name) {
        return !Loaded(QString::fromStdString(name)).empty();
    };
    calls.ShowToolWindow = [](const std::string& name, bool owned) {
        if (name == "frmDice") {
            frmDice::Show();
            return;
        }
        ShowNew(name, owned, true);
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
        const QString n = QString::fromStdString(name);
        if (const ToolWindowShow* show = OwnShow(n)) return (*show)(true);
        QWidget* w = Make(n);
        if (auto* d = qobject_cast<QDialog*>(w)) {
            d->exec();
            delete d;
        } else if (w) {
            w->setWindowModality(Qt::ApplicationModal);
            w->setAttribute(Qt::WA_DeleteOnClose);
            w->show();
        }
    };

    // The status boxes' colour palette.
    calls.ShowStatusColourPalette = [] {
        if (frmCrapTable* table = frmCrapTable::Instance()) frmColorPal::Open(6, table, table);
    };
}

}  // namespace marlowen
