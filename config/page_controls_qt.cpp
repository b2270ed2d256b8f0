/*
 * Builds the widgets of the configuration pages, sets their geometry, fills them from settings and
 * connects them back to those settings. The making functions give every widget a parent, which
 * owns it from then on, and an object name. All the setters of position and size end in Place, so
 * they share one rounding rule. Filling a control can emit the same change signals as typing or
 * clicking, so the store-back lambdas test the window's SuppressEvents flag before they write to a
 * setting.
 */
#include "config/page_controls_qt.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <cmath>
#include <stdexcept>

#include "base/helpers.h"
#include "config/configure_window_qt.h"
#include "game/window_helpers_qt.h"

namespace marlowen {

QString Indexed(const char* name, int i) {
    return QString("%1(%2)").arg(name).arg(i);
}

QString Q(const std::string& s) {
    QString text = QString::fromStdString(s);
    text.replace('\r', '\n');
    return text;
}

// --- making --------------------------------------------------------------------------

Box::Box(QWidget* parent) : QFrame(parent) {
    // The one-pixel line on each side is what InnerWidth and InnerHeight take off as 2, so a
    // different line width must be changed there too.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAutoFillBackground(true);
}

NumberBox::NumberBox(QWidget* parent, int decimals, bool minus)
    : QLineEdit(parent), decimals_(static_cast<std::int16_t>(decimals)), minus_(minus) {}

void NumberBox::keyPressEvent(QKeyEvent* e) {
    const QString t = e->text();
    // Only a single printable character without Ctrl goes to the filter. Control codes such as
    // Backspace (8) and Ctrl shortcuts go straight to QLineEdit, so editing keys still work.
    if (t.size() == 1 && t[0].unicode() >= 32 && !(e->modifiers() & Qt::ControlModifier)) {
        marlowen::NumericBox box;
        box.text = text().toStdString();
        // With a selection the caret is given as its start, because the typed character will
        // replace the selected text from there.
        box.caret = hasSelectedText() ? selectionStart() : cursorPosition();
        box.selection_length = static_cast<std::int32_t>(selectedText().size());
        std::uint16_t key = t[0].unicode();
        NumericKeyFilter(box, key, decimals_, minus_);
        // The filter refuses a key by setting it to 0; returning here keeps the event from
        // QLineEdit, so the text stays as it was.
        if (key == 0) return;
    }
    QLineEdit::keyPressEvent(e);
}

void NumberBox::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // Selecting after the base class has handled the focus leaves the whole text marked, so the
    // next accepted key replaces the old number.
    selectAll();
}

QLabel* Label(QWidget* parent, const QString& name, Qt::Alignment align) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(align);
    return l;
}

NumberBox* Numeric(QWidget* parent, const QString& name, int decimals, bool minus) {
    auto* b = new NumberBox(parent, decimals, minus);
    b->setObjectName(name);
    return b;
}

QWidget* Picture(QWidget* parent, const QString& name) {
    auto* b = new Box(parent);
    b->setObjectName(name);
    return b;
}

QLabel* Arrow(QWidget* parent, const QString& name) {
    QLabel* a = Label(parent, name, Qt::AlignCenter);
    a->setText(QString::fromUtf8("\u25BC"));
    return a;
}

// --- placing -------------------------------------------------------------------------

int Nearest(double x) {
    return static_cast<int>(std::nearbyint(x));
}

// Rounds before it divides, and the integer division then drops the remainder: Div(7.6, 2) is 8 /
// 2 = 4, while cutting 3.8 would give 3. d must not be 0.
int Div(double x, int d) {
    return Nearest(x) / d;
}

