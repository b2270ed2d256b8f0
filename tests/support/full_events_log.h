#pragma once
// An events log a few bytes short of the most a log may hold, made in no time and at no
// cost to the disk: a sparse file of two lines, the first of them all but the whole log,
// with the index that belongs to it. Only its end is ever read: its index is checked by
// its last line, and a view that starts on line 2 or later never reads line 1.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "game/events_log.h"
#include "platform/files.h"

namespace marlowen::testing {

// Makes the log at EventsLogPath (its folder there) `room` bytes short of
// kEventsLogMostBytes, and its index. Where it ends, or -1 when it could not be made:
// what the program writes after it is its TailOfLog from there.
inline std::int64_t FillEventsLogUpTo(std::int64_t room) {
    static constexpr char kLastLine[] = "Full\r\n";
    const std::int64_t end = kEventsLogMostBytes - room;
    const std::int64_t last = end - static_cast<std::int64_t>(sizeof kLastLine - 1);
    const std::string path = platform::NormalisePath(EventsLogPath);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return -1;
    bool made = ::ftruncate(fd, static_cast<off_t>(last - 2)) == 0 &&
                ::pwrite(fd, "\r\n", 2, static_cast<off_t>(last - 2)) == 2 &&
                ::pwrite(fd, kLastLine, sizeof kLastLine - 1, static_cast<off_t>(last)) ==
                    static_cast<ssize_t>(sizeof kLastLine - 1);
    ::close(fd);
    // Records 1 and last + 1, the positions of its two lines.
    std::string index = {1, 0, 0, 0};
    for (int b = 0; b < 4; ++b)
        index += static_cast<char>((static_cast<std::uint32_t>(last + 1) >> (8 * b)) & 0xFF);
    const int ifd = ::open(platform::NormalisePath(EventsLogIndexPath()).c_str(),
                           O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    made = made && ifd >= 0 && ::write(ifd, index.data(), index.size()) == 8;
    if (ifd >= 0) ::close(ifd);
    return made && MatchEventsLogIndexTime() ? end : -1;
}

// The bytes of the log at EventsLogPath from `from` on ("" when it is shorter).
inline std::string TailOfLog(std::int64_t from) {
    std::string out;
    const int fd = ::open(platform::NormalisePath(EventsLogPath).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return out;
    char buffer[65536];
    for (off_t at = static_cast<off_t>(from);;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
        if (n <= 0) break;
        out.append(buffer, static_cast<std::size_t>(n));
        at += n;
    }
    ::close(fd);
    return out;
}

}  // namespace marlowen::testing
