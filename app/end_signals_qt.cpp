// A termination signal is only noted in its handler, through a pipe that the message loop
// reads; the end itself runs in the loop.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QMainWindow>
#include <QSocketNotifier>
#include <atomic>
#include <cerrno>

#include "app/end_signals.h"
#include "game/shutdown.h"
#include "table/window/table_window_qt.h"

namespace marlowen {

namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};
int signal_pipe[2] = {-1, -1};
std::atomic<unsigned> signals_taken{0};  // a bit per signal number
static_assert(std::atomic<unsigned>::is_always_lock_free, "used in a signal handler");

// Another kind of signal joins the end under way: a logout or a shutdown sends SIGTERM and
// SIGHUP back to back. The same signal again ends the program at once, as it would unhandled:
// the user insists (Ctrl+C twice), and the first one's end may be what hangs.
void OnEndSignal(int number) {
    const unsigned bit = 1u << number;
    if (signals_taken.fetch_or(bit) & bit) {
        ::signal(number, SIG_DFL);
        ::raise(number);  // delivered as the handler returns
        return;
    }
    const int saved = errno;
    const char byte = static_cast<char>(number);
    [[maybe_unused]] const ssize_t written = ::write(signal_pipe[1], &byte, 1);
    errno = saved;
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
    if (::pipe2(signal_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;  // the signals end it unsaved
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
    if (QMainWindow* table = TableWindow()) table->close();
    return 0;
}

}  // namespace marlowen
