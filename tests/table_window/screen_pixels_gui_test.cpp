// The table window on a scaled screen (CTest runs these at 1.5 and 2 as well as at 1): the
// table is drawn at the screen's own pixels, holding more than an enlarged picture of the
// same view drawn at 1, and every click, box and tip lands on the spot under the pointer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <string>
#include <unordered_set>

#include "app/program_windows.h"
#include "base/helpers.h"
#include "bets/state.h"
#include "dice/state.h"
#include "game/bet_kinds.h"
#include "game/defaults.h"
#include "game/state.h"
#include "game/window_helpers_qt.h"
#include "online/state.h"
#include "platform/qt/screen_pixels_qt.h"
#include "platform/qt/surface_qt.h"
#include "table/draw/centre_form.h"
#include "table/draw/draw.h"
#include "table/draw/hotspots.h"
#include "table/draw/pictures.h"
#include "table/draw/redraw.h"
#include "table/draw/state.h"
#include "table/draw/status.h"
#include "table/draw/table_view_qt.h"
#include "table/draw/text.h"
#include "table/geometry/chip_positions.h"
#include "table/geometry/chips.h"
#include "table/geometry/placement.h"
#include "table/geometry/state.h"
#include "table/geometry/view.h"
#include "table/sprites/pictures.h"
#include "table/sprites/sprite_tools.h"
#include "table/window/frmCrapTable.h"
#include "table/window/frmProp.h"
#include "table/window/info_tip_qt.h"
#include "table/window/menus_qt.h"
#include "table/window/play_state.h"
#include "table/window/table_state.h"
#include "table_window/started_table.h"

namespace marlowen::testing {
namespace {

class TableAtScreenPixels : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(StartTable(table));
        // Plain felt and rail: the words, lines, numbers and checks are what is compared.
        for (std::int32_t& t : TableTexture) t = 0;
        PlayerName[1] = "Joe";
        Bankroll[1] = *Money::FromDouble(1000);
        PlayerCount = 1;
        CurrentPlayer = 1;
        ChipSelection = 1;
        table->resize(1000, 700);
        table->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(table.get()));
        table->picTable->ResizeTable();  // what the resize timer does, at once
        ASSERT_NE(TableWidth, 0);
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != table.get() && w->isVisible()) w->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        table.reset();
        PlayerName[1].clear();
        InstallWindowCalls({});
    }
    double Ratio() const { return table->picTable->devicePixelRatioF(); }
    // A chip spot of Joe's where the screen shows it, in the window's own pixels (where the
    // pointer is): its pixel on the picture over the screen's ratio.
    QPoint Spot(int code) const {
        const PixelPoint p = CurrentView().Map(ChipPosX[1][code], ChipPosY[1][code]);
        return {RoundEven(p.x / Ratio()), RoundEven(p.y / Ratio())};
    }
    // The table view as the screen gets it: painted at its ratio, without its controls.
    QImage Shown() const {
        TableView* v = table->picTable;
        const double k = Ratio();
        QImage out(static_cast<int>(std::ceil(v->width() * k - 1e-9)),
                   static_cast<int>(std::ceil(v->height() * k - 1e-9)), QImage::Format_RGB32);
        out.setDevicePixelRatio(k);
        out.fill(Qt::magenta);
        v->render(&out, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        out.setDevicePixelRatio(1);
        return out;
    }
    std::unique_ptr<frmCrapTable> table;
};

QImage Picture(const platform::Surface* s) {
    return dynamic_cast<const platform::QtSurface&>(*s).Image().convertToFormat(
        QImage::Format_RGB32);
}

int Grey(QRgb c) {
    return (qRed(c) * 30 + qGreen(c) * 59 + qBlue(c) * 11) / 100;
}

