#pragma once
// The help window's ways in besides a topic number (qt_platform.h): F1 on the table.
#include <QString>
#include <QUrl>

class QWidget;

namespace marlowen::platform {

// F1 on the table: the topic of the spot under the pointer, a bet at its place on the
// bets page.
void ShowTableHelp(QWidget* window, int context);
// The page the help window shows, and the anchor it shows it at (tests read it).
QUrl HelpWindowSource();
// The text the help window shows (tests read it).
QString HelpWindowText();

}  // namespace marlowen::platform
