#pragma once
// Every 8-bit text in a file, log, script file or online frame is Windows-1252;
// in memory texts are UTF-8. A character outside Windows-1252 is written as "?".
#include <string>
#include <string_view>

namespace marlowen {

std::string Utf8ToCp1252(std::string_view utf8);
std::string Cp1252ToUtf8(std::string_view bytes);
// The first character of a UTF-8 text that Windows-1252 cannot hold (as it stands in
// the text, a malformed byte alone), "" when it holds them all.
std::string FirstCharacterOutsideCp1252(std::string_view utf8);
// The length of a text in Windows-1252 bytes (as lengths in files are counted).
std::size_t Cp1252Length(std::string_view utf8);

}  // namespace marlowen
