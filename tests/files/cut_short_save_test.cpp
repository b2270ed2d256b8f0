// A save cut short at any step (the saving process killed, or a rename the folder
// refuses) leaves the folder opening the last good save whole or the new one whole:
// never the old game beside the new roll history or the new "default.prb". Each save
// runs the program's own SaveGame in a child process that is killed at one step of the
// commit after another; a second child opens the folder with OpenGame, as the next
// start or Open would.
#include <gtest/gtest.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "dice/roll.h"
#include "dice/roll_steps.h"
#include "files/files_fixture.h"
#include "files/startup_game.h"
#include "game/reset.h"
#include "odds/state.h"
#include "platform/files.h"
#include "platform/safe_save.h"
#include "ui/file_request.h"

namespace marlowen {
namespace {

namespace fs = std::filesystem;
using testing::Boxes;
using testing::FilesTest;

// Runs `work` in a child process; what it writes to `report` comes back with how the
// child ended (-1 for a signal).
struct ChildEnd {
    int signal = 0;
    int exit_code = -1;
    std::string report;
};
ChildEnd InChild(const std::function<void(std::string& report)>& work) {
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe_fds[0]);
        std::string report;
        work(report);
        if (!report.empty()) {
            const ssize_t written = ::write(pipe_fds[1], report.data(), report.size());
            (void)written;
        }
        ::_exit(0);
    }
    ::close(pipe_fds[1]);
    ChildEnd end;
    char buffer[4096];
    for (ssize_t got; (got = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0;)
        end.report.append(buffer, static_cast<std::size_t>(got));
    ::close(pipe_fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) end.signal = WTERMSIG(status);
    if (WIFEXITED(status)) end.exit_code = WEXITSTATUS(status);
    return end;
}

class CutShortSave : public testing::RollingTableTest {
  protected:
    void TearDown() override {
        platform::SetCommitFaultPoint({});
        RollingTableTest::TearDown();
    }
    void Roll(int rolls) {
        for (int k = 0; k < rolls; ++k) RollDice();
        ASSERT_EQ(static_cast<std::int64_t>(Bytes(RollHistoryPath).size()), RollsPlayed());
    }
    static std::optional<std::string> Contents(const std::string& path) {
        if (!fs::exists(path)) return std::nullopt;
        return marlowen::testing::ReadFileText(path);
    }
    // The program's hidden files of saves in the folder: temporaries and commit records.
    std::vector<std::string> SaveLeftovers() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            const std::string name = entry.path().filename().string();
            if (name.find(".~") != std::string::npos) found.push_back(name);
        }
        return found;
    }
    // The files of one save, as they stand on the disk (nullopt: no such file).
    using Files = std::map<std::string, std::optional<std::string>>;
    static Files Snapshot(const std::vector<std::string>& paths) {
        Files files;
        for (const std::string& path : paths) files[path] = Contents(path);
        return files;
    }
    void PutBack(const Files& files) const {
        for (const auto& entry : fs::directory_iterator(dir_))
            if (entry.path().filename().string().find(".~") != std::string::npos)
                fs::remove(entry.path());
        for (const auto& [path, contents] : files) {
            fs::remove(path);
            if (contents) WriteText(fs::path(path).filename().string(), *contents);
        }
    }
};

// The locked mark of one cell of the percentage dice: what tells two tables apart.
std::int32_t& TableMark() {
    return ProbabilityTable[0][2][3];
}

