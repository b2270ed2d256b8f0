#pragma once
// What the Path window lists: the program's folders and files in use, section by section.
#include <string>
#include <vector>

namespace marlowen {

struct PathSeatLine {
    std::string name;  // the player's name, shown with ":" after it
    std::string path;
};
struct PathSection {
    std::string heading;  // in the interface language
    std::string value;    // sections 1..6: the one value line
    bool per_seat = false;
    std::vector<PathSeatLine> seats;  // sections 7 and 8: the seats with a file
};

// The eight sections: program folder, game file, events log, dice roll file, probability
// file, hot-keys file, then the seats' script files and sessions logs.
std::vector<PathSection> PathWindowSections();
// The window's caption in the interface language; "" keeps the caption as it is.
std::string PathWindowCaption();

}  // namespace marlowen
