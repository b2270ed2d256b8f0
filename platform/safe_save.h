#pragma once
// Replacing a file whole without ever leaving it half written. Every file the program
// writes as a whole goes through here: the new contents go to a temporary file beside
// the old one (".<name>.~<pid>-XXXXXX", a name no user file has), which is flushed to
// the disk, given the replaced file's permissions and renamed over it in one step. On
// any failure (a file or folder marked read-only, a full disk, the file-size limit) the
// old file stands as it was, the temporary is gone and the error says why. Temporaries
// that a killed save left behind are removed by the next save of the same file.
#include <cstddef>
#include <cstdint>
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
    // names is replaced and the link stays), removes stale temporaries of it and makes
    // the temporary file. Refused: a folder, a device, a file or folder on a read-only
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
    friend std::error_code CommitTogether(const std::vector<SafeSave*>& saves);
    std::error_code Rename();
    void Abandon();

    std::string target_;
    std::string temp_;
    int fd_ = -1;
    std::error_code error_;
};

// Several files replaced as one (a game and its side files): every save given must be
// begun and written; each is flushed, and only when all of them are whole on the disk
// are they renamed over their old files, in the order given, one right after the other,
// before their folders are synced, so that the renames reach the disk together. Any
// failure before the first rename leaves every old file as it was and removes every
// temporary; a rename that fails after others were made leaves those made, abandons the
// rest and returns its error.
std::error_code CommitTogether(const std::vector<SafeSave*>& saves);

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
// named `target_name`, made by this helper or by the savers before it.
bool IsSaveTemporaryOf(const std::string& name, const std::string& target_name);

// Moves a file aside under the first free name "<path>.refused", "<path>.refused-2", ...
// without replacing anything; the name used, or "" with `error` set.
std::string KeepFileAside(const std::string& path, std::error_code& error);
// Renames a file to the first free name "<path><ending>", "<path><ending>-2", ... up to
// 999, never over another file; the name used, or "" with `error` set.
std::string MoveFileAside(const std::string& path, const std::string& ending,
                          std::error_code& error);

}  // namespace marlowen::platform
