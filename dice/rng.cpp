#include "dice/rng.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <random>
#include <string>

#include "base/errors.h"
#include "base/numbers.h"
#include "dice/state.h"
#include "game/events_log.h"
#include "game/state.h"
#include "odds/state.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/help_topics.h"
#include "platform/rng_library.h"
#include "stats/rolls/state.h"
#include "ui/language.h"
#include "ui/message.h"

namespace marlowen {
namespace {

// --- outside libraries, loaded by file name from the program folder at first use
struct OutsideGenerator {
    const char* file;
    const char* seed_name;
    const char* draw_name;
    platform::RngLibrary library;
    bool tried = false;
};
OutsideGenerator g_mt{kMt19937File, "init_genrand", "genrand_real2", {}, false};
OutsideGenerator g_twist{kTwistMtFile, "srandMT", "randomMT", {}, false};

// The first use of a library that is not loaded; kept out of EnsureLoaded, which every
// draw calls.
[[gnu::noinline]] bool LoadAtFirstUse(OutsideGenerator& g) {
    if (g.tried) return false;
    g.tried = true;
    std::string error;
    if (!g.library.Load(AppPath + g.file, g.seed_name, g.draw_name, error)) {
        RecordError(error, kErrFileNotFound, "Load random number library");
        return false;
    }
    return true;
}

inline bool EnsureLoaded(OutsideGenerator& g) {
    return g.library.Loaded() || LoadAtFirstUse(g);
}

// A library that vanished after it was selected gives 0, a die of 1, as an outside
// call that fails reports nothing; the failure is in LastError.
double Draw(OutsideGenerator& g) {
    return EnsureLoaded(g) ? g.library.Draw() : 0.0;
}
void Seed(OutsideGenerator& g, std::int32_t seed) {
    if (EnsureLoaded(g)) g.library.Seed(seed);
}

bool LibraryPresent(const char* file) {
    std::error_code error;
    auto attributes = platform::GetFileAttributes(AppPath + file, error);
    return attributes && !attributes->is_directory;
}

// --- Ran1 and Ran2 keep their state for the life of the process.
struct Ran1State {
    bool started = false;
    std::int64_t c1 = 0, c2 = 0,
                 c3 = 0;  // whole numbers below 2^24, as single precision holds them
    float t[98] = {};
};
struct Ran2State {
    bool started = false;
    std::int32_t s = 0;
    std::int32_t y = 0;
    std::int32_t u[98] = {};
};
Ran1State g_ran1;
Ran2State g_ran2;

// The remainder with the sign of the dividend, as the generators' "mod".
constexpr std::int64_t Mod(std::int64_t a, std::int64_t m) {
    return a % m;
}

// The cell's value is just below 1 at the top of c1 and c2, where single precision
// rounds it up to 1.0, which would make a die of 7: it is held at the largest single
// below 1 instead, which changes no other value.
float Ran1Cell(const Ran1State& st) {
    const float v = static_cast<float>(
        (static_cast<double>(st.c1) + static_cast<double>(st.c2) * 7.4373773E-06) * 3.8580247E-06);
    return v < 1.0f ? v : std::nextafter(1.0f, 0.0f);
}

// A value outside [0, 1) (only a replaced outside library can give one) makes a die of
// 0, which the roll refuses, or a target the walk draws again.
bool InUnitRange(double r) {
    return r >= 0 && r < 1;
}
std::int32_t DieOf(double r) {
    return InUnitRange(r) ? static_cast<std::int32_t>(std::floor(r * 6)) + 1 : 0;
}
std::int32_t TargetOf(double r) {
    return InUnitRange(r) ? static_cast<std::int32_t>(std::floor(r * 100000)) + 1 : 0;
}
std::int32_t RoundedTargetOf(double r) {
    return static_cast<std::int32_t>(std::nearbyint(r * 100000)) + 1;  // ties to even
}

// Cosmetic draws (a weighted redraw) never consume the dice sequence.
std::mt19937& RuntimeUniform() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

// The cells of the weight plane in walk order: column by column, row by row.
struct Cell {
    std::int8_t c, r, d1, d2;
};
constexpr auto kWalk = [] {
    struct Table {
        Cell cells[36];
    } t{};
    int n = 0;
    for (int c = 2; c <= 7; ++c) {
        for (int r = c - 1; r <= 13 - c; ++r) {
            int d1 = r <= 6 ? c - 1 : c + r - 7;
            int d2 = r <= 6 ? r - c + 2 : 8 - c;
            t.cells[n++] = Cell{static_cast<std::int8_t>(c), static_cast<std::int8_t>(r),
                                static_cast<std::int8_t>(d1), static_cast<std::int8_t>(d2)};
        }
    }
    return t;
}();

std::int64_t WeightSum() {
    std::int64_t sum = 0;
    for (const Cell& cell : kWalk.cells) sum += ProbabilityTable[1][cell.c][cell.r];
    return sum;
}

// Day of the week of today, Sunday 1 .. Saturday 7.
int Weekday() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_wday + 1;
}

std::int64_t DeriveSeed(std::int64_t limit) {
    double seconds = Timer();
    std::int64_t ms = static_cast<std::int64_t>(std::floor(seconds * 1000));
    std::int64_t v;
    if (RngKind == RngKindValue::Congruential) {
        v = ms;
    } else {
        // The millisecond term is held in single precision.
        v = static_cast<std::int64_t>(Weekday()) * 100000000 +
            static_cast<std::int64_t>(static_cast<float>(ms));
    }
    while (v > limit) v /= 10;
    return v;
}

bool AskSeed(std::int64_t limit) {
    bool refused = false;
    for (;;) {
        MsgInput = std::to_string(LastSeed);
        MsgHelpId = help::kBetting;
        MsgStyleFlags = MsgStyle::WideInput + MsgStyle::InputBox + MsgStyle::NumericInput +
                        MsgStyle::ButtonCancel + MsgStyle::ButtonOk +
                        (refused ? MsgStyle::IconStop : 0);
        std::string ask = LanguageText(39);
        if (ask.empty()) {
            ask = "Please enter a whole number between 1 and " +
                  FormatPattern(Money::Units(limit), "#,#") +
                  " to seed the random number generator:";
        }
        MsgTitle = "Random Number Generator";
        std::string text = ask + "\r";
        if (refused) {
            std::string out = LanguageText(40);
            if (out.empty()) out = "Your seed value is out of limits.";
            text = out + "\r\r" + text;
        }
        MsgText = text;
        ShowMessage(1);
        if (MsgResult == MsgResultCode::Cancel) return false;
        if (auto typed = ParseMoneyText(MsgInput)) PendingAmount = *typed;
        if (!PendingAmount.HasFraction() && PendingAmount >= Money::Units(1) &&
            PendingAmount <= Money::Units(limit)) {
            return true;
        }
        refused = true;
    }
}

}  // namespace

