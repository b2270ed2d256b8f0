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
// What a table password is proved by: its HMAC over a salt. A client answers a challenge
// with HmacSha256Hex(PasswordVerifier(password, salt), nonce), and an acting host gives
// its host a new password as a salt and this verifier, so the password never travels.
std::string PasswordVerifier(std::string_view password, std::string_view salt);
// Whether a text is a verifier: 64 lower-case hex digits.
bool IsVerifier(std::string_view text);

}  // namespace marlowen::digest
