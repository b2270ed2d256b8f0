#pragma once
// What the program's messages share.

namespace marlowen {

// Two carriage returns: an empty line between two paragraphs of a message box.
inline constexpr const char* kCRCR = "\r\r";

}  // namespace marlowen