// The share of the pixel pairs that an enlargement by pixel repetition must make alike
// (two neighbours drawn from one pixel of the small picture) that differ here: 0 for any
// picture so enlarged, whatever it shows.
double RepeatedPairsThatDiffer(const QImage& big, int small_w, int small_h) {
    const double kx = static_cast<double>(big.width()) / small_w;
    const double ky = static_cast<double>(big.height()) / small_h;
    long pairs = 0, differ = 0;
    for (int y = 0; y + 1 < big.height(); ++y)
        for (int x = 0; x + 1 < big.width(); ++x) {
            const QRgb c = big.pixel(x, y);
            if (static_cast<int>(x / kx) == static_cast<int>((x + 1) / kx)) {
                ++pairs;
                differ += big.pixel(x + 1, y) != c ? 1 : 0;
            }
            if (static_cast<int>(y / ky) == static_cast<int>((y + 1) / ky)) {
                ++pairs;
                differ += big.pixel(x, y + 1) != c ? 1 : 0;
            }
        }
    return pairs > 0 ? static_cast<double>(differ) / pairs : 0;
}

// Sharpness: the mean square step of grey between neighbours. Smoothing an enlargement
// spreads each edge over more pixels and lowers it.
double Sharpness(const QImage& img) {
    double sum = 0;
    long n = 0;
    for (int y = 0; y + 1 < img.height(); ++y)
        for (int x = 0; x + 1 < img.width(); ++x) {
            const int g = Grey(img.pixel(x, y));
            const int dx = Grey(img.pixel(x + 1, y)) - g, dy = Grey(img.pixel(x, y + 1)) - g;
            sum += dx * dx + dy * dy;
            n += 2;
        }
    return n > 0 ? sum / n : 0;
}

// The share of the pixels of `big` in a colour that `small` has nowhere: 0 for any
// enlargement of `small` that repeats its pixels, however it picks them.
double NewColours(const QImage& big, const QImage& small) {
    std::unordered_set<QRgb> known;
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x) known.insert(small.pixel(x, y));
    long fresh = 0;
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x) fresh += known.count(big.pixel(x, y)) == 0 ? 1 : 0;
    return static_cast<double>(fresh) / (static_cast<double>(big.width()) * big.height());
}

// `small` enlarged to `size` by repeating its pixels.
QImage Repeated(const QImage& small, QSize size) {
    QImage big(size, QImage::Format_RGB32);
    const double kx = static_cast<double>(size.width()) / small.width();
    const double ky = static_cast<double>(size.height()) / small.height();
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            big.setPixel(x, y, small.pixel(static_cast<int>(x / kx), static_cast<int>(y / ky)));
    return big;
}

// The mean grey difference of two pictures of one size.
double MeanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(Grey(a.pixel(x, y)) - Grey(b.pixel(x, y)));
    return sum / (static_cast<double>(a.width()) * a.height());
}

