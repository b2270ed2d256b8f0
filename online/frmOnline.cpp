/*
 * Builds and runs the online window, which shows the lobby's table list, the terms, the host's
 * settings, the client list and the chat. The state lives in shared variables such as OnlineRole,
 * OnlineState, LobbyTables and OnlineClients; handlers here pass the user's input to functions
 * that work on that state or send to the lobby, and Refresh paints the widgets from it again. Show
 * reads the settings before it makes a window. The constructor then needs a fixed order: widgets,
 * connections, socket layer, registration, session, and last the lobby connection.
 */
#include "online/frmOnline.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/helpers.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "game/window_helpers_qt.h"
#include "online/address.h"
#include "online/chat_view_qt.h"
#include "online/client_menus.h"
#include "online/frm_online.h"
#include "online/host.h"
#include "online/host_panel.h"
#include "online/senders.h"
#include "online/session.h"
#include "online/state.h"
#include "online/transport.h"
#include "online/wire.h"
#include "platform/help_topics.h"
#include "platform/qt/online_sockets_qt.h"
#include "platform/qt/qt_platform.h"
#include "table/window/table_window_qt.h"
#include "ui/dialog_drawing_qt.h"
#include "ui/file_request.h"
#include "ui/language.h"
#include "ui/message.h"
#include "ui/shown_windows_qt.h"

