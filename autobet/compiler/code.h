#pragma once
// Compiled auto-bet code: the one record layout that the compiler's stages, the
// program linker and the interpreter exchange. Everything else about a script's code
// (how it was made, how it runs) lives elsewhere; this header is the contract.
//
// A script compiles to a flat array of records {kind, value} and a string table the
// records point into. Arrays are 1-based: element 0 exists and holds no data, and a
// "position" is always an index into the array it was made for.
//
// The record stream of one script:
//
//   pos 1      {ScriptStart, seat}       whose script follows (0: the current player)
//   pos 2      {100 + line, column}      boundary: the script-start statement ends
//   ...        statements, each the records strictly between two boundaries
//   last       {100 + lines + 1, 0}      the closing boundary
//
// A boundary record's kind is 100 + the 1-based source line where the next statement
// starts and its value the 0-based column there, so a statement spans from the
// boundary before it to the boundary after it, possibly over several lines. Treat any
// kind >= 100 as a boundary (never compare with 100 itself) and read values that are
// indexes, codes or positions through RoundToLong.
//
// Kinds and their values (the letter is the token text's, as in "V043", "L020"):
//
//   kind    name             token   value
//   ------  ---------------  ------  ---------------------------------------------
//    -3     ScriptStart      -       owning seat 0..8
//   -31     Number           5 .01   the number; after GOTO/GOSUB: target position
//   -51     String           S n     > 0 string-table index; 0 ""; -1 date; -2 time;
//                                    -15 "from roll"; -10/-11 input prompts;
//                                    -901..-908 a seat's name; -1800..-8899 a
//                                    check stack's name (made at run time only);
//                                    after GOTO/GOSUB: target position
//    -1     Function         F n     function code (50 player, 825 input$, ...)
//    -2     TargetFunction   -       a function that is assigned to; code as -1
//   -11     Variable         V n     variable code (1..107 bets, 200..299 check
//                                    stacks, 800..899 check-stack names, ...)
//   -12     TargetVariable   -       a variable that is assigned to; code as -11
//   -13     Player           P n     1..8 seat, 10 shooter, 11 last shooter,
//                                    12 original shooter, 13 bettor, 14 autobettor,
//                                    0 no particular player (inserted by the compiler)
//   -14     HandScope        H n     1 current hand, 2 last hand, 3 current session
//                                    (all hands), 4 last session, 5 all sessions
//   -15     QualifierX       X n     wager qualifier (tendered, won, net, dice sets)
//   -16     QualifierY       Y n     figure qualifier (total, high, current, ...)
//   -81     AnyAll           I n     2 any, 3 all; the list ends at the next ListEnd
//   -61     Action           A n     action code (213, 481, ...)
//   -71     Label            -       string-table index of the label's text; that
//                                    entry's value is this record's position
//     0     ListEnd          -       0; closes a list-function argument list or an
//                                    Any/All list
//   1..19   statements       L001..  IF 1, THEN 9, ELSE 10, ELSEIF 11, ENDIF 12,
//                                    RETURN 13, GOTO 14, GOSUB 15, DO 16, LOOP 17,
//                                    EXIT DO 18. Value 0, except jump positions:
//                                    THEN -> its first ELSE/ELSEIF, else its ENDIF;
//                                    ELSE, ELSEIF -> the ENDIF; DO -> its LOOP;
//                                    LOOP -> its DO; EXIT DO -> the LOOP it leaves.
//                                    The record after GOTO/GOSUB holds the target.
//   20, 21  brackets         L020    0 when made; 1 once the modifiers stage has
//                                    processed the pair
//   50..75  operators        L050..  0 (table below)
//   >= 100  EndOfStatement   ":"     100 + line, value = column (see above)
//
// Operators: 50 "=" (also assignment), 51 "<>", 52 "<", 53 ">", 54 "<=", 55 ">=",
// 57 on/to, 58 thru, 59 from, 60 "^", 61 "*" (and "of"; "%" is "* .01"), 62 "/",
// 63 "\" whole division, 64 mod, 65 "+", 66 "-" (also negation), 70 not, 71 and,
// 72 or, 73 xor, 74 "&" joins texts, 75 "," or ";" separates list items.
//
// A variable reference is its record followed by exactly TokenClass(code) qualifier
// records, in this order: player (a Player record, or the Player function F050 with
// its bracketed argument, counting as one), hand scope, X, Y. Class 1 has the player
// only, class 2 player and scope, class 3 player, scope and Y, class 4 all four.
//
// Joining scripts (AutoBetProgram) shifts statement positions, the record after
// GOTO/GOSUB, label values and string indexes by each script's place in the program.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace marlowen {

