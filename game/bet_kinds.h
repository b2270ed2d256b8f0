#pragma once
// The bet kinds: one code 1..107 for every table bet, used alike by the bet amounts,
// payoffs, working flags, the hit-test picture, statistics, the events log, scripts
// and online messages. 0 is no bet.
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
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

// The families of bet kinds. The seven that hold one bet for each point number 4, 5, 6,
// 8, 9, 10 are numbered by their first code, so that FamilyBet can find their members.
enum class BetFamily : std::int32_t {
    Lay = 1,
    DontComePoint = 7,
    DontComeOdds = 13,
    ComePoint = 19,
    ComeOdds = 25,
    Place = 31,
    Buy = 37,
    Line = 43,      // Pass Line, Don't Pass
    LineOdds = 44,  // Pass Line Odds, Don't Pass Odds
    ComeBox = 45,   // Come, Don't Come, before they travel to a number
    OneRoll = 49,   // decided by the next roll: Field, C and E, the numbers, Horn, Midway...
    Big = 50,       // Big 6, Big 8
    Hardway = 53,
    Hop = 64,
    SideBet = 88,  // multi-roll side bets with a table-wide count: All Small ... Ride The Line
    Repeater = 98,
};

// The side a line or come bet (and its odds) takes: with the shooter or against.
enum class BetSide : std::int8_t { Neither, Do, Dont };

// What the rules, the odds limits, the working states, settlement and drawing ask of a
// bet kind, one row per kind in code order.
struct BetKindInfo {
    BetKind kind;
    const char* name;  // the built-in English name
    BetFamily family;
    std::int8_t number;  // the point number of a point family or hard way, the total of a
                         // Repeater, 6 or 8 for the Big bets; 0 for the rest
    std::uint8_t flags;  // bits of bet_kind_flags
    BetSide side = BetSide::Neither;
    BetKind rides_on = BetKind::None;  // the flat bet an odds bet needs
};

namespace bet_kind_flags {
inline constexpr std::uint8_t kProp = 1;          // measured against the proposition minimum
inline constexpr std::uint8_t kNoCalls = 2;       // never called ON or OFF
inline constexpr std::uint8_t kOffAtComeOut = 4;  // the house has it off on the come-out roll
}  // namespace bet_kind_flags

