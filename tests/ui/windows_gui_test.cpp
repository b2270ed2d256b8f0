// The message box, the About box, the New Session dialog and the re-translation of open
// windows, on Qt's offscreen platform. Boxes are answered by clicking their buttons from
// the test, never by waiting.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <fstream>

#include "app/program_windows.h"
#include "autobet/runtime/state.h"
#include "base/errors.h"
#include "dice/state.h"
#include "game/frmNew.h"
#include "game/shutdown.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "game/window_helpers_qt.h"
#include "online/state.h"
#include "platform/qt/qt_platform.h"
#include "platform/sound.h"
#include "support/test_support.h"
#include "table/draw/state.h"
#include "table/window/frmCrapTable.h"
#include "ui/forms_qt.h"
#include "ui/frmAbout.h"
#include "ui/frmMsg.h"
#include "ui/language.h"
#include "ui/message.h"
#include "ui/message_keys.h"
#include "ui/reload.h"

namespace marlowen {
namespace {

// The real message box in place of the scripted one for the length of a test.
class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::MapWindowsFonts();
        platform::SetMessagePresenter(&platform::QtMessagePresenterInstance());
        Windows().ReloadWindows = [] { ReloadWindows(); };
        UiLanguage = 0;
        FontSize = 9;
        TwipsPerPixelX = TwipsPerPixelY = 15;
        TableColor[47] = 0xDDDDDD;
        MsgResult = 0;
        MsgInput.clear();
        MsgInput2.clear();
    }
    void TearDown() override {
        if (frmMsg* box = frmMsg::Current()) box->cmdButton_Click(0);
        UnloadAllForms();
        QApplication::processEvents();
        platform::SetMessagePresenter(&testing::Boxes());
        Windows().ReloadWindows = nullptr;
        UiLanguage = 0;
    }
    // Shows a modeless box from a request and gives it back.
    static frmMsg* Show(const std::string& text, std::int32_t flags, double mode = 0,
                        const std::string& title = "Message") {
        MsgText = text;
        MsgTitle = title;
        MsgStyleFlags = flags;
        ShowMessage(mode);
        return frmMsg::Current();
    }
    static std::vector<int> ShownButtons(frmMsg* box) {
        std::vector<int> shown;
        for (int k = 0; k < 5; ++k)
            if (box->cmdButton[k]->isVisibleTo(box)) shown.push_back(k);
        return shown;
    }
};

TEST_F(WindowTest, BoxSizeAndButtonsFollowTheStyle) {
    struct Case {
        const char* name;
        std::string text;
        std::int32_t flags;
        std::vector<int> buttons;
        bool icon, input, wraps;
    };
    const std::string long_text(120, 'w');
    // clang-format off
    const Case cases[] = {
        {"a notice",             "Saved.",          0x1,               {0},          false, false, false},
        {"a question",           "Stop the run?",   0x2 | 0x4 | 0x400, {1, 2},       true,  false, false},
        {"all five buttons",     "Pick one",        0x1F,              {0, 1, 2, 3, 4}, false, false, true},
        {"an amount",            "How much?",       0x1 | 0x8 | 0x40,  {0, 3},       false, true,  false},
        {"no buttons",           "Rolling ...",     0,                 {},           false, false, false},
        {"a long line wraps",    long_text,         0x1 | 0x200,       {0},          true,  false, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmMsg* box = Show(c.text, c.flags);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(MsgBoxLoaded);
        EXPECT_EQ(ShownButtons(box), c.buttons);
        EXPECT_EQ(box->picDisplay->isVisibleTo(box), c.icon);
        EXPECT_EQ(box->txtInput[0]->isVisibleTo(box), c.input);
        EXPECT_EQ(box->lblMsg->wordWrap(), c.wraps);
        const int n = static_cast<int>(c.buttons.size());
        const int bw = box->ButtonWidth();
        const int x_width = QFontMetrics(box->font()).horizontalAdvance("X");
        // The text area holds the button row and never passes 35 "X" widths.
        EXPECT_GE(box->lblMsg->width(), std::min((bw + 7) * n, 35 * x_width));
        EXPECT_LE(box->lblMsg->width(), std::max(35 * x_width, 1200 / 15));
        if (n > 0) {
            // Buttons in one row, in order, bw + 7 apart, centred; the box ends 15 below.
            const int top = box->cmdButton[c.buttons[0]]->y();
            for (int k = 1; k < n; ++k) {
                EXPECT_EQ(box->cmdButton[c.buttons[k]]->y(), top);
                EXPECT_EQ(box->cmdButton[c.buttons[k]]->x() - box->cmdButton[c.buttons[k - 1]]->x(),
                          bw + 7);
            }
            const int row_mid = (box->cmdButton[c.buttons[0]]->x() - 4 + n * (bw + 7) / 2);
            EXPECT_NEAR(row_mid, box->width() / 2, 2);
            EXPECT_EQ(box->height(), top + box->cmdButton[0]->height() + 15);
        } else {
            EXPECT_EQ(box->height(), box->lblMsg->y() + box->lblMsg->height() + 15);
        }
        if (c.icon) {
            EXPECT_EQ(box->picDisplay->x(), box->width() - 40 - 15);
        }
        box->cmdButton_Click(0);
    }
}

// Every line of a text of several lines and paragraphs shows whole: the label is as
// high as its own lines need.
TEST_F(WindowTest, TheLastLineOfATextOfParagraphsIsNotClipped) {
    const std::string texts[] = {"First paragraph.\r\rSecond paragraph, its last line.",
                                 "One\rTwo\rThree\r\rFour\r\rFive", "A single line"};
    for (int size = 8; size <= 16; ++size) {
        FontSize = size;
        for (const std::string& text : texts) {
            SCOPED_TRACE(::testing::Message() << "font size " << size << ": " << text);
            frmMsg* box = Show(text, 0x1);
            ASSERT_NE(box, nullptr);
            const QRect needed =
                QFontMetrics(box->lblMsg->font())
                    .boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignLeft | Qt::AlignTop,
                                  box->lblMsg->text());
            EXPECT_GE(box->lblMsg->height(), needed.height());
            EXPECT_GE(box->cmdButton[0]->y(), box->lblMsg->y() + needed.height());
        }
    }
    FontSize = 9;
}

