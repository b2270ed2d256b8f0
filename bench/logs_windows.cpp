// The two log windows offscreen on one core: the Sessions Log window's statistics run
// over 100,000 sessions with its labels (target under 0.5 s) and a redraw of its
// histogram (under 5 ms); the Events Log window over a log of 1,000,000 lines, a jump to
// a line and the paint of its page (under 5 ms). Its own main.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <filesystem>
#include <fstream>

#include "app/window_registry_qt.h"
#include "bench_support.h"
#include "dice/play_table.h"  // tests/dice: the house table and its seats
#include "game/events_log.h"
#include "game/state.h"
#include "logs_fixture.h"
#include "platform/message_presenter.h"
#include "stats/logs/frmEventsLog.h"
#include "stats/logs/frmSessions.h"
#include "stats/logs/sessions_log.h"
#include "stats/logs/sessions_stats.h"
#include "stats/logs/state.h"

namespace {

using namespace marlowen;
namespace fs = std::filesystem;

using bench::ProgramFolder;
bench::Silent& g_silent = bench::SilentPresenter();

std::string Folder() {
    static const std::string folder = bench::ScratchFolder("marlowen_logs_windows_");
    return folder;
}

// Ann seated with a log of `n` sessions of normally spread results, the window open on it.
frmSessions* SessionsWindow(std::int32_t n) {
    platform::SetMessagePresenter(&g_silent);
    play::HouseTable(ProgramFolder());
    AppPath = Folder();
    play::SeatPlayer(1, "Ann", Money::Units(1000));
    SessionsLogPath[1] = AppPath + "ann.slg";
    std::ofstream(SessionsLogPath[1], std::ios::binary) << bench::SessionsLogBytes(n);
    SessionsStat = 8;
    SessionsBarWidth = 5;
    ShowWindowByName("frmSessions", false);
    frmSessions* w = frmSessions::Instance();
    w->resize(1000, 640);
    QApplication::processEvents();
    return w;
}

void BM_SessionsWindowUpdate(benchmark::State& state) {
    frmSessions* w = SessionsWindow(static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state) w->UpdateSessionsLog(false);
    delete w;
}
BENCHMARK(BM_SessionsWindowUpdate)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_SessionsHistogramRedraw(benchmark::State& state) {
    frmSessions* w = SessionsWindow(100000);
    auto* view = reinterpret_cast<QWidget*>(w->picHistogram);
    QImage image(view->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) view->render(&image);
    delete w;
}
BENCHMARK(BM_SessionsHistogramRedraw)->Unit(benchmark::kMillisecond);

void BM_EventsLogWindowJumpAndPaint(benchmark::State& state) {
    platform::SetMessagePresenter(&g_silent);
    AppPath = Folder();
    EventsLogPath = AppPath + "Events Log.txt";
    {
        std::ofstream out(EventsLogPath, std::ios::binary);
        bench::WriteRollLines(out, 1000000);
    }
    fs::remove(EventsLogIndexPath());
    ShowWindowByName("frmEventsLog", false);
    frmEventsLog* w = frmEventsLog::Instance();
    w->resize(640, 480);
    w->Refresh();  // the first open builds the index
    auto* view = reinterpret_cast<QWidget*>(w->picEventsLog);
    QImage image(view->size(), QImage::Format_ARGB32_Premultiplied);
    int value = 1;
    for (auto _ : state) {
        value = (value * 7919 + 1) % w->vsbEventsLog->maximum() + 1;
        w->vsbEventsLog->setValue(value);
        view->render(&image);
    }
    if (w->LineCount != 1000000) state.SkipWithError("the log was not indexed");
    delete w;
}
BENCHMARK(BM_EventsLogWindowJumpAndPaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(Folder());
    return 0;
}
