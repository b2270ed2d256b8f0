// The hot-keys file: reading it into the table and writing the table back.
#include "files/hotkeys.h"

#include <fstream>
#include <iterator>

#include "base/errors.h"
#include "base/helpers.h"
#include "base/text_codec.h"
#include "files/record_stream.h"
#include "platform/files.h"
#include "platform/safe_save.h"
#include "table/window/hot_buttons.h"
#include "table/window/table_play.h"
#include "ui/message.h"

namespace marlowen {

namespace {

constexpr std::size_t kKeyAt = 0, kTextAt = 1, kTextWidth = 256, kDescriptionAt = 257,
                      kDescriptionWidth = 100, kSelectedAt = 357, kShowAt = 361, kLeftAt = 365,
                      kTopAt = 369, kColorAt = 373;
static_assert(kColorAt + 4 == kHotKeyRecordBytes);

// The capital of a Windows-1252 small letter; any other byte as it is (ß has none).
char CapitalCp1252(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 'a' && u <= 'z') return static_cast<char>(u - 32);
    if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return static_cast<char>(u - 32);  // à..þ but ÷
    if (u == 0x9A || u == 0x9C || u == 0x9E) return static_cast<char>(u - 16);  // š œ ž
    if (u == 0xFF) return static_cast<char>(0x9F);                              // ÿ
    return c;
}

std::string TextAt(const std::uint8_t* record, std::size_t at, std::size_t width) {
    std::string raw(reinterpret_cast<const char*>(record + at), width);
    const std::size_t end = raw.find_last_not_of(' ');
    raw.erase(end == std::string::npos ? 0 : end + 1);
    return Cp1252ToUtf8(raw);
}

void PutText(std::uint8_t* record, std::size_t at, std::size_t width, const std::string& text) {
    std::string bytes = Utf8ToCp1252(text);
    bytes.resize(width, ' ');
    std::copy(bytes.begin(), bytes.end(), record + at);
}

std::int32_t LongAt(const std::uint8_t* record, std::size_t at) {
    return static_cast<std::int32_t>(ReadLE(record + at, 4));
}

// The file's bytes, never more than the largest table the editor can hold: a path that
// names a device or an endless file reads as that much and no more.
std::vector<std::uint8_t> ReadWholeFile(const std::string& path, std::error_code& error) {
    std::ifstream in(platform::NormalisePath(path), std::ios::binary);
    if (!in) {
        error = std::make_error_code(std::errc::no_such_file_or_directory);
        return {};
    }
    constexpr std::size_t kLargest = (std::size_t{kMaxHotKeys} + 1) * kHotKeyRecordBytes;
    in.seekg(0, std::ios::end);
    const std::streamoff end = in.tellg();
    in.seekg(0);
    const std::size_t want = end > 0 ? std::min(static_cast<std::size_t>(end), kLargest) : kLargest;
    std::vector<std::uint8_t> bytes(want);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(want));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// A file that was refused keeps what it holds: the table of the file before it goes
// (it belongs to that file), and the path is let go, so no save (an edit, a button
// drag, the exit) writes into the refused file until the user opens or saves one.
void RefuseHotKeysFile() {
    const std::string refused = HotKeysFilePath;
    HotKeysFilePath.clear();
    HotKeys.assign(1, HotKeyRecord{});
    HotKeyCount = 0;
    MsgText = "The Hot-key file could not be read:\r\r" + refused +
              "\r\rIt is left as it is, and nothing is saved to it. Open or save a Hot-keys "
              "file in the Hot-keys window to keep new Hot-keys.";
    MsgTitle = "Hot-keys";
    MsgHelpId = 0;
    MsgStyleFlags = MsgStyle::ButtonOk | MsgStyle::IconStop;
    ShowMessage(1, nullptr);
}

}  // namespace

std::string HotKeyKey(std::int32_t record) {
    if (record < 1 || record > HotKeyCount || record >= static_cast<std::int32_t>(HotKeys.size()))
        return "";
    return HotKeys[static_cast<std::size_t>(record)].Key;
}

std::string HotKeyText(std::int32_t record) {
    if (record < 1 || record > HotKeyCount || record >= static_cast<std::int32_t>(HotKeys.size()))
        return "";
    return HotKeys[static_cast<std::size_t>(record)].Text;
}

bool IsCtrlHotKey(const std::string& key) {
    return !key.empty() && static_cast<unsigned char>(key[0]) < static_cast<unsigned char>('a');
}

std::string HotKeyName(const std::string& key) {
    // The key is one character of the file's code page, held as UTF-8: the name takes that
    // whole character (never its first byte alone) and its capital in the code page.
    const std::string letter = key.empty() ? " " : Utf8ToCp1252(key).substr(0, 1);
    if (IsCtrlHotKey(letter)) return "Ctrl " + Cp1252ToUtf8(letter);
    return "Shift " + Cp1252ToUtf8(std::string(1, CapitalCp1252(letter[0])));
}

std::optional<std::vector<HotKeyRecord>> ParseHotKeysFile(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < kHotKeyRecordBytes) return std::vector<HotKeyRecord>(1);
    const std::int32_t count = LongAt(bytes.data(), kSelectedAt);
    if (count < 0 || count > kMaxHotKeys) return std::nullopt;
    const std::size_t present = bytes.size() / kHotKeyRecordBytes - 1;
    const std::size_t n = std::min(static_cast<std::size_t>(count), present);
    std::vector<HotKeyRecord> keys(n + 1);
    for (std::size_t j = 1; j <= n; ++j) {
        const std::uint8_t* r = bytes.data() + j * kHotKeyRecordBytes;
        HotKeyRecord& k = keys[j];
        k.Key = Cp1252ToUtf8(std::string(1, static_cast<char>(r[kKeyAt])));
        k.Text = TextAt(r, kTextAt, kTextWidth);
        k.Description = TextAt(r, kDescriptionAt, kDescriptionWidth);
        k.Selected = LongAt(r, kSelectedAt);
        k.ShowButton = LongAt(r, kShowAt);
        k.ButtonLeft = LongAt(r, kLeftAt);
        k.ButtonTop = LongAt(r, kTopAt);
        k.ButtonColor = LongAt(r, kColorAt);
    }
    return keys;
}

