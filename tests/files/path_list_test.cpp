// The Path window's list: what it shows for the seats.
#include "files/path_list.h"

#include <gtest/gtest.h>

#include "files/files_fixture.h"
#include "ui/language.h"

namespace marlowen {
namespace {

using testing::FilesTest;

TEST_F(FilesTest, PathListShowsTheSeatsWithFiles) {
    std::vector<PathSection> s = PathWindowSections();
    ASSERT_EQ(s.size(), 8u);
    EXPECT_EQ(s[0].heading, "Marlowen location");
    EXPECT_EQ(s[0].value, AppPath);
    EXPECT_EQ(s[1].value, "") << "an untitled game";
    // Nobody is seated yet, so both seat sections start out empty.
    EXPECT_TRUE(s[6].seats.empty());
    EXPECT_TRUE(s[7].seats.empty());
    Seat(1, "Ann");
    Seat(4, "Bob");
    Seat(6, "Cy");
    AutoBetFilePath[4] = "/scripts/bob.bet";
    // The sections are returned by value, so they are asked for again. Section 6 now holds just
    // seat 4, which was given an auto bet file, while section 7 holds all three seated players.
    s = PathWindowSections();
    ASSERT_EQ(s[6].seats.size(), 1u);
    EXPECT_EQ(s[6].seats[0].name, "Bob");
    EXPECT_EQ(s[7].seats.size(), 3u);
    UiLanguage = 2;
    EXPECT_EQ(PathWindowCaption(), "Pfad");
    // A language number without a caption yields an empty text.
    UiLanguage = 9;
    EXPECT_EQ(PathWindowCaption(), "");
    UiLanguage = 0;
}

}  // namespace
}  // namespace marlowen
