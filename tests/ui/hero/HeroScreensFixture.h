/*
 * Runs the hero screens against real models and small generated tables, while pages, side scenes
 * and popups are replaced by stubs that only write down their arguments. SetUp installs the
 * models, then the screens, then the tables and prefabs, but starts no manager. A test adds heroes
 * and a formation, calls Start, drives the screens and raises reply events, then reads the shared
 * HeroScreenRecord. That record and several other statics outlive a single test, so they are reset
 * at setup.
 */
#pragma once
// The roster and the detail screen over a screen test: the real hero and formation models, hero,
// rank and star tables, the hero screens' install, fixture page prefabs recording what they were
// given, fixture scenes 4 and 15, and recording gain popups (4003, 1007).

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/InstallScope.h"
#include "base/Payload.h"
#include "core/DataPool.h"
#include "core/defines/Opcodes.h"
#include "core/services/GuideCommonManagerBase.h"
#include "core/services/StandIns.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneId.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/formation/BuZhenModel.h"
#include "models/formation/BuZhenVo.h"
#include "models/hero/HeroModel.h"
#include "models/hero/HeroVo.h"
#include "platform/engine/objects/GameObject.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/HeroTables.h"
#include "ui/hero/HeroListPanel.h"
#include "ui/hero/HeroPanel.h"
#include "ui/hero/HeroScene.h"
#include "ui/hero/HeroScreens.h"
#include "ui/hero/IHeroPage.h"
#include "ui/hero/IHeroScreenFacts.h"

