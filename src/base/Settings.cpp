/*
 * Holds the program's settings as text. A built-in table gives each known key its default, a
 * secrecy flag and, for some, a range or an accepted form; values_ holds only what a file or a Set
 * call has put over it. LoadFile checks a file as a whole and LoadText splits it into lines, and
 * both these pairs and direct Set calls pass through Take, which checks before it stores. Get
 * falls back to the table, and the typed reads parse what Get returns at every call.
 */
#include "base/Settings.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "base/NumberParse.h"
#include "base/OutsideText.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

// A carriage return counts as blank because lines are split at "\n" alone, which leaves one at the
// end of each line of a CRLF file.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Null means the key is not in the table. Callers accept that: such a key has no rules, is not
// secret, and can still hold a value.
const Settings::Known* FindKnown(std::string_view key) {
  for (const auto& k : Settings::KnownSettings())
    if (k.key == key) return &k;
  return nullptr;
}

// How a value may appear in the log.
std::string Shown(const Settings::Known* known, std::string_view value) {
  return known && known->secret ? std::string(kHiddenText) : EscapeForLog(value);
}

// Why `text` is not a settings text, or "" when it is one.
std::string NotText(std::string_view text) {
  // This runs over the whole text first, so invalid UTF-8 is what gets reported even when a
  // control character stands before it.
  if (size_t bad = FirstInvalidUtf8(text); bad != std::string_view::npos)
    return "invalid UTF-8 at byte " + std::to_string(bad);
  for (size_t i = 0; i < text.size(); ++i) {
    auto c = static_cast<unsigned char>(text[i]);
    // A single NUL, common in binary files, is enough to refuse the text. Bytes from 80 up have
    // already passed the UTF-8 check.
    if ((c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F)
      return "control character at byte " + std::to_string(i);
  }
  return {};
}

// Left in place, the mark would become part of the first line: a "#" there would no longer open a
// comment, and a key would match nothing in the table.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Why the number `value` is not one of the setting's range, or "".
std::string WhyNotInRange(const Settings::Known& known, std::string_view value) {
  // Needs known.range to be set; WhyNot calls this only then. The number serves the check alone:
  // the text is what gets stored, so "+15" is accepted, kept as typed and parsed again by GetInt.
  int64_t number = 0;
  std::string reason;
  // The reason quotes the value.
  if (!NumberParse::Int64(value, number, &reason)) return known.secret ? "not a whole number" : EscapeForLog(reason);
  // Both ends belong to the range: with 1..600, the values 1 and 600 pass while 0 and 601 are
  // refused.
  if (number < known.range->min || number > known.range->max)
    return Shown(&known, value) + " is outside " + std::to_string(known.range->min) + ".." +
           std::to_string(known.range->max);
  return {};
}

// Why `path` names no file that can be read, or "".
std::string WhyNotReadable(std::string_view path) {
  std::error_code ec;
  const std::filesystem::path file{std::string(path)};
  // The error_code forms return false on a failed lookup instead of throwing, so a bad path ends
  // as a reason text and not as an exception.
  if (!std::filesystem::exists(file, ec)) return "no such file";
  // Tested before the open, since on some systems a stream opens on a directory without complaint.
  if (!std::filesystem::is_regular_file(file, ec)) return "not a regular file";
  // The temporary stream only tries the open and closes again at once. LoadFile opens the file
  // anew and checks once more, as the file can change in between.
  if (!std::ifstream(file, std::ios::binary)) return "cannot be read";
  return {};
}

// Why `value` is not one the setting accepts, or "".
std::string WhyNot(const Settings::Known& known, std::string_view value) {
  // A range settles the matter: the length and form checks below do not run for such a setting.
  if (known.range) return WhyNotInRange(known, value);
  // Counts bytes, not characters; a key of exactly kMaxKeyBytes passes. The message gives the
  // length only, so the secret stays out of it.
  if (known.secret && value.size() > Settings::kMaxKeyBytes)
    return "a value of " + std::to_string(value.size()) + " bytes is longer than the " +
           std::to_string(Settings::kMaxKeyBytes) + " a key may have";
  switch (known.accepts) {
    // Nothing is checked here, so a true-or-false setting can hold "maybe"; GetBool then answers
    // with its fallback.
    case Settings::Accepts::AnyText: break;
    case Settings::Accepts::WebSocketScheme:
      if (value != "ws" && value != "wss") return "\"" + Shown(&known, value) + "\" is neither ws nor wss";
      break;
    case Settings::Accepts::ReadableFile:
      // Empty means that no file is named, as in the default of net.caFile. Any other path must be
      // readable at the moment it is set.
      if (value.empty()) break;
      if (std::string why = WhyNotReadable(value); !why.empty()) return "\"" + Shown(&known, value) + "\": " + why;
      break;
  }
  return {};
}

}  // namespace

