#pragma once
// The online socket array over Qt's TCP sockets: socket 0 a host's listening server or a
// client's table connection, 1 the lobby connection, 2.. a host's clients. Its events go
// to the online engine (online/transport.h) on the one thread.
#include <QObject>
#include <QTcpServer>
#include <map>
#include <set>

#include "online/transport.h"

class QTcpSocket;

namespace marlowen::platform {

class QtSocketLayer : public QObject, public SocketLayer {
  public:
    QtSocketLayer();
    ~QtSocketLayer() override;

    std::int32_t State(std::int32_t index) override;
    std::int32_t UpperBound() override;
    bool Listen(std::int32_t port) override;
    void Connect(std::int32_t index, const std::string& host, std::int32_t port) override;
    void Send(std::int32_t index, const std::string& bytes) override;
    void Close(std::int32_t index) override;
    std::string RemoteAddress(std::int32_t index) override;
    std::string LocalAddress(std::int32_t index) override;
    // The port socket 0 listens on (0 none), for a test that let the system pick it.
    std::int32_t ListeningPort() const;

  private:
    class InSignal;
    void Attach(std::int32_t index, QTcpSocket* socket);
    void Accept();
    // Closes a socket that is no longer in the array once its queued bytes are out.
    void Release(QTcpSocket* socket);
    // Deletes a socket that is out of the array, once none of its signals is being handled.
    void Dispose(QTcpSocket* socket);

    // How long a closed socket may take to hand over what it still has to send.
    static constexpr int kLingerMs = 3000;

    QTcpServer server_;
    std::map<std::int32_t, QTcpSocket*> sockets_;
    std::set<QTcpSocket*> closing_;  // closed, still sending their last bytes
    // Sockets whose signal the engine is handling, and how deep; the engine may show a
    // modal box meanwhile, whose event loop runs the socket's later events (its close).
    std::map<QTcpSocket*, int> in_signal_;
    std::set<QTcpSocket*> disposed_;  // closed during one of its signals: deleted after it
};

}  // namespace marlowen::platform
