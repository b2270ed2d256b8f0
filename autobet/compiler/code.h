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
    if (code <= 1999) return 2;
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

}  // namespace marlowen
