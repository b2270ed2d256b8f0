#pragma once
// The configuration window's pages, each in its own file with everything it does: Build…
// makes the page's controls on its page picture, Layout… places them for the window's
// measures (after the Payoffs page, whose columns the Advantage page follows), Load…
// fills them from the settings, and Wire… connects them and adds their names to `wired`,
// so the window leaves them enabled.
#include <QString>
#include <set>

class QPainter;
class QWidget;

namespace marlowen {

class frmConfigure;

void BuildChecksPage(QWidget* page);
void LayoutChecksPage(frmConfigure& window);
void LoadChecksPage(frmConfigure& window);
void BuildColorsPage(QWidget* page);
void LayoutColorsPage(frmConfigure& window);
void LoadColorsPage(frmConfigure& window);
void BuildCompsPage(QWidget* page);
void LayoutCompsPage(frmConfigure& window);
void LoadCompsPage(frmConfigure& window);
void BuildSoundPage(QWidget* page);
void LayoutSoundPage(frmConfigure& window);
void LoadSoundPage(frmConfigure& window);
void BuildMiscPage(QWidget* page);
void LayoutMiscPage(frmConfigure& window);
void LoadMiscPage(frmConfigure& window);
void BuildBankrollPage(QWidget* page);
void LayoutBankrollPage(frmConfigure& window);
void LoadBankrollPage(frmConfigure& window);
void BuildBetsPage(QWidget* page);
void LayoutBetsPage(frmConfigure& window);
void LoadBetsPage(frmConfigure& window);
void BuildPayoffsPage(QWidget* page);
void LayoutPayoffsPage(frmConfigure& window);
void LoadPayoffsPage(frmConfigure& window);
void BuildProbabilityPage(QWidget* page);
void LayoutProbabilityPage(frmConfigure& window);
void LoadProbabilityPage(frmConfigure& window);
void BuildAdvantagePage(QWidget* page);
void LayoutAdvantagePage(frmConfigure& window);
void LoadAdvantagePage(frmConfigure& window);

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
