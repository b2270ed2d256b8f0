#pragma once
// SHA-256 (FIPS 180-4): the one implementation the program, the online table and the
// installer share, for the manifest of shipped files and the password proof.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace marlowen::platform {

using Sha256Digest = std::array<std::uint8_t, 32>;

// Hashes data handed over in pieces of any size.
class Sha256 {
  public:
    Sha256();
    void Add(const void* data, std::size_t size);
    // Ends the hashing: a further Add or Finish starts from where the padding left off,
    // so make a new Sha256 for the next message.
    Sha256Digest Finish();

  private:
    void Block(const std::uint8_t* p);
    std::uint32_t h_[8];
    std::uint8_t buffer_[64];
    std::size_t used_ = 0;
    std::uint64_t length_ = 0;
};

Sha256Digest Sha256Of(std::string_view data);
// The digest as 64 lower-case hex digits (as sha256sum writes it).
std::string HexOf(const Sha256Digest& digest);
std::string Sha256Hex(std::string_view data);

}  // namespace marlowen::platform
