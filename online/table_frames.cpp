/*
 * Turns the table's global settings, payoffs, game state and colours into text messages, and
 * applies such messages back to the same globals. Two static tables pair a message code with the
 * address and range of what it carries; the builders read through those addresses and the appliers
 * write through them, so the two directions share one description. Frames with an irregular shape
 * are coded by hand on both sides and must agree on field count and order. The appliers parse a
 * message into locals first and touch the globals once every field has passed. Bet, working-state
 * and bankroll records are built here but not applied here.
 */
#include "online/table_frames.h"

#include <optional>

#include "autoplay/state.h"
#include "base/constants.h"
#include "bets/state.h"
#include "dice/state.h"
#include "game/state.h"
#include "online/state.h"
#include "online/wire.h"
#include "table/draw/state.h"
#include "table/sprites/state.h"

namespace marlowen {

namespace {

using wire::kMoneyLimit;

// Names the type behind the untyped pointer in `Setting`: `Money`, `std::int32_t` or `bool`. A
// wrong kind in the table would make the casts in `ApplySetting` and `ConfigurationFrames` read or
// write the global as another type.
enum class Kind { kMoney, kWhole, kFlag };
struct Setting {
    const char* code;
    Kind kind;
    // Address of the live global, not a copy, so a build sends the value of that moment. For money
    // and flag entries the two bounds after it are not read.
    void* value;
    std::int64_t lo, hi;  // a whole number's bounds
};

// The plain settings, in the order they travel (`ConfigDenomination`, `ConfigOddsAllowed` and
// `ConfigComeOutWorking` are framed apart).
const std::vector<Setting>& Settings() {
    // Positions matter here: `ConfigurationFrames` sends entries 0 to 4, then the odds frames,
    // then 5 and 6, then the come-out record, then 7 onwards. An entry inserted in the middle
    // shifts those cuts and changes the travelling order. Applying looks entries up by code and
    // does not depend on position.
    static const std::vector<Setting> settings = {
        {Code(OnlineMsg::ConfigMinBet), Kind::kMoney, &MinPlacardBet, 0, 0},
        {Code(OnlineMsg::ConfigMaxBet), Kind::kMoney, &MaxPlacardBet, 0, 0},
        {Code(OnlineMsg::ConfigMinPropBet), Kind::kMoney, &MinPlacardPropBet, 0, 0},
        {Code(OnlineMsg::ConfigMaxPropPayoff), Kind::kMoney, &MaxPropBetPayoff, 0, 0},
        {Code(OnlineMsg::ConfigMaxOddsBet), Kind::kMoney, &MaxOddsBet, 0, 0},
        {Code(OnlineMsg::ConfigOddsMethod), Kind::kWhole, &OddsMethod, 0, 5},
        {Code(OnlineMsg::ConfigBarNumber), Kind::kWhole, &BarNumber, 2, 12},
        {Code(OnlineMsg::ConfigLayVig), Kind::kMoney, &LayVigRate, 0, 0},
        {Code(OnlineMsg::ConfigLayVigRounding), Kind::kWhole, &LayVigRounding, 0, 9},
        {Code(OnlineMsg::ConfigLayVigAll), Kind::kFlag, &ChargeAllLayBets, 0, 0},
        {Code(OnlineMsg::ConfigBuyVig), Kind::kMoney, &BuyVigRate, 0, 0},
        {Code(OnlineMsg::ConfigBuyVigRounding), Kind::kWhole, &BuyVigRounding, 0, 9},
        {Code(OnlineMsg::ConfigBuyVigAll), Kind::kFlag, &ChargeAllBuyBets, 0, 0},
        {Code(OnlineMsg::ConfigShooterBetRule), Kind::kWhole, &ShooterBetRule, 0, 2},
        {Code(OnlineMsg::ConfigPutBets), Kind::kFlag, &AllowPutBets, 0, 0},
        {Code(OnlineMsg::ConfigReturnContract), Kind::kFlag, &ReturnAbandonedBets, 0, 0},
    };
    return settings;
}

// One payoff array with its inclusive row range. Rows are indexed from `first` to `last` directly
// and columns from 1 to 3, so the array needs at least `last` + 1 rows; column 0 does not travel.
struct PayoffTable {
    const char* code;
    PayoffRow* rows;
    std::int32_t first, last;
};
const std::vector<PayoffTable>& PayoffTables() {
    static const std::vector<PayoffTable> tables = {
        {Code(OnlineMsg::PayoffMain), Payoff, 1, 199},
        {Code(OnlineMsg::PayoffField), FieldPayoff, 1, 21},
        {Code(OnlineMsg::PayoffSevenPoint7), SevenPoint7Payoff, 1, 2},
        {Code(OnlineMsg::PayoffMidway), MidwayPayoff, 1, 5},
        {Code(OnlineMsg::PayoffHotRoller), HotRollerPayoff, 1, 7},
        {Code(OnlineMsg::PayoffSharpShooter), SharpShooterPayoff, 1, 11},
        {Code(OnlineMsg::PayoffRideTheLine), RideTheLinePayoff, 1, 12},
        {Code(OnlineMsg::PayoffFire), FirePayoff, 1, 6},
    };
    return tables;
}

// The order here is the field order of the `GameState` message. Sender and receiver both walk this
// array, so reordering it changes the message for both.
std::int32_t* const kGameState[] = {&PointNumber,      &RollPoint,      &PreviousRollPoint,
                                    &LastDecidedPoint, &HotRollerWays,  &HotRollerPoints,
                                    &SmallTallMask,    &FourRollsCount, &FireMask,
                                    &FirePoints,       &ShooterPoints,  &RideTheLineWins};

// `substr` throws on text shorter than four characters, so this is called once a code has matched.
std::string Rest(const std::string& msg) {
    return msg.substr(4);
}

bool ApplySetting(const Setting& s, const std::string& rest) {
    switch (s.kind) {
        case Kind::kMoney: {
            const auto v = wire::Amount(rest, -kMoneyLimit, kMoneyLimit);
            if (!v) return false;
            *static_cast<Money*>(s.value) = *v;
            return true;
        }
        case Kind::kWhole: {
            const auto v = wire::Whole(rest, s.lo, s.hi);
            // The table's bounds admit everything from 2 to 12, so the bar number gets a second
            // test by address: 7 passes `Whole` and is refused here, while 2 and 12 go through.
            if (!v || (s.value == &BarNumber && *v != 2 && *v != 12)) return false;
            *static_cast<std::int32_t*>(s.value) = static_cast<std::int32_t>(*v);
            return true;
        }
        case Kind::kFlag: {
            const auto v = wire::FlagField(rest);
            if (!v) return false;
            *static_cast<bool*>(s.value) = *v;
            return true;
        }
    }
    return false;
}

// Works in two passes: every record is parsed into `rows`, and the table is written afterwards, so
// a bad last record cannot leave half a table changed. A message may carry some of the rows; the
// others keep their values. If a row number appears twice, the later record wins.
bool ApplyPayoffs(const PayoffTable& t, const std::string& msg) {
    const auto records = wire::Records(msg, t.code, 4);
    if (!records) return false;
    std::vector<std::pair<std::int32_t, Money[3]>> rows(records->size());
    for (std::size_t i = 0; i < records->size(); ++i) {
        const auto& r = (*records)[i];
        const auto row = wire::Whole(r[0], t.first, t.last);
        if (!row) return false;
        rows[i].first = static_cast<std::int32_t>(*row);
        // Field 0 is the row number, so amounts start at field 1. Column `c` is zero-based here
        // and becomes table column `c` + 1 in the write below.
        for (std::size_t c = 0; c < 3; ++c) {
            const auto v = wire::Amount(r[c + 1], -kMoneyLimit, kMoneyLimit);
            if (!v) return false;
            rows[i].second[c] = *v;
        }
    }
    for (const auto& [row, cols] : rows)
        for (std::size_t c = 0; c < 3; ++c) t.rows[row][c + 1] = cols[c];
    return true;
}

// Reads one record of exactly `n` whole numbers into `out`. On failure `out` may hold the fields
// read so far, so callers pass a scratch vector and copy from it after success. The bounds must
// fit 32 bits, because the narrowing cast relies on them.
bool ApplyWholes(const std::string& msg, const std::string& code, std::size_t n, std::int64_t lo,
                 std::int64_t hi, std::vector<std::int32_t>& out) {
    const auto f = wire::Fields(msg, code, n);
    if (!f) return false;
    out.clear();
    for (const auto& field : *f) {
        const auto v = wire::Whole(field, lo, hi);
        if (!v) return false;
        out.push_back(static_cast<std::int32_t>(*v));
    }
    return true;
}

}  // namespace

std::string BetRecord(std::int32_t seat, std::int32_t kind) {
    // Kinds 1 to 6 take the held lay vig and 37 to 42 the held buy vig, both from zero-based
    // arrays: kind 39 reads `BuyVigHeld[seat][2]`. Other kinds send the default-constructed
    // amount, which keeps the field count the same for every kind.
    Money vig;
    if (kind >= 1 && kind <= 6) vig = LayVigHeld[seat][kind - 1];
    if (kind >= 37 && kind <= 42) vig = BuyVigHeld[seat][kind - 37];
    return wire::Record(Code(OnlineMsg::Bet),
                        {std::to_string(seat), std::to_string(kind), wire::Number(Bets[seat][kind]),
                         wire::Number(EstablishedAmount[seat][kind]), wire::Number(vig)});
}

std::string WorkingRecord(std::int32_t seat, std::int32_t kind) {
    return wire::Record(Code(OnlineMsg::Working), {std::to_string(seat), std::to_string(kind),
                                                   std::to_string(BetWorkingState[seat][kind])});
}

std::string ComeOutRecord(std::int32_t seat) {
    std::string bits;
    // Kind `k` lands at string position `k` - 1. A nonzero state becomes '1', so the text has
    // exactly the 87 characters the receiver insists on.
    for (std::int32_t k = 1; k <= 87; ++k) bits += WorkOnComeOut[seat][k] != 0 ? '1' : '0';
    return wire::Record(Code(OnlineMsg::ConfigComeOutWorking), {std::to_string(seat), bits});
}

std::string BankrollRecord(std::int32_t seat) {
    return wire::Record(Code(OnlineMsg::Bankroll),
                        {std::to_string(seat), wire::Number(Bankroll[seat]),
                         wire::Number(BeginBankroll[seat]), wire::Number(Invested[seat])});
}

std::vector<std::string> ConfigurationFrames() {
    std::vector<std::string> out;
    // The denomination is one digit with no separator before the amount: denomination 3 worth 25
    // travels as the code followed by "325".
    for (std::int32_t d = 1; d <= 5; ++d)
        out.push_back(Code(OnlineMsg::ConfigDenomination) + std::to_string(d) +
                      wire::Number(CheckValue[d]));
    const auto& s = Settings();
    auto put = [&](const Setting& x) {
        switch (x.kind) {
            case Kind::kMoney:
                out.push_back(x.code + wire::Number(*static_cast<Money*>(x.value)));
                break;
            case Kind::kWhole:
                out.push_back(x.code + std::to_string(*static_cast<std::int32_t*>(x.value)));
                break;
            case Kind::kFlag:
                out.push_back(x.code + wire::Flag(*static_cast<bool*>(x.value)));
                break;
        }
    };
    for (std::size_t i = 0; i < 5; ++i) put(s[i]);
    // The digit after the code picks the variable, and the receiver maps it back the same way: 4
    // to `OddsAllowed410`, 5 to `OddsAllowed59`, 6 to `OddsAllowed68`.
    out.push_back(Msg(OnlineMsg::ConfigOddsAllowed, "4") + wire::Number(OddsAllowed410));
    out.push_back(Msg(OnlineMsg::ConfigOddsAllowed, "5") + wire::Number(OddsAllowed59));
    out.push_back(Msg(OnlineMsg::ConfigOddsAllowed, "6") + wire::Number(OddsAllowed68));
    put(s[5]);
    put(s[6]);
    // This frame carries seat 0's come-out states; the receiver accepts seats 0 to 8.
    out.push_back(ComeOutRecord(0));
    for (std::size_t i = 7; i < s.size(); ++i) put(s[i]);
    for (const auto& t : PayoffTables()) {
        // A whole table goes out as one message in which each row is a full record with its own
        // code, the form `wire::Records` splits. The result must stay within `wire::kMaxMessage`,
        // since `BuildFrame` refuses a longer one.
        std::string msg;
        for (std::int32_t row = t.first; row <= t.last; ++row)
            msg +=
                wire::Record(t.code, {std::to_string(row), wire::Number(t.rows[row][1]),
                                      wire::Number(t.rows[row][2]), wire::Number(t.rows[row][3])});
        out.push_back(msg);
    }
    out.push_back(Code(OnlineMsg::ConfigPennyPayoffs) + wire::Flag(AllowPennyPayoffs));
    std::string neg;
    // Seats are numbered 1 to 8 in the message while the array starts at 0.
    for (std::int32_t seat = 1; seat <= 8; ++seat)
        neg += wire::Record(Code(OnlineMsg::ConfigNegativeBankroll),
                            {std::to_string(seat), wire::Flag(AllowNegativeBankroll[seat - 1])});
    out.push_back(neg);
    // Twelve values from `kGameState` and eleven repeater counts (2 to 12) make 23 fields, the
    // exact number `ApplyTableFrame` asks for.
    std::vector<std::string> state;
    for (auto* v : kGameState) state.push_back(std::to_string(*v));
    for (std::int32_t t = 2; t <= 12; ++t) state.push_back(std::to_string(RepeaterCount[t]));
    out.push_back(wire::Record(Code(OnlineMsg::GameState), state));
    return out;
}

std::vector<std::string> ColorSchemeFrames() {
    // The counts of 49, 5 and 8 are repeated in `ApplyTableFrame`; a change on one side alone
    // makes the receiver refuse the frame.
    std::vector<std::string> palette, textures, seats;
    for (std::int32_t i = 0; i <= 48; ++i) palette.push_back(std::to_string(TableColor[i]));
    for (std::int32_t i = 0; i <= 4; ++i) textures.push_back(std::to_string(TableTexture[i]));
    for (std::int32_t i = 1; i <= 8; ++i) seats.push_back(std::to_string(SeatColor[i]));
    return {wire::Record(Code(OnlineMsg::ColorPalette), palette),
            wire::Record(Code(OnlineMsg::ColorTextures), textures),
            Code(OnlineMsg::ColorSpotlight) + std::to_string(SpotlightLevel),
            wire::Record(Code(OnlineMsg::ColorPlayers), seats)};
}

bool ApplyTableFrame(const std::string& msg) {
    // An unrecognised message yields an empty code and falls through to the final false. Once a
    // code matches, its branch decides the result; a bad field is not tried against later
    // branches.
    const std::string code = wire::Code(msg);
    if (code == Code(OnlineMsg::ConfigDenomination)) {
        // The digit first: a message that ends before it has no amount to read either.
        const auto d = wire::Digit(msg, 4, 0, 5);
        if (!d) return false;
        // A digit was found at position 4, so the message has at least five characters and
        // `substr(5)` cannot throw; with nothing after the digit it gives empty text, which
        // `Amount` refuses. The lower bound is one raw unit, so zero and negative denominations
        // fail.
        const auto v = wire::Amount(msg.substr(5), Money::FromRaw(1), kMoneyLimit);
        if (!v) return false;
        CheckValue[*d] = *v;
        return true;
    }
    if (code == Code(OnlineMsg::ConfigOddsAllowed)) {
        // The digit first: a message that ends before it has no amount to read either.
        const auto d = wire::Digit(msg, 4, 4, 6);
        if (!d) return false;
        const auto v = wire::Amount(msg.substr(5), Money{}, kMoneyLimit);
        if (!v) return false;
        (*d == 4 ? OddsAllowed410 : *d == 5 ? OddsAllowed59 : OddsAllowed68) = *v;
        return true;
    }
    if (code == Code(OnlineMsg::ConfigComeOutWorking)) {
        const auto f = wire::Fields(msg, code, 2);
        if (!f) return false;
        const auto seat = wire::Whole((*f)[0], 0, 8);
        const std::string& bits = (*f)[1];
        // The length and the characters are checked before anything is stored, because the loop
        // below indexes 87 positions and subtracts '0' from each.
        if (!seat || bits.size() != 87 || bits.find_first_not_of("01") != std::string::npos)
            return false;
        for (std::int32_t k = 1; k <= 87; ++k)
            WorkOnComeOut[*seat][k] = bits[static_cast<std::size_t>(k - 1)] - '0';
        return true;
    }
    for (const auto& s : Settings())
        if (code == s.code) return ApplySetting(s, Rest(msg));
    for (const auto& t : PayoffTables())
        if (code == t.code) return ApplyPayoffs(t, msg);
    if (code == Code(OnlineMsg::ConfigPennyPayoffs)) {
        const auto v = wire::FlagField(Rest(msg));
        if (!v) return false;
        AllowPennyPayoffs = *v;
        return true;
    }
    if (code == Code(OnlineMsg::ConfigNegativeBankroll)) {
        const auto records = wire::Records(msg, code, 2);
        if (!records) return false;
        // Flags are gathered first so that a bad record late in the message changes no seat. Seats
        // not mentioned keep their flag.
        std::vector<std::pair<std::int32_t, bool>> flags;
        for (const auto& r : *records) {
            const auto seat = wire::Whole(r[0], 1, 8);
            const auto on = wire::FlagField(r[1]);
            if (!seat || !on) return false;
            flags.emplace_back(static_cast<std::int32_t>(*seat), *on);
        }
        for (const auto& [seat, on] : flags) AllowNegativeBankroll[seat - 1] = on;
        return true;
    }
    if (code == Code(OnlineMsg::GameState)) {
        std::vector<std::int32_t> v;
        // Plus or minus one billion fits in 32 bits, which the narrowing in `ApplyWholes` needs.
        if (!ApplyWholes(msg, code, 23, -1'000'000'000, 1'000'000'000, v)) return false;
        for (std::size_t i = 0; i < 12; ++i) *kGameState[i] = v[i];
        // Fields 0 to 11 were used above, so count 2 is field 12 and count 12 is field 22, the
        // last one.
        for (std::size_t t = 2; t <= 12; ++t) RepeaterCount[t] = v[10 + t];
        return true;
    }
    std::vector<std::int32_t> v;
    if (code == Code(OnlineMsg::ColorPalette)) {
        if (!ApplyWholes(msg, code, 49, 0, 0xFFFFFF, v)) return false;
        for (std::size_t i = 0; i < 49; ++i) TableColor[i] = v[i];
        // The palette alone switches the host's scheme on; textures, spotlight and seat colours
        // store their values without touching this flag.
        HostColorScheme = true;
        return true;
    }
    if (code == Code(OnlineMsg::ColorTextures)) {
        if (!ApplyWholes(msg, code, 5, 0, 15, v)) return false;
        for (std::size_t i = 0; i < 5; ++i) TableTexture[i] = v[i];
        return true;
    }
    if (code == Code(OnlineMsg::ColorSpotlight)) {
        const auto level = wire::Whole(Rest(msg), 0, 3);
        if (!level) return false;
        SpotlightLevel = static_cast<std::int32_t>(*level);
        return true;
    }
    if (code == Code(OnlineMsg::ColorPlayers)) {
        if (!ApplyWholes(msg, code, 8, 0, 0xFFFFFF, v)) return false;
        for (std::size_t i = 0; i < 8; ++i) SeatColor[i + 1] = v[i];
        return true;
    }
    // The message must be the bare code; trailing text makes it fail. The flag is cleared, but
    // colours received earlier stay in their arrays.
    if (code == Code(OnlineMsg::NoHostColorScheme) && msg.size() == 4) {
        HostColorScheme = false;
        return true;
    }
    return false;
}

}  // namespace marlowen
