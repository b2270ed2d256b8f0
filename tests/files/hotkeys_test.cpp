// The hot-keys file: its 377-byte records, the count that governs reading, and a file
// that is written over in place and never shortened.
#include "files/hotkeys.h"

#include <gtest/gtest.h>

#include "files/files_fixture.h"
#include "support/test_support.h"
#include "ui/message.h"

namespace marlowen {
namespace {

using testing::Boxes;
using testing::FilesTest;

HotKeyRecord Key(const char* key, const char* file, std::int32_t show = 0) {
    return {key, file, std::string("About ") + file, 0, show, 5, 6, 230 + 230 * 256 + 230 * 65536};
}

TEST_F(FilesTest, HotKeyRecordsSitAtTheirOffsets) {
    HotKeys = {HotKeyRecord{}, Key("A", "a.bet", -1), Key("q", "q.bet")};
    HotKeyCount = 2;
    SaveHotkeys();
    const std::vector<std::uint8_t> b = Read(HotKeysFilePath);
    ASSERT_EQ(b.size(), 3 * kHotKeyRecordBytes);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data() + 1), 40), kHotKeysHeader);
    EXPECT_EQ(ReadLE(b.data() + 357, 4), 2) << "the count in the header's Selected";
    const std::uint8_t* second = b.data() + 2 * kHotKeyRecordBytes;
    EXPECT_EQ(second[0], 'q');
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(second + 1), 6), "q.bet ");
    EXPECT_EQ(second[256], ' ') << "Text is space-padded to 256";
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(second + 257), 11), "About q.bet");
    EXPECT_EQ(ReadLE(second + 365, 4), 5);
    EXPECT_EQ(ReadLE(second + 369, 4), 6);
    EXPECT_EQ(ReadLE(second + 373, 4), 0xE6E6E6);
    EXPECT_EQ(ReadLE(b.data() + kHotKeyRecordBytes + 361, 4), -1) << "ShowButton of the first";
    HotKeys.clear();
    HotKeyCount = 0;
    HotButtonAlign = 0;  // the shown button stays where its record puts it
    LoadHotKeys();
    ASSERT_EQ(HotKeyCount, 2);
    EXPECT_EQ(HotKeys[1], Key("A", "a.bet", -1));
    EXPECT_EQ(HotKeys[2], Key("q", "q.bet"));
    EXPECT_EQ(HotKeyKey(2), "q");
    EXPECT_EQ(HotKeyText(1), "a.bet");
    EXPECT_EQ(HotKeyText(3), "");
}

TEST_F(FilesTest, AShorterListLeavesTheOldRecordsUnread) {
    HotKeys = {HotKeyRecord{}, Key("A", "1"), Key("B", "2"),
               Key("C", "3"),  Key("D", "4"), Key("E", "5")};
    HotKeyCount = 5;
    SaveHotkeys();
    HotKeyCount = 2;
    SaveHotkeys();
    EXPECT_EQ(Read(HotKeysFilePath).size(), 6 * kHotKeyRecordBytes);
    LoadHotKeys();
    EXPECT_EQ(HotKeyCount, 2);
    EXPECT_EQ(HotKeys.size(), 3u);
}

TEST_F(FilesTest, TheHeaderCountIsCheckedAgainstTheFileBeforeAnythingIsAllocated) {
    HotKeys = {HotKeyRecord{}, Key("A", "1"), Key("B", "2")};
    std::vector<std::uint8_t> b = LayHotKeysFile({}, HotKeys, 2);
    b[5] = 'X';  // a header text changed by hand does not matter
    // clang-format off
    const struct { std::int64_t count; std::optional<std::size_t> entries; } cases[] = {
        {2, 2}, {0, 0}, {3, 2}, {32767, 2}, {32768, std::nullopt},
        {0x7fffffff, std::nullopt}, {-1, std::nullopt},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        WriteLE(b.data() + 357, 4, c.count);
        const auto keys = ParseHotKeysFile(b);
        ASSERT_EQ(keys.has_value(), c.entries.has_value());
        if (keys) {
            EXPECT_EQ(keys->size(), *c.entries + 1);
        }
    }
    // A refused count records the fault, says so and lets the file go with the table of
    // the file before it.
    Write(HotKeysFilePath, b);
    HotKeyCount = 7;
    Boxes().Expect("could not be read", MsgResultCode::Ok);
    LoadHotKeys();
    EXPECT_EQ(HotKeyCount, 0);
    EXPECT_EQ(HotKeysFilePath, "");
    EXPECT_NE(LastError.find("occurred at: LoadHotKeys"), std::string::npos);
    // A file not there yet is an empty table.
    HotKeysFilePath = Path("new.hky");
    LoadHotKeys();
    EXPECT_EQ(HotKeyCount, 0);
}

