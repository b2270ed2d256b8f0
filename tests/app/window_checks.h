#pragma once
// What a user reads of a window, measured: whether every caption fits the control it is
// in by that control's own font, whether controls cover each other's texts or stand
// outside their window, whether the title fits the title bar, and whether every text
// stands out from the ground it is drawn on. Each finding names the control and its text.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace marlowen::testing {

// --- what a control shows ----------------------------------------------------------

inline QString Plain(QString s) {
    // A mnemonic's "&" is not drawn; "&&" draws one.
    s.replace("&&", "\x01");
    s.remove('&');
    s.replace("\x01", "&");
    return s;
}

inline QString Describe(const QWidget* w, const QString& text) {
    QString name = w->objectName();
    if (name.isEmpty()) name = w->metaObject()->className();
    return name + " \"" + QString(text).replace('\n', "|") + "\"";
}

// Controls the checks read; the parts Qt builds inside a list, a combo box, a spin box, a
// text editor, a tab strip or a menu bar are theirs and not looked at on their own.
inline bool InsideCompound(const QWidget* w, const QWidget* window) {
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (p->isWindow() || qobject_cast<const QComboBox*>(p) ||
            qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QAbstractItemView*>(p) ||
            qobject_cast<const QTextEdit*>(p) || qobject_cast<const QPlainTextEdit*>(p) ||
            qobject_cast<const QTabBar*>(p) || qobject_cast<const QMenuBar*>(p) ||
            qobject_cast<const QScrollBar*>(p))
            return true;
    return false;
}

inline std::vector<QWidget*> ShownControls(QWidget* window) {
    std::vector<QWidget*> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(window) || InsideCompound(w, window)) continue;
        if (qobject_cast<QMenuBar*>(w)) continue;
        out.push_back(w);
    }
    return out;
}

inline QString ButtonText(const QWidget* w) {
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        if (auto* t = qobject_cast<const QToolButton*>(w);
            t && t->toolButtonStyle() == Qt::ToolButtonIconOnly && !t->icon().isNull())
            return {};
        return Plain(b->text());
    }
    return {};
}

inline bool IsRich(const QLabel* l) {
    return l->textFormat() == Qt::RichText ||
           (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
}

inline QString LabelText(const QLabel* l) {
    if (l->text().isEmpty() || IsRich(l)) return l->text();
    return l->buddy() ? Plain(l->text()) : l->text();
}

// The rectangle a label's text takes inside the label.
inline QRect LabelTextRect(const QLabel* l) {
    const QString text = LabelText(l);
    if (text.isEmpty() || !l->pixmap().isNull()) return {};
    QRect cr = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    QSize size;
    if (IsRich(l)) {
        QTextDocument doc;
        doc.setDefaultFont(l->font());
        doc.setDocumentMargin(0);
        doc.setHtml(l->text());
        if (l->wordWrap()) doc.setTextWidth(cr.width());
        size = doc.size().toSize();
    } else {
        const int flags = static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
        size = l->fontMetrics().boundingRect(cr, flags, text).size();
    }
    return QStyle::alignedRect(l->layoutDirection(), l->alignment(), size, cr);
}

// The rectangle of a check box's or option button's indicator and caption.
inline QRect ToggleRect(const QAbstractButton* b) {
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    const bool radio = qobject_cast<const QRadioButton*>(b) != nullptr;
    const QRect contents = b->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, b);
    const QSize s =
        b->fontMetrics()
            .boundingRect(QRect(0, 0, 1 << 16, 1 << 16), Qt::AlignLeft, Plain(b->text()))
            .size();
    return QRect(contents.left(), (b->height() - s.height()) / 2, s.width(), s.height());
}

inline QRect ButtonTextRect(const QAbstractButton* b) {
    const QFontMetrics fm = b->fontMetrics();
    const QSize s(fm.horizontalAdvance(ButtonText(b)), fm.height());
    return QStyle::alignedRect(b->layoutDirection(), Qt::AlignCenter, s, b->rect());
}

