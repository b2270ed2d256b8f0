// The program's entry: the Qt platform, the table window's frame, then the start-up
// sequence; the message loop runs once start-up has shown the table.
#include <QApplication>
#include <QLocale>

#include "files/startup_game.h"
#include "game/startup.h"
#include "platform/qt/qt_platform.h"
#include "table/window/frmCrapTable.h"
#include "ui/frmAbout.h"

int main(int argc, char** argv) {
    // Windows are placed and the pointer is moved as on X11; on a Wayland desktop the
    // program runs through XWayland unless the user chose a platform himself.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    // One fixed English format for numbers and dates, whatever the desktop's locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication::setApplicationName("Marlowen");
    marlowen::platform::InstallQtPlatform();
    if (argc > 1) marlowen::CommandLine = argv[1];

    // The table window exists, hidden, before the defaults set its menus and measures.
    auto* table = new marlowen::frmCrapTable;
    marlowen::StartupHooks hooks;
    hooks.program_folder = [] { return QCoreApplication::applicationDirPath().toStdString(); };
    hooks.add_private_font = [](const std::string& path) {
        return marlowen::platform::AddPrivateFont(QString::fromStdString(path)).toStdString();
    };
    hooks.screen_twips = [](std::int32_t& x, std::int32_t& y) {
        x = y = marlowen::platform::ScreenTwipsPerPixel();
    };
    hooks.show_table_window = [table] { table->show(); };
    hooks.show_about_box = [] {
        marlowen::frmAbout about;
        about.exec();
    };
    if (!marlowen::Main(hooks)) return 0;
    if (!marlowen::frmCrapTable::Instance() || !marlowen::frmCrapTable::Instance()->isVisible())
        return 0;
    return app.exec();
}
