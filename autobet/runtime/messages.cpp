// The texts of the run-time error codes: what the steps window shows after "No action
// taken." or "Unable to evaluate.".
#include <algorithm>
#include <iterator>
#include <string>

#include "autobet/runtime/runtime_calls.h"
#include "base/errors.h"
#include "ui/language.h"

namespace marlowen {

namespace {

constexpr char kCR = '\r';

struct CodeText {
    std::int32_t code;
    const char* first;
    const char* second;  // nullptr: one line
};

constexpr const char* kPointNumbers = "Acceptable values 4,5,6,8,9,10";
constexpr const char* kRepeaterNumbers = "Acceptable values 2,3,4,5,6,8,9,10,11,12";
constexpr const char* kSeats18 = "Acceptable values 1-8";
constexpr const char* kZeroTo99 = "Acceptable values 0-99";
constexpr const char* kPermissions = "See Options - Permissions.";
constexpr const char* kRolls = "Reference to rolls out of limits.";

// Sorted by code (checked below), so a code is found by binary search.
// clang-format off
constexpr CodeText kCatalogue[] = {
    {1,    "Reference to Lay bet out of limits.",              kPointNumbers},
    {2,    "Reference to Don't Come bet out of limits.",       kPointNumbers},
    {3,    "Reference to Don't Come Odds bet out of limits.",  kPointNumbers},
    {4,    "Reference to Come bet out of limits.",             kPointNumbers},
    {5,    "Reference to Come Odds bet out of limits.",        kPointNumbers},
    {6,    "Reference to Place bet out of limits.",            kPointNumbers},
    {7,    "Reference to Buy bet out of limits.",              kPointNumbers},
    {8,    "Reference to Big bet out of limits.",              "Acceptable values 6,8"},
    {9,    "Reference to Hard bet out of limits.",             "Acceptable values 4,6,8,10"},
    {10,   "Reference to Hop bet out of limits.",              "Acceptable values 11-66 or 1.1-6.6"},
    {11,   "Reference to Repeater bet out of limits.",         kRepeaterNumbers},
    {12,   "Inappropriate reference to Place bet.",
           "Acceptable values Place4, Place5, Place6, Place8, Place9, Place10"},
    {13,   "Inappropriate reference to Buy bet.",
           "Acceptable values Buy4, Buy5, Buy6, Buy8, Buy9, Buy10"},
    {21,   "Reference to checkstack out of limits.",           kZeroTo99},
    {22,   "Number of rolls out of limits for moving average.", "Acceptable values 0-525"},
    {50,   "Reference to player out of limits.",               kSeats18},
    {51,   "Reference to player must match on both sides of 'thru'.", nullptr},
    {52,   "Reference to hand/session must match on both sides of 'thru'.", nullptr},
    {53,   "Reference to modifiers must match on both sides of 'thru'.", nullptr},
    {100,  "Can't take square root of negative number.",       nullptr},
    {139,  "Reference to Round function out of limits.",       "Precison must be greater than 0"},
    {141,  "Reference to Sister number out of limits.",        kRepeaterNumbers},
    {190,  "Reference to die out of limits.",                  "Acceptable values 1-2"},
    {191,  "Reference to odds allowed factor out of limits.",  kPointNumbers},
    {300,  "No resolved wagers recorded for selected timed period.", nullptr},
    {301,  "No wins recorded for selected timed period.",      nullptr},
    {302,  "No losses recorded for selected timed period.",    nullptr},
    {800,  "Reference to checkstack name out of limits.",      kZeroTo99},
    {850,  "Reference to player name out of limits.",          kSeats18},
    {851,  "No player at designated position.",                nullptr},
    {852,  "Player not allowed to perform actions for other players.", kPermissions},
    {853,  "Player not allowed to start new sessions.",        kPermissions},
    {854,  "Player not allowed to activate/deactivate probability files.", kPermissions},
    {855,  "Player is not the shooter and not allowed to pass the dice for the shooter.  "
           "See Options - Permissions.", nullptr},
    {856,  "Player not allowed to activate/deactivate roll files.", kPermissions},
    {857,  "Action not allowed when connected as online client.", nullptr},
    {859,  "Manual not allowed when connected as online client.", nullptr},
    {860,  "Reference to AutoHandle Winning Bets out of limits.", kSeats18},
    {861,  "Reference to AutoHandle Losing Bets out of limits.", kSeats18},
    {862,  "Bet always works and can't be called ON or OFF.", nullptr},
    {864,  "Not allowed to perform actions for other players while online.", nullptr},
    {870,  "Bankroll can only be set at the beginning of a session.  To make adjustments "
           "later, use ATM deposits / withdrawals.", nullptr},
    {900,  "Rolls per hour value out of limits.",              "Acceptable values 0.0001 to 36000000"},
    {905,  "Seed value out of limits.",
           "Acceptable values 1 to 2147483647 (RNG#3: 1 to 999999)"},
    {910,  "Referenced RNG currently unavailable.",            nullptr},
    {911,  "Reference to RNG out of limits.",                  kSeats18},
    {912,  "Comp rate out of limits.",                         nullptr},
    {914,  "Odds allowed factor out of limits.",               "Acceptable values 0-9999"},
    {915,  "Odds ratio not known until point is established.", nullptr},
    {916,  "Odds payoff numerator not known until point is established.", nullptr},
    {917,  "Odds payoff denominator not known until point is established.", nullptr},
    {918,  "Payoff ratios of variable-payoff bets not implemented at this time.", nullptr},
    {919,  "Payoff numerators of variable-payoff bets not implemented at this time.", nullptr},
    {920,  "Payoff denominators of variable-payoff bets not implemented at this time.", nullptr},
    {990,  "Display of auto-bet messages turned off.",         "See Options menu."},
    {992,  "Playing of sounds turned off.",                    "See Configure - Sound."},
    {998,  "Error extracting string.",                         nullptr},
    {1000, "Vig not referenced to Lay or Buy bet.",            nullptr},
    {1001, kRolls,                                             "Acceptable values 1-12"},
    {1002, "Reference to # of points out of limits.",          nullptr},
    {1003, "Dice roll file not open.",                         nullptr},
    {1004, "Output file not open.",                            nullptr},
    {1006, "Bad path and/or file name.",                       nullptr},
    {1007, "File is not a valid dice roll file.",              nullptr},
    {1008, "File not found or file is not a valid probability file.", nullptr},
    {1009, kRolls,                                             "Acceptable values 1.1-6.6"},
    {1010, kRolls,                                             "Acceptable values 1-6"},
    {9999, "Division by zero.",                                nullptr},
};
// clang-format on

constexpr bool Sorted() {
    for (std::size_t i = 1; i < std::size(kCatalogue); ++i)
        if (kCatalogue[i - 1].code >= kCatalogue[i].code) return false;
    return true;
}
static_assert(Sorted(), "the catalogue is searched by code");

// The text functions whose argument errors carry the function's name.
const char* TextFunctionName(std::int32_t code) {
    switch (code) {
        case 801:
            return "Left$";
        case 802:
            return "Right$";
        case 803:
            return "RemoveLeft$";
        case 804:
            return "RemoveRight$";
        case 805:
            return "Mid$";
        case 806:
            return "RemoveMid$";
        case 809:
            return "Insert$";
        case 811:
            return "Chr$";
        case 812:
            return "Space$";
        case 813:
            return "String$";
        default:
            return nullptr;
    }
}

}  // namespace

std::string AutoBetErrorMessage(std::int32_t code) {
    if (code == 1005) return LanguageText(55);
    if (code == 10000) return LastError;
    if (const char* name = TextFunctionName(code)) {
        std::string text = std::string("Reference to \"") + name + "\" function out of limits.";
        if (code == 813)
            text += std::string(1, kCR) + "Acceptable values for the first argument are 0-256" +
                    kCR + "Acceptable values for the second argument are 0-255";
        return text;
    }
    const auto* it = std::lower_bound(std::begin(kCatalogue), std::end(kCatalogue), code,
                                      [](const CodeText& e, std::int32_t c) { return e.code < c; });
    if (it == std::end(kCatalogue) || it->code != code) return "";
    if (it->second == nullptr) return it->first;
    return std::string(it->first) + kCR + it->second;
}

}  // namespace marlowen
