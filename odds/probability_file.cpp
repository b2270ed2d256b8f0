// Reading and writing the percentage-dice table as a probability file.
//
//   record 1  [ Text: "Marlowen Probability File, Data Format 4.6", blanks to 200 | 56 zeros ]
//   record 2  [ int32 element 0 | element 1 | ... | element 63 ]
//   record 3  [ elements 64 .. 127 ]
//   record 4  [ elements 128 .. 191 ]
//   record 5  [ elements 192 .. 223 (bytes 0-127) | bytes 128-255 of record 4 again ]
//
// Element k is ProbabilityTable(p, c, r) with k = 112 p + 14 c + r: the plane outermost,
// the row innermost. Numbers are little-endian; record n starts at byte 256 (n - 1). The
// stamp field of record 1 and the tail of record 5 carry nothing; readers skip them.
#include "odds/probability_file.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <vector>

#include "base/errors.h"
#include "files/record_stream.h"
#include "game/state.h"
#include "odds/dice_ways.h"
#include "odds/state.h"
#include "platform/files.h"
#include "platform/help_topics.h"
#include "platform/safe_save.h"
#include "ui/file_request.h"
#include "ui/language.h"
#include "ui/message.h"

namespace marlowen {

namespace {

constexpr char kHeader[] = "Marlowen Probability File, Data Format 4.6";
constexpr std::size_t kHeaderLength = sizeof kHeader - 1;
constexpr std::size_t kElementsPerRecord = 64;
constexpr std::size_t kPlanes = 2, kColumns = 8, kRows = 14;
constexpr std::size_t kElements = kPlanes * kColumns * kRows;
constexpr std::size_t kFileBytes = 5 * kRecordBytes;
static_assert(kHeaderLength == 42 && kHeaderLength <= kPathTextBytes);
static_assert(sizeof ProbabilityTable == kElements * sizeof(std::int32_t));
static_assert(kElements == 3 * kElementsPerRecord + 32, "record 5 holds the last 32");

constexpr std::int32_t kLocked = 128;
// Certainty, with room for the half units that spreading a weight over the 36
// combinations may round up: no weight the editor makes comes near it.
constexpr std::int32_t kMaxWeight = 100100;

using Table = std::array<std::array<std::array<std::int32_t, kRows>, kColumns>, kPlanes>;
using Bytes = std::array<std::uint8_t, kFileBytes>;

constexpr char kReader[] = "OpenProbabilityFile";
constexpr char kWriter[] = "SaveProbabilityFile";

std::size_t OffsetOf(std::size_t k) {
    return kRecordBytes * (1 + k / kElementsPerRecord) + 4 * (k % kElementsPerRecord);
}
std::int32_t& Element(Table& t, std::size_t k) {
    return t[k / (kColumns * kRows)][k / kRows % kColumns][k % kRows];
}

Table CopyOfTable() {
    Table t{};
    for (std::size_t p = 0; p < kPlanes; ++p)
        for (std::size_t c = 0; c < kColumns; ++c)
            for (std::size_t r = 0; r < kRows; ++r) t[p][c][r] = ProbabilityTable[p][c][r];
    return t;
}
void PutTable(const Table& t) {
    for (std::size_t p = 0; p < kPlanes; ++p)
        for (std::size_t c = 0; c < kColumns; ++c)
            for (std::size_t r = 0; r < kRows; ++r) ProbabilityTable[p][c][r] = t[p][c][r];
}

std::vector<std::uint8_t> LayOut(Table t) {
    std::vector<std::uint8_t> b(kFileBytes, 0);
    std::memset(b.data(), ' ', kPathTextBytes);
    std::memcpy(b.data(), kHeader, kHeaderLength);
    for (std::size_t k = 0; k < kElements; ++k) WriteLE(b.data() + OffsetOf(k), 4, Element(t, k));
    // The writer's one record buffer still holds the end of record 4 when record 5 goes.
    const std::size_t half = kRecordBytes / 2;
    std::memcpy(b.data() + 4 * kRecordBytes + half, b.data() + 3 * kRecordBytes + half, half);
    return b;
}

// Whether cell (c, r) of plane 1 holds a weight: a total, a combination or a face.
bool HoldsWeight(int c, int r) {
    if (r >= 1 && r <= 11) return c >= 1 && c <= WaysOfRow(r) + 1;
    if (r == 12 || r == 13) return c >= 2 && c <= 7;
    return false;
}

// What in the table cannot be the editor's, or nothing: every weight lies between 0 and
// certainty, every lock mark is 0 or 128, the kind is 0 or -1 and the editor's cell lies
// in the grid. The cells with no meaning may hold anything; nothing reads them.
std::optional<std::string> FaultIn(const Table& t) {
    for (int c = 1; c <= 7; ++c) {
        for (int r = 1; r <= 13; ++r) {
            const auto cc = static_cast<std::size_t>(c), rr = static_cast<std::size_t>(r);
            const std::int32_t mark = t[0][cc][rr], weight = t[1][cc][rr];
            const std::string cell = " of column " + std::to_string(c) + ", row " +
                                     std::to_string(r) + " is out of range (";
            if (mark != 0 && mark != kLocked)
                return "The lock mark" + cell + std::to_string(mark) + ")";
            if (HoldsWeight(c, r) && (weight < 0 || weight > kMaxWeight))
                return "The weight" + cell + std::to_string(weight) + ")";
        }
    }
    const std::int32_t kind = t[0][0][0], column = t[0][0][1], row = t[0][0][2];
    if (kind != 0 && kind != -1)
        return "The table kind is out of range (" + std::to_string(kind) + ")";
    if (column < 1 || column > 7 || row < 1 || row > 13)
        return "The editor's cell is out of range (" + std::to_string(column) + ", " +
               std::to_string(row) + ")";
    return std::nullopt;
}

// A bare file name is one of the program folder's files.
std::string CompletedPath(const std::string& path) {
    return path.find_first_of("/\\") == std::string::npos ? AppPath + path : path;
}

std::int32_t RefusedFile(const std::error_code& error) {
    const FileError e = DescribeFileError(error);
    RecordError(e.description, e.number, kReader);
    return 0;
}

// A file that is not the table's: recorded, and shown when the user chose it in the file
// dialog (which then stays open for another choice).
std::int32_t RefusedContents(const std::string& why) {
    RecordError(why, kErrTypeMismatch, kReader);
    if (FileDialogIsActive()) {
        MsgText = std::string("This file ") +
                  "is either from an older version, has been corrupted, or is not a true " +
                  "Marlowen Probability File.";
        MsgTitle = LanguageText(UiLanguage, 55);
        MsgHelpId = help::kNewSession;
        MsgStyleFlags = MsgStyle::ButtonOk | MsgStyle::IconStop;
        ShowMessage(1, nullptr);
    }
    return 0;
}

}  // namespace

std::int32_t OpenProbabilityFile(const std::string& path) {
    // The whole file is checked in a staging copy; the table changes only when it is good.
    const std::string full = CompletedPath(path);
    std::error_code error;
    const auto attributes = platform::GetFileAttributes(full, error);
    if (!attributes) return RefusedFile(error);
    if (attributes->is_directory)
        return RefusedFile(std::make_error_code(std::errc::is_a_directory));
    if (attributes->size < kFileBytes)
        return RefusedContents("The file is shorter than five records");
    Bytes b{};
    std::ifstream in(platform::NormalisePath(full), std::ios::binary);
    if (!in) return RefusedFile(std::make_error_code(std::errc::permission_denied));
    if (!in.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(b.size())))
        return RefusedContents("The file is shorter than five records");
    if (std::memcmp(b.data(), kHeader, kHeaderLength) != 0)
        return RefusedContents("The header is not a probability file's");
    Table staged{};
    for (std::size_t k = 0; k < kElements; ++k)
        Element(staged, k) = static_cast<std::int32_t>(ReadLE(b.data() + OffsetOf(k), 4));
    if (auto fault = FaultIn(staged)) return RefusedContents(*fault);
    PutTable(staged);
    ProbabilityFilePath = full;
    ProbabilitiesChanged = false;
    return -1;
}

std::vector<std::uint8_t> ProbabilityFileBytes() {
    return LayOut(CopyOfTable());
}

void ProbabilityFileSaved(const std::string& path) {
    ProbabilityFilePath = path;
    ProbabilitiesChanged = false;
}

bool SaveProbabilityFile(const std::string& path) {
    if (const std::error_code error = platform::SaveFile(path, ProbabilityFileBytes())) {
        const FileError e = DescribeFileError(error);
        RecordError(e.description, e.number, kWriter);
        return false;
    }
    ProbabilityFileSaved(path);
    return true;
}

}  // namespace marlowen
