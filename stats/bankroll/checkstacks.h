#pragma once
// A seat's 100 checkstacks (Bets slots 200..299 and their names) as the checkstacks
// windows edit and report them: the value's plain text, storing an edit, the undo
// history, and the three report forms. No window here.
#include <cstdint>
#include <ctime>
#include <deque>
#include <optional>
#include <string>

#include "base/constants.h"
#include "base/money.h"

namespace marlowen {

// The value's shortest text: "-" when negative, whole digits without grouping, "." and
// the fraction without trailing zeros; "0" for zero.
std::string PlainCheckStackValue(Money value);
// Whether the grid shows checkstack n's value: zero values on, a name that is not blank,
// or a value that is not 0.
bool CheckStackValueShown(std::int32_t seat, std::int32_t n, bool show_zero);
// Whether checkstack n stands on the seat's rail (one of RailStackMap 1..4).
bool IsRailCheckStack(std::int32_t seat, std::int32_t n);

// An edit of a cell stored in the game model. True when it changed what was stored; a
// stored change marks the game changed, so New, Open and exit offer to save it.
bool StoreCheckStackValue(std::int32_t seat, std::int32_t n, Money value);
bool StoreCheckStackName(std::int32_t seat, std::int32_t n, const std::string& name);

// A window's undo history of one seat's 100 values and names: snapshot 1 is the seat as
// it was chosen, each recorded change appends one, Undo and Redo move through them, a
// change after an Undo drops the redo tail. At most kMaxSnapshots are kept; the oldest
// goes first.
class CheckStackHistory {
  public:
    static constexpr std::size_t kMaxSnapshots = 500;

    void Init(std::int32_t seat);  // a new history of the seat's state now
    void Save(std::int32_t seat);  // one more snapshot after a change
    // Back or forward one snapshot, written into the seat's values and names; false,
    // nothing written, at either end.
    bool Undo(std::int32_t seat);
    bool Redo(std::int32_t seat);
    bool CanUndo() const { return pos_ > 1; }
    bool CanRedo() const { return pos_ >= 1 && pos_ < snapshots_.size(); }
    std::size_t Size() const { return snapshots_.size(); }
    std::size_t Position() const { return pos_; }  // 1-based; 0 no history
    void Clear();

  private:
    struct Snapshot {
        Money values[kCheckStacks];
        std::string names[kCheckStacks];
    };
    void Take(std::int32_t seat);
    void Restore(std::int32_t seat) const;
    std::deque<Snapshot> snapshots_;
    std::size_t pos_ = 0;
};

// The reports of checkstacks first..last of a seat.
enum class CheckStackFormat {
    kTable,         // the ruled text table
    kTsvFile,       // tab-separated, padded fields
    kTsvClipboard,  // tab-separated, plain fields
};
// The report text, every line ended by CR LF; nothing when a checkstack of the range lies
// outside 0..99 (LastError then names `where`).
std::optional<std::string> CheckStackReport(CheckStackFormat format, std::int32_t seat,
                                            std::int32_t first, std::int32_t last, bool show_zero,
                                            const std::tm& now, const std::string& where);
// "22-Mar-24" and "hh:mm:ss" joined by `between`.
std::string ReportDateLine(const std::tm& now, const std::string& between);
// The report written whole through the safe save; "" when written, else why not.
std::string WriteCheckStackReport(const std::string& path, const std::string& text);

}  // namespace marlowen
