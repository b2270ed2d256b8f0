// The Path window's list, read afresh at every drawing.
#include "files/path_list.h"

#include "autobet/runtime/state.h"
#include "dice/state.h"
#include "files/state.h"
#include "game/events_log.h"
#include "game/state.h"
#include "odds/state.h"
#include "ui/language.h"

namespace marlowen {

std::vector<PathSection> PathWindowSections() {
    auto text = [](std::int32_t n) { return LanguageText(UiLanguage, n); };
    std::vector<PathSection> sections;
    for (std::int32_t n : {123, 124, 125, 126, 127, 150, 128, 129})
        sections.push_back({text(n), "", n == 128 || n == 129, {}});
    const std::string* values[6] = {&AppPath,          &GameFilePath,        &EventsLogPath,
                                    &DiceRollFilePath, &ProbabilityFilePath, &HotKeysFilePath};
    for (int k = 0; k < 6; ++k) sections[static_cast<std::size_t>(k)].value = *values[k];
    for (int seat = 1; seat <= 8 && PlayerCount >= 1; ++seat) {
        if (PlayerName[seat].empty()) continue;
        if (!AutoBetFilePath[seat].empty())
            sections[6].seats.push_back({PlayerName[seat], AutoBetFilePath[seat]});
        if (!SessionsLogPath[seat].empty())
            sections[7].seats.push_back({PlayerName[seat], SessionsLogPath[seat]});
    }
    return sections;
}

std::string PathWindowCaption() {
    static const char* const kCaptions[6] = {"Path", "Ruta", "Pfad", "Chemin", "Yolu", "Percorsi"};
    return UiLanguage >= 0 && UiLanguage <= 5 ? kCaptions[UiLanguage] : "";
}

}  // namespace marlowen