void UnloadRngLibraries() {
    for (OutsideGenerator* g : {&g_mt, &g_twist}) {
        g->library.Unload();
        g->tried = false;
    }
}

std::int32_t SelectRandomGenerator(std::int32_t kind) {
    if ((kind == 1 || kind == 6 || kind == 8) && !LibraryPresent(kMt19937File)) return -1;
    if ((kind == 2 || kind == 7) && !LibraryPresent(kTwistMtFile)) return -1;
    if (kind < 0 || kind > 8) return -2;
    RngKind = kind;
    return 0;
}

void ApplyRngFallback() {
    if ((RngFallback & 1) && (RngKind == 1 || RngKind == 6 || RngKind == 8)) RngKind = 2;
    if ((RngFallback & 2) && (RngKind == 2 || RngKind == 7)) RngKind = 4;
}

float Ran1(std::int32_t& x) {
    Ran1State& st = g_ran1;
    if (x < 0 || !st.started) {
        st.started = true;
        // 54773 - x overflows 32 bits for seeds near the limit; in 64 bits every seed
        // gets the value the formula means.
        st.c1 = Mod(54773 - static_cast<std::int64_t>(x), 259200);
        st.c1 = Mod(7141 * st.c1 + 54773, 259200);
        st.c2 = Mod(st.c1, 134456);
        st.c1 = Mod(7141 * st.c1 + 54773, 259200);
        st.c3 = Mod(st.c1, 243000);
        for (int j = 1; j <= 97; ++j) {
            st.c1 = Mod(7141 * st.c1 + 54773, 259200);
            st.c2 = Mod(8121 * st.c2 + 28411, 134456);
            st.t[j] = Ran1Cell(st);
        }
        x = 1;
    }
    st.c1 = Mod(7141 * st.c1 + 54773, 259200);
    st.c2 = Mod(8121 * st.c2 + 28411, 134456);
    st.c3 = Mod(4561 * st.c3 + 51349, 243000);
    std::int64_t j = 97 * st.c3 / 243000 + 1;
    if (j > 97 || j < 1) {
        LastError = "An error occurred in function Ran1\r";
        return 0;
    }
    float result = st.t[j];
    st.t[j] = Ran1Cell(st);
    return result;
}

