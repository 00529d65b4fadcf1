#pragma once
// The build's platform and distribution, as GameMain.platId holds it.

#include <cstdint>
#include <string>
#include <string_view>

namespace Veyrun {

class PlatDefine {
 public:
  static constexpr int32_t Plat_Test = 0;
  static constexpr int32_t Plat_Android_NONE = 1;
  static constexpr int32_t Plat_IOS_NONE = 2;
  static constexpr int32_t Plat_Android = 3;
  static constexpr int32_t Plat_WeiXinXiaoYouXi = 4;
  static constexpr int32_t Plat_IOS = 6;

  // Builds that go through the channel SDK (Android channels and the App Store).
  static constexpr bool IsChannelSdk(int32_t platId) { return platId == Plat_Android || platId == Plat_IOS; }

  // The constant's name ("Plat_Android_NONE"); a value without a name gives its decimal digits.
  static std::string GetPlatName(int32_t platId);
  // The platform's folder on the update server; unknown values use the Android one.
  static std::string GetPackageFolder(int32_t platId);
};

}  // namespace Veyrun