TEST_F(CutShortSave, ASaveKilledAtAnyStepOpensTheLastGoodSaveOrTheNewOneWhole) {
    const struct {
        const char* name;
        const char* game;
        bool saved_before;
        bool changed_table;
    } kCases[] = {
        {"a game saved over", "keep.crp", true, false},
        // The changed table goes with the default game into "default.prb".
        {"the default game with a changed table", "default.crp", true, true},
        {"a first save under a new name", "new.crp", false, false},
    };
    constexpr int kOldRolls = 400, kNewRolls = 9;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ResetTable(false, false, true, 0);
        const std::string game = Path(c.game);
        const std::vector<std::string> paths = {game, game + " - roll history.rol",
                                                AppPath + "default.prb"};
        fs::remove(AppPath + "default.prb");
        ProbabilitiesChanged = c.changed_table;
        TableMark() = 0;
        Roll(kOldRolls);
        if (c.saved_before) Save(game);
        const Files old_save = Snapshot(paths);
        // The game names its side files with their times to the second: put back, they
        // keep them, whenever the step is tried.
        std::map<std::string, fs::file_time_type> old_times;
        for (const std::string& path : paths)
            if (fs::exists(path)) old_times[path] = fs::last_write_time(path);
        const std::string old_history = Bytes(RollHistoryPath);
        // The game played on: more rolls and, for the default game, another table.
        Roll(kNewRolls);
        ProbabilitiesChanged = c.changed_table;
        if (c.changed_table) TableMark() = 128;
        const std::string new_history = Bytes(RollHistoryPath);

        int saw_old = 0, saw_new = 0;
        for (int step = 1;; ++step) {
            SCOPED_TRACE("killed at step " + std::to_string(step));
            PutBack(old_save);
            for (const auto& [path, time] : old_times) fs::last_write_time(path, time);
            WriteText(fs::path(RollHistoryPath).filename().string(), new_history);
            const ChildEnd save = InChild([&](std::string&) {
                platform::SetCommitFaultPoint([step](int at, const char*, const std::string&) {
                    if (at == step) ::raise(SIGKILL);
                    return std::error_code();
                });
                GameChanged = true;
                SaveGame(game);
                ::_exit(GameChanged ? 2 : 0);
            });
            ASSERT_TRUE(save.signal == SIGKILL || save.exit_code == 0)
                << "signal " << save.signal << ", exit " << save.exit_code;
            const bool completed = save.signal == 0;
            // The next opening of the game, in a process of its own.
            const ChildEnd open = InChild([&](std::string& report) {
                Boxes().Clear();
                std::string refusal;
                const bool opened = OpenGame(game, &refusal);
                for (const auto& box : Boxes().Shown()) report += "a box: " + box.text + "\n";
                if (!opened) {
                    if (c.saved_before || refusal != "File not found")
                        report += "not opened: " + refusal + "\n";
                    else if (fs::exists(paths[1]))
                        report += "the new roll history stands without its game\n";
                    else
                        report += "old";
                    return;
                }
                const std::string history = Bytes(RollHistoryPath);
                const std::int64_t rolls = RollsPlayed();
                const bool is_old = history == old_history && rolls == kOldRolls;
                const bool is_new = history == new_history && rolls == kOldRolls + kNewRolls;
                if (!is_old && !is_new)
                    report += "a mix: " + std::to_string(rolls) + " rolls in the game, " +
                              std::to_string(history.size()) + " in its roll history\n";
                if (c.changed_table && TableMark() != (is_new ? 128 : 0))
                    report += "the table of the other save\n";
                report += is_new ? "new" : "old";
            });
            ASSERT_EQ(open.exit_code, 0) << "the opening ended by signal " << open.signal;
            EXPECT_TRUE(open.report == "old" || open.report == "new") << open.report;
            saw_old += open.report == "old";
            saw_new += open.report == "new";
            if (completed) {
                EXPECT_EQ(open.report, "new") << "a save that ended opens as saved";
            }
            // Nothing the killed save left stays once the game was opened and the folder
            // saved in again.
            platform::RemoveStaleTemporaries(dir_.string());
            EXPECT_EQ(SaveLeftovers(), std::vector<std::string>());
            if (completed) break;
            ASSERT_LT(step, 40) << "the save never completed";
        }
        // Killed before its record was placed, the save is undone; after, completed.
        EXPECT_EQ(saw_old, 1);
        EXPECT_GT(saw_new, 2);
    }
}

