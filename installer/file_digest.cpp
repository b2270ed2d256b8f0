/*
 * Hashes a file with SHA-256 in pieces of at most 1 MiB, so a large file is not held in memory
 * whole.
 */
#include "installer/file_digest.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace marlowen::setup {

std::string Sha256OfFile(const std::string& path, std::error_code& error,
                         const ReadProgress& progress) {
    error.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = std::error_code(errno, std::generic_category());
        return {};
    }
    platform::Sha256 s;
    char chunk[1 << 20];
    std::uint64_t read = 0;
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Taken before the close, which may change errno.
            error = std::error_code(errno, std::generic_category());
            ::close(fd);
            return {};
        }
        // An empty file ends here at once: it gives the digest of no bytes, with `error` clear and
        // no call of `progress`.
        if (n == 0) break;
        s.Add(chunk, static_cast<std::size_t>(n));
        read += static_cast<std::uint64_t>(n);
        if (progress) progress(read);
    }
    ::close(fd);
    return platform::HexOf(s.Finish());
}

}  // namespace marlowen::setup
