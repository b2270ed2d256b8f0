#pragma once
// The help pages as the tests read them: a page's bytes from the help folder kept with
// the sources (MARLOWEN_HELP_DIR), and text with the pages' entities read.
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

namespace marlowen::testing {

// The file `name` of the help folder, or "" when it is not there.
inline std::string HelpPage(const std::string& name) {
    std::ifstream in(std::string(MARLOWEN_HELP_DIR) + "/" + name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The entities the pages write, read back.
inline std::string HelpEntitiesRead(std::string text) {
    static const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#x27;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, plain] : entities)
        for (auto at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
            text.replace(at, std::string(entity).size(), plain);
    return text;
}

}  // namespace marlowen::testing