// The game file's rename refused after the roll history's was made (a folder with the
// sticky bit where another user owns the game file): the save fails as any other, the
// old roll history is back beside the old game, and the game opens as it was saved.
TEST_F(CutShortSave, ARefusedRenameOfTheGameFilePutsTheOldSideFilesBack) {
    for (const char* name : {"keep.crp", "default.crp"}) {
        SCOPED_TRACE(name);
        ResetTable(false, false, true, 0);
        const std::string game = Path(name);
        const std::vector<std::string> paths = {game, game + " - roll history.rol",
                                                AppPath + "default.prb"};
        fs::remove(AppPath + "default.prb");
        ProbabilitiesChanged = true;
        TableMark() = 0;
        Roll(30);
        Save(game);
        const Files saved = Snapshot(paths);
        Roll(4);
        ProbabilitiesChanged = true;
        TableMark() = 128;
        int renames = 0;
        platform::SetCommitFaultPoint([&](int, const char* what, const std::string& path) {
            if (std::string(what) != "rename") return std::error_code();
            ++renames;
            return path == game ? std::make_error_code(std::errc::operation_not_permitted)
                                : std::error_code();
        });
        Boxes().Clear();
        Boxes().Expect("The game could not be saved to:", MsgResultCode::Ok);
        GameChanged = true;
        SaveGame(game);
        platform::SetCommitFaultPoint({});
        EXPECT_GE(renames, 2) << "the side files were renamed before the game file";
        ASSERT_EQ(Boxes().Shown().size(), 1u);
        EXPECT_EQ(Boxes().Shown()[0].text,
                  "The game could not be saved to:\r\r" + game + "\r\rPermission denied");
        EXPECT_TRUE(GameChanged);
        EXPECT_EQ(Snapshot(paths), saved);
        EXPECT_EQ(SaveLeftovers(), std::vector<std::string>());

        Boxes().Clear();
        ASSERT_TRUE(OpenGame(game)) << LastError;
        EXPECT_EQ(Boxes().Shown().size(), 0u) << Boxes().Shown()[0].text;
        EXPECT_EQ(RollsPlayed(), 30);
        EXPECT_EQ(Bytes(RollHistoryPath).size(), 30u);
        if (std::string(name) == "default.crp") {
            EXPECT_EQ(TableMark(), 0);
        }
    }
}

// A save whose files cannot be put back together (here the old roll history kept by
// the commit is gone, and the game file was never replaced) opens with a word.
TEST_F(CutShortSave, ASaveThatCannotBeMadeWholeIsToldWhenTheGameOpens) {
    const std::string game = Path("keep.crp");
    Roll(20);
    Save(game);
    const auto saved_copy_time = fs::last_write_time(game + " - roll history.rol");
    Roll(5);
    // Killed just before the game file's rename: the new roll history is in place.
    const ChildEnd save = InChild([&](std::string&) {
        platform::SetCommitFaultPoint([&](int, const char* what, const std::string& path) {
            if (std::string(what) == "rename" && path == game) ::raise(SIGKILL);
            return std::error_code();
        });
        SaveGame(game);
    });
    ASSERT_EQ(save.signal, SIGKILL);
    // Both the staged game file and the kept old roll history lost.
    for (const auto& entry : fs::directory_iterator(dir_)) {
        const std::string file = entry.path().filename().string();
        if (file.find(".~marlowen-") != std::string::npos &&
            file.find("-commit") == std::string::npos)
            fs::remove(entry.path());
    }
    // With the time of the old copy the reader could not tell the mix by its stamp.
    fs::last_write_time(game + " - roll history.rol", saved_copy_time);
    Boxes().Clear();
    Boxes().Expect("The last save of this game was cut short", MsgResultCode::Ok);
    ASSERT_TRUE(OpenGame(game)) << LastError;
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(Boxes().Shown()[0].title, "Save cut short");
    EXPECT_EQ(Boxes().Shown()[0].text,
              "The last save of this game was cut short, and its files could not be put back "
              "together as one save:\r\r" +
                  game + "\r\rAt the name of its record stands " +
                  platform::CommitRecordPath(game) + ", a file of user " +
                  platform::UserName(::geteuid()) +
                  ". File not found\r\rThe game opens with its files as they are: its roll "
                  "history may not be the one saved with it.");
}