inline QRect ComboFieldRect(const QComboBox* c) {
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = c->isEditable();
    opt.frame = c->hasFrame();
    return c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
}

inline QRect GroupTitleRect(const QGroupBox* g) {
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.subControls = QStyle::SC_GroupBoxLabel;
    opt.textAlignment = g->alignment();
    return g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
}

// A text a control shows and the rectangle it is drawn in, in the control's coordinates.
struct ShownText {
    QString text;
    QRect rect;
};

inline std::vector<ShownText> TextsOf(QWidget* w) {
    std::vector<ShownText> out;
    if (auto* l = qobject_cast<QLabel*>(w)) {
        const QRect r = LabelTextRect(l);
        if (!r.isEmpty()) out.push_back({LabelText(l), r});
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        const QString t = ButtonText(b);
        if (t.trimmed().isEmpty()) return out;
        if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
            out.push_back({t, ToggleRect(b)});
        else
            out.push_back({t, ButtonTextRect(b)});
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        if (!g->title().isEmpty()) out.push_back({Plain(g->title()), GroupTitleRect(g)});
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        const QRect field = ComboFieldRect(c);
        const QFontMetrics fm = c->fontMetrics();
        const QString t = c->currentText();
        if (!t.isEmpty())
            out.push_back(
                {t, QRect(field.left(), field.top() + (field.height() - fm.height()) / 2,
                          std::min(field.width(), fm.horizontalAdvance(t)), fm.height())});
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (!e->text().isEmpty() && e->echoMode() == QLineEdit::Normal) {
            const QFontMetrics fm = e->fontMetrics();
            const QRect cr = e->rect().adjusted(3, 2, -3, -2);
            const QSize s(std::min(cr.width(), fm.horizontalAdvance(e->text())),
                          std::min(cr.height(), fm.height()));
            out.push_back(
                {e->text(), QStyle::alignedRect(e->layoutDirection(), e->alignment(), s, cr)});
        }
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        for (int i = 0; i < list->count(); ++i) {
            QListWidgetItem* item = list->item(i);
            const QRect r = list->visualItemRect(item);
            if (r.isEmpty() || !list->viewport()->rect().intersects(r)) continue;
            const QFontMetrics fm(item->font());
            QRect t(r.left() + 2, r.top(), fm.horizontalAdvance(item->text()), r.height());
            t = t.intersected(list->viewport()->rect());
            if (t.isEmpty() || item->text().isEmpty()) continue;
            out.push_back(
                {item->text(), QRect(list->viewport()->mapTo(list, t.topLeft()), t.size())});
        }
    }
    return out;
}

// --- layout --------------------------------------------------------------------------

// How many pixels a text may go past its control's edge before it counts as cut.
inline constexpr int kWidthSlack = 1;

