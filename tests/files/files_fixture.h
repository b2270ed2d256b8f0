#pragma once
// A program folder of its own for each game-file test, with a full table to save.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "autobet/runtime/state.h"
#include "autoplay/state.h"
#include "base/errors.h"
#include "bets/state.h"
#include "dice/roll_steps.h"
#include "dice/state.h"
#include "files/game_file.h"
#include "files/game_file_map.h"
#include "files/state.h"
#include "game/bet_kinds.h"
#include "game/defaults.h"
#include "game/events_log.h"
#include "game/model.h"
#include "game/seats.h"
#include "game/state.h"
#include "online/state.h"
#include "stats/bankroll/state.h"
#include "stats/bets/state.h"
#include "stats/rolls/state.h"
#include "stats/summary/state.h"
#include "support/test_support.h"
#include "table/draw/state.h"
#include "table/geometry/state.h"
#include "table/window/table_state.h"
#include "ui/message.h"

namespace marlowen::testing {

class FilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("marlowen_files_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "config");
        ::setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
        ResetGameModel();
        Boxes().Clear();
        AppPath = dir_.string() + "/";
        SetDefaultGame();  // a table as the program starts it
        Boxes().Clear();
        EventsLogPath = AppPath + "Events Log.txt";
        RollHistoryPath = AppPath + "current roll history.rol";
        HotKeysFilePath = AppPath + "Hot-keys.hky";
        StartupDone = true;
    }
    void TearDown() override {
        Boxes().Clear();
        std::filesystem::remove_all(dir_);
    }

    // Saves the game, which must succeed (a save clears GameChanged only then).
    static void Save(const std::string& path) {
        GameChanged = true;
        SaveGame(path);
        ASSERT_FALSE(GameChanged) << LastError;
    }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    static std::vector<std::uint8_t> Read(const std::string& path) {
        return marlowen::testing::ReadFileBytes(path);
    }
    static void Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    void WriteText(const std::string& name, const std::string& text) const {
        std::ofstream out(Path(name), std::ios::binary | std::ios::trunc);
        out << text;
    }

    // The byte offset of a cell: record n (1-based), cell k of `width` bytes.
    static std::size_t At(std::int64_t record, int cell = 0, int width = 4) {
        return static_cast<std::size_t>(record - 1) * kRecordBytes +
               static_cast<std::size_t>(cell * width);
    }
    static std::int64_t Cell(const std::vector<std::uint8_t>& b, std::int64_t record, int cell,
                             int width) {
        return ReadLE(b.data() + At(record, cell, width), static_cast<std::size_t>(width));
    }
    static void SetCell(std::vector<std::uint8_t>& b, std::int64_t record, int cell, int width,
                        std::int64_t v) {
        WriteLE(b.data() + At(record, cell, width), static_cast<std::size_t>(width), v);
    }
    static std::string TextAt(const std::vector<std::uint8_t>& b, std::int64_t record,
                              std::size_t width = 200) {
        return std::string(reinterpret_cast<const char*>(b.data() + At(record)), width);
    }

    // A player at the seat with a bankroll, a few bets and chips on the table.
    void Seat(int seat, const std::string& name) {
        ClearSeat(seat);
        PlayerName[seat] = name;
        ++PlayerCount;
        Bankroll[seat] = BankrollSum[seat] = Money::Units(1000 + seat);
        Invested[seat] = Money::Units(1000);
        SessionsLogPath[seat] = AppPath + name + ".slg";
        WriteText(name + ".slg", "");
    }

    // Eight players with scripts, chip stacks, statistics, custom payoffs and chip drops.
    void FillFullTable() {
        const char* names[] = {"", "Ann", "Bob", "Cy", "Di", "Ed", "Flo", "Gus", "Hal"};
        for (int seat = 1; seat <= 8; ++seat) {
            Seat(seat, names[seat]);
            WriteText(std::string(names[seat]) + ".bet", "Bet 10 on the Pass Line\r\n");
            AutoBetFilePath[seat] = AppPath + names[seat] + ".bet";
            AutoBetActive[seat] = seat % 2 == 0;
            Bets[seat][K(BetKind::PassLine)] = Money::Units(10 * seat);
            Bets[seat][kCheckStackBase + 3] = Money::Units(seat);
            CheckStackName[seat][3] = "  Rent money";
            BetTrend[seat][K(BetKind::PassLine)][1] = -seat;
            BetDecidedStats[Scope(4, seat)][43][6] = Money::Units(seat * 7);
            BetWonStats[Scope(2, seat)][199][1] = Money::FromRaw(12345);
            BankrollRing[seat][1050] = Money::Units(-seat);
            AdjustAmount[seat][7] = Money::Units(3);
            AdjustUnits[seat][5] = Money::Units(2);
            AdjustOperator[seat][5] = 3;
        }
        TableEntryBox.Tag = "43";  // the key-in box over a bet (0 reads back as 1)
        TableAutoSize = false;     // an auto-sized table is fitted to the window on opening
        TableWidth = 1200;
        TableOriginX = 17;
        HotButtonWidth = 90;  // the small buttons
        Payoff[K(BetKind::PassLine)][2] = Money::FromRaw(15000);
        FieldPayoff[21][3] = Money::Units(3);
        FirePayoff[6][1] = Money::Units(999);
        RollStats[44][90] = 77;
        EventGaps[90][200] = 5;
        HandsByTotal[44][12][3] = 9;
        RollsSinceEvent[90] = 4;
        TableColor[48] = 0x123456;
        OnlineGameName = "Friday table";
        TablePassword = "s3cret!";
        ChipDropCount = 26;
        for (int k = 1; k <= 26; ++k) {
            ChipDropLog[k][0] = 1 + k % 8;
            ChipDropLog[k][1] = 43;
            ChipDropLog[k][2] = 1 + k % 5;
            ChipDropLog[k][3] = 100 + k;
            ChipDropLog[k][4] = -k;
        }
    }

    std::filesystem::path dir_;
};

// A seated player rolling the built-in generator, for the tests of what saves do with
// the roll history and the dice roll files while the table plays.
class RollingTableTest : public FilesTest {
  protected:
    explicit RollingTableTest(std::int32_t seed = 11) : seed_(seed) {}
    void SetUp() override {
        FilesTest::SetUp();
        RngKind = 3;  // the built-in generator: no library needed
        CongruentialState = seed_;
        NotifyFlags = 0;
        ShooterBetRule = 0;  // no line bet needed to shoot
        Seat(1, "Ann");
    }
    void TearDown() override {
        roll::CloseRollFiles();
        FilesTest::TearDown();
    }

    static std::int64_t RollsPlayed() { return RollStats[Scope(kAllSessions, 0)][0]; }
    static std::string Bytes(const std::string& path) {
        return std::filesystem::exists(path) ? marlowen::testing::ReadFileText(path)
                                             : std::string();
    }
    // Files of the folder this process still reads or writes though the folder no
    // longer shows them (a replaced or deleted file held open).
    std::vector<std::string> DeletedFilesHeldOpen() const {
        std::vector<std::string> held;
        std::error_code error;
        for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd", error)) {
            const std::string target = std::filesystem::read_symlink(fd.path(), error).string();
            if (!error && target.rfind(dir_.string(), 0) == 0 &&
                target.find("(deleted)") != std::string::npos)
                held.push_back(target);
        }
        return held;
    }

  private:
    std::int32_t seed_;
};

}  // namespace marlowen::testing
