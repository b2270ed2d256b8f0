// The one place where the windows register with the engine, once at start-up. Every
// call finds the window it reaches when it is made, so no call depends on the order the
// windows are made in. A call left out here is one no window of the program answers yet
// (the wiring test lists which, and why).
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPointer>
#include <QUrl>

#include "app/program_windows.h"
#include "app/window_registry_qt.h"
#include "autobet/editor/frmAutoBet.h"
#include "autobet/runtime/frmSteps.h"
#include "autoplay/frmAutoPlay.h"
#include "bets/frmSettleBet.h"
#include "bets/settle_dialog.h"
#include "config/frmConfigure.h"
#include "dice/dice_windows_qt.h"
#include "dice/frmRYON.h"
#include "files/files_windows_qt.h"
#include "files/frmHotKeys.h"
#include "files/frmPath.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "game/window_helpers_qt.h"
#include "game/window_place_qt.h"
#include "online/frmOnline.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/window_buttons_qt.h"
#include "rollfiles/rollfiles_windows_qt.h"
#include "stats/bankroll/bankroll_windows_qt.h"
#include "stats/logs/frmEventsLog.h"
#include "stats/logs/frmSessions.h"
#include "stats/rolls/frmRolls.h"
#include "stats/rolls/roll_windows_qt.h"
#include "table/draw/table_window_calls.h"
#include "table/window/frmCrapTable.h"
#include "table/window/frmMove.h"
#include "table/window/frmProp.h"
#include "table/window/table_play.h"
#include "table/window/table_window_qt.h"
#include "ui/forms_qt.h"
#include "ui/frmAbout.h"
#include "ui/message_keys.h"

namespace marlowen {

namespace {

// A menu bar is drawn as the window system draws it, in the application's colours, as
// the table window's is: a window that fills its ground with a palette colour would
// otherwise hand its bar that ground under the bar's own dark text. Every role is set
// when the bar is first polished, so none is taken from its window later.
class MenuBarColours final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Polish) return false;
        auto* bar = qobject_cast<QMenuBar*>(o);
        if (!bar) return false;
        const QPalette app = QApplication::palette();
        QPalette pal = app;
        for (int g = 0; g < QPalette::NColorGroups; ++g)
            for (int r = 0; r < QPalette::NColorRoles; ++r) {
                const auto group = static_cast<QPalette::ColorGroup>(g);
                const auto role = static_cast<QPalette::ColorRole>(r);
                pal.setBrush(group, role, app.brush(group, role));
            }
        bar->setPalette(pal);
        return false;
    }
};

void KeepMenuBarsInApplicationColours() {
    static QPointer<MenuBarColours> filter;
    if (filter || !qApp) return;
    filter = new MenuBarColours(qApp);
    qApp->installEventFilter(filter);
}

// Start-up: the program folder, the fonts, the screen, the first windows.
void InstallStartUpCalls(WindowCalls& calls) {
    // Start-up.
    calls.ProgramFolder = [] { return QCoreApplication::applicationDirPath().toStdString(); };
    calls.AddPrivateFont = [](const std::string& path) {
        return platform::AddPrivateFont(QString::fromStdString(path)).toStdString();
    };
    calls.ScreenTwips = [](std::int32_t& x, std::int32_t& y) {
        x = y = platform::ScreenTwipsPerPixel();
    };
    calls.ShowTableWindow = [] {
        // The roll strip keeps its own rule, over the title bar.
        if (QMainWindow* table = TableWindow())
            ShowTableWindowOverReopened(table, frmRolls::Instance());
    };
    calls.ShowAboutBox = [] {
        frmAbout about;
        about.exec();
        // The splash that follows the table window's first showing: the table is active
        // now, with the time of the user's answer. A window manager that keeps a window
        // mapped without input below the active one (focus-stealing prevention) lets
        // windows mapped from here come up in front, as when the menu opens them.
        ShowReopenedWindowsInFront();
    };
}

// The message loop, the desktop, the window registry's reload and unload, the printer and
// the table window's place.
void InstallProgramCalls(WindowCalls& calls) {
    // The message loop and the desktop. Only web links reach the desktop's handler, and
    // never through a shell.
    calls.DoEvents = [] { QCoreApplication::processEvents(); };
    calls.OpenUrl = [](const std::string& link) {
        if (IsWebLink(link))
            QDesktopServices::openUrl(QUrl(QString::fromStdString(link), QUrl::StrictMode));
    };

    // The window registry and the printer.
    // A change of language, colours or game reaches the table window's menu bar too (a
    // game file may bring another language).
    calls.ReloadWindows = [] {
        ReloadWindows();
        SetTableMenuLanguage();
    };
    // The notices of the bank machine speak to the configuration window when it is the
    // window in use.
    calls.ConfigureWindowIsActive = [] {
        return qobject_cast<frmConfigure*>(QApplication::activeWindow()) != nullptr;
    };
    calls.UnloadAllWindows = [] { UnloadAllForms(); };
    calls.PrinterPageHeight = [] { return platform::PrinterPageHeightTwips(); };

    // The table window.
    calls.TableWindowWidth = []() -> std::int32_t {
        QMainWindow* table = TableWindow();
        return table ? static_cast<std::int32_t>(OuterWidthTwips(table)) : 0;
    };
    calls.TableWindowTop = []() -> std::int32_t {
        QMainWindow* table = TableWindow();
        return table ? table->frameGeometry().top() * TwipsPerPixelY : 0;
    };
}

