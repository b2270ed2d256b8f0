#pragma once
// What a user reads of a window, measured: whether every caption fits the control it is
// in by that control's own font, whether controls cover each other's texts or stand
// outside their window, whether the title fits the title bar, whether every text stands
// out from the ground it is drawn on, and whether every glyph of a control (arrows, boxes,
// ticks) stands out from its own. Each finding names the control and its text.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QStyleOptionSlider>
#include <QStyleOptionSpinBox>
#include <QTabBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "stats/summary/stats_frame_qt.h"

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

// The font a list draws an entry in: its own, or the list's.
inline QFont ItemFont(const QListWidget* list, const QListWidgetItem* item) {
    return item->data(Qt::FontRole).isValid() ? item->font() : list->font();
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
            const QFontMetrics fm(ItemFont(list, item));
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
        // A list that scrolls sideways still shows its entries cut at its edge.
        const int room = list->viewport()->width();
        for (int i = 0; i < list->count(); ++i) {
            const QFontMetrics ifm(ItemFont(list, list->item(i)));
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
        // A frame covers whatever it is laid over that is not its own, as a control does.
        if ((IsControl(w) || qobject_cast<QGroupBox*>(w)) && !face.isEmpty())
            faces.push_back({w, InWindow(w, window, face)});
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

// The texts a statistics window paints into its figure pictures: each inside its picture,
// none over another.
inline std::vector<std::string> PictureTextFindings(QWidget* window) {
    std::vector<std::string> out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // A figure picture has no meta-object of its own: found by its class.
        auto* pic = dynamic_cast<FigurePicture*>(w);
        if (!pic || !pic->isVisibleTo(window) || Parked(pic)) continue;
        const QRectF room(0, 0, pic->width(), pic->height());
        std::vector<FigurePicture::ShownText> texts;
        for (const FigurePicture::ShownText& t : pic->Texts())
            if (!t.text.trimmed().isEmpty()) texts.push_back(t);
        auto where = [&](const FigurePicture::ShownText& t) {
            return Describe(pic, t.text) + QString(" (%1 to %2 across, %3 to %4 down)")
                                               .arg(t.rect.left(), 0, 'f', 0)
                                               .arg(t.rect.right(), 0, 'f', 0)
                                               .arg(t.rect.top(), 0, 'f', 0)
                                               .arg(t.rect.bottom(), 0, 'f', 0);
        };
        for (const FigurePicture::ShownText& t : texts)
            // Across only: a list's last row may show in part above its foot.
            if (t.rect.left() < room.left() - kWidthSlack ||
                t.rect.right() > room.right() + kWidthSlack)
                out.push_back((where(t) + QString(" is cut by its picture of %1x%2")
                                              .arg(pic->width())
                                              .arg(pic->height()))
                                  .toStdString());
        for (std::size_t i = 0; i < texts.size(); ++i)
            for (std::size_t j = i + 1; j < texts.size(); ++j) {
                const QRectF both = texts[i].rect.intersected(texts[j].rect);
                if (both.width() > 1 && both.height() > 1)
                    out.push_back(
                        (where(texts[i]) + " and \"" + texts[j].text + "\" cover each other")
                            .toStdString());
            }
    }
    return out;
}

// --- access keys ---------------------------------------------------------------------

// Whether `text`, drawn as it stands, shows an access key's "&" (one before a letter or a
// digit; "&&" and a "&" between words are meant to be read).
inline bool ShowsAccessKey(QString text) {
    text.remove("&&");
    static const QRegularExpression key("&[^\\s&]");
    return key.match(text).hasMatch();
}

// Every text of a window that is drawn as it stands (a label without a buddy, the entries
// of lists, boxes, trees and tables and their headings, the title, a picture's texts)
// and shows an access key's "&".
inline std::vector<std::string> AccessKeyFindings(QWidget* window) {
    std::vector<std::string> out;
    auto check = [&](const QWidget* w, const QString& text) {
        if (ShowsAccessKey(text))
            out.push_back((Describe(w, text) + " shows its access key's \"&\"").toStdString());
    };
    check(window, window->windowTitle());
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || (w->isWindow() && w != window)) continue;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (!l->buddy() && !IsRich(l)) check(l, l->text());
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < c->count(); ++i) check(c, c->itemText(i));
        } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            const QAbstractItemModel* model = view->model();
            if (!model) continue;
            const int rows = std::min(model->rowCount(view->rootIndex()), 500);
            const int columns = model->columnCount(view->rootIndex());
            for (int column = 0; column < columns; ++column) {
                check(view, model->headerData(column, Qt::Horizontal).toString());
                for (int r = 0; r < rows; ++r)
                    check(view, model->index(r, column, view->rootIndex()).data().toString());
            }
        } else if (auto* pic = dynamic_cast<FigurePicture*>(w)) {
            for (const FigurePicture::ShownText& t : pic->Texts()) check(pic, t.text);
        }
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

