/*
 * Supplies the word lists behind the editor's pickers and turns a chosen entry into the text to
 * insert. SyntaxListEntries builds a list afresh at each call from one of five local builders. An
 * entry is then tested by SyntaxEntryChoosable and cut down by SyntaxEntryLabel, and the label
 * goes through SyntaxArmingText. Entries carry their own marks: leading dashes make a separator,
 * leading blanks a heading in Modifiers, and "<" starts a default marker there. Changing an
 * entry's spelling can therefore change how it is treated.
 */
#include "autobet/editor/syntax_lists.h"

#include "game/bet_kinds.h"

namespace marlowen {

namespace {

// n must be at least 3, or SyntaxEntryChoosable would not take the line for a separator.
std::string Separator(std::size_t n) {
    return std::string(n, '-');
}

// A bet's name as the table names it.
std::string KindName(int kind) {
    // A text in BetName wins; an empty one falls back to the name from KindInfo. The index is not
    // checked; callers here pass 57 to 62 and 64 to 80.
    return BetName[kind].empty() ? std::string(KindInfo(kind).name) : BetName[kind];
}

void Add(std::vector<std::string>& list, std::initializer_list<const char*> entries) {
    for (const char* e : entries) list.emplace_back(e);
}

// "Lay bets ", "Inside Lay bets ", "Outside Lay bets ", Lay4 .. Lay10, "Lay( ) ".
void AddPointFamily(std::vector<std::string>& list, const std::string& word) {
    list.push_back(word + " bets ");
    list.push_back("Inside " + word + " bets ");
    list.push_back("Outside " + word + " bets ");
    // 7 is left out because it is never a point. With the three lines above and the one below,
    // each word yields ten entries.
    for (int n : {4, 5, 6, 8, 9, 10}) list.push_back(word + std::to_string(n) + " ");
    list.push_back(word + "( ) ");
}

std::vector<std::string> Logic() {
    std::vector<std::string> l;
    // The last two are whole blocks. SyntaxArmingText compares their exact text, so a change here
    // has to be made there too.
    Add(l, {"If ", "Then ", "Else ", "ElseIf ", "EndIf ", "If/Then/EndIf", "If/Then/Else/EndIf"});
    l.push_back(Separator(47));
    Add(l, {"And ", "Or ", "Xor ", "Not "});
    l.push_back(Separator(47));
    Add(l, {"Do ", "Loop ", "ExitDo ", "GoTo ", "GoSub ", "Return "});
    return l;
}

std::vector<std::string> Variables() {
    std::vector<std::string> l;
    const std::string sep = Separator(61);
    Add(l,
        {"Initializing script ", "Beginning new session ", "Beginning new hand ", "New shooter"});
    l.push_back(sep);
    Add(l, {"Dice total ", "Dice combo ", "Die1 ", "Die2 ", "Die( ) ",
            "Next roll is a comeout roll ", "Next roll is NOT a comeout roll ",
            "Last roll was a comeout roll ", "Last roll was NOT a comeout roll ", "Rolls per hour ",
            "# of rolls ", "# of rolls since last", "# of rolls probable ", "% of rolls ",
            "% of rolls probable ", "Chisquare ", "Pvalue "});
    l.push_back(sep);
    Add(l, {"Point ", "Last Point ", "A point is established ", "A point is NOT established ",
            "A point is established on X ", "A point is NOT established on X ",
            "A point is decided ", "A point is decided FOR X ", "A point is decided AGAINST X ",
            "A point is decided FOR or AGAINST X ", "Shooter passes ", "Shooter misses ",
            "Seven out ", "# of seven outs "});
    l.push_back(sep);
    Add(l, {"# of hands ", "# of hands completed ", "Most rolls in a hand ", "Avg rolls per hand ",
            "Most comeout rolls in a hand ", "Avg comeout rolls per hand ",
            "Most passes in a hand ", "Avg passes per hand ", "Most misses in a hand ",
            "Avg misses per hand ", "# of comeout rolls ", "# of passes ", "# of misses ",
            "# of points ", "% of comeout rolls ", "% of passes ", "% of misses ", "% of points "});
    l.push_back(sep);
    Add(l, {"Bankroll ", "High bankroll ", "Low bankroll ", "Average bankroll( ) ",
            "Available bankroll ", "Beginning bankroll "});
    l.push_back(sep);
    Add(l, {"Online ", "Script active ", "Rnd ", "Date$ ", "Time$ ", "Timer ", "Simulated hours ",
            "Answer ", "Comps ", "Comp rate ", "RNG ", "Seed ", "Minimum bet ", "Maximum bet ",
            "Odds allowed factorX ", "Odds allowed factor( ) ", "Bar "});
    l.push_back(sep);
    Add(l, {"AutoHandle Winning Bets ", "AutoHandle Losing Bets ", "AutoTake Full Odds ",
            "AutoLay Full Odds ", "AutoDown Place Bets ", "AutoPass the Dice "});
    l.push_back(sep);
    Add(l,
        {"Dice roll file next roll # ", "Dice roll file length ", "Dice roll file end reached "});
    l.push_back(sep);
    Add(l, {"Selected check ", "CheckStackX ", "CheckStack( ) ", "CSX ", "CS( ) ",
            "CheckStackNameX ", "CheckStackName( ) ", "CSNX ", "CSN( ) "});
    l.push_back(sep);
    l.emplace_back("Bets ");
    // The separator goes in front of each family, so the group after the loop has to start with
    // one of its own.
    for (const char* family :
         {"Lay", "DontCome", "DontComeOdds", "Come", "ComeOdds", "Place", "Buy"}) {
        l.push_back(sep);
        AddPointFamily(l, family);
    }
    l.push_back(sep);
    Add(l, {"PassLine ", "PassLineOdds ", "Come ", "DontPass ", "DontPassOdds ", "DontCome ",
            "Field ", "LeftField ", "CenterField ", "RightField "});
    l.push_back(sep);
    Add(l, {"Big bets ", "Big6 ", "Big8 ", "Big( ) "});
    l.push_back(sep);
    l.emplace_back("Hardway bets ");
    for (int n : {4, 6, 8, 10}) l.push_back("Hard" + std::to_string(n) + " ");
    l.emplace_back("Hard( ) ");
    l.push_back(sep);
    // These names come from KindName, so they follow BetName at the time of the call, unlike the
    // fixed texts around them.
    for (int kind = 57; kind <= 62; ++kind) l.push_back(KindName(kind) + " ");
    Add(l, {"CandE ", "Horn ", "World ", "Over7 ", "Under7 ", "AllSmall", "AllTall", "MakeAll",
            "4RollsNo7", "Point7", "7Point7", "Midway ", "Fire ", "HotRoller ", "Sharpshooter ",
            "RideTheLine "});
    l.push_back(sep);
    l.emplace_back("Repeater bets ");
    // The totals of two dice, without 7.
    for (int n : {2, 3, 4, 5, 6, 8, 9, 10, 11, 12})
        l.push_back("Repeater" + std::to_string(n) + " ");
    l.emplace_back("Repeater( ) ");
    l.push_back(sep);
    l.emplace_back("Hop bets ");
    for (int kind = 64; kind <= 80; ++kind) {
        const std::string name = KindName(kind);
        // Keeps the last two characters of the name: one ending in "34" gives "Hop34". The length
        // test matters because size() is unsigned; for a one-character name size() - 2 would wrap
        // round and substr would throw, so a shorter name is used whole.
        l.push_back("Hop" + (name.size() >= 2 ? name.substr(name.size() - 2) : name));
    }
    l.emplace_back("Hop( ) ");
    return l;
}

// Entries repeat between sections: "total <def> " stands under Hands, Points and Rolls. An entry's
// text alone therefore does not tell which section it came from; its position does.
std::vector<std::string> Modifiers() {
    std::vector<std::string> l;
    const std::string sep = Separator(46);
    Add(l, {"playerX ", "player( ) ", "player name( ) ", "autobettor <def> ", "bettor ", "shooter ",
            "last shooter ", "original shooter "});
    l.push_back(sep);
    Add(l, {"current hand ", "last hand ", "current session <def> ", "last session ",
            "all sessions "});
    l.push_back(sep);
    // Headings need at least three leading blanks, or SyntaxEntryChoosable would let them be
    // chosen.
    l.emplace_back("        Bets");
    l.push_back(sep);
    Add(l, {"current # ", "current $ <def> ", "prior roll # ", "prior roll $ ", "total # ",
            "total $ ", "high $ ", "low $ ", "avg $ ", "last $ ", "# rolls since last ",
            "last roll # ", "last roll $ <def> ", "avg # / hr ", "avg $ / hr "});
    l.push_back(sep);
    Add(l, {"wagers <def> ", "wins ", "losses ", "net ", "net % "});
    l.push_back(sep);
    Add(l, {"resolves ", "autowork on comeout roll ", "working ", "called on ", "called off ",
            "vig ", "payoff ratio", "payoff numerator", "payoff denominator"});
    l.push_back(sep);
    l.emplace_back("        Hands");
    l.push_back(sep);
    Add(l, {"2 thru 12 ", "total <def> ", "naturals ", "points "});
    l.push_back(sep);
    l.emplace_back("        Points");
    l.push_back(sep);
    Add(l, {"established <def> ", "passed ", "missed "});
    l.push_back(sep);
    Add(l, {"4,5,6,8,9,10 ", "total <def> "});
    l.push_back(sep);
    l.emplace_back("        Rolls");
    l.push_back(sep);
    Add(l, {"11 dice totals <def> ", "21 combinations ", "36 combinations ", "Die1 faces ",
            "Die2 faces "});
    l.push_back(sep);
    Add(l, {"2 thru 12 ", "1.1 thru 6.6 ", "DieX faceX ", "total <def> "});
    return l;
}

// Names ending in $ follow the separator. The signs between the parentheses are part of the entry
// and reach the armed text unchanged.
std::vector<std::string> Functions() {
    std::vector<std::string> l;
    Add(l, {"Highest( ) ", "Lowest( ) ", "Average( ) ", "Sum( ) ", "Count( ) ", "StdDev( ) ",
            "Round(#,#,#) ", "Sister(#) ", "Pvalue(#,#) ", "Abs(#) ", "Int(#) ", "Sqr(#) ",
            "Asc(s) ", "Val(s) ", "Len(s) ", "Instr(#,ss,sf) ", "Input( ) "});
    l.push_back(Separator(47));
    Add(l, {"Highest$( ) ", "Lowest$( ) ", "Input$( ) ", "Chr$(#) ", "Str$(#) ", "String$(#,s) ",
            "Space$(#) ", "Left$(s,#) ", "Right$(s,#) ", "Mid$(s,#s,#c) ", "Insert$(ss,#,si) ",
            "RemoveLeft$(s,#) ", "RemoveRight$(s,#) ", "RemoveMid$(s,#s,#c) "});
    return l;
}

// X, Y and the sample file names are plain text here: no function below replaces them, and they
// are armed as they stand.
std::vector<std::string> Actions() {
    std::vector<std::string> l;
    const std::string sep = Separator(61);
    Add(l, {"Bet X on Y ", "Add X to Y ", "Subtract X from Y ", "Multiply by X on Y ",
            "Divide by X on Y ", "Name CheckStackX as Y", "Clear X ", "Remove X ", "Take down X ",
            "Swap X,Y ", "Round up to the nearest X on Y ", "Round down to the nearest X on Y ",
            "Round to the nearest X on Y ", "Buy the Place bet on X ", "Remove BUY button from X ",
            "Call OFF X ", "Call ON X ", "Remove ON/OFF button from X "});
    l.push_back(sep);
    Add(l, {"Yes/No question X ", "Show message X ", "Stop AutoRolling/HyperDrive ",
            "Pass the dice ", "Play sound \"filename.wav\" ", "Show steps "});
    l.push_back(sep);
    Add(l, {"Activate probability file \"filename.prb\" ", "Deactivate probability file "});
    l.push_back(sep);
    Add(l,
        {"Playback dice roll file \"filename.rol\" from roll # X ", "Deactivate dice roll file "});
    l.push_back(sep);
    Add(l, {"ATM withdraw X ", "ATM deposit X "});
    l.push_back(sep);
    Add(l, {"Select RNG X ", "Seed RNG ", "Seed RNG with X "});
    l.push_back(sep);
    Add(l, {"Open/clear file for output \"filename.txt\" ",
            "Open/append file for output \"filename.txt\" ", "Output to file X "});
    l.push_back(sep);
    Add(l, {"Start new session ", "Start new session(preserve checkstacks) ",
            "Start new session(preserve dice roll file) ",
            "Start new session(preserve checkstacks, dice roll file) "});
    return l;
}

}  // namespace

// The caller gets its own copy. Calling again is the way to pick up changed bet names in
// Variables.
std::vector<std::string> SyntaxListEntries(SyntaxList list) {
    switch (list) {
        case SyntaxList::Logic:
            return Logic();
        case SyntaxList::Variables:
            return Variables();
        case SyntaxList::Modifiers:
            return Modifiers();
        case SyntaxList::Functions:
            return Functions();
        case SyntaxList::Actions:
            return Actions();
    }
    // Reached only when list holds a value outside the enum; the result is then an empty list.
    // With no default above, a compiler can warn about an enumerator left out.
    return {};
}

bool SyntaxEntryChoosable(SyntaxList list, const std::string& entry) {
    // rfind with position 0 tests only the start of the text, so dashes further on do not matter.
    if (entry.rfind("---", 0) == 0) return false;
    // In the other lists an entry with leading blanks stays choosable, and so does an empty entry
    // in any list.
    if (list == SyntaxList::Modifiers && entry.rfind("   ", 0) == 0) return false;
    return true;
}

std::string SyntaxEntryLabel(SyntaxList list, const std::string& entry) {
    if (list == SyntaxList::Modifiers) {
        // "autobettor <def> " has "<" at index 11, so the label is "autobettor " with its trailing
        // blank. Without "<" the entry is returned whole.
        const std::size_t lt = entry.find('<');
        if (lt != std::string::npos) return entry.substr(0, lt);
    }
    return entry;
}

// Expects the label from SyntaxEntryLabel, not the raw entry: in Modifiers the default marker
// would otherwise end up in the result.
std::string SyntaxArmingText(SyntaxList list, const std::string& label) {
    if (list == SyntaxList::Logic) {
        // Gives five lines; those between the keywords hold a single blank, as the place for the
        // condition and the statements. The Else block has seven.
        if (label == "If/Then/EndIf") return "If\r\n \r\nThen\r\n \r\nEndIf\r\n";
        if (label == "If/Then/Else/EndIf") return "If\r\n \r\nThen\r\n \r\nElse\r\n \r\nEndIf\r\n";
    }
    return label;
}

}  // namespace marlowen
