#pragma once
// A tmpfs of its own for a test of what the program does where a volume is read-only or
// full: mounted in a mount namespace of the calling process only (a child process of the
// test), so that nothing outside the test sees it, and gone with that process.
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace marlowen::testing {

// Mounts a tmpfs of `size` bytes (a mount option's value: "1m") at `dir`, in a mount
// namespace of the calling process only. False when the system gives no such namespace
// or no such mount (then the test is skipped).
inline bool MountPrivateVolume(const std::string& dir, const char* size) {
    if (::unshare(CLONE_NEWNS) != 0) {
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
        std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    const std::string options = std::string("size=") + size;
    return ::mount("tmpfs", dir.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

}  // namespace marlowen::testing
