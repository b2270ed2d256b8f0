// Peers that send what they like: broken frames, and a seeded stream of random messages
// and bytes, into both dispatchers. Nothing may crash (the sanitizers watch), and the table
// must stay whole and playable afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "fuzz/online_fuzz_entries.h"
#include "online/table_frames.h"
#include "platform/message_presenter.h"
#include "support/test_support.h"

namespace marlowen::testing {
namespace {

// Every box a peer's message raises is answered with Cancel; none is a failure here.
class AnyBox : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::SetMessagePresenter(&quiet_);
        OnlineRole = 0;
    }
    void TearDown() override {
        InstallSocketLayer(nullptr);
        OnlineRole = 0;
        platform::SetMessagePresenter(&Boxes());
    }
    platform::ScriptedPresenter quiet_{nullptr};
    ScopedFakeClock clock_;  // the same stream gives the same run
};

using HostFrames = AnyBox;
using Fuzz = AnyBox;

TEST_F(HostFrames, ClosesAConnectionWhoseFramingIsBrokenAndReadsTheRest) {
    struct Case {
        std::string bytes;
        bool open;
    };
    const Case cases[] = {
        {std::string("0008") + Msg(OnlineMsg::WantToPlay), true},
        {"0004", true},                                        // an empty message is nothing
        {std::string("00x1") + Msg(OnlineMsg::Hello), false},  // not four digits
        {"0003~", false},                                      // shorter than its own length field
        {std::string("-008") + Msg(OnlineMsg::WantToPlay), false},
        {std::string("0012") + Msg(OnlineMsg::Hello), true},  // waits for the rest
        {std::string(70 * 1024, '9'), false},                 // more unread than a peer may leave
        {std::string("0008") + Msg(OnlineMsg::WantToPlay, "0008") +
             Msg(OnlineMsg::WantToPlay, "0008") + Msg(OnlineMsg::RollAck),
         true},  // several in one read, all drained
    };
    for (const Case& c : cases) {
        OnlineRole = 0;  // a fresh table with Bob admitted each time
        fuzz::HostTable();
        OnSocketData(2, c.bytes);
        EXPECT_EQ(fuzz::Sockets().State(2) == kSocketConnected, c.open) << c.bytes.substr(0, 30);
        EXPECT_EQ(PlayerName[1], "Ann");
        EXPECT_EQ(PlayerName[5] == "Bob", c.open);  // a closed connection gives up its seat
        EXPECT_EQ(fuzz::Sockets().State(0), kSocketListening);
    }
}

TEST_F(HostFrames, RefusesAConfigurationFrameCutShortBeforeItsDigit) {
    struct Case {
        std::string msg;
        bool applied;
    };
    for (const Case& c : {Case{Msg(OnlineMsg::ConfigDenomination), false},
                          Case{Msg(OnlineMsg::ConfigOddsAllowed), false},
                          Case{Msg(OnlineMsg::ConfigDenomination, "1"), false},
                          Case{Msg(OnlineMsg::ConfigOddsAllowed, "5"), false},
                          Case{Msg(OnlineMsg::ConfigDenomination, "15"), true},
                          Case{Msg(OnlineMsg::ConfigOddsAllowed, "53"), true}})
        EXPECT_EQ(ApplyTableFrame(c.msg), c.applied) << c.msg;
}

// A message as a careless or hostile peer writes one: a known code and fields that may be
// numbers in or out of range, text, or bytes of any kind.
std::string RandomMessage(std::mt19937& rng, const std::vector<std::string>& codes) {
    std::uniform_int_distribution<int> pick(0, 99);
    std::string msg = codes[static_cast<std::size_t>(pick(rng)) % codes.size()];
    const int fields = pick(rng) % 9;
    for (int f = 0; f < fields; ++f) {
        const int kind = pick(rng) % 5;
        if (kind == 0) msg += std::to_string(pick(rng) - 10);
        if (kind == 1) msg += std::to_string(pick(rng) % 9);
        if (kind == 2) msg += std::to_string(pick(rng) * 97) + "." + std::to_string(pick(rng));
        if (kind == 3) msg += std::string(static_cast<std::size_t>(pick(rng) % 90), '1');
        if (kind == 4)
            for (int k = pick(rng) % 6; k > 0; --k) msg += static_cast<char>(pick(rng) * 2 + 30);
        if (pick(rng) < 85) msg += '\t';
    }
    return msg;
}

std::vector<std::string> Codes(std::initializer_list<int> from_to) {
    std::vector<std::string> codes;
    const std::vector<int> v(from_to);
    for (std::size_t i = 0; i + 1 < v.size(); i += 2)
        for (int c = v[i]; c <= v[i + 1]; ++c) {
            std::string code = std::to_string(c);
            codes.push_back("~" + std::string(3 - code.size(), '0') + code);
        }
    return codes;
}

