#pragma once
// Work run in a child process of the test, so that what may hang, spin or kill itself on
// purpose cannot take the test program with it.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <functional>
#include <string>

namespace marlowen::testing {

// Runs `work` in a child process; what it writes to `told` comes back. With
// `seconds_to_return`, SIGALRM ends a child that takes longer, and the answer is "did not
// return"; a child that fails otherwise answers "the child failed". Without it, how the
// child ended is not asked (a save killed on purpose half way).
inline std::string RunInAChild(const std::function<void(std::string& told)>& work,
                               unsigned seconds_to_return = 0) {
    int fds[2];
    if (::pipe(fds) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        if (seconds_to_return > 0) ::alarm(seconds_to_return);
        std::string told;
        work(told);
        const ssize_t written = ::write(fds[1], told.data(), told.size());
        ::_exit(written < 0 ? 1 : 0);
    }
    ::close(fds[1]);
    std::string told;
    char buffer[4096];
    for (ssize_t got; (got = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        told.append(buffer, static_cast<std::size_t>(got));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (seconds_to_return == 0) return told;
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) return "did not return";
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child failed";
    return told;
}

// A child process that runs `take` (taking locks, opening files) and, once it returned
// true, holds what it took until it is killed; its process, once `take` has returned, or
// -1 where `take` failed. The caller ends it (SIGKILL) and waits for it.
inline pid_t HoldingInAChild(const std::function<bool()>& take) {
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    const pid_t holder = ::fork();
    if (holder == 0) {
        ::close(ready[0]);
        if (!take()) ::_exit(1);
        const char held = 'h';
        if (::write(ready[1], &held, 1) != 1) ::_exit(1);
        for (;;) ::pause();
    }
    ::close(ready[1]);
    char held = 0;
    const bool took = ::read(ready[0], &held, 1) == 1;
    ::close(ready[0]);
    if (took) return holder;
    ::waitpid(holder, nullptr, 0);
    return -1;
}

}  // namespace marlowen::testing
