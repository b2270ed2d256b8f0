// The Sessions Log window as a user works it: a player's log shown with its outcomes and
// bars, the sliders set by the pointer and the keys, the data view and its scroll bar, a
// deletion and a search.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>

#include "app/window_registry_qt.h"
#include "game/table_fixture.h"
#include "game/window_calls.h"
#include "platform/qt/printer_qt.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/surface_qt.h"
#include "stats/logs/frmSessions.h"
#include "stats/logs/sessions_log.h"
#include "stats/logs/sessions_stats.h"
#include "stats/logs/stats_printout.h"
#include "stats/summary/stats_frame_qt.h"
#include "support/recording_printer.h"
#include "table/draw/pictures.h"
#include "table/draw/state.h"
#include "table/sprites/sprites.h"
#include "table/sprites/state.h"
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
        ShowWindowByName("frmSessions", false);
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

// The statistics panel ("Sum" to "Advantage %" with their figures) belongs to the data
// view: a click on Histogram hides it with the column heads, a click on Data shows it again
// and hides the histogram, and the window opens in the view it was left in.
TEST_F(SessionsWindow, TheStatisticsPanelShowsWithTheDataViewOnly) {
    auto panel_shown = [](frmSessions* w) {
        int shown = 0;
        for (int i = 0; i < 15; ++i)
            shown += w->lblStatName[static_cast<std::size_t>(i)]->isVisible() +
                     w->lblCurrent[static_cast<std::size_t>(i)]->isVisible();
        return shown;
    };
    SessionsInclude = 7;  // the histogram view
    frmSessions* w = Open();
    ASSERT_TRUE(w->optDisplay[0]->isChecked());
    EXPECT_EQ(panel_shown(w), 0);
    EXPECT_TRUE(reinterpret_cast<QWidget*>(w->picHistogram)->isVisible());
    EXPECT_EQ(w->lblCurrent[1]->text(), "10") << "the histogram still reads its figures";
    QTest::mouseClick(w->optDisplay[1], Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(panel_shown(w), 30);
    EXPECT_FALSE(reinterpret_cast<QWidget*>(w->picHistogram)->isVisible());
    QTest::mouseClick(w->optDisplay[0], Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(panel_shown(w), 0);
    EXPECT_TRUE(w->lblCurrent[15]->isVisible()) << "the band's read-outs stay";
    QTest::mouseClick(w->optDisplay[1], Qt::LeftButton);
    delete w;
    QApplication::processEvents();
    w = Open();
    ASSERT_TRUE(w->optDisplay[1]->isChecked());
    EXPECT_EQ(panel_shown(w), 30);
}

// The sessions -5, 10 and 25 lie in buckets 0, 262 and 524; the bars are 5 buckets wide.
// A move with Shift closes both sliders on the bar under the pointer, Ctrl+Shift leaves
// that bar out, a button sets its own slider alone, and a move with no button and no
// Shift (or Ctrl alone) changes nothing.
TEST_F(SessionsWindow, ThePointerSetsTheSlidersOnTheBarUnderIt) {
    struct Case {
        const char* what;
        Qt::MouseButton button;  // NoButton: a move
        Qt::KeyboardModifiers keys;
        int bucket;
        float left, right;  // the sliders after it
        const char* left_value;
        const char* right_value;
        int between;
        const char* share;
    };
    // clang-format off
    const Case cases[] = {
        {"a plain move",  Qt::NoButton,    Qt::NoModifier,                         262,   0, 524, "-5",      "25",      3, "100.0%"},
        {"Ctrl alone",    Qt::NoButton,    Qt::ControlModifier,                    262,   0, 524, "-5",      "25",      3, "100.0%"},
        {"Shift",         Qt::NoButton,    Qt::ShiftModifier,                      262, 260, 264, "9.8855",  "10.1145", 1, "33.33%"},
        {"Ctrl+Shift",    Qt::NoButton,    Qt::ShiftModifier | Qt::ControlModifier, 262, 265, 259, "10.1718", "9.8282",  2, "66.67%"},
        {"Ctrl+Shift on the first bar", Qt::NoButton, Qt::ShiftModifier | Qt::ControlModifier, 2, 5, 0, "-4.7137", "-5", 3, "100.0%"},
        {"Ctrl+Shift on the last bar",  Qt::NoButton, Qt::ShiftModifier | Qt::ControlModifier, 523, 524, 519, "25", "24.7137", 3, "100.0%"},
        {"the left button",  Qt::LeftButton,  Qt::NoModifier,                      262, 262, 524, "10",      "25",      2, "66.67%"},
        {"the right button", Qt::RightButton, Qt::NoModifier,                      100,   0, 100, "-5",      "0.7252",  1, "33.33%"},
        {"Ctrl and the right button", Qt::RightButton, Qt::ControlModifier,        262,   0, 264, "-5",      "10.1145", 2, "66.67%"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmSessions* w = Open();
        auto* view = reinterpret_cast<QWidget*>(w->picHistogram);
        // The first whole pixel of the bucket (a bucket is at least a pixel wide).
        const QRect plot = w->HistogramPlot();
        const double x = plot.left() + std::ceil(c.bucket * plot.width() / 524.0);
        const QPointF at(x, view->height() / 2.0);
        if (c.button == Qt::NoButton) {
            QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton,
                             Qt::NoButton, c.keys);
            QApplication::sendEvent(view, &move);
        } else {
            QTest::mouseClick(view, c.button, c.keys, at.toPoint());
        }
        QApplication::processEvents();
        EXPECT_EQ(SessionsSliderX[0], c.left);
        EXPECT_EQ(SessionsSliderX[1], c.right);
        EXPECT_EQ(w->txtValueCount[0]->text().toStdString(), c.left_value);
        EXPECT_EQ(w->txtValueCount[1]->text().toStdString(), c.right_value);
        EXPECT_EQ(w->lblCurrent[15]->text().toStdString(),
                  std::to_string(c.between) + " " + LanguageText(c.between == 1 ? 159 : 160));
        if (c.between != 3) {
            EXPECT_EQ(w->lblCurrent[16]->text().toStdString(), c.share);
        }
        delete w;
        QApplication::processEvents();
    }
}

// With the band over every session the sliders stand at the histogram's two ends, and
// both are drawn whole in the strip under it: the right one as wide as the left.
TEST_F(SessionsWindow, TheSlidersAtTheHistogramsEndsAreDrawnWhole) {
    frmSessions* w = Open();
    ASSERT_EQ(SessionsSliderX[0], 0.f);
    ASSERT_EQ(SessionsSliderX[1], 524.f);
    auto* view = reinterpret_cast<QWidget*>(w->picHistogram);
    const QImage image = view->grab().toImage();
    const int strip_top = w->HistogramPlot().bottom() + 1;
    // The columns of the slider strip that hold the white of a slider.
    auto white_columns = [&](int from, int to) {
        int columns = 0;
        for (int x = from; x < to; ++x)
            for (int y = strip_top; y < image.height(); ++y)
                if (image.pixelColor(x, y) == QColor(Qt::white)) {
                    ++columns;
                    break;
                }
        return columns;
    };
    const int left = white_columns(0, image.width() / 2);
    const int right = white_columns(image.width() / 2, image.width());
    EXPECT_GE(left, 7);
    EXPECT_NEAR(right, left, 1);
    // The right slider's outline ends inside the picture.
    const int last = image.width() - 1;
    for (int y = strip_top; y < image.height(); ++y)
        EXPECT_NE(image.pixelColor(last, y), QColor(Qt::white)) << y;
}

// The values the sliders leave out stand on dark red ANDed with the table's wood texture
// 8, tiled from the plot's corner; the band between the sliders is black.
TEST_F(SessionsWindow, TheLeftOutValuesStandOnTexturedDarkRed) {
    CreateTablePictures(1, 1);  // the table window's pictures, the texture strip among them
    const auto* strip = dynamic_cast<const platform::QtSurface*>(picTexture);
    ASSERT_NE(strip, nullptr);
    frmSessions* w = Open();
    w->HistogramPointer(1, 0, 100, true);
    w->HistogramPointer(2, 0, 400, true);
    ASSERT_EQ(SessionsSliderX[0], 100.f);
    ASSERT_EQ(SessionsSliderX[1], 400.f);
    auto* view = reinterpret_cast<QWidget*>(w->picHistogram);
    const QImage image = view->grab().toImage();
    const QRect plot = w->HistogramPlot();
    const double px = plot.width() / 525.0;
    std::set<QRgb> shades;
    // Clear of the bars (buckets 0 to 4 and 520 to 524) and the markers (0, 262, 524).
    for (const auto& [from, to] : {std::pair{10, 90}, std::pair{410, 510}}) {
        for (int x = static_cast<int>(std::ceil(from * px)); x < to * px; x += 3) {
            for (int y = 0; y < plot.height(); y += 3) {
                const QColor tex = strip->Image().pixelColor(x % 56, 8 * 56 + y % 56);
                const QColor got = image.pixelColor(plot.left() + x, plot.top() + y);
                ASSERT_EQ(got, QColor(187 & tex.red(), 0, 0)) << x << "," << y;
                shades.insert(got.rgb());
            }
        }
    }
    EXPECT_GT(shades.size(), 4u) << "the left-out values' ground is flat";
    for (int x = static_cast<int>(std::ceil(110 * px)); x < 250 * px; x += 7)
        EXPECT_EQ(image.pixelColor(plot.left() + x, plot.top() + 5), QColor(Qt::black)) << x;
}

// The figures take their colour by their sign on a light ground and the ground's own
// text colour on a dark one; the statistics stand on the second ground, the band's
// count and share beside the right-hand band boxes on the window's own.
TEST_F(SessionsWindow, EachFigureReadsOnTheGroundItStandsOn) {
    struct Case {
        const char* what;
        std::int32_t back1, back2;
        bool light1, light2;
    };
    // clang-format off
    const Case cases[] = {
        {"both light",              0xFFB67A, 0xDDDDDD, true,  true},
        {"black window",            0x000000, 0xDDDDDD, false, true},
        {"dark red window",         0x0000BB, 0xDDDDDD, false, true},
        {"dark second ground",      0xFFB67A, 0x303030, true,  false},
        {"both dark",               0x000000, 0x303030, false, false},
    };
    // clang-format on
    const QColor blue(0, 0, 255), black(Qt::black);
    const QColor negative = platform::ColorFromRgbValue(NegativeAmountColor);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TableColor[46] = c.back1;
        TableColor[47] = c.back2;
        SetHighlightColors();
        frmSessions* w = Open();
        const QColor text1 = platform::ColorFromRgbValue(FormBack1TextColor);
        const QColor text2 = platform::ColorFromRgbValue(FormBack2TextColor);
        auto ink = [&](int i) {
            QLabel* l = w->lblCurrent[static_cast<std::size_t>(i)];
            l->ensurePolished();
            return l->palette().color(QPalette::WindowText);
        };
        // The sum 30 and the low -5 on the second ground; 3 sessions, 100% on the first.
        EXPECT_EQ(ink(0), c.light2 ? blue : text2);
        EXPECT_EQ(ink(6), c.light2 ? negative : text2);
        EXPECT_EQ(ink(15), c.light1 ? blue : text1);
        EXPECT_EQ(ink(16), c.light1 ? blue : text1);
        // A band over a bar that holds no session: 0 sessions, 0%.
        w->HistogramPointer(0, 1, 100, true);
        ASSERT_EQ(w->lblCurrent[15]->text().toStdString(), "0 " + LanguageText(160));
        EXPECT_EQ(ink(15), c.light1 ? black : text1);
        EXPECT_EQ(ink(16), c.light1 ? black : text1);
        // The data view's figures on the second ground: on a dark one none keeps the
        // colour of its sign.
        QTest::mouseClick(w->optDisplay[1], Qt::LeftButton);
        QApplication::processEvents();
        auto* raw = reinterpret_cast<QWidget*>(w->picRaw);
        const QImage rows = raw->grab().toImage();
        std::map<QRgb, int> drawn;
        for (int x = w->lblRaw[0]->width(); x < rows.width(); ++x)
            for (int y = 0; y < rows.height(); ++y) ++drawn[rows.pixel(x, y) | 0xFF000000u];
        EXPECT_EQ(drawn.count(blue.rgb()) > 0, c.light2);
        EXPECT_EQ(drawn.count(negative.rgb()) > 0, c.light2);
        if (!c.light2) {
            EXPECT_GT(drawn.count(text2.rgb()), 0u);
        }
        delete w;
        QApplication::processEvents();
    }
}

// The standard deviations of the value a slider reads (mean 10, deviation 12.2474).
TEST_F(SessionsWindow, ASliderOnASessionReadsItsValueAndItsDeviations) {
    frmSessions* w = Open();
    w->HistogramPointer(2, 0, 0, true);
    EXPECT_EQ(w->txtValueCount[1]->text(), "-5");
    EXPECT_EQ(w->txtSDCount[1]->text(), "-1.22474974");
    EXPECT_EQ(w->ActiveSlider, 1);
}

// Left and Right move the slider of the last button pressed: a bucket alone, a bar with
// Ctrl (to the bar's edge), and with Ctrl+Shift the bar left out moves a bar.
TEST_F(SessionsWindow, TheArrowKeysMoveTheActiveSlider) {
    frmSessions* w = Open();
    auto* view = reinterpret_cast<QWidget*>(w->picHistogram);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Right);  // the left slider is the active one at first
    EXPECT_EQ(SessionsSliderX[0], 1.f);
    EXPECT_EQ(SessionsSliderX[1], 524.f);
    QTest::keyClick(view, Qt::Key_Left);
    QTest::keyClick(view, Qt::Key_Left);  // not below the first bucket
    EXPECT_EQ(SessionsSliderX[0], 0.f);
    EXPECT_EQ(w->txtValueCount[0]->text(), "-5");
    const QPoint middle(view->width() / 2, view->height() / 2);
    QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, middle);
    const float right = SessionsSliderX[1];
    QTest::keyClick(view, Qt::Key_Left);
    EXPECT_EQ(SessionsSliderX[1], right - 1);
    QTest::keyClick(view, Qt::Key_Right);
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_EQ(SessionsSliderX[1], right + 1);
    SessionsSliderX[1] = 262;
    QTest::keyClick(view, Qt::Key_Right, Qt::ControlModifier);  // 267 to its bar's end
    EXPECT_EQ(SessionsSliderX[1], 269.f);
    EXPECT_EQ(SessionsSliderX[0], 0.f);
    // Ctrl+Shift over bucket 262 leaves out 260..264; Left then leaves out 255..259.
    w->HistogramPointer(0, 3, 262, true);
    EXPECT_EQ(SessionsSliderX[0], 265.f);
    EXPECT_EQ(SessionsSliderX[1], 259.f);
    QTest::keyClick(view, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(SessionsSliderX[0], 260.f);
    EXPECT_EQ(SessionsSliderX[1], 254.f);
    QTest::keyClick(view, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(SessionsSliderX[0], 265.f);
    EXPECT_EQ(SessionsSliderX[1], 259.f);
    EXPECT_EQ(w->lblCurrent[15]->text().toStdString(), "2 " + LanguageText(160));
}

// With no session included the pointer and the keys leave everything as it stands.
TEST_F(SessionsWindow, NothingIncludedTheHistogramIgnoresThePointer) {
    frmSessions* w = Open();
    for (QCheckBox* box : w->chkInclude) box->setChecked(false);
    QApplication::processEvents();
    const float left = SessionsSliderX[0], right = SessionsSliderX[1];
    const QString value = w->txtValueCount[0]->text();
    w->HistogramPointer(1, 1, 100, false);
    w->HistogramKey(Qt::Key_Right, 0);
    EXPECT_EQ(SessionsSliderX[0], left);
    EXPECT_EQ(SessionsSliderX[1], right);
    EXPECT_EQ(w->txtValueCount[0]->text(), value);
}

// The data view's bar runs over 0..30000 for any log: an arrow moves one session, a
// click in the track a page (the rows shown less one), a drag goes to the same share of
// the log; the first session shown never leaves 1..count.
TEST_F(SessionsWindow, TheDataViewsBarScalesToTheLogAndPagesByTheRowsShown) {
    std::string bytes = SessionsHeaderBytes(101);
    for (int k = 1; k <= 101; ++k) {
        SessionRecord r{};
        r[8] = Money::Units(k);
        bytes += SessionRecordBytes(r);
    }
    std::ofstream(SessionsLogPath[1], std::ios::binary) << bytes;
    frmSessions* w = Open();
    QTest::mouseClick(w->optDisplay[1], Qt::LeftButton);
    QApplication::processEvents();
    QScrollBar* bar = w->vsbRaw;
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 30000);
    EXPECT_EQ(bar->singleStep(), 1);
    const int rows = reinterpret_cast<QWidget*>(w->picRaw)->height() /
                     (QFontMetrics(reinterpret_cast<QWidget*>(w->picRaw)->font()).height() + 2);
    ASSERT_GT(rows, 2);
    EXPECT_EQ(bar->pageStep(), rows - 1);
    EXPECT_EQ(bar->value(), 1);  // the first session: position 0, set as 1
    // A click in the track under the thumb: a page down.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                      QPoint(bar->width() / 2, bar->height() - bar->width() - 4));
    EXPECT_EQ(w->SessionsRawTop, rows);
    EXPECT_EQ(bar->value(), static_cast<int>(std::nearbyint((rows - 1) / 100.0 * 30000)));
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(w->SessionsRawTop, rows + 1);
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    bar->triggerAction(QAbstractSlider::SliderPageStepSub);
    bar->triggerAction(QAbstractSlider::SliderPageStepSub);  // not above the first
    EXPECT_EQ(w->SessionsRawTop, 1);
    EXPECT_EQ(bar->value(), 1);
    // A drag to the middle shows session 51 (15000 for 101 sessions).
    bar->setSliderDown(true);
    bar->setValue(15000);
    EXPECT_EQ(w->SessionsRawTop, 50);  // while dragged: 15000 x 101 / 30000, rounded
    bar->setSliderDown(false);
    EXPECT_EQ(w->SessionsRawTop, 50);
    EXPECT_EQ(bar->value(), 14700);
    bar->setSliderDown(true);
    bar->setValue(30000);
    bar->setSliderDown(false);
    EXPECT_EQ(w->SessionsRawTop, 101);
    EXPECT_EQ(bar->value(), 30000);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);  // not past the last
    EXPECT_EQ(w->SessionsRawTop, 101);
    EXPECT_EQ(bar->value(), 30000);
    // A search puts the thumb on the session found.
    Boxes().Expect("value you'd like to find", MsgResultCode::Ok, "51");
    w->mnuFind_Click();
    EXPECT_EQ(w->SessionsRawTop, 51);
    EXPECT_EQ(bar->value(), 15000);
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

