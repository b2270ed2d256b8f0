#pragma once
// What the script store's tests share: a fresh folder per test, files written and read
// as bytes, old record files built from (kind, text) rows, and seats' lines numbered
// from 1 as the store keeps them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "autobet/editor/state.h"
#include "autobet/store/store.h"
#include "base/errors.h"
#include "game/state.h"
#include "support/test_support.h"
#include "ui/message.h"

namespace marlowen::testing {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

inline std::string ReadBytes(const fs::path& path) {
    return marlowen::testing::ReadFileText(path);
}

inline void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A seat's or the editor's lines as the store numbers them (element 0 unused).
inline Lines Numbered(const Lines& lines) {
    Lines n;
    if (lines.empty()) return n;
    n.emplace_back();
    n.insert(n.end(), lines.begin(), lines.end());
    return n;
}
inline Lines Unnumbered(const Lines& numbered) {
    return numbered.size() <= 1 ? Lines() : Lines(numbered.begin() + 1, numbered.end());
}

struct OldRecord {
    std::int16_t kind;
    std::string text;  // up to 128 bytes; "\0..." for a record never filled
};

// An old record file: the header record, then one 256-byte record per row.
inline std::string OldFile(const std::vector<OldRecord>& rows,
                           const std::string& header = "Marlowen AutoBets, Data Format 5.0") {
    std::string bytes = header;
    bytes.resize(128, ' ');
    bytes.resize(256, '\0');
    for (const OldRecord& r : rows) {
        std::string record = r.text;
        if (record.empty() || record[0] != '\0') record.resize(128, ' ');
        record.resize(128, '\0');
        const auto kind = static_cast<std::uint16_t>(r.kind);
        record += static_cast<char>(kind & 0xFF);
        record += static_cast<char>(kind >> 8);
        record.resize(256, 'x');  // the second text field is never read
        bytes += record;
    }
    return bytes;
}

class StoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name) c = c == '/' ? '_' : c;
        folder_ = fs::temp_directory_path() /
                  ("marlowen_store_" + std::to_string(::getpid()) + "_" + name);
        std::error_code ignored;
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(folder_, ignored);
        fs::create_directories(folder_);
        LastError.clear();
    }
    void TearDown() override {
        std::error_code ignored;
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(folder_, ignored);
    }
    std::string File(const std::string& name, const std::string& bytes) {
        const fs::path p = folder_ / name;
        WriteBytes(p, bytes);
        return p.string();
    }
    std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

    fs::path folder_;
};

}  // namespace marlowen::testing
