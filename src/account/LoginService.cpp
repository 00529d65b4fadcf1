/*
 * Supplies the login server's base address, the request signatures and the small helpers that
 * requests and replies share. The address is read from the setting on first use and cached in
 * loginUrl_; TakeLoginUrl may replace it and Reset drops it. WhyNotBase judges both the setting
 * and the replacement, returning a reason, or an empty text for acceptance. Url builds a request
 * on that address and calls Sign when the row is signed. Time and keys come from the data pool, or
 * from the device clock and the settings while no pool exists.
 */
#include "account/LoginService.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/Settings.h"
#include "core/DataPool.h"
#include "core/Sha1.h"
#include "platform/engine/Debug.h"
#include "platform/engine/time/WallClock.h"
#include "platform/net/WebRequest.h"

namespace Veyrun {
namespace {

constexpr std::string_view kUrlSetting = "login.url";
constexpr std::string_view kTestUrlSetting = "login.testUrl";

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

std::string_view Trim(std::string_view text) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

std::string_view BuiltInDefault(std::string_view key) {
  for (const auto& known : Settings::KnownSettings())
    if (known.key == key) return known.defaultValue;
  return {};
}

// A base address from a setting; the built-in one when the setting is not a base address.
std::string ConfiguredBase(std::string_view key) {
  std::string value = Settings::Current().Get(key);
  if (!value.empty() && value.back() == '/') value.pop_back();
  if (std::string why = LoginService::WhyNotBase(value); !why.empty()) {
    Engine::Debug::LogError("LoginService: setting " + std::string(key) + " is not a login-server address (" + why +
                            "); using the built-in one");
    value = std::string(BuiltInDefault(key));
  }
  return value;
}

}  // namespace

LoginService& LoginService::Instance() {
  static LoginService service;
  return service;
}

// The first result is kept, so a later change of the setting shows only after Reset; the test
// address below is read anew on each call.
std::string LoginService::GetLoginUrl() {
  VEYRUN_HOTFIX(&LoginService::GetLoginUrl, this);
  if (loginUrl_.empty()) loginUrl_ = ConfiguredBase(kUrlSetting);
  return loginUrl_;
}

std::string LoginService::GetTestLoginUrl() {
  VEYRUN_HOTFIX(&LoginService::GetTestLoginUrl, this);
  return ConfiguredBase(kTestUrlSetting);
}

std::string LoginService::GetLoginKey(int64_t keyTime) {
  VEYRUN_HOTFIX(&LoginService::GetLoginKey, this, keyTime);
  std::string digest = DataPool::instance
                           ? DataPool::instance->GetKey(keyTime)
                           : Sha1UpperHex(Settings::Current().Get("net.keyCode") + std::to_string(keyTime));
  // Skips the first character and keeps six: "0123456789" gives "123456". A digest under seven
  // characters gives an empty sign, since substr would throw on an empty one and cut the others
  // short.
  return digest.size() >= 7 ? digest.substr(1, 6) : std::string();
}

LoginSignature LoginService::GetSignature() {
  VEYRUN_HOTFIX(&LoginService::GetSignature, this);
  // Before the entry object exists the device clock stands in for the server's.
  int64_t nowMs = DataPool::instance ? DataPool::instance->GetServerTime() : Engine::WallClock::NowUnixMs();
  LoginSignature signature;
  // Integer division drops the milliseconds: 1700000000999 becomes 1700000000. The sign below must
  // cover this same number, as the two are sent together.
  signature.keyTime = nowMs / 1000;
  signature.sign = GetLoginKey(signature.keyTime);
  return signature;
}

std::string LoginService::GetLoginKeyString() {
  VEYRUN_HOTFIX(&LoginService::GetLoginKeyString, this);
  LoginSignature signature = GetSignature();
  return "&sign=" + signature.sign + "&keyTime=" + std::to_string(signature.keyTime);
}

std::string LoginService::Url(const LoginRequest& request, std::initializer_list<std::string_view> values) {
  VEYRUN_HOTFIX(&LoginService::Url, this, request, values);
  if (!request.Signed()) return LoginUrl::Make(GetLoginUrl(), request, values);
  // The signed "codedata" value is the one in its key's place among the values.
  std::string_view codedata;
  // Walks keys and values in step, passing over the two signature keys, which have no value here.
  // For kPhoneCodeUse with the values "555", "2" and "abc", keyTime is passed over and codedata
  // receives "abc".
  const std::string_view* value = values.begin();
  for (std::string_view key : request.keys) {
    if (key == "sign" || key == "keyTime") continue;
    // Too few values end the search here instead of reading past the list; Make then refuses the
    // request by its count.
    if (value == values.end()) break;
    if (key == "codedata") codedata = *value;
    ++value;
  }
  LoginSignature signature = Sign(request.signing, codedata);
  return LoginUrl::Make(GetLoginUrl(), request, values, &signature);
}

// The first failed check gives the reason. Schemes match in lower case only, and a host is either
// ASCII letters, digits, '-', '.' and '_', or an IPv6 literal in brackets.
std::string LoginService::WhyNotBase(std::string_view url) {
  VEYRUN_HOTFIX(&LoginService::WhyNotBase, url);
  std::string_view rest;
  if (StartsWith(url, "http://")) {
    rest = url.substr(7);
  } else if (StartsWith(url, "https://")) {
    rest = url.substr(8);
  } else {
    return "not http:// or https://";
  }
  std::string_view host = rest;
  std::string_view port;
  if (StartsWith(rest, "[")) {  // an IPv6 literal
    size_t close = rest.find(']');
    if (close == std::string_view::npos) return "an unclosed IPv6 address";
    // An IPv6 host holds colons itself, so the port is looked for after the bracket: "[::1]:80"
    // gives "::1" and "80".
    host = rest.substr(1, close - 1);
    std::string_view after = rest.substr(close + 1);
    if (!after.empty() && after.front() != ':') return "something after the host that is not a port";
    if (!after.empty()) port = after.substr(1);
    if (host.empty()) return "no host";
    for (char c : host)
      if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == ':' || c == '.'))
        return "a malformed IPv6 address";
  } else {
    size_t colon = rest.find(':');
    if (colon != std::string_view::npos) {
      host = rest.substr(0, colon);
      port = rest.substr(colon + 1);
      if (port.empty()) return "an empty port";
    }
    if (host.empty()) return "no host";
    for (char c : host) {
      if (c == '/' || c == '?' || c == '#') return "a path or query after the host";
      if (c == '@') return "a user part";
      if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '.' ||
            c == '_'))
        return "a character that no host name holds";
    }
  }
  if (rest.size() > 255) return "longer than a host and port";
  int64_t value = 0;
  for (char c : port) {
    if (c == '/' || c == '?' || c == '#') return "a path or query after the port";
    if (c < '0' || c > '9') return "a port that is not a number";
    // The limit is tested after each digit, so `value` cannot overflow however long the port is:
    // "99999999999" stops at 99999.
    value = value * 10 + (c - '0');
    if (value > 65535) return "a port above 65535";
  }
  if (!port.empty() && value == 0) return "port 0";
  return {};
}

