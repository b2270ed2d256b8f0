// The 394 replacement pairs of the old wording, in their order, and how one pair is
// applied to a line. The order is part of the meaning: later pairs see what earlier
// ones wrote. Placeholders ("w**n", "r*ll") keep a later pair from undoing an earlier
// one until the pair that restores them; markers ("*1 " to "*6 ", "= dice total",
// "Highest(", "Die") are finished by the context rules.
#include <algorithm>
#include <cctype>

#include "autobet/store/legacy.h"
#include "base/helpers.h"

namespace marlowen {
namespace {

// clang-format off
constexpr WordingPair kPairs[kWordingPairs] = {
    {"~+", "~+"},  // 1
    {":", ""},  // 2
    {". . .", ""},  // 3
    {"# ", "#"},  // 4
    {"$ ", "$"},  // 5
    {" %", "%"},  // 6
    {" set ", " "},  // 7
    {"value of", ""},  // 8
    {" and when ", " and 'and w**n "},  // 9
    {" and while ", " and "},  // 10
    {" xor when ", " Xor 'xor w**n "},  // 11
    {" xor while ", " Xor "},  // 12
    {" or when ", " Or 'or w**n "},  // 13
    {" or while ", " Or "},  // 14
    {" while ", " If "},  // 15
    {" when ", " If 'When "},  // 16
    {" w**n ", " when "},  // 17
    {" ref #", "(CheckStack"},  // 18
    {" ref#", "(CheckStack"},  // 19
    {" ref ", "(CheckStack"},  // 20
    {"stack #", "Stack"},  // 21
    {"stack#", "Stack"},  // 22
    {"stack01", "Stack1"},  // 23
    {"stack02", "Stack2"},  // 24
    {"stack03", "Stack3"},  // 25
    {"stack04", "Stack4"},  // 26
    {"stack05", "Stack5"},  // 27
    {"stack06", "Stack6"},  // 28
    {"stack07", "Stack7"},  // 29
    {"stack08", "Stack8"},  // 30
    {"stack09", "Stack9"},  // 31
    {"chip-stack", "CheckStack"},  // 32
    {"chip stack", "CheckStack"},  // 33
    {"pass-line", "PassLine"},  // 34
    {"pass line", "PassLine"},  // 35
    {"passline odds", "PassLineOdds"},  // 36
    {"is not named", "<>"},  // 37
    {"is named", "="},  // 38
    {"don't", "dont"},  // 39
    {"dont pass", "DontPass"},  // 40
    {"dont come", "DontCome"},  // 41
    {"come odds", "ComeOdds"},  // 42
    {"dontpass odds", "DontPassOdds"},  // 43
    {"come 4", "Come4"},  // 44
    {"come 5", "Come5"},  // 45
    {"come 6", "Come6"},  // 46
    {"come 8", "Come8"},  // 47
    {"come 9", "Come9"},  // 48
    {"come 10", "Come10"},  // 49
    {"4 odds", "Odds4"},  // 50
    {"5 odds", "Odds5"},  // 51
    {"6 odds", "Odds6"},  // 52
    {"8 odds", "Odds8"},  // 53
    {"9 odds", "Odds9"},  // 54
    {"10 odds", "Odds10"},  // 55
    {"lay 4", "Lay4"},  // 56
    {"lay 5", "Lay5"},  // 57
    {"lay 6", "Lay6"},  // 58
    {"lay 8", "Lay8"},  // 59
    {"lay 9", "Lay9"},  // 60
    {"lay 10", "Lay10"},  // 61
    {"place 4", "Place4"},  // 62
    {"place 5", "Place5"},  // 63
    {"place 6", "Place6"},  // 64
    {"place 8", "Place8"},  // 65
    {"place 9", "Place9"},  // 66
    {"place 10", "Place10"},  // 67
    {"buy 4", "Buy4"},  // 68
    {"buy 5", "Buy5"},  // 69
    {"buy 6", "Buy6"},  // 70
    {"buy 8", "Buy8"},  // 71
    {"buy 9", "Buy9"},  // 72
    {"buy 10", "Buy10"},  // 73
    {"c and e", "CandE"},  // 74
    {"game rolls", "# of r*lls"},  // 75
    {"game passes", "# of passes"},  // 76
    {"shooter passes", "# of passes shooter"},  // 77
    {"game misses", "# of misses"},  // 78
    {"shooter misses", "# of misses shooter"},  // 79
    {"come-out", "comeout"},  // 80
    {"on each pass", "Shooter passes"},  // 81
    {"on each miss", "Shooter misses"},  // 82
    {"on each roll", "the dice r*ll"},  // 83
    {"next roll", "Next r*ll"},  // 84
    {"last roll", "Last r*ll"},  // 85
    {"out roll", "out r*ll"},  // 86
    {" over ", " more than "},  // 87
    {"have won each", "win"},  // 88
    {"have won more than", "wins >"},  // 89
    {"have won", "wins ="},  // 90
    {"has won less than", "wins <"},  // 91
    {"has won more than", "wins >"},  // 92
    {"has not won each", "wins"},  // 93
    {"has won each", "wins"},  // 94
    {"has not won", "wins <>"},  // 95
    {"has won", "wins ="},  // 96
    {"have lost each", "lose"},  // 97
    {"have lost more than", "lose >"},  // 98
    {"have lost", "lose ="},  // 99
    {"has lost less than", "loses <"},  // 100
    {"has lost more than", "loses >"},  // 101
    {"has not lost each", "loses"},  // 102
    {"has lost each", "loses"},  // 103
    {"has not lost", "losses <>"},  // 104
    {"has lost", "losses ="},  // 105
    {"auto-lay full odds", "AutoLay full odds"},  // 106
    {"auto-take full odds", "AutoTake full odds"},  // 107
    {"auto-handle", "AutoHandle"},  // 108
    {"auto-remove", "AutoDown"},  // 109
    {"autohandle winnings", "AutoHandle winning bets"},  // 110
    {"same bet - take winnings", "same bet / take winnings"},  // 111
    {"auto-bet", "AutoBet"},  // 112
    {"initializing autobet", "Initializing script"},  // 113
    {"auto-rolling", "AutoRolling"},  // 114
    {"hyper-drive", "HyperDrive"},  // 115
    {"bets to", "bets ="},  // 116
    {"display message", "Show Message"},  // 117
    {"reset rolls", "reset r*lls"},  // 118
    {"reset table", "Start new session"},  // 119
    {"get input and bet it", "Bet input()"},  // 120
    {"highest of ", "Highest("},  // 121
    {"lowest of ", "Lowest("},  // 122
    {"average of ", "Average("},  // 123
    {"last answer ", "Answer "},  // 124
    {"die ", "Die"},  // 125
    {", face ", " Face"},  // 126
    {"output to file.", "Output to file"},  // 127
    {"open file", "Open / clear file"},  // 128
    {"output to file message", "Output to file"},  // 129
    {"new line.", "new line"},  // 130
    {"highest bankroll", "high bankroll"},  // 131
    {"lowest bankroll", "low bankroll"},  // 132
    {"bankroll (", "average bankroll("},  // 133
    {"all roll average", "0"},  // 134
    {"roll average", ""},  // 135
    {"go to", "GoTo"},  // 136
    {"\"for\"", "FOR"},  // 137
    {"\"against\"", "AGAINST"},  // 138
    {"\"for' or 'against\"", "FOR or AGAINST"},  // 139
    {"\"yes\"", "YES"},  // 140
    {"\"no\"", "NO"},  // 141
    {"invoke \"show steps\"", "Show steps"},  // 142
    {"shooter's point", "point"},  // 143
    {"for this shooter ", "shooter "},  // 144
    {"for the last shooter ", "last shooter "},  // 145
    {"the #of", "The # of"},  // 146
    {" in the atm ", " "},  // 147
    {" from the atm ", " "},  // 148
    {" deposit ", " ATM Deposit "},  // 149
    {" withdraw ", " ATM Withdraw "},  // 150
    {" to true ", " = true "},  // 151
    {" is true ", " = true "},  // 152
    {" to false ", " = false "},  // 153
    {" is false ", " = false "},  // 154
    {"1-1", "1.1"},  // 155
    {"1-2", "1.2"},  // 156
    {"1-3", "1.3"},  // 157
    {"1-4", "1.4"},  // 158
    {"1-5", "1.5"},  // 159
    {"1-6", "1.6"},  // 160
    {"2-1", "2.1"},  // 161
    {"2-2", "2.2"},  // 162
    {"2-3", "2.3"},  // 163
    {"2-4", "2.4"},  // 164
    {"2-5", "2.5"},  // 165
    {"2-6", "2.6"},  // 166
    {"3-1", "3.1"},  // 167
    {"3-2", "3.2"},  // 168
    {"3-3", "3.3"},  // 169
    {"3-4", "3.4"},  // 170
    {"3-5", "3.5"},  // 171
    {"3-6", "3.6"},  // 172
    {"4-1", "4.1"},  // 173
    {"4-2", "4.2"},  // 174
    {"4-3", "4.3"},  // 175
    {"4-4", "4.4"},  // 176
    {"4-5", "4.5"},  // 177
    {"4-6", "4.6"},  // 178
    {"5-1", "5.1"},  // 179
    {"5-2", "5.2"},  // 180
    {"5-3", "5.3"},  // 181
    {"5-4", "5.4"},  // 182
    {"5-5", "5.5"},  // 183
    {"5-6", "5.6"},  // 184
    {"6-1", "6.1"},  // 185
    {"6-2", "6.2"},  // 186
    {"6-3", "6.3"},  // 187
    {"6-4", "6.4"},  // 188
    {"6-5", "6.5"},  // 189
    {"6-6", "6.6"},  // 190
    {"any 3 ", "3 "},  // 191
    {"any 4 ", "4 "},  // 192
    {"any 5 ", "5 "},  // 193
    {"any 6 ", "6 "},  // 194
    {"any 7 ", "7 "},  // 195
    {"any 8 ", "8 "},  // 196
    {"any 9 ", "9 "},  // 197
    {"any 10 ", "10 "},  // 198
    {"any 11 ", "11 "},  // 199
    {"a 2 ", "2 "},  // 200
    {"a 3 ", "3 "},  // 201
    {"a 4 ", "4 "},  // 202
    {"a hard 4 ", "2.2 "},  // 203
    {"a 5 ", "5 "},  // 204
    {"a 6 ", "6 "},  // 205
    {"a hard 6 ", "3.3 "},  // 206
    {"a 7 ", "7 "},  // 207
    {"a 8 ", "8 "},  // 208
    {"a hard 8 ", "4.4 "},  // 209
    {"a 9 ", "9 "},  // 210
    {"a 10 ", "10 "},  // 211
    {"a hard 10 ", "5.5 "},  // 212
    {"a 11 ", "11 "},  // 213
    {"a 12 ", "12 "},  // 214
    {"a 2,3,or 12", "any(2, 3, 12)"},  // 215
    {"a 2,3,4,9,10,11,or 12", "any(2, 3, 4, 9, 10, 11, 12)"},  // 216
    {"a 4,5,6,8,9,or 10", "any(4, 5, 6, 8, 9, 10)"},  // 217
    {"5, 6, 8, or 9", "5,6,8,or 9"},  // 218
    {"4, 5, 9, or 10", "4,5,9,or 10"},  // 219
    {"4, 6, 8, or 10", "4,6,8,or 10"},  // 220
    {"4, 5, or 6", "4,5,or 6"},  // 221
    {"8, 9, or 10", "8,9,or 10"},  // 222
    {"number group 4,10", "any(4, 10)"},  // 223
    {"number group 5,9", "any(5, 9)"},  // 224
    {"number group 6,8", "any(6, 8)"},  // 225
    {"number 2,3,4,9,10,11,or 12", "any(2, 3, 4, 9, 10, 11, 12)"},  // 226
    {"number 4,5,6,8,9,or 10", "any(4, 5, 6, 8, 9, 10)"},  // 227
    {"number 2,3,7,11,or 12", "any(2, 3, 7, 11, 12)"},  // 228
    {"number 2,3,11,or 12", "any(2, 3, 11, 12)"},  // 229
    {"number 5,6,8,or 9", "any(5, 6, 8, 9)"},  // 230
    {"number 4,5,9,or 10", "any(4, 5, 9, 10)"},  // 231
    {"number 2,3,or 12", "any(2, 3, 12)"},  // 232
    {"number 4,5,or 6", "any(4, 5, 6)"},  // 233
    {"number 8,9,or 10", "any(8, 9, 10)"},  // 234
    {"number 2 or 12", "any(2, 12)"},  // 235
    {"number 3 or 11", "any(3, 11)"},  // 236
    {"number 4 or 10", "any(4, 10)"},  // 237
    {"number 5 or 9", "any(5, 9)"},  // 238
    {"number 6 or 8", "any(6, 8)"},  // 239
    {"number 2 or 3", "any(2, 3)"},  // 240
    {"number 3 or 12", "any(3, 12)"},  // 241
    {"number 7 or 11", "any(7, 11)"},  // 242
    {"number 11 or 12", "any(11, 12)"},  // 243
    {"number 2 (1.1)", "2"},  // 244
    {"number 3 (1.2) or (2.1)", "3"},  // 245
    {"number 3 (1.2)", "1.2"},  // 246
    {"number 3 (2.1)", "2.1"},  // 247
    {"number 4 (1.3) or (3.1)", "any(1.3, 3.1)"},  // 248
    {"number 4 (1.3)", "1.3"},  // 249
    {"number 4 (3.1)", "3.1"},  // 250
    {"hard 4 (2.2)", "2.2"},  // 251
    {"number 5 (1.4) or (4.1)", "any(1.4, 4.1)"},  // 252
    {"number 5 (2.3) or (3.2)", "any(2.3, 3.2)"},  // 253
    {"number 5 (1.4)", "1.4"},  // 254
    {"number 5 (4.1)", "4.1"},  // 255
    {"number 5 (2.3)", "2.3"},  // 256
    {"number 5 (3.2)", "3.2"},  // 257
    {"number 6 (1.5) or (5.1)", "any(1.5, 5.1)"},  // 258
    {"number 6 (2.4) or (4.2)", "any(2.4, 4.2)"},  // 259
    {"number 6 (1.5)", "1.5"},  // 260
    {"number 6 (5.1)", "5.1"},  // 261
    {"number 6 (2.4)", "2.4"},  // 262
    {"number 6 (4.2)", "4.2"},  // 263
    {"hard 6 (3.3)", "3.3"},  // 264
    {"number 7 (1.6) or (6.1)", "any(1.6, 6.1)"},  // 265
    {"number 7 (2.5) or (5.2)", "any(2.5, 5.2)"},  // 266
    {"number 7 (3.4) or (4.3)", "any(3.4, 4.3)"},  // 267
    {"number 7 (1.6)", "1.6"},  // 268
    {"number 7 (6.1)", "6.1"},  // 269
    {"number 7 (2.5)", "2.5"},  // 270
    {"number 7 (5.2)", "5.2"},  // 271
    {"number 7 (3.4)", "3.4"},  // 272
    {"number 7 (4.3)", "4.3"},  // 273
    {"number 8 (2.6) or (6.2)", "any(2.6, 6.2)"},  // 274
    {"number 8 (3.5) or (5.3)", "any(3.5, 5.3)"},  // 275
    {"number 8 (2.6)", "2.6"},  // 276
    {"number 8 (6.2)", "6.2"},  // 277
    {"number 8 (3.5)", "3.5"},  // 278
    {"number 8 (5.3)", "5.3"},  // 279
    {"hard 8 (4.4)", "4.4"},  // 280
    {"number 9 (3.6) or (6.3)", "any(3.6, 6.3)"},  // 281
    {"number 9 (4.5) or (5.4)", "any(4.5, 5.4)"},  // 282
    {"number 9 (3.6)", "3.6"},  // 283
    {"number 9 (6.3)", "6.3"},  // 284
    {"number 9 (4.5)", "4.5"},  // 285
    {"number 9 (5.4)", "5.4"},  // 286
    {"number 10 (4.6) or (6.4)", "any(4.6, 6.4)"},  // 287
    {"number 10 (4.6)", "4.6"},  // 288
    {"number 10 (6.4)", "6.4"},  // 289
    {"hard 10 (5.5)", "5.5"},  // 290
    {"number 11 (5.6) or (6.5)", "11"},  // 291
    {"number 11 (5.6)", "5.6"},  // 292
    {"number 11 (6.5)", "6.5"},  // 293
    {"number 12 (6.6)", "12"},  // 294
    {"any number", "any(4, 5, 6, 8, 9, 10)"},  // 295
    {"hard 4", "Hard4"},  // 296
    {"hard 6", "Hard6"},  // 297
    {"hard 8", "Hard8"},  // 298
    {"hard 10", "Hard10"},  // 299
    {"the dice total =", ""},  // 300
    {"the number", ""},  // 301
    {"has rolled in the last", "*1 "},  // 302
    {"has not rolled in the last", "*2 "},  // 303
    {"has rolled each", "= dice total"},  // 304
    {"has not rolled each", "<> dice total"},  // 305
    {"has rolled more than each", "*3 0"},  // 306
    {"has rolled more than", "*3 "},  // 307
    {"has rolled less than each", "*4 0"},  // 308
    {"has rolled less than", "*4 "},  // 309
    {"has not rolled", "*5 "},  // 310
    {"has rolled", "*6 "},  // 311
    {"rolls in the game", "r*lls current session"},  // 312
    {"rolls shooter", "r*lls shooter"},  // 313
    {"rolls last shooter", "r*lls last shooter"},  // 314
    {" hop ", " Hop"},  // 315
    {"all bets", "all(bets)"},  // 316
    {"all lay bets", "all(Lay bets)"},  // 317
    {"all dontcome bets", "all(DontCome bets)"},  // 318
    {"all dontcomeodds bets", "all(DontComeOdds bets)"},  // 319
    {"all come bets", "all(Come bets)"},  // 320
    {"all comeodds bets", "all(ComeOdds bets)"},  // 321
    {"all inside place bets", "all(inside Place bets)"},  // 322
    {"all outside place bets", "all(outside Place bets)"},  // 323
    {"all place bets", "all(Place bets)"},  // 324
    {"all buy bets", "all(Buy bets)"},  // 325
    {"all checkstacks", "all(CheckStacks)"},  // 326
    {"all checkstack names", "all(CheckStackNames)"},  // 327
    {"any bet", "any(bets)"},  // 328
    {"any lay bet", "any(Lay bets)"},  // 329
    {"any dontcome bet", "any(DontCome bets)"},  // 330
    {"any dontcomeodds bet", "any(DontComeOdds bets)"},  // 331
    {"any come bet", "any(Come bets)"},  // 332
    {"any comeodds bet", "any(ComeOdds bets)"},  // 333
    {"any place bet", "any(Place bets)"},  // 334
    {"any buy bet", "any(Buy bets)"},  // 335
    {"any checkstacks", "any(CheckStacks)"},  // 336
    {"any checkstack names", "any(CheckStackNames)"},  // 337
    {"total #of current wagers", "Sum(current # bets wagered)"},  // 338
    {"total $of current wagers", "Sum(current $ bets wagered)"},  // 339
    {"total #of decided wagers", "Sum(total # bets wagered)"},  // 340
    {"total $of decided wagers", "Sum(total $ bets wagered)"},  // 341
    {"total bets number more than", "Count(bets) is more than"},  // 342
    {"total bets number less than", "Count(bets) is less than"},  // 343
    {"total bets number", "Count(bets) ="},  // 344
    {"total bets", "Sum(bets)"},  // 345
    {"total lay bets number more than", "Count(Lay bets) is more than"},  // 346
    {"total lay bets number less than", "Count(Lay bets) is less than"},  // 347
    {"total lay bets number", "Count(Lay bets) ="},  // 348
    {"total lay bets", "Sum(Lay bets)"},  // 349
    {"total dontcome bets number more than", "Count(DontCome bets) is more than"},  // 350
    {"total dontcome bets number less than", "Count(DontCome bets) is less than"},  // 351
    {"total dontcome bets number", "Count(DontCome bets) ="},  // 352
    {"total dontcome bets", "Sum(DontCome bets)"},  // 353
    {"total dontcomeodds bets number more than", "Count(DontComeOdds bets) is more than"},  // 354
    {"total dontcomeodds bets number less than", "Count(DontComeOdds bets) is less than"},  // 355
    {"total dontcomeodds bets number", "Count(DontComeOdds bets) ="},  // 356
    {"total dontcomeodds bets", "Sum(DontComeOdds bets)"},  // 357
    {"total come bets number more than", "Count(Come bets) is more than"},  // 358
    {"total come bets number less than", "Count(Come bets) is less than"},  // 359
    {"total come bets number", "Count(Come bets) ="},  // 360
    {"total come bets", "Sum(Come bets)"},  // 361
    {"total comeodds bets number more than", "Count(ComeOdds bets) is more than"},  // 362
    {"total comeodds bets number less than", "Count(ComeOdds bets) is less than"},  // 363
    {"total comeodds bets number", "Count(ComeOdds bets) ="},  // 364
    {"total comeodds bets", "Sum(ComeOdds bets)"},  // 365
    {"total inside place bets number more than", "Count(Inside Place bets) is more than"},  // 366
    {"total inside place bets number less than", "Count(Inside Place bets) is less than"},  // 367
    {"total inside place bets number", "Count(Inside Place bets) ="},  // 368
    {"total inside place bets", "Sum(Inside Place bets)"},  // 369
    {"total outside place bets number more than", "Count(Outside Place bets) is more than"},  // 370
    {"total outside place bets number less than", "Count(Outside Place bets) is less than"},  // 371
    {"total outside place bets number", "Count(Outside Place bets) ="},  // 372
    {"total outside place bets", "Sum(Outside Place bets)"},  // 373
    {"total place bets number more than", "Count(Place bets) is more than"},  // 374
    {"total place bets number less than", "Count(Place bets) is less than"},  // 375
    {"total place bets number", "Count(Place bets) ="},  // 376
    {"total place bets", "Sum(Place bets)"},  // 377
    {"total buy bets number more than", "Count(Buy bets) is more than"},  // 378
    {"total buy bets number less than", "Count(Buy bets) is less than"},  // 379
    {"total buy bets number", "Count(Buy bets) ="},  // 380
    {"total buy bets", "Sum(Buy bets)"},  // 381
    {"bets) loses", "bets lose)"},  // 382
    {"bets) wins", "bets win)"},  // 383
    {" rolls ", " "},  // 384
    {" roll ", " "},  // 385
    {"r*ll", "roll"},  // 386
    {" times ", " "},  // 387
    {" time ", " "},  // 388
    {" each ", " "},  // 389
    {"reset ", "'Reset "},  // 390
    {"close file", "'Close file"},  // 391
    {"all flags", "'all flags"},  // 392
    {"any flag", "'any flag"},  // 393
    {" flag ", "'flag "},  // 394
};
// clang-format on

// Every double quote between the first and the last becomes an apostrophe, so the line
// holds at most one quoted text.
void KeepOneQuotedText(std::string& s, std::size_t first) {
    // `at` marks the last quote dealt with. It starts on the opening quote, which is kept. For
    // example, `say "a" or "b" now` has quotes at 4, 6, 11 and 13; those at 6 and 11 are changed
    // and the line becomes `say "a' or 'b" now`.
    std::size_t at = first;
    for (;;) {
        const std::size_t next = s.find('"', at + 1);
        // Either there is no further quote, or the next one is the line's last character and so
        // closes the quoted text already. In both cases nothing is left to change.
        if (next == std::string::npos || next + 1 == s.size()) return;
        // A quote with none behind it is the closing one even when more text follows, so it is
        // kept. With three quotes in the line, the third therefore ends the quoted text and the
        // second becomes an apostrophe.
        if (s.find('"', next + 1) == std::string::npos) return;
        // One character is exchanged for one, so the line keeps its length and the position of the
        // opening quote that the caller holds is still right afterwards.
        s[next] = '\'';
        at = next;
    }
}

// Edits that a plain replacement cannot make, because their place depends on the rest of the line.
// Two of them supply the closing parenthesis for new text that ends in an open one, such as
// "Highest(" or "(CheckStack"; the third rewrites the front of the line once a naming phrase has
// become "=" or "<>".
enum class FollowUp { None, CloseAggregate, CloseReference, NameOfCheckStack };

// The follow-up is chosen by the old phrase itself, not by the pair's number, so the texts here
// must equal those in the table to the last blank. If a phrase is reworded in the table alone, its
// pair falls through to None and its new text goes in without the second edit.
FollowUp FollowUpOf(const std::string& phrase) {
    // Pairs 121 to 123. The trailing blank belongs to the phrase, so the first argument ends up
    // directly behind the parenthesis: "highest of 5, 10" becomes "Highest(5, 10".
    if (phrase == "highest of " || phrase == "lowest of " || phrase == "average of ")
        return FollowUp::CloseAggregate;
    // Pairs 18 to 20, which share the new text "(CheckStack". The blank in front of "ref" is part
    // of the phrase, so the parenthesis joins the word before it.
    if (phrase == " ref #" || phrase == " ref#" || phrase == " ref ")
        return FollowUp::CloseReference;
    if (phrase == "is named" || phrase == "is not named") return FollowUp::NameOfCheckStack;
    return FollowUp::None;
}

// The blank at `at` becomes ") ".
void CloseAt(std::string& s, std::size_t at) {
    // One character is replaced by two, so everything behind `at` moves right by one. The blank is
    // kept because the word after it, such as "on", still has to stand apart from the parenthesis.
    s.replace(at, 1, ") ");
}

// Runs directly after one replacement, on the line as it then stands. `behind_new_text` is the
// position just past the inserted text and matters only to CloseReference; the other two kinds
// search the line from its start.
void RunFollowUp(FollowUp kind, std::string& s, std::size_t behind_new_text) {
    switch (kind) {
        case FollowUp::None:
            return;
        case FollowUp::CloseAggregate: {
            // The arguments end where the target of the statement begins. "Bet Highest(5, 10 on
            // PassLine" becomes "Bet Highest(5, 10) on PassLine". The search heeds case and needs
            // a blank on both sides of the word.
            std::size_t at = s.find(" on ");
            // The three words are tried in a fixed order, not by where they stand: " to " counts
            // only in a line without " on ", and " from " only in a line with neither.
            if (at == std::string::npos) at = s.find(" to ");
            if (at == std::string::npos) at = s.find(" from ");
            // Without one of these words there is no place for the closing parenthesis. The line
            // has already been changed by then and holds the open "Highest(", "Lowest(" or
            // "Average(", so a caller that catches the error does not get the original line back.
            if (at == std::string::npos) throw LegacyLineError{};
            CloseAt(s, at);
            return;
        }
        case FollowUp::CloseReference: {
            // The stack's number stands directly behind the new text and runs to the next blank.
            // "x ref #12 y" is "x(CheckStack12 y" at this point and becomes "x(CheckStack12) y".
            const std::size_t at = s.find(' ', behind_new_text);
            // The reference is the last thing in the line, so the parenthesis goes at the end: "x
            // ref #12" gives "x(CheckStack12)".
            if (at == std::string::npos)
                s += ')';
            else
                CloseAt(s, at);
            return;
        }
        case FollowUp::NameOfCheckStack: {
            // Finds the word in any case. Lines that said "chip stack" or "chip-stack" have it by
            // now only because pairs 32 and 33 come before the naming pairs 37 and 38; with the
            // order turned round, such a line would end in the error below.
            const std::size_t at = LowerCase(s).find("checkstack");
            if (at == std::string::npos) throw LegacyLineError{};
            // 10 is the length of "checkstack". What stood before the word is replaced by as many
            // blanks, so the word keeps its column, and what follows it, starting with the stack's
            // number, is kept. `  CheckStack1 = "A"` has the word at 2 and becomes `
            // CheckStackName1 = "A"`.
            s = std::string(at, ' ') + "CheckStackName" + s.substr(at + 10);
            return;
        }
    }
}

}  // namespace

// Numbers count from 1 and the array from 0. A number out of range is not reported but pulled to
// the nearest end: 0 gives pair 1 and 500 gives pair 394. The reference points into the constant
// table and stays valid for the whole run.
const WordingPair& WordingPairAt(int number) {
    return kPairs[std::clamp(number, 1, kWordingPairs) - 1];
}

// Replaces the phrase from left to right wherever it occurs in the open part of the line, running
// the pair's follow-up after each replacement. Both texts must be non-null. The phrase must be in
// lower case, since it is compared with a lowered copy of the line, and must not be empty, since
// an empty phrase matches at every position.
void ApplyWordingPair(std::string& s, const WordingPair& pair) {
    const std::string phrase = pair.old_phrase;
    const std::string text = pair.new_text;
    const std::size_t quote = s.find('"');
    // This happens before the search, so even a pair that finds nothing can change the line's
    // inner quotes. Pair 139 counts on it: `"for" or "against"` has become `"for' or 'against"` by
    // then, which is how its old phrase is spelled, and for the same reason pair 137 does not take
    // the "for" out of that line first. A lone quote at the very end opens nothing and is passed
    // over.
    if (quote != std::string::npos && quote + 1 < s.size()) KeepOneQuotedText(s, quote);
    const FollowUp follow_up = FollowUpOf(phrase);
    std::size_t from = 0;
    for (;;) {
        // The lowered copy is made anew on each turn because the line has just changed. The
        // position found in the copy is used on the line itself, so lowering must leave every
        // character in its place.
        const std::size_t at = LowerCase(s).find(phrase, from);
        if (at == std::string::npos) return;
        // The first quoted text and everything after it stay as written.
        if (quote != std::string::npos && at > quote) return;
        // The match ignores case, but the new text goes in exactly as the table spells it, and
        // this is how keywords get their capitals: "PASS LINE" and "pass line" both become
        // "PassLine".
        s.replace(at, phrase.size(), text);
        // The end position is counted in the line after the replacement, so it holds whether the
        // new text is longer or shorter than the phrase.
        RunFollowUp(follow_up, s, at + text.size());
        // The search goes on behind the new text, never inside it. Pair 390 needs this, since its
        // "'Reset " contains "reset " again and would otherwise match for ever, as would pair 1,
        // which writes back what it found. It also means a blank just written cannot begin the
        // next match: pair 389 turns "a each each b" into "a each b", not "a b".
        from = at + text.size();
    }
}

// Shares the lookup's handling of numbers out of range, so a wrong number still applies a pair,
// the first or the last, instead of failing.
void ApplyWordingPair(std::string& line, int number) {
    ApplyWordingPair(line, WordingPairAt(number));
}

// Works line by line and neither adds nor removes lines. None of these five pairs has a follow-up
// edit, so LegacyLineError cannot come from here. Words inside the quoted text are left alone: in
// `Show Message "reset now"` the quote is at 13 and the match at 14, so the line stays as it is.
void CommentOutUnsupported(std::vector<std::string>& block) {
    for (std::string& line : block) {
        // Only the space counts as indentation; a tab would be taken for the line's first
        // character. A line that is empty or all blanks gives npos and goes on to the pairs, none
        // of which can match it.
        const std::size_t first = line.find_first_not_of(' ');
        // Without this test an existing comment such as "'reset x" would gain a second apostrophe
        // and become "''Reset x".
        if (first != std::string::npos && line[first] == '\'') continue;
        // The test above is made once per line, so a line that one pair has turned into a comment
        // still goes through the later ones: "reset all flags" becomes "'Reset all flags" with
        // pair 390 and "'Reset 'all flags" with pair 392. The apostrophe goes where the phrase
        // stands, and text to its left stays outside the comment. The bounds are positions in the
        // table, so a pair inserted further up would shift them.
        for (int number = 390; number <= 394; ++number) ApplyWordingPair(line, number);
    }
}

}  // namespace marlowen
