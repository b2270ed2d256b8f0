// Start-up: the parts of the game model no game file holds, the defaults, the start-up
// game, then the table window and the About box as the splash, and the last checks.
#include "game/startup.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <new>

#include "base/errors.h"
#include "base/helpers.h"
#include "dice/rng.h"
#include "dice/state.h"
#include "files/startup_game.h"
#include "game/bankroll_limits.h"
#include "game/bet_kinds.h"
#include "game/defaults.h"
#include "game/model.h"
#include "game/program_copy.h"
#include "game/shutdown.h"
#include "game/state.h"
#include "game/stickman.h"
#include "game/window_calls.h"
#include "online/frm_online.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "table/draw/state.h"
#include "table/geometry/chips.h"
#include "table/geometry/positions.h"
#include "table/geometry/state.h"
#include "table/sprites/state.h"
#include "ui/message.h"

namespace marlowen {
namespace {

constexpr char CR = '\r';

// A sorted list of file names as a sound list: element 0 the count, then the names.
std::vector<std::string> AsList(const std::vector<std::string>& names) {
    std::vector<std::string> list{std::to_string(names.size())};
    list.insert(list.end(), names.begin(), names.end());
    return list;
}

const char kMissingLibraryExplanation[] =
    "\r\rThis problem usually happens when a user drags Marlowen's main game file out of its "
    "installed location and drops it on the desktop to create a shortcut."
    "\r\rDon't worry, you can still play the game with one of the remaining random number "
    "generators.  However, if the main game file remains isolated then it'll be unable to "
    "access other support files such as sound files."
    "\r\rA better solution is to return the main game file to its originally installed "
    "location together with all the other installed files.  If you're unable to locate the "
    "original files then you can just run the installation program marlowen_setup again "
    "(the installer can be downloaded again from the Marlowen web site).";

}  // namespace

bool AskContinueInitialization(const std::string& description, int number,
                               const std::string& where) {
    RecordStartupError(description, number, where);
    // The box must be readable even before the defaults exist.
    FontSize = 11;
    TableColor[47] = 221 + 256 * 221 + 65536 * 221;
    FormBack2TextColor = 0;
    MsgText = std::string("The following error occurred while initilizing Marlowen.") + CR + CR +
              LastError + CR + CR + "Would you like to continue initialization?" + CR;
    MsgTitle = "Notice";
    MsgStyleFlags = MsgStyle::ButtonYes + MsgStyle::ButtonNo + MsgStyle::IconStop;
    ShowMessage(1, nullptr);
    return MsgResult == MsgResultCode::Yes;
}

std::int32_t CalibrateSpeed() {
    std::int32_t passes = 0;
    const std::uint32_t start = timeGetTime();
    do {
        ++passes;
    } while (timeGetTime() - start < 100);
    return passes / 10;
}

void ListSoundFiles() {
    // Voice sets: every "*.stk" less its call number and extension, each name once.
    std::vector<std::string> sets;
    for (const std::string& name : platform::ListFolder(AppPath, "*.stk")) {
        if (name.size() <= 6) continue;  // too short to be a call of a named set
        std::string set = name.substr(0, name.size() - 6);
        if (std::find(sets.begin(), sets.end(), set) == sets.end()) sets.push_back(set);
    }
    VoiceSets = AsList(sets);
    VoiceIndex = sets.empty() ? 0 : 1;
    SetStickmanSounds();

    std::vector<std::string> dice = platform::ListFolder(AppPath, "*.dce");
    DiceSounds = AsList(dice);
    DiceSoundIndex = dice.empty() ? 0 : 1;
    for (std::size_t k = 0; k < dice.size(); ++k)
        if (LowerCase(dice[k]) == "soft.dce") DiceSoundIndex = static_cast<std::int32_t>(k + 1);

    std::vector<std::string> wins = platform::ListFolder(AppPath, "*.win");
    WinSounds = AsList(wins);
    WinSoundIndex = wins.empty() ? 0 : wins.size() == 1 ? 1 : 2;

    std::vector<std::string> checks = platform::ListFolder(AppPath, "*.chp");
    CheckSounds = AsList(checks);
    CheckSoundIndex = checks.empty() ? 0 : checks.size() <= 3 ? 1 : 4;
}

void CheckSupportLibraries() {
    MsgText.clear();
    if (!FileExists(AppPath + "mt19937ar.dll")) {
        RngFallback = 1;
        MsgText = std::string("Unable to locate a support file called MT19937AR.DLL") + CR +
                  "This file is needed to operate random number generators #1, #6, and #8.";
    }
    if (!FileExists(AppPath + "twistmt.dll")) {
        RngFallback += 2;
        if (!MsgText.empty()) MsgText += std::string{CR, CR};
        MsgText += std::string("Unable to locate a support file called TWISTMT.DLL") + CR +
                   "This file is needed to operate random number generators #2 and #7.";
    }
    if (RngFallback > 0) {
        MsgText += kMissingLibraryExplanation;
        MsgTitle = "Missing Support File";
        MsgHelpId = 0;
        MsgStyleFlags = MsgStyle::ButtonOk;
        ShowMessage(1, nullptr);
    }
}

void StartupPause(double seconds) {
    const double start = Timer();
    for (;;) {
        DoEvents();
        const double now = Timer();
        if (now - start >= seconds || now < start) break;
    }
}

bool Main() {
    const WindowCalls& windows = Windows();
    // Each statement that can fail runs on its own: an error asks whether to go on, and on
    // Yes start-up goes on with the next one.
    bool stopped = false;
    auto step = [&](auto&& body) {
        if (stopped) return;
        try {
            body();
        } catch (const std::bad_alloc&) {
            stopped = !AskContinueInitialization("Out of memory", kErrOutOfMemory, "Sub Main");
        } catch (const std::exception& e) {
            stopped = !AskContinueInitialization(e.what(), kErrInvalidCall, "Sub Main");
        }
        if (stopped) CloseAllAndUnload();
    };

    // The model starts where every reset leaves it: its variables have no start-up values
    // of their own but those the resets and the defaults give.
    step([&] { ResetGameModel(); });
    // Step 1. Program folder and help file.
    step([&] { AppPath = WithTrailingSlash(platform::NormalisePath(windows.ProgramFolder())); });
    step([&] { HelpFilePath = AppPath + "marlowen.chm"; });
    // Which copy this is of those run from the folder, and so where its own files are.
    step([&] { TakeProgramCopy(); });
    // Step 2. The table's private font, else Arial.
    std::string family;
    step([&] { family = windows.AddPrivateFont(AppPath + "CPF Serif Pro-Bold.otf"); });
    step([&] { TableFontName = family.empty() ? "Arial" : family; });
    // Step 3. Screen measures and the unturned table.
    step([&] { windows.ScreenTwips(TwipsPerPixelX, TwipsPerPixelY); });
    step([&] {
        TableCos = 1;
        TableSin = 0;
    });
    // Step 4. Speed calibration; it does not yield.
    step([&] { SpeedCalibration = CalibrateSpeed(); });
    // Step 5. Every generator whose library is there is seeded; the last one stays.
    for (std::int32_t kind : {3, 4, 5, 2, 1}) {
        step([&] {
            if (SelectRandomGenerator(kind) == 0) {
                PendingAmount = Money{};
                SeedRng(0);
            }
        });
    }
    // Step 6. Keyboard starting places, the house and the bet names.
    step([&] {
        KeyNavPointBet = 31;
        KeyNavPointColumn = 1;
        KeyNavBuyBet = 1;
    });
    step([&] { PlayerName[0] = "House"; });
    step([&] { FillBetNames(); });
    // Step 7. Defaults; a No to their own error question has closed everything.
    if (!stopped) {
        bool went_on = true;
        step([&] { went_on = SetDefaultGame(); });
        if (!went_on) return false;
    }
    // Step 8. The bet positions and order, which depend on the defaults.
    step([&] { SetCornerBetPositions(); });
    step([&] { InitBetPositions(); });
    step([&] { BuildBetOrderTable(); });
    // Steps 9 to 12. The sound lists of the program folder.
    step([&] { ListSoundFiles(); });
    // Step 13. The start-up game.
    step([&] { OpenStartupGame(); });
    // Step 14. The seats' checkstack places.
    for (std::int32_t seat = 1; seat <= 8; ++seat) step([&] { SetCheckStackPositions(seat); });
    // Step 15. A short pause that lets the window system settle.
    step([&] { StartupPause(0.3); });
    // Steps 16 to 18. The table window, then the About box as the splash.
    step([&] { StartupDone = true; });
    step([&] { windows.ShowTableWindow(); });
    step([&] { GameChanged = false; });
    // The splash waits for OK: not in an end the system asked for, with nobody to click it.
    step([&] {
        if (!EndingUnasked) windows.ShowAboutBox();
    });
    // The last online session's end had nobody to ask whether to restore the table from
    // before going online: asked now, before anything can write over that table.
    step([&] { AskOwedRestoreQuestion(); });
    // Step 19. The first seat beyond a bankroll limit stops play.
    step([&] {
        const Money limit = Money::Units(9'999'999);
        for (std::int32_t seat = 1; seat <= 8; ++seat) {
            if (Bankroll[seat] > limit || Bankroll[seat] < -limit) {
                StopAtBankrollLimit(seat);
                break;
            }
        }
    });
    step([&] { DoEvents(); });
    // Step 21. The notice of missing generator libraries.
    step([&] { CheckSupportLibraries(); });
    // Step 22. The come-out call when a shooter has no point yet.
    step([&] {
        if (Shooter > 0 && PointNumber == 0) PlayStickmanCall();
    });
    return !stopped;
}

}  // namespace marlowen