namespace Veyrun::Testing {

// What the fixture pages, scenes and popups were given, in order.
struct HeroScreenRecord {
  // Hero pointers are kept for identity checks and own nothing. Repeated calls are all kept, so a
  // page that is filled twice shows up as two entries.
  std::vector<std::pair<int32_t, HeroVo*>> pages;   // page index, hero
  std::vector<std::pair<int32_t, HeroVo*>> scenes;  // scene id, hero
  std::vector<std::pair<int32_t, int32_t>> zhanLiUps;
  std::vector<std::vector<AttributeVo>> shuXingUps;
  int shenHuaZhanLiUps = 0;
  // A static local, because the stubs are created from prefabs and have no route back to the
  // fixture. All of them write to this one object.
  static HeroScreenRecord& Get() {
    static HeroScreenRecord record;
    return record;
  }
};

// The page number is a template argument, so each page is a component type of its own and its
// entries can be told apart without any setup on the instance.
template <int Page>
class FixturePage final : public Engine::Behaviour, public IHeroPage {
 public:
  void Create(HeroVo* hero) override { HeroScreenRecord::Get().pages.emplace_back(Page, hero); }
};

// Plays the same role for scenes, with the scene id as the tag. Power-up calls are counted without
// the id, so the total covers every scene of this kind.
template <int SceneId>
class FixturePageScene final : public Base3DScene, public IHeroPageScene {
 public:
  void Create(HeroVo* hero) override { HeroScreenRecord::Get().scenes.emplace_back(SceneId, hero); }
  void ShowZhanLiUp() override { ++HeroScreenRecord::Get().shenHuaZhanLiUps; }
};

class FixtureZhanLiUp final : public BasePanel, public IHeroZhanLiUpTarget {
 public:
  void Create(int32_t oldZhanLi, int32_t newZhanLi) override {
    HeroScreenRecord::Get().zhanLiUps.emplace_back(oldZhanLi, newZhanLi);
  }
};

class FixtureShuXingUp final : public BasePanel, public IHeroShuXingUpTarget {
 public:
  // The text argument is ignored; only the attribute rises are recorded.
  void Create(const std::vector<AttributeVo>& rises, const std::string&) override {
    HeroScreenRecord::Get().shuXingUps.push_back(rises);
  }
};

class HeroScreensTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // Clears what an earlier test in the same process left in the statics. TearDown resets the
    // list and the seams again, but the record is cleared only here.
    HeroScreenRecord::Get() = {};
    HeroListPanel::nowList.clear();
    HeroScreenFactsSeam::standIn() = {};
    GuideSeam::standIn().nowGuideStep = {};
    modelLayer = Models::Install();
    DataPool::instance->Init();
    // A borrowed pointer, valid only after Init has run and only while the DataPool keeps its
    // models.
    models = DataPool::instance->models.get();
    HeroScreens::Install(screens);
    MakeTables();
    UsePrefab(PathOf(PANEL_ID::HeroListPanel));
    UsePrefab(HeroListBar::kPrefabPath);
    UsePrefab(PathOf(PANEL_ID::HeroPanel));
    UsePrefab(SceneIds::GetSceneString(Scenes::HeroScene));
    // Virtual and called from SetUp rather than from a constructor, so a derived fixture's
    // override takes effect.
    AddPages();
    AddScreen(PANEL_ID::HeroZhanLiUpPanel,
              ScreenBuilder<FixtureZhanLiUp>({.name = "HeroZhanLiUpPanel", .intPanelId = PANEL_ID::HeroZhanLiUpPanel}));
    AddScreen(PANEL_ID::HeroShuXingUpPanel, ScreenBuilder<FixtureShuXingUp>(
                                                {.name = "HeroShuXingUpPanel", .intPanelId = PANEL_ID::HeroShuXingUpPanel}));
    AddPageScene<Scenes::HeroShenHuaScene>("HeroShenHuaScene");
    AddPageScene<Scenes::HeroShenQiScene>("HeroShenQiScene");
    // A bare model for every template and the power-up effect, so the stage fills.
    std::set<std::string> icons;
    // The set lets each icon be registered once, as rows may share one: both guide heroes use "g".
    // These models are bare nodes with no animator.
    for (const StaticHeroVo& row : tables->staticHeroPool->datapool)
      if (icons.insert(row.icon).second) AddPrefab(std::string(HeroScene::kModelPrefix) + row.icon, Prefab::Node(row.icon));
    AddPrefab(HeroScene::kZhanLiUpEffect, Prefab::Node("Fx_tisheng"));
    AddPublicPanels();
  }
  void TearDown() override {
    // The scenes are destroyed, and a frame run, while the tables and models they may refer to are
    // still alive.
    if (_3DSceneManager* scenes = _3DSceneManager::Instance.Get())
      for (int32_t id : {Scenes::HeroScene, Scenes::HeroShenHuaScene, Scenes::HeroShenQiScene}) scenes->Destroy(id);
    RunFrames(1);
    HeroListPanel::nowList.clear();
    HeroScreenFactsSeam::standIn() = {};
    GuideSeam::standIn().nowGuideStep = {};
    ScreenTest::TearDown();
    screens.End();
    tables.reset();
    modelLayer.End();
  }

  // Pages of the tests: the page objects record their Create calls. Page 3's asset can be left
  // out to see a failed load.
  virtual void AddPages() {
    using namespace Prefab;
    // The index into kPagePaths and the template argument must match, since the argument is what
    // the record reports as the page.
    AddPrefab(HeroPanel::kPagePaths[0], Node("HeroShuXingComponent").Add(Script<FixturePage<0>>()));
    AddPrefab(HeroPanel::kPagePaths[1], Node("HeroEquipComponent").Add(Script<FixturePage<1>>()));
    AddPrefab(HeroPanel::kPagePaths[2], Node("HeroXingJieComponent").Add(Script<FixturePage<2>>()));
    AddPrefab(HeroPanel::kPagePaths[3], Node("HeroShenQiComponent").Add(Script<FixturePage<3>>()));
    AddPrefab(HeroPanel::kPagePaths[4], Node("HeroShenHuaComponent").Add(Script<FixturePage<4>>()));
    AddPrefab(HeroPanel::kPagePaths[5], Node("HeroShouHuXingComponent").Add(Script<FixturePage<5>>()));
    AddPrefab(HeroPanel::kPagePaths[6], Node("HeroBaoShiComponent").Add(Script<FixturePage<6>>()));
  }
  // The scene id selects both the prefab path and the stub type, so what is loaded under an id is
  // also recorded under it.
  template <int SceneId>
  void AddPageScene(const std::string& name) {
    using namespace Prefab;
    AddPrefab(SceneIds::GetSceneString(SceneId),
              Node(name).Add(Script<FixturePageScene<SceneId>>([name](FixturePageScene<SceneId>& s) {
                s.sceneIdString = name;
              })));
  }

  void MakeTables() {
    tables = std::make_unique<StaticDataPool>();
    auto heroes = std::make_shared<StaticHeroPool>();
    // Template id = 100 + colour × 10 + class; race = class mod 4.
    for (int32_t color = 1; color <= 4; ++color)
      for (int32_t duty = 1; duty <= 7; ++duty) {
        StaticHeroVo row;
        // Colour 3 with class 5 gives id 135 and race 1; class 4 gives race 0. Colours 1 to 4 and
        // classes 1 to 7 make 28 rows with unique ids.
        row.id = 100 + color * 10 + duty, row.color = color, row.duty = duty, row.zhongzu = duty % 4;
        row.icon = "h" + std::to_string(row.id), row.name = "英雄" + std::to_string(row.id);
        heroes->datapool.push_back(row);
      }
    // These two rows stand outside the id formula and set race 0 directly, where class 1 would
    // otherwise give race 1.
    for (int32_t id : {80000009, 80400007}) {
      StaticHeroVo row;
      row.id = id, row.color = 3, row.duty = 1, row.zhongzu = 0, row.icon = "g", row.name = "向导";
      heroes->datapool.push_back(row);
    }
    StaticHeroVo odd;
    // Colour 7 lies outside the 1 to 4 of the regular rows, for tests that need an out-of-range
    // colour.
    odd.id = 999, odd.color = 7, odd.duty = 1, odd.icon = "odd", odd.name = "怪";
    heroes->datapool.push_back(odd);
    tables->staticHeroPool = heroes;
    // Rank levels 1–140: tier (level − 1) / 20 + 1, step (level − 1) mod 20 + 1.
    auto ranks = std::make_shared<StaticHeroWeiJiePool>();
    for (int32_t level = 1; level <= 140; ++level) {
      StaticHeroWeiJieVo row;
      // Level 20 is tier 1, step 20; level 21 is tier 2, step 1; level 140 is tier 7, step 20.
      // Subtracting 1 first keeps each twentieth level in its own tier.
      row.level = level, row.lLevel = (level - 1) / 20 + 1, row.sLevel = (level - 1) % 20 + 1;
      ranks->datapool.push_back(row);
    }
    tables->staticHeroWeiJiePool = ranks;
    // Star levels 0–30: lLevel = level / 3 (30 gives ten stars).
    auto stars = std::make_shared<StaticHeroShengXingPool>();
    for (int32_t level = 0; level <= 30; ++level) {
      StaticHeroShengXingVo row;
      // Integer division, so level 29 still gives 9 and level 30 gives 10.
      row.level = level, row.lLevel = level / 3;
      stars->datapool.push_back(row);
    }
    tables->staticHeroShengXingPool = stars;
  }

  // An owned hero of the model.
  std::shared_ptr<HeroVo> Own(int32_t index, int32_t templateId, int32_t zhanli = 100, int32_t level = 1,
                              int32_t xing = 3) {
    auto hero = std::make_shared<HeroVo>();
    hero->index = index, hero->templateId = templateId, hero->zhanli = zhanli, hero->level = level, hero->xing = xing;
    // Appends without looking for an existing index, so callers choose distinct ones. The model
    // and the caller share the hero, and later changes through the returned pointer are seen by
    // both.
    models->heroModel->heros.push_back(hero);
    return hero;
  }
  // The default main formation holds these hero indexes.
  void Formation(const std::vector<int32_t>& heroIndexes) {
    BuZhenModel* formations = models->buZhenModel.get();
    auto team = std::make_shared<BuZhenVo>();
    team->index = formations->defaultMainIndex;
    int32_t cell = 0;
    // Cells run from 0 to 4 and then repeat, so a sixth hero gets cell 0 again. An empty list
    // yields a team with no one in it.
    for (int32_t index : heroIndexes) team->poses.emplace_back(index, cell++ % 5, 0);
    // Removes any team already stored under this index before adding the new one, so a second call
    // replaces the formation. Done after the push, it would erase the new team too.
    std::erase_if(formations->buzhenVos, [&](const std::shared_ptr<BuZhenVo>& v) { return v->index == team->index; });
    formations->buzhenVos.push_back(team);
  }
  // A reply as the models have applied it: the event of that code.
  static void Raise(int32_t code) { EventCenter::instance().CallEvent(code, Payload{}); }

  // Called by the test itself, not by SetUp, so heroes, formation and extra prefabs can be in
  // place before loading begins. Pass false for loads that are not asynchronous.
  void Start(bool asyncLoads = true) {
    StartAssets(asyncLoads);
    CreateManager();
    CreateSceneManager();
  }

  ModelSet* models = nullptr;
  std::unique_ptr<StaticDataPool> tables;
  InstallScope modelLayer;
  InstallScope screens;
};

}  // namespace Veyrun::Testing
