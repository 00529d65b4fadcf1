// The formation drag guide over the formation scene, its drags injected as touches: the hint and
// the hand, only the demonstrated move taken, and the guide's end on the first formation change.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "base/EventCenter.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/services/GuideCommonManagerBase.h"
#include "framework/prefab/Prefab.h"
#include "models/formation/BuZhenModel.h"
#include "models/formation/BuZhenVo.h"
#include "platform/engine/Debug.h"
#include "platform/ui/EventListener.h"
#include "platform/ui/Tween.h"
#include "platform/ui/Widget.h"
#include "tables/StaticDataPool.h"
#include "tables/systems/GuideTables.h"
#include "ui/battle/formation/BuZhenGuideComponent.h"
#include "ui/battle/formation/scene/BuZhenMoveGuide.h"
#include "ui/battle/formation/scene/BuZhenSceneFixture.h"
#include "ui/common/markers/NormalMapTracking.h"

namespace Veyrun::Testing {
namespace {

using Pos = std::array<int32_t, 2>;
// The one id that SetUp puts into the guide table. kRecord + 1 = 32 is therefore a missing record,
// and the second test expects that number in the log.
constexpr int32_t kRecord = 31;

// Takes the guide manager's place behind GuideSeam. It reports a current step at all times, and
// `advanced` counts how often the formation guide moves on.
class AdvanceCounter : public GuideCommonManagerBase {
 public:
  int advanced = 0;
  bool HasCurrentStep() const override { return true; }
  void GoNextGuide() override { ++advanced; }
};

class BuZhenGuideComponentTest : public BuZhenSceneTest {
 protected:
  // The base SetUp comes first. The guide table is then swapped by pointer for one with a single
  // row, and the former pool is kept so that TearDown can put it back.
  void SetUp() override {
    BuZhenSceneTest::SetUp();
    Engine::Screen::SetResolution(1440, 720, false);
    AddPublicPanels();
    GuideSeam::Set(&guide);
    auto records = std::make_shared<StaticBuZhenGuidePool>();
    StaticBuZhenGuideVo row;
    row.id = kRecord;
    row.camp = 1;
    // Hero 1 stands on the start cell once Open has run; the end cell (2,1) is empty until the
    // demonstrated drag.
    row.startPos = {0, 0};
    row.endPos = {2, 1};
    row.desc = "拖动伙伴到前排";
    records->datapool.push_back(row);
    keptRecords = StaticDataPool::instance->staticBuZhenGuidePool;
    StaticDataPool::instance->staticBuZhenGuidePool = records;
  }
  void TearDown() override {
    // Touches, blockClick and the GuideSeam pointer are global and outlive the test. `guide` is a
    // member of the fixture, so the seam must let go of it before the fixture is destroyed.
    Engine::Input::SetTouches({});
    StaticDataPool::instance->staticBuZhenGuidePool = keptRecords;
    Ui::EventListener::blockClick = false;
    GuideSeam::Set(nullptr);
    BuZhenSceneTest::TearDown();
  }

  // Heroes 1 and 2 on (0,0) and (1,0), as the formation holds them; a change goes to the model
  // as the formation screen sends it.
  void Open() {
    UseFormation(2);
    ASSERT_TRUE(OpenScene());
    // `changes` counts the moves the scene hands over. Passing them on to the model matters as
    // well, because the guide ends on the model's change.
    scene->changePosCallBack = [this](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
      ++changes;
      models->buZhenModel->ChangePos(x1, y1, x2, y2);
    };
    scene->InitBattle(1, Wolves({{2, 6}}), nullptr);
    scene->UpdateAllCell(models->buZhenModel->nowTempBuZhenVo->poses);
    ASSERT_TRUE(RunUntilLoaded());
    Engine::GameObject* go = Prefab::Build::Tree("BuZhenGuideComponent", BuZhenGuideComponent::Describe(), nullptr);
    ASSERT_NE(go, nullptr);
    component = go->GetComponent<BuZhenGuideComponent>();
    component->Init(scene.Get());
  }

