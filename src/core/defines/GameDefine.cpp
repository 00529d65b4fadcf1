/*
 * Answers three lookups by scanning small constant tables from the top and returning the first
 * match, so row order does not matter while the keys stay unique. An unlisted value yields a
 * fallback instead of an error, so a new constant also needs a row here.
 */
#include "core/defines/GameDefine.h"

#include <span>

#include "base/HotFix.h"

namespace Veyrun {
namespace {

struct NameRow {
  int32_t value;
  std::string_view name;
};

constexpr NameRow kChatChannelNames[] = {
    {ChatDefine::WORLD, "世界"},
    {ChatDefine::PRIVATE, "私聊"},
    {ChatDefine::GROUP_CHANEL, "小队"},
    {ChatDefine::GROUPYQ_CHANEL, "小队招募"},
    {ChatDefine::XueZhan, "血战"},
    {ChatDefine::ZHENYING_RENZU, "人族"},
    {ChatDefine::ZHENYING_EMOZU, "恶魔族"},
    {ChatDefine::ZHENYING_SHOUZU, "兽族"},
    {ChatDefine::ZHENYING_WANGLINGZU, "亡灵族"},
};

constexpr NameRow kZhongZuNames[] = {
    {ZhenYingDefine::RenZu, "人族盟约"},
    {ZhenYingDefine::ShouZu, "兽族帝国"},
    {ZhenYingDefine::WangLingZu, "遗忘国度"},
    {ZhenYingDefine::EMoZu, "费伦子嗣"},
};

struct ChannelRow {
  int32_t zhenYing;
  int32_t channel;
};

// An explicit table is needed because the two numberings differ in order: ShouZu is 1 and maps to
// 8, while EMoZu is 3 and maps to 7. Adding a fixed 6 would send ShouZu to 7, the channel of
// EMoZu.
constexpr ChannelRow kChannelByZhenYing[] = {
    {ZhenYingDefine::RenZu, ChatDefine::ZHENYING_RENZU},
    {ZhenYingDefine::ShouZu, ChatDefine::ZHENYING_SHOUZU},
    {ZhenYingDefine::WangLingZu, ChatDefine::ZHENYING_WANGLINGZU},
    {ZhenYingDefine::EMoZu, ChatDefine::ZHENYING_EMOZU},
};

// Copies the name out, so the caller owns the string.
std::string NameOf(std::span<const NameRow> rows, int32_t value, std::string_view fallback) {
  for (const NameRow& row : rows)
    if (row.value == value) return std::string(row.name);
  return std::string(fallback);
}

}  // namespace

std::string ZhenYingDefine::GetZhongZuName(int32_t type) {
  VEYRUN_HOTFIX(&ZhenYingDefine::GetZhongZuName, type);
  return NameOf(kZhongZuNames, type, "未知");
}

std::string ChatDefine::GetChatChannelName(int32_t channelType) {
  VEYRUN_HOTFIX(&ChatDefine::GetChatChannelName, channelType);
  return NameOf(kChatChannelNames, channelType, "");
}

int32_t ChatDefine::GetChannelByZhenYingType(int32_t zhenYing) {
  VEYRUN_HOTFIX(&ChatDefine::GetChannelByZhenYingType, zhenYing);
  for (const ChannelRow& row : kChannelByZhenYing)
    if (row.zhenYing == zhenYing) return row.channel;
  return WORLD;
}

}  // namespace Veyrun
