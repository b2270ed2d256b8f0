// Stand-ins until the check and dice pictures exist.
#include "table/sprites/sprites.h"
#include "table/sprites/state.h"

namespace marlowen {

// These three have no initializer, but variables at namespace scope start at zero, so a read
// before the first assignment gives 0 and not a random value.
__attribute__((weak)) std::int32_t DiceStyle;
__attribute__((weak)) std::int32_t FormBack1TextColor;
__attribute__((weak)) std::int32_t FormBack2TextColor;

__attribute__((weak)) void SetHighlightColors() {}

__attribute__((weak)) void DrawChecksNDice() {}
// The surface comes by reference and is left untouched: it keeps the pixels it had before the
// call, and nothing here clears it.
__attribute__((weak)) void DrawCheckAt(platform::Surface&, std::int32_t, std::int32_t,
                                       std::int32_t) {}
__attribute__((weak)) void DrawCheck(platform::Surface&, std::int32_t, std::int32_t, std::int32_t) {
}
__attribute__((weak)) void DrawLammer(platform::Surface&, std::int32_t, std::int32_t,
                                      std::int32_t) {}
__attribute__((weak)) void DrawPuck() {}
__attribute__((weak)) void DrawBarDice(platform::Surface&) {}
__attribute__((weak)) void DrawTableSpotlight() {}
// The parameters are unnamed because none is read, so no value passed can fail here.
__attribute__((weak)) void BuildDieImage(platform::Surface&, std::int32_t, std::int32_t,
                                         std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                                         platform::Colour, platform::Colour) {}

}  // namespace marlowen