TEST_F(TableAtScreenPixels, TheTableIsDrawnAtTheScreensPixelsWithMoreThanAnEnlargedPicture) {
    const double k = Ratio();
    TableView* v = table->picTable;
    // The view's numbers stay in window pixels: the game file's, at any scale.
    const std::int32_t width = TableWidth, origin_x = TableOriginX, origin_y = TableOriginY;
    // Each pixel of the picture lands on one pixel of the screen.
    const QImage shown = Shown();
    const QImage drawn = Picture(picTable);
    EXPECT_EQ(drawn, shown) << "the picture is shown pixel for pixel";
    // The same view drawn for an unscaled screen.
    TableDrawScale = 1;
    CreateTablePictures(v->width(), v->height());
    drawing::DrawTable();
    const QImage at_one = Picture(picTable);
    v->ResizeTable();
    EXPECT_EQ(TableDrawScale, k);
    EXPECT_EQ(TableWidth, width);
    EXPECT_EQ(TableOriginX, origin_x);
    EXPECT_EQ(TableOriginY, origin_y);
    if (k == 1) {
        EXPECT_EQ(at_one, shown) << "an unscaled screen gets the picture it always did";
        return;
    }
    ASSERT_EQ(at_one.size(), QSize(v->width(), v->height()));
    // The same table: brought down to the small size, it is the small picture but for
    // the edges of its lines and letters.
    const QImage down =
        shown.scaled(at_one.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double apart = MeanDifference(down, at_one);
    EXPECT_LT(apart, 10.0);
    // More than an enlargement by pixel repetition could hold ...
    const QImage repeated = Repeated(at_one, shown.size());
    EXPECT_EQ(RepeatedPairsThatDiffer(repeated, at_one.width(), at_one.height()), 0.0);
    const double detail = RepeatedPairsThatDiffer(shown, at_one.width(), at_one.height());
    EXPECT_GT(detail, 0.01) << "the screen's own pixels draw their own detail";
    const QImage fast = at_one.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    EXPECT_EQ(NewColours(fast, at_one), 0.0);
    const double fresh = NewColours(shown, at_one);
    EXPECT_GT(fresh, 0.002) << "shades of the edges that the small picture has not";
    // ... and sharper than a smoothed enlargement.
    const QImage smoothed =
        at_one.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double sharp = Sharpness(shown), smooth = Sharpness(smoothed);
    EXPECT_GT(sharp, 1.2 * smooth);
    RecordProperty("apart", std::to_string(apart));
    RecordProperty("detail", std::to_string(detail));
    RecordProperty("new_colours", std::to_string(fresh));
    RecordProperty("sharpness", std::to_string(sharp) + " against " + std::to_string(smooth));
}

// The pointer in window pixels names the spot under it, a click places the bet there, the
// key-in box and the tip open over it, at every scale.
TEST_F(TableAtScreenPixels, ClicksBoxesAndTipsLandOnTheSpotUnderThePointer) {
    TableView* v = table->picTable;
    for (int code : {K(BetKind::Field), K(BetKind::PassLine), K(BetKind::Hard8),
                     K(BetKind::DontPass), K(BetKind::Place6)}) {
        SCOPED_TRACE(BetName[code]);
        const QPoint at = Spot(code);
        QTest::mouseMove(v, at);
        EXPECT_EQ(MouseHotspot, code);
        const Money before = Bets[1][code];
        QTest::mouseClick(v, Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_EQ(Bets[1][code] - before, CheckValue[1]) << "the click places that bet";
        // The bet's tip, centred over it.
        InfoTipLevel = 1;
        QTest::mouseMove(v, at + QPoint(1, 0));
        QTest::mouseMove(v, at);
        const bool tip = QTest::qWaitFor([&] { return table->picTip->isVisible(); }, 5000);
        EXPECT_TRUE(tip);
        if (tip) {
            EXPECT_LE((table->picTip->geometry().center() - at).manhattanLength(), 3);
        }
        InfoTipLevel = 0;
        QTest::mouseMove(v, at + QPoint(1, 0));
        table->picTip->hide();
    }
    // The key-in box over the bet it keys in.
    KeyInBetAmounts = true;
    TableEntryBox.Visible = true;
    const int field = K(BetKind::Field);
    TableEntryBox.Tag = std::to_string(field);
    RedrawTable();
    ASSERT_TRUE(table->txtEnterBet->isVisible());
    EXPECT_LE((table->txtEnterBet->geometry().center() - Spot(field)).manhattanLength(), 3);
    // Its size follows the checks as the window shows them.
    EXPECT_NEAR(table->txtEnterBet->width(), 5 * CheckRadius / TableDrawScale, 5);
    KeyInBetAmounts = false;
    TableEntryBox.Visible = false;
}

// The centre bets window shows its picture pixel for pixel, and a click on a bet there
// places that bet.
TEST_F(TableAtScreenPixels, TheCentreBetsWindowIsDrawnAndClickedAtTheScreensPixels) {
    const double k = Ratio();
    table->menus->Item("mnuDisplayCenterBetsWindow")->trigger();
    frmProp* w = CenterBetsWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    const auto& picture =
        dynamic_cast<const platform::QtSurface&>(*Windows().CentreFormPictures().visible);
    EXPECT_EQ(w->picTable->size(),
              QSize(RoundEven(picture.Width() / k), RoundEven(picture.Height() / k)));
    QImage shown(picture.Width(), picture.Height(), QImage::Format_RGB32);
    shown.setDevicePixelRatio(k);
    w->picTable->render(&shown, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    shown.setDevicePixelRatio(1);
    EXPECT_EQ(shown, picture.Image().convertToFormat(QImage::Format_RGB32));
    const int seven = K(BetKind::Seven);
    const CentrePixel p = CentreFormPixel(1, ChipPosX[1][seven], ChipPosY[1][seven]);
    const QPoint at(RoundEven(p.x / k), RoundEven(p.y / k));
    // Delivered to the picture itself: with two windows on the screen the pointer placed by
    // the window system may land on the other one.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), w->picTable->mapToGlobal(QPointF(at)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w->picTable, &move);
    EXPECT_EQ(MouseHotspot, seven);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), w->picTable->mapToGlobal(QPointF(at)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w->picTable, &press);
    EXPECT_EQ(Bets[1][seven], CheckValue[1]);
}

// A player's status box is drawn at the screen's pixels, as the table beside it.
TEST_F(TableAtScreenPixels, StatusBoxesAreDrawnAtTheScreensPixels) {
    const double k = Ratio();
    QWidget* box = table->picTable->picStatus(1);
    ASSERT_NE(box, nullptr);
    drawing::DrawPlayerStatus();
    ASSERT_TRUE(box->isVisible());
    QImage shown(platform::ScreenPixels(box->width(), k), platform::ScreenPixels(box->height(), k),
                 QImage::Format_RGB32);
    shown.setDevicePixelRatio(k);
    box->render(&shown, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    shown.setDevicePixelRatio(1);
    // The same box drawn for an unscaled screen.
    TableDrawScale = 1;
    CreateStatusPictures(StatusBoxWidth, StatusBoxHeight);
    drawing::DrawPlayerStatus();
    QImage at_one(box->size(), QImage::Format_RGB32);
    box->render(&at_one, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    TableDrawScale = k;
    CreateStatusPictures(StatusBoxWidth, StatusBoxHeight);
    drawing::DrawPlayerStatus();
    if (k == 1) {
        EXPECT_EQ(shown, at_one);
        return;
    }
    EXPECT_GT(NewColours(shown, at_one), 0.002) << "its words drawn at the screen's pixels";
    const QImage smoothed =
        at_one.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_GT(Sharpness(shown), 1.2 * Sharpness(smoothed));
}

// The recorder's sign is drawn at the screen's pixels too, at its size in the window.
TEST_F(TableAtScreenPixels, TheRecorderSignIsDrawnAtTheScreensPixels) {
    const double k = Ratio();
    auto* sign = table->picTable->findChild<QLabel*>("picRecorder");
    ASSERT_NE(sign, nullptr);
    RecorderState = kRecorderRecording;
    Windows().ShowRecorderIcon();
    ASSERT_TRUE(sign->isVisible());
    const QImage shown = sign->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(sign->pixmap().deviceIndependentSize().toSize(),
              QSize(kRecorderCellWidth, kRecorderCellHeight));
    platform::QtSurface at_one(kRecorderCellWidth, kRecorderCellHeight);
    ASSERT_TRUE(DrawRecorderIndicator(at_one));
    RecorderState = kRecorderOff;
    if (k == 1) {
        EXPECT_EQ(shown, at_one.Image().convertToFormat(QImage::Format_RGB32));
        return;
    }
    EXPECT_EQ(shown.size(), QSize(platform::ScreenPixels(kRecorderCellWidth, k),
                                  platform::ScreenPixels(kRecorderCellHeight, k)));
    EXPECT_GT(NewColours(shown, at_one.Image().convertToFormat(QImage::Format_RGB32)), 0.002);
}

// The online status box ("Place your bets") is drawn at the screen's pixels, at its size
// in the window.
TEST_F(TableAtScreenPixels, TheOnlineStatusBoxIsDrawnAtTheScreensPixels) {
    const double k = Ratio();
    QLabel* box = table->picOnlineStatusBox;
    const QSize units = box->size();
    OnlineState = 4;
    CountdownStart = 20;
    CountdownLeft = 8;
    PaintOnlineBetStatus();
    ASSERT_TRUE(box->isVisible());
    const QImage shown = box->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(box->pixmap().deviceIndependentSize().toSize(), units);
    EXPECT_EQ(box->size(), units);
    OnlineState = 0;
    PaintOnlineBetStatus();
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(shown.size(), platform::ScreenPixelSize(units, k));
    // Its words and its countdown's edge fall inside the window's pixels, which an
    // enlarged box never shows.
    if (k != 1) {
        EXPECT_GT(RepeatedPairsThatDiffer(shown, units.width(), units.height()), 0.01);
    }
}

// A window moved to a screen of another ratio builds its pictures again for that one.
TEST_F(TableAtScreenPixels, TheTableIsBuiltAgainForTheRatioOfTheScreenItIsOn) {
    TableView* v = table->picTable;
    const double k = Ratio(), other = k == 1 ? 2 : 1;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !v->BuildPending(); }, 10000));
    // As the pictures stand when the window comes from a screen of the other ratio.
    TableDrawScale = other;
    CreateTablePictures(platform::ScreenPixels(v->width(), other),
                        platform::ScreenPixels(v->height(), other));
    drawing::DrawTable();
    v->update();
    EXPECT_TRUE(QTest::qWaitFor([&] { return v->BuildPending(); }, 10000))
        << "the next paint asks for a build";
    EXPECT_TRUE(QTest::qWaitFor([&] { return TableDrawScale == k; }, 10000));
    EXPECT_EQ(picTable->Width(), platform::ScreenPixels(v->width(), k));
    EXPECT_EQ(Picture(picTable), Shown());
}

// A box drawn again with nothing of its frame changed copies the frame it drew before;
// a new colour, size or scale draws it afresh, once.
TEST_F(TableAtScreenPixels, AStatusBoxDrawsItsFrameOnceUntilItsColourOrSizeChanges) {
    drawing::DrawPlayerStatus();
    const std::uint64_t first = StatusBoxFramesDrawn();
    for (int i = 0; i < 3; ++i) drawing::DrawPlayerStatus();
    EXPECT_EQ(StatusBoxFramesDrawn(), first);
    const std::int32_t colour = SeatColor[1];
    SeatColor[1] = colour ^ 0x204060;
    drawing::DrawPlayerStatus();
    drawing::DrawPlayerStatus();
    EXPECT_EQ(StatusBoxFramesDrawn(), first + 1);
    SeatColor[1] = colour;
    CreateStatusPictures(StatusBoxWidth + 10, StatusBoxHeight + 6);
    drawing::DrawPlayerStatus();
    drawing::DrawPlayerStatus();
    EXPECT_EQ(StatusBoxFramesDrawn(), first + 2);
    CreateStatusPictures(StatusBoxWidth, StatusBoxHeight);
}

// The box over its kept frame has the frame's pixels as the frame drawn straight onto the
// box: its ground, raised edge and name band, every pixel outside the words and dice.
TEST_F(TableAtScreenPixels, AStatusBoxOverItsKeptFrameHasTheFrameAsDrawnStraight) {
    const double k = Ratio();
    const auto K = [k](double v) { return RoundEven(v * k); };
    Shooter = 1;
    // A dark seat has a grey band, the others a black one.
    for (int colour : {0x00C000, 0x101010, 0xF0F0F0}) {
        SeatColor[1] = colour;
        drawing::DrawPlayerStatus();
        drawing::DrawPlayerStatus();  // over the kept frame
        const QImage box = Picture(picStatus[1]);
        const int w = box.width(), h = box.height();
        // The frame drawn straight, with the band's height read off the box: the first row
        // below it that has the seat's colour at the band's left end.
        const QRgb ground = qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
        int band = K(2);
        while (band < h && box.pixel(K(2) + 1, band) != ground) ++band;
        ASSERT_LT(band, h);
        platform::QtSurface straight(w, h);
        straight.SetSmoothing(true);
        straight.SetBackColor(static_cast<platform::Colour>(colour));
        const std::int32_t outer_w = w + 2 * K(2), outer_h = h + 2 * K(2);
        DrawBevelBox(straight, 1, K(2), K(2), RoundEven(outer_w - K(6) * 1.0), K(2),
                     RoundEven(outer_h - K(6) * 1.0));
        FillBox(straight, K(2), K(2), w - K(3), band - 1,
                colour == 0x101010 ? platform::RGB(80, 80, 80) : platform::kBlack);
        const QImage frame = Picture(&straight);
        // Outside the drawing area of the name, the figures and the dice.
        const QRect words(K(3), K(3), w - K(6), h - K(6));
        int differ = 0, compared = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (words.contains(x, y)) continue;
                ++compared;
                differ += box.pixel(x, y) != frame.pixel(x, y) ? 1 : 0;
            }
        EXPECT_GT(compared, 2 * (w + h));
        EXPECT_EQ(differ, 0) << "colour " << colour;
    }
    SeatColor[1] = 0;
    Shooter = 0;
}

