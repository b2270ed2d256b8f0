// marlowen_lobby: the lobby on this machine. Listens on the lobby port (15151, or
// MARLOWEN_LOBBY's port), keeps one table per host connection and ends after ten idle
// minutes without a connection. Terms of service from "lobby terms.txt" beside it.
#include <QCoreApplication>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <cstdio>
#include <map>

#include "online/lobby_server.h"
#include "online/wire.h"

namespace {

struct Connection {
    QTcpSocket* socket;
    marlowen::wire::FrameCutter cutter;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    quint16 port = 15151;
    const QString env = qEnvironmentVariable("MARLOWEN_LOBBY");
    if (!env.isEmpty()) port = static_cast<quint16>(env.section(':', -1).toUInt());
    for (int i = 1; i + 1 < argc; ++i)
        if (QString(argv[i]) == "--port")
            port = static_cast<quint16>(QString(argv[i + 1]).toUInt());

    QFile terms_file(QCoreApplication::applicationDirPath() + "/lobby terms.txt");
    std::string terms = "Play fair and be kind at the table.";
    if (terms_file.open(QIODevice::ReadOnly)) terms = terms_file.read(9000).toStdString();
    marlowen::LobbyServer lobby(marlowen::wire::ToWire(terms));

    QTcpServer server;
    if (!server.listen(QHostAddress::Any, port)) {
        std::fprintf(stderr, "marlowen_lobby: port %u is in use\n", port);
        return 1;
    }
    std::map<std::int32_t, Connection> connections;
    std::int32_t next_id = 1;
    QTimer idle;
    idle.setSingleShot(true);
    idle.setInterval(10 * 60 * 1000);
    QObject::connect(&idle, &QTimer::timeout, &app, &QCoreApplication::quit);
    idle.start();

    auto send = [&](std::int32_t id, const std::string& msg) {
        const auto it = connections.find(id);
        const auto frame = marlowen::wire::BuildFrame(msg);
        if (it != connections.end() && frame)
            it->second.socket->write(frame->data(), static_cast<qint64>(frame->size()));
    };
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        while (server.hasPendingConnections()) {
            QTcpSocket* socket = server.nextPendingConnection();
            const std::int32_t id = next_id++;
            connections[id] = Connection{socket, {}};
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
                for (;;) {
                    const auto r = it->second.cutter.Next(msg);
                    if (r == marlowen::wire::FrameCutter::Result::kNone) break;
                    if (r == marlowen::wire::FrameCutter::Result::kBroken) {
                        socket->abort();
                        return;
                    }
                    for (const auto& [to, reply] : lobby.Message(id, msg)) send(to, reply);
                }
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
