#pragma once
// Ending things: the way out after a failed start-up, the end of the working roll
// history, and the printer question asked before anything is printed.
#include <system_error>

namespace marlowen {

extern bool Closing;  // set from the moment CloseAllAndUnload starts; never cleared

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
