/*
 * Carries the web requests of the advertising reporters and turns the replies into text or JSON. A
 * request from Get or PostJson goes to Exchange, which waits for it within a routine and hands it
 * to ReplyText; Lookup runs that chain for the device lookup and ends in ReadObject. A failure is
 * logged where it is found and travels on as an empty optional, so a caller only has to stop. The
 * getters at the end read the entry object or the data pool anew at each call and fall back to -1,
 * an empty text or 0.
 */
#include "account/ads/AdsExchange.h"

#include <arpa/inet.h>

#include <cctype>
#include <chrono>

#include <nlohmann/json.hpp>

#include "base/OutsideJson.h"
#include "base/OutsideText.h"
#include "base/Settings.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/LogText.h"
#include "platform/engine/Debug.h"
#include "platform/net/WebRequest.h"

namespace Veyrun::Ads {
namespace {

// Built for each request, so a changed setting applies from the next one on.
Net::WebRequest::Options Options() {
  Net::WebRequest::Options options;
  const Settings& settings = Settings::Current();
  options.timeout = std::chrono::seconds(settings.GetInt("ads.timeoutSeconds", 15));
  options.caFile = settings.Get("net.caFile");
  options.maxBytes = kMaxReplyBytes;
  return options;
}

// A leading bracket marks an IPv6 host as written in an address. inet_pton needs a terminated
// string, which a view does not promise, hence the copy; the 16 bytes fit the larger of the two
// address kinds.
bool IsIpLiteral(std::string_view host) {
  if (!host.empty() && host.front() == '[') return true;
  unsigned char buffer[16];
  const std::string text(host);
  return inet_pton(AF_INET, text.c_str(), buffer) == 1 || inet_pton(AF_INET6, text.c_str(), buffer) == 1;
}

// Compares whole names: the list "a.example, b.example" matches "b.example" but not "x.b.example".
// Spaces around an item are dropped and empty items are skipped.
bool ListedHost(std::string_view host, std::string_view list) {
  while (!list.empty()) {
    const size_t comma = list.find(',');
    std::string_view item = list.substr(0, comma);
    while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
    while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
    if (!item.empty() && item == host) return true;
    // Must come before the prefix is removed: npos + 1 wraps to 0, so nothing would be cut off and
    // the loop would not end.
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return false;
}

}  // namespace

std::unique_ptr<Net::WebRequest> Get(std::string url) { return Net::WebRequest::Get(std::move(url), Options()); }

std::unique_ptr<Net::WebRequest> PostJson(std::string url, std::string body, Net::HttpHeaders headers) {
  return Net::WebRequest::Post(std::move(url), "application/json;charset=utf-8", std::move(body), std::move(headers),
                               Options());
}

std::optional<std::string> ReplyText(const Net::WebRequest& request, std::string_view who, std::string_view what,
                                     bool hideAddress) {
  const std::string& error = request.error();
  // An error that starts with "HTTP status " still yields the body if there is one. A successful
  // reply without a body yields an empty text, which is not the same as none.
  if (error.empty() || (error.starts_with("HTTP status ") && !request.bytes().empty())) return request.bytes();
  Engine::Debug::LogError(std::string(who) + ": " + std::string(what) + " failed" +
                          (hideAddress ? std::string() : ": " + EscapeForLog(error)));
  return std::nullopt;
}

// The routine owns the request, so the bare pointer stays valid across the wait. The two views and
// the reply reference are not copied, so what they refer to must live until the routine ends.
Engine::Routine Exchange(std::unique_ptr<Net::WebRequest> request, std::string_view who, std::string_view what,
                         std::optional<std::string>& reply, bool hideAddress) {
  Net::WebRequest* pending = request.get();
  co_await Engine::WaitUntil{[pending] { return pending->isDone(); }};
  reply = ReplyText(*pending, who, what, hideAddress);
}

Engine::Routine Lookup(std::string url, std::string_view who, std::string_view label, std::optional<Json>& reply) {
  std::optional<std::string> text;
  // The query is appended as it stands, so the address must come without one. The device id is
  // escaped to remain a single value.
  std::unique_ptr<Net::WebRequest> request = Get(url + "?oaid=" + EscapeForUrl(Oaid()));
  co_await Exchange(std::move(request), who, "the lookup", text);
  // The caller's reply is left as it was, so it should be passed in empty.
  if (!text) co_return;
  Engine::Debug::Log(std::string(label) + ForLog(*text, {"DEEP_CALLBACK_URL"}));
  reply = ReadObject(*text, who);
}

std::optional<Json> ReadObject(std::string_view text, std::string_view who) {
  std::string refusal;
  Json reply = ParseOutsideJson(text, &refusal);
  // An array or a bare number is valid JSON but refused too, since callers look up keys in the
  // result.
  if (reply.is_discarded() || !reply.is_object()) {
    Engine::Debug::LogError(std::string(who) + ": the reply is " + RefusalOr(refusal, "not a JSON object") + "; ignored");
    return std::nullopt;
  }
  return reply;
}

std::string ForLog(std::string_view text, std::initializer_list<std::string_view> hidden) {
  Json reply = ParseOutsideJson(text);
  // Without a parsed reply the hidden keys cannot be located, so the whole text is withheld.
  if (reply.is_discarded()) return std::string(kHiddenText);
  if (reply.is_object())
    for (std::string_view key : hidden)
      if (auto it = reply.find(key); it != reply.end()) *it = kHiddenText;
  return SafeLogText(reply.dump(-1, ' ', false, Json::error_handler_t::replace));
}

// The type counts as well as the key: a state of "1" is found, while the number 1 gives none.
std::optional<std::string> TextAt(const Json& object, std::string_view key) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

bool SafeCallbackUrl(std::string_view url) {
  constexpr std::string_view kScheme = "https://";
  // Keeps the index of the scheme comparison in range. That comparison lowers the case of the
  // address only, so kScheme must stay in lower case.
  if (url.size() < kScheme.size()) return false;
  for (size_t i = 0; i < kScheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
  std::string_view authority = url.substr(kScheme.size());
  authority = authority.substr(0, authority.find_first_of("/?#"));
  // Text before an '@' is not the host, so an address with that part is refused instead of being
  // taken apart.
  if (authority.empty() || authority.find('@') != std::string_view::npos) return false;
  std::string_view host = authority;
  // A bracketed host contains colons itself, so it is cut after the closing bracket. Any other
  // host ends at the first colon: "a.example:8443" becomes "a.example".
  if (host.front() == '[') {
    host = host.substr(0, host.find(']') == std::string_view::npos ? host.size() : host.find(']') + 1);
  } else if (size_t colon = host.find(':'); colon != std::string_view::npos) {
    host = host.substr(0, colon);
  }
  // An authority of just ":8443" passes the earlier emptiness check and ends up here without a
  // host.
  if (host.empty()) return false;
  const std::string hosts = Settings::Current().Get("ads.callbackHosts");
  // A list that is set decides alone, so an IP literal listed there is accepted.
  if (!hosts.empty()) return ListedHost(host, hosts);
  return !IsIpLiteral(host);
}

int32_t PlatId() {
  const GameMain* main = GameMain::instance.Get();
  return main ? main->platId : -1;
}

std::string AdTag() {
  const GameMain* main = GameMain::instance.Get();
  return main ? main->adTag : std::string();
}

std::string Oaid() {
  const GameMain* main = GameMain::instance.Get();
  return main ? main->oaid : std::string();
}

std::string LoginName() {
  const GameMain* main = GameMain::instance.Get();
  return main ? main->loginName : std::string();
}

int64_t ServerMs() {
  DataPool* pool = DataPool::instance;
  return pool ? pool->GetServerTime() : 0;
}

}  // namespace Veyrun::Ads
