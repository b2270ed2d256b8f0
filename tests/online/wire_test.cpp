/*
 * Feeds hand-written bytes and text to the helpers of the online protocol and compares the results
 * with literals. The cases follow a message from the outside in: frames are cut from the stream,
 * text changes its character set, then numbers, records and plain fields are read out of the text.
 * Address keys and digests are checked beside them. The tests share no state, so they may run in
 * any order.
 */
#include "online/wire.h"

#include <gtest/gtest.h>

#include "online/address.h"
#include "online/digest.h"

namespace marlowen::wire {
namespace {

using marlowen::AddressPrefix;

// The length in front counts its own four digits: "0008" announces four more bytes, "0004" none,
// and "0003" cannot be true. In the second case the "0009" handed to Msg is the length field of
// the following frame, placed there as text. "0010hello" has nine of its ten bytes; the next read
// brings "!" to finish it and a whole empty frame after it.
TEST(Frames, AreCutWhateverTheReadsAreAndABrokenLengthStopsTheConnection) {
    struct Case {
        std::vector<std::string> reads;
        std::vector<std::string> messages;
        bool broken;
    };
    const Case cases[] = {
        {{"0008~00", "1"}, {Msg(OnlineMsg::Hello)}, false},  // split across reads
        {{std::string("0008") + Msg(OnlineMsg::Hello, "0009") + Msg(OnlineMsg::Ping)},
         {Msg(OnlineMsg::Hello), Msg(OnlineMsg::Ping)},
         false},                                                    // two in one read
        {{"0004"}, {""}, false},                                    // an empty message
        {{"0003abc"}, {}, true},                                    // shorter than its own field
        {{std::string("00x7") + Msg(OnlineMsg::Hello)}, {}, true},  // not four digits
        {{"0010hello"}, {}, false},                                 // not all there yet
        {{"0010hello", "!0004"}, {"hello!", ""}, false},
    };
    for (const auto& c : cases) {
        // One cutter serves all reads of a case, because the start of a frame must survive until a
        // later read completes it.
        FrameCutter cutter;
        std::vector<std::string> got;
        bool broken = false;
        for (const auto& r : c.reads) {
            ASSERT_TRUE(cutter.Append(r));
            std::string msg;
            // A read may complete several frames, so the cutter is asked until it has no more;
            // stopping after one message would fail the case with two in one read.
            for (;;) {
                const auto res = cutter.Next(msg);
                if (res == FrameCutter::Result::kNone) break;
                if (res == FrameCutter::Result::kBroken) {
                    // The break leaves just the inner loop. The broken cases have a single read,
                    // so nothing is appended after the failure.
                    broken = true;
                    break;
                }
                got.push_back(msg);
            }
        }
        EXPECT_EQ(got, c.messages) << c.reads.front();
        EXPECT_EQ(broken, c.broken) << c.reads.front();
    }
}

// Both limits are inclusive: a message of kMaxMessage bytes is framed and one byte more is not.
// Next is not called here, so the unread bytes stay in the cutter and the last "9" is one too
// many.
TEST(Frames, RefuseWhatCannotBeFramedOrLeftUnread) {
    EXPECT_EQ(*BuildFrame(Msg(OnlineMsg::Hello)), std::string("0008") + Msg(OnlineMsg::Hello));
    EXPECT_TRUE(BuildFrame(std::string(kMaxMessage, 'x')));
    EXPECT_FALSE(BuildFrame(std::string(kMaxMessage + 1, 'x')));
    FrameCutter cutter;
    EXPECT_TRUE(cutter.Append(std::string(kMaxUnread, '9')));
    EXPECT_FALSE(cutter.Append("9"));
}

// The input of ToWire is UTF-8, where é takes two bytes and the euro sign three; on the wire they
// are one byte each. The euro tells this code page from Latin-1, which has a control character at
// 0x80.
TEST(WireText, IsWindows1252BothWays) {
    EXPECT_EQ(ToWire("caf\xC3\xA9 \xE2\x82\xAC"), "caf\xE9 \x80");
    EXPECT_EQ(FromWire("caf\xE9 \x80"), "caf\xC3\xA9 \xE2\x82\xAC");
    // The three bytes of one character give one question mark, not three.
    EXPECT_EQ(ToWire("\xE4\xB8\xAD"), "?");  // no such character in the code page
    EXPECT_EQ(FromWire("\x81"), "?");        // a byte the code page leaves undefined
}

// A field must be a number from end to end and lie within the bounds. "1e3" would be 1000 and in
// range, so it is refused for its form, while "1001" is refused for its size. A digit must come
// before the point, but none need follow it.
TEST(WireNumbers, AreWrittenPlainAndReadStrictly) {
    EXPECT_EQ(Number(Money::Units(25)), "25");
    EXPECT_EQ(Number(*Money::FromDouble(2.5)), "2.5");
    EXPECT_EQ(Number(*Money::FromDouble(0.05)), "0.05");
    EXPECT_EQ(Number(Money::Units(-9999999)), "-9999999");
    struct Case {
        const char* field;
        bool ok;
        double value;
    };
    const Money lo = Money::Units(-1000), hi = Money::Units(1000);
    for (const Case& c : {Case{"12.5", true, 12.5}, Case{"-3", true, -3},
                          Case{"0.0001", true, 0.0001}, Case{"1.23456", false, 0},
                          Case{"12x", false, 0}, Case{"", false, 0}, Case{".5", false, 0},
                          Case{"500.", true, 500}, Case{"1001", false, 0}, Case{"1e3", false, 0}}) {
        const auto m = Amount(c.field, lo, hi);
        EXPECT_EQ(m.has_value(), c.ok) << c.field;
        // An unexpected result has already failed above; the guard keeps an empty one from being
        // dereferenced.
        if (m && c.ok) {
            EXPECT_DOUBLE_EQ(m->ToDouble(), c.value) << c.field;
        }
    }
    EXPECT_EQ(Whole("8", 1, 8), 8);
    EXPECT_FALSE(Whole("9", 1, 8));
    EXPECT_FALSE(Whole("3 ", 1, 8));
    // Unlike Amount, Leading takes the number at the front and ignores what follows it.
    EXPECT_EQ(Leading("12.5x"), 12.5);
    EXPECT_FALSE(Leading("x"));
}

// Records are told apart by counting three fields, each ended by a tab. The second field of the
// first record is therefore "Bob" with the code after it, and the next record starts after the tab
// behind "100".
TEST(WireRecords, AreCountedNotSearched) {
    // A name holding the code is only text.
    const auto r = Records(Msg(OnlineMsg::Player, "1\tBob") + Msg(OnlineMsg::Player, "\t100\t") +
                               Msg(OnlineMsg::Player, "2\tAnn\t50\t"),
                           Msg(OnlineMsg::Player), 3);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->size(), 2u);
    EXPECT_EQ((*r)[0][1], std::string("Bob") + Msg(OnlineMsg::Player));
    EXPECT_EQ((*r)[1][1], "Ann");
    // In turn: the last tab missing, text after the last record that starts no new one, a code
    // without fields, another message's code, and nothing at all.
    for (const std::string& bad :
         {Msg(OnlineMsg::Player, "1\tBob\t100"), Msg(OnlineMsg::Player, "1\tBob\t100\tjunk"),
          Msg(OnlineMsg::Player), Msg(OnlineMsg::Bet, "1\t2\t3\t"), std::string()})
        EXPECT_FALSE(Records(bad, Msg(OnlineMsg::Player), 3)) << bad;
    EXPECT_EQ(Record(Msg(OnlineMsg::ShooterSeats), {"1", "0", "1"}),
              Msg(OnlineMsg::ShooterSeats, "1\t0\t1\t"));
}

// The two bytes of é are above 0x7f and must pass; where char is signed they are negative, so a
// bare comparison with the space would refuse them. Tab is refused too, being what ends a field in
// a record.
TEST(WireFields, PlainOnesHoldNoControlCharacter) {
    for (const char* plain : {"", "Marlowen Online", "Caf\xc3\xa9 ~ 100%"})
        EXPECT_TRUE(PlainField(plain)) << plain;
    for (const char* bad : {"Evil\x01", "\x07", "a\x1b[31m", "a\tb", "a\rb", "x\x7f"})
        EXPECT_FALSE(PlainField(bad)) << bad;
}

TEST(AddressPrefixes, GroupOneNetworkUnderOneKey) {
    struct Case {
        const char* a;
        const char* b;
        int v4_bits, v6_bits;
        bool same;
    };
    const Case cases[] = {
        {"10.1.2.3", "10.1.2.3", 32, 64, true},
        {"10.1.2.3", "10.1.2.4", 32, 64, false},
        {"10.1.2.3", "10.1.2.200", 24, 64, true},
        {"10.1.2.3", "10.1.3.3", 24, 64, false},
        {"::ffff:10.1.2.3", "10.1.2.3", 32, 64, true},  // mapped into IPv6
        {"::FFFF:10.1.2.9", "10.1.2.3", 24, 64, true},  // written in capitals
        {"2001:db8:1:2::1", "2001:db8:1:2:ffff:1:2:3", 32, 64, true},
        {"2001:db8:1:2::1", "2001:db8:1:3::1", 32, 64, false},
        {"[2001:db8:1:2::1]", "2001:0db8:0001:0002:0:0:0:9", 32, 64, true},
        {"fe80::1%eth0", "fe80::2", 32, 64, true},  // a zone is left out
        {"::1", "::2", 32, 64, true},
        {"::1", "10.0.0.1", 32, 64, false},
        {"not an address", "not an address", 32, 64, true},
        {"not an address", "not an addresS", 32, 64, false},
        {"1.2.3", "1.2.3.0", 24, 64, false},  // no address: its own text
        {"1:2:3:4:5:6:7:8:9", "1:2:3:4::", 32, 64, false},
    };
    // Keys are compared with each other, so their written form may change freely.
    for (const Case& c : cases)
        EXPECT_EQ(
            AddressPrefix(c.a, c.v4_bits, c.v6_bits) == AddressPrefix(c.b, c.v4_bits, c.v6_bits),
            c.same)
            << c.a << " / " << c.b << ": " << AddressPrefix(c.a, c.v4_bits, c.v6_bits) << " "
            << AddressPrefix(c.b, c.v4_bits, c.v6_bits);
}

TEST(Digest, MatchesTheStandardVectors) {
    const auto d = digest::Sha256("abc");
    std::string hex;
    for (auto b : d) {
        static const char* h = "0123456789abcdef";
        // The high half of the byte comes first: 0xba is written "ba".
        hex += h[b >> 4];
        hex += h[b & 15];
    }
    EXPECT_EQ(hex, "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // The key is the first argument and the message the second.
    EXPECT_EQ(digest::HmacSha256Hex("Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_NE(digest::Nonce(), digest::Nonce());
}

}  // namespace
}  // namespace marlowen::wire
