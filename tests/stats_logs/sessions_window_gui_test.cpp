// The Sessions Log window as a user works it: a player's log shown with its outcomes and
// bars, the band following a Shift-move, the data view, a deletion and a search.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "game/table_fixture.h"
#include "game/window_calls.h"
#include "stats/logs/frmSessions.h"
#include "stats/logs/sessions_log.h"
#include "stats/logs/sessions_stats.h"
#include "ui/language.h"

namespace marlowen::testing {
namespace {

class SessionsWindow : public TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        Sit(1, "Ann");
        SessionsLogPath[1] = AppPath + "ann.slg";
        std::string bytes = SessionsHeaderBytes(3);
        for (double net : {10.0, -5.0, 25.0}) {
            SessionRecord r{};
            r[8] = *Money::FromDouble(net);
            r[0] = Money::Units(20);
            bytes += SessionRecordBytes(r);
        }
        std::ofstream(SessionsLogPath[1], std::ios::binary) << bytes;
        SessionsStat = 8;
    }
    void TearDown() override {
        if (frmSessions* w = frmSessions::Instance()) delete w;
        QApplication::processEvents();
        TableTest::TearDown();
    }
    static frmSessions* Open() {
        ShowSessionsWindow(false);
        frmSessions::Instance()->resize(1000, 640);
        QApplication::processEvents();
        return frmSessions::Instance();
    }
    static int YellowColumns(QWidget* view) {
        const QImage image = view->grab().toImage();
        int columns = 0;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixelColor(x, y) == QColor(255, 255, 0)) {
                    ++columns;
                    break;
                }
        return columns;
    }
};

TEST_F(SessionsWindow, ShowsThePlayersLogWithItsOutcomesFiguresAndBars) {
    frmSessions* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Sessions Log (ann.slg)");
    EXPECT_EQ(w->lblSessions[0]->text(), "2");
    EXPECT_EQ(w->lblSessions[2]->text(), "1");
    EXPECT_EQ(w->lblSessions[3]->text(), "3");
    EXPECT_EQ(w->lblCurrent[0]->text(), "30");
    EXPECT_EQ(w->lblCurrent[1]->text(), "10");
    EXPECT_EQ(w->lblCurrent[15]->text().toStdString(), "3 " + LanguageText(160));
    EXPECT_GT(YellowColumns(reinterpret_cast<QWidget*>(w->picHistogram)), 3);
}

TEST_F(SessionsWindow, AShiftMoveOverTheHistogramMovesTheBandsNearerEnd) {
    frmSessions* w = Open();
    auto* view = reinterpret_cast<QWidget*>(w->picHistogram);
    const int x = view->width() / 3;
    QMouseEvent move(QEvent::MouseMove, QPointF(x, view->height() / 2),
                     view->mapToGlobal(QPointF(x, 10)), Qt::NoButton, Qt::NoButton,
                     Qt::ShiftModifier);
    QApplication::sendEvent(view, &move);
    QApplication::processEvents();
    EXPECT_NEAR(SessionsSliderX[0], 175, 3);  // the lower end was the nearer one
    EXPECT_NEAR(w->txtValueCount[0]->text().toDouble(), 5, 0.2);
    EXPECT_EQ(SessionsSliderX[1], 524.f);
    EXPECT_EQ(w->lblCurrent[15]->text().toStdString(), "2 " + LanguageText(160));
}

TEST_F(SessionsWindow, TheDataViewDeletionAndSearch) {
    frmSessions* w = Open();
    QTest::mouseClick(w->optDisplay[1], Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(SessionsInclude & 8, 8);
    Boxes().Expect("you'd like to delete", MsgResultCode::Ok, "2", "0");
    w->mnuDelete_Click();
    SessionsLogContents log;
    ASSERT_FALSE(ReadSessionsLog(SessionsLogPath[1], log));
    ASSERT_EQ(log.sessions.size(), 2u);
    EXPECT_EQ(log.sessions[1][8], Money::Units(25));
    EXPECT_EQ(w->lblSessions[3]->text(), "2");
    Boxes().Expect("value you'd like to find", MsgResultCode::Ok, "25");
    w->mnuFind_Click();
    EXPECT_EQ(w->SessionsRawTop, 2);
    Boxes().Expect("Value not found.", MsgResultCode::Ok);
    w->SearchText = "7";
    w->Find(1);
    Boxes().Expect("you'd like to delete", MsgResultCode::Ok, "0", "0");
    Boxes().Expect("Entry out of range", MsgResultCode::Ok);
    w->mnuDelete_Click();
}

}  // namespace
}  // namespace marlowen::testing
