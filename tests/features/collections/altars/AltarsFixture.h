#pragma once
// The two altar screens over a screen test: the real models, small rank, slot, points, level and
// exhibit tables built in the test, the features' install, the test tips, and recording stand-ins
// for the power-rise popup.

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
#include "models/collections/ChenLiePinModel.h"
#include "models/collections/ChenLiePinVo.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "models/role/PackageModel.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/ExhibitTables.h"
#include "tables/economy/GoalTables.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/hero/IHeroPage.h"

namespace Veyrun::Testing {

// The powers the power-rise stand-in was given, as (previous, new).
inline std::vector<std::pair<int64_t, int64_t>>& PowerRises() {
  static std::vector<std::pair<int64_t, int64_t>> given;
  return given;
}

class AltarsTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    PowerRises().clear();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    models = DataPool::instance->models.get();
    tables = std::make_unique<StaticDataPool>();
    tables->staticJiTanPool = std::make_shared<StaticJiTanPool>();
    tables->staticJiTanOpenPool = std::make_shared<StaticJiTanOpenPool>();
    tables->staticJiTanExpPool = std::make_shared<StaticJiTanExpPool>();
    tables->staticMuShenPool = std::make_shared<StaticMuShenPool>();
    tables->staticMuShenExpPool = std::make_shared<StaticMuShenExpPool>();
    tables->staticChenLiePinPool = std::make_shared<StaticChenLiePinPool>();
    tables->staticHeroPool = std::make_shared<StaticHeroPool>();
    tables->staticHeroWeiJiePool = std::make_shared<StaticHeroWeiJiePool>();
    tables->staticEquipPool = std::make_shared<StaticEquipPool>();
    tables->staticHeroShenQiUpPool = std::make_shared<StaticHeroShenQiUpPool>();
    tables->staticHeroShouHuXingLevelPool = std::make_shared<StaticHeroShouHuXingLevelPool>();
    tables->staticShenHuaPool = std::make_shared<StaticShenHuaPool>();
    features = Features::Install();
    for (int32_t id :
         {PANEL_ID::JiTanPanel, PANEL_ID::JiTanHeroInfoPanel, PANEL_ID::JiTanOpenResultPanel, PANEL_ID::JiTanRulePanel,
          PANEL_ID::MuShenPanel, PANEL_ID::MuShenResultPanel, PANEL_ID::MuShenRulePanel})
      UsePrefab(PathOf(id));
    UsePrefab("UI/JiTanPanel/JiTanHeroBar");
    UsePrefab("UI/MuShenPanel/MuShenItemBar");
    AddScreen(
        PANEL_ID::HeroZhanLiUpPanel,
        ScreenBuilder<RecordingPowerRise>({.name = "HeroZhanLiUpPanel", .intPanelId = PANEL_ID::HeroZhanLiUpPanel}));
    AddPublicPanels();
  }
  void TearDown() override {
    ScreenTest::TearDown();
    features.End();
    tables.reset();
    modelLayer.End();
    PowerRises().clear();
  }

  // The manager and the captured sends, once the tables and models are filled.
  void Start() {
    StartAssets();
    CreateManager();
    if (captureSends) CaptureSends();
    RunFrames(1);
  }

  // An owned hero with its spirit points.
  std::shared_ptr<HeroVo> AddHero(int32_t templateId, int32_t points) {
    auto hero = std::make_shared<HeroVo>();
    hero->templateId = templateId, hero->yinglingNum = points;
    hero->index = static_cast<int32_t>(models->heroModel->heros.size()) + 1;
    models->heroModel->heros.push_back(hero);
    return hero;
  }
  // An owned exhibit at star 25 (nothing left to pay) with `spare` fragments of item
  // `fragment` in the bag.
  std::shared_ptr<ChenLiePinVo> AddExhibit(int32_t id, int32_t fragment, int32_t spare) {
    StaticChenLiePinVo row;
    row.id = id, row.suipianId = fragment, row.name = "陈列品" + std::to_string(id);
    tables->staticChenLiePinPool->datapool.push_back(row);
    auto exhibit = std::make_shared<ChenLiePinVo>();
    exhibit->id = id, exhibit->starLevel = 25;
    models->chenLiePinModel->chenliepin.push_back(exhibit);
    auto item = std::make_shared<PackageVo>();
    item->index = id, item->recordId = fragment, item->num = spare;
    models->packageModel->items.push_back(item);
    return exhibit;
  }

  // The requests sent with that id, as parsed objects.
  std::vector<Json> Sent(int32_t pktId) const {
    std::vector<Json> out;
    for (const std::string& text : sent) {
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == pktId) out.push_back(std::move(packet));
    }
    return out;
  }

  class RecordingPowerRise final : public BasePanel, public IHeroZhanLiUpTarget {
   public:
    void Create(int32_t previous, int32_t now) override { PowerRises().emplace_back(previous, now); }
  };

  // Off for tests whose requests go to a scripted server.
  bool captureSends = true;
  InstallScope modelLayer;
  InstallScope features;
  ModelSet* models = nullptr;
  std::unique_ptr<StaticDataPool> tables;
};

}  // namespace Veyrun::Testing
