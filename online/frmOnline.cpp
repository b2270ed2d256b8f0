#include "online/frmOnline.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTextEdit>
#include <QVBoxLayout>

#include "base/helpers.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "game/window_helpers_qt.h"
#include "online/frm_online.h"
#include "online/host.h"
#include "online/senders.h"
#include "online/session.h"
#include "online/state.h"
#include "online/transport.h"
#include "online/wire.h"
#include "platform/qt/online_sockets_qt.h"
#include "table/window/frmCrapTable.h"
#include "ui/dialog_drawing_qt.h"
#include "ui/message.h"

namespace marlowen {

namespace {

frmOnline* g_online = nullptr;

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// The lobby address is this machine's: the window may start the lobby program.
bool LobbyIsLocal() {
    const QHostAddress a(Q(LobbyHost));
    return LobbyHost == "localhost" || a.isLoopback();
}

}  // namespace

void ReadOnlineSettings() {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QSettings s(dir + "/online.ini", QSettings::IniFormat);
    const QString lobby =
        s.value("Lobby", Q(LobbyHost + ":" + std::to_string(LobbyPort))).toString();
    QString table = s.value("TablePort", TablePort).toString();
    SiteLink = s.value("SiteLink", Q(SiteLink)).toString().toStdString();
    FilesLink = s.value("FilesLink", Q(FilesLink)).toString().toStdString();
    QString address = lobby;
    if (qEnvironmentVariableIsSet("MARLOWEN_LOBBY"))
        address = qEnvironmentVariable("MARLOWEN_LOBBY");
    if (qEnvironmentVariableIsSet("MARLOWEN_TABLE_PORT"))
        table = qEnvironmentVariable("MARLOWEN_TABLE_PORT");
    const int colon = static_cast<int>(address.lastIndexOf(':'));
    if (colon > 0) {
        const auto port = wire::Whole(address.mid(colon + 1).toStdString(), 1, 65535);
        if (port) {
            LobbyHost = address.left(colon).toStdString();
            LobbyPort = static_cast<std::int32_t>(*port);
        }
    }
    if (const auto port = wire::Whole(table.toStdString(), 1, 65535))
        TablePort = static_cast<std::int32_t>(*port);
    if (!IsWebLinkText(SiteLink)) SiteLink.clear();
    if (!IsWebLinkText(FilesLink)) FilesLink.clear();
}

frmOnline::frmOnline(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName("frmOnline");
    setWindowTitle("<disconnected>");
    auto* top = new QVBoxLayout(this);

    auto* bar = new QHBoxLayout;
    cmdPit = new QPushButton("Marlowen &Pit", this);
    cmdPit->setObjectName("cmdPit");
    cmdPit->setToolTip("The tables of the lobby. Ctrl+click to join a table by its address.");
    cmdTerms = new QPushButton("&Terms", this);
    cmdConnect = new QPushButton("&Host", this);
    cmdConnect->setObjectName("cmdConnect");
    cmdJoin = new QPushButton("&Join", this);
    cmdJoin->setObjectName("cmdJoin");
    cmdPlay = new QPushButton("P&lay", this);
    cmdPlay->setObjectName("cmdPlay");
    for (QPushButton* b : {cmdPit, cmdTerms, cmdConnect, cmdJoin, cmdPlay}) bar->addWidget(b);
    top->addLayout(bar);

    lblLobby = new QLabel(this);
    lblLobby->setWordWrap(true);
    top->addWidget(lblLobby);
    picTables = new QListWidget(this);
    picTables->setObjectName("picTables");
    top->addWidget(picTables, 2);

    picHostSettings = new QWidget(this);
    auto* grid = new QGridLayout(picHostSettings);
    txtGameName = new QLineEdit(picHostSettings);
    txtHostName = new QLineEdit(picHostSettings);
    txtPassword = new QLineEdit(picHostSettings);
    txtPassword->setEchoMode(QLineEdit::Password);
    txtMinBuyin = new QLineEdit(picHostSettings);
    txtMaxBuyin = new QLineEdit(picHostSettings);
    lblRuntime = new QLabel("0:00", picHostSettings);
    lstClients = new QListWidget(picHostSettings);
    lstClients->setObjectName("lstClients");
    const std::pair<const char*, QWidget*> rows[] = {
        {"Game name:", txtGameName},  {"Host name:", txtHostName},  {"Password:", txtPassword},
        {"Min buy-in:", txtMinBuyin}, {"Max buy-in:", txtMaxBuyin}, {"Table time:", lblRuntime}};
    int row = 0;
    for (const auto& [label, w] : rows) {
        grid->addWidget(new QLabel(label, picHostSettings), row, 0);
        grid->addWidget(w, row++, 1);
    }
    grid->addWidget(lstClients, row, 0, 1, 2);
    for (QLineEdit* e : {txtGameName, txtHostName, txtPassword}) e->setMaxLength(40);
    top->addWidget(picHostSettings, 2);

    picChat = new QTextEdit(this);
    picChat->setObjectName("picChat");
    picChat->setReadOnly(true);
    top->addWidget(picChat, 3);
    txtChatOut = new QLineEdit(this);
    txtChatOut->setObjectName("txtChatOut");
    txtChatOut->setMaxLength(static_cast<int>(kMaxChatLine));
    top->addWidget(txtChatOut);

    connect(cmdPit, &QPushButton::clicked, this, [this] { cmdPit_Click(); });
    connect(cmdTerms, &QPushButton::clicked, this, [] { SendMsg(kLobbySocket, "~503"); });
    connect(cmdConnect, &QPushButton::clicked, this, [this] { cmdConnect_Click(); });
    connect(cmdJoin, &QPushButton::clicked, this, [this] { cmdJoin_Click(); });
    connect(cmdPlay, &QPushButton::clicked, this, [] { mnuPlay_Click(); });
    connect(picTables, &QListWidget::itemActivated, this, [this] { JoinSelected(); });
    connect(txtChatOut, &QLineEdit::returnPressed, this, [this] {
        const std::string text = txtChatOut->text().toStdString();
        txtChatOut->clear();
        SendChatLine(text);
    });
    for (QLineEdit* e : {txtGameName, txtHostName, txtPassword, txtMinBuyin, txtMaxBuyin})
        connect(e, &QLineEdit::editingFinished, this, [this] { StoreHostSettings(); });

    tmrCountdown.setInterval(1000);
    connect(&tmrCountdown, &QTimer::timeout, this, [this] {
        CountdownTick();
        if (!CountdownTicking) tmrCountdown.stop();
    });
    tmrOnline.setInterval(30000);
    connect(&tmrOnline, &QTimer::timeout, this, [] { OnlineTimerTick(); });

    sockets_ = std::make_unique<platform::QtSocketLayer>();
    InstallSocketLayer(sockets_.get());
    g_online = this;
    OnlineWindowOpen = true;
    GameChanged = true;
    ResetOnlineSession();
    txtGameName->setText(Q(OnlineGameName));
    txtHostName->setText(Q(OnlineHostName));
    txtPassword->setText(Q(TablePassword));
    txtMinBuyin->setText(Q(wire::Number(MinBuyIn)));
    txtMaxBuyin->setText(Q(wire::Number(MaxBuyIn)));
    if (OnlineWindowWidth > 0 && OnlineWindowHeight > 0)
        PlaceForm(this, 0, owner, OnlineWindowLeft, OnlineWindowTop, OnlineWindowWidth,
                  OnlineWindowHeight);
    else
        PlaceForm(this, 2, owner, 0, 0, 4100 * 2, 8100);
    RegisterForm();
    tmrOnline.start();
    Refresh();
    Connect2LobbyStartingIt();
}

frmOnline::~frmOnline() {
    UnregisterForm();
    InstallSocketLayer(nullptr);
    OnlineWindowOpen = false;
    if (g_online == this) g_online = nullptr;
}

frmOnline* frmOnline::Existing() {
    return g_online;
}

void frmOnline::Show() {
    if (g_online == nullptr) {
        // One copy per program folder online: two would share restore.crp.
        auto lock = std::make_unique<QLockFile>(Q(AppPath + "online.lock"));
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0)) {
            MsgTitle = "Online connection";
            MsgText =
                "Another copy of the program from this folder is online.\r\rClose its online "
                "window first.";
            MsgHelpId = 1005;
            MsgStyleFlags = MsgStyle::ButtonOk | MsgStyle::IconStop | MsgStyle::CenteredText;
            ShowMessage(1);
            return;
        }
        ReadOnlineSettings();
        auto* w = new frmOnline(frmCrapTable::Instance());
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->lock_ = std::move(lock);
    }
    g_online->showNormal();
    g_online->raise();
    g_online->activateWindow();
}

