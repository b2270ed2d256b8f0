#pragma once
// What every engine test shares: the scripted message box and a clock the test moves.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/message_presenter.h"

namespace marlowen::testing {

// The message presenter installed for the whole run. Script the boxes a test expects
// with Boxes().Expect(...); a box nobody expected fails the test.
platform::ScriptedPresenter& Boxes();

// A clock that stands still until the test moves it.
class FakeClock final : public platform::Clock {
  public:
    std::uint32_t ms = 0;
    double seconds = 12 * 3600.0;
    std::uint32_t Milliseconds() override { return ms; }
    double SecondsSinceMidnight() override { return seconds; }
    void Advance(std::uint32_t delta_ms) {
        ms += delta_ms;
        seconds += delta_ms / 1000.0;
    }
};

// Installs a FakeClock for the lifetime of the object.
class ScopedFakeClock {
  public:
    ScopedFakeClock() { platform::SetClock(&clock); }
    ~ScopedFakeClock() { platform::SetClock(nullptr); }
    FakeClock clock;
};

// A whole file read in one go (empty when it cannot be opened). A byte at a time through
// a stream iterator costs seconds over a game file in the sanitizer build.
std::string ReadFileText(const std::filesystem::path& path);
std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path);

}  // namespace marlowen::testing
