#pragma once
// The Probability page's File menu: New, Open, Save and Save As of the percentage-dice
// table, with the question before unsaved weights are dropped. The page tells these
// commands how to show their results (`ProbabilityPageView`); the file dialog and the
// message box come through the window calls, so the commands run headless.
#include <functional>
#include <string>

namespace marlowen {

struct ProbabilityPageView {
    std::function<void(const std::string& path)> file_label;  // a whole path may be given
    std::function<void(const std::string& title)> title;  // "Percentage Dice" / "Free Form Dice"
    std::function<void()> redraw;                         // every cell, then the editor
    std::function<void()> place_editor;                   // the editor onto the current cell
};

// "Save Probabilities?" while the table has unsaved changes; Yes saves (Save As for an
// untitled table). Leaves MsgResult 2 when the command that asked should end.
void AskSaveProbabilities(const ProbabilityPageView& view);

void ProbabilityNew(const ProbabilityPageView& view);
void ProbabilityOpen(const ProbabilityPageView& view);
void ProbabilitySave(const ProbabilityPageView& view);
void ProbabilitySaveAs(const ProbabilityPageView& view);

// Whether Save must ask for a name: an untitled table, or a file named like the one kept
// beside the start-up game ("default.prb", any case, as the end of the name).
bool SaveNeedsName(const std::string& path);

}  // namespace marlowen
