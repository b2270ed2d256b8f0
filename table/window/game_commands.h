#pragma once
// The Game menu's file commands (Online, New, Open, Save, Save As, Show Path, Hot-keys,
// Configure) and the three save prompts that guard them. A prompt sets MsgResult to 1
// first, asks Yes/No/Cancel, and leaves 6, 7 or 2; every caller abandons its command at
// once on 2. A save that fails is told with its reason and counts as Cancel.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace marlowen {

// What the commands need of the windows. Unfilled (headless), a dialog answers Cancel
// and a window is not shown.
struct GameFileWindows {
    // The program's file dialog, modal, after FileKind and FileDefaultName were set:
    // MsgResult 1 with FileChosenPath, or 2.
    std::function<void(const std::string& purpose, const std::string& caption,
                       const std::vector<std::string>& types, std::int32_t help)>
        file_dialog;
    // The "New Session" dialog, modal; its Cancel leaves MsgResult 2.
    std::function<void()> new_session_dialog;
    // A window of another subsystem by name: whether it is loaded, shown modeless
    // (owned by the table window when `owned`, restored first when minimised), shown
    // modally.
    std::function<bool(const std::string& name)> window_open;
    std::function<void(const std::string& name, bool owned)> show_window;
    std::function<void(const std::string& name)> show_modal;
    // The table window: restored when minimised; its Form_Resize run.
    std::function<void()> restore_table_window;
    std::function<void()> form_resize;
};
GameFileWindows& GameFileCalls();

// The file writers and the reader the commands use: SaveGame, SaveAutoBetScript,
// SaveProbabilityFile, OpenGame. Tests put their own in place.
struct GameFileProcedures {
    void (*save_game)(const std::string& path);
    bool (*save_script)(std::int32_t seat);
    bool (*save_probabilities)(const std::string& path);
    bool (*open_game)(const std::string& path);
};
GameFileProcedures& GameFileProcs();

// The prompts.
void TableQuerySaveAutoBets(std::int32_t seat);
void QuerySaveSession();
void QuerySaveProbabilities();

// The commands.
void mnuOnline_Click();
void mnuNew_Click();
void mnuOpen_Click();
void mnuSave_Click();
void mnuSaveAs_Click();
void mnuShowPath_Click();
void mnuHotKeys_Click();
void mnuConfigure_Click();

// A new session that the online window was asked for by a message ("~700"). Only a
// message that the online window has verified as coming from the acting host starts
// it: the command runs with OnlineState 6 for its duration. False (nothing done) for
// any other sender.
bool OnlineNewSession(bool sender_is_acting_host);

}  // namespace marlowen
