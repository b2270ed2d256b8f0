// Whatever stands at the name of a save's commit record (a named pipe, a folder, another
// user's record, a running copy's record), start-up, Open and every save return: a save
// that cannot place its record fails as any failed save, with a box that names what is
// in the way and why, and what is no record brings no box about a game that is not
// there. Each run of the program's own procedures is a child process that an alarm ends
// should it wait or spin, so that such a fault fails the test instead of stopping it.
#include <grp.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "files/files_fixture.h"
#include "files/startup_game.h"
#include "platform/files.h"
#include "platform/safe_save.h"
#include "support/child_process.h"
#include "ui/file_request.h"
#include "ui/language.h"

namespace marlowen {
namespace {

namespace fs = std::filesystem;
using testing::Boxes;
using testing::FilesTest;

constexpr unsigned kSecondsToReturn = 15;

// Runs `work` in a child process that SIGALRM ends after kSecondsToReturn; what it
// writes to `report` comes back, or "did not return" when the alarm ended it.
std::string ReturnsInTime(const std::function<void(std::string& report)>& work) {
    return testing::RunInAChild(work, kSecondsToReturn);
}

// Every box shown so far, one line each.
std::string BoxesShown() {
    std::string shown;
    for (const auto& box : Boxes().Shown()) shown += "box: " + box.text + "\n";
    return shown;
}

// This process from now on as a user without root's rights over files: the capabilities
// that read, write and remove past permissions and the sticky bit go. False where it
// cannot (and then nothing changed).
bool WithoutFileRights() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (::syscall(SYS_capget, &header, data) != 0) return false;
    const unsigned bits =
        (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);
    data[0].effective &= ~bits;
    return ::syscall(SYS_capset, &header, data) == 0;
}

class RecordInTheWay : public FilesTest {
  protected:
    std::string RecordOf(const std::string& name) const {
        return Path("." + name + ".~marlowen-commit");
    }
    void Pipe(const std::string& path) const { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0) << path; }
    // A copy of the program (after `become`, when given) whose save of `game` is stopped
    // once its record is placed, nothing renamed yet; the process, for the caller to end.
    static pid_t SaveStoppedAfterItsRecord(const std::string& game,
                                           const std::function<bool()>& become = {}) {
        int placed[2];
        if (::pipe(placed) != 0) return -1;
        const pid_t copy = ::fork();
        if (copy == 0) {
            ::close(placed[0]);
            if (become && !become()) ::_exit(1);
            platform::SetCommitFaultPoint([&](int at, const char*, const std::string&) {
                if (at == 2) {
                    ::close(placed[1]);
                    ::raise(SIGSTOP);
                }
                return std::error_code();
            });
            GameChanged = true;
            SaveGame(game, nullptr);
            ::_exit(0);
        }
        ::close(placed[1]);
        char c;
        EXPECT_EQ(::read(placed[0], &c, 1), 0);
        ::close(placed[0]);
        return copy;
    }
};