// Kind codes, as plain integers: consumers compare them numerically and by range.
namespace AutoBetTokenKind {
inline constexpr std::int32_t ScriptStart = -3;
inline constexpr std::int32_t Number = -31;
inline constexpr std::int32_t String = -51;
inline constexpr std::int32_t Function = -1;
inline constexpr std::int32_t TargetFunction = -2;
inline constexpr std::int32_t Variable = -11;
inline constexpr std::int32_t TargetVariable = -12;
inline constexpr std::int32_t Player = -13;
inline constexpr std::int32_t HandScope = -14;
inline constexpr std::int32_t QualifierX = -15;
inline constexpr std::int32_t QualifierY = -16;
inline constexpr std::int32_t AnyAll = -81;
inline constexpr std::int32_t Action = -61;
inline constexpr std::int32_t Label = -71;
inline constexpr std::int32_t ListEnd = 0;

inline constexpr std::int32_t If = 1;
inline constexpr std::int32_t Then = 9;
inline constexpr std::int32_t Else = 10;
inline constexpr std::int32_t ElseIf = 11;
inline constexpr std::int32_t EndIf = 12;
inline constexpr std::int32_t Return = 13;
inline constexpr std::int32_t GoTo = 14;
inline constexpr std::int32_t GoSub = 15;
inline constexpr std::int32_t Do = 16;
inline constexpr std::int32_t Loop = 17;
inline constexpr std::int32_t ExitDo = 18;
inline constexpr std::int32_t LastStatement = 19;  // 1..19 are all statements

inline constexpr std::int32_t OpenBracket = 20;
inline constexpr std::int32_t CloseBracket = 21;

inline constexpr std::int32_t Equal = 50;
inline constexpr std::int32_t NotEqual = 51;
inline constexpr std::int32_t Less = 52;
inline constexpr std::int32_t Greater = 53;
inline constexpr std::int32_t LessOrEqual = 54;
inline constexpr std::int32_t GreaterOrEqual = 55;
inline constexpr std::int32_t On = 57;
inline constexpr std::int32_t Thru = 58;
inline constexpr std::int32_t From = 59;
inline constexpr std::int32_t Power = 60;
inline constexpr std::int32_t Times = 61;
inline constexpr std::int32_t Divide = 62;
inline constexpr std::int32_t WholeDivide = 63;
inline constexpr std::int32_t Mod = 64;
inline constexpr std::int32_t Plus = 65;
inline constexpr std::int32_t Minus = 66;
inline constexpr std::int32_t Not = 70;
inline constexpr std::int32_t And = 71;
inline constexpr std::int32_t Or = 72;
inline constexpr std::int32_t Xor = 73;
inline constexpr std::int32_t Join = 74;
inline constexpr std::int32_t Comma = 75;

inline constexpr std::int32_t EndOfStatement = 100;  // 100 + line
}  // namespace AutoBetTokenKind

// The operands of the records above, by the record kind they belong to. Each set is
// a namespace of plain integers, as the kinds are: code compares them by value and
// by range, and the phrase table spells the same numbers in its token texts.

// Player records (P n): a seat 1..8, or a role of the hand, resolved when read.
namespace AutoBetRole {
inline constexpr std::int32_t NoPlayer = 0;  // inserted by the compiler
inline constexpr std::int32_t FirstSeat = 1;
inline constexpr std::int32_t LastSeat = 8;
inline constexpr std::int32_t Shooter = 10;
inline constexpr std::int32_t LastShooter = 11;
inline constexpr std::int32_t OriginalShooter = 12;  // who began the hand
inline constexpr std::int32_t Bettor = 13;           // the current player
inline constexpr std::int32_t Autobettor = 14;       // the seat whose script runs
inline constexpr std::int32_t AllPlayers = 15;       // the table: seat 0 when read
}  // namespace AutoBetRole

// String records (S n) below zero: texts made when read, not kept in the string table.
namespace AutoBetText {
inline constexpr std::int32_t Date = -1;
inline constexpr std::int32_t Time = -2;
inline constexpr std::int32_t EnterValuePrompt = -10;   // "Please enter a value"
inline constexpr std::int32_t EnterStringPrompt = -11;  // "Please enter a string"
inline constexpr std::int32_t FromRoll = -15;
// -(SeatNameBase + seat): a seat's name, seats 1..8.
inline constexpr std::int32_t SeatNameBase = 900;
// -(code + CheckstackNameSeatStep * seat): check-stack name `code` (800..899) of a seat.
inline constexpr std::int32_t CheckstackNameSeatStep = 1000;
}  // namespace AutoBetText

// HandScope records (H n): the statistics period.
namespace AutoBetScope {
inline constexpr std::int32_t CurrentHand = 1;
inline constexpr std::int32_t LastHand = 2;
inline constexpr std::int32_t CurrentSession = 3;  // "all hands"
inline constexpr std::int32_t LastSession = 4;
inline constexpr std::int32_t AllSessions = 5;
}  // namespace AutoBetScope

// The statistics period (StatPeriod) of a script's period.
constexpr int StatPeriodOf(std::int32_t script_period) {
    return script_period - AutoBetScope::CurrentHand;
}

