#pragma once
// What every benchmark program needs around the table: a presenter that answers every box
// at once (no user is there), the folder the program runs from (the house table's files
// sit beside it), and a scratch folder of this run's own.
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <string>

#include "platform/message_presenter.h"

namespace marlowen::bench {

class Silent final : public platform::MessagePresenter {
  public:
    platform::MessageAnswer Present(const platform::MessageRequest&) override {
        return {true, 1, {}, {}};
    }
};

inline Silent& SilentPresenter() {
    static Silent silent;
    return silent;
}

inline std::string ProgramFolder() {
    char buffer[PATH_MAX] = {};
    const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    std::string path(buffer, n > 0 ? static_cast<std::size_t>(n) : 0);
    return path.substr(0, path.rfind('/') + 1);
}

// "<temp>/<prefix><pid>/", made on first use; the path ends in a slash.
inline std::string ScratchFolder(const std::string& prefix) {
    const std::filesystem::path p =
        std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()));
    std::filesystem::create_directories(p);
    return p.string() + "/";
}

}  // namespace marlowen::bench
