#pragma once
// The fixed 256-byte records of the game file, read and written cell by cell.
//
//   PathRecord      [ Text: 200 bytes ............................. | Stamp: 56 bytes ]
//   TextRecord      [ Text: 256 bytes ................................................ ]
//   LongRecord      [ int32 cell 0 | cell 1 | ... | cell 63 ]          cell k at byte 4k
//   SingleRecord    [ float cell 0 | cell 1 | ... | cell 63 ]          cell k at byte 4k
//   CurrencyRecord  [ int64 value x 10000: cell 0 | ... | cell 31 ]    cell k at byte 8k
//   IntegerRecord   [ int16 cell 0 | cell 1 | ... | cell 127 ]         cell k at byte 2k
//
// Numbers are little-endian; texts are Windows-1252, space-padded and cut at the field's
// width. One description of each record serves both directions: a RecordStream either
// fills a zeroed record from the variables and appends it (writing), or loads the
// record of the running number and puts its cells into the variables (reading). Cells a
// description does not name stay zero on writing and are ignored on reading.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/money.h"

namespace marlowen {

inline constexpr std::size_t kRecordBytes = 256;
inline constexpr std::size_t kPathTextBytes = 200;
inline constexpr std::size_t kStampBytes = 56;
static_assert(kPathTextBytes + kStampBytes == kRecordBytes);

enum class RecordKind { kPath, kText, kLong, kSingle, kCurrency, kInteger };

// Cells of a record of that kind.
constexpr int CellsOf(RecordKind kind) {
    switch (kind) {
        case RecordKind::kLong:
        case RecordKind::kSingle:
            return 64;
        case RecordKind::kCurrency:
            return 32;
        case RecordKind::kInteger:
            return 128;
        default:
            return 0;
    }
}

// How a text comes back from its field.
enum class TextTrim { kBoth, kTrailing, kNone };

// Bytes of cells that the file keeps for settings no part of the program holds yet
// (their windows are not built): read as they stand and written back unchanged, so a
// game file loses nothing. Indexed by record number 1..459.
inline constexpr int kKeptRecords = 460;
using KeptRecord = std::array<std::uint8_t, kRecordBytes>;

class RecordStream {
  public:
    // Writing appends records to `out`; reading takes them from `in` by number.
    static RecordStream Writer(std::vector<std::uint8_t>& out);
    static RecordStream Reader(const std::vector<std::uint8_t>& in);
    // A writer that also lists the cells holding a whole number in a Currency or Single
    // record: those a reader takes as a Long, where a value beyond the Long range is a
    // read error (the reader checks them before anything is taken from a file).
    struct LongCell {
        int record, cell;
        RecordKind kind;
    };
    static RecordStream Prober(std::vector<std::uint8_t>& out, std::vector<LongCell>& cells);

    bool reading() const { return in_ != nullptr; }
    // The number of the record last begun (1-based), 0 before the first.
    int record() const { return record_; }
    // Reading: the next Begin loads record `next` (records may be read again).
    void SeekTo(int next) { record_ = next - 1; }

    // Starts the next record of the kind: reading loads it (zeros past the end of the
    // data), writing clears the buffer.
    void Begin(RecordKind kind);
    // Writing: appends the record; reading: nothing.
    void End();
    // A whole record of the kind, begun and ended around `fill`.
    template <class F>
    void Record(RecordKind kind, F&& fill) {
        Begin(kind);
        fill();
        End();
    }
    // Reading: steps over n records without taking anything.
    void Skip(int n) { record_ += n; }

    // Cells, converted between the variable's type and the record's kind:
    //   int32 in a Currency cell: the whole number (x 10000); read back rounded half to even
    //   int32 in a Single cell: the float of the value; read back rounded
    //   bool: stored as the Long -1 or 0 in the record's kind; any non-zero reads as true
    //   Money in a Long cell: rounded half to even to a whole amount
    //   double in a Currency cell: rounded to four decimals; in a Single cell as a float
    void Cell(int cell, std::int32_t& value);
    void Cell(int cell, bool& value);
    void Cell(int cell, Money& value);
    void Cell(int cell, double& value);
    void Cell(int cell, float& value);
    // The raw Long of a cell whatever the variable's type (for mends read as stored).
    std::int32_t LongAt(int cell) const;
    // A cell whose setting has no variable in the program yet: kept in `kept`.
    void Keep(int cell, KeptRecord& kept);
    // A whole record kept the same way (a text record of such a setting).
    void KeepAll(KeptRecord& kept);

    // Texts of a PathRecord (Text, Stamp) and of a TextRecord (Text).
    void Text(std::string& value, TextTrim trim = TextTrim::kBoth);
    void Stamp(std::string& value);

    // The raw bytes of the record in hand.
    const std::array<std::uint8_t, kRecordBytes>& bytes() const { return buffer_; }

  private:
    RecordStream(std::vector<std::uint8_t>* out, const std::vector<std::uint8_t>* in)
        : out_(out), in_(in) {}
    std::size_t CellOffset(int cell) const;
    std::int64_t GetInt(int cell) const;  // the cell as an integer of the kind
    void PutInt(int cell, std::int64_t value);
    void TextField(std::size_t offset, std::size_t width, std::string& value, TextTrim trim);

    void WholeCell(int cell, std::int32_t& value);

    std::vector<std::uint8_t>* out_;
    const std::vector<std::uint8_t>* in_;
    std::vector<LongCell>* long_cells_ = nullptr;
    RecordKind kind_ = RecordKind::kLong;
    int record_ = 0;
    std::array<std::uint8_t, kRecordBytes> buffer_{};
};

// Little-endian helpers shared by the record files.
std::int64_t ReadLE(const std::uint8_t* p, std::size_t width);  // sign-extended
void WriteLE(std::uint8_t* p, std::size_t width, std::int64_t value);

// Rounds raw / 10000 to the nearest whole number, half to even.
std::int64_t RoundRawToWhole(std::int64_t raw);

// Whether the bytes of a Currency or Single cell read as a Long lie in the Long range
// (a Single that is not a number does not).
bool FitsLong(RecordKind kind, std::int64_t cell_bits);

}  // namespace marlowen
