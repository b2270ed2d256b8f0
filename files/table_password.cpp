// The table password's protection: a synthetic-IV stream cipher over SipHash-2-4. The
// IV is the keyed hash of the password itself, so the same password saves to the same
// bytes (a game file saved twice is identical) and the IV doubles as the check that the
// key is the right one. The 32-byte key is made on first use from the system's random
// source and kept in the user's configuration folder, readable by the user alone.
#include "files/table_password.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>

namespace marlowen {

namespace {

constexpr char kPrefix[] = "MLP1:";
constexpr std::size_t kPrefixLength = sizeof kPrefix - 1;
using Key = std::array<std::uint8_t, 32>;

std::uint64_t Rotl(std::uint64_t x, int b) {
    return (x << b) | (x >> (64 - b));
}

std::uint64_t Load64(const std::uint8_t* p) {
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= std::uint64_t{p[i]} << (8 * i);
    return v;
}

// SipHash-2-4 of `data` under the 16-byte key k.
std::uint64_t SipHash(const std::uint8_t* k, const std::string& data) {
    const std::uint64_t k0 = Load64(k), k1 = Load64(k + 8);
    std::uint64_t v0 = k0 ^ 0x736f6d6570736575ULL, v1 = k1 ^ 0x646f72616e646f6dULL;
    std::uint64_t v2 = k0 ^ 0x6c7967656e657261ULL, v3 = k1 ^ 0x7465646279746573ULL;
    auto round = [&] {
        v0 += v1;
        v1 = Rotl(v1, 13);
        v1 ^= v0;
        v0 = Rotl(v0, 32);
        v2 += v3;
        v3 = Rotl(v3, 16);
        v3 ^= v2;
        v0 += v3;
        v3 = Rotl(v3, 21);
        v3 ^= v0;
        v2 += v1;
        v1 = Rotl(v1, 17);
        v1 ^= v2;
        v2 = Rotl(v2, 32);
    };
    const std::size_t n = data.size();
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        const std::uint64_t m = Load64(reinterpret_cast<const std::uint8_t*>(data.data() + i));
        v3 ^= m;
        round();
        round();
        v0 ^= m;
    }
    std::uint64_t last = static_cast<std::uint64_t>(n & 0xff) << 56;
    for (std::size_t j = 0; i + j < n; ++j)
        last |= std::uint64_t{static_cast<std::uint8_t>(data[i + j])} << (8 * j);
    v3 ^= last;
    round();
    round();
    v0 ^= last;
    v2 ^= 0xff;
    for (int r = 0; r < 4; ++r) round();
    return v0 ^ v1 ^ v2 ^ v3;
}

std::string Bytes64(std::uint64_t v) {
    std::string s(8, '\0');
    for (int i = 0; i < 8; ++i) s[static_cast<std::size_t>(i)] = static_cast<char>(v >> (8 * i));
    return s;
}

// The keystream for `iv`, as long as `length`.
std::string Keystream(const Key& key, std::uint64_t iv, std::size_t length) {
    std::string stream;
    for (std::uint64_t block = 0; stream.size() < length; ++block)
        stream += Bytes64(SipHash(key.data() + 16, Bytes64(iv) + Bytes64(block)));
    stream.resize(length);
    return stream;
}

std::string Hex(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (char c : bytes) {
        const auto b = static_cast<std::uint8_t>(c);
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}

std::optional<std::string> Unhex(const std::string& text) {
    if (text.size() % 2 != 0) return std::nullopt;
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    std::string out;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int hi = digit(text[i]), lo = digit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
    }
    return out;
}

bool ReadKey(const std::string& path, Key& key) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid() &&
              (st.st_mode & 077) == 0 &&
              ::read(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size());
    ::close(fd);
    return ok;
}

// This user's key, made on first use (mode 0600 in a folder of mode 0700).
std::optional<Key> UserKey(bool create) {
    const std::string path = TablePasswordKeyPath();
    if (path.empty()) return std::nullopt;
    Key key{};
    if (ReadKey(path, key)) return key;
    if (!create) return std::nullopt;
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::filesystem::create_directories(folder, error);
    ::chmod(folder.c_str(), 0700);
    std::random_device random;
    for (std::size_t i = 0; i < key.size(); i += 4) {
        const std::uint32_t r = random();
        for (std::size_t j = 0; j < 4; ++j) key[i + j] = static_cast<std::uint8_t>(r >> (8 * j));
    }
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return ReadKey(path, key) ? std::optional<Key>(key) : std::nullopt;  // raced
    const bool ok = ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size());
    ::close(fd);
    if (!ok) {
        ::unlink(path.c_str());
        return std::nullopt;
    }
    return key;
}

}  // namespace

std::string TablePasswordKeyPath() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string folder;
    if (config && config[0] == '/') {
        folder = config;
    } else if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
        folder = std::string(home) + "/.config";
    } else {
        return "";
    }
    return folder + "/Marlowen/table-password.key";
}

std::string ProtectTablePassword(const std::string& password) {
    if (password.empty()) return "";
    const std::optional<Key> key = UserKey(true);
    if (!key) return "";
    const std::string plain = password.substr(0, kMaxProtectedPassword);
    const std::uint64_t iv = SipHash(key->data(), plain);
    const std::string stream = Keystream(*key, iv, plain.size());
    std::string cipher = plain;
    for (std::size_t i = 0; i < cipher.size(); ++i) cipher[i] ^= stream[i];
    return kPrefix + Hex(Bytes64(iv) + cipher);
}

std::string RevealTablePassword(const std::string& stored) {
    if (stored.compare(0, kPrefixLength, kPrefix) != 0) return stored;
    const std::optional<std::string> bytes = Unhex(stored.substr(kPrefixLength));
    if (!bytes || bytes->size() < 8) return stored;
    const std::optional<Key> key = UserKey(false);
    if (!key) return "";
    const std::uint64_t iv = Load64(reinterpret_cast<const std::uint8_t*>(bytes->data()));
    std::string plain = bytes->substr(8);
    const std::string stream = Keystream(*key, iv, plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) plain[i] ^= stream[i];
    return SipHash(key->data(), plain) == iv ? plain : std::string();
}

}  // namespace marlowen
