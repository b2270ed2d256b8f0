#pragma once
// Automatic printing of the bankroll graphs.
namespace marlowen {
// Finishes the automatic printing of the ending session's graphs.
void EndAutoPrint();
}  // namespace marlowen