// QualifierX records (X n): which wagers of a bet, or the family of a roll event.
namespace AutoBetWager {
inline constexpr std::int32_t Tendered = 0;
inline constexpr std::int32_t Wager = 1;
inline constexpr std::int32_t Won = 2;
inline constexpr std::int32_t Lost = 3;
inline constexpr std::int32_t Net = 4;
inline constexpr std::int32_t NetPercent = 5;
inline constexpr std::int32_t Established = 6;  // 6..8: a point's family
inline constexpr std::int32_t Passed = 7;
inline constexpr std::int32_t Missed = 8;
inline constexpr std::int32_t Decided = 10;
inline constexpr std::int32_t InferredFamily = 0;  // a roll event's family from its number
inline constexpr std::int32_t Totals = 30;         // "11 basic numbers"
inline constexpr std::int32_t Combinations = 31;   // "21 combo"
inline constexpr std::int32_t Permutations = 32;   // "36 combo"
inline constexpr std::int32_t Die1Faces = 33;
inline constexpr std::int32_t Die2Faces = 34;
}  // namespace AutoBetWager

// QualifierY records (Y n): which figure of a bet. A bet's reader takes n - 20, so the
// figures 21..32 are its record, 33..44 the table as it stands.
namespace AutoBetFigure {
inline constexpr std::int32_t Total = 0;
inline constexpr std::int32_t Natural = 14;
inline constexpr std::int32_t Points = 15;
inline constexpr std::int32_t FirstOfBet = 20;  // the reader's base: figure = n - 20
inline constexpr std::int32_t Count = 21;       // "total #"
inline constexpr std::int32_t Amount = 22;      // "total $"
inline constexpr std::int32_t High = 23;
inline constexpr std::int32_t Low = 24;
inline constexpr std::int32_t AverageAmount = 25;
inline constexpr std::int32_t Last = 26;
inline constexpr std::int32_t RollsSinceLast = 27;
inline constexpr std::int32_t LastRollCount = 28;
inline constexpr std::int32_t LastRoll = 29;
inline constexpr std::int32_t CountPerHour = 30;
inline constexpr std::int32_t AmountPerHour = 31;
inline constexpr std::int32_t ExpectedValue = 32;
inline constexpr std::int32_t CurrentCount = 33;
inline constexpr std::int32_t Current = 34;
inline constexpr std::int32_t PriorRollCount = 35;
inline constexpr std::int32_t Prior = 36;
inline constexpr std::int32_t Working = 37;
inline constexpr std::int32_t CalledOn = 38;
inline constexpr std::int32_t CalledOff = 39;
inline constexpr std::int32_t Vig = 40;
inline constexpr std::int32_t PayoffRatio = 41;
inline constexpr std::int32_t PayoffNumerator = 42;
inline constexpr std::int32_t PayoffDenominator = 43;
inline constexpr std::int32_t WorkOnComeOut = 44;
}  // namespace AutoBetFigure

// Action records (A n).
namespace AutoBetAction {
inline constexpr std::int32_t StartNewSession = 100;
inline constexpr std::int32_t StartNewSessionKeepChecks = 101;    // (preserve css)
inline constexpr std::int32_t StartNewSessionKeepRollFile = 102;  // (preserve dice roll file)
inline constexpr std::int32_t StartNewSessionKeepBoth = 103;
inline constexpr std::int32_t DeactivateProbabilityFile = 114;
inline constexpr std::int32_t StopAutoRoll = 115;  // "stop autoroll/hyperdrive"
inline constexpr std::int32_t ShowSteps = 116;
inline constexpr std::int32_t PassTheDice = 118;
inline constexpr std::int32_t DeactivateRollFile = 119;
inline constexpr std::int32_t SeedRng = 130;
inline constexpr std::int32_t ShowMessage = 210;
inline constexpr std::int32_t AskYesNo = 211;
inline constexpr std::int32_t PlaySound = 212;
inline constexpr std::int32_t ActivateProbabilityFile = 213;
inline constexpr std::int32_t OpenAppendOutput = 220;
inline constexpr std::int32_t OpenClearOutput = 221;
inline constexpr std::int32_t OutputToFile = 223;
inline constexpr std::int32_t AtmDeposit = 225;
inline constexpr std::int32_t AtmWithdraw = 226;
inline constexpr std::int32_t SeedRngWith = 230;
inline constexpr std::int32_t Swap = 300;
inline constexpr std::int32_t PlayRollFile = 310;
// The bet actions 450..499, carried out by the reduction.
inline constexpr std::int32_t FirstBetAction = 450;
inline constexpr std::int32_t BuyPlaceBet = 450;
inline constexpr std::int32_t CallOff = 451;
inline constexpr std::int32_t CallOn = 452;
inline constexpr std::int32_t RemoveOnOffButton = 453;
inline constexpr std::int32_t RemoveBuyButton = 454;
inline constexpr std::int32_t Clear = 460;
inline constexpr std::int32_t Bet = 481;
inline constexpr std::int32_t Multiply = 482;
inline constexpr std::int32_t DivideBy = 483;
inline constexpr std::int32_t Add = 484;
inline constexpr std::int32_t Subtract = 485;
inline constexpr std::int32_t RoundToNearest = 487;
inline constexpr std::int32_t RoundDown = 488;
inline constexpr std::int32_t RoundUp = 489;
inline constexpr std::int32_t LastBetAction = 499;
}  // namespace AutoBetAction