inline void CheckFits(QWidget* w, std::vector<std::string>& out) {
    auto add = [&](const QString& text, const QString& what) {
        out.push_back((Describe(w, text) + " " + what).toStdString());
    };
    const QFontMetrics fm = w->fontMetrics();
    if (auto* l = qobject_cast<QLabel*>(w)) {
        const QString text = LabelText(l);
        if (text.isEmpty() || !l->pixmap().isNull()) return;
        const QRect cr =
            l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        const QRect need = LabelTextRect(l);
        if (need.width() > cr.width() + kWidthSlack)
            add(text, QString("needs %1 px, has %2").arg(need.width()).arg(cr.width()));
        // The last line whole down to its descent: the leading under it may go.
        const int lines = need.height() / std::max(1, fm.lineSpacing()) + 1;
        const int height = need.height() - (lines > 0 ? fm.leading() : 0);
        if (height > cr.height() + 1 && !l->wordWrap())
            add(text, QString("needs %1 px high, has %2").arg(height).arg(cr.height()));
        if (l->wordWrap() && l->heightForWidth(l->width()) > l->height() + 1)
            add(text, QString("wraps to %1 px high, has %2")
                          .arg(l->heightForWidth(l->width()))
                          .arg(l->height()));
        return;
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        const QString text = ButtonText(b);
        if (text.trimmed().isEmpty()) return;
        int need = 0;
        if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            need = ToggleRect(b).right() + 1;
        } else {
            // A push button's bevel and a pixel of air on each side.
            need = fm.horizontalAdvance(text) + 6;
            if (!b->icon().isNull()) need += b->iconSize().width() + 4;
        }
        if (need > b->width() + kWidthSlack)
            add(text, QString("needs %1 px, has %2").arg(need).arg(b->width()));
        const int lines = static_cast<int>(text.count('\n')) + 1;
        const int high = (lines - 1) * fm.lineSpacing() + fm.ascent() + fm.descent();
        if (high > b->height() + 1)
            add(text, QString("needs %1 px high, has %2").arg(high).arg(b->height()));
        return;
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        if (g->title().isEmpty()) return;
        const int need = fm.horizontalAdvance(Plain(g->title())) + 12;
        if (need > g->width() + kWidthSlack)
            add(g->title(), QString("needs %1 px, has %2").arg(need).arg(g->width()));
        return;
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        const int field = ComboFieldRect(c).width();
        for (int i = 0; i < c->count(); ++i) {
            const int need = fm.horizontalAdvance(c->itemText(i));
            if (need > field + kWidthSlack)
                add(c->itemText(i),
                    QString("entry needs %1 px, the box shows %2").arg(need).arg(field));
        }
        if (fm.ascent() + fm.descent() > c->height())
            add(c->currentText(), QString("needs %1 px high, has %2")
                                      .arg(fm.ascent() + fm.descent())
                                      .arg(c->height()));
        return;
    }
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        if (list->horizontalScrollBar()->maximum() > 0) return;  // scrolls to the rest
        const int room = list->viewport()->width();
        for (int i = 0; i < list->count(); ++i) {
            const QFontMetrics ifm(list->item(i)->font());
            const int need = ifm.horizontalAdvance(list->item(i)->text()) + 4;
            if (need > room + kWidthSlack)
                add(list->item(i)->text(),
                    QString("entry needs %1 px, the list shows %2").arg(need).arg(room));
        }
        return;
    }
}

inline QRect InWindow(QWidget* w, QWidget* window, const QRect& r) {
    return QRect(w->mapTo(window, r.topLeft()), r.size());
}

// What of a control can cover something else: its whole face for a control with a
// ground of its own, only its text (and indicator) for a transparent caption.
inline QRect Footprint(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->autoFillBackground() || !l->pixmap().isNull()) return l->rect();
        return LabelTextRect(l);
    }
    if ((qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) &&
        !w->autoFillBackground()) {
        const QRect t = ToggleRect(qobject_cast<QAbstractButton*>(w));
        return QRect(0, t.top(), t.right() + 1, t.height());
    }
    return w->rect();
}

// A control a user reads or works; plain widgets are grounds and drawing surfaces.
inline bool IsControl(QWidget* w) {
    return qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
           qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w) ||
           qobject_cast<QAbstractScrollArea*>(w) || qobject_cast<QScrollBar*>(w) ||
           qobject_cast<QAbstractSpinBox*>(w);
}

// A control placed wholly off its parent is never drawn (a key carrier, a parked box).
inline bool Parked(QWidget* w) {
    QWidget* parent = w->parentWidget();
    return parent && !w->isWindow() && !parent->rect().intersects(w->geometry());
}

inline bool Related(const QWidget* a, const QWidget* b) {
    return a->isAncestorOf(b) || b->isAncestorOf(a);
}

// A control of a window that the checks leave alone, with the reason (object names).
using Exemptions = std::map<QString, const char*>;

