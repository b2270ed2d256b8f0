#pragma once
// Replacing a file whole without ever leaving it half written. Every file the program
// writes as a whole goes through here: the new contents go to a temporary file beside
// the old one, which is flushed to the disk, given the replaced file's permissions and
// renamed over it in one step. On any failure (a file or folder marked read-only, a full
// disk, the file-size limit) the old file stands as it was, the temporary is gone and
// the error says why.
//
// A temporary is named ".<name>.~marlowen-<pid>-<start>-XXXXXX": the saver's process
// number and that process's start (clock ticks since the machine started), so that any
// copy of the program can tell whether the process that made it still runs. This user's
// whose maker is gone are removed by the next save in their folder and at start-up; no
// other file is ever taken for one (a user's ".game.crp.backup" is the user's).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace marlowen::platform {

// How a path to save is read. The program's own paths may name folders with "\" (paths
// from files written on other systems, see NormalisePath); to the installer a path is
// the system's own name, where "\" is a character like any other.
enum class Backslash : std::uint8_t { kSeparator, kCharacter };

class SafeSave {
  public:
    SafeSave() = default;
    ~SafeSave();  // an unfinished save removes its temporary; the old file stands
    SafeSave(const SafeSave&) = delete;
    SafeSave& operator=(const SafeSave&) = delete;

    // Checks that `path` may be replaced (a symbolic link is followed, so the file it
    // names is replaced and the link stays), removes the stale temporaries of its folder
    // and makes the temporary file. Refused: a folder, a device, a file or folder on a read-only
    // file system (read_only_file_system), a file or folder marked read-only
    // (permission_denied, even for a user the system would let write it: the mark is the
    // user's).
    std::error_code Begin(const std::string& path, Backslash backslash = Backslash::kSeparator);
    // Appends to the temporary file; after the first failure every call returns it.
    std::error_code Write(const void* data, std::size_t size);
    // Appends the whole of the file at `from` (a program path, see NormalisePath); a
    // missing file fails the save.
    std::error_code WriteFileContents(const std::string& from);
    // Gives the new file these permission bits in place of the replaced file's own
    // (a copy keeps its source's); after Begin, before Commit.
    std::error_code SetPermissions(unsigned mode);
    // Puts the temporary file whole on the disk and closes it; nothing is replaced yet,
    // and the temporary (with its final contents and time) stays until Commit, or goes
    // with the save object. After the first failure every call returns it.
    std::error_code Flush();
    // Flushes the temporary file (when Flush did not) and renames it over the target.
    std::error_code Commit();

    // The file that is replaced (the link's target when the path was a link).
    const std::string& target() const { return target_; }
    // The temporary file itself, while the save is under way ("" before Begin or after
    // Commit or a failure). Written straight through, so it can be read while it lasts:
    // a work file that is never committed is gone when the save object goes.
    const std::string& temporary() const { return temp_; }

  private:
    friend std::error_code CommitTogether(const std::vector<SafeSave*>& saves,
                                          const std::vector<std::string>& may_name);
    std::error_code Rename();
    void Abandon();

    std::string target_;
    std::string temp_;
    int fd_ = -1;
    std::error_code error_;
};

// --- the commit record (platform/commit_record.cpp)

// Several files replaced as one (a game and its side files): every save given must be
// begun and written; each is flushed, and only when all of them are whole on the disk
// are they renamed over their old files, in the order given, the last one last. Before
// the first rename a commit record is written beside the last file
// (".<name>.~marlowen-commit", readable by its owner alone, flushed to the disk, and
// placed only where nothing stands at its name), naming each staged temporary and
// its target, and each old file but the last is kept under a temporary name of its own
// (a hard link) until the last file is in place; then the old files' names and the
// record go. A failure at any step leaves every old file as it was (a rename that fails
// after others were made puts the old files back) and returns its error (a record that
// cannot be removed once every file is in place fails it too); a process
// killed on the way leaves the record, and FinishInterruptedCommit then completes or
// undoes what it began. An earlier record of the same last file, left by a process
// that is gone, is settled first; its files must be among the saves' targets or
// `may_name`. While another running copy holds the record, the commit waits for it a
// few seconds in all, then fails with device_or_resource_busy. Where the record's place
// holds what can be neither settled nor removed (a folder, another user's file, a file
// this user cannot read or may not remove), the commit fails with file_exists, every old
// file as it was. Where the file system has neither second names nor a rename that never
// replaces, the record is placed under a lock on the folder's lock file that every copy
// takes for it; where no lock can be had there, the commit fails with no_lock_available.
std::error_code CommitTogether(const std::vector<SafeSave*>& saves,
                               const std::vector<std::string>& may_name = {});

