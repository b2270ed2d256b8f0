// The language page's table of the bets' script names against the compiler's own
// vocabulary: every name the table lists compiles as a bet, and every bet and group of
// bets the compiler reads by name is in the table.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "autobet/compiler/compile.h"
#include "autobet/compiler/phrase_table.h"
#include "autobet/compiler_fixture.h"
#include "base/helpers.h"
#include "help/help_page_text.h"

namespace marlowen::testing {
namespace {

// The names of the table of the section "Bet names" of the language page, as the reader
// sees them: the code texts, their line breaks read as the blanks they show.
std::vector<std::string> ListedBetNames() {
    const std::string page = HelpPage("640.html");
    const auto section = page.find("<a name=\"betnames\"");
    if (section == std::string::npos) return {};
    const auto from = page.find("<table", section);
    const auto to = page.find("</table>", from);
    if (from == std::string::npos || to == std::string::npos) return {};
    const std::string table = page.substr(from, to - from);
    static const std::regex code(R"re(<code>([^<]*)</code>)re");
    std::vector<std::string> names;
    for (std::sregex_iterator it(table.begin(), table.end(), code), end; it != end; ++it) {
        std::string name = HelpEntitiesRead((*it)[1]);
        for (char& c : name)
            if (c == '\n') c = ' ';
        names.push_back(name);
    }
    return names;
}

// The compiler's phrases of each bet (variables 1..107) and each group of bets (4000 up
// to 4100, every bet), by the variable's number.
std::map<int, std::vector<std::string>> CompilerBetPhrases() {
    static const std::regex variable(R"re( V(\d+) )re");
    std::map<int, std::vector<std::string>> phrases;
    for (const PhraseRow& row : FixedPhraseRows()) {
        std::smatch m;
        if (!std::regex_match(row.token, m, variable)) continue;
        const int number = std::stoi(m[1]);
        if ((number >= 1 && number <= 107) || (number >= 4000 && number <= 4100))
            phrases[number].push_back(TrimBlanks(row.phrase));
    }
    return phrases;
}

class HelpBetNames : public CompilerTest {
  protected:
    // Compiles one line as seat 1's script: "" when it compiles, else the message.
    std::string CompiledLine(const std::string& line) {
        SetScript(1, {line});
        std::int32_t first = 0, last = 0, first_column = 0, last_column = 0;
        MsgText.clear();
        CompileAutobets(1, first, last, first_column, last_column);
        return first == 0 ? std::string() : (MsgText.empty() ? "refused" : MsgText);
    }
};

TEST_F(HelpBetNames, EveryNameTheHelpListsCompilesAsABet) {
    const std::vector<std::string> names = ListedBetNames();
    ASSERT_GE(names.size(), 100u);
    for (const std::string& name : names) {
        EXPECT_EQ(CompiledLine("Bet 5 on " + name + " :"), "") << name;
        EXPECT_EQ(CompiledLine("CS1 = Count(" + name + ") :"), "") << name;
    }
    // The check is not blind: the name a newcomer guessed is refused.
    EXPECT_NE(CompiledLine("Bet 5 on Come4Odds :"), "");
}

TEST(HelpBetNamesListed, EveryBetAndGroupTheCompilerKnowsIsListed) {
    std::set<std::string> listed;
    for (const std::string& name : ListedBetNames()) listed.insert(LowerCase(name));
    const auto phrases = CompilerBetPhrases();
    ASSERT_EQ(phrases.size(), 107u + 26u);  // the bets, the groups and every bet
    for (const auto& [number, names] : phrases) {
        bool found = false;
        for (const std::string& n : names) found = found || listed.count(n) > 0;
        EXPECT_TRUE(found) << "variable " << number << " (" << names.front() << ") is not listed";
    }
}

}  // namespace
}  // namespace marlowen::testing
