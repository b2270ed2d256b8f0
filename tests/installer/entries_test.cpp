/*
 * Checks the desktop entries and the uninstall on real files in temporary folders. The entry tests
 * take the text from DesktopEntryText, pick a value out with Key, split it with SplitExec and
 * Command as a desktop would, and also hand the text to desktop-file-validate. The uninstall tests
 * copy a small distribution, make entries, add files beside them, then compare the report with
 * what is left on disk. The copy has to come before Uninstall, which reports an error for a folder
 * that has no install record.
 */
#include "installer/entries.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>

#include "installer/file_digest.h"
#include "installer/install_files.h"
#include "setup_fixture.h"

// posix_spawnp takes the environment as an argument, and POSIX leaves it to the program to declare
// this variable.
extern char** environ;

namespace marlowen::setup {
namespace {

using testing::Exists;
using testing::MakeDistribution;
using testing::Read;
using testing::TempFolder;
using testing::Write;

// The reader's side of an Exec line: the string escapes first, then the quoting and the
// field codes, as a desktop splits it into arguments.
std::vector<std::string> SplitExec(const std::string& value) {
    // The two passes cannot be merged, since a backslash inside quotes is escaped once for each.
    // Four backslashes in the file become two here and one in the argument.
    std::string unescaped;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            const char n = value[++i];
            // A character other than s, n or t stands for itself, so a doubled backslash gives
            // one.
            unescaped += n == 's' ? ' ' : n == 'n' ? '\n' : n == 't' ? '\t' : n;
        } else {
            unescaped += value[i];
        }
    }
    std::vector<std::string> args;
    std::string arg;
    // "any" records that a quote was seen, so that an empty pair of quotes still counts as an
    // argument.
    bool quoted = false, any = false;
    for (std::size_t i = 0; i < unescaped.size(); ++i) {
        const char c = unescaped[i];
        // This comes before the test for a quote, so an escaped quote joins the argument and does
        // not end the quoting.
        if (quoted && c == '\\' && i + 1 < unescaped.size()) {
            arg += unescaped[++i];
        } else if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (c == '%' && i + 1 < unescaped.size() && unescaped[i + 1] == '%') {
            arg += '%';
            ++i;
        } else if (c == ' ' && !quoted) {
            // Several blanks in a row, or blanks at the start, add no empty arguments.
            if (any || !arg.empty()) args.push_back(arg);
            arg.clear();
            any = false;
        } else {
            arg += c;
        }
    }
    // No blank follows the last argument, so it is added here.
    if (any || !arg.empty()) args.push_back(arg);
    return args;
}

// The command an Exec line runs: a program whose name holds a "%" is started by the shell
// (a desktop looks the program up by its name before it undoes "%%").
std::vector<std::string> Command(std::vector<std::string> args) {
    // The size is tested before the elements are read. With the three shell words gone, what is
    // left is $0 and its arguments, the real command. The list is taken by value, so the caller's
    // copy keeps its full length.
    if (args.size() >= 3 && args[0] == "/bin/sh" && args[1] == "-c" &&
        args[2] == "exec \"$0\" \"$@\"")
        args.erase(args.begin(), args.begin() + 3);
    return args;
}

// The value of the first line at or after "from" that begins with the key, still escaped and
// quoted as written; empty when there is none. The line break in the search keeps a key from
// matching the tail of a longer one, and also means that a key on the very first line is not
// found.
std::string Key(const std::string& text, const std::string& key, std::size_t from = 0) {
    const std::size_t at = text.find("\n" + key + "=", from);
    if (at == std::string::npos) return {};
    // Skips the line break and the "=" as well as the key: for "Exec", 4 + 2 = 6 characters.
    const std::size_t start = at + key.size() + 2;
    return text.substr(start, text.find('\n', start) - start);
}