float Ran2(std::int32_t& x) {
    Ran2State& st = g_ran2;
    if (x < 0 || !st.started) {
        st.started = true;
        std::int64_t s = Mod(150889 - static_cast<std::int64_t>(x), 714025);
        for (int j = 1; j <= 97; ++j) {
            s = Mod(1366 * s + 150889, 714025);
            st.u[j] = static_cast<std::int32_t>(s);
        }
        s = Mod(1366 * s + 150889, 714025);
        st.s = static_cast<std::int32_t>(s);
        st.y = st.s;
    }
    std::int64_t j = 97 * static_cast<std::int64_t>(st.y) / 714025 + 1;
    if (j > 97 || j < 1) {
        LastError = "An error occurred in function Ran2\r";
        return 0;
    }
    st.y = st.u[j];
    float result = static_cast<float>(static_cast<double>(st.y) * 1.4005112E-06);
    st.s = static_cast<std::int32_t>(Mod(1366 * static_cast<std::int64_t>(st.s) + 150889, 714025));
    st.u[j] = st.s;
    return result;
}

std::int32_t RandomLcg(std::int32_t n) {
    std::int64_t x = CongruentialState;
    // A negative state can only come from a damaged game file; it is brought into
    // the generator's range so the dice stay 1..6.
    if (x < 0) x = (x % 714025) + 714025;
    for (;;) {
        std::int64_t next = x * 1366 + 150889;
        if (next <= 2147483647) {
            x = next % 714025;
            break;
        }
        // The step would leave 32 bits (a restored state above 1,572,096): scale down.
        x = static_cast<std::int64_t>(std::nearbyint(static_cast<double>(x) / 100));
        if (x < 1) {
            CongruentialState = static_cast<std::int32_t>(x);
            return 0;
        }
    }
    CongruentialState = static_cast<std::int32_t>(x);
    return static_cast<std::int32_t>(std::floor(static_cast<double>(x) / 714025 * n)) + 1;
}

bool DiceWeightsUsable() {
    for (const Cell& cell : kWalk.cells) {
        if (ProbabilityTable[1][cell.c][cell.r] < 0) return false;
    }
    return WeightSum() > 0;
}

void PickWeightedRoll(std::int32_t& target) {
    std::int64_t total = WeightSum();
    if (!DiceWeightsUsable()) {
        // Nothing can be hit: fair dice rather than a walk that never ends.
        SetDefaultDiceProbabilities();
        if (EventsLogOn) AppendEventsLog("    Probability matrix unusable: fair dice restored");
        total = WeightSum();
    }
    for (;;) {
        std::int64_t sum = 0;
        std::int64_t previous = 0;
        for (const Cell& cell : kWalk.cells) {
            sum += ProbabilityTable[1][cell.c][cell.r];
            if (previous < target && target <= sum) {
                Die1 = cell.d1;
                Die2 = cell.d2;
                return;
            }
            previous = sum;
        }
        // The weights sum to less than the target: draw again from the runtime's own
        // generator. A redraw of 1..100000 that missed would be drawn again until it
        // fell within 1..total, so drawing within 1..total at once is the same choice.
        std::int64_t top = total < 100000 ? total : 100000;
        std::uniform_int_distribution<std::int64_t> pick(1, top);
        target = static_cast<std::int32_t>(pick(RuntimeUniform()));
    }
}

void SetDefaultDiceProbabilities() {
    for (const Cell& cell : kWalk.cells) ProbabilityTable[1][cell.c][cell.r] = 2778;
    static constexpr std::int32_t kTotals[11] = {2778,  5556,  8333, 11111, 13889, 16667,
                                                 13889, 11111, 8333, 5556,  2778};
    for (int r = 1; r <= 11; ++r) ProbabilityTable[1][1][r] = kTotals[r - 1];
    for (int c = 2; c <= 7; ++c) {
        ProbabilityTable[1][c][12] = 16667;
        ProbabilityTable[1][c][13] = 16667;
    }
}

