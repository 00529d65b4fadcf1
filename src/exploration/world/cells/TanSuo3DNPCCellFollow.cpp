// An NPC in the avatar's follower chain, and the lines it speaks in talk bubbles.
//
// Beyond the plain rules:
// - The avatar's follower keeps walking its queue while its search runs; the queue is replaced
//   when the route is taken up, so a search the workers refuse leaves the queue as it was.
// - A leader's route results reach it through a gate that its destruction closes, so a result
//   arriving after the leader has gone is dropped; the hand-over itself stays under
//   awaitingPathsLock.
// - A line list's bubble that is force-stopped (100151, 100113, removal) or replaced by another
//   list's bubble lets go of what its list holds: a follower's line no longer blocks the next,
//   task lines give the taps back (without finishing the task).
// - The NPC whose own task lines start (taps already held) keeps its freshly filled lines on
//   100113; only its shown bubble stops.
// - Voices are matched to lines by position: extra voices are dropped, missing ones are silent.
// - A dissolved, removed or teleported follower stops walking the queue it had.
#include "exploration/world/cells/TanSuo3DNPCCell.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "base/EventCenter.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TalkLines.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "framework/pathfinding/AStarPath.h"
#include "framework/pathfinding/AsyncPathInfo.h"
#include "framework/widgets/TalkBubble.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapCellTables.h"

namespace Veyrun {

struct TanSuo3DNPCCell::FollowPathGate {
  std::mutex mutex;
  TanSuo3DNPCCell* cell = nullptr;
};

namespace {

using N = TanSuo3DNPCCell;
using Engine::Debug;

constexpr const char* kBubbleAsset = "talkBubble";
// Closer than 1e-5: the follower is there.
constexpr float kSamePointSqr = 1e-10f;
constexpr int32_t kFinishAfterLines = 1;

FrameAction FollowPathHook(N* cell) { return FrameAction::Make(cell, &N::UpdateFollowPath); }
FrameAction FollowWalkHook(N* cell) { return FrameAction::Make(cell, &N::MovePosFollow); }

const TanSuoModel* Model() {
  const ModelSet* models = ModelSet::Current();
  return models ? models->tanSuoModel.get() : nullptr;
}

std::string Who(const N& cell) {
  return cell.staticTanSuoNPCVo ? "NPC " + std::to_string(cell.staticTanSuoNPCVo->id) : cell.gameObject()->name();
}

// Appends entry `i` of `from` to `to`, or an empty one when `from` is short.
void TakeAt(const std::vector<std::string>& from, size_t i, std::vector<std::string>& to) {
  to.push_back(i < from.size() ? from[i] : std::string());
}

}  // namespace

N::FollowPathGateHolder::FollowPathGateHolder() : gate(std::make_shared<FollowPathGate>()) {}

N::FollowPathGateHolder::~FollowPathGateHolder() {
  std::lock_guard lock(gate->mutex);
  gate->cell = nullptr;
}

// ---- The chain.

void TanSuo3DNPCCell::AddFollow(TanSuo3DNPCCell* cell, std::shared_ptr<const StaticTanSuoFollowVo> staticTanSuoFollowVo_) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::AddFollow, this, cell, staticTanSuoFollowVo_);
  if (!cell) return;
  // A cell already in the chain would close it into a ring.
  for (const TanSuo3DNPCCell* at = this; at; at = at->followedCharactors.Get()) {
    if (at == cell) {
      Debug::LogError("TanSuo3DNPCCell: " + Who(*cell) + " already is in the chain of " + Who(*this) +
                      "; it does not join again");
      return;
    }
  }
  if (TanSuo3DNPCCell* follower = followedCharactors.Get()) {
    follower->AddFollow(cell, std::move(staticTanSuoFollowVo_));
    return;
  }
  followedCharactors = cell;
  cell->SetRunSpeed(nowSpeed);
  cell->InitFollow(this, std::move(staticTanSuoFollowVo_));
  CheckTaskState();
  if (FrameCenterManager* frames = FrameCenterManager::instance) frames->AddListener(gameObject(), FollowPathHook(this));
}

