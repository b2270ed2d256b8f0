// Working states, calls ON and OFF, and turning Place bets into Buy bets and back.
#include "bets/working.h"

#include "bets_fixture.h"

namespace marlowen::testing {
namespace {

using Working = BetsTest;

TEST_F(Working, HouseDefaultsAndTheNormalState) {
    struct Case {
        int kind, works;
    };
    const Case cases[] = {{27, 0}, {15, 1}, {34, 0}, {6, 1}, {55, 1},
                          {45, 0}, {43, 1}, {40, 0}, {47, 0}};
    for (const auto& c : cases) EXPECT_EQ(WorkOnComeOut[0][c.kind], c.works) << BetName[c.kind];
    WorkOnComeOut[1][33] = 0;
    SetBetWorkingState(1, 33);
    EXPECT_EQ(BetWorkingState[1][33], 0);
    PointNumber = 8;
    SetBetWorkingState(1, 33);
    EXPECT_EQ(BetWorkingState[1][33], 1);
}

TEST_F(Working, CallsOnAndOff) {
    PointNumber = 6;
    Put(1, 33, 12);
    BetWorkingState[1][33] = 1;
    CallBetOnOff(1, 33, kCallOff);
    EXPECT_EQ(BetWorkingState[1][33], -1);
    CallBetOnOff(1, 33, kCallOn);  // back to normal, not ON
    EXPECT_EQ(BetWorkingState[1][33], 1);
    CallBetOnOff(1, 33, kCallOn);
    EXPECT_EQ(BetWorkingState[1][33], 2);
    CallBetOnOff(1, 33, kCallOff);
    EXPECT_EQ(BetWorkingState[1][33], 1);
    // Field, hardways and Lay bets can be called; nothing happens to an empty bet.
    Put(1, 49, 5);
    CallBetOnOff(1, 49, kCallOff);
    EXPECT_EQ(BetWorkingState[1][49], -1);
    GameChanged = false;
    CallBetOnOff(1, 55, kCallOff);
    EXPECT_FALSE(GameChanged);
    // A script's call sets the state outright.
    AutoBetRunning = true;
    CallBetOnOff(1, 49, kCallOn);
    EXPECT_EQ(BetWorkingState[1][49], 2);
}

TEST_F(Working, LineComeAndMultiRollBetsCannotBeCalled) {
    Put(1, 43, 10);
    Put(1, 94, 1);
    const std::int32_t before = BetWorkingState[1][43];
    Boxes().Expect("", 1);
    Boxes().Expect("", 1);
    GameChanged = false;
    CallBetOnOff(1, 43, kCallOff);
    CallBetOnOff(1, 94, kCallOff);
    EXPECT_EQ(BetWorkingState[1][43], before);
    EXPECT_FALSE(GameChanged);
    ASSERT_EQ(BoxesShown(), 2u);
    EXPECT_EQ(Boxes().Shown()[0].help_id, 508);
    EXPECT_EQ(Boxes().Shown()[0].style_flags, 0x10201);
    NotifyFlags = 0;  // and silently when such notices are off
    CallBetOnOff(1, 43, kCallOn);
    EXPECT_EQ(BoxesShown(), 2u);
}

TEST_F(Working, PlaceBecomesBuyAndBack) {
    NotifyFlags = 0;
    PointNumber = 6;
    Put(1, 33, 12);
    BetWorkingState[1][33] = -1;
    TableEntryBox.Tag = "33";
    ConvertPlaceBuy(1, 33, 0);
    EXPECT_EQ(Bets[1][33], M(0));
    EXPECT_EQ(Bets[1][39], M(12));
    EXPECT_EQ(BetWorkingState[1][39], -1);  // the call goes along
    EXPECT_EQ(BetWorkingState[1][33], 1);   // the Place 6 is back to normal
    EXPECT_EQ(TableEntryBox.Tag, "39");
    EXPECT_EQ(TotalOnTable[1], M(13));  // 12 and a vig of 1 held up front
    ConvertPlaceBuy(1, 39, 0);          // Buy without Ctrl: nothing
    ConvertPlaceBuy(1, 39, 3);          // Shift + Ctrl: nothing
    EXPECT_EQ(Bets[1][39], M(12));
    ConvertPlaceBuy(1, 39, 2);
    EXPECT_EQ(Bets[1][33], M(12));
    EXPECT_EQ(TotalOnTable[1], M(12));
    ConvertPlaceBuy(1, 33, 2);  // Place with Ctrl: nothing
    EXPECT_EQ(Bets[1][33], M(12));
    // Only Place bets can be bought.
    NotifyFlags = 0x1F;
    Bets[1][43] = M(10);
    Boxes().Expect("", 1);
    ConvertPlaceBuy(1, 43, 0);
    ASSERT_EQ(BoxesShown(), 1u);
    EXPECT_EQ(Boxes().Shown()[0].text.rfind("Joe,\r\r", 0), 0u);
    EXPECT_EQ(Bets[1][43], M(10));
}

}  // namespace
}  // namespace marlowen::testing
