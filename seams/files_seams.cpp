// Stand-ins until the script store exists: a seat's script file read line by line.
#include <fstream>

#include "autobet/runtime/state.h"
#include "files/seat_scripts.h"
#include "platform/files.h"

namespace marlowen {

__attribute__((weak)) bool OpenAutoBets(std::int32_t seat, const std::string& path) {
    std::ifstream in(platform::NormalisePath(path));
    if (!in || seat < 0 || seat > 8) return false;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    SeatScript[seat] = std::move(lines);
    AutoBetFilePath[seat] = path;
    return true;
}

}  // namespace marlowen
