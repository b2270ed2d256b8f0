#pragma once
// What every benchmark program needs around the table: a presenter that answers every box
// at once (no user is there), the folder the program runs from (the house table's files
// sit beside it), a scratch folder of this run's own, and a Hyper-Drive series that
// says so when it makes no rolls.
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "autoplay/state.h"
#include "base/money.h"
#include "dice/roll.h"
#include "platform/message_presenter.h"
#include "stats/rolls/state.h"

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

// One Hyper-Drive series of `rolls` rolls more, stopped by the Auto-Stop. A series that
// makes none (the generator libraries not beside the program, a table that cannot roll)
// would time nothing and still report a rate: the benchmark program ends with the reason.
inline void RunSeries(std::int64_t rolls) {
    const std::int64_t before = RollStats[18][0];
    AutoStopRolls = Money::Units(before + rolls);
    ToggleAutoRoll();
    if (RollStats[18][0] != before) return;
    std::fprintf(stderr,
                 "A Hyper-Drive series of %lld rolls made none (are the generator libraries "
                 "beside the program in %s?).\n",
                 static_cast<long long>(rolls), ProgramFolder().c_str());
    std::exit(2);
}

}  // namespace marlowen::bench
