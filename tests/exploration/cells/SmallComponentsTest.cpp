// The small components of the exploration map: blob shadows, map-event holders, scene effects and
// task triggers.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/EventCenter.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/services/IQualityConfig.h"
#include "core/services/StandIns.h"
#include "exploration/TanSuoWorldFixture.h"
#include "exploration/world/cells/TanSuo3DAnimCell.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "exploration/world/cells/TanSuo3DNPCCell.h"
#include "exploration/world/cells/TanSuoEffect.h"
#include "exploration/world/cells/TanSuoTaskColliderCell.h"
#include "framework/prefab/Prefab.h"
#include "platform/engine/Application.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/media/Rendering.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapCellTables.h"
#include "ui/battle/formation/scene/ShadowPlane.h"

namespace Veyrun::Testing {
namespace {

using Engine::Vector3;

class SmallComponentsTest : public TanSuoWorldTest {
 public:
  void TearDown() override {
    QualityConfigSeam::standIn().shadow = 0;
    TanSuoWorldTest::TearDown();
  }

  // A plane as a template makes it: its blob bound before it wakes.
  ShadowPlane* MakePlane(bool autoInit) {
    using namespace Prefab;
    Engine::GameObject* go = Build::Tree(
        "ShadowPlaneTest",
        Node("Shadow")
            .Add(Script<ShadowPlane>([autoInit](ShadowPlane& p) { p.autoInit = autoInit; }))
            .Children({Node("blob").Bind(&ShadowPlane::shadowObj)}),
        nullptr);
    return go ? go->GetComponent<ShadowPlane>() : nullptr;
  }

  static bool Shown(ShadowPlane* plane) { return plane->shadowObj->activeSelf(); }
  static void SetQuality(int quality) { QualityConfigSeam::standIn().shadow = quality; }
  static void RaiseQualityChange() { EventCenter::instance().CallEvent(GameEventTypeDefine::ShadowQualityChange); }
};

// Below quality 3 the renderer casts no shadows and the blob shows; from 3 on it hides.
TEST_F(SmallComponentsTest, ShadowPlaneShowsItsBlobOnlyBelowQualityThree) {
  struct Case {
    int quality;
    bool shown;
  };
  for (const Case& c : {Case{0, true}, Case{2, true}, Case{3, false}, Case{4, false}}) {
    SCOPED_TRACE(c.quality);
    SetQuality(c.quality);
    ShadowPlane* plane = MakePlane(false);
    ASSERT_NE(plane, nullptr);
    plane->Init();
    EXPECT_EQ(Shown(plane), c.shown);
    Engine::Object::DestroyImmediate(plane->gameObject());
  }
}

// Created hidden; a plane without Init and autoInit waits for a quality change, one with autoInit
// applies the rule on its first frame, and a change switches every plane at once.
TEST_F(SmallComponentsTest, ShadowPlanesStartHiddenAndSwitchTogetherOnAQualityChange) {
  SetQuality(2);
  ShadowPlane* waiting = MakePlane(false);
  ShadowPlane* automatic = MakePlane(true);
  ShadowPlane* initialised = MakePlane(false);
  ASSERT_TRUE(waiting && automatic && initialised);
  EXPECT_FALSE(Shown(waiting));
  EXPECT_FALSE(Shown(automatic));
  RunFrames(1);
  initialised->Init();
  EXPECT_FALSE(Shown(waiting));
  EXPECT_TRUE(Shown(automatic));
  EXPECT_TRUE(Shown(initialised));

  SetQuality(3);
  RaiseQualityChange();
  for (ShadowPlane* plane : {waiting, automatic, initialised}) EXPECT_FALSE(Shown(plane));
  SetQuality(1);
  RaiseQualityChange();
  for (ShadowPlane* plane : {waiting, automatic, initialised}) EXPECT_TRUE(Shown(plane));

  // A destroyed plane no longer hears the change.
  Engine::Object::Destroy(waiting->gameObject());
  RunFrames(1);
  SetQuality(3);
  RaiseQualityChange();
  EXPECT_FALSE(Shown(automatic));
}

class MapEventHolderTest : public SmallComponentsTest, public ::testing::WithParamInterface<bool> {
 public:
  // A holder of an event row naming `animPath`, with three cells added before anything loaded.
  TanSuo3DAnimCell* MakeHolder(const std::string& animPath) {
    auto row = std::make_shared<StaticTanSuoMapEventVo>();
    row->id = 90;
    row->animPath = animPath;
    Engine::GameObject* go = Engine::GameObject::Create("holder");
    TanSuo3DAnimCell* holder = go->AddComponent<TanSuo3DAnimCell>();
    holder->Create(row, nullptr);
    for (int i = 0; i < 3; ++i) {
      Engine::GameObject* npc = Engine::GameObject::Create("npc" + std::to_string(i));
      cells.push_back(npc->AddComponent<TanSuo3DNPCCell>());
      holder->AddCell(cells.back());
    }
    return holder;
  }