  // Turns a cell into a touch position: 2.5 units per cell from (-5, -10) in heroTrans space, then
  // through the overlay camera. Cell (2,1) becomes the local point (0, 0, -7.5).
  Engine::Vector3 ScreenOf(Pos cell) const {
    const Engine::Vector3 world = scene->heroTrans->TransformPoint({2.5f * cell[0] - 5, 0, 2.5f * cell[1] - 10});
    const Engine::Vector3 p = scene->overlayCamera->WorldToScreenPoint(world);
    return {p.x, p.y, 0};
  }
  // Sets one touch and runs one frame so that the scene sees this phase. The constant finger id 0
  // ties the phases together into one drag.
  void Finger(Engine::Vector3 at, Engine::TouchPhase phase) {
    Engine::Touch t;
    t.fingerId = 0;
    t.position = {at.x, at.y};
    t.phase = phase;
    Engine::Input::SetTouches({t});
    RunFrames(1);
  }
  // The last frame runs without touches, so the Ended touch is not still set when the next drag
  // begins.
  void Drag(Pos from, Pos to) {
    Finger(ScreenOf(from), Engine::TouchPhase::Began);
    Finger(ScreenOf(to), Engine::TouchPhase::Moved);
    Finger(ScreenOf(to), Engine::TouchPhase::Ended);
    Engine::Input::SetTouches({});
    RunFrames(1);
  }

  AdvanceCounter guide;
  std::shared_ptr<StaticBuZhenGuidePool> keptRecords;
  Engine::Ref<BuZhenGuideComponent> component;
  int changes = 0;
};

TEST_F(BuZhenGuideComponentTest, TheGuideShowsItsMoveAndEndsOnTheFirstFormationChange) {
  Open();
  EXPECT_FALSE(component->gameObject()->activeSelf()) << "idle, it hides itself";
  EXPECT_EQ(component->normalMapTrackingComponent->followingCamera.Get(), scene->overlayCamera.Get());
  // The two points get known places before the guide starts, so that the ends of the hand's tween
  // can be compared exactly.
  component->startPoint->SetLocalPosition({-100, -50, 0});
  component->endPoint->SetLocalPosition({80, 40, 0});

  component->StartGuide(kRecord);
  EXPECT_TRUE(component->gameObject()->activeSelf());
  EXPECT_TRUE(Ui::EventListener::blockClick);
  EXPECT_TRUE(scene->CheckBuZhenGuide());
  EXPECT_EQ(component->txtGuide->text, "拖动伙伴到前排");
  EXPECT_FALSE(component->tpMove->gameObject()->activeSelf());
  // The hand is still hidden right after StartGuide and appears only after a short delay.
  RunFrames(8);  // past 0.1 s
  ASSERT_TRUE(component->tpMove->gameObject()->activeSelf());
  EXPECT_EQ(component->tpMove->from, Engine::Vector3(-100, -50, 0));
  EXPECT_EQ(component->tpMove->to, Engine::Vector3(80, 40, 0));
  EXPECT_TRUE(component->tpMove->isPlaying());

  // Only the demonstrated move is handed over meanwhile.
  Drag({1, 0}, {2, 1});
  // The drag before brought the wrong hero to the right cell; this one brings the right hero to a
  // wrong cell. Both start and end have to match.
  Drag({0, 0}, {3, 1});
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(component->startGuide);

  Drag({0, 0}, {2, 1});
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(guide.advanced, 1);
  EXPECT_FALSE(component->startGuide);
  EXPECT_FALSE(component->gameObject()->activeSelf());
  EXPECT_FALSE(scene->CheckBuZhenGuide());
  EXPECT_FALSE(Ui::EventListener::blockClick);

  // Later changes are no guide's.
  Drag({1, 0}, {3, 1});
  // The same kind of drag that was refused during the guide now goes through, while `advanced`
  // stays at 1: the ended guide does not react to a second change.
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(guide.advanced, 1);
}

TEST_F(BuZhenGuideComponentTest, AChangeByAnyHeroEndsTheGuideAndAMissingRecordIsLogged) {
  Open();
  Engine::LogRecorder log;
  // A missing row is logged but does not stop the guide from starting, so it can still be ended
  // below.
  component->StartGuide(kRecord + 1);
  EXPECT_TRUE(log.Contains("formation guide 32 is not in Config/BuZhenGuide"));
  EXPECT_TRUE(component->startGuide);
  // A hero put on from the list, not the demonstrated one.
  models->buZhenModel->ChangePos(4, 1, 1, 0);
  // ChangePos was called on the model directly, without a drag or the scene's callback. The end of
  // the guide thus hangs on the formation change itself, whichever hero it concerns.
  EXPECT_EQ(guide.advanced, 1);
  EXPECT_FALSE(component->startGuide);
  EXPECT_FALSE(Ui::EventListener::blockClick);
}

}  // namespace
}  // namespace Veyrun::Testing
