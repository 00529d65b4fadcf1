/*
 * Builds the world an arena or ranking screen test runs in and gives the tests shorthand for
 * server answers, sent requests and list rows. SetUp stacks the model, UI and feature layers with
 * their tables and prefabs, a derived test adds its own data, and Start then brings up the assets
 * and the panel manager. From there a test feeds JSON in through RespondArena, reads the screen
 * back through Bars, and reads what was sent through Sent and Operates. The static
 * PVPPanel::lastJiFen outlives a test, so it is reset at both ends.
 */
#pragma once
// The arena and ranking screens as the features layer installs them, over a login's models, the
// common screens of the UI layer (buy dialog, box preview), the test tips and confirm dialog,
// and hand-made tier tables: tiers 1 to 6, tier 2 in two steps (1000-1199, 1200-1299).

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
#include "core/packets/CompetitivePackets.h"
#include "features/FeaturesInstall.h"
#include "features/competitive/arena/PVPPanel.h"
#include "features/competitive/arena/PVPResultPanels.h"
#include "features/competitive/ranking/RankingBars.h"
#include "features/competitive/ranking/RankingBossPanels.h"
#include "features/competitive/ranking/RankingPanel.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/competitive/PVPModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/objects/GameObject.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/competitive/CompetitiveTables.h"
#include "tables/reader/TableReport.h"
#include "ui/UiInstall.h"
#include "ui/common/items/BuyTimePanel.h"
#include "ui/common/items/InfoPanels.h"

namespace Veyrun::Testing {

// A derived test seeds models, extra tables and screens first, then calls Start, then opens
// screens. The tier rows join without gaps from 0 to 3999, so a score above 3999 matches no row.
// Rewards are type|id|count entries joined by #: 4|0|100#1|0|50 is 100 of type 4 and 50 of type 1.
class ArenaTest : public ScreenTest {
 protected:
  // Start, end, win points, win reward, daily chest, season reward, name, tier, step, loss reward.
  static constexpr const char* kTiers =
      "0,999,10,0|0,4|0|100#1|0|50,1|0|100,青铜,1,1,0|0\r\n"
      "1000,1199,10,0|0,4|0|200,1|0|200#3|0|5,白银,2,1,0|0\r\n"
      "1200,1299,10,0|0,4|0|300,1|0|300,白银,2,2,0|0\r\n"
      "1300,1999,10,0|0,4|0|400,1|0|400,黄金,3,1,0|0\r\n"
      "2000,2499,10,0|0,4|0|500,1|0|500,史诗,4,1,0|0\r\n"
      "2500,2999,10,0|0,4|0|600,1|0|600,传奇,5,1,0|0\r\n"
      "3000,3499,10,0|0,4|0|700,1|0|700,半神,6,1,0|0\r\n"
      "3500,3999,10,0|0,4|0|800,1|0|800,半神,6,2,0|0\r\n";
  // Wednesday 2027-01-06 12:00 at UTC+8.
  static constexpr int64_t kWednesdayNoon = 1'799'208'000'000;

  // The order matters: models is read from the DataPool after Init has run, and the tier table is
  // in place before the UI and feature layers are installed. Start is left to the test because
  // screens and tables must be registered before the assets come up.
  void SetUp() override {
    ScreenTest::SetUp();
    PVPPanel::lastJiFen = 0;
    modelLayer = Models::Install();
    DataPool::instance->Init();
    DataPool::instance->SetServerTime(kWednesdayNoon);
    models = DataPool::instance->models.get();
    tables = std::make_unique<StaticDataPool>();
    tables->staticPVPPool = Table<StaticPVPPool>("Config/Jjc", kTiers);
    uiLayer = UiLayer::Install();
    features = Features::Install();
    for (const char* path :
         {PVPPanel::kPrefabPath, PVPChallengeBar::kPrefabPath, DuanWeiCell::kPrefabPath, RankingBar::kPrefabPath,
          RankingBar::kShenGePrefabPath, RankingPVPBar::kPrefabPath, RankingWuJinBar::kPrefabPath,
          RankingXueZhanBar::kPrefabPath, RankingWuJinJinJieBar::kPrefabPath, RankingShenHuaBar::kPrefabPath,
          RankingWuXianBossBar::kPrefabPath, RankingShuangMianBossBar::kPrefabPath, RankingShouLingZhanBar::kPrefabPath,
          BuyTimePanel::kPrefabPath, BoxInfoPanel::kPrefabPath})
      UsePrefab(path);
    for (int32_t id :
         {PANEL_ID::PVPWinPanel, PANEL_ID::PVPFailPanel, PANEL_ID::PVPSeasonResultPanel, PANEL_ID::PVPDuanWeiInfoPanel,
          PANEL_ID::RankingPanel, PANEL_ID::RankingWuXianBossPanel, PANEL_ID::RankingShuangMianBossPanel,
          PANEL_ID::RankingShouLingZhanPanel, PANEL_ID::RankingShenGePanel, PANEL_ID::RankingShenHuaPanel})
      UsePrefab(PathOf(id));
    AddPublicPanels();
  }
  // After the test's own screens and tables are added.
  void Start() {
    // The send capture goes on after the manager exists and before the first frame. captureSends
    // is read here once, so changing it later has no effect; a derived class sets it in its
    // constructor.
    StartAssets();
    CreateManager();
    if (captureSends) CaptureSends();
    RunFrames(1);
  }
  // Layers end in the reverse of their installation, and the tables are released after the two
  // layers that draw from them and before the models go.
  void TearDown() override {
    ScreenTest::TearDown();
    features.End();
    uiLayer.End();
    tables.reset();
    modelLayer.End();
    PVPPanel::lastJiFen = 0;
  }

