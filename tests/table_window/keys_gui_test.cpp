// The keyboard: Qt's keys as virtual-key codes, the dispatcher's steps and tables, the
// chip ring, seat stepping, and the key-in box's keys and characters.
#include <Qt>

#include "game/bet_kinds.h"
#include "table/geometry/state.h"
#include "table/window/table_keys.h"
#include "table_window/play_fixture.h"

namespace marlowen::testing {
namespace {

using KeysTest = PlayTest;

// The shift value adds 1 for Shift, 2 for Ctrl and 4 for Alt. The keypad flag never shows in it
// but selects another code: 3 is 51 on the main keys and 99 on the keypad. Qt names some shifted
// keys by their result, so Backtab must come back as Tab's 9 and the number sign as the 3 key's
// 51.
TEST(VirtualKeys, QtKeysMapToTheCodesTheRulesUse) {
    struct Case {
        int qt, mods;
        std::int32_t code, shift;
    };
    // clang-format off
    const Case cases[] = {
        {Qt::Key_F2, 0, 113, 0},                      {Qt::Key_F2, Qt::ShiftModifier, 113, 1},
        {Qt::Key_Delete, Qt::ControlModifier, 46, 2}, {Qt::Key_Backtab, Qt::ShiftModifier, 9, 1},
        {Qt::Key_NumberSign, Qt::ShiftModifier, 51, 1}, // Shift+3 on the main keyboard
        {Qt::Key_3, Qt::ControlModifier, 51, 2},      {Qt::Key_3, Qt::KeypadModifier, 99, 0},
        {Qt::Key_Minus, Qt::KeypadModifier, 109, 0},  {Qt::Key_Minus, 0, 189, 0},
        {Qt::Key_Period, 0, 190, 0},                  {Qt::Key_Period, Qt::KeypadModifier, 110, 0},
        {Qt::Key_P, 0, 80, 0},                        {Qt::Key_Space, 0, 32, 0},
        {Qt::Key_Left, 0, 37, 0},                     {Qt::Key_Escape, 0, 27, 0},
        {Qt::Key_Alt, Qt::AltModifier, 18, 4},        {Qt::Key_F12, 0, 123, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        const TableKey k = VirtualKeyOf(c.qt, c.mods);
        EXPECT_EQ(k.code, c.code) << std::hex << c.qt;
        EXPECT_EQ(k.shift, c.shift) << std::hex << c.qt;
    }
}

TEST(ChipRing, LeftAndRightWalkTheRail) {
    struct Case {
        std::int32_t from, left, right;
    };
    // Going right, the main ring runs 1, 2, 3, 4, 5, 10, 9, 8, 7 and back to 1, while 89, 90 and
    // 91 form a ring of their own. The codes 990 to 992 lead into the main ring at 1 or 7, but it
    // never leads back to them. Other codes move by one, and in opposite directions for 0 and 500.
    const Case cases[] = {{1, 7, 2},    {3, 2, 4},      {5, 4, 10},      {7, 8, 1},
                          {8, 9, 7},    {10, 5, 9},     {89, 90, 91},    {90, 91, 89},
                          {91, 89, 90}, {990, 991, 1},  {991, 992, 990}, {992, 7, 991},
                          {0, -1, 1},   {500, 501, 499}};
    for (const Case& c : cases) {
        EXPECT_EQ(NextChipSelection(c.from, false), c.left) << c.from;
        EXPECT_EQ(NextChipSelection(c.from, true), c.right) << c.from;
    }
}

// The arrows keep the chip in hand to what a selection may be (and a game file keeps):
// from nothing in hand, Left leads nowhere and Right takes check 1.
TEST_F(KeysTest, ArrowsFromNothingInHandStayWithinTheSelections) {
    // NextChipSelection itself gives -1 for Left from 0, so it is the key handler that has to hold
    // the selection at 0.
    ChipSelection = 0;
    std::int32_t key = 37;
    TableFormKeyDown(key, 0);
    EXPECT_EQ(ChipSelection, 0);
    key = 39;
    TableFormKeyDown(key, 0);
    EXPECT_EQ(ChipSelection, 1);
}

TEST_F(KeysTest, TabStepsPastEmptySeatsBothWays) {
    // With only seat 6 left to find, both directions must end there: forward past 4 and 5,
    // backward past 2 and 1 and round the end of the seats.
    PlayerName[1] = PlayerName[2] = "";
    PlayerName[3] = "Cy";
    PlayerName[6] = "Di";
    CurrentPlayer = 3;
    std::int32_t key = 9;
    TableFormKeyDown(key, 0);
    EXPECT_EQ(CurrentPlayer, 6);
    CurrentPlayer = 3;
    TableFormKeyDown(key, 1);
    EXPECT_EQ(CurrentPlayer, 6);
}

TEST_F(KeysTest, TabKeepsTheKeyInBoxOnTheSameRailRow) {
    CurrentPlayer = 1;
    // The box's new tag comes from the next seat's own map: 202 is row 2, and row 2 of seat 2
    // holds 212.
    RailStackMap[2][2] = 212;
    TableEntryBox.Tag = "202";  // seat 1's second rail spot
    std::int32_t key = 9;
    TableFormKeyDown(key, 0);
    EXPECT_EQ(CurrentPlayer, 2);
    EXPECT_EQ(TableEntryBox.Tag, "212");
}

TEST_F(KeysTest, ArrowsAndDigitsChooseChipsAndBettorsWhileTheBoxIsHidden) {
    CurrentPlayer = 1;
    ChipSelection = 1;
    std::int32_t key = 37;
    TableFormKeyDown(key, 0);
    // Left from check 1 goes round the ring to 7.
    EXPECT_EQ(ChipSelection, 7);
    key = 51;
    TableFormKeyDown(key, 0);
    EXPECT_EQ(ChipSelection, 3);
    key = 38;  // Up: the next seat up
    TableFormKeyDown(key, 0);
    EXPECT_EQ(CurrentPlayer, 2);

    TableEntryBox.Visible = true;
    TableEntryBox.Tag = "43";
    // This is the digit 4, which would choose check 4 if the box were hidden.
    key = 52;
    TableFormKeyDown(key, 0);
    EXPECT_EQ(ChipSelection, 3) << "a digit is an amount while the box shows";
}

TEST_F(KeysTest, FunctionKeysWithModifiers) {
    CurrentPlayer = 1;
    Put(1, 33, 12);
    // The single-bet form works on the spot moved to, here Place 6. The Shift form below also
    // reaches Place 8 on spot 34, which was never moved to.
    MoveTo(1, 33);
    std::int32_t key = 117;  // Ctrl+F6 calls one bet ON like F6
    TableFormKeyDown(key, 2);
    EXPECT_EQ(BetWorkingState[1][K(BetKind::Place6)], WorkingState::CalledOn);
    Put(1, 34, 12);
    key = 117;  // Shift+F6 calls every bet ON
    // Puts back the come-out setting, so that the state checked next is the work of Shift+F6 and
    // not left over from the first key.
    BetWorkingState[1][K(BetKind::Place6)] = WorkOnComeOut[1][K(BetKind::Place6)];
    TableFormKeyDown(key, 1);
    EXPECT_EQ(BetWorkingState[1][K(BetKind::Place6)], WorkingState::CalledOn);
    EXPECT_EQ(BetWorkingState[1][K(BetKind::Place8)], WorkingState::CalledOn);
}

TEST_F(KeysTest, ShiftDigitSavesAViewAndCtrlDigitRestoresIt) {
    // A width of 0 in slot 3 lets the check tell a fresh save from an older one.
    SavedView[3][kViewWidth] = 0;
    std::int32_t key = 51;
    TableFormKeyDown(key, 1);
    EXPECT_EQ(SavedView[3][kViewWidth], TableWidth);
    const std::int32_t width = TableWidth;
    // The live width has to differ from the saved one, or a restore that did nothing would go
    // unnoticed.
    TableWidth = 700;
    TableFormKeyDown(key, 2);
    EXPECT_EQ(TableWidth, width);
    EXPECT_FALSE(TableAutoSize);
}

TEST_F(KeysTest, AltAloneEndsEveryKey) {
    CurrentPlayer = 1;
    const std::int32_t before = ChipSelection;
    std::int32_t key = 113;  // Alt+F2: no roll
    TableFormKeyDown(key, 4);
    // Left alone would change the check in hand, so an unchanged selection shows that the handler
    // stopped at Alt.
    key = 37;
    TableFormKeyDown(key, 4);
    EXPECT_EQ(ChipSelection, before);
}

TEST_F(KeysTest, PendingActionIsCancelledByAKey) {
    TableClickMode = 4;
    // The letter A, pressed while a click mode is pending; mode 0 means that nothing is.
    std::int32_t key = 65;
    TableFormKeyDown(key, 0);
    EXPECT_EQ(TableClickMode, 0);
}

TEST_F(KeysTest, ModifierAloneDuringARunAsksAndDoesNothingElse) {
    HyperDrive = AutoRoll = true;
    // The answer must be queued before the key is sent, since the question comes up inside the
    // handler. No lets the run go on.
    Boxes().Expect("Do you want to stop the Hyper-Drive?", MsgResultCode::No);
    std::int32_t key = 16;
    TableFormKeyDown(key, 1);
    // With the Hyper-Drive off, the second press has no question to answer, so no further box is
    // expected.
    HyperDrive = false;
    AutoRollWaitStart = 0;
    TableFormKeyDown(key, 1);  // Auto-Roll alone: the pause starts again, nothing else
    // The run flags are globals, so they are cleared before the test ends.
    AutoRoll = false;
}

TEST_F(KeysTest, RefusedAmountEndsTheKey) {
    CurrentPlayer = 1;
    TableEntryBox.Visible = true;
    TableEntryBox.Tag = "49";
    TableEntryBox.Text = "5000";  // above the table maximum
    Boxes().Expect("", MsgResultCode::Ok);
    // Right would normally move the box to a neighbour, but the typed amount is dealt with first,
    // and its refusal must stop the move.
    std::int32_t key = 39;
    TableFormKeyDown(key, 0);
    EXPECT_EQ(TableEntryBox.Tag, "49") << "the arrow did not move the box";
}

TEST_F(KeysTest, KeyInBoxKeepsAmountKeysAndPassesTheRest) {
    struct Case {
        std::int32_t key, shift;
        bool kept;
    };
    // Shift turns a digit or the period into another character, so 53 and 190 are passed on with
    // it, while Backspace and the keypad minus are kept. Delete, arrows, Enter, Tab and function
    // keys also go on to the table.
    const Case cases[] = {{48, 0, true},  {57, 0, true},   {96, 0, true},  {109, 1, true},
                          {189, 2, true}, {8, 1, true},    {110, 0, true}, {190, 0, true},
                          {53, 1, false}, {190, 1, false}, {46, 0, false}, {37, 0, false},
                          {13, 0, false}, {9, 0, false},   {113, 0, false}};
    for (const Case& c : cases)
        EXPECT_EQ(EntryBoxKeepsKey(c.key, c.shift), c.kept) << c.key << " " << c.shift;
}

TEST_F(KeysTest, KeyInBoxFilterByBetOrCheckStack) {
    // A result of 0 drops the character. The last argument is the spot, 49 for a table bet and 205
    // for a check stack, and only the stack may go negative.
    EXPECT_EQ(FilterEntryBoxChar('-', "", 0, 0, 49), 0) << "no minus on a table bet";
    EXPECT_EQ(FilterEntryBoxChar('5', "12.25", 5, 0, 49), 0) << "two decimals at most";
    EXPECT_EQ(FilterEntryBoxChar('-', "", 0, 0, 205), '-');
    // Typed at the end of "-12.", the 5 makes -12.5, which is within two decimals.
    EXPECT_EQ(FilterEntryBoxChar('5', "-12.", 4, 0, 205), '5');
    HyperDrive = AutoRoll = true;
    Boxes().Expect("Do you want to stop the Hyper-Drive?", MsgResultCode::No);
    // The same digit would suit an empty box on a bet; here it is dropped because the run goes on
    // after the No.
    EXPECT_EQ(FilterEntryBoxChar('5', "", 0, 0, 49), 0);
    HyperDrive = AutoRoll = false;
}

}  // namespace
}  // namespace marlowen::testing
