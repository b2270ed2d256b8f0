// The one way files are replaced: whole or not at all, with the old file's permissions,
// a clear error when it cannot be, and no temporary file left behind, even by a save
// that was killed.
#include "platform/safe_save.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <thread>

#include "support/child_process.h"
#include "support/test_support.h"

namespace marlowen::platform {
namespace {

namespace fs = std::filesystem;
using marlowen::testing::RunInAChild;

class SafeSaveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("marlowen_safe_save_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(dir_, fs::perms::owner_all, ignored);
        fs::remove_all(dir_, ignored);
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    static std::string Read(const std::string& path) {
        return marlowen::testing::ReadFileText(path);
    }
    // The names in the folder, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // A commit of `a` and `c` (the last), written `for_a` and `for_c`.
    static std::error_code CommitOfBoth(const std::string& a, const std::string& c,
                                        std::string_view for_a, std::string_view for_c) {
        SafeSave sa, sc;
        std::error_code error = sa.Begin(a);
        if (!error) error = sa.Write(for_a.data(), for_a.size());
        if (!error) error = sc.Begin(c);
        if (!error) error = sc.Write(for_c.data(), for_c.size());
        return error ? error : CommitTogether({&sa, &sc});
    }
    // Another process's commit of "new-a" and "new-c", killed once its record was placed,
    // before anything was renamed.
    static void KilledOnceItsRecordIsPlaced(const std::string& a, const std::string& c) {
        RunInAChild([&](std::string&) {
            SetCommitFaultPoint([](int at, const char*, const std::string&) {
                if (at == 2) ::raise(SIGKILL);
                return std::error_code();
            });
            CommitOfBoth(a, c, "new-a", "new-c");
        });
    }
    fs::path dir_;
};

TEST_F(SafeSaveTest, ReplacesTheFileAndKeepsItsPermissions) {
    const std::string path = Path("game.crp");
    ASSERT_FALSE(SaveFile(path, std::string_view("old")));
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_FALSE(SaveFile(path, std::string_view("new contents")));
    EXPECT_EQ(Read(path), "new contents");
    EXPECT_EQ(fs::status(path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Names(), std::vector<std::string>{"game.crp"});
    // Through a link the file it names is replaced, and the link stays a link.
    fs::create_symlink(path, Path("link.crp"));
    ASSERT_FALSE(SaveFile(Path("link.crp"), std::string_view("through the link")));
    EXPECT_TRUE(fs::is_symlink(Path("link.crp")));
    EXPECT_EQ(Read(path), "through the link");
}

// Refusals leave the old file as it was and no temporary beside it.
TEST_F(SafeSaveTest, RefusesReadOnlyFilesAndFoldersAndOtherKinds) {
    const std::string path = Path("keep.crp");
    ASSERT_FALSE(SaveFile(path, std::string_view("old")));
    fs::create_directory(Path("folder.crp"));
    struct Case {
        const char* what;
        std::string path;
        std::function<void()> prepare, undo;
        std::errc expected;
    };
    const fs::perms read_only = fs::perms::owner_read | fs::perms::group_read;
    const Case cases[] = {
        {"read-only file", path, [&] { fs::permissions(path, read_only); },
         [&] { fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write); },
         std::errc::permission_denied},
        {"read-only folder", path,
         [&] { fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec); },
         [&] { fs::permissions(dir_, fs::perms::owner_all); }, std::errc::permission_denied},
        {"a folder", Path("folder.crp"), [] {}, [] {}, std::errc::is_a_directory},
        {"a missing folder", Path("missing/keep.crp"), [] {}, [] {},
         std::errc::no_such_file_or_directory},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        EXPECT_EQ(SaveFile(c.path, std::string_view("new")), std::make_error_code(c.expected));
        c.undo();
        EXPECT_EQ(Read(path), "old");
        EXPECT_EQ(Names(), (std::vector<std::string>{"folder.crp", "keep.crp"}));
    }
}

// A save beyond the file-size limit (as a full disk) fails with EFBIG: the program goes
// on, the old file stands and the temporary is gone. Run in a child, where the limit and
// what SIGXFSZ does stay.
TEST_F(SafeSaveTest, AFullDiskOrTheFileSizeLimitFailsTheSaveOnly) {
    const std::string path = Path("default.crp");
    const std::string old(1000, 'o');
    ASSERT_FALSE(SaveFile(path, old));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);  // as a program starts
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        SafeSave save;
        std::error_code error = save.Begin(path);
        const std::string block(1000, 'n');
        for (int k = 0; k < 10 && !error; ++k) error = save.Write(block.data(), block.size());
        if (!error) error = save.Commit();
        ::_exit(error == std::errc::file_too_large ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child was ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save did not fail with EFBIG";
    EXPECT_EQ(Read(path), old);
    EXPECT_EQ(Names(), std::vector<std::string>{"default.crp"});
}

// Files saved as one: staged whole (each readable under its temporary name) while every
// old file stands, then all replaced; when any of them cannot be staged, none is.
TEST_F(SafeSaveTest, FilesSavedTogetherAreAllReplacedOrNone) {
    for (const bool last_refused : {true, false}) {
        SCOPED_TRACE(last_refused ? "the last file refused" : "all staged");
        for (const char* name : {"a.rol", "b.prb", "c.crp"}) {
            if (fs::exists(Path(name)))
                fs::permissions(Path(name), fs::perms::owner_read | fs::perms::owner_write);
            ASSERT_FALSE(SaveFile(Path(name), std::string_view("old")));
        }
        if (last_refused) fs::permissions(Path("c.crp"), fs::perms::owner_read);
        SafeSave a, b, c;
        for (SafeSave* save : {&a, &b}) {
            ASSERT_FALSE(save->Begin(Path(save == &a ? "a.rol" : "b.prb")));
            ASSERT_FALSE(save->Write("new", 3));
            ASSERT_FALSE(save->Flush());
            EXPECT_EQ(Read(save->temporary()), "new");
        }
        EXPECT_EQ(c.Begin(Path("c.crp")) == std::errc::permission_denied, last_refused);
        if (!last_refused) {
            ASSERT_FALSE(c.Write("new", 3));
        }
        EXPECT_EQ(Read(Path("a.rol")), "old") << "nothing replaced before the commit";
        EXPECT_EQ(static_cast<bool>(CommitTogether({&a, &b, &c})), last_refused);
        const char* now = last_refused ? "old" : "new";
        for (const char* name : {"a.rol", "b.prb", "c.crp"})
            EXPECT_EQ(Read(Path(name)), now) << name;
        EXPECT_EQ(Names(), (std::vector<std::string>{"a.rol", "b.prb", "c.crp"}));
    }
}

// A save killed at any moment leaves the old file or the new one, whole; the next save
// removes what the killed ones left.
TEST_F(SafeSaveTest, AKilledSaveLeavesTheOldOrTheNewFileWholeAndNoTemporary) {
    const std::string path = Path("killed.crp");
    const std::string old_file(20000, 'o'), new_file(300000, 'n');
    std::mt19937 random(20261215);
    int saw_new = 0;
    for (int round = 0; round < 20; ++round) {
        ASSERT_FALSE(SaveFile(path, old_file));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;) SaveFile(path, new_file);  // until killed
        }
        ::usleep(static_cast<useconds_t>(random() % 200000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const std::string now = Read(path);
        ASSERT_TRUE(now == old_file || now == new_file)
            << "round " << round << ": " << now.size() << " bytes";
        saw_new += now == new_file;
    }
    EXPECT_GT(saw_new, 0);
    ASSERT_FALSE(SaveFile(path, std::string_view("last")));
    EXPECT_EQ(Names(), std::vector<std::string>{"killed.crp"});
}

// The name of a temporary a child began for `path` and left when it ended.
std::string StagedByAGoneProcess(const std::string& path) {
    return RunInAChild([&](std::string& line) {
        auto* save = new SafeSave;  // as killed: the save never ends
        if (!save->Begin(path) && !save->Write("left", 4) && !save->Flush())
            line = fs::path(save->temporary()).filename().string();
    });
}

// Which files the clean-up of temporaries takes: only the program's own temporaries
// whose maker no longer runs, however old a file named alike is, and never one that a
// running copy is writing or a commit record still needs.
TEST_F(SafeSaveTest, OnlyTheProgramsOwnStaleTemporariesAreRemoved) {
    const std::string game = Path("keep.crp");
    ASSERT_FALSE(SaveFile(game, std::string_view("game")));
    // This process's own names: what a temporary of it is called, less its tail.
    SafeSave mine;
    ASSERT_FALSE(mine.Begin(Path("mine.crp")));
    const std::string own = fs::path(mine.temporary()).filename().string();
    const std::string own_mark =
        own.substr(own.find(".~marlowen-"), own.size() - 6 - own.find(".~marlowen-"));
    const std::string own_start = own_mark.substr(own_mark.rfind('-', own_mark.size() - 2) + 1);
    const std::string own_pid = std::to_string(::getpid());
    // A copy that runs on while its temporary is there.
    int hold[2];
    ASSERT_EQ(::pipe(hold), 0);
    int told[2];
    ASSERT_EQ(::pipe(told), 0);
    const pid_t running = ::fork();
    ASSERT_GE(running, 0);
    if (running == 0) {
        ::close(hold[1]);
        SafeSave save;
        std::string name;
        if (!save.Begin(game) && !save.Write("busy", 4))
            name = fs::path(save.temporary()).filename().string();
        const ssize_t written = ::write(told[1], name.data(), name.size());
        ::close(told[1]);
        char c;
        const ssize_t got = ::read(hold[0], &c, 1);  // until the test ends
        ::_exit(written > 0 && got >= 0 ? 0 : 1);
    }
    ::close(hold[0]);
    ::close(told[1]);
    char buffer[512];
    const ssize_t got = ::read(told[0], buffer, sizeof buffer);
    ::close(told[0]);
    ASSERT_GT(got, 0);
    const std::string running_copy(buffer, static_cast<std::size_t>(got));

    const struct {
        std::string name;
        bool removed;
        const char* why;
    } kFiles[] = {
        {".keep.crp.backup", false, "a user's hidden copy"},
        {".keep.crp.Ab3dE9", false, "six letters or digits after the name"},
        {"keep.crp.~Zx81aa", false, "a tilde and six letters or digits"},
        {"keep.crp.~backup", false, "a tilde and a word"},
        {".keep.crp.marlowen~", false, "the program's name"},
        {".keep.crp.~2024-backup", false, "a number, a dash and six letters"},
        {".keep.crp.~999999999-aB3dE9", false, "the form of an earlier build's temporaries"},
        {"keep.crp.~999999999-aB3dE9", false, "the same without the dot"},
        {"keep.crp.~marlowen-999999999-1-aB3dE9", false, "a temporary's name without the dot"},
        {".keep.crp.~marlowen-999999999-1-aB3dE9.txt", false, "more after the tail"},
        {".keep.crp.~marlowen-999999999-1-aB3dE", false, "a tail of five"},
        {".keep.crp.~marlowen-999999999-aB3dE9", false, "no start"},
        {".keep.crp.~marlowen-0999999999-1-aB3dE9", false, "a process number with a 0 first"},
        {".keep.crp.~marlowen-commit.old", false, "a copy of a commit record"},
        {"..~marlowen-999999999-1-aB3dE9", false, "no name before the mark"},
        {".keep.crp.~marlowen-999999999-1-aB3dE9", true, "its maker is gone"},
        {StagedByAGoneProcess(game), true, "staged by a process that is gone"},
        {StagedByAGoneProcess(Path("other.crp - roll history.rol")), true,
         "another file's, in the same folder"},
        {"." + own.substr(1, own.find(".~marlowen-") - 1) + ".~marlowen-" + own_pid + "-" +
             std::to_string(std::stoull(own_start) + 1) + "-Pid2nd",
         true, "made by an earlier process of this number"},
        {".keep.crp" + own_mark + "Idle00", true, "this process's, written no more"},
        {running_copy, false, "a running copy's"},
    };
    for (const auto& f : kFiles) {
        ASSERT_FALSE(f.name.empty()) << f.why;
        if (!fs::exists(Path(f.name))) std::ofstream(Path(f.name)) << "x";
        const timespec old_times[2] = {{1, 0}, {1, 0}};
        ::utimensat(AT_FDCWD, Path(f.name).c_str(), old_times, 0);
    }
    fs::create_directory(Path(".dir.crp.~marlowen-999999999-1-aB3dE9"));
    ASSERT_FALSE(SaveFile(game, std::string_view("saved again")));
    for (const auto& f : kFiles)
        EXPECT_EQ(fs::exists(Path(f.name)), !f.removed) << f.why << ": " << f.name;
    EXPECT_TRUE(fs::is_directory(Path(".dir.crp.~marlowen-999999999-1-aB3dE9")));
    EXPECT_TRUE(fs::exists(mine.temporary())) << "the one this process writes";
    // The running copy's goes with it.
    ::close(hold[1]);
    ::waitpid(running, nullptr, 0);
    RemoveStaleTemporaries(dir_.string());
    EXPECT_FALSE(fs::exists(Path(running_copy)));
}

// Three files committed together (the last one last, the second new), the commit
// killed or refused at each of its steps in turn: the folder holds the old three or
// the new three, once the record was settled, and nothing of the commit is left. A save
// of another file in the folder between the kill and the settling takes nothing the
// record needs.
TEST_F(SafeSaveTest, FilesCommittedTogetherAreAllOldOrAllNewWhateverStepFails) {
    const std::vector<std::string> names = {"a.rol", "b.prb", "c.crp"};
    std::vector<std::string> paths;
    for (const std::string& name : names) paths.push_back(Path(name));
    auto state = [&] {
        std::string files;
        for (const std::string& path : paths)
            files += (fs::exists(path) ? Read(path) : std::string("-")) + " ";
        return files;
    };
    const std::string old_files = "old-a - old-c ", new_files = "new-a new-b new-c ";
    auto commit = [&] {
        SafeSave a, b, c;
        SafeSave* saves[] = {&a, &b, &c};
        for (int k = 0; k < 3; ++k) {
            const std::string text = "new-" + std::string(1, static_cast<char>('a' + k));
            if (saves[k]->Begin(paths[static_cast<std::size_t>(k)]) ||
                saves[k]->Write(text.data(), text.size()))
                return std::make_error_code(std::errc::io_error);
        }
        return CommitTogether({&a, &b, &c});
    };
    for (const bool kill : {true, false}) {
        int saw_old = 0, saw_new = 0;
        for (int step = 1;; ++step) {
            SCOPED_TRACE((kill ? "killed at step " : "refused at step ") + std::to_string(step));
            for (const auto& entry : fs::directory_iterator(dir_)) fs::remove_all(entry.path());
            ASSERT_FALSE(SaveFile(paths[0], std::string_view("old-a")));
            ASSERT_FALSE(SaveFile(paths[2], std::string_view("old-c")));
            bool reached = false;
            if (kill) {
                reached = RunInAChild([&](std::string& line) {
                              SetCommitFaultPoint([&](int at, const char*, const std::string&) {
                                  if (at == step) ::raise(SIGKILL);
                                  return std::error_code();
                              });
                              line = commit() ? "failed" : "done";
                          }) == "";
                ASSERT_FALSE(SaveFile(Path("other.crp"), std::string_view("other")));
                const InterruptedCommit ended = FinishInterruptedCommit(paths[2], paths);
                EXPECT_NE(ended.ending, CommitEnding::kBroken) << ended.error.message();
                EXPECT_EQ(ended.ending == CommitEnding::kNone, !reached || step == 1);
                fs::remove(Path("other.crp"));
            } else {
                bool record_kept = false;
                SetCommitFaultPoint([&](int at, const char* what, const std::string& path) {
                    if (at != step) return std::error_code();
                    reached = true;
                    record_kept =
                        std::string(what) == "remove" && path == CommitRecordPath(paths[2]);
                    return std::make_error_code(std::errc::operation_not_permitted);
                });
                const std::error_code error = commit();
                SetCommitFaultPoint({});
                // A step after the last rename fails nothing that was saved, but a record
                // that cannot go fails the commit, its files all new.
                EXPECT_EQ(error ? error.value() : 0,
                          reached && (record_kept || state() == old_files)
                              ? static_cast<int>(std::errc::operation_not_permitted)
                              : 0);
                if (error) {
                    EXPECT_EQ(state(), record_kept ? new_files : old_files);
                }
                // The next opening: a record whose removal was refused is settled then.
                EXPECT_NE(FinishInterruptedCommit(paths[2], paths).ending, CommitEnding::kBroken);
            }
            const std::string now = state();
            EXPECT_TRUE(now == old_files || now == new_files) << now;
            saw_old += now == old_files;
            saw_new += now == new_files;
            RemoveStaleTemporaries(dir_.string());
            EXPECT_EQ(Names(),
                      (now == old_files ? std::vector<std::string>{"a.rol", "c.crp"} : names));
            if (!reached) break;
            ASSERT_LT(step, 30);
        }
        // Killed once the record is placed, the commit is completed; refused, undone.
        EXPECT_EQ(saw_old, kill ? 1 : 5);
        EXPECT_GT(saw_new, 1);
    }
}

// A commit that its settling completes but whose record then cannot be removed is not
// reported as finished: the settling says why, the record stays, and the next one ends
// it, the new files in place.
TEST_F(SafeSaveTest, ASettlingWhoseRecordCannotGoSaysWhy) {
    const std::string a = Path("a.rol"), c = Path("c.crp");
    ASSERT_FALSE(SaveFile(a, std::string_view("old-a")));
    ASSERT_FALSE(SaveFile(c, std::string_view("old-c")));
    KilledOnceItsRecordIsPlaced(a, c);
    const std::string record = CommitRecordPath(c);
    SetCommitFaultPoint([&](int, const char* what, const std::string& path) {
        return std::string(what) == "remove" && path == record
                   ? std::make_error_code(std::errc::io_error)
                   : std::error_code();
    });
    const InterruptedCommit ended = FinishInterruptedCommit(c, {a, c});
    SetCommitFaultPoint({});
    EXPECT_EQ(ended.ending, CommitEnding::kBroken);
    EXPECT_EQ(ended.error, std::errc::io_error);
    EXPECT_TRUE(HasInterruptedCommit(c));
    EXPECT_EQ(FinishInterruptedCommit(c, {a, c}).ending, CommitEnding::kFinished);
    EXPECT_EQ(Read(a), "new-a");
    EXPECT_EQ(Read(c), "new-c");
    EXPECT_FALSE(HasInterruptedCommit(c));
}

// While another running copy commits the same files (here stopped half way), its
// files are left alone: a commit of this copy waits for it, then fails as busy, and the
// opening is left as it stands. Once that copy is gone, its commit is completed.
TEST_F(SafeSaveTest, ARunningCopysCommitIsLeftAloneUntilItEnds) {
    const std::string a = Path("a.rol"), c = Path("c.crp");
    ASSERT_FALSE(SaveFile(a, std::string_view("old-a")));
    ASSERT_FALSE(SaveFile(c, std::string_view("old-c")));
    const pid_t copy = ::fork();
    ASSERT_GE(copy, 0);
    if (copy == 0) {
        SetCommitFaultPoint([](int at, const char*, const std::string&) {
            if (at == 4) ::raise(SIGSTOP);  // the first file renamed, the second not
            return std::error_code();
        });
        SafeSave sa, sc;
        if (sa.Begin(a) || sa.Write("new-a", 5) || sc.Begin(c) || sc.Write("new-c", 5)) ::_exit(1);
        ::_exit(CommitTogether({&sa, &sc}) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(copy, &status, WUNTRACED), copy);
    ASSERT_TRUE(WIFSTOPPED(status));
    EXPECT_EQ(Read(a), "new-a");
    EXPECT_EQ(Read(c), "old-c");
    const std::vector<std::string> held = Names();
    RemoveStaleTemporaries(dir_.string());
    EXPECT_EQ(Names(), held) << "nothing of the running copy's commit is removed";
    const InterruptedCommit busy = FinishInterruptedCommit(c, {a, c});
    EXPECT_EQ(busy.ending, CommitEnding::kBroken);
    EXPECT_EQ(busy.error, std::errc::device_or_resource_busy);
    EXPECT_EQ(CommitOfBoth(a, c, "mine", "mine"), std::errc::device_or_resource_busy);
    EXPECT_EQ(Names(), held);
    ::kill(copy, SIGKILL);
    ::waitpid(copy, nullptr, 0);
    EXPECT_EQ(FinishInterruptedCommit(c, {a, c}).ending, CommitEnding::kFinished);
    EXPECT_EQ(Read(a), "new-a");
    EXPECT_EQ(Read(c), "new-c");
    EXPECT_EQ(Names(), (std::vector<std::string>{"a.rol", "c.crp"}));
}

// Two copies settling one record left by a killed save are kept apart: while one
// settles it (here stopped half way), another's opening or commit of the same files
// waits for it, then leaves it as busy and changes nothing; the first then completes
// the commit whole.
TEST_F(SafeSaveTest, ARecordOneCopySettlesIsLeftAloneByAnother) {
    const std::string a = Path("a.rol"), c = Path("c.crp");
    ASSERT_FALSE(SaveFile(a, std::string_view("old-a")));
    ASSERT_FALSE(SaveFile(c, std::string_view("old-c")));
    KilledOnceItsRecordIsPlaced(a, c);
    ASSERT_TRUE(HasInterruptedCommit(c));
    const pid_t settler = ::fork();
    ASSERT_GE(settler, 0);
    if (settler == 0) {
        SetCommitFaultPoint([](int at, const char*, const std::string&) {
            if (at == 1) ::raise(SIGSTOP);  // at the first file the settling renames
            return std::error_code();
        });
        ::_exit(FinishInterruptedCommit(c, {a, c}).ending == CommitEnding::kFinished ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(settler, &status, WUNTRACED), settler);
    ASSERT_TRUE(WIFSTOPPED(status));
    const std::vector<std::string> held = Names();
    const InterruptedCommit other = FinishInterruptedCommit(c, {a, c});
    EXPECT_EQ(other.ending, CommitEnding::kBroken);
    EXPECT_EQ(other.error, std::errc::device_or_resource_busy);
    EXPECT_EQ(CommitOfBoth(a, c, "mine", "mine"), std::errc::device_or_resource_busy);
    EXPECT_EQ(Names(), held);
    EXPECT_EQ(Read(a), "old-a");
    EXPECT_EQ(Read(c), "old-c");
    ::kill(settler, SIGCONT);
    ASSERT_EQ(::waitpid(settler, &status, 0), settler);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the settling was not whole";
    EXPECT_EQ(Read(a), "new-a");
    EXPECT_EQ(Read(c), "new-c");
    EXPECT_EQ(Names(), (std::vector<std::string>{"a.rol", "c.crp"}));
}

// A commit record names the files it may change; one that names any other file (a
// folder handed on from elsewhere) changes nothing and goes.
TEST_F(SafeSaveTest, ACommitRecordNamingOtherFilesChangesNothing) {
    const std::string a = Path("a.rol"), c = Path("c.crp");
    ASSERT_FALSE(SaveFile(a, std::string_view("old-a")));
    ASSERT_FALSE(SaveFile(c, std::string_view("old-c")));
    ASSERT_FALSE(SaveFile(Path("victim.txt"), std::string_view("the user's")));
    KilledOnceItsRecordIsPlaced(a, c);
    const std::string record = Path(".c.crp.~marlowen-commit");
    std::string text = Read(record);
    const std::string named = "5 a.rol\n";
    ASSERT_NE(text.find(named), std::string::npos) << text;
    text.replace(text.find(named), named.size(), "10 victim.txt\n");
    { std::ofstream(record, std::ios::trunc) << text; }
    const InterruptedCommit ended = FinishInterruptedCommit(c, {a, c, Path("victim.txt")});
    EXPECT_EQ(ended.ending, CommitEnding::kBroken);
    EXPECT_EQ(ended.error, std::errc::bad_message);
    EXPECT_EQ(Read(Path("victim.txt")), "the user's");
    EXPECT_EQ(Read(a), "old-a");
    EXPECT_EQ(Read(c), "old-c");
    EXPECT_FALSE(fs::exists(record));
    RemoveStaleTemporaries(dir_.string());
    EXPECT_EQ(Names(), (std::vector<std::string>{"a.rol", "c.crp", "victim.txt"}));
}

// The refused file goes aside under a free name; nothing is replaced.
TEST_F(SafeSaveTest, AFileKeptAsideTakesTheFirstFreeName) {
    const std::string path = Path("default.crp");
    std::ofstream(Path("default.crp.refused")) << "earlier";
    std::ofstream(path) << "refused";
    std::error_code error;
    EXPECT_EQ(KeepFileAside(path, error), Path("default.crp.refused-2"));
    EXPECT_FALSE(error);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(Read(Path("default.crp.refused")), "earlier");
    EXPECT_EQ(Read(Path("default.crp.refused-2")), "refused");
    std::ofstream(path) << "again";
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(KeepFileAside(path, error), "");
    EXPECT_EQ(error, std::errc::permission_denied);
    fs::permissions(dir_, fs::perms::owner_all);
    EXPECT_EQ(Read(path), "again");
}

// --- system calls stopped on their way, as if another process acted just then
#if defined(__x86_64__)

// The seccomp filter of StopOnTheirWay: the calls `stopped` go to the watch, a rename
// asked never to replace fails (where `no_replace_refused`), every other call runs.
int StoppingFilter(const std::vector<std::uint32_t>& stopped, bool no_replace_refused) {
    constexpr std::uint32_t kNumber = offsetof(seccomp_data, nr);
    constexpr std::uint32_t kFlags = offsetof(seccomp_data, args) + 4 * sizeof(std::uint64_t);
    std::vector<sock_filter> filter{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kNumber)};
    if (no_replace_refused) {
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_renameat2, 0, 3));
        filter.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kFlags));
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, 0, 1, 0));
        filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EINVAL));
        filter.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kNumber));
    }
    for (std::size_t k = 0; k < stopped.size(); ++k)
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, stopped[k],
                                  static_cast<std::uint8_t>(stopped.size() - k), 0));
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF));
    sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return -1;
    return static_cast<int>(::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER,
                                      SECCOMP_FILTER_FLAG_NEW_LISTENER, &program));
}

