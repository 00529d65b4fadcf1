// The guardian-star page and its tier map: race material and costs, buttons by sub-level, the
// top and a missing level row, the map kept within a tier and replaced on a breakthrough (also
// when a refresh comes during its load), the nodes, the attribute pairs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"
#include "ui/common/list/EndlessScrollView.h"
#include "ui/common/widgets/CommonResourceCell.h"
#include "ui/common/widgets/CommonShuXingCell.h"
#include "ui/hero/guardian/GuardianFixture.h"

namespace Veyrun::Testing {
namespace {

using Tool = HeroShouHuXingTool;

// Reads the object's own flag, not that of its parents; an unset reference counts as off.
bool On(const Engine::Ref<Engine::GameObject>& object) { return object.Get() && object.Get()->activeSelf(); }

// One level row serves all the heroes, so only the race can change the cost. A race without a
// material leaves the common cost alone in the list and is logged.
TEST_F(GuardianTest, EachRaceHasItsMaterialAndPaysItAfterTheCommonCost) {
  struct Case {
    int32_t templateId;
    int32_t material;  // 0: none
  };
  const Case cases[] = {{134, 10024}, {131, 10025}, {132, 10026}, {133, 10027}, {kOddRaceHero, 0}};
  const StaticHeroShouHuXingLevelVo* row = Tool::LevelRow(3);
  ASSERT_NE(row, nullptr);
  int32_t index = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.templateId);
    auto hero = Guardian(index++, c.templateId, 3);
    log->Clear();
    // The flag belongs to the caller. It starts anew for each hero and is handed to both StepCost
    // calls, which is how the second one knows to stay silent.
    bool logged = false;
    std::vector<DropVo> cost = Tool::StepCost(*row, *hero, logged);
    EXPECT_EQ(Tool::MaterialId(Tool::Race(*hero)), c.material);
    std::vector<DropVo> expected{DropVo(5, kCommon, 10)};
    if (c.material) expected.emplace_back(5, c.material, 1);
    ASSERT_EQ(cost.size(), expected.size());
    for (size_t i = 0; i < cost.size(); ++i) {
      EXPECT_EQ(cost[i].itemId, expected[i].itemId);
      EXPECT_EQ(cost[i].itemNum, expected[i].itemNum);
    }
    EXPECT_EQ(log->Contains("has race 10"), c.material == 0);
    log->Clear();
    EXPECT_EQ(Tool::StepCost(*row, *hero, logged).size(), cost.size());
    EXPECT_FALSE(log->Contains("has race")) << "logged once";
  }
}

// The dot needs both halves of the cost, the common items and the race's own material.
TEST_F(GuardianTest, PageShowsTheRaceMaterialAndADotWhenTheStepIsPaid) {
  auto hero = Guardian(1, kRace2Hero, 3);
  StockFor(1, 2);
  Start();
  HeroShouHuXingComponent* page = ShowPage(hero);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->commonResourceCell.Get()->resourceId, 10026);
  EXPECT_EQ(page->commonResourceCell.Get()->txtNum.Get()->text, "1");
  EXPECT_TRUE(On(page->redpoint));
  Bag({{kCommon, 10}});  // the race material is gone
  // The level is sent again unchanged, so the dot can only go out because of the bag.
  Reply(*hero, 3);
  EXPECT_FALSE(On(page->redpoint));
  EXPECT_EQ(page->scrollView.Get()->panel.Get()->depth, detail->panel.Get()->depth + 1) << "clips above the screen";
}

