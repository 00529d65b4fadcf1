#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/TimeLine.h"
#include "core/DropVo.h"
#include "framework/pools/ActivePool.h"
#include "framework/prefab/Prefab.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Widget.h"
#include "support/VectorNear.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/EquipTables.h"
#include "ui/UiInstall.h"
#include "ui/common/UiCommon.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/rewards/DropItemFlyPanel.h"
#include "ui/common/rewards/IGuideTargets.h"
#include "ui/common/rewards/TweenPositionBezier.h"
#include "ui/common/rewards/ZuanShiEffect.h"

namespace Veyrun::Testing {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// The index rises with the item's colour: the rarity test expects index 0 for colour 0, index 1
// for colour 2 and index 2 for colour 4.
constexpr const char* kRarity[] = {"Effects/UIFX/Fx_daojubianqiuBlue", "Effects/UIFX/Fx_daojubianqiuPurple",
                                   "Effects/UIFX/Fx_daojubianqiuOrange"};
// Items: 1 rarity 4 without fly effect, 2 rarity 0, 3 with its own burst, 4 with a path for an
// effect name.
constexpr int32_t kOrangeItem = 1, kWhiteItem = 2, kBurstItem = 3, kPathItem = 4;

class DropItemFlyPanelTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    FillTables();
    uiLayer = UiLayer::Install();
    for (const char* path :
         {DropItemFlyPanel::kPrefabPath, DropItemFlyTweenGroup::kPrefabPath, DropItemFlyTweenGroup2::kPrefabPath,
          DropItem::kTemplatePaths[0], DropItem::kTemplatePaths[1]})
      UsePrefab(path);
    using namespace Prefab;
    // The three bursts are built alike, so a test tells them apart by the object's name alone.
    for (const char* name : {"JinBiEft", "ZuanShiEft", "ItemBurst"})
      AddPrefab(std::string(DropItemFlyPanel::kEffectRoot) + name,
                Node(name).Add(Script<ZuanShiEffect>([](ZuanShiEffect& fx) {
                  // Has to match the name under which the coin prefab is registered below.
                  fx.path2 = "Fx/coin";
                  fx.num = 3;
                  fx.lineDuration = 0.1f;
                  fx.lineDurationRange = 0;
                  fx.duration = 0.2f;
                })));
    AddPrefab("Fx/coin", Node("Coin").Add(Prefab::TweenPosition().Paused()).Add(Script<TweenPositionBezier>()));
    // A factory takes the place of a fixed tree so that a path is noted at the moment it is
    // instantiated. It captures path by value, because the loop variable is gone by the time it
    // runs.
    for (const char* path : kRarity)
      AddPrefab(path, [this, path](Engine::Transform* parent) {
        rarityShown.push_back(path);
        return GameObject::Create("Rarity", parent);
      });
    StartAssets(false);
    CreateManager();
    pools = std::make_unique<ActivePool>();
  }
  void TearDown() override {
    GuideTargetsSeam::standIn().targets.clear();
    // The pool goes before the screen does, the reverse of SetUp, where it is created last.
    pools.reset();
    uiLayer.End();
    tables.reset();
    ScreenTest::TearDown();
  }

  void FillTables() {
    tables = std::make_unique<StaticDataPool>();
    auto items = std::make_shared<StaticItemPool>();
    struct Row {
      int32_t id;
      int32_t color;
      const char* flyEffect;
    };
    // The colour picks the rarity effect and flyEffect names the burst; with an empty flyEffect
    // the cell flies itself. The name in the last row would lead out of the effect folder if it
    // were joined to kEffectRoot.
    for (const Row& r : {Row{kOrangeItem, 4, ""}, Row{kWhiteItem, 0, ""}, Row{kBurstItem, 2, "ItemBurst"},
                         Row{kPathItem, 1, "../JinBiEft"}}) {
      StaticItemVo row;
      row.recordId = r.id, row.name = "item" + std::to_string(r.id), row.color = r.color, row.flyEffect = r.flyEffect;
      items->datapool.push_back(row);
    }
    tables->staticItemPool = items;
  }

  // Opens the panel and hands it the requests inside the manager's callback, before its first frame.
  DropItemFlyPanel* OpenWith(const std::function<void(DropItemFlyPanel&)>& requests) {
    DropItemFlyPanel* opened = nullptr;
    UIManager::Instance()->CreateAsync(
        PANEL_ID::DropItemFlyPanel,
        [&](GameObject* go) {
          // A null object means that the open failed. opened then stays null, and the caller's
          // ASSERT_NE reports it.
          opened = go ? go->GetComponent<DropItemFlyPanel>() : nullptr;
          if (opened) requests(*opened);
        },
        false, kLayerOfId);
    RunUntil([&] { return opened != nullptr; });
    return opened;
  }
  // The fixed start (10, 20) and offset (5, 0) make a flight begin at (15, 20), the point that
  // several tests compare with. A null target leaves the choice to the panel, which goes by the
  // entry's type.
  static void Request(DropItemFlyPanel& panel, DropVo drop, bool showIcon = true, Engine::Transform* target = nullptr,
                      float disappear = 1) {
    panel.Create(drop, {10, 20, 0}, {5, 0, 0}, showIcon, 1, target, false, disappear);
  }
  // Inactive cells are included; the test that passes showIcon as false could not find its cell
  // otherwise.
  static std::vector<DropItem*> Cells(DropItemFlyPanel* panel) {
    return panel->gameObject()->GetComponentsInChildren<DropItem>(true);
  }
  // The first burst under the panel, or null.
  static ZuanShiEffect* BurstOf(DropItemFlyPanel* panel) {
    return panel->gameObject()->GetComponentInChildren<ZuanShiEffect>(true);
  }
  bool PanelOpen() { return UIManager::Instance()->GetPanelById(PANEL_ID::DropItemFlyPanel) != nullptr; }

  std::unique_ptr<StaticDataPool> tables;
  std::unique_ptr<ActivePool> pools;
  std::vector<std::string> rarityShown;
  InstallScope uiLayer;
};

