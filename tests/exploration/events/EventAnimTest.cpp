// The event animations over the loaded exploration world: the box opening, the resource
// collection, the NPC event and the hell boss's defeat effect. The event timeline controller is
// recorded through its slots; times are counted from the wrapper's PlayAnim on the engine's clock.

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/DropVo.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/ResourceType.h"
#include "exploration/TanSuoWorldFixture.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "exploration/world/cells/TanSuo3DNPCCell.h"
#include "exploration/world/cells/TanSuo3DResourceCell.h"
#include "exploration/world/events/BoxOpen3DAnim.h"
#include "exploration/world/events/ITanSuoDiYuBossDefeatPanel.h"
#include "exploration/world/events/ItemCollect3DAnim.h"
#include "exploration/world/events/NPCEvent3DAnim.h"
#include "exploration/world/events/TanSuo3DCellAnim.h"
#include "exploration/world/events/TanSuoDiYuBossDefeatEft.h"
#include "framework/effects/MatPropChanger.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/media/Timeline.h"
#include "platform/engine/time/Time.h"
#include "tables/collections/ExhibitTables.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapCellTables.h"
#include "tables/hero/EquipTables.h"
#include "ui/battle/result/BattleWinPanel.h"
#include "ui/common/rewards/DropItemFlyPanel.h"
#include "ui/common/rewards/TweenFollow.h"

namespace Veyrun::Testing {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// The first item is expected to get a light and a flight, the second neither, so tests that mix
// the two show that a skipped drop still keeps its index.
constexpr int32_t kItemShown = 601;   // sub-type 1, colour 2
constexpr int32_t kItemHidden = 604;  // sub-type 4
constexpr int32_t kExhibit = 77;      // colour 3
constexpr int32_t kBoss = 900;        // the hell boss's battle
// RunTo steps in frames of this length and stops within half of one, and ExpectNear allows two of
// them, so expected times need not fall exactly on a frame.
constexpr float kFrame = 1.0f / 60;

// The recorded calls of the timeline controller.
struct CellAnimCall {
  // Holds the name of the recorded method, which is the key that Calls filters by.
  std::string what;
  float at = 0;
  // A Ref rather than a raw pointer, because it turns empty when its object is destroyed and a
  // record may outlive its cell.
  Engine::Ref<TanSuo3DBaseCell> cell;
  std::string text;
};

// One call of the fly panel's Create as its slot received it. Only the arguments the tests compare
// are kept, together with the time of the call.
struct FlyCall {
  DropVo drop;
  Vector3 start;
  int32_t iconType = 0;
  float disappear = 0;
  float at = 0;
};

// The defeat panel of the tests: records the map rows it was shown.
class TestDefeatPanel : public BasePanel, public ITanSuoDiYuBossDefeatPanel {
 public:
  // A null row is stored as -1, so a call without a map still shows up in the list instead of
  // crashing the test.
  void Create(std::shared_ptr<const StaticTanSuoMapVo> row) override { rows.push_back(row ? row->id : -1); }
  std::vector<int32_t> rows;
};

// Shared ground for the event tests. SetUp fills the tables and the recording slots, Open loads
// the world, then the helpers build cells and wrappers inside that scene. Since Build, BoxCell and
// Npc reach through scene, they may only be called after Open.
class EventAnimTest : public TanSuoWorldTest {
 public:
  // The base fixture goes first because the tables and asset helpers used below come from it. The
  // item, exhibit and NPC pools are shared pointers kept in the fixture, so rows that Npc adds
  // later reach the same pool the tables hold.
  void SetUp() override {
    TanSuoWorldTest::SetUp();
    items = std::make_shared<StaticItemPool>();
    for (auto [id, sub, color] : {std::tuple{kItemShown, 1, 2}, std::tuple{kItemHidden, 4, 1}}) {
      StaticItemVo item;
      item.recordId = id;
      item.subType = sub;
      item.color = color;
      item.icon = "gem";
      items->datapool.push_back(item);
    }
    exhibits = std::make_shared<StaticChenLiePinPool>();
    StaticChenLiePinVo exhibit;
    exhibit.id = kExhibit;
    exhibit.color = 3;
    exhibit.icon = "vase";
    exhibits->datapool.push_back(exhibit);
    npcs = std::make_shared<StaticTanSuoNPCPool>();
    npcs->datapool.reserve(8);  // the cells hold rows of the pool itself
    tables->staticItemPool = items;
    tables->staticChenLiePinPool = exhibits;
    tables->staticTanSuoNPCPool = npcs;
    using namespace Prefab;
    // Each light prefab is named after the last part of its path, which lets a test tell the
    // colours apart by object name. The quad child with its changer is where the icon picture is
    // expected to appear.
    for (const char* path : {BoxOpen3DAnim::kLightBlue, BoxOpen3DAnim::kLightPurple, BoxOpen3DAnim::kLightOrange})
      AddPrefab(path, Node(std::string(path).substr(std::string(path).rfind('/') + 1))
                          .Children({Node("quad").Add(Script<MatPropChanger>())}));
    // The 12 and 20 in the first line are the size the picture test later expects as the quad's
    // scale, (12, 20, 1), so the two have to change together.
    AddAsset("PicRes/itemIcon/gemA.tex", Assets::AssetKind::Texture, "12 20\nPIXELS");
    AddScreen(PANEL_ID::DropItemFlyPanel,
              ScreenBuilder<DropItemFlyPanel>(
                  {.name = "DropItemFlyPanel", .intPanelId = PANEL_ID::DropItemFlyPanel, .useDestroyTween = false}));
    AddScreen(PANEL_ID::TanSuoDiYuBossDefeatPanel,
              ScreenBuilder<TestDefeatPanel>({.name = "TanSuoDiYuBossDefeatPanel",
                                              .intPanelId = PANEL_ID::TanSuoDiYuBossDefeatPanel,
                                              .useDestroyTween = false}));
    UsePrefab(TanSuoDiYuBossDefeatEft::kPrefabPath);
    // Every icon flight ends up in flights through this slot, in call order, so the tests can
    // compare both the order and the timing of the drops.
    HotFix::MethodSlot<&DropItemFlyPanel::Create>{}.Fill(
        [this](DropItemFlyPanel*, const DropVo& drop, Vector3 start, Vector3, bool, int32_t iconType,
               Engine::Transform*, bool, float disappear) {
          flights.push_back({drop, start, iconType, disappear, Now()});
        });
    RecordCellAnim();
  }

