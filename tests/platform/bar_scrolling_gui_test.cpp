// A view that keeps scroll bars of its own scrolls as they do: the wheel turned over its
// content (a child of the view, as the window system delivers it), over a bar, with Shift
// or sideways, a finer wheel; the paging keys where the view has the focus and where it
// keeps them for itself; the focus a click gives; a bar that cannot move leaves the wheel
// to the windows around.
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/bar_scrolling_qt.h"

namespace marlowen::platform {
namespace {

// A view as a window builds one: content drawn on a child, a vertical bar at the right,
// a horizontal one at the bottom; keys the view leaves go on to its parent, which counts
// them, as it counts the wheels that reach it.
class ViewSpy : public QWidget {
  public:
    int keys = 0, wheels = 0;

  protected:
    void keyPressEvent(QKeyEvent*) override { ++keys; }
    void wheelEvent(QWheelEvent*) override { ++wheels; }
};

// A view whose own key handling takes every key (a list or an editor); it counts them,
// but the modifiers pressed on their own.
class KeyedView : public QWidget {
  public:
    using QWidget::QWidget;
    int keys = 0;

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() != Qt::Key_Control && e->key() != Qt::Key_Shift) ++keys;
    }
};

struct Window {
    ViewSpy outer;
    KeyedView* view = nullptr;
    QWidget* content = nullptr;
    QScrollBar* vertical = nullptr;
    QScrollBar* horizontal = nullptr;
    QPushButton* button = nullptr;
};

// Bars 0..100, a step of 1 and a page of 10, each at 50.
std::unique_ptr<Window> MakeWindow(bool vertical, bool horizontal, PagingKeys keys) {
    auto w = std::make_unique<Window>();
    w->outer.resize(300, 240);
    w->view = new KeyedView(&w->outer);
    w->view->setGeometry(10, 10, 260, 200);
    w->content = new QWidget(w->view);
    w->content->setGeometry(0, 0, 240, 180);
    w->button = new QPushButton("Go", w->content);
    w->button->setGeometry(150, 10, 60, 24);
    if (vertical) {
        w->vertical = new QScrollBar(Qt::Vertical, w->view);
        w->vertical->setGeometry(240, 0, 20, 180);
    }
    if (horizontal) {
        w->horizontal = new QScrollBar(Qt::Horizontal, w->view);
        w->horizontal->setGeometry(0, 180, 240, 20);
    }
    for (QScrollBar* bar : {w->vertical, w->horizontal}) {
        if (!bar) continue;
        bar->setRange(0, 100);
        bar->setPageStep(10);
        bar->setValue(50);
    }
    ScrollWithBars(w->view, w->vertical, w->horizontal, keys);
    w->outer.show();
    w->outer.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w->outer));
    return w;
}

// The wheel turned by `angle` (eighths of a degree) over `over` at its point `at`, as the
// window system delivers it: to the widget under the pointer, then to its parents while
// each leaves it. Whether someone took it.
bool TurnWheel(QWidget* over, QPoint angle, Qt::KeyboardModifiers modifiers = {},
               QPoint at = QPoint(20, 20)) {
    QWheelEvent e(QPointF(at), over->mapToGlobal(QPointF(at)), QPoint(), angle, Qt::NoButton,
                  modifiers, Qt::NoScrollPhase, false);
    // As QTest delivers its input: sendEvent would make it the program's own.
    QSpontaneKeyEvent::setSpontaneous(&e);
    QApplication::instance()->notify(over, &e);
    return e.isAccepted();
}

int Value(const QScrollBar* bar) {
    return bar ? bar->value() : -1;
}

const QPoint kDown(0, -120), kUp(0, 120), kRight(-120, 0);

TEST(BarScrolling, TheWheelMovesTheBarOfItsDirectionByTheDesktopsLinesANotch) {
    const int lines = QApplication::wheelScrollLines();
    ASSERT_GT(lines, 0);
    struct Row {
        std::string name;
        bool vertical, horizontal;
        std::function<void(Window&)> turn;
        int v, h;  // the bars' values after it (-1: no such bar)
    };
    // clang-format off
    const std::vector<Row> rows = {
        {"down over the content", true, true, [](Window& w) { TurnWheel(w.content, kDown); },
         50 + lines, 50},
        {"up over the content", true, true, [](Window& w) { TurnWheel(w.content, kUp); },
         50 - lines, 50},
        {"over a button, which leaves it", true, true,
         [](Window& w) { TurnWheel(w.button, kDown); }, 50 + lines, 50},
        {"sideways, right", true, true, [](Window& w) { TurnWheel(w.content, kRight); },
         50, 50 + lines},
        {"with Shift: across", true, true,
         [](Window& w) { TurnWheel(w.content, kDown, Qt::ShiftModifier); }, 50, 50 + lines},
        {"a view with a horizontal bar alone", false, true,
         [](Window& w) { TurnWheel(w.content, kDown); }, -1, 50 + lines},
        {"a finer wheel: two half notches make one", true, false,
         [](Window& w) {
             TurnWheel(w.content, kDown / 2);
             TurnWheel(w.content, kDown / 2);
         }, 50 + lines, -1},
        {"turned back, what was left of the other way is forgotten", true, false,
         [](Window& w) {
             TurnWheel(w.content, kDown / 2);
             TurnWheel(w.content, kUp);
         }, 50 + lines / 2 - lines, -1},
        {"over the horizontal bar: that bar", true, true,
         [](Window& w) { TurnWheel(w.horizontal, kDown, {}, QPoint(5, 5)); }, 50, 50 + lines},
        {"over the vertical bar", true, true,
         [](Window& w) { TurnWheel(w.vertical, kUp, {}, QPoint(5, 5)); }, 50 - lines, 50},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto w = MakeWindow(row.vertical, row.horizontal, PagingKeys::kByBars);
        row.turn(*w);
        EXPECT_EQ(Value(w->vertical), row.v);
        EXPECT_EQ(Value(w->horizontal), row.h);
        EXPECT_EQ(w->outer.wheels, 0) << "the view took the wheel";
    }
}

