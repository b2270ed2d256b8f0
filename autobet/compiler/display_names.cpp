/*
 * Turns numeric function and variable codes into quoted names for messages. Two constant tables,
 * sorted by code and checked at compile time, are searched by a shared binary search. Variable
 * codes in three ranges are resolved before the table is consulted, from the bet names or by
 * building a numbered name. The two lookups treat an unknown code differently: a function gives an
 * empty string, a variable a generic word. Function and variable codes are separate number spaces,
 * so the caller must know which kind of code it holds.
 */
#include "autobet/compiler/display_names.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "game/bet_kinds.h"

namespace marlowen {
namespace {

// The view points at a string literal, which lives as long as the program, so the tables own no
// memory and can be constexpr.
struct Name {
    std::int32_t code;
    std::string_view name;
};

// In ascending code order, so a name is found by binary search.
// clang-format off
constexpr Name kFunctionNames[] = {
    {1, "Lay"},
    {2, "DontCome"},
    {3, "DontComeOdds"},
    {4, "Come"},
    {5, "ComeOdds"},
    {6, "Place"},
    {7, "Buy"},
    {8, "Big"},
    {9, "Hardway"},
    {10, "Hop"},
    {11, "Repeater"},
    {21, "Checkstack"},
    {22, "Average bankroll"},
    {25, "% of rolls probable"},
    {26, "# of rolls probable"},
    {27, "% of rolls"},
    {28, "# of rolls"},
    {29, "# of rolls since last"},
    {30, "% of rolls probable true"},
    {31, "# of rolls probable true"},
    {32, "# of rolls probable skew"},
    {33, "% of rolls probable skew"},
    {34, "chisquare"},
    {40, "# comeout rolls"},
    {41, "% comeout rolls"},
    {42, "# passes"},
    {43, "% passes"},
    {44, "# misses"},
    {45, "% misses"},
    {46, "# of points"},
    {47, "% of points"},
    {50, "Player"},
    {100, "Sqr"},
    {101, "Int"},
    {102, "Abs"},
    {104, "Asc"},
    {110, "Average Bankroll"},
    {117, "Val"},
    {118, "Len"},
    {125, "Input"},
    {126, "Highest"},
    {127, "Lowest"},
    {128, "Average"},
    {129, "StdDev"},
    {130, "Sum"},
    {131, "Count"},
    {132, "Highest$"},
    {133, "Lowest$"},
    {137, "Pvalue"},
    {139, "Round"},
    {141, "Sister"},
    {190, "Die"},
    {191, "Odds allowed factor"},
    {203, "Instr"},
    {800, "Checkstack Name"},
    {801, "Left$"},
    {802, "Right$"},
    {803, "RemoveLeft$"},
    {804, "RemoveRight$"},
    {805, "Mid$"},
    {806, "RemoveMid$"},
    {809, "Insert$"},
    {810, "Str$"},
    {811, "Chr$"},
    {812, "Space$"},
    {813, "String$"},
    {825, "Input$"},
    {850, "Playername"},
};

// Codes 1 to 107, 200 to 299 and 800 to 899 have no place here: VariableDisplayName answers them
// before it searches, so an entry in those ranges would not be shown.
constexpr Name kVariableNames[] = {
    {651, "Available bankroll"},
    {670, "Autohandle winning bets"},
    {671, "Autohandle losing bets"},
    {700, "Autotake full odds"},
    {701, "Autolay full odds"},
    {702, "Autodown place bets"},
    {703, "Autopass the dice"},
    {980, "Checkstacks"},
    {1100, "Comps"},
    {1200, "Simulated hours"},
    {1301, "Bankroll"},
    {1302, "High bankroll"},
    {1303, "Low bankroll"},
    {1500, "# of hands"},
    {1501, "Most rolls in a hand"},
    {1502, "Avg rolls per hand"},
    {1503, "Most comeout rolls in a hand"},
    {1504, "Avg comeout rolls per hand"},
    {1505, "Most passes in a hand"},
    {1506, "Avg passes per hand"},
    {1507, "Most misses in a hand"},
    {1508, "Avg misses per hand"},
    {2600, "# of comeout rolls"},
    {2601, "% of comeout rolls"},
    {2602, "# of passes"},
    {2603, "% of passes"},
    {2604, "# of misses"},
    {2605, "% of misses"},
    {4000, "lay bets"},
    {4001, "inside lay bets"},
    {4002, "outside lay bets"},
    {4010, "dont come bets"},
    {4011, "inside dont come bets"},
    {4012, "outside dont come bets"},
    {4020, "dont come odds bets"},
    {4021, "inside dont come odds bets"},
    {4022, "outside dont come odds bets"},
    {4030, "come bets"},
    {4031, "inside come bets"},
    {4032, "outside come bets"},
    {4040, "come odds bets"},
    {4041, "inside come odds bets"},
    {4042, "outside come odds bets"},
    {4050, "place bets"},
    {4051, "inside place bets"},
    {4052, "outside place bets"},
    {4060, "buy bets"},
    {4061, "inside buy bets"},
    {4062, "outside buy bets"},
    {4070, "big bets"},
    {4071, "hardway bets"},
    {4072, "hop bets"},
    {4501, "% of rolls probable"},
    {4502, "# of rolls probable"},
    {4503, "% of rolls"},
    {4504, "# of rolls"},
    {4505, "# of rolls since last"},
    {4506, "% of rolls probable true"},
    {4507, "# of rolls probable true"},
    {4508, "# of rolls probable skew"},
    {4509, "% of rolls probable skew"},
    {4510, "chisquare"},
    {4511, "pvalue"},
    {4512, "degrees of freedom"},
    {4606, "# of points"},
    {4607, "% of points"},
    {5000, "Initializing script"},
    {5001, "Beginning new session"},
    {5002, "Beginning new hand (new shooter)"},
    {5005, "Dice roll file end reached"},
    {5006, "Dice roll file next roll #"},
    {5007, "Dice roll file length"},
    {5200, "Shooter"},
    {5201, "Last shooter"},
    {5203, "Bettor"},
    {5300, "Shooter passes"},
    {5301, "Shooter misses"},
    {5500, "Point"},
    {5501, "Last point"},
    {5510, "Dice total"},
    {5511, "Dice combo"},
    {5512, "Die1"},
    {5513, "Die2"},
    {5514, "Dice permutation"},
    {5603, "Rolls per hour"},
    {5610, "Minimum bet"},
    {5611, "Maximum bet"},
    {5612, "Odds allowed factor4"},
    {5613, "Odds allowed factor5"},
    {5614, "Odds allowed factor6"},
    {5615, "Odds allowed factor8"},
    {5616, "Odds allowed factor9"},
    {5617, "Odds allowed factor10"},
    {5655, "Seed"},
    {5672, "RNG"},
    {5691, "Comp rate"},
    {5693, "Date/Time"},
    {5694, "Date"},
    {5695, "Time"},
    {5697, "Answer"},
    {5698, "Rnd"},
    {5704, "Next roll is a comeout roll"},
    {5705, "Next roll is not a comeout roll"},
    {5706, "Last roll was a comeout roll"},
    {5707, "Last roll was not a comeout roll"},
    {5708, "Seven out"},
};
// clang-format on

static_assert(std::size(kFunctionNames) == 68);
// Adding or removing a row means changing this count too; otherwise the build stops, which catches
// a row lost by accident.
static_assert(std::size(kVariableNames) == 106);

// The comparison is strict, so a duplicate code fails as well as a misplaced one. Testing p + 1
// against last keeps the look-ahead inside the table and lets a table of one row pass.
constexpr bool Ascending(const Name* first, const Name* last) {
    for (const Name* p = first; p + 1 < last; ++p)
        if (p->code >= (p + 1)->code) return false;
    return true;
}
// lower_bound gives meaningless results on unsorted data, so a row in the wrong place has to break
// the build instead of hiding names at run time.
static_assert(Ascending(std::begin(kFunctionNames), std::end(kFunctionNames)));
static_assert(Ascending(std::begin(kVariableNames), std::end(kVariableNames)));

// Taking the array by reference keeps its length N in the type, so one template serves both tables
// without a separate size argument.
template <std::size_t N>
const Name* Find(const Name (&names)[N], std::int32_t code) {
    // This finds the first row whose code is not below the one wanted, which need not be a match.
    // Function code 103 lands on the row for 104, and 900 runs off the end; the test below turns
    // both into nullptr.
    const Name* it = std::lower_bound(std::begin(names), std::end(names), code,
                                      [](const Name& n, std::int32_t c) { return n.code < c; });
    return it != std::end(names) && it->code == code ? it : nullptr;
}

// Builds a new string, so the result does not depend on the view passed in.
std::string Quoted(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

}  // namespace

// An unknown code gives an empty string without quotes, so a caller can tell it from a name by
// testing for empty.
std::string FunctionDisplayName(std::int32_t code) {
    const Name* n = Find(kFunctionNames, code);
    return n ? Quoted(n->name) : std::string();
}

// The ranges come first and the table last. Code 237 becomes "Checkstack37" and 812 becomes
// "Checkstackname12", although FunctionDisplayName calls 812 "Space$".
std::string VariableDisplayName(std::int32_t code) {
    // The code itself is the index, so BetName must reach at least element 107.
    if (code >= 1 && code <= 107) return Quoted(BetName[code]);
    if (code >= 200 && code <= 299) return Quoted("Checkstack" + std::to_string(code - 200));
    if (code >= 800 && code <= 899) return Quoted("Checkstackname" + std::to_string(code - 800));
    const Name* n = Find(kVariableNames, code);
    // Unlike the function lookup, this one has a fallback and does not return an empty string.
    return Quoted(n ? n->name : "Variable");
}

}  // namespace marlowen
