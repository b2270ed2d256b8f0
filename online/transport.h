#pragma once
// The socket array as the online engine sees it. Index 0 is a host's listening socket or
// a client's connection to its host, 1 the lobby connection, 2.. a host's clients. The
// platform fills it (over Qt's TCP sockets in the program, scripted in tests) and reports
// its events through the On... procedures below.
#include <cstddef>
#include <cstdint>
#include <string>

namespace marlowen {

inline constexpr std::int32_t kSocketClosed = 0;
inline constexpr std::int32_t kSocketListening = 2;
inline constexpr std::int32_t kSocketConnecting = 6;
inline constexpr std::int32_t kSocketConnected = 7;
inline constexpr std::int32_t kTableSocket = 0;
inline constexpr std::int32_t kLobbySocket = 1;

class SocketLayer {
  public:
    virtual ~SocketLayer() = default;
    virtual std::int32_t State(std::int32_t index) = 0;
    virtual std::int32_t UpperBound() = 0;  // the last index in use; -1 none
    // Listens on socket 0; false when the port cannot be had (in use).
    virtual bool Listen(std::int32_t port) = 0;
    virtual void Connect(std::int32_t index, const std::string& host, std::int32_t port) = 0;
    // Queues bytes for sending; never waits.
    virtual void Send(std::int32_t index, const std::string& bytes) = 0;
    virtual void Close(std::int32_t index) = 0;
    virtual std::string RemoteAddress(std::int32_t index) = 0;
    // This machine's address on that connection (what peers reach it by).
    virtual std::string LocalAddress(std::int32_t index) = 0;
};

// The layer in use; none installed: every socket closed, every send dropped.
void InstallSocketLayer(SocketLayer* layer);
SocketLayer* Sockets();

// Events of the socket layer.
// A host's next client socket: the lowest closed index from 2, else one past the last.
std::int32_t FindOpenSocket();
void OnClientAccepted(std::int32_t index);
void OnSocketConnected(std::int32_t index);
void OnSocketData(std::int32_t index, const std::string& bytes);
void OnSocketClosed(std::int32_t index);

// Dispatchers (online/host.cpp, online/client.cpp), given the message in this program's
// text (converted from the wire).
void ProcessMsgFromClient(std::int32_t clientsocket, const std::string& msg);
void ProcessMsgFromHost(std::int32_t clientsocket, const std::string& msg);

// Closes a connection from this side and forgets what it sent that was not dispatched yet.
// The socket layer reports only the closes it sees (the peer's, an error), not the ones
// the program makes: every close the program makes goes through here.
void CloseConnection(std::int32_t index);
// Forgets every receive buffer (the window unloads, the sockets are closed).
void ClearReceiveBuffers();
// The connections whose received bytes are kept: the open ones that have sent something.
std::size_t ReceiveBufferCount();
// Whether a dispatch is running (frames that arrive meanwhile wait in their buffers).
bool Dispatching();

}  // namespace marlowen
