// A race-trial stage fought headless: a seeded battle over the battle fixture tables, shown and
// run to its end report, then reported by the challenge screen with that report's replay lists.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/EventCenter.h"
#include "base/InstallScope.h"
#include "battle/core/BattleControl.h"
#include "battle/core/BattleEndReport.h"
#include "battle/view/BattleFxCenter.h"
#include "core/DataPool.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "features/FeaturesInstall.h"
#include "features/pve/race_trial/ShenGeShiLianChallengePanel.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelSet.h"
#include "models/exploration/ShenGeShiLianModel.h"
#include "platform/engine/objects/GameObject.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/exploration/AbyssTables.h"
#include "ui/battle/BattlePanel.h"
#include "ui/battle/BattleScreenFixture.h"

namespace Veyrun::Testing {
namespace {

// Fights one race-trial stage without a player and checks the packet the challenge screen sends
// about it. SetUp fills the tables with a wolf built on 901 and a stage row whose battleId is 901,
// then installs the features. The test opens the challenge panel first, runs a seeded battle to
// its report and raises BattleOnResult with a copy of that report. The packet then caught in sent
// must repeat the report's frame count, replay lists and seed.
class ShenGeShiLianHeadlessTest : public BattleScreenTest {
 protected:
  void SetUp() override {
    BattleScreenTest::SetUp();
    StaticDataPool& tables = *StaticDataPool::instance;
    enemy = EnemyTemplate(1, kWolf, 901);
    tables.staticBattleShenGeShiLianPool = std::make_shared<StaticBattleEnemyPool>();
    // The pool gets its own copy; enemy stays in the fixture because Init later takes the address
    // of its battleBuffIds.
    tables.staticBattleShenGeShiLianPool->datapool.push_back(*enemy);
    tables.staticShenGeShiLianPool = std::make_shared<StaticShenGeShiLianPool>();
    StaticShenGeShiLianVo stage;
    stage.id = 101, stage.type = 1, stage.level = 1, stage.battleId = 901;
    tables.staticShenGeShiLianPool->datapool.push_back(stage);
    features = Features::Install();
    UsePrefab(PathOf(PANEL_ID::ShenGeShiLianChallengePanel));
  }
  void TearDown() override {
    BattleScreenTest::TearDown();
    features.End();
  }

  std::shared_ptr<StaticBattleEnemyVo> enemy;
  // Passed to the effect centre by address, so it is a member that outlives the test body and not
  // a local.
  std::vector<Assets::AssetHandlePtr> handles;
  InstallScope features;
};

TEST_F(ShenGeShiLianHeadlessTest, ASeededWinIsReportedWithTheEndReportsReplayListsAndSeed) {
  UseFormation(7, 481);
  StartScreens();
  CaptureSends();
  auto vo = models->shenGeShiLianModel->GetShenGeShiLianVo(1);
  vo->open = true;
  models->shenGeShiLianModel->vos.push_back(vo);
  ui->CreateAsync(PANEL_ID::ShenGeShiLianChallengePanel, [vo](Engine::GameObject* go) {
    if (auto* panel = go ? go->GetComponent<ShenGeShiLianChallengePanel>() : nullptr) panel->Create(vo);
  });
  ASSERT_TRUE(Shown(PANEL_ID::ShenGeShiLianChallengePanel));

  SeedBattles(11);
  Engine::GameObject* root = OpenBattleScene();
  ASSERT_TRUE(root);
  auto* control = root->GetComponent<BattleControl>();
  auto* fx = root->GetComponent<BattleFxCenter>();
  Engine::GameObject* map = Engine::GameObject::Create("Map");
  control->Init(BattleTypeDefine::SHENGE_SHILIAN, false, false, &enemy->battleBuffIds, 0, fx->Handle());
  fx->InitBattleFxCenter(&handles, control, map);
  control->InitPVE(481, *enemy, nullptr, nullptr, 0);
  const BattleEndReport* ended = RunBattleToEnd();
  ASSERT_NE(ended, nullptr);
  ASSERT_EQ(ended->jieJuType, 1) << "seven heroes beat one wolf";
  auto report = std::make_shared<const BattleEndReport>(*ended);

  UiObject battle = Open(PANEL_ID::BattlePanel);
  ASSERT_TRUE(battle);
  battle.get()->GetComponent<BattlePanel>()->nowBattleType = BattleTypeDefine::SHENGE_SHILIAN;
  // Packets sent while the screens opened are dropped, so a match below can only follow the result
  // event.
  sent.clear();
  EventCenter::instance().CallEvent(GameEventTypeDefine::BattleOnResult, Payload::Of(report));
  nlohmann::json won;
  for (const std::string& text : sent) {
    // Parsing with exceptions off turns malformed text into a discarded value, which fails
    // is_object and is skipped. If several packets match, the last one is kept.
    const nlohmann::json packet = nlohmann::json::parse(text, nullptr, false);
    if (packet.is_object() && packet.value("pktId", 0) == 56) won = packet;
  }
  // Without a match won is still null, and value() on a null JSON throws, so the test stops here
  // first.
  ASSERT_TRUE(won.is_object());
  EXPECT_EQ(won.value("operate", 0), 1);
  EXPECT_EQ(won.value("id", 0), 101);
  EXPECT_EQ(won.value("time", 0), static_cast<int32_t>(report->battleFm));
  EXPECT_EQ(won.value("bzId", 0), 481);
  ASSERT_TRUE(report->remUseSkiFrames && report->remUseSkis);
  EXPECT_EQ(won["fList"], nlohmann::json(*report->remUseSkiFrames));
  EXPECT_EQ(won["sList"], nlohmann::json(*report->remUseSkis));
  EXPECT_EQ(won.value("seed", 0), report->seed);
  // A packet without a seed reads as 0, so the comparison above would also pass for a report whose
  // seed is 0. This check rules that case out.
  EXPECT_NE(report->seed, 0);
}

}  // namespace
}  // namespace Veyrun::Testing
