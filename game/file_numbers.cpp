/*
 * Keeps C streams in a table indexed by number, beside a second table that counts the opens and
 * closes of each number. Opening closes the slot first, so one number never holds two streams. A
 * number out of range gets an error, nullptr or 0 instead of a table access.
 */
#include "game/file_numbers.h"

#include <array>
#include <cassert>
#include <cerrno>
#include <filesystem>

#include "platform/files.h"

namespace marlowen {
namespace {

std::array<std::FILE*, kMaxFileNumber + 1>& Table() {
    static std::array<std::FILE*, kMaxFileNumber + 1> files{};
    return files;
}

std::array<std::uint64_t, kMaxFileNumber + 1>& Changes() {
    static std::array<std::uint64_t, kMaxFileNumber + 1> changes{};
    return changes;
}

bool Valid(int number) {
    return number >= 1 && number <= kMaxFileNumber;
}

}  // namespace

std::error_code OpenFileNumber(int number, const std::string& path, bool empty) {
    if (!Valid(number)) return std::make_error_code(std::errc::bad_file_descriptor);
    CloseFileNumber(number);
    const std::string p = platform::NormalisePath(path);
    // Mode r+b keeps the content but fails on a missing file, while w+b creates but empties. The
    // fallback is therefore tried only on ENOENT, so that a denied file is not taken for a missing
    // one.
    std::FILE* f = std::fopen(p.c_str(), empty ? "w+b" : "r+b");
    if (!f && !empty && errno == ENOENT) f = std::fopen(p.c_str(), "w+b");
    if (!f) {
        // A missing folder on the way is a different failure from a missing file.
        const int error = errno;
        std::error_code ec;
        const auto parent = std::filesystem::path(p).parent_path();
        if (error == ENOENT && !parent.empty() && !std::filesystem::is_directory(parent, ec))
            return std::make_error_code(std::errc::not_a_directory);
        return std::error_code(error, std::generic_category());
    }
    Table()[static_cast<std::size_t>(number)] = f;
    // Counted on top of the close above: from a count of 0, a successful open leaves 2 and a
    // failed one leaves 1.
    ++Changes()[static_cast<std::size_t>(number)];
    return {};
}

std::FILE* FileNumber(int number) {
    return Valid(number) ? Table()[static_cast<std::size_t>(number)] : nullptr;
}

void CloseFileNumber(int number) {
    assert(Valid(number) && "file numbers are the program's own constants");
    if (!Valid(number)) return;
    std::FILE*& f = Table()[static_cast<std::size_t>(number)];
    if (f) std::fclose(f);
    f = nullptr;
    ++Changes()[static_cast<std::size_t>(number)];
}

std::uint64_t FileNumberChanges(int number) {
    return Valid(number) ? Changes()[static_cast<std::size_t>(number)] : 0;
}

void CloseAllFileNumbers() {
    for (int n = 1; n <= kMaxFileNumber; ++n) CloseFileNumber(n);
}

}  // namespace marlowen
