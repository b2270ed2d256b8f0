// The hot-keys editor's commands on the table: selection, placing, the clipboards, and
// moving rows by drag and drop.
#include "files/hotkey_editor.h"

#include <gtest/gtest.h>

#include "files/files_fixture.h"
#include "files/hotkeys.h"

namespace marlowen {
namespace {

using testing::FilesTest;

// Builds a numbered hot-key table, runs one editor command on it and compares the outcome as a
// single string. Rows fills the shared table and saves it, Select marks rows, and Order prints
// each row's original number in its present place, with a star if selected, so "1 3 4 2*" shows
// both a move and the selection. Rows has to run before Select, since it rebuilds the table and so
// drops earlier marks. Clipboard stands in for the system clipboard, and calling LoadHotKeys after
// a command shows what reached the file.
class EditorTest : public FilesTest {
  protected:
    // Rows named by their former numbers: row k runs "k.bet".
    void Rows(int n) {
        // Slot 0 is the header's place, so row k sits at index k and HotKeys holds one more
        // element than HotKeyCount.
        HotKeys.assign(1, HotKeyRecord{});
        // Odd rows get a capital (Ctrl) key and even rows a small (Shift) one, so both kinds of
        // key name occur in a table.
        for (int k = 1; k <= n; ++k)
            HotKeys.push_back(
                {k % 2 ? "C" : "s", std::to_string(k) + ".bet", "row " + std::to_string(k)});
        HotKeyCount = n;
        SaveHotkeys();
    }
    void Select(std::initializer_list<int> rows) {
        for (int k : rows) HotKeys[static_cast<std::size_t>(k)].Selected = -1;
    }
    std::string Order() const {
        std::string s;
        for (int k = 1; k <= HotKeyCount; ++k) {
            const HotKeyRecord& r = HotKeys[static_cast<std::size_t>(k)];
            s += r.Text.substr(0, r.Text.find('.')) + (r.Selected ? "*" : "") +
                 (k < HotKeyCount ? " " : "");
        }
        return s;
    }
    // The writer captures this fixture, so it must not outlive the test. It reports success and
    // leaves the error number alone.
    ClipboardWriter Clipboard() {
        return [this](const std::string& text, int&) {
            system_clipboard = text;
            ++clipboard_writes;
            return true;
        };
    }
    std::string system_clipboard = "before";
    int clipboard_writes = 0;
    HotKeyEditor editor;
};

TEST_F(EditorTest, CopyTakesTheSelectedRowsInTableOrder) {
    Rows(6);
    // Marked in reverse, so the order 2, 5 below can come only from the table.
    Select({5, 2});
    ASSERT_TRUE(editor.Copy(Clipboard()));
    EXPECT_EQ(editor.ClipCount, 2);
    ASSERT_EQ(HotKeyClipboard.size(), 3u);
    EXPECT_EQ(HotKeyClipboard[1].Text, "2.bet");
    EXPECT_EQ(HotKeyClipboard[2].Text, "5.bet");
    // Row 1 is a Ctrl key and row 2 a Shift key. "Shift" is one letter longer than "Ctrl", hence
    // 371 characters against 370.
    const std::string ctrl = HotKeyClipboardLine(HotKeys[1]),
                      shift = HotKeyClipboardLine(HotKeys[2]);
    EXPECT_EQ(ctrl.size(), 370u);
    EXPECT_EQ(shift.size(), 371u);
    EXPECT_EQ(system_clipboard, shift + HotKeyClipboardLine(HotKeys[5]));
    EXPECT_EQ(Order(), "1 2* 3 4 5* 6") << "the table is unchanged";
    // Nothing selected: the system clipboard keeps its text and Paste has nothing.
    Rows(6);
    system_clipboard = "kept";
    ASSERT_TRUE(editor.Copy(Clipboard()));
    EXPECT_EQ(system_clipboard, "kept");
    EXPECT_EQ(editor.ClipCount, 0);
}

TEST_F(EditorTest, PastingTwiceInsertsTheRowsTwiceBeforeTheFocusRow) {
    Rows(4);
    Select({1});
    ASSERT_TRUE(editor.Copy(Clipboard()));
    HotKeyFocusRow = 3;
    // The first paste gives "1 2 1* 3 4". The focus stays on row 3, so the second goes in ahead of
    // the first one's row.
    ASSERT_TRUE(editor.Paste());
    ASSERT_TRUE(editor.Paste());
    EXPECT_EQ(Order(), "1 2 1* 1 3 4") << "the rows of the last paste are the selected ones";
    LoadHotKeys();
    EXPECT_EQ(HotKeyCount, 6) << "saved and read back";
    HotKeysFilePath = "";
    EXPECT_FALSE(editor.Paste()) << "no file in use: nothing pasted";
}

// The drop row counts rows before the move, so the block lands at that number less the selected
// rows above it: 6 - 2 = 4 in the first case, 4 - 1 = 3 in the second. A drop on row 9 of 4 counts
// as the end, 5, and 5 - 1 = 4.
TEST_F(EditorTest, DroppedRowsLandBeforeTheRowUnderTheDrop) {
    // clang-format off
    const struct { const char* name; int rows; std::vector<int> selected; int drop; const char* order; int focus; } cases[] = {
        {"1 and 2 on row 6", 8, {1, 2},    6, "3 4 5 1* 2* 6 7 8", 4},
        {"3-5 on row 4",     8, {3, 4, 5}, 4, "1 2 3* 4* 5* 6 7 8", 3},
        {"below the last",   4, {2},       9, "1 3 4 2*", 4},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rows(c.rows);
        for (int k : c.selected) Select({k});
        // A fresh editor, so no clip or anchor carries over from the previous case.
        editor = HotKeyEditor{};
        ASSERT_TRUE(editor.Drop(c.drop, Clipboard()));
        EXPECT_EQ(Order(), c.order);
        EXPECT_EQ(HotKeyFocusRow, c.focus);
    }
}

TEST_F(EditorTest, AClipboardFailureInTheMiddleOfACutLeavesTheTableAsItWas) {
    Rows(5);
    Select({2, 4});
    const std::vector<std::uint8_t> file = Read(HotKeysFilePath);
    ClipboardWriter failing = [](const std::string&, int& error) {
        error = 521;
        return false;
    };
    // The failure must leave the selection too, because the second cut below relies on rows 2 and
    // 4 still being marked.
    EXPECT_FALSE(editor.Cut(failing));
    EXPECT_EQ(Order(), "1 2* 3 4* 5");
    EXPECT_EQ(HotKeyCount, 5);
    EXPECT_EQ(Read(HotKeysFilePath), file);
    EXPECT_EQ(editor.ClipCount, 0);
    EXPECT_NE(LastError.find("occurred at: frmHotKeys mnuCut_Click"), std::string::npos);
    EXPECT_NE(LastError.find("#521"), std::string::npos);
    // The same cut with a working clipboard closes the rows up and saves.
    ASSERT_TRUE(editor.Cut(Clipboard()));
    EXPECT_EQ(Order(), "1 3 5");
    LoadHotKeys();
    EXPECT_EQ(HotKeyCount, 3);
}

TEST_F(EditorTest, PressesSelectByShiftCtrlAndPlainClicks) {
    Rows(10);
    editor.Press(5, kShiftKey);
    EXPECT_EQ(Order(), "1 2 3 4 5 6 7 8 9 10") << "a new window's first Shift press only anchors";
    Select({1});
    // The anchor is row 5, and the range starts after it: 6 to 8 are added, 5 stays unmarked and
    // row 1 keeps its mark.
    editor.Press(8, kShiftKey);
    EXPECT_EQ(Order(), "1* 2 3 4 5 6* 7* 8* 9 10");
    editor.Press(6, kCtrlKey);
    EXPECT_EQ(Order(), "1* 2 3 4 5 6 7* 8* 9 10");
    editor.Press(6, kCtrlKey);
    EXPECT_EQ(Order(), "1* 2 3 4 5 6* 7* 8* 9 10");
    editor.Press(12, kCtrlKey);
    EXPECT_EQ(HotKeyFocusRow, 11) << "below the last record: the end of the list";
    EXPECT_EQ(Order(), "1* 2 3 4 5 6* 7* 8* 9 10");
    // A plain press past the last record clears the selection and selects nothing.
    editor.Press(12, kNoShift);
    EXPECT_EQ(Order(), "1 2 3 4 5 6 7 8 9 10");
    editor.Press(3, kNoShift);
    EXPECT_EQ(Order(), "1 2 3* 4 5 6 7 8 9 10");
}

TEST_F(EditorTest, PlacingANewEntry) {
    Rows(4);
    // The key comes as the picker words it, leading space included; "Shift Q" is stored as a small
    // q. Text is cut to 256 characters and the description to 100, the widths of their fields in
    // the file.
    ASSERT_TRUE(
        editor.InsertHotKey(3, " Shift Q", std::string(300, 'p'), std::string(120, 'd'), true));
    const HotKeyRecord& placed = HotKeys[3];
    EXPECT_EQ(placed.Key, "q");
    EXPECT_EQ(placed.Text.size(), 256u);
    EXPECT_EQ(placed.Description.size(), 100u);
    EXPECT_EQ(placed.ShowButton, -1);
    EXPECT_EQ(placed.ButtonColor, 0xE6E6E6);
    EXPECT_EQ(HotKeyCount, 5);
    // Row 99 is past the end of 5 rows, so the entry is appended as row 6.
    ASSERT_TRUE(editor.InsertHotKey(99, " Ctrl B", "b.bet", "", false));
    EXPECT_EQ(HotKeys[6].Key, "B");
    HotKeysFilePath = "";
    EXPECT_FALSE(editor.InsertHotKey(1, " Ctrl A", "a.bet", "", false));
    EXPECT_EQ(HotKeyCount, 6);
}

TEST_F(EditorTest, DeleteSelectAllAndButtons) {
    Rows(3);
    // The unchanged write time shows that the file was not written again.
    const auto stamp = std::filesystem::last_write_time(HotKeysFilePath);
    EXPECT_FALSE(editor.ShowButtons(true)) << "nothing selected, nothing saved";
    EXPECT_EQ(std::filesystem::last_write_time(HotKeysFilePath), stamp);
    editor.SelectAll();
    EXPECT_EQ(Order(), "1* 2* 3*");
    EXPECT_TRUE(editor.ShowButtons(true));
    EXPECT_EQ(HotKeys[2].ShowButton, -1);
    editor.Delete();
    EXPECT_EQ(HotKeyCount, 0);
    LoadHotKeys();
    EXPECT_EQ(HotKeyCount, 0);
}

TEST_F(EditorTest, FocusKeysAndTheCaption) {
    Rows(30);
    // The focus may rest one row past the last record, so with 30 rows it ranges from 1 to 31: 25
    // + 10 stops at 31, and 7 - 10 stops at 1.
    EXPECT_EQ(FocusRowAfterKey(kFocusPageDown, 25, 10), 31);
    EXPECT_EQ(FocusRowAfterKey(kFocusPageDown, 10, 10), 20);
    EXPECT_EQ(FocusRowAfterKey(kFocusPageUp, 7, 10), 1);
    EXPECT_EQ(FocusRowAfterKey(kFocusUp, 1, 10), 1);
    EXPECT_EQ(FocusRowAfterKey(kFocusDown, 31, 10), 31);
    // The default file name is matched whatever its case and folder, and then left out of the
    // caption.
    HotKeysFilePath = "/elsewhere/HOT-KEYS.HKY";
    EXPECT_EQ(HotKeysCaption(), "Hot-keys");
    HotKeysFilePath = "/elsewhere/mine.hky";
    EXPECT_EQ(HotKeysCaption(), "Hot-keys (mine.hky)");
    // Items 0 to 25 are Ctrl A to Z and 26 to 51 Shift A to Z, so the small "a" is item 26.
    EXPECT_EQ(HotKeyPickerItem(0), " Ctrl A");
    EXPECT_EQ(HotKeyPickerItem(51), " Shift Z");
    EXPECT_EQ(HotKeyPickerIndex("a"), 26);
}

}  // namespace
}  // namespace marlowen
