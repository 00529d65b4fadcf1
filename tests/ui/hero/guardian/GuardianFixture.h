#pragma once
// The guardian-star screens over the hero screens' fixture: the real page 5 in the detail screen,
// a level table of six tiers (tiers 0–4 with sub-levels 0–9, tier 5 with 0–10), one attribute
// row per template, the bag items the steps cost, and a fixture battle screen at 4.
//
// Level L: tier min(L / 10, 5), sub-level L − 10 × tier (levels 0–60). A step costs 10 of item
// 20001 plus one of the race material (10024 + race). Attribute row: HP percent 10 + 1 per level,
// attack 100 + 10 per level, crit 3 from level 5. Rank rows give HP 1000, doubled by the
// template, so the guardian result at level n is HP 2000 × (10 + n) % and attack 100 + 10 n.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/services/StandIns.h"
#include "framework/ui/UIManager.h"
#include "models/role/PackageModel.h"
#include "models/role/RoleVo.h"
#include "tables/hero/EquipTables.h"
#include "ui/common/dialogs/TagConfirmPanel.h"
#include "ui/common/widgets/CommonShuXingCell.h"
#include "ui/hero/HeroScreensFixture.h"
#include "ui/hero/guardian/HeroShouHuXingComponent.h"
#include "ui/hero/guardian/HeroShouHuXingConfirmPanel.h"
#include "ui/hero/guardian/HeroShouHuXingPageComponent.h"
#include "ui/hero/guardian/HeroShouHuXingPanel.h"
#include "ui/hero/guardian/HeroShouHuXingTool.h"
#include "ui/hero/guardian/HeroShouHuXingTuPoSuccessPanel.h"
#include "ui/hero/guardian/ShenGeBattleWinPanel.h"
#include "ui/hero/rank/HeroShengXingConfirmShuXingBar.h"

namespace Veyrun::Testing {

class GuardianTest : public HeroScreensTest {
 protected:
  static constexpr int32_t kCommon = 20001;
  static constexpr int32_t kRace2Hero = 132;  // colour 3, race 2
  static constexpr int32_t kRace0Hero = 134;  // colour 3, race 0
  static constexpr int32_t kOddRaceHero = 999;

  void SetUp() override {
    HeroScreensTest::SetUp();
    ItemGetMethodSeam::standIn().configured.clear();
    for (int32_t tier = 0; tier < HeroShouHuXingPageComponent::kMapCount; ++tier)
      UsePrefab(HeroShouHuXingPageComponent::PrefabPath(tier));
    UsePrefab(CommonShuXingBar::kPrefabPath);
    UsePrefab(HeroShengXingConfirmShuXingBar::kPrefabPath);
    for (int32_t id : {PANEL_ID::HeroShouHuXingConfirmPanel, PANEL_ID::HeroShouHuXingTuPoSuccessPanel,
                       PANEL_ID::HeroShouHuXingPanel, PANEL_ID::ShenGeBattleWinPanel})
      UsePrefab(PathOf(id));
    AddScreen(PANEL_ID::TagConfirmPanel, TagConfirmPanel::Describe());
    AddScreen(PANEL_ID::ItemGetMethodPanel, ScreenBuilder({.name = "ItemGetMethodPanel",
                                                           .intPanelId = PANEL_ID::ItemGetMethodPanel,
                                                           .useDestroyTween = false}));
    AddScreen(PANEL_ID::BattlePanel,
              ScreenBuilder({.name = "BattlePanel", .intPanelId = PANEL_ID::BattlePanel, .useDestroyTween = false}));
    MakeGuardianTables();
    failGuide = CallBackFunctionWithObject::Named(nullptr, "guardianFails", [this](const Payload&) { ++fails; });
    EventCenter::instance().AddListener(GameEventTypeDefine::FailGuideEventCommon, failGuide);
  }
  void TearDown() override {
    EventCenter::instance().RemoveListener(GameEventTypeDefine::FailGuideEventCommon, failGuide);
    ItemGetMethodSeam::standIn().configured.clear();
    HeroScreensTest::TearDown();
  }
  void AddPages() override {
    using namespace Prefab;
    AddPrefab(HeroPanel::kPagePaths[0], Node("HeroShuXingComponent").Add(Script<FixturePage<0>>()));
    AddPrefab(HeroPanel::kPagePaths[1], Node("HeroEquipComponent").Add(Script<FixturePage<1>>()));
    AddPrefab(HeroPanel::kPagePaths[2], Node("HeroXingJieComponent").Add(Script<FixturePage<2>>()));
    AddPrefab(HeroPanel::kPagePaths[3], Node("HeroShenQiComponent").Add(Script<FixturePage<3>>()));
    AddPrefab(HeroPanel::kPagePaths[4], Node("HeroShenHuaComponent").Add(Script<FixturePage<4>>()));
    UsePrefab(HeroPanel::kPagePaths[5]);  // the real page
    AddPrefab(HeroPanel::kPagePaths[6], Node("HeroBaoShiComponent").Add(Script<FixturePage<6>>()));
  }

