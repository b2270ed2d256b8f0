#pragma once
// The installation without windows (marlowen_setup --prefix DIR): messages on stderr,
// what was made on stdout.
#include <string>
#include <string_view>

namespace marlowen::setup {

// Installs the distribution in AppPath into `dir`, with a desktop and/or menu entry;
// returns the exit status.
int InstallTo(const std::string& dir, bool desktop, bool menu, std::string_view icon_png);

}  // namespace marlowen::setup
