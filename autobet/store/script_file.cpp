/*
 * Turns the bytes of a script file into UTF-8 lines and writes lines back as Windows-1252 text.
 * Reading looks at the first 128 bytes to choose between the record decoder and the plain text
 * splitter, and both results go through the same code page conversion. Writing has only the text
 * form, so saving over an old record file replaces its records with text.
 */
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
#include "platform/safe_save.h"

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

struct LegacyRecord {
    std::string text;  // the 128-byte text field
    int kind;
};

std::vector<std::string> LegacyLines(const std::string& bytes) {
    std::vector<LegacyRecord> records;
    // The first 256 bytes hold the header, so decoding starts at the second record. A 600-byte
    // file gives records at 256 and 512, the latter with 88 bytes present.
    for (std::size_t at = kRecord; at < bytes.size(); at += kRecord) {
        // A record cut short by the end of the file reads as if padded with zeros.
        std::string record = bytes.substr(at, kRecord);
        record.resize(kRecord, '\0');
        if (record[0] == '\0') continue;  // never filled
        // The kind follows the text, low byte first: 5A 00 gives 90, a label. The unsigned casts
        // keep bytes above 127 from turning negative before they are combined.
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
        // Blocks never nest here: an opening or closing record first ends the block still open.
        // Kinds 1, 2, 13 in a row give two EndIf lines, and a 13 with no open block gives none.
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
            line = TrimTrailingBlanks(r.text);
        } else {
            line = TrimTrailingBlanks(r.text) + " ";
            for (int number = 2; number <= 389; ++number) ApplyWordingPair(line, number);
        }
        line = TrimTrailingBlanks(line);
        // Added after the wording pairs and the trim, so neither can alter the ending.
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
    // A file shorter than a header simply fails to match, because compare uses only the bytes
    // present.
    for (const char* header : kLegacyHeaders)
        if (first_bytes.compare(0, std::char_traits<char>::length(header), header) == 0)
            return true;
    return false;
}

std::vector<std::string> ScriptLinesOf(const std::string& bytes) {
    std::vector<std::string> lines =
        IsLegacyScriptHeader(bytes.substr(0, kTextField)) ? LegacyLines(bytes) : TextLines(bytes);
    // Converted last, since record offsets count single bytes.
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
        // Assigned only once conversion has returned, so a throw leaves the caller's lines
        // untouched.
        lines = ScriptLinesOf(bytes);
    } catch (const LegacyLineError&) {
        RecordError("Invalid procedure call or argument", kErrInvalidCall, where);
        return false;
    }
    return true;
}

std::error_code WriteScriptFile(const std::string& path, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += Utf8ToCp1252(line);
        bytes += "\r\n";
    }
    return platform::SaveFile(path, bytes);
}

}  // namespace marlowen
