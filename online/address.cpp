/*
 * Turns typed, configured or received address text into checked values. ParsePort and
 * ParseHostPort share one trimming and one digit rule, and ApplyOnlineAddresses runs the settings
 * through them into LobbyHost, LobbyPort and TablePort, gathering a message for each bad value.
 * AddressPrefix takes a separate path: it parses an IP address into bytes, highest first, and
 * MaskedKey cuts those to a prefix and spells them in hex. The parsers report failure through
 * their result, which a caller must test before using the output.
 */
#include "online/address.h"

#include <algorithm>
#include <vector>

#include "online/state.h"

namespace marlowen {

namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

bool HostText(std::string_view host) {
    if (host.empty() || host.size() > 255) return false;
    for (const char c : host)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
    return true;
}

// Wants exactly four decimal parts and nothing after them. `out` may be partly written when the
// result is false. Leading zeros are still decimal: 010 is 10.
bool ParseIpv4(std::string_view text, std::uint8_t* out) {
    for (int part = 0; part < 4; ++part) {
        if (part > 0) {
            if (text.empty() || text.front() != '.') return false;
            text.remove_prefix(1);
        }
        std::uint32_t value = 0;
        std::size_t digits = 0;
        // Reads up to four digits, so that a part such as 1234 is seen to be too long and refused
        // while value stays far below overflow.
        while (digits < text.size() && digits < 4 && text[digits] >= '0' && text[digits] <= '9')
            value = value * 10 + static_cast<std::uint32_t>(text[digits++] - '0');
        if (digits == 0 || digits > 3 || value > 255) return false;
        out[part] = static_cast<std::uint8_t>(value);
        text.remove_prefix(digits);
    }
    return text.empty();
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The groups of one side of "::": sixteen-bit groups, the last of them perhaps a dotted
// IPv4 address (two groups).
bool ParseGroups(std::string_view text, std::vector<std::uint8_t>& out, bool last_side) {
    if (text.empty()) return true;
    for (;;) {
        const auto colon = text.find(':');
        const std::string_view group = text.substr(0, colon);
        if (colon == std::string_view::npos && last_side &&
            group.find('.') != std::string_view::npos) {
            std::uint8_t v4[4];
            if (!ParseIpv4(group, v4)) return false;
            out.insert(out.end(), v4, v4 + 4);
            return true;
        }
        // An empty group comes from a stray single colon, as at the end of 1:2:, since the caller
        // has already cut out the gap.
        if (group.empty() || group.size() > 4) return false;
        unsigned value = 0;
        for (const char c : group) {
            const int d = HexDigit(c);
            if (d < 0) return false;
            value = value * 16 + static_cast<unsigned>(d);
        }
        out.push_back(static_cast<std::uint8_t>(value >> 8));
        out.push_back(static_cast<std::uint8_t>(value & 0xff));
        if (colon == std::string_view::npos) return true;
        text.remove_prefix(colon + 1);
    }
}

bool ParseIpv6(std::string_view text, std::uint8_t* out) {
    std::vector<std::uint8_t> head, tail;
    const auto gap = text.find("::");
    if (gap == std::string_view::npos) {
        if (!ParseGroups(text, head, true) || head.size() != 16) return false;
    } else {
        // Searching from gap + 1 also catches three colons in a row, whose second and third make
        // another pair.
        if (text.find("::", gap + 1) != std::string_view::npos) return false;
        // The limit of 14 bytes makes the gap stand for at least one group of zeros.
        if (!ParseGroups(text.substr(0, gap), head, false) ||
            !ParseGroups(text.substr(gap + 2), tail, true) || head.size() + tail.size() > 14)
            return false;
    }
    std::fill(out, out + 16, std::uint8_t{0});
    std::copy(head.begin(), head.end(), out);
    // The tail is set against the end: for 2001:db8::1 the head fills bytes 0 to 3, the tail bytes
    // 14 and 15, and the rest stay zero.
    std::copy(tail.begin(), tail.end(), out + 16 - tail.size());
    return true;
}

std::string MaskedKey(char family, const std::uint8_t* bytes, int count, int bits) {
    static const char* kHex = "0123456789abcdef";
    std::string key(1, family);
    key += '/';
    for (int i = 0; i < count; ++i) {
        const int keep = std::clamp(bits - 8 * i, 0, 8);
        const auto b = static_cast<std::uint8_t>(keep == 0 ? 0 : bytes[i] & (0xff << (8 - keep)));
        key += kHex[b >> 4];
        key += kHex[b & 0xf];
    }
    return key;
}

}  // namespace

std::string AddressPrefix(std::string_view address, int v4_bits, int v6_bits) {
    std::string_view text = Trimmed(address);
    if (!text.empty() && text.front() == '[' && text.back() == ']')
        text = text.substr(1, text.size() - 2);
    if (const auto zone = text.find('%'); zone != std::string_view::npos)
        text = text.substr(0, zone);
    std::uint8_t bytes[16];
    if (ParseIpv4(text, bytes)) return MaskedKey('4', bytes, 4, v4_bits);
    // Text of neither kind comes back as it was given, blanks and brackets included.
    if (!ParseIpv6(text, bytes)) return std::string(address);
    const bool mapped = std::all_of(bytes, bytes + 10, [](std::uint8_t b) { return b == 0; }) &&
                        bytes[10] == 0xff && bytes[11] == 0xff;
    if (mapped) return MaskedKey('4', bytes + 12, 4, v4_bits);
    return MaskedKey('6', bytes, 16, v6_bits);
}

std::optional<std::int32_t> ParsePort(std::string_view text) {
    text = Trimmed(text);
    // Five digits keep the sum below 100000, so it cannot overflow. Leading zeros count towards
    // the five: 00080 is 80, 000080 is refused.
    if (text.empty() || text.size() > 5) return std::nullopt;
    std::int32_t port = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        port = port * 10 + (c - '0');
    }
    if (port < 1 || port > 65535) return std::nullopt;
    return port;
}

