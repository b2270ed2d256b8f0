/*
 * Reads the counter from the steady clock and the time of day from the system clock, unless
 * SetClock has put another clock in front.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>

namespace marlowen::platform {
namespace {

class SystemClock final : public Clock {
  public:
    std::uint32_t Milliseconds() override {
        using namespace std::chrono;
        // Steady, so setting the system's time never makes a delay jump.
        auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
        // Keeps the low 32 bits: 4294967296 ms reads as 0.
        return static_cast<std::uint32_t>(ms);
    }
    double SecondsSinceMidnight() override {
        using namespace std::chrono;
        auto now = system_clock::now();
        std::time_t t = system_clock::to_time_t(now);
        std::tm local{};
        localtime_r(&t, &local);
        // tm holds whole seconds only, so the fraction comes from the same `now`.
        auto frac = duration_cast<microseconds>(now.time_since_epoch()).count() % 1000000;
        // 01:02:03.5 gives 3600 + 120 + 3 + 0.5 = 3723.5.
        return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
               static_cast<double>(frac) / 1e6;
    }
};

SystemClock system_clock_instance;
Clock* installed = nullptr;

}  // namespace

Clock& CurrentClock() {
    return installed ? *installed : system_clock_instance;
}
void SetClock(Clock* clock) {
    // Only the pointer is kept, so the clock must outlive its use here.
    installed = clock;
}

}  // namespace marlowen::platform