TEST_F(WindowTest, ButtonWidthComesFromTheWidestCaption) {
    frmMsg* box = Show("x", 0x1);
    const QFontMetrics fm(box->font());
    int widest = 0;
    for (const char* caption : {"&OK", "&Yes", "&No", "&Cancel", "&Help"})
        widest = std::max(widest, fm.horizontalAdvance(QString(caption) + "XX"));
    EXPECT_EQ(box->ButtonWidth(), widest);
    EXPECT_EQ(box->cmdButton[0]->height(), fm.height() + 8);
}

TEST_F(WindowTest, AnswerCodesAndInputsGoBackIntoTheRequestBlock) {
    struct Case {
        int button;
        int result;
    };
    // clang-format off
    const Case cases[] = {{0, 1}, {1, 6}, {2, 7}, {3, 2}};
    // clang-format on
    for (const Case& c : cases) {
        MsgInput = "  12.50 ";
        MsgInput2 = "x";
        frmMsg* box = Show("Amounts?", 0x1F | 0xC0);
        box->cmdButton_Click(c.button);
        EXPECT_EQ(MsgResult, c.result);
        EXPECT_EQ(MsgInput, "12.50");
        EXPECT_EQ(PendingAmount, Money::FromRaw(125000));
        EXPECT_EQ(MsgInputAmount2, Money{});
        EXPECT_EQ(frmMsg::Current(), nullptr);
        EXPECT_FALSE(MsgBoxLoaded);
    }
}

TEST_F(WindowTest, ModalBoxReturnsWithTheClickedAnswer) {
    QTimer::singleShot(0, [] { frmMsg::Current()->cmdButton[2]->click(); });
    MsgText = "Go on?";
    MsgStyleFlags = 0x6;
    ShowMessage(1);
    EXPECT_EQ(MsgResult, MsgResultCode::No);
    EXPECT_EQ(frmMsg::Current(), nullptr);
}

TEST_F(WindowTest, AModalCallerWhoseBoxWasReplacedReadsCancel) {
    // While the first box waits, a timer shows a newer box, which is answered Yes.
    QTimer::singleShot(0, [] {
        MsgText = "Newer";
        MsgStyleFlags = 0x6;
        ShowMessage(0);
        frmMsg::Current()->cmdButton_Click(1);
        EXPECT_EQ(MsgResult, MsgResultCode::Yes);
    });
    MsgText = "Older";
    MsgStyleFlags = 0x6;
    ShowMessage(1);
    EXPECT_EQ(MsgResult, MsgResultCode::No);  // its own box went without an answer
}

TEST_F(WindowTest, DefaultButtonAndEnter) {
    frmMsg* box = Show("Sure?", 0x2 | 0x4 | 0x2000);
    EXPECT_EQ(box->DefaultButtonIndex(), 2);
    box->cmdButton_Click(1);
    box = Show("Sure?", 0x2 | 0x4);  // no OK, no default named: Enter does nothing
    EXPECT_EQ(box->DefaultButtonIndex(), -1);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    EXPECT_EQ(frmMsg::Current(), box);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(box, &escape);
    EXPECT_EQ(frmMsg::Current(), box);  // Escape is bound to no button
}

