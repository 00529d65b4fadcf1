/*
 * Derives the channel number and the display name from two separate tables, using the platform
 * held by GameMain. GetChannelId searches by application identifier, while GetChannelName searches
 * by GameMain's channelId in a table keyed by words such as "huawei", so the number returned by
 * the first does not serve as a key for the second. Both read their inputs afresh on a call and
 * cache nothing.
 */
#include "core/defines/ChannelDefine.h"

#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/defines/PlatDefine.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace Veyrun {
namespace {

struct Row {
  std::string_view key;
  std::string_view value;
};

constexpr Row kChannelByIdentifier[] = {
    {"com.orlw2.kqtb.nearme.gamecenter", "23"},
    {"com.orlw2.kqtb.vivo", "17"},
    {"com.orlw2.kqtb.huawei", "24"},
    {"com.tencent.tmgp.quilo.orlw2ostra", "32"},
    {"com.orlw2.kqtb.aligames", "9"},
    {"com.orlw2.kqtb.mi", "15"},
    {"com.orlw2.kqtb.yofun.mumu", "0"},
    {"com.orlw2.kqtb.bilibili", "114"},
    {"com.orlw2.kqtb.honor", "2376"},
    {"com.orlw2.kqtb.m4399", "27"},
    {"com.orlw2.kqtb.ld", "1003"},
    {"com.orlw2.kqtb.bytedance.gamecenter", "1750"},
};

constexpr Row kNameByChannel[] = {
    {ChannelDefine::HuaWei, "华为"},       {ChannelDefine::JiuYou, "九游"},
    {ChannelDefine::XiaoMi, "小米"},       {ChannelDefine::YingYongBao, "应用宝"},
    {ChannelDefine::BiliBili, "bilibili"}, {ChannelDefine::_4399, "4399"},
    {ChannelDefine::OPPO, "OPPO"},         {ChannelDefine::VIVO, "VIVO"},
    {ChannelDefine::TapTap, "TapTap"},     {ChannelDefine::HaoYouKuaiBao, "好游快爆"},
};

// Scans for an exact, case-sensitive match. The result views a table value or the fallback, not
// the key, so the key may be a temporary.
template <size_t N>
std::string_view Lookup(const Row (&rows)[N], std::string_view key, std::string_view fallback) {
  for (const Row& row : rows)
    if (row.key == key) return row.value;
  return fallback;
}

int32_t PlatId() { return GameMain::instance ? GameMain::instance->platId : PlatDefine::Plat_Android_NONE; }

}  // namespace

std::string ChannelDefine::GetChannelId() {
  VEYRUN_HOTFIX(&ChannelDefine::GetChannelId);
  if (PlatId() != PlatDefine::Plat_Android) return "0";
  return std::string(Lookup(kChannelByIdentifier, Engine::Application::identifier(), "0"));
}

std::string ChannelDefine::GetChannelName() {
  VEYRUN_HOTFIX(&ChannelDefine::GetChannelName);
  int32_t plat = PlatId();
  if (plat == PlatDefine::Plat_IOS) return "AppStore";
  if (plat != PlatDefine::Plat_Android) return "未知";
  // GameMain::instance is read without a null check, so this line must stay behind the platform
  // tests above.
  const std::string& channel = GameMain::instance->channelId;
  Engine::Debug::Log("channelId:" + channel);
  return std::string(Lookup(kNameByChannel, channel, ""));
}

}  // namespace Veyrun
