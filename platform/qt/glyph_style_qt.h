#pragma once
// The desktop style with every glyph that a control draws on a face of its own kept
// readable on that face, whatever colours its window gives itself.
#include <QProxyStyle>

namespace marlowen::platform {

// The arrows of scroll bars, spin boxes and arrow buttons are drawn in the text colour of
// the button face they stand on (the desktop style takes the window's text colour, which
// a window with a dark ground makes white over the light button face). The box of a check
// box or option button is framed in the colour of its tick, so that the box shows on any
// ground: its light inside on a dark one, its dark frame on a light one.
class ReadableGlyphStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};

}  // namespace marlowen::platform
