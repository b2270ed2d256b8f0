#pragma once
// The printed bankroll graph and the printed checkstacks table, drawn on the printer in
// twips. Graphs collect on one printed page (one document) until it holds GraphsPerPage
// of them, the user finishes it, or the session's printing ends.
#include <cstdint>
#include <ctime>
#include <string>

#include "stats/bankroll/graph.h"

namespace marlowen {

namespace platform {
class Printer;
}

// The printout's two colours (RGB): positive figures and the bankroll line, negative ones.
struct GraphPrintColours {
    std::int32_t positive = 0;
    std::int32_t negative = 0;
};

// One graph onto the page still open (a new document when none is): the rolls shown, or
// with `as_displayed` false the 525-roll page of the ring that holds the latest roll.
// False when the printer failed: the document is dropped and GraphsOnPage is 0.
bool PrintGraph(BankrollGraph& g, bool as_displayed, platform::Printer& printer,
                const GraphPrintColours& colours, const std::tm& now);
// Sends the page still open; false when the printer could not finish it.
bool EndGraphDocument(platform::Printer& printer);

// The checkstacks first..last of a seat as a ruled table in one document. False, with
// nothing printed, when the range leaves 0..99 (LastError names `where`) or the printer
// fails.
bool PrintCheckStacks(std::int32_t seat, std::int32_t first, std::int32_t last, bool show_zero,
                      platform::Printer& printer, const GraphPrintColours& colours,
                      const std::tm& now, const std::string& where);

}  // namespace marlowen
