// marlowen_lobby: the lobby on this machine. Listens on 127.0.0.1:15151, or the address
// MARLOWEN_LOBBY gives (host:port), or --listen host:port, or on --port's port; keeps one
// table per host connection and ends after ten idle minutes without a connection. A
// connection that leaves a frame unfinished for a few seconds (from its connecting, or
// from the frame's first byte) is closed, and so is one that leaves more than a megabyte
// of answers unread. Terms of service from "lobby terms.txt"
// beside it.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <cstdio>
#include <map>

#include "online/address.h"
#include "online/lobby_server.h"
#include "online/wire.h"

namespace {

// How long a connection may take over one frame, its first one included.
constexpr qint64 kFrameMs = 5000;

struct Connection {
    QTcpSocket* socket;
    marlowen::wire::FrameCutter cutter;
    qint64 waiting_since;  // -1 while no frame is unfinished
};

int Refuse(const std::string& message) {
    std::fprintf(stderr, "marlowen_lobby: %s\n", message.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    marlowen::HostPort at{"127.0.0.1", 15151};
    const QString env = qEnvironmentVariable("MARLOWEN_LOBBY");
    if (!env.isEmpty()) {
        const auto a = marlowen::ParseHostPort(env.toStdString());
        if (!a) return Refuse(marlowen::BadHostPortMessage("MARLOWEN_LOBBY", env.toStdString()));
        at = *a;
    }
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string option = argv[i], value = argv[i + 1];
        if (option == "--port") {
            const auto p = marlowen::ParsePort(value);
            if (!p) return Refuse(marlowen::BadPortMessage("--port", value));
            at.port = *p;
        } else if (option == "--listen") {
            const auto a = marlowen::ParseHostPort(value);
            if (!a) return Refuse(marlowen::BadHostPortMessage("--listen", value));
            at = *a;
        }
    }
    const QString host = QString::fromStdString(at.host);
    const QHostAddress address = host.compare("localhost", Qt::CaseInsensitive) == 0
                                     ? QHostAddress(QHostAddress::LocalHost)
                                     : QHostAddress(host);
    if (address.isNull())
        return Refuse("\"" + at.host + "\" is not an address of this machine to listen on.");

    QFile terms_file(QCoreApplication::applicationDirPath() + "/lobby terms.txt");
    std::string terms = "Play fair and be kind at the table.";
    if (terms_file.open(QIODevice::ReadOnly)) terms = terms_file.read(9000).toStdString();
    marlowen::LobbyServer lobby(marlowen::wire::ToWire(terms));

    QTcpServer server;
    if (!server.listen(address, static_cast<quint16>(at.port))) {
        std::fprintf(stderr, "marlowen_lobby: %s:%d cannot be listened on: %s\n", at.host.c_str(),
                     at.port, server.errorString().toLocal8Bit().constData());
        return 1;
    }
    std::map<std::int32_t, Connection> connections;
    std::int32_t next_id = 1;
    QElapsedTimer clock;
    clock.start();
    QTimer idle;
    idle.setSingleShot(true);
    idle.setInterval(10 * 60 * 1000);
    QObject::connect(&idle, &QTimer::timeout, &app, &QCoreApplication::quit);
    idle.start();
    // Closes the connections that have left a frame unfinished too long.
    QTimer sweep;
    sweep.setInterval(1000);
    QObject::connect(&sweep, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        std::vector<QTcpSocket*> late;
        for (const auto& [id, c] : connections)
            if (c.waiting_since >= 0 && now - c.waiting_since > kFrameMs) late.push_back(c.socket);
        for (QTcpSocket* socket : late) socket->abort();
    });
    sweep.start();

    // A connection that lets its answers pile up unread is dropped, so a client that asks
    // and never reads cannot fill the lobby's memory.
    auto send = [&](std::int32_t id, const std::string& msg) {
        const auto it = connections.find(id);
        const auto frame = marlowen::wire::BuildFrame(msg);
        if (it == connections.end() || !frame) return;
        QTcpSocket* socket = it->second.socket;
        if (static_cast<std::size_t>(socket->bytesToWrite()) + frame->size() >
            marlowen::wire::kMaxUnsent) {
            socket->abort();  // its disconnected handler forgets the connection
            return;
        }
        socket->write(frame->data(), static_cast<qint64>(frame->size()));
    };
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        while (server.hasPendingConnections()) {
            QTcpSocket* socket = server.nextPendingConnection();
            const std::int32_t id = next_id++;
            connections[id] = Connection{socket, {}, clock.elapsed()};
            idle.stop();
            lobby.Connected(id, socket->peerAddress().toString().toStdString());
            QObject::connect(socket, &QTcpSocket::readyRead, [&, socket, id] {
                auto it = connections.find(id);
                if (it == connections.end()) return;
                const QByteArray data = socket->readAll();
                if (!it->second.cutter.Append(
                        std::string(data.constData(), static_cast<std::size_t>(data.size())))) {
                    socket->abort();
                    return;
                }
                std::string msg;
                bool whole = false;
                for (;;) {
                    const auto r = it->second.cutter.Next(msg);
                    if (r == marlowen::wire::FrameCutter::Result::kNone) break;
                    if (r == marlowen::wire::FrameCutter::Result::kBroken) {
                        socket->abort();
                        return;
                    }
                    whole = true;
                    for (const auto& [to, reply] : lobby.Message(id, msg)) send(to, reply);
                    // A send may have dropped this very connection.
                    it = connections.find(id);
                    if (it == connections.end()) return;
                }
                Connection& c = it->second;
                // The clock runs from the first byte of a frame that is still unfinished.
                if (c.cutter.Waiting() == 0)
                    c.waiting_since = -1;
                else if (whole || c.waiting_since < 0)
                    c.waiting_since = clock.elapsed();
            });
            QObject::connect(socket, &QTcpSocket::disconnected, [&, socket, id] {
                lobby.Closed(id);
                connections.erase(id);
                socket->deleteLater();
                if (connections.empty()) idle.start();
            });
        }
    });
    return app.exec();
}