// The window's texts in each language: the table's own rows and the texts it leaves
// open, reloaded in place; the title stays English.
// The window stands on the first window colour and its counts on the second, each
// change of colours taken at the reload that follows it.
TEST_F(SessionsWindow, TheGroundsFollowTheWindowColoursOnReload) {
    frmSessions* w = Open();
    QTest::mouseClick(w->optDisplay[1], Qt::LeftButton);  // the view with the statistics
    for (const auto& [back1, back2] : {std::pair{0x000000, 0x303030}, std::pair{0xFFFFFF, 0xDDDDDD},
                                       std::pair{0x0000BB, 0xEEEEEE}}) {
        TableColor[46] = back1;
        TableColor[47] = back2;
        SetHighlightColors();
        w->Form_Load();
        QApplication::processEvents();
        const QImage shot = w->grab().toImage();
        // Between the outcome table and the view options: the window's own ground.
        const QLabel* include = w->lblRaw[4];
        const QPoint ground = include->mapTo(w, QPoint(include->width() + 4, 1));
        EXPECT_EQ(shot.pixel(ground) | 0xFF000000u, platform::ColorFromRgbValue(back1).rgb())
            << std::hex << back1;
        EXPECT_EQ(w->lblSessions[0]->palette().color(QPalette::Window),
                  platform::ColorFromRgbValue(back2));
        const QPoint count = w->lblSessions[0]->mapTo(w, QPoint(2, 2));
        EXPECT_EQ(shot.pixel(count) | 0xFF000000u, platform::ColorFromRgbValue(back2).rgb())
            << std::hex << back2;
        // The statistics' figures, coloured by their sign, on the second ground too.
        const QPoint figure = w->lblCurrent[0]->mapTo(w, QPoint(2, 2));
        EXPECT_EQ(shot.pixel(figure) | 0xFF000000u, platform::ColorFromRgbValue(back2).rgb())
            << std::hex << back2;
        // The captions on the first ground in its text colour.
        EXPECT_EQ(w->lblRaw[3]->palette().color(QPalette::WindowText),
                  platform::ColorFromRgbValue(FormBack1TextColor));
    }
}

