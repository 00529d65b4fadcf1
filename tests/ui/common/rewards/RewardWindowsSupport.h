#pragma once
// The reward windows over the test package: the common UI's own templates, recording stand-ins
// for the panels they open (the fly panel, the rank-up result, the two title panels), small
// item, hero and rank tables and this login's models.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/HotFix.h"
#include "core/DataPool.h"
#include "core/DropVo.h"
#include "core/services/IModelFactory.h"
#include "framework/ui/PanelId.h"
#include "models/ModelFactory.h"
#include "models/ModelSet.h"
#include "models/role/RoleVo.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/collections/TitleTables.h"
#include "tables/hero/EquipTables.h"
#include "tables/hero/HeroTables.h"
#include "tables/hero/RankTables.h"
#include "ui/UiInstall.h"
#include "ui/common/UiCommon.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/rewards/RewardTargets.h"

namespace Veyrun::Testing {

// Derives from BasePanel so the screen builder can serve it by panel id, and from the target
// interface so callers reach it as they would the real one. Nothing moves on a call; the arguments
// are only stored.
class RecordingFlyPanel : public BasePanel, public IDropFlyTarget {
 public:
  // Create fills this by position, so the fields must keep the order of its parameters. Swapping
  // two of one type, such as start and offset, would still compile and mix up the records.
  struct Call {
    DropVo dropVo;
    Engine::Vector3 start;
    Engine::Vector3 offset;
    bool showIcon;
    int32_t iconType;
    Engine::Transform* target;
    bool rise;
    float disappear;
  };
  // Filled by the builder callback in SetUp; until then transFuBen has no object to return.
  Engine::Ref<Engine::Transform> dungeon;
  std::vector<Call> calls;
  void Create(const DropVo& d, Engine::Vector3 start, Engine::Vector3 offset, bool showIcon, int32_t iconType,
              Engine::Transform* target, bool rise, float disappear) override {
    calls.push_back({d, start, offset, showIcon, iconType, target, rise, disappear});
  }
  Engine::Transform* transFuBen() override { return dungeon.Get(); }
};

class RecordingWeiJieUp : public BasePanel, public IWeiJieUpResultTarget {
 public:
  std::vector<int32_t> levels;
  void InitLevel(int32_t lastLevel) override { levels.push_back(lastLevel); }
};

class RecordingTitleReward : public BasePanel, public IChengHaoRewardTarget {
 public:
  std::vector<int32_t> ids;
  void Create(int32_t id) override { ids.push_back(id); }
};

class RecordingTitleLevelUp : public BasePanel, public IChengHaoLevelUpTarget {
 public:
  // Keeps the shared record itself rather than a copy, so a test can compare identity, and a later
  // change to the record shows here too.
  std::vector<std::shared_ptr<ChengHaoVo>> records;
  void Create(std::shared_ptr<ChengHaoVo> record) override { records.push_back(std::move(record)); }
};

class RewardWindowsTest : public ScreenTest {
 protected:
  // Rank rows: level, exp to fill it, rank, sub-level.
  struct Rank {
    int32_t level;
    int64_t exp;
    int32_t lLevel;
    int32_t sLevel;
  };
  static constexpr int32_t kHero = 10;       // fragments: item 910, 20 per copy
  static constexpr int32_t kOtherHero = 11;  // fragments: item 911, 20 per copy
  // Must equal 900 + kHero, because FillTables derives a hero's fragment item from the hero's id:
  // 900 + 10 = 910.
  static constexpr int32_t kHeroFragment = 910;
  static constexpr int32_t kTitle = 7;

