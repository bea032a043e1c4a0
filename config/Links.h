#pragma once

#include <string>

// The web places the program opens, from the settings file's "LINKS"
// section. The options dialog does not write them, so a user's change stays.
struct LinkValues {
    std::string PogoHost = "www.pogo.com";
    std::string MakerHost = "www.bridgevesper.com";
    std::string SupportEmail = "support@bridgevesper.com";
    std::string ForumPath = "/forum";
    std::string FeaturePath = "/request-a-feature";
    // The news ticker's file; a web address, secure unless a user chose otherwise.
    std::string TickerAddress = "https://www.bridgevesper.com/tickertext/ticker.txt";
};

// Reads the section; a value that would not make a plain web address keeps its default.
LinkValues LoadLinks(const std::string& modulePath);

// "http://host/path?query"; empty unless the host is a plain host name
// (with a port at most) and the path a plain path, so a settings file can
// only ever make the shell open a web page.
std::string WebAddress(const std::string& host, const std::string& path, const std::string& query = "");