TEST_F(SessionsWindow, TextsFollowTheLanguageOnReload) {
    frmSessions* w = Open();
    struct Case {
        int language;
        const char* file;
        const char* first_item;  // of the File menu
        const char* find_next;   // of the Options menu
        const char* won;
        const char* outcome;
        const char* sum;
        const char* statistic_0;
        const char* axis;  // the axis title, a character a line
    };
    // clang-format off
    const Case cases[] = {
        {0, "&File",    "&New",     "Find &next",             "Won",          "Outcome",   "Sum",   "# Rolls",    "#\nS\ne\ns\ns\ni\no\nn\ns"},
        {1, "&Archivo", "&Nuevo",   "Buscar &siguiente",      "Ganado",       "Resultado", "Suma",  "# Rollos",   "#\nS\ne\ns\ni\no\nn\ne\ns"},
        {2, "&Datei",   "&Neu",     "&Weitersuchen",          "Gewonnen",     "Ergebnis",  "Summe", "# Rollen",   "#\nS\ni\nt\nz\nu\nn\ng\ne\nn"},
        {3, "&Fil",     "&Nouveau", "Rechercher le s&uivant", "Gagné, perdu", "Résultat",  "Somme", "# Rouleaux", "#\nS\ne\ns\ns\ni\no\nn\ns"},
        {4, "&Dosya",   "&Yeni",    "Sonr&akini bul",         "Kazandi",      "Sonuc",     "Toplam", "# Rulo",    "#\nO\nt\nu\nr\nu\nm\nl\na\nr\ni"},
        {5, "&File",    "&Nuovo",   "Trova s&uccessivo",      "Vinto",        "Esito",     "Somma", "# Rotoli",   "#\nS\ne\ns\ns\ni\no\nn\ni"},
    };
    // clang-format on
    SessionsStat = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        UiLanguage = c.language;
        w->Form_Load();
        QMenu* file = w->mnuFile->menu();
        QMenu* options = w->mnuOptions->menu();
        EXPECT_EQ(w->mnuFile->text().toStdString(), c.file);
        EXPECT_EQ(file->actions().front()->text().toStdString(), c.first_item);
        bool found = false;
        for (QAction* a : options->actions())
            found = found || a->text().toStdString() == c.find_next;
        EXPECT_TRUE(found) << c.find_next;
        EXPECT_EQ(w->Label1[0]->text().toStdString(), c.won);
        EXPECT_EQ(w->lblRaw[3]->text().toStdString(), c.outcome);
        EXPECT_EQ(w->lblStatName[0]->text().toStdString(), c.sum);
        EXPECT_EQ(w->lblStatName[2]->text().toStdString().rfind(LanguageText(162), 0), 0u);
        EXPECT_EQ(w->cmbStat->itemText(0).toStdString(), c.statistic_0);
        EXPECT_EQ(w->lblRaw[1]->text().toStdString(), c.statistic_0);
        EXPECT_EQ(w->cmbStat->itemText(31).toStdString(), "CheckStack #19");
        EXPECT_EQ(w->lblVertAxis->text().toStdString(), c.axis);
        EXPECT_EQ(w->lblRaw[5]->text().toStdString(), "%");
        EXPECT_EQ(w->windowTitle(), "Sessions Log (ann.slg)");
    }
    UiLanguage = 0;
}

