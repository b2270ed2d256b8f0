/*
 * Builds one text from an error's description, number and place; each call overwrites the shared
 * string, so only the latest error survives.
 */
#include "game/errors.h"

namespace marlowen {

std::string LastError;

void RecordError(const std::string& description, int number, const std::string& where) {
    LastError = description + ", Error #" + std::to_string(number) + "\r occurred at: " + where;
}

// Unlike RecordError, puts no carriage return before the place.
void RecordStartupError(const std::string& description, int number, const std::string& where) {
    LastError = description + ", Error #" + std::to_string(number) + " occurred at: " + where;
}

}  // namespace marlowen