// Requests wait in drops until the first frame, which empties the list and starts them in the
// order they were made. Depths step by ten from 5, giving 5, 15 and 25, so a later cell draws in
// front of an earlier one.
TEST_F(DropItemFlyPanelTest, RequestsBeforeTheStartFlyInOrderWithRisingDepths) {
  DropItemFlyPanel* panel = OpenWith([](DropItemFlyPanel& p) {
    for (int64_t n : {1, 2, 3}) Request(p, DropVo(4, 0, n));
    EXPECT_EQ(p.drops.size(), 3u);
    EXPECT_TRUE(Cells(&p).empty()) << "nothing shows before the panel's first frame";
  });
  ASSERT_NE(panel, nullptr);
  RunFrames(1);
  EXPECT_TRUE(panel->ifStarted);
  EXPECT_FALSE(panel->ifSart) << "the common start step is replaced";
  EXPECT_TRUE(panel->drops.empty());
  std::vector<DropItem*> cells = Cells(panel);
  ASSERT_EQ(cells.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(cells[i]->dropVo->itemNum, static_cast<int64_t>(i + 1));
    EXPECT_EQ(cells[i]->widget()->depth, static_cast<int>(i) * 10 + 5);
    // The cell hangs two levels below the group that moves, hence the double parent.
    EXPECT_EQ(cells[i]->gameObject()->parent()->parent()->transform()->localPosition(), Vector3(15, 20, 0))
        << "the group starts at the start point plus the offset";
  }
}

