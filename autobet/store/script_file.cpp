#include "autobet/store/script_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "autobet/store/legacy.h"
#include "base/errors.h"
#include "base/helpers.h"
#include "base/text_codec.h"
#include "platform/files.h"

namespace marlowen {
namespace {

constexpr std::size_t kRecord = 256;
constexpr std::size_t kTextField = 128;
constexpr const char* kLegacyHeaders[] = {
    "Marlowen AutoBets, Data Format 3.9",
    "Marlowen AutoBets, Data Format 5.0",
    "Brindlecot AutoBets, Data Format 5.0",
};

// Record kinds of the old form.
constexpr int kOpensBlock1 = 1, kOpensBlock2 = 2, kClosesBlock = 13, kEndsInAnd = 20,
              kEndsInColon = 30, kLabel = 90, kKeepsWording = 99;

std::string RTrim(const std::string& s) {
    const std::size_t last = s.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : s.substr(0, last + 1);
}

std::vector<std::string> TextLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::string line;
    bool open = false;  // a line has begun that no CR has ended yet
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            lines.push_back(line);
            line.clear();
            open = false;
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            line += bytes[i];
            open = true;
        }
    }
    if (open) lines.push_back(line);
    return lines;
}

struct LegacyRecord {
    std::string text;  // the 128-byte text field
    int kind;
};

std::vector<std::string> LegacyLines(const std::string& bytes) {
    std::vector<LegacyRecord> records;
    for (std::size_t at = kRecord; at < bytes.size(); at += kRecord) {
        // A record cut short by the end of the file reads as if padded with zeros.
        std::string record = bytes.substr(at, kRecord);
        record.resize(kRecord, '\0');
        if (record[0] == '\0') continue;  // never filled
        const auto lo = static_cast<unsigned char>(record[kTextField]);
        const auto hi = static_cast<unsigned char>(record[kTextField + 1]);
        records.push_back({record.substr(0, kTextField),
                           static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)))});
    }
    std::vector<std::string> lines;
    bool block_open = false;
    for (const LegacyRecord& r : records) {
        const bool block_kind =
            r.kind == kOpensBlock1 || r.kind == kOpensBlock2 || r.kind == kClosesBlock;
        if (block_open && block_kind) {
            lines.push_back(" EndIf");
            block_open = false;
        }
        if (r.kind == kOpensBlock1 || r.kind == kOpensBlock2) block_open = true;
        if (r.kind == kClosesBlock) continue;
        std::string line;
        if (r.kind == kLabel) {
            line = " :\"" + TrimBlanks(r.text) + "\":";
            ApplyWordingPair(line, 1);
        } else if (r.kind == kKeepsWording) {
            line = RTrim(r.text);
        } else {
            line = RTrim(r.text) + " ";
            for (int number = 2; number <= 389; ++number) ApplyWordingPair(line, number);
        }
        line = RTrim(line);
        if (r.kind == kEndsInAnd) line += " and";
        if (r.kind == kEndsInColon) line += " :";
        lines.push_back(line);
    }
    if (block_open) lines.push_back(" EndIf");
    ApplyLegacyContextRules(lines);
    CommentOutUnsupported(lines);
    return lines;
}

}  // namespace

bool IsLegacyScriptHeader(const std::string& first_bytes) {
    for (const char* header : kLegacyHeaders)
        if (first_bytes.compare(0, std::char_traits<char>::length(header), header) == 0)
            return true;
    return false;
}

std::vector<std::string> ScriptLinesOf(const std::string& bytes) {
    std::vector<std::string> lines =
        IsLegacyScriptHeader(bytes.substr(0, kTextField)) ? LegacyLines(bytes) : TextLines(bytes);
    for (std::string& line : lines) line = Cp1252ToUtf8(line);
    return lines;
}

bool ReadScriptFile(const std::string& path, std::vector<std::string>& lines, const char* where) {
    std::ifstream in(platform::NormalisePath(path), std::ios::binary);
    if (!in) {
        const FileError e = DescribeFileError(std::error_code(errno, std::generic_category()));
        RecordError(e.description, e.number, where);
        return false;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    if (in.bad()) {
        RecordError("Input past end of file", kErrInputPastEnd, where);
        return false;
    }
    try {
        lines = ScriptLinesOf(bytes);
    } catch (const LegacyLineError&) {
        RecordError("Invalid procedure call or argument", kErrInvalidCall, where);
        return false;
    }
    return true;
}

std::error_code WriteScriptFile(const std::string& path, const std::vector<std::string>& lines) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path target(platform::NormalisePath(path));
    if (target.empty() || !target.has_filename())
        return std::make_error_code(std::errc::invalid_argument);
    // A link is followed, so that the file it names is replaced and the link stays.
    if (fs::is_symlink(fs::symlink_status(target, error))) {
        const fs::path resolved = fs::weakly_canonical(target, error);
        if (error) return error;
        target = resolved;
    }
    struct stat st {};
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) return std::make_error_code(std::errc::is_a_directory);
    // A file marked read-only keeps its contents even where the folder would let us
    // replace it: the mark is the user's.
    if (exists && (st.st_mode & 0222) == 0)
        return std::make_error_code(std::errc::permission_denied);
    // So is a folder marked read-only, where the new file would be made.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    struct stat fst {};
    if (::stat(folder.c_str(), &fst) != 0) return std::error_code(errno, std::generic_category());
    if ((fst.st_mode & 0222) == 0) return std::make_error_code(std::errc::permission_denied);

    std::string temp = target.string() + ".~XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return std::error_code(errno, std::generic_category());
    auto fail = [&](int number) {
        ::close(fd);
        ::unlink(temp.c_str());
        return std::error_code(number, std::generic_category());
    };
    mode_t mode;
    if (exists) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0) return fail(errno);
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += Utf8ToCp1252(line);
        bytes += "\r\n";
    }
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(errno);
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) return fail(errno);
    if (::close(fd) != 0) {
        const int number = errno;
        ::unlink(temp.c_str());
        return std::error_code(number, std::generic_category());
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const int number = errno;
        ::unlink(temp.c_str());
        return std::error_code(number, std::generic_category());
    }
    return {};
}

}  // namespace marlowen
