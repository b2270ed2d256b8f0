#pragma once
// The way out after a failed start-up.
namespace marlowen {
extern bool Closing;  // set from the moment CloseAllAndUnload starts
// Closes every file and unloads every window; asks nothing and saves nothing.
void CloseAllAndUnload();
}  // namespace marlowen
