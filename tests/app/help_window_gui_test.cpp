// The help window as a reader uses it: Back, Forward and Contents by click and by key,
// Ctrl+F to find a word on the page, the sideways bar only for a line that cannot wrap,
// the line being read kept across a resize, and its words in the six languages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>

#include "app/window_checks.h"
#include "platform/help_topics.h"
#include "platform/qt/help_qt.h"
#include "platform/qt/qt_platform.h"
#include "ui/language.h"

namespace marlowen {
namespace {

class HelpWindowTest : public ::testing::Test {
  protected:
    void TearDown() override {
        if (QWidget* w = Window()) delete w;
        QApplication::processEvents();
        UiLanguage = 0;
    }
    // Shows `topic` as any window's Help does, the help window active.
    static QWidget* Show(int topic) {
        platform::ShowHelpTopic(nullptr, topic);
        QWidget* w = Window();
        if (!w) return nullptr;
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }
    static QWidget* Window() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowTitle() == "Marlowen Help" && w->isVisible()) return w;
        return nullptr;
    }
    static QTextBrowser* Page(QWidget* w) { return w->findChild<QTextBrowser*>(); }
    static QPushButton* Button(QWidget* w, const char* name) {
        return w->findChild<QPushButton*>(name);
    }
    static QString Shown() { return platform::HelpWindowSource().fileName(); }
};

