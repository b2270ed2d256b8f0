#pragma once
// The bet kinds: one code 1..107 for every table bet, used alike by the bet amounts,
// payoffs, working flags, the hit-test picture, statistics, the events log, scripts
// and online messages. 0 is no bet.
#include <cstdint>
#include <string>

#include "base/constants.h"

namespace marlowen {

enum class BetKind : std::int32_t {
    None = 0,
    Lay4 = 1,
    Lay5 = 2,
    Lay6 = 3,
    Lay8 = 4,
    Lay9 = 5,
    Lay10 = 6,
    DontCome4 = 7,
    DontCome5 = 8,
    DontCome6 = 9,
    DontCome8 = 10,
    DontCome9 = 11,
    DontCome10 = 12,
    DontCome4Odds = 13,
    DontCome5Odds = 14,
    DontCome6Odds = 15,
    DontCome8Odds = 16,
    DontCome9Odds = 17,
    DontCome10Odds = 18,
    Come4 = 19,
    Come5 = 20,
    Come6 = 21,
    Come8 = 22,
    Come9 = 23,
    Come10 = 24,
    Come4Odds = 25,
    Come5Odds = 26,
    Come6Odds = 27,
    Come8Odds = 28,
    Come9Odds = 29,
    Come10Odds = 30,
    Place4 = 31,
    Place5 = 32,
    Place6 = 33,
    Place8 = 34,
    Place9 = 35,
    Place10 = 36,
    Buy4 = 37,
    Buy5 = 38,
    Buy6 = 39,
    Buy8 = 40,
    Buy9 = 41,
    Buy10 = 42,
    PassLine = 43,
    PassLineOdds = 44,
    Come = 45,
    DontPass = 46,
    DontPassOdds = 47,
    DontCome = 48,
    Field = 49,
    Big6 = 50,
    Big8 = 51,
    CAndE = 52,
    Hard4 = 53,
    Hard6 = 54,
    Hard8 = 55,
    Hard10 = 56,
    Two = 57,
    Three = 58,
    Seven = 59,
    Eleven = 60,
    Twelve = 61,
    Craps = 62,
    Horn = 63,
    Hop13 = 64,
    Hop14 = 65,
    Hop15 = 66,
    Hop16 = 67,
    Hop22 = 68,
    Hop23 = 69,
    Hop24 = 70,
    Hop25 = 71,
    Hop26 = 72,
    Hop33 = 73,
    Hop34 = 74,
    Hop35 = 75,
    Hop36 = 76,
    Hop44 = 77,
    Hop45 = 78,
    Hop46 = 79,
    Hop55 = 80,
    Midway = 81,
    Over7 = 82,
    Under7 = 83,
    LeftField = 84,
    CenterField = 85,
    RightField = 86,
    World = 87,
    AllSmall = 88,
    AllTall = 89,
    MakeAll = 90,
    FourRollsNo7 = 91,
    SevenPoint7 = 92,
    Point7 = 93,
    Fire = 94,
    HotRoller = 95,
    SharpShooter = 96,
    RideTheLine = 97,
    Repeater2 = 98,
    Repeater3 = 99,
    Repeater4 = 100,
    Repeater5 = 101,
    Repeater6 = 102,
    Repeater8 = 103,
    Repeater9 = 104,
    Repeater10 = 105,
    Repeater11 = 106,
    Repeater12 = 107,
};

inline constexpr std::int32_t K(BetKind k) {
    return static_cast<std::int32_t>(k);
}

// The families that hold one bet for each point number 4, 5, 6, 8, 9, 10; the value is
// the family's first code.
enum class BetFamily : std::int32_t {
    Lay = 1,
    DontComePoint = 7,
    DontComeOdds = 13,
    ComePoint = 19,
    ComeOdds = 25,
    Place = 31,
    Buy = 37,
};

// 1..6 for the points 4, 5, 6, 8, 9, 10.
constexpr std::int32_t PointIndex(std::int32_t point) {
    return point - point / 7 - 3;
}
// The point number of a point index 1..6.
constexpr std::int32_t PointOfIndex(std::int32_t index) {
    return index + 3 + (index >= 4 ? 1 : 0);
}
// The code of family `f` for point `point`.
constexpr std::int32_t FamilyBet(BetFamily f, std::int32_t point) {
    return static_cast<std::int32_t>(f) - 1 + PointIndex(point);
}
// Hard ways exist for 4, 6, 8 and 10.
constexpr std::int32_t HardWayBet(std::int32_t point) {
    return 51 + point / 2;
}
// Repeaters exist for totals 2..6 and 8..12.
constexpr std::int32_t RepeaterBet(std::int32_t total) {
    return total - total / 8 + 96;
}

// The English display name of bet kind k (1..107); empty for every other element 0..199.
extern std::string BetName[kKindSlots];
// The built-in names, in code order (index k - 1).
extern const char* const kBetKindNames[kBetKinds];

// Fills BetName and the house's name; start-up does it once.
void FillBetNames();

}  // namespace marlowen
