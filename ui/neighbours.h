#pragma once
// What the file dialog and the colour editor read, set and call in the rest of the
// program, grouped by the subsystem that owns each name. Several owners are being
// written at the same time as these dialogs, so the names are declared here with the
// owners' types and given weak stand-ins in seams/; the owner's own definition replaces
// each stand-in at link time, and its header may declare the same name again.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/constants.h"

namespace marlowen {

// --- game model: files and windows (subsystem 1)
extern std::string GameFilePath;      // the current game file, "" untitled
extern std::string HelpFilePath;      // the help the Help buttons open
extern std::int32_t FontSize;         // the windows' basic font size: 9, 11 or 13
extern std::string TableFontName;     // the private table font's family, or "Arial"
extern std::int32_t TableColor[49];   // the program's palette; 46 and 47 are window backgrounds
extern std::int32_t FormBack1TextColor;  // text that reads on TableColor[46]

// --- colour tables of the game model, 32-bit RGB (r + 256 g + 65536 b), by combination
// index k = 6 (die1 - 1) + (die2 - 1)
extern std::int32_t RYONButtonColor[36];
extern std::int32_t RollFileColors[2][36];  // [0] back colour, [1] text colour
// One column of 36 bar colours per Roll Totals window, by its FormNum; column 0 is what
// a newly opened Roll Totals window starts with.
extern std::vector<std::array<std::int32_t, 36>> RollTotalsBarColor;
extern std::int32_t SeatColor[kSeats];
extern std::int32_t RollsColor[7];
extern std::int32_t ColorPalFlags;   // bit 0 dice as numbers, bit 1 "Font bold" off
extern std::int32_t ColorPalTarget;  // 1..10, the kind the editor was opened for

// --- table drawing (subsystem 6): the colour helpers are plain formulas
std::int32_t ColorForIndex(std::int32_t k);
std::int32_t PlayerColor(std::int32_t seat);
std::int32_t ContrastTextColor(std::int32_t colour);
void RedrawTable();

// --- dice roll engine (subsystem 4)
extern std::int32_t RecorderState;     // 0 off, 1 recording, 2 playback
extern std::string RollHistoryPath;    // the roll history file, kept open while the program runs
extern bool RYONWindowOpen;
// Makes room for `count` rolls at RollFileNextRoll in the open dice roll file.
void OpenRollFileGap(std::int32_t& count);
// Copies the first `count` bytes of the file `name` over the dice roll file from roll
// `position` on, and selects them.
void PasteRollsFromFile(const std::string& name, std::int32_t position, std::int32_t count);
void DrawRYONButtons();  // frmRYON.DrawButtons

// --- dice roll files (subsystem 22)
extern std::string DiceRollFilePath;   // the open dice roll file, "" none
extern std::int32_t RollFileNextRoll;  // record number of the next roll
extern std::string PopUpRollFilePath;
extern bool DiceRollFilesWindowOpen;
// Closes the file held as the dice roll file, and opens `path` in its place.
void CloseDiceRollFile();
bool OpenDiceRollFile(const std::string& path);
void DiceRollFilesCloseCommand();      // frmDiceRollFiles.mnuClose_Click
void DiceRollFilesRecolour();          // SetRollButtonColors, then picDiceRolls_Paint

// --- roll statistics (subsystem 17)
extern bool RollsWindowOpen;
void PaintRollsWindow();               // frmRolls.Form_Paint

// --- odds and percentage dice (subsystem 15)
extern std::string ProbabilityFilePath;
// -1 when the probability file was read, 0 when it was refused (with its own box).
std::int32_t OpenProbabilityFile(const std::string& path);

// --- game files and hot-keys (subsystem 12)
extern std::string HotKeysFilePath;
extern std::int32_t HotKeyCount;
void LoadHotKeys();
void ReloadHotKeysWindow();            // frmHotKeys.Form_Load
void SetHotKeyButtonColor(std::int32_t record, std::int32_t colour);  // HotKeys(record).ButtonColor

// --- table window (subsystem 8)
extern std::int32_t LastHotButton;
// The back colour of picHotButton(index), or -1 when there is no such button.
std::int32_t HotButtonBackColor(std::int32_t index);
void SetHotButtonColors(std::int32_t index, std::int32_t back, std::int32_t fore);
std::int32_t HotButtonRecord(std::int32_t index);  // the record number its Tag holds, 0 none
void ShowHotButtons();

// --- script editor (subsystem 11)
extern std::int32_t EditorSeat;
void SetAutoBetEditorCaption(const std::string& caption);

// --- sessions log (subsystem 21)
extern std::int32_t SessionsSeat;
void SetSessionsWindowCaption(const std::string& caption);
void UpdateSessionsLog(bool reset);
// The index file that belongs to the events log at `log_path`.
std::string EventsLogIndexPath(const std::string& log_path);

// --- online play (subsystem 23)
extern std::int32_t OnlineRole;        // 0 offline, 1 host, 3 client
extern bool HostColorScheme;
extern bool ClientHosting;
extern bool OnlineWindowOpen;
void PaintOnlineChat();                // frmOnline.picChat_Paint
void SendColorScheme(std::int32_t socket);

}  // namespace marlowen

namespace marlowen {

// --- help (the program's help window)
// Opens help topic `topic` for the window named `window`.
void ShowHelpTopic(std::int32_t topic, const std::string& window);

}  // namespace marlowen