TEST_F(HelpWindowTest, BackForwardAndContentsByClickAndByKey) {
    QWidget* w = Show(help::kAutoRolling);
    ASSERT_NE(w, nullptr);
    QPushButton *back = Button(w, "cmdBack"), *forward = Button(w, "cmdForward"),
                *contents = Button(w, "cmdContents");
    ASSERT_TRUE(back && forward && contents);
    EXPECT_EQ(back->text(), "Back");
    EXPECT_EQ(forward->text(), "Forward");
    EXPECT_EQ(contents->text(), "Contents");
    EXPECT_FALSE(back->isEnabled()) << "nothing to go back to yet";
    EXPECT_FALSE(forward->isEnabled());
    QTest::mouseClick(contents, Qt::LeftButton);
    EXPECT_EQ(Shown(), "0.html");
    EXPECT_TRUE(back->isEnabled());
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(Shown(), "541.html");
    EXPECT_TRUE(forward->isEnabled());
    QTest::mouseClick(forward, Qt::LeftButton);
    EXPECT_EQ(Shown(), "0.html");
    // The keys, with the page holding the keyboard as it does when the window opens.
    QTextBrowser* page = Page(w);
    ASSERT_TRUE(page->hasFocus());
    QTest::keyClick(page, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(Shown(), "541.html");
    QTest::keyClick(page, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(Shown(), "0.html");
    QTest::keyClick(page, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(Shown(), "541.html");
    QTest::keyClick(page, Qt::Key_Home, Qt::AltModifier);
    EXPECT_EQ(Shown(), "0.html");
    // A topic asked by another window goes on the same road back.
    platform::ShowHelpTopic(nullptr, help::kSaving);
    EXPECT_EQ(Shown(), "600.html");
    QTest::keyClick(page, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(Shown(), "0.html");
}

// Ctrl+F takes the keyboard to the find box; Enter selects the next place of its text on
// the page, going round the end, Shift+Enter the one before; a word the page does not
// hold is said to be not found.
TEST_F(HelpWindowTest, CtrlFFindsAWordOnThePage) {
    QWidget* w = Show(help::kAutoRolling);
    ASSERT_NE(w, nullptr);
    QTextBrowser* page = Page(w);
    auto* box = w->findChild<QLineEdit*>("txtFind");
    auto* not_found = w->findChild<QLabel*>("lblNotFound");
    ASSERT_TRUE(box && not_found);
    QTest::keyClick(page, Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(box->hasFocus());
    QTest::keyClicks(box, "hyper-drive");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(page->textCursor().selectedText().toLower(), "hyper-drive");
    const int first = page->textCursor().selectionStart();
    QTest::keyClick(box, Qt::Key_Return);
    const int second = page->textCursor().selectionStart();
    EXPECT_GT(second, first);
    QTest::keyClick(box, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(page->textCursor().selectionStart(), first);
    EXPECT_FALSE(not_found->isVisible());
    // Past the last place it starts again at the top.
    const int count = page->toPlainText().toLower().count("hyper-drive");
    ASSERT_GE(count, 2);
    for (int i = 0; i < count; ++i) QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(page->textCursor().selectionStart(), first);
    EXPECT_TRUE(w->isVisible()) << "Enter in the box finds; it closes nothing";
    box->selectAll();
    QTest::keyClicks(box, "zqxzqx");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(not_found->isVisible());
    EXPECT_EQ(not_found->text(), "Not found");
    QTest::keyClicks(box, "a");
    EXPECT_FALSE(not_found->isVisible()) << "a new word is not yet looked for";
}

// The sideways bar is there only while a line cannot wrap: never at 1000x800, where every
// line of every page wraps, nor on the contents when narrow; on a page with a script line
// wider than a narrow window, and on the bets page while its 1000-pixel picture is wider
// than the window.
TEST_F(HelpWindowTest, TheSidewaysBarShowsOnlyForALineThatCannotWrap) {
    QWidget* w = Show(help::kContents);
    ASSERT_NE(w, nullptr);
    QScrollBar* bar = Page(w)->horizontalScrollBar();
    // The bars follow the page's layout a moment after a resize (bounded waits).
    auto shown_at = [&](const QSize& size) {
        w->resize(size);
        QApplication::processEvents();
        (void)QTest::qWaitFor([&] { return bar->isVisible() == (bar->maximum() > 0); }, 2000);
        return bar->isVisible();
    };
    EXPECT_FALSE(shown_at(QSize(400, 600))) << "contents, narrow";
    for (const help::Topic& t : help::kTopics) {
        platform::ShowHelpTopic(nullptr, t.number);
        EXPECT_FALSE(shown_at(QSize(1000, 800))) << t.title;
    }
    platform::ShowTableHelp(nullptr, 49);  // a bet's place on the bets page
    ASSERT_EQ(Shown(), help::kBetsPage);
    EXPECT_FALSE(shown_at(QSize(1100, 800))) << "bets page, the picture whole";
    EXPECT_TRUE(shown_at(QSize(800, 600))) << "bets page, the picture wider";
    platform::ShowHelpTopic(nullptr, help::kAutoBetting);
    EXPECT_FALSE(shown_at(QSize(1000, 800))) << "auto-betting";
    EXPECT_TRUE(shown_at(QSize(260, 400))) << "a script's line at 260 wide";
}

// A resize keeps the line being read at the top of the page, not the offset in pixels.
TEST_F(HelpWindowTest, AResizeKeepsTheLineBeingRead) {
    QWidget* w = Show(help::kOnline);
    ASSERT_NE(w, nullptr);
    QTextBrowser* page = Page(w);
    w->resize(500, 420);
    QApplication::processEvents();
    QScrollBar* bar = page->verticalScrollBar();
    bar->setValue(bar->maximum() / 3);
    const QTextBlock read = page->cursorForPosition(QPoint(0, 0)).block();
    ASSERT_TRUE(read.isValid());
    for (const QSize size : {QSize(1000, 800), QSize(360, 500), QSize(700, 420)}) {
        SCOPED_TRACE(size.width());
        w->resize(size);
        QApplication::processEvents();
        const QTextBlock now = page->cursorForPosition(QPoint(0, 0)).block();
        EXPECT_EQ(now.blockNumber(), read.blockNumber())
            << "reads " << now.text().left(40).toStdString() << " for "
            << read.text().left(40).toStdString();
    }
    // At the top of the page it stays at the top.
    bar->setValue(0);
    w->resize(500, 420);
    QApplication::processEvents();
    EXPECT_EQ(bar->value(), 0);
}

// The buttons' and the find box's words in each language, whole on the window.
TEST_F(HelpWindowTest, ItsWordsAreInEveryLanguageAndFit) {
    for (std::int32_t language = 0; language < kLanguageCount; ++language) {
        SCOPED_TRACE(language);
        UiLanguage = language;
        QWidget* w = Show(help::kContents);
        ASSERT_NE(w, nullptr);
        QApplication::processEvents();
        EXPECT_EQ(Button(w, "cmdBack")->text().toStdString(),
                  LanguageText(language, UiText::kHelpBack));
        EXPECT_EQ(Button(w, "cmdContents")->text().toStdString(),
                  LanguageText(language, UiText::kHelpContents));
        for (UiText t : {UiText::kHelpBack, UiText::kHelpForward, UiText::kHelpContents,
                         UiText::kHelpFind, UiText::kHelpNotFound})
            EXPECT_FALSE(LanguageText(language, t).empty());
        std::vector<std::string> found;
        for (QWidget* c : testing::ShownControls(w)) testing::CheckFits(c, found);
        for (const std::string& f : testing::LayoutFindings(w)) found.push_back(f);
        EXPECT_TRUE(found.empty()) << found.front();
    }
}

}  // namespace
}  // namespace marlowen