// A Save As to a new name killed once its files were staged leaves temporaries; the
// next save in that folder removes them, and so does the next start.
TEST_F(CutShortSave, WhatAKilledSaveAsStagedGoesAtTheNextSaveOrStart) {
    Roll(50);
    for (const char* next : {"a save of another game", "the next start"}) {
        SCOPED_TRACE(next);
        const ChildEnd save = InChild([&](std::string&) {
            platform::SetCommitFaultPoint([](int, const char*, const std::string&) {
                ::raise(SIGKILL);  // at the first change: every file is staged
                return std::error_code();
            });
            SaveGame(Path("new name.crp"));
        });
        ASSERT_EQ(save.signal, SIGKILL);
        ASSERT_GE(SaveLeftovers().size(), 2u) << "the roll history and the game staged";
        if (std::string(next) == "the next start") {
            OpenStartupGame();
        } else {
            Save(Path("other.crp"));
        }
        EXPECT_EQ(SaveLeftovers(), std::vector<std::string>());
        EXPECT_FALSE(fs::exists(Path("new name.crp")));
        EXPECT_FALSE(fs::exists(Path("new name.crp - roll history.rol")));
    }
}

// A Save As to a new name killed once its record was placed (before any rename, or with
// the roll history renamed and not the game): the next start completes it, so the game
// stands under its name, opens whole, and nothing of the save is left behind.
TEST_F(CutShortSave, ASaveAsKilledAfterItsRecordIsCompletedAtTheNextStart) {
    Roll(50);
    const std::string history = Bytes(RollHistoryPath);
    for (int step : {2, 3}) {
        SCOPED_TRACE("killed at step " + std::to_string(step));
        fs::remove(Path("new name.crp"));
        fs::remove(Path("new name.crp - roll history.rol"));
        const ChildEnd save = InChild([&](std::string&) {
            platform::SetCommitFaultPoint([step](int at, const char*, const std::string&) {
                if (at == step) ::raise(SIGKILL);
                return std::error_code();
            });
            SaveGame(Path("new name.crp"));
        });
        ASSERT_EQ(save.signal, SIGKILL);
        ASSERT_TRUE(platform::HasInterruptedCommit(Path("new name.crp")));
        Boxes().Clear();
        OpenStartupGame();
        EXPECT_TRUE(fs::exists(Path("new name.crp")));
        EXPECT_EQ(SaveLeftovers(), std::vector<std::string>());
        EXPECT_TRUE(Boxes().Shown().empty());
        std::string refusal;
        ASSERT_TRUE(OpenGame(Path("new name.crp"), &refusal)) << refusal;
        EXPECT_EQ(Bytes(RollHistoryPath), history);
        EXPECT_EQ(RollsPlayed(), 50);
    }
}

// A commit record planted in the folder (unpacked from an archive, or put there by
// another user of a shared folder), its maker gone. Each name is a temporary's name of
// its target, as this program makes them; the numbers are what the planter chose.
class PlantedRecord : public CutShortSave {
  protected:
    struct Entry {
        std::string target;  // each a name in the folder, "" for none
        std::string staged, kept;
        std::string numbers_of;  // the file whose inode and size the entry gives
    };
    void SetUp() override {
        CutShortSave::SetUp();
        const ChildEnd gone =
            InChild([](std::string& report) { report = std::to_string(::getpid()); });
        maker_ = gone.report;
    }
    // A temporary's name of `target` made by the gone maker.
    std::string Temporary(const std::string& target, const std::string& tail) const {
        return "." + target + ".~marlowen-" + maker_ + "-1-" + tail;
    }
    void Plant(const std::string& last_target, const std::vector<Entry>& entries) const {
        std::string text = "Marlowen commit record 1\nmaker " + maker_ + " 1\n";
        auto put = [&](const std::string& name) {
            text += std::to_string(name.size()) + " " + name + "\n";
        };
        for (const Entry& e : entries) {
            struct stat st {};
            const bool numbered = ::lstat(Path(e.numbers_of).c_str(), &st) == 0;
            text += "file 1 " + std::to_string(numbered ? st.st_ino : 1) + " " +
                    std::to_string(numbered ? st.st_size : 1) + "\n";
            put(e.target);
            put(e.staged);
            put(e.kept);
        }
        WriteText("." + last_target + ".~marlowen-commit", text + "end\n");
    }
    std::string maker_;
};