// Escape answers Cancel in a box that asks Yes, No or Cancel (modal, as the events log's
// "Save Events Log?" asks) and in one whose caller asked for it, No in the print question
// (Yes and No with the printer list), OK in a box whose only answer is OK (a notice), and
// is bound to no button in every other box. The title plays no part.
TEST_F(WindowTest, EscapeIsCancelInAYesNoCancelBoxAndOkInANotice) {
    constexpr std::int32_t kYes = MsgStyle::ButtonYes, kNo = MsgStyle::ButtonNo;
    constexpr std::int32_t kOkCancel = MsgStyle::ButtonOk | MsgStyle::ButtonCancel;
    struct Case {
        std::int32_t style;
        std::int32_t answer;  // 0: the box stays open
        const char* title = "Save Events Log?";
    };
    const Case cases[] = {
        {kYes | kNo | MsgStyle::ButtonCancel | MsgStyle::IconQuestion | MsgStyle::DefaultYes,
         MsgResultCode::Cancel},
        {kYes | kNo | MsgStyle::ButtonCancel, MsgResultCode::Cancel},
        {MsgStyle::ButtonOk | MsgStyle::IconStop, MsgResultCode::Ok},
        {MsgStyle::ButtonOk | MsgStyle::ButtonHelp, MsgResultCode::Ok},
        {kYes | kNo | MsgStyle::DefaultYes, 0},
        {kOkCancel, 0},
        {kOkCancel | MsgStyle::EscapeCancels | MsgStyle::InputBox, MsgResultCode::Cancel},
        {kOkCancel | MsgStyle::EscapeCancels, MsgResultCode::Cancel, "Join the table"},
        {kOkCancel | MsgStyle::InputBox, 0, "Password"},
        {kOkCancel | MsgStyle::InputBox, 0, "Welcome!"},
        {MsgStyle::ButtonOk | MsgStyle::EscapeCancels, MsgResultCode::Ok},  // no Cancel to press
        {kYes | kNo | MsgStyle::PrinterCombo | MsgStyle::DefaultNo | MsgStyle::CenteredText,
         MsgResultCode::No, "Print"},
        {kYes | kNo | MsgStyle::PrinterCombo | MsgStyle::DefaultYes, MsgResultCode::No,
         "Print Sessions Log Raw Data"},
        {kYes | kNo | MsgStyle::ButtonCancel | MsgStyle::PrinterCombo, MsgResultCode::Cancel},
    };
    auto press_escape = [] {
        frmMsg* box = frmMsg::Current();
        ASSERT_NE(box, nullptr);
        QWidget* at = box->focusWidget() ? box->focusWidget() : box;
        QTest::keyClick(at, Qt::Key_Escape);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.style) + " " + c.title);
        MsgTitle = c.title;
        MsgText = "Do you want to re-name it now?";
        MsgStyleFlags = c.style;
        MsgResult = 0;
        if (c.answer != 0) {
            QTimer::singleShot(0, press_escape);
            ShowMessage(1);
            EXPECT_EQ(MsgResult, c.answer);
            EXPECT_EQ(frmMsg::Current(), nullptr);
        } else {
            frmMsg* box = Show(MsgText, c.style, 0, MsgTitle);
            press_escape();
            EXPECT_EQ(frmMsg::Current(), box);
            box->cmdButton_Click(c.style & MsgStyle::ButtonOk ? 0 : 1);
        }
    }
    // The question every window's Print asks: Escape answers No, and nothing is printed.
    QTimer::singleShot(0, press_escape);
    EXPECT_FALSE(ConfirmPrint());
    EXPECT_EQ(MsgResult, MsgResultCode::No);
    EXPECT_EQ(frmMsg::Current(), nullptr);
}

TEST_F(WindowTest, SelfClosingBoxCountsTicksAndAnswersCancel) {
    testing::ScopedFakeClock fake;
    MsgResult = MsgResultCode::Yes;  // what a previous box left
    frmMsg* box = Show("Bets are closing", 0x1 | 0x8, 10);
    ASSERT_EQ(box->Linger.seconds, 10);
    for (int tick = 0; tick < 124; ++tick) box->TimerMsg_Timer();
    EXPECT_EQ(frmMsg::Current(), box);
    box->TimerMsg_Timer();  // the 125th tick: 10 seconds of ticks
    EXPECT_EQ(frmMsg::Current(), nullptr);
    EXPECT_EQ(MsgResult, MsgResultCode::Cancel);
    EXPECT_DOUBLE_EQ(PaceTimer, fake.clock.seconds - 0.6);

    // A Yes/No box without Cancel closes as No; a click first restarts the count.
    box = Show("Join?", 0x6, 6, "Join wait list");
    for (int tick = 0; tick < 80; ++tick) box->TimerMsg_Timer();
    EXPECT_EQ(box->Linger.elapsed_ms, 80 * 80);
    for (int tick = 0; tick < 80; ++tick) box->TimerMsg_Timer();
    EXPECT_EQ(frmMsg::Current(), nullptr);
    EXPECT_EQ(MsgResult, MsgResultCode::No);
}

TEST_F(WindowTest, TheDieTurnsThroughSixteenFrames) {
    frmMsg* box = Show("Spin", 0x1);
    for (int tick = 0; tick < 17; ++tick) box->TimerMsg_Timer();
    EXPECT_EQ(box->DiceFrame, 1);
    EXPECT_FALSE(box->picDice->isVisibleTo(box));
    EXPECT_EQ(box->Linger.seconds, 0);
    EXPECT_EQ(frmMsg::Current(), box);  // a plain modeless box never closes itself
}