std::chrono::seconds LoginService::Timeout() {
  return std::chrono::seconds(Settings::Current().GetInt("login.timeoutSeconds", 15));
}

bool LoginService::TakeLoginUrl(std::string_view text) {
  VEYRUN_HOTFIX(&LoginService::TakeLoginUrl, this, text);
  std::string address(Trim(text));
  if (!address.empty() && address.back() == '/') address.pop_back();
  if (std::string why = WhyNotBase(address); !why.empty()) {
    Engine::Debug::LogError("LoginService: the login-address file is not a login-server address (" + why +
                            "); keeping " + GetLoginUrl());
    return false;
  }
  // Compared with the address in use, not with the setting, so once an https address has been
  // taken a later http one is refused too.
  const std::string current = GetLoginUrl();
  if (StartsWith(current, "https://") && StartsWith(address, "http://")) {
    Engine::Debug::LogError("LoginService: the login-address file names plain http in place of https; keeping " +
                            current);
    return false;
  }
  loginUrl_ = std::move(address);
  Engine::Debug::Log("loginUrl:" + loginUrl_);
  return true;
}

void LoginService::Reset() {
  VEYRUN_HOTFIX(&LoginService::Reset, this);
  loginUrl_.clear();
}

std::unique_ptr<Net::WebRequest> LoginService::StartGet(std::string url, std::size_t maxBytes) {
  VEYRUN_HOTFIX(&LoginService::StartGet, url, maxBytes);
  Net::WebRequest::Options options;
  options.timeout = std::chrono::duration_cast<std::chrono::milliseconds>(Timeout());
  options.caFile = Settings::Current().Get("net.caFile");
  options.maxBytes = maxBytes;
  return Net::WebRequest::Get(std::move(url), options);
}