  std::vector<TanSuo3DBaseCell*> Stored(const TanSuo3DAnimCell& holder) {
    std::vector<TanSuo3DBaseCell*> stored;
    for (const auto& ref : holder.storedNpc) stored.push_back(ref.Get());
    return stored;
  }

  std::vector<TanSuo3DBaseCell*> cells;
};

// The timeline stands under the holder and its handle is held until the holder goes; without
// the timeline's controller the cells stay stored in the order they came.
TEST_P(MapEventHolderTest, LoadsItsTimelineUnderItselfAndKeepsItsCellsInOrder) {
  AddPrefab("PlayableAssets/TanSuo2/forest/opening", Prefab::Node("opening"));
  StartWorld(GetParam());
  Engine::Ref<TanSuo3DAnimCell> holder(MakeHolder("forest/opening"));
  ASSERT_TRUE(RunUntil([&] { return holder->transform()->childCount() == 1; }));
  Engine::Transform* timeline = holder->transform()->GetChild(0);
  EXPECT_EQ(timeline->localPosition(), Vector3::zero());
  EXPECT_EQ(timeline->localScale(), Vector3::one());
  ASSERT_EQ(holder->assetHandles.size(), 1u);
  Assets::AssetHandlePtr handle = holder->assetHandles[0];
  EXPECT_EQ(Stored(*holder), cells);
  holder->OnFinish();
  RunFrames(1);
  EXPECT_TRUE(holder);

  Engine::Object::Destroy(holder->gameObject());
  RunFrames(1);
  EXPECT_FALSE(holder);
  EXPECT_FALSE(handle->IsValid());
}

// A timeline that does not load, or a row naming no place in the package, leaves the cells
// waiting, with the path in the log.
TEST_P(MapEventHolderTest, ATimelineThatFailsLeavesItsCellsWaiting) {
  StartWorld(GetParam());
  TanSuo3DAnimCell* missing = MakeHolder("forest/missing");
  RunFrames(10);
  EXPECT_TRUE(log->Contains("PlayableAssets/TanSuo2/forest/missing could not be loaded; its cells wait"));
  EXPECT_EQ(missing->transform()->childCount(), 0);
  EXPECT_EQ(Stored(*missing), cells);

  cells.clear();
  TanSuo3DAnimCell* outside = MakeHolder("../forest/opening");
  RunFrames(2);
  EXPECT_TRUE(log->Contains("names no usable timeline (\"../forest/opening\")"));
  EXPECT_TRUE(outside->assetHandles.empty());
  EXPECT_EQ(Stored(*outside), cells);
}

INSTANTIATE_TEST_SUITE_P(BothLoadModes, MapEventHolderTest, ::testing::Bool());

// An effect of the open scene follows the overlay camera's view every frame, also while it is
// switched off; a group placed while the scene is not open does nothing.
TEST_F(SmallComponentsTest, SceneEffectsSwitchOffOutsideTheViewAndBackOn) {
  StartWorld();
  Engine::Ref<Engine::GameObject> early(Engine::GameObject::Create("early"));
  TanSuoEffect* unseen = early->AddComponent<TanSuoEffect>();
  early->AddComponent<TanSuoEffectGroup>()->effects = {unseen};
  ASSERT_TRUE(OpenScene());
  ASSERT_TRUE(Loaded());
  Engine::Camera* camera = scene->overlayCamera.Get();
  ASSERT_NE(camera, nullptr);
  // The world point at the middle of the screen, 2000 deep.
  const Vector3 inView = camera->ScreenToWorldPoint(
      {Engine::Screen::width() * 0.5f, Engine::Screen::height() * 0.5f, 2000});

  Engine::GameObject* go = Engine::GameObject::Create("effect");
  TanSuoEffect* effect = go->AddComponent<TanSuoEffect>();
  go->AddComponent<TanSuoEffectGroup>()->effects = {effect};
  go->transform()->SetPosition(inView);
  RunFrames(2);
  EXPECT_EQ(effect->tansuoMap.Get(), scene.Get());
  EXPECT_TRUE(go->activeSelf());

  // Far to the left of the view: the right point lies left of the screen.
  go->transform()->SetPosition(inView + Vector3{-20000, 0, 0});
  ASSERT_LT(camera->WorldToScreenPoint(go->transform()->TransformPoint({effect->rightX, 0, 0})).x, 0);
  RunFrames(1);
  EXPECT_FALSE(go->activeSelf());
  go->transform()->SetPosition(inView);
  RunFrames(1);
  EXPECT_TRUE(go->activeSelf());

  // The early group found no scene: its effect stays on wherever it is.
  EXPECT_FALSE(unseen->tansuoMap);
  early->transform()->SetPosition(inView + Vector3{-20000, 0, 0});
  RunFrames(1);
  EXPECT_TRUE(early->activeSelf());
}

// Only the avatar's collider tagged "TanSuo" finishes the task, once per entry.
TEST_F(SmallComponentsTest, TheTaskTriggerFinishesItsTaskForTheAvatarOnly) {
  std::vector<int32_t> finished;
  HotFix::MethodSlot<&TanSuoModel::FinishTask>{}.Fill(
      [&](TanSuoModel*, int32_t id, int32_t bzId, const std::vector<int32_t>* p1, const std::vector<int32_t>* p2,
          int32_t seed) {
        EXPECT_EQ(bzId, -1);
        EXPECT_EQ(p1, nullptr);
        EXPECT_EQ(p2, nullptr);
        EXPECT_EQ(seed, -1);
        finished.push_back(id);
      });
  auto task = std::make_shared<StaticTanSuoTaskVo>();
  task->id = 4105;
  TanSuoTaskColliderCell* trigger =
      Engine::GameObject::Create("trigger")->AddComponent<TanSuoTaskColliderCell>();
  trigger->Init(task);

  const auto body = [](const char* name, bool tagged, bool avatar) {
    Engine::GameObject* go = Engine::GameObject::Create(name);
    if (tagged) go->SetTag("TanSuo");
    if (avatar) go->AddComponent<TanSuo3DMainCharactorCell>();
    return go->AddComponent<Engine::BoxCollider>();
  };
  trigger->OnTriggerEnter(body("npc", true, false));
  trigger->OnTriggerEnter(body("untagged avatar", false, true));
  trigger->OnTriggerEnter(nullptr);
  EXPECT_TRUE(finished.empty());
  trigger->OnTriggerEnter(body("avatar", true, true));
  EXPECT_EQ(finished, (std::vector<int32_t>{4105}));
}

// Through the engine's trigger contacts on the fixed step: the avatar walking into the trigger on
// an NPC's model finishes the task once per entry; an NPC body tagged the same does nothing.
TEST_F(SmallComponentsTest, TheAvatarWalkingIntoTheTriggerFinishesTheTaskOncePerEntry) {
  std::vector<int32_t> finished;
  HotFix::MethodSlot<&TanSuoModel::FinishTask>{}.Fill(
      [&](TanSuoModel*, int32_t id, int32_t, const std::vector<int32_t>*, const std::vector<int32_t>*, int32_t) {
        finished.push_back(id);
      });
  auto task = std::make_shared<StaticTanSuoTaskVo>();
  task->id = 4106;
  Engine::GameObject* model = Engine::GameObject::Create("npcModel");
  auto* box = model->AddComponent<Engine::BoxCollider>();
  box->isTrigger = true;
  box->size = {40, 40, 40};
  model->AddComponent<TanSuoTaskColliderCell>()->Init(task);

  const auto walker = [](const char* name, bool avatar) {
    Engine::GameObject* go = Engine::GameObject::Create(name);
    go->SetTag("TanSuo");
    go->transform()->SetPosition({200, 0, 0});
    go->AddComponent<Engine::BoxCollider>()->size = {10, 10, 10};
    if (avatar) go->AddComponent<TanSuo3DMainCharactorCell>();
    return go;
  };
  Engine::GameObject* npc = walker("npc", false);
  Engine::GameObject* avatar = walker("avatar", true);
  RunFrames(3);
  npc->transform()->SetPosition({5, 0, 0});
  RunFrames(3);
  EXPECT_TRUE(finished.empty());

  avatar->transform()->SetPosition({0, 0, 5});
  RunFrames(3);
  EXPECT_EQ(finished, (std::vector<int32_t>{4106}));
  RunFrames(3);
  EXPECT_EQ(finished.size(), 1u);
  avatar->transform()->SetPosition({200, 0, 0});
  RunFrames(3);
  avatar->transform()->SetPosition({0, 0, -5});
  RunFrames(3);
  EXPECT_EQ(finished, (std::vector<int32_t>{4106, 4106}));
}

}  // namespace
}  // namespace Veyrun::Testing