inline std::vector<std::string> LayoutFindings(QWidget* window, const Exemptions& exempt = {}) {
    std::vector<std::string> out;
    const std::vector<QWidget*> controls = ShownControls(window);
    std::vector<std::pair<QWidget*, QRect>> faces;
    for (QWidget* w : controls) {
        if (exempt.count(w->objectName()) || Parked(w)) continue;
        CheckFits(w, out);
        // Inside its parent and its window, as far as it is drawn at all.
        QWidget* parent = w->parentWidget();
        const bool scrolled =
            parent && parent->parentWidget() &&
            qobject_cast<QAbstractScrollArea*>(parent->parentWidget()->parentWidget());
        const QRect face = Footprint(w);
        if (!scrolled && !face.isEmpty() && parent && !(w->windowFlags() & Qt::Window)) {
            const QRect r = QRect(w->mapTo(parent, face.topLeft()), face.size());
            const QString text = TextsOf(w).empty() ? QString() : TextsOf(w).front().text;
            if (!parent->rect().contains(r))
                out.push_back(
                    (Describe(w, text) +
                     QString(" lies outside %1 (%2,%3 %4x%5 in %6x%7)")
                         .arg(parent == window ? QString("its window") : parent->objectName())
                         .arg(r.x())
                         .arg(r.y())
                         .arg(r.width())
                         .arg(r.height())
                         .arg(parent->width())
                         .arg(parent->height()))
                        .toStdString());
        }
        if (IsControl(w) && !face.isEmpty()) faces.push_back({w, InWindow(w, window, face)});
    }
    // No control over another's text: two faces that meet, one of them a text.
    for (std::size_t i = 0; i < faces.size(); ++i)
        for (std::size_t j = i + 1; j < faces.size(); ++j) {
            auto [a, ra] = faces[i];
            auto [b, rb] = faces[j];
            if (Related(a, b)) continue;
            const QRect both = ra.intersected(rb);
            if (both.width() <= 1 || both.height() <= 1) continue;
            const auto ta = TextsOf(a), tb = TextsOf(b);
            if (ta.empty() && tb.empty()) continue;
            out.push_back(
                (Describe(a, ta.empty() ? QString() : ta.front().text) + " and " +
                 Describe(b, tb.empty() ? QString() : tb.front().text) +
                 QString(" cover each other (%1x%2 px)").arg(both.width()).arg(both.height()))
                    .toStdString());
        }
    return out;
}

// The title bar's own measures: its font (bold, as window managers draw it) and the room
// its icon, its three buttons, the label's margins and the border take. Measured under
// openbox's own theme: 114 px besides the title text, which it draws a size smaller
// than the application's bold font.
inline constexpr int kTitleBarReserve = 114;

inline std::vector<std::string> TitleFindings(QWidget* window) {
    std::vector<std::string> out;
    QFont f = QApplication::font();
    f.setBold(true);
    const int need = QFontMetrics(f).horizontalAdvance(window->windowTitle()) + kTitleBarReserve;
    const int width = window->frameGeometry().width();
    if (!window->windowTitle().isEmpty() && need > width)
        out.push_back(("title \"" + window->windowTitle() +
                       QString("\" needs %1 px, the window is %2").arg(need).arg(width))
                          .toStdString());
    return out;
}

// --- contrast ------------------------------------------------------------------------

inline double Luminance(QRgb c) {
    auto lin = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(qRed(c)) + 0.7152 * lin(qGreen(c)) + 0.0722 * lin(qBlue(c));
}

inline double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

inline bool Near(QRgb a, QRgb b, int tolerance = 12) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