std::string LoginService::TextOf(const Json& reply, std::string_view key) {
  VEYRUN_HOTFIX(&LoginService::TextOf, reply, key);
  // find gives end() for a reply that is not an object, so an array or null reply reads as an
  // absent key.
  auto it = reply.find(key);
  return it != reply.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::optional<int64_t> LoginService::IntegerOf(const Json& reply, std::string_view key) {
  VEYRUN_HOTFIX(&LoginService::IntegerOf, reply, key);
  auto it = reply.find(key);
  if (it == reply.end() || !it->is_number_integer()) return std::nullopt;
  return it->get<int64_t>();
}

// GetSignature supplies the time stamp; the sign it made is replaced in either branch below.
LoginSignature LoginService::Sign(const LoginSigning& signing, std::string_view codedata) {
  VEYRUN_HOTFIX(&LoginService::Sign, this, signing, codedata);
  LoginSignature signature = GetSignature();
  // Rounding comes before signing, because a sign over the time must cover the stamp that is sent.
  if (signing.time == LoginSigning::Time::RoundedSeconds) signature.keyTime = RoundedSeconds(signature.keyTime);
  if (signing.key == LoginSigning::Key::Current && !signing.signsCodedata) {
    signature.sign = GetLoginKey(signature.keyTime);
  } else {
    // When codedata is signed, the stamp is still returned for sending but does not enter the
    // digest.
    const std::string text = signing.signsCodedata ? std::string(codedata) : std::to_string(signature.keyTime);
    DataPool* pool = DataPool::instance;
    const std::string builtIn = pool ? pool->defaultKey : Settings::Current().Get("net.keyCode");
    // The pool's current key can differ from its defaultKey; without a pool both choices come down
    // to the "net.keyCode" setting.
    const std::string key = signing.key == LoginSigning::Key::BuiltIn ? builtIn : pool ? pool->key : builtIn;
    const std::string digest = pool ? pool->GetKey(key, text) : Sha1UpperHex(key + text);
    signature.sign = digest.size() >= 7 ? digest.substr(1, 6) : std::string();
  }
  if (signing.lowerCase)
    for (char& c : signature.sign) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return signature;
}

// A float holds 24 significant bits, so between 2^30 and 2^31 the result is a multiple of 128:
// 1700000050 gives 1700000000 and 1700000065 gives 1700000128. Near the top, 2147483600 rounds up
// to 2^31 and is held at INT32_MAX.
int64_t LoginService::RoundedSeconds(int64_t seconds) {
  VEYRUN_HOTFIX(&LoginService::RoundedSeconds, seconds);
  const float rounded = static_cast<float>(seconds);
  // Beyond a 32-bit integer the conversion back would be undefined: it saturates.
  if (!(rounded < 2147483648.0f)) return INT32_MAX;
  if (!(rounded >= -2147483648.0f)) return INT32_MIN;
  return static_cast<int32_t>(rounded);
}

std::string LoginService::ErrorForPlayer(std::string_view error) {
  VEYRUN_HOTFIX(&LoginService::ErrorForPlayer, error);
  std::string text;
  size_t at = 0;
  while (at < error.size()) {
    // npos is the largest size_t, so min picks the nearer scheme and gives npos only when neither
    // is found.
    const size_t scheme = std::min(error.find("http://", at), error.find("https://", at));
    if (scheme == std::string_view::npos) {
      text += error.substr(at);
      break;
    }
    // An address runs to the next space or closing bracket; the brackets around it go with it.
    size_t end = error.find_first_of(" )", scheme);
    if (end == std::string_view::npos) end = error.size();
    std::string_view before = error.substr(at, scheme - at);
    if (!before.empty() && before.back() == '(' && end < error.size() && error[end] == ')') {
      before.remove_suffix(1);
      ++end;
    }
    while (!before.empty() && (before.back() == ' ' || before.back() == ':')) before.remove_suffix(1);
    text += before;
    at = end;
  }
  return text;
}

}  // namespace Veyrun
