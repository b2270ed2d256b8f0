#pragma once
// Time as the program sees it: a millisecond counter for delays, countdowns and the
// speed calibration, and the seconds since midnight for seeds and the events log.
// Tests install their own clock so nothing waits on or depends on real time.
#include <cstdint>

namespace marlowen::platform {

class Clock {
  public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start; wraps like a 32-bit counter.
    virtual std::uint32_t Milliseconds() = 0;
    // Seconds since local midnight, with a fraction (0 <= s < 86400).
    virtual double SecondsSinceMidnight() = 0;
};

// The clock in force; the system clock unless a test installed another.
Clock& CurrentClock();
// Installs a clock (nullptr restores the system clock). The caller keeps ownership.
void SetClock(Clock* clock);

}  // namespace marlowen::platform

namespace marlowen {
// The millisecond counter the rest of the program reads.
inline std::uint32_t timeGetTime() {
    return platform::CurrentClock().Milliseconds();
}
// Seconds since midnight.
inline double Timer() {
    return platform::CurrentClock().SecondsSinceMidnight();
}
}  // namespace marlowen