// From the call on, this thread's system calls `stopped` wait in the kernel until
// `meanwhile`, run by a thread of its own, has seen each one; with `no_replace_refused`,
// a rename asked never to replace fails with EINVAL, as on a file system that does not
// have it. False where the kernel stops no call for a test. For a child process: the
// watch outlives the call, and ends with the process.
bool StopOnTheirWay(const std::vector<std::uint32_t>& stopped, bool no_replace_refused,
                    std::function<void(const seccomp_data&)> meanwhile) {
    auto* listener = new std::atomic<int>(-2);
    std::thread([listener, meanwhile] {
        while (*listener == -2) std::this_thread::yield();
        while (*listener >= 0) {
            seccomp_notif call{};
            if (::ioctl(*listener, SECCOMP_IOCTL_NOTIF_RECV, &call) != 0) return;
            meanwhile(call.data);
            seccomp_notif_resp go_on{};
            go_on.id = call.id;
            go_on.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
            ::ioctl(*listener, SECCOMP_IOCTL_NOTIF_SEND, &go_on);
        }
    }).detach();
    *listener = StoppingFilter(stopped, no_replace_refused);
    return *listener >= 0;
}

// The path a stopped call names: the name a rename or link makes, the file an open opens.
std::string PathOf(const seccomp_data& call) {
    const bool at = call.nr == __NR_renameat || call.nr == __NR_renameat2 || call.nr == __NR_linkat;
    return reinterpret_cast<const char*>(call.args[call.nr == __NR_openat ? 1 : at ? 3 : 1]);
}