// The script editor: its caption, showing it, its script, step and seat.
void InstallAutoBetEditorCalls(WindowCalls& calls) {
    // The script editor.
    calls.SetAutoBetEditorCaption = [](const std::string& caption) {
        if (frmAutoBet* w = frmAutoBet::Instance())
            w->setWindowTitle(QString::fromStdString(caption));
    };
    calls.ShowAutoBetEditor = [](bool owned) { ShowWindowByName("frmAutoBet", owned); };
    calls.ShowAutoBetEditorScript = [](std::int32_t undo) {
        if (frmAutoBet* w = frmAutoBet::Instance()) w->model.ShowScriptFromStore(undo);
    };
    calls.ShowStepInEditor = [] {
        if (frmAutoBet* w = frmAutoBet::Instance()) w->ShowStep();
    };
    calls.SelectEditorSeat = [](std::int32_t seat) {
        if (frmAutoBet* w = frmAutoBet::Instance()) w->SelectSeat(seat);
    };
}

// The online window: the status box on the table, its chat, join button, refresh and the
// clipboard.
void InstallOnlineWindowCalls(WindowCalls& calls) {
    // The online window's status box on the table window.
    calls.ShowOnlineBetStatus = [] { PaintOnlineBetStatus(); };
    // The online window: its chat, its join button, what it shows, and the clipboard.
    calls.PaintOnlineChat = [] {
        if (frmOnline* w = frmOnline::Existing()) w->PaintChat();
    };
    calls.SetOnlineJoinCaption = [](const std::string& caption) {
        if (frmOnline* w = frmOnline::Existing())
            w->SetJoinCaption(QString::fromStdString(caption));
    };
    calls.RefreshOnlineWindow = [] {
        if (frmOnline* w = frmOnline::Existing()) w->Refresh();
    };
    calls.SetClipboardText = [](const std::string& text) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    };
}

}  // namespace

void InstallProgramWindows() {
    platform::MapWindowsFonts();
    platform::UseReadableGlyphs();
    KeepMenuBarsInApplicationColours();
    // Every window opens on its screen's free area, fitted to it where it is larger.
    FitWindowsAsShown();
    // A window kept above the table, and every box, is minimised apart from the table.
    platform::KeepDialogsApartFromOwners();
    // On a scaled desktop a shown window moved or resized stays on its pixel.
    KeepShownWindowsOnTheirPixel();
    WindowCalls calls;
    calls.presenter = &platform::QtMessagePresenterInstance();
    calls.sound = platform::MakeQtSoundPlayer();

    InstallStartUpCalls(calls);
    InstallProgramCalls(calls);

    // The table drawing: the picture, the status boxes, the entry box and the ring.
    InstallTableDrawing(calls);
    // The table picture's widgets: the key-in box, the recorder indicator, the status
    // boxes and the check-ring timer.
    InstallTableViewCalls(calls);
    // The table window: its caption, owner, Auto-size mark, online status box, hot
    // buttons, status boxes, info tip and neighbourhood.
    InstallTableWindow(calls);
    // The centre-bets window: its bets, pictures, key-in box and tip.
    InstallCenterBetsWindowCalls(calls);
    // The windows by form name.
    InstallWindowRegistry(calls);
    // The statistics windows: the refresh after every roll, and what reaches them by kind.
    InstallStatisticsWindows(calls);

    InstallAutoBetEditorCalls(calls);

    // The dice on the table, the Dice window and the Dice Rolls window.
    InstallDiceWindows(calls);
    // The steps window of a running script.
    InstallStepsWindow(calls);
    // The game files' window layout and the hot-keys editor.
    InstallFilesWindows(calls);
    // The Sessions Log window: its statistics run and caption.
    InstallSessionsWindowCalls(calls);
    // The Events Log window: its repaint after lines were appended.
    InstallEventsLogWindowCalls(calls);

    // The bankroll and checkstacks windows.
    InstallBankrollWindows(calls);

    // The roll statistics windows and the rolls strip.
    InstallRollWindows(calls);
    // The Dice Roll Files window: the grid after each roll, its reload, close and colours.
    InstallDiceRollFilesWindow(calls);

    InstallOnlineWindowCalls(calls);

    InstallWindowCalls(std::move(calls));
    // A Manual choice of a won or lost bet asks the player in the settle window.
    SetSettleDecider(&AskSettleWindow);
}

}  // namespace marlowen
