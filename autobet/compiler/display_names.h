#pragma once
// The names by which compiler and run-time messages call functions and variables.
#include <cstdint>
#include <string>

namespace marlowen {

// The function's name in double quotes ("\"Lay\""), or "" for a code without a name.
std::string FunctionDisplayName(std::int32_t code);

// The variable's name in double quotes: a bet's name, "Checkstack5", "Checkstackname0",
// a listed name, or "Variable" for any other code.
std::string VariableDisplayName(std::int32_t code);

}  // namespace marlowen