// Each figure of the statistics panel takes the largest size up to FontSize at which it
// fits its label, and 5 at the smallest; the rows and selectors are sized from the font.
TEST_F(SessionsWindow, EachFigureTakesTheLargestSizeThatFitsItsLabel) {
    std::string bytes = SessionsHeaderBytes(3);
    for (double net : {987654321012.37, -876543210987.61, 12.5}) {
        SessionRecord r{};
        r[8] = *Money::FromDouble(net);
        r[5] = Money::Units(3);
        bytes += SessionRecordBytes(r);
    }
    std::ofstream(SessionsLogPath[1], std::ios::binary) << bytes;
    const std::int32_t saved_size = FontSize;
    FontSize = 13;
    frmSessions* w = Open();
    const QFontMetrics window(w->font());
    EXPECT_EQ(w->cmbStat->width(), window.horizontalAdvance("XX$ Bets Decided (Handle)XX"));
    EXPECT_EQ(w->lblCurrent[0]->width(), w->cmbStat->width());
    EXPECT_EQ(w->Label1[0]->width(), window.horizontalAdvance("XAdvantage %X"));
    EXPECT_EQ(w->Label1[0]->height(), window.height() + 6);
    int shrunk = 0;
    for (int i = 0; i < 15; ++i) {
        QLabel* l = w->lblCurrent[i];
        SCOPED_TRACE(l->text().toStdString());
        QFont f = l->font();
        const int size = f.pointSize();
        ASSERT_GE(size, 5);
        ASSERT_LE(size, 13);
        auto width_at = [&](int points) {
            f.setPointSize(points);
            return QFontMetrics(f).horizontalAdvance(l->text());
        };
        if (size > 5) {
            EXPECT_LT(width_at(size), l->contentsRect().width());
        }
        if (size < 13) {
            EXPECT_GE(width_at(size + 1), l->contentsRect().width());
        }
        shrunk += size < 13;
    }
    EXPECT_GT(shrunk, 0) << "the variance of these sessions is too long for 13 points";
    FontSize = saved_size;
}

