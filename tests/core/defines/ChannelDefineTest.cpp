/*
 * Checks how ChannelDefine finds a channel's number and its display name. The number is looked up
 * from the application identifier, the name from main->channelId, and both depend on main->platId,
 * where 3 marks a channel build. Tests with an entry object therefore set platId and the matching
 * input before they ask.
 */
#include "core/defines/ChannelDefine.h"

#include <string>

#include <gtest/gtest.h>

#include "core/GameMain.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "support/EntryFixture.h"

namespace Veyrun {
namespace {

class ChannelDefineTest : public Testing::EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    Boot();
  }
};

TEST_F(ChannelDefineTest, ChannelBuildsTakeTheNumberOfTheirIdentifier) {
  struct Case {
    std::string_view identifier;
    std::string_view channel;
  };
  // A few rows of the identifier table, as written there, and names it does not hold.
  const Case cases[] = {
      {"com.orlw2.kqtb.nearme.gamecenter", "23"},
      {"com.tencent.tmgp.quilo.orlw2ostra", "32"},
      {"com.orlw2.kqtb.yofun.mumu", "0"},
      {"com.orlw2.kqtb.honor", "2376"},
      {"com.orlw2.kqtb.bytedance.gamecenter", "1750"},
      {"com.orlw2.kqtb.huawei.extra", "0"},
      {"com.orlw2.kqtb", "0"},
      {"", "0"},
  };
  main->platId = 3;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.identifier));
    Engine::Application::SetIdentifier(std::string(c.identifier));
    EXPECT_EQ(ChannelDefine::GetChannelId(), c.channel);
  }
}

TEST_F(ChannelDefineTest, OtherBuildsAreChannelZeroWhateverTheIdentifier) {
  Engine::Application::SetIdentifier("com.orlw2.kqtb.huawei");
  for (int32_t plat : {0, 1, 2, 4, 5, 6, -1}) {
    SCOPED_TRACE(plat);
    main->platId = plat;
    EXPECT_EQ(ChannelDefine::GetChannelId(), "0");
  }
}

TEST_F(ChannelDefineTest, ChannelNames) {
  struct Case {
    int32_t platId;
    std::string_view channelId;
    std::string_view name;
  };
  // platId decides first: 6 gives AppStore and 1 gives 未知 even with huawei as the channel. On
  // platId 3 an id without a name gives an empty string rather than 未知, and case matters, so
  // HuaWei finds nothing.
  const Case cases[] = {
      {6, "huawei", "AppStore"},
      {1, "huawei", "未知"},
      {0, "", "未知"},
      {5, "xiaomi", "未知"},
      {3, "huawei", "华为"},
      {3, "jiuyou", "九游"},
      {3, "xiaomi", "小米"},
      {3, "yingyongbao", "应用宝"},
      {3, "bilibili", "bilibili"},
      {3, "4399", "4399"},
      {3, "oppo", "OPPO"},
      {3, "vivo", "VIVO"},
      {3, "taptap", "TapTap"},
      {3, "haoyoukuaibao", "好游快爆"},
      {3, "24", ""},
      {3, "HuaWei", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.platId) + " " + std::string(c.channelId));
    main->platId = c.platId;
    main->channelId = std::string(c.channelId);
    EXPECT_EQ(ChannelDefine::GetChannelName(), c.name);
  }
}

TEST_F(ChannelDefineTest, ChannelBuildsLogTheChannelTheyName) {
  main->channelId = "oppo";
  // The recorder spans both calls, so the check that nothing was logged has to come before the
  // switch to platId 3.
  Engine::LogRecorder rec;
  main->platId = 1;
  ChannelDefine::GetChannelName();
  EXPECT_FALSE(rec.Contains("channelId:"));
  main->platId = 3;
  ChannelDefine::GetChannelName();
  EXPECT_TRUE(rec.Contains("channelId:oppo"));
}

class ChannelDefineWithoutEntryTest : public Testing::EntryTest {};

// Without Boot() there is no platId to read, and the identifier alone must not make this a channel
// build.
TEST_F(ChannelDefineWithoutEntryTest, WithoutTheEntryObjectTheBuildIsNoChannelBuild) {
  Engine::Application::SetIdentifier("com.orlw2.kqtb.huawei");
  EXPECT_EQ(ChannelDefine::GetChannelId(), "0");
  EXPECT_EQ(ChannelDefine::GetChannelName(), "未知");
}

}  // namespace
}  // namespace Veyrun
