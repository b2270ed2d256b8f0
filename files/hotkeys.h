#pragma once
// The hot-keys file.
#include "files/state.h"
namespace marlowen {
// Reads the hot-keys file and rebuilds the hot buttons.
void LoadHotKeys();
}  // namespace marlowen
