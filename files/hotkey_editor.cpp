// The hot-keys editor's commands on the table.
#include "files/hotkey_editor.h"

#include "base/errors.h"
#include "base/helpers.h"
#include "files/hotkeys.h"
#include "game/window_calls.h"

namespace marlowen {

namespace {

std::vector<HotKeyRecord>& Rows() {
    if (HotKeys.size() < static_cast<std::size_t>(HotKeyCount) + 1)
        HotKeys.resize(static_cast<std::size_t>(HotKeyCount) + 1);
    return HotKeys;
}

HotKeyRecord& Row(std::int32_t k) {
    return Rows()[static_cast<std::size_t>(k)];
}

void DeselectAll() {
    for (std::int32_t k = 1; k <= HotKeyCount; ++k) Row(k).Selected = 0;
}

std::string Padded(const std::string& text, std::size_t width) {
    std::string out = text.substr(0, width);
    out.resize(width, ' ');
    return out;
}

std::string ClipboardText(std::vector<HotKeyRecord>& clip, std::int32_t& count) {
    clip.assign(1, HotKeyRecord{});
    count = 0;
    std::string text;
    for (std::int32_t k = 1; k <= HotKeyCount; ++k) {
        if (Row(k).Selected == 0) continue;
        clip.push_back(Row(k));
        ++count;
        text += HotKeyClipboardLine(Row(k));
    }
    return text;
}

bool PutOnClipboard(const std::string& text, const ClipboardWriter& clipboard, const char* where) {
    if (text.empty()) return true;
    int error = 0;
    if (clipboard(text, error)) return true;
    RecordError(error == 521 ? "Can't open clipboard" : "Can't empty clipboard", error, where);
    return false;
}

}  // namespace

void SaveAndReloadHotKeys() {
    SaveHotkeys();
    LoadHotKeys();
    Windows().ShowHotButtons();
}

std::string HotKeyClipboardLine(const HotKeyRecord& record) {
    return HotKeyName(record.Key) + "   " + Padded(record.Text, 256) + "   " +
           Padded(record.Description, 100) + "\r\n";
}

std::string HotKeyPickerItem(int index) {
    const char letter = static_cast<char>('A' + index % 26);
    return std::string(index < 26 ? " Ctrl " : " Shift ") + letter;
}

int HotKeyPickerIndex(const std::string& key) {
    if (key.empty()) return -1;
    const char c = key[0];
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return 26 + c - 'a';
    return -1;
}

std::int32_t FocusRowAfterKey(int key, std::int32_t focus, std::int32_t large_change) {
    switch (key) {
        case kFocusUp:
            return focus > 1 ? focus - 1 : focus;
        case kFocusDown:
            return focus <= HotKeyCount ? focus + 1 : focus;
        case kFocusPageUp:
            return focus <= large_change ? 1 : focus - large_change;
        case kFocusPageDown:
            return focus > HotKeyCount - large_change + 1 ? HotKeyCount + 1 : focus + large_change;
        default:
            return focus;
    }
}

std::string HotKeysCaption() {
    const std::string name = FileNameFromPath(HotKeysFilePath);
    std::string lower = name;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (HotKeysFilePath.empty() || lower == "hot-keys.hky") return "Hot-keys";
    return "Hot-keys (" + name + ")";
}

void HotKeyEditor::Press(std::int32_t p, std::int32_t shift) {
    HotKeyPressedRow = p;
    if (AnchorRow == 0) AnchorRow = p;
    if (shift == kShiftKey) {
        for (std::int32_t i = 1; i <= HotKeyCount; ++i)
            if ((AnchorRow < i && i <= p) || (p <= i && i < AnchorRow)) Row(i).Selected = -1;
    } else if (p <= HotKeyCount) {
        if (shift == kCtrlKey) {
            Row(p).Selected = Row(p).Selected != 0 ? 0 : -1;
        } else {
            DeselectAll();
            Row(p).Selected = -1;
        }
    } else if (shift != kCtrlKey) {
        DeselectAll();
    }
    HotKeyFocusRow = p > HotKeyCount ? HotKeyCount + 1 : p;
    AnchorRow = p;
}

bool HotKeyEditor::InsertHotKey(std::int32_t row, const std::string& key_item,
                                const std::string& file, const std::string& description,
                                bool show_button) {
    if (HotKeysFilePath.empty()) return false;
    if (HotKeyCount >= kMaxHotKeys) return false;
    if (row > HotKeyCount) row = HotKeyCount + 1;
    HotKeyRecord entry;
    entry.Key = key_item.empty() ? "A" : key_item.substr(key_item.size() - 1);
    if (key_item.rfind(" Shift", 0) == 0 && entry.Key[0] >= 'A' && entry.Key[0] <= 'Z')
        entry.Key[0] = static_cast<char>(entry.Key[0] - 'A' + 'a');
    entry.Text = file.substr(0, 256);
    entry.Description = description.substr(0, 100);
    entry.Selected = -1;
    entry.ShowButton = show_button ? -1 : 0;
    entry.ButtonColor = RgbValue(230, 230, 230);
    Rows().insert(HotKeys.begin() + row, entry);
    ++HotKeyCount;
    SaveAndReloadHotKeys();
    return true;
}

bool HotKeyEditor::Copy(const ClipboardWriter& clipboard) {
    std::vector<HotKeyRecord> clip;
    std::int32_t count = 0;
    const std::string text = ClipboardText(clip, count);
    HotKeyClipboard = std::move(clip);
    ClipCount = count;
    return PutOnClipboard(text, clipboard, "frmHotKeys mnuCopy_Click");
}

// The rows go to the system clipboard before any row moves, so a clipboard that fails
// leaves the table, the file and the internal clipboard as they were.
bool HotKeyEditor::Cut(const ClipboardWriter& clipboard) {
    std::vector<HotKeyRecord> clip;
    std::int32_t count = 0;
    const std::string text = ClipboardText(clip, count);
    if (!PutOnClipboard(text, clipboard, "frmHotKeys mnuCut_Click")) return false;
    HotKeyClipboard = std::move(clip);
    ClipCount = count;
    CutAboveDrop = 0;
    std::vector<HotKeyRecord> kept(1);
    for (std::int32_t k = 1; k <= HotKeyCount; ++k) {
        if (Row(k).Selected != 0) {
            if (k < HotKeyPressedRow) ++CutAboveDrop;
        } else {
            kept.push_back(Row(k));
        }
    }
    HotKeys = std::move(kept);
    HotKeyCount -= count;
    if (HotKeyFocusRow > HotKeyCount) HotKeyFocusRow = HotKeyCount + 1;
    SaveAndReloadHotKeys();
    return true;
}

bool HotKeyEditor::Paste() {
    if (HotKeysFilePath.empty()) return false;
    DeselectAll();
    const std::int32_t n =
        std::min(ClipCount, static_cast<std::int32_t>(HotKeyClipboard.size()) - 1);
    if (n <= 0 || HotKeyCount + n > kMaxHotKeys) return true;
    const std::int32_t at = std::min(std::max(HotKeyFocusRow, 1), HotKeyCount + 1);
    std::vector<HotKeyRecord> pasted(HotKeyClipboard.begin() + 1, HotKeyClipboard.begin() + 1 + n);
    for (HotKeyRecord& r : pasted) r.Selected = -1;
    Rows().insert(HotKeys.begin() + at, pasted.begin(), pasted.end());
    HotKeyCount += n;
    SaveAndReloadHotKeys();
    return true;
}

void HotKeyEditor::Delete() {
    std::vector<HotKeyRecord> kept(1);
    for (std::int32_t k = 1; k <= HotKeyCount; ++k)
        if (Row(k).Selected == 0) kept.push_back(Row(k));
    HotKeys = std::move(kept);
    HotKeyCount = static_cast<std::int32_t>(HotKeys.size()) - 1;
    if (HotKeyFocusRow > HotKeyCount + 1) HotKeyFocusRow = HotKeyCount + 1;
    SaveAndReloadHotKeys();
}

void HotKeyEditor::SelectAll() {
    for (std::int32_t k = 1; k <= HotKeyCount; ++k) Row(k).Selected = -1;
}

bool HotKeyEditor::ShowButtons(bool show) {
    bool any = false;
    for (std::int32_t k = 1; k <= HotKeyCount; ++k) {
        if (Row(k).Selected == 0) continue;
        Row(k).ShowButton = show ? -1 : 0;
        any = true;
    }
    if (any) SaveAndReloadHotKeys();
    return any;
}

bool HotKeyEditor::Drop(std::int32_t drop_row, const ClipboardWriter& clipboard) {
    HotKeyPressedRow = drop_row;
    if (!Cut(clipboard)) return false;
    HotKeyFocusRow = std::min(HotKeyPressedRow - CutAboveDrop, HotKeyCount + 1);
    AnchorRow = HotKeyFocusRow;
    return Paste();
}

}  // namespace marlowen
