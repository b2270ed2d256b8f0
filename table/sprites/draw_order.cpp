// The stacking order of the bets on the table. Checks of different bets and seats
// overlap; each (seat, slot) gets a fixed place in the drawing sequence, so the checks of
// a lower place lie under those of a higher one. The layout's own sequence depends on
// which bets stand in the corners.
#include <array>
#include <initializer_list>

#include "game/bet_kinds.h"
#include "game/state.h"
#include "table/geometry/positions.h"
#include "table/sprites/state.h"

namespace marlowen {

namespace {

using Seats = std::array<std::int32_t, 8>;

// Seat sequences: seats 1..4 sit on the left half of the rail, 5..8 on the right; a
// mirrored sequence replaces each seat s by 9 - s.
constexpr Seats kA = {2, 1, 8, 7, 3, 4, 5, 6};
constexpr Seats kB = {7, 8, 1, 2, 6, 5, 4, 3};
constexpr Seats kC = {3, 4, 5, 6, 2, 1, 8, 7};
constexpr Seats kD = {6, 5, 4, 3, 7, 8, 1, 2};
constexpr Seats kE = {1, 2, 3, 4, 8, 7, 6, 5};
constexpr Seats kF = {2, 1, 7, 8, 3, 4, 6, 5};
constexpr Seats kG = {3, 4, 6, 5, 2, 1, 7, 8};
constexpr Seats kH = {3, 4, 2, 1, 6, 5, 7, 8};
constexpr Seats kI = {3, 2, 4, 1, 5, 8, 6, 7};
constexpr Seats kJ = {6, 7, 5, 8, 4, 1, 3, 2};
constexpr Seats kK = {2, 3, 1, 4, 8, 5, 7, 6};
constexpr Seats kL = {2, 1, 3, 4, 7, 8, 6, 5};
constexpr std::array<std::int32_t, 4> kLeft = {2, 1, 3, 4};
constexpr std::array<std::int32_t, 4> kRight = {7, 8, 6, 5};

class Sequencer {
  public:
    void Put(std::int32_t seat, std::int32_t slot) { BetDrawOrder[seat][slot] = ++counter_; }
    void Group(std::initializer_list<BetKind> bets, const Seats& seats) {
        for (BetKind bet : bets)
            for (std::int32_t seat : seats) Put(seat, K(bet));
    }
    // The 28 places of one point number's boxes for four seats of one half.
    void PointBoxes(std::int32_t p, const std::array<std::int32_t, 4>& s) {
        for (std::int32_t seat : s) {
            Put(seat, FamilyBet(BetFamily::DontComePoint, p));
            Put(seat, FamilyBet(BetFamily::DontComeOdds, p));
        }
        for (std::int32_t seat : s) Put(seat, FamilyBet(BetFamily::Lay, p));
        for (std::int32_t seat : {s[0], s[1]}) {
            Put(seat, FamilyBet(BetFamily::Place, p));
            Put(seat, FamilyBet(BetFamily::Buy, p));
        }
        for (std::int32_t seat : s) {
            Put(seat, FamilyBet(BetFamily::ComePoint, p));
            Put(seat, FamilyBet(BetFamily::ComeOdds, p));
        }
        for (std::int32_t seat : {s[2], s[3]}) {
            Put(seat, FamilyBet(BetFamily::Place, p));
            Put(seat, FamilyBet(BetFamily::Buy, p));
        }
    }
    void Half(std::initializer_list<BetKind> bets, const std::array<std::int32_t, 4>& seats) {
        for (BetKind bet : bets)
            for (std::int32_t seat : seats) Put(seat, K(bet));
    }

  private:
    std::int32_t counter_ = 0;
};

void CornerBlock(Sequencer& q, std::int32_t option) {
    using enum BetKind;
    switch (option) {
        case 1:
            q.Half({Big6, Big8}, kLeft);
            q.Half({Big8, Big6}, kRight);
            q.Group({Midway, Over7}, kA);
            q.Group({Under7}, kB);
            break;
        case 2:
            q.Group({Midway}, kL);
            q.Group({Big6}, kA);
            q.Group({Big8}, kB);
            q.Group({Over7}, kA);
            q.Group({Under7}, kB);
            break;
        case 3:
            q.Group({Midway}, kA);
            q.Half({Over7, Under7}, kLeft);
            q.Half({Under7, Over7}, kRight);
            q.Group({Big6}, kA);
            q.Group({Big8}, kB);
            break;
        default:
            q.Group({Midway, Over7}, kA);
            q.Group({Under7}, kB);
            break;
    }
}

void CentreBlock(Sequencer& q) {
    using enum BetKind;
    q.Group({World, LeftField, CenterField, RightField, RideTheLine, SharpShooter}, kC);
    q.Group({Fire, Seven, Craps}, kE);
    q.Group({AllSmall}, kF);
    q.Group({Horn}, kG);
    q.Group({Point7}, kH);
    q.Group({Repeater8, Repeater9}, kD);
    q.Group({Repeater12, Repeater11, Repeater10}, kB);
    q.Group({Repeater6, Repeater5}, kC);
    q.Group({Repeater4, Repeater3, Repeater2}, kA);
    q.Group({Hop35, Hop26, Hop44, Hop34}, kD);
    q.Group({Hop15, Hop33, Hop24, Hop16}, kB);
    q.Group({Hop25}, kD);
    q.Group({Hop46, Hop55, Hop45}, kC);
    q.Group({Hop13, Hop22, Hop14, Hop23}, kA);
    q.Group({Hop36}, kC);
    q.Group({SevenPoint7, FourRollsNo7}, kH);
    q.Group({Eleven, Three}, kI);
    q.Group({Twelve, Two}, kJ);
    q.Group({AllTall}, kK);
    q.Group({MakeAll, Hard10, Hard4}, kI);
    q.Group({Hard6, Hard8}, kJ);
    q.Group({DontCome}, kL);
}

}  // namespace

void BuildBetOrderTable() {
    using enum BetKind;
    for (auto& seat : BetDrawOrder)
        for (auto& place : seat) place = 0;
    Sequencer q;
    for (std::int32_t seat = 1; seat <= 8; ++seat)
        for (std::int32_t slot = 200; slot <= 299; ++slot) q.Put(seat, slot);
    for (std::int32_t seat = 1; seat <= 8; ++seat)
        for (BetKind bet : {PassLineOdds, PassLine, DontPassOdds, DontPass}) q.Put(seat, K(bet));
    const std::int32_t option = CornerBetOption >= 1 && CornerBetOption <= 3 ? CornerBetOption : 0;
    CornerBlock(q, option);
    CentreBlock(q);
    for (std::int32_t seat = 1; seat <= 8; ++seat) {
        q.Put(seat, K(Field));
        q.Put(seat, K(Come));
    }
    for (std::int32_t p : {4, 5, 6, 8, 9, 10}) q.PointBoxes(p, kLeft);
    for (std::int32_t p : {10, 9, 8, 6, 5, 4}) q.PointBoxes(p, kRight);
    // The layout's sequence leaves out C and E, Hot Roller and, without corner bets,
    // Big 6 and Big 8; they lie on top of the rest, so no bet keeps a stale place.
    q.Group({CAndE, HotRoller}, kE);
    if (option == 0) {
        q.Group({Big6}, kA);
        q.Group({Big8}, kB);
    }
}

}  // namespace marlowen
