// The program's sound player against a real sound server: a PulseAudio of the test's own
// (a null sink, in a folder of its own), started once for the run and gone with it. Where
// none can be started the tests say so and are skipped.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSoundEffect>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/program_windows.h"
#include "game/state.h"
#include "game/stickman.h"
#include "game/window_calls.h"
#include "platform/qt/qt_platform.h"
#include "platform/sound.h"
#include "support/gui/gui_test_env.h"
#include "support/test_support.h"

namespace marlowen::platform {
namespace {

namespace fs = std::filesystem;

// However slow the machine, a synchronous call ends within this of the sound's own
// length; it used to hold the program up for a minute.
constexpr qint64 kWellWithinMs = 5000;

// The sound server of the run: started on first use, stopped once the test program has
// ended, however it ends.
class PrivateSoundServer {
  public:
    static PrivateSoundServer& Get() {
        static PrivateSoundServer server;
        return server;
    }
    // Why there is no server; empty when there is one.
    const std::string& Missing() const { return missing_; }
    const fs::path& Folder() const { return folder_; }

    // What `pactl ARGS` prints to this server; nothing when it fails.
    std::optional<std::string> Pactl(const std::string& args) const {
        const std::string command = "PULSE_SERVER=unix:" + socket_.string() +
                                    " PULSE_COOKIE=" + (folder_ / "cookie").string() + " pactl " +
                                    args + " 2>/dev/null";
        FILE* out = ::popen(command.c_str(), "r");
        if (!out) return std::nullopt;
        std::string text;
        char buffer[512];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, out)) > 0;)
            text.append(buffer, n);
        if (::pclose(out) != 0) return std::nullopt;
        return text;
    }
    // The streams playing on the server.
    int Streams() const {
        const std::string list = Pactl("list short sink-inputs").value_or("");
        return static_cast<int>(std::count(list.begin(), list.end(), '\n'));
    }

  private:
    PrivateSoundServer() {
        folder_ = fs::temp_directory_path() / ("marlowen-sound-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "home");
        fs::create_directories(folder_ / "run");
        fs::permissions(folder_ / "run", fs::perms::owner_all);
        socket_ = folder_ / "run" / "pulse" / "native";
        if (std::system("command -v pulseaudio >/dev/null && command -v pactl >/dev/null") != 0) {
            missing_ = "pulseaudio and pactl (pulseaudio-utils) are not installed";
            return;
        }
        Start();
        // Up once it answers; the first start of a machine's PulseAudio can take a while.
        QElapsedTimer since;
        since.start();
        while (!Pactl("info") && !Exited() && since.elapsed() < 20000) ::usleep(50000);
        if (!Pactl("info")) {
            missing_ = "the sound server did not start (pulseaudio " +
                       std::string(Exited() ? "exited" : "does not answer") + ")";
            return;
        }
        // This program's own audio goes to it alone; Qt Multimedia connects on first use.
        qputenv("PULSE_SERVER", ("unix:" + socket_.string()).c_str());
        qputenv("PULSE_COOKIE", (folder_ / "cookie").string().c_str());
        testing::BeforeTheApplicationGoes([this] { LetGoOfTheProgram(); });
    }

    // Qt Multimedia closes a connection that still works, at the program's exit, without
    // holding PulseAudio's client thread back, and the two at once can abort the program
    // inside PulseAudio. So after the last test the server drops every connection (it
    // takes no new ones), and the run goes on once Qt Multimedia has seen them go and let
    // its client threads end; what it closes at exit is then already closed.
    void LetGoOfTheProgram() const {
        Pactl("unload-module module-native-protocol-unix");
        for (int i = 0; i < 200 && PulseClientThreads() > 0; ++i) QTest::qWait(30);
    }
    // The client threads of PulseAudio's library running in this program.
    static int PulseClientThreads() {
        int count = 0;
        std::error_code error;
        for (const auto& task : fs::directory_iterator("/proc/self/task", error)) {
            std::string name;
            std::getline(std::ifstream(task.path() / "comm"), name);
            if (name == "threaded-ml") ++count;
        }
        return count;
    }
    void Start() {
        const std::string home = "HOME=" + (folder_ / "home").string();
        const std::string runtime = "XDG_RUNTIME_DIR=" + (folder_ / "run").string();
        const std::string path =
            std::string("PATH=") + (std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
        std::vector<char*> env = {const_cast<char*>(home.c_str()),
                                  const_cast<char*>(runtime.c_str()),
                                  const_cast<char*>(path.c_str()), nullptr};
        // The server outlives this program's exit: Qt Multimedia lets go of it only as its
        // library is unloaded, the last step on the way out, and a server gone from under
        // its connection before then aborts the program inside PulseAudio (its disconnect
        // races the thread that sees the server go). So a shell of its own keeps it: the
        // program's end (the signal it asks for here) stops the server, and the folder goes
        // once the server has. No client left for ten seconds ends the server too.
        const char* keeper =
            "trap 'kill $server' TERM; pulseaudio \"$@\" & server=$!; wait $server; "
            "wait $server; rm -rf \"$0\"";
        const std::string folder = folder_.string();
        const char* argv[] = {"sh",
                              "-c",
                              keeper,
                              folder.c_str(),
                              "-n",
                              "--daemonize=no",
                              "--exit-idle-time=10",
                              "--log-target=stderr",
                              "--log-level=error",
                              "-L",
                              "module-null-sink",
                              "-L",
                              "module-native-protocol-unix",
                              nullptr};
        const pid_t parent = ::getpid();
        pid_ = ::fork();
        if (pid_ == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (::getppid() != parent) ::_exit(1);
            ::execvpe("sh", const_cast<char* const*>(argv), env.data());
            ::_exit(127);
        }
    }
    bool Exited() {
        if (pid_ <= 0) return true;
        if (::waitpid(pid_, nullptr, WNOHANG) != pid_) return false;
        pid_ = -1;
        return true;
    }

    fs::path folder_;
    fs::path socket_;
    pid_t pid_ = -1;
    std::string missing_;
};

// A sine tone of `ms` milliseconds, 8-bit mono at 11025 Hz, as the program's own sounds;
// or, by its header, wave data of another format (1 is PCM).
std::string WriteTone(const std::string& name, int ms, std::uint32_t format = 1) {
    const std::string path = (PrivateSoundServer::Get().Folder() / name).string();
    const std::uint32_t bytes = static_cast<std::uint32_t>(11025 * ms / 1000);
    auto number = [](std::uint32_t v, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
        return out;
    };
    std::string wave = "RIFF" + number(36 + bytes, 4) + "WAVEfmt " + number(16, 4) +
                       number(format, 2) + number(1, 2) + number(11025, 4) + number(11025, 4) +
                       number(1, 2) + number(8, 2) + "data" + number(bytes, 4);
    for (std::uint32_t i = 0; i < bytes; ++i)
        wave += static_cast<char>(128 + 60 * std::sin(2 * M_PI * 440 * i / 11025.0));
    std::ofstream(path, std::ios::binary) << wave;
    return path;
}

int EffectsOfTheApplication() {
    return static_cast<int>(QCoreApplication::instance()->findChildren<QSoundEffect*>().size());
}

class SoundServer : public ::testing::Test {
  protected:
    void SetUp() override {
        const PrivateSoundServer& server = PrivateSoundServer::Get();
        if (!server.Missing().empty()) GTEST_SKIP() << "No sound server: " << server.Missing();
        player_ = MakeQtSoundPlayer();
        // Qt Multimedia reached its server only when no earlier test of the run used it.
        if (!player_->Play(WriteTone("probe.wav", 20), kSoundAsync))
            GTEST_SKIP() << "No sound server: Qt Multimedia finds no audio output";
        player_->Play("", kSoundPurge);
    }
    void TearDown() override {
        if (player_) player_->Play("", kSoundPurge);
    }
    // The time a call took, in milliseconds; `during` runs every 100 ms while it waits.
    qint64 Timed(const std::function<void()>& call, const std::function<void()>& during = {}) {
        QTimer beat;
        if (during) {
            QObject::connect(&beat, &QTimer::timeout, during);
            beat.start(100);
        }
        QElapsedTimer took;
        took.start();
        call();
        return took.elapsed();
    }
    static const PrivateSoundServer& server() { return PrivateSoundServer::Get(); }
    static bool Eventually(const std::function<bool()>& holds) {
        for (int i = 0; i < 100 && !holds(); ++i) QTest::qWait(30);
        return holds();
    }

    SoundPlayer* player_ = nullptr;
};

// A synchronous sound plays on the server while the call waits, and the call returns once
// it has been heard to its end: not before the file's length, and not long after.
TEST_F(SoundServer, ASynchronousSoundPlaysToItsEndThenReturns) {
    const std::string tone = WriteTone("second.wav", 1000);
    bool played = false;
    int streams_seen = 0;
    const qint64 took = Timed([&] { played = player_->Play(tone, kSoundSync | kSoundNoDefault); },
                              [&] { streams_seen = std::max(streams_seen, server().Streams()); });
    EXPECT_TRUE(played);
    EXPECT_GE(streams_seen, 1) << "the sound never reached the server";
    EXPECT_GE(took, 1000);
    EXPECT_LT(took, 1000 + kWellWithinMs);
}

// The stickperson's two calls at a new hand, through the program's own player: each is
// heard to its end, one after the other, and then the table goes on.
TEST_F(SoundServer, TheStickmansCallsFollowEachOtherThroughTheProgramsPlayer) {
    InstallProgramWindows();
    const bool programs_player = &CurrentSoundPlayer() == player_;
    VoiceIndex = 1;
    SoundOff = 0;
    ShooterBetRule = 0;
    StickmanSound[18] = WriteTone("call18.wav", 400);
    StickmanSound[17] = WriteTone("call17.wav", 700);
    const qint64 took = Timed([] { PlayStickmanCall(); });
    InstallWindowCalls({});
    SetSoundPlayer(nullptr);
    SetMessagePresenter(&testing::Boxes());
    EXPECT_TRUE(programs_player) << "the program plays through another player";
    EXPECT_GE(took, 400 + 700);
    EXPECT_LT(took, 400 + 700 + kWellWithinMs);
}

// A file the server cannot be given returns at once, whatever length its header claims.
TEST_F(SoundServer, ASoundThatCannotPlayReturnsAtOnce) {
    const std::string text = (server().Folder() / "text.stk").string();
    std::ofstream(text) << "not a sound at all";
    // 30 s of MPEG data by its header: a format Qt Multimedia does not decode.
    const std::string mpeg = WriteTone("mpeg.stk", 30000, 0x55);
    for (const std::string& path : {text, mpeg, (server().Folder() / "missing.stk").string()}) {
        bool played = true;
        const qint64 took = Timed([&] { played = player_->Play(path, kSoundSync); });
        EXPECT_FALSE(played) << path;
        EXPECT_LT(took, kWellWithinMs) << path;
    }
}

// A server that takes the sound but never plays it out (its sink suspended) holds the call
// no longer than the sound would have lasted.
TEST_F(SoundServer, AStalledServerHoldsTheCallNoLongerThanTheSound) {
    ASSERT_TRUE(server().Pactl("suspend-sink null 1"));
    const std::string tone = WriteTone("stalled.wav", 800);
    bool played = false;
    const qint64 took = Timed([&] { played = player_->Play(tone, kSoundSync); });
    server().Pactl("suspend-sink null 0");
    EXPECT_TRUE(played);
    EXPECT_GE(took, 800);
    EXPECT_LT(took, 800 + kWellWithinMs);
}

// An asynchronous sound returns at once and plays on; the application owns it, so it goes
// before the application does, and the next call (a purge) stops it.
TEST_F(SoundServer, AnAsynchronousSoundBelongsToTheApplicationUntilAPurge) {
    const std::string tone = WriteTone("long.wav", 4000);
    bool played = false;
    const qint64 took = Timed([&] { played = player_->Play(tone, kSoundAsync | kSoundNoDefault); });
    EXPECT_TRUE(played);
    EXPECT_LT(took, 4000);
    EXPECT_EQ(EffectsOfTheApplication(), 1);
    EXPECT_TRUE(Eventually([&] { return server().Streams() == 1; }));
    EXPECT_FALSE(player_->Play("", kSoundPurge));
    EXPECT_EQ(EffectsOfTheApplication(), 0);
    EXPECT_TRUE(Eventually([&] { return server().Streams() == 0; }));
}

}  // namespace
}  // namespace marlowen::platform
