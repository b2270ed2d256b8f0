/*
 * Runs the New, Open, Save and Save As commands on the shared probability table and reports back
 * through the page's callbacks. The commands talk to each other, the dialogs and their caller
 * through the global MsgResult, where Cancel means stop. New and Open first go through
 * AskSaveProbabilities, which may run a whole save, so a cancelled or failed save also keeps the
 * current table from being replaced.
 */
#include "config/probability_commands.h"

#include "base/errors.h"
#include "base/helpers.h"
#include "config/configure_text.h"
#include "dice/rng.h"
#include "game/window_calls.h"
#include "odds/probability_editor.h"
#include "odds/probability_file.h"
#include "odds/state.h"
#include "platform/help_topics.h"
#include "ui/file_request.h"
#include "ui/language.h"
#include "ui/message.h"

namespace marlowen {

namespace {

constexpr std::int32_t kAskSaveStyle = 0x140E;  // Yes, No, Cancel; question; Yes default
constexpr std::int32_t kAskSaveHelp = help::kSaving;

// Calling an empty std::function throws, so a view may leave out callbacks it does not need.
void Call(const std::function<void()>& f) {
    if (f) f();
}
void Call(const std::function<void(const std::string&)>& f, const std::string& s) {
    if (f) f(s);
}

bool ShowFileDialog(const std::string& purpose, const std::string& caption,
                    const std::vector<std::string>& types) {
    FileKind = "Prob file";
    FileDefaultName = FileNameFromPath(ProbabilityFilePath);
    // With no dialog installed the request counts as cancelled, so callers need no case of their
    // own for it.
    if (!Windows().FileDialog.Filled()) {
        MsgResult = MsgResultCode::Cancel;
        return false;
    }
    Windows().FileDialog(purpose, caption, types, kAskSaveHelp);
    return MsgResult == MsgResultCode::Ok;
}

// The writer's failure told to the user: the command itself stops there.
void ReportSaveFailure() {
    MsgText = "The probabilities could not be saved.\r\r" + LastError;
    MsgTitle = LanguageText(37);
    MsgHelpId = kAskSaveHelp;
    MsgStyleFlags = MsgStyle::ButtonOk | MsgStyle::IconStop;
    ShowMessage(1);
    // Set after the message box, whose own answer would otherwise remain and let New or Open drop
    // the unsaved table.
    MsgResult = MsgResultCode::Cancel;
}

}  // namespace

bool SaveNeedsName(const std::string& path) {
    if (path.empty()) return true;
    // "default.prb" has 11 characters, so just that many are compared. A name such as
    // "MyDefault.PRB" matches as well, while a shorter path cannot.
    const std::string tail = LowerCase(path.size() > 11 ? path.substr(path.size() - 11) : path);
    return tail == "default.prb";
}

void AskSaveProbabilities(const ProbabilityPageView& view) {
    if (!ProbabilitiesChanged) {
        MsgResult = MsgResultCode::Ok;
        return;
    }
    MsgText = ConfigureText(33);  // also the title "Save Probabilities?"
    MsgHelpId = kAskSaveHelp;
    MsgStyleFlags = kAskSaveStyle;
    ShowMessage(1);
    // The save replaces the Yes with its own outcome: Yes or Ok once written, Cancel if it was
    // abandoned or failed. An answer of No passes through, and the caller goes on without saving.
    if (MsgResult == MsgResultCode::Yes) ProbabilitySave(view);
}

void ProbabilityNew(const ProbabilityPageView& view) {
    AskSaveProbabilities(view);
    if (MsgResult == MsgResultCode::Cancel) return;
    UnlockAllCells();
    SetDefaultDiceProbabilities();
    ProbabilityTable[0][0][0] = kPercentageDice;
    Call(view.title, ConfigureText(1));
    Call(view.file_label, ConfigureText(34));
    // An empty path makes the next Save ask for a name.
    ProbabilityFilePath.clear();
    ProbabilitiesChanged = false;
    Call(view.redraw);
}

void ProbabilityOpen(const ProbabilityPageView& view) {
    AskSaveProbabilities(view);
    if (MsgResult == MsgResultCode::Cancel) return;
    // The dialog reads the chosen file itself and closes with OK only once it is read.
    if (!ShowFileDialog("Open probability file", ConfigureText(35),
                        {LanguageText(149) + " (*.prb*)", LanguageText(138) + " (*.*)"}))
        return;
    Call(view.file_label, ProbabilityFilePath);
    ProbabilitiesChanged = false;
    Call(view.redraw);
    Call(view.place_editor);
    // The first table element tells the kind of dice, and the file just read may have changed it,
    // so the title is chosen last.
    Call(view.title, ConfigureText(ProbabilityTable[0][0][0] == 0 ? 1 : 2));
}

void ProbabilitySave(const ProbabilityPageView& view) {
    if (SaveNeedsName(ProbabilityFilePath)) {
        ProbabilitySaveAs(view);
        return;
    }
    if (!SaveProbabilityFile(ProbabilityFilePath)) {
        ReportSaveFailure();
        return;
    }
    // Cleared only after a successful write, so a failed save still counts as unsaved.
    ProbabilitiesChanged = false;
    MsgResult = MsgResultCode::Yes;
}

void ProbabilitySaveAs(const ProbabilityPageView& view) {
    if (!ShowFileDialog("Save probability file as", LanguageText(148),
                        {LanguageText(149) + " (*.prb)", LanguageText(138) + " (*.*)"})) {
        MsgResult = MsgResultCode::Cancel;
        return;
    }
    if (!SaveProbabilityFile(FileChosenPath)) {
        ReportSaveFailure();
        return;
    }
    Call(view.file_label, ProbabilityFilePath);
    ProbabilitiesChanged = false;
    MsgResult = MsgResultCode::Ok;
}

}  // namespace marlowen