// An entry is key, default, secret flag and description, then an optional range and accepted form;
// std::nullopt holds the range's place when only the form is given. Defaults do not pass through
// WhyNot, so a ranged entry needs a default inside its own range, which GetInt relies on. Where
// VEYRUN_DEV_TOOLS is off, the keys inside that block count as unknown: a file naming them gets a
// warning, and the values are stored without checks.
const std::vector<Settings::Known>& Settings::KnownSettings() {
  // The defaults a build ships with; a settings file overrides them on a given machine.
  static const std::vector<Known> known = {
      {"net.keyCode", "Vy7rUn2kQ9mXc4Lp8sTd3fWb6hJe1", true,
       "built-in key code that signs requests until the server sends its own"},
      {"login.password", "123456", true, "fixed password of the login request and the test login"},
      {"net.logicScheme", "ws", false, "scheme of a logic-server address given without one: ws or wss", std::nullopt,
       Accepts::WebSocketScheme},
      {"net.maxMessageBytes", "16777216", false, "largest server message accepted", Range{1024, 1 << 30}},
      {"net.pingSeconds", "15", false, "seconds without anything from the logic server before a ping goes out",
       Range{1, 3600}},
      {"net.pongTimeoutSeconds", "10", false,
       "seconds after a ping without any answer before the logic-server connection counts as lost", Range{1, 600}},
      {"battle.requestTimeoutSeconds", "20", false,
       "seconds the formation screen waits for the record of a battle it asked the server for before it can close again",
       Range{1, 600}},
      {"battle.resultNoticeTimeoutSeconds", "20", false,
       "seconds the victory panel waits after its show for the server's reward notice before it can be closed without it",
       Range{1, 600}},
      {"hero.rankConfirmTimeoutSeconds", "15", false,
       "seconds a hero growth confirm screen (rank, equipment grade, artifact, deification) waits for the answer to its request before it can be closed again",
       Range{1, 600}},
      {"collections.hymnConfirmTimeoutSeconds", "10", false,
       "seconds a hymn advance confirm waits for the answer to its purchase before it can be closed again",
       Range{1, 600}},
      {"exploration.taskFinishWaitSeconds", "15", false,
       "seconds the NPC task card waits for the server to confirm a finished task before the player can close it",
       Range{1, 600}},
      {"exploration.mapLoadWaitSeconds", "30", false,
       "seconds of real time the exploration world waits for a map's text and its walk grid before it gives the load up",
       Range{1, 600}},
      {"net.caFile", "", false, "PEM file of certificate authorities trusted besides the system's (wss, https)",
       std::nullopt, Accepts::ReadableFile},
      {"net.tcpTls", "false", false, "run the binary TCP transport inside TLS (verified): true or false"},
      {"net.tcpServerName", "", false,
       "name the TCP transport's TLS certificate must carry; empty checks the numeric address dialled"},
      {"url.cdn", "http://127.0.0.1:8080/", false, "base address of the update server"},
      {"url.testCdn", "http://127.0.0.1:8081/", false, "base address of the test update server"},
      {"assets.publicKey", "", false, "Ed25519 public key (hex) that signs asset-package manifests"},
      {"assets.shippedRoot", "Packages", false,
       "folder of the asset packages shipped with the application (read only)"},
      {"assets.cacheRoot", "PackageCache", false, "folder where downloaded asset-package files and manifests are kept"},
      {"assets.timeoutSeconds", "60", false, "time-out of asset-package version, manifest and file requests",
       Range{1, 3600}},
      {"tables.ipDatabase", "IpRegions.txt", false, "IP-region database shipped with the application"},
      {"tables.maxWordListBytes", "1048576", false, "largest downloaded blocked-word text accepted",
       Range{1, 64 << 20}},
      {"tables.maxServerFileBytes", "1048576", false,
       "largest downloaded server-address, server-list or forced-update file accepted", Range{1, 64 << 20}},
      {"prefs.path", "veyrun-prefs.sqlite", false, "file of the player preferences"},
      {"lua.timeLimitMs", "1000", false, "wall time one call into the scripts may take before it is stopped",
       Range{1, 600000}},
      {"lua.memoryLimitMiB", "256", false, "memory the script environment may hold, in MiB", Range{1, 4096}},
      {"service.contact", "", false, "customer-service contact shown in payment notices"},
      {"login.url", "http://127.0.0.1:8090", false,
       "base address of the login server (scheme, host and port, no final \"/\"), until the update server names one"},
      {"login.testUrl", "http://127.0.0.1:8091", false, "base address of the test login server"},
      {"login.timeoutSeconds", "15", false, "time-out of every login-server and maintenance-file request",
       Range{1, 600}},
      {"service.qq", "", false, "customer-service QQ number shown to a banned account"},
      {"service.chatUrl", "", false, "customer-service web chat address of the settings screen (http or https)"},
      {"quick.productCode", "58270394617205839146072958316027", true,
       "product code the channel-aggregation SDK vendor issued for the game"},
      {"quick.userCheckUrl", "", false, "the channel SDK vendor's user-check address (http or https)"},
      {"quick.payCallbackUrl", "", false, "where the payment server hears of channel payments"},
      {"pay.notifyBase", "http://{ip}:{payport}", false,
       "base of the store, WeChat and Alipay notify address: http:// or https://, {ip} and {payport} the chosen "
       "server's"},
      {"quick.activityClass", "", false, "class of the Android main activity that holds the channel SDK's helper"},
      {"tap.clientId", "k7w2pq9rtvbe5mhs41", false, "the game's client id on the games platform"},
      {"tap.clientToken", "Hq7TzW2pLm9XcV4bNr6KsY8dFg3JeA5uQiO1tBvZ", true,
       "the game's client token on the games platform"},
      {"tap.openApiUrl", "", false, "base address of the games platform's open API (https)"},
#if VEYRUN_DEV_TOOLS
      {"tap.testLogin", "false", false, "developer builds: log in with the test access token, true or false"},
      {"tap.testKeyId", "", true, "developer builds: key id (and token) of the games platform's test access token"},
      {"tap.testMacKey", "Rk3Wm8ZpT1xQv6NcJ9bLs2YhE5dGa7UfK4oPiV0n", true,
       "developer builds: MAC key of the test access token"},
#endif
      {"login.platformPassword", "907135", true,
       "password the login server expects for every QQ, WeChat, games-platform and channel account"},
      {"login.testOpenId", "", true, "QQ and WeChat open id of the test account on the developer build"},
      {"login.fixedUrl", "false", false, "true: keep login.url and never read the update server's loginurl.txt"},
      {"service.filingUrl", "", false, "public filing-information page of the first screen (http or https)"},
      {"service.iosStoreUrl", "", false, "store page of the iOS app, opened by the forced-update prompt"},
      {"store.tapTapUrl", "", false, "the game's page on TapTap, opened by the rating prompt (http or https)"},
      {"store.haoYouKuaiBaoUrl", "", false, "the game's page on 好游快爆, opened by the rating prompt (http or https)"},
      {"store.vivoUrl", "", false, "the game's page in the vivo store, opened by the rating prompt (http or https)"},
      {"store.huaweiUrl", "", false, "the game's AppGallery page, opened by the rating prompt (http or https)"},
      {"store.yingYongBaoUrl", "", false, "the game's page on 应用宝, opened by the rating prompt (http or https)"},
      {"store.jiuYouUrl", "", false, "the game's page on 九游, opened by the rating prompt (http or https)"},
      {"store.xiaoMiUrl", "", false, "the game's page in the 小米 store, opened by the rating prompt (http or https)"},
      {"store.muMuUrl", "", false, "the game's page on MuMu, opened by the rating prompt (http or https)"},
      {"store.bilibiliUrl", "", false, "the game's page on bilibili, opened by the rating prompt (http or https)"},
      {"store.m4399Url", "", false, "the game's page on 4399, opened by the rating prompt (http or https)"},
      {"store.leiDianUrl", "", false, "the game's page on 雷电, opened by the rating prompt (http or https)"},
      {"store.yingYongBaoId", "com.tencent.tmgp.quilo.orlw2ostra", false,
       "application identifier of the 应用宝 build (\"com.tencent.tmgp.\" and a name)"},
      {"ads.timeoutSeconds", "15", false, "time-out of every advertising-attribution request", Range{1, 600}},
      {"ads.callbackHosts", "", false,
       "hosts (comma-separated) a deep callback address from the attribution lookup may name; empty: any "
       "host that is no IP literal"},
      {"ads.enablePay", "true", false, "report credited purchases to the install-attribution SDK: true or false"},
      {"ads.iosAppKey", "", true, "install-attribution SDK app key of the iOS build"},
      {"ads.androidAppKey", "", true, "install-attribution SDK app key of the Android build"},
      {"ads.huaweiUrl", "", false, "activation lookup of the store build (path /jihuo); empty: no lookup"},
      {"ads.huaweiTokenUrl", "", false, "OAuth token endpoint of the store's conversion service"},
      {"ads.huaweiReportUrl", "", false, "conversion report endpoint of the store's conversion service"},
      {"ads.huaweiLogUrl", "", false, "log endpoint that gets copies of register and pay reports; empty: none"},
      {"ads.huaweiAppId", "", false, "the app's id at the store"},
      {"ads.huaweiClientId", "", true, "OAuth client id of the store's conversion service"},
      {"ads.huaweiClientSecret", "", true, "OAuth client secret of the store's conversion service"},
      {"ads.huaweiTestOaid", "", true, "device advertising id the test platform uses for the store build"},
      {"ads.tapUrl", "", false, "activation lookup of the games-platform builds (path /jihuo); empty: no lookup"},
      {"ads.tapTestOaid", "", true, "device advertising id the test platform uses for the games-platform builds"},
      {"standIns.loginServer", "", false,
       "development builds: the login-server program the player starts when no server is named"},
      {"standIns.logicServer", "", false,
       "development builds: the logic-server program the player starts when no server is named"},
      {"tools.quDaoUserId", "10000001", false,
       "development builds: the channel user id of the exploration task tool's stand-in logins"},
  };
  // Built at the first call and constant from then on, so the pointers FindKnown gives into it
  // stay valid.
  return known;
}