namespace bet_kind_rows {
using enum BetKind;
using enum BetFamily;
using enum BetSide;
using namespace bet_kind_flags;
// clang-format off
inline constexpr BetKindInfo kRows[kBetKinds] = {
    {Lay4,           "Lay 4",              Lay,           4,  0},
    {Lay5,           "Lay 5",              Lay,           5,  0},
    {Lay6,           "Lay 6",              Lay,           6,  0},
    {Lay8,           "Lay 8",              Lay,           8,  0},
    {Lay9,           "Lay 9",              Lay,           9,  0},
    {Lay10,          "Lay 10",             Lay,           10, 0},
    {DontCome4,      "Don't Come 4",       DontComePoint, 4,  kNoCalls, Dont},
    {DontCome5,      "Don't Come 5",       DontComePoint, 5,  kNoCalls, Dont},
    {DontCome6,      "Don't Come 6",       DontComePoint, 6,  kNoCalls, Dont},
    {DontCome8,      "Don't Come 8",       DontComePoint, 8,  kNoCalls, Dont},
    {DontCome9,      "Don't Come 9",       DontComePoint, 9,  kNoCalls, Dont},
    {DontCome10,     "Don't Come 10",      DontComePoint, 10, kNoCalls, Dont},
    {DontCome4Odds,  "Don't Come 4 Odds",  DontComeOdds,  4,  0, Dont, DontCome4},
    {DontCome5Odds,  "Don't Come 5 Odds",  DontComeOdds,  5,  0, Dont, DontCome5},
    {DontCome6Odds,  "Don't Come 6 Odds",  DontComeOdds,  6,  0, Dont, DontCome6},
    {DontCome8Odds,  "Don't Come 8 Odds",  DontComeOdds,  8,  0, Dont, DontCome8},
    {DontCome9Odds,  "Don't Come 9 Odds",  DontComeOdds,  9,  0, Dont, DontCome9},
    {DontCome10Odds, "Don't Come 10 Odds", DontComeOdds,  10, 0, Dont, DontCome10},
    {Come4,          "Come 4",             ComePoint,     4,  kNoCalls, Do},
    {Come5,          "Come 5",             ComePoint,     5,  kNoCalls, Do},
    {Come6,          "Come 6",             ComePoint,     6,  kNoCalls, Do},
    {Come8,          "Come 8",             ComePoint,     8,  kNoCalls, Do},
    {Come9,          "Come 9",             ComePoint,     9,  kNoCalls, Do},
    {Come10,         "Come 10",            ComePoint,     10, kNoCalls, Do},
    {Come4Odds,      "Come 4 Odds",        ComeOdds,      4,  kOffAtComeOut, Do, Come4},
    {Come5Odds,      "Come 5 Odds",        ComeOdds,      5,  kOffAtComeOut, Do, Come5},
    {Come6Odds,      "Come 6 Odds",        ComeOdds,      6,  kOffAtComeOut, Do, Come6},
    {Come8Odds,      "Come 8 Odds",        ComeOdds,      8,  kOffAtComeOut, Do, Come8},
    {Come9Odds,      "Come 9 Odds",        ComeOdds,      9,  kOffAtComeOut, Do, Come9},
    {Come10Odds,     "Come 10 Odds",       ComeOdds,      10, kOffAtComeOut, Do, Come10},
    {Place4,         "Place 4",            Place,         4,  kOffAtComeOut},
    {Place5,         "Place 5",            Place,         5,  kOffAtComeOut},
    {Place6,         "Place 6",            Place,         6,  kOffAtComeOut},
    {Place8,         "Place 8",            Place,         8,  kOffAtComeOut},
    {Place9,         "Place 9",            Place,         9,  kOffAtComeOut},
    {Place10,        "Place 10",           Place,         10, kOffAtComeOut},
    {Buy4,           "Buy 4",              Buy,           4,  kOffAtComeOut},
    {Buy5,           "Buy 5",              Buy,           5,  kOffAtComeOut},
    {Buy6,           "Buy 6",              Buy,           6,  kOffAtComeOut},
    {Buy8,           "Buy 8",              Buy,           8,  kOffAtComeOut},
    {Buy9,           "Buy 9",              Buy,           9,  kOffAtComeOut},
    {Buy10,          "Buy 10",             Buy,           10, kOffAtComeOut},
    {PassLine,       "Pass Line",          Line,          0,  kNoCalls, Do},
    {PassLineOdds,   "Pass Line Odds",     LineOdds,      0,  kOffAtComeOut, Do, PassLine},
    {Come,           "Come",               ComeBox,       0,  kNoCalls | kOffAtComeOut, Do},
    {DontPass,       "Don't Pass",         Line,          0,  kNoCalls, Dont},
    {DontPassOdds,   "Don't Pass Odds",    LineOdds,      0,  kOffAtComeOut, Dont, DontPass},
    {DontCome,       "Don't Come",         ComeBox,       0,  kNoCalls | kOffAtComeOut, Dont},
    {Field,          "Field",              OneRoll,       0,  0},
    {Big6,           "Big 6",              Big,           6,  0},
    {Big8,           "Big 8",              Big,           8,  0},
    {CAndE,          "C and E",            OneRoll,       0,  kProp},
    {Hard4,          "Hard 4",             Hardway,       4,  kProp},
    {Hard6,          "Hard 6",             Hardway,       6,  kProp},
    {Hard8,          "Hard 8",             Hardway,       8,  kProp},
    {Hard10,         "Hard 10",            Hardway,       10, kProp},
    {Two,            "Two",                OneRoll,       0,  kProp},
    {Three,          "Three",              OneRoll,       0,  kProp},
    {Seven,          "Seven",              OneRoll,       0,  kProp},
    {Eleven,         "Eleven",             OneRoll,       0,  kProp},
    {Twelve,         "Twelve",             OneRoll,       0,  kProp},
    {Craps,          "Craps",              OneRoll,       0,  kProp},
    {Horn,           "Horn",               OneRoll,       0,  kProp},
    {Hop13,          "Hop 13",             Hop,           0,  kProp},
    {Hop14,          "Hop 14",             Hop,           0,  kProp},
    {Hop15,          "Hop 15",             Hop,           0,  kProp},
    {Hop16,          "Hop 16",             Hop,           0,  kProp},
    {Hop22,          "Hop 22",             Hop,           0,  kProp},
    {Hop23,          "Hop 23",             Hop,           0,  kProp},
    {Hop24,          "Hop 24",             Hop,           0,  kProp},
    {Hop25,          "Hop 25",             Hop,           0,  kProp},
    {Hop26,          "Hop 26",             Hop,           0,  kProp},
    {Hop33,          "Hop 33",             Hop,           0,  kProp},
    {Hop34,          "Hop 34",             Hop,           0,  kProp},
    {Hop35,          "Hop 35",             Hop,           0,  kProp},
    {Hop36,          "Hop 36",             Hop,           0,  kProp},
    {Hop44,          "Hop 44",             Hop,           0,  kProp},
    {Hop45,          "Hop 45",             Hop,           0,  kProp},
    {Hop46,          "Hop 46",             Hop,           0,  kProp},
    {Hop55,          "Hop 55",             Hop,           0,  kProp},
    {Midway,         "Midway",             OneRoll,       0,  kProp},
    {Over7,          "Over 7",             OneRoll,       0,  kProp},
    {Under7,         "Under 7",            OneRoll,       0,  kProp},
    {LeftField,      "Left Field",         OneRoll,       0,  kProp},
    {CenterField,    "Center Field",       OneRoll,       0,  kProp},
    {RightField,     "Right Field",        OneRoll,       0,  kProp},
    {World,          "World",              OneRoll,       0,  kProp},
    {AllSmall,       "All Small",          SideBet,       0,  kProp | kNoCalls},
    {AllTall,        "All Tall",           SideBet,       0,  kProp | kNoCalls},
    {MakeAll,        "Make All",           SideBet,       0,  kProp | kNoCalls},
    {FourRollsNo7,   "4 Rolls No 7",       SideBet,       0,  kProp | kNoCalls},
    {SevenPoint7,    "7 Point 7",          SideBet,       0,  kProp | kNoCalls},
    {Point7,         "Point 7",            SideBet,       0,  kProp | kNoCalls},
    {Fire,           "Fire",               SideBet,       0,  kProp | kNoCalls},
    {HotRoller,      "Hot Roller",         SideBet,       0,  kProp | kNoCalls},
    {SharpShooter,   "Sharp Shooter",      SideBet,       0,  kProp | kNoCalls},
    {RideTheLine,    "Ride The Line",      SideBet,       0,  kProp | kNoCalls},
    {Repeater2,      "Repeater 2",         Repeater,      2,  kProp | kNoCalls},
    {Repeater3,      "Repeater 3",         Repeater,      3,  kProp | kNoCalls},
    {Repeater4,      "Repeater 4",         Repeater,      4,  kProp | kNoCalls},
    {Repeater5,      "Repeater 5",         Repeater,      5,  kProp | kNoCalls},
    {Repeater6,      "Repeater 6",         Repeater,      6,  kProp | kNoCalls},
    {Repeater8,      "Repeater 8",         Repeater,      8,  kProp | kNoCalls},
    {Repeater9,      "Repeater 9",         Repeater,      9,  kProp | kNoCalls},
    {Repeater10,     "Repeater 10",        Repeater,      10, kProp | kNoCalls},
    {Repeater11,     "Repeater 11",        Repeater,      11, kProp | kNoCalls},
    {Repeater12,     "Repeater 12",        Repeater,      12, kProp | kNoCalls},
};
// clang-format on
}  // namespace bet_kind_rows

