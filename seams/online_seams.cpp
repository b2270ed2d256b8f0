// Stand-ins until online play exists.
#include "online/senders.h"

namespace marlowen {

__attribute__((weak)) void SendMsg(std::int32_t, const std::string&) {}
__attribute__((weak)) void SendBet(std::int32_t, std::int32_t) {}
__attribute__((weak)) void SendWorking(std::int32_t, std::int32_t) {}

__attribute__((weak)) void OnlinePlayRequest() {}
__attribute__((weak)) void MovePlayer2Observer(std::int32_t) {}
__attribute__((weak)) void RemoveClients() {}
__attribute__((weak)) void TerminateClientHosting() {}

}  // namespace marlowen
