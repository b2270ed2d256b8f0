#pragma once
// The catalogue of the program's user texts, by message number, in six languages.
#include <cstdint>
#include <string>

namespace marlowen {

// 0 English, 1 Spanish, 2 German, 3 French, 4 Turkish, 5 Italian.
extern std::int32_t UiLanguage;
inline constexpr std::int32_t kLanguageCount = 6;

// The text of message `number` (1..186) in `language`, exactly as listed (blanks, "$",
// "&" and carriage returns included). Some rows insert MsgText and other values read
// at the moment of the call; row 39 also sets MsgTitle, row 155 fills MsgText and
// MsgTitle and returns "". A number without a row or a language outside 0..5 gives ""
// and changes nothing.
std::string LanguageText(std::int32_t language, std::int32_t number);
// The same in the interface language UiLanguage.
std::string LanguageText(std::int32_t number);

// The program's texts beside the numbered messages, in the same six languages.
enum class UiText : std::uint8_t {
    // The Events Log made Inactive after a write that cannot succeed where it is.
    kEventsLogSwitchedOff,
    // The Events Log made Inactive because its log is full: the limit, and how to start
    // another log.
    kEventsLogFull,
    // The box about a save of the game at hand that was cut short.
    kSaveCutShortTitle,
    kSaveCutShortBroken,     // this user's save, whose files could not be put together
    kSaveCutShortAsTheyAre,  // ... and what the Open then gives
    kOthersSaveCutShort,     // another user's save, cut short or under way
    kOthersSaveLeftAlone,    // ... and that nothing was changed
    kRecordStands,           // what stands at the record's name: %1 the file, %2 its user
    kAnotherCopySaving,
    kRecordNotRead,
    // The last line of a failed save's box when the save was asked for by Game > Open:
    // the Open went no further.
    kOtherGameNotOpened,
    // A game file that this user may not read (the Open's box), and whose it is: %1 the user.
    kGameNotReadable,
    kGameBelongsTo,
    // A save refused where a game and its side files cannot be saved safely as one.
    kNoSafeSaveHere,
    // The help window's buttons and its find box.
    kHelpBack,
    kHelpForward,
    kHelpContents,
    kHelpFind,
    kHelpNotFound,
};
// The text in `language`; "" for a language outside 0..5.
std::string LanguageText(std::int32_t language, UiText text);
std::string LanguageText(UiText text);

}  // namespace marlowen
