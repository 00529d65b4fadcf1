#pragma once
// Addresses on the update server: packages, version files, server lists and web pages, built
// from a base address (settings "url.cdn" and "url.testCdn"), the build's platform folder and
// the package version. Also opens web addresses for the player.

#include <string>
#include <string_view>

namespace Veyrun {

class UrlTool {
 public:
  // Base addresses, "http://" or "https://" and ending in "/". A malformed setting is logged
  // and the built-in default used; a missing final "/" is added.
  static std::string testCdnUrl();
  static std::string cdnUrl();

  // testCdnUrl while GameMain.testDownloadServer is set, else cdnUrl.
  static std::string GetCDNUrl();
  // GetCDNUrl() + the folder of GameMain.platId.
  static std::string GetPackageUrl();
  // GetPackageUrl() + GameMain.packageVersion + "/".
  static std::string GetUpdateUrl();
  // Root of the asset-bundle packages.
  static std::string GetBundleUrl();
  static std::string GetAgreementRuleUrl();
  static std::string GetPrivateRuleUrl();
  static std::string GetSDKListUrl();
  // The blocked-word list.
  static std::string GetPbzURL();
  // The text file naming the login server's base address.
  static std::string GetLoginUrlConfig();
  static std::string GetServerUrlConfigURL();
  // The server list; "" stands for the platform's default file. A name that is not a plain
  // file name is logged and the default file used.
  static std::string GetServerUrl(std::string_view fileName);

  // Opens a web address: through the native layer on iPhone, the system's browser elsewhere.
  // Only "http://" and "https://" addresses are opened; anything else is logged and dropped.
  static void OpenURL(std::string_view url);
};

}  // namespace Veyrun
