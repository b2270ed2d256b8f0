// The texts of the run-time error codes: what the steps window shows after "No action
// taken." or "Unable to evaluate.".
#include <algorithm>
#include <iterator>
#include <string>

#include "autobet/compiler/code.h"
#include "autobet/runtime/runtime_calls.h"
#include "base/errors.h"
#include "ui/language.h"

namespace marlowen {

namespace {

using autobet::kCR;

// AutoBetErrorMessage turns a run-time error code into the text to show. Two codes take their text
// from outside the table; the rest are looked up in kCatalogue by binary search, which relies on
// the order that Sorted proves at compile time. The second field of the row found then decides the
// form: one line, two lines, or a sentence built around a function name. A code without a row
// gives an empty text and no error.
struct CodeText {
    // Evaluate in functions.cpp stores a refused bet or checkstack function's own code as the
    // error, so such a row is found only while its error code equals that function code.
    std::int32_t code;
    const char* first;
    // Tested by address for the two markers first, then for null; anything else is printed as the
    // second line. A new marker needs its own test in AutoBetErrorMessage.
    const char* second;  // nullptr: one line
};

// ReferenceCode returns 0 for a 7 or a number outside 4 to 10, so Lay(7) ends with this line. The
// odds factor row shares it.
constexpr const char* kPointNumbers = "Acceptable values 4,5,6,8,9,10";
// Shared by Repeater and Sister, which both refuse 7. Sister rounds down first, so it takes 6.9 as
// 6 and gives 8, while Repeater refuses 6.9.
constexpr const char* kRepeaterNumbers = "Acceptable values 2,3,4,5,6,8,9,10,11,12";
// Also used by the RNG row, which has nothing to do with seats: changing the range for players
// here would change that message too.
constexpr const char* kSeats18 = "Acceptable values 1-8";
// Goes with the test v < 100 in Evaluate, for checkstacks and checkstack names alike.
constexpr const char* kZeroTo99 = "Acceptable values 0-99";
// The row for passing the dice has the same words typed into its first line, so a change of menu
// name must be made there as well.
constexpr const char* kPermissions = "See Options - Permissions.";
// A first line, unlike the constants above: three rows share it and differ only in the range that
// follows, 1-12, 1.1-6.6 or 1-6.
constexpr const char* kRolls = "Reference to rolls out of limits.";
// Second fields that mark a text function's row: its first field is the function's name.
constexpr char kTextFunction[] = "";  // distinct objects: compared by address
// Must stay an array. Two pointers to equal literals may share one address, and then Left$ and the
// others would also get the argument ranges meant for String$.
constexpr char kStringFunction[] = "";

// Every text of AutoBetError but the two kept elsewhere (a file not found, in the
// interface language; a fault, in LastError). Sorted by code (checked below), so a code
// is found by binary search.
// clang-format off
constexpr CodeText kCatalogue[] = {
    {AutoBetError::LayOutOfLimits, "Reference to Lay bet out of limits.",              kPointNumbers},
    {AutoBetError::DontComeOutOfLimits, "Reference to Don't Come bet out of limits.",       kPointNumbers},
    {AutoBetError::DontComeOddsOutOfLimits, "Reference to Don't Come Odds bet out of limits.",  kPointNumbers},
    {AutoBetError::ComeOutOfLimits, "Reference to Come bet out of limits.",             kPointNumbers},
    {AutoBetError::ComeOddsOutOfLimits, "Reference to Come Odds bet out of limits.",        kPointNumbers},
    {AutoBetError::PlaceOutOfLimits, "Reference to Place bet out of limits.",            kPointNumbers},
    {AutoBetError::BuyOutOfLimits, "Reference to Buy bet out of limits.",              kPointNumbers},
    {AutoBetError::BigOutOfLimits, "Reference to Big bet out of limits.",              "Acceptable values 6,8"},
    {AutoBetError::HardOutOfLimits, "Reference to Hard bet out of limits.",             "Acceptable values 4,6,8,10"},
    {AutoBetError::HopOutOfLimits, "Reference to Hop bet out of limits.",              "Acceptable values 11-66 or 1.1-6.6"},
    {AutoBetError::RepeaterOutOfLimits, "Reference to Repeater bet out of limits.",         kRepeaterNumbers},
    {AutoBetError::NotAPlaceBet, "Inappropriate reference to Place bet.",
           "Acceptable values Place4, Place5, Place6, Place8, Place9, Place10"},
    {AutoBetError::NotABuyBet, "Inappropriate reference to Buy bet.",
           "Acceptable values Buy4, Buy5, Buy6, Buy8, Buy9, Buy10"},
    {AutoBetError::CheckstackOutOfLimits, "Reference to checkstack out of limits.",           kZeroTo99},
    {AutoBetError::AverageRollsOutOfLimits, "Number of rolls out of limits for moving average.", "Acceptable values 0-525"},
    {AutoBetError::PlayerOutOfLimits, "Reference to player out of limits.",               kSeats18},
    {AutoBetError::ThruPlayersDiffer, "Reference to player must match on both sides of 'thru'.", nullptr},
    {AutoBetError::ThruScopesDiffer, "Reference to hand/session must match on both sides of 'thru'.", nullptr},
    {AutoBetError::ThruModifiersDiffer, "Reference to modifiers must match on both sides of 'thru'.", nullptr},
    {AutoBetError::NegativeSquareRoot, "Can't take square root of negative number.",       nullptr},
    {AutoBetError::RoundOutOfLimits, "Reference to Round function out of limits.",       "Precison must be greater than 0"},
    {AutoBetError::SisterOutOfLimits, "Reference to Sister number out of limits.",        kRepeaterNumbers},
    {AutoBetError::DieOutOfLimits, "Reference to die out of limits.",                  "Acceptable values 1-2"},
    {AutoBetError::OddsFactorOutOfLimits, "Reference to odds allowed factor out of limits.",  kPointNumbers},
    {AutoBetError::NoResolvedWagers, "No resolved wagers recorded for selected timed period.", nullptr},
    {AutoBetError::NoWins, "No wins recorded for selected timed period.",      nullptr},
    {AutoBetError::NoLosses, "No losses recorded for selected timed period.",    nullptr},
    {AutoBetError::CheckstackNameOutOfLimits, "Reference to checkstack name out of limits.",      kZeroTo99},
    {AutoBetError::LeftOutOfLimits, "Left$", kTextFunction},
    {AutoBetError::RightOutOfLimits, "Right$", kTextFunction},
    {AutoBetError::RemoveLeftOutOfLimits, "RemoveLeft$", kTextFunction},
    {AutoBetError::RemoveRightOutOfLimits, "RemoveRight$", kTextFunction},
    {AutoBetError::MidOutOfLimits, "Mid$", kTextFunction},
    {AutoBetError::RemoveMidOutOfLimits, "RemoveMid$", kTextFunction},
    {AutoBetError::InsertOutOfLimits, "Insert$", kTextFunction},
    {AutoBetError::ChrOutOfLimits, "Chr$", kTextFunction},
    {AutoBetError::SpaceOutOfLimits, "Space$", kTextFunction},
    {AutoBetError::StringOutOfLimits, "String$", kStringFunction},
    {AutoBetError::PlayerNameOutOfLimits, "Reference to player name out of limits.",          kSeats18},
    {AutoBetError::NoPlayerThere, "No player at designated position.",                nullptr},
    {AutoBetError::NotForOthers, "Player not allowed to perform actions for other players.", kPermissions},
    {AutoBetError::NewSessionNotAllowed, "Player not allowed to start new sessions.",        kPermissions},
    {AutoBetError::ProbabilityFileNotAllowed, "Player not allowed to activate/deactivate probability files.", kPermissions},
    {AutoBetError::PassDiceNotAllowed, "Player is not the shooter and not allowed to pass the dice for the shooter.  "
           "See Options - Permissions.", nullptr},
    {AutoBetError::RollFileNotAllowed, "Player not allowed to activate/deactivate roll files.", kPermissions},
    {AutoBetError::OnlineClientAction, "Action not allowed when connected as online client.", nullptr},
    {AutoBetError::OnlineClientManual, "Manual not allowed when connected as online client.", nullptr},
    {AutoBetError::AutoHandleWinningOutOfLimits, "Reference to AutoHandle Winning Bets out of limits.", kSeats18},
    {AutoBetError::AutoHandleLosingOutOfLimits, "Reference to AutoHandle Losing Bets out of limits.", kSeats18},
    {AutoBetError::BetAlwaysWorks, "Bet always works and can't be called ON or OFF.", nullptr},
    {AutoBetError::NotForOthersOnline, "Not allowed to perform actions for other players while online.", nullptr},
    {AutoBetError::BankrollOnlyAtStart, "Bankroll can only be set at the beginning of a session.  To make adjustments "
           "later, use ATM deposits / withdrawals.", nullptr},
    {AutoBetError::RollsPerHourOutOfLimits, "Rolls per hour value out of limits.",              "Acceptable values 0.0001 to 36000000"},
    {AutoBetError::SeedOutOfLimits, "Seed value out of limits.",
           "Acceptable values 1 to 2147483647 (RNG#3: 1 to 999999)"},
    {AutoBetError::RngUnavailable, "Referenced RNG currently unavailable.",            nullptr},
    {AutoBetError::RngOutOfLimits, "Reference to RNG out of limits.",                  kSeats18},
    {AutoBetError::CompRateOutOfLimits, "Comp rate out of limits.",                         nullptr},
    {AutoBetError::OddsAllowedOutOfLimits, "Odds allowed factor out of limits.",               "Acceptable values 0-9999"},
    {AutoBetError::OddsRatioUnknown, "Odds ratio not known until point is established.", nullptr},
    {AutoBetError::OddsNumeratorUnknown, "Odds payoff numerator not known until point is established.", nullptr},
    {AutoBetError::OddsDenominatorUnknown, "Odds payoff denominator not known until point is established.", nullptr},
    {AutoBetError::VariableRatio, "Payoff ratios of variable-payoff bets not implemented at this time.", nullptr},
    {AutoBetError::VariableNumerator, "Payoff numerators of variable-payoff bets not implemented at this time.", nullptr},
    {AutoBetError::VariableDenominator, "Payoff denominators of variable-payoff bets not implemented at this time.", nullptr},
    {AutoBetError::MessagesOff, "Display of auto-bet messages turned off.",         "See Options menu."},
    {AutoBetError::SoundsOff, "Playing of sounds turned off.",                    "See Configure - Sound."},
    {AutoBetError::ExtractingString, "Error extracting string.",                         nullptr},
    {AutoBetError::VigNotLayOrBuy, "Vig not referenced to Lay or Buy bet.",            nullptr},
    {AutoBetError::TotalOutOfLimits, kRolls,                                             "Acceptable values 1-12"},
    {AutoBetError::PointsOutOfLimits, "Reference to # of points out of limits.",          nullptr},
    {AutoBetError::RollFileNotOpen, "Dice roll file not open.",                         nullptr},
    {AutoBetError::OutputFileNotOpen, "Output file not open.",                            nullptr},
    {AutoBetError::BadFileName, "Bad path and/or file name.",                       nullptr},
    {AutoBetError::NotARollFile, "File is not a valid dice roll file.",              nullptr},
    {AutoBetError::NotAProbabilityFile, "File not found or file is not a valid probability file.", nullptr},
    {AutoBetError::PermutationOutOfLimits, kRolls,                                             "Acceptable values 1.1-6.6"},
    {AutoBetError::DieFaceOutOfLimits, kRolls,                                             "Acceptable values 1-6"},
    {AutoBetError::RollHistoryNotARollFile, "The roll history cannot be played back as a dice roll file.", nullptr},
    {AutoBetError::DivisionByZero, "Division by zero.",                                nullptr},
};
// clang-format on

constexpr bool Sorted() {
    // Equal codes fail too, since the search stops at the first of them and the second row could
    // never be reached.
    for (std::size_t i = 1; i < std::size(kCatalogue); ++i)
        if (kCatalogue[i - 1].code >= kCatalogue[i].code) return false;
    return true;
}
// A row added out of place stops the build. Its place follows from the numeric value of its code,
// not from its subject or name.
static_assert(Sorted(), "the catalogue is searched by code");

}  // namespace

std::string AutoBetErrorMessage(std::int32_t code) {
    // These two codes have no row, so they must be answered before the search, which would return
    // an empty text for them.
    if (code == AutoBetError::FileNotFound) return LanguageText(55);
    // LastError is read now, not when the code was set: if it has changed in between, the newer
    // text is returned.
    if (code == AutoBetError::Recorded) return LastError;
    // Finds the first row whose code is not below the one asked for, which need not be a match.
    const auto* it = std::lower_bound(std::begin(kCatalogue), std::end(kCatalogue), code,
                                      [](const CodeText& e, std::int32_t c) { return e.code < c; });
    // The end test must come first, as there is no row to read there. With rows 10 and 12, a
    // search for 11 lands on 12 and is turned away by the second test.
    if (it == std::end(kCatalogue) || it->code != code) return "";
    // Comes before the plain cases because a marker is not null and would be joined on as a second
    // line, leaving just the function's name as the message. The Left$ row becomes: Reference to
    // "Left$" function out of limits.
    if (it->second == kTextFunction || it->second == kStringFunction) {
        std::string text =
            std::string("Reference to \"") + it->first + "\" function out of limits.";
        // String$ takes two arguments with different ranges, so its message has three lines. The
        // sum starts from a std::string because a character added to a literal would only move the
        // pointer.
        if (it->second == kStringFunction)
            text += std::string(1, kCR) + "Acceptable values for the first argument are 0-256" +
                    kCR + "Acceptable values for the second argument are 0-255";
        return text;
    }
    // Must precede the join below: appending a null pointer to a std::string is undefined. A
    // negative square root ends here with its single line.
    if (it->second == nullptr) return it->first;
    // Die(3) arrives here and gives "Reference to die out of limits.", then kCR, then "Acceptable
    // values 1-2".
    return std::string(it->first) + kCR + it->second;
}

}  // namespace marlowen