inline QString Rgb(QRgb c) {
    return QString("(%1,%2,%3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

// The ground a text is drawn on (the commonest colour of its rectangle) and its ink (the
// colour of that rectangle that stands out most from the ground).
struct Drawn {
    QRgb ground = 0, ink = 0;
};

inline std::map<QRgb, int> Colours(const QImage& image, const QRect& r) {
    std::map<QRgb, int> count;
    const QRect in = r.intersected(image.rect());
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x) ++count[image.pixel(x, y) | 0xFF000000u];
    return count;
}

// The ground is read in `ground_from` (the text's own rectangle when not given), the ink
// only in the text's rectangle `r`, so a frame or a picture beside the text is no ink.
inline Drawn Sample(const QImage& image, const QRect& r, const QRect& ground_from = {}) {
    const std::map<QRgb, int> ink = Colours(image, r);
    const std::map<QRgb, int> ground = ground_from.isValid() ? Colours(image, ground_from) : ink;
    Drawn d;
    int most = -1;
    for (auto [c, n] : ground)
        if (n > most) most = n, d.ground = c;
    double best = 0;
    for (auto [c, n] : ink)
        if (const double k = Contrast(c, d.ground); k > best) best = k, d.ink = c;
    return d;
}

// How many pixel rows of a text are read at once where its ground changes under it.
inline constexpr int kGroundBand = 4;

// A text's ink and the ground it stands out from least: where the ground changes under
// the text (a gradient, a picture) each band of rows that holds some ink is read against
// its own ground. A band may be read across more than the text (`across`, a label's
// width), so that a text of a glyph or two, whose band through the glyphs' bodies is
// mostly ink, is still read against its ground.
inline Drawn Weakest(const QImage& image, const QRect& r, QRect across = {}) {
    const Drawn whole = Sample(image, r);
    Drawn worst = whole;
    across = across.isValid() ? across.united(r) : r;
    for (int top = r.top(); top <= r.bottom(); top += kGroundBand) {
        const int rows = std::min(kGroundBand, r.bottom() - top + 1);
        const QRect band(across.left(), top, across.width(), rows);
        const Drawn d = Sample(image, QRect(r.left(), top, r.width(), rows), band);
        // No text in this band, or the ground of the whole text.
        if (Near(d.ink, d.ground) || Near(d.ground, whole.ground)) continue;
        if (Contrast(d.ink, d.ground) < Contrast(worst.ink, worst.ground)) worst = d;
    }
    return worst;
}

// The colour the ground of `w` should have: that of the nearest control (or the window)
// that fills its own background, by its palette.
inline QRgb ExpectedGround(QWidget* w, QWidget* window) {
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (p->autoFillBackground() || p == window)
            return p->palette().color(p->backgroundRole()).rgb() | 0xFF000000u;
    }
    return window->palette().color(QPalette::Window).rgb();
}

// Controls that draw their own face (boxes, lists, buttons) keep their own ground; a
// caption stands on the ground of what it is placed on.
inline bool IsCaption(QWidget* w) {
    return qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w) ||
           qobject_cast<QRadioButton*>(w) || qobject_cast<QGroupBox*>(w);
}

inline constexpr double kMinimumContrast = 3.0;

