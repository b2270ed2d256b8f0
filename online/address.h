#pragma once
// The one reading of a port and of "host:port", for the lobby's address, the table port,
// the environment variables and a typed table address. A bad value gets a message that
// says what was read and what a port must be.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace marlowen {

struct HostPort {
    std::string host;
    std::int32_t port = 0;
};

// A port: the whole text a decimal number from 1 to 65535 (blanks round it allowed).
std::optional<std::int32_t> ParsePort(std::string_view text);
// "host:port", or "host" alone when `default_port` is above 0. An IPv6 host is written in
// brackets ("[::1]:15151"). Nothing when the host is empty or holds a blank, TAB or
// control character, or the port is not one.
std::optional<HostPort> ParseHostPort(std::string_view text, std::int32_t default_port = 0);

// The message for a value that is not a port (`what` names where it came from, for
// example "MARLOWEN_TABLE_PORT") or not "host:port".
std::string BadPortMessage(const std::string& what, std::string_view value);
std::string BadHostPortMessage(const std::string& what, std::string_view value);

// The key that groups peers by network: the first `v4_bits` of an IPv4 address, the first
// `v6_bits` of an IPv6 one (an IPv4 address mapped into IPv6 counts as IPv4; brackets and
// a zone are left out). Two addresses in one such network give the same key; a text that
// is no address is its own key.
std::string AddressPrefix(std::string_view address, int v4_bits, int v6_bits);

// What the online settings read from, in order of precedence: the environment variables
// over online.ini over the defaults. Each is empty when it is not set.
struct OnlineSettingsText {
    std::string ini_lobby, ini_table_port;  // online.ini's Lobby and TablePort
    std::optional<std::string> env_lobby, env_table_port;
};
// Sets LobbyHost, LobbyPort and TablePort from the texts; a bad value keeps what was
// there and adds a line to the result (empty when every value was good).
std::string ApplyOnlineAddresses(const OnlineSettingsText& text);

}  // namespace marlowen
