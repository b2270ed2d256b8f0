/*
 * Keeps one replaceable callback in a function-local static; DoEvents calls it when one is set and
 * otherwise returns at once.
 */
#include "platform/yield.h"

namespace marlowen::platform {
namespace {
std::function<void()>& Hook() {
    static std::function<void()> hook;
    return hook;
}
}  // namespace

void SetYieldHook(std::function<void()> hook) {
    Hook() = std::move(hook);
}

}  // namespace marlowen::platform

namespace marlowen {
void DoEvents() {
    auto& hook = platform::Hook();
    if (hook) hook();
}
}  // namespace marlowen
