#include "platform/qt/online_sockets_qt.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

#include "online/wire.h"

namespace marlowen::platform {

QtSocketLayer::QtSocketLayer() {
    QObject::connect(&server_, &QTcpServer::newConnection, this, [this] { Accept(); });
}

QtSocketLayer::~QtSocketLayer() {
    for (auto& [index, socket] : sockets_) {
        socket->disconnect(this);
        socket->abort();
        delete socket;
    }
    for (QTcpSocket* socket : closing_) {
        socket->disconnect(this);
        socket->abort();
        delete socket;
    }
}

std::int32_t QtSocketLayer::State(std::int32_t index) {
    if (index == kTableSocket && server_.isListening()) return kSocketListening;
    const auto it = sockets_.find(index);
    if (it == sockets_.end()) return kSocketClosed;
    switch (it->second->state()) {
        case QAbstractSocket::ConnectedState:
            return kSocketConnected;
        case QAbstractSocket::HostLookupState:
        case QAbstractSocket::ConnectingState:
            return kSocketConnecting;
        default:
            return kSocketClosed;
    }
}

std::int32_t QtSocketLayer::UpperBound() {
    std::int32_t last = server_.isListening() ? 0 : -1;
    if (!sockets_.empty()) last = std::max(last, sockets_.rbegin()->first);
    return last;
}

bool QtSocketLayer::Listen(std::int32_t port) {
    Close(kTableSocket);
    return server_.listen(QHostAddress::Any, static_cast<quint16>(port));
}

std::int32_t QtSocketLayer::ListeningPort() const {
    return server_.isListening() ? server_.serverPort() : 0;
}

void QtSocketLayer::Connect(std::int32_t index, const std::string& host, std::int32_t port) {
    Close(index);
    auto* socket = new QTcpSocket(this);
    Attach(index, socket);
    socket->connectToHost(QString::fromStdString(host), static_cast<quint16>(port));
}

// A signal of a socket being handled. Qt goes on using the socket after the handler has
// returned (a read notification emits channelReadyRead after readyRead), so a socket
// closed meanwhile, by the handler or by its own later events in the event loop of a
// modal box that the handler shows, is deleted only once the outermost handler is done.
class QtSocketLayer::InSignal {
  public:
    InSignal(QtSocketLayer& layer, QTcpSocket* socket) : layer_(layer), socket_(socket) {
        ++layer_.in_signal_[socket_];
    }
    ~InSignal() {
        const auto it = layer_.in_signal_.find(socket_);
        if (--it->second > 0) return;
        layer_.in_signal_.erase(it);
        if (layer_.disposed_.erase(socket_) > 0) socket_->deleteLater();
    }
    InSignal(const InSignal&) = delete;
    InSignal& operator=(const InSignal&) = delete;

  private:
    QtSocketLayer& layer_;
    QTcpSocket* socket_;
};

void QtSocketLayer::Attach(std::int32_t index, QTcpSocket* socket) {
    sockets_[index] = socket;
    QObject::connect(socket, &QTcpSocket::connected, this, [this, socket, index] {
        const InSignal handling(*this, socket);
        OnSocketConnected(index);
    });
    QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket, index] {
        const InSignal handling(*this, socket);
        const QByteArray data = socket->readAll();
        OnSocketData(index, std::string(data.constData(), static_cast<std::size_t>(data.size())));
    });
    auto closed = [this, socket, index] {
        const auto it = sockets_.find(index);
        if (it == sockets_.end() || it->second != socket) return;
        const InSignal handling(*this, socket);
        socket->disconnect(this);
        sockets_.erase(it);
        Dispose(socket);
        OnSocketClosed(index);
    };
    QObject::connect(socket, &QTcpSocket::disconnected, this, closed);
    QObject::connect(socket, &QTcpSocket::errorOccurred, this, closed);
}

void QtSocketLayer::Accept() {
    while (server_.hasPendingConnections()) {
        QTcpSocket* socket = server_.nextPendingConnection();
        const std::int32_t index = FindOpenSocket();
        Close(index);
        socket->setParent(this);
        Attach(index, socket);
        OnClientAccepted(index);
    }
}

void QtSocketLayer::Send(std::int32_t index, const std::string& bytes) {
    const auto it = sockets_.find(index);
    if (it == sockets_.end()) return;
    QTcpSocket* socket = it->second;
    if (static_cast<std::size_t>(socket->bytesToWrite()) + bytes.size() > wire::kMaxUnsent) {
        // A peer that does not read what it is sent is dropped, its queue with it; the
        // engine hears of the close once the current dispatch is over.
        sockets_.erase(it);
        socket->disconnect(this);
        socket->abort();
        Dispose(socket);
        QTimer::singleShot(0, this, [this, index] {
            if (sockets_.count(index) == 0) OnSocketClosed(index);
        });
        return;
    }
    socket->write(bytes.data(), static_cast<qint64>(bytes.size()));
    // Out at once, as far as the system takes it: a frame sent just before long work on
    // this thread (a roll's dice are thrown for half a second) does not wait for its end.
    socket->flush();
}

void QtSocketLayer::Close(std::int32_t index) {
    if (index == kTableSocket) server_.close();
    const auto it = sockets_.find(index);
    if (it == sockets_.end()) return;
    QTcpSocket* socket = it->second;
    sockets_.erase(it);
    Release(socket);
}

void QtSocketLayer::Release(QTcpSocket* socket) {
    socket->disconnect(this);
    // What was queued (a refusal, the last frame before a close) goes out first: the
    // socket lives on until the peer has it or a few seconds have passed.
    if (socket->state() != QAbstractSocket::ConnectedState || socket->bytesToWrite() == 0) {
        socket->abort();
        Dispose(socket);
        return;
    }
    closing_.insert(socket);
    auto done = [this, socket] {
        if (closing_.erase(socket) == 0) return;
        socket->abort();
        Dispose(socket);
    };
    QObject::connect(socket, &QTcpSocket::disconnected, this, done);
    QObject::connect(socket, &QTcpSocket::errorOccurred, this, done);
    QTimer::singleShot(kLingerMs, socket, done);
    socket->disconnectFromHost();
}

void QtSocketLayer::Dispose(QTcpSocket* socket) {
    if (in_signal_.count(socket) > 0)
        disposed_.insert(socket);
    else
        socket->deleteLater();
}

std::string QtSocketLayer::RemoteAddress(std::int32_t index) {
    const auto it = sockets_.find(index);
    return it == sockets_.end() ? "" : it->second->peerAddress().toString().toStdString();
}

std::string QtSocketLayer::LocalAddress(std::int32_t index) {
    const auto it = sockets_.find(index);
    return it == sockets_.end() ? "" : it->second->localAddress().toString().toStdString();
}

}  // namespace marlowen::platform