// The shared instance, built at the first call. Until something is loaded or set, its reads answer
// from the table's defaults.
Settings& Settings::Current() {
  static Settings settings;
  return settings;
}

// False means the file could not be read or is not text, and the settings are as they were. True
// means only that its lines were gone through: a malformed line or refused value is logged and
// skipped without changing the result.
bool Settings::LoadFile(const std::string& path) {
  // Escaped once for all the messages below, as a line break in the path would split a log line.
  const std::string shownPath = EscapeForLog(path);
  if (std::string why = WhyNotReadable(path); !why.empty()) {
    Engine::Debug::LogError("settings: cannot read " + shownPath + ": " + why);
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  // Copying from an empty file sets the fail bit of `text`, not of `in`. The check below looks at
  // `in`, so an empty file counts as read and sets nothing.
  if (in) text << in.rdbuf();
  if (!in || in.bad()) {
    Engine::Debug::LogError("settings: cannot read " + shownPath);
    return false;
  }
  std::string content = text.str();
  std::string_view body = content;
  // Byte offsets in NotText's message therefore count from after the mark.
  if (body.starts_with(kByteOrderMark)) body.remove_prefix(kByteOrderMark.size());
  // Comes before the first line is taken, so a bad byte near the end cannot leave the file half
  // loaded.
  if (std::string why = NotText(body); !why.empty()) {
    Engine::Debug::LogError("settings: " + shownPath + " is not a text file (" + why + "); nothing taken from it");
    return false;
  }
  // LoadText puts its source into messages as it stands, hence the escaped path.
  LoadText(body, shownPath);
  return true;
}

// Adds to what is already held and does not reset it. When a key comes twice, in one file or in
// two, the last accepted value wins.
void Settings::LoadText(std::string_view text, std::string_view source) {
  int lineNo = 0;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = Trim(text.substr(0, end));
    // A last line without a line break must empty `text` here: npos + 1 wraps to 0, and substr(0)
    // would give the same text again without end.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Counted before blank lines and comments are skipped, so messages give the line's true place
    // in the file, from 1.
    ++lineNo;
    // A "#" opens a comment only as the first character after blanks; in "a = b # c" the value is
    // "b # c".
    if (line.empty() || line.front() == '#') continue;
    const std::string where = std::string(source) + " line " + std::to_string(lineNo) + ": ";
    // The first "=" splits the line, so a value may hold more of them: "a = b=c" gives key a and
    // value b=c.
    size_t eq = line.find('=');
    std::string_view key = eq == std::string_view::npos ? std::string_view() : Trim(line.substr(0, eq));
    // True both for a line without "=" and for one with nothing before it, so eq is a real
    // position below.
    if (key.empty()) {
      // The line itself stays out of the log: it may hold a secret.
      Engine::Debug::LogError("settings: " + where + "expected key = value");
      continue;
    }
    // Only a warning: the value is stored all the same and Get finds it. After a misspelt key, the
    // setting that was meant keeps its earlier value or default.
    if (!FindKnown(key)) Engine::Debug::LogWarning("settings: " + where + "unknown key " + EscapeForLog(key));
    // Nothing after the "=" gives an empty value, which is not the same as leaving the line out:
    // where the setting accepts it, Get returns "" and no longer the default. A ranged setting
    // refuses it.
    Take(key, Trim(line.substr(eq + 1)), where);
  }
}