TEST_F(WindowTest, ANewRequestReplacesTheOpenBoxWithoutItsAnswer) {
    MsgResult = MsgResultCode::Yes;
    frmMsg* first = Show("First", 0x1 | 0x8);
    QPointer<frmMsg> gone(first);
    frmMsg* second = Show("Second", 0x6);
    EXPECT_NE(second, first);
    EXPECT_EQ(MsgResult, MsgResultCode::Cancel);  // the first box answered Cancel
    EXPECT_TRUE(MsgBoxLoaded);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
    EXPECT_EQ(OpenForms().size(), 1u);
    second->cmdButton_Click(1);
    EXPECT_EQ(MsgResult, MsgResultCode::Yes);
}

TEST_F(WindowTest, RefusedTablePositionKeepsTheBoxOpen) {
    MsgInput = "5R";
    frmMsg* box = Show("Where?", 0x1 | 0x40, 0, "Table position");
    box->cmdButton_Click(0);
    EXPECT_EQ(frmMsg::Current(), box);
    EXPECT_TRUE(box->txtInput[0]->text().isEmpty());
    box->txtInput[0]->setText("r2");
    box->cmdButton_Click(0);
    EXPECT_EQ(frmMsg::Current(), nullptr);
    EXPECT_EQ(MsgInput, "6");
}

TEST_F(WindowTest, HideSwitchesOffOnlyItsClass) {
    struct Case {
        std::int32_t hide_bit;
        bool hyper;
        std::int32_t flags_after;
    };
    // clang-format off
    const Case cases[] = {
        {MsgStyle::HideBettingLimits,   false, 0x1F & ~2},
        {MsgStyle::HideAutoBetMessages, false, 0x1F & ~(8 | 16)},
        {MsgStyle::HideAutoBetMessages, true,  0x1F & ~16},
    };
    // clang-format on
    for (const Case& c : cases) {
        NotifyFlags = 0x1F;
        HyperDrive = c.hyper;
        frmMsg* box = Show("Limit reached", 0x1 | c.hide_bit, 0, "Hyper-Drive Active");
        EXPECT_TRUE(box->chkHide->isVisibleTo(box));
        box->chkHide->setChecked(true);
        box->cmdButton_Click(0);
        EXPECT_EQ(NotifyFlags, c.flags_after);
    }
    HyperDrive = false;
}

TEST_F(WindowTest, StopRunCheckAsksAndAScriptBoxCloses) {
    std::vector<QString> asked;
    auto saved = frmMsg::SystemQuestion;
    frmMsg::SystemQuestion = [&](const QString& text, const QString&) {
        asked.push_back(text);
        return int(MsgResultCode::No);
    };
    AutoRoll = true;
    frmMsg* box = Show("Bet placed", 0x1);
    box->Form_MouseDown();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "Do you want to stop Auto-Rolling?");
    EXPECT_EQ(MsgResult, MsgResultCode::No);
    EXPECT_EQ(frmMsg::Current(), box);
    AutoRoll = false;
    box->cmdButton_Click(0);

    AutoBetRunning = true;
    RunningScriptSeat = 1;
    PlayerName[1] = "Ann";
    frmMsg::SystemQuestion = [&](const QString& text, const QString&) {
        asked.push_back(text);
        return int(MsgResultCode::Yes);
    };
    box = Show("Pressing", 0x1, 0, "Auto-Bet (Ann)");
    box->Form_MouseDown();
    EXPECT_TRUE(asked.back().startsWith("Ann's script processing.\n\n"));
    EXPECT_FALSE(AutoBetRunning);
    EXPECT_EQ(frmMsg::Current(), nullptr);
    frmMsg::SystemQuestion = saved;
}

TEST_F(WindowTest, RedBackgroundShowsTheBlueDie) {
    TableColor[47] = 200 + 256 * 50;
    frmMsg* box = Show("Red", 0x1);
    box->show();
    EXPECT_TRUE(box->UseBlueDice);
    box->cmdButton_Click(0);
    TableColor[47] = 200 + 256 * 150;
    box = Show("Less red", 0x1);
    box->show();
    EXPECT_FALSE(box->UseBlueDice);
}

TEST_F(WindowTest, PrintQuestionListsPrinters) {
    frmMsg* box = Show("Confirm ready to print?", 0x6002406);
    EXPECT_TRUE(box->cmbUser->isVisibleTo(box));
    EXPECT_GE(box->cmbUser->count(), 1);
    EXPECT_EQ(box->cmbUser->currentText(), platform::CurrentPrinterName());
    EXPECT_EQ(box->lblMsg->y(), box->cmbUser->y() + box->cmbUser->height() + 20);
    box->cmdButton_Click(1);
    EXPECT_EQ(PendingAmount, Money::Units(box->cmbUser->currentIndex() + 1));
}

// A stand-in window that counts how often its set-up runs again.
class CountingForm final : public QWidget, public FormEntry {
  public:
    explicit CountingForm(QString name) : name_(std::move(name)) { RegisterForm(); }
    ~CountingForm() override { UnregisterForm(); }
    QString FormName() const override { return name_; }
    QWidget* Widget() override { return this; }
    void ReloadMember() override { ++reloads; }
    int reloads = 0;

