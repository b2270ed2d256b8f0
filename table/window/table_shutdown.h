#pragma once
// The table window's closing questions and saves, in their order. True when the close
// is refused (a run under way, the online window stays, Cancel in a save prompt, or the
// user keeps the program open after a save failed).
namespace marlowen {

bool TableQueryUnload();
// After the close: every open file closed.
void TableUnloadFiles();

}  // namespace marlowen