inline constexpr const BetKindInfo (&kBetKindTable)[kBetKinds] = bet_kind_rows::kRows;

// 1..107; anything else is no bet kind.
constexpr bool ValidBetKind(std::int32_t k) {
    return k >= 1 && k <= kBetKinds;
}
// The row of bet kind k (1..107).
constexpr const BetKindInfo& KindInfo(std::int32_t k) {
    return kBetKindTable[k - 1];
}
constexpr const BetKindInfo& KindInfo(BetKind k) {
    return KindInfo(K(k));
}
constexpr BetFamily FamilyOf(std::int32_t k) {
    return KindInfo(k).family;
}
constexpr bool InFamily(std::int32_t k, BetFamily f) {
    return ValidBetKind(k) && KindInfo(k).family == f;
}
// The number a bet kind stands on (see BetKindInfo::number).
constexpr std::int32_t NumberOf(std::int32_t k) {
    return KindInfo(k).number;
}
constexpr bool IsLayBet(std::int32_t k) {
    return InFamily(k, BetFamily::Lay);
}
constexpr bool IsBuyBet(std::int32_t k) {
    return InFamily(k, BetFamily::Buy);
}
constexpr bool IsPlaceBet(std::int32_t k) {
    return InFamily(k, BetFamily::Place);
}
constexpr bool IsComeNumber(std::int32_t k) {
    return InFamily(k, BetFamily::ComePoint);
}
constexpr bool IsDontComeNumber(std::int32_t k) {
    return InFamily(k, BetFamily::DontComePoint);
}
constexpr bool IsRepeater(std::int32_t k) {
    return InFamily(k, BetFamily::Repeater);
}
// The bets of the seven point families (codes 1..42).
constexpr bool IsPointFamilyBet(std::int32_t k) {
    return ValidBetKind(k) && k <= K(BetKind::Buy10);
}
// An odds bet: it pays true odds and rides on a flat bet.
constexpr bool IsOddsBet(std::int32_t k) {
    return ValidBetKind(k) && KindInfo(k).rides_on != BetKind::None;
}
// The flat bet an odds bet needs (Pass Line for Pass Line Odds, Come 6 for Come 6 Odds).
constexpr std::int32_t OddsBaseOf(std::int32_t k) {
    return K(KindInfo(k).rides_on);
}
namespace bet_kind_rows {
constexpr std::array<std::int8_t, kBetKinds + 1> OddsOfEachKind() {
    std::array<std::int8_t, kBetKinds + 1> odds{};
    for (const BetKindInfo& row : kRows)
        if (row.rides_on != BetKind::None)
            odds[static_cast<std::size_t>(row.rides_on)] = static_cast<std::int8_t>(row.kind);
    return odds;
}
inline constexpr std::array<std::int8_t, kBetKinds + 1> kOddsOf = OddsOfEachKind();
}  // namespace bet_kind_rows
// The odds bet that rides on flat bet k; 0 when it has none.
constexpr std::int32_t OddsBetOf(std::int32_t k) {
    return ValidBetKind(k) ? bet_kind_rows::kOddsOf[static_cast<std::size_t>(k)] : 0;
}
constexpr BetSide SideOf(std::int32_t k) {
    return ValidBetKind(k) ? KindInfo(k).side : BetSide::Neither;
}
// A do-side contract bet: Pass Line, Come on a number. Once made it may not come down
// while its point is on.
constexpr bool IsDoContract(std::int32_t k) {
    return k == K(BetKind::PassLine) || IsComeNumber(k);
}
// A don't-side contract bet: Don't Pass, Don't Come on a number.
constexpr bool IsDontContract(std::int32_t k) {
    return k == K(BetKind::DontPass) || IsDontComeNumber(k);
}
// C and E and every kind after it take the proposition minimum.
constexpr bool UsesPropMinimum(std::int32_t k) {
    return ValidBetKind(k) && (KindInfo(k).flags & bet_kind_flags::kProp) != 0;
}
// Whether a player may call the bet ON or OFF.
constexpr bool CanBeCalled(std::int32_t k) {
    return ValidBetKind(k) && (KindInfo(k).flags & bet_kind_flags::kNoCalls) == 0;
}
// The house standard of working on the come-out roll.
constexpr bool WorksOnComeOutByDefault(std::int32_t k) {
    return ValidBetKind(k) && (KindInfo(k).flags & bet_kind_flags::kOffAtComeOut) == 0;
}
// The equal parts of the bets that split over several numbers (C and E, Horn, World);
// 0 for the rest.
constexpr std::int32_t EqualParts(std::int32_t k) {
    return k == K(BetKind::CAndE) ? 2 : k == K(BetKind::Horn) ? 4 : k == K(BetKind::World) ? 5 : 0;
}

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
// The element 0..5 of the per-point tables (vig held, come travel) of a point-family bet.
constexpr std::int32_t PointSlot(std::int32_t k) {
    return PointIndex(NumberOf(k)) - 1;
}
// Hard ways exist for 4, 6, 8 and 10.
constexpr std::int32_t HardWayBet(std::int32_t point) {
    return K(BetKind::Hard4) + (point - 4) / 2;
}
// Repeaters exist for totals 2..6 and 8..12.
constexpr std::int32_t RepeaterBet(std::int32_t total) {
    return K(BetKind::Repeater2) + total - 2 - total / 8;
}
// The group of the centre-bets window (and of the centre of the layout it stands for) that
// shows a bet kind, 1..6; 0 for the kinds shown only on the layout. 1: the hard ways and
// the one-roll numbers Two to Horn; 2: the hop bets; 3: Big 6, Big 8 and Midway to World;
// 4: All Small to Point 7; 5: Fire to Ride The Line; 6: the Repeaters.
constexpr std::int32_t CentreGroupOf(std::int32_t k) {
    const auto from_to = [k](BetKind first, BetKind last) { return k >= K(first) && k <= K(last); };
    if (from_to(BetKind::Hard4, BetKind::Horn)) return 1;
    if (InFamily(k, BetFamily::Hop)) return 2;
    if (InFamily(k, BetFamily::Big) || from_to(BetKind::Midway, BetKind::World)) return 3;
    if (from_to(BetKind::AllSmall, BetKind::Point7)) return 4;
    if (from_to(BetKind::Fire, BetKind::RideTheLine)) return 5;
    if (IsRepeater(k)) return 6;
    return 0;
}

