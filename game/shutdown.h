#pragma once
// Ending things: the way out after a failed start-up, the end the system asks for, the
// end of the working roll history, and the printer question asked before anything is
// printed.
#include <atomic>
#include <system_error>

namespace marlowen {

extern bool Closing;  // set from the moment CloseAllAndUnload starts; never cleared

// Set once the system has asked the program to end (a shutdown, a logout's clean-up, Ctrl+C
// or a closed terminal); never cleared. The table then closes as Game > Exit closes it,
// but nobody is there to answer: the close does not ask whether to end (leaving an online
// table, ending after a failed save), and every question it asks is answered No.
extern bool EndingUnasked;

// What the table's close has saved of that end so far (kSavedGame, kSavedHotKeys), for the
// bound on the end to tell what it could not save. Read from another thread.
inline constexpr int kSavedGame = 1, kSavedHotKeys = 2;
extern std::atomic<int> UnaskedEndSaved;

// Stops Auto-Roll, Hyper-Drive and the running script as their own Stop does; the series
// ends with the roll under way.
void StopRuns();

// The start of that end: sets EndingUnasked, stops the runs (StopRuns), and from now on
// answers every message box at once as the user would to let the
// program go without saving anything more than Exit saves: No where the box offers No, else
// Cancel where it offers Cancel, else OK. The caller closes the table window once the runs
// and boxes it cut short have left the stack. Does nothing the second time.
void BeginUnaskedEnd();

// Closes every open file and unloads every window, asking nothing and saving nothing.
// While Closing is set the table window's closing questions do not run.
void CloseAllAndUnload();

// Closes the roll history (file 8) and deletes RollHistoryPath when it exists. The
// error of a failed delete is returned for the caller to handle.
std::error_code CloseRollHistory();

// Asks the default printer for its page height and sets GraphsPerPage. False, with
// GraphsPerPage 1 and LastError set under "PrinterExists", when there is no printer.
bool PrinterExists();

}  // namespace marlowen
