// Script files that must compile and script files that must fail, each stating its
// expectation in its own comment lines:
//   ' expect: ok
//   ' expect: error <first line>:<first column>-<last line>:<last column>
//   ' message: <the message, carriage returns written as \r>
// The files are Windows-1252 with CR LF line ends, as script files are.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "autobet/compiler/compile.h"
#include "base/text_codec.h"
#include "compiler_fixture.h"
#include "support/test_support.h"

namespace marlowen::testing {
namespace {

namespace fs = std::filesystem;

// The folder comes from a build definition, so the tests find it from any working directory.
fs::path CasesFolder() {
    return fs::path(MARLOWEN_TESTS_DIR) / "autobet" / "scripts";
}

// Runs while the tests are being registered, before any fixture exists. A missing folder makes
// directory_iterator throw.
std::vector<std::string> ScriptCases() {
    std::vector<std::string> names;
    for (const char* group : {"compile", "fail"})
        for (const auto& entry : fs::directory_iterator(CasesFolder() / group))
            if (entry.path().extension() == ".bet")
                names.push_back(std::string(group) + "/" + entry.path().stem().string());
    // Directory order is unspecified; sorting keeps the test order the same everywhere.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> ReadLines(const fs::path& path) {
    const std::string bytes = marlowen::testing::ReadFileText(path);
    std::vector<std::string> lines;
    std::size_t from = 0;
    // Splits at CR LF pairs, so a lone LF stays inside its line.
    for (auto at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", from)) {
        lines.push_back(Cp1252ToUtf8(bytes.substr(from, at - from)));
        from = at + 2;
    }
    // Keeps a last line that has no line end. A file ending in CR LF gets no extra empty line.
    if (from < bytes.size()) lines.push_back(Cp1252ToUtf8(bytes.substr(from)));
    return lines;
}

// The first line that starts with the prefix in column 0 wins; "" means there is none.
std::string Header(const std::vector<std::string>& lines, const std::string& key) {
    const std::string prefix = "' " + key + ": ";
    for (const std::string& l : lines)
        if (l.rfind(prefix, 0) == 0) return l.substr(prefix.size());
    return "";
}

std::string Unescape(std::string text) {
    // The search resumes one character on, just past the CR that replaced the two characters.
    for (auto at = text.find("\\r"); at != std::string::npos; at = text.find("\\r", at + 1))
        text.replace(at, 2, "\r");
    return text;
}

class ScriptCase : public CompilerTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(ScriptCase, CompilesAsItsCommentsSay) {
    const std::vector<std::string> lines = ReadLines(CasesFolder() / (GetParam() + ".bet"));
    const std::string expect = Header(lines, "expect");
    ASSERT_FALSE(expect.empty()) << "no expectation";
    // The comment lines stay in the script, so the line numbers in an expectation count them too.
    SetScript(1, lines);
    std::int32_t first = 0, last = 0, first_column = 0, last_column = 0;
    CompileAutobets(1, first, last, first_column, last_column);
    if (expect == "ok") {
        EXPECT_EQ(first, 0) << MsgText;
        // The code of a good script must end with a boundary, since the stages look for one to
        // close the last statement.
        EXPECT_TRUE(IsBoundary(ScriptCode.back().kind));
        return;
    }
    const std::string range = std::to_string(first) + ":" + std::to_string(first_column) + "-" +
                              std::to_string(last) + ":" + std::to_string(last_column);
    EXPECT_EQ("error " + range, expect);
    EXPECT_EQ(MsgText, Unescape(Header(lines, "message")));
}

INSTANTIATE_TEST_SUITE_P(Files, ScriptCase, ::testing::ValuesIn(ScriptCases()),
                         [](const ::testing::TestParamInfo<std::string>& param_info) {
                             std::string name = param_info.param;
                             // googletest allows letters, digits and underscores in these names,
                             // so "fail/x" becomes "fail_x"; the file names must keep to those
                             // characters too.
                             for (char& c : name)
                                 if (c == '/') c = '_';
                             return name;
                         });

}  // namespace
}  // namespace marlowen::testing
