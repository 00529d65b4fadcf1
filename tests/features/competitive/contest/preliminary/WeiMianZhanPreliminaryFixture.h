/*
 * Builds the world that the preliminary screen tests run in and takes it down again. SetUp
 * installs the models, fills the tables by hand, installs the features and registers the screens,
 * but starts no screen manager. That is left to Start, so a test can set points and rewards
 * through contest() in between and open its screen afterwards. Requests sent from then on are
 * collected as text, and Operates reads the contest ones back.
 */
#pragma once
// The contest's preliminary screens over a screen test: the real models and the features'
// install, hand-made points bands, zones and fake opponents, recording screens for the battle
// screen, the formation screen, the box preview, the ranking and the records.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "base/Json.h"
#include "battle/core/BattleModelCopies.h"
#include "core/DataPool.h"
#include "core/defines/Opcodes.h"
#include "core/packets/CompetitivePackets.h"
#include "features/FeaturesInstall.h"
#include "features/competitive/contest/preliminary/WeiMianZhanChallengePanel.h"
#include "features/competitive/contest/preliminary/WeiMianZhanChallengeResultPanel.h"
#include "features/competitive/contest/preliminary/WeiMianZhanChallengeRewardPanel.h"
#include "features/competitive/contest/preliminary/WeiMianZhanDuanWeiChangePanel.h"
#include "features/competitive/contest/preliminary/WeiMianZhanPiPeiPanel.h"
#include "features/competitive/weekly/WeeklyParts.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/contest/WeiMianZhanBattleModel.h"
#include "models/contest/WeiMianZhanModel.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/competitive/CompetitiveTables.h"
#include "tables/hero/RankTables.h"
#include "ui/battle/BattlePanel.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun::Testing {