TEST_F(GuardianTest, ButtonsStarsAndNodesFollowTheLevel) {
  struct Case {
    int32_t level;
    bool shengJi, tuPo, top;
    int32_t redStars;
  };
  // The tier is level / 10, capped at 5, and the sub-level is what remains: 23 gives tier 2,
  // sub-level 3. Level 60 would be tier 6 but stays in tier 5 as sub-level 10. That is why 59 is
  // an ordinary step although its sub-level is 9, like that of level 9.
  const Case cases[] = {
      {3, true, false, false, 0},   // 青铜, sub-level 3
      {9, false, true, false, 0},   // the tier's last sub-level
      {23, true, false, false, 2},  // 黄金
      {59, true, false, false, 5},  // tier 5, sub-level 9
      {60, false, false, true, 5},  // tier 5, sub-level 10: the top
  };
  auto hero = Guardian(1, kRace0Hero, 0);
  // Five steps of stock keep the dot lit at each level below the top, so a dark dot can only mean
  // the top.
  StockFor(5, 0);
  Start();
  HeroShouHuXingComponent* page = ShowPage(hero);
  ASSERT_NE(page, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // Cleared in each round, so the count checked below belongs to this level alone.
    fails = 0;
    Reply(*hero, c.level);
    // A new tier brings another map. Until the page has recorded the tier, the cells read further
    // down could still be those of the previous map.
    ASSERT_TRUE(RunUntil([&] { return page->lastlLevel == std::min(c.level / 10, 5); }));
    EXPECT_EQ(On(page->btnShengJi), c.shengJi);
    EXPECT_EQ(On(page->btnTuPo), c.tuPo);
    EXPECT_EQ(On(page->objYiManJi), c.top);
    EXPECT_EQ(On(page->redpoint), !c.top);
    EXPECT_EQ(fails, c.top ? 1 : 0) << "the top raises the guide event";
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(page->stars[static_cast<size_t>(i)].Get()->spriteName, i < c.redStars ? "TY_xinghong" : "TY_xingjin");
    // Nodes: "sub-level + 1 阶"; reached ones lit, the current one marked.
    std::vector<HeroShouHuXingCell*> cells = Cells(page->heroShouHuXingComponent.Get());
    // For level 23 the nodes stand for levels 20 to 29: the first four are lit and the fourth,
    // labelled 4, is marked as current. Tier 5 has eleven nodes, 50 to 60, because the top level
    // has no tier of its own.
    const int32_t tier = std::min(c.level / 10, 5);
    ASSERT_EQ(cells.size(), tier == 5 ? 11u : 10u);
    for (size_t i = 0; i < cells.size(); ++i) {
      const int32_t nodeLevel = tier * 10 + static_cast<int32_t>(i);
      EXPECT_EQ(cells[i]->txtJie.Get()->text, std::to_string(i + 1) + "阶");
      EXPECT_EQ(On(cells[i]->objEnable), nodeLevel <= c.level) << i;
      EXPECT_EQ(On(cells[i]->objDisable), nodeLevel > c.level) << i;
      EXPECT_EQ(On(cells[i]->objNow), nodeLevel == c.level) << i;
    }
  }
}

// A level without a row is treated like the top: no button and no dot, even with stock in the bag.
// The log line carries level and hero index, so the bad data can be traced.
TEST_F(GuardianTest, AMissingLevelRowShowsTheTopAndNamesTheHero) {
  auto hero = Guardian(7, kRace0Hero, 3);
  StockFor(5, 0);
  Start();
  HeroShouHuXingComponent* page = ShowPage(hero);
  ASSERT_NE(page, nullptr);
  // Emptied here so that the message found below must come from the reply that follows.
  log->Clear();
  Reply(*hero, 75);
  EXPECT_TRUE(log->Contains("level 75 of hero 7"));
  EXPECT_FALSE(On(page->btnShengJi));
  EXPECT_FALSE(On(page->btnTuPo));
  EXPECT_FALSE(On(page->redpoint));
  EXPECT_TRUE(On(page->objYiManJi));
  EXPECT_NE(page->heroShouHuXingComponent.Get(), nullptr) << "the map shown stays";
}

