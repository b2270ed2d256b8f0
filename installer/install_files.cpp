/*
 * Carries an install from a distribution's manifest to files on disk, and keeps the record that a
 * later install or uninstall works from. ParseManifest turns text into entries, WholeDistribution
 * checks the source against them, PlanCopy compares them with the destination, and CopyFiles
 * writes the planned files between two saves of the record. That record also holds "#made " lines,
 * which ParseManifest skips as comments and MadeFolders reads. File names are appended straight to
 * folder strings, so those folders must end in "/". Nothing is remembered between calls except
 * what the record on disk says.
 */
#include "installer/install_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <set>

#include "installer/file_digest.h"
#include "platform/safe_save.h"

namespace marlowen::setup {
namespace fs = std::filesystem;

namespace {

// Changes ASCII letters only, whatever the locale, so the bytes of a longer UTF-8 character pass
// through untouched.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Upper-case digits are refused because digests are compared as plain text: "AB" and "ab" would
// count as different contents.
bool IsHex(std::string_view s) {
    if (s.size() != 64) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// Call this straight after the failing call. ReadWhole and CopyOne take the error before they
// close the descriptor, since close may set errno itself.
std::error_code Errno() {
    return {errno, std::generic_category()};
}

bool ReadWhole(const std::string& path, std::string& out, std::error_code& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = Errno();
        return false;
    }
    // A failed open leaves `out` as it was, while a read that fails later leaves the part already
    // read. Use `out` only when the result is true.
    out.clear();
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        // A signal that arrives before any byte was read is no failure; the same read is tried
        // again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = Errno();
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        out.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}

// Copies one file through a temporary beside the target, its contents checked against
// the manifest as they are read.
std::error_code CopyOne(const std::string& from, const std::string& to,
                        const std::string& expected) {
    // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link. The type
    // is then checked with fstat on the open descriptor, so the file examined is the very file
    // read.
    const int fd = ::open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return Errno();
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::make_error_code(std::errc::invalid_argument);
    }
    platform::SafeSave save;
    std::error_code error = save.Begin(to, platform::Backslash::kCharacter);
    // The mask keeps the read, write and execute bits and drops set-user-ID, set-group-ID and
    // sticky: 04755 becomes 0755.
    if (!error) error = save.SetPermissions(st.st_mode & 0777);
    platform::Sha256 digest;
    char chunk[65536];
    while (!error) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error = Errno();
        if (n <= 0) break;
        // The digest takes the same bytes that are written, so the check covers what goes into the
        // temporary and needs no second read of the source.
        digest.Add(chunk, static_cast<std::size_t>(n));
        error = save.Write(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
    // A file that is not the one shipped (damaged, or changed after the build) is not
    // put in place.
    if (!error && platform::HexOf(digest.Finish()) != expected)
        error = std::make_error_code(std::errc::io_error);
    // Reached with no error only after the whole file was read, written and matched. On any other
    // path Commit is not called.
    if (!error) error = save.Commit();
    return error;
}

}  // namespace

bool ValidUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The top bits of the lead byte give the length. 0xC3 >> 5 is 6, so two bytes; 0xE2 >> 4
        // is 14, so three. A continuation byte such as 0x80 fits no case and gives 0, which is
        // refused.
        std::size_t n = c < 0x80         ? 1
                        : (c >> 5) == 6  ? 2
                        : (c >> 4) == 14 ? 3
                        : (c >> 3) == 30 ? 4
                                         : 0;
        // The length is tested against the end first, so the loop below cannot index past a
        // character that is cut off.
        if (n == 0 || i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
        i += n;
    }
    return true;
}

bool SafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || !ValidUtf8(path)) return false;
    // Without the cast, a signed char would make bytes from 0x80 up negative and refuse names with
    // accents. Refusing control characters also keeps a line feed out of a path, which must fit on
    // one manifest line.
    for (char c : path)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    std::size_t start = 0;
    // The "<=" is needed to see the empty part after a trailing slash. For "a/", start becomes 2,
    // equal to the size, and the empty part is refused; for "a", start also becomes 2 but the size
    // is 1, so the loop ends.
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = slash + 1;
    }
    return true;
}

// A single bad line empties `entries`, so a caller never goes on with half a manifest. Empty text
// is accepted and gives no entries.
bool ParseManifest(std::string_view text, std::vector<ManifestEntry>& entries, std::string& error) {
    entries.clear();
    std::set<std::string> seen;
    int number = 0;
    for (std::size_t start = 0; start < text.size();) {
        // A last line without a line feed ends at the text's size; start then passes the size and
        // the loop stops.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        if (line.empty() || line.front() == '#') continue;
        const std::string_view hash = line.substr(0, std::min<std::size_t>(64, line.size()));
        // The shortest entry has 67 characters: 64 digits, two spaces and one character of path.
        const bool shaped = line.size() > 66 && line.substr(64, 2) == "  ";
        const std::string path(shaped ? line.substr(66) : std::string_view());
        // The insert comes last, so only well-formed lines are remembered. Its key joins digest
        // and path, which lets one path appear with two digests but refuses the same pair twice.
        if (!IsHex(hash) || !shaped || !SafeRelativePath(path) ||
            !seen.insert(std::string(hash) + path).second) {
            error = "line " + std::to_string(number) + " of the manifest is not a file entry";
            entries.clear();
            return false;
        }
        entries.push_back({path, std::string(hash)});
    }
    error.clear();
    return true;
}

