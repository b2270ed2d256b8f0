#pragma once
// The lobby program as a second process on a free loopback port, and a peer speaking
// literal frames to it (or to a table). Every wait is bounded.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <string>
#include <vector>

#include "online/wire.h"

namespace marlowen::testing {

// How long a wait for another process or for the network may last: it ends as soon as what
// it waits for happens, so only a failing test waits this long, and a loaded machine (a
// sanitized lobby starting beside a busy build) still passes.
constexpr int kRealWaitMs = 60000;

inline quint16 FreePort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
    return probe.serverPort();
}

// marlowen_lobby listening on 127.0.0.1 at `port`, up once Start returns true.
class LobbyProcess {
  public:
    ~LobbyProcess() { Stop(); }
    bool Start(quint16 port) {
        port_ = port;
        process_.start(QCoreApplication::applicationDirPath() + "/marlowen_lobby",
                       {"--listen", "127.0.0.1:" + QString::number(port)});
        if (!process_.waitForStarted(kRealWaitMs)) return false;
        QTcpSocket up;
        return QTest::qWaitFor(
            [&] {
                up.abort();
                up.connectToHost("127.0.0.1", port_);
                return up.waitForConnected(200);
            },
            kRealWaitMs);
    }
    void Stop() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.kill();
        process_.waitForFinished(kRealWaitMs);
    }

  private:
    QProcess process_;
    quint16 port_ = 0;
};

class Peer {
  public:
    // Connects from `from` (any loopback address of this machine) when it is given.
    bool Connect(const QString& host, quint16 port, const QString& from = {}) {
        if (!from.isEmpty() && !socket_.bind(QHostAddress(from))) return false;
        socket_.connectToHost(host, port);
        return socket_.waitForConnected(kRealWaitMs);
    }
    void Send(const std::string& msg) {
        const auto frame = *wire::BuildFrame(msg);
        Write(frame);
    }
    void Write(const std::string& bytes) {
        socket_.write(bytes.data(), static_cast<qint64>(bytes.size()));
        socket_.flush();
    }
    // The first message from now on that starts with `code` (empty when none comes).
    std::string Await(const std::string& code) {
        std::string found;
        (void)QTest::qWaitFor(
            [&] {
                const QByteArray data = socket_.readAll();
                cutter_.Append(
                    std::string(data.constData(), static_cast<std::size_t>(data.size())));
                std::string msg;
                while (found.empty() && cutter_.Next(msg) == wire::FrameCutter::Result::kMessage)
                    if (msg.rfind(code, 0) == 0) found = msg;
                return !found.empty();
            },
            kRealWaitMs);
        return found;
    }
    bool Connected() const { return socket_.state() == QAbstractSocket::ConnectedState; }

  private:
    QTcpSocket socket_;
    wire::FrameCutter cutter_;
};

}  // namespace marlowen::testing