// Runs one short flight per row and compares its end with the row's target. Rows with an effect
// read the burst's from and to; the others wait for the cell to go and read where the group
// stopped. The first and last rows hold the same entry, which shows that a target given by the
// caller wins over the one chosen by type.
TEST_F(DropItemFlyPanelTest, EachEntryTypeTakesItsEffectAndTarget) {
  struct Case {
    DropVo drop;
    const char* effect;  // "" flies the cell itself
    const char* target;
    bool callerTarget = false;
  };
  GameObject* bag = GameObject::Create("Bag");
  bag->transform()->SetPosition({-100, -500, 0});
  GuideTargetsSeam::standIn().targets[DropItemFlyPanel::kBagGuideTarget] = bag->transform();
  const Case cases[] = {
      {DropVo(1, 0, 100), "JinBiEft", "transJinBi"}, {DropVo(3, 0, 20), "ZuanShiEft", "transZuanShi"},
      {DropVo(4, 0, 1), "", "transJinBi"},           {DropVo(5, kBurstItem, 1), "ItemBurst", "Bag"},
      {DropVo(5, kOrangeItem, 1), "", "Bag"},        {DropVo(1, 0, 100), "JinBiEft", "transFuBen", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.drop.itemType) + "|" + std::to_string(c.drop.itemId) + " " + c.target);
    DropItemFlyPanel* panel = OpenWith(
        [&](DropItemFlyPanel& p) { Request(p, c.drop, true, c.callerTarget ? p.transFuBen() : nullptr, 0.2f); });
    ASSERT_NE(panel, nullptr);
    Engine::Transform* target = panel->transform()->Find(c.target);
    // The bag is a root object and not under the panel, so Find yields null for its rows.
    if (!target) target = bag->transform();
    // Flights are measured in the panel's local space, while the bag has no parent in common with
    // it, so the target's world position is converted first.
    const Vector3 expected = panel->transform()->InverseTransformPoint(target->position());
    if (std::string(c.effect).empty()) {
      GameObject* group = nullptr;
      ASSERT_TRUE(RunUntil([&] {
        for (const auto& child : panel->gameObject()->children())
          if (child->GetComponent<DropItemFlyTweenGroup>()) group = child.get();
        // Both conditions are needed: before the first frame there are no cells either, so an
        // empty list alone would end the wait at once.
        return group && Cells(panel).empty();
      }));
      ExpectNear(group->transform()->localPosition(), expected);
      EXPECT_EQ(BurstOf(panel), nullptr);
    } else {
      ASSERT_TRUE(RunUntil([&] { return BurstOf(panel) != nullptr; }));
      ZuanShiEffect* burst = BurstOf(panel);
      EXPECT_EQ(burst->gameObject()->name(), c.effect);
      EXPECT_EQ(burst->to, expected);
      EXPECT_EQ(burst->from, Vector3(15, 20, 0));
      EXPECT_TRUE(Cells(panel).empty()) << "the burst replaced the cell";
    }
    UIManager::Instance()->Destroy(PANEL_ID::DropItemFlyPanel);
    // Gives the closed panel time to go before the next row opens the same id.
    RunFrames(40);
  }
}

// No bag is registered here, so the type's usual target cannot be found. The item keeps its own
// burst, and just the destination changes.
TEST_F(DropItemFlyPanelTest, ItemWithoutTargetFliesToTheGoldCounterAndIsLogged) {
  DropItemFlyPanel* panel =
      OpenWith([](DropItemFlyPanel& p) { Request(p, DropVo(5, kBurstItem, 1), true, nullptr, 0.2f); });
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(RunUntil([&] { return BurstOf(panel) != nullptr; }));
  EXPECT_EQ(BurstOf(panel)->to, panel->transJinBi->localPosition());
  EXPECT_TRUE(log->Contains("has no target")) << "the fallback is logged";
}

// The name ../JinBiEft is dropped, and the item is handled like one without a burst. Which of the
// two group types exists after the first frame shows the path that was taken.
TEST_F(DropItemFlyPanelTest, FlyEffectThatIsAPathIsRefusedAndTheCellFliesItself) {
  GameObject* bag = GameObject::Create("Bag");
  GuideTargetsSeam::standIn().targets[DropItemFlyPanel::kBagGuideTarget] = bag->transform();
  DropItemFlyPanel* panel = OpenWith([](DropItemFlyPanel& p) { Request(p, DropVo(5, kPathItem, 1)); });
  ASSERT_NE(panel, nullptr);
  RunFrames(1);
  EXPECT_TRUE(log->Contains("no effect name"));
  EXPECT_NE(panel->gameObject()->GetComponentInChildren<DropItemFlyTweenGroup>(true), nullptr);
  EXPECT_EQ(panel->gameObject()->GetComponentInChildren<DropItemFlyTweenGroup2>(true), nullptr);
  EXPECT_FALSE(log->Contains("ItemEft/../")) << "never asked for as a path";
}