// What became of a commit that a killed process (or a save whose undoing failed) left.
enum class CommitEnding : std::uint8_t {
    kNone,      // no record: nothing was left
    kFinished,  // every staged file was there: the commit was completed
    kUndone,    // a staged file was missing: the old files were put back
    kBroken,    // neither could be done (`error` says why): the files stand as they are
    kOthers,    // another user's record stands (a save of theirs cut short or under way):
                // nothing was done, and their files may not belong together
};
struct InterruptedCommit {
    CommitEnding ending = CommitEnding::kNone;
    std::error_code error;
    unsigned owner = 0;  // the user whose file stands at the record's name
};
// Who settles a record: the Open of its own game (which waits for another copy's work on
// it, and removes a record that is none of this program's for these files), or a save
// of another game in the folder, or start-up, on the way (which never waits, and
// settles only what it can complete or undo: the rest stays for that game's own Open).
enum class Settling : std::uint8_t { kOwnGame, kOnTheWay };
// Settles the commit record beside `last_target` (the file a commit renames last): the
// commit is completed when all its staged files are there, else undone, and the record
// removed. Only this user's record is acted on: another user's file at its name is
// kOthers, and one of this user's that cannot be read is kBroken (permission_denied);
// neither is ever removed. Only a record whose files are all `allowed` (last_target
// among them), whose temporaries are this program's, and whose names hold what its
// commit made (a staged file is a regular file of one name, a kept old file a regular
// file, never a link) is acted on; another is removed unused by its own game's Open
// (kBroken, bad_message); what is not a file at all (a folder, a named pipe, a link) was
// left by no save and stays (kNone). A record that a running copy is committing, or that
// another copy settles now (it holds the record locked), is waited for a few seconds,
// then left (kBroken, device_or_resource_busy); on the way it is not waited for. An
// undoing that fails keeps the record, so that a later call tries again; so does a
// completion whose record cannot be removed (kBroken, with that error).
InterruptedCommit FinishInterruptedCommit(const std::string& last_target,
                                          const std::vector<std::string>& allowed,
                                          Settling settling = Settling::kOwnGame);
// Whether a commit record of this user's (a file that reads as one) stands beside
// `last_target`.
bool HasInterruptedCommit(const std::string& last_target);
// The name of the commit record of a commit of `last_target`: what stands there when
// CommitTogether fails as busy or with file_exists.
std::string CommitRecordPath(const std::string& last_target);
// The files that commit records in `folder` rename last, of this user's records whose
// maker no longer runs: saves cut short there, each for FinishInterruptedCommit to settle.
std::vector<std::string> InterruptedCommitsIn(const std::string& folder);
// The commit record in `text` (the contents of a record file in `folder`) laid out again
// as a commit writes it; nothing when `text` is no record. What the reader makes of a
// file that other users and archives may have put there.
std::optional<std::string> CommitRecordAsWritten(std::string_view text, const std::string& folder);

// Whether a file at `path` that `stat` shows owned by `owner` is this user's: it carries
// the owner that its folder gives to a file this user makes there (on a share that shows
// every file under one owner, that owner, and then another user's file there cannot be
// told from this user's).
bool IsThisUsersFile(const std::string& path, unsigned owner);

// Removes this user's temporaries in `folder` whose maker no longer runs (or is this
// process and no longer writes them), except those a commit record there still names. Every
// save does it in its own folder; start-up does it in the program folder.
void RemoveStaleTemporaries(const std::string& folder);

// A test's fault point in every change a commit makes to a folder (placing its record,
// keeping an old file, each rename, each removal), counted from 1 since it was set: it
// runs just before the change, with what the change is ("record", "keep", "rename",
// "remove"; where the file system has neither second names nor a rename that never
// replaces, "lock" on the folder's lock file and "record under lock") and the path it
// changes (a rename's target), and an error it returns fails the change as the system
// would. An empty function removes it.
using CommitFault =
    std::function<std::error_code(int step, const char* what, const std::string& path)>;
void SetCommitFaultPoint(CommitFault fault);

// One whole file in one call.
std::error_code SaveFile(const std::string& path, const void* data, std::size_t size,
                         Backslash backslash = Backslash::kSeparator);
inline std::error_code SaveFile(const std::string& path, std::string_view bytes,
                                Backslash backslash = Backslash::kSeparator) {
    return SaveFile(path, bytes.data(), bytes.size(), backslash);
}
inline std::error_code SaveFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    return SaveFile(path, bytes.data(), bytes.size());
}

// A write beyond the process's file-size limit then fails with EFBIG, as a full disk
// fails, instead of ending the program with SIGXFSZ. Called at start-up and by every
// save.
void IgnoreFileSizeSignal();

// Whether `name` (a name in the target's folder) is a temporary of a save of the file
// named `target_name`, as this helper names them.
bool IsSaveTemporaryOf(const std::string& name, const std::string& target_name);

// Whether `name` (a file's own name) is one a save gives its temporaries and its commit
// records, which the saving program settles.
bool IsSaveLeftoverName(const std::string& name);

// Moves a file aside under the first free name "<path>.refused", "<path>.refused-2", ...
// without replacing anything; the name used, or "" with `error` set.
std::string KeepFileAside(const std::string& path, std::error_code& error);
// Renames a file to the first free name "<path><ending>", "<path><ending>-2", ... up to
// 999, never over another file; the name used, or "" with `error` set.
std::string MoveFileAside(const std::string& path, const std::string& ending,
                          std::error_code& error);

}  // namespace marlowen::platform
