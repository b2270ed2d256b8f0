#pragma once
// The dice roll file printout: the chosen rolls as entries of the output template in
// equal columns inside a ruled frame, under a header with title, page number, date and
// the file's name. The window asks its questions; this measures and prints.
#include <cstdint>
#include <functional>
#include <string>

namespace marlowen {

namespace platform {
class Printer;
}

struct RollPrintJob {
    std::string format;      // RollFileOutputFormat as typed
    double font_size = 6;    // the entries' points, 6..20
    std::int64_t first = 1;  // rolls first..last are printed
    std::int64_t last = 0;
    bool renumber = false;   // number the entries from 1
    bool row_order = false;  // left to right, then down; else down each column first
    std::string file_name;   // of the dice roll file, for the header
    std::string date_time;   // "16 Dec 2026, 10:15:00"
    bool colour = false;     // highlighted combinations print in their colour
    const std::int32_t (*highlight)[7] = nullptr;  // RollFileHighlight
    const std::int32_t (*colors)[36] = nullptr;    // RollFileColors
    bool dice_as_numbers = false;                  // digits instead of die faces
    std::function<int(std::int64_t)> read;         // roll n's byte; -1 when it cannot be read
};

struct RollPrintLayout {
    double line_height = 0, die_size = 0, column_width = 0, left = 0, header_height = 0;
    std::int64_t columns = 0, rows_per_page = 0, rolls_per_page = 0, pages = 0;
};

// The page layout and the page estimate in the printer's font; false when not one
// column or not one row fits the page.
bool MeasureRollPrintout(platform::Printer& printer, const RollPrintJob& job,
                         RollPrintLayout& layout);
// Prints the entries on the begun document; false when a roll could not be read or the
// printer failed.
bool PrintRollEntries(platform::Printer& printer, const RollPrintJob& job,
                      const RollPrintLayout& layout);

}  // namespace marlowen
