#include "platform/sha256.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace marlowen::platform {
namespace {

struct Vector {
    std::string message;
    const char* digest;
};

const Vector kVectors[] = {
    {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    // 448 bits: the padding no longer fits the message's block.
    {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {std::string(1000000, 'a'), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
};

TEST(Sha256, StandardVectors) {
    for (const Vector& v : kVectors) {
        SCOPED_TRACE(v.message.substr(0, 60));
        EXPECT_EQ(Sha256Hex(v.message), v.digest);
        EXPECT_EQ(HexOf(Sha256Of(v.message)), v.digest);
    }
}

// A file is hashed in chunks: whatever the cut, within a block, on a block's edge or
// across several, the digest is the one of the whole.
TEST(Sha256, PiecesOfAnySizeGiveTheDigestOfTheWhole) {
    for (const Vector& v : kVectors) {
        for (std::size_t piece : {1u, 3u, 63u, 64u, 65u, 200u, 65536u}) {
            SCOPED_TRACE(std::to_string(v.message.size()) + " bytes in pieces of " +
                         std::to_string(piece));
            Sha256 s;
            for (std::size_t at = 0; at < v.message.size(); at += piece)
                s.Add(v.message.data() + at, std::min(piece, v.message.size() - at));
            EXPECT_EQ(HexOf(s.Finish()), v.digest);
        }
    }
}

}  // namespace
}  // namespace marlowen::platform
