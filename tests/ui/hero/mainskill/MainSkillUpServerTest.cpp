// A hold on the upgrade screen against the scripted logic server: each request is answered with
// the next level through the real model, the hold re-arms on each rise and stops at the
// breakthrough, where the confirm opens.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "support/ScriptedLogicServer.h"
#include "ui/hero/mainskill/MainSkillUpFixture.h"

namespace Veyrun::Testing {
namespace {

class MainSkillUpServerTest : public MainSkillUpTest {
 protected:
  void TearDown() override {
    server.reset();
    MainSkillUpTest::TearDown();
  }
  std::unique_ptr<ScriptedLogicServer> server;
};

TEST_F(MainSkillUpServerTest, AHeldButtonClimbsOneLevelPerReplyUpToTheBreakthrough) {
  Start();
  // The server's skill level; the script runs on the server's own thread.
  auto level = std::make_shared<std::atomic<int32_t>>(1);
  server = std::make_unique<ScriptedLogicServer>(
      ScriptedLogicServer::Options{}, [level](int, const std::string& text) {
        ScriptedLogicServer::Reply reply;
        Json packet = Json::parse(text, nullptr, false);
        if (!packet.is_object() || packet.value("pktId", 0) != 49) return reply;
        const int32_t now = ++*level;
        reply.texts.push_back(R"({"pd":1208,"a":[{"a":)" + std::to_string(packet.value("skillId", 0)) + R"(,"b":)" +
                              std::to_string(now) + "}]}");
        return reply;
      });
  LinkTo(*server);
  server->Send(0, R"({"pd":1208,"a":[{"a":60001,"b":1}]})");
  ASSERT_TRUE(EntryTest::RunUntil([this] { return models->skillMainModel->GetSkillVo(kSkill) != nullptr; }));
  SkillMainModel::Skill skill = models->skillMainModel->GetSkillVo(kSkill);

  up = Open(PANEL_ID::MainSkillUpPanel);
  auto* panel = up ? up.get()->GetComponent<MainSkillUpPanel>() : nullptr;
  ASSERT_NE(panel, nullptr);
  panel->Create(*skill);
  Of(panel->btnTiSheng).Press(true);
  ASSERT_TRUE(EntryTest::RunUntil([this] { return IsOpen(PANEL_ID::MainSkillUpConfirmPanel); }));
  Of(panel->btnTiSheng).Press(false);
  EXPECT_EQ(skill->level, 3) << "the model's record rose in place";
  EXPECT_EQ(panel->skillMainLevelVo.level, 3);
  EXPECT_EQ(panel->labSkillJie.Get()->text, "青铜级+3");
  int requests = 0;
  for (const std::string& text : server->Received(0)) {
    Json packet = Json::parse(text, nullptr, false);
    if (packet.is_object() && packet.value("pktId", 0) == 49) {
      ++requests;
      EXPECT_EQ(packet.value("skillId", 0), kSkill);
    }
  }
  EXPECT_EQ(requests, 2) << "1 → 2 → 3; the breakthrough step is the confirm's to send";
  EXPECT_FALSE(panel->pressing());
}

}  // namespace
}  // namespace Veyrun::Testing