std::optional<HostPort> ParseHostPort(std::string_view text, std::int32_t default_port) {
    text = Trimmed(text);
    std::string_view host = text;
    std::optional<std::string_view> port_text;
    if (!text.empty() && text.front() == '[') {
        const auto close = text.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        host = text.substr(1, close - 1);
        const std::string_view rest = text.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') return std::nullopt;
            port_text = rest.substr(1);
        }
    } else if (const auto colon = text.rfind(':'); colon != std::string_view::npos) {
        // Two colons without brackets: an IPv6 address alone.
        if (text.find(':') == colon) {
            host = text.substr(0, colon);
            port_text = text.substr(colon + 1);
        }
    }
    if (!HostText(host)) return std::nullopt;
    HostPort out{std::string(host), default_port};
    if (port_text) {
        // A colon with nothing after it gives an empty port text, which is refused rather than
        // replaced by the default.
        const auto port = ParsePort(*port_text);
        if (!port) return std::nullopt;
        out.port = *port;
    }
    // Refuses a text without a port when the caller left the default at 0.
    if (out.port < 1 || out.port > 65535) return std::nullopt;
    return out;
}

std::string BadPortMessage(const std::string& what, std::string_view value) {
    return what + " \"" + std::string(value.substr(0, 60)) +
           "\" is not a port: a port is a whole number from 1 to 65535.";
}

std::string BadHostPortMessage(const std::string& what, std::string_view value) {
    return what + " \"" + std::string(value.substr(0, 60)) +
           "\" is not an address: write host:port, the port a whole number from 1 to 65535.";
}

std::string ApplyOnlineAddresses(const OnlineSettingsText& text) {
    std::string problems;
    const auto note = [&](const std::string& line) {
        if (!problems.empty()) problems += "\r";
        problems += line;
    };
    const auto lobby = [&](const std::string& what, const std::string& value) {
        if (const auto a = ParseHostPort(value)) {
            LobbyHost = a->host;
            LobbyPort = a->port;
        } else {
            note(BadHostPortMessage(what, value));
        }
    };
    const auto table = [&](const std::string& what, const std::string& value) {
        if (const auto p = ParsePort(value))
            TablePort = *p;
        else
            note(BadPortMessage(what, value));
    };
    // online.ini goes first so that a good environment value overwrites it; a bad one leaves what
    // online.ini gave.
    if (!text.ini_lobby.empty()) lobby("online.ini's Lobby", text.ini_lobby);
    if (!text.ini_table_port.empty()) table("online.ini's TablePort", text.ini_table_port);
    // A variable that is set but empty is still read, and so gets a message.
    if (text.env_lobby) lobby("MARLOWEN_LOBBY", *text.env_lobby);
    if (text.env_table_port) table("MARLOWEN_TABLE_PORT", *text.env_table_port);
    return problems;
}

}  // namespace marlowen
