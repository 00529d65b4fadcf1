#pragma once
// The exploration world on a 12 × 8 grid of 32 × 24 cells whose column 8 is a wall, for the
// walking cells: NPCs made here with a turning part and an animator, the avatar from the scene,
// fixed steps of 0.02 s driven one per frame, and the events the walkers raise recorded.

#include <functional>
#include <string>
#include <vector>

#include "base/EventCenter.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/TanSuoWorldFixture.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "exploration/world/cells/TanSuo3DNPCCell.h"
#include "framework/anim/HeroAnimator.h"
#include "framework/pathfinding/AStarPath.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/time/Player.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Tween.h"
#include "support/VectorNear.h"

namespace Veyrun::Testing {

class CellMoveTest : public TanSuoWorldTest {
 public:
  static constexpr int32_t kMoveMap = 9;
  static constexpr int32_t kWidth = 12;
  static constexpr int32_t kHeight = 8;
  static constexpr float kStep = 0.02f;
  static constexpr float kDepth = 1.3054f;

  void SetUp() override {
    TanSuoWorldTest::SetUp();
    std::string cells;
    for (int32_t y = 0; y < kHeight; ++y)
      for (int32_t x = 0; x < kWidth; ++x) cells += x == 8 ? '1' : '0';
    AddAsset("MapData/forest/move.txt", Assets::AssetKind::Text, "12#8\r\n32#24\r\n" + cells + "\r\n\r\n\r\n");
    maps->datapool.push_back(Row(kMoveMap, "forest/move", {64, 32}));
    model->nowMapId = kMoveMap;
    model->nowMap->mapId = kMoveMap;
    model->nowPos = {80, 60};
    Engine::Time::SetFixedDeltaTime(kStep);
    for (int32_t id : kRecorded) EventCenter::instance().AddListener(id, Recorder(id));
  }

  void TearDown() override {
    for (int32_t id : kRecorded) EventCenter::instance().RemoveListener(id, Recorder(id));
    TanSuoWorldTest::TearDown();
  }

  // The world loaded on the move map.
  void Load() {
    StartWorld();
    OpenScene();
    ASSERT_TRUE(Loaded()) << "the move map never loaded";
    ASSERT_NE(scene->astar, nullptr);
  }

  // An NPC under the scene's cell layer at a ground point: a turning part with its rotation
  // tween (idle), an animator, the map's path finder.
  TanSuo3DNPCCell* MakeNPC(Engine::Vector3 at, const std::string& name = "npc") {
    Engine::GameObject* go = Engine::GameObject::Create(name);
    go->transform()->SetParent(scene->cellTrans.Get(), false);
    auto* npc = go->AddComponent<TanSuo3DNPCCell>();
    Dress(npc);
    npc->ResetPosition(at.x, at.z);
    return npc;
  }

  // What the cell templates of the tests lack: the turning part with its idle rotation tween,
  // an animator, the map's path finder and the scene.
  void Dress(TanSuo3DNPCCell* cell) {
    Engine::GameObject* turning = Engine::GameObject::Create("rotation");
    turning->transform()->SetParent(cell->transform(), false);
    auto* tween = turning->AddComponent<Ui::TweenRotation>();
    tween->SetEnabled(false);
    cell->rotationTransform = turning->transform();
    cell->tweenRotation = tween;
    cell->heroAnimator = cell->gameObject()->AddComponent<HeroAnimator>();
    cell->aStarPath = scene->astar;
    cell->tansuoMap = scene.Get();
  }

  // The ground point of a node's centre (half a row above its standing point).
  static Engine::Vector3 Centre(int32_t x, int32_t y) { return {32.0f * x + 16, 0, (24.0f * y + 12) * kDepth}; }
  static Engine::Vector3 StandingPoint(int32_t x, int32_t y) { return {32.0f * x + 16, 0, 24.0f * y * kDepth}; }

  // One frame of one fixed step each, after the running searches have called back.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) {
      AwaitWorkers();
      Engine::Player::Step(kStep);
    }
  }

  static float Yaw(const TanSuo3DNPCCell* npc) { return npc->rotationTransform->localRotation().eulerAngles().y; }
  static float WalkSpeed(const TanSuo3DNPCCell* npc) { return npc->heroAnimator->walkSpeed; }

  size_t Count(int32_t id, const TanSuo3DBaseCell* cell) const {
    size_t n = 0;
    for (const auto& e : events) n += e.id == id && e.cell == cell;
    return n;
  }

  static constexpr int32_t kRecorded[] = {GameEventTypeDefine::TanSuoFinishMove, GameEventTypeDefine::TanSuoNPCRush,
                                          GameEventTypeDefine::TanSuoMainTriggerEnter};
  CallBackFunctionWithObject Recorder(int32_t id) {
    return CallBackFunctionWithObject::Named(nullptr, "CellMoveTest" + std::to_string(id),
                                             [this, id](const Payload& p) {
                                               const auto* cell = p.As<Engine::Ref<TanSuo3DBaseCell>>();
                                               events.push_back({id, cell ? cell->Get() : nullptr});
                                             });
  }

  struct Raised {
    int32_t id;
    const TanSuo3DBaseCell* cell;
  };
  std::vector<Raised> events;
};

}  // namespace Veyrun::Testing