void Place(QWidget* w, double left, double top, double width, double height) {
    if (!w) throw std::logic_error("a configuration page places a control it did not make");
    // lround takes halves away from zero, unlike Nearest: 2.5 becomes 3 here and 2 there. A
    // negative width or height becomes 0, so a layout that runs out of room gives an empty
    // control.
    w->setGeometry(static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
                   std::max(0, static_cast<int>(std::lround(width))),
                   std::max(0, static_cast<int>(std::lround(height))));
}
void SetLeft(QWidget* w, double left) {
    Place(w, left, w->y(), w->width(), w->height());
}
void SetTop(QWidget* w, double top) {
    Place(w, w->x(), top, w->width(), w->height());
}
void SetWidth(QWidget* w, double width) {
    Place(w, w->x(), w->y(), width, w->height());
}
void SetHeight(QWidget* w, double height) {
    Place(w, w->x(), w->y(), w->width(), height);
}

int InnerWidth(const QWidget* w) {
    return dynamic_cast<const Box*>(w) ? w->width() - 2 : w->width();
}
int InnerHeight(const QWidget* w) {
    return dynamic_cast<const Box*>(w) ? w->height() - 2 : w->height();
}

double Measure::W(const QString& s) const {
    return QFontMetricsF(font).horizontalAdvance(s);
}
double Measure::H() const {
    return QFontMetricsF(font).height();
}

QString Caption(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    // text() returns a copy, so the button keeps its mark. Label and group box texts are returned
    // unchanged, and other widgets give an empty string.
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text().remove('&');
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    return {};
}

// --- filling -------------------------------------------------------------------------

void SetText(QWidget* w, const std::string& text) {
    // Widgets that are neither line edits nor labels are left alone.
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(QString::fromStdString(text));
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(QString::fromStdString(text));
}
void Tick(QWidget* w, bool on) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setChecked(on);
}
void Select(QComboBox* c, std::int32_t i) {
    // An index outside the list falls back to the first entry, so 5 in a list of three selects 0;
    // an empty list gets -1, no selection.
    if (c) c->setCurrentIndex(i >= 0 && i < c->count() ? i : (c->count() ? 0 : -1));
}

std::vector<std::int32_t> SelectedKinds(QListWidget* list) {
    std::vector<std::int32_t> kinds;
    // The kinds come out in row order, not in the order the user selected them.
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected()) kinds.push_back(list->item(i)->data(Qt::UserRole).toInt());
    return kinds;
}

// --- wiring --------------------------------------------------------------------------

void StoreAmount(ConfigureWindow& w, std::set<const QWidget*>& wired, QLineEdit* box,
                 Money* target) {
    // The window is the connection's context object, so the connection ends with it. The lambda
    // keeps the bare target pointer, which must stay valid as long as the box can change.
    QObject::connect(box, &QLineEdit::textChanged, &w, [&w, box, target] {
        if (w.SuppressEvents) return;
        *target = CurrencyConversion(box->text().toStdString());
        ColorAmountTextBox(box);
    });
    wired.insert(box);
}

void StoreFlag(ConfigureWindow& w, std::set<const QWidget*>& wired, QAbstractButton* c,
               bool* target) {
    QObject::connect(c, &QAbstractButton::toggled, &w, [&w, target](bool on) {
        if (!w.SuppressEvents) *target = on;
    });
    wired.insert(c);
}

void StoreOption(ConfigureWindow& w, std::set<const QWidget*>& wired, QAbstractButton* o,
                 std::int32_t* target, std::int32_t value) {
    QObject::connect(o, &QAbstractButton::toggled, &w, [&w, target, value](bool on) {
        // In an exclusive group, one click toggles one option off and another on. Only the one
        // going on stores its value; otherwise the two would compete for the same target.
        if (!w.SuppressEvents && on) *target = value;
    });
    wired.insert(o);
}

void StoreIndex(ConfigureWindow& w, std::set<const QWidget*>& wired, QComboBox* c,
                std::int32_t* target) {
    QObject::connect(c, &QComboBox::currentIndexChanged, &w, [&w, target](int i) {
        // Clearing a combo box reports index -1, which is ignored so that the setting keeps its
        // last real choice.
        if (!w.SuppressEvents && i >= 0) *target = i;
    });
    wired.insert(c);
}

}  // namespace marlowen
