/*
 * Builds addresses by lengthening shorter ones: base address, platform folder, package version,
 * then a file. BaseAddress checks the configured setting and falls back to the built-in default,
 * while CurrentBuild reads the entry object afresh on each call, so a changed flag or platform
 * shows in the next address built. Text from outside is checked before use: settings and links to
 * open by IsWebAddress, server-list names by IsPlainFileName. Apart from OpenURL, the public
 * methods only return strings.
 */
#include "core/UrlTool.h"

#include <cstdint>

#include "base/HotFix.h"
#include "base/OutsideText.h"
#include "base/Settings.h"
#include "core/GameMain.h"
#include "core/LogText.h"
#include "core/defines/PlatDefine.h"
#include "core/services/IMobileMessageTool.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/time/WallClock.h"

namespace Veyrun {
namespace {

// What the addresses read of the entry object; its defaults stand in before it exists.
struct Build {
  bool testDownloadServer = false;
  int32_t platId = PlatDefine::Plat_Android_NONE;
  int32_t packageVersion = 1;
  bool inReview = false;
  std::string applicationId;
};

Build CurrentBuild() {
  Build build;
  if (GameMain* main = GameMain::instance.Get()) {
    build.testDownloadServer = main->testDownloadServer;
    build.platId = main->platId;
    build.packageVersion = main->packageVersion;
    build.inReview = main->inReview;
    build.applicationId = main->applicationId;
  }
  return build;
}

// substr clamps the length, so a text shorter than the prefix compares unequal instead of
// throwing.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

bool IsWebScheme(std::string_view url) { return StartsWith(url, "http://") || StartsWith(url, "https://"); }

// A host after the scheme, and nothing that would end the address early or split it.
bool IsWebAddress(std::string_view url) {
  if (!IsWebScheme(url)) return false;
  // The scheme check above guarantees that "//" is found, so the sum cannot start from npos.
  std::string_view rest = url.substr(url.find("//") + 2);
  if (rest.empty() || rest.front() == '/') return false;
  // Read as unsigned so that UTF-8 bytes from 0x80 up pass; as negative signed chars they would
  // fall below 0x20 and be refused.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f) return false;
  return true;
}

// A key that is not listed gives an empty view, which BaseAddress then returns as an empty
// address.
std::string_view BuiltInDefault(std::string_view key) {
  for (const auto& known : Settings::KnownSettings())
    if (known.key == key) return known.defaultValue;
  return {};
}

std::string BaseAddress(std::string_view key) {
  std::string value = Settings::Current().Get(key);
  // Callers append paths to this value. After a "?" or "#" those paths would become part of the
  // query or fragment and no longer select a file.
  bool valid = IsWebAddress(value) && value.find_first_of("?#") == std::string::npos;
  if (!valid) {
    Engine::Debug::LogError("UrlTool: setting " + std::string(key) + " is not an http(s) base address (\"" +
                            SafeLogText(value) + "\"); using the built-in one");
    value = std::string(BuiltInDefault(key));
  }
  // The emptiness test must come first, as back() on an empty string is undefined. Callers append
  // their paths without a separator and rely on this slash.
  if (!value.empty() && value.back() != '/') {
    Engine::Debug::LogError("UrlTool: setting " + std::string(key) + " lacks its final \"/\"; adding it");
    value += '/';
  }
  return value;
}

// Whole seconds from 1970-01-01 00:00 to the device's local wall-clock time, rounded; it
// only makes each address unique so that no cache answers it.
std::string TimeStamp() {
  // The offset is widened to 64 bits before the multiplication, so the product is not computed in
  // a narrower type.
  int64_t localMs = Engine::WallClock::NowUnixMs() + int64_t{Engine::WallClock::UtcOffsetSeconds()} * 1000;
  int64_t seconds = localMs / 1000;
  int64_t rest = localMs % 1000;
  // C++ division truncates toward zero, so a time before 1970 leaves a negative rest. For -1 ms,
  // seconds 0 and rest -1 become -1 and 999, and rounding then gives 0; 1500 ms gives 2.
  if (rest < 0) {
    rest += 1000;
    --seconds;
  }
  if (rest >= 500) ++seconds;
  return std::to_string(seconds);
}

// A server-list file name from configuration: one path segment, no way out of its folder.
bool IsPlainFileName(std::string_view name) {
  // Refusing a leading dot rules out "." and ".."; the character set below has no slash,
  // backslash, "?" or "%", so the name cannot change the path or start a query.
  if (name.empty() || name.front() == '.') return false;
  for (unsigned char c : name) {
    bool ok =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

std::string UrlTool::testCdnUrl() {
  VEYRUN_HOTFIX(&UrlTool::testCdnUrl);
  return BaseAddress("url.testCdn");
}

std::string UrlTool::cdnUrl() {
  VEYRUN_HOTFIX(&UrlTool::cdnUrl);
  return BaseAddress("url.cdn");
}

std::string UrlTool::GetCDNUrl() {
  VEYRUN_HOTFIX(&UrlTool::GetCDNUrl);
  return CurrentBuild().testDownloadServer ? testCdnUrl() : cdnUrl();
}

std::string UrlTool::GetPackageUrl() {
  VEYRUN_HOTFIX(&UrlTool::GetPackageUrl);
  return GetCDNUrl() + PlatDefine::GetPackageFolder(CurrentBuild().platId);
}

std::string UrlTool::GetUpdateUrl() {
  VEYRUN_HOTFIX(&UrlTool::GetUpdateUrl);
  // The version follows the package address directly; only the slash after it is added here.
  return GetPackageUrl() + std::to_string(CurrentBuild().packageVersion) + "/";
}

std::string UrlTool::GetBundleUrl() {
  VEYRUN_HOTFIX(&UrlTool::GetBundleUrl);
  return GetUpdateUrl() + "VersionBundle/";
}

std::string UrlTool::GetAgreementRuleUrl() {
  VEYRUN_HOTFIX(&UrlTool::GetAgreementRuleUrl);
  return GetCDNUrl() + "Orlen2/privaterule/agreement.html";
}

std::string UrlTool::GetPrivateRuleUrl() {
  VEYRUN_HOTFIX(&UrlTool::GetPrivateRuleUrl);
  // The id stands inside a query value, hence the escaping.
  return GetCDNUrl() + "Orlen2/privaterule/privateRule.html?bundleId=" + EscapeForUrl(CurrentBuild().applicationId);
}

std::string UrlTool::GetSDKListUrl() {
  VEYRUN_HOTFIX(&UrlTool::GetSDKListUrl);
  return GetCDNUrl() + "Orlen2/privaterule/sdklist.html?bundleId=" + EscapeForUrl(CurrentBuild().applicationId);
}

std::string UrlTool::GetPbzURL() {
  VEYRUN_HOTFIX(&UrlTool::GetPbzURL);
  return GetPackageUrl() + "pbz.abc?a=" + TimeStamp();
}

std::string UrlTool::GetLoginUrlConfig() {
  VEYRUN_HOTFIX(&UrlTool::GetLoginUrlConfig);
  return GetCDNUrl() + "Orlen2/loginurl.txt";
}

std::string UrlTool::GetServerUrlConfigURL() {
  VEYRUN_HOTFIX(&UrlTool::GetServerUrlConfigURL);
  return GetUpdateUrl() + "ServerUrlConfig.csv?a=" + TimeStamp();
}

std::string UrlTool::GetServerUrl(std::string_view fileName) {
  VEYRUN_HOTFIX(&UrlTool::GetServerUrl, fileName);
  Build build = CurrentBuild();
  std::string file(fileName);
  // An empty name is the normal way to ask for the default file, so it skips the error log.
  if (!file.empty() && !IsPlainFileName(file)) {
    Engine::Debug::LogError("UrlTool.GetServerUrl: not a plain file name (\"" + EscapeForLog(file) +
                            "\"); using the platform's server list");
    file.clear();
  }
  if (file.empty()) file = "ServerList_" + PlatDefine::GetPlatName(build.platId) + "_0.csv";
  return GetUpdateUrl() + (build.inReview ? "ServerListInReview/" : "ServerList/") + file + "?a=" + TimeStamp();
}

void UrlTool::OpenURL(std::string_view url) {
  VEYRUN_HOTFIX(&UrlTool::OpenURL, url);
  // Unlike a base address, a link may carry a query or fragment. In the log call, a link without
  // "?" makes find return npos, and substr then keeps the whole text.
  if (!IsWebAddress(url)) {
    // The query may carry an account's values, so only what precedes it is logged.
    Engine::Debug::LogError("UrlTool.OpenURL: not an http(s) address, not opened: \"" +
                            EscapeForLog(url.substr(0, url.find('?'))) + "\"");
    return;
  }
  if (Engine::Application::platform() == Engine::RuntimePlatform::IPhone) {
    MobileMessageSeam::Get().SendMessage("OpenUrl", url);
  } else {
    Engine::Application::OpenURL(url);
  }
}

}  // namespace Veyrun
