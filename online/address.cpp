#include "online/address.h"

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

}  // namespace

std::optional<std::int32_t> ParsePort(std::string_view text) {
    text = Trimmed(text);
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
        const auto port = ParsePort(*port_text);
        if (!port) return std::nullopt;
        out.port = *port;
    }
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
    if (!text.ini_lobby.empty()) lobby("online.ini's Lobby", text.ini_lobby);
    if (!text.ini_table_port.empty()) table("online.ini's TablePort", text.ini_table_port);
    if (text.env_lobby) lobby("MARLOWEN_LOBBY", *text.env_lobby);
    if (text.env_table_port) table("MARLOWEN_TABLE_PORT", *text.env_table_port);
    return problems;
}

}  // namespace marlowen
