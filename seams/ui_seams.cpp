// Stand-ins until the language catalogue exists.
#include "ui/language.h"
#include "ui/state.h"

namespace marlowen {

__attribute__((weak)) std::int32_t UiLanguage = 0;
__attribute__((weak)) std::string LanguageText(std::int32_t) { return {}; }

__attribute__((weak)) std::string LastSessionFolder;
__attribute__((weak)) std::string LastAutoBetFolder;
__attribute__((weak)) std::string LastRollFolder;
__attribute__((weak)) std::string LastProbFolder;
__attribute__((weak)) std::string LastSessionsLogFolder;
__attribute__((weak)) std::string LastEventsLogFolder;

}  // namespace marlowen
