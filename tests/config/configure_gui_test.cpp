// The configuration window on Qt's offscreen platform: the tabs it paints and hit-tests,
// its layout at the three font sizes, its load, its plain store-back and its keys.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bets/state.h"
#include "config/configure_captions.h"
#include "config/frmConfigure.h"
#include "config/state.h"
#include "dice/state.h"
#include "game/bet_kinds.h"
#include "game/defaults.h"
#include "game/state.h"
#include "game/window_helpers_qt.h"
#include "online/state.h"
#include "support/test_support.h"
#include "table/draw/state.h"
#include "table/sprites/sprites.h"
#include "ui/language.h"
#include "ui/message.h"

namespace marlowen {
namespace {

using testing::Boxes;

class ConfigureWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FillBetNames();
        SetDefaultGame();
    }
};

TEST_F(ConfigureWindowTest, TabHitTestAtItsBorders) {
    ConfigurePage = 2;
    frmConfigure w;
    const int T = w.TabWidth, H = w.TabHeight;
    struct Case {
        int x, y, page;
    };
    // clang-format off
    const Case cases[] = {
        {11, H + 10, 0},          {T + 10, H + 10, 0},      {T + 11, H + 10, 1},
        {5 * T + 10, 2 * H + 10, 4},
        {10, H + 10, -1},         {5 * T + 12, H + 10, -1}, {20, 9, -1},  {20, 2 * H + 11, -1},
        // The back row stands 8 pixels to the right and holds the other group.
        {19, 10, 5},              {T + 18, H + 9, 5},       {T + 19, 10, 6},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(w.TabAt(c.x, c.y), c.page) << c.x << "," << c.y;
    ConfigurePage = 7;
    EXPECT_EQ(w.TabAt(T + 19, 10), 1);
    EXPECT_EQ(w.TabAt(11, H + 10), 5);
}

TEST_F(ConfigureWindowTest, LayoutAtThreeSizes) {
    for (int size : {9, 11, 13}) {
        SCOPED_TRACE(size);
        FontSize = size;
        frmConfigure w;
        QWidget* body = w.Body();
        EXPECT_EQ(body->height(), w.FrameTop + w.FrameMargin + 25 * w.RowHeight);
        EXPECT_EQ(w.FrameTop, 2 * w.TabHeight + 10);
        EXPECT_EQ(w.TabWidth, (body->width() - 30) / 5);
        for (QWidget* page :
             {w.Checks().page, w.Payoffs().page, w.Advantage().page, w.Misc().page}) {
            const QString name = page->objectName();
            EXPECT_EQ(page->geometry(),
                      QRect(16, w.FrameTop + 5, 5 * w.TabWidth - 9, w.FrameBottom - w.FrameTop - 9))
                << name.toStdString();
        }
        EXPECT_EQ(w.Checks().picChecksSelected->width(), 281);
        for (int i = 0; i < 5; ++i) {
            QWidget* box = w.Checks().txtDenomination[static_cast<std::size_t>(i)];
            EXPECT_EQ(box->width(), 71);
            EXPECT_EQ(box->x() - w.Checks().txtDenomination[0]->x(), 50 * i);
        }
        EXPECT_EQ(w.Payoffs().picBetPayoffs->height(), 21 * w.RowHeight + 1);
        EXPECT_EQ(w.Payoffs().picBetPayoffs->width() - w.Payoffs().picFieldPayoffs->width(), 17);
        // The ATM's title is a text row tall at every size, as the page's other rows,
        // and never shorter than its own 12-point line.
        const QLabel* atm = w.Bankroll().lblATM;
        EXPECT_EQ(atm->height(), std::max(w.RowHeight, atm->fontMetrics().height()));
        EXPECT_GE(atm->height(), w.RowHeight);
        // A second run with the same size and language moves nothing.
        std::vector<QRect> before;
        for (QWidget* c : w.findChildren<QWidget*>()) before.push_back(c->geometry());
        w.SetSizes();
        std::size_t i = 0;
        for (QWidget* c : w.findChildren<QWidget*>())
            EXPECT_EQ(c->geometry(), before[i++]) << c->objectName().toStdString();
    }
}

TEST_F(ConfigureWindowTest, TabsPaintedOnABlackBackground) {
    TableColor[46] = 0;
    SetHighlightColors();
    ConfigurePage = 0;
    frmConfigure w;
    w.show();
    const QImage& image = w.TabImage();
    const int H = w.TabHeight, T = w.TabWidth;
    // Outlines in RGB(1, 0, 0), so the grey flood stops at them; grey outside; the
    // tabs and the frame keep the background.
    EXPECT_EQ(image.pixelColor(11, 10 + H + H / 2), QColor(1, 0, 0));  // front row, left edge
    EXPECT_EQ(image.pixelColor(3, 3), QColor(0x66, 0x66, 0x66));
    EXPECT_EQ(image.pixelColor(5 * T + 22, 40), QColor(0x66, 0x66, 0x66));  // right of the back row
    EXPECT_EQ(image.pixelColor(11 + 4, 10 + H + 8), QColor(0, 0, 0));  // inside the current tab
    EXPECT_EQ(image.pixelColor(11 + T + T / 2, w.FrameTop), QColor(1, 0, 0));  // frame top, tab 1
    EXPECT_EQ(image.pixelColor(11 + T / 2, w.FrameTop), QColor(0, 0, 0));  // the gap under page 0
    EXPECT_EQ(image.pixelColor(11 + T / 2, w.FrameTop + 1), QColor(0, 0, 0));
    // On the usual light background the flood paints the same grey.
    SetDefaultGame();
    frmConfigure light;
    light.show();
    EXPECT_EQ(light.TabImage().pixelColor(3, 3), QColor(0x66, 0x66, 0x66));
}

// Its outer width is worked out before it has a frame: the frame the last framed window
// had counts, so that the first opening is as wide as every later one.
TEST_F(ConfigureWindowTest, OpensAsWideTheFirstTimeAsLater) {
    SetKnownWindowFrame(QMargins(1, 23, 1, 1));
    const int twips = TwipsPerPixelX > 0 ? TwipsPerPixelX : 15;
    FontSize = 9;
    {
        frmConfigure w;
        EXPECT_EQ(OuterPlace(&w).width(), static_cast<int>(std::lround(9672.0 / twips)));
        EXPECT_EQ(w.width(), OuterPlace(&w).width() - 2);
    }
    SetKnownWindowFrame(QMargins());
}

// A change of background 1 repaints the tab strip at once, not when a page is next shown.
TEST_F(ConfigureWindowTest, TheTabsTakeANewBackgroundAtOnce) {
    ConfigurePage = 0;
    frmConfigure w;
    w.show();
    const QPoint inside_tab(11 + 4, 10 + w.TabHeight + 8);
    TableColor[46] = 0x400000;  // dark blue
    SetHighlightColors();
    w.SetColors();
    EXPECT_EQ(w.TabImage().pixelColor(inside_tab), QColor(0, 0, 64));
}

TEST_F(ConfigureWindowTest, LoadsStoresBackAndDisablesWhatWaits) {
    MinPlacardBet = *Money::FromDouble(5);
    BarNumber = 7;  // neither Bar: "Bar 12" as designed
    RngKind = 0;
    ConfigurePage = 12;  // outside the pages: page 0
    frmConfigure w;
    EXPECT_EQ(ConfigurePage, 0);
    EXPECT_EQ(w.Bets().txtMinPlacardBet->text(), "5");
    EXPECT_TRUE(w.Bets().optBarDont[1]->isChecked());
    EXPECT_EQ(w.Misc().cmbRNG->currentIndex(), 0);
    EXPECT_EQ(w.Checks().cmbRollsPerTime->count(), 6);
    EXPECT_TRUE(w.Menus.mnuRestoreDefaultDenoms->isEnabled());
    EXPECT_TRUE(w.Bets().lstWorkOnComeOut->isEnabled());  // its page's procedures exist
    // Plain store-back of a box, a check box, an option and a list.
    w.Bets().txtMaxPlacardBet->setText("2500");
    EXPECT_EQ(MaxPlacardBet, *Money::FromDouble(2500));
    w.Misc().chkSnapMouse->setChecked(!SnapMouse);
    const bool snap = SnapMouse;
    w.Misc().chkSnapMouse->setChecked(!snap);
    EXPECT_EQ(SnapMouse, !snap);
    w.Bets().optBarDont[0]->setChecked(true);
    EXPECT_EQ(BarNumber, 2);
    w.Bets().cmbOddsCalcMethod->setCurrentIndex(3);
    EXPECT_EQ(OddsMethod, 3);
    // Ctrl+V passes no key filter, but the box still converts checked: not a number is 0.
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    auto* box = w.Bets().txtMaxOddsBet;
    box->setFocus();
    box->selectAll();
    QApplication::clipboard()->setText("lots");
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->text(), "lots");
    EXPECT_EQ(MaxOddsBet, Money());
    // Ctrl+A selects the whole text.
    box->setText("123");
    box->deselect();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(box->selectedText(), "123");
}

