// The events-log report of what changed between two throws, for a player named Ann at
// seat 1, amounts in a unit of 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "dice/roll_steps.h"
#include "dice_fixture.h"
#include "play_table.h"

namespace marlowen::testing {
namespace {

namespace fs = std::filesystem;
using play::Units;

// Drives roll::WriteChangeReport() by writing straight into the table's global state and compares
// the complete text it leaves in the events log. BetsAtRoll holds the bets as they were at the
// throw and Bets as they are now; the difference, read with DiceTotal, the loss marks and the
// working states, decides the wording. Report() writes, flushes and reads the file back. The cases
// share the globals and the file, so the fixture is set up anew before each one.
constexpr int kPlace6 = K(BetKind::Place6), kPassLine = K(BetKind::PassLine);
constexpr int kCome = K(BetKind::Come), kCome8 = K(BetKind::Come8);
constexpr int kDontCome = K(BetKind::DontCome), kDontCome5 = K(BetKind::DontCome5);

class ReportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        play::HouseTable(ProgramFolder());
        // The $1000 is what the bankroll cases are measured from: $900 reads as a $100 ATM deposit
        // and $1250.5 as a $250.5 withdrawal.
        play::SeatPlayer(1, "Ann", Units(1000));
        EventsLogPath =
            (fs::temp_directory_path() / ("marlowen_report_" + std::to_string(::getpid())))
                .string();
        fs::remove(EventsLogPath);
        EventsLogOn = LogBetChanges = LogBankrollChanges = LogCheckStackChanges = true;
        RollStats[Scope(kCurrentSession, 0)][0] = 7;
        // Equal states before and now give no working line. A case then changes one side: -1 now
        // is called OFF, 2 now is called ON, and -1 before with 1 now is working normally again.
        for (int k = 1; k <= kBetKinds; ++k) BetWorkingState[1][k] = PrevBetWorkingState[1][k] = 1;
    }
    void TearDown() override { fs::remove(EventsLogPath); }