// A run's start shows the bare table with its banner, and Hyper-Drive draws nothing more on
// it: the stop's redraw wipes the banner's area alone, and the table it shows is the one a
// redraw over a picture drawn all over shows. Anything else drawn since, and the whole
// picture is wiped.
TEST_F(TableAtScreenPixels, AStopWipesTheBannerAloneAndShowsTheTableOfAWholeRedraw) {
    Bets[1][K(BetKind::PassLine)] = CheckValue[1];
    const std::int64_t whole = static_cast<std::int64_t>(picTable->Width()) * picTable->Height();
    drawing::RedrawTable();
    EXPECT_EQ(TablePixelsWipedLastRedraw(), whole);
    const QImage redrawn = Picture(picTable);
    drawing::ShowBareTable();
    drawing::ShowTableBanner("Hyper-Drive Active");
    ASSERT_NE(Picture(picTable), redrawn);
    drawing::RedrawTable();
    EXPECT_LT(TablePixelsWipedLastRedraw(), whole / 4);
    EXPECT_EQ(Picture(picTable), redrawn);
    // A pixel drawn far from the banner, or a banner over a table that was not bare.
    drawing::ShowBareTable();
    drawing::ShowTableBanner("Hyper-Drive Active");
    picTable->SetPixelV(2, 2, platform::RGB(255, 0, 255));
    drawing::RedrawTable();
    EXPECT_EQ(TablePixelsWipedLastRedraw(), whole);
    EXPECT_EQ(Picture(picTable), redrawn);
    drawing::ShowTableBanner("Waiting for Roll File");
    drawing::RedrawTable();
    EXPECT_EQ(TablePixelsWipedLastRedraw(), whole);
    EXPECT_EQ(Picture(picTable), redrawn);
    Bets[1][K(BetKind::PassLine)] = Money();
}

// A status box placed near its player stands where it stands on an unscaled screen: the
// place follows the view in window pixels, whatever the pixels the table is drawn at.
TEST_F(TableAtScreenPixels, StatusBoxesNearThePlayersStandWhereTheyDoUnscaled) {
    PlayerName[6] = "Ann";
    Bankroll[6] = *Money::FromDouble(1000);
    PlayerCount = 2;
    StatusBoxAlign = 98;
    const double k = Ratio();
    auto places = [&](double scale) {
        TableDrawScale = scale;
        SetTableScaleAndProducts();
        SetTableRadii();
        PlaceStatusBoxesNearPlayers();
        return std::make_pair(table->picTable->picStatus(1)->pos(),
                              table->picTable->picStatus(6)->pos());
    };
    const auto unscaled = places(1);
    const auto scaled = places(k);
    EXPECT_LE((scaled.first - unscaled.first).manhattanLength(), 1);
    EXPECT_LE((scaled.second - unscaled.second).manhattanLength(), 1);
    PlayerName[6].clear();
}

}  // namespace
}  // namespace marlowen::testing