namespace {
constexpr std::string_view kMadeMark = "#made ";

// An absolute path with no empty, "." or ".." part: a made folder the record may name.
bool SafeAbsoluteFolder(std::string_view path) {
    // The size test rules out "/" itself. The rest is judged as a relative path: "/opt/x" is
    // tested as "opt/x", while "//x" and "/opt/" fail on an empty part.
    return path.size() > 1 && path.front() == '/' && SafeRelativePath(path.substr(1));
}

std::string MadeLines(const std::vector<std::string>& made) {
    std::string out;
    for (const std::string& m : made) out += std::string(kMadeMark) + m + "\n";
    return out;
}
}  // namespace

std::vector<std::string> MissingFolders(const std::string& folder) {
    std::vector<std::string> missing;
    std::error_code ec;
    fs::path p = fs::absolute(fs::path(folder), ec).lexically_normal();
    if (ec) return missing;
    // After normalising, "/opt/app/" still ends in an empty name, and its parent is "/opt/app".
    // Without this step the same folder would be listed twice.
    if (!p.has_filename()) p = p.parent_path();
    for (; !p.empty() && p != p.root_path(); p = p.parent_path()) {
        struct stat st {};
        // The walk goes upwards and stops at the first name that exists. lstat counts a link as
        // existing even when its target is gone.
        if (::lstat(p.c_str(), &st) == 0) break;
        // Inserting at the front turns the upward walk round: with only /opt present, "/opt/a/b"
        // gives "/opt/a", then "/opt/a/b".
        missing.insert(missing.begin(), p.string());
    }
    return missing;
}

std::vector<std::string> MadeFolders(std::string_view text) {
    std::vector<std::string> made;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line.substr(0, kMadeMark.size()) != kMadeMark) continue;
        const std::string_view path = line.substr(kMadeMark.size());
        // An unacceptable path or a repeat is passed over and the other lines still count, whereas
        // ParseManifest refuses everything for one bad file line.
        if (SafeAbsoluteFolder(path) && std::find(made.begin(), made.end(), path) == made.end())
            made.emplace_back(path);
    }
    return made;
}

std::error_code NoteMadeFolders(const std::string& install_folder,
                                const std::vector<std::string>& made) {
    std::string text;
    std::error_code ec;
    // The record must already exist, so this belongs after CopyFiles has written one; otherwise
    // the read error is returned and nothing is saved.
    if (!ReadWhole(install_folder + kManifestName, text, ec)) return ec;
    const std::vector<std::string> known = MadeFolders(text);
    std::vector<std::string> added;
    for (const std::string& m : made)
        if (SafeAbsoluteFolder(m) && std::find(known.begin(), known.end(), m) == known.end() &&
            std::find(added.begin(), added.end(), m) == added.end())
            added.push_back(m);
    if (added.empty()) return {};
    // Without the line feed the first new mark would be glued to the last line, and neither could
    // be read back.
    if (!text.empty() && text.back() != '\n') text += '\n';
    return platform::SaveFile(install_folder + kManifestName, text + MadeLines(added),
                              platform::Backslash::kCharacter);
}

// Writes file entries only. Comment lines are not part of the entries, so CopyFiles adds the
// "#made " lines itself when it rewrites a record.
std::string ManifestText(const std::vector<ManifestEntry>& entries) {
    std::string out;
    for (const ManifestEntry& e : entries) out += e.sha256 + "  " + e.path + "\n";
    return out;
}

bool ReadManifestFile(const std::string& path, std::vector<ManifestEntry>& entries,
                      std::string& error) {
    std::string text;
    std::error_code ec;
    if (!ReadWhole(path, text, ec)) {
        error = ec.message();
        entries.clear();
        return false;
    }
    return ParseManifest(text, entries, error);
}

bool IsDistribution(const std::string& folder) {
    std::string text;
    std::error_code ec;
    if (!ReadWhole(folder + kManifestName, text, ec)) return false;
    // The whole first line must equal the mark; a line that merely begins with it does not count.
    const std::string_view first(text.data(), std::min(text.find('\n'), text.size()));
    return first == kDistributionMark;
}

bool WholeDistribution(const std::vector<ManifestEntry>& shipped, const std::string& source,
                       std::string& damaged, std::string& why) {
    for (const ManifestEntry& e : shipped) {
        // Names that are never copied are not checked either, so a changed "autorun.inf" does not
        // stop an install.
        if (SkippedName(e.path)) continue;
        std::error_code ec;
        const std::string now = Sha256OfFile(source + e.path, ec);
        if (!ec && now == e.sha256) continue;
        damaged = e.path;
        // The order matters: a missing file is also an error, so it is tested before the general
        // case. With no error left, the digest must have differed.
        why = ec == std::errc::no_such_file_or_directory ? "is missing"
              : ec                                       ? "cannot be read (" + ec.message() + ")"
                                                         : "is not the file its manifest lists";
        return false;
    }
    damaged.clear();
    why.clear();
    return true;
}