void frmOnline::Connect2LobbyStartingIt() {
    if (LobbyIsLocal()) {
        // A bounded look on this machine: nothing there, start the lobby program.
        QTcpSocket probe;
        probe.connectToHost(Q(LobbyHost), static_cast<quint16>(LobbyPort));
        if (!probe.waitForConnected(500)) {
            const QString program = QDir(Q(AppPath)).filePath("marlowen_lobby");
            QStringList args{"--port", QString::number(LobbyPort)};
            QProcess::startDetached(program, args, Q(AppPath));
            QTimer::singleShot(1000, this, [] { Connect2Lobby(); });
            return;
        }
        probe.abort();
    }
    Connect2Lobby();
}

void frmOnline::cmdPit_Click() {
    if (QGuiApplication::keyboardModifiers() & Qt::ControlModifier) {
        MsgTitle = "Direct connection";
        MsgText = "The table's address (host or host:port):";
        MsgInput = LastTableAddress;
        MsgHelpId = 1005;
        MsgStyleFlags = MsgStyle::ButtonOk | MsgStyle::ButtonCancel | MsgStyle::InputBox |
                        MsgStyle::WideInput | MsgStyle::IconQuestion | MsgStyle::CenteredText;
        ShowMessage(1, this);
        if (MsgResult == MsgResultCode::Ok && !TrimBlanks(MsgInput).empty()) JoinTable(MsgInput);
        return;
    }
    SendMsg(kLobbySocket, "~501");
}

