// The menu bar's captions in the six languages, and the opening handlers' rules.
#include "table/window/menu_captions.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "autobet/runtime/state.h"
#include "dice/state.h"
#include "game/state.h"
#include "support/test_support.h"
#include "table/window/menu_open.h"
#include "table/window/table_state.h"
#include "ui/message.h"

namespace marlowen::testing {
namespace {

std::size_t Count(const std::string& text, char c) {
    std::size_t n = 0;
    for (char ch : text) n += ch == c;
    return n;
}

// Every character of the text lies in the Western European (Latin-1) set.
bool Latin1(const std::string& utf8) {
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) continue;
        if (c != 0xC2 && c != 0xC3) return false;
        ++i;
    }
    return true;
}

// Each row of the caption table is found by its item, in every language by its own column.
TEST(MenuCaptions, EveryRowIsFoundInEachLanguage) {
    for (const MenuCaptionRow& row : MenuCaptionRows())
        for (int lang = 0; lang < 6; ++lang)
            EXPECT_EQ(MenuCaption(row.item, lang), row.text[lang]) << row.item << " " << lang;
}

TEST(MenuCaptions, EveryCaptionFollowsTheRules) {
    // The items that open a window or dialog end in " ..." (the fixed ones are not here).
    const std::set<std::string> dots = {
        "mnuOpen",          "mnuSaveAs",    "mnuShowPath",    "mnuHotKeys",     "mnuConfigure",
        "mnuDiceRollFiles", "mnuAutoPlay",  "mnuAutoBet",     "mnuSessionsLog", "mnuEventsLog",
        "mnuSummary",       "mnuHands",     "mnuBankroll",    "mnuRollTotals",  "mnuRollFreqs",
        "mnuBetResults",    "mnuBetTrends", "mnuCheckStacks", "mnuContents",    "mnuAboutCraps",
        "mnuGettingStarted"};
    EXPECT_EQ(MenuCaptionRows().size(), 64u);
    std::set<std::string> seen;
    for (const MenuCaptionRow& row : MenuCaptionRows()) {
        EXPECT_TRUE(seen.insert(row.item).second) << row.item << " twice";
        EXPECT_EQ(Count(row.text[0], '&'), 1u) << row.item;
        for (int lang = 0; lang < 6; ++lang) {
            const std::string text = row.text[lang];
            const std::string shown = text.substr(0, text.find('\t'));
            ASSERT_FALSE(shown.empty()) << row.item << " " << lang;
            EXPECT_TRUE(Latin1(text)) << row.item << " " << lang;
            const bool ends = shown.size() > 4 && shown.substr(shown.size() - 4) == " ...";
            const bool spanish_auto_play = lang == 1 && std::string(row.item) == "mnuAutoPlay";
            EXPECT_EQ(ends, dots.count(row.item) == 1 && !spanish_auto_play)
                << row.item << " " << lang << ": " << text;
        }
    }
    EXPECT_EQ(MenuCaption("mnuAutoPlay", 1), "Auto-&Juego");
    // The fixed items keep their design captions.
    for (const char* fixed : {"mnuOnline", "mnuStatusboxSize(4)", "mnuStatusBoxColor", "mnuRolls",
                              "mnuBetPossibilities"})
        EXPECT_EQ(MenuCaption(fixed, 3), "") << fixed;
    EXPECT_EQ(MenuCaption("mnuGame", 6), "");
    EXPECT_EQ(MenuCaption("mnuGame", -1), "");
}

// The access key of a caption: the character after its single "&" ("&&" shows an "&"),
// in small letters; "" when it has none.
std::string AccessKey(const std::string& caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        std::string key = caption.substr(i + 1, 1);
        const auto c = static_cast<unsigned char>(key[0]);
        if (c >= 'A' && c <= 'Z') key[0] = static_cast<char>(c + 32);
        if (c == 0xC3 && i + 2 < caption.size()) {  // a Latin-1 letter: À..Þ as à..þ
            auto next = static_cast<unsigned char>(caption[i + 2]);
            if (next >= 0x80 && next <= 0x9E && next != 0x97)
                next = static_cast<unsigned char>(next + 32);
            key += static_cast<char>(next);
        }
        return key;
    }
    return "";
}