class SessionsPrintouts : public SessionsWindow {
  protected:
    void SetUp() override {
        SessionsWindow::SetUp();
        platform::ReplacePrinter(&printer);
        PrintDateOverride = "16-Dec-26, 10:00:00";
        PrintColorPositive = 9;
        PrintColorNegative = 12;
    }
    void TearDown() override {
        platform::ReplacePrinter(nullptr);
        PrintDateOverride.clear();
        SessionsWindow::TearDown();
    }
    std::vector<const RecordingPrinter::Op*> Ops(const std::string& kind) const {
        std::vector<const RecordingPrinter::Op*> out;
        for (const auto& op : printer.ops)
            if (op.kind == kind) out.push_back(&op);
        return out;
    }
    RecordingPrinter printer;
};

TEST_F(SessionsPrintouts, TheHistogramPageDrawsTheBarsBandAndBothTables) {
    frmSessions* w = Open();
    ASSERT_TRUE(w->optDisplay[0]->isChecked());
    Boxes().Expect(LanguageText(142), MsgResultCode::No);
    w->mnuPrint_Click();
    EXPECT_TRUE(printer.ops.empty());
    Boxes().Expect(LanguageText(142), MsgResultCode::Yes);
    w->mnuPrint_Click();
    ASSERT_TRUE(printer.ended);
    const auto* title = printer.FindText("Marlowen Sessions Log");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->x, (12240 - 2100) / 2);  // centred on the whole paper
    ASSERT_NE(printer.FindText("Sessions log file:  ann.slg"), nullptr);
    // Three sessions, three grey bars with their black outlines (bar width 5).
    const std::int32_t grey = platform::PaletteColor(8);
    int bars = 0;
    for (const auto* f : Ops("fill")) bars += f->color == grey;
    EXPECT_EQ(bars, 3);
    // The shading in colour, and the band of the outcome table's head in blue.
    int shaded = 0, band = 0;
    for (const auto* f : Ops("fill")) {
        shaded += f->color == 0x8888FF;
        band += f->color == 0xFF0000;
    }
    EXPECT_GE(shaded, 1);
    EXPECT_EQ(band, 1);
    const auto* outcome = printer.FindText("Outcome");
    ASSERT_NE(outcome, nullptr);
    EXPECT_EQ(outcome->color, 0xFFFFFF);
    // All three outcomes are included: three X marks; the figures in their sign colours.
    int marks = 0;
    for (const auto& t : printer.Texts()) marks += t == "X";
    EXPECT_EQ(marks, 3);
    ASSERT_NE(printer.FindText("Advantage %"), nullptr);
    const auto* sum = printer.FindText(w->lblCurrent[0]->text().toStdString());
    ASSERT_NE(sum, nullptr);
    EXPECT_EQ(sum->color, platform::PaletteColor(9));
    // Without colour: grey shading, no band, every text black.
    PrintColorPositive = PrintColorNegative = 0;
    printer.ops.clear();
    Boxes().Expect(LanguageText(142), MsgResultCode::Yes);
    w->mnuPrint_Click();
    for (const auto* f : Ops("fill")) EXPECT_NE(f->color, 0xFF0000);
    for (const auto* t : Ops("text")) EXPECT_EQ(t->color, 0) << t->text;
    EXPECT_EQ(Boxes().Remaining(), 0u);
}