std::vector<std::uint8_t> LayHotKeysFile(std::vector<std::uint8_t> file,
                                         const std::vector<HotKeyRecord>& keys,
                                         std::int32_t count) {
    const auto n = static_cast<std::size_t>(std::max(0, count));
    if (file.size() < (n + 1) * kHotKeyRecordBytes) file.resize((n + 1) * kHotKeyRecordBytes, 0);
    std::uint8_t* header = file.data();
    PutText(header, kTextAt, kTextWidth, kHotKeysHeader);
    WriteLE(header + kSelectedAt, 4, count);
    for (std::size_t i = 1; i <= n && i < keys.size(); ++i) {
        std::uint8_t* r = file.data() + i * kHotKeyRecordBytes;
        const HotKeyRecord& k = keys[i];
        const std::string key = Utf8ToCp1252(k.Key);
        r[kKeyAt] = static_cast<std::uint8_t>(key.empty() ? ' ' : key[0]);
        PutText(r, kTextAt, kTextWidth, k.Text);
        PutText(r, kDescriptionAt, kDescriptionWidth, k.Description);
        WriteLE(r + kSelectedAt, 4, k.Selected);
        WriteLE(r + kShowAt, 4, k.ShowButton);
        WriteLE(r + kLeftAt, 4, k.ButtonLeft);
        WriteLE(r + kTopAt, 4, k.ButtonTop);
        WriteLE(r + kColorAt, 4, k.ButtonColor);
    }
    return file;
}

void LoadHotKeys() {
    RemoveHotButtons();
    if (HotKeysFilePath.empty()) {
        // No file to read: the buttons go (the caller has emptied the table).
        RecordError("Bad file name or number", kErrBadFileName, "LoadHotKeys");
        return;
    }
    std::error_code error;
    std::vector<std::uint8_t> bytes;
    // Taken before the read: a write by another copy during it tells at the exit.
    const platform::FileVersion version = platform::VersionOf(HotKeysFilePath);
    if (FileExists(HotKeysFilePath)) bytes = ReadWholeFile(HotKeysFilePath, error);
    if (error) {
        const FileError e = DescribeFileError(error);
        RecordError(e.description, e.number, "LoadHotKeys");
        RefuseHotKeysFile();
        return;
    }
    std::optional<std::vector<HotKeyRecord>> keys = ParseHotKeysFile(bytes);
    if (!keys) {
        RecordError("The hot-keys file's entry count is out of range", kErrTypeMismatch,
                    "LoadHotKeys");
        RefuseHotKeysFile();
        return;
    }
    HotKeys = std::move(*keys);
    HotKeyCount = static_cast<std::int32_t>(HotKeys.size()) - 1;
    HotKeysFileSeen = {HotKeysFilePath, version, HotKeys};
    // One button a shown record, arranged (an arrangement other than free saves their
    // places).
    CreateHotButtons();
    for (std::int32_t k = 1; k <= HotKeyCount; ++k) {
        if (HotKeys[static_cast<std::size_t>(k)].ShowButton != 0) {
            AlignHotButtons(HotButtonAlign);
            break;
        }
    }
}

bool SaveHotkeys(std::string* why) {
    if (HotKeysFilePath.empty()) return true;  // no hot-keys file in use: nothing to save
    // A table unchanged since this copy last read or wrote the file has nothing to add
    // to a file that another copy of the program wrote since: that copy's changes stay.
    // A file gone meanwhile is written again.
    const platform::FileVersion now = platform::VersionOf(HotKeysFilePath);
    if (HotKeysFileSeen.path == HotKeysFilePath && HotKeysFileSeen.table == HotKeys &&
        now != HotKeysFileSeen.version && now != platform::FileVersion{})
        return true;
    std::error_code error;
    std::vector<std::uint8_t> old;
    if (FileExists(HotKeysFilePath)) old = ReadWholeFile(HotKeysFilePath, error);
    if (!error)
        error = platform::SaveFile(HotKeysFilePath,
                                   LayHotKeysFile(std::move(old), HotKeys, HotKeyCount));
    if (!error) {
        HotKeysWriteFailed = false;
        HotKeysFileSeen = {HotKeysFilePath, platform::VersionOf(HotKeysFilePath), HotKeys};
        return true;
    }
    HotKeysFileSeen = {};
    const FileError e = DescribeFileError(error);
    RecordError(e.description, e.number, "SaveHotkeys");
    if (why) *why = e.description;
    return false;
}

void SaveHotkeys() {
    std::string why;
    if (SaveHotkeys(&why)) return;
    // Told once until a write succeeds again: a drag or a window resize writes the file
    // many times over, and the places stand on the screen either way.
    if (HotKeysWriteFailed) return;
    HotKeysWriteFailed = true;
    MsgText = "The Hot-key file could not be saved:\r\r" + HotKeysFilePath + "\r\r" + why +
              "\r\rThe Hot-keys and Hot-buttons keep their changes until the "
              "program ends, but they will not be there next time.";
    MsgTitle = "Hot-keys";
    MsgHelpId = 0;
    MsgStyleFlags = MsgStyle::ButtonOk | MsgStyle::IconStop;
    ShowMessage(1, nullptr);
}

}  // namespace marlowen