// Where renameat2 cannot be asked never to replace, two copies saving one game at once
// never both place a record: here another user's file comes to stand at the record's
// name just as this copy places its own, which must then fail the commit as in the way,
// and leave that file as it is.
TEST_F(SafeSaveTest, ARecordIsNeverPlacedOverOneThatCameMeanwhile) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can make a file of another user's";
    const std::string a = Path("a.rol"), c = Path("c.crp");
    ASSERT_FALSE(SaveFile(a, std::string_view("old-a")));
    ASSERT_FALSE(SaveFile(c, std::string_view("old-c")));
    const std::string record = CommitRecordPath(c);
    const std::string told = RunInAChild(
        [&](std::string& report) {
            auto* came = new std::atomic<bool>(false);
            const bool stopping = StopOnTheirWay(
                {__NR_rename, __NR_renameat, __NR_renameat2, __NR_link, __NR_linkat}, true,
                [record, came](const seccomp_data& call) {
                    if (*came || PathOf(call) != record) return;
                    // Another copy's record, just now.
                    const int fd = ::open(record.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0600);
                    *came =
                        fd >= 0 && ::write(fd, "theirs", 6) == 6 && ::fchown(fd, 65534, 65534) == 0;
                    ::close(fd);
                });
            report = stopping ? CommitOfBoth(a, c, "new-a", "new-c").message() : "no watch";
        },
        15);
    if (told == "no watch") GTEST_SKIP() << "the kernel stops no system call for a test";
    EXPECT_EQ(told, std::make_error_code(std::errc::file_exists).message());
    EXPECT_EQ(testing::ReadFileText(record), "theirs");
    EXPECT_EQ(Read(a), "old-a");
    EXPECT_EQ(Read(c), "old-c");
}

