#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/model.h"
#include "game/shutdown.h"
#include "game/state.h"
#include "test_support.h"
#include "ui/language.h"

namespace marlowen::testing {
namespace {

// Between tests: every test starts from the game model as at start-up (whatever order
// the suite runs in) with the scripted boxes answering, every scripted box must have been
// shown, and the script starts empty.
class BoxScriptListener : public ::testing::EmptyTestEventListener {
  public:
    BoxScriptListener() : app_path_(AppPath) {}

  private:
    void OnTestStart(const ::testing::TestInfo&) override {
        // The program's own life, outside the model, first: a test that moved the program's
        // folder (to a temporary one it removes) does not leave the next test writing
        // there, nor the defaults that lead into that folder.
        Closing = false;
        AppPath = app_path_;
        // The model as at start-up, the interface language (a default) included.
        ResetGameModel();
        platform::SetMessagePresenter(&Boxes());
        Boxes().Clear();
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        if (Boxes().Remaining() != 0)
            ADD_FAILURE() << Boxes().Remaining() << " scripted message box(es) never shown";
        Boxes().Clear();
    }

    std::string app_path_;
};

// Whether `name` matches a GoogleTest pattern: "*" any text, "?" any one character.
bool Matches(std::string_view name, std::string_view pattern) {
    if (pattern.empty()) return name.empty();
    if (pattern[0] == '*')
        return Matches(name, pattern.substr(1)) ||
               (!name.empty() && Matches(name.substr(1), pattern));
    return !name.empty() && (pattern[0] == '?' || pattern[0] == name[0]) &&
           Matches(name.substr(1), pattern.substr(1));
}

bool MatchesAny(std::string_view name, std::string_view patterns) {
    for (std::size_t start = 0;;) {
        const std::size_t end = std::min(patterns.find(':', start), patterns.size());
        if (Matches(name, patterns.substr(start, end - start))) return true;
        if (end == patterns.size()) return false;
        start = end + 1;
    }
}

// Whether the name passes a filter "POSITIVE[-NEGATIVE]" as GoogleTest reads it.
bool PassesFilter(const std::string& name, const std::string& filter) {
    const std::size_t dash = filter.find('-');
    std::string positive = filter.substr(0, dash);
    if (positive.empty()) positive = "*";
    const std::string negative = dash == std::string::npos ? "" : filter.substr(dash + 1);
    return MatchesAny(name, positive) && (negative.empty() || !MatchesAny(name, negative));
}

// Whether a test's source file lies in tests/<folder>/ (the name may be absolute or
// relative to the build, as the compiler was given it).
bool InFolder(const char* file, const std::string& folder) {
    const std::string path = file ? file : "";
    const std::string part = "tests/" + folder + "/";
    return path.rfind(part, 0) == 0 || path.find("/" + part) != std::string::npos;
}

// One program holds the window tests of every folder: "--folder=NAME" keeps only those
// written in tests/NAME/, together with any --gtest_filter given. False when the folder
// holds no test at all.
bool SelectFolder(const std::string& folder) {
    const std::string filter = GTEST_FLAG_GET(filter);
    std::string kept;
    bool any = false;
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    for (int i = 0; i < unit.total_test_suite_count(); ++i) {
        const ::testing::TestSuite& suite = *unit.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const ::testing::TestInfo& test = *suite.GetTestInfo(j);
            if (!InFolder(test.file(), folder)) continue;
            any = true;
            const std::string name = std::string(suite.name()) + "." + test.name();
            if (PassesFilter(name, filter)) kept += (kept.empty() ? "" : ":") + name;
        }
    }
    // Nothing left to run: a pattern no test name has.
    GTEST_FLAG_SET(filter, kept.empty() ? std::string("-*") : kept);
    return any;
}

// The folder a test program works in, made for it alone and removed when it ends. The
// tests leave the program folder empty, the folder they run in, where the program writes
// what it keeps beside itself (the game the table saves as it closes, the sessions logs,
// the hot-keys file): CTest starts every entry in the same folder, and programs run side
// by side there would be copies of the program saving over each other's files.
class OwnWorkingFolder {
  public:
    OwnWorkingFolder() {
        std::error_code error;
        const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
        std::string name =
            ((error ? std::filesystem::path("/tmp") : temp) / "marlowen-test-XXXXXX").string();
        if (::mkdtemp(name.data()) == nullptr || ::chdir(name.c_str()) != 0) {
            std::perror("marlowen tests: a working folder of their own");
            std::exit(1);
        }
        folder_ = name;
    }
    ~OwnWorkingFolder() {
        std::error_code error;
        std::filesystem::current_path(started_in_, error);
        std::filesystem::remove_all(folder_, error);
    }
    OwnWorkingFolder(const OwnWorkingFolder&) = delete;
    OwnWorkingFolder& operator=(const OwnWorkingFolder&) = delete;

  private:
    std::filesystem::path started_in_ = std::filesystem::current_path();
    std::filesystem::path folder_;
};

}  // namespace

platform::ScriptedPresenter& Boxes() {
    static platform::ScriptedPresenter presenter(
        [](const std::string& what) { ADD_FAILURE() << what; });
    return presenter;
}

}  // namespace marlowen::testing

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const std::string_view kFolder = "--folder=";
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.substr(0, kFolder.size()) != kFolder) continue;
        const std::string folder(arg.substr(kFolder.size()));
        if (!marlowen::testing::SelectFolder(folder)) {
            std::fprintf(stderr, "No test of this program lies in tests/%s/\n", folder.c_str());
            return 1;
        }
    }
    const marlowen::testing::OwnWorkingFolder folder;
    marlowen::platform::SetMessagePresenter(&marlowen::testing::Boxes());
    ::testing::UnitTest::GetInstance()->listeners().Append(
        new marlowen::testing::BoxScriptListener);
    return RUN_ALL_TESTS();
}