// Returns a copy, so the result outlives a later Set or Reset. An empty result may be a stored
// value, an empty default or an unknown key.
std::string Settings::Get(std::string_view key) const {
  auto it = values_.find(key);
  if (it != values_.end()) return it->second;
  const Known* k = FindKnown(key);
  return k ? std::string(k->defaultValue) : std::string();
}

// Asks for a stored value only: a known setting still at its default gives false.
bool Settings::Has(std::string_view key) const { return values_.find(key) != values_.end(); }

// The fallback answers for an unknown key without a value and for text that is no number. It does
// not answer for an unset ranged setting, whose default is read instead.
int64_t Settings::GetInt(std::string_view key, int64_t fallback) const {
  int64_t out = 0;
  if (NumberParse::Int64(Get(key), out)) return out;
  // A numeric setting holds only values of its range, and its default is one.
  return fallback;
}

// The words must match exactly, so "True" gives the fallback. As in GetInt, a table default comes
// before it: with ads.enablePay unset the result is true whatever the fallback.
bool Settings::GetBool(std::string_view key, bool fallback) const {
  std::string v = Get(key);
  if (v == "true" || v == "1" || v == "on") return true;
  if (v == "false" || v == "0" || v == "off") return false;
  return fallback;
}

// Same checks as for a line of a file. With no line to name, messages start at the key, and an
// unknown key is stored without a warning.
bool Settings::Set(std::string_view key, std::string_view value) { return Take(key, value, ""); }

