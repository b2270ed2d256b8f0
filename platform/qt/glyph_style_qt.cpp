#include "platform/qt/glyph_style_qt.h"

#include <QApplication>
#include <QPainter>
#include <QPen>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>
#include <deque>

#include "platform/qt/qt_platform.h"

namespace marlowen::platform {
namespace {

// The palette with the window's text colour replaced by the button face's own.
QPalette MakeFacePalette(QPalette p) {
    for (int g = 0; g < QPalette::NColorGroups; ++g) {
        const auto group = static_cast<QPalette::ColorGroup>(g);
        p.setBrush(group, QPalette::WindowText, p.brush(group, QPalette::ButtonText));
    }
    return p;
}

// The face palette of a palette, made once: the desktop style keeps the pictures it
// paints a control with under the palette's key, so a palette made anew at each paint
// would leave a picture and its key behind at every paint of every size. The few
// palettes the windows use are kept, the most recent first.
const QPalette& FacePalette(const QPalette& p) {
    struct Kept {
        QPalette from, face;
    };
    static std::deque<Kept> kept;
    const auto it = std::find_if(kept.begin(), kept.end(), [&](const Kept& k) {
        return k.from.cacheKey() == p.cacheKey() || k.from == p;
    });
    if (it != kept.end()) {
        if (it != kept.begin()) {
            Kept found = std::move(*it);
            kept.erase(it);
            kept.push_front(std::move(found));
        }
        return kept.front().face;
    }
    if (kept.size() >= 16) kept.pop_back();
    kept.push_front({p, MakeFacePalette(p)});
    return kept.front().face;
}

template <class Option>
bool DrawOnFace(const QStyle* base, QStyle::ComplexControl control,
                const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) {
    const auto* own = qstyleoption_cast<const Option*>(option);
    if (!own) return false;
    Option on_face(*own);
    on_face.palette = FacePalette(on_face.palette);
    base->drawComplexControl(control, &on_face, painter, widget);
    return true;
}

}  // namespace

void ReadableGlyphStyle::drawComplexControl(ComplexControl control,
                                            const QStyleOptionComplex* option, QPainter* painter,
                                            const QWidget* widget) const {
    const QStyle* base = baseStyle();
    switch (control) {
        case CC_ScrollBar:
            if (DrawOnFace<QStyleOptionSlider>(base, control, option, painter, widget)) return;
            break;
        case CC_SpinBox:
            if (DrawOnFace<QStyleOptionSpinBox>(base, control, option, painter, widget)) return;
            break;
        case CC_ToolButton:
            if (DrawOnFace<QStyleOptionToolButton>(base, control, option, painter, widget)) return;
            break;
        default:
            break;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void ReadableGlyphStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                       QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element != PE_IndicatorCheckBox && element != PE_IndicatorRadioButton) return;
    // A box that shows keyboard focus keeps the style's focus colour round it.
    if ((option->state & State_HasFocus) && (option->state & State_KeyboardFocusChange)) return;
    // Over the style's own faint frame, on the same line.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(option->palette.color(QPalette::Text), 1));
    const QRect r = option->rect;
    if (element == PE_IndicatorCheckBox) {
        painter->translate(0.5, 0.5);
        painter->drawRect(r.adjusted(0, 0, -1, -1));
    } else {
        const qreal radius = (r.width() + (r.width() + 1) % 2) / 2.0 - 1;
        painter->drawEllipse(QPointF(r.center() + QPoint(1, 1)), radius, radius);
    }
    painter->restore();
}

void UseReadableGlyphs() {
    if (!qApp || dynamic_cast<ReadableGlyphStyle*>(QApplication::style())) return;
    QStyle* desktop = QStyleFactory::create(QApplication::style()->name());
    QApplication::setStyle(desktop ? new ReadableGlyphStyle(desktop) : new ReadableGlyphStyle);
}

}  // namespace marlowen::platform
