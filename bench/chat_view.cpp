// The online window's chat: one line added to it (AddText2Chat, through the window calls
// into the online window's chat, and the chat's repaint) in a chat of 0, 100, 1,000 and
// 5,000 lines (full: the oldest goes with every line), the speakers of every kind seated
// as at a full table. Target: the same cost per line however long the chat, so the host
// answers as fast and the countdown keeps time at 5,000 lines as at 100; at 0 only one
// line is in sight to repaint. For comparison, the chat drawn whole at 5,000 lines, which
// a purge, a seat's new player or a change of colours still costs (once, not per line).
// Offscreen, with its own main.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <string>

#include "app/program_windows.h"
#include "bench_support.h"
#include "game/model.h"
#include "game/state.h"
#include "online/chat_view_qt.h"
#include "online/frmOnline.h"
#include "online/session.h"
#include "online/state.h"
#include "table/draw/state.h"

namespace {

using namespace marlowen;

std::string Line(std::size_t i) {
    static const char* const speakers[] = {"Boss", "Ann", "Cy", "Zed"};
    return ChatLine(speakers[i % 4], "a line of the chat, long enough to wrap in a narrow window " +
                                         std::to_string(i));
}

// The online window with its chat of `lines` lines, shown offscreen.
frmOnline* ChatWindow(std::size_t lines) {
    static frmOnline* window = nullptr;
    if (window == nullptr) {
        ResetGameModel();
        platform::SetMessagePresenter(&bench::SilentPresenter());
        InstallProgramWindows();
        LobbyHost.clear();  // no lobby to reach
        OnlineHostName = "Boss";
        for (int seat = 1; seat <= 8; ++seat) PlayerName[seat] = "Player " + std::to_string(seat);
        PlayerName[3] = "Ann";
        PlayerName[5] = "Cy";
        SeatColor[3] = 0x00FFFF;
        SeatColor[5] = 0x800000;
        window = new frmOnline(nullptr);
        window->resize(700, 600);
        window->show();
        QApplication::processEvents();
    }
    ChatLines.clear();
    window->PaintChat();
    for (std::size_t i = 0; i < lines; ++i) AddText2Chat(Line(i));
    window->picChat->viewport()->repaint();
    return window;
}

void BM_ChatLineAdded(benchmark::State& state) {
    const auto lines = static_cast<std::size_t>(state.range(0));
    frmOnline* w = ChatWindow(lines);
    std::size_t next = lines;
    for (auto _ : state) {
        if (lines == 0) {  // back to an empty chat, untimed
            state.PauseTiming();
            ChatLines.clear();
            w->PaintChat();
            state.ResumeTiming();
        }
        AddText2Chat(Line(next++));
        w->picChat->viewport()->repaint();
    }
    state.counters["lines_at_end"] = static_cast<double>(ChatLines.size());
}
BENCHMARK(BM_ChatLineAdded)
    ->Arg(0)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(static_cast<std::int64_t>(kMaxChatLines))
    ->Unit(benchmark::kMicrosecond);

void BM_ChatDrawnWhole(benchmark::State& state) {
    frmOnline* w = ChatWindow(kMaxChatLines);
    std::int32_t colour = SeatColor[5];
    for (auto _ : state) {
        SeatColor[5] = (colour ^= 1);  // another colour for a seat: every name again
        w->PaintChat();
        w->picChat->viewport()->repaint();
    }
}
BENCHMARK(BM_ChatDrawnWhole)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