  void MakeGuardianTables() {
    auto levels = std::make_shared<StaticHeroShouHuXingLevelPool>();
    for (int32_t level = 0; level <= 60; ++level) {
      StaticHeroShouHuXingLevelVo row;
      row.level = level, row.lLevel = std::min(level / 10, 5), row.sLevel = level - 10 * row.lLevel;
      if (level < 60) {
        row.needResources = {DropVo(5, kCommon, 10)};
        row.renzuCost = {DropVo(5, 10024, 1)};
        row.shouzuCost = {DropVo(5, 10025, 1)};
        row.yiwangCost = {DropVo(5, 10026, 1)};
        row.feilunCost = {DropVo(5, 10027, 1)};
      }
      levels->datapool.push_back(row);
    }
    tables->staticHeroShouHuXingLevelPool = levels;
    auto rows = std::make_shared<StaticHeroShouHuXingPool>();
    for (StaticHeroVo& t : tables->staticHeroPool->datapool) {
      t.weiJieUp = {{10, 2}};
      if (t.id == kOddRaceHero) t.zhongzu = 10;
      StaticHeroShouHuXingVo row;
      row.id = t.id;
      row.atts = {{11, 10, 1}, {12, 100, 10}};
      row.extraAtts = {ExtraAttributeVo(5, 20, 3)};
      rows->datapool.push_back(row);
    }
    tables->staticHeroShouHuXingPool = rows;
    for (StaticHeroWeiJieVo& rank : tables->staticHeroWeiJiePool->datapool) {
      rank.atts = {{10, 1000}};
      rank.name = "位阶" + std::to_string(rank.level);
    }
    auto items = std::make_shared<StaticItemPool>();
    for (int32_t id : {kCommon, 10024, 10025, 10026, 10027}) {
      StaticItemVo item;
      item.recordId = id, item.name = "物品" + std::to_string(id), item.icon = "i" + std::to_string(id);
      items->datapool.push_back(item);
    }
    tables->staticItemPool = items;
  }

  // The bag holds these counts (item id, count) and none of the other items of the steps.
  void Bag(const std::vector<std::pair<int32_t, int32_t>>& counts) {
    Json list = Json::array();
    for (int32_t id : {kCommon, 10024, 10025, 10026, 10027}) {
      int32_t count = 0;
      for (const auto& [item, n] : counts)
        if (item == id) count = n;
      list.push_back({{"a", id}, {"b", id}, {"c", count}});  // one stack per item, by its id
    }
    ASSERT_TRUE(models->packageModel->Update(Json{{"pd", 1003}, {"a", list}}));
    Raise(Opcodes::RESPONSE_PACKAGE);
  }
  // Enough of everything for `steps` steps of a race-`race` hero.
  void StockFor(int32_t steps, int32_t race) { Bag({{kCommon, 10 * steps}, {10024 + race, steps}}); }

  std::shared_ptr<HeroVo> Guardian(int32_t index, int32_t templateId, int32_t shouhuxing) {
    auto hero = Own(index, templateId, 1000, 80);
    hero->shouhuxing = shouhuxing;
    hero->shouhuxingOpen = true;
    return hero;
  }
  // The reply to a step: the hero's guardian level becomes `level`.
  void Reply(HeroVo& hero, int32_t level) {
    hero.shouhuxing = level;
    Raise(Opcodes::RESPONSE_ROLE_HERO_INFO);
  }

  // The detail screen open on the hero's page 5, its first tier map shown.
  HeroShouHuXingComponent* ShowPage(const std::shared_ptr<HeroVo>& hero) {
    UiObject screen = Open(PANEL_ID::HeroPanel);
    detail = screen ? screen.get()->GetComponent<HeroPanel>() : nullptr;
    EXPECT_NE(detail, nullptr);
    if (!detail) return nullptr;
    detail->Create(hero.get());
    detail->ChangePage(HeroPanel::kShenGePage);
    EXPECT_TRUE(RunUntil([this] { return detail->pages[HeroPanel::kShenGePage].Get() != nullptr; }));
    Engine::GameObject* page = detail->pages[HeroPanel::kShenGePage].Get();
    auto* component = page ? page->GetComponent<HeroShouHuXingComponent>() : nullptr;
    EXPECT_NE(component, nullptr);
    if (component) {
      EXPECT_TRUE(RunUntil([component] { return component->heroShouHuXingComponent.Get() != nullptr; }));
    }
    RunFrames(2);
    return component;
  }

  HeroShouHuXingConfirmPanel* OpenConfirm(const std::shared_ptr<HeroVo>& hero) {
    HeroShouHuXingTool::OpenConfirm(hero.get(), HeroShouHuXingTool::AttributeRow(*hero));
    UiObject screen = Shown(PANEL_ID::HeroShouHuXingConfirmPanel);
    confirm = screen;
    return screen ? screen.get()->GetComponent<HeroShouHuXingConfirmPanel>() : nullptr;
  }

  bool IsOpen(int32_t id) const { return UIManager::Instance() && UIManager::Instance()->HadOpenPanel(id); }
  std::vector<Json> GuardianRequests() const {
    std::vector<Json> out;
    for (const std::string& text : sent) {
      Json packet = Json::parse(text, nullptr, false);
      if (packet.is_object() && packet.value("pktId", 0) == 103) out.push_back(packet);
    }
    return out;
  }
  static std::vector<HeroShouHuXingCell*> Cells(HeroShouHuXingPageComponent* map) {
    std::vector<HeroShouHuXingCell*> out;
    if (map)
      for (const auto& cell : map->cells) out.push_back(cell.Get());
    return out;
  }

  HeroPanel* detail = nullptr;
  UiObject confirm;
  CallBackFunctionWithObject failGuide;
  int fails = 0;
};

}  // namespace Veyrun::Testing