void TanSuo3DNPCCell::InitFollow(TanSuo3DNPCCell* targetCell, std::shared_ptr<const StaticTanSuoFollowVo> staticTanSuoFollowVo_) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::InitFollow, this, targetCell, staticTanSuoFollowVo_);
  followStandTalkCallBack = nullptr;
  staticTanSuoFollowVo = std::move(staticTanSuoFollowVo_);
  const StaticTanSuoFollowVo* row = staticTanSuoFollowVo.get();
  const TanSuoModel* model = Model();
  bool placeNow = true;
  bool playInit = false;
  if (!row) {
    Debug::LogError("TanSuo3DNPCCell: " + Who(*this) + " follows without a follow row; it says nothing");
  } else if (!row->followTalkIds.empty()) {
    const size_t n = std::min(row->followTalkIds.size(), row->followTalks.size());
    if (n != row->followTalkIds.size() || row->followTalkAudios.size() > n)
      Debug::LogWarning("TanSuo3DNPCCell: follow row " + std::to_string(row->id) + " has " +
                        std::to_string(row->followTalkIds.size()) + " region ids, " +
                        std::to_string(row->followTalks.size()) + " lines and " +
                        std::to_string(row->followTalkAudios.size()) + " voices; " + std::to_string(n) +
                        " lines are kept, voices beyond them are ignored");
    for (size_t i = 0; i < n; ++i) {
      followTalkIds.push_back(row->followTalkIds[i]);
      followTalks.push_back(row->followTalks[i]);
      TakeAt(row->followTalkAudios, i, followTalkAudios);
    }
  } else if (!model || model->lastFinishTaskId != row->startTaskId) {
    // Joined with the map, not by finishing the start task just now.
  } else if (!row->followStandTalk.empty()) {
    EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoClearDefaultTalk, Payload());
    SplitTalkLines(row->followStandTalk, defaultTalks, defaultTalkAudios, Who(*this));
    placeNow = false;
  } else if (!row->followInitTalks.empty()) {
    SplitTalkLines(row->followInitTalks, defaultTalks, defaultTalkAudios, Who(*this));
    playInit = true;
  }
  ifFollow = true;
  const Engine::Ref<TanSuo3DNPCCell> leader(targetCell);
  if (placeNow) {
    if (playInit) PlayDefaultTalk();
    PlaceBesideLeader(leader);
    CheckState();
    return;
  }
  // Kept before the lines start: lines that end at once place the follower at once.
  followStandTalkCallBack = [this, leader] { PlaceBesideLeader(leader); };
  PlayDefaultTalk();
}

void TanSuo3DNPCCell::PlaceBesideLeader(const Engine::Ref<TanSuo3DNPCCell>& leader) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::PlaceBesideLeader, this, leader);
  AStarSpace::Node node = GetNowNode();
  if (TanSuo3DNPCCell* lead = leader.Get()) {
    const AStarSpace::Node at = lead->GetNowNode();
    const Engine::Vector2 away(static_cast<float>(node.X - at.X), static_cast<float>(node.Y - at.Y));
    if (const AStarSpace::NodePtr beside = lead->GetAdaptedNode(at, away)) node = AStarSpace::Node(beside->X, beside->Y);
  }
  RemoveMapData();
  ResetPosition(node);
  showed = false;
  if (CheckInScreen())
    Show(false);
  else
    Hide();
  if (Engine::GameObject* select = selectObj.Get()) select->SetActive(false);
  followStandTalkCallBack = nullptr;
}

bool TanSuo3DNPCCell::CheckIfFollow(int32_t npcId) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::CheckIfFollow, this, npcId);
  TanSuo3DNPCCell* follower = followedCharactors.Get();
  if (!follower) return false;
  if (follower->staticTanSuoNPCVo && follower->staticTanSuoNPCVo->id == npcId) return true;
  return follower->CheckIfFollow(npcId);
}

void TanSuo3DNPCCell::RemoveFollow(int32_t npcId) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::RemoveFollow, this, npcId);
  TanSuo3DNPCCell* follower = followedCharactors.Get();
  if (!follower) return;
  if (!follower->staticTanSuoNPCVo || follower->staticTanSuoNPCVo->id != npcId) {
    follower->RemoveFollow(npcId);
    return;
  }
  follower->ifFollow = false;
  // The chain closes behind it; the removed NPC stays where it is and leads no one.
  followedCharactors = follower->followedCharactors;
  follower->followedCharactors.Reset();
  if (FrameCenterManager* frames = FrameCenterManager::instance)
    frames->RemoveListener(follower->gameObject(), FollowPathHook(follower));
  follower->ClearFollowQueue();
  follower->SetWalk(kWalkStand);
  follower->StopCheckState();
  if (!followedCharactors)
    if (FrameCenterManager* frames = FrameCenterManager::instance)
      frames->RemoveListener(gameObject(), FollowPathHook(this));
}

