// What the help pages state that the program also knows: every bet's entry gives the
// payoff and the expected value per decision that the Payoffs and Advantage pages show
// at the defaults. (The script examples are compiled as the help window shows them, in
// help_examples_gui_test.cpp.)
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "autobet/compiler/compile.h"
#include "autobet/compiler_fixture.h"
#include "bets/state.h"
#include "config/odds_pages.h"
#include "config/payoff_editor.h"
#include "config/payoff_rows.h"
#include "game/bet_kinds.h"
#include "game/defaults.h"
#include "help/help_page_text.h"
#include "odds/state.h"
#include "platform/help_topics.h"

namespace marlowen::testing {
namespace {

const std::string kHelpDir = MARLOWEN_HELP_DIR;

// Each bet's entry on the bets page: from its anchor to the next heading.
std::map<int, std::string> BetEntries() {
    const std::string page = HelpPage(help::kBetsPage);
    std::map<int, std::string> entries;
    static const std::regex anchor(R"re(<h3><a name="bet(\d+)")re");
    std::vector<std::pair<int, std::size_t>> starts;
    for (std::sregex_iterator it(page.begin(), page.end(), anchor), end; it != end; ++it)
        starts.emplace_back(std::stoi((*it)[1]), static_cast<std::size_t>(it->position()));
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const std::size_t to = i + 1 < starts.size() ? starts[i + 1].second : page.size();
        entries[starts[i].first] = page.substr(starts[i].second, to - starts[i].second);
    }
    return entries;
}

// The text of <span class="name">...</span> in an entry, or "" when it has none.
std::string Span(const std::string& entry, const std::string& name) {
    const std::string open = "<span class=\"" + name + "\">";
    const std::size_t from = entry.find(open);
    if (from == std::string::npos) return "";
    const std::size_t start = from + open.size();
    return HelpEntitiesRead(entry.substr(start, entry.find("</span>", start) - start));
}

// A payoff row as the Payoffs page tells it: "7 to 6", "2 for 1".
std::string Told(const Money* row) {
    const PayoffCells cells = ShowPayoffCells(row);
    return cells.amount + " " + cells.form + " " + cells.stake;
}

// The house advantage per decision as players quote it, from the program's own figures:
// a Come bet is decided as the Pass Line is, a Don't Come bet as the Don't Pass, and the
// don'ts count their pushes on 12 as decisions (the Advantage tab's "Count zero outcomes
// as decisions"). Below 0 it is the player's advantage.
std::string HouseAdvantageAsPlayersKnowIt(int kind) {
    int from = kind;
    if (kind == K(BetKind::Come)) from = K(BetKind::PassLine);
    if (kind == K(BetKind::DontCome)) from = K(BetKind::DontPass);
    const bool pushes_decide = from == K(BetKind::DontPass);
    const bool saved = CountZeroOutcomes;
    CountZeroOutcomes = pushes_decide;
    const double e = FigureRow(from).e_decision;
    CountZeroOutcomes = saved;
    return AdvantageNumberText(-100 * e);
}

class HelpFigures : public CompilerTest {
  protected:
    void SetUp() override {
        CompilerTest::SetUp();
        FillBetNames();
        ASSERT_TRUE(SetDefaultGame());
    }
};

TEST_F(HelpFigures, EveryBetEntryGivesTheProgramsPayoffAndExpectedValue) {
    const std::map<int, std::string> entries = BetEntries();
    ASSERT_EQ(entries.size(), static_cast<std::size_t>(help::kLastBetCode));
    for (const auto& [kind, entry] : entries) {
        const AdvantageCells cells = AdvantageRowCells(FigureRow(kind), false, 100);
        EXPECT_EQ(Span(entry, "ev"), cells.text[2]) << "bet " << kind << " " << BetName[kind];
        EXPECT_EQ(Span(entry, "ha"), HouseAdvantageAsPlayersKnowIt(kind))
            << "bet " << kind << " " << BetName[kind];
        // Where the Advantage tab names the bet otherwise, the entry gives that name too.
        const std::string row = AdvantageRowLabel(kind, false);
        if (row != BetName[kind]) {
            EXPECT_NE(HelpEntitiesRead(entry).find("\"" + row + "\""), std::string::npos)
                << "bet " << kind << " " << row;
        }
        // The side bets pay by their own lines, and C and E, Horn and World by the
        // one-roll bets their parts stand on: their entries say so in words.
        if (IsSmallPayoffTable(kind) || kind == K(BetKind::CAndE) || kind == K(BetKind::Horn) ||
            kind == K(BetKind::World))
            continue;
        if (kind == K(BetKind::Field)) {
            // The Field pays by the combination rolled: 1-1, 1-2 and 6-6 stand for the rest.
            for (const auto& [span, combination] :
                 {std::pair{"pays-1-1", 1}, std::pair{"pays-1-2", 2}, std::pair{"pays-6-6", 21}})
                EXPECT_EQ(Span(entry, span), Told(FieldPayoff[combination])) << span;
            continue;
        }
        EXPECT_EQ(Span(entry, "pays"), Told(Payoff[kind]))
            << "bet " << kind << " " << BetName[kind];
    }
}

// The Don't Pass entry sends the reader to the option that counts zero outcomes as
// decisions; the figures it gives for other rows with the option on
// (<span class="ev-zero-KIND">) are the tab's.
TEST_F(HelpFigures, TheRowsTheZeroOutcomesOptionChangesShowWhatTheDontPassEntrySays) {
    const std::string entry = BetEntries().at(K(BetKind::DontPass));
    static const std::regex told(R"re(<span class="ev-zero-(\d+)">([^<]*)</span>)re");
    int rows = 0;
    const bool saved = CountZeroOutcomes;
    CountZeroOutcomes = true;
    for (std::sregex_iterator it(entry.begin(), entry.end(), told), end; it != end; ++it) {
        const int kind = std::stoi((*it)[1]);
        ++rows;
        EXPECT_EQ(HelpEntitiesRead((*it)[2]),
                  AdvantageRowCells(FigureRow(kind), false, 100).text[2])
            << "bet " << kind << " " << BetName[kind];
        // with the option off the row shows another figure, the one its own entry gives
        CountZeroOutcomes = false;
        EXPECT_NE(HelpEntitiesRead((*it)[2]),
                  AdvantageRowCells(FigureRow(kind), false, 100).text[2]);
        CountZeroOutcomes = true;
    }
    CountZeroOutcomes = saved;
    EXPECT_GE(rows, 3) << "the entry names the rows the option changes";
}

// A Come or Don't Come bet on its number is one that a roll already moved there: both
// entries say so beside their figure, which is far from the line bets'.
TEST_F(HelpFigures, TheComeAndDontComeBetsOnTheirNumbersSayTheyStandThereAlready) {
    const std::map<int, std::string> entries = BetEntries();
    for (int first : {K(BetKind::DontCome4), K(BetKind::Come4)})
        for (int kind = first; kind < first + 6; ++kind)
            EXPECT_NE(entries.at(kind).find("already stands on its number"), std::string::npos)
                << "bet " << kind << " " << BetName[kind];
}

}  // namespace
}  // namespace marlowen::testing
