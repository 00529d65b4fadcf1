// A deification hold against the scripted logic server: each step request is answered with the
// hero's new level, the hold paces itself on those replies and ends at the stage step.

#include <atomic>
#include <memory>
#include <string>

#include "models/hero/HeroModel.h"
#include "support/ScriptedLogicServer.h"
#include "ui/hero/deify/ShenHuaFixture.h"

namespace Veyrun::Testing {
namespace {

// Reply 1025 with one hero record at deification level `shenhua` (rank 110).
std::string HeroReply(int32_t index, int32_t shenhua) {
  // The index fills b and the level fills l; the rest is fixed, so two replies for one hero differ
  // only in the level.
  return R"({"pd":1025,"a":0,"heros":[{"a":131,"b":)" + std::to_string(index) +
         R"(,"c":110,"d":3,"e":0,"f":0,"g":0,"h":0,"i":0,"attProVos":[{"a":10,"b":0,"c":5000}],"skills":[],"j":1000,"k":0,"l":)" +
         std::to_string(shenhua) + R"(,"n":0}]})";
}

class HeroShenHuaServerTest : public ShenHuaTest {
 protected:
  void TearDown() override {
    // The server goes before the base fixture takes down what the link and its replies work on.
    server.reset();
    ShenHuaTest::TearDown();
  }
  std::unique_ptr<ScriptedLogicServer> server;
};

TEST_F(HeroShenHuaServerTest, AHoldStepsOnEachReplyAndStopsAtTheStageStep) {
  Start();
  // The handler lives in the server, which is a member and outlasts the test body, so it shares
  // ownership of the counter instead of referring to a local. Being atomic, the counter can also
  // be raised from another thread.
  auto level = std::make_shared<std::atomic<int32_t>>(9);
  server = std::make_unique<ScriptedLogicServer>(
      ScriptedLogicServer::Options{}, [level](int, const std::string& text) {
        ScriptedLogicServer::Reply reply;
        // Counts up before answering: the first step request gets level 10 and the second 11.
        // Other packets get an empty reply.
        if (text.find("\"pktId\":117") != std::string::npos) reply.texts.push_back(HeroReply(3, ++*level));
        return reply;
      });
  LinkTo(*server);
  server->Send(0, HeroReply(3, 9));
  ASSERT_TRUE(EntryTest::RunUntil([&] { return models->heroModel->GetHeroVoByIndex(3) != nullptr; }));
  std::shared_ptr<HeroVo> hero;
  // ShowPage takes a shared pointer, so the hero is picked from the model's own list.
  for (const auto& owned : models->heroModel->heros)
    if (owned->index == 3) hero = owned;
  ASSERT_NE(hero, nullptr);
  HeroShenHuaComponent* page = ShowPage(hero);
  ASSERT_NE(page, nullptr);

  ASSERT_TRUE(PageUi("btnShengJi").Press(true));
  ASSERT_TRUE(EntryTest::RunUntil([this] { return IsOpen(PANEL_ID::HeroShenHuaJinJieConfirmPanel); }));
  // The pointer was taken at level 9, so reading 11 through it shows that replies update the same
  // hero object in place.
  EXPECT_EQ(hero->shenhua, 11);
  EXPECT_FALSE(page->pressing());
  int requests = 0;
  for (const std::string& text : server->Received(0)) {
    // The link carries other packets too; only step requests are counted.
    if (text.find("\"pktId\":117") == std::string::npos) continue;
    ++requests;
    EXPECT_NE(text.find("\"id\":3"), std::string::npos) << text;
    EXPECT_NE(text.find("\"upTime\":1"), std::string::npos) << text;
  }
  EXPECT_EQ(requests, 2) << "9 → 10 → 11, then the confirm screen instead of a third";
  PageUi("btnShengJi").Press(false);
}

}  // namespace
}  // namespace Veyrun::Testing
