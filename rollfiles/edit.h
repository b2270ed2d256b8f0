#pragma once
// The edits of a dice roll file that need no window: the random rolls of the editing
// commands, scrambling and replacing a run of rolls, removing rolls from a file, and the
// text lines of the text export.
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace marlowen {

// The most rolls a dice roll file holds.
inline constexpr std::int64_t kMaxRollFileRolls = 2147483647;

// Told how far a long scan or move has come (0..1); false asks it to stop, leaving the
// file as it was.
using RollFileProgress = std::function<bool(double done)>;

// Scans and moves over more rolls than this show their progress and may be cancelled.
inline constexpr std::int64_t kRollFileProgressRolls = 1000000;

// The progress of the command in hand. The window sets it around a command whose long
// work runs further down (in the engine's moves, in the file dialog's paste); each scan
// or move over kRollFileProgressRolls rolls reports to it. Once cancelled, every later
// report of the same command says stop, so a command of several steps stops whole.
class RollFileProgressScope {
  public:
    explicit RollFileProgressScope(RollFileProgress progress);
    ~RollFileProgressScope();
    RollFileProgressScope(const RollFileProgressScope&) = delete;
    RollFileProgressScope& operator=(const RollFileProgressScope&) = delete;

  private:
    RollFileProgress outer_;
    bool outer_cancelled_;
};
// A scan or move over `rolls` rolls has come `done` (0..1) of the way: false when the
// user cancelled it. Short work (and work with no scope set) always goes on.
bool RollFileWorkGoesOn(std::int64_t rolls, double done);
// Whether the command in hand was cancelled (its steps then failed without a fault).
bool RollFileWorkCancelled();

// The general-purpose generator of the editing commands: seeded from the clock, apart
// from the table's generators, whose state it never touches.
class RollFileRandom {
  public:
    void Reseed();
    void Seed(std::uint64_t seed) { engine_.seed(seed); }
    double Uniform();  // [0, 1)
    // Two draws, die 1 first.
    void Roll(int& die1, int& die2);
    std::uint8_t RollByteDrawn();

  private:
    std::mt19937_64 engine_{1};
};

// Shuffles `rolls` by swaps. `swaps` < 0: every position once, in order, with a partner
// drawn from it to the end (each order equally likely); otherwise that many swaps of two
// positions drawn from the whole run.
void ScrambleRollBytes(std::vector<std::uint8_t>& rolls, std::int64_t swaps, RollFileRandom& rng);
// Replaces rolls with random ones: all of them when `count` < 0, else `count` times a
// position drawn from the whole run (one may be drawn twice, another never).
void ReplaceRollBytes(std::vector<std::uint8_t>& rolls, std::int64_t count, RollFileRandom& rng);

// Removes the `count` rolls that end just before roll `first` from the file at `path`
// of `total` rolls: the rest goes to a new file renamed over the old, so a crash leaves
// the old file or the new one, never a mixture. False (the file untouched) when it cannot
// be done or `progress` stopped it; `error` then says why.
bool DeleteRollBytes(const std::string& path, std::int64_t total, std::int64_t count,
                     std::int64_t first, std::string& error, const RollFileProgress& progress = {});

// Whether `count` more rolls fit a file of `total` rolls at `path`: within the most rolls
// a file holds, and room on its disk for the copy a move writes. `error` says why not.
bool RollFileHasRoomFor(const std::string& path, std::int64_t total, std::int64_t count,
                        std::string& error);

// --- text output
// The template as every line uses it: trimmed, in lower case, four spaces after.
std::string RollLineTemplate(std::string_view format);
// Whether the template holds a dice token ("die1", "die2" or "total", in any case).
bool TemplateHasDiceToken(std::string_view format);
// One line of a template from RollLineTemplate: each token replaced by its number.
std::string FormatRollLine(std::string_view line_template, std::int64_t number, int die1, int die2);
// The text export of `rolls`, the first numbered `first_number`: a line a roll, CR LF.
std::string RollsAsText(std::string_view format, const std::vector<std::uint8_t>& rolls,
                        std::int64_t first_number);

}  // namespace marlowen