  private:
    QString name_;
};

TEST_F(WindowTest, ALanguageChoiceReTranslatesEveryOpenWindow) {
    auto* table = new frmCrapTable;
    auto* rolls = new CountingForm("frmRolls");
    auto* totals1 = new CountingForm("frmRollTotals");
    auto* totals2 = new CountingForm("frmRollTotals");
    auto* palette = new CountingForm("frmColorPal");
    frmMsg* box = Show("Still open", 0x6);
    auto* about_box = new frmAbout;
    frmAbout& about = *about_box;
    about.imgLanguage_Click();
    EXPECT_TRUE(about.lstLanguages->isVisibleTo(&about));
    ASSERT_EQ(about.lstLanguages->count(), 6);
    EXPECT_EQ(about.lstLanguages->item(4)->text(), "Italiano");
    about.lstLanguages->setCurrentRow(2);  // Deutsch
    about.lstLanguages_MouseUp();
    EXPECT_EQ(UiLanguage, 2);
    EXPECT_FALSE(about.lstLanguages->isVisibleTo(&about));
    EXPECT_EQ(box->cmdButton[1]->text(), "&Ja");
    EXPECT_EQ(box->cmdButton[3]->text(), "&Abbrechen");
    EXPECT_EQ(frmMsg::Current(), box);  // set up again in place, still open
    EXPECT_EQ(about.windowTitle(), QString::fromUtf8("Über Marlowen"));
    EXPECT_EQ(rolls->reloads, 1);
    EXPECT_EQ(totals1->reloads, 1);
    EXPECT_EQ(totals2->reloads, 1);
    EXPECT_EQ(palette->reloads, 0);  // not among the windows reloaded

    about.lstLanguages->setCurrentRow(5);  // Türk stands last but is language 4
    about.lstLanguages_MouseUp();
    EXPECT_EQ(UiLanguage, 4);
    EXPECT_EQ(box->cmdButton[0]->text(), "&Tamam");
    EXPECT_EQ(about.cmdAboutOK->text(), "&Tamam");
    delete about_box;
    delete rolls;
    delete totals1;
    delete totals2;
    delete palette;
    delete table;
}

TEST_F(WindowTest, AboutDieSpeedAndLastError) {
    frmAbout about;
    about.show();
    EXPECT_EQ(about.TimerAbout->interval(), 80);
    std::vector<std::pair<int, int>> seen;  // interval, direction after each click
    for (int k = 0; k < 7; ++k) {
        about.Form_MouseDown(40, 30);  // the die's left half
        seen.emplace_back(about.TimerAbout->interval(), about.SpinDirection);
    }
    const std::vector<std::pair<int, int>> want = {{110, 1}, {110, -1}, {80, -1}, {50, -1},
                                                   {20, -1}, {30, -1},  {30, -1}};
    EXPECT_EQ(seen, want);
    about.Form_MouseDown(40, 70);  // below the die: nothing
    EXPECT_EQ(about.TimerAbout->interval(), 30);

    std::vector<QString> shown;
    auto saved = frmAbout::SystemInfo;
    frmAbout::SystemInfo = [&](const QString& text, const QString& title) {
        shown.push_back(title + ":" + text);
    };
    LastError.clear();
    QKeyEvent ctrl_alt_e(QEvent::KeyPress, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier);
    QApplication::sendEvent(&about, &ctrl_alt_e);
    EXPECT_TRUE(shown.empty());
    RecordError("Disk full", 61, "SaveGame");
    QApplication::sendEvent(&about, &ctrl_alt_e);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Last Error:Disk full, Error #61\n occurred at: SaveGame");
    frmAbout::SystemInfo = saved;
    for (int k = 0; k < 20; ++k) about.TimerAbout_Timer();
    EXPECT_EQ(about.DiceFrame, (20 * -1 % 16 + 16) % 16);
}

// Each row of the language list chosen with the mouse, through the window system's
// queue (so whatever lies on top of the list gets the click): the flag opens the list,
// a click on the row chooses its language.
TEST_F(WindowTest, EveryLanguageCanBeChosenWithTheMouse) {
    for (int row = 0; row < 6; ++row) {
        UiLanguage = 0;
        frmAbout about;
        about.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
        QWindow* window = about.windowHandle();
        QTest::mouseClick(window, Qt::LeftButton, {}, about.imgLanguage->geometry().center());
        ASSERT_TRUE(about.lstLanguages->isVisible());
        QListWidgetItem* item = about.lstLanguages->item(row);
        const int language = item->data(Qt::UserRole).toInt();
        SCOPED_TRACE(item->text().toStdString());
        const QPoint at = about.lstLanguages->viewport()->mapTo(
            &about, about.lstLanguages->visualItemRect(item).center());
        EXPECT_EQ(about.childAt(at), about.lstLanguages->viewport()) << "nothing over the row";
        QTest::mouseClick(window, Qt::LeftButton, {}, at);
        QApplication::processEvents();
        EXPECT_EQ(UiLanguage, language);
        EXPECT_FALSE(about.lstLanguages->isVisible());
    }
    UiLanguage = 0;
}

