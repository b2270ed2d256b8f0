/*
 * Builds the lines of the bet list, tying each label to a bet kind and, in the small tables, an
 * entry number. One running index r walks the array from row 1, and every section starts where the
 * one before left it. Up to row 43 the kind equals the row; after that skipped kinds push the two
 * apart, and the small tables follow out of kind order, ahead of the repeaters.
 */
#include "config/payoff_rows.h"

#include "game/bet_kinds.h"

namespace marlowen {

namespace {

constexpr const char* kEntryIndent = "      ";
constexpr int kPoints[] = {4, 5, 6, 8, 9, 10};

// Leaves r count + 1 rows further on. With r = 84 and count 2 the title lands on 84, the entries
// on 85 and 86, and r ends at 87.
void Entries(PayoffRowTable& rows, int& r, std::int32_t kind, int count,
             std::string (*label)(int n)) {
    PayoffRowAt(rows, r++) = {BetName[kind], kind, 0};
    for (int n = 1; n <= count; ++n) PayoffRowAt(rows, r++) = {kEntryIndent + label(n), kind, n};
}

std::string Plural(int count, const char* one, const char* many) {
    return std::to_string(count) + (count == 1 ? one : many);
}

}  // namespace

bool IsSmallPayoffTable(std::int32_t kind) {
    return kind == 92 || kind == 81 || kind == 95 || kind == 96 || kind == 97 || kind == 94;
}

PayoffRowTable MakePayoffRows() {
    PayoffRowTable rows;
    int r = 1;
    for (int k = 1; k <= 6; ++k) PayoffRowAt(rows, r++) = {BetName[k], k, 0};
    for (int i = 0; i < 6; ++i, ++r)
        PayoffRowAt(rows, r) = {"DP/DC " + std::to_string(kPoints[i]), r, 0};
    for (int i = 0; i < 6; ++i, ++r)
        PayoffRowAt(rows, r) = {"DP/DC " + std::to_string(kPoints[i]) + " Odds", r, 0};
    for (int i = 0; i < 6; ++i, ++r)
        PayoffRowAt(rows, r) = {"Pass/Come " + std::to_string(kPoints[i]), r, 0};
    for (int i = 0; i < 6; ++i, ++r)
        PayoffRowAt(rows, r) = {"Pass/Come " + std::to_string(kPoints[i]) + " Odds", r, 0};
    for (; r <= 42; ++r) PayoffRowAt(rows, r) = {BetName[r], r, 0};
    PayoffRowAt(rows, r++) = {"Passline/Come (c.o.)", 43, 0};
    PayoffRowAt(rows, r++) = {"Don't Pass/Come (c.o.)", 46, 0};
    // r is 45 here, so these rows take kinds 50 and 51; the next loop starts at 47 with kind 53,
    // leaving out 52. Each larger offset below skips one more kind.
    for (; r <= 46; ++r) PayoffRowAt(rows, r) = {BetName[r + 5], r + 5, 0};
    for (; r <= 56; ++r) PayoffRowAt(rows, r) = {BetName[r + 6], r + 6, 0};
    for (; r <= 73; ++r) PayoffRowAt(rows, r) = {BetName[r + 7], r + 7, 0};
    for (; r <= 78; ++r) PayoffRowAt(rows, r) = {BetName[r + 8], r + 8, 0};
    for (; r <= 82; ++r) PayoffRowAt(rows, r) = {BetName[r + 9], r + 9, 0};
    PayoffRowAt(rows, r++) = {BetName[93], 93, 0};
    Entries(rows, r, 92, 2, [](int n) { return std::string(n == 1 ? "Comeout 7" : "Point 7"); });
    Entries(rows, r, 81, 5, [](int n) {
        static const char* names[] = {"Hard 6", "Easy 6", "7", "Easy 8", "Hard 8"};
        return std::string(names[n - 1]);
    });
    Entries(rows, r, 95, 7, [](int n) { return Plural(n - 1, " point number", " point numbers"); });
    Entries(rows, r, 96, 11, [](int n) {
        return n == 11 ? std::string("10+ points") : Plural(n - 1, " point", " points");
    });
    Entries(rows, r, 97, 12, [](int n) {
        return n == 12 ? std::string("11+ passes") : Plural(n - 1, " pass", " passes");
    });
    Entries(rows, r, 94, 7, [](int n) { return Plural(n - 1, " point", " points"); });
    static const int kRepeaters[] = {2, 3, 4, 5, 6, 8, 9, 10, 11, 12};
    // r enters at 134 and the last repeater fills row 143, so any row added or dropped above must
    // be matched in kPayoffRowCount.
    for (int i = 0; i < 10; ++i, ++r)
        PayoffRowAt(rows, r) = {"Repeater " + std::to_string(kRepeaters[i]), 98 + i, 0};
    return rows;
}

}  // namespace marlowen
