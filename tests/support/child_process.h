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

}  // namespace marlowen::testing
