// The key-in box's arrows: the neighbours by seat, arrangement, corner option and point,
// the remembered places, and the turn with the table.
#include "table_window/play_fixture.h"

namespace marlowen::testing {
namespace {

// Checks which spot an arrow key leads to from the key-in box's present spot. TurnArrowKey first
// adapts the key to the table's angle, and NavigateEntryBox then picks the neighbour from the
// seat, layout, corner option and point held in globals. It also reads and updates the KeyNav
// globals, which remember where the box came from, so a result can depend on the calls before it.
// Go sets the seat and returns the new spot code.
constexpr std::int32_t L = kVkLeft, U = kVkUp, R = kVkRight, D = kVkDown;

class KeyNavTest : public PlayTest {
  protected:
    std::int32_t Go(std::int32_t seat, std::int32_t from, std::int32_t key) {
        CurrentPlayer = seat;
        return NavigateEntryBox(from, key);
    }
};

TEST(KeyNavTurn, ArrowsFollowTheTableAsDrawn) {
    struct Case {
        std::int32_t angle, key, turned;
    };
    // The exact diagonals 45, 135, 225 and 315 leave the key as it is; a quarter turn applies only
    // strictly between them, so 46 to 134 turns Left into Up. Keys other than arrows, such as 9,
    // pass through.
    const Case cases[] = {{0, L, L},   {45, L, L},  {46, L, U},  {90, U, R},  {134, D, L},
                          {135, L, L}, {180, L, R}, {180, U, D}, {225, R, R}, {226, L, D},
                          {270, R, U}, {314, U, L}, {315, L, L}, {359, D, D}, {90, 9, 9}};
    for (const Case& c : cases)
        EXPECT_EQ(TurnArrowKey(c.key, c.angle), c.turned) << c.angle << " " << c.key;
}

TEST_F(KeyNavTest, MovesByTheDrawnLayout) {
    struct Case {
        const char* name;
        std::int32_t seat, variant, corner, point, from, key, to;
    };
    // clang-format off
    const Case cases[] = {
        {"place 10 into the hops",        2, 2, 1, 0, 36, R, 64},
        {"place 5 down to come, inner",   4, 1, 1, 0, 32, D, 45},
        {"don't come 4 stays left",       1, 1, 1, 0,  7, L,  7},
        {"don't come 10 odds stays right",1, 1, 1, 0, 18, R, 18},
        {"lay 4 up to don't come 4",      1, 1, 1, 0,  1, U,  7},
        {"come odds down to come, inner", 3, 1, 1, 0, 26, D, 20},
        {"don't pass, point on",          7, 1, 1, 6, 43, L, 47},
        {"don't pass, come-out",          7, 1, 1, 0, 43, L, 46},
        {"field by corner option",        2, 1, 2, 0, 49, L, 81},
        {"big 6 down with midway",        6, 1, 2, 0, 50, D, 82},
        {"c and e entry, seat 4, hops",   4, 2, 1, 0, 52, R, 79},
        {"c and e entry, seat 8, reps",   8, 6, 1, 0, 52, L,105},
        {"craps down to hard 4",          1, 1, 1, 0, 62, D, 53},
        {"horn up to eleven",             1, 1, 1, 0, 63, U, 60},
        {"hard 6 up to craps",            1, 1, 1, 0, 54, U, 62},
        {"twelve down to horn",           1, 1, 1, 0, 61, D, 63},
        {"hop 35 left to hop 46",         1, 2, 1, 0, 75, L, 79},
        {"hop 46 down stays",             1, 2, 1, 0, 79, D, 79},
        {"seven leaves to the 10 end",    2, 1, 1, 0, 59, L, 6},
        {"seven stays for the far half",  6, 1, 1, 0, 59, L, 59},
        {"horn leaves to c and e",        6, 1, 1, 0, 63, R, 52},
        {"world down stays",              1, 1, 1, 0, 87, D, 87},
        {"fallback left",                 1, 1, 1, 0, 150, L, 149},
        {"fallback right beyond the bets",1, 1, 1, 0, 150, R, 150},
    };
    // clang-format on
    for (const Case& c : cases) {
        LayoutVariant = c.variant;
        CornerBetOption = c.corner;
        PointNumber = c.point;
        // Resetting the remembered places for each row keeps the cases independent of their order.
        KeyNavBuyBet = 1;
        KeyNavPointBet = 31;
        KeyNavStackSlot = 0;
        EXPECT_EQ(Go(c.seat, c.from, c.key), c.to) << c.name;
    }
}

TEST_F(KeyNavTest, RemembersTheRowTheBoxLeft) {
    LayoutVariant = 2;
    EXPECT_EQ(Go(2, 36, R), 64);
    // What is remembered is the row's first code, 31 for the place bets; Left from the hops then
    // returns to its 10 end, 31 + 5 = 36.
    EXPECT_EQ(KeyNavBuyBet, 31);
    EXPECT_EQ(Go(2, 64, L), 36);

    EXPECT_EQ(Go(4, 32, D), 45);
    EXPECT_EQ(KeyNavPointBet, 32);
    EXPECT_EQ(Go(4, 45, U), 32);
    // The remembered 5 is kept, but the row depends on the seat: seat 4 returns to Place 5 at 32,
    // while seat 1 goes to the come odds on 5 at 26.
    EXPECT_EQ(Go(1, 45, U), 26);

    EXPECT_EQ(Go(3, 48, D), 45);
    EXPECT_EQ(Go(3, 45, U), 48);
    EXPECT_EQ(Go(1, 45, U), 42);
}

TEST_F(KeyNavTest, RailSpotsAndPassLineOdds) {
    for (int row = 1; row <= 4; ++row) {
        RailStackMap[4][row] = 200 + row;
        RailStackMap[8][row] = 210 + row;
    }
    // Left from the first row wraps round to the last.
    EXPECT_EQ(Go(4, 201, L), 204);
    KeyNavStackSlot = 0;
    EXPECT_EQ(Go(8, 44, R), 212) << "nothing left before: the second row";
    EXPECT_EQ(Go(8, 213, L), 44);
    // Leaving from 213 stored the third row, so the way back leads there and no longer to the
    // second.
    EXPECT_EQ(Go(8, 44, R), 213);
}

TEST_F(KeyNavTest, TheBuyRowIsLeftButNeverEntered) {
    // The remembered places are not reset between these 576 calls, so the rule is also tested with
    // whatever earlier moves left behind.
    for (int from = 1; from <= 36; ++from)
        for (std::int32_t key : {U, D})
            for (int seat = 1; seat <= 8; ++seat) {
                const std::int32_t to = Go(seat, from, key);
                EXPECT_FALSE(to >= 37 && to <= 42) << from << " seat " << seat;
            }
    // Both ways out stay on the 6: 39 is third in the buy row, as 3 is among the lay bets and 21
    // among the come bets.
    EXPECT_EQ(Go(1, 39, U), 3);
    EXPECT_EQ(Go(3, 39, U), 21);
}

}  // namespace
}  // namespace marlowen::testing
