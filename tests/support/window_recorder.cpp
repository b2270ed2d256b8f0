/*
 * Expands the window-call list into one recording lambda per entry and installs the whole set,
 * which the destructor replaces with an empty one.
 */
#include "window_recorder.h"

#include <type_traits>
#include <utility>

#include "game/window_calls.h"

namespace marlowen::testing {
namespace {

template <class R, class... A>
void Record(WindowCall<R(A...)>& call, const char* name, std::vector<std::string>& calls) {
    // The lambda refers to the recorder's own vector, so it must not be called once the recorder
    // is gone.
    call = [&calls, name](A...) -> R {
        calls.emplace_back(name);
        if constexpr (!std::is_void_v<R>) return R{};
    };
}

}  // namespace

WindowCallRecorder::WindowCallRecorder() {
    WindowCalls recording;
#define MARLOWEN_RECORD_WINDOW_CALL(name, sig, fallback) Record(recording.name, #name, calls);
    MARLOWEN_WINDOW_CALLS(MARLOWEN_RECORD_WINDOW_CALL)
#undef MARLOWEN_RECORD_WINDOW_CALL
    InstallWindowCalls(std::move(recording));
}

WindowCallRecorder::~WindowCallRecorder() {
    InstallWindowCalls({});
}

}  // namespace marlowen::testing
