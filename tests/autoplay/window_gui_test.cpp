// The Auto-Play window as a user works it: the layout at the three font sizes, the lists
// after reloads, presses and clicks storing into every selected seat, and showing a
// selection never storing what it shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "app/window_registry_qt.h"
#include "autoplay/frmAutoPlay.h"
#include "autoplay/state.h"
#include "bets/bets_fixture.h"
#include "table/window/play_state.h"

namespace marlowen::testing {
namespace {

class AutoPlayWindow : public BetsTest {
  protected:
    void SetUp() override {
        BetsTest::SetUp();
        PlayerName[5] = "Bob";
        PlayerCount = 3;
        AutoPlaySeats = 1 << 1;
    }
    void TearDown() override {
        if (frmAutoPlay* w = frmAutoPlay::Instance()) delete w;
        QApplication::processEvents();
    }
    static frmAutoPlay* Open() {
        ShowWindowByName("frmAutoPlay", false);
        QApplication::processEvents();
        return frmAutoPlay::Instance();
    }
    static void Click(QListWidget* list, int row, Qt::KeyboardModifiers mods = {}) {
        const QRect r = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, mods, r.center());
        QApplication::processEvents();
    }
};

TEST_F(AutoPlayWindow, TheLayoutFollowsTheFontSize) {
    QSize last;
    int last_amount = 0;
    for (int size : {9, 11, 13}) {
        FontSize = size;
        frmAutoPlay* w = Open();
        ASSERT_NE(w, nullptr);
        const QSize client = w->client->size();
        EXPECT_GT(client.width(), last.width()) << size;
        EXPECT_GT(client.height(), last.height()) << size;
        last = client;
        // The amount boxes one point smaller than the rest.
        EXPECT_LT(w->txtModifyAmount[0]->font().pixelSize(), w->font().pixelSize());
        EXPECT_GT(w->txtModifyAmount[0]->font().pixelSize(), last_amount);
        last_amount = w->txtModifyAmount[0]->font().pixelSize();
        // The winning box has the losing box's size; the columns stand apart.
        EXPECT_EQ(w->picHandleWinningBets->size(), w->picHandleLosingBets->size());
        EXPECT_LT(w->picHandleWinningBets->geometry().bottom(), w->picHandleLosingBets->y());
        EXPECT_LT(w->lblPlayer->geometry().right(), w->picHandleWinningBets->x());
        EXPECT_LT(w->picHandleWinningBets->geometry().right(), w->picWorkonComeout->x());
        // A reload lays the window out the same way.
        const QSize before = w->size();
        w->Form_Load();
        EXPECT_EQ(w->size(), before);
        delete w;
    }
}

TEST_F(AutoPlayWindow, ReloadsKeepTheListsWhole) {
    frmAutoPlay* w = Open();
    ASSERT_NE(w, nullptr);
    for (int i = 0; i < 3; ++i) w->Form_Load();
    EXPECT_EQ(w->lstWorkOnComeOut->count(), 69);
    for (QComboBox* c : {w->cmbLayBias, w->cmbPlaceBias, w->cmbDoBias, w->cmbDontBias})
        EXPECT_EQ(c->count(), 3);
    ASSERT_EQ(w->lstPlayer->count(), 3);
    EXPECT_EQ(w->lstPlayer->item(0)->text(), "Joe");
    EXPECT_EQ(w->lstPlayer->item(2)->text(), "Bob");
    EXPECT_EQ(w->cmbDoBias->itemText(2), "\"Do\" odds bias: decrease");
    EXPECT_TRUE(w->lstPlayer->item(0)->isSelected());
    EXPECT_EQ(w->lblPlayer->text(), "1 player selected");
}

TEST_F(AutoPlayWindow, APressStoresIntoEverySelectedSeat) {
    frmAutoPlay* w = Open();
    ASSERT_NE(w, nullptr);
    Click(w->lstPlayer, 1, Qt::ControlModifier);  // Joe and Ann
    EXPECT_EQ(AutoPlaySeats, (1 << 1) | (1 << 2));
    EXPECT_EQ(w->lblPlayer->text(), "2 players selected");
    QTest::mousePress(w->optHandleWinningBets[5], Qt::RightButton);
    EXPECT_EQ(WinningBetHandling[1], 5);
    EXPECT_EQ(WinningBetHandling[2], 5);
    EXPECT_EQ(WinningBetHandling[5], 1);
    EXPECT_TRUE(w->optHandleWinningBets[5]->isChecked());
    // The operator cycles and is stored with its amount box recoloured.
    QTest::mouseClick(w->cmdMathOperator[0], Qt::LeftButton);
    EXPECT_EQ(w->cmdMathOperator[0]->text(), "-");
    EXPECT_EQ(AdjustOperator[2][4], 1);
    w->txtModifyAmount[0]->setFocus();
    w->txtModifyAmount[0]->selectAll();
    QTest::keyClicks(w->txtModifyAmount[0], "2.555x-");
    EXPECT_EQ(w->txtModifyAmount[0]->text(), "2.55");
    EXPECT_EQ(AdjustAmount[1][4], M(2.55));
    EXPECT_EQ(AdjustAmount[2][4], M(2.55));
    EXPECT_EQ(w->txtModifyAmount[0]->palette().color(QPalette::Text), QColor(192, 0, 0));
    // Ann differs now: her amount is shown as mixed when she joins Bob.
    AdjustAmount[5][4] = M(1);
    Click(w->lstPlayer, 2, Qt::ControlModifier);
    EXPECT_NE(w->txtModifyAmount[0]->palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_EQ(w->txtModifyAmount[0]->text(), "2.55");
}

// The answers of a group that show a mark.
template <std::size_t N>
std::vector<int> Marked(const std::array<QRadioButton*, N>& options) {
    std::vector<int> marked;
    for (std::size_t i = 0; i < N; ++i)
        if (options[i]->isChecked()) marked.push_back(static_cast<int>(i));
    return marked;
}

// From the keyboard an answer is chosen as a click chooses it, and the marks show what the
// seat holds at every step: Space on an answer, a header's access key (which gives the
// focus to the answer shown and chooses nothing), and the arrows, which go round the
// group's answers and choose the one they reach.
TEST_F(AutoPlayWindow, KeysChooseAnAnswerAsAClickDoesAndTheMarksShowWhatIsKept) {
    WinningBetHandling[1] = 0;  // Manual
    AutoAdjustMode[1] = 0;
    frmAutoPlay* w = Open();
    ASSERT_NE(w, nullptr);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    const auto& win = w->optHandleWinningBets;
    ASSERT_EQ(Marked(win), std::vector<int>{0});
    win[3]->setFocus();
    QTest::keyClick(win[3], Qt::Key_Space);
    EXPECT_EQ(WinningBetHandling[1], 3);
    EXPECT_EQ(Marked(win), std::vector<int>{3});
    // Space on the answer kept keeps it.
    QTest::keyClick(win[3], Qt::Key_Space);
    EXPECT_EQ(WinningBetHandling[1], 3);
    EXPECT_EQ(Marked(win), std::vector<int>{3});
    // The header's key: the focus on the answer kept, nothing chosen.
    w->lstPlayer->setFocus();
    QTest::keyClick(w, Qt::Key_B, Qt::AltModifier);
    QTest::qWait(200);  // past a click the key might have animated
    EXPECT_TRUE(win[3]->hasFocus());
    EXPECT_EQ(WinningBetHandling[1], 3);
    EXPECT_EQ(Marked(win), std::vector<int>{3});
    struct Step {
        Qt::Key key;
        int chosen;
    };
    const Step steps[] = {{Qt::Key_Down, 4}, {Qt::Key_Up, 3}, {Qt::Key_Up, 2},  {Qt::Key_Up, 1},
                          {Qt::Key_Up, 0},   {Qt::Key_Up, 7}, {Qt::Key_Down, 0}};
    for (const Step& step : steps) {
        QTest::keyClick(QApplication::focusWidget(), step.key);
        EXPECT_EQ(WinningBetHandling[1], step.chosen) << "key " << step.key;
        EXPECT_EQ(Marked(win), std::vector<int>{step.chosen}) << "key " << step.key;
        EXPECT_TRUE(win[static_cast<std::size_t>(step.chosen)]->hasFocus()) << "key " << step.key;
    }
    // The arrows stay in their group: Adjust Bet Amounts goes round its own three.
    const auto& adjust = w->optAutoAdjustBetAmounts;
    adjust[2]->setFocus();
    QTest::keyClick(adjust[2], Qt::Key_Right);
    EXPECT_EQ(AutoAdjustMode[1], 0);
    EXPECT_EQ(Marked(adjust), std::vector<int>{0});
    EXPECT_EQ(WinningBetHandling[1], 0);
    // Opened again, the window shows what was chosen.
    QTest::keyClick(win[0], Qt::Key_Down);
    delete w;
    QApplication::processEvents();
    w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Marked(w->optHandleWinningBets), std::vector<int>{1});
}

TEST_F(AutoPlayWindow, ShowingASeatNeverStoresOrAppliesIt) {
    // Ann takes full odds, but her Pass Line odds are below the maximum: showing her must
    // not raise them.
    Put(2, BetKind::PassLine, 10);
    PointNumber = 6;
    Put(2, BetKind::PassLineOdds, 5);
    AutoTakeFullOdds[2] = true;
    frmAutoPlay* w = Open();
    ASSERT_NE(w, nullptr);
    GameChanged = false;
    Click(w->lstPlayer, 1);
    EXPECT_EQ(AutoPlaySeats, 1 << 2);
    EXPECT_TRUE(w->chkAutoTakeFullOdds->isChecked());
    EXPECT_EQ(Bets[2][K(BetKind::PassLineOdds)], M(5));
    // The user's own click applies at once.
    QTest::mouseClick(w->chkAutoTakeFullOdds, Qt::LeftButton);
    EXPECT_FALSE(AutoTakeFullOdds[2]);
    QTest::mouseClick(w->chkAutoTakeFullOdds, Qt::LeftButton);
    EXPECT_TRUE(AutoTakeFullOdds[2]);
    EXPECT_GT(Bets[2][K(BetKind::PassLineOdds)], M(5));
    EXPECT_TRUE(GameChanged);
}

// A check box that cannot be used is drawn greyed: with no player selected its caption
// shows none of the usable text colour, and shows it again once a player is chosen.
TEST_F(AutoPlayWindow, UnusableCheckBoxesAreDrawnGreyed) {
    frmAutoPlay* w = Open();
    ASSERT_NE(w, nullptr);
    QCheckBox* const boxes[] = {w->chkAutoTakeFullOdds, w->chkAutoLayFullOdds,
                                w->chkAutoDownPlaceBets, w->chkAutoPassDice};
    auto text_pixels = [](QCheckBox* c) {
        const QImage image = c->grab().toImage();
        const QColor usable = c->palette().color(QPalette::Active, QPalette::WindowText);
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == usable;
        return n;
    };
    for (QCheckBox* c : boxes) {
        ASSERT_TRUE(c->isEnabled());
        EXPECT_GT(text_pixels(c), 10) << c->objectName().toStdString();
    }
    Click(w->lstPlayer, 0, Qt::ControlModifier);  // Joe leaves the selection: nobody is left
    ASSERT_EQ(AutoPlaySeats, 0);
    for (QCheckBox* c : boxes) {
        ASSERT_FALSE(c->isEnabled());
        EXPECT_EQ(text_pixels(c), 0) << c->objectName().toStdString();
    }
    Click(w->lstPlayer, 0, Qt::ControlModifier);
    for (QCheckBox* c : boxes) EXPECT_GT(text_pixels(c), 10);
}

TEST_F(AutoPlayWindow, TheComeOutButtonsAndF3) {
    frmAutoPlay* w = Open();
    ASSERT_NE(w, nullptr);
    const int field_row = [&] {
        for (int i = 0; i < w->lstWorkOnComeOut->count(); ++i)
            if (w->lstWorkOnComeOut->item(i)->data(Qt::UserRole).toInt() == K(BetKind::Field))
                return i;
        return -1;
    }();
    ASSERT_GE(field_row, 0);
    Click(w->lstWorkOnComeOut, field_row);
    QTest::mouseClick(w->cmdNo, Qt::LeftButton);
    EXPECT_EQ(WorkOnComeOut[1][K(BetKind::Field)], 0);
    EXPECT_TRUE(w->lstWorkOnComeOut->item(field_row)->text().endsWith(" - No"));
    QTest::mouseClick(w->cmdYes, Qt::LeftButton);
    EXPECT_EQ(WorkOnComeOut[1][K(BetKind::Field)], 1);
    EXPECT_TRUE(w->lstWorkOnComeOut->item(field_row)->text().endsWith(" - Yes"));
    EXPECT_TRUE(AutoPlayWindowOpen);
    w->activateWindow();
    QTest::keyClick(w->lstWorkOnComeOut, Qt::Key_F3);
    QApplication::processEvents();
    EXPECT_FALSE(AutoPlayWindowOpen);
    EXPECT_EQ(frmAutoPlay::Instance(), nullptr);
}

}  // namespace
}  // namespace marlowen::testing
