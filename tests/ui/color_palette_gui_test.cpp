// The colour editor window on Qt's offscreen platform, with a fixture target window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <map>

#include "autobet/editor/state.h"
#include "dice/state.h"
#include "game/defaults.h"
#include "game/state.h"
#include "odds/state.h"
#include "rollfiles/state.h"
#include "stats/logs/state.h"
#include "stats/rolls/state.h"
#include "support/test_support.h"
#include "table/draw/colors.h"
#include "table/draw/state.h"
#include "ui/color_palette.h"
#include "ui/forms_qt.h"
#include "ui/frmColorPal.h"
#include "ui/state.h"

namespace marlowen {
namespace {

// A stand-in Roll Totals window: its bar colours are column FormNum of the table, its
// background a member.
class FixtureRollTotals final : public QWidget, public ColorTarget {
  public:
    explicit FixtureRollTotals(std::int32_t form_num) : form_num_(form_num) {
        setObjectName("frmRollTotals");
        setWindowTitle(QString("Roll Totals %1").arg(form_num));
    }
    std::string Caption() const override { return windowTitle().toStdString(); }
    std::int32_t FormNum() const override { return form_num_; }
    bool ReadColor(const std::string& m, std::int32_t& c) const override {
        if (m != "RTBGColor") return false;
        c = background;
        return true;
    }
    bool WriteColor(const std::string& m, std::int32_t c) override {
        if (m != "RTBGColor") return false;
        background = c;
        return true;
    }
    bool Run(const std::string& op) override {
        ran.push_back(op);
        return true;
    }
    std::int32_t background = 0;
    std::vector<std::string> ran;

  private:
    std::int32_t form_num_;
};

void Flush() {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class ColorPaletteWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (int k = 0; k < 36; ++k) RYONButtonColor[k] = RollFileColors[0][k] = ColorForIndex(k);
        for (int s = 1; s <= 8; ++s) SeatColor[s] = PlayerColor(s);
        RollTotalsBarColor.assign(3, {});
        ColorPalFlags = 0;
    }
    void TearDown() override {
        if (frmColorPal::Current()) frmColorPal::Current()->close();
        Flush();
    }
};

TEST_F(ColorPaletteWindowTest, AClosedTargetWindowEndsTheEditing) {
    auto* totals = new FixtureRollTotals(2);
    totals->show();
    QPointer<frmColorPal> editor = frmColorPal::Open(3, totals, nullptr);
    EXPECT_EQ(ColorPalTarget, 3);
    editor->Model().SelectAll();
    editor->picColorpal_MouseDown(QPoint(2, 2));  // top-left of the palette: white
    EXPECT_EQ(RollTotalsBarColor[2][0], RgbValue(255, 255, 255));
    EXPECT_EQ(totals->ran.back(), "DrawRollGraph");

    delete totals;  // the Roll Totals window closes while the editor is open
    Flush();
    EXPECT_TRUE(editor.isNull());
    EXPECT_EQ(frmColorPal::Current(), nullptr);
}

TEST_F(ColorPaletteWindowTest, OneColourTargetTakesThePaletteColour) {
    FixtureRollTotals totals(1);
    totals.background = RgbValue(1, 2, 3);
    QPointer<frmColorPal> editor = frmColorPal::Open(4, &totals, nullptr);
    EXPECT_TRUE(editor->picColorSelected->isVisible());
    EXPECT_FALSE(editor->cmdMenu->isVisible());
    EXPECT_EQ(editor->hsbColor[2]->value(), 3);
    const QPoint at(editor->picColorpal->width() - 1, editor->picColorpal->height() - 1);
    editor->picColorpal_MouseDown(at);
    EXPECT_EQ(totals.background, RgbValue(0, 0, 0));
    editor->cmdLoadDefaults_Click();
    EXPECT_EQ(totals.background, RgbValue(0, 0, 0));
    editor->cmdOK_Click();
    Flush();
    EXPECT_TRUE(editor.isNull());
}

TEST_F(ColorPaletteWindowTest, ClicksSelectCellsAndSlidersColourThem) {
    QPointer<frmColorPal> editor = frmColorPal::Open(1, nullptr, nullptr);
    editor->grab();  // paint once, which draws the hit-test picture
    const CellRect c34 = ElementRect(1, 15, editor->width(), editor->height(), 16,
                                     editor->hsbColor[2]->y() + editor->hsbColor[2]->height() + 16,
                                     16, editor->cmdOK->height());
    editor->Form_MouseDown(QPoint(c34.x + c34.w / 2, c34.y + c34.h / 2), Qt::ShiftModifier);
    int selected = 0;
    for (bool s : editor->Model().ElementSelected) selected += s;
    EXPECT_EQ(selected, 6);
    editor->hsbColor[0]->setValue(10);  // the user drags the red slider
    EXPECT_EQ(RYONButtonColor[5] & 0xFF, 10);
    EXPECT_EQ(RYONButtonColor[0], ColorForIndex(0));
    EXPECT_TRUE(editor->lblRGB->text().startsWith("Red 10"));

    // Opening another editor closes this one.
    QPointer<frmColorPal> seats = frmColorPal::Open(6, nullptr, nullptr);
    Flush();
    EXPECT_TRUE(editor.isNull());
    EXPECT_EQ(frmColorPal::Current(), seats.data());
}

// The editor is one of the open windows: unloading them all, as opening a game and the
// program's end do, closes it too.
TEST_F(ColorPaletteWindowTest, UnloadingTheOpenWindowsClosesTheEditor) {
    QPointer<frmColorPal> editor = frmColorPal::Open(1, nullptr, nullptr);
    ASSERT_EQ(FindForm("frmColorPal"), editor.data());
    UnloadAllForms();
    Flush();
    EXPECT_TRUE(editor.isNull());
    EXPECT_EQ(frmColorPal::Current(), nullptr);
}

// Writes the editor for the combination colours and for the player colours to
// $MARLOWEN_SCREENSHOTS when that folder is given.
TEST_F(ColorPaletteWindowTest, Screenshot) {
    const QByteArray out = qgetenv("MARLOWEN_SCREENSHOTS");
    if (out.isEmpty()) GTEST_SKIP() << "set MARLOWEN_SCREENSHOTS to a folder to write one";
    SetDefaultGame();  // the colours and font size a new game has
    frmColorPal* editor = frmColorPal::Open(1, nullptr, nullptr);
    editor->Model().ElementSelected[15] = editor->Model().ElementSelected[20] = true;
    EXPECT_TRUE(editor->grab().save(QString::fromUtf8(out) + "/color_palette_dice.png"));
    editor = frmColorPal::Open(6, nullptr, nullptr);
    EXPECT_TRUE(editor->grab().save(QString::fromUtf8(out) + "/color_palette_seats.png"));
    ColorPalFlags = 1;
    editor = frmColorPal::Open(10, nullptr, nullptr);
    EXPECT_TRUE(editor->grab().save(QString::fromUtf8(out) + "/color_palette_numbers.png"));
}

}  // namespace
}  // namespace marlowen