namespace marlowen {

namespace {

// Program strings are taken as UTF-8 here, and toStdString gives UTF-8 back, so a length measured
// on them counts bytes, not letters.
QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// A text from the lobby, one line a row: the lobby's terms come from a file its keeper
// wrote with any editor, so CR LF, LF and CR each end a line.
QString OnScreenLines(const std::string& text) {
    // A plain newline is what a text edit gives back from toPlainText, so Refresh can compare the
    // result with the shown terms and leave an unchanged text alone.
    QStringList rows;
    for (const std::string& line : TextLines(text)) rows << Q(line);
    return rows.join('\n');
}

// The lobby address is this machine's: the window may start the lobby program.
bool LobbyIsLocal() {
    const QHostAddress a(Q(LobbyHost));
    return LobbyHost == "localhost" || a.isLoopback();
}

}  // namespace

// Collects the raw texts of the ini file and the environment and leaves checking them to
// ApplyOnlineAddresses. The result is the text of the problems found, and Show takes an empty one
// to mean that there is nothing to report.
std::string ReadOnlineSettings() {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QSettings s(dir + "/online.ini", QSettings::IniFormat);
    OnlineSettingsText text;
    text.ini_lobby = s.value("Lobby").toString().toStdString();
    text.ini_table_port = s.value("TablePort").toString().toStdString();
    // The present value serves as the default, so a file without the key leaves the link as the
    // program has it.
    SiteLink = s.value("SiteLink", Q(SiteLink)).toString().toStdString();
    FilesLink = s.value("FilesLink", Q(FilesLink)).toString().toStdString();
    // A variable that is not set leaves its field untouched, so ApplyOnlineAddresses sees the
    // field as it was created.
    if (qEnvironmentVariableIsSet("MARLOWEN_LOBBY"))
        text.env_lobby = qEnvironmentVariable("MARLOWEN_LOBBY").toStdString();
    if (qEnvironmentVariableIsSet("MARLOWEN_TABLE_PORT"))
        text.env_table_port = qEnvironmentVariable("MARLOWEN_TABLE_PORT").toStdString();
    const std::string problems = ApplyOnlineAddresses(text);
    // A link that does not pass is dropped without a message, since the problems text is already
    // complete at this point.
    if (!IsWebLinkText(SiteLink)) SiteLink.clear();
    if (!IsWebLinkText(FilesLink)) FilesLink.clear();
    return problems;
}

// Qt::Window gives the widget a frame of its own although it has an owner; the owner still deletes
// it when it is itself destroyed. The set-up calls near the end write into the widgets, so these
// must all exist by then.
frmOnline::frmOnline(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName("frmOnline");
    setWindowTitle("<disconnected>");
    auto* outer = new QHBoxLayout(this);
    auto* top = new QVBoxLayout;
    // The left column gets three parts of the width and the host panel, added further down, two.
    // While the panel is hidden the column takes all of it.
    outer->addLayout(top, 3);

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

    // Text and buttons are children of this widget, so Refresh shows or hides the whole question
    // with one call.
    picTerms = new QWidget(this);
    picTerms->setObjectName("picTerms");
    auto* terms = new QVBoxLayout(picTerms);
    txtTerms = new QTextEdit(picTerms);
    txtTerms->setReadOnly(true);
    terms->addWidget(txtTerms);
    auto* agree = new QHBoxLayout;
    cmdYesAgree = new QPushButton("&Yes", picTerms);
    cmdYesAgree->setObjectName("cmdYesAgree");
    cmdNoAgree = new QPushButton("&No", picTerms);
    cmdNoAgree->setObjectName("cmdNoAgree");
    agree->addStretch();
    agree->addWidget(cmdYesAgree);
    agree->addWidget(cmdNoAgree);
    agree->addStretch();
    terms->addLayout(agree);
    top->addWidget(picTerms, 2);

    picHostSettings = new QWidget(this);
    picHostSettings->setObjectName("picHostSettings");
    BuildHostPanel(picHostSettings);

    picChat = new ChatView(this);
    picChat->setObjectName("picChat");
    top->addWidget(picChat, 3);
    txtChatOut = new QPlainTextEdit(this);
    txtChatOut->setObjectName("txtChatOut");
    txtChatOut->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next widget instead of typing a tab character into the chat line.
    txtChatOut->setTabChangesFocus(true);
    txtChatOut->installEventFilter(this);
    top->addWidget(txtChatOut);
    outer->addWidget(picHostSettings, 2);
    BuildMenus();
    BuildMenuBar(outer);

    connect(cmdPit, &QPushButton::clicked, this, [this] { cmdPit_Click(); });
    // The click only asks for the terms; they come on screen when a Refresh finds TermsShown set.
    connect(cmdTerms, &QPushButton::clicked, this,
            [] { SendMsg(kLobbySocket, Code(OnlineMsg::TermsRequest)); });
    connect(cmdConnect, &QPushButton::clicked, this, [this] { cmdConnect_Click(); });
    connect(cmdJoin, &QPushButton::clicked, this, [this] { cmdJoin_Click(); });
    connect(cmdPlay, &QPushButton::clicked, this, [] { mnuPlay_Click(); });
    connect(picTables, &QListWidget::itemActivated, this, [this] { JoinSelected(); });
    // The setPlainText below raises textChanged again. That second call finds the text within the
    // limit and returns at once, so the nesting ends there.
    connect(txtChatOut, &QPlainTextEdit::textChanged, this, [this] {
        // No longer than a line the host passes on.
        if (txtChatOut->toPlainText().toUtf8().size() <= static_cast<qsizetype>(kMaxChatLine))
            return;
        // The limit counts UTF-8 bytes while chop takes off UTF-16 units, so the size is measured
        // again after each cut: an "é" frees two bytes, an "a" one.
        QString t = txtChatOut->toPlainText();
        while (t.toUtf8().size() > static_cast<qsizetype>(kMaxChatLine)) t.chop(1);
        txtChatOut->setPlainText(t);
        // setPlainText puts the cursor at the start, and without this the next key would type in
        // front of the line.
        txtChatOut->moveCursor(QTextCursor::End);
    });
    connect(cmdYesAgree, &QPushButton::clicked, this, [this] {
        // The answer travels as text, "-1" for yes and "0" for no in the handler below. Both hide
        // the terms at once, without waiting for a reply.
        SendMsg(kLobbySocket, Msg(OnlineMsg::TermsAnswer, "-1"));
        TermsShown = false;
        Refresh();
    });
    connect(cmdNoAgree, &QPushButton::clicked, this, [this] {
        SendMsg(kLobbySocket, Msg(OnlineMsg::TermsAnswer, "0"));
        TermsShown = false;
        Refresh();
    });
    picChat->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(picChat, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { OpenChatMenu(picChat->mapToGlobal(p)); });
    WireHostPanel();

    tmrCountdown.setInterval(1000);
    // CountdownTick may end the countdown itself, and the timer then stops here. Refresh starts it
    // again when it finds CountdownTicking set.
    connect(&tmrCountdown, &QTimer::timeout, this, [this] {
        CountdownTick();
        if (!CountdownTicking) tmrCountdown.stop();
    });
    tmrOnline.setInterval(30000);
    connect(&tmrOnline, &QTimer::timeout, this, [] { OnlineTimerTick(); });
    tmrAdmission.setInterval(1000);
    connect(&tmrAdmission, &QTimer::timeout, this, [] { AdmissionTick(); });

    // The window owns the layer and the rest of the program gets a bare pointer to it. It has to
    // be in place before the session set-up and the lobby connection below.
    sockets_ = std::make_unique<platform::QtSocketLayer>();
    InstallSocketLayer(sockets_.get());
    // Registered first: the set-up below finds the window by its class.
    RegisterForm();
    OnlineWindowOpen = true;
    GameChanged = true;
    ResetOnlineSession();
    ResetHostLimits();
    // A name of blanks only counts as missing. The defaults must be set before ShowPanelValues
    // copies the names into the boxes.
    if (TrimBlanks(OnlineGameName).empty()) OnlineGameName = "Marlowen Online";
    if (TrimBlanks(OnlineHostName).empty()) OnlineHostName = "Host";
    ShowPanelValues();
    ApplyChatFont();
    PlaceAtKeptPlace();
    tmrOnline.start();
    tmrAdmission.start();
    Refresh();
    // Comes last because it may start connecting at once. With a local lobby it can also hold up
    // the constructor for as long as its probe waits.
    Connect2LobbyStartingIt();
}

// The layer is withdrawn while sockets_ still exists: members are destroyed after this body has
// run, and the shared pointer would otherwise point to a freed object.
frmOnline::~frmOnline() {
    UnregisterForm();
    InstallSocketLayer(nullptr);
    OnlineWindowOpen = false;
}

frmOnline* frmOnline::Existing() {
    return OpenWindowOf<frmOnline>();
}

// An open window is just brought forward. The settings are read on this path only when a new
// window is made, so a changed online.ini takes effect here after the window has been closed and
// opened again.
void frmOnline::Show() {
    frmOnline* w = Existing();
    if (w == nullptr) {
        const std::string problems = ReadOnlineSettings();
        // Problems do not stop the window from opening. The message names the address and ports
        // now in force, so the user can see what will be used in place of a rejected entry.
        if (!problems.empty()) {
            MsgTitle = "Online settings";
            MsgText = problems + "\r\rThe lobby is at " + LobbyHost + ":" +
                      std::to_string(LobbyPort) + ", the table port " + std::to_string(TablePort) +
                      ".";
            MsgHelpId = help::kOnline;
            MsgStyleFlags = MsgStyle::ButtonOk | MsgStyle::IconAlert | MsgStyle::CenteredText;
            ShowMessage(1);
        }
        w = new frmOnline(TableWindow());
        // An accepted close destroys the window, so a pointer to it must not be kept beyond that;
        // Existing finds the present one.
        w->setAttribute(Qt::WA_DeleteOnClose);
    }
    // showNormal also brings back a minimized window, which raise alone would leave minimized.
    w->showNormal();
    w->raise();
    w->activateWindow();
}

void frmOnline::Connect2LobbyStartingIt() {
    if (LobbyIsLocal()) {
        // A bounded look on this machine: nothing there, start the lobby program.
        QTcpSocket probe;
        probe.connectToHost(Q(LobbyHost), static_cast<quint16>(LobbyPort));
        // Waits half a second at most, during which the window does not react. A refused
        // connection ends the wait sooner.
        if (!probe.waitForConnected(500)) {
            const QString program = QDir(Q(AppPath)).filePath("marlowen_lobby");
            // It listens on the lobby's own address, not on every interface.
            const QString host =
                LobbyHost.find(':') == std::string::npos ? Q(LobbyHost) : "[" + Q(LobbyHost) + "]";
            QStringList args{"--listen", host + ":" + QString::number(LobbyPort)};
            // Started detached, the lobby is no child of this program and runs on after it ends.
            QProcess::startDetached(program, args, Q(AppPath));
            // The new process gets a second to begin listening. With the window as the timer's
            // context, the call is dropped if the window is destroyed before then.
            QTimer::singleShot(1000, this, [] { Connect2Lobby(); });
            return;
        }
        // The probe has only shown that something listens there; Connect2Lobby makes its own
        // connection.
        probe.abort();
    }
    Connect2Lobby();
}

// A plain click asks the lobby for its list. With Ctrl held the user types an address, and the
// join goes straight to that table without a row of the list.
void frmOnline::cmdPit_Click() {
    if (QGuiApplication::keyboardModifiers() & Qt::ControlModifier) {
        // The message box works through shared variables: title, text, help and flags are set
        // before ShowMessage, and the answer is read from MsgResult and MsgInput straight after
        // it, before another box can overwrite them.
        MsgTitle = "Direct connection";
        MsgText = "The table's address (host or host:port):";
        MsgInput = LastTableAddress;
        MsgHelpId = help::kOnline;
        MsgStyleFlags = MsgStyle::ButtonOk | MsgStyle::ButtonCancel | MsgStyle::InputBox |
                        MsgStyle::WideInput | MsgStyle::IconQuestion | MsgStyle::CenteredText;
        ShowMessage(1, this);
        // A blank address counts as a cancel. Trimming serves this test alone; the address is
        // passed on as typed.
        if (MsgResult == MsgResultCode::Ok && !TrimBlanks(MsgInput).empty())
            JoinWithNewChat(MsgInput);
        return;
    }
    SendMsg(kLobbySocket, Code(OnlineMsg::TableListRequest));
}

// One button does three jobs, and the caption kept in ConnectCaption picks which. The strings
// compared here must match those assigned to it, ampersand included: a reworded "&Open table"
// would fall through to CloseTable.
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

// With OnlineRole 1 or ClientHosting -1 the button handles the bets, and JoinCaption tells whether
// it locks them out or accepts them again. In other cases it joins the selected table.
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

// Refresh adds the rows in the order of LobbyTables, so the row number is also the index. The
// check covers both no selection, which is -1, and a LobbyTables that has become shorter since the
// list was painted.
void frmOnline::JoinSelected() {
    const int row = picTables->currentRow();
    if (row < 0 || row >= static_cast<int>(LobbyTables.size())) return;
    auto& t = LobbyTables[static_cast<std::size_t>(row)];
    // Just the exact text "Open" lets the join through; any other status gets the message.
    if (t.Status != "Open") {
        MsgTitle = "Pit";
        MsgText = "The selected table is closed.";
        MsgHelpId = help::kOnline;
        MsgStyleFlags = MsgStyle::ButtonOk | MsgStyle::IconStop | MsgStyle::CenteredText;
        ShowMessage(1, this);
        return;
    }
    // The mark is taken off all entries first, so that at most one table carries Connecting.
    for (auto& other : LobbyTables) other.Connecting = false;
    t.Connecting = true;
    JoinWithNewChat(t.Address);
}

// Both ways of joining come through here. The old chat is cleared and painted before JoinTable
// runs, so lines of the new table start in an empty view.
void frmOnline::JoinWithNewChat(const std::string& address) {
    ChatLines.clear();
    PaintChat();
    JoinTable(address);
}

// Takes every box into the settings before the table opens; nothing is sent, since the
// opening announces the whole table.
void frmOnline::StoreHostSettings() {
    // With role 3 the boxes are not taken over and the settings stay as they are.
    if (OnlineRole == 3) return;
    // The role is set aside while the values are applied and put back below. A return added in
    // between would leave the program with role 0.
    const int h = OnlineRole;
    OnlineRole = 0;  // applied silently
    ApplyTableNames(txtGameName->text().toStdString(), txtHostName->text().toStdString());
    PasswordChanged(txtPassword->text().toStdString());
    PasswordEdited = false;
    std::string min_text = txtMinBuyin->text().toStdString();
    std::string max_text = txtMaxBuyin->text().toStdString();
    // The minimum is settled first, then the maximum, and both calls get both texts, so the second
    // works on what the first left in them.
    BuyInBoxLeft(false, min_text, max_text, false);
    BuyInBoxLeft(true, min_text, max_text, false);
    NotesApplied(txtNotes->toPlainText().toStdString(), false);
    OnlineRole = h;
    // All boxes are stored now. With the mark down, leaving a box later does not apply the same
    // text again as a fresh edit.
    SettingEdited = false;
    // Shows the values as they were accepted, which can differ from what was typed.
    ShowPanelValues();
}

// The variable row counts the grid lines while they are filled, so each block goes on where the
// one before it ended, and a line added in between moves the rest down by itself.
void frmOnline::BuildHostPanel(QWidget* panel) {
    auto* grid = new QGridLayout(panel);
    const auto box = [panel](const char* name, int length) {
        auto* e = new QLineEdit(panel);
        e->setObjectName(name);
        e->setMaxLength(length);
        return e;
    };
    txtGameName = box("txtGameName", 20);
    txtHostName = box("txtHostName", 20);
    txtPassword = box("txtPassword", 40);
    txtPassword->setEchoMode(QLineEdit::Password);
    // Twelve characters leave room for the nine of "unlimited" and up to three more, so a digit
    // typed next to the word still gets in and BuyInEdited can take the word out.
    txtMinBuyin = box("txtMinBuyin", 12);
    txtMaxBuyin = box("txtMaxBuyin", 12);
    txtLockoutDelay = box("txtLockoutDelay", 2);
    txtRollDelay = box("txtRollDelay", 2);
    txtMaxPlayers = box("txtMaxPlayers", 1);
    txtMaxWaitList = box("txtMaxWaitList", 2);
    txtMaxObservers = box("txtMaxObservers", 2);
    // Both patterns also match an empty text. That matters beyond typing: a box with a validator
    // raises editingFinished only for an acceptable text, so an emptied limit box still reaches
    // LimitLeft when it is left.
    const QRegularExpression digits2("\\d{0,2}"), digit1("\\d?");
    for (QLineEdit* e : {txtLockoutDelay, txtRollDelay, txtMaxWaitList, txtMaxObservers})
        e->setValidator(new QRegularExpressionValidator(digits2, e));
    txtMaxPlayers->setValidator(new QRegularExpressionValidator(digit1, txtMaxPlayers));
    for (QLineEdit* e : {txtMinBuyin, txtMaxBuyin}) e->installEventFilter(this);
    lblRuntime = new QLabel("0:00", panel);
    lblRuntime->setObjectName("lblRuntime");
    const auto label = [panel](const char* text) { return new QLabel(text, panel); };
    int row = 0;
    const std::pair<const char*, QWidget*> fields[] = {{"Game name", txtGameName},
                                                       {"Host name", txtHostName},
                                                       {"Password", txtPassword},
                                                       {"Min buy-in", txtMinBuyin},
                                                       {"Max buy-in", txtMaxBuyin}};
    for (const auto& [text, w] : fields) {
        grid->addWidget(label(text), row, 0);
        grid->addWidget(w, row++, 1, 1, 3);
    }
    const std::pair<const char*, QLineEdit*> delays[] = {
        {"Countdown to lockout", txtLockoutDelay}, {"Roll delay after lockout", txtRollDelay}};
    for (const auto& [text, w] : delays) {
        grid->addWidget(label(text), row, 0);
        grid->addWidget(w, row, 1);
        grid->addWidget(label("sec"), row++, 2);
    }
    grid->addWidget(label("Max"), row, 1);
    grid->addWidget(label(""), row++, 2);
    lblNumPlayers = new QLabel("0", panel);
    lblNumWaitList = new QLabel("0", panel);
    lblNumObservers = new QLabel("0", panel);
    lblTotalClients = new QLabel("0", panel);
    lblTotalMaxClients = new QLabel("0", panel);
    lblTotalMaxClients->setObjectName("lblTotalMaxClients");
    const std::tuple<const char*, QWidget*, QLabel*> limits[] = {
        {"Players", txtMaxPlayers, lblNumPlayers},
        {"Wait list", txtMaxWaitList, lblNumWaitList},
        {"Observers", txtMaxObservers, lblNumObservers},
        {"Total", lblTotalMaxClients, lblTotalClients}};
    for (const auto& [text, max, count] : limits) {
        grid->addWidget(label(text), row, 0);
        grid->addWidget(max, row, 1);
        grid->addWidget(count, row++, 2);
    }
    grid->addWidget(label("Table time"), row, 0);
    grid->addWidget(lblRuntime, row++, 1);
    chkAllowNewClientsToChat = new QCheckBox("Allow new clients to chat", panel);
    chkAllowNewPlayersToAutobet = new QCheckBox("Allow new players to auto-bet", panel);
    chkColorScheme = new QCheckBox("All clients use host's color scheme", panel);
    txtNotes = new QPlainTextEdit(panel);
    txtNotes->setObjectName("txtNotes");
    txtNotes->setMaximumHeight(60);
    txtNotes->installEventFilter(this);
    picClients = new QTreeWidget(panel);
    picClients->setObjectName("picClients");
    picClients->setHeaderLabels({"Spot", "Name", "Time", "Chat", "Autobet"});
    picClients->setRootIsDecorated(false);
    // Qt's own selection is off. Which clients are selected is kept in the Selected flag of their
    // records and painted by ShowClients, so it survives each rebuild of the list.
    picClients->setSelectionMode(QAbstractItemView::NoSelection);
    picClients->setContextMenuPolicy(Qt::CustomContextMenu);
    // Key events come to the tree itself and mouse presses to its viewport, so eventFilter has to
    // watch both.
    picClients->installEventFilter(this);
    picClients->viewport()->installEventFilter(this);
    // Wide enough for its five columns: a spot, a name of 20 characters, a time, two flags.
    {
        const QFontMetrics fm(picClients->font());
        const int pad = fm.horizontalAdvance("  ") + 8;
        const int widths[] = {
            fm.horizontalAdvance("Spot") + pad, fm.horizontalAdvance(QString(20, 'n')) + pad,
            fm.horizontalAdvance("00:00") + pad, fm.horizontalAdvance("Chat") + pad,
            fm.horizontalAdvance("Autobet") + pad};
        int total = 0;
        for (int c = 0; c < 5; ++c) {
            picClients->setColumnWidth(c, widths[c]);
            total += widths[c];
        }
        // The scroll bar and the frame are added to the columns, so that a long list does not lose
        // part of its last column to the scroll bar.
        picClients->setMinimumWidth(total + picClients->verticalScrollBar()->sizeHint().width() +
                                    2 * picClients->frameWidth());
    }
    // The client list runs from below the settings to the panel's bottom; the check boxes
    // and the notes stand at its right.
    auto* lower = new QHBoxLayout;
    lower->addWidget(picClients, 1);
    auto* side = new QVBoxLayout;
    for (QCheckBox* c : {chkAllowNewClientsToChat, chkAllowNewPlayersToAutobet, chkColorScheme})
        side->addWidget(c);
    side->addWidget(label("Notes"));
    side->addWidget(txtNotes);
    side->addStretch(1);
    lower->addLayout(side);
    grid->addLayout(lower, row++, 0, 1, 4);
    // The list's line was counted on just above, so row - 1 is the list itself. As the one
    // stretching line it takes the spare height, and the settings above stay close together.
    grid->setRowStretch(row - 1, 1);
}

// The boxes report through textEdited, which a setText by the program does not raise.
// ShowPanelValues can therefore fill them without marking an edit or sending anything.
void frmOnline::WireHostPanel() {
    // SettingEdited is one mark shared by the names, the buy-in boxes and the notes; the handler
    // that takes a value over also clears it.
    connect(txtGameName, &QLineEdit::textEdited, this, [this] { SettingEdited = true; });
    connect(txtHostName, &QLineEdit::textEdited, this, [this] { SettingEdited = true; });
    for (QLineEdit* e : {txtGameName, txtHostName})
        connect(e, &QLineEdit::editingFinished, this, [this] {
            // editingFinished can come on Enter and once more when the box loses the focus; the
            // mark lets the first take the names and the second pass. The two names are applied
            // together, whichever box was edited.
            if (!SettingEdited) return;
            SettingEdited = false;
            ApplyTableNames(txtGameName->text().toStdString(), txtHostName->text().toStdString());
        });
    // A password is taken when it is made (Enter, or leaving the box), not per keystroke:
    // an acting host's change then sends one verifier, of the whole password.
    connect(txtPassword, &QLineEdit::textEdited, this, [this] { PasswordEdited = true; });
    connect(txtPassword, &QLineEdit::editingFinished, this, [this] {
        if (!PasswordEdited) return;
        // Cleared before the call, so that if PasswordChanged moves the focus, the editingFinished
        // this raises finds nothing left to do.
        PasswordEdited = false;
        PasswordChanged(txtPassword->text().toStdString());
    });
    connect(txtMinBuyin, &QLineEdit::textEdited, this, [this] { BuyInEdited(txtMinBuyin, false); });
    connect(txtMaxBuyin, &QLineEdit::textEdited, this, [this] { BuyInEdited(txtMaxBuyin, true); });
    connect(txtMinBuyin, &QLineEdit::editingFinished, this, [this] { BuyInLeft(false); });
    connect(txtMaxBuyin, &QLineEdit::editingFinished, this, [this] { BuyInLeft(true); });
    // Unlike the names and the password, both delays are taken with each keystroke.
    connect(txtLockoutDelay, &QLineEdit::textEdited, this,
            [](const QString& t) { LockoutDelayChanged(t.toStdString()); });
    connect(txtRollDelay, &QLineEdit::textEdited, this, [this](const QString& t) {
        const QString shown = Q(RollDelayChanged(t.toStdString()));
        // Written back only on a difference, because setText moves the cursor to the end even when
        // the text stays the same.
        if (shown != t) txtRollDelay->setText(shown);
    });
    // The position in this array is the number LimitChanged gets: 0 for players, 1 for the wait
    // list, 2 for observers. Reordering it would change the wrong limit.
    QLineEdit* limits[] = {txtMaxPlayers, txtMaxWaitList, txtMaxObservers};
    for (int which = 0; which < 3; ++which) {
        QLineEdit* e = limits[which];
        connect(e, &QLineEdit::textEdited, this, [this, e, which](const QString& t) {
            const QString shown = Q(LimitChanged(which, t.toStdString(), true));
            if (shown != t) e->setText(shown);
            // Brings the total up to date. The box being typed in has the focus, so
            // ShowPanelValues leaves its text alone.
            ShowPanelValues();
        });
        connect(e, &QLineEdit::editingFinished, this,
                [e] { e->setText(Q(LimitLeft(e->text().toStdString()))); });
    }
    connect(txtNotes, &QPlainTextEdit::textChanged, this, [this] {
        // textChanged also comes when ShowPanelValues fills the box, but that happens only without
        // the focus, so the focus tells the user's typing from the program's.
        if (txtNotes->hasFocus()) SettingEdited = true;
        // Text beyond 100 characters is cut off its end, pasted text included. The setPlainText
        // raises this signal once more, now with exactly 100, and it stops there.
        if (txtNotes->toPlainText().size() > 100) {
            QString t = txtNotes->toPlainText().left(100);
            txtNotes->setPlainText(t);
            txtNotes->moveCursor(QTextCursor::End);
        }
    });
    // The check boxes use clicked, which setChecked does not raise, so showing a stored value does
    // not set it again.
    connect(chkAllowNewClientsToChat, &QCheckBox::clicked, this,
            [](bool on) { NewcomerPermissionClicked(0, on); });
    connect(chkAllowNewPlayersToAutobet, &QCheckBox::clicked, this,
            [](bool on) { NewcomerPermissionClicked(1, on); });
    connect(chkColorScheme, &QCheckBox::clicked, this, [](bool on) { ColorSchemeClicked(on); });
    // A scroll area gives this position relative to its viewport. Mapped through the tree itself,
    // the menu would open too high by the height of the header.
    connect(picClients, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { OpenClientsMenu(picClients->viewport()->mapToGlobal(p)); });
}

void frmOnline::BuyInEdited(QLineEdit* box, bool maximum) {
    // Handles a key typed at either end of the word: "unlimited5" loses its first nine characters
    // and "5unlimited" its last nine, and both leave "5".
    QString t = box->text();
    // Typing into "unlimited" replaces the word.
    if (t.size() > 9 && (t.startsWith(kUnlimitedText) || t.endsWith(kUnlimitedText)))
        t = t.startsWith(kUnlimitedText) ? t.mid(9) : t.left(t.size() - 9);
    // Keeps digits, dots and a minus in first place: "-1a2" becomes "-12". A digit typed into the
    // middle, as in "unli5mited", matched neither end above, and here the letters fall away and
    // leave "5".
    QString kept;
    for (const QChar c : t)
        if (c.isDigit() || c == '.' || (c == '-' && kept.isEmpty())) kept += c;
    const QString shown = Q(BuyInBoxText(kept.toStdString(), maximum));
    if (shown != box->text()) box->setText(shown);
    // With the whole word selected, the next key replaces it instead of being added to it.
    if (shown == kUnlimitedText) box->selectAll();
    SettingEdited = true;
}

// Reads both boxes and writes both back, since settling one end of the range may change the text
// of the other. The mark tells BuyInBoxLeft whether the user really edited or just passed through.
void frmOnline::BuyInLeft(bool maximum) {
    std::string min_text = txtMinBuyin->text().toStdString();
    std::string max_text = txtMaxBuyin->text().toStdString();
    BuyInBoxLeft(maximum, min_text, max_text, SettingEdited);
    SettingEdited = false;
    txtMinBuyin->setText(Q(min_text));
    txtMaxBuyin->setText(Q(max_text));
}

// Sees the events of the watched boxes and of the client list before they do. Returning true ends
// an event here, so that is done just for keys and clicks handled in full; the rest go on to their
// widget.
bool frmOnline::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == txtMinBuyin || watched == txtMaxBuyin) && event->type() == QEvent::FocusIn) {
        auto* e = static_cast<QLineEdit*>(watched);
        // Selecting waits for the next turn of the event loop, because the mouse press that
        // brought the focus still has to place the cursor and would undo the selection.
        QTimer::singleShot(0, e, [e] { e->selectAll(); });
    }
    if ((watched == txtMinBuyin || watched == txtMaxBuyin) && event->type() == QEvent::KeyPress) {
        auto* e = static_cast<QLineEdit*>(watched);
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete &&
            e->text() == kUnlimitedText) {
            // clear does not raise textEdited, so BuyInEdited does not run on the empty text; the
            // box stays empty until the user types or leaves it.
            e->clear();
            return true;
        }
    }
    if (watched == txtNotes) {
        const bool enter = event->type() == QEvent::KeyPress &&
                           (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return ||
                            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter);
        // Enter applies the notes and is swallowed, so it puts no line break into them. A loss of
        // focus applies them too, but the event goes on, because the box needs it to end its own
        // editing state.
        if (enter || event->type() == QEvent::FocusOut) {
            NotesApplied(txtNotes->toPlainText().toStdString(), SettingEdited);
            SettingEdited = false;
            if (enter) return true;
        }
    }
    if (watched == txtChatOut && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            // Shift+Enter breaks the line (not in an empty box); Enter sends.
            if (k->modifiers() & Qt::ShiftModifier) {
                if (!txtChatOut->toPlainText().isEmpty()) txtChatOut->insertPlainText("\n");
                return true;
            }
            const std::string text = txtChatOut->toPlainText().toStdString();
            txtChatOut->clear();
            SendChatLine(text);
            return true;
        }
    }
    if (watched == picClients && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_A && (k->modifiers() & Qt::ControlModifier)) {
            // Goes through the records' Selected flags, as the tree's own select-all has no effect
            // with its selection turned off.
            SelectClients(ClientGroup::kAll);
            ShowClients();
            return true;
        }
    }
    if (watched == picClients->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(event);
        if (m->button() == Qt::LeftButton) {
            const QTreeWidgetItem* item = picClients->itemAt(m->position().toPoint());
            // A click beside the rows gives record 0, which is no client on the list, as
            // ShowClients begins with record 1. The index is stored with column 0, whichever
            // column was hit.
            const std::int32_t record = item ? item->data(0, Qt::UserRole).toInt() : 0;
            ClickClient(record, m->modifiers() & Qt::ShiftModifier,
                        m->modifiers() & Qt::ControlModifier);
            // Deletes and rebuilds all rows, so item points to freed memory from here on and must
            // not be used again.
            ShowClients();
            // The focus goes to the tree itself, whose key events the Ctrl+A branch above watches.
            picClients->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmOnline::BuildMenus() {
    mnuClients = new QMenu("Clients", this);
    mnuClients->setObjectName("mnuClients");
    // Adds an entry, connects it and returns the action, for the callers that also name it, hide
    // it or make it checkable.
    const auto item = [this](QMenu* menu, const char* text, auto action) {
        QAction* a = menu->addAction(text);
        connect(a, &QAction::triggered, this, action);
        return a;
    };
    QMenu* select = mnuClients->addMenu("&Select");
    const std::pair<const char*, ClientGroup> groups[] = {
        {"&All", ClientGroup::kAll},
        {"All &players", ClientGroup::kRail},
        {"All &wait listers", ClientGroup::kWaitList},
        {"All &observers", ClientGroup::kObservers}};
    // Before C++20 a lambda cannot capture a structured binding by name, so the group is copied
    // into g. The copy also outlives the array, which is gone when the menu is used.
    for (const auto& [text, group] : groups)
        item(select, text, [this, g = group] {
            SelectClients(g);
            ShowClients();
        });
    QMenu* remove = mnuClients->addMenu("&Remove");
    item(remove, "from the &table", [] { mnuRemoveFromTable_Click(); });
    item(remove, "from playing but keep as an observer", [] { mnuRemovePlayer2Observer_Click(); });
    QMenu* chat = mnuClients->addMenu("&Chat");
    item(chat, "&Allow", [] { SetClientPermission(ClientPermission::kChatAllow); });
    item(chat, "&Disallow", [] { SetClientPermission(ClientPermission::kChatDisallow); });
    QMenu* autobet = mnuClients->addMenu("&Auto-bet");
    item(autobet, "&Allow", [] { SetClientPermission(ClientPermission::kAutobetAllow); });
    item(autobet, "&Disallow", [] { SetClientPermission(ClientPermission::kAutobetDisallow); });
    item(mnuClients, "Resyn&c", [] { mnuResync_Click(); });
    QMenu* send = mnuClients->addMenu("&Send link to");
    send->setObjectName("mnuSend2");
    // The flag picks the link: false sends the site's, true the files' one.
    item(send, "site", [] { SendLinkToClients(false); })->setObjectName("mnuSend2TSW");
    item(send, "files", [] { SendLinkToClients(true); })->setObjectName("mnuSend2TSWBRfiles");
    mnuSendMessage = item(mnuClients, "Send &message", [] { mnuSendMessage_Click(); });
    mnuSendMessage->setObjectName("mnuSendMessage");
    mnuSendClipboard = item(mnuClients, "Send &clipboard text", [] {
        SendClipboardToClients(QApplication::clipboard()->text().toStdString());
    });
    mnuSendClipboard->setObjectName("mnuSendClipboard");
    mnuSendMessage->setVisible(false);
    mnuSendClipboard->setVisible(false);

    mnuChat = new QMenu("Chat", this);
    mnuChat->setObjectName("mnuChat");
    QMenu* copy = mnuChat->addMenu("&Copy");
    item(copy, "To &clipboard", [] { QApplication::clipboard()->setText(Q(ChatCopyText())); });
    item(copy, "To text &file", [this] {
        FileKind.clear();
        FileDefaultName.clear();
        // Preset to a value other than 1, so a file dialog that leaves the result untouched is not
        // taken for a choice.
        MsgResult = 2;
        Windows().FileDialog("Copy chat to text file", "Copy chat to text file",
                             {LanguageText(130) + " (*.txt)", LanguageText(138) + " (*.*)"}, 400);
        // Ends here when no file was chosen or when the writing succeeded. The order matters,
        // since WriteChatFile runs only after a choice; what follows is the message for a failure.
        if (MsgResult != 1 || WriteChatFile(FileChosenPath)) return;
        MsgTitle = "Copy chat to text file";
        MsgText = "The chat could not be written to " + FileChosenPath + ".";
        MsgHelpId = help::kCheckStackFiles;
        MsgStyleFlags = MsgStyle::ButtonOk | MsgStyle::IconStop | MsgStyle::CenteredText;
        ShowMessage(1, this);
    });
    item(mnuChat, "&Purge", [this] {
        MsgTitle = "Purge chat";
        MsgText = "Are you sure you want to\rpurge all chat messages?";
        MsgHelpId = help::kOnline;
        MsgStyleFlags = MsgStyle::ButtonYes | MsgStyle::ButtonNo | MsgStyle::IconQuestion |
                        MsgStyle::CenteredText;
        ShowMessage(1);
        // Any answer but Yes, including a closed box, leaves the chat as it is.
        if (MsgResult != MsgResultCode::Yes) return;
        ChatLines.clear();
        PaintChat();
    });
    QMenu* font = mnuChat->addMenu("&Font");
    QAction* italic = item(font, "&Italic", [this] {
        ChatFontItalic = !ChatFontItalic;
        // The style of the chat font counts as part of the game, so a change of it marks the game
        // as changed.
        GameChanged = true;
        ApplyChatFont();
    });
    QAction* bold = item(font, "&Bold", [this] {
        ChatFontBold = !ChatFontBold;
        GameChanged = true;
        ApplyChatFont();
    });
    italic->setCheckable(true);
    bold->setCheckable(true);
    font->addSeparator();
    const std::pair<const char*, int> sizes[] = {{"&Smaller", -1}, {"&Normal", 0}, {"&Larger", 1}};
    for (const auto& [text, step] : sizes)
        item(font, text, [this, st = step] {
            StepChatFontSize(st, 4);
            ApplyChatFont();
        })->setCheckable(true);
    QAction* alert = item(mnuChat, "&Name alert", [] { NameAlert = !NameAlert; });
    alert->setCheckable(true);
    // The check marks are set anew at each opening. A checkable entry flips its own mark when
    // clicked, and the size can also change through the keys in keyPressEvent, so marks left from
    // the last time could be wrong.
    connect(mnuChat, &QMenu::aboutToShow, this, [italic, bold, alert, font] {
        italic->setChecked(ChatFontItalic);
        bold->setChecked(ChatFontBold);
        alert->setChecked(NameAlert);
        const auto actions = font->actions();
        // The size entries are the last three of the Font menu: with Italic, Bold and the
        // separator before them there are six actions, and first is 3. An entry added after them
        // would shift the marks.
        const qsizetype first = actions.size() - 3;
        for (qsizetype k = 0; k < 3; ++k) {
            // Compares the chat size with the general one: 12 against 10 gives 2 and checks
            // Larger, equal sizes check Normal.
            const int order = ChatFontSize < FontSize ? 0 : ChatFontSize == FontSize ? 1 : 2;
            actions[first + k]->setChecked(k == order);
        }
    });
}

void frmOnline::BuildMenuBar(QLayout* layout) {
    menuBar = new QMenuBar(this);
    menuBar->setObjectName("menuBar");
    // Given to the layout as its menu bar, the bar takes the full width above both columns instead
    // of becoming a third one.
    layout->setMenuBar(menuBar);
    mnuFind = menuBar->addMenu("&Find");
    mnuFind->setObjectName("mnuFind");
    const std::pair<const char*, FindField> finds[] = {{"&Game or host", FindField::kGameOrHost},
                                                       {"&Player", FindField::kPlayer},
                                                       {"&Notes", FindField::kNotes}};
    // These names go with the entries of finds by position, so both lists must keep the same order
    // and length.
    const char* names[] = {"mnuGameHost", "mnuPlayer", "mnuNotes"};
    int k = 0;
    for (const auto& [text, field] : finds) {
        QAction* a = mnuFind->addAction(text);
        a->setObjectName(names[k++]);
        connect(a, &QAction::triggered, this,
                [this, f = field] { FindTable(static_cast<int>(f)); });
    }
    mnuHost = menuBar->addAction("H&ost");
    mnuHost->setObjectName("mnuHost");
    connect(mnuHost, &QAction::triggered, this, [this] { mnuHost_Click(this); });
    mnuWelcome = menuBar->addAction("&Welcome");
    mnuWelcome->setObjectName("mnuWelcome");
    connect(mnuWelcome, &QAction::triggered, this, [] { mnuWelcome_Click(); });
    mnuHelp = menuBar->addAction("&Help");
    mnuHelp->setObjectName("mnuHelp");
    connect(mnuHelp, &QAction::triggered, this,
            [this] { platform::ShowHelpTopic(this, help::kOnlineTables); });
}

// A table found becomes the first the list shows.
void frmOnline::FindTable(int field) {
    const std::int32_t found = mnuFind_Click(static_cast<FindField>(field));
    // A negative result means nothing to show. The upper bound is the list on screen, which can
    // hold fewer rows than LobbyTables until the next Refresh.
    if (found < 0 || found >= picTables->count()) return;
    picTables->setCurrentRow(found);
    picTables->scrollToItem(picTables->item(found), QAbstractItemView::PositionAtTop);
}

void frmOnline::OpenClientsMenu(const QPoint& global) {
    // Without a selected client every entry is grey except Select, which is the way to get a
    // selection. It is recognised by its text, so this must stay the same as in BuildMenus.
    const bool any = AnyClientSelected();
    for (QAction* a : mnuClients->actions())
        if (a->text() != "&Select") a->setEnabled(any);
    mnuClients->popup(global);
}

void frmOnline::OpenChatMenu(const QPoint& global) {
    mnuChat->popup(global);
}

void frmOnline::ApplyChatFont() {
    QFont f = picChat->font();
    // A chat size of 0 or less means that none is set, and the general FontSize stands in. The
    // result is held between 4 and 30, so 40 becomes 30.
    f.setPointSize(std::clamp<std::int32_t>(ChatFontSize > 0 ? ChatFontSize : FontSize, 4, 30));
    f.setBold(ChatFontBold);
    f.setItalic(ChatFontItalic);
    picChat->setFont(f);
    txtChatOut->setFont(f);
    // With a line spacing of 16 pixels this gives 16 * 3 + 12 = 60; the 12 leave room for frame
    // and margins.
    txtChatOut->setFixedHeight(QFontMetrics(f).lineSpacing() * 3 + 12);  // three lines
    PaintChat();
}

// A key arrives here only if the focused widget has not used it up. The modifiers must be Ctrl and
// nothing else, so Ctrl+Shift goes to the base class; the "=" key therefore counts as plus as
// well.
void frmOnline::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() == Qt::ControlModifier) {
        const int k = event->key();
        const int step = k == Qt::Key_Minus                        ? -1
                         : k == Qt::Key_0                          ? 0
                         : k == Qt::Key_Plus || k == Qt::Key_Equal ? 1
                                                                   : 2;
        // 2 stands for a key that is not meant here, since 0 is itself a valid step, the one back
        // to normal size.
        if (step != 2) {
            StepChatFontSize(step, 5);
            ApplyChatFont();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

// The panel's boxes as the settings hold them; a box being typed in keeps its text.
void frmOnline::ShowPanelValues() {
    const auto set = [](QLineEdit* e, const QString& text) {
        if (!e->hasFocus() && e->text() != text) e->setText(text);
    };
    set(txtGameName, Q(OnlineGameName));
    set(txtHostName, Q(OnlineHostName));
    set(txtPassword, Q(TablePassword));
    set(txtMinBuyin, MinBuyIn <= -kUnlimitedBuyIn ? kUnlimitedText : Q(wire::Number(MinBuyIn)));
    set(txtMaxBuyin, MaxBuyIn >= kUnlimitedBuyIn ? kUnlimitedText : Q(wire::Number(MaxBuyIn)));
    set(txtLockoutDelay, QString::number(LockoutDelay));
    set(txtRollDelay, QString::number(RollDelay));
    set(txtMaxPlayers, QString::number(MaxPlayers));
    set(txtMaxWaitList, QString::number(MaxWaitList));
    set(txtMaxObservers, QString::number(MaxObservers));
    // Set only on a difference, because setPlainText resets the cursor and the undo history and
    // raises textChanged.
    if (!txtNotes->hasFocus() && txtNotes->toPlainText() != Q(OnlineNotes))
        txtNotes->setPlainText(Q(OnlineNotes));
    chkAllowNewClientsToChat->setChecked(AllowNewClientsToChat);
    chkAllowNewPlayersToAutobet->setChecked(AllowNewPlayersToAutobet);
    chkColorScheme->setChecked(HostColorScheme);
    // The total is worked out at each showing: 8 players, 10 on the wait list and 20 observers
    // give 38.
    lblTotalMaxClients->setText(QString::number(MaxPlayers + MaxWaitList + MaxObservers));
    const ClientCounts c = CurrentClientCounts();
    lblNumPlayers->setText(QString::number(c.players));
    lblNumWaitList->setText(QString::number(c.wait_list));
    lblNumObservers->setText(QString::number(c.observers));
    lblTotalClients->setText(QString::number(c.players + c.wait_list + c.observers));
    // Parts of a minute are cut off. 125 minutes show as 2:05, with the minutes filled up to two
    // digits.
    const int minutes = static_cast<int>(TableRunMinutes);
    lblRuntime->setText(QString("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QChar('0')));
}

void frmOnline::ShowClients() {
    picClients->clear();
    // Record 0 is left out. Each row carries the index of its record, which eventFilter reads back
    // when the row is clicked.
    for (std::int32_t i = 1; i < static_cast<std::int32_t>(OnlineClients.size()); ++i) {
        const auto& r = OnlineClients[i];
        auto* row = new QTreeWidgetItem(picClients);
        row->setData(0, Qt::UserRole, i);
        row->setText(0, Q(ClientSpotText(i)));
        const std::string name = TrimBlanks(r.Name);
        // A record with a blank name still has its row and its spot text, so an empty place stays
        // visible and can be clicked.
        if (!name.empty()) {
            const int minutes = static_cast<int>(r.TableMinutes);
            row->setText(1, Q(name));
            row->setText(2,
                         QString("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QChar('0')));
            // A record with Socket -1 gets dashes in both permission columns, and the red marks
            // for a refused permission further down are left out for it too.
            row->setText(3, r.Socket == -1 ? "---" : r.ChatAllowed ? "Yes" : "No");
            row->setText(4, r.Socket == -1 ? "---" : r.AutoBetPermitted ? "Yes" : "No");
            if (r.LastRollAck == -1) row->setForeground(1, QColor(Qt::red));
            if (r.ActingHost) row->setToolTip(1, "acting host");
            if (r.ActingHost) {
                QFont f = row->font(1);
                f.setUnderline(true);
                row->setFont(1, f);
                row->setForeground(1, QColor(Qt::red));
            }
            if (r.Socket != -1 && !r.ChatAllowed) row->setForeground(3, QColor(Qt::red));
            if (r.Socket != -1 && !r.AutoBetPermitted) row->setForeground(4, QColor(Qt::red));
        }
        // Stays an invalid colour when no case applies, and the row then keeps its normal
        // background. Selection comes before the kind, and the kind colours apply from record 9
        // on: 'W' green, 'O' yellow.
        QColor back;
        if (r.Selected)
            back = QColor(0, 0, 255);
        else if (i > 8 && r.Kind == 'W')
            back = QColor(140, 255, 140);
        else if (i > 8 && r.Kind == 'O')
            back = QColor(Qt::yellow);
        if (back.isValid())
            for (int c = 0; c < 5; ++c) {
                row->setBackground(c, back);
                // Runs after the red texts were set above, so white replaces them on a selected
                // row. In the other order, red would stand on the blue background.
                if (r.Selected) row->setForeground(c, QColor(Qt::white));
            }
    }
}

// Paints the whole window from the shared state and can be called after any change of it. Rows of
// both lists are deleted here, so pointers to them do not outlast the call.
void frmOnline::Refresh() {
    // A request that is served once: the flag goes down at the first Refresh, so later ones do not
    // pull back a window the user has moved.
    if (PlaceAtTable) {
        PlaceAtTable = false;
        PlaceAtKeptPlace();
    }
    setWindowTitle(Q(OnlineCaption));
    lblLobby->setText(OnScreenLines(LobbyCaption));
    // The lobby's caption belongs to the lobby view: at a table, or hosting, it is hidden.
    lblLobby->setVisible(OnlineRole != 1 && OnlineState < 3);
    cmdPit->setVisible(LobbyButtonsShown && OnlineRole != 1 && OnlineState < 3);
    cmdTerms->setVisible(LobbyButtonsShown && OnlineRole != 1 && OnlineState < 3);
    cmdConnect->setText(Q(ConnectCaption));
    cmdConnect->setVisible(OnlineRole == 1 || OnlineState < 3);
    cmdJoin->setText(Q(JoinCaption));
    // With role 1 the button is shown while the other one offers to close the table, which again
    // is told from the caption text. Otherwise it needs state 2 or ClientHosting -1.
    cmdJoin->setVisible(OnlineRole == 1 ? ConnectCaption == "&Close table"
                                        : OnlineState == 2 || ClientHosting == -1);
    cmdPlay->setVisible(OnlineRole == 3 && OnlineState >= 4 && OwnSeat == 0);
    // The list and the Find menu share one condition, because a find selects a row of that list
    // and would have no visible result without it.
    const bool lobby_list = TableListShown && OnlineRole != 1 && OnlineState <= 2;
    picTables->setVisible(lobby_list);
    // A menu in the bar is hidden through its action; hiding the QMenu itself would only close its
    // popup.
    mnuFind->menuAction()->setVisible(lobby_list);
    mnuHost->setVisible(OnlineRole == 3 && (HostMenuShown || ClientHosting == -1));
    mnuWelcome->setVisible(OnlineRole == 3 && ClientMenusShown);
    picHostSettings->setVisible(HostPanelShown);
    txtChatOut->setEnabled(ChatInputEnabled);
    // clear drops the selection, so the row number is noted first and set again after the list has
    // been filled.
    const int row = picTables->currentRow();
    picTables->clear();
    for (const auto& t : LobbyTables) {
        // Empty places are skipped, and the comma comes only before a name that follows another:
        // "", "Ann", "", "Bob" give "Ann, Bob".
        std::string players;
        for (const auto& n : t.Names)
            if (!n.empty()) players += (players.empty() ? "" : ", ") + n;
        picTables->addItem(Q(t.GameName + "  (" + t.HostName + ")  " + t.Status + "  bets " +
                             t.MinBet + "-" + t.MaxBet + "  odds " + t.Odds +
                             (t.Password ? "  password" : "") +
                             (players.empty() ? "" : "  players: " + players)));
    }
    // If there was no selection, or the old row lies beyond the end now, the first row is taken,
    // so JoinSelected has a table whenever the list is not empty.
    if (row >= 0 && row < picTables->count())
        picTables->setCurrentRow(row);
    else if (picTables->count() > 0)
        picTables->setCurrentRow(0);
    picTerms->setVisible(TermsShown);
    // Setting the same text again would scroll back to the top while the user is reading, so it is
    // set only when it has changed.
    if (TermsShown && txtTerms->toPlainText() != OnScreenLines(TermsText))
        txtTerms->setPlainText(OnScreenLines(TermsText));
    ShowPanelValues();
    ShowClients();
    // Calling start on a running timer begins its second anew. Without the check, frequent
    // refreshes would hold the countdown back.
    if (CountdownTicking && !tmrCountdown.isActive()) tmrCountdown.start();
    if (!CountdownTicking) tmrCountdown.stop();
}

void frmOnline::PaintChat() {
    picChat->ShowEntries(ChatLines, ChatLinesAdded);
}

// Changes the button alone and not JoinCaption, so the next Refresh puts the stored caption back.
void frmOnline::SetJoinCaption(const QString& caption) {
    cmdJoin->setText(caption);
}

void frmOnline::PlaceAtKeptPlace() {
    QWidget* owner = parentWidget();
    // The kept values are in twips, as StorePlace writes them. A width or height of 0 or less
    // means that no place was kept, and the window gets its default size of 8200 by 8100.
    if (OnlineWindowWidth > 0 && OnlineWindowHeight > 0)
        PlaceForm(this, 0, owner, OnlineWindowLeft, OnlineWindowTop, OnlineWindowWidth,
                  OnlineWindowHeight);
    else
        PlaceForm(this, 2, owner, 0, 0, 4100 * 2, 8100);
}

// The place is kept while at a table: moving the window in the lobby changes no game.
void frmOnline::StorePlace() {
    // A minimized window does not have the place the user gave it, so the one kept before stays.
    if (OnlineState < 4 || isMinimized()) return;
    const QRectF r = OuterTwips(*this);
    const std::int32_t place[] = {
        static_cast<std::int32_t>(r.left()), static_cast<std::int32_t>(r.top()),
        static_cast<std::int32_t>(r.width()), static_cast<std::int32_t>(r.height())};
    // An unchanged place ends here. Otherwise each switch to another window would mark the game as
    // changed.
    if (place[0] == OnlineWindowLeft && place[1] == OnlineWindowTop &&
        place[2] == OnlineWindowWidth && place[3] == OnlineWindowHeight)
        return;
    OnlineWindowLeft = place[0];
    OnlineWindowTop = place[1];
    OnlineWindowWidth = place[2];
    OnlineWindowHeight = place[3];
    GameChanged = true;
}

void frmOnline::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The place is taken when the window stops being the active one, not during each move. A
    // hidden window is left out.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible()) StorePlace();
}

void frmOnline::closeEvent(QCloseEvent* event) {
    // Must come before OnlineQueryUnload: StorePlace keeps nothing below state 4, so it has to run
    // while OnlineState still speaks of the table.
    StorePlace();
    // On a refusal nothing has been stopped yet, so the window and its timers simply go on.
    if (!OnlineQueryUnload()) {
        event->ignore();
        return;
    }
    // The timers are stopped here because the object outlives this event: it is deleted later from
    // the event loop, and a tick could still come before that.
    tmrCountdown.stop();
    tmrOnline.stop();
    tmrAdmission.stop();
    OnlineWindowOpen = false;
    GameChanged = true;
    // From here on Existing no longer finds this window, even though the object lasts until its
    // deletion.
    UnregisterForm();
    event->accept();
}

}  // namespace marlowen
