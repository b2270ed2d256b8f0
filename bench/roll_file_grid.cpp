// The Dice Roll Files window over a file of 10,000,000 rolls, offscreen on one thread:
// opening the window with its first paint, a jump to a far roll and a scroll step (each
// a paint of the rows shown), the roll check of the whole file, an Insert and a Delete
// near its start (the whole tail moved through a new file), and a text export of
// 1,000,000 rolls.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

#include "app/window_registry_qt.h"
#include "dice/roll_file_commands.h"
#include "dice/roll_files.h"
#include "dice/state.h"
#include "game/defaults.h"
#include "game/model.h"
#include "game/state.h"
#include "platform/qt/qt_platform.h"
#include "rollfiles/edit.h"
#include "rollfiles/frmDiceRollFiles.h"
#include "rollfiles/state.h"

namespace {

using namespace marlowen;
namespace fs = std::filesystem;

// A roll takes one byte, so this is also the file size in bytes that LongFile checks for.
constexpr std::int32_t kRolls = 10'000'000;

// The lambda runs on the first call alone, so later calls return the same string without touching
// the disk. The process id in the name keeps two runs at once apart, and the closing slash lets
// callers append a bare file name.
const std::string& Folder() {
    static const std::string folder = [] {
        fs::path p =
            fs::temp_directory_path() / ("marlowen_rollbench_" + std::to_string(::getpid()));
        fs::create_directories(p);
        return p.string() + "/";
    }();
    return folder;
}

// Builds the file on the first call and then reuses it while its size is exactly kRolls bytes; a
// file cut short is written again. The fixed seed gives the same rolls in each run, so timings
// stay comparable.
std::string LongFile() {
    const std::string path = Folder() + "long.rol";
    if (fs::exists(path) && fs::file_size(path) == static_cast<std::uintmax_t>(kRolls)) return path;
    std::mt19937 rng(20261216);
    std::string bytes(static_cast<std::size_t>(kRolls), '\0');
    // One die counts in steps of 4 and the other in steps of 32, which leaves the two low bits
    // clear: dice of 3 and 5 give 12 + 160 = 172. The largest value, 24 + 192 = 216, still fits a
    // byte.
    for (char& b : bytes)
        b = static_cast<char>(4 * (static_cast<int>(rng() % 6) + 1) +
                              32 * (static_cast<int>(rng() % 6) + 1));
    // The stream is a temporary that closes at the end of this statement, so the bytes are written
    // out before the path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// Puts back the state the benchmarks share in globals, so that none starts from the file, cursor
// or selection an earlier one left. The model is reset before the defaults go in.
void Fresh() {
    ResetGameModel();
    SetDefaultGame();
    AppPath = Folder();
    OpenDiceRollFile(LongFile());
    RollFileNextRoll = 1;
    RollFileAnchor = 1;
}

void OpenAndFirstPaint(benchmark::State& state) {
    Fresh();
    for (auto _ : state) {
        ShowWindowByName("frmDiceRollFiles", false);
        frmDiceRollFiles::Instance()->resize(1000, 800);
        QApplication::processEvents();
        // Deleting the window is kept out of the time; the events processed above, with the resize
        // and first paint, are in it.
        state.PauseTiming();
        delete frmDiceRollFiles::Instance();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenAndFirstPaint)->Unit(benchmark::kMillisecond);

// The first paint is done before this returns, so callers time only what follows. The caller owns
// the window and deletes it.
frmDiceRollFiles* ShownWindow() {
    Fresh();
    ShowWindowByName("frmDiceRollFiles", false);
    frmDiceRollFiles* w = frmDiceRollFiles::Instance();
    w->resize(1000, 800);
    QApplication::processEvents();
    return w;
}

void JumpToAFarRoll(benchmark::State& state) {
    frmDiceRollFiles* w = ShownWindow();
    std::int32_t far = 1;
    for (auto _ : state) {
        // Goes 1, 3,333,332, 6,666,663, 17, 3,333,348 and so on. A step is added only up to kRolls
        // / 2, so the number stays within the file.
        far = far > kRolls / 2 ? 17 : far + 3'333'331;
        w->txtNextRollNum->setText(QString::number(far));
        w->txtNextRollNum_Enter();
    }
    delete w;
}
BENCHMARK(JumpToAFarRoll)->Unit(benchmark::kMillisecond);

void ScrollStep(benchmark::State& state) {
    frmDiceRollFiles* w = ShownWindow();
    // Starting in the middle leaves room on both sides: at an end the scroll bar would clamp the
    // value and a step would change nothing.
    w->txtNextRollNum->setText(QString::number(kRolls / 2));
    w->txtNextRollNum_Enter();
    int step = 1;
    for (auto _ : state) {
        step = -step;  // down a row, up a row: a far roll each time
        w->vsbDiceRolls->setValue(w->vsbDiceRolls->value() + step * w->vsbDiceRolls->singleStep());
    }
    delete w;
}
BENCHMARK(ScrollStep)->Unit(benchmark::kMillisecond);

void CheckWholeFile(benchmark::State& state) {
    // Fetched before the loop, so that building the file is not timed.
    const std::string path = LongFile();
    for (auto _ : state) benchmark::DoNotOptimize(CheckRollFile(path));
}
BENCHMARK(CheckWholeFile)->Unit(benchmark::kMillisecond);

void InsertAndDeleteNearTheStart(benchmark::State& state) {
    Fresh();
    // The edits change the open file, so they work on a copy and the long file stays whole for the
    // other benchmarks.
    const std::string copy = Folder() + "edit.rol";
    fs::copy_file(LongFile(), copy, fs::copy_options::overwrite_existing);
    OpenDiceRollFile(copy);
    RollFileNextRoll = 10;
    const auto sixes = [](unsigned char* bytes, std::size_t n) {
        std::fill(bytes, bytes + n, RollByte(6, 6));
        return true;
    };
    for (auto _ : state) {
        InsertRollsAtCursor(5, sixes);
        // With the cursor at 10, an anchor at 14 spans rolls 10 to 14, the five inserted, so each
        // pass takes out as many rolls as it put in and the file does not grow.
        RollFileAnchor = 14;
        DeleteSelectedRolls();
    }
}
BENCHMARK(InsertAndDeleteNearTheStart)->Unit(benchmark::kMillisecond);

void TextExportOfAMillion(benchmark::State& state) {
    Fresh();
    // Cursor and anchor are both part of the selection: 1 to 1,000,000 is a million rolls.
    RollFileNextRoll = 1;
    RollFileAnchor = 1'000'000;
    RollFileOutputFormat = "Roll# (Die1.Die2) Total";
    for (auto _ : state) CopyDiceRollsToTextFile(Folder() + "export.txt");
}
BENCHMARK(TextExportOfAMillion)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Qt reads this when the application object is built, so it must be set first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    marlowen::platform::MapWindowsFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The file is closed before the folder that holds it is removed.
    CloseDiceRollFile();
    fs::remove_all(Folder());
    return 0;
}
