/*
 * Supplies the ordered substitution rows that turn the words and symbols of a script line into
 * short codes such as L050 or V5500. Three constant tables and a loop that generates the numbered
 * check-stack names are joined once, in row-number order, into one list of 1036 rows that later
 * calls share. Order carries meaning: early rows rewrite symbols and synonyms into forms that
 * later phrases contain, and a longer phrase is placed ahead of a shorter one found inside it. A
 * player's own name is known only at run time, so it gets a separately built row of the same
 * shape. No line is scanned here; whoever uses the rows has to apply them from first to last.
 */
#include "autobet/compiler/phrase_table.h"

#include <array>

#include "autobet/compiler/text.h"

namespace marlowen {
namespace {

// Table entry as it stands in the constant arrays. Both views point into string literals, which
// live as long as the program, so the arrays own nothing, are built at compile time and can be
// counted by the assertions below. BuildFixedRows copies the text into strings so that these
// entries can share one list with the generated ones.
struct FixedRow {
    // Text to look for, words in lower case and codes in upper case. A blank at both ends makes it
    // a whole word: " lay " does not match inside " play ". Without the last blank it also matches
    // the start of a longer word: " hour" turns " hours " into " hrs ", which row 170 then picks
    // up as " hrs ". Adding or dropping an end blank therefore changes which words are taken.
    std::string_view phrase;
    // Replacement text. It puts back the end blanks that the phrase consumed, because the
    // neighbouring words need them for their own match. It may be one code, several codes, or a
    // new phrase for a later row: " number " gives " # ", then " # of " shrinks to " # ", and " #
    // rolls " gives V4504. Several spellings may share one token, as " hop13 " and " hop31 " share
    // V064.
    std::string_view token;
};

// Rows 1 to 205: operators, short forms, options, statistics, players and the
// check-stack spellings. Rows 1 to 26 carry no blanks (but " mod "), so they match
// anywhere; later rows spell the symbols by the codes these made (L062 for "/").
// clang-format off
constexpr FixedRow kRowsFrom1[] = {
    {"(", " L020 "},  // 1
    {"[", " L020 "},  // 2
    {"{", " L020 "},  // 3
    {")", " L021 "},  // 4
    {"]", " L021 "},  // 5
    {"}", " L021 "},  // 6
    {"<>", " L051 "},  // 7
    {"<=", " L054 "},  // 8
    {"=<", " L054 "},  // 9
    {">=", " L055 "},  // 10
    {"=>", " L055 "},  // 11
    {"=", " L050 "},  // 12
    {"<", " L052 "},  // 13
    {">", " L053 "},  // 14
    {"^", " L060 "},  // 15
    {"*", " L061 "},  // 16
    {"/", " L062 "},  // 17
    {"\\", " L063 "},  // 18
    {" mod ", " L064 "},  // 19
    {"+", " L065 "},  // 20
    {"-", " L066 "},  // 21
    {"%", " L061 .01 "},  // 22
    {"&", " L074 "},  // 23
    {",", " L075 "},  // 24
    {";", " L075 "},  // 25
    {":", " L100 "},  // 26
    {" hour", " hr"},  // 27
    {" average ", " avg "},  // 28
    {" number ", " # "},  // 29
    {" combinations ", " combo "},  // 30
    {" combination ", " combo "},  // 31
    {" combos ", " combo "},  // 32
    {" autorolling ", " autoroll "},  // 33
    {" stop autoroll L062 hyperdrive ", " A115 "},  // 34
    {" autohandle winning bets ", " V670 "},  // 35
    {" autohandle losing bets ", " V671 "},  // 36
    {" autotake full odds ", " V700 "},  // 37
    {" autolay full odds ", " V701 "},  // 38
    {" autodown place bets ", " V702 "},  // 39
    {" autopass the dice ", " V703 "},  // 40
    {" script active ", " V710 "},  // 41
    {" pass the dice ", " A118 "},  // 42
    {" most rolls in a hand ", " V1501 "},  // 43
    {" avg rolls per hand ", " V1502 "},  // 44
    {" most comeout rolls in a hand ", " V1503 "},  // 45
    {" avg comeout rolls per hand ", " V1504 "},  // 46
    {" most passes in a hand ", " V1505 "},  // 47
    {" avg passes per hand ", " V1506 "},  // 48
    {" most misses in a hand ", " V1507 "},  // 49
    {" avg misses per hand ", " V1508 "},  // 50
    {" open L062 append file for output ", " A220 "},  // 51
    {" open L062 clear file for output ", " A221 "},  // 52
    {" output to file ", " A223 "},  // 53
    {" atm deposit ", " A225 "},  // 54
    {" deposit atm ", " A225 "},  // 55
    {" atm withdraw ", " A226 "},  // 56
    {" withdraw atm ", " A226 "},  // 57
    {" show message ", " A210 "},  // 58
    {" ask yes L062 no question ", " A211 "},  // 59
    {" yes L062 no question ", " A211 "},  // 60
    {" answer ", " V5697 "},  // 61
    {" play sound ", " A212 "},  // 62
    {" playback dice roll file ", " A310 "},  // 63
    {" deactivate dice roll file ", " A119 "},  // 64
    {" from roll ", " EX1 "},  // 65
    {" dice roll file end reached ", " V5005 "},  // 66
    {" dice roll file next roll ", " V5006 "},  // 67
    {" dice roll file length ", " V5007 "},  // 68
    {" activate probability file ", " A213 "},  // 69
    {" deactivate probability file ", " A114 "},  // 70
    {" show steps ", " A116 "},  // 71
    {" seed rng with ", " A230 "},  // 72
    {" seed rng ", " A130 "},  // 73
    {" seed ", " V5655 "},  // 74
    {" select rng ", " V5672 L050 "},  // 75
    {" rng ", " V5672 "},  // 76
    {" # of ", " # "},  // 77
    {" probable ", " prob "},  // 78
    {" rolled ", " rolls "},  // 79
    {" rolls prob ", " prob "},  // 80
    {" L061 .01 of prob skew ", " V4509 "},  // 81
    {" L061 .01 prob skew ", " V4509 "},  // 82
    {" V4509 L020 ", " F033 L020 "},  // 83
    {" L061 .01 of prob true ", " V4506 "},  // 84
    {" L061 .01 prob true ", " V4506 "},  // 85
    {" V4506 L020 ", " F030 L020 "},  // 86
    {" L061 .01 of prob ", " V4501 "},  // 87
    {" L061 .01 prob ", " V4501 "},  // 88
    {" V4501 L020 ", " F025 L020 "},  // 89
    {" L061 .01 of rolls ", " V4503 "},  // 90
    {" L061 .01 rolls ", " V4503 "},  // 91
    {" V4503 L020 ", " F027 L020 "},  // 92
    {" # prob skew ", " V4508 "},  // 93
    {" V4508 L020 ", " F032 L020 "},  // 94
    {" # prob true ", " V4507 "},  // 95
    {" V4507 L020 ", " F031 L020 "},  // 96
    {" # prob ", " V4502 "},  // 97
    {" V4502 L020 ", " F026 L020 "},  // 98
    {" # rolls since last", " V4505 "},  // 99
    {" # rolls since ", " V4505 "},  // 100
    {" V4505 L020 ", " F029 L020 "},  // 101
    {" # rolls ", " V4504 "},  // 102
    {" V4504 L020 ", " F028 L020 "},  // 103
    {" chisquare ", " V4510 "},  // 104
    {" V4510 L020 ", " F034 L020 "},  // 105
    {" pvalue ", " V4511 "},  // 106
    {" V4511 L020 ", " F137 L020 "},  // 107
    {" degrees of freedom ", " V4512 "},  // 108
    {" rolls per hr ", " V5603 "},  // 109
    {" next roll is a comeout roll ", " V5704 "},  // 110
    {" next roll is not a comeout roll ", " V5705 "},  // 111
    {" last roll was a comeout roll ", " V5706 "},  // 112
    {" last roll was not a comeout roll ", " V5707 "},  // 113
    {" minimum bet ", " V5610 "},  // 114
    {" maximum bet ", " V5611 "},  // 115
    {" # comeout rolls ", " V2600 "},  // 116
    {" V2600 L020 ", " F040 L020 "},  // 117
    {" L061 .01 of comeout rolls ", " V2601 "},  // 118
    {" L061 .01 comeout rolls ", " V2601 "},  // 119
    {" V2601 L020 ", " F041 L020 "},  // 120
    {" # passes ", " V2602 "},  // 121
    {" V2602 L020 ", " F042 L020 "},  // 122
    {" L061 .01 of passes ", " V2603 "},  // 123
    {" L061 .01 passes ", " V2603 "},  // 124
    {" V2603 L020 ", " F043 L020 "},  // 125
    {" # misses ", " V2604 "},  // 126
    {" V2604 L020 ", " F044 L020 "},  // 127
    {" L061 .01 of misses ", " V2605 "},  // 128
    {" L061 .01 misses ", " V2605 "},  // 129
    {" V2605 L020 ", " F045 L020 "},  // 130
    {" shooter passes ", " V5300 "},  // 131
    {" shooter misses ", " V5301 "},  // 132
    {" autowork on comeout roll ", " Y44 "},  // 133
    {" autowork on comeout ", " Y44 "},  // 134
    {" comeout roll ", " V5704 "},  // 135
    {" point is decided against or for ", " V5500 L050 0 L071 V5502 L050 "},  // 136
    {" point is decided for or against ", " V5500 L050 0 L071 V5502 L050 "},  // 137
    {" point is decided against ", " V5500 L050 0 L071 V5510 L050 7 L071 V5502 L050 "},  // 138
    {" point is decided for ", " V5500 L050 0 L071 V5510 L051 7 L071 V5502 L050 "},  // 139
    {" point is decided ", " V5709 "},  // 140
    {" point is not established on ", " V5500 L051 "},  // 141
    {" point is established on ", " V5500 L050 "},  // 142
    {" point is not established ", " V5711 "},  // 143
    {" point is established ", " V5710 "},  // 144
    {" # hands completed ", " V2604 Y15 "},  // 145
    {" # hands ", " V1500 "},  // 146
    {" # seven outs ", " V2604 Y15 "},  // 147
    {" # points ", " V4606 "},  // 148
    {" V4606 L020 ", " F046 L020 "},  // 149
    {" L061 .01 of points ", " V4607 "},  // 150
    {" L061 .01 points ", " V4607 "},  // 151
    {" V4607 L020 ", " F047 L020 "},  // 152
    {" does not exist ", " L050 0 "},  // 153
    {" exists ", " L051 0 "},  // 154
    {" exist ", " L051 0 "},  // 155
    {" shooters last point ", " V5501 "},  // 156
    {" last point ", " V5501 "},  // 157
    {" shooters point ", " V5500 "},  // 158
    {" point ", " V5500 "},  // 159
    {" seven out ", " V5708 "},  // 160
    {" sevenout ", " V5708 "},  // 161
    {" avg bankroll ", " F022 "},  // 162
    {" last available bankroll ", " V655 "},  // 163
    {" available bankroll ", " V651 "},  // 164
    {" high bankroll ", " V1302 "},  // 165
    {" low bankroll ", " V1303 "},  // 166
    {" beginning bankroll ", " V1300 "},  // 167
    {" bankroll ", " V1301 "},  // 168
    {" simulated hrs ", " V1200 "},  // 169
    {" hrs ", " V1200 "},  // 170
    {" comp rate ", " V5691 "},  // 171
    {" comps ", " V1100 "},  // 172
    {" odds allowed factor4 ", " V5612 "},  // 173
    {" odds allowed factor5 ", " V5613 "},  // 174
    {" odds allowed factor6 ", " V5614 "},  // 175
    {" odds allowed factor8 ", " V5615 "},  // 176
    {" odds allowed factor9 ", " V5616 "},  // 177
    {" odds allowed factor10 ", " V5617 "},  // 178
    {" odds allowed factor ", " F191 "},  // 179
    {" player1 ", " P1 "},  // 180
    {" player2 ", " P2 "},  // 181
    {" player3 ", " P3 "},  // 182
    {" player4 ", " P4 "},  // 183
    {" player5 ", " P5 "},  // 184
    {" player6 ", " P6 "},  // 185
    {" player7 ", " P7 "},  // 186
    {" player8 ", " P8 "},  // 187
    {" player name ", " F850 "},  // 188
    {" player ", " F050 "},  // 189
    {" new shooter ", " V5002 "},  // 190
    {" original shooter ", " P12 "},  // 191
    {" last shooter ", " P11 "},  // 192
    {" shooter ", " P10 "},  // 193
    {" autobettor ", " P14 "},  // 194
    {" bettor ", " P13 "},  // 195
    {" selected check ", " V5210 "},  // 196
    {" online ", " V5211 "},  // 197
    {" checkstack", " cs"},  // 198
    {" cs name", " csn"},  // 199
    {" csname", " csn"},  // 200
    {" name cs", " csn"},  // 201
    {" css ", " V980 "},  // 202
    {" csns ", " V990 "},  // 203
    {" cs#", " cs"},  // 204
    {" csn#", " csn"},  // 205
};
// clang-format on

// Rows 406 to 409: the check-stack functions (after the numbered check stacks).
// clang-format off
constexpr FixedRow kRowsFrom406[] = {
    {" csn ", " F800 "},  // 406
    {" csn.", " F800."},  // 407
    {" cs ", " F021 "},  // 408
    {" cs.", " F021."},  // 409
};
// clang-format on

// Rows 610 to 1036: events, bets and bet families, dice, qualifiers, number words,
// functions, comparisons in words, statements, actions, logic words and lists.
// clang-format off
constexpr FixedRow kRowsFrom610[] = {
    {" initializing script ", " V5000 "},  // 610
    {" beginning new session ", " V5001 "},  // 611
    {" beginning new hand ", " V5002 "},  // 612
    {" start new session L020 preserve V980 L021 ", " A101 "},  // 613
    {" start new session L020 preserve dice roll file L021 ", " A102 "},  // 614
    {" start new session L020 preserve V980 L075 dice roll file L021 ", " A103 "},  // 615
    {" start new session L020 preserve dice roll file L075 V980 L021 ", " A103 "},  // 616
    {" start new session ", " A100 "},  // 617
    {" buy the place bet on ", " A450 "},  // 618
    {" remove buy button from ", " A454 "},  // 619
    {" call off ", " A451 "},  // 620
    {" call on ", " A452 "},  // 621
    {" remove on L062 off button from ", " A453 "},  // 622
    {" remove on L062 off button ", " A453 "},  // 623
    {" swap ", " A300 "},  // 624
    {" outside lay bets ", " V4002 "},  // 625
    {" inside lay bets ", " V4001 "},  // 626
    {" lay bets ", " V4000 "},  // 627
    {" lay4 ", " V001 "},  // 628
    {" lay5 ", " V002 "},  // 629
    {" lay6 ", " V003 "},  // 630
    {" lay8 ", " V004 "},  // 631
    {" lay9 ", " V005 "},  // 632
    {" lay10 ", " V006 "},  // 633
    {" lay ", " F001 "},  // 634
    {" outside dontcomeodds bets ", " V4022 "},  // 635
    {" inside dontcomeodds bets ", " V4021 "},  // 636
    {" dontcomeodds bets ", " V4020 "},  // 637
    {" dontcomeodds4 ", " V013 "},  // 638
    {" dontcomeodds5 ", " V014 "},  // 639
    {" dontcomeodds6 ", " V015 "},  // 640
    {" dontcomeodds8 ", " V016 "},  // 641
    {" dontcomeodds9 ", " V017 "},  // 642
    {" dontcomeodds10 ", " V018 "},  // 643
    {" dontcomeodds ", " F003 "},  // 644
    {" outside dontcome bets ", " V4012 "},  // 645
    {" inside dontcome bets ", " V4011 "},  // 646
    {" dontcome bets ", " V4010 "},  // 647
    {" dontcome4 ", " V007 "},  // 648
    {" dontcome5 ", " V008 "},  // 649
    {" dontcome6 ", " V009 "},  // 650
    {" dontcome8 ", " V010 "},  // 651
    {" dontcome9 ", " V011 "},  // 652
    {" dontcome10 ", " V012 "},  // 653
    {" dontcome L020 ", " F002 L020 "},  // 654
    {" dontcome ", " V048 "},  // 655
    {" outside comeodds bets ", " V4042 "},  // 656
    {" inside comeodds bets ", " V4041 "},  // 657
    {" comeodds bets ", " V4040 "},  // 658
    {" comeodds4 ", " V025 "},  // 659
    {" comeodds5 ", " V026 "},  // 660
    {" comeodds6 ", " V027 "},  // 661
    {" comeodds8 ", " V028 "},  // 662
    {" comeodds9 ", " V029 "},  // 663
    {" comeodds10 ", " V030 "},  // 664
    {" comeodds ", " F005 "},  // 665
    {" outside come bets ", " V4032 "},  // 666
    {" inside come bets ", " V4031 "},  // 667
    {" come bets ", " V4030 "},  // 668
    {" come4 ", " V019 "},  // 669
    {" come5 ", " V020 "},  // 670
    {" come6 ", " V021 "},  // 671
    {" come8 ", " V022 "},  // 672
    {" come9 ", " V023 "},  // 673
    {" come10 ", " V024 "},  // 674
    {" come L020 ", " F004 L020 "},  // 675
    {" come ", " V045 "},  // 676
    {" outside place bets ", " V4052 "},  // 677
    {" inside place bets ", " V4051 "},  // 678
    {" place bets ", " V4050 "},  // 679
    {" place4 ", " V031 "},  // 680
    {" place5 ", " V032 "},  // 681
    {" place6 ", " V033 "},  // 682
    {" place8 ", " V034 "},  // 683
    {" place9 ", " V035 "},  // 684
    {" place10 ", " V036 "},  // 685
    {" place ", " F006 "},  // 686
    {" outside buy bets ", " V4062 "},  // 687
    {" inside buy bets ", " V4061 "},  // 688
    {" buy bets ", " V4060 "},  // 689
    {" buy4 ", " V037 "},  // 690
    {" buy5 ", " V038 "},  // 691
    {" buy6 ", " V039 "},  // 692
    {" buy8 ", " V040 "},  // 693
    {" buy9 ", " V041 "},  // 694
    {" buy10 ", " V042 "},  // 695
    {" buy ", " F007 "},  // 696
    {" passlineodds ", " V044 "},  // 697
    {" passline ", " V043 "},  // 698
    {" dontpassodds ", " V047 "},  // 699
    {" dontpass ", " V046 "},  // 700
    {" leftfield ", " V084 "},  // 701
    {" centerfield ", " V085 "},  // 702
    {" rightfield ", " V086 "},  // 703
    {" field ", " V049 "},  // 704
    {" big bets ", " V4070 "},  // 705
    {" big6 ", " V050 "},  // 706
    {" big8 ", " V051 "},  // 707
    {" big ", " F008 "},  // 708
    {" hardway bets ", " V4071 "},  // 709
    {" hard bets ", " V4071 "},  // 710
    {" hard4 ", " V053 "},  // 711
    {" hard6 ", " V054 "},  // 712
    {" hard8 ", " V055 "},  // 713
    {" hard10 ", " V056 "},  // 714
    {" hard ", " F009 "},  // 715
    {" two ", " V057 "},  // 716
    {" three ", " V058 "},  // 717
    {" seven ", " V059 "},  // 718
    {" eleven ", " V060 "},  // 719
    {" twelve ", " V061 "},  // 720
    {" craps ", " V062 "},  // 721
    {" cande ", " V052 "},  // 722
    {" world ", " V087 "},  // 723
    {" whirl ", " V087 "},  // 724
    {" horn ", " V063 "},  // 725
    {" under7 ", " V083 "},  // 726
    {" over7 ", " V082 "},  // 727
    {" hop bets ", " V4072 "},  // 728
    {" hop13 ", " V064 "},  // 729
    {" hop31 ", " V064 "},  // 730
    {" hop14 ", " V065 "},  // 731
    {" hop41 ", " V065 "},  // 732
    {" hop15 ", " V066 "},  // 733
    {" hop51 ", " V066 "},  // 734
    {" hop16 ", " V067 "},  // 735
    {" hop61 ", " V067 "},  // 736
    {" hop22 ", " V068 "},  // 737
    {" hop23 ", " V069 "},  // 738
    {" hop32 ", " V069 "},  // 739
    {" hop24 ", " V070 "},  // 740
    {" hop42 ", " V070 "},  // 741
    {" hop25 ", " V071 "},  // 742
    {" hop52 ", " V071 "},  // 743
    {" hop26 ", " V072 "},  // 744
    {" hop62 ", " V072 "},  // 745
    {" hop33 ", " V073 "},  // 746
    {" hop34 ", " V074 "},  // 747
    {" hop43 ", " V074 "},  // 748
    {" hop35 ", " V075 "},  // 749
    {" hop53 ", " V075 "},  // 750
    {" hop36 ", " V076 "},  // 751
    {" hop63 ", " V076 "},  // 752
    {" hop44 ", " V077 "},  // 753
    {" hop45 ", " V078 "},  // 754
    {" hop54 ", " V078 "},  // 755
    {" hop46 ", " V079 "},  // 756
    {" hop64 ", " V079 "},  // 757
    {" hop55 ", " V080 "},  // 758
    {" hop ", " F010 "},  // 759
    {" allsmall ", " V088 "},  // 760
    {" makeall ", " V090 "},  // 761
    {" alltall ", " V089 "},  // 762
    {" 4rollsno7 ", " V091 "},  // 763
    {" point7 ", " V093 "},  // 764
    {" 7point7 ", " V092 "},  // 765
    {" midway ", " V081 "},  // 766
    {" hotroller ", " V095 "},  // 767
    {" sharpshooter ", " V096 "},  // 768
    {" ridetheline ", " V097 "},  // 769
    {" fire ", " V094 "},  // 770
    {" repeater bets ", " V4073 "},  // 771
    {" repeater2 ", " V098 "},  // 772
    {" repeater3 ", " V099 "},  // 773
    {" repeater4 ", " V100 "},  // 774
    {" repeater5 ", " V101 "},  // 775
    {" repeater6 ", " V102 "},  // 776
    {" repeater8 ", " V103 "},  // 777
    {" repeater9 ", " V104 "},  // 778
    {" repeater10 ", " V105 "},  // 779
    {" repeater11 ", " V106 "},  // 780
    {" repeater12 ", " V107 "},  // 781
    {" repeater ", " F011 "},  // 782
    {" bets ", " V4100 "},  // 783
    {" 11 basic numbers ", " X30 "},  // 784
    {" 11 dice totals ", " X30 "},  // 785
    {" 21 combo ", " X31 "},  // 786
    {" 36 combo ", " X32 "},  // 787
    {" 36 permutations ", " X32 "},  // 788
    {" die1 faces ", " X33 "},  // 789
    {" die2 faces ", " X34 "},  // 790
    {" die1 face1 ", " X33 1 "},  // 791
    {" die1 face2 ", " X33 2 "},  // 792
    {" die1 face3 ", " X33 3 "},  // 793
    {" die1 face4 ", " X33 4 "},  // 794
    {" die1 face5 ", " X33 5 "},  // 795
    {" die1 face6 ", " X33 6 "},  // 796
    {" die2 face1 ", " X34 1 "},  // 797
    {" die2 face2 ", " X34 2 "},  // 798
    {" die2 face3 ", " X34 3 "},  // 799
    {" die2 face4 ", " X34 4 "},  // 800
    {" die2 face5 ", " X34 5 "},  // 801
    {" die2 face6 ", " X34 6 "},  // 802
    {" die1 ", " V5512 "},  // 803
    {" die2 ", " V5513 "},  // 804
    {" die ", " F190 "},  // 805
    {" all rolls ", " 0 "},  // 806
    {" dice faces ", " V5511 "},  // 807
    {" dice permutation ", " V5514 "},  // 808
    {" dice perm ", " V5514 "},  // 809
    {" dice combo ", " V5511 "},  // 810
    {" dice total ", " V5510 "},  // 811
    {" current hand ", " H1 "},  // 812
    {" last hand ", " H2 "},  // 813
    {" all hands ", " H3 "},  // 814
    {" current session ", " H3 "},  // 815
    {" last session ", " H4 "},  // 816
    {" all sessions ", " H5 "},  // 817
    {" tendered ", " X0 "},  // 818
    {" wagered ", " X1 "},  // 819
    {" wagers ", " X1 "},  // 820
    {" wager ", " X1 "},  // 821
    {" resolutions ", " X10 "},  // 822
    {" resolved ", " X10 "},  // 823
    {" resolves ", " X10 "},  // 824
    {" resolve ", " X10 "},  // 825
    {" decided ", " X10 "},  // 826
    {" decisions ", " X10 "},  // 827
    {" decision ", " X10 "},  // 828
    {" wins ", " X2 "},  // 829
    {" win ", " X2 "},  // 830
    {" has won ", " X2 "},  // 831
    {" won ", " X2 "},  // 832
    {" losses ", " X3 "},  // 833
    {" loss ", " X3 "},  // 834
    {" loses ", " X3 "},  // 835
    {" lose ", " X3 "},  // 836
    {" has lost ", " X3 "},  // 837
    {" lost ", " X3 "},  // 838
    {" bar ", " V5630 "},  // 839
    {" net L061 .01 ", " X5 "},  // 840
    {" net ", " X4 "},  // 841
    {" established ", " X6 "},  // 842
    {" passed ", " X7 "},  // 843
    {" missed ", " X8 "},  // 844
    {" current # ", " Y33 "},  // 845
    {" current# ", " Y33 "},  // 846
    {" current $ ", " Y34 "},  // 847
    {" current$ ", " Y34 "},  // 848
    {" current ", " Y34 "},  // 849
    {" prior roll # ", " Y35 "},  // 850
    {" prior roll# ", " Y35 "},  // 851
    {" prior roll $ ", " Y36 "},  // 852
    {" prior roll$ ", " Y36 "},  // 853
    {" prior roll ", " Y36 "},  // 854
    {" prior ", " Y36 "},  // 855
    {" total # ", " Y21 "},  // 856
    {" total# ", " Y21 "},  // 857
    {" total $ ", " Y22 "},  // 858
    {" total$ ", " Y22 "},  // 859
    {" total ", " Y0 "},  // 860
    {" naturals ", " Y14 "},  // 861
    {" natural ", " Y14 "},  // 862
    {" points ", " Y15 "},  // 863
    {" high $ ", " Y23 "},  // 864
    {" high$ ", " Y23 "},  // 865
    {" high ", " Y23 "},  // 866
    {" low $ ", " Y24 "},  // 867
    {" low$ ", " Y24 "},  // 868
    {" low ", " Y24 "},  // 869
    {" avg # L062 hr ", " Y30 "},  // 870
    {" avg# L062 hr ", " Y30 "},  // 871
    {" avg $ L062 hr ", " Y31 "},  // 872
    {" avg$ L062 hr ", " Y31 "},  // 873
    {" avg L062 hr ", " Y31 "},  // 874
    {" avg $ ", " Y25 "},  // 875
    {" avg$ ", " Y25 "},  // 876
    {" last roll # ", " Y28 "},  // 877
    {" last roll# ", " Y28 "},  // 878
    {" last roll $ ", " Y29 "},  // 879
    {" last roll$ ", " Y29 "},  // 880
    {" last roll ", " Y29 "},  // 881
    {" last $ ", " Y26 "},  // 882
    {" last$ ", " Y26 "},  // 883
    {" last ", " Y26 "},  // 884
    {" expctd value ", " Y32 "},  // 885
    {" expected value ", " Y32 "},  // 886
    {" working ", " Y37 "},  // 887
    {" called on ", " Y38 "},  // 888
    {" called off ", " Y39 "},  // 889
    {" vig ", " Y40 "},  // 890
    {" payoff ratio ", " Y41 "},  // 891
    {" payoff numerator ", " Y42 "},  // 892
    {" payoff denominator ", " Y43 "},  // 893
    {" one ", " 1 "},  // 894
    {" once ", " 1 "},  // 895
    {" twice ", " 2 "},  // 896
    {" date L062 time ", " V5693 "},  // 897
    {" date$ ", " S-01 "},  // 898
    {" time$ ", " S-02 "},  // 899
    {" timer ", " V5696 "},  // 900
    {" input$ ", " F825 "},  // 901
    {" input ", " F125 "},  // 902
    {" greatest", " highest"},  // 903
    {" largest", " highest"},  // 904
    {" highest$ ", " F132 "},  // 905
    {" highest ", " F126 "},  // 906
    {" least", " lowest"},  // 907
    {" smallest", " lowest"},  // 908
    {" lowest$ ", " F133 "},  // 909
    {" lowest ", " F127 "},  // 910
    {" avg ", " F128 "},  // 911
    {" mean ", " F128 "},  // 912
    {" standard deviation ", " F129 "},  // 913
    {" stddev ", " F129 "},  // 914
    {" sum ", " F130 "},  // 915
    {" count ", " F131 "},  // 916
    {" length ", " F118 "},  // 917
    {" len ", " F118 "},  // 918
    {" round up to the nearest ", " A489 "},  // 919
    {" round down to the nearest ", " A488 "},  // 920
    {" round to the nearest ", " A487 "},  // 921
    {" round ", " F139 "},  // 922
    {" sister ", " F141 "},  // 923
    {" are greater than or equal to ", " L055 "},  // 924
    {" is greater than or equal to ", " L055 "},  // 925
    {" greater than or equal to ", " L055 "},  // 926
    {" are not less than ", " L055 "},  // 927
    {" is not less than ", " L055 "},  // 928
    {" not less than ", " L055 "},  // 929
    {" are less than or equal to ", " L054 "},  // 930
    {" is less than or equal to ", " L054 "},  // 931
    {" less than or equal to ", " L054 "},  // 932
    {" are not greater than ", " L054 "},  // 933
    {" is not greater than ", " L054 "},  // 934
    {" not greater than ", " L054 "},  // 935
    {" are greater than ", " L053 "},  // 936
    {" is greater than ", " L053 "},  // 937
    {" greater than ", " L053 "},  // 938
    {" are more than ", " L053 "},  // 939
    {" is more than ", " L053 "},  // 940
    {" more than ", " L053 "},  // 941
    {" are less than ", " L052 "},  // 942
    {" is less than ", " L052 "},  // 943
    {" less than ", " L052 "},  // 944
    {" are not equal to ", " L051 "},  // 945
    {" is not equal to ", " L051 "},  // 946
    {" not equal to ", " L051 "},  // 947
    {" does not equal ", " L051 "},  // 948
    {" doesnt equal ", " L051 "},  // 949
    {" are equal to ", " L050 "},  // 950
    {" is equal to ", " L050 "},  // 951
    {" equal to ", " L050 "},  // 952
    {" equals ", " L050 "},  // 953
    {" equal ", " L050 "},  // 954
    {" endif ", " L012 "},  // 955
    {" if ", " L001 "},  // 956
    {" then ", " L009 "},  // 957
    {" elseif ", " L011 "},  // 958
    {" else ", " L010 "},  // 959
    {" goto ", " L014 "},  // 960
    {" go to ", " L014 "},  // 961
    {" gosub ", " L015 "},  // 962
    {" return ", " L013 "},  // 963
    {" is not ", " L051 "},  // 964
    {" isnt ", " L051 "},  // 965
    {" are not ", " L051 "},  // 966
    {" arent ", " L051 "},  // 967
    {" was not ", " L051 "},  // 968
    {" wasnt ", " L051 "},  // 969
    {" were not ", " L051 "},  // 970
    {" werent ", " L051 "},  // 971
    {" have not ", " L051 "},  // 972
    {" havent ", " L051 "},  // 973
    {" has not ", " L051 "},  // 974
    {" hasnt ", " L051 "},  // 975
    {" were ", " L050 "},  // 976
    {" was ", " L050 "},  // 977
    {" are ", " L050 "},  // 978
    {" have ", " L050 "},  // 979
    {" has ", " L050 "},  // 980
    {" is ", " L050 "},  // 981
    {" as ", " L050 "},  // 982
    {" on ", " L057 "},  // 983
    {" to ", " L057 "},  // 984
    {" thru ", " L058 "},  // 985
    {" from ", " L059 "},  // 986
    {" sqr ", " F100 "},  // 987
    {" int ", " F101 "},  // 988
    {" abs ", " F102 "},  // 989
    {" asc ", " F104 "},  // 990
    {" rnd ", " V5698 "},  // 991
    {" right$ ", " F802 "},  // 992
    {" left$ ", " F801 "},  // 993
    {" mid$ ", " F805 "},  // 994
    {" removeleft$ ", " F803 "},  // 995
    {" removeright$ ", " F804 "},  // 996
    {" removemid$ ", " F806 "},  // 997
    {" insert$ ", " F809 "},  // 998
    {" instr ", " F203 "},  // 999
    {" val ", " F117 "},  // 1000
    {" str$ ", " F810 "},  // 1001
    {" string$ ", " F813 "},  // 1002
    {" chr$ ", " F811 "},  // 1003
    {" space$ ", " F812 "},  // 1004
    {" cr ", " F811 L020 13 L021 L074 F811 L020 10 L021 "},  // 1005
    {" newline ", " F811 L020 13 L021 L074 F811 L020 10 L021 "},  // 1006
    {" new line ", " F811 L020 13 L021 L074 F811 L020 10 L021 "},  // 1007
    {" tab ", " F811 L020 9 L021 "},  // 1008
    {" bet ", " A481 "},  // 1009
    {" multiply by ", " A482 "},  // 1010
    {" multiply ", " A482 "},  // 1011
    {" divide by ", " A483 "},  // 1012
    {" divide ", " A483 "},  // 1013
    {" add ", " A484 "},  // 1014
    {" subtract ", " A485 "},  // 1015
    {" clear ", " A460 "},  // 1016
    {" remove ", " A460 "},  // 1017
    {" take down ", " A460 "},  // 1018
    {" takedown ", " A460 "},  // 1019
    {" not ", " L070 "},  // 1020
    {" and ", " L071 "},  // 1021
    {" xor ", " L073 "},  // 1022
    {" or ", " L072 "},  // 1023
    {" EX1 ", " S-15 "},  // 1024
    {" true ", " -1 "},  // 1025
    {" false ", " 0 "},  // 1026
    {" yes ", " 6 "},  // 1027
    {" no ", " 7 "},  // 1028
    {" of ", " L061 "},  // 1029
    {" exitdo ", " L018 "},  // 1030
    {" do ", " L016 "},  // 1031
    {" loop ", " L017 "},  // 1032
    {" any ", " I002 "},  // 1033
    {" all ", " I003 "},  // 1034
    {" F125 L020 L021 ", " F125 L020 S000 L021 "},  // 1035
    {" F825 L020 L021 ", " F825 L020 S000 L021 "},  // 1036
};
// clang-format on

static_assert(std::size(kRowsFrom1) == 205);
// These four rows hold numbers 406 to 409, so the dotted names can start at 410. The arrays carry
// their row numbers only as trailing comments, which nothing checks: an added or dropped row stops
// the build, but two swapped rows keep the count and pass, although they may change what a line
// compiles to.
static_assert(std::size(kRowsFrom406) == 4);
// Last row number minus the one before the first: 1036 - 609 = 427 entries. After adding a row to
// this block, raise the 1036 here and kFixedPhraseRows, and renumber the trailing comments that
// follow it.
static_assert(std::size(kRowsFrom610) == 1036 - 609);
// Ties the parts to the published total: 205 + 200 + 4 + 200 + 427 = 1036. Each 200 stands for two
// generated families of 100 names, first the ones closed by a blank, then the ones closed by a
// dot. Those rows exist only at run time and cannot be counted here, so a change to the loop
// bounds in AddNumberedCheckStacks has to be carried into these figures by hand.
static_assert(std::size(kRowsFrom1) + 200 + std::size(kRowsFrom406) + 200 +
                  std::size(kRowsFrom610) ==
              kFixedPhraseRows);

// Rows of the numbered check stacks, n = 99 down to 0: " cs5 " -> " V205 " (whole
// words, `dot` false) or " cs5." -> " V205." (prefix rows, `dot` true).
void AddNumberedCheckStacks(std::vector<PhraseRow>& rows, std::string_view prefix, int base,
                            bool dot) {
    // The closing character goes into both the phrase and the token, so a replacement gives back
    // exactly what it matched. It also keeps numbers apart: " cs1 " cannot match the front of "
    // cs12 ", because a digit stands where the blank is expected.
    const std::string end = dot ? "." : " ";
    // Counting down fixes the row numbers rather than the matching, since the closing character
    // already keeps the names distinct. In the first family name n sits at row 305 - n, so " cs99
    // " is row 206, " cs5 " row 300 and " cs0 " row 305. The token number is base + n without
    // padding: 200 + 5 gives V205 and 800 + 5 gives V805. With a base below 100 the zeros would be
    // missing that codes such as V005 in the tables have.
    for (int n = 99; n >= 0; --n)
        rows.push_back({" " + std::string(prefix) + std::to_string(n) + end,
                        " V" + std::to_string(base + n) + end});
}

// Joins the blocks into one list whose index is the row number minus one. The sequence of the
// calls below is the sequence of the rows, so moving a call renumbers every row it passes and may
// hide phrases from the rows meant to catch them. FixedPhraseRows calls this to fill its static
// list.
std::vector<PhraseRow> BuildFixedRows() {
    std::vector<PhraseRow> rows;
    // The assertion on the total makes this the exact final size, so the list is allocated once
    // and does not move its strings while growing.
    rows.reserve(kFixedPhraseRows);
    // The parameter is generic because each table is an array of a different length and hence a
    // different type. Taking it by reference keeps it an array; passed by value it would decay to
    // a pointer and the loop could not find its end.
    auto add = [&rows](const auto& block) {
        // Entries are appended in table order, which keeps the trailing row numbers true. The
        // strings are constructed by name because a string_view does not convert to std::string
        // implicitly.
        for (const FixedRow& r : block)
            rows.push_back({std::string(r.phrase), std::string(r.token)});
    };
    // Symbols have to go first, since later phrases contain their codes: "%" becomes " L061 .01 ",
    // and only then can " L061 .01 of prob " match. Two-character operators stand before their
    // parts; if "=" ran before "<=", the line would get two operators, L052 and L050, in place of
    // L054. The padded codes also give whole words their blanks: "rolls(" turns into "rolls L020
    // ". A name followed by a bracket is switched from value to function in a second step, as "
    // V4504 L020 " becomes " F028 L020 ".
    add(kRowsFrom1);
    // This needs rows 198 to 205 to have run, which bring the spellings down to one.
    // "checkstack#5" becomes " cs#5" by row 198, then " cs5" by row 204, and matches here as " cs5
    // " to give V205. The plural takes another path: " checkstacks " becomes " css ", which row
    // 202 has already turned into V980.
    AddNumberedCheckStacks(rows, "cs", 200, false);   // rows 206..305
    // The names get their own range, V800 to V899. "checkstack name5" becomes " cs name5", then "
    // csn5", and ends as V805. This family and the one before it cannot take each other's words,
    // because the "n" stands where " cs5 " expects its digit.
    AddNumberedCheckStacks(rows, "csn", 800, false);  // rows 306..405
    // Here the names without a number are left, and they become the function codes F800 and F021
    // instead of a V code. A bracketed index stays behind as it was: "cs(5)" has become " cs L020
    // 5 L021 " and now reads " F021 L020 5 L021 ". Each name has a dotted twin for the same reason
    // as the numbered ones below.
    add(kRowsFrom406);
    // The period has no symbol row, so unlike a comma or a bracket it does not gain blanks around
    // it. A name directly followed by one, as in " cs5.", would slip past the whole-word rows;
    // this family catches it and leaves the period in place: " V205.". Name n is at row 509 - n.
    AddNumberedCheckStacks(rows, "cs", 200, true);   // rows 410..509
    // Same numbering as the undotted names, so " csn5." and " csn5 " both lead to V805. Name n is
    // at row 609 - n, which ends the generated rows at 609, right before the last table.
    AddNumberedCheckStacks(rows, "csn", 800, true);  // rows 510..609
    // This block relies on the codes made so far: "start new session(preserve checkstacks)"
    // arrives as " start new session L020 preserve V980 L021 " and becomes A101, while the bare "
    // start new session " waits until row 617. Small words come late for the same reason. " is not
    // less than " gives L055, the code of ">="; had " is not " run first, it would leave L051
    // followed by " less than ". " of " becomes L061, the code of "*", only after phrases such as
    // " L061 .01 of passes " have had their turn, so "5% of bankroll" reads as 5 times .01 times
    // V1301.
    add(kRowsFrom610);
    // The last rows work on results of this same block. " from roll " was parked as EX1 in row 65,
    // out of reach of " from " in row 986, and gets its S-15 in row 1024. Rows 1035 and 1036 put
    // S000 between the brackets of an input call without an argument, so "input()" ends as " F125
    // L020 S000 L021 ". They have to follow rows 901 and 902, which create F825 and F125.
    return rows;
}

}  // namespace

// Gives access to the one shared list. The reference stays valid until static objects are
// destroyed at program exit, and the const return type keeps callers from reordering rows that
// others rely on.
const std::vector<PhraseRow>& FixedPhraseRows() {
    // Built on the first call, not at program start, so it can also be used from the initializers
    // of other static objects. The language guarantees that concurrent first callers wait for a
    // single build; if the build throws, the next call tries again.
    static const std::vector<PhraseRow> rows = BuildFixedRows();
    return rows;
}

// Makes the run-time counterpart of rows 180 to 187: for seat 3 the token is " P3 ", the same one
// that " player3 " yields, so a player can be addressed by name or by seat. The row is returned by
// value and is not added to the shared list; the caller decides where it takes its turn among the
// fixed rows.
PhraseRow PlayerNameRow(std::string_view name_cp1252, std::int32_t seat) {
    // The blanks make the name match as a whole word or whole group of words, and lower case is
    // needed to agree with the form of the other phrases. The seat is written as given, with no
    // range check: 1 to 8 are the numbered players, while 10 to 14 would produce the tokens that
    // rows 191 to 195 use for the shooters and bettors.
    return {" " + autobet::LowerText(name_cp1252) + " ", " P" + std::to_string(seat) + " "};
}

}  // namespace marlowen