inline std::vector<std::string> ContrastFindings(QWidget* window, const Exemptions& exempt = {}) {
    std::vector<std::string> out;
    const QImage image = window->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    // Qt's own grounds, which no colour rule of the program gives a caption.
    const QPalette qt = QApplication::palette();
    const QRgb qt_grounds[] = {qt.color(QPalette::Window).rgb(), qt.color(QPalette::Button).rgb()};
    // The ink and ground of a text in its rectangle (window coordinates), with a finding
    // when they are too close.
    auto read = [&](QWidget* w, const QString& text, const QRect& r, const QRect& across) {
        auto px = [&](const QRect& q) {
            return QRect(std::lround(q.x() * ratio), std::lround(q.y() * ratio),
                         std::lround(q.width() * ratio), std::lround(q.height() * ratio));
        };
        const Drawn d = Weakest(image, px(r), px(across));
        const double k = Contrast(d.ink, d.ground);
        if (k < kMinimumContrast)
            out.push_back((Describe(w, text) + QString(" is %1 on %2 (contrast %3)")
                                                   .arg(Rgb(d.ink), Rgb(d.ground))
                                                   .arg(k, 0, 'f', 1))
                              .toStdString());
        return d;
    };
    // The menu bar's items, each on the bar's ground.
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        if (bar->window() != window || !bar->isVisibleTo(window)) continue;
        const QFontMetrics fm = bar->fontMetrics();
        for (QAction* a : bar->actions()) {
            const QString text = Plain(a->text());
            if (!a->isVisible() || !a->isEnabled() || text.trimmed().isEmpty()) continue;
            const QSize size(fm.horizontalAdvance(text), fm.height());
            const QRect item = QStyle::alignedRect(bar->layoutDirection(), Qt::AlignCenter, size,
                                                   bar->actionGeometry(a));
            const QRect r = InWindow(bar, window, item).intersected(window->rect());
            const QRect across = InWindow(bar, window, bar->actionGeometry(a));
            if (r.width() >= 2 && r.height() >= 2) read(bar, text, r, across);
        }
    }
    for (QWidget* w : ShownControls(window)) {
        // A disabled control is drawn dim on purpose.
        if (exempt.count(w->objectName()) || Parked(w) || !w->isEnabled()) continue;
        for (const ShownText& t : TextsOf(w)) {
            QRect r = InWindow(w, window, t.rect).intersected(window->rect());
            // A label's bands are read across the label; a control with a face of its own
            // (a button's bevel, a list's rows) only under its text.
            QRect across = qobject_cast<QLabel*>(w)
                               ? InWindow(w, window, w->rect()).intersected(window->rect())
                               : r;
            // Clipped by the parents on the way up.
            for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
                const QRect shown(p->mapTo(window, QPoint(0, 0)), p->size());
                r = r.intersected(shown);
                across = across.intersected(shown);
            }
            if (r.width() < 2 || r.height() < 2) continue;
            const Drawn d = read(w, t.text, r, across);
            if (IsCaption(w)) {
                // A caption on Qt's grey where what it stands on is another colour.
                const QRgb want = ExpectedGround(w, window);
                const bool qt_grey = std::any_of(std::begin(qt_grounds), std::end(qt_grounds),
                                                 [&](QRgb g) { return Near(d.ground, g, 2); });
                if (qt_grey && !Near(d.ground, want))
                    out.push_back(
                        (Describe(w, t.text) + QString(" stands on %1 where %2 is under it")
                                                   .arg(Rgb(d.ground), Rgb(want)))
                            .toStdString());
            }
        }
    }
    return out;
}

// --- drawn content -------------------------------------------------------------------

// The lists, grids and pictures a window shows: every item view (read in its viewport)
// and every widget that is no control, caption, box or button, whose own painting (its
// children left out) holds what it draws: a picture, a painted table, a page's frames.
inline std::vector<QWidget*> Surfaces(QWidget* window) {
    std::vector<QWidget*> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(window) || InsideCompound(w, window)) continue;
        if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            out.push_back(view->viewport());
            continue;
        }
        if (IsControl(w) || qobject_cast<QGroupBox*>(w) || qobject_cast<QMenuBar*>(w)) continue;
        if (w->width() >= 4 && w->height() >= 4) out.push_back(w);
    }
    return out;
}

// A surface's name within its window: the object names (or class names with their place
// among their siblings) from the window down.
inline QString SurfaceKey(const QWidget* w, const QWidget* window) {
    QStringList parts;
    for (const QWidget* p = w; p && p != window; p = p->parentWidget()) {
        QString part = p->objectName();
        if (part.isEmpty()) {
            part = p->metaObject()->className();
            if (const QWidget* parent = p->parentWidget())
                part += QString("#%1").arg(parent->children().indexOf(const_cast<QWidget*>(p)));
        }
        parts.prepend(part);
    }
    return parts.join('/');
}

// Whether a surface draws something itself: more than a blank or single-coloured area,
// as it paints itself now without the controls on it.
inline bool DrawsContent(QWidget* w) {
    QImage image(w->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    w->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    // Inside its frame, some pixels of another colour than the first: a lone speck is no
    // content, and neither is a frame round an empty area.
    const int inset = std::min(image.width(), image.height()) > 12 ? 3 : 0;
    const QRect inside = image.rect().adjusted(inset, inset, -inset, -inset);
    const QRgb first = image.pixel(inside.topLeft());
    int other = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (line[x] != first && ++other >= 8) return true;
    }
    return false;
}

}  // namespace marlowen::testing