  // The event centre is a single instance shared by all tests, so its listeners are cleared here;
  // otherwise one registered by this test could still be called in the next.
  void TearDown() override {
    EventCenter::instance().Clear();
    TanSuoWorldTest::TearDown();
  }

  // Brings the world up to the point where the main character exists. The tests need the avatar
  // for its turn duration, its position and as the target of the flying lights.
  void Open() {
    StartWorld();
    OpenScene();
    ASSERT_TRUE(Loaded());
    ASSERT_NE(scene->mainCharactor.Get(), nullptr);
  }

  // Seconds since StartClock. Until that is called start is 0, so calls recorded during Create
  // carry plain engine time and their times are not compared.
  float Now() const { return Engine::Time::time() - start; }
  void StartClock() { start = Engine::Time::time(); }

  // Routes the controller's methods into calls, created and endCallback. Tests therefore check
  // what a wrapper asks of its controller and when, without needing real timeline tracks.
  void RecordCellAnim() {
    using A = TanSuo3DCellAnim;
    HotFix::MethodSlot<&A::Create>{}.Fill(
        [this](A*, std::shared_ptr<const StaticTanSuoMapEventVo> vo, TanSuo3DScene*, std::function<void()> end) {
          created.push_back(vo ? vo->id : -1);
          // The callback is kept rather than run, so a test decides when the timeline ends. It
          // stays empty if the wrapper passes none, which the collection test checks.
          endCallback = std::move(end);
        });
    HotFix::MethodSlot<&A::AddCell>{}.Fill([this](A*, TanSuo3DBaseCell* c) { Note("AddCell", c); });
    HotFix::MethodSlot<&A::RemoveCell>{}.Fill([this](A*, TanSuo3DBaseCell* c) { Note("RemoveCell", c); });
    HotFix::MethodSlot<&A::RemoveTrack>{}.Fill([this](A*, const std::string& name) { Note("RemoveTrack", nullptr, name); });
    HotFix::MethodSlot<&A::PlayAnim>{}.Fill([this](A*) { Note("PlayAnim"); });
    HotFix::MethodSlot<&A::InitTrack>{}.Fill([this](A*) { Note("InitTrack"); });
  }
  void Note(const std::string& what, TanSuo3DBaseCell* cell = nullptr, const std::string& text = "") {
    calls.push_back({what, Now(), Engine::Ref<TanSuo3DBaseCell>(cell), text});
  }
  // Returns copies in the order of recording, so index 0 is the earliest call of that name.
  std::vector<CellAnimCall> Calls(const std::string& what) const {
    std::vector<CellAnimCall> out;
    for (const CellAnimCall& c : calls)
      if (c.what == what) out.push_back(c);
    return out;
  }

