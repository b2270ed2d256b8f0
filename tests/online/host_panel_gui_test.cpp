// The host's panel of the online window, typed into as a user types: the boxes correct
// what cannot stand, and the clients list and its menu act on the records.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

#include "dice/play_table.h"
#include "game/state.h"
#include "online/digest.h"
#include "online/frmOnline.h"
#include "online/host.h"
#include "online/session.h"
#include "online/state.h"
#include "online/wire.h"
#include "online_fixture.h"
#include "support/test_support.h"
#include "ui/message.h"

namespace marlowen::testing {
namespace {

QAction* Find(QMenu* menu, const QString& path) {
    const QStringList parts = path.split('/');
    QMenu* at = menu;
    for (qsizetype i = 0; i < parts.size(); ++i)
        for (QAction* a : at->actions())
            if (a->text() == parts[i]) {
                if (i + 1 == parts.size()) return a;
                at = a->menu();
                break;
            }
    return nullptr;
}

TEST(HostPanelWindow, CorrectsWhatIsTypedAndActsOnTheSelectedClients) {
    play::HouseTable(AppPath);
    LobbyHost.clear();  // no lobby for this window: nothing to start or reach
    auto* w = new frmOnline(nullptr);
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EnterHostMode();
    w->Refresh();
    ASSERT_TRUE(w->picHostSettings->isVisible());

    struct Typed {
        QLineEdit* box;
        const char* keys;
        const char* shown;
    };
    for (const Typed& t : {Typed{w->txtRollDelay, "1", "2"}, Typed{w->txtMaxPlayers, "9", "8"},
                           Typed{w->txtLockoutDelay, "12", "12"}}) {
        t.box->setFocus();
        t.box->selectAll();  // what is typed replaces the box's text
        QTest::keyClicks(t.box, t.keys);
        EXPECT_EQ(t.box->text().toStdString(), t.shown) << t.keys;
    }
    EXPECT_EQ(RollDelay, 2);
    EXPECT_EQ(MaxPlayers, 8);
    EXPECT_EQ(LockoutDelay, 12);
    EXPECT_EQ(w->lblTotalMaxClients->text(), QString::number(8 + MaxWaitList + MaxObservers));

    // Emptying a buy-in box says "unlimited"; typing replaces the word.
    w->txtMaxBuyin->setFocus();
    w->txtMaxBuyin->selectAll();
    QTest::keyClick(w->txtMaxBuyin, Qt::Key_Backspace);
    EXPECT_EQ(w->txtMaxBuyin->text(), "unlimited");
    QTest::keyClicks(w->txtMaxBuyin, "300");
    EXPECT_EQ(w->txtMaxBuyin->text(), "300");
    QTest::keyClick(w->txtMaxBuyin, Qt::Key_Return);
    w->txtMinBuyin->setFocus();
    w->txtMinBuyin->selectAll();
    QTest::keyClicks(w->txtMinBuyin, "500");
    Boxes().Expect("Min buy-in cannot exceed max buy-in.", MsgResultCode::Ok);
    QTest::keyClick(w->txtMinBuyin, Qt::Key_Return);
    EXPECT_EQ(w->txtMinBuyin->text(), "300");
    EXPECT_EQ(MinBuyIn, Money::Units(300));
    EXPECT_EQ(MaxBuyIn, Money::Units(300));

    // Two wait-listed clients and an observer, listed by their place in their group.
    OnlineClients.resize(12);
    const char kinds[] = "WWO";
    for (std::size_t i = 9; i < 12; ++i) {
        OnlineClients[i].Kind = kinds[i - 9];
        OnlineClients[i].Name = "c" + std::to_string(i);
    }
    w->Refresh();
    ASSERT_EQ(w->picClients->topLevelItemCount(), 11);
    EXPECT_EQ(w->picClients->topLevelItem(9)->text(0), "W2");
    EXPECT_EQ(w->picClients->topLevelItem(10)->text(0), "O1");
    QTest::mouseClick(w->picClients->viewport(), Qt::LeftButton, {},
                      w->picClients->visualItemRect(w->picClients->topLevelItem(8)).center());
    EXPECT_TRUE(OnlineClients[9].Selected);
    QTest::mouseClick(w->picClients->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      w->picClients->visualItemRect(w->picClients->topLevelItem(10)).center());
    EXPECT_TRUE(OnlineClients[10].Selected && OnlineClients[11].Selected);
    Find(w->mnuClients, "&Select/All &observers")->trigger();
    EXPECT_FALSE(OnlineClients[9].Selected);
    EXPECT_TRUE(OnlineClients[11].Selected);
    EXPECT_EQ(w->picClients->topLevelItem(10)->background(0).color(), QColor(0, 0, 255));

    // The chat's font keys: Ctrl+plus one point larger.
    const std::int32_t size = ChatFontSize > 0 ? ChatFontSize : FontSize;
    ChatFontSize = size;
    QTest::keyClick(w, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(ChatFontSize, size + 1);
    EXPECT_EQ(w->picChat->font().pointSize(), size + 1);

    Boxes().Expect("stop hosting the table", MsgResultCode::Yes);
    Boxes().Expect("restore your table", MsgResultCode::No);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmOnline::Existing(), nullptr);
    std::remove((AppPath + "online roll history.rol").c_str());
}

// An acting host types a new password: its host hears of it once, when it is made (Enter
// or leaving the box), as one salt and the verifier of the whole password; a listener
// never sees a verifier per keystroke to guess the password a character at a time.
TEST(HostPanelWindow, AnActingHostsPasswordTravelsOncePerChange) {
    play::HouseTable(AppPath);
    LobbyHost.clear();
    auto* w = new frmOnline(nullptr);
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    ScriptedSockets sockets;
    InstallSocketLayer(&sockets);
    sockets.state[kTableSocket] = kSocketConnected;
    OnlineRole = 3;
    OnlineState = 4;
    ClientHosting = -1;
    HostPanelShown = true;
    w->Refresh();
    ASSERT_TRUE(w->txtPassword->isVisible());
    const auto frames = [&] { return sockets.Of(kTableSocket, Msg(OnlineMsg::TablePassword)); };

    w->txtPassword->setFocus();
    QTest::keyClicks(w->txtPassword, "Secret99pw");
    EXPECT_TRUE(frames().empty()) << "nothing travels while the password is typed";
    QTest::keyClick(w->txtPassword, Qt::Key_Return);
    ASSERT_EQ(frames().size(), 1u);
    const auto f = wire::Fields(frames()[0], Msg(OnlineMsg::TablePassword), 2);
    ASSERT_TRUE(f);
    EXPECT_EQ((*f)[1], digest::PasswordVerifier("Secret99pw", (*f)[0]));
    w->txtMinBuyin->setFocus();  // leaving the box unchanged sends nothing more
    EXPECT_EQ(frames().size(), 1u);

    // Changed again and left by Tab: one frame more.
    w->txtPassword->setFocus();
    QTest::keyClick(w->txtPassword, Qt::Key_Backspace);
    QTest::keyClick(w->txtPassword, Qt::Key_Backspace);
    QTest::keyClicks(w->txtPassword, "PW");
    EXPECT_EQ(frames().size(), 1u);
    QTest::keyClick(w->txtPassword, Qt::Key_Tab);
    ASSERT_EQ(frames().size(), 2u);
    const auto g = wire::Fields(frames()[1], Msg(OnlineMsg::TablePassword), 2);
    ASSERT_TRUE(g);
    EXPECT_EQ((*g)[1], digest::PasswordVerifier("Secret99PW", (*g)[0]));

    EndClientWindow(w);
    std::remove((AppPath + "online roll history.rol").c_str());
}

}  // namespace
}  // namespace marlowen::testing
