// Every writer tells a read-only file system as one, in the words the start-up box uses,
// and not as a denied permission: a game saved there, a sessions log renewed there, any
// file the safe-save helper replaces there. A file marked read-only elsewhere is still a
// denied permission. The read-only volume is a tmpfs mounted in a mount namespace of a
// child process of its own, so nothing outside the test sees it.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "base/errors.h"
#include "files/files_fixture.h"
#include "files/private_volume.h"
#include "game/seats.h"
#include "platform/safe_save.h"
#include "stats/logs/sessions_log.h"
#include "ui/message.h"

namespace marlowen {
namespace {

using testing::Boxes;
using testing::FilesTest;

// Mounts a tmpfs at `dir` in a mount namespace of the calling process only, lets `fill`
// put files there and turns the mount read-only. False when the system gives no such
// namespace (then the test is skipped).
bool MountReadOnlyVolume(const std::string& dir, const std::function<void()>& fill) {
    if (!testing::MountPrivateVolume(dir, "1m")) return false;
    fill();
    return ::mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

struct ReadOnlyCase {
    const char* name;
    // Runs the writer on the read-only volume; the description the user is given.
    std::function<std::string(const std::string& volume)> write;
};

TEST_F(FilesTest, AReadOnlyFileSystemIsToldAsOneByEveryWriter) {
    const std::string volume = Path("volume");
    std::filesystem::create_directories(volume);
    auto described = [](std::error_code e) { return DescribeFileError(e).description; };
    // clang-format off
    const ReadOnlyCase cases[] = {
        {"a new file", [&](const std::string& v) {
             return described(platform::SaveFile(v + "/new.txt", std::string_view("x"))); }},
        {"a file there", [&](const std::string& v) {
             return described(platform::SaveFile(v + "/there.txt", std::string_view("x"))); }},
        // Marked read-only too: the file system is the reason all the same.
        {"a file marked read-only there", [&](const std::string& v) {
             return described(platform::SaveFile(v + "/marked.txt", std::string_view("x"))); }},
        {"a file kept aside", [&](const std::string& v) {
             std::error_code e;
             platform::KeepFileAside(v + "/there.txt", e);
             return described(e); }},
        {"a game saved there", [&](const std::string& v) {
             Boxes().Expect("The game could not be saved to:", MsgResultCode::Ok);
             GameChanged = true;
             SaveGame(v + "/night.crp");
             const std::string text = Boxes().Shown().empty() ? "" : Boxes().Shown().back().text;
             return text.substr(text.rfind('\r') + 1); }},
        // "No" to resuming the old log: a new one cannot be made in its place.
        {"a sessions log renewed there", [&](const std::string& v) {
             AppPath = v + "/";
             PlayerName[1] = "Ann";
             Boxes().Expect("Would you like to resume this log?", MsgResultCode::No);
             Boxes().Expect("A new Sessions Log could not be created", MsgResultCode::Ok);
             SeatSessionsLog(1);
             const std::string text = Boxes().Shown().empty() ? "" : Boxes().Shown().back().text;
             const std::size_t open = text.find(" (");
             return open == std::string::npos ? text : text.substr(open + 2, text.find(')') - open - 2); }},
    };
    // clang-format on
    for (const ReadOnlyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Boxes().Clear();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const bool mounted = MountReadOnlyVolume(volume, [&] {
                std::ofstream(volume + "/there.txt") << "old";
                std::ofstream(volume + "/marked.txt") << "old";
                ::chmod((volume + "/marked.txt").c_str(), 0444);
                ASSERT_EQ(CreateNewSessionsLog(volume + "/ann.slg"), -1) << LastError;
            });
            if (!mounted) ::_exit(77);
            const std::string told = c.write(volume);
            if (told != "Read-only file system") std::fprintf(stderr, "told: %s\n", told.c_str());
            ::_exit(told == "Read-only file system" ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no mount namespace on this system";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "told otherwise than \"Read-only file system\"";
    }
    // Outside it, a file marked read-only is a denied permission.
    std::ofstream(Path("marked.txt")) << "old";
    std::filesystem::permissions(Path("marked.txt"), std::filesystem::perms::owner_read);
    EXPECT_EQ(described(platform::SaveFile(Path("marked.txt"), std::string_view("x"))),
              "Permission denied");
}

}  // namespace
}  // namespace marlowen
