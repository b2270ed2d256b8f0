#pragma once
// The Roll Frequencies printout: one page with the window's figures in three lines and
// the event's gap counts in eight columns of 25.
#include <array>
#include <cstdint>
#include <string>

namespace marlowen {

namespace platform {
class Printer;
}

struct RollFreqsPage {
    std::int32_t event = 2;
    // The window's captions and texts as it shows them, in this order: the list's caption
    // and the event's name, session rolls, the event's rolls, rolls since, actual percent,
    // probable percent (the button's caption while it shows), average rolls.
    std::array<std::string, 7> caption;
    std::array<std::string, 7> value;
    std::int32_t positive_rgb = 0;  // the colour of the figures (black without colour)
};

// The whole page: the shared head, then the body.
void PrintRollFreqs(platform::Printer& printer, const RollFreqsPage& page);
// The body alone, from the printer's current position (after the head).
void PrintRollFreqsBody(platform::Printer& printer, const RollFreqsPage& page);

}  // namespace marlowen
