#pragma once
// Followers on the move map: NPCs with rows, follow rows, and a bubble layer stand-in that
// answers every bubble request (100103) with a bubble whose lines are recorded instead of shown;
// a line ends as the bubble's own auto stop ends it (`EndLine`).

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "exploration/TestListeners.h"
#include "exploration/cells/CellMoveFixture.h"
#include "framework/widgets/TalkBubble.h"
#include "models/exploration/TanSuoModel.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapCellTables.h"
#include "ui/common/widgets/TalkBubbleComponent.h"

namespace Veyrun::Testing {

class NPCFollowTest : public CellMoveTest {
 public:
  struct Line {
    std::string text;
    std::string voice;
    Engine::Ref<TalkBubble> bubble;
  };

  void SetUp() override {
    CellMoveTest::SetUp();
    listeners.Listen(GameEventTypeDefine::AddTalkBubble, [this](const Payload& p) {
      const auto* args = p.As<AddTalkBubbleArgs>();
      if (!args) return;
      bubblePaths.push_back(args->bubblePath);
      if (!answerBubbles) {
        if (args->onGetTalkBubble) args->onGetTalkBubble(nullptr);
        return;
      }
      auto* bubble = Engine::GameObject::Create("bubble")->AddComponent<TalkBubble>();
      if (args->onGetTalkBubble) args->onGetTalkBubble(bubble);
    });
    listeners.Listen(GameEventTypeDefine::TanSuoClearDefaultTalk, [this](const Payload&) { ++clears; });
    HotFix::MethodSlot<&TalkBubble::Play>{}.Fill([this](TalkBubble* bubble, const std::string& text, bool,
                                                        std::function<void()> onClosed, const std::string& voice) {
      bubble->callback = std::move(onClosed);
      lines.push_back({text, voice, bubble});
    });
    HotFix::MethodSlot<&TanSuoModel::FinishTask>{}.Fill(
        [this](TanSuoModel*, int32_t id, int32_t, const std::vector<int32_t>*, const std::vector<int32_t>*, int32_t) {
          finished.push_back(id);
        });
  }

  void TearDown() override {
    listeners.Clear();
    CellMoveTest::TearDown();
  }

  TanSuo3DMainCharactorCell* Avatar() const { return scene->mainCharactor.Get(); }

  // The avatar put down on node (x, y).
  void StandAvatar(int32_t x, int32_t y) {
    Avatar()->ResetPosition(AStarSpace::Node(x, y));
    Avatar()->lastNode = AStarSpace::Node(x, y);
  }

  // An NPC with row id `id` standing on node (x, y).
  TanSuo3DNPCCell* MakeFollower(int32_t id, int32_t x, int32_t y) {
    TanSuo3DNPCCell* npc = MakeNPC(StandingPoint(x, y), "npc" + std::to_string(id));
    auto row = std::make_shared<StaticTanSuoNPCVo>();
    row->id = id;
    npc->staticTanSuoNPCVo = row;
    npc->ResetPosition(AStarSpace::Node(x, y));
    npc->lastNode = AStarSpace::Node(x, y);
    return npc;
  }

  // `follower` put behind `leader` where it stands, as AddFollow links them but without placing it.
  static void Attach(TanSuo3DNPCCell* leader, TanSuo3DNPCCell* follower) {
    leader->followedCharactors = follower;
    follower->ifFollow = true;
    if (FrameCenterManager* frames = FrameCenterManager::instance)
      frames->AddListener(leader->gameObject(), FrameAction::Make(leader, &TanSuo3DNPCCell::UpdateFollowPath));
  }

  static std::shared_ptr<StaticTanSuoFollowVo> FollowRow(int32_t npcId) {
    auto row = std::make_shared<StaticTanSuoFollowVo>();
    row->id = 100 + npcId;
    row->npcId = npcId;
    row->startTaskId = 500;
    return row;
  }

  // `npc` (row id 2) joins the avatar just as its start task is finished, with these stand and init lines.
  void JoinAsItsTaskFinishes(TanSuo3DNPCCell* npc, const std::string& stand, const std::string& init = "") {
    auto row = FollowRow(2);
    row->followStandTalk = stand;
    row->followInitTalks = init;
    model->lastFinishTaskId = row->startTaskId;
    Avatar()->AddFollow(npc, row);
  }

  // The follow route `leader` asked its path worker for has been handed over (10 s of wall clock
  // at most), so the frames that take it up do not race a loaded machine's worker.
  static bool AwaitFollowPath(TanSuo3DNPCCell* leader) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
      {
        std::lock_guard lock(leader->awaitingPathsLock);
        if (!leader->awaitingPaths.empty()) return true;
      }
      if (std::chrono::steady_clock::now() >= deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // The shown line's bubble ends by itself, as its auto stop does.
  void EndLine() {
    ASSERT_FALSE(lines.empty());
    TalkBubble* bubble = lines.back().bubble.Get();
    ASSERT_NE(bubble, nullptr) << "the last line's bubble is gone";
    bubble->AutoStop({});
    RunFrames(2);
  }

  static bool Beside(AStarSpace::Node a, AStarSpace::Node b) {
    return !a.SameCell(b) && std::abs(a.X - b.X) <= 1 && std::abs(a.Y - b.Y) <= 1;
  }

  TestListeners listeners;
  bool answerBubbles = true;
  std::vector<std::string> bubblePaths;
  std::vector<Line> lines;
  std::vector<int32_t> finished;
  int clears = 0;
};

}  // namespace Veyrun::Testing
