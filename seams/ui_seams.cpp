// Stand-ins until the language catalogue exists.
#include "ui/language.h"
#include "ui/state.h"

namespace marlowen {

__attribute__((weak)) std::int32_t UiLanguage = 0;
__attribute__((weak)) std::string LanguageText(std::int32_t) { return {}; }

}  // namespace marlowen
