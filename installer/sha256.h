#pragma once
// SHA-256 of files, for the manifest that says which files a distribution ships and
// which of them an install may later remove. The installer links nothing of the game,
// so it keeps its own.
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

namespace marlowen::setup {

class Sha256 {
  public:
    Sha256();
    void Add(const void* data, std::size_t size);
    std::string HexDigest();  // 64 lower-case hex digits; ends the hashing

  private:
    void Block(const std::uint8_t* p);
    std::uint32_t h_[8];
    std::uint8_t buffer_[64];
    std::size_t used_ = 0;
    std::uint64_t length_ = 0;
};

std::string Sha256Hex(std::string_view data);
// The digest of a file's contents; empty, with `error` set, when it cannot be read.
std::string Sha256OfFile(const std::string& path, std::error_code& error);

}  // namespace marlowen::setup
