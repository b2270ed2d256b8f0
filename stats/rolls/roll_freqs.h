#pragma once
// The figures of a Roll Frequencies window for one roll event, the list of events it
// offers, and the cell sizes of its gap grid.
#include <array>
#include <cstdint>
#include <string>

namespace marlowen {

struct RollFreqsEntry {
    std::int32_t event;
    const char* text;
};
inline constexpr int kRollFreqsEntries = 88;
// The events the window offers, in the order of its list.
const std::array<RollFreqsEntry, kRollFreqsEntries>& RollFreqsList();

// The five figures of an event in the table's current session.
struct RollFreqsFigures {
    std::string session_rolls, event_rolls, since, actual_pct, average;
};
RollFreqsFigures FigureRollFreqs(std::int32_t event);
// The probable percent of an event: fair dice, or the percentage dice when `skewed`.
std::string RollFreqsProbableText(std::int32_t event, bool skewed);
// A percent as the window shows it: "0", "< 0.001", "25" or "2.778".
std::string RollFreqsPercentText(double percent);

// The gap grid: 8 columns of 25 gap lengths, n = 25 c + r + 1 (200 stands for 200 and
// more); the content is three margins, three label rows and the 25 grid rows.
inline constexpr std::int32_t kRollFreqsMargin = 20;
struct RollFreqsCells {
    std::int32_t cell_width = 45, cell_height = 8;
    std::int32_t layout_width = 0, layout_height = 0;  // mended when too small
};
RollFreqsCells LayOutRollFreqs(std::int32_t layout_width, std::int32_t layout_height);
constexpr std::int32_t GapOfCell(std::int32_t column, std::int32_t row) {
    return 25 * column + row + 1;
}

}  // namespace marlowen
