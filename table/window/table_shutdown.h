#pragma once
// The table window's closing questions and saves, in their order. True when the close
// is refused (a run under way, the online window stays, Cancel in a save prompt, or the
// user keeps the program open after a save failed); the end the system asks for
// (EndingUnasked) is never refused.
#include <string>

namespace marlowen {

bool TableQueryUnload();
// The two saves of the close: the game to "default.crp" and the hot-keys. Neither shows
// a box of its own: a failure gives false with the reason in `why`, and the close asks
// in one box whether to end the program anyway. Tests put saves of their own here to see
// a failure handled.
struct TableCloseSaves {
    bool (*game)(const std::string& path, std::string* why);
    bool (*hotkeys)(std::string* why);
};
TableCloseSaves& CloseSaves();
// After the close: every open file closed.
void TableUnloadFiles();

}  // namespace marlowen
