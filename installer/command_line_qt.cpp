#include "installer/command_line_qt.h"

#include <cstdio>
#include <filesystem>
#include <vector>

#include "installer/entries.h"
#include "installer/install_files.h"
#include "installer/setup_state.h"
#include "installer/setup_windows_qt.h"
#include "platform/files.h"

namespace marlowen::setup {

int InstallTo(const std::string& dir, bool desktop, bool menu, std::string_view icon_png) {
    std::error_code ec;
    // "~name" is not expanded, and a folder of that name in the current one is hardly
    // what was meant: refused like a folder no entry can start a program in.
    const std::string typed = WithHomeExpanded(dir);
    const std::string folder = platform::WithTrailingSlash(
        std::filesystem::absolute(typed, ec).lexically_normal().string());
    if (ec || typed.front() == '~' || !DesktopEntryText(folder)) {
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
    // Every file is checked before the folder is made, so a damaged download leaves nothing.
    std::string damaged;
    if (!WholeDistribution(shipped, AppPath, damaged, why)) {
        std::fprintf(stderr, "marlowen_setup: %s\n", DamagedText(damaged, why).c_str());
        return 1;
    }
    const std::vector<std::string> made = MissingFolders(folder);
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
    // The folders above the installation that were made for it go with it. Without the
    // note an uninstall only leaves them behind, empty.
    NoteMadeFolders(folder, {made.begin(), made.empty() ? made.end() : made.end() - 1});
    std::printf("Marlowen installed in %s\n", folder.c_str());
    int status = 0;
    for (int location : {1, 2}) {
        if (!(location == 1 ? desktop : menu)) continue;
        const EntryPlaces places = UserEntryPlaces();
        if (const std::error_code error = MakeEntry(places, location, folder, icon_png)) {
            std::fprintf(stderr, "marlowen_setup: %s: %s\n", EntryPath(places, location).c_str(),
                         error.message().c_str());
            status = 1;
        } else {
            std::printf("Entry made: %s\n", EntryPath(places, location).c_str());
        }
    }
    return status;
}

}  // namespace marlowen::setup