// Function records (F n). 1..11 take a number and name one bet of their family.
namespace AutoBetFunction {
inline constexpr std::int32_t Lay = 1;
inline constexpr std::int32_t DontCome = 2;
inline constexpr std::int32_t DontComeOdds = 3;
inline constexpr std::int32_t Come = 4;
inline constexpr std::int32_t ComeOdds = 5;
inline constexpr std::int32_t Place = 6;
inline constexpr std::int32_t Buy = 7;
inline constexpr std::int32_t Big = 8;
inline constexpr std::int32_t Hardway = 9;
inline constexpr std::int32_t Hop = 10;
inline constexpr std::int32_t Repeater = 11;
inline constexpr std::int32_t LastBetFunction = 11;
inline constexpr std::int32_t Checkstack = 21;
inline constexpr std::int32_t AverageBankroll = 22;
inline constexpr std::int32_t FirstRollEvent = 25;  // 25..34: roll events, as 4501..4510
inline constexpr std::int32_t LastRollEvent = 34;
inline constexpr std::int32_t FirstComeOut = 40;  // 40..45: come-out figures, as 2600..2605
inline constexpr std::int32_t LastComeOut = 45;
inline constexpr std::int32_t PointCount = 46;    // "# of points", as 4606
inline constexpr std::int32_t PointPercent = 47;  // "% of points", as 4607
inline constexpr std::int32_t Player = 50;
inline constexpr std::int32_t Sqr = 100;
inline constexpr std::int32_t Int = 101;
inline constexpr std::int32_t Abs = 102;
inline constexpr std::int32_t Asc = 104;
inline constexpr std::int32_t Val = 117;
inline constexpr std::int32_t Len = 118;
inline constexpr std::int32_t Input = 125;
inline constexpr std::int32_t Highest = 126;  // 126..133: the list functions
inline constexpr std::int32_t Lowest = 127;
inline constexpr std::int32_t Average = 128;
inline constexpr std::int32_t StdDev = 129;
inline constexpr std::int32_t Sum = 130;
inline constexpr std::int32_t Count = 131;
inline constexpr std::int32_t HighestText = 132;
inline constexpr std::int32_t LowestText = 133;
inline constexpr std::int32_t Pvalue = 137;
inline constexpr std::int32_t Round = 139;
inline constexpr std::int32_t Sister = 141;
inline constexpr std::int32_t Die = 190;
inline constexpr std::int32_t OddsAllowedFactor = 191;
inline constexpr std::int32_t Instr = 203;
inline constexpr std::int32_t CheckstackName = 800;
inline constexpr std::int32_t Left = 801;
inline constexpr std::int32_t Right = 802;
inline constexpr std::int32_t RemoveLeft = 803;
inline constexpr std::int32_t RemoveRight = 804;
inline constexpr std::int32_t Mid = 805;
inline constexpr std::int32_t RemoveMid = 806;
inline constexpr std::int32_t Insert = 809;
inline constexpr std::int32_t Str = 810;
inline constexpr std::int32_t Chr = 811;
inline constexpr std::int32_t Space = 812;
inline constexpr std::int32_t String = 813;
inline constexpr std::int32_t InputText = 825;
inline constexpr std::int32_t PlayerName = 850;
}  // namespace AutoBetFunction