TEST(BarScrolling, ABarThatCannotMoveLeavesTheWheelToTheWindowsAround) {
    const std::vector<std::pair<std::string, std::function<void(QScrollBar*)>>> rows = {
        {"hidden", [](QScrollBar* bar) { bar->hide(); }},
        {"disabled", [](QScrollBar* bar) { bar->setEnabled(false); }},
        {"without room", [](QScrollBar* bar) { bar->setRange(0, 0); }},
    };
    for (const auto& [name, disable] : rows) {
        SCOPED_TRACE(name);
        auto w = MakeWindow(true, false, PagingKeys::kByBars);
        disable(w->vertical);
        const int before = w->vertical->value();
        TurnWheel(w->content, kDown);
        EXPECT_EQ(w->vertical->value(), before);
        EXPECT_EQ(w->outer.wheels, 1);
    }
}

TEST(BarScrolling, AClickGivesTheViewTheFocusAndThePagingKeysMoveItsBar) {
    auto w = MakeWindow(true, true, PagingKeys::kByBars);
    ASSERT_EQ(w->view->focusPolicy(), Qt::ClickFocus);
    QTest::mouseClick(w->content, Qt::LeftButton, {}, QPoint(20, 20));
    ASSERT_EQ(QApplication::focusWidget(), w->view);
    struct Row {
        Qt::Key key;
        int v;
    };
    // Each after the one before: a page each way, the ends.
    for (const Row& row : {Row{Qt::Key_PageDown, 60}, Row{Qt::Key_PageDown, 70},
                           Row{Qt::Key_PageUp, 60}, Row{Qt::Key_End, 100}, Row{Qt::Key_Home, 0}}) {
        SCOPED_TRACE(row.key);
        QTest::keyClick(w->view, row.key);
        EXPECT_EQ(w->vertical->value(), row.v);
        EXPECT_EQ(w->horizontal->value(), 50);
    }
    EXPECT_EQ(w->view->keys, 0) << "the bars answered them";
    // Another key, or one with Ctrl, is the view's.
    QTest::keyClick(w->view, Qt::Key_Down);
    QTest::keyClick(w->view, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(w->view->keys, 2);
    EXPECT_EQ(w->vertical->value(), 0);
}

TEST(BarScrolling, HomeAndEndDragTheThumbToTheEnd) {
    auto w = MakeWindow(true, false, PagingKeys::kByBars);
    std::vector<std::string> seen;
    QObject::connect(w->vertical, &QScrollBar::sliderPressed, [&] { seen.push_back("pressed"); });
    QObject::connect(w->vertical, &QScrollBar::sliderMoved,
                     [&](int v) { seen.push_back("moved " + std::to_string(v)); });
    QObject::connect(w->vertical, &QScrollBar::sliderReleased, [&] { seen.push_back("released"); });
    w->view->setFocus();
    QTest::keyClick(w->view, Qt::Key_End);
    EXPECT_EQ(seen, (std::vector<std::string>{"pressed", "moved 100", "released"}));
}

TEST(BarScrolling, AViewKeepsThePagingKeysItAnswersItself) {
    struct Row {
        std::string name;
        PagingKeys keys;
        Qt::Key key;
        int v;        // the bar after the key
        int by_view;  // the keys the view's own handling saw
    };
    // clang-format off
    const std::vector<Row> rows = {
        {"an editor: Page Down", PagingKeys::kByView,        Qt::Key_PageDown, 50, 1},
        {"an editor: End",       PagingKeys::kByView,        Qt::Key_End,      50, 1},
        {"a list: Page Down",    PagingKeys::kHomeEndByBars, Qt::Key_PageDown, 50, 1},
        {"a list: End",          PagingKeys::kHomeEndByBars, Qt::Key_End,     100, 0},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto w = MakeWindow(true, false, row.keys);
        w->view->setFocus();
        QTest::keyClick(w->view, row.key);
        EXPECT_EQ(w->vertical->value(), row.v);
        EXPECT_EQ(w->view->keys, row.by_view);
        TurnWheel(w->content, kUp);
        EXPECT_LT(w->vertical->value(), row.v) << "the wheel is the bars' all the same";
    }
}

TEST(BarScrolling, TheKeysOfAControlInTheViewAreNotTheBars) {
    auto w = MakeWindow(true, false, PagingKeys::kByBars);
    w->button->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), w->button);
    // The button leaves Page Down; it reaches the view, which has not the focus.
    QTest::keyClick(w->button, Qt::Key_PageDown);
    EXPECT_EQ(w->vertical->value(), 50);
    EXPECT_EQ(w->view->keys, 1);
}

TEST(BarScrolling, AViewWithAFocusPolicyOfItsOwnKeepsIt) {
    QWidget view;
    view.setFocusPolicy(Qt::StrongFocus);
    QScrollBar bar(Qt::Vertical, &view);
    ScrollWithBars(&view, &bar, nullptr);
    EXPECT_EQ(view.focusPolicy(), Qt::StrongFocus);
}

}  // namespace
}  // namespace marlowen::platform