  // A wrapper template: the wrapper W and the timeline controller on the root, `slots` drop
  // slots with follow tweens for a box, a ring for a collection.
  template <class W>
  W* Build(int slots = 0) {
    using namespace Prefab;
    // The second argument of Add links the new controller to the wrapper's cellAnim field, the
    // same field the wrapper uses to reach it.
    Node root = Node("event").Add(Script<W>()).Add(Script<TanSuo3DCellAnim>(), &W::cellAnim);
    if constexpr (std::is_same_v<W, BoxOpen3DAnim>) {
      if (slots > 0)
        root.Children({Node("slot").Repeat(slots).Add(Script<TweenFollow>()).Bind(&BoxOpen3DAnim::resourceTrans)});
    }
    if constexpr (std::is_same_v<W, ItemCollect3DAnim>) root.Children({Node("circle").Bind(&ItemCollect3DAnim::circleObj)});
    // Hangs the wrapper under the scene's animation node. The result is null if the tree could not
    // be built, so callers assert on it before use.
    GameObject* go = Prefab::Build::Tree("event", root, scene->animTrans.Get());
    return go ? go->GetComponent<W>() : nullptr;
  }

  // Makes a box cell with a table row of its own, so drops can differ from test to test without
  // touching the shared pools. An empty list is allowed and serves the tests that do not look at
  // drops.
  TanSuo3DResourceCell* BoxCell(std::vector<DropVo> drops) {
    auto row = std::make_shared<StaticTanSuoResourceVo>();
    row->id = 41;
    row->type = TanSuo3DResourceCell::kBox;
    row->drops = std::move(drops);
    auto* cell = GameObject::Create("box")->AddComponent<TanSuo3DResourceCell>();
    cell->transform()->SetParent(scene->itemTrans.Get());
    cell->transform()->SetLocalPosition({200, 0, 0});
    cell->staticTanSuoResourceVo = row;
    return cell;
  }

  // Adds an NPC row to the pool and a cell that points at it, then puts the cell in the scene's
  // list. The order of calls is therefore the order in which an event meets the NPCs.
  TanSuo3DNPCCell* Npc(int32_t id) {
    StaticTanSuoNPCVo row;
    row.id = id;
    // A marker value: a cell that still reads "own" after Create was not given a track by the
    // event.
    row.trackName = "own";
    // The row's address is taken right after this, so the pool must not grow past the 8 rows
    // reserved in SetUp. A reallocation would move the rows away from the cells created earlier.
    npcs->datapool.push_back(row);
    auto* npc = GameObject::Create("npc" + std::to_string(id))->AddComponent<TanSuo3DNPCCell>();
    npc->staticTanSuoNPCVo = npcs->Hold(&npcs->datapool.back());
    scene->npcList.emplace_back(npc);
    return npc;
  }

  static std::shared_ptr<StaticTanSuoMapEventVo> Event(int32_t id) {
    auto event = std::make_shared<StaticTanSuoMapEventVo>();
    event->id = id;
    event->startType = 3;
    // The box, collection and tap tests expect RemoveTrack to be called with "Main", the second
    // name here. Only the test of track names replaces this list.
    event->trackNames = {"Tapped", "Main"};
    return event;
  }

  // Searches every line the log still holds, so a test that loops over cases has to clear the log
  // before each one.
  bool Logged(const std::string& part) const {
    for (const Engine::LogLine& line : log->Lines())
      if (line.text.find(part) != std::string::npos) return true;
    return false;
  }

  // Runs frames until `seconds` have passed since StartClock.
  void RunTo(float seconds) {
    while (Now() < seconds - kFrame / 2) RunFrames(1);
  }

  // Two frames are about 0.033 seconds. That absorbs the rounding of timers to whole frames while
  // still telling 1.95 from 2.
  static void ExpectNear(float actual, float expected) { EXPECT_NEAR(actual, expected, 2 * kFrame); }