TEST(HotKeyNames, CapitalsAreCtrlAndSmallLettersShift) {
    // clang-format off
    const struct { const char* key; const char* name; } rows[] = {
        {"A", "Ctrl A"},   {"a", "Shift A"},  {"@", "Ctrl @"},   {"", "Ctrl  "},
        {"\xC3\xA9", "Shift \xC3\x89"},     // é: past "a", so a Shift key, shown as É
        {"\xC3\x89", "Shift \xC3\x89"},     // É sorts past "a" too
        {"\xC5\xA1", "Shift \xC5\xA0"},     // š, whose capital Š sits elsewhere in the code page
        {"\xC3\xBF", "Shift \xC5\xB8"},     // ÿ, capital Ÿ
        {"\xC3\x9F", "Shift \xC3\x9F"},     // ß has no capital
        {"\xC3\xB7", "Shift \xC3\xB7"},     // ÷ is no letter
    };
    // clang-format on
    for (const auto& row : rows) EXPECT_EQ(HotKeyName(row.key), row.name) << row.key;
    EXPECT_TRUE(IsCtrlHotKey("Z"));
    EXPECT_FALSE(IsCtrlHotKey("z"));
}

// A key byte written into the file by hand outside ASCII reads as its character and is
// named whole, as the list and the clipboard show it.
TEST(HotKeyNames, AHandEditedKeyOutsideAsciiIsNamedWhole) {
    std::vector<std::uint8_t> bytes(2 * kHotKeyRecordBytes, ' ');
    bytes[357] = 1;  // the count, little-endian
    bytes[358] = bytes[359] = bytes[360] = 0;
    bytes[kHotKeyRecordBytes] = 0xE9;  // é in the file's code page
    const auto keys = ParseHotKeysFile(bytes);
    ASSERT_TRUE(keys.has_value());
    ASSERT_EQ(keys->size(), 2u);
    EXPECT_EQ((*keys)[1].Key, "\xC3\xA9");
    EXPECT_EQ(HotKeyName((*keys)[1].Key), "Shift \xC3\x89");
}

// A write that fails is told once, not on every one of the writes that follow (a drag
// writes the file over and over); after a write that works, the next failure is told.
TEST_F(FilesTest, AFailedWriteOfTheHotKeysFileIsToldOnceUntilAWriteWorks) {
    const std::string good = HotKeysFilePath;
    const std::string bad =
        (std::filesystem::path(good).parent_path() / "no such folder" / "Hot-keys.hky").string();
    HotKeys = {HotKeyRecord{}, Key("A", "a.bet", -1)};
    HotKeyCount = 1;
    HotKeysFilePath = bad;
    Boxes().Expect("could not be saved", MsgResultCode::Ok);
    SaveHotkeys();
    SaveHotkeys();
    ASSERT_EQ(Boxes().Shown().size(), 1u);
    EXPECT_NE(Boxes().Shown()[0].text.find(bad), std::string::npos);
    EXPECT_EQ(MsgTitle, "Hot-keys");
    EXPECT_NE(LastError.find("occurred at: SaveHotkeys"), std::string::npos);
    HotKeysFilePath = good;
    SaveHotkeys();
    EXPECT_TRUE(std::filesystem::exists(good));
    HotKeysFilePath = bad;
    Boxes().Expect("could not be saved", MsgResultCode::Ok);
    SaveHotkeys();
    EXPECT_EQ(Boxes().Shown().size(), 2u);
}

}  // namespace
}  // namespace marlowen
