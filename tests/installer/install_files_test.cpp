/*
 * Follows an installation from digest to finished copy, on real files in temporary folders.
 * MakeDistribution writes the files with their manifest and returns its entries, PlanCopy compares
 * those with what the destination already holds, and CopyFiles carries the plan out. The record
 * CopyFiles leaves under kManifestName is what a later PlanCopy reads to tell the installer's own
 * files from the user's, so the two must agree on its format. Each test makes its own folders.
 */
#include "installer/install_files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <random>

#include "installer/file_digest.h"
#include "setup_fixture.h"

namespace marlowen::setup {
namespace {

using testing::Exists;
using testing::MakeDistribution;
using testing::Read;
using testing::TempFolder;
using testing::Write;

TEST(FileDigest, HashesTheFileInPiecesAndSaysHowFarItRead) {
    TempFolder dir;
    // Three full pieces of 1048576 bytes and 5 bytes more, so that a short last piece is read as
    // well.
    const std::string text(3 * 1048576 + 5, 'x');
    Write(dir / "big", text);
    std::vector<std::uint64_t> read;
    std::error_code ec;
    EXPECT_EQ(Sha256OfFile(dir / "big", ec, [&](std::uint64_t bytes) { read.push_back(bytes); }),
              Sha256Hex(text));
    EXPECT_FALSE(ec);
    // The callback gets running totals, not piece sizes: the last value is 3145733, not 5.
    EXPECT_EQ(read, (std::vector<std::uint64_t>{1048576, 2097152, 3145728, text.size()}));
    EXPECT_EQ(Sha256OfFile(dir / "missing", ec), "");
    EXPECT_EQ(ec, std::errc::no_such_file_or_directory);
}

TEST(Manifest, EveryLineIsCheckedAsOutsideInput) {
    const std::string h(64, 'a');
    struct Case {
        std::string text;
        bool ok;
    };
    // An accepted entry is 64 lower-case hex digits, exactly two spaces, then a relative path
    // without "..", "." or empty parts, control characters or invalid UTF-8. Comment lines and
    // blank lines yield no entry.
    const Case cases[] = {
        {h + "  marlowen\n" + h + "  help/0.html\n# a comment\n\n", true},
        {h + "  a\n" + std::string(64, 'b') + "  a\n", true},  // one path, two contents
        {h + "  a\n" + h + "  a\n", false},                    // a line repeated
        {h + "  /etc/passwd\n", false},
        {h + "  ../outside\n", false},
        {h + "  help/../../x\n", false},
        {h + "  help//x\n", false},
        {h + "  ./x\n", false},
        {h + "  a\tb\n", false},
        {h + "  \xff\xfe\n", false},
        {std::string(63, 'a') + "  x\n", false},
        {std::string(64, 'A') + "  x\n", false},
        {h + " x\n", false},
        {h + "  \n", false},
    };
    for (const Case& c : cases) {
        std::vector<ManifestEntry> entries;
        std::string error;
        EXPECT_EQ(ParseManifest(c.text, entries, error), c.ok) << c.text;
        if (!c.ok) {
            // Refusal is all or nothing: in the repeated-line case the first line is good by
            // itself, yet no entry may be left.
            EXPECT_TRUE(entries.empty());
            EXPECT_NE(error.find("line"), std::string::npos);
        }
    }
    std::vector<ManifestEntry> entries;
    std::string error;
    ASSERT_TRUE(ParseManifest(h + "  marlowen\n" + h + "  help/0.html\n", entries, error));
    // ManifestText has to be the inverse of ParseManifest, because the record is written with one
    // and read back with the other.
    EXPECT_EQ(ManifestText(entries), h + "  marlowen\n" + h + "  help/0.html\n");
}

TEST(CopyPlan, SkipsSubFoldersForeignAndChangedFiles) {
    TempFolder dist, dest;
    const auto shipped = MakeDistribution(dist.path(), {{"marlowen", "program v2"},
                                                        {"marlowen_setup", "setup v2"},
                                                        {"AutoRun.INF", "[autorun]"},
                                                        {"help/0.html", "contents v2"},
                                                        {"help/210.html", "page v2"},
                                                        {"Sam01.stk", "stack"}});
    // An earlier install wrote marlowen, help/0.html and help/210.html; the user changed
    // the help page and has a Sam01.stk of their own.
    Write(dest / "marlowen", "program v1");
    Write(dest / "help/0.html", "contents v1");
    Write(dest / "help/210.html", "my notes");
    Write(dest / "Sam01.stk", "mine");
    Write(dest / kManifestName, ManifestText({{"marlowen", Sha256Hex("program v1")},
                                              {"help/0.html", Sha256Hex("contents v1")},
                                              {"help/210.html", Sha256Hex("page v1")}}));
    // Foreign files beside the installer are no part of the plan.
    Write(dist / "Downloads-notes.txt", "not ours");

    const CopyPlan plan = PlanCopy(shipped, dest.path());
    std::vector<std::string> copied;
    for (const ManifestEntry& e : plan.files) copied.push_back(e.path);
    // Foreign files stay in the plan. The copy list keeps the manifest's order and loses only the
    // skipped entry.
    EXPECT_EQ(copied, (std::vector<std::string>{"marlowen", "marlowen_setup", "help/0.html",
                                                "help/210.html", "Sam01.stk"}));
    EXPECT_EQ(plan.skipped, std::vector<std::string>{"AutoRun.INF"});
    // A file counts as foreign when it exists and the record does not vouch for its contents.
    // help/210.html holds "my notes" where the record has the digest of "page v1"; Sam01.stk has
    // no record at all. help/0.html still matches its recorded digest, and marlowen_setup is not
    // there yet, so neither is listed.
    EXPECT_EQ(plan.foreign, (std::vector<std::string>{"help/210.html", "Sam01.stk"}));
}

TEST(CopyFiles, CopiesTheManifestWholeKeepingFoldersAndModes) {
    TempFolder dist, dest;
    const auto shipped = MakeDistribution(
        dist.path(), {{"marlowen", "program"}, {"help/0.html", "contents"}, {"a b.txt", "x"}});
    Write(dist / "stray.txt", "never copied");
    std::vector<std::pair<int, int>> steps;
    std::string failed;
    const std::error_code error = CopyFiles(
        PlanCopy(shipped, dest.path()), dist.path(), dest.path(),
        [&](int done, int total) { steps.emplace_back(done, total); }, failed);
    ASSERT_FALSE(error) << error.message() << " " << failed;
    // Progress counts finished files from 1, so the last call has done equal to total.
    EXPECT_EQ(steps, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
    EXPECT_EQ(Read(dest / "help/0.html"), "contents");
    EXPECT_EQ(Read(dest / "a b.txt"), "x");
    EXPECT_FALSE(Exists(dest / "stray.txt"));
    struct stat st {};
    ASSERT_EQ(::stat((dest / "marlowen").c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(st.st_mode & 0777, 0755u);
    // The record of what this install wrote.
    std::vector<ManifestEntry> record;
    std::string why;
    ASSERT_TRUE(ReadManifestFile(dest / kManifestName, record, why));
    EXPECT_EQ(record, shipped);
}

TEST(CopyFiles, RefusesASourceFileThatIsNotTheOneShipped) {
    TempFolder dist, dest;
    const auto shipped =
        MakeDistribution(dist.path(), {{"one", "first"}, {"two", "second"}, {"three", "3"}});
    // The manifest was made from "second", so the digest of this file no longer matches its entry.
    Write(dist / "two", "tampered");
    Write(dest / "two", "old two");
    std::string failed;
    const std::error_code error =
        CopyFiles(PlanCopy(shipped, dest.path()), dist.path(), dest.path(), nullptr, failed);
    EXPECT_EQ(error, std::make_error_code(std::errc::io_error));
    EXPECT_EQ(failed, "two");
    // The copy stops at the first bad file: what came before it stays installed, the bad one
    // leaves the old contents in place, and "three" is not reached.
    EXPECT_EQ(Read(dest / "one"), "first");
    EXPECT_EQ(Read(dest / "two"), "old two");
    EXPECT_FALSE(Exists(dest / "three"));
    // Nothing but the record and the files is left in the destination.
    const auto names = std::distance(std::filesystem::directory_iterator(dest.path()),
                                     std::filesystem::directory_iterator());
    EXPECT_EQ(names, 3);  // one, two, the record
}

TEST(CopyFiles, AKilledCopyLeavesEveryFileOldOrNewAndWhole) {
    // A fixed seed repeats the same sequence of delays, though where the kill lands still depends
    // on scheduling.
    std::mt19937 random(20261216);
    for (int round = 0; round < 12; ++round) {
        TempFolder dist, dest;
        std::vector<std::pair<std::string, std::string>> files;
        // Lengths run from 200000 to 207000 and each file has its own letter, so a cut-off or
        // mixed-up file can't pass for a whole one.
        for (int k = 0; k < 8; ++k)
            files.emplace_back("f" + std::to_string(k),
                               std::string(200000 + 1000 * k, static_cast<char>('a' + k)));
        const auto shipped = MakeDistribution(dist.path(), files);
        for (const auto& [name, text] : files) Write(dest / name, "old " + name);
        Write(dest / kManifestName, ManifestText({}));
        const CopyPlan plan = PlanCopy(shipped, dest.path());
        const pid_t child = ::fork();
        // The test must end here if fork fails: kill with a pid of -1 would signal every process
        // this user may signal.
        ASSERT_GE(child, 0);
        // The child leaves through _exit, which runs no destructors; otherwise its TempFolder
        // copies would delete the folders the parent is about to check.
        if (child == 0) {
            std::string failed;
            CopyFiles(plan, dist.path(), dest.path(), nullptr, failed);
            ::_exit(0);
        }
        ::usleep(std::uniform_int_distribution<unsigned>(0, 40000)(random));
        ::kill(child, SIGKILL);
        // Waiting first makes sure the child can write no more when the files are read. The status
        // is not checked, as the child may finish before the signal arrives.
        int status = 0;
        ::waitpid(child, &status, 0);
        for (const auto& [name, text] : files) {
            const std::string now = Read(dest / name);
            EXPECT_TRUE(now == text || now == "old " + name) << name << " " << now.size();
        }
    }
}

TEST(InsideFolder, TheDistributionAndItsSubFolders) {
    TempFolder dist;
    std::filesystem::create_directories(dist / "sub");
    EXPECT_TRUE(InsideFolder(dist.path(), dist.path()));
    EXPECT_TRUE(InsideFolder(dist.path(), dist / "sub/new/"));
    // The ".." is resolved before comparing, and the folder named need not exist.
    EXPECT_TRUE(InsideFolder(dist.path(), dist / "sub/../other"));
    EXPECT_FALSE(InsideFolder(dist / "sub", dist.path()));
    // A sibling whose name merely begins with the folder's name, such as setup-abcx beside
    // setup-abc, is outside: a plain prefix test would get this wrong.
    EXPECT_FALSE(InsideFolder(dist.path(), dist.path().substr(0, dist.path().size() - 1) + "x/"));
    TempFolder other;
    // The path's text lies in the other folder, but the link leads into the distribution, so links
    // must be followed too.
    std::filesystem::create_symlink(dist / "sub", other / "link");
    EXPECT_TRUE(InsideFolder(dist.path(), other / "link/new/"));
}

}  // namespace
}  // namespace marlowen::setup