TEST_F(Fuzz, HostSurvivesASeededStreamOfHostileMessagesAndStillSeatsAnHonestClient) {
    const auto codes = Codes({1, 15, 100, 130, 660, 670, 700, 701, 777, 779, 882, 926, 990, 996});
    std::mt19937 rng(20261216);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int i = 0; i < 1500; ++i) {
        std::string bytes;
        if (i % 7 == 0) {
            for (int k = byte(rng) % 40; k > 0; --k) bytes += static_cast<char>(byte(rng));
        } else {
            bytes = *wire::BuildFrame(RandomMessage(rng, codes));
        }
        fuzz::HostDispatch(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        ASSERT_EQ(PlayerName[1], "Ann") << i;
        ASSERT_EQ(OnlineRole, 1) << i;
        ASSERT_GE(OnlineClients.size(), 9u) << i;
        for (int seat = 1; seat <= 8; ++seat)
            for (int kind = 0; kind < 108; ++kind)
                ASSERT_GE(Bets[seat][kind], Money{}) << i << " " << seat << " " << kind;
    }
    // A newcomer still gets through the admission, and to a free seat unless the wait
    // list has the first claim on it.
    std::int32_t free_seat = 0;
    for (std::int32_t s = 8; s >= 2; --s)
        if (PlayerName[s].empty() && OnlineClients[s].Socket == 0) free_seat = s;
    bool waiting = false;
    for (std::size_t i = 9; i < OnlineClients.size(); ++i)
        waiting = waiting || OnlineClients[i].Kind == 'W';
    ASSERT_NE(free_seat, 0);
    auto& sockets = fuzz::Sockets();
    sockets.state[12] = kSocketConnected;
    OnClientAccepted(12);
    const std::string seat = std::to_string(free_seat);
    for (const std::string& m : std::vector<std::string>{
             Msg(OnlineMsg::Hello), Msg(OnlineMsg::Welcome, "Cy"), Msg(OnlineMsg::WantToPlay),
             Msg(OnlineMsg::TableSpot) + seat, Msg(OnlineMsg::BuyIn, "500")})
        fuzz::Deliver(12, m);
    const auto* cy = FindClientBySocket(12);
    ASSERT_NE(cy, nullptr);
    EXPECT_TRUE(cy->Admitted);
    if (!waiting) {
        EXPECT_EQ(PlayerName[free_seat], "Cy");
        EXPECT_EQ(Bankroll[free_seat], Money::Units(500));
    }
}

TEST_F(Fuzz, ClientSurvivesASeededStreamFromAHostileHostOrLobby) {
    const auto codes =
        Codes({1, 15, 100, 130, 501, 516, 660, 670, 700, 701, 777, 779, 882, 926, 995, 998});
    std::mt19937 rng(1216);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int i = 0; i < 1500; ++i) {
        // The first byte picks the connection: now and then the lobby, mostly the host.
        std::string bytes(1, i % 5 == 0 ? '\x01' : '\x00');
        if (i % 7 == 0) {
            for (int k = byte(rng) % 40; k > 0; --k) bytes += static_cast<char>(byte(rng));
        } else {
            bytes += *wire::BuildFrame(RandomMessage(rng, codes));
        }
        fuzz::ClientDispatch(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        ASSERT_GE(OnlineClients.size(), 9u) << i;
        ASSERT_GE(Die1, 0) << i;
        ASSERT_LE(Die1, 6) << i;
        for (int seat = 1; seat <= 8; ++seat) ASSERT_TRUE(wire::FieldSafe(PlayerName[seat])) << i;
    }
}

// The fuzzers' seeds and every input they ever saved as a crash go through again.
TEST_F(Fuzz, ReplaysTheCorpusAndTheSavedCrashes) {
    namespace fs = std::filesystem;
    const std::pair<const char*, void (*)(const std::uint8_t*, std::size_t)> targets[] = {
        {"host_dispatch", fuzz::HostDispatch}, {"client_dispatch", fuzz::ClientDispatch}};
    for (const auto& [target, entry] : targets) {
        std::size_t files = 0;
        for (const char* kind : {"corpus", "crashes"}) {
            const fs::path folder = fs::path(MARLOWEN_TESTS_DIR) / "fuzz" / kind / target;
            if (!fs::is_directory(folder)) continue;
            for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
                if (!e.is_regular_file() || e.path().filename() == ".keep") continue;
                SCOPED_TRACE(e.path().string());
                const std::vector<std::uint8_t> bytes = marlowen::testing::ReadFileBytes(e.path());
                entry(bytes.data(), bytes.size());
                ++files;
            }
        }
        EXPECT_GE(files, 2u) << target;
        OnlineRole = 0;
    }
}

}  // namespace
}  // namespace marlowen::testing
