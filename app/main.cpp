// The program's entry: the Qt platform, the table window's frame, then the start-up
// sequence; the message loop runs once start-up has shown the table.
#include <QApplication>

#include "files/startup_game.h"
#include "game/startup.h"
#include "platform/qt/qt_platform.h"
#include "table/window/frmCrapTable.h"
#include "ui/frmAbout.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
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
    if (!marlowen::frmCrapTable::Instance() || !marlowen::frmCrapTable::Instance()->isVisible()) return 0;
    return app.exec();
}
