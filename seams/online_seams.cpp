// Stand-ins until online play exists.
#include "online/senders.h"

namespace marlowen {

__attribute__((weak)) void SendMsg(std::int32_t, const std::string&) {}
__attribute__((weak)) void SendBet(std::int32_t, std::int32_t) {}
__attribute__((weak)) void SendWorking(std::int32_t, std::int32_t) {}

__attribute__((weak)) void SendColorScheme(std::int32_t) {}
__attribute__((weak)) void PaintOnlineChat() {}

}  // namespace marlowen

namespace marlowen {

__attribute__((weak)) void SendMsgAllX(std::int32_t, const std::string&) {}
__attribute__((weak)) void SendAllBetstoHost() {}
__attribute__((weak)) void StartCountdown(std::int32_t) {}
__attribute__((weak)) void AcceptBets() {}
__attribute__((weak)) void Check4ClientsOutOfSync() {}
__attribute__((weak)) void ShowOnlineBetStatus() {}
__attribute__((weak)) bool OnlineWindowOpen = false;
__attribute__((weak)) void SetOnlineJoinCaption(const std::string&) {}

}  // namespace marlowen
