#pragma once
// The order in which the table's bets are drawn and walked.
namespace marlowen {
// Builds the bet drawing order from CornerBetOption.
void BuildBetOrderTable();
}  // namespace marlowen