// The outcome table's head and the Include column's are the window's own captions, in the
// interface's language like the rows under them, all on the table's first row.
TEST_F(SessionsPrintouts, TheOutcomeTableIsHeadedWithTheWindowsCaptions) {
    UiLanguage = 1;
    frmSessions* w = Open();
    Boxes().Expect(LanguageText(142), MsgResultCode::Yes);
    w->mnuPrint_Click();
    UiLanguage = 0;
    ASSERT_TRUE(printer.ended);
    const auto* head = printer.FindText("Resultado");
    ASSERT_NE(head, nullptr);
    for (const char* caption : {"# Sesiones", "%", "Incluir"}) {
        const auto* t = printer.FindText(caption);
        ASSERT_NE(t, nullptr) << caption;
        EXPECT_EQ(t->y, head->y) << caption;
    }
    for (const char* english : {"Outcome", "# Sessions", "Include"})
        EXPECT_EQ(printer.FindText(english), nullptr) << english;
    const auto* won = printer.FindText("Ganado");
    ASSERT_NE(won, nullptr);
    EXPECT_GT(won->y, head->y);
}

TEST_F(SessionsPrintouts, NothingIncludedIsSaidAndNothingAsked) {
    frmSessions* w = Open();
    for (QCheckBox* box : w->chkInclude) box->setChecked(false);
    QApplication::processEvents();
    for (int view : {0, 1}) {
        w->optDisplay[view]->setChecked(true);
        Boxes().Expect("There are no sessions selected for printing.", MsgResultCode::Ok);
        w->mnuPrint_Click();
    }
    EXPECT_TRUE(printer.ops.empty());
    EXPECT_EQ(Boxes().Remaining(), 0u);
}

