/*
 * Checks link values from the settings file's LINKS section against narrow patterns before use:
 * host names with an optional port, paths starting with '/', e-mail addresses, and http or https
 * addresses. Each link keeps its default when the value read fails its check, and WebAddress
 * applies the same checks when it builds an address.
 */
#include "config/Links.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "config/Config.h"

namespace {

bool IsHost(const std::string& host) {
    const std::size_t colon = host.find(':');
    const std::string name = host.substr(0, colon);
    // Without a colon the port is taken as "1" so the digit check passes, while "host:" leaves the
    // port empty and fails.
    const std::string port = colon == std::string::npos ? "1" : host.substr(colon + 1);
    const auto nameChar = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; };
    const auto digit = [](unsigned char c) { return std::isdigit(c) != 0; };
    return !name.empty() && name.front() != '-' && std::all_of(name.begin(), name.end(), nameChar) && !port.empty() &&
           port.size() <= 5 && std::all_of(port.begin(), port.end(), digit);
}

// Printable, and nothing a shell or a quoted command line treats specially.
bool IsPlainUrlPart(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) {
        // Only bytes 0x21 to 0x7E pass, so blanks, controls and NUL are refused; an empty string
        // passes.
        return c > ' ' && c < 0x7F && !std::strchr("\"<>\\^`{|}", c);
    });
}

void ReadLink(const CConfig& config, const char* key, std::string& value, bool (*valid)(const std::string&)) {
    const std::string read = config.ReadText("LINKS", key, value);
    // A missing key reads back as the current value, so the value is unchanged either way.
    if (valid(read)) value = read;
}

bool IsPath(const std::string& path) { return !path.empty() && path.front() == '/' && IsPlainUrlPart(path); }

bool IsEmail(const std::string& email) {
    const std::size_t at = email.find('@');
    // Only the first '@' splits the address; any second one falls in the host part and fails
    // IsHost.
    return at != std::string::npos && at > 0 && IsPlainUrlPart(email) && IsHost(email.substr(at + 1));
}

// "https://host/path" or "http://host/path", nothing else.
bool IsWebAddress(const std::string& address) {
    for (const char* scheme : {"https://", "http://"}) {
        const std::string prefix = scheme;
        if (address.rfind(prefix, 0) != 0) continue;
        const std::size_t slash = address.find('/', prefix.size());
        return slash != std::string::npos && IsHost(address.substr(prefix.size(), slash - prefix.size())) &&
               IsPath(address.substr(slash));
    }
    return false;
}

}  // namespace

LinkValues LoadLinks(const std::string& modulePath) {
    const CConfig config(modulePath);
    LinkValues links;
    ReadLink(config, "PogoHost", links.PogoHost, IsHost);
    ReadLink(config, "MakerHost", links.MakerHost, IsHost);
    ReadLink(config, "SupportEmail", links.SupportEmail, IsEmail);
    ReadLink(config, "ForumPath", links.ForumPath, IsPath);
    ReadLink(config, "FeaturePath", links.FeaturePath, IsPath);
    ReadLink(config, "TickerAddress", links.TickerAddress, IsWebAddress);
    return links;
}

std::string WebAddress(const std::string& host, const std::string& path, const std::string& query) {
    if (!IsHost(host) || !IsPath(path) || !IsPlainUrlPart(query)) return "";
    // An empty query adds no '?'.
    return "http://" + host + path + (query.empty() ? "" : "?" + query);
}
