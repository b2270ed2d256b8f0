#pragma once
// The three printed reports of the configuration window: the house advantage of every
// bet, every payoff table, and the percentage-dice table. Each lays its page out in
// twips on a platform::Printer; the commands ask the print question first and tell the
// user when a report cannot be printed.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/printer.h"

namespace marlowen {

// What the command needs of the window around it.
struct ReportHooks {
    std::function<void(bool busy)> hourglass;  // the wait pointer on or off
    std::function<std::string()> date;         // "14-Dec-25, 09:30:00"
    std::string rolls_out_of_text;             // the text of the rolls-out-of box, as it stands
    std::string kind_caption;                  // the page's title for the table's kind
};

// Why a report stopped: the description and number of the fault.
struct ReportFault {
    std::string description;
    std::int32_t number = 0;
};

// The bodies, from the first document step to the last; each ends the document it
// began. A fault stops the body where it occurs and is given back.
std::optional<ReportFault> PrintAdvantageReport(platform::Printer& p, const std::string& date);
std::optional<ReportFault> PrintPayoffsReport(platform::Printer& p, const std::string& date);
std::optional<ReportFault> PrintProbabilityReport(platform::Printer& p, const std::string& date,
                                                  const std::string& rolls_out_of_text,
                                                  const std::string& kind_caption);

// The Print command of the Payoffs and Advantage pages (the Advantage report while
// ConfigurePage is 9), and the File menu's Print of the Probability page, on `printer`
// once the print question is answered Yes.
void PrintAdvantageOrPayoffs(const ReportHooks& hooks, platform::Printer& printer);
void PrintProbabilities(const ReportHooks& hooks, platform::Printer& printer);

// The date line of a report printed now.
std::string ReportDateNow();

// The palette colour (red + 256 green + 65536 blue) of a colour number 0..15.
std::int32_t PaletteColor(std::int32_t number);

}  // namespace marlowen
