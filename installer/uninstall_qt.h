#pragma once
// The uninstall as the user starts it: from the command line (the report on stdout,
// progress on stderr) or from the entry's Uninstall action (a progress window, then the
// report in a box).
#include <QProgressDialog>
#include <functional>
#include <string>
#include <string_view>

#include "installer/entries.h"

namespace marlowen::setup {

// Removes the installation in `dir`; returns the exit status (1 when there was none).
int UninstallFrom(const std::string& dir, bool windows, const EntryPlaces& places,
                  std::string_view icon_png);

// Tests see the progress window after each change of it.
using UninstallWindowHook = std::function<void(QProgressDialog&)>;
void SetUninstallWindowHook(UninstallWindowHook hook);

}  // namespace marlowen::setup
