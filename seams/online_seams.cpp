// Stand-ins until online play exists.
#include "online/frm_online.h"
#include "online/senders.h"

namespace marlowen {

// Weak definitions give way at link time to an ordinary definition with the same namespace, name
// and parameter types, with no duplicate-symbol error. A changed parameter list makes a separate
// overload instead, and calls in the old form would still end in the empty body here.
__attribute__((weak)) void SendMsg(std::int32_t, const std::string&) {}
__attribute__((weak)) void SendBet(std::int32_t, std::int32_t) {}
__attribute__((weak)) void SendWorking(std::int32_t, std::int32_t) {}
__attribute__((weak)) void SendWorkCOR(std::int32_t, std::int32_t) {}
__attribute__((weak)) void SendColorScheme(std::int32_t) {}
__attribute__((weak)) void SendConfiguration(std::int32_t) {}
__attribute__((weak)) void SendAllBankrolls(std::int32_t) {}
__attribute__((weak)) void SendTable2Central() {}
__attribute__((weak)) void SendMsgAllX(std::int32_t, const std::string&) {}
__attribute__((weak)) void SendAllBetstoHost() {}

__attribute__((weak)) void OnlinePlayRequest() {}
__attribute__((weak)) void MovePlayer2Observer(std::int32_t) {}
__attribute__((weak)) void RemoveClients() {}
__attribute__((weak)) void TerminateClientHosting() {}
__attribute__((weak)) void StartCountdown(std::int32_t) {}
__attribute__((weak)) void AcceptBets() {}
__attribute__((weak)) void LockoutBets() {}
__attribute__((weak)) void Check4ClientsOutOfSync() {}

__attribute__((weak)) void SyncClient(std::int32_t, bool) {}
__attribute__((weak)) void SendBankroll(std::int32_t, std::int32_t) {}
__attribute__((weak)) void MoveOnlinePlayer(std::int32_t, std::int32_t) {}
__attribute__((weak)) void mnuRemovePlayer2Observer_Click() {}
// With -1 as the upper bound, a loop from 0 up to and including it runs no times; 0 would let it
// visit one socket.
__attribute__((weak)) std::int32_t SocketUpperBound() {
    return -1;
}
// The index is ignored, so it needs no range check.
__attribute__((weak)) std::int32_t SocketState(std::int32_t) {
    return 0;
}

}  // namespace marlowen
