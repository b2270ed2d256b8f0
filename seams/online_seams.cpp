// Stand-ins until the online window exists.
#include "online/state.h"

namespace marlowen {

__attribute__((weak)) void SendMsg(std::int32_t, const std::string&) {}
__attribute__((weak)) void OnlinePlayRequest() {}
__attribute__((weak)) void MovePlayer2Observer(std::int32_t) {}
__attribute__((weak)) void RemoveClients() {}
__attribute__((weak)) void TerminateClientHosting() {}

}  // namespace marlowen