// The test printer holds 3 blocks across and 115 rows down: 345 sessions a page.
TEST_F(SessionsPrintouts, TheRawDataListsTheIncludedSessionsByTheirOwnNumbersInBlocks) {
    std::string bytes = SessionsHeaderBytes(346);
    for (int k = 1; k <= 346; ++k) {
        SessionRecord r{};
        r[8] = Money::Units(k == 2 ? -5 : k % 2 == 0 ? 0 : 10);
        bytes += SessionRecordBytes(r);
    }
    std::ofstream(SessionsLogPath[1], std::ios::binary) << bytes;
    frmSessions* w = Open();
    w->optDisplay[1]->setChecked(true);
    w->optDisplay_Click(1);
    Boxes().Expect("Number of sessions:  346\r\rNumber of pages:  2", MsgResultCode::No);
    w->mnuPrint_Click();
    EXPECT_TRUE(printer.ops.empty());
    // The lost session (2) left out: the numbers jump, the rest is printed in order.
    w->chkInclude[2]->setChecked(false);
    QApplication::processEvents();
    Boxes().Expect("Number of sessions:  345\r\rNumber of pages:  1", MsgResultCode::Yes);
    w->mnuPrint_Click();
    ASSERT_TRUE(printer.ended);
    std::vector<int> numbers;
    int headers = 0;
    for (const auto* t : Ops("text")) {
        if (t->text == "Session #") ++headers;
        // The session numbers: the black whole numbers of the rows other than the 0 values.
        if (t->points == 6 && !t->text.empty() && t->color == 0 && t->text != "0" &&
            std::all_of(t->text.begin(), t->text.end(), ::isdigit))
            numbers.push_back(std::stoi(t->text));
        EXPECT_LE(t->y, printer.page_height) << t->text;
    }
    ASSERT_EQ(numbers.size(), 345u);
    EXPECT_EQ(numbers[0], 1);
    EXPECT_EQ(numbers[1], 3);
    // Every block starts with its column heads: more than one block is needed.
    EXPECT_GE(headers, 3);
    const auto* net = printer.FindText("10");
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net->color, platform::PaletteColor(9));
    EXPECT_EQ(Boxes().Remaining(), 0u);
}

}  // namespace
}  // namespace marlowen::testing