// The splash box opens before the window system has put the table where it goes; it
// stays centred on the table as the table moves into place.
TEST_F(WindowTest, SplashAboutBoxIsCentredOnTheTableWhereverItGoes) {
    auto* table = new frmCrapTable;
    table->setGeometry(0, 0, 560, 500);
    table->show();
    auto* about = new frmAbout;
    about->show();
    table->move(200, 60);  // the window system places the table
    QApplication::processEvents();
    const QPoint table_centre = table->frameGeometry().center();
    const QPoint about_centre = about->frameGeometry().center();
    EXPECT_NEAR(about_centre.x(), table_centre.x(), 2);
    EXPECT_NEAR(about_centre.y(), table_centre.y(), 2);
    delete about;
    delete table;
}

// The first help window comes up centred on the window that asked, inside the screen's
// available area, whatever that window's size and place.
TEST_F(WindowTest, TheFirstHelpWindowIsCentredOnItsAskerInsideTheScreen) {
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect places[] = {{300, 200, 700, 500}, {-40, -30, work.width() + 200, 300}};
    for (const QRect& place : places) {
        SCOPED_TRACE(place.x());
        auto* table = new frmCrapTable;
        table->setGeometry(place);
        table->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(table));
        platform::ShowHelpTopic(table, 105);
        QWidget* help = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == "Marlowen Help") help = w;
        ASSERT_NE(help, nullptr);
        QApplication::processEvents();
        EXPECT_TRUE(work.contains(help->frameGeometry()))
            << help->frameGeometry().x() << "," << help->frameGeometry().y();
        const QPoint want(std::clamp(table->frameGeometry().center().x(),
                                     work.left() + help->frameGeometry().width() / 2,
                                     work.right() - help->frameGeometry().width() / 2),
                          std::clamp(table->frameGeometry().center().y(),
                                     work.top() + help->frameGeometry().height() / 2,
                                     work.bottom() - help->frameGeometry().height() / 2));
        EXPECT_NEAR(help->frameGeometry().center().x(), want.x(), 2);
        EXPECT_NEAR(help->frameGeometry().center().y(), want.y(), 2);
        // It stays above the table when the table is clicked: the window system keeps a
        // dialog, not a plain window, over the window it is transient for.
        EXPECT_EQ(help->windowType(), Qt::Dialog);
        ASSERT_NE(help->windowHandle(), nullptr);
        EXPECT_EQ(help->windowHandle()->transientParent(), table->windowHandle());
        delete help;
        delete table;
    }
}

// Help asked from a modal dialog comes up over it and takes keys and clicks; it stays
// open when the dialog closes, and closing the table window still ends the program.
TEST_F(WindowTest, HelpOverAModalDialogIsUsableAndTheTableEndsTheProgram) {
    // Game > New reaches its dialog through the program's own window calls.
    InstallProgramWindows();
    auto* table = new frmCrapTable;
    table->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(table));
    // Game > New as the table window opens it, modal, with help asked from its button.
    QWidget* help = nullptr;
    bool asked = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<frmNew*>(QApplication::activeModalWidget());
        if (!dialog) return;
        asked = true;
        QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {},
                          dialog->cmdHelp->geometry().center());
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == "Marlowen Help") help = w;
        if (help && QTest::qWaitForWindowExposed(help)) {
            auto* browser = help->findChild<QTextBrowser*>();
            QTest::mouseClick(help->windowHandle(), Qt::LeftButton, {},
                              browser->mapTo(help, browser->rect().center()));
            QTest::keyClick(help->windowHandle(), Qt::Key_A, Qt::ControlModifier);
            EXPECT_TRUE(browser->textCursor().hasSelection()) << "the help window took the keys";
        }
        dialog->done(0);
    });
    GameChanged = false;  // nothing to save: New goes straight to its dialog
    table->mnuNew->trigger();
    ASSERT_TRUE(asked) << "Game > New showed no modal dialog";
    ASSERT_NE(help, nullptr);
    QApplication::processEvents();
    ASSERT_TRUE(help->isVisible()) << "help stays open after the dialog";
    // The program ends when no main window is left: a window with a window under it
    // (transient for it) does not keep it running.
    table->close();
    QApplication::processEvents();
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
        if (!w->isVisible()) continue;
        EXPECT_NE(w->transientParent(), nullptr)
            << w->title().toStdString() << " keeps the program running after the table closed";
    }
    delete table;
    InstallWindowCalls({});
    platform::SetSoundPlayer(nullptr);
}

