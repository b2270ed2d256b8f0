// The configuration pages' own procedures on Qt's offscreen platform: the Bets page's
// vig refusal, corner question and panels; the Bankroll page's figures and refusals; the
// payoff lists as drawn and their cell editor; the volume slider.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <cmath>

#include "bets/payoff.h"
#include "bets/state.h"
#include "config/color_schemes.h"
#include "config/frmConfigure.h"
#include "config/pages/state.h"
#include "config/settings_pages.h"
#include "config/sound_page.h"
#include "config/state.h"
#include "game/bet_kinds.h"
#include "game/defaults.h"
#include "game/seats.h"
#include "game/state.h"
#include "platform/qt/qt_platform.h"
#include "platform/sound.h"
#include "stats/summary/state.h"
#include "support/money.h"
#include "support/test_support.h"
#include "table/draw/bet_drawing.h"
#include "table/draw/state.h"
#include "table/sprites/sprites.h"
#include "table/sprites/state.h"
#include "ui/language.h"
#include "ui/message.h"
#include "ui/open_windows.h"

namespace marlowen {
namespace {

using testing::Boxes;

using testing::M;

class SettingsPagesWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FillBetNames();
        SetDefaultGame();
        PlayerName[2] = "Bea";
        PlayerName[4] = "Cy";
        PlayerCount = 2;
        BankrollPageSeat = 2;
    }
    static void Activate(frmConfigure& w) {
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
};

TEST_F(SettingsPagesWindowTest, BuyVigRaiseRefusedPutsTheOldPercentBack) {
    BuyVigRate = M(0.01);
    ChargeAllBuyBets = true;
    Bankroll[2] = M(103);
    Bets[2][K(BetKind::Buy4)] = M(100);
    BuyVigHeld[2][0] = M(1);
    ChargeAllLayBets = false;
    ConfigurePage = 6;
    frmConfigure w;
    auto* pct = w.Bets().txtBuyVigPct;
    EXPECT_TRUE(pct->isEnabled());
    EXPECT_EQ(pct->text(), "1");
    Boxes().Expect("enough bankroll remaining", MsgResultCode::Ok);
    pct->setText("5");
    EXPECT_EQ(pct->text(), "1");
    EXPECT_EQ(BuyVigRate, M(0.01));
    EXPECT_EQ(BuyVigHeld[2][0], M(1));
    EXPECT_EQ(Boxes().Shown().size(), 1u);
    // The charge option refused goes back to "winning bets only".
    Bankroll[2] = M(40);
    Bets[2][K(BetKind::Buy4)] = Money();
    BuyVigHeld[2][0] = Money();
    Bets[2][K(BetKind::Lay4)] = M(40);
    LayVigHeld[2][0] = M(1);
    Boxes().Expect("enough bankroll remaining", MsgResultCode::Ok);
    w.Bets().optLayVig[0]->setChecked(true);
    EXPECT_TRUE(w.Bets().optLayVig[1]->isChecked());
    EXPECT_FALSE(ChargeAllLayBets);
}

TEST_F(SettingsPagesWindowTest, NoCornerBetsAnsweredNoKeepsTheChoice) {
    CornerBetOption = 1;
    Bets[4][static_cast<int>(BetKind::Big8)] = M(10);
    frmConfigure w;
    auto* corner = w.Bets().cmbCornerBet;
    Boxes().Expect("bets which will be removed", MsgResultCode::No);
    corner->setCurrentIndex(0);
    EXPECT_EQ(corner->currentIndex(), 1);
    EXPECT_EQ(CornerBetOption, 1);
    corner->setCurrentIndex(3);
    EXPECT_EQ(CornerBetOption, 3);
    EXPECT_EQ(Bets[4][static_cast<int>(BetKind::Big8)], M(10));
}

TEST_F(SettingsPagesWindowTest, WorkingListButtonsAndPanels) {
    ConfigurePage = 6;
    frmConfigure w;
    Activate(w);
    QWidget* woco = w.Bets().picWorkOnComeout;
    QWidget* vig = w.Bets().picVigorish;
    const int closed = w.Bets().imgVigorishDnArw->height();
    EXPECT_EQ(vig->height(), closed);
    // Space on the focused Vigorish header opens it; Tab inside keeps it open.
    vig->setFocus();
    QTest::keyClick(vig, Qt::Key_Space);
    EXPECT_GT(vig->height(), closed);
    EXPECT_TRUE(w.Bets().txtBuyVigPct->isVisible());
    w.Bets().txtBuyVigPct->setFocus();
    w.Bets().cmbRoundBuyVig->setFocus();
    EXPECT_GT(vig->height(), closed);
    // Focus on a control outside the panel closes it.
    w.Bets().cmbBetNeededToShoot->setFocus();
    EXPECT_EQ(vig->height(), closed);
    // A click on the Working title opens that panel over the column.
    QTest::mouseClick(w.Bets().lblWorkingOnComeout, Qt::LeftButton);
    EXPECT_EQ(woco->height(), w.Bets().picBar212->geometry().bottom() + 1 - woco->y());
    auto* list = w.Bets().lstWorkOnComeOut;
    ASSERT_TRUE(list->isVisible());
    // Place 6 to Yes, then Default puts it back to No.
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setSelected(list->item(i)->data(Qt::UserRole).toInt() == 33);
    QTest::mouseClick(w.Bets().cmdWorkingYes, Qt::LeftButton);
    EXPECT_EQ(WorkOnComeOut[0][K(BetKind::Place6)], 1);
    EXPECT_TRUE(list->selectedItems().front()->text().endsWith(" - Yes"));
    QTest::mouseClick(w.Bets().cmdWorkingDefault, Qt::LeftButton);
    EXPECT_EQ(WorkOnComeOut[0][K(BetKind::Place6)], 0);
    EXPECT_TRUE(list->selectedItems().front()->text().endsWith(" - No"));
    // Opening the Vigorish panel by its title closes the Working panel.
    QTest::mouseClick(w.Bets().lblVigorish, Qt::LeftButton);
    EXPECT_EQ(woco->height(), w.Bets().imgWorkComeoutDnArw->height());
    EXPECT_GT(vig->height(), closed);
}

TEST_F(SettingsPagesWindowTest, BankrollFiguresFollowTheChosenPlayer) {
    FormBack2Luminance = 200;
    NegativeAmountColor = 0x0000C0;
    Invested[2] = M(100);
    Bankroll[2] = M(112.5);
    Invested[4] = M(100);
    Bankroll[4] = M(-7);
    AllowNegativeBankroll[1] = false;
    AllowNegativeBankroll[3] = true;
    BankrollInitType[3] = 2;
    ConfigurePage = 5;
    frmConfigure w;
    auto* net = w.Bankroll().lblNet;
    EXPECT_EQ(net->text(), "12.50");
    EXPECT_EQ(w.Bankroll().lblWonLost->text(), "Won:");
    EXPECT_EQ(net->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    // Switching to a player in debt shows its settings and asks nothing.
    w.Bankroll().cmbPlayer->setCurrentIndex(1);
    EXPECT_EQ(BankrollPageSeat, 4);
    EXPECT_EQ(w.Bankroll().lblCurrentBankroll->text(), "-7.00");
    EXPECT_EQ(w.Bankroll().lblCurrentBankroll->palette().color(QPalette::WindowText),
              QColor(0xC0, 0, 0));
    EXPECT_TRUE(w.Bankroll().chkAllowNegBankroll->isChecked());
    EXPECT_TRUE(w.Bankroll().optBankrollInitType[2]->isChecked());
    EXPECT_TRUE(Boxes().Shown().empty());
    // Unticking for that player is refused.
    Boxes().Expect("Cy currently has a negative bankroll", MsgResultCode::Ok);
    w.Bankroll().chkAllowNegBankroll->setChecked(false);
    EXPECT_TRUE(w.Bankroll().chkAllowNegBankroll->isChecked());
    EXPECT_TRUE(AllowNegativeBankroll[3]);
    // A withdrawal moves the ATM amount into the bankroll and the figures follow.
    w.Bankroll().txtAddSub->setText("50");
    QTest::mouseClick(w.Bankroll().cmdAddSub[0], Qt::LeftButton);
    EXPECT_EQ(Bankroll[4], M(43));
    EXPECT_EQ(w.Bankroll().lblCurrentBankroll->text(), "43.00");
    EXPECT_EQ(w.Bankroll().lblWonLost->text(), "Lost:");
    // A darker second background (swatch copy of the black Don't Pass lettering) gives every
    // figure the background's text colour.
    w.Colors().optTableColors[47]->setChecked(true);
    QTest::mouseClick(w.Colors().page, Qt::LeftButton, {},
                      w.Colors().optTableColors[15]->geometry().topLeft() + QPoint(-15, 5));
    EXPECT_EQ(TableColor[47], TableColor[15]);
    EXPECT_EQ(w.Bankroll().lblCurrentBankroll->palette().color(QPalette::WindowText),
              platform::ColorFromRgbValue(FormBack2TextColor));
    // The starting amount takes a minus sign.
    w.Bankroll().txtBankrollInitAmount->setText("-20");
    EXPECT_EQ(BankrollInitAmount[3], M(-20));
}

TEST_F(SettingsPagesWindowTest, NobodySeatedRefusesThePlayersControls) {
    PlayerName[2] = PlayerName[4] = "";
    PlayerCount = 0;
    frmConfigure w;
    EXPECT_EQ(BankrollPageSeat, 0);
    Boxes().Expect("add one or more players", MsgResultCode::Ok);
    w.Bankroll().txtBankrollInitAmount->setText("5");
    EXPECT_EQ(w.Bankroll().txtBankrollInitAmount->text(), "0");
    Boxes().Expect("add one or more players", MsgResultCode::Ok);
    QTest::mouseClick(w.Bankroll().cmdAddSub[0], Qt::LeftButton);
    w.Bankroll().txtAddSub->setText("25");
    EXPECT_EQ(AtmAmount, M(25));
    EXPECT_EQ(Boxes().Shown().size(), 2u);
}

// The Colours page in every language at every size: each option with the swatch room to
// its left (35 pixels for the dice, whose pictures reach that far), the spotlight frame,
// and the fourth column's palette, read-out and texture strip, each in a place of its own
// inside the page; the RGB read-out whole at its widest, all three values at 255.
TEST_F(SettingsPagesWindowTest, ColoursPageOptionsApartAndTheReadOutWholeInEveryLanguage) {
    for (std::int32_t language = 0; language < kLanguageCount; ++language)
        for (const int size : {9, 11, 13}) {
            SCOPED_TRACE(::testing::Message() << "language " << language << ", " << size << " pt");
            UiLanguage = language;
            FontSize = size;
            ConfigurePage = 1;
            ColorElement = 0;
            TableColor[0] = 0xFFFFFF;
            frmConfigure w;
            w.show();
            const ColorsPage& c = w.Colors();
            const QLabel* rgb = c.lblRGB;
            EXPECT_EQ(rgb->text().toStdString(), RgbLabelText({255, 255, 255}));
            EXPECT_LE(rgb->fontMetrics().horizontalAdvance(rgb->text()),
                      rgb->contentsRect().width());
            std::vector<std::pair<QString, QRect>> places;
            for (int i = 0; i <= 48; ++i) {
                const QRadioButton* o = c.optTableColors[static_cast<std::size_t>(i)];
                const int swatch = i <= 4 || i == 48 ? 61 : i <= 12 ? 35 : 25;
                places.push_back({o->text(), o->geometry().adjusted(-swatch, 0, 0, 0)});
            }
            places.push_back({c.frameSpotlight->title(), c.frameSpotlight->geometry()});
            for (const QWidget* fourth :
                 {c.picColorpal, static_cast<QWidget*>(c.lblRGB), c.picTextures})
                places.push_back({fourth->objectName(), fourth->geometry()});
            for (std::size_t i = 0; i < places.size(); ++i) {
                EXPECT_TRUE(c.page->rect().contains(places[i].second))
                    << places[i].first.toStdString() << " leaves the page";
                for (std::size_t j = i + 1; j < places.size(); ++j)
                    EXPECT_FALSE(places[i].second.intersects(places[j].second))
                        << places[i].first.toStdString() << " meets "
                        << places[j].first.toStdString();
            }
        }
}

// The colour of the list picture at a point of visible line `line` (0..20).
QColor PixelOf(QWidget* picture, int x, int line, int row_height) {
    return picture->grab().toImage().pixelColor(x, line * row_height + row_height / 2);
}
bool HasColour(QWidget* picture, int x0, int x1, int line, int h, QColor c) {
    const QImage img = picture->grab().toImage();
    for (int y = line * h; y < line * h + h - 1; ++y)
        for (int x = x0; x < x1; ++x)
            if (img.pixelColor(x, y) == c) return true;
    return false;
}

TEST_F(SettingsPagesWindowTest, PayoffListsAsDrawn) {
    SetDefaultPayoffs();
    ConfigurePage = 7;
    PayoffsScroll = 1;
    frmConfigure w;
    w.show();
    QWidget* bets = w.Payoffs().BetPicture();
    QWidget* field = w.Payoffs().FieldPicture();
    ASSERT_TRUE(bets && field);
    const int h = w.RowHeight;
    const int x1 = static_cast<int>(w.PayoffColumnX[1]), x2 = static_cast<int>(w.PayoffColumnX[2]),
              x3 = static_cast<int>(w.PayoffColumnX[3]);
    // Caption cells blue, payoff cells white, the grid black.
    EXPECT_EQ(PixelOf(bets, 2, 0, h), QColor(0, 0, 255));
    EXPECT_EQ(PixelOf(bets, x1 + 2, 0, h), QColor(255, 255, 255));
    EXPECT_EQ(bets->grab().toImage().pixelColor(x1 + 2, h - 1), QColor(0, 0, 0));
    EXPECT_EQ(bets->grab().toImage().pixelColor(x2, h / 2), QColor(0, 0, 0));
    // Field 5 (line 4) loses: a red amount; "to" in black; the stake 1 in blue.
    EXPECT_TRUE(HasColour(field, x1 + 1, x2, 4, h, QColor(255, 0, 0)));
    EXPECT_TRUE(HasColour(field, x3 + 1, x3 + 20, 4, h, QColor(0, 0, 255)));
    EXPECT_TRUE(HasColour(field, x2 + 1, x3, 4, h, QColor(0, 0, 0)));
    // At 123 the last line is Repeater 12, and the Fire heading (line 126) is all blue.
    w.Payoffs().vsbPayoffs->setValue(123);
    EXPECT_EQ(PayoffsScroll, 123);
    EXPECT_EQ(PixelOf(bets, x1 + 3, 126 - 123, h), QColor(0, 0, 255));
    EXPECT_EQ(PixelOf(bets, x3 + 3, 126 - 123, h), QColor(0, 0, 255));
    EXPECT_EQ(PixelOf(bets, x1 + 3, 143 - 123, h), QColor(255, 255, 255));
    EXPECT_TRUE(HasColour(bets, x1 + 1, x2, 143 - 123, h, QColor(0, 0, 255)));
}

// A new font size on the Misc page lays the hidden Payoffs page out again: both lists are
// drawn at their new size, read before the page is shown and after.
TEST_F(SettingsPagesWindowTest, PayoffListsDrawnAgainAfterAFontSizeChange) {
    SetDefaultPayoffs();
    FontSize = 9;
    ConfigurePage = 4;
    PayoffsScroll = 1;
    frmConfigure w;
    w.show();
    QWidget* bets = w.Payoffs().BetPicture();
    QWidget* field = w.Payoffs().FieldPicture();
    ASSERT_TRUE(bets && field);
    const QSize before = bets->size();
    w.Misc().optFontSize[2]->setChecked(true);
    ASSERT_EQ(FontSize, 13);
    for (const char* when : {"hidden", "shown"}) {
        SCOPED_TRACE(when);
        if (std::string(when) == "shown") {
            ConfigurePage = 7;
            w.ShowPage();
        }
        const int h = w.RowHeight;
        const int x1 = static_cast<int>(w.PayoffColumnX[1]),
                  x2 = static_cast<int>(w.PayoffColumnX[2]);
        EXPECT_NE(bets->grab().size(), before);
        // The caption cells blue; Field 5 (line 4) loses: a red amount.
        EXPECT_EQ(PixelOf(bets, 2, 0, h), QColor(0, 0, 255));
        EXPECT_EQ(PixelOf(field, 2, 20, h), QColor(0, 0, 255));
        EXPECT_TRUE(HasColour(field, x1 + 1, x2, 4, h, QColor(255, 0, 0)));
    }
    FontSize = 9;
}

TEST_F(SettingsPagesWindowTest, PayoffEditorTypingSpaceAndScrolling) {
    SetDefaultPayoffs();
    ConfigurePage = 7;
    PayoffsScroll = 1;
    PayoffEditRow = 1;
    PayoffEditColumn = 0;
    frmConfigure w;
    Activate(w);
    auto* editor = w.Payoffs().txtPayoffs;
    QWidget* bets = w.Payoffs().BetPicture();
    const int h = w.RowHeight;
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(PayoffEditColumn, 1);
    // Click the stake of line 33 (Place 6) after scrolling it to line 2.
    w.Payoffs().vsbPayoffs->setValue(32);
    QTest::mouseClick(bets, Qt::LeftButton, {},
                      QPoint(static_cast<int>(w.PayoffColumnX[3]) + 10, h + h / 2));
    EXPECT_EQ(PayoffEditColumn, 3);
    EXPECT_EQ(PayoffEditRow, 2);
    EXPECT_EQ(editor->text(), "6");
    EXPECT_EQ(QApplication::focusWidget(), editor);
    // 7 to 6 with a stake of 5 typed stays 7 to 5; a sixth character is refused.
    QTest::keyClicks(editor, "5");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(Payoff[K(BetKind::Place6)][3], Money::Units(5));
    // Left to the form, space makes it "for".
    QTest::keyClick(editor, Qt::Key_Left);
    EXPECT_EQ(PayoffEditColumn, 2);
    EXPECT_EQ(editor->text(), "to");
    QTest::keyClick(editor, Qt::Key_Space);
    EXPECT_EQ(editor->text(), "for");
    EXPECT_EQ(Payoff[K(BetKind::Place6)][2], Money());
    EXPECT_EQ(Payoff[K(BetKind::Place6)][1], Money::Units(2));
    // Scrolling carries the editor with its line and hides it out of view.
    w.Payoffs().vsbPayoffs->setValue(37);
    EXPECT_EQ(PayoffEditRow, -3);
    EXPECT_FALSE(editor->isVisible());
    w.Payoffs().vsbPayoffs->setValue(32);
    EXPECT_EQ(PayoffEditRow, 2);
    EXPECT_TRUE(editor->isVisible());
    // PageDown near the end selects the last line.
    w.Payoffs().vsbPayoffs->setValue(115);
    QTest::mouseClick(bets, Qt::LeftButton, {},
                      QPoint(static_cast<int>(w.PayoffColumnX[1]) + 10, h / 2));
    QTest::keyClick(editor, Qt::Key_PageDown);
    EXPECT_EQ(PayoffsScroll, 123);
    EXPECT_EQ(PayoffEditRow, 21);
}

class VolumePlayer final : public platform::SoundPlayer {
  public:
    bool Play(const std::string&, unsigned) override { return false; }
    bool GetVolume(std::uint16_t& word) const override {
        word = drift ? static_cast<std::uint16_t>(volume_ / 2) : volume_;
        return true;
    }
    bool drift = false;
};

TEST_F(SettingsPagesWindowTest, VolumeSliderSetsTheProgramsVolume) {
    VolumePlayer player;
    platform::SetSoundPlayer(&player);
    player.SetVolume(VolumeWordOfSlider(200));
    ConfigurePage = 3;
    {
        frmConfigure w;
        auto* bar = w.Sound().vsbVolume;
        EXPECT_EQ(bar->value(), 200);
        bar->setValue(128);
        std::uint16_t word = 0;
        player.GetVolume(word);
        EXPECT_EQ(word, 32896);
        EXPECT_EQ(bar->value(), 128);
        // A player that reports another volume: one notice, the slider given up.
        player.drift = true;
        Boxes().Expect("preventing Marlowen from changing the volume", MsgResultCode::Ok);
        bar->setValue(60);
        EXPECT_FALSE(bar->isEnabled());
        EXPECT_EQ(Boxes().Shown().back().title, "Notice");
        // Sounds off greys the lists and test buttons, not the slider.
        w.Sound().chkDisableAllSound->setChecked(true);
        EXPECT_FALSE(w.Sound().cmdTestDice->isEnabled());
        EXPECT_FALSE(w.Sound().cmbWinSound->isEnabled());
    }
    platform::SetSoundPlayer(nullptr);
}

// Whether a picture shows a magenta-like pixel (the "for" of a payoff) in columns x0..x1.
bool HasMagenta(QWidget* picture, int x0, int x1, int line, int h) {
    const QImage img = picture->grab().toImage();
    for (int y = line * h; y < line * h + h - 1; ++y)
        for (int x = x0; x < x1; ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() > 160 && c.blue() > 160 && c.green() < 100) return true;
        }
    return false;
}

TEST_F(SettingsPagesWindowTest, TheBoldForFitsItsCell) {
    SetDefaultPayoffs();
    FieldPayoff[1][1] = Money::Units(30);  // Field 2 pays 31 for 1
    FieldPayoff[1][2] = Money();
    FieldPayoff[1][3] = Money::Units(1);
    for (int size : {9, 11, 13}) {
        SCOPED_TRACE(size);
        FontSize = size;
        ConfigurePage = 7;
        frmConfigure w;
        w.show();
        QWidget* field = w.Payoffs().FieldPicture();
        const int h = w.RowHeight;
        const int x2 = static_cast<int>(w.PayoffColumnX[2]),
                  x3 = static_cast<int>(w.PayoffColumnX[3]);
        EXPECT_TRUE(HasMagenta(field, x2 + 1, x3, 0, h));
        EXPECT_FALSE(HasMagenta(field, x3 - 1, x3 + 8, 0, h));
    }
}

TEST_F(SettingsPagesWindowTest, CheckAndDicePickersChooseByRowAndKey) {
    CheckStyle = 2;
    DiceStyle = 1;
    ConfigurePage = 0;
    frmConfigure w;
    Activate(w);
    QWidget* sel = w.Checks().picChecksSelected;
    QWidget* list = w.Checks().picChecks;
    QWidget* sample = w.Checks().ChecksSample();
    ASSERT_TRUE(sel && list && sample);
    const auto image = [&] { return sample->grab().toImage(); };
    const QColor back = image().pixelColor(2, 2);
    const QImage set2 = image();
    // Five checks over the five boxes; nothing between the first two. A check's face may
    // be as white as the ground at its middle: its column is read top to bottom.
    const auto drawn_in_column = [&](int x) {
        for (int y = 0; y < set2.height(); ++y)
            if (set2.pixelColor(x, y) != back) return true;
        return false;
    };
    EXPECT_TRUE(drawn_in_column(40));
    EXPECT_TRUE(drawn_in_column(240));
    EXPECT_FALSE(drawn_in_column(65));
    // A click opens the list with the focus; a press on row 5 chooses set 5, the release
    // closes the list and gives the selector the focus.
    QTest::mouseClick(sel, Qt::LeftButton, {}, QPoint(100, 20));
    ASSERT_TRUE(list->isVisible());
    EXPECT_TRUE(list->hasFocus());
    const int g = CheckRowGap(list->height() - 2);
    const QPoint row5(100, 1 + g / 2 + 4 * (g + 28) + 10);
    QTest::mousePress(list, Qt::LeftButton, {}, row5);
    EXPECT_EQ(CheckStyle, 5);
    QTest::mouseRelease(list, Qt::LeftButton, {}, row5);
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(sel->hasFocus());
    EXPECT_NE(image(), set2);
    // Up on set 1 gives 7, Down on 7 gives 1; an out-of-range set opens the list at 1.
    CheckStyle = 1;
    QTest::keyClick(sel, Qt::Key_Up);
    EXPECT_EQ(CheckStyle, 7);
    QTest::keyClick(sel, Qt::Key_Down);
    EXPECT_EQ(CheckStyle, 1);
    CheckStyle = 9;
    QTest::keyClick(sel, Qt::Key_Space);
    EXPECT_EQ(CheckStyle, 1);
    ASSERT_TRUE(list->isVisible());
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(CheckStyle, 7);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(list->isVisible());
    // A click on the selector of an open list closes it.
    QTest::mouseClick(sel, Qt::LeftButton, {}, QPoint(100, 20));
    ASSERT_TRUE(list->isVisible());
    QTest::mouseClick(sel, Qt::LeftButton, {}, QPoint(100, 20));
    EXPECT_FALSE(list->isVisible());

    // The dice list, opened by its arrow: a press below the last row chooses the last set.
    QWidget* dsel = w.Checks().picDiceSelected;
    QWidget* dlist = w.Checks().picDice;
    QWidget* dsample = w.Checks().DiceSample();
    const QImage dice1 = dsample->grab().toImage();
    QTest::mouseClick(w.Checks().imgDiceDnArw, Qt::LeftButton);
    ASSERT_TRUE(dlist->isVisible());
    EXPECT_TRUE(dlist->hasFocus());
    const int s = w.DiceSampleSize;
    EXPECT_EQ(dlist->height(), 5 * s + 6 * 13 + 2);
    const QPoint row3(dlist->width() / 2, 1 + 6 + 2 * (13 + s) + 5);
    QTest::mousePress(dlist, Qt::LeftButton, {}, row3);
    EXPECT_EQ(DiceStyle, 3);
    QTest::mouseRelease(dlist, Qt::LeftButton, {}, row3);
    EXPECT_FALSE(dlist->isVisible());
    EXPECT_TRUE(dsel->hasFocus());
    EXPECT_NE(dsample->grab().toImage(), dice1);
    QTest::keyClick(dsel, Qt::Key_Down);
    QTest::keyClick(dsel, Qt::Key_Down);
    QTest::keyClick(dsel, Qt::Key_Down);
    EXPECT_EQ(DiceStyle, 1);  // 3, 4, 5, then back to 1
    QTest::keyClick(dsel, Qt::Key_Enter);
    ASSERT_TRUE(dlist->isVisible());
    const QPoint below(dlist->width() / 2, dlist->height() - 2);
    QTest::mousePress(dlist, Qt::LeftButton, {}, below);
    EXPECT_EQ(DiceStyle, 5);
    QTest::mouseRelease(dlist, Qt::LeftButton, {}, below);
}

// The check picker keeps a white ground of its own, as the strip its checks are made
// in, whatever the window's colours when Configure opens and after a change while it
// stays open: every check's black outline reads on it, in the sample and in the list.
TEST_F(SettingsPagesWindowTest, TheCheckPickerKeepsItsWhiteGroundUnderEveryWindowColour) {
    ConfigurePage = 0;
    CheckStyle = 2;
    const QColor white(Qt::white);
    for (const std::int32_t opened_on : {0x000000, 0xFFB67A}) {
        SCOPED_TRACE(opened_on);
        TableColor[46] = opened_on;
        SetHighlightColors();
        frmConfigure w;
        Activate(w);
        QWidget* selector = w.Checks().picChecksSelected;
        QWidget* list = w.Checks().picChecks;
        for (const std::int32_t bg1 : {0x000000, 0x0000BB, 0xFFFFFF, 0x303030, 0xFFB67A}) {
            SCOPED_TRACE(bg1);
            // As the Colours page applies a new Forms bg1.
            TableColor[46] = bg1;
            ReloadOpenForms();
            w.SetColors();
            QApplication::processEvents();
            const QImage sample = w.Checks().ChecksSample()->grab().toImage();
            EXPECT_EQ(sample.pixelColor(2, 2), white);
            int black = 0;
            for (int y = 0; y < sample.height(); ++y)
                for (int x = 0; x < sample.width(); ++x)
                    black += sample.pixelColor(x, y) == QColor(Qt::black);
            EXPECT_GT(black, 20) << "the checks' outlines";
            selector->setFocus();
            QTest::keyClick(selector, Qt::Key_Space);
            ASSERT_TRUE(list->isVisible());
            EXPECT_EQ(list->grab().toImage().pixelColor(3, 3), white);
            QTest::keyClick(list, Qt::Key_Return);
            EXPECT_FALSE(list->isVisible());
        }
    }
}

TEST_F(SettingsPagesWindowTest, CompRateTypedWithDecimals) {
    ConfigurePage = 2;
    CompRate = Money::Units(30);
    frmConfigure w;
    Activate(w);
    auto* box = w.Comps().txtCompRate;
    EXPECT_EQ(box->text(), "30");
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, "12.755");  // two decimals and five characters at most
    EXPECT_EQ(box->text(), "12.75");
    EXPECT_EQ(CompRate, M(12.75));
    box->clear();
    EXPECT_EQ(CompRate, Money());  // an empty box is a rate of 0
}

}  // namespace
}  // namespace marlowen
