#pragma once
// The game file's records, described once for both directions (game_file_map.cpp).
// SaveGame and OpenGame drive these in the file's order; the linked side files
// (records 20-25), the window layout (records 2-5) and their messages are theirs.
#include <cstdint>

#include "files/record_stream.h"

namespace marlowen {

inline constexpr int kFixedRecords = 28;
inline constexpr int kTableWideEnd = 459;  // the last table-wide record
inline constexpr int kFirstSeatBlock = 460;
inline constexpr int kSeatBlockRecords = 773;
inline constexpr int kChipDropsPerRecord = 25;
inline constexpr int kMaxChipDrops = 15000;

inline constexpr char kGameFileHeader[] = "Marlowen Vantor Game File, Data Format 3.0";

// Records 2-4: the places of the windows. Reading takes the placement variables only;
// the caller reopens the windows from the state cells (WindowStateCells).
void MapWindowLayout(RecordStream& s);
// Record 2 cells 40-55: the status boxes' places.
void MapStatusBoxes(RecordStream& s);
// Record 5: the ten saved views (read through the view clamp).
void MapTableViews(RecordStream& s);
// Records 6-11 and 12-17.
void MapRecentFolders(RecordStream& s);
void MapOnlineRecords(RecordStream& s);
// Records 18 and 19, with the values derived from them.
void MapGameState(RecordStream& s);
// Records 26-28.
void MapSettingsAndRules(RecordStream& s);
// Records 29-459.
void MapTableWide(RecordStream& s);
// The seat block of seat s (773 records) without its side files (records B+2, B+4),
// which `side_files` handles in its place.
struct SeatSideFiles {
    virtual ~SeatSideFiles() = default;
    virtual void Script(RecordStream& s, std::int32_t seat) = 0;       // record B+2
    virtual void SessionsLog(RecordStream& s, std::int32_t seat) = 0;  // record B+4
};
void MapSeatBlock(RecordStream& s, std::int32_t seat, SeatSideFiles& side_files);
// The chip-drop log: the count record, then the entries.
void MapChipDropLog(RecordStream& s);

// The records of a whole file for that many players and chip drops.
constexpr std::int64_t GameFileRecords(std::int64_t players, std::int64_t chip_drops) {
    return kTableWideEnd + kSeatBlockRecords * players + 1 +
           (chip_drops + kChipDropsPerRecord - 1) / kChipDropsPerRecord;
}

}  // namespace marlowen