  template <class Pool>
  std::shared_ptr<Pool> Table(const std::string& asset, const std::string& rows) {
    // The report collects what the loader finds wrong under the asset's name, and Log writes it
    // out. The first line stands in for the header, so callers pass data rows alone.
    Tables::TableReport report(asset);
    auto pool = std::make_shared<Pool>();
    pool->AddData(StaticDataPool::LoadData("header\r\n" + rows, &report));
    report.Log();
    return pool;
  }

  // One hero of another player's team as the server sends it.
  static Json Hero(int32_t templateId, int32_t index) {
    Json hero = Json::parse(R"({"a":0,"b":0,"c":1,"d":2,"e":3,"f":4,"g":5,"h":6,"i":7,
        "attProVos":[],"skills":[],"j":100,"k":8,"l":9,"n":10})");
    hero["a"] = templateId;
    hero["b"] = index;
    return hero;
  }
  // The index of the hero an icon shows; 0 for none.
  template <class Icon>
  static int32_t IndexOf(const Icon& icon) {
    // Heroes in test data need an index above 0, or a filled icon could not be told from an empty
    // one.
    return icon.Get() && icon->heroVo.Get() ? icon->heroVo->index : 0;
  }
  // One opponent as the server sends it.
  static Json Opponent(const std::string& roleId, int32_t jifen, std::vector<int32_t> poses = {},
                       std::vector<int32_t> heroIndices = {}) {
    // heroIndices is the team the opponent owns and poses is where they stand, so the two lists
    // may differ in order and length. Index 7 becomes a hero with template id 107.
    Json heros = Json::array();
    for (int32_t index : heroIndices) heros.push_back(Hero(100 + index, index));
    return Json{{"a", jifen}, {"b", "对手" + roleId}, {"c", 1},     {"d", roleId},       {"e", 5000},
                {"f", 0},     {"g", poses},           {"h", heros}, {"i", Json::array()}};
  }
  // The whole arena state (1012); `changes` overrides its keys.
  static Json ArenaData(Json changes = Json::object()) {
    Json data{{"pd", Opcodes::RESPONSE_JJC_DATA},
              {"roleList", Json::array()},
              {"winTime", 0},
              {"jjcReward", ""},
              {"todayReward", false},
              {"todayAttackTimes", 0},
              {"winIds", Json::array()},
              {"lastFlashTime", 0},
              {"loseTime", 0},
              {"linkWinTime", 0},
              {"lastJiFen", 0}};
    // update replaces whole top-level values: a roleList in changes takes the place of the empty
    // one and nothing is merged inside it.
    data.update(changes);
    return data;
  }
  // Keys left out of changes go back to the defaults above, so a test repeats whatever an earlier
  // answer set and it still needs. To send a partial answer, use Respond directly.
  void RespondArena(Json changes = Json::object()) {
    Respond(ArenaData(std::move(changes)).dump());
    RunFrames(3);
  }

  std::vector<Json> Sent(int32_t pktId) const {
    std::vector<Json> out;
    for (const std::string& text : sent) {
      // Parsing without exceptions yields a discarded value for text that is not JSON, and the
      // is_object check then skips it.
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == pktId) out.push_back(std::move(packet));
    }
    return out;
  }
  // Operation codes of the arena requests (packet 7) in sending order, counted from the start of
  // the test, so the request made on opening comes first.
  std::vector<int32_t> Operates() const {
    std::vector<int32_t> out;
    for (const Json& packet : Sent(7)) out.push_back(packet.value("operate", 0));
    return out;
  }

  // The live rows of a screen's list, top to bottom.
  template <class Bar>
  std::vector<Bar*> Bars(Engine::GameObject* root) {
    std::vector<Bar*> out;
    if (!root) return out;
    // Inactive children are left out, and so are rows that have no data bound yet.
    for (Bar* bar : root->GetComponentsInChildren<Bar>(false))
      if (bar->vo) out.push_back(bar);
    // Sorted by the row's own index, since the order of the child objects need not be the order in
    // the list.
    std::stable_sort(out.begin(), out.end(), [](Bar* a, Bar* b) { return a->index < b->index; });
    return out;
  }

  bool captureSends = true;  // false: requests go over a linked socket
  InstallScope modelLayer;
  InstallScope uiLayer;
  InstallScope features;
  // Not owned: it points into DataPool::instance, so it is good between SetUp and TearDown.
  ModelSet* models = nullptr;
  std::unique_ptr<StaticDataPool> tables;
};

}  // namespace Veyrun::Testing
