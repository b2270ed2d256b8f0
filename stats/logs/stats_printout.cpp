/*
 * Turns palette numbers into RGB values and prints the head of a statistics page from the top
 * down: title, date and time, game file name. Each line goes out through PrintCentred, which
 * measures it in the font set just before.
 */
#include "stats/logs/stats_printout.h"

#include <cmath>
#include <ctime>

#include "base/helpers.h"
#include "game/state.h"
#include "platform/printer.h"

namespace marlowen {

std::int32_t PrintColours::PositiveRgb() const {
    return platform::PaletteColor(positive);
}

std::int32_t PrintColours::NegativeRgb() const {
    return platform::PaletteColor(negative);
}

std::string PrintDateTime() {
    if (!PrintDateOverride.empty()) return PrintDateOverride;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's own struct, so no shared static buffer is involved.
    localtime_r(&now, &local);
    char text[64];
    std::strftime(text, sizeof text, "%d-%b-%y, %H:%M:%S", &local);
    return text;
}

void PrintCentred(platform::Printer& printer, const std::string& text, bool end_line) {
    // Text wider than the page gives a negative start, so it overhangs both sides equally, to
    // within the rounding.
    printer.CurrentX = std::floor((printer.PageWidth() - printer.TextWidth(text)) / 2);
    printer.Print(text, end_line);
}

void PrintStatisticsHead(platform::Printer& printer, const std::string& title) {
    printer.SetTextColor(0);
    printer.SetFont("Arial", 15);
    printer.Print("", true);
    PrintCentred(printer, title);
    printer.SetFont("Arial", 9);
    PrintCentred(printer, PrintDateTime());
    const std::string file = FileNameFromPath(GameFilePath);
    PrintCentred(printer, "Game file:  " + (file.empty() ? std::string("untitled") : file));
}

}  // namespace marlowen