// A record that names what its commit cannot have made changes nothing: the game opens
// as it was saved, with a word that the record could not be read, and the other game,
// the file outside the folder and the game's own file stand as they were. A save of
// another game there, which settles what it can on the way, leaves such a record for
// the game's own Open to tell.
TEST_F(PlantedRecord, ARecordNamingWhatItsCommitCannotHaveMadeChangesNothing) {
    Roll(20);
    const std::string game = Path("g.crp"), other = Path("o.crp");
    Save(game);
    Roll(7);
    Save(other);
    fs::create_directory(Path("elsewhere"));
    const std::string outside = Path("elsewhere/user file.txt");
    WriteText("elsewhere/user file.txt", "the user's own");
    const std::vector<std::string> watched = {game, game + " - roll history.rol", other, outside};
    const std::string history = "g.crp - roll history.rol";
    const struct {
        const char* name;
        std::function<void()> plant;
        std::function<void()> on_the_way = {};  // before the Open
    } kCases[] = {
        {"a kept name that links to a file outside the folder",
         [&] {
             // The game given as renamed into place, its roll history's staged file
             // lost: the old game is put back from the name kept for it.
             fs::create_symlink(outside, Path(Temporary("g.crp", "Kept01")));
             Plant("g.crp", {{history, Temporary(history, "Lost01"), "", "nothing"},
                             {"g.crp", Temporary("g.crp", "Gone01"), Temporary("g.crp", "Kept01"),
                              "g.crp"}});
         }},
        {"a kept name that is a second name of another game",
         [&] {
             fs::create_hard_link(other, Path(Temporary("g.crp", "Kept02")));
             Plant("g.crp", {{history, Temporary(history, "Lost02"), "", "nothing"},
                             {"g.crp", Temporary("g.crp", "Gone03"), Temporary("g.crp", "Kept02"),
                              "g.crp"}});
         }},
        {"a staged name that is a second name of another game",
         [&] {
             fs::create_hard_link(other, Path(Temporary("g.crp", "Link01")));
             Plant("g.crp", {{"g.crp", Temporary("g.crp", "Link01"), "", "o.crp"}});
         }},
        {"a target that is no file of the game's",
         [&] {
             WriteText(Temporary("o.crp", "Over01"), "planted");
             Plant("g.crp",
                   {{"o.crp", Temporary("o.crp", "Over01"), "", Temporary("o.crp", "Over01")},
                    {"g.crp", Temporary("g.crp", "Gone02"), "", "g.crp"}});
         }},
        {"a target that is no file of the game's, then a save of another game there",
         [&] {
             WriteText(Temporary("o.crp", "Over02"), "planted");
             Plant("g.crp",
                   {{"o.crp", Temporary("o.crp", "Over02"), "", Temporary("o.crp", "Over02")},
                    {"g.crp", Temporary("g.crp", "Gone04"), "", "g.crp"}});
         },
         [&] { Save(Path("x.crp")); }},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const Files before = Snapshot(watched);
        c.plant();
        if (c.on_the_way) c.on_the_way();
        Boxes().Clear();
        Boxes().Expect("The last save of this game was cut short", MsgResultCode::Ok);
        ASSERT_TRUE(OpenGame(game)) << LastError;
        ASSERT_EQ(Boxes().Shown().size(), 1u);
        EXPECT_EQ(Boxes().Shown()[0].title, "Save cut short");
        EXPECT_NE(Boxes().Shown()[0].text.find("The record of that save could not be read."),
                  std::string::npos)
            << Boxes().Shown()[0].text;
        EXPECT_EQ(RollsPlayed(), 20);
        for (const std::string& path : watched) EXPECT_FALSE(fs::is_symlink(path)) << path;
        EXPECT_EQ(Snapshot(watched), before);
        EXPECT_FALSE(platform::HasInterruptedCommit(game));
        for (const std::string& left : SaveLeftovers()) fs::remove(Path(left));
    }
}

#if defined(__x86_64__)
// From the call on, a sleep of this process ends it, as SIGSYS does: what runs after the
// call is shown never to wait. False where the kernel filters no call for a test.
bool SleepsEndTheProcess() {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 0, 4),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_nanosleep, 1, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_clock_nanosleep, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &program) == 0;
}
#else
bool SleepsEndTheProcess() {
    return false;
}
#endif

