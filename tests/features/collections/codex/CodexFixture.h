#pragma once
// The hero codex screens as the features layer installs them, over the real models, small hero,
// star, rank and codex tables built in the test, a stand-in hero stage that records the heroes
// it shows, and recording stand-ins for the attribute-gain popup and the attribute sheet. Each
// test runs with the loader synchronous and asynchronous.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "base/InstallScope.h"
#include "base/Json.h"
#include "core/DataPool.h"
#include "core/defines/Opcodes.h"
#include "features/FeaturesInstall.h"
#include "features/collections/codex/HuoBanTuJianListPanel.h"
#include "features/collections/codex/HuoBanTuJianProgress.h"
#include "features/collections/codex/HuoBanTuJianSkillBar.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/collections/TuJianModel.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/SkillTables.h"
#include "tables/collections/CodexTables.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"
#include "ui/battle/formation/HeroInfoPanels.h"
#include "ui/common/rewards/RewardTargets.h"
#include "ui/hero/IHeroPage.h"

namespace Veyrun::Testing {

// What the stand-ins were given, reset by each test.
struct CodexRecord {
  std::vector<int32_t> staged;                           // heroes shown on the stage
  std::vector<std::pair<std::vector<AttributeVo>, std::string>> gains;  // attribute-gain popups
  std::vector<int32_t> sheets;                           // preview heroes given to the sheet
  // Pairs of the previous power and the new one, in that order.
  std::vector<std::pair<int64_t, int64_t>> powerRises;
};
// The static lives as long as the test program, so entries would carry over into the next test if
// SetUp did not assign an empty record.
inline CodexRecord& Recorded() {
  static CodexRecord record;
  return record;
}

class CodexStage final : public Base3DScene, public IHeroStageTarget {
 public:
  // A null hero is recorded as 0, so the call still leaves an entry and a test can tell it from no
  // call at all.
  void Create(const StaticHeroVo* hero) override { Recorded().staged.push_back(hero ? hero->id : 0); }
};

class CodexGainPopup final : public BasePanel, public IHeroShuXingUpTarget {
 public:
  // The rises are copied into the record, so a test can read them after the popup and the caller's
  // vector are gone.
  void Create(const std::vector<AttributeVo>& rises, const std::string& desc) override {
    Recorded().gains.emplace_back(rises, desc);
  }
};

class CodexSheet final : public HeroShuXingPanelBase {
 public:
  void Create(HeroVo* hero, int32_t battleType) override {
    // Records the star level, not the hero id. A hero at star 10 with battle type 0 gives 10; a
    // null hero or another battle type gives -1, so one number checks both arguments.
    Recorded().sheets.push_back(hero && battleType == 0 ? hero->xing : -1);
  }
};

class CodexPowerRise final : public BasePanel, public IHeroZhanLiUpTarget {
 public:
  void Create(int32_t previous, int32_t now) override { Recorded().powerRises.emplace_back(previous, now); }
};

class CodexTest : public ScreenTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    Recorded() = {};
    // This list is static on the panel class and outlives a single screen, so it is cleared here
    // and again in TearDown.
    HuoBanTuJianListPanel::nowList.clear();
    // The model layer goes in before DataPool::Init, because the next lines take the model set out
    // of the pool.
    modelLayer = Models::Install();
    DataPool::instance->Init();
    models = DataPool::instance->models.get();
    tables = std::make_unique<StaticDataPool>();
    // Each pool starts empty. A test adds just the rows it needs, so a lookup for another id finds
    // nothing from an earlier test.
    tables->staticHeroPool = std::make_shared<StaticHeroPool>();
    tables->staticHeroShengXingPool = std::make_shared<StaticHeroShengXingPool>();
    tables->staticHeroWeiJiePool = std::make_shared<StaticHeroWeiJiePool>();
    tables->staticSkillPool = std::make_shared<StaticSkillPool>();
    tables->staticEquipPool = std::make_shared<StaticEquipPool>();
    tables->staticHeroShenQiUpPool = std::make_shared<StaticHeroShenQiUpPool>();
    tables->staticShenHuaPool = std::make_shared<StaticShenHuaPool>();
    tables->staticHeroShouHuXingLevelPool = std::make_shared<StaticHeroShouHuXingLevelPool>();
    tables->staticTuJianHeroPool = std::make_shared<StaticTuJianHeroPool>();
    tables->staticTuJianHeroXingJiPool = std::make_shared<StaticTuJianHeroXingJiPool>();
    tables->staticTuJianHeroWeiJiePool = std::make_shared<StaticTuJianHeroWeiJiePool>();
    tables->staticTuJianHeroZhuangBeiPool = std::make_shared<StaticTuJianHeroZhuangBeiPool>();
    tables->staticTuJianHeroShenHuaPool = std::make_shared<StaticTuJianHeroShenHuaPool>();
    tables->staticTuJianHeroShouHuXingPool = std::make_shared<StaticTuJianHeroShouHuXingPool>();
    features = Features::Install();
    for (int32_t id : {PANEL_ID::HuoBanTuJianListPanel, PANEL_ID::HuoBanTuJianPanel, PANEL_ID::HuoBanTuJianSimplePanel,
                       PANEL_ID::HuoBanTuJianProgressPanel})
      UsePrefab(PathOf(id));
    UsePrefab(HuoBanTuJianListBar::kPrefabPath);
    UsePrefab(HuoBanTuJianAttBar::kPrefabPath);
    UsePrefab(HuoBanTuJianSkillBar::kPrefabPath);
    UsePrefab(std::string(CodexMilestones::kPathPrefix) + "HuoBanTuJianProgressMenuBar");
    // Row prefab names come from RowClass for types 1 to 6, so the fixture asks for the same names
    // as the code that maps types to rows.
    for (int32_t type = 1; type <= 6; ++type)
      UsePrefab(std::string(CodexMilestones::kPathPrefix) + CodexMilestones::RowClass(type));
    using namespace Prefab;
    AddPrefab(SceneIds::GetSceneString(Scenes::HeroScene),
              Node("HeroScene").Add(Script<CodexStage>([](CodexStage& s) { s.sceneIdString = "HeroScene"; })));
    AddScreen(PANEL_ID::HeroShuXingUpPanel,
              ScreenBuilder<CodexGainPopup>(
                  {.name = "HeroShuXingUpPanel", .intPanelId = PANEL_ID::HeroShuXingUpPanel, .useDestroyTween = false}));
    AddScreen(PANEL_ID::HeroTuJianShuXingPanel,
              ScreenBuilder<CodexSheet>({.name = "HeroTuJianShuXingPanel",
                                         .intPanelId = PANEL_ID::HeroTuJianShuXingPanel,
                                         .useDestroyTween = false}));
    AddScreen(PANEL_ID::HeroZhanLiUpPanel,
              ScreenBuilder<CodexPowerRise>(
                  {.name = "HeroZhanLiUpPanel", .intPanelId = PANEL_ID::HeroZhanLiUpPanel, .useDestroyTween = false}));
    AddPublicPanels();
  }
  void TearDown() override {
    // The instance is null when no scene manager is there, for example when a test ended before
    // Start. The scene is destroyed while the screen layer still stands, and the frame below lets
    // that take effect.
    if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get()) scenes->Destroy(Scenes::HeroScene);
    RunFrames(1);
    ScreenTest::TearDown();
    // Features end before the tables and the model layer go, since the codex screens they install
    // work on both.
    features.End();
    tables.reset();
    modelLayer.End();
    HuoBanTuJianListPanel::nowList.clear();
  }

  // The manager, the stage manager and the captured sends, once tables and models are filled.
  void Start() {
    // The suite's bool picks the loader mode. Call Start after the rows and owned heroes are in
    // place, and before opening a panel.
    StartAssets(GetParam());
    CreateManager();
    CreateSceneManager();
    if (captureSends) CaptureSends();
    RunFrames(1);
  }

  // The reference is to the row stored in the pool, not to the local copy, so a test can still
  // adjust its fields.
  StaticHeroVo& AddHero(int32_t id, int32_t color, int32_t zhongzu = 0) {
    StaticHeroVo hero;
    hero.id = id, hero.color = color, hero.zhongzu = zhongzu, hero.ifTuJianGuan = true;
    hero.name = "英雄" + std::to_string(id), hero.icon = "hero" + std::to_string(id), hero.maxLevel = 10;
    tables->staticHeroPool->datapool.push_back(hero);
    return tables->staticHeroPool->datapool.back();
  }
  std::shared_ptr<HeroVo> Own(int32_t templateId, int32_t xing = 0) {
    auto hero = std::make_shared<HeroVo>();
    hero->templateId = templateId, hero->xing = xing;
    // Indexes count from 1: the first owned hero gets 1, the second 2. The model and the caller
    // share the same object, so a later change to it is seen by the model.
    hero->index = static_cast<int32_t>(models->heroModel->heros.size()) + 1;
    models->heroModel->heros.push_back(hero);
    return hero;
  }
  // Maps a star level to its lLevel, as in 10 to 2 and 20 to 4 in the server tests.
  void AddStarLevel(int32_t level, int32_t lLevel) {
    StaticHeroShengXingVo row;
    row.level = level, row.lLevel = lLevel;
    tables->staticHeroShengXingPool->datapool.push_back(row);
  }
  void AddFirstGet(int32_t heroId, std::vector<AttributeVo> atts) {
    StaticTuJianHeroVo row;
    // The commas run left to right, so atts is tested for emptiness before it is moved from. With
    // attributes the reward type is 1, without them 2.
    row.heroId = heroId, row.rewardType = atts.empty() ? 2 : 1, row.rewardAtts = std::move(atts);
    tables->staticTuJianHeroPool->datapool.push_back(row);
  }
  void AddStarRow(int32_t heroId, int32_t level, std::vector<AttributeVo> atts) {
    StaticTuJianHeroXingJiVo row;
    row.heroId = heroId, row.level = level, row.rewardType = atts.empty() ? 2 : 1, row.rewardAtts = std::move(atts);
    row.desc = "星级" + std::to_string(level);
    tables->staticTuJianHeroXingJiPool->datapool.push_back(row);
  }
  // A codex entry as the server sends it (keys a to d).
  static Json Entry(int32_t heroId, bool newReward, std::vector<int32_t> stars = {}) {
    // With no stars, "d" is still sent as an empty array. That differs from a message that leaves
    // the key out, which has to be built by hand.
    return Json{{"a", heroId}, {"b", newReward}, {"c", Json::array()}, {"d", stars}};
  }
  // Writes the entry straight into the model with no message, which suits state that must exist
  // before Start.
  void SetEntry(int32_t heroId, bool newReward, std::vector<int32_t> stars = {}) {
    TuJianHeroVo vo;
    vo.templateId = heroId, vo.newReward = newReward, vo.xingList = std::move(stars);
    models->tuJianModel->SetHero(std::move(vo));
  }
  // A codex message with these entries, dispatched by the next frames.
  void RespondCodex(std::vector<Json> entries) {
    Respond(Json{{"pd", Opcodes::RESPONSE_HERO_TUJIAN}, {"tujians", entries}}.dump());
    RunFrames(3);
  }
  std::vector<Json> Sent(int32_t pktId) const {
    std::vector<Json> out;
    for (const std::string& text : sent) {
      // Parsing without exceptions turns bad text into a discarded value, which is not an object
      // and is skipped. The matches keep their sending order.
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == pktId) out.push_back(std::move(packet));
    }
    return out;
  }

  // Start reads this once, so a subclass must change it earlier, for instance in its constructor.
  bool captureSends = true;
  InstallScope modelLayer;
  InstallScope features;
  // Borrowed from DataPool; it must not be used after the model layer ends.
  ModelSet* models = nullptr;
  std::unique_ptr<StaticDataPool> tables;
};

}  // namespace Veyrun::Testing
