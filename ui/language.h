#pragma once
// The catalogue of the program's user texts, by message number, in six languages.
#include <cstdint>
#include <string>

namespace marlowen {

// 0 English, 1 Spanish, 2 German, 3 French, 4 Turkish, 5 Italian.
extern std::int32_t UiLanguage;

// The text of message `number` (1..186) in the interface language, exactly as listed
// (blanks, "$", "&" and carriage returns included). Some rows insert MsgText and other
// values read at the moment of the call.
std::string LanguageText(std::int32_t number);

}  // namespace marlowen