    // A file that cannot be opened gives an empty list, which is what the cases with nothing to
    // report expect.
    std::vector<std::string> Report() {
        roll::WriteChangeReport();
        FlushEventsLog();
        std::vector<std::string> lines;
        std::ifstream in(EventsLogPath, std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            // getline() drops only the line feed, and the stream is binary, so a carriage return
            // would stay and break the comparison.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }
    // Marks a bet kind of seat 1 as lost on the current roll by storing the session's roll count,
    // 7 here, in slot 5. SetUp() must have set the count first.
    static void Lost(int kind) {
        BetLostStats[Scope(kCurrentSession, 1)][kind][5] =
            Money::Units(RollStats[Scope(kCurrentSession, 0)][0]);
    }
};

TEST_F(ReportTest, BetLines) {
    using Lines = std::vector<std::string>;
    struct Case {
        const char* name;
        std::function<void()> setup;
        Lines lines;
    };
    const Case cases[] = {
        {"made",
         [] { Bets[1][kPlace6] = Units(10); },
         {"    Bets:", "      Ann bet $10 on Place 6"}},
        {"raised",
         [] {
             BetsAtRoll[1][kPlace6] = Units(10);
             Bets[1][kPlace6] = Units(12);
         },
         {"    Bets:", "      Ann increased Place 6 to $12"}},
        {"taken down",
         [] { BetsAtRoll[1][kPlace6] = Units(12); },
         {"    Bets:", "      Ann removed $12 bet on Place 6"}},
        {"called off",
         [] {
             BetsAtRoll[1][kPlace6] = Bets[1][kPlace6] = Units(12);
             BetWorkingState[1][kPlace6] = -1;
         },
         {"    Bets:", "      Ann called OFF Place 6 bet"}},
        {"back to normal",
         [] {
             BetsAtRoll[1][kPlace6] = Bets[1][kPlace6] = Units(12);
             PrevBetWorkingState[1][kPlace6] = -1;
         },
         {"    Bets:", "      Ann called Place 6 bet working normally again"}},
        {"made and called on",
         [] {
             Bets[1][kPlace6] = Units(12);
             BetWorkingState[1][kPlace6] = 2;
         },
         {"    Bets:", "      Ann bet $12 on Place 6", "      Ann called ON Place 6 bet"}},
        {"lost, not made again",
         [] {
             // The $10 is gone as in the taken down case, but the loss mark accounts for it, so no
             // removal is reported.
             BetsAtRoll[1][kPassLine] = Units(10);
             Lost(kPassLine);
         },
         {}},
        {"lost, made again",
         [] {
             // Equal amounts would pass for an untouched bet; the loss mark makes the $10 now
             // standing a new one.
             BetsAtRoll[1][kPassLine] = Bets[1][kPassLine] = Units(10);
             Lost(kPassLine);
         },
         {"    Bets:", "      Ann bet $10 on Pass Line"}},
        {"come bet travelled, new come bet",
         [] {
             // The 8 carries the $5 from Come to Come 8, so the amount there is not new, and the
             // $5 on Come is.
             DiceTotal = 8;
             BetsAtRoll[1][kCome] = Units(5);
             Bets[1][kCome] = Units(5);
             Bets[1][kCome8] = Units(5);
         },
         {"    Bets:", "      Ann bet $5 on Come"}},
        {"don't come travelled and lowered",
         [] {
             DiceTotal = 5;
             BetsAtRoll[1][kDontCome] = Units(10);
             Bets[1][kDontCome5] = Units(5);
         },
         {"    Bets:", "      Ann decreased Don't Come 5 to $5"}},
        {"don't come travelled and taken down",
         [] {
             DiceTotal = 5;
             BetsAtRoll[1][kDontCome] = Units(10);
         },
         {"    Bets:", "      Ann removed $10 bet on Don't Come 5"}},
        {"don't come lost to a 7",
         [] {
             DiceTotal = 7;
             BetsAtRoll[1][kDontCome] = Units(10);
             Lost(kDontCome);
         },
         {}},
        {"atm deposit",
         [] { Bankroll[1] = Units(900); },
         {"    Bankroll:", "      Ann decreased to $900 ($100 ATM deposit)"}},
        {"atm withdrawal",
         [] { Bankroll[1] = Units(1250.5); },
         {"    Bankroll:", "      Ann increased to $1250.5 ($250.5 ATM withdrawal)"}},
        {"checkstack",
         [] { Bets[1][CheckStackSlot(3)] = Units(25.5); },
         {"    CheckStacks:", "      Ann increased CheckStack3 to 25.5"}},
        {"script",
         [] {
             AutoBetActive[1] = true;
             AutoBetFilePath[1] = "/home/ann/press.bet";
         },
         {"    AutoBets:", "      Ann activated script (/home/ann/press.bet)"}},
        {"untitled script",
         [] {
             AutoBetActive[1] = true;
             AutoBetFilePath[1].clear();
         },
         {"    AutoBets:", "      Ann activated untitled script"}},
        {"log off",
         [] {
             EventsLogOn = false;
             Bets[1][kPlace6] = Units(10);
         },
         {}},
    };
    for (const Case& c : cases) {
        // gtest runs these once per test, not per table row; without them the bets of one case
        // would show in the next.
        TearDown();
        SetUp();
        c.setup();
        EXPECT_EQ(Report(), c.lines) << c.name;
        AutoBetActive[1] = false;
    }
}

TEST_F(ReportTest, EachHeaderOncePerReport) {
    Bets[1][kPlace6] = Units(10);
    Bets[1][K(BetKind::Place8)] = Units(12);
    // Changed after the bets but reported ahead of them: the sections have their own order.
    Bankroll[1] = Units(990);
    PlayerName[2] = "Bob";
    Bets[2][K(BetKind::Field)] = Units(5);
    const std::vector<std::string> want = {
        "    Bankroll:",
        "      Ann decreased to $990 ($10 ATM deposit)",
        "    Bets:",
        "      Ann bet $10 on Place 6",
        "      Ann bet $12 on Place 8",
        "      Bob bet $5 on Field",
    };
    EXPECT_EQ(Report(), want);
    EXPECT_TRUE(LogSectionHeader.empty());
}

}  // namespace
}  // namespace marlowen::testing
