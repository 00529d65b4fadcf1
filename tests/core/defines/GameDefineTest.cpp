/*
 * Checks the lookups and constants of GameDefine: chat channel names, the step from a faction to
 * its chat channel, faction names and colours. The lookup tables also probe just outside the valid
 * range and at an int32_t limit, since an unknown number must give a fallback.
 */
#include "core/defines/GameDefine.h"

#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace Veyrun {
namespace {

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

TEST(ChatDefine, ChannelNames) {
  struct Case {
    int32_t channel;
    std::string_view name;
  };
  const Case cases[] = {
      {1, "世界"}, {2, "私聊"},   {3, "小队"}, {4, "小队招募"}, {5, "血战"}, {6, "人族"}, {7, "恶魔族"},
      {8, "兽族"}, {9, "亡灵族"}, {0, ""},     {10, ""},        {-1, ""},    {kMax, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.channel);
    EXPECT_EQ(ChatDefine::GetChatChannelName(c.channel), c.name);
  }
}

// The channel is not the faction number plus a constant: faction 1 maps to channel 8 and faction 3
// to channel 7, so each pair needs its own case.
TEST(ChatDefine, FactionChannelsWithWorldForAnythingElse) {
  struct Case {
    int32_t zhenYing;
    int32_t channel;
  };
  const Case cases[] = {
      {ZhenYingDefine::RenZu, ChatDefine::ZHENYING_RENZU},
      {ZhenYingDefine::ShouZu, ChatDefine::ZHENYING_SHOUZU},
      {ZhenYingDefine::WangLingZu, ChatDefine::ZHENYING_WANGLINGZU},
      {ZhenYingDefine::EMoZu, ChatDefine::ZHENYING_EMOZU},
      {-1, ChatDefine::WORLD},
      {4, ChatDefine::WORLD},
      {kMin, ChatDefine::WORLD},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.zhenYing);
    EXPECT_EQ(ChatDefine::GetChannelByZhenYingType(c.zhenYing), c.channel);
  }
  // A faction's chat channel is the one the channel names call after that faction.
  EXPECT_EQ(ChatDefine::GetChatChannelName(ChatDefine::GetChannelByZhenYingType(3)), "恶魔族");
  EXPECT_EQ(ChatDefine::GetChatChannelName(ChatDefine::GetChannelByZhenYingType(1)), "兽族");
}

// An unknown faction gives 未知, while an unknown chat channel gives an empty string.
TEST(ZhenYingDefine, RaceNames) {
  struct Case {
    int32_t type;
    std::string_view name;
  };
  const Case cases[] = {
      {0, "人族盟约"}, {1, "兽族帝国"}, {2, "遗忘国度"}, {3, "费伦子嗣"},
      {4, "未知"},     {-1, "未知"},    {10, "未知"},    {kMax, "未知"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(ZhenYingDefine::GetZhongZuName(c.type), c.name);
  }
}

TEST(ColorDefine, ValuesAreTheirRgbTriples) {
  // Packed as red, green and blue, one byte each: 255 * 65536 + 48 * 256 + 48 = 16724016.
  EXPECT_EQ(ColorDefine::RED, 16724016);
  EXPECT_EQ(ColorDefine::GREY, 9671571);
  EXPECT_EQ(ColorDefine::WHITE, 16777215);
}

}  // namespace
}  // namespace Veyrun
