#pragma once
// The Dice Roll Files window's texts, shared by its files.
#include <QString>
#include <cstdint>
#include <string>

#include "rollfiles/messages.h"
#include "ui/language.h"

namespace marlowen::roll_files_window {

inline QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// The window's message `number` in the language in use.
inline std::string Text(std::int32_t number) {
    return DiceRollFilesMessage(number, UiLanguage);
}

}  // namespace marlowen::roll_files_window
