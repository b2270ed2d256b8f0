/*
 * Checks the catalogue of interface texts, which LanguageText looks up by language and row number,
 * or by a UiText name. Called without a language it goes by UiLanguage. Some rows insert values
 * taken at the moment of the call from globals such as MsgText, the current player's name and the
 * bet names, and two rows write to the message request as well as or instead of returning text. A
 * test therefore sets those globals just before each call and looks at both the returned text and
 * the request.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/helpers.h"
#include "base/text_codec.h"
#include "game/bet_kinds.h"
#include "game/events_log.h"
#include "game/state.h"
#include "online/state.h"
#include "ui/language.h"
#include "ui/message.h"

namespace marlowen {
namespace {

// Puts the globals that the rows read into a known state and fills the bet names, without which
// the rows that name a bet would have nothing to insert. TearDown resets most of them because they
// outlive the test and other tests read them.
class LanguageCatalogue : public ::testing::Test {
  protected:
    void SetUp() override {
        FillBetNames();
        MsgText = "X";
        MsgTitle = "old title";
        UiLanguage = 0;
        OnlineRole = 0;
        LockoutDelay = 8;
        CurrentPlayer = 3;
        PlayerName[3] = "Ann";
    }
    void TearDown() override {
        UiLanguage = 0;
        OnlineRole = 0;
        LockoutDelay = 8;
        PlayerName[3].clear();
        CurrentPlayer = 0;
    }
};

// std::count returns a signed number; the cast makes it a size. The same call serves all three
// marks, so a failure shows how many a translation has against the English text.
std::size_t Count(const std::string& text, char c) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), c));
}

// Every row exists in all six languages, and every translation keeps the marks callers
// rely on: blanks at either end, carriage returns, "$" and "&".
TEST_F(LanguageCatalogue, EveryRowHasSixCellsKeepingTheEnglishMarks) {
    int rows = 0;
    for (std::int32_t number = 1; number <= 186; ++number) {
        // Set anew for every call because row 155 puts its question in MsgText, which would then
        // be inserted in the rows that follow.
        MsgText = "X";
        const std::string english = LanguageText(0, number);
        // The numbering has gaps, and an empty English cell is taken as one. Row 155 also returns
        // an empty text, so it is passed over here and has a test of its own.
        if (english.empty()) continue;
        ++rows;
        for (std::int32_t language = 1; language < kLanguageCount; ++language) {
            MsgText = "X";
            const std::string text = LanguageText(language, number);
            SCOPED_TRACE("row " + std::to_string(number) + ", language " +
                         std::to_string(language));
            // Must be an ASSERT: front() and back() below may not be called on an empty string, so
            // the test has to stop here.
            ASSERT_FALSE(text.empty());
            EXPECT_EQ(text.front() == ' ', english.front() == ' ');
            EXPECT_EQ(text.back() == ' ', english.back() == ' ');
            EXPECT_EQ(Count(text, '\r'), Count(english, '\r'));
            EXPECT_EQ(Count(text, '$'), Count(english, '$'));
            EXPECT_EQ(Count(text, '&'), Count(english, '&'));
            // Texts go into Windows-1252 logs and frames: nothing may turn into "?".
            EXPECT_EQ(Cp1252ToUtf8(Utf8ToCp1252(text)), text);
        }
    }
    EXPECT_EQ(rows, 126);  // and row 155, which answers through the request block
}

TEST_F(LanguageCatalogue, NumbersAndLanguagesWithoutARowGiveNothingAndChangeNothing) {
    // clang-format off
    const struct { std::int32_t language, number; } cases[] = {
        {6, 1}, {-1, 1}, {0, 0}, {0, 62}, {0, 187}, {0, 151}, {0, 96}, {0, 168}, {6, 39}, {-1, 155},
    };
    // clang-format on
    for (const auto& c : cases) {
        MsgText = "keep";
        MsgTitle = "keep too";
        // Languages outside 0 to 5 and numbers without a row, both in the gaps and past the end,
        // give an empty text. Rows 39 and 155 are tried with a wrong language because they write
        // to the request when the language is valid: the language has to be checked before
        // anything is written.
        EXPECT_EQ(LanguageText(c.language, c.number), "") << c.language << "/" << c.number;
        EXPECT_EQ(MsgText, "keep");
        EXPECT_EQ(MsgTitle, "keep too");
    }
}

TEST_F(LanguageCatalogue, InsertingRowsInsertTheirValueAtTheCall) {
    // clang-format off
    const struct { std::int32_t language, number; const char* msg_text; const char* expected; } cases[] = {
        {0,   9, "Bo",  "How much would Bo like to buy-in for?"},
        {4,   9, "Bo",  "Bo'nun ilk parasi nedir?"},
        {5,   9, "Bo",  "Quanto vorrebbe comprare Bo per?"},
        {0,   9, "",    "How much would  like to buy-in for?"},
        {0,  15, "3",   " joined the game at stick 3-left with $"},
        {0,  16, "2",   " joined the game at stick 2-right with $"},
        {0,  17, "",    "Ann's name changed to "},
        {1,  17, "",    "El nombre de Ann cambió a "},
        {2,  17, "",    "Ann name änderte sich zu "},
        {0,  20, "",    "an active Pass Line bet "},
        {0,  22, "",    "an active Come bet "},
        {0,  23, "",    " active Come bets "},
        {0,  41, "Field", "Field bet"},
        {0,  52, "5",   "Press &1 unit ($5)"},
        {0,  59, "Big 6", "You may not call the Big 6 bet ON or OFF."},
        {0,  39, "999", "Please enter a whole number between 1 and 999 to seed the random number generator:"},
        {3,  39, "999", "Veuillez entrer un nombre entier compris entre 1 et 999 pour créer le générateur de nombres aléatoires:"},
        {0,  61, "",    "Your system's clipboard is in use by another program.  Please try again."},
        {0,   6, "",    "There's already a player named "},
        {0,   8, "",    " can't be used as a player's name because it contains a word, phrase, or symbol used in auto-betting."},
        {0, 186, "",    " can't be used as a player's name because it won't work with the required game files."},
        {0,  60, "",    "An error occurred with your system's clipboard.\rPlease try again."},
        {4,  34, "",    "Yok hayir"},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Set for each case, since many of the rows insert it as it stands. An empty value leaves
        // both blanks around its place, as in "would  like". The rows with Ann or a bet name take
        // their value from other globals and ignore this one.
        MsgText = c.msg_text;
        EXPECT_EQ(LanguageText(c.language, c.number), c.expected) << c.language << "/" << c.number;
    }
}

// The texts beside the numbered rows: each in all six languages, in the catalogue's own
// words for what it names (the Events Log's name and its switch's two captions).
TEST_F(LanguageCatalogue, EveryNamedTextHasSixLanguagesInTheCataloguesWords) {
    // The captions of rows 157 and 158 carry an "&" for their shortcut letter, which running text
    // does not. It is taken out so that the same words can be found in the message.
    auto plain = [](std::string text) {
        text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
        return text;
    };
    for (const UiText named : {UiText::kEventsLogSwitchedOff, UiText::kEventsLogFull}) {
        for (std::int32_t language = 0; language < kLanguageCount; ++language) {
            SCOPED_TRACE(language);
            const std::string text = LanguageText(language, named);
            // Row 163 is the log's name. Looking the words up in the catalogue, instead of writing
            // them here, makes the test fail if one of the two is reworded without the other.
            EXPECT_NE(text.find(LanguageText(language, 163)), std::string::npos) << text;
            EXPECT_NE(text.find(plain(LanguageText(language, 157))), std::string::npos) << text;
            EXPECT_NE(text.find(plain(LanguageText(language, 158))), std::string::npos) << text;
            EXPECT_EQ(Cp1252ToUtf8(Utf8ToCp1252(text)), text);
            if (language > 0) {
                EXPECT_NE(text, LanguageText(0, named));
            }
        }
    }
    // The limit a full log is told with is the writer's.
    EXPECT_NE(LanguageText(0, UiText::kEventsLogFull)
                  .find(FormatNumberWithCommas(Money::Units(kEventsLogMostBytes)) + " bytes"),
              std::string::npos);
    // The form without a language must give the same text as naming language 2 outright.
    UiLanguage = 2;
    EXPECT_EQ(LanguageText(UiText::kEventsLogSwitchedOff),
              LanguageText(2, UiText::kEventsLogSwitchedOff));
    // There are six languages, 0 to 5, so 6 is the first number past the end; like -1 it gives an
    // empty text.
    EXPECT_EQ(LanguageText(6, UiText::kEventsLogSwitchedOff), "");
    EXPECT_EQ(LanguageText(-1, UiText::kEventsLogSwitchedOff), "");
}

// The box about a save cut short, the one about a game this user may not read and the end of
// a failed save's box in an Open: every text in all six languages, each language its own
// words, in the code page of the logs, with the record's file and its user inserted.
TEST_F(LanguageCatalogue, TheSaveCutShortTextsHaveSixLanguages) {
    for (const UiText text :
         {UiText::kSaveCutShortTitle, UiText::kSaveCutShortBroken, UiText::kSaveCutShortAsTheyAre,
          UiText::kOthersSaveCutShort, UiText::kOthersSaveLeftAlone, UiText::kRecordStands,
          UiText::kAnotherCopySaving, UiText::kRecordNotRead, UiText::kOtherGameNotOpened,
          UiText::kGameNotReadable, UiText::kGameBelongsTo, UiText::kNoSafeSaveHere}) {
        for (std::int32_t language = 0; language < kLanguageCount; ++language) {
            SCOPED_TRACE(std::to_string(static_cast<int>(text)) + "/" + std::to_string(language));
            const std::string said = LanguageText(language, text);
            EXPECT_FALSE(said.empty());
            EXPECT_EQ(Cp1252ToUtf8(Utf8ToCp1252(said)), said);
            // Equality with English would mean that a cell was left untranslated, so each other
            // language must differ from it.
            if (language > 0) {
                EXPECT_NE(said, LanguageText(0, text));
            }
            if (text == UiText::kGameBelongsTo) {
                // The first and last place being the same means that "%1" does not occur twice. It
                // would also hold if the mark were missing, since both searches then give npos, so
                // the next check is needed as well.
                EXPECT_EQ(said.find("%1"), said.rfind("%1"));
                EXPECT_NE(said.find("%1"), std::string::npos);
            }
            if (text == UiText::kRecordStands) {
                EXPECT_EQ(said.find("%1"), said.rfind("%1"));
                EXPECT_NE(said.find("%1"), std::string::npos);
                // This text takes two values, and both marks must be there or one of them would
                // have nowhere to go.
                EXPECT_NE(said.find("%2"), std::string::npos);
            }
        }
    }
}

TEST_F(LanguageCatalogue, ValuesAreReadAtTheCall) {
    PlayerName[3] = "Cy";
    EXPECT_EQ(LanguageText(0, 17), "Cy's name changed to ");
    // The number is checked before PlayerName is indexed. The row still gives its text, with
    // nothing in the name's place, so it starts with "'s".
    CurrentPlayer = 12;  // no seat: nobody's name, and no read outside the seats
    EXPECT_EQ(LanguageText(0, 17), "'s name changed to ");
    CurrentPlayer = 3;

    // Changes the table itself, to show that the row looks the name up each time and keeps no
    // copy. FillBetNames below puts the real name back, for this test's last check and for later
    // ones.
    BetName[K(BetKind::Come)] = "Venir";
    EXPECT_EQ(LanguageText(0, 22), "an active Venir bet ");
    FillBetNames();
    EXPECT_EQ(LanguageText(0, 22), "an active Come bet ");
}

TEST_F(LanguageCatalogue, SeedPromptSetsTheTitleOfItsLanguage) {
    const char* titles[kLanguageCount] = {
        "Random Number Generator",  "Generador de Números Aleatorios",
        "Zufallszahlengenerator",   "Générateur de Nombres Aléatoires",
        "Rasgele Numara Üreticisi", "Generatore di Numeri Casuali"};
    for (std::int32_t language = 0; language < kLanguageCount; ++language) {
        // Set before each call, so a title left by the previous language cannot pass for this
        // one's.
        MsgTitle = "old";
        (void)LanguageText(language, 39);  // even a discarded prompt sets the title
        EXPECT_EQ(MsgTitle, titles[language]);
    }
    MsgTitle = "old";
    (void)LanguageText(0, 40);
    EXPECT_EQ(MsgTitle, "old");  // no other row touches the request
}

TEST_F(LanguageCatalogue, AutoRollDelayQuestionFillsTheRequest) {
    // clang-format off
    const struct { std::int32_t language, role, delay; const char* text; const char* title; } cases[] = {
        {0, 0,  8, "How many seconds would you like between rolls?\r\r(min 0, max 300, fractional amounts allowed)", "Set Auto-Roll Time Delay"},
        {0, 1, 12, "How many seconds would you like between rolls?\r\r(min 0, max 300, fractional amounts allowed)", "Set Auto-Roll Time Delay"},
        {2, 1, 12, "Wie viele Sekunden möchten Sie zwischen den Rollen?\r\r(min 12, max 300, teilbeträge erlaubt)", "Legen Sie Die Automatische Rollzeitverzögerung Fest"},
        {2, 3, 12, "Wie viele Sekunden möchten Sie zwischen den Rollen?\r\r(min 0, max 300, teilbeträge erlaubt)", "Legen Sie Die Automatische Rollzeitverzögerung Fest"},
        {4, 1,  8, "Rulolar arasinda kaç saniye istersiniz?\r\r(en az 8, en fazla 300, kesirli miktarlar izin verilir)", "Otomatik Rulo Zaman Gecikmesini Ayarla"},
    };
    // clang-format on
    for (const auto& c : cases) {
        OnlineRole = c.role;
        LockoutDelay = c.delay;
        // In the German cases role 1 with a delay of 12 reads "min 12", while role 3 with the same
        // delay reads "min 0". Asking a second time with nothing else changed must give the same
        // text, which it would not if the question were built on top of the last one.
        for (int twice = 0; twice < 2; ++twice) {  // the note is appended once, however often asked
            MsgText = "previous";
            // The empty return is no failure for this row: its question goes to MsgText and its
            // title to MsgTitle, and it replaces what was there.
            EXPECT_EQ(LanguageText(c.language, 155), "");
            EXPECT_EQ(MsgText, c.text);
            EXPECT_EQ(MsgTitle, c.title);
        }
    }
}

TEST_F(LanguageCatalogue, InterfaceLanguageChoosesTheCell) {
    EXPECT_EQ(LanguageText(26), "Remove player");
    UiLanguage = 2;
    EXPECT_EQ(LanguageText(26), "Spieler entfernen");
    UiLanguage = 5;
    EXPECT_EQ(LanguageText(33), "Sì");
    // A UiLanguage outside the six gives an empty text, with no falling back to English.
    UiLanguage = 7;
    EXPECT_EQ(LanguageText(26), "");
}

}  // namespace
}  // namespace marlowen
