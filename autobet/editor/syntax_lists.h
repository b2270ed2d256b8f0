#pragma once
// The words of the auto-bet language as the editor's five pickers offer them. The
// texts are exact: case, inner spacing and the trailing blank are part of an entry.
#include <string>
#include <vector>

namespace marlowen {

enum class SyntaxList { Logic, Variables, Modifiers, Functions, Actions };

// The entries of a list, in order (the same in every interface language).
std::vector<std::string> SyntaxListEntries(SyntaxList list);

// Whether an entry can be chosen: separators ("---") never; in the Modifiers list no
// heading (three leading blanks) either.
bool SyntaxEntryChoosable(SyntaxList list, const std::string& entry);
// The text an entry puts into its picker's label: the whole entry, or for the
// Modifiers list the text before the first "<" (the default marker).
std::string SyntaxEntryLabel(SyntaxList list, const std::string& entry);
// What arming an entry puts on the clipboard: the label, except for the two Logic
// blocks, which expand into lines ended by CR LF.
std::string SyntaxArmingText(SyntaxList list, const std::string& label);

}  // namespace marlowen
