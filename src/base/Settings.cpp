#include "base/Settings.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

const Settings::Known* FindKnown(std::string_view key) {
  for (const auto& k : Settings::KnownSettings())
    if (k.key == key) return &k;
  return nullptr;
}

}  // namespace

const std::vector<Settings::Known>& Settings::KnownSettings() {
  // The defaults a build ships with; a settings file overrides them on a given machine.
  static const std::vector<Known> known = {
      {"net.keyCode", "Vy7rUn2kQ9mXc4Lp8sTd3fWb6hJe1", true,
       "built-in key code that signs requests until the server sends its own"},
      {"login.password", "123456", true, "fixed password of the login request and the test login"},
      {"net.logicScheme", "ws", false, "scheme of a logic-server address given without one: ws or wss"},
      {"net.maxMessageBytes", "16777216", false, "largest server message accepted"},
      {"net.caFile", "", false, "PEM file of certificate authorities trusted besides the system's (wss, https)"},
      {"url.cdn", "http://127.0.0.1:8080/", false, "base address of the update server"},
      {"url.testCdn", "http://127.0.0.1:8081/", false, "base address of the test update server"},
      {"assets.publicKey", "", false, "Ed25519 public key (hex) that signs asset-package manifests"},
      {"assets.shippedRoot", "Packages", false,
       "folder of the asset packages shipped with the application (read only)"},
      {"assets.cacheRoot", "PackageCache", false, "folder where downloaded asset-package files and manifests are kept"},
      {"assets.timeoutSeconds", "60", false, "time-out of asset-package version, manifest and file requests"},
      {"tables.ipDatabase", "IpRegions.txt", false, "IP-region database shipped with the application"},
      {"tables.maxWordListBytes", "1048576", false, "largest downloaded blocked-word text accepted"},
      {"tables.maxServerFileBytes", "1048576", false,
       "largest downloaded server-address, server-list or forced-update file accepted"},
      {"prefs.path", "veyrun-prefs.sqlite", false, "file of the player preferences"},
      {"service.contact", "", false, "customer-service contact shown in payment notices"},
  };
  return known;
}

Settings& Settings::Current() {
  static Settings settings;
  return settings;
}

bool Settings::LoadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Engine::Debug::LogError("settings: cannot read " + path);
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  LoadText(text.str(), path);
  return true;
}

void Settings::LoadText(std::string_view text, std::string_view source) {
  int lineNo = 0;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++lineNo;
    size_t hash = line.find('#');
    if (hash != std::string_view::npos) line = line.substr(0, hash);
    line = Trim(line);
    if (line.empty()) continue;
    size_t eq = line.find('=');
    std::string_view key = eq == std::string_view::npos ? std::string_view() : Trim(line.substr(0, eq));
    if (key.empty()) {
      Engine::Debug::LogError("settings: " + std::string(source) + " line " + std::to_string(lineNo) +
                              ": expected key = value");
      continue;
    }
    if (!FindKnown(key))
      Engine::Debug::LogWarning("settings: " + std::string(source) + " line " + std::to_string(lineNo) +
                                ": unknown key " + std::string(key));
    Set(key, Trim(line.substr(eq + 1)));
  }
}

std::string Settings::Get(std::string_view key) const {
  auto it = values_.find(key);
  if (it != values_.end()) return it->second;
  const Known* k = FindKnown(key);
  return k ? std::string(k->defaultValue) : std::string();
}

int64_t Settings::GetInt(std::string_view key, int64_t fallback) const {
  std::string v = Get(key);
  int64_t out = 0;
  auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
  if (ec != std::errc() || ptr != v.data() + v.size()) return fallback;
  return out;
}

bool Settings::GetBool(std::string_view key, bool fallback) const {
  std::string v = Get(key);
  if (v == "true" || v == "1" || v == "on") return true;
  if (v == "false" || v == "0" || v == "off") return false;
  return fallback;
}

void Settings::Set(std::string_view key, std::string_view value) { values_[std::string(key)] = std::string(value); }

void Settings::Reset() { values_.clear(); }

bool Settings::IsSecret(std::string_view key) {
  const Known* k = FindKnown(key);
  return k && k->secret;
}

std::string Settings::Describe() const {
  std::string out;
  for (const auto& k : KnownSettings()) {
    out += std::string(k.key) + " = " + (k.secret ? std::string(kHiddenText) : Get(k.key)) + "\n";
  }
  return out;
}

}  // namespace Veyrun