// Each menu of the table window with its items in order. An item the caption table does
// not hold keeps the fixed caption given beside it in every language; "view" items are
// built from the language's view word.
struct MenuItem {
    const char* item;
    const char* fixed = nullptr;
};
struct Menu {
    const char* name;
    std::vector<MenuItem> items;
};
const std::vector<Menu>& MenuTree() {
    static const std::vector<Menu> kTree = {
        {"bar", {{"mnuGame"}, {"mnuPlayers"}, {"mnuAction"}, {"mnuStatistics"}, {"mnuHelp"}}},
        {"mnuGame",
         {{"mnuOnline", "On&line ..."},
          {"mnuNew"},
          {"mnuOpen"},
          {"mnuSave"},
          {"mnuSaveAs"},
          {"mnuShowPath"},
          {"mnuHotKeys"},
          {"mnuTablePosition"},
          {"mnuConfigure"},
          {"mnuExit"}}},
        {"mnuTablePosition",
         {{"mnuAutoSize"}, {"mnuTableMove"}, {"mnuSaveTableView"}, {"mnuRestoreTableView"}}},
        {"mnuSaveTableView", {{"view"}}},
        {"mnuRestoreTableView", {{"view"}}},
        {"mnuPlayers",
         {{"mnuPlayerAdd"},
          {"mnuPlayerDelete"},
          {"mnuPlayerMove"},
          {"mnuPlayerRename"},
          {"mnuStatus"}}},
        {"mnuStatus",
         {{"mnuStatusView(0)"},
          {"mnuStatusView(1)"},
          {"mnuStatusView(2)"},
          {"mnuStatusView(3)"},
          {"mnuStatusView(4)"},
          {"mnuSizeStatusbox"},
          {"mnuStatusBoxColor", "&Color ..."}}},
        {"mnuSizeStatusbox",
         {{"mnuStatusboxSize(0)"},
          {"mnuStatusboxSize(1)"},
          {"mnuStatusboxSize(2)"},
          {"mnuStatusboxSize(3)"},
          {"mnuStatusboxSize(4)", "E&xtra large"}}},
        {"mnuAction",
         {{"mnuRollDice"},
          {"mnuPassDice"},
          {"mnuDiceRollFiles"},
          {"mnuAutoPlay"},
          {"mnuAutoBet"},
          {"mnuBuyPlaceBet"},
          {"mnuCallBetOn"},
          {"mnuCallAllBetsOn"},
          {"mnuCallBetOff"},
          {"mnuCallAllBetsOff"},
          {"mnuRemoveBet"},
          {"mnuRemoveAllBets"},
          {"mnuFlashBets"},
          {"mnuKeyInBetAmounts"},
          {"mnuDisplayBetAmounts"},
          {"mnuRollYourOwnNumbers"},
          {"mnuDisplayPropBets"},
          {"mnuDisplayCenterBetsWindow"}}},
        {"mnuStatistics",
         {{"mnuSessionsLog"},
          {"mnuEventsLog"},
          {"mnuSummary"},
          {"mnuHands"},
          {"mnuBankroll"},
          {"mnuRolls", "&Roll History ..."},
          {"mnuRollTotals"},
          {"mnuRollFreqs"},
          {"mnuBetResults"},
          {"mnuBetTrends"},
          {"mnuBetPossibilities", "Bet &Possibilities ..."},
          {"mnuCheckStacks"}}},
        {"mnuHelp", {{"mnuContents"}, {"mnuGettingStarted"}, {"mnuAboutCraps"}}},
    };
    return kTree;
}

// Two keys the captions have always shared: the French bar's Action and Aide, and the
// fixed "&Roll History ..." beside "Bet T&rends ..." in English. Two items on one key
// stay reachable: the key moves between them.
const std::set<std::tuple<int, std::string, std::string>> kSharedKeys = {{3, "bar", "a"},
                                                                         {0, "mnuStatistics", "r"}};