// On the dialog's own colours a focused check box or option button shows a dotted
// rectangle in the text colour round its text, however the focus came to it.
TEST_F(WindowTest, NewSessionControlsMarkTheirFocusInTheTextColour) {
    TableColor[46] = 0x206020;
    FormBack1TextColor = 0xFFFFFF;
    DiceRollFilePath = "/tmp/rolls.rol";
    frmNew dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // The mark: pixels that turn light (the text colour) when the control takes focus.
    auto marked_pixels = [](QWidget* control, const QImage& before) {
        const QImage after = control->grab().toImage();
        int turned = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (qGray(after.pixel(x, y)) > 160 && qGray(before.pixel(x, y)) < 100) ++turned;
        return turned;
    };
    for (QWidget* control : std::initializer_list<QWidget*>{
             dialog.chkPreserveCheckstacks, dialog.chkPreserveDiceRollFile, dialog.optRewind[1]}) {
        dialog.cmdOK->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        const QImage unfocused = control->grab().toImage();
        control->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        // A dotted frame round the text: at least a dot every other pixel along its top.
        const auto* button = qobject_cast<QAbstractButton*>(control);
        EXPECT_GT(marked_pixels(control, unfocused),
                  button->fontMetrics().horizontalAdvance(button->text()) / 2)
            << control->metaObject()->className();
    }
    dialog.done(0);
    DiceRollFilePath.clear();
}

// The 3-D border of the program's dialogs lies on the outermost row and column of the
// inner area: white along the top and left, grey 128 along the right and bottom, where
// the two meet at the corners grey. Shown here on New Session and the message box.
TEST_F(WindowTest, TheWindowBorderIsTheOutermostPixelsWhiteAndGrey) {
    TableColor[46] = 0x206020;  // a dialog colour apart from both border colours
    const QRgb white = qRgb(255, 255, 255), grey = qRgb(128, 128, 128);
    auto check = [&](QWidget& window, const char* name) {
        const QImage picture = window.grab().toImage();
        const int w = picture.width(), h = picture.height();
        ASSERT_GT(w, 20) << name;
        ASSERT_GT(h, 20) << name;
        EXPECT_EQ(picture.pixel(w / 2, 0), white) << name << " top";
        EXPECT_EQ(picture.pixel(0, h / 2), white) << name << " left";
        EXPECT_EQ(picture.pixel(0, 0), white) << name << " top left";
        EXPECT_EQ(picture.pixel(w - 1, h / 2), grey) << name << " right";
        EXPECT_EQ(picture.pixel(w / 2, h - 1), grey) << name << " bottom";
        EXPECT_EQ(picture.pixel(w - 1, 0), grey) << name << " top right";
        EXPECT_EQ(picture.pixel(0, h - 1), grey) << name << " bottom left";
        EXPECT_EQ(picture.pixel(w - 1, h - 1), grey) << name << " bottom right";
        EXPECT_NE(picture.pixel(w - 2, h / 2), grey) << name << " one inside the right";
        EXPECT_NE(picture.pixel(w / 2, h - 2), grey) << name << " one inside the bottom";
    };
    frmNew dialog;
    check(dialog, "New Session");
    frmMsg* box = Show("Saved.", 0x1);
    ASSERT_NE(box, nullptr);
    check(*box, "message box");
}

TEST_F(WindowTest, NewSessionDialogWithAndWithoutARollFile) {
    DiceRollFilePath.clear();
    PreserveDiceRollFile = true;
    PreserveAutoBets = true;
    {
        frmNew dialog;
        EXPECT_FALSE(dialog.chkPreserveDiceRollFile->isVisibleTo(&dialog));
        EXPECT_FALSE(dialog.optRewind[0]->isVisibleTo(&dialog));
        EXPECT_FALSE(PreserveDiceRollFile);
        EXPECT_EQ(dialog.cmdOK->y(),
                  dialog.chkPreserveAutoBets->y() + 2 * dialog.chkPreserveAutoBets->height());
        EXPECT_TRUE(dialog.chkPreserveAutoBets->isChecked());
        dialog.chkPreserveCheckstacks->setChecked(true);
        dialog.cmdCancel_Click();
        EXPECT_EQ(MsgResult, MsgResultCode::Cancel);
    }
    EXPECT_TRUE(PreserveCheckstacks);  // choices made before Cancel stay

    DiceRollFilePath = "/tmp/rolls.rol";
    RecorderState = 0;
    NewRollFileMode = 0;
    {
        frmNew dialog;
        EXPECT_TRUE(dialog.optRewind[1]->isVisibleTo(&dialog));
        EXPECT_TRUE(dialog.optRewind[1]->isChecked());  // an idle recorder continues inactive
        EXPECT_EQ(NewRollFileMode, 1);
        EXPECT_EQ(dialog.cmdOK->y(), dialog.optRewind[1]->y() + 2 * dialog.optRewind[1]->height());
    }
    OnlineRole = 3;
    ClientHosting = 0;
    {
        frmNew dialog;
        EXPECT_TRUE(dialog.lblInfo->isVisibleTo(&dialog));
        EXPECT_FALSE(dialog.cmdCancel->isEnabled());
        EXPECT_GT(dialog.chkPreserveCheckstacks->y(),
                  dialog.lblInfo->y() + dialog.lblInfo->height());
    }
    OnlineRole = 0;
    UiLanguage = 1;
    {
        frmNew dialog;
        EXPECT_EQ(dialog.chkPreserveCheckstacks->text(), "Preserve pilas de &cheques");
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Nueva sesión"));
    }
    DiceRollFilePath.clear();
}

