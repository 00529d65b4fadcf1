#pragma once
// The build's platform and distribution, as GameMain.platId holds it.

#include <cstdint>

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
};

}  // namespace Veyrun
