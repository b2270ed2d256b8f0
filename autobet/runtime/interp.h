#pragma once
// The run loop's own steps on the statement in StatementBuffer.
#include <cstdint>

namespace marlowen {

// Evaluates the records strictly between GroupStart and GroupEnd in place.
void ReduceGroup();
// Evaluates the whole statement (GroupStart 0, GroupEnd past its end) as ReduceGroup
// does, given the bits of its records (kind_bits.h) gathered as it was copied.
void ReduceStatement(std::uint64_t kinds);
// Carries out the reduced statement: an action, a bet action 450..499 or an assignment.
void ExecuteAssignmentOrAction();
// Reports AutoBetErrorCode for the current statement: in the step display when steps
// are shown, else as one events-log line.
void ReportRunError();
// Shows the statement at ProgramCounter in the editor and waits for "&Next".
void ShowStep();
// True while RunAllAutoBets is walking the program.
bool AutoBetRunInProgress();

}  // namespace marlowen
