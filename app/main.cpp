// The program's entry: the Qt application, the table window's frame, the windows'
// calls, then the start-up sequence; the message loop runs once start-up has shown the
// table, until Game > Exit, a logout or a termination signal closes it.
#include <QApplication>
#include <QLocale>
#include <QTimer>
#include <clocale>

#include "app/end_signals.h"
#include "app/program_windows.h"
#include "files/startup_game.h"
#include "game/events_log.h"
#include "game/startup.h"
#include "platform/safe_save.h"
#include "table/window/frmCrapTable.h"
#include "table/window/table_window_qt.h"

int main(int argc, char** argv) {
    // A write beyond the file-size limit fails like a full disk instead of ending the
    // program and the game in memory with it.
    marlowen::platform::IgnoreFileSizeSignal();
    // Windows are placed and the pointer is moved as on X11; on a Wayland desktop the
    // program runs through XWayland unless the user chose a platform himself.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    // One fixed English format for numbers and dates, whatever the desktop's locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Qt took the desktop's locale for the C library too: numbers read and written by
    // strtod and printf (scripts, files, logs) keep the period as the decimal point.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName("Marlowen");
    if (argc > 1) marlowen::CommandLine = argv[1];

    marlowen::InstallProgramWindows();
    marlowen::TakeEndSignals();
    // The events log holds its latest lines back for a moment; a quiet table writes them
    // on this beat (the program's exit writes the rest).
    QTimer events_log_beat;
    QObject::connect(&events_log_beat, &QTimer::timeout, [] { marlowen::FlushEventsLogIfDue(); });
    events_log_beat.start(100);
    // The table window exists, hidden, before the defaults set its menus and measures.
    new marlowen::frmCrapTable;
    if (!marlowen::Main()) return 0;
    if (!marlowen::TableWindow() || !marlowen::TableWindow()->isVisible()) return 0;
    return marlowen::RunUntilEnd();
}
