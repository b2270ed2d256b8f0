#pragma once
// What the configuration window says in each interface language: the ten page tabs
// with their access keys, the entries of its seven drop-down lists, and the captions of
// its window, menus and controls.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace marlowen {

inline constexpr int kConfigurePages = 10;

// A page tab's text and the 1-based position of its access letter in it.
struct TabText {
    std::string caption;
    std::int32_t access_pos = 1;
};
// The ten tabs (page 0 Checks/Dice … 9 Advantage) in `language`; English outside 0..5.
std::array<TabText, kConfigurePages> TabTexts(std::int32_t language);
// The access letter of a tab, as its hidden page button is captioned ("&" + letter).
std::string TabAccessLetter(const TabText& tab);

// The seven lists whose entry index is the stored setting (the roll-rate units are the
// exception: each carries the count of its unit in one hour).
enum class ConfigureList {
    RollsPerTime,
    OddsCalcMethod,
    RoundVig,
    BetNeededToShoot,
    CornerBet,
    InfoTips
};
std::vector<std::string> ConfigureListEntries(ConfigureList list, std::int32_t language);
inline constexpr std::int32_t kRollsPerTimeFactor[6] = {1, 60, 3600, 1, 60, 3600};

// The caption of a control, menu item or the window ("frmConfigure") in `language`: the
// language's own text where it has one, else the English text. Control arrays are named
// with their index, "optDiceAction(2)". "" for a name the window does not caption.
std::string ConfigureCaption(const std::string& control, std::int32_t language);
// Every name ConfigureCaption captions, in the order of its table.
std::vector<std::string> ConfigureCaptionNames();

}  // namespace marlowen
