#include "online/digest.h"

#include <random>

#include "platform/sha256.h"

namespace marlowen::digest {

namespace {

std::string Hex(const std::uint8_t* bytes, std::size_t n) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < n; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

}  // namespace

std::array<std::uint8_t, 32> Sha256(std::string_view data) {
    return platform::Sha256Of(data);
}

std::string HmacSha256Hex(std::string_view key, std::string_view message) {
    std::string k(key);
    if (k.size() > 64) {
        const auto d = Sha256(k);
        k.assign(reinterpret_cast<const char*>(d.data()), d.size());
    }
    k.resize(64, '\0');
    std::string inner(64, '\0'), outer(64, '\0');
    for (std::size_t i = 0; i < 64; ++i) {
        inner[i] = static_cast<char>(k[i] ^ 0x36);
        outer[i] = static_cast<char>(k[i] ^ 0x5c);
    }
    const auto ih = Sha256(inner + std::string(message));
    const auto oh =
        Sha256(outer + std::string(reinterpret_cast<const char*>(ih.data()), ih.size()));
    return Hex(oh.data(), oh.size());
}

std::string Nonce() {
    std::random_device rd;
    std::uint8_t bytes[16];
    for (auto& b : bytes) b = static_cast<std::uint8_t>(rd() & 0xFF);
    return Hex(bytes, sizeof bytes);
}

std::string PasswordVerifier(std::string_view password, std::string_view salt) {
    return HmacSha256Hex(password, salt);
}

bool IsVerifier(std::string_view text) {
    return text.size() == 64 &&
           text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace marlowen::digest
