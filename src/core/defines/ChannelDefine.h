#pragma once
// Distribution channels of the channel-SDK builds.

#include <string>
#include <string_view>

namespace Veyrun {

class ChannelDefine {
 public:
  static constexpr std::string_view HuaWei = "huawei";
  static constexpr std::string_view JiuYou = "jiuyou";
  static constexpr std::string_view XiaoMi = "xiaomi";
  static constexpr std::string_view YingYongBao = "yingyongbao";
  static constexpr std::string_view BiliBili = "bilibili";
  static constexpr std::string_view _4399 = "4399";
  static constexpr std::string_view OPPO = "oppo";
  static constexpr std::string_view VIVO = "vivo";
  static constexpr std::string_view TapTap = "taptap";
  static constexpr std::string_view HaoYouKuaiBao = "haoyoukuaibao";

  // The channel number of this build: "0" unless platId is 3, where the application
  // identifier decides.
  static std::string GetChannelId();
  // The channel's display name.
  static std::string GetChannelName();
};

}  // namespace Veyrun
