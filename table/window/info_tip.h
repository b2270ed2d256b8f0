#pragma once
// The info tip: the selected player's bet under the pointer told at the level of
// InfoTipLevel (0 nothing, 1 amounts, 2 names, 3 names and amounts, 4 all), centred on
// the bet's chip spot. Each 50 ms tick builds it from scratch; the window draws it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "table/window/bet_window.h"

namespace marlowen {

struct InfoTip {
    enum class Action { kLeave, kHide, kShow };
    Action action = Action::kHide;
    // The lines printed, first first; a rule is drawn across the tip above line
    // `rule_before` (-1 none), one pixel over the line's top.
    std::vector<std::string> lines;
    std::int32_t rule_before = -1;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t left = 0;
    std::int32_t top = 0;
};

// Where the tip's window shows bets: the table window by its view transform, the
// centre-bets window by its own layout (its table picture's corner).
struct InfoTipWindow {
    bool table_window = true;
    BetEntryBox* entry_box = nullptr;
    double prop_picture_left = 0;
    double prop_picture_top = 0;
    // The tip font's measures.
    std::function<std::int32_t(const std::string&)> text_width;
    std::int32_t text_height = 0;  // TextHeight(" ")
};

// The windows' tip timers and tips (EnableInfoTipTimer, HidePropTip and the two below)
// are window calls. Only one window's timer runs at a time: the pointer's moves over
// each window stop the other's.
// The centre-bets window's tmrInfoTip on or off; the table window's tip hidden.
void EnablePropInfoTipTimer(bool on);
void HideTableInfoTip();

// One tick (tmrInfoTip_timer). Arms TipHotspot on the first tick over a new spot.
InfoTip InfoTipTick(const InfoTipWindow& window);

// F(x): "#,0" for a whole amount, "#,0.00" otherwise; a checkstack's "#,0.####".
std::string TipAmount(Money amount, bool checkstack = false);

}  // namespace marlowen