// The window as it is drawn, to be read by the contrast and glyph checks.
inline QImage Drawing(QWidget* window) {
    return window->grab().toImage();
}

inline std::vector<std::string> ContrastFindings(QWidget* window, const QImage& image,
                                                 const Exemptions& exempt = {}) {
    std::vector<std::string> out;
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

inline std::vector<std::string> ContrastFindings(QWidget* window, const Exemptions& exempt = {}) {
    return ContrastFindings(window, Drawing(window), exempt);
}

// --- glyphs --------------------------------------------------------------------------

// The arrows of scroll bars, spin boxes, drop-down boxes and arrow buttons, each read on
// the face of its own button; the box of a check box or option button read against what
// it stands on, and its tick or dot against the box.

// The part of `w` (its coordinates) that the window shows, in window coordinates: clipped
// by every parent on the way up.
inline QRect ShownPart(QWidget* w, QWidget* window, const QRect& r) {
    QRect shown = InWindow(w, window, r).intersected(window->rect());
    for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        shown = shown.intersected(QRect(p->mapTo(window, QPoint(0, 0)), p->size()));
    return shown;
}

// How far in from a button's edge its glyph is read: its frame and bevel are no glyph.
inline constexpr int kFaceInset = 2;

// A glyph on a face of its own: the face is the commonest colour of the button's inside,
// the glyph the colour there that stands out most from it.
inline std::vector<std::string> FaceGlyphFinding(QWidget* w, QWidget* window, const QImage& image,
                                                 const QRect& button, const char* what) {
    const QRect face = button.adjusted(kFaceInset, kFaceInset, -kFaceInset, -kFaceInset);
    if (face.width() < 3 || face.height() < 3) return {};
    const QRect shown = ShownPart(w, window, face);
    // A glyph only partly shown is not read.
    if (shown.size() != face.size()) return {};
    const qreal ratio = image.devicePixelRatio();
    const QRect px(std::lround(shown.x() * ratio), std::lround(shown.y() * ratio),
                   std::lround(shown.width() * ratio), std::lround(shown.height() * ratio));
    const Drawn d = Sample(image, px);
    const double k = Contrast(d.ink, d.ground);
    if (k >= kMinimumContrast) return {};
    return {(Describe(w, what) +
             QString(" is %1 on %2 (contrast %3)").arg(Rgb(d.ink), Rgb(d.ground)).arg(k, 0, 'f', 1))
                .toStdString()};
}

inline QStyleOptionSlider ScrollBarOption(const QScrollBar* bar) {
    QStyleOptionSlider o;
    o.initFrom(bar);
    o.subControls = QStyle::SC_All;
    o.orientation = bar->orientation();
    if (bar->orientation() == Qt::Horizontal) o.state |= QStyle::State_Horizontal;
    o.minimum = bar->minimum();
    o.maximum = bar->maximum();
    o.sliderPosition = bar->sliderPosition();
    o.sliderValue = bar->value();
    o.singleStep = bar->singleStep();
    o.pageStep = bar->pageStep();
    o.upsideDown = bar->invertedAppearance();
    return o;
}

// A check box's or option button's indicator drawn by its own style and palette on the
// ground it stands on, ticked or not.
inline QImage Indicator(QAbstractButton* b, const QRect& r, QRgb ground, bool on) {
    QImage out(r.size(), QImage::Format_ARGB32);
    out.fill(ground);
    QStyleOptionButton o;
    o.initFrom(b);
    o.rect = QRect(QPoint(0, 0), r.size());
    o.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_HasFocus);
    o.state |= on ? QStyle::State_On : QStyle::State_Off;
    QPainter p(&out);
    const bool radio = qobject_cast<QRadioButton*>(b) != nullptr;
    b->style()->drawPrimitive(
        radio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, &o, &p, b);
    return out;
}

// The colour that stands out most from `from` among `colours`.
inline std::pair<QRgb, double> Boldest(const std::map<QRgb, int>& colours, QRgb from) {
    std::pair<QRgb, double> best{from, 1.0};
    for (auto [c, n] : colours)
        if (const double k = Contrast(c, from); k > best.second) best = {c, k};
    return best;
}

