#include "installer/uninstall_qt.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <filesystem>

#include "installer/install_files.h"
#include "installer/setup_state.h"
#include "installer/setup_windows_qt.h"
#include "platform/files.h"

namespace marlowen::setup {
namespace {

UninstallWindowHook window_hook;

std::string Plain(std::string text) {
    for (char& c : text)
        if (c == kCR) c = '\n';
    return text;
}

}  // namespace

void SetUninstallWindowHook(UninstallWindowHook hook) {
    window_hook = std::move(hook);
}

int UninstallFrom(const std::string& dir, bool windows, const EntryPlaces& places,
                  std::string_view icon_png) {
    std::error_code ec;
    const std::string folder = platform::WithTrailingSlash(
        std::filesystem::absolute(WithHomeExpanded(dir), ec).lexically_normal().string());
    QElapsedTimer clock;
    clock.start();
    UninstallReport report;
    // From the entry's menu a click alone starts it: the user confirms first. (Typed as a
    // command, the command is the request.) A folder with no installation asks nothing:
    // the report below says so.
    std::vector<ManifestEntry> installed;
    std::string unread;
    if (windows && !IsDistribution(folder) &&
        ReadManifestFile(folder + kManifestName, installed, unread) &&
        !SystemQuestion("Uninstall Marlowen",
                        "Remove Marlowen from " + folder.substr(0, folder.size() - 1) + "?" + kCR +
                            kCR +
                            "Your games, logs, scripts, roll files, \"Auto-Bet Output\" and "
                            "every file you changed are kept."))
        return 1;
    if (windows) {
        // The window shows itself once the check looks like taking more than a second;
        // it changes at most every 50 ms, and for each new file.
        QProgressDialog window;
        window.setObjectName("frmUninstall");
        window.setWindowTitle("Uninstall Marlowen");
        window.setCancelButton(nullptr);
        window.setWindowModality(Qt::ApplicationModal);
        window.setMinimumDuration(1000);
        window.setAutoClose(false);
        window.setAutoReset(false);
        window.setMinimumWidth(420);
        window.setRange(0, 1000);
        window.setValue(0);
        std::string shown;
        qint64 changed = -50;
        report = Uninstall(folder, places, icon_png,
                           [&](const std::string& path, std::uint64_t done, std::uint64_t total) {
                               if (path == shown && clock.elapsed() - changed < 50) return;
                               changed = clock.elapsed();
                               shown = path;
                               window.setLabelText(QString::fromStdString("Checking " + path));
                               window.setValue(total ? static_cast<int>(done * 1000 / total) : 0);
                               QCoreApplication::processEvents();
                               if (window_hook) window_hook(window);
                           });
        window.setValue(1000);
        if (window_hook) window_hook(window);
        window.hide();
    } else {
        // A line at each tenth, once the check has taken more than a second.
        int tenths = -1;
        report = Uninstall(folder, places, icon_png,
                           [&](const std::string& path, std::uint64_t done, std::uint64_t total) {
                               const int now = total ? static_cast<int>(done * 10 / total) : 10;
                               if (now == tenths || clock.elapsed() < 1000) return;
                               tenths = now;
                               std::fprintf(stderr, "Checking the installed files: %d%% (%s)\n",
                                            now * 10, path.c_str());
                           });
    }
    const std::string text = UninstallText(folder, report);
    if (windows) {
        SystemMessage("Uninstall Marlowen", text,
                      report.error.empty() ? SystemIcon::kInformation : SystemIcon::kStop);
    } else {
        std::printf("%s\n", Plain(text).c_str());
    }
    return report.error.empty() ? 0 : 1;
}

}  // namespace marlowen::setup
