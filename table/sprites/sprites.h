#pragma once
// What the engine asks of the check and dice pictures.

namespace marlowen {

// Derives the text, link and alert colours of the two window backgrounds
// (TableColor 46 and 47).
void SetHighlightColors();

}  // namespace marlowen