// Variable records (V n); the ranges decide how many qualifiers follow (TokenClass).
namespace AutoBetVariable {
inline constexpr std::int32_t FirstBet = 1;  // 1..107: the bet kinds
inline constexpr std::int32_t LastBet = 107;
inline constexpr std::int32_t FirstCheckstack = 200;  // 200..299: check stacks 0..99
inline constexpr std::int32_t LastCheckstack = 299;
inline constexpr std::int32_t Unphrased603 = 603;  // settable; no phrase reaches it
inline constexpr std::int32_t AvailableBankroll = 651;
inline constexpr std::int32_t LastAvailableBankroll = 655;
inline constexpr std::int32_t AutoHandleWinning = 670;
inline constexpr std::int32_t AutoHandleLosing = 671;
inline constexpr std::int32_t AutoTakeFullOdds = 700;
inline constexpr std::int32_t AutoLayFullOdds = 701;
inline constexpr std::int32_t AutoDownPlaceBets = 702;
inline constexpr std::int32_t AutoPassDice = 703;
inline constexpr std::int32_t Unphrased704 = 704;  // settable; no phrase reaches it
inline constexpr std::int32_t ScriptActive = 710;
inline constexpr std::int32_t FirstCheckstackName = 800;  // 800..899: their names
inline constexpr std::int32_t LastCheckstackName = 899;
inline constexpr std::int32_t Checkstacks = 980;      // "css": the 100 stacks
inline constexpr std::int32_t CheckstackNames = 990;  // "csns": their 100 names
inline constexpr std::int32_t LastOfNames = 999;      // 800..999 are all settable
inline constexpr std::int32_t Comps = 1100;
inline constexpr std::int32_t SimulatedHours = 1200;
inline constexpr std::int32_t BeginningBankroll = 1300;
inline constexpr std::int32_t Bankroll = 1301;
inline constexpr std::int32_t HighBankroll = 1302;
inline constexpr std::int32_t LowBankroll = 1303;
inline constexpr std::int32_t AverageBankroll = 1304;  // number of rolls, then the player
inline constexpr std::int32_t Hands = 1500;
inline constexpr std::int32_t MostRollsInHand = 1501;
inline constexpr std::int32_t AverageRollsPerHand = 1502;
inline constexpr std::int32_t MostComeOutRollsInHand = 1503;
inline constexpr std::int32_t AverageComeOutRollsPerHand = 1504;
inline constexpr std::int32_t MostPassesInHand = 1505;
inline constexpr std::int32_t AveragePassesPerHand = 1506;
inline constexpr std::int32_t MostMissesInHand = 1507;
inline constexpr std::int32_t AverageMissesPerHand = 1508;
inline constexpr std::int32_t LastPlayer = 1999;  // 108..1999: a player's money, settings, figures
inline constexpr std::int32_t ComeOutRollCount = 2600;
inline constexpr std::int32_t ComeOutRollPercent = 2601;
inline constexpr std::int32_t PassCount = 2602;
inline constexpr std::int32_t PassPercent = 2603;
inline constexpr std::int32_t MissCount = 2604;
inline constexpr std::int32_t MissPercent = 2605;
inline constexpr std::int32_t FirstGroup = 4000;  // 4000..4100: groups of bets
inline constexpr std::int32_t LayBets = 4000;
inline constexpr std::int32_t InsideLayBets = 4001;
inline constexpr std::int32_t OutsideLayBets = 4002;
inline constexpr std::int32_t DontComeBets = 4010;
inline constexpr std::int32_t InsideDontComeBets = 4011;
inline constexpr std::int32_t OutsideDontComeBets = 4012;
inline constexpr std::int32_t DontComeOddsBets = 4020;
inline constexpr std::int32_t InsideDontComeOddsBets = 4021;
inline constexpr std::int32_t OutsideDontComeOddsBets = 4022;
inline constexpr std::int32_t ComeBets = 4030;
inline constexpr std::int32_t InsideComeBets = 4031;
inline constexpr std::int32_t OutsideComeBets = 4032;
inline constexpr std::int32_t ComeOddsBets = 4040;
inline constexpr std::int32_t InsideComeOddsBets = 4041;
inline constexpr std::int32_t OutsideComeOddsBets = 4042;
inline constexpr std::int32_t PlaceBets = 4050;
inline constexpr std::int32_t InsidePlaceBets = 4051;
inline constexpr std::int32_t OutsidePlaceBets = 4052;
inline constexpr std::int32_t BuyBets = 4060;
inline constexpr std::int32_t InsideBuyBets = 4061;
inline constexpr std::int32_t OutsideBuyBets = 4062;
inline constexpr std::int32_t BigBets = 4070;
inline constexpr std::int32_t HardwayBets = 4071;
inline constexpr std::int32_t HopBets = 4072;
inline constexpr std::int32_t RepeaterBets = 4073;
inline constexpr std::int32_t AllBets = 4100;
inline constexpr std::int32_t RollEventPercentProbable = 4501;
inline constexpr std::int32_t RollEventCountProbable = 4502;
inline constexpr std::int32_t RollEventPercent = 4503;
inline constexpr std::int32_t RollEventCount = 4504;
inline constexpr std::int32_t RollsSinceEvent = 4505;
inline constexpr std::int32_t RollEventPercentTrue = 4506;
inline constexpr std::int32_t RollEventCountTrue = 4507;
inline constexpr std::int32_t RollEventCountSkew = 4508;
inline constexpr std::int32_t RollEventPercentSkew = 4509;
inline constexpr std::int32_t ChiSquare = 4510;
inline constexpr std::int32_t Pvalue = 4511;
inline constexpr std::int32_t DegreesOfFreedom = 4512;
inline constexpr std::int32_t PointCount = 4606;
inline constexpr std::int32_t PointPercent = 4607;
inline constexpr std::int32_t FirstGame = 5000;  // 5000..: the game's own, no qualifiers
inline constexpr std::int32_t InitializingScript = 5000;
inline constexpr std::int32_t BeginningNewSession = 5001;
inline constexpr std::int32_t BeginningNewHand = 5002;
inline constexpr std::int32_t RollFileEndReached = 5005;
inline constexpr std::int32_t RollFileNextRoll = 5006;
inline constexpr std::int32_t RollFileLength = 5007;
inline constexpr std::int32_t Shooter = 5200;
inline constexpr std::int32_t LastShooter = 5201;
inline constexpr std::int32_t OriginalShooter = 5202;
inline constexpr std::int32_t Bettor = 5203;
inline constexpr std::int32_t Autobettor = 5204;
inline constexpr std::int32_t SelectedCheck = 5210;
inline constexpr std::int32_t Online = 5211;
inline constexpr std::int32_t ShooterPasses = 5300;
inline constexpr std::int32_t ShooterMisses = 5301;
inline constexpr std::int32_t Point = 5500;
inline constexpr std::int32_t LastPoint = 5501;
inline constexpr std::int32_t RollPoint = 5502;
inline constexpr std::int32_t DiceTotal = 5510;
inline constexpr std::int32_t DiceCombo = 5511;
inline constexpr std::int32_t Die1 = 5512;
inline constexpr std::int32_t Die2 = 5513;
inline constexpr std::int32_t DicePermutation = 5514;
inline constexpr std::int32_t RollsPerHour = 5603;
inline constexpr std::int32_t MinimumBet = 5610;
inline constexpr std::int32_t MaximumBet = 5611;
inline constexpr std::int32_t OddsAllowedFactor4 = 5612;
inline constexpr std::int32_t OddsAllowedFactor5 = 5613;
inline constexpr std::int32_t OddsAllowedFactor6 = 5614;
inline constexpr std::int32_t OddsAllowedFactor8 = 5615;
inline constexpr std::int32_t OddsAllowedFactor9 = 5616;
inline constexpr std::int32_t OddsAllowedFactor10 = 5617;
inline constexpr std::int32_t BarNumber = 5630;
inline constexpr std::int32_t Seed = 5655;
inline constexpr std::int32_t Rng = 5672;
inline constexpr std::int32_t CompRate = 5691;
inline constexpr std::int32_t DateTime = 5693;
inline constexpr std::int32_t Date = 5694;
inline constexpr std::int32_t Time = 5695;
inline constexpr std::int32_t Timer = 5696;
inline constexpr std::int32_t Answer = 5697;
inline constexpr std::int32_t Rnd = 5698;
inline constexpr std::int32_t NextRollComeOut = 5704;
inline constexpr std::int32_t NextRollNotComeOut = 5705;
inline constexpr std::int32_t LastRollComeOut = 5706;
inline constexpr std::int32_t LastRollNotComeOut = 5707;
inline constexpr std::int32_t SevenOut = 5708;
inline constexpr std::int32_t PointDecided = 5709;
inline constexpr std::int32_t PointEstablished = 5710;
inline constexpr std::int32_t PointNotEstablished = 5711;
inline constexpr std::int32_t LastGame = 9999;
}  // namespace AutoBetVariable

