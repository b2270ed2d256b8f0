#pragma once
// A recorder in place of the windows: every window call the engine makes is noted by
// name, in order, and answers zero. Headless again when the recorder goes.
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/window_calls.h"

namespace marlowen::testing {

class WindowCallRecorder {
  public:
    WindowCallRecorder() {
        WindowCalls recording;
#define MARLOWEN_RECORD_WINDOW_CALL(name, sig, fallback) Record(recording.name, #name);
        MARLOWEN_WINDOW_CALLS(MARLOWEN_RECORD_WINDOW_CALL)
#undef MARLOWEN_RECORD_WINDOW_CALL
        InstallWindowCalls(std::move(recording));
    }
    ~WindowCallRecorder() {
        InstallWindowCalls({});
    }
    WindowCallRecorder(const WindowCallRecorder&) = delete;
    WindowCallRecorder& operator=(const WindowCallRecorder&) = delete;

    std::vector<std::string> calls;  // the names of the calls made, first first

  private:
    template <class R, class... A>
    void Record(WindowCall<R(A...)>& call, const char* name) {
        call = [this, name](A...) -> R {
            calls.emplace_back(name);
            if constexpr (!std::is_void_v<R>) return R{};
        };
    }
};

}  // namespace marlowen::testing
