// The table palette window: its nine buttons, a click on one, keys passed to the table's
// dispatcher, and its place kept across closing.
#include <gtest/gtest.h>

#include <QTest>
#include <QToolButton>
#include <algorithm>

#include "game/state.h"
#include "game/window_helpers_qt.h"
#include "support/window_recorder.h"
#include "table/geometry/state.h"
#include "table/window/frmMove.h"
#include "table/window/table_state.h"
#include "table/window/view_commands.h"

namespace marlowen {
namespace {

// The fixture sets the globals that the palette and the view commands share, and each test opens
// the window through Open(), drives it with mouse or key events or the menu command, and reads the
// outcome back from those globals. Calls the code makes to redraw are counted in rec. A closed
// palette is deleted only when its deferred delete is delivered, so teardown and the tests that
// expect a null TablePalette() deliver it themselves.
class PaletteTest : public ::testing::Test {
  protected:
    void SetUp() override {
        TwipsPerPixelX = TwipsPerPixelY = 15;
        TableClientWidth = 1000;
        TableClientHeight = 600;
        TableWidth = 1248;
        TableAngle = 0;
        TableOriginX = TableOriginY = 0;
        TableAutoSize = true;
        // The place is kept in twips: pixel 90 at 15 twips to the pixel is stored as 1350.
        MoveWindowLeft = 90 * 15;
        MoveWindowTop = 60 * 15;
        GameChanged = false;
    }
    void TearDown() override {
        ShowTablePalette(false);
        QApplication::processEvents();  // the closed window goes
        // processEvents() leaves deferred deletes queued when no event loop is running, so they
        // are sent by hand; otherwise the old window could live on into the next test.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    frmMove* Open() {
        ShowTablePalette(true);
        frmMove* w = TablePalette();
        // EXPECT, since ASSERT cannot be used in a function that returns a value; callers assert
        // the pointer before using it. A null window skips the wait.
        EXPECT_TRUE(w && QTest::qWaitForWindowExposed(w));
        return w;
    }
    testing::WindowCallRecorder rec;
};

// Three buttons high, and three buttons wide unless the title needs more: then the
// buttons stand in the middle.
TEST_F(PaletteTest, TheClientAreaHoldsTheNineButtonsAndTheTitle) {
    frmMove* w = Open();
    ASSERT_TRUE(w);
    const int b = frmMove::ButtonPixels();
    // 372 / 15 = 24.8, rounded to 25.
    EXPECT_EQ(b, 25);  // 372 twips
    // The frame's side borders also carry the title, so their width is taken off what the title
    // needs of the client area.
    const int width =
        std::max(3 * b, TitleBarWidth("Table") - (w->frameGeometry().width() - w->width()));
    EXPECT_EQ(w->size(), QSize(width, 3 * b));
    const int left = (width - 3 * b) / 2;
    EXPECT_EQ(w->windowTitle(), "Table");
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(233, 230, 237));
    // Listed row by row in the numeric order of PaletteButton, since the loop casts its index to
    // that type.
    const char* names[] = {"cmdZoomIn",    "cmdMoveUp",   "cmdZoomOut",
                           "cmdMoveLeft",  "cmdCenter",   "cmdMoveRight",
                           "cmdRotateCCW", "cmdMoveDown", "cmdRotateCW"};
    for (int i = 0; i < 9; ++i) {
        QToolButton* button = w->Button(static_cast<PaletteButton>(i));
        EXPECT_EQ(button->objectName(), names[i]);
        // Button 5 stands in column 2, row 1: at left + 50, 25.
        EXPECT_EQ(button->geometry(), QRect(left + i % 3 * b, i / 3 * b, b, b)) << names[i];
        EXPECT_FALSE(button->icon().isNull());
    }
    // A resize must leave the size as it was.
    w->resize(200, 150);
    EXPECT_EQ(w->size(), QSize(width, 3 * b));
    EXPECT_TRUE(MoveWindowOpen);
    EXPECT_FALSE(GameChanged) << "loading alone does not mark the game";
}

TEST_F(PaletteTest, AClickOnAButtonMovesTheViewAndRedraws) {
    frmMove* w = Open();
    ASSERT_TRUE(w);
    QToolButton* left = w->Button(PaletteButton::kPanLeft);
    // Sent to the native window, so Qt itself has to find the button under the point.
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, left->geometry().center());
    EXPECT_EQ(TableOriginX, 50);
    EXPECT_FALSE(TableAutoSize);
    EXPECT_TRUE(GameChanged);
    EXPECT_EQ(std::count(rec.calls.begin(), rec.calls.end(), "DrawTable"), 1);
}

TEST_F(PaletteTest, ClosingKeepsThePlaceAndReopeningUsesIt) {
    frmMove* w = Open();
    ASSERT_TRUE(w);
    w->move(300, 200);
    QApplication::processEvents();
    mnuTableMove_Click();  // open: closes it
    EXPECT_FALSE(MoveWindowOpen);
    EXPECT_FALSE(TablePaletteOpen());
    EXPECT_FALSE(GameChanged) << "a window's place and open state are no change of the game";
    EXPECT_EQ(MoveWindowLeft, 300 * 15);
    EXPECT_EQ(MoveWindowTop, 200 * 15);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(TablePalette(), nullptr);

    // Cleared again so that the next check covers the reopening alone.
    GameChanged = false;
    mnuTableMove_Click();  // closed: opens it
    ASSERT_TRUE(TablePalette());
    EXPECT_FALSE(GameChanged);
    EXPECT_EQ(TablePalette()->frameGeometry().topLeft(), QPoint(300, 200));
}

TEST_F(PaletteTest, KeysReachTheTableDispatcher) {
    frmMove* w = Open();
    ASSERT_TRUE(w);
    // Emptied first, so 2222 can only come from the key press.
    SavedView[5][kViewWidth] = 0;
    TableWidth = 2222;
    QTest::keyClick(w->Button(PaletteButton::kCentre), Qt::Key_5, Qt::ShiftModifier);
    EXPECT_EQ(SavedView[5][kViewWidth], 2222);
    EXPECT_FALSE(GameChanged) << "saving a view does not mark the game";
    // A letter reaches the dispatcher once, though the button lets it pass to the window.
    InitCenterBetRotation();
    const std::int32_t variant = LayoutVariant;
    LayoutVariant = 1;
    QTest::keyClick(w->Button(PaletteButton::kCentre), Qt::Key_C);
    EXPECT_EQ(LayoutVariant, 2) << "C turns the centre bets one group on";
    // SetUp does not reset the layout, so the test puts it back.
    LayoutVariant = variant;
    QTest::keyClick(w->Button(PaletteButton::kCentre), Qt::Key_Z);
    EXPECT_FALSE(MoveWindowOpen) << "Z closes the palette";
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(TablePalette(), nullptr) << "and does not open it again";
}

}  // namespace
}  // namespace marlowen