// A settling reads the record it holds locked, never the file at its name again: here
// another file comes to stand at the name once the record is held, and the killed
// commit is still completed from the record held.
TEST_F(SafeSaveTest, ASettlingReadsTheRecordItHolds) {
    const std::string a = Path("a.rol"), c = Path("c.crp");
    ASSERT_FALSE(SaveFile(a, std::string_view("old-a")));
    ASSERT_FALSE(SaveFile(c, std::string_view("old-c")));
    KilledOnceItsRecordIsPlaced(a, c);
    const std::string record = CommitRecordPath(c), other = Path("other");
    ASSERT_FALSE(SaveFile(other, std::string_view("no record")));
    const std::string told = RunInAChild(
        [&](std::string& report) {
            auto* held = new std::atomic<bool>(false);
            const bool stopping = StopOnTheirWay({__NR_flock, __NR_openat}, false,
                                                 [record, other, held](const seccomp_data& call) {
                                                     if (call.nr == __NR_flock)
                                                         *held = true;
                                                     else if (*held && PathOf(call) == record)
                                                         ::rename(other.c_str(), record.c_str());
                                                 });
            if (!stopping) {
                report = "no watch";
                return;
            }
            const InterruptedCommit ended = FinishInterruptedCommit(c, {a, c});
            report = ended.ending == CommitEnding::kFinished ? "finished" : ended.error.message();
        },
        15);
    if (told == "no watch") GTEST_SKIP() << "the kernel stops no system call for a test";
    EXPECT_EQ(told, "finished");
    EXPECT_EQ(Read(a), "new-a");
    EXPECT_EQ(Read(c), "new-c");
}

#endif  // __x86_64__

}  // namespace
}  // namespace marlowen::platform