  std::shared_ptr<StaticItemPool> items;
  std::shared_ptr<StaticChenLiePinPool> exhibits;
  std::shared_ptr<StaticTanSuoNPCPool> npcs;
  std::vector<CellAnimCall> calls;
  std::vector<int32_t> created;
  std::function<void()> endCallback;
  std::vector<FlyCall> flights;
  float start = 0;
};

// Counts the children of all slots, with an empty slot reference counting as none. The template's
// slots start without children, so whatever is counted was put there by the animation.
int Lights(const BoxOpen3DAnim& anim) {
  int n = 0;
  for (const auto& slot : anim.resourceTrans) n += slot ? slot->childCount() : 0;
  return n;
}

// ---- Box opening.

TEST_F(EventAnimTest, BoxLightsItsShownDropsFliesTheirIconsAndEndsOnTime) {
  Open();
  // Fixes the random draw so that a run can be repeated. The checks below look slots up through
  // tempDic and do not depend on which ones this seed picks.
  Engine::Random::InitState(5);
  TanSuo3DResourceCell* box = BoxCell({DropVo(ResourceType::DROP_COMMONITEM, kItemShown, 1),
                                       DropVo(ResourceType::DROP_COMMONITEM, kItemHidden, 1),
                                       DropVo(ResourceType::DROP_CHENLIEPIN, kExhibit, 1)});
  BoxOpen3DAnim* anim = Build<BoxOpen3DAnim>(20);
  ASSERT_NE(anim, nullptr);
  // Turns empty once the wrapper's object is destroyed, which is how the end of the animation is
  // seen after anim itself may no longer be used.
  Engine::Ref<GameObject> object(anim->gameObject());
  int finished = 0;
  auto event = Event(500);
  anim->Create(box, event, scene.Get(), [&] { ++finished; });
  EXPECT_EQ(created, std::vector<int32_t>{500});
  ASSERT_EQ(Calls("AddCell").size(), 1u);
  EXPECT_EQ(Calls("AddCell")[0].cell.Get(), box);

  StartClock();
  anim->PlayAnim();
  // Two placed drops: the item (colour 2) and the exhibit (colour 3); the skipped one has none.
  ASSERT_EQ(anim->tempDic.size(), 2u);
  // tempDic maps a slot to a colour, and the slots are random, so the colours are compared without
  // regard to order.
  std::multiset<int32_t> colours;
  for (const auto& [slot, colour] : anim->tempDic) colours.insert(colour);
  EXPECT_EQ(colours, (std::multiset<int32_t>{2, 3}));
  ASSERT_TRUE(RunUntil([&] { return Lights(*anim) == 2; }));
  for (const auto& [slot, colour] : anim->tempDic) {
    Engine::Transform* at = anim->resourceTrans[static_cast<size_t>(slot)].Get();
    ASSERT_EQ(at->childCount(), 1);
    EXPECT_EQ(at->GetChild(0)->gameObject()->name(),
              colour == 2 ? "Fx_DiaoLuoGuang_Purple" : "Fx_DiaoLuoGuang_Orange_tk1");
  }

  // Stops three frames before the expected end at 11 seconds. Both flights have happened by then,
  // while the callback and the object can still be shown to be untouched.
  RunTo(11 - 3 * kFrame);
  ASSERT_EQ(Calls("PlayAnim").size(), 1u);
  // The controller starts only when the avatar has finished turning to the box, so the expected
  // time follows turnDuration instead of a fixed number.
  ExpectNear(Calls("PlayAnim")[0].at, scene->mainCharactor->turnDuration);
  ASSERT_EQ(Calls("RemoveTrack").size(), 1u);
  EXPECT_EQ(Calls("RemoveTrack")[0].text, "Main");
  ExpectNear(Calls("RemoveTrack")[0].at, 1.95f);
  // Drop 0 at 3 + 2 + 0, drop 2 (keeping its index) at 3 + 2 + 2 × 2.
  ASSERT_EQ(flights.size(), 2u);
  EXPECT_EQ(flights[0].drop.itemId, kItemShown);
  ExpectNear(flights[0].at, 5);
  EXPECT_EQ(flights[1].drop.itemId, kExhibit);
  ExpectNear(flights[1].at, 9);
  for (const FlyCall& f : flights) {
    EXPECT_EQ(f.start, Vector3(0, 250, 0));
    EXPECT_EQ(f.iconType, 2);
    EXPECT_FLOAT_EQ(f.disappear, 0.5f);
  }
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(object);
  // 2 + 3 + 2 + 2 × 2 placed drops.
  RunTo(11 + 2 * kFrame);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(object);
}

TEST_F(EventAnimTest, BoxLightsFlyIntoTheAvatarAtIconFlyTimeAndGoOutOnArrival) {
  Open();
  // The second drop has no item row behind it, yet it gets a light too. It takes colour 1, as the
  // slot test below shows, so colour 2 picks out the item's light.
  TanSuo3DResourceCell* box = BoxCell({DropVo(ResourceType::DROP_COMMONITEM, kItemShown, 1), DropVo(1, 0, 50)});
  BoxOpen3DAnim* anim = Build<BoxOpen3DAnim>(20);
  ASSERT_NE(anim, nullptr);
  anim->Create(box, Event(500), scene.Get(), {});
  StartClock();
  anim->PlayAnim();
  ASSERT_TRUE(RunUntil([&] { return Lights(*anim) == 2; }));
  // The item's light shows its icon picture through the changer, sized to it.
  bool pictured = false;
  for (const auto& [slot, colour] : anim->tempDic) {
    if (colour != 2) continue;
    Engine::Transform* light = anim->resourceTrans[static_cast<size_t>(slot)]->GetChild(0);
    // Waits instead of checking at once, because the light can be in place some frames before its
    // picture has been loaded and applied.
    ASSERT_TRUE(RunUntil([&] { return light->Find("quad")->localScale() == Vector3(12, 20, 1); }));
    pictured = true;
  }
  // Without this flag the loop above would pass even if no slot had colour 2.
  EXPECT_TRUE(pictured);
  // Checks both sides of the 3 second mark: two frames before it no slot may follow yet, two
  // frames after it every placed slot must.
  RunTo(3 - 2 * kFrame);
  for (const auto& [slot, colour] : anim->tempDic)
    EXPECT_FALSE(anim->resourceTrans[static_cast<size_t>(slot)]->gameObject()->GetComponent<TweenFollow>()->ifPlay);
  RunTo(3 + 2 * kFrame);
  for (const auto& [slot, colour] : anim->tempDic) {
    TweenFollow* follow = anim->resourceTrans[static_cast<size_t>(slot)]->gameObject()->GetComponent<TweenFollow>();
    EXPECT_TRUE(follow->ifPlay);
    EXPECT_EQ(follow->followedTransform.Get(), scene->mainCharactor->transform());
    ASSERT_TRUE(follow->onFinish);
    // Arrival is triggered by hand rather than by waiting for the tween, so the test covers what
    // the wrapper does on arrival and not the flight itself.
    follow->onFinish();
  }
  RunFrames(1);
  EXPECT_EQ(Lights(*anim), 0);
}

// Slots are the keys of tempDic, so a slot drawn twice would leave fewer entries than placed
// drops. Filling 20 slots with 20 drops is the strictest case, since every slot must then be drawn
// exactly once.
TEST_F(EventAnimTest, BoxSlotsNeverRepeatAndDropsBeyondTheSlotsStillFly) {
  struct Case {
    int32_t seed;
    int drops;
    int slots;
  };
  Open();
  for (const Case& c : {Case{1, 20, 20}, Case{99, 20, 20}, Case{7, 23, 20}, Case{3, 4, 2}}) {
    SCOPED_TRACE("seed " + std::to_string(c.seed) + ", drops " + std::to_string(c.drops));
    Engine::Random::InitState(c.seed);
    // Flights and log lines from the previous case would otherwise be counted again in this one.
    flights.clear();
    log->Clear();
    TanSuo3DResourceCell* box = BoxCell(std::vector<DropVo>(static_cast<size_t>(c.drops), DropVo(1, 0, 10)));
    BoxOpen3DAnim* anim = Build<BoxOpen3DAnim>(c.slots);
    ASSERT_NE(anim, nullptr);
    // Shortens the gap between flights. With 23 drops the last one leaves at 5 + 22 × 0.05 = 6.1
    // seconds, where a gap of 2 seconds would put it at 49.
    anim->getRewardDelta = 0.05f;
    anim->Create(box, Event(500), scene.Get(), {});
    StartClock();
    anim->PlayAnim();
    // With 23 drops on 20 slots, 20 are placed and 3 only fly; with 4 on 2, two are placed and two
    // only fly.
    const int placed = std::min(c.drops, c.slots);
    EXPECT_EQ(anim->tempDic.size(), static_cast<size_t>(placed));
    for (const auto& [slot, colour] : anim->tempDic) {
      EXPECT_GE(slot, 0);
      EXPECT_LT(slot, c.slots);
      EXPECT_EQ(colour, 1);
    }
    EXPECT_EQ(Logged("has no free slot"), c.drops > c.slots);
    ASSERT_TRUE(RunUntil([&] { return Lights(*anim) == placed; }));
    // One gap past the last flight plus two frames. For 23 drops that is about 6.18 seconds, still
    // ahead of the wrapper's own end, so the object is there to be destroyed below.
    RunTo(5 + 0.05f * static_cast<float>(c.drops) + 2 * kFrame);
    EXPECT_EQ(flights.size(), static_cast<size_t>(c.drops));
    // Removes the wrapper and box by hand and runs a frame so that the destruction takes effect
    // before the next case builds its own.
    Engine::Object::Destroy(anim->gameObject());
    Engine::Object::Destroy(box->gameObject());
    RunFrames(1);
  }
}

TEST_F(EventAnimTest, BoxOfOnlyHiddenItemsLightsNothingAndEndsAfterSevenSeconds) {
  Open();
  TanSuo3DResourceCell* box = BoxCell({DropVo(ResourceType::DROP_COMMONITEM, kItemHidden, 1),
                                       DropVo(ResourceType::DROP_COMMONITEM, kItemHidden, 2)});
  BoxOpen3DAnim* anim = Build<BoxOpen3DAnim>(20);
  ASSERT_NE(anim, nullptr);
  // Negative means not ended yet. The callback stores the time itself, so the end can be checked
  // against 7 and not merely as having happened.
  float endedAt = -1;
  anim->Create(box, Event(500), scene.Get(), [&] { endedAt = Now(); });
  StartClock();
  anim->PlayAnim();
  EXPECT_TRUE(anim->tempDic.empty());
  RunTo(6);
  EXPECT_EQ(Lights(*anim), 0);
  EXPECT_LT(endedAt, 0);
  // With no placed drops the sum of the box test loses its last part: 2 + 3 + 2 + 2 × 0 = 7.
  RunTo(7 + 2 * kFrame);
  EXPECT_TRUE(flights.empty());
  ExpectNear(endedAt, 7);
}

TEST_F(EventAnimTest, BoxAlreadyOpenedShowsTheTimelinesEndPose) {
  Open();
  BoxOpen3DAnim* anim = Build<BoxOpen3DAnim>(20);
  ASSERT_NE(anim, nullptr);
  auto* director = anim->gameObject()->AddComponent<Engine::PlayableDirector>();
  // Keeps the director from starting by itself, so that playing can only become true through
  // SetToEnd.
  director->playOnAwake = false;
  director->duration = 4;
  // The template has no director, so it is linked by hand, and this must come before SetToEnd,
  // which is expected to move it to its duration of 4.
  anim->cellAnim->director = director;
  anim->Create(BoxCell({}), Event(500), scene.Get(), {});
  anim->SetToEnd();
  EXPECT_EQ(Calls("InitTrack").size(), 1u);
  EXPECT_TRUE(director->playing);
  EXPECT_DOUBLE_EQ(director->time, 4);
}

// ---- Resource collection.

TEST_F(EventAnimTest, CollectionRingsTheMarkerTurnsTheAvatarAndLetsItGo) {
  Open();
  TanSuo3DResourceCell* cell = BoxCell({});
  GameObject* marker = GameObject::Create("select");
  marker->transform()->SetParent(cell->transform());
  // The offset puts the marker somewhere other than the cell's own origin, so the ring check would
  // fail if the ring were placed on the cell instead.
  marker->transform()->SetLocalPosition({0, 30, 5});
  cell->selectObj = marker;
  std::vector<Vector3> turns;
  // The slot sees the rotation of any NPC cell, the avatar included. The check on who proves that
  // only the avatar is turned.
  HotFix::MethodSlot<&TanSuo3DNPCCell::Rotate>{}.Fill([&](TanSuo3DNPCCell* who, Vector3 dir) {
    EXPECT_EQ(who, scene->mainCharactor.Get());
    turns.push_back(dir);
  });
  ItemCollect3DAnim* anim = Build<ItemCollect3DAnim>();
  ASSERT_NE(anim, nullptr);
  anim->Create(cell, Event(501), scene.Get());
  EXPECT_EQ(created, std::vector<int32_t>{501});
  EXPECT_FALSE(endCallback);
  ASSERT_EQ(Calls("AddCell").size(), 1u);
  StartClock();
  anim->PlayAnim();
  EXPECT_EQ(anim->circleObj->position(), marker->transform()->position());
  // The expected direction is the plain difference of the two local positions, from avatar to cell
  // and not normalised.
  EXPECT_EQ(turns, std::vector<Vector3>{cell->transform()->localPosition() -
                                        scene->mainCharactor->transform()->localPosition()});
  // Right after the wrapper's PlayAnim the controller must still be idle, because the avatar's
  // turn comes first.
  EXPECT_TRUE(Calls("PlayAnim").empty());
  RunTo(2 + 2 * kFrame);
  ASSERT_EQ(Calls("PlayAnim").size(), 1u);
  ExpectNear(Calls("PlayAnim")[0].at, scene->mainCharactor->turnDuration);
  ASSERT_EQ(Calls("RemoveTrack").size(), 1u);
  EXPECT_EQ(Calls("RemoveTrack")[0].text, "Main");
  ExpectNear(Calls("RemoveTrack")[0].at, 1.95f);
}

// ---- NPC event.

TEST_F(EventAnimTest, NpcEventRegistersTheNamedNpcsOnTheirTracksTheTappedOneTwice) {
  Open();
  TanSuo3DNPCCell* tapped = Npc(10);
  TanSuo3DNPCCell* other = Npc(11);
  TanSuo3DNPCCell* unnamed = Npc(12);
  auto event = Event(40);
  // Ids and track names are matched by index, and the ids are in the opposite order to the scene's
  // list. NPC 10 is at index 1 and gets "TappedTrack"; matching by list order would give it
  // "OtherTrack".
  event->npcId = {11, 10};
  event->trackNames = {"OtherTrack", "TappedTrack"};
  NPCEvent3DAnim* anim = Build<NPCEvent3DAnim>();
  ASSERT_NE(anim, nullptr);
  int ended = 0;
  anim->Create(tapped, event, scene.Get(), [&] { ++ended; });
  ASSERT_TRUE(endCallback);
  // Runs the callback the controller was given, to show that it reaches the one passed to Create,
  // and only once.
  endCallback();
  EXPECT_EQ(ended, 1);
  std::vector<TanSuo3DBaseCell*> added;
  for (const CellAnimCall& c : Calls("AddCell")) added.push_back(c.cell.Get());
  // The tapped cell first, then the scene's list in order.
  EXPECT_EQ(added, (std::vector<TanSuo3DBaseCell*>{tapped, tapped, other}));
  EXPECT_EQ(tapped->staticTanSuoNPCVo->trackName, "TappedTrack");
  EXPECT_EQ(other->staticTanSuoNPCVo->trackName, "OtherTrack");
  EXPECT_EQ(unnamed->staticTanSuoNPCVo->trackName, "own");
}

// The taps are held from PlayAnim on and come back in one of two ways: at 1.95 seconds, or earlier
// when any NPC rushes. Each round tests one way, then the release on destruction.
TEST_F(EventAnimTest, NpcEventHoldsTheScenesTapsUntilMoveableTimeOrAnyRush) {
  Open();
  TanSuo3DNPCCell* tapped = Npc(10);
  TanSuo3DNPCCell* other = Npc(11);
  for (bool rush : {false, true}) {
    SCOPED_TRACE(rush ? "a rush" : "no rush");
    // The counts of RemoveCell and RemoveTrack below are per round, so the records of the first
    // must not carry over.
    calls.clear();
    NPCEvent3DAnim* anim = Build<NPCEvent3DAnim>();
    ASSERT_NE(anim, nullptr);
    anim->Create(tapped, Event(40), scene.Get(), {});
    RunFrames(1);  // the rush listener comes with the first frame
    StartClock();
    anim->PlayAnim();
    EXPECT_FALSE(scene->clickable);
    RunTo(0.5f);
    EXPECT_FALSE(scene->clickable);
    if (rush) {
      // The rushing NPC is not the tapped one, which shows that the wrapper reacts to any cell and
      // removes exactly the one named in the event.
      EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoNPCRush,
                                        Payload::Of(Engine::Ref<TanSuo3DBaseCell>(other)));
      EXPECT_TRUE(scene->clickable);
      ASSERT_EQ(Calls("RemoveCell").size(), 1u);
      EXPECT_EQ(Calls("RemoveCell")[0].cell.Get(), other);
    } else {
      RunTo(1.95f - 2 * kFrame);
      EXPECT_FALSE(scene->clickable);
      RunTo(1.95f + 2 * kFrame);
      EXPECT_TRUE(scene->clickable);
      ASSERT_EQ(Calls("RemoveTrack").size(), 1u);
      EXPECT_EQ(Calls("RemoveTrack")[0].text, "Main");
    }
    // Destroyed while holding the taps: they come back; its listener goes with it.
    scene->SetClickable(false);
    Engine::Object::Destroy(anim->gameObject());
    RunFrames(1);
    EXPECT_TRUE(scene->clickable);
    EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoNPCRush,
                                      Payload::Of(Engine::Ref<TanSuo3DBaseCell>(other)));
    // The second rush must add nothing: the one removal of the rush round stays at one, and the
    // other round stays at none.
    EXPECT_EQ(Calls("RemoveCell").size(), rush ? 1u : 0u);
  }
}