// With showIcon false the two kinds of flight differ in timing: a cell waits out its 0.5 s and
// then jumps to the target, while a burst does not wait at all.
TEST_F(DropItemFlyPanelTest, HiddenCellJumpsToItsEndOrBurstsAtOnce) {
  // The cell itself: hidden from the start, at its end right after disappearTime, and kept.
  DropItemFlyPanel* panel = OpenWith([](DropItemFlyPanel& p) { Request(p, DropVo(4, 0, 1), false, nullptr, 0.5f); });
  ASSERT_NE(panel, nullptr);
  RunFrames(1);
  std::vector<DropItem*> cells = Cells(panel);
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_FALSE(cells[0]->gameObject()->activeSelf());
  Engine::Transform* group = cells[0]->gameObject()->parent()->parent()->transform();
  // With the frame already run this makes 29 frames, 0.483 s at sixty frames a second and still
  // short of the 0.5 s asked for. Three more make 32, or 0.533 s.
  RunFrames(28);  // 0.48 s
  EXPECT_EQ(group->localPosition(), Vector3(15, 20, 0));
  RunFrames(3);  // 0.53 s
  ExpectNear(group->localPosition(), panel->transJinBi->localPosition());
  RunFrames(60);
  EXPECT_EQ(Cells(panel).size(), 1u) << "a jumped flight runs no end callback; the cell stays";
  UIManager::Instance()->Destroy(PANEL_ID::DropItemFlyPanel);
  RunFrames(40);

  // The burst: starts in the first frame, without waiting for the appearance.
  panel = OpenWith([](DropItemFlyPanel& p) { Request(p, DropVo(1, 0, 5), false, nullptr, 0.5f); });
  ASSERT_NE(panel, nullptr);
  RunFrames(1);
  ASSERT_NE(BurstOf(panel), nullptr);
  // Either the burst has already taken the cell's place or the cell is still there but inactive;
  // both keep it out of sight.
  EXPECT_TRUE(Cells(panel).empty() || !Cells(panel)[0]->gameObject()->activeSelf());
  EXPECT_TRUE(rarityShown.empty()) << "a hidden cell shows no rarity effect";
}

// The second request comes 2 s after the first and the check another 2.9 s later, about 4.9 s in
// all. A close still counted from the first request would have come at 3 s.
TEST_F(DropItemFlyPanelTest, EveryRequestPushesTheCloseBackThreeSeconds) {
  DropItemFlyPanel* panel = OpenWith([](DropItemFlyPanel& p) { Request(p, DropVo(4, 0, 1)); });
  ASSERT_NE(panel, nullptr);
  RunFrames(1);
  const float first = Engine::Time::time();
  ASSERT_TRUE(RunUntil([&] { return Engine::Time::time() - first >= 2; }));
  Request(*panel, DropVo(4, 0, 2));
  const float second = Engine::Time::time();
  ASSERT_TRUE(RunUntil([&] { return Engine::Time::time() - second >= 2.9f; }));
  EXPECT_TRUE(PanelOpen()) << "3 s after the first request it is still open";
  ASSERT_TRUE(RunUntil([&] { return !PanelOpen(); }, 30));
  // Leaves 0.1 s of slack, since time advances in whole frames.
  EXPECT_LE(Engine::Time::time() - second, 3.1f);
}

// Colour 0 gets the lowest effect here, not none, unlike the frame effect on the reward cell,
// which is absent at rarity 0.
TEST_F(DropItemFlyPanelTest, RarityEffectFollowsTheCellsColour) {
  struct Case {
    int32_t item;
    const char* effect;
  };
  for (const Case& c : {Case{kOrangeItem, kRarity[2]}, Case{kWhiteItem, kRarity[0]}, Case{kBurstItem, kRarity[1]}}) {
    SCOPED_TRACE(c.item);
    rarityShown.clear();
    DropItemFlyPanel* panel = OpenWith([&](DropItemFlyPanel& p) { Request(p, DropVo(5, c.item, 1)); });
    ASSERT_NE(panel, nullptr);
    RunFrames(1);
    // Comparing the whole list also catches an effect that was built twice.
    EXPECT_EQ(rarityShown, std::vector<std::string>{c.effect});
    UIManager::Instance()->Destroy(PANEL_ID::DropItemFlyPanel);
    RunFrames(40);
  }
}