namespace bet_kind_checks {
constexpr bool RowsInCodeOrder() {
    for (int k = 1; k <= kBetKinds; ++k)
        if (K(KindInfo(k).kind) != k) return false;
    return true;
}
// Every point family holds its six numbers in order from its first code.
constexpr bool PointFamiliesInOrder() {
    for (BetFamily f :
         {BetFamily::Lay, BetFamily::DontComePoint, BetFamily::DontComeOdds, BetFamily::ComePoint,
          BetFamily::ComeOdds, BetFamily::Place, BetFamily::Buy})
        for (int i = 1; i <= 6; ++i) {
            const int k = FamilyBet(f, PointOfIndex(i));
            if (FamilyOf(k) != f || NumberOf(k) != PointOfIndex(i) || PointSlot(k) != i - 1)
                return false;
        }
    return true;
}
// Each family's first code is its first member.
constexpr bool FamiliesStartAtTheirCode() {
    for (int k = 1; k <= kBetKinds; ++k) {
        const int first = static_cast<int>(FamilyOf(k));
        if (FamilyOf(first) != FamilyOf(k) || first > k) return false;
    }
    return true;
}
// Come and Don't Come odds ride on the number six codes before them; each side's odds
// follow its flat bet.
constexpr bool OddsPairsHold() {
    for (int k = 1; k <= kBetKinds; ++k) {
        const int base = OddsBaseOf(k);
        if (base == 0) continue;
        if (SideOf(base) != SideOf(k) || OddsBetOf(base) != k) return false;
        if (InFamily(k, BetFamily::ComeOdds) || InFamily(k, BetFamily::DontComeOdds))
            if (base != k - 6 || NumberOf(base) != NumberOf(k)) return false;
    }
    return true;
}
constexpr bool HardWaysAndRepeatersFound() {
    for (int p : {4, 6, 8, 10})
        if (!InFamily(HardWayBet(p), BetFamily::Hardway) || NumberOf(HardWayBet(p)) != p)
            return false;
    for (int t = 2; t <= 12; ++t)
        if (t != 7 && (!IsRepeater(RepeaterBet(t)) || NumberOf(RepeaterBet(t)) != t)) return false;
    return true;
}
// The proposition minimum starts at C and E; the ON/OFF calls and the come-out defaults
// are those of the house.
constexpr bool FlagsHold() {
    for (int k = 1; k <= kBetKinds; ++k) {
        if (UsesPropMinimum(k) != (k >= K(BetKind::CAndE))) return false;
        const BetFamily f = FamilyOf(k);
        const bool fixed = f == BetFamily::DontComePoint || f == BetFamily::ComePoint ||
                           f == BetFamily::Line || f == BetFamily::ComeBox ||
                           f == BetFamily::SideBet || f == BetFamily::Repeater;
        if (CanBeCalled(k) == fixed) return false;
        const bool off = f == BetFamily::ComeOdds || f == BetFamily::Place || f == BetFamily::Buy ||
                         f == BetFamily::ComeBox || k == K(BetKind::PassLineOdds) ||
                         k == K(BetKind::DontPassOdds);
        if (WorksOnComeOutByDefault(k) == off) return false;
    }
    return true;
}
// Each centre group is one run of codes (Big 6 and Big 8 before the rest of group 3).
constexpr bool CentreGroupsAreRuns() {
    constexpr std::int32_t kFirst[] = {53, 64, 81, 88, 94, 98, 108};
    for (int k = 0; k <= kBetKinds + 1; ++k) {
        std::int32_t want = 0;
        for (int g = 1; g <= 6; ++g)
            if (k >= kFirst[g - 1] && k < kFirst[g]) want = g;
        if (k == K(BetKind::Big6) || k == K(BetKind::Big8)) want = 3;
        if (CentreGroupOf(k) != want) return false;
    }
    return true;
}
}  // namespace bet_kind_checks
static_assert(std::size(bet_kind_rows::kRows) == kBetKinds);
static_assert(bet_kind_checks::RowsInCodeOrder());
static_assert(bet_kind_checks::PointFamiliesInOrder());
static_assert(bet_kind_checks::FamiliesStartAtTheirCode());
static_assert(bet_kind_checks::OddsPairsHold());
static_assert(bet_kind_checks::HardWaysAndRepeatersFound());
static_assert(bet_kind_checks::FlagsHold());
static_assert(bet_kind_checks::CentreGroupsAreRuns());
static_assert(OddsBetOf(K(BetKind::PassLine)) == K(BetKind::PassLineOdds));
static_assert(OddsBetOf(K(BetKind::DontCome6)) == K(BetKind::DontCome6Odds));
static_assert(K(BetKind::Repeater12) == kBetKinds);

// The English display name of bet kind k (1..107); empty for every other element 0..199.
extern std::string BetName[kKindSlots];
// Fills BetName and the house's name; start-up does it once.
void FillBetNames();

}  // namespace marlowen
