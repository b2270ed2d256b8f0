#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/printer.h"

namespace marlowen::platform {
namespace {

namespace fs = std::filesystem;

// Printouts to the PDF printer: each takes the first name no earlier printout holds, and
// a name that cannot be told free is never taken.
TEST(PrintoutPath, EachPrintoutTakesTheNextFreeName) {
    const fs::path folder =
        fs::temp_directory_path() / ("marlowen-printout-path-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string dir = folder.string();
    for (const char* name :
         {"Marlowen Summary.pdf", "Marlowen Summary 2.pdf", "Marlowen Summary 3.pdf"}) {
        const std::optional<std::string> path = FreePrintoutPath(dir, "Marlowen Summary");
        ASSERT_TRUE(path);
        EXPECT_EQ(fs::path(*path).filename().string(), name);
        std::ofstream(*path) << "%PDF";
    }
    // Another printout's files are no concern; a printout removed frees its name again.
    EXPECT_EQ(fs::path(*FreePrintoutPath(dir, "CheckStacks")).filename(), "CheckStacks.pdf");
    fs::remove(folder / "Marlowen Summary 2.pdf");
    EXPECT_EQ(fs::path(*FreePrintoutPath(dir, "Marlowen Summary")).filename(),
              "Marlowen Summary 2.pdf");
    // A folder, or a link that leads nowhere, holds its name as a file does.
    fs::create_directory(folder / "Hot-keys.pdf");
    fs::create_symlink(folder / "gone", folder / "Hot-keys 2.pdf");
    EXPECT_EQ(fs::path(*FreePrintoutPath(dir, "Hot-keys")).filename(), "Hot-keys 3.pdf");
    // A "folder" that is a file: no name can be told free.
    std::ofstream(folder / "plain") << "x";
    EXPECT_FALSE(FreePrintoutPath((folder / "plain").string(), "Hot-keys"));
    fs::remove_all(folder);
}

}  // namespace
}  // namespace marlowen::platform
