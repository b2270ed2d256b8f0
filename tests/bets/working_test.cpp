// Working states, calls ON and OFF, and turning Place bets into Buy bets and back.
#include "bets/working.h"

#include "bets_fixture.h"

namespace marlowen::testing {
namespace {

using Working = BetsTest;

TEST_F(Working, HouseDefaultsAndTheNormalState) {
    struct Case {
        BetKind kind;
        int works;
    };
    const Case cases[] = {
        {BetKind::Come6Odds, 0}, {BetKind::DontCome6Odds, 1}, {BetKind::Place8, 0},
        {BetKind::Lay10, 1},     {BetKind::Hard8, 1},         {BetKind::Come, 0},
        {BetKind::PassLine, 1},  {BetKind::Buy8, 0},          {BetKind::DontPassOdds, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(WorkOnComeOut[0][K(c.kind)], c.works) << BetName[K(c.kind)];
    WorkOnComeOut[1][K(BetKind::Place6)] = 0;
    SetBetWorkingState(1, K(BetKind::Place6));
    EXPECT_EQ(BetWorkingState[1][K(BetKind::Place6)], 0);
    PointNumber = 8;
    SetBetWorkingState(1, K(BetKind::Place6));
    EXPECT_EQ(BetWorkingState[1][K(BetKind::Place6)], 1);
}

TEST_F(Working, CallsOnAndOff) {
    PointNumber = 6;
    Put(1, BetKind::Place6, 12);
    BetWorkingState[1][K(BetKind::Place6)] = 1;
    CallBetOnOff(1, K(BetKind::Place6), kCallOff);
    EXPECT_EQ(BetWorkingState[1][K(BetKind::Place6)], -1);
    CallBetOnOff(1, K(BetKind::Place6), kCallOn);  // back to normal, not ON
    EXPECT_EQ(BetWorkingState[1][K(BetKind::Place6)], 1);
    CallBetOnOff(1, K(BetKind::Place6), kCallOn);
    EXPECT_EQ(BetWorkingState[1][K(BetKind::Place6)], 2);
    CallBetOnOff(1, K(BetKind::Place6), kCallOff);
    EXPECT_EQ(BetWorkingState[1][K(BetKind::Place6)], 1);
    // Field, hardways and Lay bets can be called; nothing happens to an empty bet.
    Put(1, BetKind::Field, 5);
    CallBetOnOff(1, K(BetKind::Field), kCallOff);
    EXPECT_EQ(BetWorkingState[1][K(BetKind::Field)], -1);
    GameChanged = false;
    CallBetOnOff(1, K(BetKind::Hard8), kCallOff);
    EXPECT_FALSE(GameChanged);
    // A script's call sets the state outright.
    AutoBetRunning = true;
    CallBetOnOff(1, K(BetKind::Field), kCallOn);
    EXPECT_EQ(BetWorkingState[1][K(BetKind::Field)], 2);
}

TEST_F(Working, LineComeAndMultiRollBetsCannotBeCalled) {
    Put(1, BetKind::PassLine, 10);
    Put(1, BetKind::Fire, 1);
    const std::int32_t before = BetWorkingState[1][K(BetKind::PassLine)];
    Boxes().Expect("", 1);
    Boxes().Expect("", 1);
    GameChanged = false;
    CallBetOnOff(1, K(BetKind::PassLine), kCallOff);
    CallBetOnOff(1, K(BetKind::Fire), kCallOff);
    EXPECT_EQ(BetWorkingState[1][K(BetKind::PassLine)], before);
    EXPECT_FALSE(GameChanged);
    ASSERT_EQ(BoxesShown(), 2u);
    EXPECT_EQ(Boxes().Shown()[0].help_id, 508);
    EXPECT_EQ(Boxes().Shown()[0].style_flags, 0x10201);
    NotifyFlags = 0;  // and silently when such notices are off
    CallBetOnOff(1, K(BetKind::PassLine), kCallOn);
    EXPECT_EQ(BoxesShown(), 2u);
}

TEST_F(Working, PlaceBecomesBuyAndBack) {
    NotifyFlags = 0;
    PointNumber = 6;
    Put(1, BetKind::Place6, 12);
    BetWorkingState[1][K(BetKind::Place6)] = -1;
    TableEntryBox.Tag = "33";
    ConvertPlaceBuy(1, K(BetKind::Place6), 0);
    EXPECT_EQ(Bets[1][K(BetKind::Place6)], M(0));
    EXPECT_EQ(Bets[1][K(BetKind::Buy6)], M(12));
    EXPECT_EQ(BetWorkingState[1][K(BetKind::Buy6)], -1);   // the call goes along
    EXPECT_EQ(BetWorkingState[1][K(BetKind::Place6)], 1);  // the Place 6 is back to normal
    EXPECT_EQ(TableEntryBox.Tag, "39");
    EXPECT_EQ(TotalOnTable[1], M(13));        // 12 and a vig of 1 held up front
    ConvertPlaceBuy(1, K(BetKind::Buy6), 0);  // Buy without Ctrl: nothing
    ConvertPlaceBuy(1, K(BetKind::Buy6), 3);  // Shift + Ctrl: nothing
    EXPECT_EQ(Bets[1][K(BetKind::Buy6)], M(12));
    ConvertPlaceBuy(1, K(BetKind::Buy6), 2);
    EXPECT_EQ(Bets[1][K(BetKind::Place6)], M(12));
    EXPECT_EQ(TotalOnTable[1], M(12));
    ConvertPlaceBuy(1, K(BetKind::Place6), 2);  // Place with Ctrl: nothing
    EXPECT_EQ(Bets[1][K(BetKind::Place6)], M(12));
    // Only Place bets can be bought.
    NotifyFlags = 0x1F;
    Bets[1][K(BetKind::PassLine)] = M(10);
    Boxes().Expect("", 1);
    ConvertPlaceBuy(1, K(BetKind::PassLine), 0);
    ASSERT_EQ(BoxesShown(), 1u);
    EXPECT_EQ(Boxes().Shown()[0].text.rfind("Joe,\r\r", 0), 0u);
    EXPECT_EQ(Bets[1][K(BetKind::PassLine)], M(10));
}

}  // namespace
}  // namespace marlowen::testing
