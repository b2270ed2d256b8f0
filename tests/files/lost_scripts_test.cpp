// A seat's script comes back only through its file: a seat whose file is missing,
// empty or unreadable when the game opens comes back with its script inactive, and one
// box names every such seat and file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "autobet/runtime/state.h"
#include "files/files_fixture.h"
#include "ui/message.h"

namespace marlowen {
namespace {

using testing::Boxes;
using testing::FilesTest;

// An old record-form script whose second line cannot be put in today's wording.
std::string UnconvertibleOldScript() {
    std::string bytes = "Marlowen AutoBets, Data Format 5.0";
    bytes.resize(128, ' ');
    bytes.resize(256, '\0');
    for (const char* line : {"bet 5 on field", "x = highest of a and b"}) {
        std::string record = line;
        record.resize(128, ' ');
        record.resize(130, '\0');  // the line kind, 0
        record.resize(256, 'x');
        bytes += record;
    }
    return bytes;
}

TEST_F(FilesTest, SeatsWhoseScriptsDoNotComeBackAreInactiveAndNamedInOneBox) {
    const char* names[] = {"", "Ann", "Bob", "Cy", "Di", "Ed"};
    for (int seat = 1; seat <= 5; ++seat) {
        Seat(seat, names[seat]);
        AutoBetFilePath[seat] = AppPath + names[seat] + ".bet";
        WriteText(std::string(names[seat]) + ".bet", "Bet 10 on the Pass Line\r\n");
        AutoBetActive[seat] = true;
    }
    // Di's script was written in the editor and never saved: the game names no file.
    AutoBetFilePath[4].clear();
    std::filesystem::remove(AppPath + "Di.bet");
    AutoBetActive[0] = true;
    Save(Path("s.crp"));
    // Then, before the game is opened again: Ann's file goes, Bob's is emptied, Cy's
    // becomes a file that cannot be read; Ed's stays as it was.
    std::filesystem::remove(AppPath + "Ann.bet");
    WriteText("Bob.bet", "\r\n  \r\n");
    WriteText("Cy.bet", UnconvertibleOldScript());

    Boxes().Clear();
    Boxes().Expect("These auto-bet scripts could not be loaded with the game", MsgResultCode::Ok);
    ASSERT_TRUE(OpenGame(Path("s.crp"))) << LastError;
    ASSERT_EQ(Boxes().Shown().size(), 1u) << "one box for every lost script";
    const std::string& text = Boxes().Shown()[0].text;
    EXPECT_EQ(text,
              "These auto-bet scripts could not be loaded with the game; their players' "
              "auto-bets are not active:\r\rAnn: " +
                  AppPath + "Ann.bet (not found)\rBob: " + AppPath +
                  "Bob.bet (empty)\rCy: " + AppPath +
                  "Cy.bet (could not be read)\rDi: no script file was saved with the game");
    EXPECT_EQ(Boxes().Shown()[0].title, "Auto-bet scripts not loaded");
    for (int seat = 1; seat <= 4; ++seat) EXPECT_FALSE(AutoBetActive[seat]) << names[seat];
    EXPECT_TRUE(AutoBetActive[5]);
    EXPECT_TRUE(AutoBetActive[0]) << "Ed's script still runs";
    ASSERT_EQ(SeatScript[5].size(), 2u);
    EXPECT_EQ(SeatScript[5][1], "Bet 10 on the Pass Line");
    EXPECT_TRUE(AutoBetFilePath[1].empty()) << "a missing file is let go";

    // With only a missing script active, no script is active at all.
    std::filesystem::remove(AppPath + "Ed.bet");
    AutoBetActive[0] = true;
    Boxes().Clear();
    Boxes().Expect("Ed: " + AppPath + "Ed.bet (not found)", MsgResultCode::Ok);
    ASSERT_TRUE(OpenGame(Path("s.crp"))) << LastError;
    EXPECT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(Boxes().Shown()[0].title, "Auto-bet scripts not loaded");
    EXPECT_FALSE(AutoBetActive[0]);
    EXPECT_FALSE(AutoBetActive[5]);
}

// A game of one player whose script file went missing: the box speaks of one script.
TEST_F(FilesTest, OneLostScriptIsToldAsOne) {
    Seat(1, "Ann");
    WriteText("Ann.bet", "Bet 10 on the Pass Line\r\n");
    AutoBetFilePath[1] = AppPath + "Ann.bet";
    AutoBetActive[1] = AutoBetActive[0] = true;
    Save(Path("one.crp"));
    std::filesystem::remove(AppPath + "Ann.bet");
    Boxes().Clear();
    Boxes().Expect(
        "This auto-bet script could not be loaded with the game; its player's "
        "auto-bets are not active:\r\rAnn: " +
            AppPath + "Ann.bet (not found)",
        MsgResultCode::Ok);
    ASSERT_TRUE(OpenGame(Path("one.crp"))) << LastError;
    EXPECT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_EQ(Boxes().Shown()[0].title, "Auto-bet script not loaded");
    EXPECT_FALSE(AutoBetActive[1]);
    EXPECT_FALSE(AutoBetActive[0]) << "no script runs before the next roll";
}

// A script that is not active and whose file is empty harms nothing: nothing is said.
TEST_F(FilesTest, AnInactiveEmptyScriptOpensWithoutAWord) {
    Seat(1, "Ann");
    WriteText("Ann.bet", "");
    AutoBetFilePath[1] = AppPath + "Ann.bet";
    AutoBetActive[1] = false;
    Save(Path("e.crp"));
    Boxes().Clear();
    ASSERT_TRUE(OpenGame(Path("e.crp"))) << LastError;
    EXPECT_TRUE(Boxes().Shown().empty());
    EXPECT_EQ(AutoBetFilePath[1], AppPath + "Ann.bet");
}

}  // namespace
}  // namespace marlowen