void TanSuo3DNPCCell::RemoveAllFollow() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::RemoveAllFollow, this);
  if (TanSuo3DNPCCell* follower = followedCharactors.Get()) {
    if (FrameCenterManager* fixed = FrameCenterManager::fixInstance) fixed->RemoveListener(gameObject(), MovePosAction());
    follower->ResumeSpeed();
    follower->RemoveAllFollow();
    follower->ClearFollowQueue();
    follower->StopNow();
    staticTanSuoFollowVo.reset();
    followedCharactors.Reset();
  }
  ifFollow = false;
  if (FrameCenterManager* frames = FrameCenterManager::instance) frames->RemoveListener(gameObject(), FollowPathHook(this));
}

void TanSuo3DNPCCell::ResetFollowCharactorPos(AStarSpace::Node newNode) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::ResetFollowCharactorPos, this, newNode);
  TanSuo3DNPCCell* follower = followedCharactors.Get();
  if (!follower) return;
  follower->ClearFollowQueue();
  follower->ResetPosition(newNode);
  follower->ResetFollowCharactorPos(newNode);
  ClearFollowQueue();
  // Routes searched before the jump lead back to where the chain was.
  std::lock_guard lock(awaitingPathsLock);
  awaitingPaths.clear();
}

// ---- Targets.

void TanSuo3DNPCCell::CheckFollow(Engine::Vector3 localPosition) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::CheckFollow, this, localPosition);
  TanSuo3DNPCCell* follower = followedCharactors.Get();
  if (!follower) return;
  const AStarSpace::Node theirs = follower->GetNowNode();
  const AStarSpace::Node mine = GetNowNode();
  if (std::abs(theirs.X - mine.X) + std::abs(theirs.Y - mine.Y) <= 1) return;
  if (!dynamic_cast<TanSuo3DMainCharactorCell*>(this)) {
    follower->ClearFollowQueue();
    follower->AddFollowQueue(localPosition);
    return;
  }
  SearchFollowPath(*follower, localPosition);
}

void TanSuo3DNPCCell::SearchFollowPath(TanSuo3DNPCCell& follower, Engine::Vector3 localPosition) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::SearchFollowPath, this, follower, localPosition);
  AStarSpace::AStarPath* path = aStarPath.get();
  if (!path) return;
  {
    std::lock_guard lock(followPathGate_.gate->mutex);
    followPathGate_.gate->cell = this;
  }
  const Engine::Vector3 from = follower.transform()->localPosition();
  const std::weak_ptr<FollowPathGate> gate = followPathGate_.gate;
  path->GetPathListAsync({from.x, from.z / kDepthScale, 0}, {localPosition.x, localPosition.z / kDepthScale, 0},
                         [gate](const Payload& info) {
                           const std::shared_ptr<FollowPathGate> open = gate.lock();
                           if (!open) return;
                           std::lock_guard lock(open->mutex);
                           if (open->cell) open->cell->GetFollowPathListAsync(info);
                         });
}

// Runs on a path worker: no hot-fix slot (scripts run on the main thread only).
void TanSuo3DNPCCell::GetFollowPathListAsync(const Payload& obj) {
  const auto* info = obj.As<std::shared_ptr<AStarSpace::AsyncPathInfo>>();
  if (!info || !*info) return;
  std::lock_guard lock(awaitingPathsLock);
  awaitingPaths.push_back(*info);
}

void TanSuo3DNPCCell::UpdateFollowPath() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::UpdateFollowPath, this);
  {
    std::lock_guard lock(awaitingPathsLock);
    if (awaitingPaths.empty()) return;
    awaitingPathsClone.clear();
    awaitingPathsClone.swap(awaitingPaths);
  }
  for (const std::shared_ptr<AStarSpace::AsyncPathInfo>& info : awaitingPathsClone) {
    TanSuo3DNPCCell* follower = followedCharactors.Get();
    if (!follower) break;
    if (info->interrapt) continue;
    follower->ClearFollowQueue();
    for (const AStarSpace::Node& node : info->path) follower->AddFollowQueue(StandingPoint(node));
  }
  awaitingPathsClone.clear();
}

