#pragma once
// The online window: the lobby's table list, the host's button and settings, the chat,
// and the two timers of the betting round and the housekeeping. It owns the socket layer
// for as long as it is loaded.
#include <QTimer>
#include <QWidget>
#include <memory>
#include <string>

#include "online/chat_view_qt.h"
#include "ui/forms_qt.h"

class QCheckBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QTreeWidget;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;
class QMenuBar;
class QAction;

namespace marlowen {

namespace platform {
class QtSocketLayer;
}

class frmOnline final : public QWidget, public FormEntry {
    Q_OBJECT
  public:
    explicit frmOnline(QWidget* owner = nullptr);
    ~frmOnline() override;
    static frmOnline* Existing();
    // Shows the window, making it (and starting the session) on first use.
    static void Show();

    QString FormName() const override { return "frmOnline"; }
    QWidget* Widget() override { return this; }

    // Shows what the engine's online session holds.
    void Refresh();
    void PaintChat();
    void SetJoinCaption(const QString& caption);
    platform::QtSocketLayer* SocketsLayer() { return sockets_.get(); }

    QLabel* lblLobby = nullptr;
    QLabel* lblRuntime = nullptr;
    QPushButton* cmdPit = nullptr;
    QPushButton* cmdTerms = nullptr;
    QPushButton* cmdConnect = nullptr;
    QPushButton* cmdJoin = nullptr;
    QPushButton* cmdPlay = nullptr;
    QListWidget* picTables = nullptr;
    ChatView* picChat = nullptr;
    QPlainTextEdit* txtChatOut = nullptr;  // Enter sends, Shift+Enter breaks the line
    QWidget* picHostSettings = nullptr;
    QLineEdit* txtGameName = nullptr;
    QLineEdit* txtHostName = nullptr;
    QLineEdit* txtPassword = nullptr;
    QLineEdit* txtMinBuyin = nullptr;
    QLineEdit* txtMaxBuyin = nullptr;
    QLineEdit* txtLockoutDelay = nullptr;
    QLineEdit* txtRollDelay = nullptr;
    QLineEdit* txtMaxPlayers = nullptr;
    QLineEdit* txtMaxWaitList = nullptr;
    QLineEdit* txtMaxObservers = nullptr;
    QLabel* lblTotalMaxClients = nullptr;
    QLabel* lblNumPlayers = nullptr;
    QLabel* lblNumWaitList = nullptr;
    QLabel* lblNumObservers = nullptr;
    QLabel* lblTotalClients = nullptr;
    QPlainTextEdit* txtNotes = nullptr;
    QCheckBox* chkAllowNewClientsToChat = nullptr;
    QCheckBox* chkAllowNewPlayersToAutobet = nullptr;
    QCheckBox* chkColorScheme = nullptr;
    QTreeWidget* picClients = nullptr;
    QMenu* mnuClients = nullptr;
    QMenu* mnuChat = nullptr;
    // The menu bar: Find over the lobby list; a client's Host and Welcome at a table.
    QMenuBar* menuBar = nullptr;
    QMenu* mnuFind = nullptr;
    QAction* mnuHost = nullptr;
    QAction* mnuWelcome = nullptr;
    QAction* mnuHelp = nullptr;
    // Entries of the clients menu that no layout shows.
    QAction* mnuSendMessage = nullptr;
    QAction* mnuSendClipboard = nullptr;
    QWidget* picTerms = nullptr;
    QTextEdit* txtTerms = nullptr;
    QPushButton* cmdYesAgree = nullptr;
    QPushButton* cmdNoAgree = nullptr;

    // The clients menu's entries and the chat menu's, as the pop-ups show them.
    void OpenClientsMenu(const QPoint& global);
    void OpenChatMenu(const QPoint& global);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void cmdPit_Click();
    void cmdConnect_Click();
    void cmdJoin_Click();
    void JoinSelected();
    // Joins the table at `address` (host or host:port) with the chat emptied: a new table
    // starts a new chat, whether chosen in the list or by its address.
    void JoinWithNewChat(const std::string& address);
    void StoreHostSettings();
    void BuildHostPanel(QWidget* panel);
    void BuildMenus();
    void BuildMenuBar(QLayout* layout);
    void FindTable(int field);
    void WireHostPanel();
    void ShowClients();
    void ShowPanelValues();
    void BuyInEdited(QLineEdit* box, bool maximum);
    void BuyInLeft(bool maximum);
    void ApplyChatFont();
    bool SettingEdited = false;   // a name, buy-in or notes box changed and is not sent yet
    bool PasswordEdited = false;  // the password box changed and is not taken yet
    void StorePlace();
    void PlaceAtKeptPlace();
    void Connect2LobbyStartingIt();

    std::unique_ptr<platform::QtSocketLayer> sockets_;
    QTimer tmrCountdown;
    QTimer tmrOnline;
    QTimer tmrAdmission;  // every second while hosting: connections still being admitted
};

// Reads the online settings (the lobby's address, the table port, the links) from the
// user's configuration folder, then MARLOWEN_LOBBY and MARLOWEN_TABLE_PORT over them.
// What could not be read, one line each (empty when all was good); such a value keeps the
// address or port it would have replaced.
std::string ReadOnlineSettings();

}  // namespace marlowen
