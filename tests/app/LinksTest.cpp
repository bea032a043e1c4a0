/*
 * Checks how link values are built and loaded. A web address is built only from a plain host and
 * an absolute path. A settings file value that fails its check keeps the default. The ticker
 * address has to be an http or https address with a path.
 */
#include "config/Links.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/MenuCommands.h"
#include "tests/support/TempDir.h"

namespace {

TEST(LinksTest, AddressesAreBuiltOnlyFromPlainHostsAndPaths) {
    EXPECT_EQ(WebAddress("www.pogo.com", "/games/bridge", "tab=expert"), "http://www.pogo.com/games/bridge?tab=expert");
    EXPECT_EQ(WebAddress("127.0.0.1:8080", "/x"), "http://127.0.0.1:8080/x");
    // Each is refused: an empty host, a host with a path, a space, a backslash or a quote, a
    // leading dash, and a port that is empty or not a number.
    for (const char* host : {"", "evil.com/path", "a b", "c:\\windows", "-x", "host:", "host:99999x", "a\"b"}) {
        EXPECT_EQ(WebAddress(host, "/x"), "") << host;
    }
    // A path has to start with a slash and hold no space, quote or pipe.
    for (const char* path : {"", "x", "/a b", "/a\"b", "/a|calc"}) EXPECT_EQ(WebAddress("h", path), "") << path;
}

TEST(LinksTest, RoomsOpenTheConfiguredHostAndBadValuesKeepTheirDefaults) {
    TempDir dir;
    std::ofstream(dir.File("Tarnlo.ini"))
        << "[LINKS]\nPogoHost=127.0.0.1:8000\nMakerHost=file://c:/x\nForumPath=/board\nSupportEmail=me\n";
    // Given a program path, LoadLinks reads the settings file that sits in the same folder.
    const LinkValues links = LoadLinks(dir.File("BridgeVesper.exe"));
    EXPECT_EQ(RoomAddress(command::kRoomSinglePlayer, links), "http://127.0.0.1:8000/games/bridgearkadium");
    EXPECT_EQ(RoomAddress(command::kRoomSocial, links), "http://127.0.0.1:8000/games/bridge?tab=topics");
    EXPECT_EQ(RoomAddress(command::kRoomMaster, links), "http://127.0.0.1:8000/games/bridge?tab=master");
    EXPECT_EQ(RoomAddress(command::kAbout, links), "");
    // The file-scheme maker host and the email without an at sign fail their checks, so both keep
    // their defaults.
    EXPECT_EQ(links.MakerHost, LinkValues{}.MakerHost);
    EXPECT_EQ(links.SupportEmail, LinkValues{}.SupportEmail);
    EXPECT_EQ(links.ForumPath, "/board");
}

TEST(LinksTest, TheTickerAddressIsAWebAddressOrTheDefault) {
    const std::string defaultAddress = LinkValues{}.TickerAddress;
    EXPECT_EQ(defaultAddress.rfind("https://", 0), 0u);
    EXPECT_NE(defaultAddress.find("/tickertext/ticker.txt"), std::string::npos);
    const std::pair<const char*, std::string> cases[] = {
        {"http://127.0.0.1:8123/tickertext/ticker.txt", "http://127.0.0.1:8123/tickertext/ticker.txt"},
        {"https://news.example.org/t.txt", "https://news.example.org/t.txt"},
        {"file:///c:/users/me/secret.txt", defaultAddress},
        {"http://host", defaultAddress},
        {"https://host/a b", defaultAddress},
        {"ftp://host/t.txt", defaultAddress},
    };
    for (const auto& [value, expected] : cases) {
        TempDir dir;
        std::ofstream(dir.File("Tarnlo.ini")) << "[LINKS]\nTickerAddress=" << value << "\n";
        EXPECT_EQ(LoadLinks(dir.File("BridgeVesper.exe")).TickerAddress, expected) << value;
    }
}

}  // namespace
