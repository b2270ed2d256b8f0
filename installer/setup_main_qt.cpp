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

#include "installer/entries.h"
#include "installer/frmInstall.h"
#include "installer/install_files.h"
#include "installer/setup_state.h"
#include "installer/setup_windows_qt.h"
#include "installer/uninstall_qt.h"

namespace {

using namespace marlowen::setup;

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

int InstallTo(const std::string& dir, bool desktop, bool menu) {
    std::error_code ec;
    const std::string folder =
        FolderWithSlash(std::filesystem::absolute(dir, ec).lexically_normal().string());
    if (ec || !DesktopEntryText(folder)) {
        std::fprintf(stderr, "marlowen_setup: %s cannot hold an installation\n", dir.c_str());
        return 1;
    }
    if (InsideFolder(AppPath, folder)) {
        std::fprintf(stderr,
                     "marlowen_setup: %s lies in the folder Marlowen is installed from; choose "
                     "another folder\n",
                     folder.c_str());
        return 1;
    }
    std::vector<ManifestEntry> shipped;
    std::string why;
    if (!ReadManifestFile(AppPath + kManifestName, shipped, why)) {
        std::fprintf(stderr, "marlowen_setup: %s%s: %s\n", AppPath.c_str(), kManifestName,
                     why.c_str());
        return 1;
    }
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "marlowen_setup: %s: %s\n", folder.c_str(), ec.message().c_str());
        return 1;
    }
    const CopyPlan plan = PlanCopy(shipped, folder);
    if (!plan.foreign.empty()) {
        // Nobody to ask: files the user may need are never replaced unasked.
        std::fprintf(stderr,
                     "marlowen_setup: %zu file(s) in %s were not written by an earlier "
                     "installation (or were changed since); nothing was copied:\n",
                     plan.foreign.size(), folder.c_str());
        for (const std::string& f : plan.foreign) std::fprintf(stderr, "  %s\n", f.c_str());
        std::fputs("Run marlowen_setup without options to replace them after a question.\n",
                   stderr);
        return 1;
    }
    std::string failed;
    if (const std::error_code error = CopyFiles(plan, AppPath, folder, nullptr, failed)) {
        std::fprintf(stderr, "marlowen_setup: %s: %s\n", failed.c_str(), error.message().c_str());
        return 1;
    }
    std::printf("Marlowen installed in %s\n", folder.c_str());
    const std::string icon = IconPng();
    int status = 0;
    for (int location : {1, 2}) {
        if (!(location == 1 ? desktop : menu)) continue;
        const EntryPlaces places = UserEntryPlaces();
        if (const std::error_code error = MakeEntry(places, location, folder, icon)) {
            std::fprintf(stderr, "marlowen_setup: %s: %s\n", EntryPath(places, location).c_str(),
                         error.message().c_str());
            status = 1;
        } else {
            std::printf("Entry made: %s\n", EntryPath(places, location).c_str());
        }
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    Q_INIT_RESOURCE(setup_pictures);
    ResetSetupState();
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string prefix, uninstall;
    bool desktop = false, menu = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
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
        QCoreApplication core(argc, argv);
        AppPath = FolderWithSlash(QCoreApplication::applicationDirPath().toStdString());
        if (!prefix.empty()) return InstallTo(prefix, desktop, menu);
        // Started from its menu entry there is no terminal: the report goes in a box.
        const auto set = [](const char* name) {
            const char* value = std::getenv(name);
            return value && *value;
        };
        const bool display = set("DISPLAY") || set("WAYLAND_DISPLAY");
        if (!display || ::isatty(1))
            return UninstallFrom(uninstall, false, UserEntryPlaces(), IconPng());
    }
    QApplication app(argc, argv);
    if (!uninstall.empty()) return UninstallFrom(uninstall, true, UserEntryPlaces(), IconPng());
    return Main();
}
