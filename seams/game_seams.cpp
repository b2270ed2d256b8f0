// Stand-ins until the events log writer exists.
#include "game/events_log.h"

namespace marlowen {

__attribute__((weak)) bool AppendEventsLog(const std::string&) { return true; }

}  // namespace marlowen

#include "game/bankroll_limits.h"
#include "game/defaults.h"
#include "game/helpers.h"
#include "game/reset.h"
#include "game/shutdown.h"
#include "game/stickman.h"
#include "game/numbers.h"
#include "platform/files.h"

namespace marlowen {

__attribute__((weak)) bool Closing = false;
__attribute__((weak)) void SetDefaultGame() {}
__attribute__((weak)) void SetStickmanSounds() {}
__attribute__((weak)) void PlayStickmanCall() {}
__attribute__((weak)) void CloseAllAndUnload() { Closing = true; }
__attribute__((weak)) void StopAtBankrollLimit(std::int32_t) {}
__attribute__((weak)) void ResetTable(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}
__attribute__((weak)) void NumericKeyFilter(const std::string&, std::int32_t, std::int32_t,
                                            std::int32_t, std::uint16_t&, std::int16_t, bool) {}
// The two readers the message box needs, in their plainest form until the helpers land.
__attribute__((weak)) bool FileExists(const std::string& path) {
    std::error_code ec;
    auto a = platform::GetFileAttributes(path, ec);
    return a && !a->is_directory;
}
__attribute__((weak)) Money CurrencyConversion(const std::string& text) {
    return ParseMoneyText(text).value_or(Money{});
}

}  // namespace marlowen
