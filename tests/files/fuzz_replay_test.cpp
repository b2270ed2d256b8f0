// Every file of the fuzzers' corpus and every crash they ever saved goes through the
// readers again in each build, so a fault found once stays found.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fuzz/fuzz_entries.h"
#include "support/test_support.h"

namespace marlowen {
namespace {

namespace fs = std::filesystem;

const fs::path kFuzzFolder = fs::path(MARLOWEN_TESTS_DIR) / "fuzz";

std::size_t Replay(const std::string& target, void (*reader)(const std::uint8_t*, std::size_t)) {
    std::size_t files = 0;
    for (const char* kind : {"corpus", "crashes"}) {
        const fs::path folder = kFuzzFolder / kind / target;
        if (!fs::is_directory(folder)) continue;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (!entry.is_regular_file() || entry.path().filename() == ".keep") continue;
            SCOPED_TRACE(entry.path().string());
            const std::vector<std::uint8_t> bytes = marlowen::testing::ReadFileBytes(entry.path());
            reader(bytes.data(), bytes.size());
            ++files;
        }
    }
    return files;
}

TEST(FuzzReplay, GameFileCorpusAndCrashes) {
    EXPECT_GE(Replay("game_file", fuzz::GameFile), 3u);
    ResetGameModel();
}

// The seeds are files the program wrote, so each reaches the whole reader.
TEST(FuzzReplay, TheGameFileSeedsAreGoodFiles) {
    for (const fs::directory_entry& entry :
         fs::directory_iterator(kFuzzFolder / "corpus" / "game_file")) {
        const std::vector<std::uint8_t> bytes = marlowen::testing::ReadFileBytes(entry.path());
        EXPECT_EQ(CheckGameFile(bytes), std::nullopt) << entry.path();
    }
}

TEST(FuzzReplay, HotKeysCorpusAndCrashes) {
    EXPECT_GE(Replay("hot_keys", fuzz::HotKeysFile), 3u);
}

TEST(FuzzReplay, CommitRecordCorpusAndCrashes) {
    EXPECT_GE(Replay("commit_record", fuzz::CommitRecordFile), 3u);
}

// The seeds are records as a commit lays them out, so each reaches the whole reader.
TEST(FuzzReplay, TheCommitRecordSeedsAreRecordsAsWritten) {
    for (const fs::directory_entry& entry :
         fs::directory_iterator(kFuzzFolder / "corpus" / "commit_record")) {
        const std::string text = marlowen::testing::ReadFileText(entry.path());
        EXPECT_EQ(platform::CommitRecordAsWritten(text, "/games"), text) << entry.path();
    }
}

}  // namespace
}  // namespace marlowen