// The cell stands under a window moved to (-40, 90), so its place must be carried over into the
// panel's space. The offset (0, 30) is added after that conversion, in the panel's own units.
TEST_F(DropItemFlyPanelTest, RewardCellSendsItsEntryFromWhereItStands) {
  GameObject* window = GameObject::Create("Window", UIManager::Instance()->center.Get());
  window->transform()->SetLocalPosition({-40, 90, 0});
  auto* cell =
      Prefab::Build::Tree("DropItem", DropItem::Describe("DropItem"), window->transform())->GetComponent<DropItem>();
  const DropVo gold(1, 0, 100);
  cell->Create(&gold);
  cell->ShowFlyEft({0, 30, 0}, true);
  DropItemFlyPanel* panel = nullptr;
  // The panel opens asynchronously and the burst follows later still, so the wait covers both.
  ASSERT_TRUE(RunUntil([&] {
    panel = UIManager::Instance()->GetPanelComponentById<DropItemFlyPanel>(PANEL_ID::DropItemFlyPanel);
    return panel && BurstOf(panel);
  }));
  const Vector3 start = panel->transform()->InverseTransformPoint(cell->transform()->position()) + Vector3(0, 30, 0);
  ExpectNear(BurstOf(panel)->from, start);
  EXPECT_EQ(BurstOf(panel)->gameObject()->name(), "JinBiEft");
}

// The flight starts at (100, -200) with the rise flag set, passes through the panel's origin and
// ends at the gold counter.
TEST_F(DropItemFlyPanelTest, RisingCellGoesToTheCentreFirstThenToItsTarget) {
  DropItemFlyPanel* panel = OpenWith([](DropItemFlyPanel& p) {
    p.Create(DropVo(4, 0, 1), {100, -200, 0}, {}, true, 1, nullptr, true, 0.2f);
  });
  ASSERT_NE(panel, nullptr);
  RunFrames(1);
  ASSERT_EQ(Cells(panel).size(), 1u);
  // Fetched while the cell exists; at the end the cell is gone, but the group remains and its
  // position can be read.
  Engine::Transform* group = Cells(panel)[0]->gameObject()->parent()->parent()->transform();
  // 0.2 s to appear, 0.5 s to rise.
  ASSERT_TRUE(RunUntil([&] { return group->localPosition() == Vector3(0, 0, 0); }, 50));
  EXPECT_FALSE(Cells(panel)[0]->imgColorBg->gameObject()->activeSelf()) << "the flight shows the icon only";
  ASSERT_TRUE(RunUntil([&] { return Cells(panel).empty(); }, 90));
  ExpectNear(group->localPosition(), panel->transJinBi->localPosition());
}

TEST_F(DropItemFlyPanelTest, ClosingDropsFlightsStillWaitingToFly) {
  DropItemFlyPanel* panel = OpenWith([](DropItemFlyPanel& p) { Request(p, DropVo(4, 0, 1), true, nullptr, 2); });
  ASSERT_NE(panel, nullptr);
  RunFrames(1);
  // Taken after the first frame, when the flight with its 2 s wait is already scheduled.
  const size_t before = TimeLine::GetInstance()->Count();
  UIManager::Instance()->Destroy(PANEL_ID::DropItemFlyPanel);
  // Sixty frames are 1 s, still short of the 2 s wait, so a lower count comes from the closing and
  // not from the flight having run. The 120 frames further down bring the total to 181, about 3 s.
  RunFrames(60);
  EXPECT_FALSE(PanelOpen());
  EXPECT_LT(TimeLine::GetInstance()->Count(), before);
  RunFrames(120);  // past the flight's time: nothing runs on a gone panel
}

}  // namespace
}  // namespace Veyrun::Testing
