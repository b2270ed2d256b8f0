// The game the program starts with: the command line's, else the last default game,
// else the defaults on a fresh table.
#include "files/startup_game.h"

#include <cmath>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/helpers.h"
#include "files/game_file.h"
#include "files/state.h"
#include "files/windows.h"
#include "game/defaults.h"
#include "game/program_copy.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "platform/help_topics.h"
#include "platform/safe_save.h"
#include "stats/rolls/state.h"
#include "ui/language.h"
#include "ui/message.h"
#include "ui/open_windows.h"

namespace marlowen {

namespace {

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Step 2: the game file named on the command line, or the one message.
bool OpenCommandLineGame(const std::string& command_line) {
    std::string name = TrimBlanks(command_line);
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
        name = TrimBlanks(name.substr(1, name.size() - 2));
    if (FileNameFromPath(name).find(".crp") != std::string::npos && EndsWith(name, ".crp") &&
        OpenGame(name))
        return true;
    MsgText = command_line + "\r\rThis is not a recognized Marlowen game file.";
    if (FileExists(DefaultGamePath()))
        MsgText += "\rThe last default game file will be opened instead.";
    MsgTitle = LanguageText(UiLanguage, 55);
    MsgHelpId = help::kNewSession;
    MsgStyleFlags = MsgStyle::ButtonOk | MsgStyle::IconStop;
    ShowMessage(1, nullptr);
    return false;
}

// A refused "default.crp" is never written over by the exit's save: it goes aside under
// a free name and the user learns where. Where it cannot go aside, the first save over
// it asks first.
// One box says both why the file was refused and where it went.
void KeepRefusedGame(const std::string& path, std::string why) {
    std::error_code error;
    const std::string kept = platform::KeepFileAside(path, error);
    MsgTitle = LanguageText(UiLanguage, 55);
    MsgHelpId = help::kNewSession;
    MsgStyleFlags = MsgStyle::ButtonOk | MsgStyle::IconAlert;
    if (!why.empty() && why.back() != '.') why += '.';
    const std::string read = "The last default game file could not be read:\r\r" + why;
    if (!kept.empty()) {
        MsgText = read + "\r\rIt was kept as:\r\r" + DoubleAmpersands(kept) +
                  "\r\rThe game starts with the default settings.";
    } else {
        RefusedGameFile = path;
        MsgText = read + "\r\rIt could not be kept aside either (" +
                  DescribeFileError(error).description + "):\r\r" + DoubleAmpersands(path) +
                  "\r\rYou will be asked before it is replaced.";
    }
    ShowMessage(1, nullptr);
}

// Saves in the program's folders that a kill or a crash cut short once their record was
// placed are completed or undone now, not only when their game is next opened: a Save As
// to a new name would otherwise leave its game unseen in the Open box and its staged
// files kept for good. The default game is opened next by the copy it belongs to.
void SettleCutShortSaves() {
    std::vector<std::string> folders{AppPath};
    if (CopyFolder() != AppPath) folders.push_back(CopyFolder());
    for (const std::string& folder : folders) FinishInterruptedSavesIn(folder);
}

}  // namespace

void OpenStartupGame() {
    SettleCutShortSaves();
    // What saves of a copy that was killed left in the program folder.
    platform::RemoveStaleTemporaries(AppPath);
    if (CopyFolder() != AppPath) platform::RemoveStaleTemporaries(CopyFolder());
    if (!TrimBlanks(CommandLine).empty() && OpenCommandLineGame(CommandLine)) return;
    const std::string default_game = DefaultGamePath();
    // A first save of "default.crp" that was cut short is completed by OpenGame too.
    if (FileExists(default_game) || platform::HasInterruptedCommit(default_game)) {
        std::string why;
        if (OpenGame(default_game, &why)) return;
        KeepRefusedGame(default_game, why);
        SetDefaultGame();
    }
    // A fresh table: the table window over the work area, the roll strip at its top.
    Windows().FillWorkAreaWithTable();
    const auto strip_width = static_cast<std::int32_t>(std::lround(RollsWindowPlace.width));
    RollsWindowPlace.left = static_cast<float>((Windows().TableWindowWidth() - strip_width) / 2);
    RollsWindowPlace.top = static_cast<float>(Windows().TableWindowTop());
    ReopenWindow("frmRolls", 1);
    ReloadOpenForms();
}

}  // namespace marlowen