// The validator's exit code, 0 when it accepts the file, or -1 when it could not be started or was
// ended by a signal. The tests expect 0, so they need the tool on the PATH.
int Validate(const std::string& path) {
    pid_t pid = 0;
    std::string a0 = "desktop-file-validate", a1 = path;
    char* argv[] = {a0.data(), a1.data(), nullptr};
    if (posix_spawnp(&pid, a0.c_str(), nullptr, nullptr, argv, environ) != 0) return -1;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(DesktopEntry, AwkwardFolderNamesCannotChangeTheCommand) {
    TempFolder place;
    const char* const names[] = {"Marlowen", "My Games",    "say \"hi\"", "$HOME",
                                 "`reboot`", "back\\slash", "100%",       "%f %u",
                                 " leading", "semi;colon",  "quote's",    "Ünïcødé"};
    for (const char* name : names) {
        const std::string folder = place / name + "/";
        const auto text = DesktopEntryText(folder);
        ASSERT_TRUE(text) << name;
        const std::vector<std::string> exec = SplitExec(Key(*text, "Exec"));
        EXPECT_EQ(Command(exec), std::vector<std::string>{folder + "marlowen"}) << name;
        // The shell form is expected exactly when the path holds a "%": "100%" gives four
        // arguments, three for the shell and the program, while "My Games" gives one.
        EXPECT_EQ(exec.size() > 1, folder.find('%') != std::string::npos) << name;
        const std::size_t action = text->find("[Desktop Action Uninstall]");
        ASSERT_NE(action, std::string::npos);
        // The action has an Exec line of its own. Searching from the group's heading passes over
        // the main one, which stands earlier.
        EXPECT_EQ(Command(SplitExec(Key(*text, "Exec", action))),
                  (std::vector<std::string>{folder + "marlowen_setup", "--uninstall", folder}))
            << name;
        EXPECT_EQ(SplitExec(Key(*text, "Path")).size() >= 1, true);
        const std::string file = place / "entry.desktop";
        Write(file, *text);
        EXPECT_EQ(Validate(file), 0) << name << "\n" << *text;
    }
    EXPECT_NE(DesktopEntryText(place.path()), std::nullopt);
    // A line break in the folder's name gives no entry at all, and neither does the byte 0xff
    // below, which cannot occur in UTF-8; the accented name above is accepted.
    EXPECT_EQ(DesktopEntryText(place / "new\nline/"), std::nullopt);
    EXPECT_EQ(DesktopEntryText(place / "bad\xff/"), std::nullopt);
}

TEST(DesktopEntry, FieldsOfTheEntry) {
    const auto text = DesktopEntryText("/home/user/Marlowen/");
    ASSERT_TRUE(text);
    EXPECT_EQ(Key(*text, "Name"), "Marlowen Vantor");
    EXPECT_EQ(Key(*text, "Comment"), "Marlowen Vantor version 3.0");
    // Key does not undo the quoting, so the quotes are part of the expected value. The Path below
    // has neither quotes nor the closing slash.
    EXPECT_EQ(Key(*text, "Exec"), "\"/home/user/Marlowen/marlowen\"");
    EXPECT_EQ(Key(*text, "Path"), "/home/user/Marlowen");
    EXPECT_EQ(Key(*text, "Icon"), "marlowen");
    EXPECT_EQ(Key(*text, "Categories"), "Game;Simulation;");
    EXPECT_EQ(Key(*text, "Actions"), "Uninstall;");
}

// All three places lie under the given temporary folder, so the entries and icons are not put into
// the real home folder.
EntryPlaces PlacesIn(const TempFolder& home) {
    return {home / "Desktop", home / ".local/share/applications", home / ".local/share/icons"};
}

TEST(Uninstall, RemovesWhatTheInstallWroteAndKeepsTheUsersFiles) {
    TempFolder dist, home, dest;
    const auto shipped = MakeDistribution(dist.path(), {{"marlowen", "program"},
                                                        {"marlowen_setup", "setup"},
                                                        {"help/0.html", "contents"},
                                                        {"help/210.html", "page"},
                                                        {"Sam01.stk", "stack"}});
    std::string failed;
    ASSERT_FALSE(
        CopyFiles(PlanCopy(shipped, dest.path()), dist.path(), dest.path(), nullptr, failed));
    const EntryPlaces places = PlacesIn(home);
    const std::string icon = "png bytes";
    ASSERT_FALSE(MakeEntry(places, 1, dest.path(), icon));
    ASSERT_FALSE(MakeEntry(places, 2, dest.path(), icon));
    struct stat st {};
    ASSERT_EQ(::stat(EntryPath(places, 1).c_str(), &st), 0);
    EXPECT_TRUE(st.st_mode & S_IXUSR);  // a desktop starts only an executable entry
    // What the program and the user made meanwhile.
    for (const char* mine : {"default.crp", "restore.crp", "Marlowen.log", "my.scr", "rolls.rol",
                             "Auto-Bet Output/out.txt"})
        Write(dest / mine, "user data");
    // This file was shipped as "stack". It is still in the record, so it is checked below, but its
    // changed content makes it one of the kept files.
    Write(dest / "Sam01.stk", "changed by the user");
    std::filesystem::create_symlink("/etc/hostname", dest / "help/link");

    std::vector<std::string> checked;
    std::uint64_t last = 0;
    const UninstallReport report =
        Uninstall(dest.path(), places, icon,
                  [&](const std::string& path, std::uint64_t done, std::uint64_t total) {
                      // The callback may come several times for one file, so a path is noted when
                      // it differs from the one before. "last" is not reset between files: the
                      // count of bytes done runs on over all of them.
                      if (checked.empty() || checked.back() != path) checked.push_back(path);
                      EXPECT_GE(done, last);
                      // 19 for the changed Sam01.stk, 8 and 4 for the help pages, 7 for marlowen
                      // and 5 for marlowen_setup make 43.
                      EXPECT_EQ(total, 43u);  // the plain files of the record, as they are now
                      last = done;
                  });
    EXPECT_TRUE(report.error.empty());
    EXPECT_EQ(checked, (std::vector<std::string>{"Sam01.stk", "help/0.html", "help/210.html",
                                                 "marlowen", "marlowen_setup"}));
    EXPECT_EQ(last, 43u);
    for (const char* gone :
         {"marlowen", "marlowen_setup", "help/0.html", "help/210.html", kManifestName})
        EXPECT_FALSE(Exists(dest / gone)) << gone;
    EXPECT_FALSE(Exists(EntryPath(places, 1)));
    EXPECT_FALSE(Exists(EntryPath(places, 2)));
    for (const std::string& i : IconPaths(places)) EXPECT_FALSE(Exists(i));
    // The six files written above, the changed stack and the link, sorted by byte value, so
    // capitals come before small letters.
    EXPECT_EQ(report.kept, (std::vector<std::string>{"Auto-Bet Output/out.txt", "Marlowen.log",
                                                     "Sam01.stk", "default.crp", "help/link",
                                                     "my.scr", "restore.crp", "rolls.rol"}));
    EXPECT_FALSE(report.folder_removed);
    const std::string text = UninstallText(dest.path(), report);
    EXPECT_NE(text.find("default.crp"), std::string::npos);
    EXPECT_NE(text.find("Sam01.stk"), std::string::npos);
}

// What the program made for its own use goes with it: the copies' locks (and a copy's
// folder left empty), the events log's index and the temporaries no save needs. The
// user's files stay, and so does a lock a running copy holds, a lock that is a link or
// holds something, and what an unfinished save left, listed apart.
TEST(Uninstall, TheProgramsOwnFilesGoWithItAndTheUsersStay) {
    TempFolder dist, home, dest;
    const auto shipped = MakeDistribution(dist.path(), {{"marlowen", "program"}});
    std::string failed;
    ASSERT_FALSE(
        CopyFiles(PlanCopy(shipped, dest.path()), dist.path(), dest.path(), nullptr, failed));
    for (const char* own : {"copy.lock", "Copy 2/copy.lock", "Copy 3/copy.lock", "Copy 4/copy.lock",
                            "Events Log.ref"})
        Write(dest / own, "");
    // Replaces the empty file from the loop: the index goes even with content, unlike a lock.
    Write(dest / "Events Log.ref", std::string(8, '\1'));
    Write(dest / ".default.crp.~marlowen-9999999999-1-AbCdEf", "half a game");
    Write(dest / "Copy 2/.default.prb.~marlowen-9999999999-1-AbCdEf", "half");
    for (const char* mine : {"Events Log.txt", "Copy 2/default.crp", "Copy 5/notes.txt"})
        Write(dest / mine, "user data");
    Write(dest / "Copy 6/copy.lock", "not the program's");
    std::filesystem::create_symlink(dest / "Copy 5/notes.txt", dest / "Copy 5/copy.lock");
    Write(dest / ".game.crp.~marlowen-commit", "an unfinished save's record");
    // Copy 4 runs: it holds its lock.
    const int held = ::open((dest / "Copy 4/copy.lock").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    // flock belongs to the open file, not to the process, so this lock also stands against another
    // open of the same file within this test. LOCK_NB makes a failure show at once instead of
    // waiting.
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);

    // The descriptor stays open through this call, because closing it would drop the lock and
    // leave Copy 4 no different from Copy 3, whose folder goes.
    const UninstallReport report = Uninstall(dest.path(), PlacesIn(home), "icon");
    ::close(held);
    EXPECT_TRUE(report.error.empty());
    for (const char* gone : {"copy.lock", "Copy 2/copy.lock", "Copy 3", "Events Log.ref",
                             ".default.crp.~marlowen-9999999999-1-AbCdEf",
                             "Copy 2/.default.prb.~marlowen-9999999999-1-AbCdEf"})
        EXPECT_FALSE(Exists(dest / gone)) << gone;
    EXPECT_EQ(report.kept, (std::vector<std::string>{"Copy 2/default.crp", "Copy 4/copy.lock",
                                                     "Copy 5/copy.lock", "Copy 5/notes.txt",
                                                     "Copy 6/copy.lock", "Events Log.txt"}));
    // The lock in Copy 5 is a link to this file, which must come through with its content.
    EXPECT_EQ(Read(dest / "Copy 5/notes.txt"), "user data");
    EXPECT_EQ(report.unfinished, std::vector<std::string>{".game.crp.~marlowen-commit"});
    const std::string text = UninstallText(dest.path(), report);
    EXPECT_EQ(text.find("Events Log.ref"), std::string::npos);
    // The leading \r is needed because "Copy 4/copy.lock" is rightly listed and contains the same
    // name.
    EXPECT_EQ(text.find("\rcopy.lock"), std::string::npos);
    EXPECT_NE(text.find("a save that did not finish left them"), std::string::npos);
    EXPECT_LT(text.find("Events Log.txt"), text.find(".game.crp.~marlowen-commit"));
}

TEST(Uninstall, AnEmptyFolderGoesAndOtherFoldersEntriesStay) {
    TempFolder dist, home, root;
    // A folder inside the temporary one, so that the uninstall can remove it whole and "Other" and
    // "Plain" can stand beside it.
    const std::string dest = root / "Marlowen/";
    const auto shipped = MakeDistribution(dist.path(), {{"marlowen", "p"}, {"help/0.html", "c"}});
    std::string failed;
    std::filesystem::create_directories(dest);
    ASSERT_FALSE(CopyFiles(PlanCopy(shipped, dest), dist.path(), dest, nullptr, failed));
    const EntryPlaces places = PlacesIn(home);
    ASSERT_FALSE(MakeEntry(places, 2, root / "Other/", "icon"));  // another installation's
    // The icon bytes given here differ from those MakeEntry wrote, and the entry belongs to
    // another folder, so both are expected to stay.
    const UninstallReport report = Uninstall(dest, places, "another icon");
    EXPECT_TRUE(report.folder_removed);
    EXPECT_FALSE(Exists(dest));
    EXPECT_TRUE(Exists(EntryPath(places, 2)));
    EXPECT_TRUE(Exists(IconPaths(places)[0]));

    // No record: nothing is touched.
    Write(root / "Plain/default.crp", "x");
    const UninstallReport none = Uninstall(root / "Plain/", places, "icon");
    EXPECT_FALSE(none.error.empty());
    EXPECT_TRUE(Exists(root / "Plain/default.crp"));
}

}  // namespace
}  // namespace marlowen::setup