// ---- Walking the queue.

void TanSuo3DNPCCell::ClearFollowQueue() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::ClearFollowQueue, this);
  if (FrameCenterManager* fixed = FrameCenterManager::fixInstance) fixed->RemoveListener(gameObject(), FollowWalkHook(this));
  moveQueue.clear();
}

void TanSuo3DNPCCell::AddFollowQueue(Engine::Vector3 localPosition) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::AddFollowQueue, this, localPosition);
  if (followStandTalkCallBack) return;
  moveQueue.push_back(localPosition);
  if (moveQueue.size() != 1) return;
  StartCheckState(false);
  // A point it already stands on is passed over without a walk to hook.
  if (PlayTweenPositionFollow(localPosition))
    if (FrameCenterManager* fixed = FrameCenterManager::fixInstance) fixed->AddListener(gameObject(), FollowWalkHook(this));
}

bool TanSuo3DNPCCell::PlayTweenPositionFollow(Engine::Vector3 position) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::PlayTweenPositionFollow, this, position);
  fromPos = transform()->localPosition();
  toPos = position;
  if ((toPos - fromPos).sqrMagnitude() < kSamePointSqr) {
    NextFollowPos();
    return false;
  }
  Rotate(toPos - fromPos);
  nowTime = 0;
  duration = nowSpeed > 0 ? (toPos - fromPos).magnitude() / nowSpeed : 0;
  SetWalk(kWalkNormal);
  return true;
}

void TanSuo3DNPCCell::MovePosFollow() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::MovePosFollow, this);
  if (nowTime < duration) {
    nowTime += Engine::Time::fixedDeltaTime();
    const float t = std::clamp(nowTime / duration, 0.0f, 1.0f);
    transform()->SetLocalPosition(fromPos + (toPos - fromPos) * t);
    return;
  }
  NextFollowPos();
}

void TanSuo3DNPCCell::NextFollowPos() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::NextFollowPos, this);
  if (!moveQueue.empty()) moveQueue.pop_front();
  if (!moveQueue.empty()) {
    PlayTweenPositionFollow(moveQueue.front());
    return;
  }
  if (FrameCenterManager* fixed = FrameCenterManager::fixInstance) fixed->RemoveListener(gameObject(), FollowWalkHook(this));
  SetWalk(kWalkStand);
  StopCheckState();
}

// ---- Follow lines by region.

void TanSuo3DNPCCell::ChangeState(AStarSpace::Node node) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::ChangeState, this, node);
  TanSuo3DBaseCell::ChangeState(node);
  if (playingFollowTalk || followTalkIds.empty()) return;
  const int32_t region = aStarPath ? aStarPath->GetFogID(node) : -1;
  for (size_t i = 0; i < followTalkIds.size(); ++i) {
    if (followTalkIds[i] != region && followTalkIds[i] != 0) continue;
    playingFollowTalks.push_back(followTalks[i]);
    TakeAt(followTalkAudios, i, playingFollowTalkAudios);
    followTalkIds.erase(followTalkIds.begin() + static_cast<std::ptrdiff_t>(i));
    followTalks.erase(followTalks.begin() + static_cast<std::ptrdiff_t>(i));
    if (i < followTalkAudios.size()) followTalkAudios.erase(followTalkAudios.begin() + static_cast<std::ptrdiff_t>(i));
    break;
  }
  PlayFollowTalk();
}

// ---- Playing lines.

void TanSuo3DNPCCell::PlayDefaultTalk() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::PlayDefaultTalk, this);
  PlayLine(LineList::Default);
}

void TanSuo3DNPCCell::PlayTaskBubble() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::PlayTaskBubble, this);
  PlayLine(LineList::Task);
}

void TanSuo3DNPCCell::PlayFollowTalk() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::PlayFollowTalk, this);
  PlayLine(LineList::Follow);
}