std::string DamagedText(const std::string& damaged, const std::string& why) {
    return "The distribution is damaged: " + damaged + " " + why +
           ". Nothing was copied; download Marlowen again.";
}

bool SkippedName(std::string_view path) {
    // The whole relative path is compared: "AUTORUN.INF" is skipped, but "docs/autorun.inf" is
    // copied.
    const std::string lower = Lower(path);
    return lower == "autorun.inf" || lower == kManifestName;
}

bool InsideFolder(const std::string& folder, const std::string& candidate) {
    std::error_code ec;
    // Links are resolved in the part that exists and the rest is only normalised, so a destination
    // that has not been made yet can be tested too.
    const fs::path a = fs::weakly_canonical(fs::absolute(folder, ec), ec);
    if (ec) return false;
    const fs::path b = fs::weakly_canonical(fs::absolute(candidate, ec), ec);
    if (ec) return false;
    auto ai = a.begin(), bi = b.begin();
    // Comparing part by part keeps "/opt/app2" from counting as inside "/opt/app", which a text
    // prefix would allow. Equal folders count as inside.
    for (; ai != a.end(); ++ai, ++bi) {
        if (ai->empty()) continue;  // the empty part a trailing "/" leaves
        if (bi == b.end() || *ai != *bi) return false;
    }
    return true;
}

CopyPlan PlanCopy(const std::vector<ManifestEntry>& shipped, const std::string& destination) {
    std::vector<ManifestEntry> earlier;
    std::string ignored;
    // The result is ignored on purpose: without a readable record `earlier` is empty, and every
    // target already present counts as foreign.
    ReadManifestFile(destination + kManifestName, earlier, ignored);
    // A multimap, because the record of an install that stopped half-way may give one path two
    // digests. A target that matches either one is ours.
    std::multimap<std::string, std::string> written;
    for (const ManifestEntry& e : earlier) written.emplace(e.path, e.sha256);

    CopyPlan plan;
    for (const ManifestEntry& e : shipped) {
        if (SkippedName(e.path)) {
            plan.skipped.push_back(e.path);
            continue;
        }
        plan.files.push_back(e);
        const std::string target = destination + e.path;
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0) continue;
        bool ours = false;
        // A link or folder standing at the target is never ours, and neither is a file whose
        // digest cannot be computed.
        if (S_ISREG(st.st_mode)) {
            std::error_code ec;
            const std::string now = Sha256OfFile(target, ec);
            auto [from, to] = written.equal_range(e.path);
            for (auto it = from; it != to && !ec; ++it) ours |= it->second == now;
        }
        if (!ours) plan.foreign.push_back(e.path);
    }
    return plan;
}

std::error_code CopyFiles(const CopyPlan& plan, const std::string& source,
                          const std::string& destination,
                          const std::function<void(int done, int total)>& progress,
                          std::string& failed) {
    failed.clear();
    // The destination's record lists the earlier install's files and the new ones
    // before any file is replaced, so an install that stops half-way leaves every file
    // known: an uninstall then removes old and new alike.
    std::vector<ManifestEntry> earlier;
    std::string ignored;
    ReadManifestFile(destination + kManifestName, earlier, ignored);
    // The folders an earlier install made stay in the record.
    std::string earlier_text;
    std::error_code unread;
    ReadWhole(destination + kManifestName, earlier_text, unread);
    const std::string made = MadeLines(MadeFolders(earlier_text));
    std::vector<ManifestEntry> during = earlier;
    // Entries are equal only when path and digest both match. An unchanged file therefore keeps
    // one line, as ParseManifest requires, and a changed one gets a second.
    for (const ManifestEntry& e : plan.files)
        if (std::find(during.begin(), during.end(), e) == during.end()) during.push_back(e);
    // Two lines for one path: either content is one an install wrote.
    failed = kManifestName;
    if (std::error_code error =
            platform::SaveFile(destination + kManifestName, ManifestText(during) + made,
                               platform::Backslash::kCharacter))
        return error;

    const int total = static_cast<int>(plan.files.size());
    int done = 0;
    for (const ManifestEntry& e : plan.files) {
        // Set before the work starts, so each early return below already names the right file.
        failed = e.path;
        const fs::path target = fs::path(destination) / e.path;
        std::error_code error;
        fs::create_directories(target.parent_path(), error);
        if (error) return error;
        error = CopyOne(source + e.path, target.string(), e.sha256);
        if (error) return error;
        ++done;
        if (progress) progress(done, total);
    }
    failed = kManifestName;
    // Every planned file is now in place, so the earlier digests can go. `made` is appended again
    // because this save replaces the whole record.
    if (std::error_code error =
            platform::SaveFile(destination + kManifestName, ManifestText(plan.files) + made,
                               platform::Backslash::kCharacter))
        return error;
    failed.clear();
    return {};
}

}  // namespace marlowen::setup