TEST_F(GuardianTest, SubLevelStepsKeepTheMapAndABreakthroughReplacesIt) {
  auto hero = Guardian(1, kRace0Hero, 3);
  Start();
  HeroShouHuXingComponent* page = ShowPage(hero);
  ASSERT_NE(page, nullptr);
  // Kept for comparing addresses. Once the breakthrough has replaced the map, this pointer must
  // not be followed any more.
  HeroShouHuXingPageComponent* first = page->heroShouHuXingComponent.Get();
  ASSERT_NE(first, nullptr);
  Reply(*hero, 4);
  // Nothing is expected to change, so there is no condition to wait for; the frames give a
  // needless reload time to show itself.
  RunFrames(5);
  EXPECT_EQ(page->heroShouHuXingComponent.Get(), first) << "configured again, not reloaded";
  EXPECT_TRUE(On(first->cells[4].Get()->objNow));
  EXPECT_FALSE(On(first->cells[3].Get()->objNow));
  EXPECT_EQ(page->assetHandles.size(), 1u);
  // Going from 4 straight to 10 changes level / 10 from 0 to 1, and that change of tier is what
  // calls for another map.
  Reply(*hero, 10);
  ASSERT_TRUE(RunUntil([&] { return page->lastlLevel == 1 && page->heroShouHuXingComponent.Get(); }));
  EXPECT_NE(page->heroShouHuXingComponent.Get(), first);
  EXPECT_EQ(page->tsComponent.Get()->childCount(), 1) << "the old map is gone";
  // One handle for each map loaded: the list still holds the first tier's handle although its
  // object has gone.
  EXPECT_EQ(page->assetHandles.size(), 2u);
  // Level 10 is sub-level 0 of tier 1, hence the first node.
  EXPECT_TRUE(On(page->heroShouHuXingComponent.Get()->cells[0].Get()->objNow));
}

TEST_F(GuardianTest, ARefreshDuringAMapLoadLeavesOneMapWithTheLatestLevel) {
  auto hero = Guardian(1, kRace0Hero, 3);
  Start(true);  // asynchronous loads
  HeroShouHuXingComponent* page = ShowPage(hero);
  ASSERT_NE(page, nullptr);
  Reply(*hero, 10);  // a breakthrough: the tier 1 map starts loading
  Reply(*hero, 11);  // before it arrived: the old tier is still recorded, a second load starts
  ASSERT_TRUE(RunUntil([&] { return page->heroShouHuXingComponent.Get() != nullptr; }));
  // The wait above ends with the first map to appear. These frames let the other load finish too;
  // without them a second map could arrive after the checks.
  RunFrames(30);
  EXPECT_EQ(page->tsComponent.Get()->childCount(), 1);
  EXPECT_EQ(page->lastlLevel, 1);
  // The two that remain belong to the tier 0 map and to the one tier 1 map in use. A third would
  // be a leak.
  EXPECT_EQ(page->assetHandles.size(), 2u) << "the overtaken load's handle was released";
  std::vector<HeroShouHuXingCell*> cells = Cells(page->heroShouHuXingComponent.Get());
  EXPECT_TRUE(On(cells[1]->objNow)) << "configured with the latest refresh";
  EXPECT_FALSE(On(cells[0]->objNow));
}

TEST_F(GuardianTest, OnlyTheCurrentNodeOpensTheUpgradeScreen) {
  auto hero = Guardian(1, kRace0Hero, 4);
  Start();
  HeroShouHuXingComponent* page = ShowPage(hero);
  ASSERT_NE(page, nullptr);
  std::vector<HeroShouHuXingCell*> cells = Cells(page->heroShouHuXingComponent.Get());
  // One node already reached and one still ahead of level 4; a tap on either must do nothing.
  for (int i : {2, 7}) {
    EXPECT_TRUE(UiObject(cells[static_cast<size_t>(i)]->gameObject()).Click());
    RunFrames(10);
    EXPECT_FALSE(IsOpen(PANEL_ID::HeroShouHuXingConfirmPanel)) << i;
  }
  EXPECT_TRUE(UiObject(cells[4]->gameObject()).Click());
  UiObject screen = Shown(PANEL_ID::HeroShouHuXingConfirmPanel);
  ASSERT_TRUE(screen);
  // The screen works on the very hero object the page shows, so later replies reach both.
  EXPECT_EQ(screen.get()->GetComponent<HeroShouHuXingConfirmPanel>()->heroVo, hero.get());
}

