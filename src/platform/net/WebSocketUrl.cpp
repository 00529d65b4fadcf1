// Address parsing for the WebSocket client, kept apart from the Beast code so it builds fast.

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>

#include "platform/net/WebSocketClient.h"

namespace Veyrun::Net {
namespace {

// Lets a parse step report and give up in one return statement; a null error just drops the
// reason, and a successful parse never touches it.
std::optional<WebSocketUrl> Fail(std::string* error, std::string_view why) {
  if (error) *error = why;
  return std::nullopt;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // Ranges of different length compare unequal. The casts matter because tolower is undefined for
  // a negative char.
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

// Names and IPv4 literals; anything else (user info, spaces, a stray colon) is not a host.
bool IsHostChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_'; }

bool IsIpv6(const std::string& text) {
  in6_addr address{};
  return inet_pton(AF_INET6, text.c_str(), &address) == 1;
}

// The target ends up in the HTTP request line, so no spaces or control characters; and a
// WebSocket address has no fragment.
bool IsTargetChar(char c) {
  // Unsigned, so bytes from 0x80 up, such as UTF-8, pass instead of comparing as negative.
  auto u = static_cast<unsigned char>(c);
  return u > 0x20 && u != 0x7f && c != '#';
}

}  // namespace

std::optional<WebSocketUrl> WebSocketUrl::Parse(std::string_view url, std::string* error) {
  WebSocketUrl result;
  std::size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos) return Fail(error, "missing scheme");
  std::string_view scheme = url.substr(0, schemeEnd);
  if (EqualsIgnoringCase(scheme, "wss")) {
    result.secure = true;
  } else if (!EqualsIgnoringCase(scheme, "ws")) {
    return Fail(error, "unknown scheme");
  }

  std::string_view rest = url.substr(schemeEnd + 3);
  std::size_t authorityEnd = std::min(rest.find('/'), rest.size());
  std::string_view authority = rest.substr(0, authorityEnd);
  std::string_view target = rest.substr(authorityEnd);

  std::string_view portText;
  if (authority.starts_with('[')) {
    std::size_t close = authority.find(']');
    if (close == std::string_view::npos) return Fail(error, "unclosed bracket in host");
    // The host is kept without brackets: in "[::1]:80" close is 4, so three characters from index
    // 1 give "::1".
    result.host = authority.substr(1, close - 1);
    if (result.host.empty()) return Fail(error, "empty host");
    if (!IsIpv6(result.host)) return Fail(error, "bad IPv6 address");
    std::string_view after = authority.substr(close + 1);
    if (after.empty()) return Fail(error, "missing port");
    if (after.front() != ':') return Fail(error, "bad host");
    portText = after.substr(1);
  } else {
    // Splits at the first colon, so an unbracketed "::1:80" has an empty host and "a:b:80" fails
    // on port text "b:80".
    std::size_t colon = authority.find(':');
    result.host = authority.substr(0, colon);
    if (result.host.empty()) return Fail(error, "empty host");
    if (!std::ranges::all_of(result.host, IsHostChar)) return Fail(error, "bad host");
    if (colon == std::string_view::npos) return Fail(error, "missing port");
    portText = authority.substr(colon + 1);
  }

  // Five digits at most keep the sum below at 99999 or less, so int cannot overflow; leading zeros
  // count, so "00080" is 80 but "000080" is refused.
  if (portText.empty() || portText.size() > 5 ||
      !std::ranges::all_of(portText, [](char c) { return c >= '0' && c <= '9'; })) {
    return Fail(error, "bad port");
  }
  int port = 0;
  for (char c : portText) port = port * 10 + (c - '0');
  if (port < 1 || port > 65535) return Fail(error, "bad port");
  result.port = static_cast<uint16_t>(port);

  // Without a path, the target keeps the value a new WebSocketUrl starts with.
  if (!target.empty()) {
    if (!std::ranges::all_of(target, IsTargetChar)) return Fail(error, "bad path");
    result.target = target;
  }
  return result;
}

std::string WebSocketUrl::ToString() const {
  // In a parsed URL only an IPv6 host can contain a colon, so that alone tells when to restore the
  // brackets Parse stripped.
  bool bracket = host.find(':') != std::string::npos;
  std::string text = secure ? "wss://" : "ws://";
  if (bracket) text += '[';
  text += host;
  if (bracket) text += ']';
  text += ':';
  text += std::to_string(port);
  text += target;
  return text;
}

}  // namespace Veyrun::Net