class WeiMianZhanPreliminaryTest : public ScreenTest {
 protected:
  // Two steps in tier 1, then tier 2 (one step), then tier 3: 0–99 (1,1), 100–199 (1,2),
  // 200–299 (2,1), 300–399 (3,1), 400–499 (3,2).
  static constexpr int32_t kBands[5][4] = {
      {0, 99, 1, 1}, {100, 199, 1, 2}, {200, 299, 2, 1}, {300, 399, 3, 1}, {400, 499, 3, 2}};
  // Server time in milliseconds, fixed so that no test depends on the real clock.
  static constexpr int64_t kNow = 1'736'000'000'000;

  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    DataPool::instance->SetServerTime(kNow);
    // Taken after Init and not owned here; contest() and fight() go through this pointer.
    models = DataPool::instance->models.get();
    tables = std::make_unique<StaticDataPool>();
    tables->staticWeiMianZhanJiFenPool = std::make_shared<StaticWeiMianZhanJiFenPool>();
    for (int i = 0; i < 5; ++i) {
      StaticWeiMianZhanJiFenVo vo;
      // Ids follow the order of the bands: i = 1 gives id 2, points 100 to 199, tier 1, step 2 and
      // icon "wmz1".
      vo.id = i + 1, vo.startJiFen = kBands[i][0], vo.endJiFen = kBands[i][1];
      vo.lLevel = kBands[i][2], vo.sLevel = kBands[i][3], vo.icon = "wmz" + std::to_string(kBands[i][2]);
      tables->staticWeiMianZhanJiFenPool->datapool.push_back(vo);
    }
    tables->staticWeiMianZhanServerPool = std::make_shared<StaticWeiMianZhanServerPool>();
    // The same zone is entered under both platform types, so a lookup by either one finds it.
    for (int32_t plat : {StaticWeiMianZhanServerVo::kPlatTypeOther, StaticWeiMianZhanServerVo::kPlatTypeAndroid}) {
      StaticWeiMianZhanServerVo zone;
      zone.zhanquID = 7, zone.desc = "七区", zone.platType = plat;
      tables->staticWeiMianZhanServerPool->datapool.push_back(zone);
    }
    tables->staticXueZhanAIPool = std::make_shared<StaticXueZhanAIPool>();
    StaticXueZhanAIVo fake;
    // The name holds markup, which shows whether a screen escapes it. The level must equal that of
    // the rank row below, or the fake opponent has no rank to show.
    fake.name = "假[b]", fake.level = 60;
    tables->staticXueZhanAIPool->datapool.push_back(fake);
    // The other pools are made new above; this one is kept if it already exists, and the row is
    // added to it.
    if (!tables->staticZhuJueWeiJiePool) tables->staticZhuJueWeiJiePool = std::make_shared<StaticZhuJueWeiJiePool>();
    StaticZhuJueWeiJieVo weiJie;  // the fake opponent's rank row
    weiJie.level = 60, weiJie.lLevel = 2, weiJie.sLevel = 3;
    tables->staticZhuJueWeiJiePool->datapool.push_back(weiJie);
    // Picks the lowest row and a factor of 1, so fake opponents are the same on each run and have
    // the player's own numbers until a test sets another factor.
    FakeOpponentRoll::rowPick = [](int32_t minInclusive, int32_t) { return minInclusive; };
    FakeOpponentRoll::factor = [] { return 1.0f; };
    features = Features::Install();
    copies = InstallScope::Claim("WeiMianZhanPreliminaryTest", "battle");
    Battle::InstallBattleModelCopies(copies);
    for (int32_t id : {PANEL_ID::WeiMianZhanChallengePanel, PANEL_ID::WeiMianZhanPiPeiPanel,
                       PANEL_ID::WeiMianZhanChallengeResultPanel, PANEL_ID::WeiMianZhanChallengeRewardPanel,
                       PANEL_ID::WeiMianZhanDuanWeiChangePanel, PANEL_ID::WeiMianZhanRulePanel})
      UsePrefab(PathOf(id));
    UsePrefab(WeiMianZhanChallengeRewardBar::kPrefabPath);
    // These screens are opened from the ones under test. Simple built ones are enough, since the
    // tests only ask whether they are open.
    for (int32_t id : {PANEL_ID::BattlePanel, PANEL_ID::BuZhenPanel, PANEL_ID::BoxInfoPanel,
                       PANEL_ID::WeiMianZhanRankingPanel, PANEL_ID::WeiMianZhanZhanJiPanel})
      AddScreen(id, ScreenBuilder({.name = "Screen" + std::to_string(id), .intPanelId = id, .closeButtons = 1}));
    AddPublicPanels();
    // The manager is shared by all tests in the process, so the flag is cleared here and again in
    // TearDown.
    RedPointManager::Instance().blWeiMianZhanDuanWeiReward = false;
    // One day after the fixed server time, so the end still lies ahead in each test.
    contest().yuxuanEndTime = kNow + 86'400'000;
  }
  void TearDown() override {
    // The hooks are static and would otherwise carry one test's rolls into the next.
    FakeOpponentRoll::rowPick = nullptr;
    FakeOpponentRoll::factor = nullptr;
    RedPointManager::Instance().blWeiMianZhanDuanWeiReward = false;
    // The screens go first, while the models, tables and features they use still exist; the rest
    // then ends in the reverse order of SetUp.
    ScreenTest::TearDown();
    copies.End();
    features.End();
    tables.reset();
    modelLayer.End();
  }

  // Call it once the models are set and before opening a screen. Sends are captured before the
  // first frame, so a request made by a screen on opening is recorded too.
  void Start() {
    StartAssets();
    CreateManager();
    CaptureSends();
    RunFrames(1);
  }
  bool IsOpen(int32_t id) const { return ui->GetPanelById(id) != nullptr; }

  // The operate codes of the contest challenge requests sent, in order.
  std::vector<int32_t> Operates() const {
    std::vector<int32_t> out;
    for (const std::string& text : sent) {
      Json packet = Json::parse(text, nullptr, false);
      // Other packets and text that is not JSON are passed over. A contest request without an
      // operate code is listed as -1, so it still shows up in a comparison.
      if (packet.is_object() && packet.value("pktId", 0) == Opcodes::REQUEST_WEIMIANZHAN_EVERYDAY)
        out.push_back(packet.value("operate", -1));
    }
    return out;
  }
  // The whole text must match; part of a tip is not enough.
  bool Tipped(const std::string& text) const {
    for (const std::string& tip : Tips())
      if (tip == text) return true;
    return false;
  }
  WeiMianZhanModel& contest() const { return *models->weiMianZhanModel; }
  WeiMianZhanBattleModel& fight() const { return *models->weiMianZhanBattleModel; }

  // Each scope must be ended by hand in TearDown, where their order matters.
  InstallScope modelLayer;
  InstallScope features;
  InstallScope copies;
  ModelSet* models = nullptr;
  std::unique_ptr<StaticDataPool> tables;
};

}  // namespace Veyrun::Testing