void TanSuo3DNPCCell::PlayLine(LineList list) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::PlayLine, this, list);
  std::vector<std::string>& talks = list == LineList::Follow ? playingFollowTalks : defaultTalks;
  std::vector<std::string>& audios = list == LineList::Follow ? playingFollowTalkAudios : defaultTalkAudios;
  if (talks.empty()) {
    audios.clear();
    // A last line still shown ends the list itself.
    if (shownLine_ != list) EndLines(list);
    return;
  }
  // Another list's line gives way to this one.
  if (shownLine_ != LineList::None && shownLine_ != list) StopShownLine();
  if (list == LineList::Follow) playingFollowTalk = true;
  shownLine_ = list;
  const uint32_t request = ++lineRequest_;
  const Engine::Ref<TanSuo3DNPCCell> self(this);
  GetBubble(
      [self, list, request](TalkBubble* bubble) {
        if (TanSuo3DNPCCell* cell = self.Get()) {
          cell->OnLineBubble(bubble, list, request);
        } else if (bubble) {
          Engine::Object::Destroy(bubble->gameObject());
        }
      },
      kBubbleAsset);
}

void TanSuo3DNPCCell::OnLineBubble(TalkBubble* bubble, LineList list, uint32_t request) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::OnLineBubble, this, bubble, list, request);
  std::vector<std::string>& talks = list == LineList::Follow ? playingFollowTalks : defaultTalks;
  std::vector<std::string>& audios = list == LineList::Follow ? playingFollowTalkAudios : defaultTalkAudios;
  if (request != lineRequest_ || talks.empty()) {
    // Asked for a line that has since been dropped or replaced.
    if (bubble) Engine::Object::Destroy(bubble->gameObject());
    return;
  }
  const std::string text = talks.front();
  const std::string voice = audios.empty() ? std::string() : audios.front();
  talks.erase(talks.begin());
  if (!audios.empty()) audios.erase(audios.begin());
  if (!bubble) {
    Debug::LogError("TanSuo3DNPCCell: no bubble for the line \"" + text + "\" of " + Who(*this) + "; it is skipped");
    shownLine_ = LineList::None;
    PlayLine(list);
    return;
  }
  OnGetTalkBubble(bubble);
  const Engine::Ref<TanSuo3DNPCCell> self(this);
  bubble->Play(
      text, true,
      [self, list, request] {
        TanSuo3DNPCCell* cell = self.Get();
        if (!cell || cell->lineRequest_ != request) return;
        cell->shownLine_ = LineList::None;
        if (list == LineList::Default)
          cell->PlayDefaultTalk();
        else if (list == LineList::Task)
          cell->PlayTaskBubble();
        else
          cell->PlayFollowTalk();
      },
      voice);
}

void TanSuo3DNPCCell::EndLines(LineList list) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::EndLines, this, list);
  switch (list) {
    case LineList::Default:
      if (followStandTalkCallBack) {
        const std::function<void()> place = std::move(followStandTalkCallBack);
        followStandTalkCallBack = nullptr;
        place();
      }
      break;
    case LineList::Task:
      clickable = true;
      if (staticTanSuoTaskVo && staticTanSuoTaskVo->finishType == kFinishAfterLines) FinishTask();
      break;
    case LineList::Follow:
      playingFollowTalk = false;
      break;
    case LineList::None:
      break;
  }
}

void TanSuo3DNPCCell::StopShownLine() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::StopShownLine, this);
  if (TalkBubble* bubble = talkBubble.Get()) {
    bubble->callback = nullptr;
    bubble->ForceStop();
  }
  ++lineRequest_;
  const LineList stopped = shownLine_;
  shownLine_ = LineList::None;
  if (stopped == LineList::Follow) playingFollowTalk = false;
  // Task lines cut short: taps come back, the task stays for the next tap.
  if (stopped == LineList::Task) clickable = true;
}

// ---- Clearing.

void TanSuo3DNPCCell::ClearDefaultTalk(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::ClearDefaultTalk, this, obj);
  defaultTalks.clear();
  defaultTalkAudios.clear();
  followTalks.clear();
  followTalkAudios.clear();
  followTalkIds.clear();
  playingFollowTalks.clear();
  playingFollowTalkAudios.clear();
  StopShownLine();
  // A follower held by stand lines is placed now.
  EndLines(LineList::Default);
}

void TanSuo3DNPCCell::OnTanSuoTaskBubbleStart(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::OnTanSuoTaskBubbleStart, this, obj);
  if (!talkBubble && shownLine_ == LineList::None) return;
  // Held taps and no task line shown: this NPC's own task lines are the ones starting.
  const bool ownTaskLines = !clickable && shownLine_ != LineList::Task;
  StopShownLine();
  if (ownTaskLines) return;
  defaultTalks.clear();
  defaultTalkAudios.clear();
}

}  // namespace Veyrun
