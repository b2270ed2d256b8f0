#pragma once
// What the other windows ask of the table window: the only ways a window outside
// table/window/ reaches it (the window's class is this folder's own). With no table window
// open, each does nothing or answers nothing.
#include <QFont>
#include <QImage>
#include <QMainWindow>
#include <functional>

class QKeyEvent;

namespace marlowen {

// The table window as a window: the owner of another window, the one a window is placed
// beside or centred on or kept below the menu bar of, whose moves and resizes it follows;
// nullptr before it is made.
QMainWindow* TableWindow();
// Gives the table window back the focus.
void FocusTableWindow();

// A key that another window lets pass, and a press on a button of another window that
// stands for a press on the table, for the table's own dispatch.
void ForwardKeyToTable(const QKeyEvent& event);
void PressOnTable(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
// Shows the table picture as drawn now, without waiting for the next paint (the dice as
// they land).
void RepaintTableNow();
// What the table window does once a change of its size has settled (the hot buttons, the
// online status box, the caption, a Hyper-Drive stop to tell), run after a new session.
void SettleTableWindow();
// The table window's menus in the interface language.
void SetTableMenuLanguage();
// Paints the online status box's picture with `paint` and shows it again; nothing while
// the box has no picture.
void PaintTableOnlineStatus(const std::function<void(QImage&)>& paint);
// Hides the online status box: no betting round to show.
void HideTableOnlineStatus();
// The font the table's tool picture writes with, as the fitting of a caption leaves it.
void SetTableToolsFont(const QFont& font);

// The rotating die strips the table window keeps (16 frames of 47 x 41: red, blue and
// their mask), or null pictures while there is none.
struct TableDieStrips {
    QImage red, blue, mask;
};
TableDieStrips TableRotatingDice();

}  // namespace marlowen
