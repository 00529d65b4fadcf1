// The collected item's flight (3013) over a test package: the panel's own description (the
// exploration layer's install), the common item view, quality effects that say when they are
// made, a small item table, and the sounds recorded by name and channel. Time is driven by
// frames of 1/60 s.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/HotFix.h"
#include "base/InstallScope.h"
#include "base/TimeLine.h"
#include "core/DropVo.h"
#include "exploration/ExplorationScreens.h"
#include "exploration/ui/TanSuoItemFlyPanel.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Tween.h"
#include "exploration/RecordedSounds.h"
#include "support/VectorNear.h"
#include "support/screens/ScreenFixture.h"
#include "tables/StaticDataPool.h"
#include "tables/hero/EquipTables.h"
#include "ui/UiInstall.h"
#include "ui/common/rewards/DropItem.h"
#include "ui/common/tweens/TweenGroup.h"

namespace Veyrun::Testing {
namespace {

using Engine::GameObject;
using Engine::Vector3;

constexpr const char* kBlue = "Effects/UIFX/Fx_daojubianqiuBlue";
constexpr const char* kPurple = "Effects/UIFX/Fx_daojubianqiuPurple";
constexpr const char* kOrange = "Effects/UIFX/Fx_daojubianqiuOrange";
constexpr int32_t kStaysItem = 50;  // colour 1 with a fly effect
constexpr int32_t kItemType = 5;

class ItemFlyPanelTest : public ScreenTest {
 protected:
  // Tables, layers, prefabs and the sound recorder are in place before StartAssets and
  // CreateManager, so a panel opened by a test finds them from its first frame.
  void SetUp() override {
    ScreenTest::SetUp();
    tables = std::make_unique<StaticDataPool>();
    auto items = std::make_shared<StaticItemPool>();
    // Item id = its colour for 0 to 4.
    for (int32_t color = 0; color <= 4; ++color) items->datapool.push_back(Item(color, color, ""));
    items->datapool.push_back(Item(kStaysItem, 1, "ItemBurst"));
    tables->staticItemPool = items;
    uiLayer = UiLayer::Install();
    ExplorationScreens::InstallTanSuoPanel(screens);
    UsePrefab(PathOf(PANEL_ID::TanSuoItemFlyPanel));
    UsePrefab(DropItem::kTemplatePaths[2]);
    for (const char* path : {kBlue, kPurple, kOrange})
      AddPrefab(path, [this, path](Engine::Transform* parent) {
        // Runs when an instance is made, not when the prefab is registered, so effects lists the
        // instances in order of creation. The three colours all give an object named Quality,
        // which lets a test find it under the view whatever its colour.
        effects.push_back(path);
        return GameObject::Create("Quality", parent);
      });
    RecordSoundEffects(sounds);
    StartAssets();
    CreateManager();
  }
  // The sound slot writes into the sounds member by reference, so it is cleared first, while that
  // member still lives. The screens then end before the UI layer they were installed after, and
  // the tables go last.
  void TearDown() override {
    HotFix::Registry::Instance().ClearAll();
    ScreenTest::TearDown();
    screens.End();
    uiLayer.End();
    tables.reset();
  }

  static StaticItemVo Item(int32_t id, int32_t color, const char* flyEffect) {
    StaticItemVo row;
    row.recordId = id;
    row.name = "item" + std::to_string(id);
    row.color = color;
    row.flyEffect = flyEffect;
    return row;
  }

  TanSuoItemFlyPanel* OpenPanel() {
    UiObject screen = Open(PANEL_ID::TanSuoItemFlyPanel);
    return screen ? screen.get()->GetComponent<TanSuoItemFlyPanel>() : nullptr;
  }
  // Frames until the item view stands under the anchor; it, or null.
  DropItem* AwaitView(TanSuoItemFlyPanel* panel) {
    // The wait's own result is dropped: the second lookup decides, so a view that never comes
    // gives null and the caller has to check. While an earlier item's view still stands there it
    // is returned at once, so this cannot wait for a second item.
    RunUntil([&] { return panel->tcItem->gameObject()->GetComponentInChildren<DropItem>(true) != nullptr; });
    return panel->tcItem->gameObject()->GetComponentInChildren<DropItem>(true);
  }
  bool PanelOpen() const { return UIManager::Instance()->GetPanelById(PANEL_ID::TanSuoItemFlyPanel) != nullptr; }
  static float Seconds(int frames) { return static_cast<float>(frames) / 60.0f; }