void frmOnline::cmdConnect_Click() {
    DismissMessageBox();
    if (ConnectCaption == "&Host") {
        StoreHostSettings();
        EnterHostMode();
    } else if (ConnectCaption == "&Open table") {
        StoreHostSettings();
        OpenTable();
    } else {
        CloseTable();
    }
    Refresh();
}

void frmOnline::cmdJoin_Click() {
    if (OnlineRole == 1 || ClientHosting == -1) {
        if (JoinCaption == "&Lockout bets")
            LockoutBets();
        else
            AcceptBets();
    } else {
        JoinSelected();
    }
    Refresh();
}

void frmOnline::JoinSelected() {
    const int row = picTables->currentRow();
    if (row < 0 || row >= static_cast<int>(LobbyTables.size())) return;
    auto& t = LobbyTables[static_cast<std::size_t>(row)];
    if (t.Status != "Open") return;
    t.Connecting = true;
    JoinTable(t.Address);
}

void frmOnline::StoreHostSettings() {
    const auto field = [](QLineEdit* e, std::size_t max) {
        std::string s = e->text().toStdString().substr(0, max);
        return wire::FieldSafe(s) ? s : std::string();
    };
    if (OnlineRole == 3) return;
    OnlineGameName = field(txtGameName, 40);
    OnlineHostName = field(txtHostName, 40);
    TablePassword = field(txtPassword, 40);
    const Money limit = Money::Units(9'999'999);
    if (const auto v = wire::Amount(TrimBlanks(txtMinBuyin->text().toStdString()), -limit, limit))
        MinBuyIn = *v;
    if (const auto v = wire::Amount(TrimBlanks(txtMaxBuyin->text().toStdString()), -limit, limit))
        MaxBuyIn = *v;
    SendTable2Central();
}