// A first Save As to a folder other than the program's, killed once its record was
// placed: start-up does not look there, so the next save of a game in that folder
// settles it, without a wait, and so does the Open box asked for its name. The game
// then opens whole under its name, or (its staged game file lost) nothing of it is left.
// Where this user's other copy is saving that game, and settles the record first, a
// save of another game there leaves the record to it, without waiting for it.
TEST_F(CutShortSave, ASaveAsElsewhereKilledAfterItsRecordIsSettledByTheNextSaveOrOpenThere) {
    Roll(50);
    const std::string history = Bytes(RollHistoryPath);
    const std::string folder = Path("elsewhere") + "/";
    fs::create_directory(folder);
    const std::string game = folder + "new name.crp";
    const struct {
        const char* name;
        int step;  // the commit's step the save is killed at
        bool game_lost;
        bool by_open_box;                // else by a save of another game there
        bool other_copy_saving = false;  // stopped as it settles the record, until the save
    } kCases[] = {
        {"the record placed, then a save there", 2, false, false},
        {"the roll history in place, then the Open box", 3, false, true},
        {"the staged game file lost, then a save there", 3, true, false},
        {"the staged game file lost, then the Open box", 3, true, true},
        {"the record placed, this user's other copy saving the game, then a save there", 2, false,
         false, true},
    };
    auto leftovers = [&] {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().find(".~") != std::string::npos)
                found.push_back(entry.path().filename().string());
        return found;
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry.path());
        const ChildEnd save = InChild([&](std::string&) {
            platform::SetCommitFaultPoint([&](int at, const char*, const std::string&) {
                if (at == c.step) ::raise(SIGKILL);
                return std::error_code();
            });
            SaveGame(game);
        });
        ASSERT_EQ(save.signal, SIGKILL);
        ASSERT_TRUE(platform::HasInterruptedCommit(game));
        if (c.game_lost)
            for (const std::string& name : leftovers())
                if (name.rfind(".new name.crp.~marlowen-", 0) == 0 &&
                    name.find("-commit") == std::string::npos)
                    fs::remove(folder + name);
        pid_t other_copy = 0;
        if (c.other_copy_saving) {
            other_copy = ::fork();
            ASSERT_GE(other_copy, 0);
            if (other_copy == 0) {
                // Held by its save at the first change it makes of the record's files.
                platform::SetCommitFaultPoint(
                    [held = false](int, const char* what, const std::string&) mutable {
                        if (!held && std::string(what) != "record") {
                            held = true;
                            ::raise(SIGSTOP);
                        }
                        return std::error_code();
                    });
                ::_exit(SaveGame(game, nullptr) ? 0 : 1);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(other_copy, &status, WUNTRACED), other_copy);
            ASSERT_TRUE(WIFSTOPPED(status));
        }
        Boxes().Clear();
        if (c.by_open_box) {
            if (c.game_lost) Boxes().Expect("File not found.", MsgResultCode::Ok);
            EXPECT_EQ(FileDialogOk("Open session file", "new name.crp", folder, ".crp"),
                      !c.game_lost);
        } else {
            const ChildEnd there = InChild([&](std::string& report) {
                if (!SleepsEndTheProcess())
                    std::cout << "[ SKIPPED  ] the save's waits: the kernel filters no call\n";
                std::string why;
                report = SaveGame(folder + "other.crp", &why) ? "saved" : "not saved: " + why;
            });
            EXPECT_EQ(there.signal == SIGSYS ? "waited" : there.report, "saved");
        }
        if (other_copy > 0) {
            int status = 0;
            ::kill(other_copy, SIGCONT);
            ASSERT_EQ(::waitpid(other_copy, &status, 0), other_copy);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "its save failed";
        }
        EXPECT_EQ(Boxes().Shown().size(), c.game_lost && c.by_open_box ? 1u : 0u);
        EXPECT_EQ(leftovers(), std::vector<std::string>());
        EXPECT_EQ(fs::exists(game + " - roll history.rol"), !c.game_lost);
        EXPECT_EQ(fs::exists(game), !c.game_lost);
        if (c.game_lost) continue;
        std::string refusal;
        ASSERT_TRUE(OpenGame(game, &refusal)) << refusal;
        EXPECT_EQ(Bytes(RollHistoryPath), history);
        EXPECT_EQ(RollsPlayed(), 50);
    }
}

}  // namespace
}  // namespace marlowen
