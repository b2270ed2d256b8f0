// The online addresses as the window reads them: online.ini in the configuration folder,
// MARLOWEN_LOBBY and MARLOWEN_TABLE_PORT over it, one reading of "host:port" and of a
// port for all of them, and a message naming a bad value, which keeps what was there.
#include <gtest/gtest.h>

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <optional>

#include "online/address.h"
#include "online/frmOnline.h"
#include "online/state.h"
#include "support/test_support.h"

namespace marlowen::testing {
namespace {

// Checks how a lobby address and a table port are read from the ini file and the environment, and
// how the parsers underneath treat single strings. The table-driven test writes the file, sets the
// variables, resets the global addresses, calls ReadOnlineSettings and compares the globals and
// the returned message. That order matters, because the globals, the variables and the file all
// outlive a single pass. A second test writes the file byte by byte, and a third calls the parsers
// directly.
struct Row {
    const char* ini_lobby;  // nullptr: not in the file
    const char* ini_table;
    const char* env_lobby;  // nullptr: not set
    const char* env_table;
    // From here on the fields are expected results: the globals after the reading, then the
    // message.
    const char* host;
    std::int32_t lobby_port, table_port;
    const char* message;  // a part of it; "" none
};

TEST(OnlineSettings, TheFileAndTheVariablesAreReadByOneParser) {
    const Row rows[] = {
        {nullptr, nullptr, nullptr, nullptr, "127.0.0.1", 15151, 15152, ""},
        {"10.1.2.3:16000", "16001", nullptr, nullptr, "10.1.2.3", 16000, 16001, ""},
        {"10.1.2.3:16000", "16001", "pit.example:17000", " 17001 ", "pit.example", 17000, 17001,
         ""},
        {nullptr, nullptr, "[::1]:15160", nullptr, "::1", 15160, 15152, ""},
        {"10.1.2.3:16000", nullptr, "127.0.0.1:70000", nullptr, "10.1.2.3", 16000, 15152,
         "MARLOWEN_LOBBY \"127.0.0.1:70000\" is not an address"},
        {nullptr, nullptr, "abc", "abc", "127.0.0.1", 15151, 15152,
         "MARLOWEN_TABLE_PORT \"abc\" is not a port"},
        {"lobby.example", "0", nullptr, nullptr, "127.0.0.1", 15151, 15152,
         "online.ini's TablePort \"0\" is not a port"},
        {"host:1:2", "65536", nullptr, "", "127.0.0.1", 15151, 15152,
         "online.ini's Lobby \"host:1:2\" is not an address"},
    };
    // Must come before the folder is asked for: test mode moves it away from the user's own
    // configuration.
    QStandardPaths::setTestModeEnabled(true);
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    ASSERT_TRUE(QDir().mkpath(dir));
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.ini_lobby ? r.ini_lobby : "-") + " " +
                     (r.env_lobby ? r.env_lobby : "-") + " " + (r.env_table ? r.env_table : "-"));
        // QSettings keeps keys already in a file, so a row with nullptr would otherwise inherit
        // the previous row's value.
        QFile::remove(dir + "/online.ini");
        {
            // The inner scope matters: the destructor writes the file out before
            // ReadOnlineSettings opens it.
            QSettings ini(dir + "/online.ini", QSettings::IniFormat);
            if (r.ini_lobby) ini.setValue("Lobby", r.ini_lobby);
            if (r.ini_table) ini.setValue("TablePort", r.ini_table);
        }
        const auto set = [](const char* name, const char* value) {
            if (value)
                qputenv(name, value);
            else
                qunsetenv(name);
        };
        set("MARLOWEN_LOBBY", r.env_lobby);
        set("MARLOWEN_TABLE_PORT", r.env_table);
        // Starting values for each row; a refused or absent setting must leave them standing.
        LobbyHost = "127.0.0.1";
        LobbyPort = 15151;
        TablePort = 15152;
        const std::string message = ReadOnlineSettings();
        EXPECT_EQ(LobbyHost, r.host);
        EXPECT_EQ(LobbyPort, r.lobby_port);
        EXPECT_EQ(TablePort, r.table_port);
        // Compared exactly, since searching for an empty text succeeds in any message.
        if (*r.message == '\0') {
            EXPECT_EQ(message, "");
        } else {
            EXPECT_NE(message.find(r.message), std::string::npos) << message;
        }
    }
    qunsetenv("MARLOWEN_LOBBY");
    qunsetenv("MARLOWEN_TABLE_PORT");
    QFile::remove(dir + "/online.ini");
    QStandardPaths::setTestModeEnabled(false);
}

// online.ini written by hand with any editor reads alike, whatever ends its lines.
TEST(OnlineSettings, AHandWrittenFileReadsWhateverEndsItsLines) {
    QStandardPaths::setTestModeEnabled(true);
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    ASSERT_TRUE(QDir().mkpath(dir));
    // A variable left set would override the file under test.
    qunsetenv("MARLOWEN_LOBBY");
    qunsetenv("MARLOWEN_TABLE_PORT");
    for (const char* end : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(::testing::PrintToString(end));
        // Opened without QIODevice::Text, so the line ends reach the disk unchanged.
        QFile file(dir + "/online.ini");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const std::string text =
            std::string("[General]") + end + "Lobby=10.1.2.3:16000" + end + "TablePort=16001" + end;
        file.write(text.data(), static_cast<qint64>(text.size()));
        file.close();
        // Reset each time, or a failed reading could pass on the previous pass's values.
        LobbyHost = "127.0.0.1";
        LobbyPort = 15151;
        TablePort = 15152;
        EXPECT_EQ(ReadOnlineSettings(), "");
        EXPECT_EQ(LobbyHost, "10.1.2.3");
        EXPECT_EQ(LobbyPort, 16000);
        EXPECT_EQ(TablePort, 16001);
    }
    QFile::remove(dir + "/online.ini");
    QStandardPaths::setTestModeEnabled(false);
}

// The same reading where a table's address is typed or listed.
TEST(OnlineSettings, AHostAndPortIsReadTheSameEverywhere) {
    EXPECT_EQ(ParsePort("15152"), 15152);
    // A port is digits only, from 1 to 65535.
    for (const char* bad : {"", "0", "65536", "70000", "abc", "12a", "-5", "+5", "123456"})
        EXPECT_FALSE(ParsePort(bad)) << bad;
    // The second argument is the port used when the text names none.
    const auto a = ParseHostPort("10.0.0.5", 15152);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->host, "10.0.0.5");
    EXPECT_EQ(a->port, 15152);
    EXPECT_FALSE(ParseHostPort("10.0.0.5"));  // no port and none to fall back on
    EXPECT_FALSE(ParseHostPort("a b:15152"));
    // The colons of a bare IPv6 address are not taken for a port separator.
    EXPECT_EQ(ParseHostPort("::1", 15152)->host, "::1");
}

}  // namespace
}  // namespace marlowen::testing