// A fresh program folder whose default game's record name holds what no save left:
// start-up shows no box and refuses no game; the exit's save then ends, saved where what
// stands can go, else failed with the folder named.
TEST_F(RecordInTheWay, WhatIsNoRecordAtTheDefaultGamesNameBringsNoBoxAtStartUp) {
    const std::string record = RecordOf("default.crp");
    const struct {
        const char* what;
        std::function<void()> put;
        const char* exit_save;
    } kCases[] = {
        {"a folder", [&] { fs::create_directory(record); },
         "not saved: The folder %R is in the way, and a save removes no folder.\n"},
        {"a named pipe", [&] { Pipe(record); }, "saved\n"},
        {"a file that is no record",
         [&] { WriteText(fs::path(record).filename().string(), "junk"); }, "saved\n"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(record);
        fs::remove(Path("default.crp"));
        c.put();
        std::string expected = c.exit_save;
        if (expected.find("%R") != std::string::npos)
            expected.replace(expected.find("%R"), 2, record);
        EXPECT_EQ(ReturnsInTime([&](std::string& report) {
                      Boxes().Clear();
                      OpenStartupGame();
                      report += BoxesShown();
                      if (!RefusedGameFile.empty()) report += "refused: " + RefusedGameFile + "\n";
                      std::string why;
                      report += SaveGame(AppPath + "default.crp", &why)
                                    ? "saved\n"
                                    : "not saved: " + why + "\n";
                  }),
                  expected);
        EXPECT_EQ(fs::exists(Path("default.crp")), expected == "saved\n");
    }
}

// A named pipe at a record's name beside a game is never opened to wait on: the game
// opens without a word, a save in its folder cleans up around it, and a save of that
// game replaces it, as any file at that name that is no record.
TEST_F(RecordInTheWay, ANamedPipeAtARecordsNameIsNeverWaitedOn) {
    Save(Path("h.crp"));
    Pipe(RecordOf("h.crp"));
    Pipe(RecordOf("x.crp"));
    const std::string stale = Path(".o.crp.~marlowen-999999999-1-aB3dE9");
    WriteText(fs::path(stale).filename().string(), "left by a save that was killed");
    EXPECT_EQ(ReturnsInTime([&](std::string& report) {
                  Boxes().Clear();
                  report += OpenGame(Path("h.crp")) ? "opened\n" : "not opened\n";
                  report += BoxesShown();
              }),
              "opened\n");
    EXPECT_TRUE(fs::is_fifo(RecordOf("h.crp")));
    EXPECT_EQ(ReturnsInTime([&](std::string& report) {
                  GameChanged = true;
                  report += SaveGame(Path("o.crp"), nullptr) ? "saved o\n" : "not saved o\n";
                  report += SaveGame(Path("h.crp"), nullptr) ? "saved h\n" : "not saved h\n";
                  report += BoxesShown();
              }),
              "saved o\nsaved h\n");
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_FALSE(fs::exists(RecordOf("h.crp")));
    EXPECT_TRUE(fs::is_fifo(RecordOf("x.crp")));
}

// What stands at the record's name and cannot be taken away fails the save as a full
// disk would: the last good save stays, the game is still to be saved, and the box names
// the file in the way and why.
TEST_F(RecordInTheWay, ASaveThatCannotPlaceItsRecordFailsNamingWhatIsInTheWay) {
    const bool root = ::geteuid() == 0;
    const fs::path shared = dir_ / "shared";
    struct Case {
        const char* what;
        std::string game;
        std::function<void()> put;
        std::string why;
    };
    const std::string mine = Path("g.crp"), theirs = (shared / "g.crp").string();
    pid_t stopped_copy = 0;
    const Case kCases[] = {
        {"a folder", mine, [&] { fs::create_directory(RecordOf("g.crp")); },
         "The folder " + RecordOf("g.crp") + " is in the way, and a save removes no folder."},
        {"another user's record in a folder with the sticky bit", theirs,
         [&] {
             // That user's save of the game, killed once its record was placed.
             ReturnsInTime([&](std::string&) {
                 platform::SetCommitFaultPoint([](int at, const char*, const std::string&) {
                     if (at == 2) ::raise(SIGKILL);
                     return std::error_code();
                 });
                 SaveGame(theirs, nullptr);
             });
             ASSERT_TRUE(platform::HasInterruptedCommit(theirs));
             for (const auto& entry : fs::directory_iterator(shared)) {
                 if (entry.path().filename().string().find(".~marlowen-") != std::string::npos) {
                     ASSERT_EQ(::chown(entry.path().c_str(), 65534, 65534), 0);
                 }
             }
             ASSERT_EQ(::chown(shared.c_str(), 65534, 65534), 0);
             fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
         },
         "The file " + (shared / ".g.crp.~marlowen-commit").string() + " of user " +
             platform::UserName(65534) +
             " is in the way, and a save never removes another user's file."},
        {"a running copy's record", mine, [&] { stopped_copy = SaveStoppedAfterItsRecord(mine); },
         "Another copy of the program is saving it now; its file " + RecordOf("g.crp") +
             " is in the way."},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        if (c.game == theirs && !root) {
            std::cout << "[ SKIPPED  ] " << c.what
                      << ": only root can give files to another user\n";
            continue;
        }
        fs::create_directories(shared);
        Save(c.game);
        const std::vector<std::uint8_t> game = Read(c.game);
        const std::vector<std::uint8_t> history = Read(c.game + " - roll history.rol");
        c.put();
        EXPECT_EQ(ReturnsInTime([&](std::string& report) {
                      if (root && !WithoutFileRights()) report += "still root\n";
                      Boxes().Clear();
                      Boxes().Expect("The game could not be saved to:", MsgResultCode::Ok);
                      GameChanged = true;
                      SaveGame(c.game);
                      report += BoxesShown();
                      if (!GameChanged) report += "marked saved\n";
                  }),
                  "box: The game could not be saved to:\r\r" + c.game + "\r\r" + c.why + "\n");
        EXPECT_EQ(Read(c.game), game);
        EXPECT_EQ(Read(c.game + " - roll history.rol"), history);
        if (stopped_copy > 0) {
            ::kill(stopped_copy, SIGKILL);
            ::waitpid(stopped_copy, nullptr, 0);
            stopped_copy = 0;
        }
        fs::remove_all(RecordOf("g.crp"));
    }
}

// A save, and an Open, of a game whose record a running copy holds (its save stopped
// half way) waits for that copy a few seconds in all, then gives up with one box: well
// within ten seconds, however long the other copy takes. The save's record is written
// once, however often it tries to place it.
TEST_F(RecordInTheWay, ASaveOrAnOpenWaitsForAnotherCopyOnlyAFewSeconds) {
    const std::string game = Path("g.crp");
    Save(game);
    const pid_t copy = SaveStoppedAfterItsRecord(game);
    EXPECT_EQ(
        ReturnsInTime([&](std::string& report) {
            auto within_ten_seconds = [&](const char* what, const std::function<void()>& work) {
                const auto start = std::chrono::steady_clock::now();
                work();
                const auto took = std::chrono::steady_clock::now() - start;
                report += std::string(what) +
                          (took < std::chrono::seconds(10) ? " returned\n" : " waited on\n");
            };
            Boxes().Clear();
            Boxes().Expect("The game could not be saved to:", MsgResultCode::Ok);
            Boxes().Expect(LanguageText(0, UiText::kAnotherCopySaving), MsgResultCode::Ok);
            // Each try to place the record: the record's temporaries beside it.
            std::set<std::string> written;
            int tries = 0;
            const std::string record_name = fs::path(RecordOf("g.crp")).filename().string();
            platform::SetCommitFaultPoint([&](int, const char* what, const std::string&) {
                if (std::string(what) != "record") return std::error_code();
                ++tries;
                for (const auto& entry : fs::directory_iterator(dir_))
                    if (entry.path().filename().string().rfind("." + record_name + ".~", 0) == 0)
                        written.insert(entry.path().filename().string());
                return std::error_code();
            });
            GameChanged = true;
            within_ten_seconds("save", [&] { SaveGame(game); });
            platform::SetCommitFaultPoint({});
            if (tries > 1 && written.size() == 1) report += "its record written once\n";
            within_ten_seconds("open", [&] { OpenGame(game); });
            report += std::to_string(Boxes().Shown().size()) + " boxes\n";
        }),
        "save returned\nits record written once\nopen returned\n2 boxes\n");
    ::kill(copy, SIGKILL);
    ::waitpid(copy, nullptr, 0);
}

// --- a games folder that other users share

// Two users of one machine: "this user" and "the other user", each a real user of its
// own (the test runs them as child processes that take these numbers), each with a
// program folder of its own, both members of one group.
constexpr unsigned kThisUser = 65533;
constexpr unsigned kOtherUser = 65534;
constexpr unsigned kSharedGroup = 4242;

class SharedFolder : public RecordInTheWay {
  protected:
    void SetUp() override {
        RecordInTheWay::SetUp();
        fs::permissions(dir_, fs::perms::all);
        for (const unsigned user : {kThisUser, kOtherUser}) {
            fs::create_directory(Home(user));
            ASSERT_EQ(::chown(Home(user).c_str(), user, user), 0);
        }
    }
    std::string Home(unsigned user) const { return Path("home " + std::to_string(user)); }
    // The folder they share: with the sticky bit (1777), or the other user's, shared by
    // the group (2775).
    std::string Shared(bool by_group) const {
        const std::string shared = Path("shared");
        fs::create_directory(shared);
        if (by_group) {
            EXPECT_EQ(::chown(shared.c_str(), kOtherUser, kSharedGroup), 0);
            EXPECT_EQ(::chmod(shared.c_str(), 02775), 0);
        } else {
            EXPECT_EQ(::chmod(shared.c_str(), 01777), 0);
        }
        return shared + "/";
    }
    // This process from now on as `user`, with `mask` for umask, in its own program
    // folder; false where it cannot be.
    bool Become(unsigned user, mode_t mask) const {
        const gid_t groups[] = {kSharedGroup};
        if (::setgroups(1, groups) != 0 || ::setresgid(user, user, user) != 0 ||
            ::setresuid(user, user, user) != 0)
            return false;
        ::umask(mask);
        const std::string home = Home(user) + "/";
        AppPath = home;
        RollHistoryPath = home + "current roll history.rol";
        EventsLogPath = home + "Events Log.txt";
        HotKeysFilePath = home + "Hot-keys.hky";
        Boxes().Clear();
        return true;
    }
    // Runs `work` as `user` in a child process.
    std::string As(unsigned user, mode_t mask,
                   const std::function<void(std::string& report)>& work) const {
        return ReturnsInTime([&](std::string& report) {
            if (Become(user, mask))
                work(report);
            else
                report = "not user " + std::to_string(user);
        });
    }
    // The other user's save of `game`, killed at the commit's step `step`.
    void TheirSaveKilledAt(const std::string& game, int step, mode_t mask) const {
        As(kOtherUser, mask, [&](std::string&) {
            platform::SetCommitFaultPoint([step](int at, const char*, const std::string&) {
                if (at == step) ::raise(SIGKILL);
                return std::error_code();
            });
            GameChanged = true;
            SaveGame(game, nullptr);
        });
        ASSERT_TRUE(fs::exists(platform::CommitRecordPath(game))) << game;
    }
    static std::string Saves(const std::string& game) {
        const std::string name = fs::path(game).filename().string();
        return (SaveGame(game, nullptr) ? "saved " : "not saved ") + name + "\n";
    }
    // The box an Open of `game`, a file of the other user's that this user may not read,
    // shows.
    static std::string NotReadableBox(const std::string& game) {
        return "box: " + LanguageText(0, UiText::kGameNotReadable) + "\r\r" + game +
               "\r\rIt belongs to user " + platform::UserName(kOtherUser) + ".\n";
    }
    // The one box an Open of `game` shows where another user's record stands.
    static std::string TheirsBox(const std::string& game) {
        return "box: " + LanguageText(0, UiText::kOthersSaveCutShort) + "\r\r" + game +
               "\r\rAt the name of its record stands " + platform::CommitRecordPath(game) +
               ", a file of user " + platform::UserName(kOtherUser) + ".\r\r" +
               LanguageText(0, UiText::kOthersSaveLeftAlone) + "\n";
    }
};

// Whatever the other user's records in the folder (held open and locked, cut short,
// unreadable, or a file squatting a record's name), this user's save of a game of its
// own, or a start of the program in that folder, returns at once without a word about
// them; an Open of the game at hand tells once about the other user's record there and
// changes nothing; and no record of the other user's is removed, settled or waited on.
TEST_F(SharedFolder, AnotherUsersRecordsAreNeverWaitedOnSettledOrRemoved) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can act as two other users";
    struct Case {
        const char* what;
        bool by_group;
        std::function<void(const std::string& shared)> theirs;
        std::function<void(const std::string& shared, std::string& report)> mine;
        std::function<std::string(const std::string& shared)> told;
        // What the other user's own next Open of their game then finds ("" for none).
        const char* their_game = "";
    };
    pid_t holder = 0;
    const Case kCases[] = {
        {"four records of theirs, readable and held open", false,
         [&](const std::string& shared) {
             std::vector<pid_t> stopped;
             for (const char* game : {"a1.crp", "a2.crp", "a3.crp", "a4.crp"})
                 stopped.push_back(SaveStoppedAfterItsRecord(
                     shared + game, [&] { return Become(kOtherUser, 022); }));
             for (const pid_t copy : stopped) {
                 ::kill(copy, SIGKILL);
                 ::waitpid(copy, nullptr, 0);
             }
             holder = testing::HoldingInAChild([&] {
                 if (::setresuid(kOtherUser, kOtherUser, kOtherUser) != 0) return false;
                 for (const char* game : {"a1.crp", "a2.crp", "a3.crp", "a4.crp"}) {
                     const std::string record = platform::CommitRecordPath(shared + game);
                     ::chmod(record.c_str(), 0644);  // as any user could read them once
                     const int fd = ::open(record.c_str(), O_RDONLY);
                     if (fd < 0 || ::flock(fd, LOCK_SH) != 0) return false;
                 }
                 return true;
             });
             ASSERT_GT(holder, 0);
         },
         [&](const std::string& shared, std::string& report) {
             report += Saves(shared + "o.crp");
             report += Saves(shared + "o.crp");
             // A start of the program whose folder that is.
             AppPath = shared;
             OpenStartupGame();
             report += "started\n" + BoxesShown();
         },
         [](const std::string&) { return "saved o.crp\nsaved o.crp\nstarted\n"; }},
        {"a Save As of theirs cut short after its record", false,
         [&](const std::string& shared) { TheirSaveKilledAt(shared + "c.crp", 2, 022); },
         [&](const std::string& shared, std::string& report) {
             report += Saves(shared + "o.crp");
             report += Saves(shared + "o.crp");
             Boxes().Expect(LanguageText(0, UiText::kOthersSaveCutShort), MsgResultCode::Ok);
             std::string refusal;
             report += OpenGame(shared + "c.crp", &refusal) ? "opened c.crp\n" : refusal + "\n";
             report += BoxesShown();
         },
         [&](const std::string& shared) {
             return "saved o.crp\nsaved o.crp\nFile not found\n" + TheirsBox(shared + "c.crp");
         }},
        {"their save cut short between its renames, in a group's folder, with umask 077", true,
         [&](const std::string& shared) {
             ASSERT_EQ(As(kOtherUser, 077,
                          [&](std::string& report) { report = Saves(shared + "g.crp"); }),
                       "saved g.crp\n");
             TheirSaveKilledAt(shared + "g.crp", 4, 077);  // the roll history renamed
         },
         [&](const std::string& shared, std::string& report) {
             report += Saves(shared + "o.crp");
             Boxes().Expect(LanguageText(0, UiText::kOthersSaveCutShort), MsgResultCode::Ok);
             Boxes().Expect(LanguageText(0, UiText::kGameNotReadable), MsgResultCode::Ok);
             report += OpenGame(shared + "g.crp") ? "opened g.crp\n" : "not opened g.crp\n";
             report += BoxesShown();
         },
         [&](const std::string& shared) {
             return "saved o.crp\nnot opened g.crp\n" + TheirsBox(shared + "g.crp") +
                    NotReadableBox(shared + "g.crp");
         },
         "g.crp"},
        {"a whole game of theirs in a group's folder, saved with umask 077, and a corrupted one",
         true,
         [&](const std::string& shared) {
             ASSERT_EQ(As(kOtherUser, 077,
                          [&](std::string& report) {
                              report = Saves(shared + "x.crp");
                              ::umask(022);
                              report += Saves(shared + "y.crp");
                          }),
                       "saved x.crp\nsaved y.crp\n");
             fs::resize_file(shared + "y.crp", fs::file_size(shared + "y.crp") - 256);
         },
         [&](const std::string& shared, std::string& report) {
             Boxes().Expect(LanguageText(0, UiText::kGameNotReadable), MsgResultCode::Ok);
             Boxes().Expect("An error occurred while attempting to open", MsgResultCode::Ok);
             for (const char* game : {"x.crp", "y.crp"})
                 report += OpenGame(shared + game) ? "opened\n" : "not opened\n";
             report += BoxesShown();
         },
         [&](const std::string& shared) {
             return "not opened\nnot opened\n" + NotReadableBox(shared + "x.crp") +
                    "box: An error occurred while attempting to open:\r\r" + shared +
                    "y.crp\r\rIt may be corrupted or not a true Marlowen game file. \r\r"
                    "Check path and file name.\n";
         }},
        {"a file of theirs at the record's name of this user's game", false,
         [&](const std::string& shared) {
             ASSERT_EQ(
                 As(kThisUser, 022, [&](std::string& report) { report = Saves(shared + "g.crp"); }),
                 "saved g.crp\n");
             As(kOtherUser, 077, [&](std::string&) {
                 ::close(::open(platform::CommitRecordPath(shared + "g.crp").c_str(),
                                O_CREAT | O_WRONLY, 0600));
             });
         },
         [&](const std::string& shared, std::string& report) {
             Boxes().Expect(LanguageText(0, UiText::kOthersSaveCutShort), MsgResultCode::Ok);
             const bool chosen = FileDialogOk("Open session file", "g.crp", shared, ".crp");
             report += chosen && OpenGame(FileChosenPath) ? "opened g.crp\n" : "not opened\n";
             report += BoxesShown();
             Boxes().Clear();
             std::string why;
             report += SaveGame(shared + "g.crp", &why) ? "saved g.crp\n" : "not saved: " + why;
         },
         [&](const std::string& shared) {
             return "opened g.crp\n" + TheirsBox(shared + "g.crp") + "not saved: The file " +
                    platform::CommitRecordPath(shared + "g.crp") + " of user " +
                    platform::UserName(kOtherUser) +
                    " is in the way, and a save never removes another user's file.";
         }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const std::string shared = Shared(c.by_group);
        c.theirs(shared);
        std::map<std::string, std::string> before;
        for (const auto& entry : fs::directory_iterator(shared))
            before[entry.path().filename().string()] = testing::ReadFileText(entry.path().string());
        EXPECT_EQ(As(kThisUser, 022, [&](std::string& report) { c.mine(shared, report); }),
                  c.told(shared));
        // Nothing of the other user's was touched; their records are theirs alone to read.
        for (const auto& [name, bytes] : before) {
            SCOPED_TRACE(name);
            struct stat st {};
            if (::lstat((shared + name).c_str(), &st) != 0) {
                ADD_FAILURE() << "removed";
                continue;
            }
            EXPECT_EQ(testing::ReadFileText(shared + name), bytes);
            if (name.find(".~marlowen-commit") != std::string::npos && !holder) {
                EXPECT_EQ(st.st_mode & 0777, 0600u);
            }
        }
        if (*c.their_game) {
            // The owner's next Open settles their save, without a word.
            const std::string game = shared + c.their_game;
            EXPECT_EQ(As(kOtherUser, 077,
                         [&](std::string& report) {
                             report = OpenGame(game) ? "opened\n" : "not opened\n";
                             report += BoxesShown();
                         }),
                      "opened\n");
            for (const auto& entry : fs::directory_iterator(shared))
                EXPECT_EQ(entry.path().filename().string().find(".~marlowen-"), std::string::npos)
                    << entry.path();
        }
        if (holder > 0) {
            ::kill(holder, SIGKILL);
            ::waitpid(holder, nullptr, 0);
            holder = 0;
        }
        fs::remove_all(shared);
    }
}

}  // namespace
}  // namespace marlowen
