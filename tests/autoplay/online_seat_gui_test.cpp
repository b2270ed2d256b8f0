// The Auto-Play window of an online client for its own seat: Manual is never a choice of
// either handling group, and the other choices follow the selection as on every copy.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include "app/window_registry_qt.h"
#include "autoplay/frmAutoPlay.h"
#include "autoplay/state.h"
#include "bets/bets_fixture.h"
#include "online/state.h"

namespace marlowen::testing {
namespace {

class OnlineClientAutoPlay : public BetsTest {
  protected:
    void SetUp() override {
        BetsTest::SetUp();
        OnlineRole = 3;
        OwnSeat = 2;
        AutoPlaySeats = 1 << 2;
    }
    void TearDown() override {
        if (frmAutoPlay* w = frmAutoPlay::Instance()) delete w;
        QApplication::processEvents();
        OnlineRole = 0;
        OwnSeat = 0;
    }
};

TEST_F(OnlineClientAutoPlay, ManualIsOffAndTheOtherChoicesFollowTheSelection) {
    ShowWindowByName("frmAutoPlay", false);
    QApplication::processEvents();
    frmAutoPlay* w = frmAutoPlay::Instance();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->lstPlayer->count(), 1);  // the own seat alone
    const auto expect = [&](bool others, const char* when) {
        for (std::size_t i = 0; i < 8; ++i)
            for (QRadioButton* o : {w->optHandleWinningBets[i], w->optHandleLosingBets[i]})
                EXPECT_EQ(o->isEnabled(), i > 0 && others)
                    << when << ": " << o->objectName().toStdString() << " " << i;
    };
    expect(true, "the own seat selected");
    const QRect row = w->lstPlayer->visualItemRect(w->lstPlayer->item(0));
    QTest::mouseClick(w->lstPlayer->viewport(), Qt::LeftButton, Qt::ControlModifier, row.center());
    QApplication::processEvents();
    ASSERT_EQ(AutoPlaySeats, 0);
    expect(false, "nobody selected");
    QTest::mouseClick(w->lstPlayer->viewport(), Qt::LeftButton, Qt::ControlModifier, row.center());
    QApplication::processEvents();
    expect(true, "selected again");
}

}  // namespace
}  // namespace marlowen::testing
