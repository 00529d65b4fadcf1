#pragma once
// The exploration world of the teleport tests: the move map loaded with the avatar at (2, 2), an
// animator on it whose calls the journal keeps, its sounds, tips and teleport reports recorded;
// and, for the walk-or-teleport comparison, a teleport, a target and the path searches recorded
// (or refused) instead of run.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/packets/AdventurePackets.h"
#include "exploration/SceneMoveFixture.h"
#include "exploration/world/cells/TanSuo3DChuanSongCell.h"
#include "exploration/world/cells/TanSuo3DEnemyCell.h"
#include "framework/pathfinding/AsyncPathInfo.h"
#include "framework/pathfinding/PathTool.h"
#include "platform/engine/Journal.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/time/Time.h"
#include "tables/exploration/MapCellTables.h"
#include "tables/exploration/MapTables.h"

namespace Veyrun::Testing {

inline constexpr const char* kStartEffect = "Effects/3DEft/TanSuoScene/Fx_chuansong_start";
inline constexpr int32_t kGate = 31;
inline constexpr int32_t kToX = 272;
inline constexpr int32_t kToY = 125;

class WrapTest : public SceneMoveTest {
 public:
  void SetUp() override {
    SceneMoveTest::SetUp();
    AddPrefab(kStartEffect, Prefab::Node("Fx_chuansong_start"));
    Engine::Journal::SetEnabled(true);
    Engine::Journal::Clear();
  }
  void TearDown() override {
    Engine::Journal::SetEnabled(false);
    Engine::Journal::Clear();
    SceneMoveTest::TearDown();
  }

  // Loaded at (2, 2) with an animator on the avatar, its sounds, tips and reports recorded.
  void Ready() {
    LoadAt();
    if (HasFatalFailure()) return;
    RecordSounds();
    RecordTips();
    auto controller = std::make_shared<Engine::RuntimeAnimatorController>();
    controller->animationClips = {{"Idle01", 1}, {"Run", 1}};
    controller->parameters = {{"chuansongStart", Engine::AnimatorControllerParameterType::Trigger},
                              {"chuansongEnd", Engine::AnimatorControllerParameterType::Trigger}};
    Engine::Animator* animator = Avatar()->gameObject()->AddComponent<Engine::Animator>();
    animator->runtimeAnimatorController = controller;
    VEYRUN_HOTFIX_FILL(&GameMain::Send, [this](GameMain*, BasePacket& pkt) {
      if (auto* p = dynamic_cast<TanSuoPacket*>(&pkt); p && p->operate == TanSuoPacket::ChuanSong) sent.push_back(*p);
    });
    Engine::Journal::Clear();
  }

  // The avatar's animator calls so far, as "call text".
  std::vector<std::string> AvatarAnimator() const {
    std::vector<std::string> out;
    for (const Engine::AnimatorCall& call : Engine::Journal::AnimatorCalls())
      if (call.object.Get() == Avatar()->gameObject()) out.push_back(call.call + " " + call.text);
    return out;
  }
  // Start effects under the avatar's parent that are not on their way out.
  size_t StartEffects() const {
    size_t n = 0;
    const Engine::Transform* under = Avatar()->transform()->parent();
    for (int i = 0; i < under->childCount(); ++i)
      if (const Engine::GameObject* go = under->GetChild(i)->gameObject();
          go->name() == "Fx_chuansong_start" && !go->IsDestroyPending())
        ++n;
    return n;
  }

  // Frames until `seconds` of game time have passed.
  void RunSeconds(double seconds) {
    const double until = Engine::Time::timeAsDouble() + seconds;
    while (Engine::Time::timeAsDouble() < until - 1e-6) RunFrames(1);
  }

  // A tap on the ground (the walk it asks for is counted, not made).
  void Tap() {
    if (!floor) {
      floor = Engine::GameObject::Create("Floor", scene->transform());
      floor->SetTag("TanSuoFloor");
      VEYRUN_HOTFIX_FILL(&TanSuo3DScene::OnTanSuoMapClick, [this](TanSuo3DScene*, Engine::Vector3) { ++groundTaps; });
    }
    Engine::RaycastHit hit;
    hit.point = Centre(5, 5);
    scene->OnClick(floor.Get(), hit);
  }