// Checks first and stores after, so a refused value leaves the earlier one, or the default, in
// force. An unknown key has no rules and is stored as it is.
bool Settings::Take(std::string_view key, std::string_view value, std::string_view where) {
  const Known* known = FindKnown(key);
  const std::string reason = known ? WhyNot(*known, value) : std::string();
  if (reason.empty()) {
    values_[std::string(key)] = std::string(value);
    return true;
  }
  // Only a known key can have a reason, so `known` is not null from here on, and the key, being
  // equal to one in the table, needs no escaping.
  const std::string named = std::string(where) + std::string(key) + ": " + reason;
  if (known->range) {
    auto before = values_.find(key);
    Engine::Debug::LogError("settings: " + named + "; " +
                            (before != values_.end() ? "the earlier value " + Shown(known, before->second) + " stays"
                                                     : "the default " + std::string(known->defaultValue) + " is used"));
  } else {
    // A refused number is only logged, but a refusal here (a wrong scheme, an unreadable file, a
    // key that is too long) is also kept in refusals_. A good value taken later for the same key
    // does not remove it; Reset does.
    Engine::Debug::LogError("settings: " + named + "; refused");
    refusals_.push_back(named);
  }
  return false;
}

// Puts every known setting back to its default and forgets values stored under unknown keys.
void Settings::Reset() {
  values_.clear();
  refusals_.clear();
}

// False also for an unknown key, so a caller cannot tell "not secret" from "not known".
bool Settings::IsSecret(std::string_view key) {
  const Known* k = FindKnown(key);
  return k && k->secret;
}

// Lists the table's settings in table order with the values in force now. Values stored under
// unknown keys do not appear, and a secret shows the same placeholder whether it is empty or set.
std::string Settings::Describe() const {
  std::string out;
  for (const auto& k : KnownSettings()) {
    out += std::string(k.key) + " = " + Shown(&k, Get(k.key)) + "\n";
  }
  return out;
}

}  // namespace Veyrun