TEST_F(EventAnimTest, NpcEventWithoutItsTimelineControllerEndsAtOnceAndHoldsNoTaps) {
  Open();
  TanSuo3DNPCCell* tapped = Npc(10);
  // Built directly because Build adds a controller to every wrapper, and this test needs one whose
  // cellAnim is empty.
  GameObject* go = Prefab::Build::Tree("bare", Prefab::Node("bare").Add(Prefab::Script<NPCEvent3DAnim>()),
                                       scene->animTrans.Get());
  auto* anim = go->GetComponent<NPCEvent3DAnim>();
  Engine::Ref<GameObject> object(go);
  int ended = 0;
  anim->Create(tapped, Event(40), scene.Get(), [&] { ++ended; });
  anim->PlayAnim();
  EXPECT_EQ(ended, 1);
  // A wrapper that ends without playing must not leave the scene's taps held, since nothing would
  // give them back afterwards.
  EXPECT_TRUE(scene->clickable);
  EXPECT_TRUE(Logged("carries no timeline controller"));
  RunFrames(1);
  EXPECT_FALSE(object);
}

// ---- Hell boss defeat effect.

TEST_F(EventAnimTest, DefeatEffectShowsOnlyAfterItsBattlesWinAndOpensThePanelForTheFinalBattle) {
  // Each row changes one condition. wonBattle matters only with winPanel, shown tells whether the
  // effect appears, and panel whether the defeat panel opens after it.
  struct Case {
    const char* name;
    bool winPanel;
    int32_t wonBattle;
    int32_t finalBattle;
    bool shown;
    bool panel;
  };
  Open();
  for (const Case& c : {Case{"another panel", false, kBoss, kBoss, false, false},
                        Case{"another battle won", true, kBoss + 1, kBoss, false, false},
                        Case{"final battle is another", true, kBoss, kBoss + 5, true, false},
                        Case{"final battle", true, kBoss, kBoss, true, true}}) {
    SCOPED_TRACE(c.name);
    // Works on a copy, so the row loaded from the tables keeps its own finalBattleId while the
    // scene sees the one of this case.
    auto map = std::make_shared<StaticTanSuoMapVo>(*scene->staticTanSuoMapVo);
    map->finalBattleId = c.finalBattle;
    scene->staticTanSuoMapVo = map;
    auto task = std::make_shared<StaticTanSuoTaskVo>();
    task->battleId = kBoss;
    GameObject* go = Tools::CreateGameObject(TanSuoDiYuBossDefeatEft::kPrefabPath, scene->cellTrans.Get(),
                                             Vector3(5, 0, 7), Vector3::one());
    ASSERT_NE(go, nullptr);
    Engine::Ref<GameObject> object(go);
    auto* eft = go->GetComponent<TanSuoDiYuBossDefeatEft>();
    ASSERT_NE(eft, nullptr);
    ASSERT_TRUE(eft->objEffect);
    // The effect has to start hidden, or the later check of activeSelf would say nothing about the
    // closing panel.
    EXPECT_FALSE(eft->objEffect->activeSelf());
    bool released = false;
    auto handle = std::make_shared<Assets::AssetHandle>(TanSuoDiYuBossDefeatEft::kPrefabPath);
    // Completes the handle without an asset and notes its release. The local pointer lives until
    // the end of the round, so a release seen below was asked for and is not just the last owner
    // going away.
    handle->Succeed(nullptr, [&] { released = true; });
    eft->Create(scene.Get(), task, handle);

    GameObject* panelObject = GameObject::Create("closing");
    BasePanel* closing = c.winPanel ? static_cast<BasePanel*>(panelObject->AddComponent<BattleWinPanel>())
                                    : panelObject->AddComponent<BasePanel>();
    if (c.winPanel) static_cast<BattleWinPanel*>(closing)->battleId = c.wonBattle;
    StartClock();
    // The close event is sent by hand with a panel that was never opened, as the effect only needs
    // the panel's type and battle id.
    EventCenter::instance().CallEvent(GameEventTypeDefine::PnClose, Payload::Of(Engine::Ref<BasePanel>(closing)));
    EXPECT_EQ(eft->objEffect->activeSelf(), c.shown);
    RunTo(3 + 2 * kFrame);
    TestDefeatPanel* panel = nullptr;
    if (UIManager* ui = UIManager::Instance())
      if (GameObject* open = ui->GetPanelById(PANEL_ID::TanSuoDiYuBossDefeatPanel))
        panel = open->GetComponent<TestDefeatPanel>();
    EXPECT_EQ(panel != nullptr, c.panel);
    if (panel) {
      EXPECT_EQ(panel->rows, std::vector<int32_t>{map->id});
      panel->RemovePanel();
    }
    // After it has been shown the effect destroys itself and releases its asset; while it is still
    // waiting for its battle it must do neither.
    EXPECT_EQ(!object, c.shown);
    EXPECT_EQ(released, c.shown);
    Engine::Object::Destroy(panelObject);
    // In the cases without a win the effect is still waiting, so it is destroyed here, and the
    // asset must be released on this way out as well.
    if (object) Engine::Object::Destroy(object.Get());
    RunFrames(2);
    EXPECT_TRUE(released);
  }
}

}  // namespace
}  // namespace Veyrun::Testing
