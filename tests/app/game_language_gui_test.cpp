// A game file saved in another language brings that language to every window it
// reloads, the table window's menu bar included.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QMenu>
#include <filesystem>
#include <string>

#include "app/program_windows.h"
#include "base/errors.h"
#include "files/game_file.h"
#include "game/defaults.h"
#include "game/state.h"
#include "game/window_calls.h"
#include "platform/message_presenter.h"
#include "support/test_support.h"
#include "table/window/frmCrapTable.h"
#include "table/window/menu_captions.h"
#include "table/window/menus_qt.h"
#include "ui/language.h"

namespace marlowen {
namespace {

// The file is written while UiLanguage is 2, then the language goes back to 0, so only OpenGame
// can account for the captions checked at the end.
TEST(GameFileLanguage, AGameSavedInGermanCaptionsTheMenuBarInGerman) {
    // The process id in the name keeps test programs running at the same time out of each other's
    // folder.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("marlowen_language_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    InstallProgramWindows();
    platform::SetMessagePresenter(&testing::Boxes());
    // The slash is needed because file names are appended directly, as in AppPath + "Spiel.crp".
    AppPath = dir.string() + "/";
    RollHistoryPath = AppPath + "current roll history.rol";
    StartupDone = true;
    {
        frmCrapTable table;
        const std::string path = AppPath + "Spiel.crp";
        UiLanguage = 2;
        SaveGame(path);
        ASSERT_FALSE(GameChanged) << LastError;
        UiLanguage = 0;
        table.SetMainMenuLanguage();
        // Proves the menu bar has left language 2 before the load; otherwise the later checks
        // could pass on old captions.
        ASSERT_EQ(table.menus->Menu("mnuGame")->title().toStdString(), MenuCaption("mnuGame", 0));

        ASSERT_TRUE(OpenGame(path)) << LastError;
        EXPECT_EQ(UiLanguage, 2);
        for (const char* menu : {"mnuGame", "mnuStatistics", "mnuHelp"})
            EXPECT_EQ(table.menus->Menu(menu)->title().toStdString(), MenuCaption(menu, 2)) << menu;
        // rfind from position 0 gives 0 only when the text begins with the caption, so anything
        // after it is allowed.
        EXPECT_EQ(
            table.menus->Item("mnuNew")->text().toStdString().rfind(MenuCaption("mnuNew", 2), 0),
            0u);
    }
    // The table was destroyed at the end of its block, before the window calls are emptied.
    QApplication::processEvents();
    InstallWindowCalls({});
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace marlowen
