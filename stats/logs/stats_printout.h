#pragma once
// What every statistics printout shares: the head of its one page and the colours of
// its figures.
#include <cstdint>
#include <string>

namespace marlowen {

namespace platform {
class Printer;
}

// The colours of a printout: palette numbers of positive and negative figures (0 and 0
// print in black, with no bands or white headings).
struct PrintColours {
    std::int32_t positive = 9;
    std::int32_t negative = 12;
    bool Colour() const { return positive != 0; }
    std::int32_t PositiveRgb() const;  // RGB values of the palette numbers
    std::int32_t NegativeRgb() const;
};

// The date and time a printout is headed with, as "16-Dec-26, 14:05:09". Tests may set
// PrintDateOverride to make it fixed.
std::string PrintDateTime();
inline std::string PrintDateOverride;

// The head: Arial, an empty line, `title` centred at 15 points, then at 9 points the
// date and time and "Game file:  " with the game file's name ("untitled" without one),
// each centred on the printable width. Leaves the font at 9 points in black.
void PrintStatisticsHead(platform::Printer& printer, const std::string& title);

// Prints `text` centred on the printable width and ends the line or stays on it.
void PrintCentred(platform::Printer& printer, const std::string& text, bool end_line = true);

}  // namespace marlowen
