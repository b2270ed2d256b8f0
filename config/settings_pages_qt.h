#pragma once
// The procedures of the configuration window's Bets and Bankroll pages, wired onto the
// controls the window made. Each Wire… function connects its page's controls and adds
// their names to `wired`, so the window leaves them enabled.
#include <QString>
#include <set>

class QPainter;
class QWidget;

namespace marlowen {

class frmConfigure;

void WireBetsPage(frmConfigure& window, std::set<QString>& wired);
void WireBankrollPage(frmConfigure& window, std::set<QString>& wired);
void WireChecksPage(frmConfigure& window, std::set<QString>& wired);
// The check-set and dice-set pickers of the Checks/Dice page.
void WireChecksPickers(frmConfigure& window, std::set<QString>& wired);
// The check sample of CheckStyle (the table's image is built again with it) and the dice
// sample of DiceStyle.
void DrawSelectedChecks(frmConfigure& window);
void DrawSelectedDice(frmConfigure& window);
void WireCompsPage(frmConfigure& window, std::set<QString>& wired);
void WireRollRate(frmConfigure& window, std::set<QString>& wired);
// Stores a typed roll rate that waits; false when it was refused (message shown).
bool CommitRollRate(frmConfigure& window);
void WireColorsPage(frmConfigure& window, std::set<QString>& wired);
void WireMiscPage(frmConfigure& window, std::set<QString>& wired);
void WireSoundPage(frmConfigure& window, std::set<QString>& wired);
void WirePayoffsPage(frmConfigure& window, std::set<QString>& wired);

// The Payoffs page's cell editor: writes its pending text into its cell; selects the
// amount cell of a bet-list line (or a Field combination); follows a new layout.
void CommitPayoffEditor(frmConfigure& window);
void SelectPayoffLine(frmConfigure& window, int bet_line, int combination);
void PlacePayoffCellEditor(frmConfigure& window);

// The frames a page paints round its panels, under its controls.
void PaintPageFrames(const frmConfigure& window, const QWidget* page, QPainter& painter);

// Shows the Bankroll page's seat: its figures, their colours and its own settings.
void ShowBankrollSeat(frmConfigure& window);
// Closes the Working panel and, unless the focus is inside it, the Vigorish panel (a
// click on the window outside the pages).
void CloseBetsPanels(frmConfigure& window);

}  // namespace marlowen
