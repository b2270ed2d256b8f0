/*
 * Checks wildcard matching on plain strings, then file attributes, folder listing and path
 * normalising against a small real folder in the system's temporary directory. The second test
 * builds that folder itself and removes it at the end.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace marlowen::platform {
namespace {

namespace fs = std::filesystem;

TEST(Files, WildcardPatterns) {
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    };
    // clang-format off
    const Case cases[] = {
        {"Sam01.stk",        "*01.stk",   true},
        {"Sam01.STK",        "*01.stk",   true},   // patterns ignore case
        {"Sam01.stk",        "Sam??.stk", true},
        {"Sam1.stk",         "Sam??.stk", false},
        {"game.crp",         "*",         true},
        {"",                 "*",         true},
        {"a.b.c",            "*.c",       true},
        {"abc",              "*x*",       false},
        {"mississippi",      "*sip*",     true},
        {"roll.rol",         "*.rol*",    true},
        {"*star.rol",        "*.rol",     true},   // a wildcard in the name is a plain character
        {"?what.rol",        "*.rol",     true},
        {"**.rol",           "*.rol",     true},
        {"*x.rol",           "*y.rol",    false},
        {"a*b",              "a*b",       true},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
}

TEST(Files, AttributesAndListing) {
    // The process id keeps test programs running at the same time out of each other's folders.
    fs::path dir = fs::temp_directory_path() / ("marlowen_files_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "sub");
    // Each stream is a temporary that closes at the end of its statement, so the two bytes are on
    // disk before the size is read.
    std::ofstream(dir / "b.rol") << "xy";
    std::ofstream(dir / "a.rol") << "x";
    std::ofstream(dir / "c.txt") << "";

    std::error_code ec;
    auto file = GetFileAttributes((dir / "b.rol").string(), ec);
    ASSERT_TRUE(file);
    EXPECT_FALSE(file->is_directory);
    EXPECT_EQ(file->size, 2u);
    auto folder = GetFileAttributes(dir.string(), ec);
    ASSERT_TRUE(folder);
    EXPECT_TRUE(folder->is_directory);

    // A missing file in an existing folder and a missing folder on the way give different errors,
    // although stat reports both as no such file.
    EXPECT_FALSE(GetFileAttributes((dir / "missing.rol").string(), ec));
    EXPECT_EQ(ec, std::errc::no_such_file_or_directory);
    EXPECT_FALSE(GetFileAttributes((dir / "nofolder" / "x.rol").string(), ec));
    EXPECT_EQ(ec, std::errc::not_a_directory);
    EXPECT_FALSE(GetFileAttributes("", ec));

    // b.rol was made before a.rol, so the expected order is by name and not by creation.
    EXPECT_EQ(ListFolder(dir.string(), "*.rol"), (std::vector<std::string>{"a.rol", "b.rol"}));
    EXPECT_EQ(ListFolder(dir.string(), "*").size(), 3u);
    // The third argument adds the subfolder to the three files.
    EXPECT_EQ(ListFolder(dir.string(), "*", true).size(), 4u);
    EXPECT_TRUE(ListFolder((dir / "none").string(), "*").empty());
    // A path typed with backslashes reads as one with slashes.
    EXPECT_TRUE(GetFileAttributes(NormalisePath((dir / "a.rol").string()), ec));
    EXPECT_EQ(NormalisePath("a\\b\\c.rol"), "a/b/c.rol");
    fs::remove_all(dir);
}

}  // namespace
}  // namespace marlowen::platform
