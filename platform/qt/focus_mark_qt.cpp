#include <QCoreApplication>
#include <QPainter>
#include <QPen>
#include <QStyleOption>
#include <QWidget>

#include "platform/qt/glyph_style_qt.h"
#include "platform/qt/qt_platform.h"

namespace marlowen::platform {
namespace {

// The program's style for everything except the focus frame of a check box or option
// button, which becomes a dotted rectangle in the control's own text colour whenever the
// control has focus.
class DottedFocusStyle : public ReadableGlyphStyle {
  public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_FrameFocusRect) {
            ReadableGlyphStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        painter->save();
        QPen pen(option->palette.color(QPalette::WindowText));
        pen.setStyle(Qt::DotLine);
        pen.setWidth(1);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        // The mark shows with focus however it came, not only after a key moved it.
        if ((element == CE_CheckBox || element == CE_RadioButton) &&
            (option->state & State_HasFocus)) {
            if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
                QStyleOptionButton marked(*button);
                marked.state |= State_KeyboardFocusChange;
                ReadableGlyphStyle::drawControl(element, &marked, painter, widget);
                return;
            }
        }
        ReadableGlyphStyle::drawControl(element, option, painter, widget);
    }
};

QStyle* FocusStyle() {
    // One style for every control, owned by the application and living as long as it.
    static QStyle* style = [] {
        auto* s = new DottedFocusStyle;
        s->setParent(QCoreApplication::instance());
        return s;
    }();
    return style;
}

}  // namespace

void UseDottedFocusMark(QWidget* control) {
    if (control) control->setStyle(FocusStyle());
}

}  // namespace marlowen::platform
