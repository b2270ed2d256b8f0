// Stand-ins until the sessions log exists.
#include "stats/logs/sessions_log.h"

namespace marlowen {

__attribute__((weak)) void AppendSessionsLogRecord(std::int32_t) {}
__attribute__((weak)) std::int32_t CreateNewSessionsLog(const std::string&) {
    return -1;
}
__attribute__((weak)) std::error_code DeleteNamedFile(const std::string&) {
    return {};
}
__attribute__((weak)) void UpdateSessionsLog(bool) {}

}  // namespace marlowen