TEST(MenuCaptions, NoAccessKeyRepeatsWithinAMenuInAnyLanguage) {
    std::size_t captioned = 0;
    for (int lang = 0; lang < 6; ++lang) {
        for (const Menu& menu : MenuTree()) {
            std::map<std::string, std::vector<std::string>> by_key;
            for (const MenuItem& it : menu.items) {
                std::vector<std::string> captions;
                if (std::string(it.item) == "view") {
                    for (int d = 0; d <= 9; ++d)
                        captions.push_back(
                            ViewCaption(std::string(menu.name) == "mnuSaveTableView", d, lang));
                } else {
                    captions.push_back(it.fixed ? it.fixed : MenuCaption(it.item, lang));
                    ASSERT_FALSE(captions.back().empty()) << it.item << " " << lang;
                    captioned += it.fixed ? 0 : 1;
                }
                for (const std::string& c : captions) by_key[AccessKey(c)].push_back(c);
            }
            for (const auto& [key, captions] : by_key) {
                if (key.empty() || captions.size() < 2) continue;
                const bool shared = kSharedKeys.count({lang, menu.name, key}) == 1;
                EXPECT_TRUE(shared)
                    << "language " << lang << ", " << menu.name << ": \"" << captions[0]
                    << "\" and \"" << captions[1] << "\" share the key " << key;
            }
        }
    }
    // The tree holds every row of the caption table.
    EXPECT_EQ(captioned, 6 * MenuCaptionRows().size());
}

TEST(MenuCaptions, ViewItemsAreBuilt) {
    EXPECT_EQ(ViewCaption(true, 3, 0), "View &3\tShift+3");
    EXPECT_EQ(ViewCaption(true, 7, 2), "Aussicht &7\tShift+7");
    EXPECT_EQ(ViewCaption(false, 0, 2), "Aussicht &0\tCtrl+0");
    EXPECT_EQ(ViewCaption(false, 9, 3), "Découvre &9\tCtrl+9");
    EXPECT_EQ(ViewCaption(true, 1, 6), "");
}

class MenuOpeningTest : public ::testing::Test {
  protected:
    void SetUp() override {
        TableClickMode = 1;
        TableEntryBox.Visible = false;
    }
};

TEST_F(MenuOpeningTest, PlayersItemsFollowTheNumberOfPlayers) {
    struct Case {
        std::int32_t players;
        bool add, others;
    };
    for (const Case c :
         {Case{8, false, true}, Case{0, true, false}, Case{1, true, true}, Case{7, true, true}}) {
        PlayerCount = c.players;
        EXPECT_TRUE(TopMenuOpening(TopMenu::kPlayersMenu));
        EXPECT_EQ(PlayersItemsEnabled.add, c.add) << c.players;
        EXPECT_EQ(PlayersItemsEnabled.remove, c.others) << c.players;
        EXPECT_EQ(PlayersItemsEnabled.move, c.others) << c.players;
        EXPECT_EQ(PlayersItemsEnabled.rename, c.others) << c.players;
    }
    EXPECT_EQ(TableClickMode, 1) << "the Players menu leaves the pending click";
    // Another menu leaves the enabling as it was.
    PlayerCount = 8;
    EXPECT_TRUE(TopMenuOpening(TopMenu::kPlayersMenu));
    PlayerCount = 3;
    EXPECT_TRUE(TopMenuOpening(TopMenu::kGameMenu));
    EXPECT_FALSE(PlayersItemsEnabled.add);
    EXPECT_EQ(TableClickMode, 0);
}

TEST_F(MenuOpeningTest, RunGuardsAskAndStopTheHandler) {
    HyperDrive = AutoRoll = true;
    Boxes().Expect("Do you want to stop the Hyper-Drive?", MsgResultCode::No);
    EXPECT_FALSE(TopMenuOpening(TopMenu::kGameMenu));
    EXPECT_EQ(TableClickMode, 1) << "a guard that asked ends the handler";
    HyperDrive = false;
    Boxes().Expect("auto-rolling", MsgResultCode::No);
    EXPECT_FALSE(TopMenuOpening(TopMenu::kGameMenu));
    // The Players menu has no Auto-Roll guard.
    PlayerCount = 8;
    EXPECT_TRUE(TopMenuOpening(TopMenu::kPlayersMenu));
    EXPECT_FALSE(PlayersItemsEnabled.add);
    AutoRoll = false;
    AutoBetRunning = true;
    Boxes().Expect("", MsgResultCode::No);
    EXPECT_FALSE(TopMenuOpening(TopMenu::kPlayersMenu));
    // Action, Statistics and Help have no guards at all.
    EXPECT_TRUE(TopMenuOpening(TopMenu::kActionMenu));
    EXPECT_EQ(TableClickMode, 0);
}

}  // namespace
}  // namespace marlowen::testing