// The codes a statement that fails leaves in AutoBetErrorCode; their texts are the one
// table in autobet/runtime/messages.cpp. A refused argument of a function or a bet
// family reports the function's own code, so several errors share a function's number.
namespace AutoBetError {
inline constexpr std::int32_t None = 0;
inline constexpr std::int32_t LayOutOfLimits = 1;
inline constexpr std::int32_t DontComeOutOfLimits = 2;
inline constexpr std::int32_t DontComeOddsOutOfLimits = 3;
inline constexpr std::int32_t ComeOutOfLimits = 4;
inline constexpr std::int32_t ComeOddsOutOfLimits = 5;
inline constexpr std::int32_t PlaceOutOfLimits = 6;
inline constexpr std::int32_t BuyOutOfLimits = 7;
inline constexpr std::int32_t BigOutOfLimits = 8;
inline constexpr std::int32_t HardOutOfLimits = 9;
inline constexpr std::int32_t HopOutOfLimits = 10;
inline constexpr std::int32_t RepeaterOutOfLimits = 11;
inline constexpr std::int32_t NotAPlaceBet = 12;
inline constexpr std::int32_t NotABuyBet = 13;
inline constexpr std::int32_t CheckstackOutOfLimits = 21;
inline constexpr std::int32_t AverageRollsOutOfLimits = 22;
inline constexpr std::int32_t PlayerOutOfLimits = 50;
inline constexpr std::int32_t ThruPlayersDiffer = 51;
inline constexpr std::int32_t ThruScopesDiffer = 52;
inline constexpr std::int32_t ThruModifiersDiffer = 53;
inline constexpr std::int32_t NegativeSquareRoot = 100;
inline constexpr std::int32_t RoundOutOfLimits = 139;
inline constexpr std::int32_t SisterOutOfLimits = 141;
inline constexpr std::int32_t DieOutOfLimits = 190;
inline constexpr std::int32_t OddsFactorOutOfLimits = 191;
inline constexpr std::int32_t NoResolvedWagers = 300;
inline constexpr std::int32_t NoWins = 301;
inline constexpr std::int32_t NoLosses = 302;
inline constexpr std::int32_t CheckstackNameOutOfLimits = 800;
inline constexpr std::int32_t LeftOutOfLimits = 801;  // 801..813: a text function's
inline constexpr std::int32_t RightOutOfLimits = 802;
inline constexpr std::int32_t RemoveLeftOutOfLimits = 803;
inline constexpr std::int32_t RemoveRightOutOfLimits = 804;
inline constexpr std::int32_t MidOutOfLimits = 805;
inline constexpr std::int32_t RemoveMidOutOfLimits = 806;
inline constexpr std::int32_t InsertOutOfLimits = 809;
inline constexpr std::int32_t ChrOutOfLimits = 811;
inline constexpr std::int32_t SpaceOutOfLimits = 812;
inline constexpr std::int32_t StringOutOfLimits = 813;
inline constexpr std::int32_t PlayerNameOutOfLimits = 850;
inline constexpr std::int32_t NoPlayerThere = 851;
inline constexpr std::int32_t NotForOthers = 852;
inline constexpr std::int32_t NewSessionNotAllowed = 853;
inline constexpr std::int32_t ProbabilityFileNotAllowed = 854;
inline constexpr std::int32_t PassDiceNotAllowed = 855;
inline constexpr std::int32_t RollFileNotAllowed = 856;
inline constexpr std::int32_t OnlineClientAction = 857;
inline constexpr std::int32_t OnlineClientManual = 859;
inline constexpr std::int32_t AutoHandleWinningOutOfLimits = 860;
inline constexpr std::int32_t AutoHandleLosingOutOfLimits = 861;
inline constexpr std::int32_t BetAlwaysWorks = 862;
inline constexpr std::int32_t NotForOthersOnline = 864;
inline constexpr std::int32_t BankrollOnlyAtStart = 870;
inline constexpr std::int32_t RollsPerHourOutOfLimits = 900;
inline constexpr std::int32_t SeedOutOfLimits = 905;
inline constexpr std::int32_t RngUnavailable = 910;
inline constexpr std::int32_t RngOutOfLimits = 911;
inline constexpr std::int32_t CompRateOutOfLimits = 912;
inline constexpr std::int32_t OddsAllowedOutOfLimits = 914;
inline constexpr std::int32_t OddsRatioUnknown = 915;      // 915..917: ratio, numerator,
inline constexpr std::int32_t OddsNumeratorUnknown = 916;  // denominator, as the figures
inline constexpr std::int32_t OddsDenominatorUnknown = 917;
inline constexpr std::int32_t VariableRatio = 918;  // 918..920 likewise
inline constexpr std::int32_t VariableNumerator = 919;
inline constexpr std::int32_t VariableDenominator = 920;
inline constexpr std::int32_t MessagesOff = 990;
inline constexpr std::int32_t SoundsOff = 992;
inline constexpr std::int32_t ExtractingString = 998;
inline constexpr std::int32_t VigNotLayOrBuy = 1000;
inline constexpr std::int32_t TotalOutOfLimits = 1001;
inline constexpr std::int32_t PointsOutOfLimits = 1002;
inline constexpr std::int32_t RollFileNotOpen = 1003;
inline constexpr std::int32_t OutputFileNotOpen = 1004;
inline constexpr std::int32_t FileNotFound = 1005;
inline constexpr std::int32_t BadFileName = 1006;
inline constexpr std::int32_t NotARollFile = 1007;
inline constexpr std::int32_t NotAProbabilityFile = 1008;
inline constexpr std::int32_t PermutationOutOfLimits = 1009;
inline constexpr std::int32_t DieFaceOutOfLimits = 1010;
inline constexpr std::int32_t RollHistoryNotARollFile = 1011;
inline constexpr std::int32_t DivisionByZero = 9999;
inline constexpr std::int32_t Recorded = 10000;  // the fault is in LastError
}  // namespace AutoBetError