TEST_F(ConfigureWindowTest, LeavingAPageValidatesFirst) {
    ConfigurePage = 0;
    frmConfigure w;
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.Checks().txtDenomination[2]->setText("2.5");
    Boxes().Expect("ascending order", MsgResultCode::Ok);
    QTest::keyClick(w.Checks().txtDenomination[0], Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(ConfigurePage, 0);
    EXPECT_EQ(QApplication::focusWidget(), w.Checks().txtDenomination[2]);
    EXPECT_EQ(Boxes().Shown().back().title, LanguageText(37));
    w.Checks().txtDenomination[2]->setText("10");
    QTest::keyClick(w.Checks().txtDenomination[0], Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(ConfigurePage, 7);
    // A click on the back row, which holds pages 0 to 4 while page 7 is shown.
    QWidget* body = w.Body();
    QTest::mouseClick(body, Qt::LeftButton, {},
                      QPoint(19 + 8 + 4 * w.TabWidth + w.TabWidth / 2, 15));
    EXPECT_EQ(ConfigurePage, 4);
}

TEST_F(ConfigureWindowTest, ClosingAsksAboutTheComeOutStandardAndHandsOver) {
    for (int seat : {1, 2, 5}) PlayerName[seat] = "P" + std::to_string(seat);
    PlayerCount = 3;
    OnlineRole = 1;  // a host: the notices are unticked and greyed
    NotifyFlags = 31;
    frmConfigure w;
    EXPECT_FALSE(w.Misc().chkNotify[0]->isEnabled());
    w.show();
    WorkOnComeOut[0][K(BetKind::Lay8)] = 1 - WorkOnComeOut[0][K(BetKind::Lay8)];
    Boxes().Expect("changed the house standard", MsgResultCode::Yes);
    for (int i = 0; i < 3; ++i) Boxes().Expect("settings match", MsgResultCode::Yes);
    GameChanged = false;
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(WorkOnComeOut[5][K(BetKind::Lay8)], WorkOnComeOut[0][K(BetKind::Lay8)]);
    EXPECT_EQ(NotifyFlags, 0);
    EXPECT_TRUE(GameChanged);
}

TEST_F(ConfigureWindowTest, ClosingIsRefusedWhileARuleFails) {
    frmConfigure w;
    w.show();
    MaxPlacardBet = Money();
    Boxes().Expect("maximum bet must be", MsgResultCode::Ok);
    w.close();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(ConfigurePage, 6);
    MaxPlacardBet = *Money::FromDouble(1000);
    w.close();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(ConfigureWindowTest, SpeaksTheInterfaceLanguage) {
    UiLanguage = 2;
    frmConfigure w;
    EXPECT_EQ(w.windowTitle(), "Konfigurieren");
    EXPECT_EQ(w.TabCaption[0].caption, "Schecks/Würfel");
    EXPECT_EQ(w.AltKey(0)->text(), "&c");
    // German keeps the design's "VOLUME"; the one-letter-wide label writes it a letter a line.
    EXPECT_EQ(w.Sound().lblVolume->text(), "V\nO\nL\nU\nM\nE");
    UiLanguage = 1;
    frmConfigure es;
    EXPECT_EQ(es.Bets().lblOddsAllowed->text(), "Odds\npermitidas");
    EXPECT_EQ(es.Bets().cmdWorkingYes->text(), "Sí");
}

// Every row of the caption table finds its control, menu or command (the window itself
// for its title), and every control that shows a caption of its own has its row. The
// controls left out show what the window fills in.
TEST_F(ConfigureWindowTest, EveryCaptionRowFindsItsControlAndEveryCaptionItsRow) {
    frmConfigure w;
    std::set<std::string> named{"frmConfigure"};
    for (const QObject* o : w.findChildren<QObject*>())
        if (!o->objectName().isEmpty()) named.insert(o->objectName().toStdString());
    for (const std::string& row : ConfigureCaptionNames())
        EXPECT_TRUE(named.count(row)) << "no control for the row " << row;

    // What the pages fill in rather than caption: figures, a state, the lists' drop
    // arrows; and the commands that show another row's text (the Help menu's, the
    // Payoffs and Advantage pages' Print) or a tab's access letter (the hidden page keys).
    const std::set<std::string> filled{"lblRGB",
                                       "lblLastSeed",
                                       "lblInvestedBankroll",
                                       "lblNet",
                                       "lblCurrentBankroll",
                                       "cmdProbabilityActive",
                                       "lblPercentageDice",
                                       "imgChipsDnArw",
                                       "imgDiceDnArw",
                                       "imgWorkComeoutDnArw",
                                       "imgVigorishDnArw",
                                       "mnuHelpCommand",
                                       "mnuPrintAdvPayCommand"};
    std::vector<std::pair<std::string, QString>> captioned;
    for (const QWidget* c : w.findChildren<QWidget*>()) {
        QString text;
        if (const auto* l = qobject_cast<const QLabel*>(c))
            text = l->text();
        else if (const auto* b = qobject_cast<const QAbstractButton*>(c))
            text = b->text();
        else if (const auto* g = qobject_cast<const QGroupBox*>(c))
            text = g->title();
        else if (const auto* m = qobject_cast<const QMenu*>(c))
            text = m->title();
        if (!text.isEmpty()) captioned.emplace_back(c->objectName().toStdString(), text);
    }
    for (const QAction* a : w.findChildren<QAction*>())
        if (!a->text().isEmpty() && !a->menu())
            captioned.emplace_back(a->objectName().toStdString(), a->text());
    ASSERT_GT(captioned.size(), 100u);
    for (const auto& [name, text] : captioned) {
        if (filled.count(name) || name.starts_with("cmdAltKeys(")) continue;
        EXPECT_NE(ConfigureCaption(name, 0), "")
            << name << " shows \"" << text.toStdString() << "\" with no row";
    }
}

}  // namespace
}  // namespace marlowen