TEST_F(WindowTest, OnlineStatusBoxFromTheCountdown) {
    frmCrapTable table;
    QImage& img = table.picOnlineStatus;
    // Inside the bevel, left and right of the centred text.
    auto at = [&](double fraction) {
        return QColor(img.pixel(static_cast<int>(fraction * (img.width() - 1)), img.height() / 2));
    };
    struct Case {
        int state, start, left;
        QColor left_quarter, right_quarter;
    };
    // clang-format off
    const Case cases[] = {
        {4, 8, 8, QColor(255, 242, 17),  QColor(255, 242, 17)},  // 6 to 10 left: yellow
        {4, 8, 4, QColor(230, 230, 230), QColor(255, 180, 0)},
        {4, 8, 7, QColor(230, 230, 230), QColor(255, 242, 17)},
        {4, 8, 0, QColor(0, 255, 0),     QColor(0, 255, 0)},
        {5, 8, 3, QColor(255, 0, 0),     QColor(255, 0, 0)},
    };
    // clang-format on
    for (const Case& c : cases) {
        OnlineState = c.state;
        CountdownStart = c.start;
        CountdownLeft = c.left;
        PaintOnlineBetStatus();
        SCOPED_TRACE(std::to_string(c.state) + " with " + std::to_string(c.left) + " left");
        EXPECT_EQ(at(0.1), c.left_quarter);
        EXPECT_EQ(at(0.9), c.right_quarter);
    }
    OnlineState = 0;
    const QImage before = img;
    PaintOnlineBetStatus();  // offline: the box keeps its picture
    EXPECT_EQ(img, before);
}

TEST_F(WindowTest, AmountBoxColourAndFittedFontSize) {
    QLineEdit box;
    struct Case {
        const char* text;
        QColor colour;
    };
    NegativeAmountColor = 0x0000FF;
    // clang-format off
    const Case cases[] = {
        {"", QColor(0, 0, 0)}, {"-0.01", QColor(255, 0, 0)}, {"12abc", QColor(0, 0, 255)}, {"abc", QColor(0, 0, 0)},
    };
    // clang-format on
    for (const Case& c : cases) {
        box.setText(c.text);
        ColorAmountTextBox(&box);
        EXPECT_EQ(box.palette().color(QPalette::Text), c.colour) << c.text;
    }
    EXPECT_EQ(FitFontSize("short", 500), FontSize);
    EXPECT_EQ(FitFontSize(QString(200, 'W'), 50), 6);
}

TEST(PlatformQt, SoundIsSilentForNothingToPlay) {
    platform::SoundPlayer* player = platform::MakeQtSoundPlayer();
    EXPECT_FALSE(player->Play("", platform::kSoundSync));
    EXPECT_FALSE(
        player->Play("/nonexistent/Sam07.stk", platform::kSoundSync | platform::kSoundNoDefault));
    const std::string empty = ::testing::TempDir() + "empty.stk";
    { std::ofstream touch(empty); }
    EXPECT_FALSE(player->Play(empty, platform::kSoundSync));
}

TEST(PlatformQt, HelpPagesAndPrinters) {
    // The pages lie beside the program; other tests may have pointed AppPath elsewhere.
    AppPath = QCoreApplication::applicationDirPath().toStdString() + "/";
    EXPECT_FALSE(platform::HelpPagePath(105).isEmpty());
    EXPECT_TRUE(platform::HelpPagePath(99999).isEmpty());
    const QStringList printers = platform::PrinterNames();
    ASSERT_FALSE(printers.isEmpty());
    EXPECT_TRUE(printers.contains(platform::CurrentPrinterName()));
    EXPECT_EQ(platform::AddPrivateFont("/nonexistent/font.otf"), QString());
    EXPECT_FALSE(
        platform::AddPrivateFont(QCoreApplication::applicationDirPath() + "/CPF Serif Pro-Bold.otf")
            .isEmpty());
}

// The program's own wiring asks the printer layer: with a printer, or with only the
// "PDF file" choice, the printer answers, and an earlier error stays for Ctrl+Alt+E.
TEST(PlatformQt, PrinterExistsAsksThePrinterLayer) {
    InstallProgramWindows();
    LastError = "An earlier error";
    GraphsPerPage = 0;
    const bool answered = PrinterExists();
    InstallWindowCalls({});
    platform::SetMessagePresenter(&testing::Boxes());
    EXPECT_TRUE(answered);
    EXPECT_EQ(LastError, "An earlier error");
    const double height = platform::PrinterPageHeightTwips().value_or(0);
    EXPECT_GT(height, 5400);
    EXPECT_EQ(GraphsPerPage, static_cast<int>(std::nearbyint(height - 700) / 4700));
}

}  // namespace
}  // namespace marlowen