void frmOnline::Refresh() {
    setWindowTitle(Q(OnlineCaption));
    lblLobby->setText(Q(LobbyCaption).replace('\r', '\n'));
    cmdPit->setVisible(LobbyButtonsShown && OnlineRole != 1 && OnlineState < 3);
    cmdTerms->setVisible(LobbyButtonsShown && OnlineRole != 1 && OnlineState < 3);
    cmdConnect->setText(Q(ConnectCaption));
    cmdConnect->setVisible(OnlineRole == 1 || OnlineState < 3);
    cmdJoin->setText(Q(JoinCaption));
    cmdJoin->setVisible(OnlineRole == 1 ? ConnectCaption == "&Close table"
                                        : OnlineState == 2 || ClientHosting == -1);
    cmdPlay->setVisible(OnlineRole == 3 && OnlineState >= 4 && OwnSeat == 0);
    picTables->setVisible(TableListShown && OnlineRole != 1 && OnlineState <= 2);
    picHostSettings->setVisible(HostPanelShown);
    txtChatOut->setEnabled(ChatInputEnabled);
    const int row = picTables->currentRow();
    picTables->clear();
    for (const auto& t : LobbyTables) {
        std::string players;
        for (const auto& n : t.Names)
            if (!n.empty()) players += (players.empty() ? "" : ", ") + n;
        picTables->addItem(Q(t.GameName + "  (" + t.HostName + ")  " + t.Status + "  bets " +
                             t.MinBet + "-" + t.MaxBet + "  odds " + t.Odds +
                             (t.Password ? "  password" : "") +
                             (players.empty() ? "" : "  players: " + players)));
    }
    if (row >= 0 && row < picTables->count())
        picTables->setCurrentRow(row);
    else if (picTables->count() > 0)
        picTables->setCurrentRow(0);
    lstClients->clear();
    for (std::size_t i = 1; i < OnlineClients.size(); ++i) {
        const auto& r = OnlineClients[i];
        if (r.Name.empty() && r.Socket == 0) continue;
        const std::string where = i <= 8 ? RailPositionName(static_cast<std::int32_t>(i))
                                         : std::string(r.Kind == 'W' ? "wait list" : "observer");
        lstClients->addItem(Q(where + "  " + r.Name + (r.Socket == -1 ? "  (here)" : "")));
    }
    const int minutes = static_cast<int>(TableRunMinutes);
    lblRuntime->setText(QString("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QChar('0')));
    if (CountdownTicking && !tmrCountdown.isActive()) tmrCountdown.start();
    if (!CountdownTicking) tmrCountdown.stop();
}

void frmOnline::PaintChat() {
    QString html;
    for (const auto& line : ChatLines) {
        const auto mark = line.find('\x01');
        const QString name =
            Q(mark == std::string::npos ? "" : line.substr(0, mark)).toHtmlEscaped();
        const QString text =
            Q(mark == std::string::npos ? line : line.substr(mark + 1)).toHtmlEscaped();
        html += "<b>" + name + "</b>" + text + "<br>";
    }
    picChat->setHtml(html);
    picChat->moveCursor(QTextCursor::End);
}

void frmOnline::SetJoinCaption(const QString& caption) {
    cmdJoin->setText(caption);
}

void frmOnline::StorePlace() {
    const QRectF r = OuterTwips(*this);
    OnlineWindowLeft = static_cast<std::int32_t>(r.left());
    OnlineWindowTop = static_cast<std::int32_t>(r.top());
    OnlineWindowWidth = static_cast<std::int32_t>(r.width());
    OnlineWindowHeight = static_cast<std::int32_t>(r.height());
    GameChanged = true;
}

void frmOnline::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible()) StorePlace();
}

void frmOnline::closeEvent(QCloseEvent* event) {
    StorePlace();
    if (!OnlineQueryUnload()) {
        event->ignore();
        return;
    }
    tmrCountdown.stop();
    tmrOnline.stop();
    OnlineWindowOpen = false;
    GameChanged = true;
    UnregisterForm();
    event->accept();
}

}  // namespace marlowen