  void SetUp() override {
    ScreenTest::SetUp();
    modelLayer = Models::Install();
    DataPool::instance->Init();
    FillTables();
    uiLayer = UiLayer::Install();
    // Of DropItem's templates only the one at index 0 is registered here.
    for (const char* path :
         {UiCommon::kGetRewardPanelPath, UiCommon::kWuJinGuaJiRewardPanelPath, UiCommon::kGetRewardLightPanelPath,
          UiCommon::kGetRewardSmallPanelPath, UiCommon::kBuyTimePanelPath, DropItem::kTemplatePaths[0]})
      UsePrefab(path);
    UsePrefab("UI/PublicPanel/GetRewardBar");
    UsePrefab("UI/PublicPanel/GetRewardLightBar");
    AddPublicPanels();
    // The callback runs on the built panel and hangs the transFuBen child under it, so the
    // position a test reads there is relative to the fly panel.
    AddScreen(DropItem::kFlyPanel,
              ScreenBuilder<RecordingFlyPanel>(
                  {.name = "DropItemFlyPanel", .intPanelId = DropItem::kFlyPanel}, [](RecordingFlyPanel& fly) {
                    fly.dungeon = Engine::GameObject::Create("transFuBen", fly.transform())->transform();
                  }));
    AddScreen(PANEL_ID::MainWeiJieUpResultPanel,
              ScreenBuilder<RecordingWeiJieUp>(
                  {.name = "MainWeiJieUpResultPanel", .intPanelId = PANEL_ID::MainWeiJieUpResultPanel}));
    AddScreen(PANEL_ID::ChengHaoRewardPanel,
              ScreenBuilder<RecordingTitleReward>(
                  {.name = "ChengHaoRewardPanel", .intPanelId = PANEL_ID::ChengHaoRewardPanel}));
    AddScreen(PANEL_ID::ChengHaoLevelUpPanel,
              ScreenBuilder<RecordingTitleLevelUp>(
                  {.name = "ChengHaoLevelUpPanel", .intPanelId = PANEL_ID::ChengHaoLevelUpPanel}));
  }
  void TearDown() override {
    // The registry is one instance for the whole process, so a patch set by one test would stay
    // active in the next without this.
    HotFix::Registry::Instance().ClearAll();
    uiLayer.End();
    tables.reset();
    // The seam is static as well; clearing it keeps a factory set during a test from outliving it.
    // The model layer itself ends last, after the base teardown, which therefore still runs with
    // that layer in place.
    ModelFactorySeam::Set(nullptr);
    ScreenTest::TearDown();
    modelLayer.End();
  }

  // The tables refer to each other by id: heroes 10 and 11 name items 910 and 911 as fragments, so
  // both ids must also appear in the item list.
  void FillTables() {
    tables = std::make_unique<StaticDataPool>();
    auto items = std::make_shared<StaticItemPool>();
    for (int32_t id : {1, 2, 3, 4, 5, kHeroFragment, 911}) {
      StaticItemVo row;
      row.recordId = id, row.name = "物品" + std::to_string(id), row.desc = "说明" + std::to_string(id);
      items->datapool.push_back(row);
    }
    tables->staticItemPool = items;
    auto heroes = std::make_shared<StaticHeroPool>();
    for (int32_t id : {kHero, kOtherHero}) {
      StaticHeroVo hero;
      hero.id = id, hero.name = "伙伴" + std::to_string(id), hero.suipianId = 900 + id, hero.suipianNum = 20;
      heroes->datapool.push_back(hero);
    }
    tables->staticHeroPool = heroes;
    auto titles = std::make_shared<StaticChengHaoPool>();
    StaticChengHaoVo title;
    title.id = kTitle, title.name = "勇者", title.icon = "badge7";
    titles->datapool.push_back(title);
    tables->staticChengHaoPool = titles;
    // Levels 1 to 3 are the sub-levels of rank 1 and level 4 opens rank 2, so going from 2 to 3
    // stays within a rank while going from 3 to 4 crosses into the next.
    SetRanks({{1, 100, 1, 1}, {2, 200, 1, 2}, {3, 300, 1, 3}, {4, 400, 2, 1}});
  }
  // Replaces the whole rank table instead of adding to it, so a test passes every row it needs. It
  // writes into the table pool and so can run only once FillTables has created that.
  void SetRanks(const std::vector<Rank>& ranks) {
    auto pool = std::make_shared<StaticZhuJueWeiJiePool>();
    for (const Rank& r : ranks) {
      StaticZhuJueWeiJieVo row;
      row.level = r.level, row.exp = r.exp, row.lLevel = r.lLevel, row.sLevel = r.sLevel;
      pool->datapool.push_back(row);
    }
    tables->staticZhuJueWeiJiePool = pool;
  }

  ModelSet& models() { return *DataPool::instance->models; }
  RoleVo& role() { return *models().roleVo; }

  // Looked up anew on each call, so it follows whichever fly panel the UI holds at that moment.
  RecordingFlyPanel* Fly() const { return ui->GetPanelComponentById<RecordingFlyPanel>(DropItem::kFlyPanel); }
  // The texts of the tips shown so far, oldest first.
  std::unique_ptr<StaticDataPool> tables;
  // Both scopes are ended by hand in TearDown, which fixes their order against the base teardown
  // instead of leaving it to member destruction.
  InstallScope uiLayer;
  InstallScope modelLayer;
};

}  // namespace Veyrun::Testing