TEST_F(GuardianTest, SetPosMovesEachNodesConnectorsOntoThePreviousNodesPlace) {
  // The map is built alone, without a page or a hero, so the test has to destroy it itself at the
  // end.
  Engine::GameObject* go = Prefab::Build::Tree("map", HeroShouHuXingPageComponent::Describe(3), nullptr);
  auto* map = go->GetComponent<HeroShouHuXingPageComponent>();
  ASSERT_EQ(map->cells.size(), 3u);
  // A node has one connector for each look, the first child of its lit and of its unlit object.
  // Both have to move together.
  auto line = [&](size_t i, bool enabled) {
    HeroShouHuXingCell* cell = map->cells[i].Get();
    return (enabled ? cell->objEnable : cell->objDisable).Get()->transform()->GetChild(0);
  };
  // An odd width marks the second node's unlit connector, so that its size can be followed: it
  // must turn up on the third node, while the second takes over the 150 of the first.
  line(1, false)->gameObject()->GetComponent<Ui::Widget>()->width = 77;
  std::vector<Engine::Vector3> before;
  // The places are noted before the call. If SetPos read them while moving, the third node would
  // get the second one's new place, and all three connectors would end up at before[0].
  for (size_t i = 0; i < 3; ++i) before.push_back(line(i, true)->position());
  map->SetPos();
  EXPECT_EQ(line(0, true)->position(), before[0]) << "the first node keeps its own";
  EXPECT_EQ(line(1, true)->position(), before[0]);
  EXPECT_EQ(line(2, true)->position(), before[1]) << "taken before anything moved";
  EXPECT_EQ(line(2, false)->gameObject()->GetComponent<Ui::Widget>()->width, 77);
  EXPECT_EQ(line(1, false)->gameObject()->GetComponent<Ui::Widget>()->width, 150);
  Engine::Object::DestroyImmediate(go);
}

TEST_F(GuardianTest, ThePageListsWhatTheGuardianStarAddsInPairs) {
  // Hand-worked: HP 2000 × (10 + n) %, attack 100 + 10 n, crit 3 from level 5.
  auto hero = Guardian(1, kRace0Hero, 3);
  // At level 3 that is 2000 × 13 % = 260 and 100 + 30 = 130, with no crit entry at all rather than
  // one of zero. At level 5 it is 300, 150 and crit 3.
  const std::vector<AttributeVo> at3 = Tool::Result(*hero, Tool::AttributeRow(*hero), 3);
  EXPECT_EQ(at3, (std::vector<AttributeVo>{{10, 260}, {12, 130}}));
  const std::vector<AttributeVo> at5 = Tool::Result(*hero, Tool::AttributeRow(*hero), 5);
  EXPECT_EQ(at5, (std::vector<AttributeVo>{{10, 300}, {12, 150}, {20, 3}}));
  Start();
  HeroShouHuXingComponent* page = ShowPage(hero);
  ASSERT_NE(page, nullptr);
  EndlessScrollView* list = page->scrollView.Get();
  // A bar takes two attributes: two fill one bar, and the third at level 5 needs another.
  ASSERT_TRUE(RunUntil([&] { return list->bars.size() == 1; }));
  auto* bar = static_cast<CommonShuXingBar*>(list->bars[0].Get());
  EXPECT_EQ(bar->cell0.Get()->txtValue.Get()->text, "+260");
  EXPECT_EQ(bar->cell1.Get()->txtValue.Get()->text, "+130");
  Reply(*hero, 5);
  ASSERT_TRUE(RunUntil([&] { return list->bars.size() == 2; }));
  auto* second = static_cast<CommonShuXingBar*>(list->bars[1].Get());
  // Crit is shown as a percentage, unlike HP and attack, which are plain numbers.
  EXPECT_EQ(second->cell0.Get()->txtValue.Get()->text, "+3%");
  EXPECT_FALSE(second->cell1.Get()->gameObject()->activeSelf()) << "an odd count leaves the second empty";
}

TEST_F(GuardianTest, PageDump) {
  // The golden only detects change (recorded from this code); the values above are hand-worked.
  auto hero = Guardian(1, kRace2Hero, 12);
  StockFor(2, 2);
  Start();
  HeroShouHuXingComponent* page = ShowPage(hero);
  ASSERT_NE(page, nullptr);
  // Level 12 is past 5, so there are three attributes in two bars. The dump must wait for both, or
  // it would record a half-filled list.
  ASSERT_TRUE(RunUntil([&] { return page->scrollView.Get()->bars.size() == 2; }));
  RunFrames(5);
  ExpectDump(UiObject(page->gameObject()), "HeroShouHuXingComponent-tier1.txt");
}

}  // namespace
}  // namespace Veyrun::Testing
