/*
 * Helpers the compile stages share: opening gaps in ScriptCode, finding the next statement
 * boundary for an error range, and turning a caught fault into MsgText and a line number.
 */
#include "autobet/compiler/stages.h"
#include "base/errors.h"
#include "ui/message.h"

namespace marlowen::autobet {

void SubscriptFault() {
    throw StageFault{"Subscript out of range", kErrSubscript};
}

void InsertCode(std::int32_t at, std::int32_t count) {
    // LastCode() + 1 is accepted and appends at the end; 0 is refused, so record 0 never moves.
    if (at < 1 || at > LastCode() + 1) SubscriptFault();
    ScriptCode.insert(ScriptCode.begin() + at, static_cast<std::size_t>(count),
                      AutoBetInstruction{});
}

TextPlace BoundaryAtOrAfter(std::int32_t from) {
    for (std::int32_t i = std::max(from, 1); i <= LastCode(); ++i)
        if (IsBoundary(ScriptCode[static_cast<std::size_t>(i)].kind))
            return PlaceOf(ScriptCode[static_cast<std::size_t>(i)]);
    return {};
}

void ReportStageFault(const char* name, const std::string& description, int number,
                      std::int32_t& firstLine) {
    RecordError(description, number, name);
    MsgText = LastError;
    firstLine = 1;
}

}  // namespace marlowen::autobet
