// marlowen_setup: installs Marlowen from the folder it lies in.
//   marlowen_setup                                  the installation by windows
//   marlowen_setup --prefix DIR [--desktop] [--menu]  without windows
//   marlowen_setup --uninstall DIR                  removes an installation
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "installer/command_line_qt.h"
#include "installer/entries.h"
#include "installer/frmInstall.h"
#include "installer/install_files.h"
#include "installer/setup_state.h"
#include "installer/setup_windows_qt.h"
#include "installer/uninstall_qt.h"
#include "platform/files.h"

namespace {

using namespace marlowen::setup;

// Reads from the resources built into the program, which main must have registered with
// Q_INIT_RESOURCE beforehand.
std::string IconPng() {
    QFile icon(":/setup/marlowen.png");
    icon.open(QIODevice::ReadOnly);
    return icon.readAll().toStdString();
}

int Usage() {
    std::fputs("usage: marlowen_setup [--prefix DIR [--desktop] [--menu] | --uninstall DIR]\n",
               stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // Qt requires this macro to be used outside any namespace, which is why it stands in main.
    Q_INIT_RESOURCE(setup_pictures);
    // Must come before AppPath is set below, since the reset clears it.
    ResetSetupState();
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string prefix, uninstall;
    bool desktop = false, menu = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // An option in last place has no value and falls through to Usage. The word after it is
        // taken as the folder whatever it looks like, so "--prefix --menu" names a folder
        // "--menu".
        if (args[i] == "--prefix" && i + 1 < args.size()) {
            prefix = args[++i];
        } else if (args[i] == "--uninstall" && i + 1 < args.size()) {
            uninstall = args[++i];
        } else if (args[i] == "--desktop") {
            desktop = true;
        } else if (args[i] == "--menu") {
            menu = true;
        } else {
            return Usage();
        }
    }
    if (!prefix.empty() && !uninstall.empty()) return Usage();
    if ((desktop || menu) && prefix.empty()) return Usage();
    if (!prefix.empty() || !uninstall.empty()) {
        // This object needs no display, and applicationDirPath needs an application object. It
        // lives only inside this block, because Qt allows one at a time and a QApplication may
        // follow.
        QCoreApplication core(argc, argv);
        AppPath = marlowen::platform::WithTrailingSlash(
            QCoreApplication::applicationDirPath().toStdString());
        if (!prefix.empty()) return InstallTo(prefix, desktop, menu, IconPng());
        // Started from its menu entry there is no terminal: the report goes in a box.
        const auto set = [](const char* name) {
            const char* value = std::getenv(name);
            return value && *value;
        };
        const bool display = set("DISPLAY") || set("WAYLAND_DISPLAY");
        // Text output is chosen when there is no display or when standard output is a terminal.
        // Otherwise control leaves the block and the windowed uninstall below runs.
        if (!display || ::isatty(1))
            return UninstallFrom(uninstall, false, UserEntryPlaces(), IconPng());
    }
    QApplication app(argc, argv);
    if (!uninstall.empty()) return UninstallFrom(uninstall, true, UserEntryPlaces(), IconPng());
    return Main();
}