inline std::vector<std::string> ToggleGlyphFindings(QAbstractButton* b, QWidget* window,
                                                    const QImage& image) {
    std::vector<std::string> out;
    QStyleOptionButton o;
    o.initFrom(b);
    const bool radio = qobject_cast<QRadioButton*>(b) != nullptr;
    const QRect box = b->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &o, b);
    if (box.width() < 8 || box.height() < 8) return out;
    const QRect shown = ShownPart(b, window, box);
    if (shown.size() != box.size()) return out;
    // The ground under the control beside its box and its caption.
    const QRect text = TextsOf(b).empty() ? QRect() : TextsOf(b).front().rect;
    std::map<QRgb, int> around;
    const QRect all = ShownPart(b, window, b->rect());
    const qreal ratio = image.devicePixelRatio();
    for (int y = all.top(); y <= all.bottom(); ++y)
        for (int x = all.left(); x <= all.right(); ++x) {
            const QPoint at = b->mapFrom(window, QPoint(x, y));
            if (box.contains(at) || text.contains(at)) continue;
            const QPoint p(std::lround(x * ratio), std::lround(y * ratio));
            if (image.rect().contains(p)) ++around[image.pixel(p) | 0xFF000000u];
        }
    if (around.empty()) return out;
    const QRgb ground = std::max_element(around.begin(), around.end(), [](auto& a, auto& c) {
                            return a.second < c.second;
                        })->first;
    const QImage off = Indicator(b, box, ground, false), on = Indicator(b, box, ground, true);
    // The box: its frame or its inside against the ground; the mark against the inside.
    const QRect inside = off.rect().adjusted(3, 3, -3, -3);
    std::map<QRgb, int> ring, fill, mark;
    for (int y = 0; y < off.height(); ++y)
        for (int x = 0; x < off.width(); ++x) {
            const QRgb c = off.pixel(x, y) | 0xFF000000u;
            if (inside.contains(x, y)) {
                ++fill[c];
                ++mark[on.pixel(x, y) | 0xFF000000u];
            } else {
                ++ring[c];
            }
        }
    const char* kind = radio ? "option" : "box";
    const auto [edge, k] = Boldest(ring, ground);
    if (k < kMinimumContrast)
        out.push_back(
            (Describe(b, QString("%1 of ").arg(kind) + Plain(b->text())) +
             QString(" is %1 on %2 (contrast %3)").arg(Rgb(edge), Rgb(ground)).arg(k, 0, 'f', 1))
                .toStdString());
    const QRgb inner = std::max_element(fill.begin(), fill.end(), [](auto& a, auto& c) {
                           return a.second < c.second;
                       })->first;
    const auto [tick, t] = Boldest(mark, inner);
    if (t < kMinimumContrast)
        out.push_back(
            (Describe(b, QString("%1 of ").arg(radio ? "dot" : "tick") + Plain(b->text())) +
             QString(" is %1 on %2 (contrast %3)").arg(Rgb(tick), Rgb(inner)).arg(t, 0, 'f', 1))
                .toStdString());
    return out;
}

inline std::vector<std::string> GlyphFindings(QWidget* window, const QImage& image,
                                              const Exemptions& exempt = {}) {
    std::vector<std::string> out;
    auto add = [&](std::vector<std::string> found) {
        for (auto& f : found) out.push_back(std::move(f));
    };
    // Every control the window shows, the scroll bars of its lists and boxes too.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(window) || !w->isEnabled() || Parked(w) ||
            exempt.count(w->objectName()))
            continue;
        QStyle* style = w->style();
        if (auto* bar = qobject_cast<QScrollBar*>(w)) {
            const QStyleOptionSlider o = ScrollBarOption(bar);
            for (const auto& [part, what] : {std::pair{QStyle::SC_ScrollBarSubLine, "arrow back"},
                                             std::pair{QStyle::SC_ScrollBarAddLine, "arrow on"}})
                add(FaceGlyphFinding(w, window, image,
                                     style->subControlRect(QStyle::CC_ScrollBar, &o, part, w),
                                     what));
        } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) {
            if (spin->buttonSymbols() == QAbstractSpinBox::NoButtons) continue;
            QStyleOptionSpinBox o;
            o.initFrom(spin);
            o.buttonSymbols = spin->buttonSymbols();
            o.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
            o.frame = spin->hasFrame();
            o.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
            for (const auto& [part, what] : {std::pair{QStyle::SC_SpinBoxUp, "arrow up"},
                                             std::pair{QStyle::SC_SpinBoxDown, "arrow down"}})
                add(FaceGlyphFinding(w, window, image,
                                     style->subControlRect(QStyle::CC_SpinBox, &o, part, w), what));
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            QStyleOptionComboBox o;
            o.initFrom(combo);
            o.editable = combo->isEditable();
            o.frame = combo->hasFrame();
            o.subControls = QStyle::SC_All;
            const QRect arrow =
                style->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxArrow, w);
            add(FaceGlyphFinding(w, window, image, arrow, "arrow"));
        } else if (auto* tool = qobject_cast<QToolButton*>(w)) {
            if (tool->arrowType() != Qt::NoArrow)
                add(FaceGlyphFinding(w, window, image, tool->rect(), "arrow"));
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            add(ToggleGlyphFindings(static_cast<QAbstractButton*>(w), window, image));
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
