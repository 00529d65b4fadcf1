#pragma once
// The boss-ladder screens over a screen test: the real models, the features' install, hand-made
// tables (a 20-level ultimate ladder paying 5 × level coins a step, the player's hero), the test
// dialogs and tips, and the sends captured. The player is "Kael" with main character 101, rank
// name index 2 ("白银") step 4. The server clock stands on Monday 6 January 2025, 10:00 at UTC+8.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/InstallScope.h"
#include "base/Json.h"
#include "core/DataPool.h"
#include "features/FeaturesInstall.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/bosses/WuXianBossModel.h"
#include "models/bosses/ZJWXBossModel.h"
#include "models/role/RoleVo.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/TowerTables.h"
#include "tables/hero/HeroTables.h"
#include "tables/hero/RankTables.h"

namespace Veyrun::Testing {
namespace {

inline constexpr int64_t kBossLadderNow = 1736128800000;
inline constexpr int32_t kOwnHero = 101;

class BossLaddersTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    DataPool::instance->SetServerTime(kBossLadderNow);
    models = DataPool::instance->models.get();
    tables = std::make_unique<StaticDataPool>();
    tables->staticHeroPool = std::make_shared<StaticHeroPool>();
    tables->staticZJWXBossPool = std::make_shared<StaticZJWXBossPool>();
    StaticHeroVo own;
    own.id = kOwnHero, own.name = "主角", own.icon = "h101";
    tables->staticHeroPool->datapool.push_back(own);
    for (int32_t level = 1; level <= 20; ++level) {
      StaticZJWXBossVo row;
      row.level = level, row.battleId = 1000 + level, row.zjwxBiRew = 5 * level, row.jumpLv = 0;
      tables->staticZJWXBossPool->datapool.push_back(row);
    }
    RoleVo& role = *models->roleVo;
    role.roleName = "Kael";
    role.templateId = kOwnHero;
    auto rank = std::make_shared<StaticZhuJueWeiJieVo>();
    rank->lLevel = 2, rank->sLevel = 4;
    role.weijie = rank;
    features = Features::Install();
    for (int32_t id : {PANEL_ID::ZJWXBossUpdateRecode1Panel, PANEL_ID::ZJWXBossUpdateRecode2Panel,
                       PANEL_ID::ZJWXBossUpdateRecode3Panel, PANEL_ID::WuXianBossUpdateRecodePanel,
                       PANEL_ID::ZhongJiWuXianJumpPanel, PANEL_ID::ZhongJiWuXianTipPanel,
                       PANEL_ID::ZhongJiWuXianYuGaoPanel, PANEL_ID::ZJWXShowRewardPanel})
      UsePrefab(PathOf(id));
    UsePrefab("UI/ZhongJiWuXianPanel/ZJWXShowRewardBar");
    AddPublicPanels();
    StartAssets();
    CreateManager();
    CaptureSends();
    RunFrames(1);
  }
  void TearDown() override {
    ScreenTest::TearDown();
    features.End();
    tables.reset();
    modelLayer.End();
  }

  ZJWXBossModel& Ultimate() { return *models->zJWXBossModel; }
  WuXianBossModel& Endless() { return *models->wuXianBossModel; }

  // The requests sent with that packet id, parsed.
  std::vector<Json> Sent(int32_t pktId) const {
    std::vector<Json> out;
    for (const std::string& text : sent) {
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == pktId) out.push_back(packet);
    }
    return out;
  }
  static std::string Notice(int32_t type, int32_t request, const std::string& rewards = "") {
    return Json{{"pd", 1004}, {"a", type}, {"c", rewards}, {"d", request}}.dump();
  }

  InstallScope modelLayer;
  InstallScope features;
  std::unique_ptr<StaticDataPool> tables;
  ModelSet* models = nullptr;
};

}  // namespace
}  // namespace Veyrun::Testing
