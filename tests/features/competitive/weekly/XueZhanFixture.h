#pragma once
// The weekly arena's screens as the features layer installs them, over the shown-battle kit (the
// real battle, formation, statistics and box-preview screens, the battle fixture tables with the
// hero template 80300001), hand-made tier, fake-opponent and assist-slot tables, the records screen
// (396), the assist heroes (397) and the slot notice (402), and a login's role.
//
// Tiers: 0-999 tier 1; 1000-1199 and 1200-1299 tier 2 steps 1 and 2; 1300-1999 tier 3 … tier 6
// from 3000 in two steps. Assist slots open after 0, 10 and 30 battles.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/InstallScope.h"
#include "base/Json.h"
#include "core/DataPool.h"
#include "core/defines/Opcodes.h"
#include "features/FeaturesInstall.h"
#include "features/competitive/ranking/RankingBars.h"
#include "features/competitive/weekly/WeeklyParts.h"
#include "features/competitive/weekly/XueZhanDuanWeiPanels.h"
#include "features/competitive/weekly/XueZhanZhanJiPanel.h"
#include "features/competitive/weekly/XueZhanZhuZhanPanel.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "models/ModelSet.h"
#include "models/competitive/XueZhanModel.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "models/records/BattleVideoModel.h"
#include "models/role/RoleVo.h"
#include "platform/store/PlayerPrefs.h"
#include "tables/StaticDataPool.h"
#include "tables/competitive/CompetitiveTables.h"
#include "tables/hero/HeroTables.h"
#include "tables/reader/TableReport.h"
#include "ui/battle/BattleScreenFixture.h"
#include "ui/battle/result/BattleResultScene.h"
#include "ui/battle/result/ShowUpFixture.h"
#include "ui/common/items/InfoPanels.h"
#include "ui/main/reddot/RedPointManager.h"

namespace Veyrun::Testing {

class XueZhanTest : public BattleScreenTest {
 protected:
  // Start, end, win points, win reward, daily chest, season reward, name, tier, step, loss
  // reward, loss points, sprite stem.
  static constexpr const char* kTiers =
      "0,999,10,0|0,4|0|100,1|0|100,青铜,1,1,0|0,5,xz1\r\n"
      "1000,1199,10,0|0,4|0|200,1|0|200#3|0|5,白银,2,1,0|0,5,xz2\r\n"
      "1200,1299,10,0|0,4|0|300,1|0|300,白银,2,2,0|0,5,xz2\r\n"
      "1300,1999,10,0|0,4|0|400,1|0|400,黄金,3,1,0|0,5,xz3\r\n"
      "2000,2499,10,0|0,4|0|500,1|0|500,史诗,4,1,0|0,5,xz4\r\n"
      "2500,2999,10,0|0,4|0|600,1|0|600,传奇,5,1,0|0,5,xz5\r\n"
      "3000,3499,10,0|0,4|0|700,1|0|700,半神,6,1,0|0,5,xz6\r\n"
      "3500,3999,10,0|0,4|0|800,1|0|800,半神,6,2,0|0,5,xz6\r\n";
  // Name, level, points, six assists, enemy, three skills, portrait template, power, battles.
  static constexpr const char* kFakes =
      "假甲,10,100,0,0,0,0,0,0,1,0|0,0|0,0|0,80300001,1000,0\r\n"
      "假乙,10,100,0,0,0,0,0,0,2,0|0,0|0,0|0,80300001,1000,0\r\n";
  static constexpr const char* kSlots = "1,0\r\n2,10\r\n3,30\r\n";
  // Wednesday 2027-01-06 12:00 at UTC+8, and the week's moments around it.
  static constexpr int64_t kWednesdayNoon = 1'799'208'000'000;
  static constexpr int64_t kWednesday4 = kWednesdayNoon - 8 * 3'600'000;
  static constexpr int64_t kThursday0 = kWednesdayNoon + 12 * 3'600'000;
  static constexpr int64_t kFriday1830 = kWednesdayNoon + 2 * 86'400'000 + 6 * 3'600'000 + 30 * 60'000;
  static constexpr int64_t kSaturday0 = kFriday1830 + 5 * 3'600'000 + 30 * 60'000;
  static constexpr int64_t kDayMs = 86'400'000;

