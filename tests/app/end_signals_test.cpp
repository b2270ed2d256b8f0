// The program ended by the system: a termination signal closes the table as Game > Exit
// does, so that the next start opens the game as it was.
#include <fcntl.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <thread>

#include "dice/roll.h"
#include "files/files_fixture.h"

namespace marlowen {
namespace {

using namespace std::chrono_literals;
using testing::Boxes;

// How long the program may take to start or to end: a wait stops as soon as it has, so only
// a failing test waits this long, and a sanitized program on a busy machine still passes.
constexpr auto kProgramWait = 60s;

// The program itself, started from a program folder of its own (it keeps its files beside
// itself) with a game on its command line: Ann seated, one roll made. The signal comes
// while start-up waits for OK in its About box, a dialog's loop of its own inside start-up.
class EndedProgram : public testing::RollingTableTest {
  protected:
    void SetUp() override {
        RollingTableTest::SetUp();
        RollDice();
        ASSERT_EQ(RollsPlayed(), 1);
        Save(Path("ann.crp"));
        const std::filesystem::path bin =
            std::filesystem::read_symlink("/proc/self/exe").parent_path();
        for (const char* name : {"marlowen", "mt19937ar.dll", "twistmt.dll"}) {
            std::error_code error;
            std::filesystem::create_hard_link(bin / name, dir_ / name, error);
            if (error) std::filesystem::copy_file(bin / name, dir_ / name);
        }
    }
    void TearDown() override {
        if (child_ > 0) {
            ::kill(child_, SIGKILL);
            ::waitpid(child_, nullptr, 0);
        }
        RollingTableTest::TearDown();
    }

