#pragma once
// A folder the program may not write in, for as long as the guard lives: its write bits
// go (and those of the files named), and a test run as root gives up, for that time,
// the capability that writes past them.
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace marlowen::testing {

class ReadOnlyFolder {
  public:
    explicit ReadOnlyFolder(std::filesystem::path dir, std::vector<std::string> files = {})
        : dir_(std::move(dir)), files_(std::move(files)) {
        namespace fs = std::filesystem;
        for (const std::string& f : files_)
            if (fs::exists(f)) fs::permissions(f, fs::perms::owner_read | fs::perms::group_read);
        fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
        Override(false);
    }
    ~ReadOnlyFolder() {
        namespace fs = std::filesystem;
        Override(true);
        fs::permissions(dir_, fs::perms::owner_all);
        for (const std::string& f : files_)
            if (fs::exists(f)) fs::permissions(f, fs::perms::owner_read | fs::perms::owner_write);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

  private:
    // Takes the file-access override out of (or back into) this thread's effective set.
    static void Override(bool on) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2] = {};
        if (::syscall(SYS_capget, &header, data) != 0) return;
        const unsigned bits = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
        if (on)
            data[0].effective |= data[0].permitted & bits;
        else
            data[0].effective &= ~bits;
        ::syscall(SYS_capset, &header, data);
    }

    std::filesystem::path dir_;
    std::vector<std::string> files_;
};

}  // namespace marlowen::testing