  void SetUp() override {
    BattleScreenTest::SetUp();
    FakeOpponentRoll::rowPick = [](int32_t minInclusive, int32_t) { return minInclusive; };
    FakeOpponentRoll::factor = [] { return 1.0f; };
    Store::PlayerPrefs::DeleteAll();
    DataPool::instance->SetServerTime(kWednesdayNoon);
    StaticDataPool& t = *StaticDataPool::instance;
    t.staticXueZhanRewardPool = Table<StaticPVPPool>("Config/XueZhanRank", kTiers);
    t.staticXueZhanAIPool = Table<StaticXueZhanAIPool>("Config/XueZhanAI", kFakes);
    t.staticXueZhanZhuZhanOpenPool = Table<StaticXueZhanZhuZhanOpenPool>("Config/XueZhanZhuZhanOpen", kSlots);
    t.staticXueZhanZhuZhanPool = std::make_shared<StaticXueZhanZhuZhanPool>();
    features = Features::Install();
    for (int32_t id : {PANEL_ID::XueZhanChallengePanel, PANEL_ID::XueZhanPiPeiPanel,
                       PANEL_ID::XueZhanChallengeResultPanel, PANEL_ID::XueZhanDuanWeiChangePanel,
                       PANEL_ID::XueZhanDuanWeiInfoPanel, PANEL_ID::BattleLogPanel, PANEL_ID::RankingPanel})
      UsePrefab(PathOf(id));
    for (const char* path : {XueZhanDuanWeiInfoBar::kPrefabPath, BoxInfoPanel::kPrefabPath,
                             RankingXueZhanBar::kPrefabPath, RankingBar::kPrefabPath})
      UsePrefab(path);
    UsePrefab(PathOf(PANEL_ID::XueZhanZhanJiPanel));
    UsePrefab(XueZhanZhanJiBar::kPrefabPath);
    for (int32_t id : {PANEL_ID::XueZhanZhuZhanPanel, PANEL_ID::XueZhanZhuZhanOpenPanel}) UsePrefab(PathOf(id));
    UsePrefab(XueZhanZhuZhanListBar::kPrefabPath);
    AddPublicPanels();
    // The result scene with the fixture hero's show-up, whose interface may show after 2 s.
    UsePrefab(SceneIds::GetSceneString(Scenes::BattleResultScene));
    const std::string icon = t.staticHeroPool->GetStaticDataVo(kHeroTemplate)->icon;
    AddPrefab(BattleResultScene::kModelPrefix + icon, DescribeHeroModel());
    AddPrefab(BattleResultScene::kConfigPrefix + icon, DescribeShowUp({.showUITime = 2}));
    RoleVo& role = *models->roleVo;
    role.roleName = "我[b]";
    role.templateId = BattleScreenTest::kHeroTemplate;
    role.kaifuTime = kWednesdayNoon - 30 * kDayMs;
    RedPointManager::Instance().blXueZhanBuZhen = false;
  }
  void TearDown() override {
    RedPointManager::Instance().blXueZhanBuZhen = false;
    FakeOpponentRoll::rowPick = nullptr;
    FakeOpponentRoll::factor = nullptr;
    BattleScreenTest::TearDown();
    features.End();
    Store::PlayerPrefs::DeleteAll();
  }

  // After the test's own screens are added.
  void Start() {
    StartScreens();
    if (captureSends) CaptureSends();
    RunFrames(1);
  }

  template <class Pool>
  std::shared_ptr<Pool> Table(const std::string& asset, const std::string& rows) {
    Tables::TableReport report(asset);
    auto pool = std::make_shared<Pool>();
    pool->AddData(StaticDataPool::LoadData("header\r\n" + rows, &report));
    report.Log();
    return pool;
  }

  XueZhanModel& Model() { return *models->xueZhanModel; }
  // `heroes` heroes in the arena formation, each of power `zhanli`.
  void UseArenaFormation(int32_t heroes, int32_t zhanli = 100) {
    UseFormation(heroes, WeeklyParts::kFormation);
    for (const auto& hero : models->heroModel->heros) hero->zhanli = zhanli;
  }

  // The formation's heroes get templates of their own (kHeroTemplate + 1 + k, rows copied from
  // the fixture hero's), so that each has its own battle entry.
  void DistinctTemplates() {
    StaticHeroPool& heroes = *StaticDataPool::instance->staticHeroPool;
    const StaticHeroVo base = *heroes.GetStaticDataVo(kHeroTemplate);
    int32_t k = 0;
    for (const auto& hero : models->heroModel->heros) {
      StaticHeroVo row = base;
      row.id = kHeroTemplate + 1 + k++;
      if (!heroes.GetStaticDataVo(row.id)) heroes.datapool.push_back(row);
      hero->templateId = row.id;
    }
  }

  // The whole weekly-arena state (1100); `changes` overrides its keys.
  static Json State(Json changes = Json::object()) {
    Json data{{"pd", Opcodes::RESPONSE_XUEZHAN},
              {"a", 1000},
              {"b", 0},
              {"c", 0},
              {"d", 10},
              {"e", 0},
              {"f", false},
              {"g", 0},
              {"h", 0},
              {"i", 0},
              {"j", 0},
              {"k", 0},
              {"l", 1},
              {"m", 1},
              {"n", Json::array()},
              {"o", ""},
              {"p", 0}};
    data.update(changes);
    return data;
  }
  void RespondState(Json changes = Json::object()) {
    Respond(State(std::move(changes)).dump());
    RunFrames(2);
  }

  std::vector<Json> Sent(int32_t pktId) const {
    std::vector<Json> out;
    for (const std::string& text : sent) {
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == pktId) out.push_back(std::move(packet));
    }
    return out;
  }
  // The weekly-arena requests' operate codes, in order.
  std::vector<int32_t> Operates() const {
    std::vector<int32_t> out;
    for (const Json& packet : Sent(Opcodes::REQUEST_XUEZHAN)) out.push_back(packet.value("operate", 0));
    return out;
  }
  int Count(int32_t operate) const {
    int n = 0;
    for (int32_t op : Operates()) n += op == operate;
    return n;
  }

  // A battle record (1011) of two fighters a side over the fixture's stat rows (templates the
  // hero table lacks); the opponent's name, points and power as given.
  Json Record(int32_t winCamp, int32_t battleType = WeeklyParts::kBattleType, int32_t seed = 5) {
    UseVideo(seed, 2, 2);
    Json record = Json::parse(models->battleVideoModel->GetStrByVideoModel());
    record["pd"] = Opcodes::RESPONSE_BATTLE_RESULT;
    record["a"] = battleType;
    record["c"] = winCamp;
    // Every fighter its own statistics key: side A from 1, side B from 11.
    for (const char* side : {"d", "f"})
      for (size_t i = 0; i < record[side]["g"].size(); ++i)
        record[side]["g"][i]["index"] = static_cast<int>(i) + (side[0] == 'd' ? 1 : 11);
    record["f"]["b"] = opponentName;
    record["f"]["k"] = 1500;
    record["f"]["e"] = 4321;
    return record;
  }

  std::string opponentName = "对手[ff0000]";
  bool captureSends = true;  // false: requests go over a linked socket
  InstallScope features;
};

}  // namespace Veyrun::Testing
