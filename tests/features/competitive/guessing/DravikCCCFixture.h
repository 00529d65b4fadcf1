#pragma once
// The guessing event's screens over a screen test: the real models, the replay fighters of the
// battle layer, small stake, rank, hero and skill tables built in the test, the features'
// install and the test tips and confirm dialog. Messages are written as the server sends them.

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/InstallScope.h"
#include "base/Json.h"
#include "battle/fighter/ReplayFighterFactory.h"
#include "core/DataPool.h"
#include "core/defines/Opcodes.h"
#include "features/FeaturesInstall.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/competitive/DravikCCCModel.h"
#include "models/role/RoleVo.h"
#include "support/WholeRoleInfo.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"
#include "tables/competitive/CompetitiveTables.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"
#include "tables/hero/RankTables.h"

namespace Veyrun::Testing {

// A fighter at (x, y) of the battle grid, from the recorded fighter of the battle fixtures.
inline nlohmann::json DravikCCCFighter(int32_t templateId, int32_t index, int x, int y, int32_t level = 30,
                                       int32_t star = 5) {
  static const nlohmann::json recorded = [] {
    const char* env = std::getenv("VEYRUN_FIXTURES");
    std::ifstream in(std::string(env && *env ? env : "tests/fixtures") + "/battle/replay_fighter.json");
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, false);
  }();
  nlohmann::json f = recorded;
  // No skills: the screens read the fighter's place and look only.
  f["skiVos"] = nlohmann::json::array(), f["bdVos"] = nlohmann::json::array();
  f["tid"] = templateId, f["index"] = index, f["s"] = x, f["t"] = y, f["n"] = level, f["star"] = star;
  return f;
}

// A side record: role template, name, power, fighters and main skills ({template, level}).
inline nlohmann::json DravikCCCSide(int32_t templateId, const std::string& name, int32_t zhanli,
                                    std::vector<nlohmann::json> fighters,
                                    std::vector<std::pair<int32_t, int32_t>> skills = {}) {
  nlohmann::json h = nlohmann::json::array();
  for (const auto& [id, level] : skills) h.push_back({{"a", id}, {"b", level}});
  return {{"a", templateId}, {"b", name}, {"c", 50}, {"d", "r" + name}, {"e", zhanli}, {"f", nlohmann::json::array()},
          {"g", std::move(fighters)}, {"h", std::move(h)}};
}

class DravikCCCTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    InstallReplayFighters(fighters);
    DataPool::instance->Init();
    models = DataPool::instance->models.get();
    tables = std::make_unique<StaticDataPool>();
    tables->staticCaiCaiYaZhuPool = std::make_shared<StaticCaiCaiYaZhuPool>();
    tables->staticZhuJueWeiJiePool = std::make_shared<StaticZhuJueWeiJiePool>();
    tables->staticHeroPool = std::make_shared<StaticHeroPool>();
    tables->staticMainSkillPool = std::make_shared<StaticMainSkillPool>();
    tables->staticSkillPool = std::make_shared<StaticSkillPool>();
    tables->staticEquipPool = std::make_shared<StaticEquipPool>();
    tables->staticHeroShenQiUpPool = std::make_shared<StaticHeroShenQiUpPool>();
    tables->staticHeroShouHuXingLevelPool = std::make_shared<StaticHeroShouHuXingLevelPool>();
    tables->staticShenHuaPool = std::make_shared<StaticShenHuaPool>();
    tables->staticHeroWeiJiePool = std::make_shared<StaticHeroWeiJiePool>();
    features = Features::Install();
    for (int32_t id : {PANEL_ID::DravikCCCPrePanel, PANEL_ID::DravikCCCPanel, PANEL_ID::DravikCCCRulePanel,
                       PANEL_ID::DravikCCCYaZhuPanel, PANEL_ID::DravikCCCBuChongPanel,
                       PANEL_ID::DravikCCCHeroInfoPanel, PANEL_ID::DravikCCCResultPanel})
      UsePrefab(PathOf(id));
    AddPublicPanels();
  }
  void TearDown() override {
    ScreenTest::TearDown();
    features.End();
    tables.reset();
    fighters.End();
    modelLayer.End();
  }

  // Stake options as (rank level, stake).
  void SetStakes(const std::vector<std::pair<int32_t, int32_t>>& options) {
    StaticCaiCaiYaZhuVo row;
    for (const auto& [level, num] : options) row.level.push_back(level), row.num.push_back(num);
    tables->staticCaiCaiYaZhuPool->datapool.assign(1, row);
  }
  void AddRank(int32_t level, int32_t lLevel, int32_t sLevel) {
    StaticZhuJueWeiJieVo row;
    row.level = level, row.lLevel = lLevel, row.sLevel = sLevel;
    tables->staticZhuJueWeiJiePool->datapool.push_back(row);
  }

  void Start() {
    StartAssets();
    CreateManager();
    if (captureSends) CaptureSends();
    RunFrames(1);
  }

  // A 1142 message: the event's keys merged over the defaults, and the offered battle.
  nlohmann::json Event(const nlohmann::json& keys = nlohmann::json::object()) const {
    nlohmann::json m = {{"pd", Opcodes::RESPONSE_CAICAI},
                        {"a1", 0},
                        {"a2", 0},
                        {"a3", 0},
                        {"a4", 1},
                        {"a5", 0},
                        {"a6", 0},
                        {"a7", 0},
                        {"a", 24},
                        {"b", 77},
                        {"c", 0},
                        {"d", sideA},
                        {"f", sideB},
                        {"h", "16|0|300"},
                        {"i", ""}};
    for (const auto& [key, value] : keys.items()) m[key] = value;
    return m;
  }
  void RespondEvent(const nlohmann::json& keys = nlohmann::json::object()) { Respond(Event(keys).dump()); }
  // A 1001 with the money and rank fields given, the rest as the whole role record.
  void RespondRole(const nlohmann::json& keys) {
    nlohmann::json m = nlohmann::json::parse(kWholeRoleInfo);
    for (const auto& [key, value] : keys.items()) m[key] = value;
    Respond(m.dump());
  }

  // The requests sent with that id, as parsed objects.
  std::vector<nlohmann::json> Sent(int32_t pktId) const {
    std::vector<nlohmann::json> out;
    for (const std::string& text : sent) {
      nlohmann::json packet = nlohmann::json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == pktId) out.push_back(std::move(packet));
    }
    return out;
  }

  // Off for tests whose requests go to a scripted server.
  bool captureSends = true;
  nlohmann::json sideA = DravikCCCSide(0, "甲", 1200, {});
  nlohmann::json sideB = DravikCCCSide(0, "乙", 1300, {});
  InstallScope modelLayer;
  InstallScope fighters;
  InstallScope features;
  ModelSet* models = nullptr;
  std::unique_ptr<StaticDataPool> tables;
};

}  // namespace Veyrun::Testing
