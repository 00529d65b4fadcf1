// The codex over a socket to a scripted logic server: a claim changes nothing on the screen until
// the server's codex record (1073) arrives, and a record the server sends with an unreadable
// element or a missing key loses nothing else.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "features/collections/codex/CodexFixture.h"
#include "features/collections/codex/HuoBanTuJianProgressPanel.h"
#include "platform/ui/Widget.h"
#include "support/ScriptedLogicServer.h"

namespace Veyrun::Testing {
namespace {

// Swaps the captured sends for a real link, so a claim travels to the scripted server and comes
// back as a record before the panel may move on.
class CodexServerTest : public CodexTest {
 protected:
  static constexpr int32_t kHero = 951;

  CodexServerTest() { captureSends = false; }
  void SetUp() override {
    CodexTest::SetUp();
    // A claim answers with the hero's record claimed as asked, and the role's hero power.
    server = std::make_unique<ScriptedLogicServer>(ScriptedLogicServer::Options{}, [](int, const std::string& text) {
      // A reply with no texts answers nothing, which is what any request other than a codex claim
      // gets.
      ScriptedLogicServer::Reply reply;
      const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
      if (!j.is_object() || j.value("pktId", 0) != Opcodes::REQUEST_HERO_TUJIAN) return reply;
      nlohmann::json entry{{"a", j.value("id", 0)}, {"b", true}};
      // A star claim (operate 3) adds the claimed level: id 951 with param 10 is answered by a 951
      // entry with "b" true and "d" [10]. Other claims leave "d" out, so the model keeps its
      // stars.
      if (j.value("operate", 0) == 3) entry["d"] = nlohmann::json::array({j.value("param", 0)});
      reply.texts.push_back(nlohmann::json{{"pd", Opcodes::RESPONSE_HERO_TUJIAN}, {"tujians", {entry}}}.dump());
      return reply;
    });
  }
  void TearDown() override {
    server.reset();
    CodexTest::TearDown();
  }
  // Gives the codex requests as the server saw them, in order of arrival, with other traffic
  // filtered out.
  std::vector<nlohmann::json> Received() const {
    std::vector<nlohmann::json> out;
    for (const std::string& text : server->Received(0)) {
      nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
      if (j.is_object() && j.value("pktId", 0) == Opcodes::REQUEST_HERO_TUJIAN) out.push_back(std::move(j));
    }
    return out;
  }
  // Opening by id passes no hero, so the panel gets its table row through Create afterwards. The
  // result is null if the panel is not up after two frames; callers assert on it.
  HuoBanTuJianProgressPanel* OpenFor(int32_t heroId) {
    Open(PANEL_ID::HuoBanTuJianProgressPanel);
    RunFrames(2);
    auto* panel = ui->GetPanelComponentById<HuoBanTuJianProgressPanel>(PANEL_ID::HuoBanTuJianProgressPanel);
    if (panel) panel->Create(tables->staticHeroPool->GetStaticDataVo(heroId));
    return panel;
  }

  std::unique_ptr<ScriptedLogicServer> server;
};

// The hero owns star 10 with nothing claimed, so two claims are due: first the +100 of the
// first-get row, then the +10 of the star row.
TEST_P(CodexServerTest, TheServersRecordMovesTheFirstGetClaimOnToTheFirstStarRow) {
  AddHero(kHero, 3);
  AddFirstGet(kHero, {AttributeVo(12, 100)});
  AddStarRow(kHero, 10, {AttributeVo(12, 10)});
  AddStarLevel(10, 2);
  Own(kHero, 10);
  Start();
  LinkTo(*server);
  HuoBanTuJianProgressPanel* panel = OpenFor(kHero);
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(UiObject(panel->btnLingQu.Get()).Click());
  // The answer crosses a socket and takes an unknown number of frames, so the test waits for the
  // new target instead of running a fixed count.
  ASSERT_TRUE(EntryTest::RunUntil([&] { return panel->targetHeroXingJiVo != nullptr; }));
  EXPECT_TRUE(models->tuJianModel->GetTuJianHeroVo(kHero)->newReward);
  // The first cell holds what is claimed so far, 100. The second adds the star row that is next:
  // 100 + 10 = 110.
  EXPECT_EQ(panel->huoBanTuJianProgressCell1->txtAtts[1]->text, "攻击+100");
  EXPECT_EQ(panel->huoBanTuJianProgressCell2->txtAtts[1]->text, "攻击+110");
  ASSERT_TRUE(EntryTest::RunUntil([] { return !Recorded().gains.empty(); }));
  EXPECT_EQ(Recorded().gains[0].second, "全体基础");
  // The star claim: the record lists 10, everything here is claimed.
  ASSERT_TRUE(UiObject(panel->btnLingQu.Get()).Click());
  ASSERT_TRUE(EntryTest::RunUntil([&] { return panel->btnYiLingQu->activeSelf(); }));
  const auto requests = Received();
  // Exactly two requests for two clicks: the first-get claim has operate 1, the star claim operate
  // 3 with the level in param.
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].value("operate", 0), 1);
  EXPECT_EQ(requests[1].value("operate", 0), 3);
  EXPECT_EQ(requests[1].value("param", 0), 10);
  EXPECT_EQ(requests[1].value("id", 0), kHero);
}

TEST_P(CodexServerTest, AnUnreadableElementIsSkippedAndAMissingKeyKeepsItsValue) {
  AddHero(kHero, 3);
  AddHero(952, 2);
  AddFirstGet(kHero, {AttributeVo(12, 100)});
  AddStarRow(kHero, 10, {AttributeVo(12, 10)});
  AddStarRow(kHero, 20, {AttributeVo(12, 20)});
  AddStarLevel(10, 2);
  AddStarLevel(20, 4);
  Own(kHero, 20);
  // First-get and star 10 are already claimed, so star 20 is the open target for a hero who has
  // reached it.
  SetEntry(kHero, true, {10});
  Start();
  LinkTo(*server);
  HuoBanTuJianProgressPanel* panel = OpenFor(kHero);
  ASSERT_NE(panel, nullptr);
  RunFrames(2);
  // No "d" for 951: its claimed stars stay; a string element and 952's record beside it.
  Respond(Json{{"pd", Opcodes::RESPONSE_HERO_TUJIAN},
               {"tujians", Json::array({"bad", Json{{"a", kHero}, {"b", true}}, Json{{"a", 952}, {"b", true}}})}}
              .dump());
  RunFrames(3);
  EXPECT_EQ(models->tuJianModel->GetTuJianHeroVo(kHero)->xingList, std::vector<int32_t>{10});
  // The record for 952 stands after the unreadable string, so finding it proves that reading went
  // on past the bad element.
  ASSERT_NE(models->tuJianModel->GetTuJianHeroVo(952), nullptr);
  // Star 20 stays the target because 10 is still in the list. Had the missing "d" emptied it, row
  // 10 would be unclaimed again.
  EXPECT_EQ(panel->targetHeroXingJiVo ? panel->targetHeroXingJiVo->level : 0, 20);
  EXPECT_TRUE(panel->redpoint->activeSelf());
}

// Bool() yields false and true, so each test runs twice, once per loader mode.
INSTANTIATE_TEST_SUITE_P(Loaders, CodexServerTest, ::testing::Bool());

}  // namespace
}  // namespace Veyrun::Testing