  std::unique_ptr<StaticDataPool> tables;
  InstallScope uiLayer;
  InstallScope screens;
  std::vector<std::string> effects;
  std::vector<std::string> sounds;
};

TEST_F(ItemFlyPanelTest, ABlueItemFliesWithItsEffectLosesItsBackgroundAfterOneSecondAndGoesAtTheEnd) {
  TanSuoItemFlyPanel* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  // The panel is shifted so that world and panel coordinates differ: 150 - 100 = 50. At the origin
  // a flight that skipped the conversion would pass as well.
  panel->transform()->SetLocalPosition({100, 0, 0});
  // World points: the start (150, 20) is (50, 20) in the panel; the end (400, 300) is (300, 300).
  panel->Create(DropVo(kItemType, 1, 2), {150, 20, 0}, {400, 300, 0});
  EXPECT_EQ(sounds, std::vector<std::string>{"TanSuo_SoundEffects/39-sqrwdj#1"});
  ExpectNear(panel->startPosition, {50, 20, 0});
  DropItem* view = AwaitView(panel);
  ASSERT_NE(view, nullptr);
  Engine::Ref<DropItem> viewRef(view);
  ASSERT_TRUE(RunUntil([&] { return !effects.empty(); }));
  EXPECT_EQ(effects, std::vector<std::string>{kBlue});
  EXPECT_EQ(view->transform()->Find("Quality") != nullptr, true) << "the effect is a child of the item view";
  EXPECT_TRUE(view->nameContainer->gameObject()->activeSelf());
  Ui::TweenPosition* tp = panel->tpItem.Get();
  ExpectNear(tp->from, {50, 20, 0});
  ExpectNear(tp->to, {300, 300, 0});
  // The template's flight: 0.2 s wait, 1.2 s on the way.
  ASSERT_FLOAT_EQ(tp->delay + tp->duration, 1.4f);
  RunFrames(54);  // 0.9 s
  EXPECT_TRUE(view->imgColorBg->gameObject()->activeSelf());
  RunFrames(9);  // 1.05 s: gone while still flying
  ASSERT_TRUE(viewRef.Alive());
  EXPECT_FALSE(view->imgColorBg->gameObject()->activeSelf());
  EXPECT_FALSE(view->nameContainer->gameObject()->activeSelf());
  EXPECT_FALSE(view->groupEft->gameObject()->activeSelf());
  EXPECT_TRUE(tp->isPlaying());
  RunFrames(24);  // 1.45 s: the flight has ended, the view with it
  EXPECT_FALSE(viewRef.Alive());
  ExpectNear(panel->tcItem->transform()->localPosition(), {300, 300, 0});
  // Closed 3 s after the view came.
  EXPECT_TRUE(PanelOpen());
  RunFrames(90);  // 2.95 s
  EXPECT_TRUE(PanelOpen());
  // 177 frames have been run by now, so six more reach 183, or 3.05 s, which pins the close to a
  // narrow window around 3 s.
  ASSERT_TRUE(RunUntil([&] { return !PanelOpen(); }, 6));
}

TEST_F(ItemFlyPanelTest, TheQualityEffectFollowsTheItemColour) {
  struct Case {
    int32_t color;
    const char* effect;  // null: none
  };
  for (const Case& c : {Case{0, nullptr}, Case{1, kBlue}, Case{2, kPurple}, Case{3, kOrange}, Case{4, nullptr}}) {
    SCOPED_TRACE("colour " + std::to_string(c.color));
    effects.clear();
    TanSuoItemFlyPanel* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    // A second item of colour 3 after it: its orange effect shows the first one's load is done.
    panel->CreateScreenPos(DropVo(kItemType, c.color, 1), {0, 0, 0}, {10, 10, 0});
    ASSERT_NE(AwaitView(panel), nullptr);
    panel->CreateScreenPos(DropVo(kItemType, 3, 1), {0, 0, 0}, {10, 10, 0});
    // For colour 3 the first item makes an orange effect too, so the second item's is the second
    // orange; waiting for one would stop too early.
    const std::ptrdiff_t oranges = c.color == 3 ? 2 : 1;
    ASSERT_TRUE(RunUntil([&] { return std::count(effects.begin(), effects.end(), kOrange) == oranges; }));
    // Two spare frames let an effect that should not exist, such as one for colour 0 or 4, still
    // reach the list.
    RunFrames(2);
    std::vector<std::string> expected;
    // The order counts too: colour 1 expects blue and then orange, while colours 0 and 4 expect
    // orange alone.
    if (c.effect) expected.push_back(c.effect);
    expected.emplace_back(kOrange);
    EXPECT_EQ(effects, expected);
    UIManager::Instance()->Destroy(PANEL_ID::TanSuoItemFlyPanel);
    RunUntil([&] { return !PanelOpen(); });
  }
}

TEST_F(ItemFlyPanelTest, AnItemWithAFlyEffectStaysAtTheAnchorWithItsNameAndThePanelClosesAfterThreeSeconds) {
  TanSuoItemFlyPanel* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  const Vector3 anchor = panel->tcItem->transform()->localPosition();
  panel->CreateScreenPos(DropVo(kItemType, kStaysItem, 1), {40, 40, 0}, {500, 500, 0});
  DropItem* view = AwaitView(panel);
  ASSERT_NE(view, nullptr);
  Engine::Ref<DropItem> viewRef(view);
  // By 2 s an ordinary item has lost its background (1 s) and its view (1.4 s), so a view still
  // whole shows that neither step ran for this one.
  RunFrames(120);  // 2 s
  ASSERT_TRUE(viewRef.Alive());
  EXPECT_FALSE(panel->tpItem->isPlaying());
  ExpectNear(panel->tcItem->transform()->localPosition(), anchor);
  EXPECT_TRUE(view->imgColorBg->gameObject()->activeSelf());
  EXPECT_TRUE(view->nameContainer->gameObject()->activeSelf());
  RunFrames(58);  // 2.97 s
  EXPECT_TRUE(PanelOpen());
  ASSERT_TRUE(RunUntil([&] { return !PanelOpen(); }, 6));
}

TEST_F(ItemFlyPanelTest, ANewItemPutsTheCloseOffAndAClosedPanelLeavesNoDelayedStepBehind) {
  TimeLine* timeline = TimeLine::GetInstance();
  ASSERT_NE(timeline, nullptr);
  // Counted before the panel opens, so the last check covers the delayed steps of both items and
  // of the panel itself.
  const size_t before = timeline->Count();
  TanSuoItemFlyPanel* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  panel->CreateScreenPos(DropVo(kItemType, 1, 1), {0, 0, 0}, {10, 10, 0});
  ASSERT_NE(AwaitView(panel), nullptr);
  RunFrames(120);  // 2 s: a second item now closes the panel 3 s from its own view
  panel->CreateScreenPos(DropVo(kItemType, 2, 1), {0, 0, 0}, {10, 10, 0});
  // The first view went with its flight at about 1.4 s, so a view under the anchor now is the
  // second item's. The timeline count also has to rise more than two above the start.
  RunUntil([&] { return panel->tcItem->gameObject()->GetComponentsInChildren<DropItem>(true).size() >= 1 &&
                        timeline->Count() > before + 2; });
  // 120 + 90 = 210 frames since the first view is 30 past its own 3 s close, while the second view
  // is only about 1.5 s old. A panel still open means the first close was dropped.
  RunFrames(90);  // 3.5 s after the first view
  EXPECT_TRUE(PanelOpen());
  Engine::Ref<TanSuoItemFlyPanel> panelRef(panel);
  UIManager::Instance()->Destroy(PANEL_ID::TanSuoItemFlyPanel);
  ASSERT_TRUE(RunUntil([&] { return !panelRef.Alive(); }));
  EXPECT_EQ(timeline->Count(), before);
}

TEST_F(ItemFlyPanelTest, EachItemsDelayedStepsActOnItsOwnView) {
  TanSuoItemFlyPanel* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  panel->CreateScreenPos(DropVo(kItemType, 1, 1), {0, 0, 0}, {10, 10, 0});
  DropItem* first = AwaitView(panel);
  ASSERT_NE(first, nullptr);
  Engine::Ref<DropItem> firstRef(first);
  RunFrames(30);  // 0.5 s
  panel->CreateScreenPos(DropVo(kItemType, 2, 1), {0, 0, 0}, {10, 10, 0});
  DropItem* second = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    for (DropItem* view : panel->tcItem->gameObject()->GetComponentsInChildren<DropItem>(true))
      if (view != first) second = view;
    return second != nullptr;
  }));
  Engine::Ref<DropItem> secondRef(second);
  // 30 frames ran before the second item and one is allowed for its view to come, so 63 in all
  // make 1.05 s. The second view is then about 32 frames (0.53 s) old and must still have its
  // background.
  RunFrames(63 - 30 - 1);  // about 1.05 s after the first view
  EXPECT_FALSE(first->imgColorBg->gameObject()->activeSelf());
  EXPECT_TRUE(second->imgColorBg->gameObject()->activeSelf());
  // 87 frames put the first view past its 1.4 s flight; the second, at about 56 frames or 0.93 s,
  // is still on its way.
  RunFrames(24);  // about 1.45 s after the first
  EXPECT_FALSE(firstRef.Alive());
  EXPECT_TRUE(secondRef.Alive());
}

TEST_F(ItemFlyPanelTest, AnItemMissingFromTheTableFliesWithoutEffectAndIsLogged) {
  TanSuoItemFlyPanel* panel = OpenPanel();
  ASSERT_NE(panel, nullptr);
  // The table holds ids 0 to 4 and 50, so 999 has no row and no colour to pick an effect by; the
  // view still comes and the flight still runs.
  panel->CreateScreenPos(DropVo(kItemType, 999, 1), {0, 0, 0}, {10, 10, 0});
  ASSERT_NE(AwaitView(panel), nullptr);
  EXPECT_TRUE(panel->tpItem->isPlaying());
  EXPECT_TRUE(log->Contains("TanSuoItemFlyPanel: item 999 is not in the item table"));
}

}  // namespace
}  // namespace Veyrun::Testing
