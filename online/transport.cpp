/*
 * Carries messages between the socket layer and the host or client dispatcher. Received bytes
 * collect in one `FrameCutter` per socket index; `DrainBuffers` cuts whole messages from them,
 * converts the text and hands each to the dispatcher that `OnlineRole` selects. Outgoing messages
 * are converted, framed, filtered by client on a host and sent to connected sockets. A busy flag
 * keeps dispatches from nesting.
 */
#include "online/transport.h"

#include <map>

#include "online/host.h"
#include "online/senders.h"
#include "online/state.h"
#include "online/wire.h"
#include "platform/clock.h"

namespace marlowen {

namespace {

// Not owned: nothing here deletes it, so an installed layer must outlive its use.
SocketLayer* g_layer = nullptr;
std::map<std::int32_t, wire::FrameCutter> g_buffers;
bool g_dispatch_busy = false;

// A client gets messages once it is in the client list and its `LastRollAck` is no longer -1.
bool SendAllowedOnHost(std::int32_t socket) {
    const OnlineClientRecord* r = FindClientBySocket(socket);
    return r != nullptr && r->LastRollAck != -1;
}

void SendFrame(std::int32_t socket, const std::string& frame) {
    if (g_layer == nullptr || g_layer->State(socket) != kSocketConnected) return;
    g_layer->Send(socket, frame);
}

// Cuts and dispatches every whole frame waiting on every socket, in arrival order per
// socket, so that no frame is stranded by a dispatch that ran while it arrived.
void DrainBuffers() {
    // Data may arrive while a dispatcher runs. That nested call returns here with its bytes
    // already buffered, and the outer loop finds them on its next scan.
    if (g_dispatch_busy) return;
    bool again = true;
    while (again) {
        again = false;
        for (auto it = g_buffers.begin(); it != g_buffers.end(); ++it) {
            // Copied out because closing the connection erases the map entry that `it` points to.
            // For the same reason the scan restarts from the beginning after a close or a
            // dispatch.
            const std::int32_t index = it->first;
            std::string msg;
            const auto result = it->second.Next(msg);
            if (result == wire::FrameCutter::Result::kNone) continue;
            if (result == wire::FrameCutter::Result::kBroken) {
                // Nothing more of this connection can be read.
                CloseConnection(index);
                ConnectionClosed(index);
                again = true;
                break;
            }
            g_dispatch_busy = true;
            const std::string text = wire::FromWire(msg);
            if (OnlineRole == 1)
                ProcessMsgFromClient(index, text);
            else
                ProcessMsgFromHost(index, text);
            g_dispatch_busy = false;
            again = true;
            break;  // the map may have changed inside the dispatch
        }
    }
}

}  // namespace

void InstallSocketLayer(SocketLayer* layer) {
    g_layer = layer;
    // Indices belong to a layer, so bytes kept for the old one must not join data from the new
    // one.
    g_buffers.clear();
}

SocketLayer* Sockets() {
    return g_layer;
}

// Does not call `ConnectionClosed`; a caller that needs that step makes the call itself
// afterwards.
void CloseConnection(std::int32_t index) {
    g_buffers.erase(index);
    if (g_layer != nullptr) g_layer->Close(index);
}

void ClearReceiveBuffers() {
    g_buffers.clear();
}

std::size_t ReceiveBufferCount() {
    return g_buffers.size();
}

bool Dispatching() {
    return g_dispatch_busy;
}

std::int32_t SocketUpperBound() {
    return g_layer == nullptr ? -1 : g_layer->UpperBound();
}

std::int32_t SocketState(std::int32_t socket) {
    return g_layer == nullptr ? kSocketClosed : g_layer->State(socket);
}

void SendMsg(std::int32_t clientsocket, const std::string& msg) {
    const auto frame = wire::BuildFrame(wire::ToWire(msg));
    if (!frame || g_layer == nullptr) return;
    // -1 addresses every socket from 2 up. On a host, clients that fail `SendAllowedOnHost` are
    // skipped.
    if (clientsocket == -1) {
        for (std::int32_t s = 2; s <= g_layer->UpperBound(); ++s) {
            if (OnlineRole == 1 && !SendAllowedOnHost(s)) continue;
            SendFrame(s, *frame);
        }
        return;
    }
    // Sockets 0 and 1, the table and lobby connections, bypass the client check.
    if (clientsocket >= 2 && OnlineRole == 1 && !SendAllowedOnHost(clientsocket)) return;
    SendFrame(clientsocket, *frame);
}

void SendMsgAllX(std::int32_t clientsocket, const std::string& msg) {
    const auto frame = wire::BuildFrame(wire::ToWire(msg));
    if (!frame || g_layer == nullptr) return;
    for (std::int32_t s = 2; s <= g_layer->UpperBound(); ++s) {
        if (s == clientsocket || !SendAllowedOnHost(s)) continue;
        SendFrame(s, *frame);
    }
}

std::int32_t FindOpenSocket() {
    if (g_layer == nullptr) return 2;
    const std::int32_t last = g_layer->UpperBound();
    // With 2 and 3 connected and 4 closed the result is 4; with 2 to 4 all in use it is 5.
    for (std::int32_t s = 2; s <= last; ++s)
        if (g_layer->State(s) == kSocketClosed) return s;
    return last < 2 ? 2 : last + 1;
}

void OnClientAccepted(std::int32_t index) {
    // An index can be reused, so leftovers of its former connection are dropped before the new one
    // sends.
    g_buffers.erase(index);
    if (OnlineRole != 1) {
        CloseConnection(index);
        return;
    }
    AddClientToList(index);
}

void OnSocketData(std::int32_t index, const std::string& bytes) {
    // Returning before the map lookup avoids creating a buffer for a socket that sent nothing.
    if (bytes.empty()) return;
    LastDataTime = timeGetTime();
    if (!g_buffers[index].Append(bytes)) {
        // A peer that leaves this much unread is not speaking the protocol.
        CloseConnection(index);
        ConnectionClosed(index);
        return;
    }
    DrainBuffers();
}

void OnSocketConnected(std::int32_t index) {
    if (OnlineRole == 1) {
        HostConnected(index);
        return;
    }
    g_buffers.erase(index);
    ClientConnected(index);
}

void OnSocketClosed(std::int32_t index) {
    // Messages received but not yet dispatched are discarded with the buffer.
    g_buffers.erase(index);
    ConnectionClosed(index);
}

}  // namespace marlowen