    // Starts the program as a desktop does, the signals at their defaults (but those it is
    // started with ignored, as nohup and a shell's background job start it), and waits until
    // it waits for the user in a message loop.
    void Start(std::initializer_list<int> ignored = {}) {
        std::filesystem::remove(Path("copy.lock"));  // the last run's
        child_ = ::fork();
        if (child_ == 0) {
            sigset_t none;
            sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            for (const int number : {SIGTERM, SIGINT, SIGHUP}) ::signal(number, SIG_DFL);
            for (const int number : ignored) ::signal(number, SIG_IGN);
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
            ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
            const int quiet = ::open("/dev/null", O_WRONLY);
            const int said = ::open(Path("stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(quiet, 1);
            ::dup2(said, 2);
            if (::chdir(dir_.c_str()) == 0)
                ::execl(Path("marlowen").c_str(), "marlowen", Path("ann.crp").c_str(), nullptr);
            ::_exit(127);
        }
        ASSERT_GT(child_, 0);
        ASSERT_TRUE(WaitFor([&] { return Waiting(); })) << "the program did not come up";
    }

    // The program's main thread sleeps, in poll where the kernel names the wait: an event
    // loop waits for input. Start-up has taken the signals in before it makes copy.lock.
    bool Waiting() const {
        if (!std::filesystem::exists(Path("copy.lock"))) return false;
        const std::string proc = "/proc/" + std::to_string(child_) + "/";
        std::ifstream stat(proc + "stat"), wchan(proc + "wchan");
        std::string line, where;
        std::getline(stat, line);
        std::getline(wchan, where);
        const std::size_t after_name = line.rfind(") ");
        const bool sleeping =
            after_name != std::string::npos && line.compare(after_name + 2, 1, "S") == 0;
        return sleeping && (where.find("poll") != std::string::npos || where == "0");
    }

    // How the program ended: its wait status, or -1 when it is still running.
    int Ended() {
        int status = 0;
        if (!WaitFor([&] { return ::waitpid(child_, &status, WNOHANG) == child_; })) return -1;
        child_ = 0;
        return status;
    }

    // Whether the program, as the kernel holds it, ignores a signal.
    bool Ignores(int number) const {
        std::ifstream status("/proc/" + std::to_string(child_) + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("SigIgn:", 0) == 0)
                return (std::stoull(line.substr(7), nullptr, 16) >> (number - 1)) & 1;
        ADD_FAILURE() << "no SigIgn in the program's status";
        return false;
    }

    // Sends `first`, then `second` as soon as the program's main thread has taken `first`,
    // before its handler has run: the second is the program's to take while the end that the
    // first begins is under way, however fast or slow the machine. The program is traced for
    // that moment only.
    void SendBackToBack(int first, int second) {
        ASSERT_EQ(::ptrace(PTRACE_SEIZE, child_, nullptr, nullptr), 0) << std::strerror(errno);
        const auto to_main_thread = [&](int number) {
            return ::syscall(SYS_tgkill, child_, child_, number) == 0;
        };
        // Stops at each signal the main thread takes, until `number`; others go on to it.
        const auto stopped_at = [&](int number) {
            for (;;) {
                int status = 0;
                if (::waitpid(child_, &status, 0) != child_ || !WIFSTOPPED(status)) return false;
                if (WSTOPSIG(status) == number) return true;
                ::ptrace(PTRACE_CONT, child_, nullptr, WSTOPSIG(status));
            }
        };
        ASSERT_TRUE(to_main_thread(first));
        ASSERT_TRUE(stopped_at(first));
        ASSERT_TRUE(to_main_thread(second));
        ASSERT_EQ(::ptrace(PTRACE_CONT, child_, nullptr, first), 0);
        ASSERT_TRUE(stopped_at(second));
        ASSERT_EQ(::ptrace(PTRACE_DETACH, child_, nullptr, second), 0);
    }

    template <typename Done>
    static bool WaitFor(Done done) {
        for (const auto until = std::chrono::steady_clock::now() + kProgramWait;
             std::chrono::steady_clock::now() < until; std::this_thread::sleep_for(20ms))
            if (done()) return true;
        return false;
    }

    // The game the next start opens.
    void ExpectAnnAfterHerRoll() {
        ResetGameModel();
        AppPath = dir_.string() + "/";
        SetDefaultGame();
        Boxes().Clear();
        ASSERT_TRUE(OpenGame(Path("default.crp"))) << LastError;
        EXPECT_EQ(PlayerName[1], "Ann");
        EXPECT_EQ(RollsPlayed(), 1);
    }

    pid_t child_ = 0;
};

TEST_F(EndedProgram, EachTerminationSignalSavesTheGameAsExitDoes) {
    const struct {
        int number;
        const char* how;
        int ignored = 0;  // a signal the program is started with ignored
    } cases[] = {
        {SIGTERM, "kill -TERM: a shutdown, a logout's clean-up"},
        {SIGINT, "Ctrl+C in the terminal"},
        {SIGHUP, "the terminal closed"},
        {SIGTERM, "kill -TERM of a program started with nohup", SIGHUP},
        {SIGTERM, "kill -TERM of a shell's background job", SIGINT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        std::filesystem::remove(Path("default.crp"));
        if (c.ignored) {
            Start({c.ignored});
            // Still ignored: the closed terminal, or the Ctrl+C meant for the shell's
            // foreground job, passes the program by; taken, the second would end it at once.
            EXPECT_TRUE(Ignores(c.ignored));
            SendBackToBack(c.ignored, c.ignored);
        } else {
            Start();
        }
        ASSERT_EQ(::kill(child_, c.number), 0);
        const int status = Ended();
        ASSERT_NE(status, -1) << "the program did not end";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        ExpectAnnAfterHerRoll();
    }
}

TEST_F(EndedProgram, ABoxThatComesWhileTheEndRunsIsAnsweredAtOnce) {
    // Without the generator libraries, start-up tells so in a box after the About box:
    // it comes once the signal has closed the About box, and waits for nobody.
    std::filesystem::remove(Path("mt19937ar.dll"));
    std::filesystem::remove(Path("twistmt.dll"));
    Start();
    ASSERT_EQ(::kill(child_, SIGTERM), 0);
    const int status = Ended();
    ASSERT_NE(status, -1) << "the program did not end";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ExpectAnnAfterHerRoll();
}

TEST_F(EndedProgram, AnotherSignalJoinsTheEndAndTheSameOneAgainEndsItAtOnce) {
    const struct {
        int first, second;
        const char* how;
    } cases[] = {
        {SIGTERM, SIGHUP, "a logout or a shutdown: systemd sends SIGTERM and SIGHUP at once"},
        {SIGHUP, SIGTERM, "the terminal closed, then a shutdown"},
        {SIGINT, SIGTERM, "Ctrl+C, then a shutdown"},
        {SIGINT, SIGINT, "Ctrl+C twice: the user insists"},
        {SIGTERM, SIGTERM, "kill -TERM twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        std::filesystem::remove(Path("default.crp"));
        std::filesystem::remove(Path("Hot-keys.hky"));
        Start();
        SendBackToBack(c.first, c.second);
        const int status = Ended();
        ASSERT_NE(status, -1) << "the program did not end";
        if (c.first == c.second) {
            ASSERT_TRUE(WIFSIGNALED(status)) << "the program ended as after one signal";
            EXPECT_EQ(WTERMSIG(status), c.first);
            EXPECT_FALSE(std::filesystem::exists(Path("default.crp")));
            continue;
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        EXPECT_TRUE(std::filesystem::exists(Path("Hot-keys.hky")));
        ExpectAnnAfterHerRoll();
    }
}

TEST_F(EndedProgram, AnEndHeldUpSaysWhatItCouldNotSaveAndEndsWithinItsBound) {
    Start();
    // Whatever holds the end up, here the program's main thread itself: it is stopped, so
    // the program's loop never reads the signal. The kernel hands the signal to another of
    // its threads.
    ASSERT_EQ(::ptrace(PTRACE_SEIZE, child_, nullptr, nullptr), 0) << std::strerror(errno);
    ASSERT_EQ(::ptrace(PTRACE_INTERRUPT, child_, nullptr, nullptr), 0);
    int stop = 0;
    ASSERT_EQ(::waitpid(child_, &stop, 0), child_);
    ASSERT_TRUE(WIFSTOPPED(stop));
    ASSERT_EQ(::kill(child_, SIGTERM), 0);
    const int status = Ended();
    ASSERT_NE(status, -1) << "the program did not end";
    ASSERT_TRUE(WIFSIGNALED(status)) << "the program ended as after a whole end";
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    const std::string said = testing::ReadFileText(Path("stderr.txt"));
    EXPECT_NE(said.find("Marlowen: the end did not finish within 20 seconds; the game was not "
                        "saved to " +
                        Path("default.crp") + ", nor the hot-keys."),
              std::string::npos)
        << said;
    EXPECT_FALSE(std::filesystem::exists(Path("default.crp")));
}

}  // namespace
}  // namespace marlowen
