#pragma once
// SHA-256 and HMAC-SHA-256, so that a table password is proved without travelling.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace marlowen::digest {

std::array<std::uint8_t, 32> Sha256(std::string_view data);
// HMAC-SHA-256 of `message` under `key`, as 64 lower-case hex digits.
std::string HmacSha256Hex(std::string_view key, std::string_view message);
// 32 hex digits from the system's random source: a challenge used once.
std::string Nonce();

}  // namespace marlowen::digest
