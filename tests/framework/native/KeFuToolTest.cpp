/*
 * Checks the JSON cards that KeFuTool passes to the native layer for customer service, one with
 * fixed text and one filled from the player's role and server. The fixture boots the game, then
 * clears the recorded commands and the player facts, so a test sets what it needs, calls Show or
 * ShowInGame and reads back the one command recorded.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include "support/JsonInstances.h"

#include "base/Json.h"
#include "core/StaticServerListVo.h"
#include "framework/assets/IPlayerFacts.h"
#include "framework/native/KeFuTool.h"
#include "platform/engine/Debug.h"
#include "platform/native/NativeLayer.h"
#include "support/EntryFixture.h"

namespace Veyrun::Testing {
namespace {

using Native::NativeLayer;

class KeFuToolTest : public EntryTest {
 protected:
  void SetUp() override {
    EntryTest::SetUp();
    Boot();
    NativeLayer::Reset();
    PlayerFactsSeam::standIn() = {};
  }
  const Native::Command& Sent() {
    EXPECT_EQ(NativeLayer::SentCommands().size(), 1u);
    return NativeLayer::SentCommands().back();
  }
};

TEST_F(KeFuToolTest, ShowSendsTheFixedCard) {
  KeFuTool::Show();
  EXPECT_EQ(Sent().name, "ShowKeFu");
  EXPECT_EQ(Sent().argument, R"({"sourceUrl":"","sourceTitle":"","title":"Quilo客服","custom":"未登录"})");
}

TEST_F(KeFuToolTest, ShowInGameSendsTheRoleCardWithItsDataAsText) {
  // The name has nine characters, one more than the eight that the next test lets through, so the
  // username entry goes out as 新用户.
  PlayerFactsSeam::standIn().role = RoleCard{"r77", "九个字的玩家名字呀", 3, 3, 648, 12};
  auto server = std::make_shared<StaticServerListVo>();
  server->serverId = 5;
  server->serverName = "晨曦";
  main->serverVo = server;
  KeFuTool::ShowInGame();
  EXPECT_EQ(Sent().name, "ShowKeFuInGame");
  const Json sent = Json::parse(Sent().argument);
  // The data text is pasted into the expected string from the result itself, so this comparison
  // pins the other fields and their order, and data gets its own check below.
  EXPECT_EQ(sent.dump(),
            R"({"sourceUrl":"","sourceTitle":"","title":"Quilo客服","custom":"","userId":"r77","authToken":"",)"
            R"("data":)" +
                sent["data"].dump() + "}");
  ASSERT_TRUE(sent["data"].is_string());
  EXPECT_EQ(
      sent["data"].get<std::string>(),
      R"([{"key":"roleId","label":"用户Id","value":"r77"},{"key":"username","label":"用户名","value":"新用户"},)"
      R"({"key":"level","label":"位阶","value":"黄金3"},{"key":"total_pay","label":"总充值","value":"648"},)"
      R"({"key":"weimianjiejing","label":"结晶余额","value":"12"},{"key":"serverId","label":"区服","value":"5_晨曦"}])");
}

TEST_F(KeFuToolTest, AnEightCharacterNameIsSentAsItIs) {
  PlayerFactsSeam::standIn().role = RoleCard{"r1", "八个字的玩家名字", 1, 1, 0, 0};
  KeFuTool::ShowInGame();
  // Two parses are needed because data is JSON text inside the outer JSON; entry 1 is the
  // username.
  EXPECT_NE(Json::parse(Json::parse(Sent().argument)["data"].get<std::string>())[1]["value"], "新用户");
}

TEST_F(KeFuToolTest, BeforeLoginTheFieldsGoOutEmptyAndItIsLogged) {
  Engine::LogRecorder log;
  KeFuTool::ShowInGame();
  const Json sent = Json::parse(Sent().argument);
  EXPECT_EQ(sent["userId"], "");
  EXPECT_EQ(Json::parse(sent["data"].get<std::string>())[0]["value"], "");
  EXPECT_TRUE(log.Contains("no role yet"));
}

}  // namespace
}  // namespace Veyrun::Testing
