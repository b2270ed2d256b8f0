/*
 * Builds the help topics from one macro list, so that the constants callers use and the table of
 * numbers and titles cannot drift apart. The list is expanded twice, once into named constants and
 * once into the rows of kTopics. Beside them stand the name of the bets page and the range test
 * for bet codes, which draw on the same numbers as the topics.
 */
#pragma once
// Every help topic of the program: its number and the title of its page
// (resources/help/<number>.html). Callers name a topic by its constant; a window that
// opens a new topic adds its line here, in number order, and its page. The table's own
// context numbers below 1000 that are bet codes open the bets page at that bet instead.
#include <cstdint>

namespace marlowen::help {

// Each X line yields one constant and one table row. Every line but the last ends in a backslash,
// so a topic added at the end needs one put on the line before it. A // comment inside the list
// would swallow the lines after it, because lines are joined before comments are removed.
#define MARLOWEN_HELP_TOPICS(X)                               \
    X(kContents, 0, "Contents")                               \
    X(kRollTextFormat, 45, "The output format of dice rolls") \
    X(kTableWindow, 100, "The table window")                  \
    X(kCheckstackRange, 101, "Checkstack range")              \
    X(kNewSession, 105, "New Session")                        \
    X(kMoveTable, 108, "Moving the table")                    \
    X(kHotKeyScript, 110, "A hot-key's auto-bet file")        \
    X(kGettingStarted, 120, "Getting started")                \
    X(kBetting, 130, "Placing and changing bets")             \
    X(kRandomGenerator, 131, "Random number generator")       \
    X(kRestorePayoffs, 138, "Restore default payoffs")        \
    X(kPlayers, 180, "Players")                               \
    X(kDice, 205, "The dice and the shooter")                 \
    X(kPrinting, 210, "Printing")                             \
    X(kAutoPlay, 215, "Auto-Play")                            \
    X(kAutoBetEditor, 220, "The auto-bet editor")             \
    X(kVigorish, 225, "Vigorish")                             \
    X(kPointBets, 250, "Bets on a point")                     \
    X(kSessionsLog, 302, "Sessions Log commands")             \
    X(kEventsLog, 303, "Events Log")                          \
    X(kSummary, 305, "Summary")                               \
    X(kHands, 307, "Hands")                                   \
    X(kBankroll, 310, "Bankroll")                             \
    X(kRollHistory, 313, "Roll History")                      \
    X(kRollTotals, 315, "Roll Totals")                        \
    X(kRollFrequencies, 320, "Roll Frequencies")              \
    X(kBetResults, 322, "Bet Results")                        \
    X(kBetTrends, 325, "Bet Trends")                          \
    X(kBetPossibilities, 327, "Bet Possibilities")            \
    X(kCheckStacks, 330, "CheckStacks")                       \
    X(kCheckStackFiles, 400, "CheckStack files")              \
    X(kOnlineMessages, 410, "Messages at an online table")    \
    X(kWonBets, 500, "Settling won bets")                     \
    X(kLostBets, 501, "Settling lost bets")                   \
    X(kCallingBets, 508, "Calling bets ON or OFF")            \
    X(kFolders, 540, "Folders and files")                     \
    X(kAutoRolling, 541, "Auto-Roll and Hyper-Drive")         \
    X(kScriptFiles, 550, "Files of auto-bet scripts")         \
    X(kScriptNames, 556, "Naming auto-bet scripts")           \
    X(kSaving, 600, "Saving")                                 \
    X(kFindReplace, 620, "Find and replace")                  \
    X(kScriptSteps, 630, "Following a script step by step")   \
    X(kAutoBetting, 640, "Auto-betting")                      \
    X(kBuyLammer, 990, "The BUY lammer")                      \
    X(kOffLammer, 991, "The OFF lammer")                      \
    X(kOnLammer, 992, "The ON lammer")                        \
    X(kPucks, 993, "The pucks")                               \
    X(kHopBetsDisplay, 995, "The hop bets' display")          \
    X(kRails, 996, "Rails and check stacks")                  \
    X(kDealersRack, 998, "The dealer's check rack")           \
    X(kCentreBetsBar, 999, "The centre bets' arrow bar")      \
    X(kOnlineTables, 1001, "Online tables")                   \
    X(kOnline, 1005, "Online play")                           \
    X(kHotKeys, 1010, "Hot-keys and hot buttons")             \
    X(kConfigure, 1030, "Configure")

// A name used twice fails to compile as a redefinition, whereas a number used twice compiles and
// leaves two topics sharing one page.
#define MARLOWEN_HELP_CONSTANT(name, number, title) inline constexpr std::int32_t name = number;
MARLOWEN_HELP_TOPICS(MARLOWEN_HELP_CONSTANT)
#undef MARLOWEN_HELP_CONSTANT

struct Topic {
    std::int32_t number;
    const char* title;
};

#define MARLOWEN_HELP_ROW(name, number, title) {number, title},
// The array takes its length from the list and keeps its order, so kTopics[0] is number 0,
// "Contents", and kTopics[1] is number 45. The comma left after the last row is allowed in a
// braced list.
inline constexpr Topic kTopics[] = {MARLOWEN_HELP_TOPICS(MARLOWEN_HELP_ROW)};
#undef MARLOWEN_HELP_ROW

// The bets page and the anchor of a bet kind on it ("bets.html#bet49").
inline constexpr char kBetsPage[] = "bets.html";
inline constexpr std::int32_t kFirstBetCode = 1;
inline constexpr std::int32_t kLastBetCode = 107;
// Both ends count: 1 and 107 are bet codes, 0 and 108 are not. The topic numbers 45, 100, 101 and
// 105 lie in this range too, so a true result does not by itself rule out a topic.
inline constexpr bool IsBetCode(std::int32_t context) {
    return context >= kFirstBetCode && context <= kLastBetCode;
}

}  // namespace marlowen::help
