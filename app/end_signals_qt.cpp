// A termination signal is only noted in its handler, through a pipe that the message loop
// reads; the end itself runs in the loop. A thread of its own bounds that end.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QMainWindow>
#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "app/end_signals.h"
#include "game/program_copy.h"
#include "game/shutdown.h"
#include "table/window/table_window_qt.h"

namespace marlowen {

namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};
int signal_pipe[2] = {-1, -1};
std::atomic<unsigned> signals_taken{0};  // a bit per signal number
static_assert(std::atomic<unsigned>::is_always_lock_free, "used in a signal handler");

// The bound of that end, whatever holds it (a window's loop that never returns, a wait in
// a save): a shutdown kills a program 90 s after its SIGTERM, so the end says well before
// then what it could not save, and the program ends as the signal would end it unhandled.
constexpr int kEndBoundSeconds = 20;
int watch_pipe[2] = {-1, -1};  // the first end signal's number, for the watch
int over_pipe[2] = {-1, -1};   // a byte each time an end is over
std::atomic<unsigned> ends_begun{0}, ends_over{0};

// Another kind of signal joins the end under way: a logout or a shutdown sends SIGTERM and
// SIGHUP back to back. The same signal again ends the program at once, as it would unhandled:
// the user insists (Ctrl+C twice), and the first one's end may be what hangs.
void OnEndSignal(int number) {
    const unsigned bit = 1u << number;
    const unsigned before = signals_taken.fetch_or(bit);
    if (before & bit) {
        ::signal(number, SIG_DFL);
        ::raise(number);  // delivered as the handler returns
        return;
    }
    const int saved = errno;
    const char byte = static_cast<char>(number);
    [[maybe_unused]] ssize_t written = ::write(signal_pipe[1], &byte, 1);
    if (before == 0) {
        ends_begun.fetch_add(1);
        written = ::write(watch_pipe[1], &byte, 1);
    }
    errno = saved;
}

// What the table's close has not saved of this end, for the user: "the game was not saved to
// ...", or that both were saved.
std::string NotSaved() {
    const int saved = UnaskedEndSaved.load();
    const std::string path = DefaultGamePathOfThisCopy();
    std::string what;
    if (!(saved & kSavedGame))
        what = path.empty() ? "the game was not saved" : "the game was not saved to " + path;
    if (!(saved & kSavedHotKeys))
        what += what.empty() ? "the hot-keys were not saved" : ", nor the hot-keys";
    return what.empty() ? "the game and the hot-keys were saved" : what;
}

[[noreturn]] void EndCutShort(int number) {
    std::fprintf(stderr, "Marlowen: the end did not finish within %d seconds; %s.\n",
                 kEndBoundSeconds, NotSaved().c_str());
    std::fflush(stderr);
    ::signal(number, SIG_DFL);
    ::raise(number);
    ::_exit(128 + number);
}

// The watch: from the first end signal it waits for that end to be over, at most the bound.
void WatchTheEnds() {
    for (;;) {
        char number = 0;
        const ssize_t got = ::read(watch_pipe[0], &number, 1);
        if (got < 0 && errno == EINTR) continue;
        if (got != 1) return;
        const unsigned end = ends_begun.load();
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::seconds(kEndBoundSeconds);
        while (ends_over.load() < end) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                until - std::chrono::steady_clock::now());
            if (left.count() <= 0) EndCutShort(number);
            pollfd over{over_pipe[0], POLLIN, 0};
            ::poll(&over, 1, static_cast<int>(left.count()) + 1);
            char bytes[8];
            while (::read(over_pipe[0], bytes, sizeof bytes) > 0) {
            }
        }
    }
}

// Once, with the pipes; the thread lives as long as the program.
void StartTheWatch() {
    static const bool started = [] {
        if (::pipe2(watch_pipe, O_CLOEXEC) != 0) return false;
        if (::pipe2(over_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return false;
        std::thread(WatchTheEnds).detach();
        return true;
    }();
    (void)started;
}

// The end is over: the watch lets the program go on to its exit.
void EndIsOver() {
    ends_over.store(ends_begun.load());
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = ::write(over_pipe[1], &byte, 1);
}

void EndOnSignal() {
    char bytes[8];
    while (::read(signal_pipe[0], bytes, sizeof bytes) > 0) {
    }
    if (EndingUnasked) return;
    BeginUnaskedEnd();
    // Every message loop ends: an open modal box or dialog returns unanswered, and one
    // opened while the stack unwinds returns at once. The program's own loop returns last,
    // once the runs and the code that waited on those boxes have left the stack.
    QCoreApplication::exit(0);
}

}  // namespace

void TakeEndSignals() {
    signals_taken = 0;
    UnaskedEndSaved = 0;
    if (::pipe2(signal_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;  // the signals end it unsaved
    StartTheWatch();
    auto* notifier =
        new QSocketNotifier(signal_pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [] { EndOnSignal(); });
    struct sigaction action {};
    action.sa_handler = OnEndSignal;
    // One end signal's handler is never cut into by another's: they are taken in turn.
    sigemptyset(&action.sa_mask);
    for (const int number : kEndSignals) sigaddset(&action.sa_mask, number);
    action.sa_flags = SA_RESTART;  // the calls a signal lands in go on
    for (const int number : kEndSignals) {
        struct sigaction before {};
        if (::sigaction(number, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        ::sigaction(number, &action, nullptr);
    }
}

int RunUntilEnd() {
    // A signal taken during start-up has ended no loop yet: the table closes at once.
    const int code = EndingUnasked ? 0 : QApplication::exec();
    if (!EndingUnasked) return code;
    // Game > Exit's own close, its questions answered for the user.
    QMainWindow* table = TableWindow();
    const bool closed = !table || table->close();
    EndIsOver();
    if (closed) return 0;
    // The close is not refused to this end; should it be all the same, the program does not
    // end as though the game were saved.
    std::fprintf(stderr, "Marlowen: the table did not close; %s.\n", NotSaved().c_str());
    return 1;
}

}  // namespace marlowen
