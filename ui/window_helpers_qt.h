#pragma once
// Small helpers the windows share: text and colours for Qt, the twips of the screen and
// the message box asked or told with its settings in one call. A window's file takes the
// ones it uses with `using form_helpers::...`.
#include <QColor>
#include <QPalette>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <string>

#include "game/state.h"
#include "ui/message.h"

namespace marlowen::form_helpers {

inline QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// A colour as the engine keeps it: red in the low byte, blue in the high one.
inline QColor Colour(std::int32_t rgb) {
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// Fills `w` with the back colour and writes on it in the fore colour.
inline void SetBackFore(QWidget* w, std::int32_t back, std::int32_t fore) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Colour(back));
    pal.setColor(QPalette::WindowText, Colour(fore));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// Twips per pixel across and down; 15 before the screen has been measured.
inline int TwipsX() {
    return TwipsPerPixelX > 0 ? TwipsPerPixelX : 15;
}
inline int TwipsY() {
    return TwipsPerPixelY > 0 ? TwipsPerPixelY : 15;
}

// A message box that waits for its answer, owned by no window.
inline void Ask(const std::string& text, const std::string& title, std::int32_t help,
                std::int32_t style) {
    ShowModalMessage(text, title, help, style);
}

// A message box in mode `mode` above `owner`.
inline void Tell(const std::string& text, const std::string& title, std::int32_t help,
                 std::int32_t style, double mode, void* owner) {
    MsgText = text;
    MsgTitle = title;
    MsgHelpId = help;
    MsgStyleFlags = style;
    ShowMessage(mode, owner);
}

}  // namespace marlowen::form_helpers
