#pragma once
// The Dice Roll Files window's commands on the open dice roll file, headless: the
// recorder keys, entering, inserting, replacing, scrambling, deleting, copying and
// pasting rolls, the text export, New/Open and Close, and the pop-up roll source. Each
// asks its questions through the message box and leaves the cursor (RollFileNextRoll),
// the anchor, the total (RollFileTotalRolls) and the file consistent; the window asks
// the run guards first and repaints afterwards.
#include <cstdint>
#include <string>

#include "platform/help_topics.h"
#include "rollfiles/edit.h"

namespace marlowen {

// The roll clipboard file among this copy's own files (CopyFolder).
std::string RollCopyFilePath();

// Closes and reopens the dice roll file so its length counts every roll written, and
// takes that length as the total. Nothing when the file has gone.
void UpdateDiceRollFile();
// What a load of the window does with the positions: the total from the file, the next
// roll within 1..T + 1, a missing anchor set to it; without a file all 0 and Off.
void KeepRollFilePositionsInFile();

// After a save that may have replaced the dice roll file held open (the roll history
// saved over it): the new file is opened in its place, so that playback reads and
// recording writes the file the folder shows, at the same roll numbers as far as the new
// file reaches (KeepRollFilePositionsInFile), and the open Dice Roll Files window shows
// it. The recorder stays as it was. False when the file was not replaced.
bool ReopenReplacedDiceRollFile();

// A recorder key (0 OFF, 1 RECORD, 2 PLAY) with its refusals; true when the recorder was
// set (the key then takes the focus mark).
bool SetRecorderByKey(std::int32_t index);

// A combination button (dice 1..6) or Random (die 1 = 0) at the cursor, inserted or
// replacing by RollFileEntryMode; false when nothing was written.
bool EnterRollAtCursor(int die1, int die2, RollFileRandom& rng);
// The Edit menu's Insert, Replace and Scramble with their questions; false when nothing
// changed.
bool InsertRandomRolls(RollFileRandom& rng);
bool ReplaceWithRandomRolls(RollFileRandom& rng);
bool ScrambleSelectedRolls(RollFileRandom& rng);
// Delete (and the second half of Cut): the selected rolls leave the file.
bool DeleteSelectedRolls(const RollFileProgress& progress = {});
// Copy to the roll clipboard file, and Paste from it at the cursor.
bool CopySelectedRolls();
bool PasteCopiedRolls();

// The text export of the selection to `path`: asks (when the template numbers rolls and
// the selection does not start at roll 1) whether to number from 1.
bool CopyDiceRollsToTextFile(const std::string& path);

// After the file dialog accepted `path` for New/Open (an existing file is already open
// as the dice roll file when the dialog opened it): the pop-up question, then the file
// at roll 1 with the recorder off. `previous` is the file open before the dialog.
bool OpenChosenDiceRollFile(const std::string& path, const std::string& previous);
// Close: no dice roll file, all positions 0, the recorder off.
void CloseDiceRollFileCommand();

// A pop-up roll source chosen in the file dialog, with its questions; true when set.
bool ChoosePopupRollSource(const std::string& path);
// The pop-up button: asks, and forgets the source on Yes.
bool AskClosePopupRollSource();

// The window's shared texts and boxes.
std::string RollFilesText(std::int32_t number);  // DiceRollFilesMessage in UiLanguage
// A box with help topic 210 (unless `help` says otherwise); the answer.
std::int32_t RollFilesBox(const std::string& text, const std::string& title, std::int32_t style,
                          std::int32_t help = help::kPrinting, double mode = 1);

}  // namespace marlowen
