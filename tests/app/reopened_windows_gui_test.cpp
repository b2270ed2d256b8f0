// Windows a game file reopens at start-up are shown before the table window is; the table
// window's first showing shows them again after itself, so that a window manager stacks
// them over it (and keeps an owned one over its owner) as when they are opened later.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <vector>

#include "app/program_windows.h"
#include "dice/frmRYON.h"
#include "game/window_calls.h"
#include "platform/message_presenter.h"
#include "support/test_support.h"
#include "table/window/frmCrapTable.h"
#include "ui/frmAbout.h"

namespace marlowen {
namespace {

// Notes, at every showing of the watched window, whether the table window was visible.
class ShowWatch final : public QObject {
  public:
    explicit ShowWatch(const QWidget* table) : table_(table) {}
    std::vector<bool> table_visible;

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Show) table_visible.push_back(table_->isVisible());
        return false;
    }

  private:
    const QWidget* table_;
};

TEST(ReopenedWindows, TheTableWindowShowsThemAgainAfterItself) {
    InstallProgramWindows();
    platform::SetMessagePresenter(&testing::Boxes());
    QPointer<frmCrapTable> table = new frmCrapTable;
    table->setAttribute(Qt::WA_DeleteOnClose);
    // As the game file does: the Dice Rolls window owned by the table, a free window.
    Windows().ReopenWindow("frmRYON", 1);
    frmRYON* dice_rolls = frmRYON::Existing();
    ASSERT_TRUE(dice_rolls);
    ASSERT_EQ(dice_rolls->parentWidget(), table.data());
    QWidget free_window;
    free_window.show();
    ShowWatch owned_watch(table), free_watch(table);
    dice_rolls->installEventFilter(&owned_watch);
    free_window.installEventFilter(&free_watch);

    Windows().ShowTableWindow();
    ASSERT_TRUE(table->isVisible());
    for (const ShowWatch* watch : {&owned_watch, &free_watch}) {
        ASSERT_FALSE(watch->table_visible.empty());
        EXPECT_TRUE(watch->table_visible.back());
    }
    EXPECT_TRUE(dice_rolls->isVisible());
    EXPECT_TRUE(free_window.isVisible());
    // Later showings of the table window leave the other windows alone.
    const std::size_t shown = owned_watch.table_visible.size();
    Windows().ShowTableWindow();
    EXPECT_EQ(owned_watch.table_visible.size(), shown);

    free_window.removeEventFilter(&free_watch);
    dice_rolls->removeEventFilter(&owned_watch);
    table->close();
    QApplication::processEvents();
    InstallWindowCalls({});
}

// The start-up splash follows the table window's first showing; once it is answered the
// table is the active window, and the reopened windows are shown again so that a window
// manager that keeps input-less maps below the active window still puts them in front.
TEST(ReopenedWindows, TheStartUpSplashShowsThemAgainOnceAnswered) {
    InstallProgramWindows();
    platform::SetMessagePresenter(&testing::Boxes());
    QPointer<frmCrapTable> table = new frmCrapTable;
    table->setAttribute(Qt::WA_DeleteOnClose);
    QWidget free_window;
    free_window.show();
    Windows().ShowTableWindow();
    bool answered = false;
    std::vector<bool> shown_after_answer;
    struct Watch final : QObject {
        std::function<void()> shown;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Show) shown();
            return false;
        }
    } watch;
    watch.shown = [&] { shown_after_answer.push_back(answered); };
    free_window.installEventFilter(&watch);
    // The splash's answer, scripted: its OK button as soon as it is up.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            answered = true;
            if (auto* about = qobject_cast<frmAbout*>(modal)) about->cmdAboutOK->click();
        }
    });
    answer.start(10);
    Windows().ShowAboutBox();
    ASSERT_TRUE(answered);
    EXPECT_EQ(shown_after_answer, std::vector<bool>{true}) << "shown once more, after the answer";
    EXPECT_TRUE(free_window.isVisible());
    // The Help menu's About box later leaves the other windows alone.
    shown_after_answer.clear();
    answered = false;
    Windows().ShowAboutBox();
    ASSERT_TRUE(answered);
    EXPECT_TRUE(shown_after_answer.empty());

    answer.stop();
    free_window.removeEventFilter(&watch);
    table->close();
    QApplication::processEvents();
    InstallWindowCalls({});
}

}  // namespace
}  // namespace marlowen