// One record of compiled code.
struct AutoBetInstruction {
    std::int32_t kind = 0;  // AutoBetTokenKind; read it before value
    double value = 0;       // the kind's operand: number, code, index or position
};

// One entry of a string table.
struct AutoBetStringEntry {
    std::string text;  // a literal as written (case kept), or a label's text
    double value = 0;  // 0 a literal; a label: position of its record in the code
};

// The joined program's records. Every change goes through the members below, each of
// which moves the generation on, so that what the run loop derives from the records (its
// statement index) sees at once that it is out of date; no record is writable in place.
class AutoBetProgramCode {
  public:
    using Records = std::vector<AutoBetInstruction>;

    AutoBetProgramCode() : records_(1) {}
    AutoBetProgramCode(const AutoBetProgramCode&) = delete;
    AutoBetProgramCode& operator=(const AutoBetProgramCode&) = delete;

    AutoBetProgramCode& operator=(Records records) {
        records_ = std::move(records);
        Changed();
        return *this;
    }
    AutoBetProgramCode& operator=(std::initializer_list<AutoBetInstruction> records) {
        records_.assign(records);
        Changed();
        return *this;
    }
    void assign(std::size_t count, const AutoBetInstruction& record) {
        records_.assign(count, record);
        Changed();
    }
    template <class Iterator>
    void insert(Records::const_iterator at, Iterator first, Iterator last) {
        records_.insert(at, first, last);
        Changed();
    }
    void Set(std::size_t position, const AutoBetInstruction& record) {
        records_.at(position) = record;
        Changed();
    }

