#pragma once
// Giving the message loop a turn during long runs (Auto-Roll, Hyper-Drive, script
// steps, waits). The window layer installs the real hook; headless it does nothing.
#include <functional>

namespace marlowen::platform {

void SetYieldHook(std::function<void()> hook);

}  // namespace marlowen::platform

namespace marlowen {
// Lets pending window events run, so the user can stop a run.
void DoEvents();
}  // namespace marlowen