  // A teleport whose callbacks count.
  void AskWrap() {
    scene->Wrap(
        kGate, kToX, kToY, [this] { ++firsts; }, [this] { ++seconds; });
  }

  // A call or report naming the fixture's teleport and its target.
  template <class Call>
  static void ExpectTheGate(const Call& call) {
    EXPECT_EQ(call.id, kGate);
    EXPECT_EQ(call.x, kToX);
    EXPECT_EQ(call.y, kToY);
  }

  TanSuo3DChuanSongCell* MakeGate(int32_t x, int32_t y) {
    auto* gate = AddCell<TanSuo3DChuanSongCell>(x, y, &TanSuo3DScene::chuansongList);
    auto row = std::make_shared<StaticTanSuoChuanSongVo>();
    row->id = kGate;
    row->wrapPos = {kToX, kToY};
    gate->staticTanSuoChuanSongVo = row;
    return gate;
  }

  std::vector<TanSuoPacket> sent;
  Engine::Ref<Engine::GameObject> floor;
  int groundTaps = 0;
  int firsts = 0;
  int seconds = 0;
};

class ComparePathTest : public WrapTest {
 public:
  // Loaded with the comparison grid's cells 50 wide, a teleport at (9, 6), the target enemy at
  // (10, 6); searches recorded (or refused) instead of run, walks and teleports recorded.
  void Arrange() {
    Ready();
    if (HasFatalFailure()) return;
    auto grid = std::make_shared<StaticTanSuoMapDataVo>(*scene->mapData);
    grid->cellWidth = 50;
    scene->mapData = grid;
    gate = MakeGate(9, 6);
    target = AddCell<TanSuo3DEnemyCell>(10, 6, &TanSuo3DScene::enemyList);
    scene->autoCell = target;
    HotFix::MethodSlot<&AStarSpace::PathTool::GetPathListAsync>().Fill(
        [this](AStarSpace::PathTool*, Engine::Vector3 from, Engine::Vector3 to, AStarSpace::PathCallback back,
               bool checkFog) {
          searches.push_back({from, to, checkFog});
          if (refuse == static_cast<int>(searches.size())) return false;
          callbacks.push_back(std::move(back));
          return true;
        });
    VEYRUN_HOTFIX_FILL(&TanSuo3DScene::OnTanSuoItemClick,
                       [this](TanSuo3DScene*, TanSuoMapCell* cell, Engine::Vector3 pos, bool checkFog) {
                         walksTo.push_back({cell, pos, checkFog});
                       });
    VEYRUN_HOTFIX_FILL(&TanSuo3DScene::Wrap, [this](TanSuo3DScene*, int32_t id, int32_t x, int32_t y,
                                                    std::function<void()> first, std::function<void()> second) {
      wraps.push_back({id, x, y, std::move(first), std::move(second)});
    });
    VEYRUN_HOTFIX_FILL(&TanSuo3DChuanSongCell::ShowChuanSongEffect, [this](TanSuo3DChuanSongCell*) { ++arrivals; });
  }

  // A route of `steps` nodes going right from `from` (each 50 units on this grid).
  static Payload Straight(AStarSpace::Node from, int steps, bool interrupted = false) {
    auto info = std::make_shared<AStarSpace::AsyncPathInfo>();
    for (int i = 1; i <= steps; ++i) info->path.emplace_back(from.X + i, from.Y);
    info->interrapt = interrupted;
    return Payload::Of(info);
  }

  struct Search {
    Engine::Vector3 from, to;
    bool checkFog;
  };
  struct WalkTo {
    TanSuoMapCell* cell;
    Engine::Vector3 pos;
    bool checkFog;
  };
  struct WrapCall {
    int32_t id, x, y;
    std::function<void()> first, second;
  };
  TanSuo3DChuanSongCell* gate = nullptr;
  TanSuo3DEnemyCell* target = nullptr;
  int refuse = 0;
  std::vector<Search> searches;
  std::vector<AStarSpace::PathCallback> callbacks;
  std::vector<WalkTo> walksTo;
  std::vector<WrapCall> wraps;
  int arrivals = 0;
};

}  // namespace Veyrun::Testing