    const AutoBetInstruction& operator[](std::size_t position) const { return records_[position]; }
    std::size_t size() const { return records_.size(); }
    const AutoBetInstruction* data() const { return records_.data(); }
    Records::const_iterator begin() const { return records_.begin(); }
    Records::const_iterator end() const { return records_.end(); }
    operator const Records&() const { return records_; }
    // Moves on with every change; never 0, so 0 can stand for "built from nothing".
    std::uint64_t generation() const { return generation_; }

  private:
    void Changed() { ++generation_; }
    Records records_;
    std::uint64_t generation_ = 1;
};

// --- the arrays (element 0 unused everywhere)
extern std::vector<AutoBetInstruction> ScriptCode;      // the script being compiled
extern std::vector<AutoBetStringEntry> ScriptStrings;   // its strings
extern AutoBetProgramCode AutoBetProgram;               // every active script, joined
extern std::vector<AutoBetStringEntry> ProgramStrings;  // their strings (+ run-time texts)
extern std::vector<std::int32_t> GosubStack;            // 0..20; element 0 holds the depth
// One statement's records at positions 1..StatementLength; position 0 stays kind 0.
extern std::vector<AutoBetInstruction> StatementBuffer;
extern std::int32_t StatementLength;
extern std::int32_t CompileLine;  // the source line the compiler is working on

// Empties every array above to element 0 alone (and GosubStack to 0..20).
void ResetCompiledCode();

// --- rules the compiler and the interpreter share, so the two cannot disagree

inline constexpr bool IsBoundary(std::int32_t kind) {
    return kind >= AutoBetTokenKind::EndOfStatement;
}
inline constexpr bool IsValueKind(std::int32_t kind) {
    return kind == AutoBetTokenKind::Number || kind == AutoBetTokenKind::String;
}
inline constexpr bool IsStatementKind(std::int32_t kind) {
    return kind >= AutoBetTokenKind::If && kind <= AutoBetTokenKind::LastStatement;
}
inline constexpr bool IsComparisonKind(std::int32_t kind) {
    return kind >= AutoBetTokenKind::Equal && kind <= AutoBetTokenKind::GreaterOrEqual;
}

// A value as a 32-bit integer: to the nearest, halves to the even neighbour; values
// beyond the range are held at its ends.
std::int32_t RoundToLongRounded(double value);
// Most values read this way (codes, positions, seats) are whole numbers in range, which
// are their own result; the others are rounded out of line.
inline std::int32_t RoundToLong(double value) {
    if (value >= -2147483648.0 && value <= 2147483647.0) {  // false for NaN
        const auto whole = static_cast<std::int32_t>(value);
        if (static_cast<double>(whole) == value) return whole;
    }
    return RoundToLongRounded(value);
}

// How many qualifier records follow a variable of `code` (its modifier class): 4 for
// the bets 1..107; 1 up to 999 (0 and negatives too); 2 for 1000..1999; 3 for
// 2000..2999; 4 for 3000..4999; 0 from 5000.
constexpr std::int32_t TokenClass(std::int32_t code) {
    if (code >= 1 && code <= 107) return 4;
    if (code <= 999) return 1;
    if (code <= AutoBetVariable::LastPlayer) return 2;
    if (code <= 2999) return 3;
    if (code <= 4999) return 4;
    return 0;
}

// Removes `count` records of StatementBuffer after position `after` (the records from
// after + count + 1 on move down); StatementLength and `close` fall by `count`. Both
// reductions (the compiler's check and the interpreter's evaluation) shift this way.
// Inline: the interpreter removes records several times in every statement it reduces.
inline void RemoveStatementRecords(std::int32_t after, std::int32_t count, std::int32_t& close) {
    if (count <= 0) return;
    AutoBetInstruction* records = StatementBuffer.data();
    for (std::int32_t i = after + 1; i + count <= StatementLength; ++i)
        records[i] = records[i + count];
    StatementLength -= count;
    close -= count;
}

// --- reading code

// A record as short text: a letter and the code ("V43", "L20", "P4", "S-15"), a
// number as itself ("2.5"), "T" for a target variable, "G" a target function,
// "B" a label, "E" a list end, "@line:column" a boundary, "START4" the script start.
std::string RecordText(const AutoBetInstruction& record);

// A listing of records 1..n, one statement per line: its position, then the texts of
// its records; strings and labels show their entry's text in quotes.
std::string DisassembleCode(const std::vector<AutoBetInstruction>& code,
                            const std::vector<AutoBetStringEntry>& strings);

namespace autobet {
// The line break of the compiler's and the interpreter's messages.
inline constexpr char kCR = '\r';
}  // namespace autobet

}  // namespace marlowen