bool DrawGeneratorDice() {
    std::int32_t kind = RngKind;
    const bool odd = (TableRolls(kCurrentSession) % 2) != 0;
    if (kind == RngKindValue::Mt19937Ran1) kind = odd ? RngKindValue::Mt19937 : RngKindValue::Ran1;
    if (kind == RngKindValue::TwistMtRan2) kind = odd ? RngKindValue::TwistMt : RngKindValue::Ran2;
    std::int32_t one = 1;
    if (ProbabilityActive) {
        std::int32_t target;
        switch (kind) {
            case RngKindValue::Mt19937:
            case RngKindValue::Mt19937Single:
                target = TargetOf(Draw(g_mt));
                break;
            case RngKindValue::TwistMt:
                target = TargetOf(Draw(g_twist));
                break;
            case RngKindValue::Congruential:
                target = RandomLcg(100000);
                break;
            case RngKindValue::Ran2:
                target = RoundedTargetOf(Ran2(one));
                break;
            case RngKindValue::Ran1:
                target = RoundedTargetOf(Ran1(one));
                break;
            default:
                return false;
        }
        PickWeightedRoll(target);
        return true;
    }
    switch (kind) {
        case RngKindValue::Mt19937:
            Die1 = DieOf(Draw(g_mt));
            Die2 = DieOf(Draw(g_mt));
            return true;
        case RngKindValue::TwistMt:
            Die1 = DieOf(Draw(g_twist));
            Die2 = DieOf(Draw(g_twist));
            return true;
        case RngKindValue::Congruential:
            Die1 = RandomLcg(6);
            Die2 = RandomLcg(6);
            return true;
        case RngKindValue::Ran2:
            Die1 = DieOf(Ran2(one));
            Die2 = DieOf(Ran2(one));
            return true;
        case RngKindValue::Ran1:
            Die1 = DieOf(Ran1(one));
            Die2 = DieOf(Ran1(one));
            return true;
        case RngKindValue::Mt19937Single: {
            const double r = Draw(g_mt);
            std::int32_t c = InUnitRange(r) ? static_cast<std::int32_t>(std::floor(r * 36)) : -6;
            Die1 = c % 6 + 1;
            Die2 = c / 6 + 1;
            return true;
        }
        default:
            return false;
    }
}

std::int32_t SeedRng(std::int32_t mode) {
    const std::int64_t limit = RngKind == RngKindValue::Congruential ? 999999 : 2147483647;
    std::int64_t seed;
    if (mode != -1) {
        if (UserSeed) {
            if (!AskSeed(limit)) return 0;
        } else {
            PendingAmount = Money();
        }
    }
    if (PendingAmount.IsZero()) {
        // A derived seed equal to the last one is derived again; a clock that does not
        // move on (a stopped clock) must not hold the program here, so after a while
        // the next value is taken instead.
        int tries = 0;
        do {
            seed = DeriveSeed(limit);
        } while (seed == LastSeed && ++tries < 100000);
        if (seed == LastSeed) seed = seed % limit + 1;
    } else {
        seed = PendingAmount.HasFraction() ? -1 : PendingAmount.WholeUnits();
    }
    if (seed < 1 || seed > limit) {
        PendingAmount = Money();
        return 0;
    }
    const std::int32_t s = static_cast<std::int32_t>(seed);
    PendingAmount = Money::Units(seed);
    CongruentialState = s;
    LastSeed = s;
    if (EventsLogOn) {
        AppendEventsLog("    RNG #" + std::to_string(RngKind) + " seeded: " + std::to_string(s));
    }
    std::int32_t negated = -s;
    switch (RngKind) {
        case 1:
        case 8:
            Seed(g_mt, s);
            break;
        case 2:
            Seed(g_twist, s);
            break;
        case 3:
            RandomLcg(6);
            break;
        case 4:
            Ran2(negated);
            break;
        case 5:
            Ran1(negated);
            break;
        case 6:
            Seed(g_mt, s);
            Ran1(negated);
            break;
        case 7:
            Seed(g_twist, s);
            Ran2(negated);
            break;
        default:
            break;
    }
    return -1;
}

}  // namespace marlowen
