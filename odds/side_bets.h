#pragma once
// The figures of the side bets decided over a run of rolls, per unit staked, from the
// dice probabilities and, for the five that read one, their payoff table.
#include <cstdint>

namespace marlowen {

// A division by zero or a figure that is no number inside a calculator: the caller's
// handler ends the calculation (FigureAdvantage gives five zeros and records it).
struct OddsFault {
    const char* description;
    int number;
};

// a ÷ b, or an OddsFault when b is 0.
double OddsDiv(double a, double b);

// The probability of each total 2..12 under the dice in use: the sum of the total's
// combination weights with percentage dice, ways ÷ 36 with fair dice. p[0], p[1] unused.
void SideBetTotals(double (&p)[13]);

// All of the bet's numbers before a 7: win and lose probabilities and rolls per decision.
void FigureAllSmallOdds(double& win, double& lose, double& rolls);
void FigureAllTallOdds(double& win, double& lose, double& rolls);
void FigureMakeAllOdds(double& win, double& lose, double& rolls);

// The five figures, in FigureAdvantage's order: EV per roll, EV per decision, rolls per
// decision, SD per roll, SD per decision (square-rooted already).
void FigureFireOdds(double& e_roll, double& e_decision, double& rolls, double& s_roll,
                    double& s_decision);
void FigureHotRollerOdds(double& e_roll, double& e_decision, double& rolls, double& s_roll,
                         double& s_decision);
void FigureSharpShooterOdds(double& e_roll, double& e_decision, double& rolls, double& s_roll,
                            double& s_decision);
void FigureRideTheLineOdds(double& e_roll, double& e_decision, double& rolls, double& s_roll,
                           double& s_decision);
// `kind` 98..107, Repeater 2 .. Repeater 12.
void FigureRepeaterOdds(std::int32_t kind, double& e_roll, double& e_decision, double& rolls,
                        double& s_roll, double& s_decision);

// Fire's chances of exactly k distinct points made before the seven-out, k = 0..6, and
// the rolls of a decision; false (nothing written) when no point or no seven-out can
// come. For the tests and the reports.
bool FireChances(double (&chance)[7], double& rolls);

}  // namespace marlowen
