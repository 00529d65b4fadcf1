// A map event's movement signals: cells walk to points on the map, the timeline perhaps paused
// until they arrive, and turn to their final facing.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "exploration/world/cells/TanSuo3DNPCCell.h"
#include "exploration/world/events/TanSuo3DCellAnim.h"
#include "framework/pathfinding/AStarPath.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Timeline.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/exploration/MapCellTables.h"

namespace Veyrun {

namespace {

using Engine::Debug;

// A path whose two ends lie this far apart (squared, in nodes) is not walked: the cell is put
// down at its end at once.
constexpr int32_t kFarSquared = 1024;
// A walk not ended by then counts as arrived.
constexpr float kArrivalCheckDelay = 3;

int32_t SquaredDistance(const AStarSpace::Node& a, const AStarSpace::Node& b) {
  const int32_t dx = a.X - b.X;
  const int32_t dy = a.Y - b.Y;
  return dx * dx + dy * dy;
}

void RaiseFinishMove(TanSuo3DBaseCell* cell) {
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoFinishMove,
                                    Payload::Of(Engine::Ref<TanSuo3DBaseCell>(cell)));
}

TanSuo3DBaseCell* CellOf(const Payload& obj) {
  const auto* ref = obj.As<Engine::Ref<TanSuo3DBaseCell>>();
  return ref ? ref->Get() : nullptr;
}

// Item 0 of a signal: the timeline object that sent it.
bool SentBy(const std::vector<Payload>& list, const Engine::GameObject* go) {
  if (list.empty() || !go) return false;
  const auto* ref = list.front().As<Engine::Ref<Engine::GameObject>>();
  return ref && ref->Get() == go;
}

// A signal that cannot be read is this timeline's to report when it names this timeline or
// names none (every timeline hears every signal).
bool Reports(const std::vector<Payload>* list, const Engine::GameObject* go) {
  return !list || list->empty() || !list->front().Is<Engine::Ref<Engine::GameObject>>() || SentBy(*list, go);
}

void Warn(const Engine::GameObject* timeline, const std::string& text) {
  Debug::LogWarning("TanSuo3DCellAnim " + (timeline ? timeline->name() : std::string("?")) + ": " + text);
}

// A signal of the wrong form is ignored; it is logged once, by the timeline it names.
void IgnoreUnreadable(const std::vector<Payload>* list, const Engine::GameObject* timeline, const char* form) {
  if (Reports(list, timeline)) Warn(timeline, std::string("a movement signal that is not ") + form + " is ignored");
}

}  // namespace

void TanSuo3DCellAnim::OnTimelineSignal(const Payload& obj) {
  VEYRUN_HOTFIX_AS(&TanSuo3DCellAnim::OnTimelineSignal, "TanSuo3DCellAnim.OnTanSuoTimelineSignal", this, obj);
  const auto* list = obj.As<std::vector<Payload>>();
  const bool readable = list && list->size() >= 5 && (*list)[1].IsString() && (*list)[2].Is<Engine::Vector2>() &&
                        (*list)[3].IsBool() && ((*list)[4].IsNumber() || (*list)[4].IsInt());
  if (!readable) {
    IgnoreUnreadable(list, gameObject(), "[timeline, track name, point, pause, angle]");
    return;
  }
  if (!SentBy(*list, gameObject())) return;
  const std::string trackName = (*list)[1].AsString();
  const Engine::Vector2 target = *(*list)[2].As<Engine::Vector2>();
  const bool pause = (*list)[3].AsBool();
  const float angle = static_cast<float>((*list)[4].AsNumber());

  // A pending entry is added only for a cell that will arrive: one that walks no cell would
  // keep a pausing timeline waiting for good.
  TanSuo3DBaseCell* cell = FindTrackCell(trackName);
  if (!cell) {
    Warn(gameObject(), "a movement signal names \"" + trackName + "\", which no registered cell carries; ignored");
    return;
  }
  // One facing per cell: a later signal's replaces it.
  finishRotate[cell] = angle;
  auto* npc = dynamic_cast<TanSuo3DNPCCell*>(cell);
  if (!npc) {
    Warn(gameObject(), "the cell of \"" + trackName + "\" cannot walk; its movement signal is ignored");
    return;
  }
  resumeBl.push_back(true);
  if (pause) {
    paused = true;
    if (Engine::PlayableDirector* player = director.Get()) player->Pause();
  }
  const AStarSpace::NodeList path = FindPath(npc, target);
  if (!path.empty()) {
    // A path that is the target alone (a free straight line) is walked however far.
    if (SquaredDistance(path.front(), path.back()) < kFarSquared) {
      WalkPath(npc, path);
      return;
    }
    npc->ResetPosition(path.back());
  }
  RaiseFinishMove(npc);
}

void TanSuo3DCellAnim::OnTimelineSignal2(const Payload& obj) {
  VEYRUN_HOTFIX_AS(&TanSuo3DCellAnim::OnTimelineSignal2, "TanSuo3DCellAnim.OnTanSuoTimelineSignal2", this, obj);
  const auto* list = obj.As<std::vector<Payload>>();
  if (list && list->size() > 2) return;  // not a group signal
  const std::vector<MoveToNodeInfo>* infos =
      list && list->size() == 2 ? (*list)[1].As<std::vector<MoveToNodeInfo>>() : nullptr;
  if (!infos) {
    IgnoreUnreadable(list, gameObject(), "[timeline, group entries]");
    return;
  }
  if (!SentBy(*list, gameObject())) return;
  moveToNodeInfos = *infos;
  if (!moveToNodeInfos.empty()) {
    paused = true;
    if (Engine::PlayableDirector* player = director.Get()) player->Pause();
  }
  moveNum = static_cast<int32_t>(moveToNodeInfos.size());
  finishedMoveNum = 0;
  TimeLine* fixed = TimeLine::GetFixInstance();
  for (const MoveToNodeInfo& info : moveToNodeInfos) {
    if (!fixed) {
      MoveGroupEntry(info);
      continue;
    }
    fixed->AddTimeEvent(TimeLineCall::Named(this, "TanSuo3DCellAnim.MoveGroupEntry",
                                            [this, info](const Payload&) { MoveGroupEntry(info); }),
                        info.delay, {}, gameObject());
  }
}

void TanSuo3DCellAnim::OnFinishMove(const Payload& obj) {
  VEYRUN_HOTFIX_AS(&TanSuo3DCellAnim::OnFinishMove, "TanSuo3DCellAnim.OnTanSuoFinishMove", this, obj);
  TanSuo3DBaseCell* cell = CellOf(obj);
  if (!cell) return;
  const bool avatar = tansuoMap && cell == tansuoMap->mainCharactor.Get();
  bool registered = avatar;
  for (const auto& c : cells) registered = registered || c.Get() == cell;
  if (!registered) return;
  if (auto it = finishRotate.find(cell); it != finishRotate.end() && it->second > 0) TurnTo(cell, it->second);
  if (resumeBl.empty()) return;
  resumeBl.erase(resumeBl.begin());
  // Only the arrival that matched the last pending signal resumes: a group's arrivals resume
  // through the group count.
  if (resumeBl.empty() && paused) ResumeDirector();
}

void TanSuo3DCellAnim::OnFinishMove2(const Payload& obj) {
  VEYRUN_HOTFIX_AS(&TanSuo3DCellAnim::OnFinishMove2, "TanSuo3DCellAnim.OnTanSuoFinishMove2", this, obj);
  if (moveToNodeInfos.empty()) return;
  TanSuo3DBaseCell* cell = CellOf(obj);
  if (!cell) return;
  const bool avatar = tansuoMap && cell == tansuoMap->mainCharactor.Get();
  const std::string trackName = avatar                     ? std::string(TanSuo3DMainCharactorCell::kTrackName)
                                : cell->staticTanSuoItemVo ? cell->staticTanSuoItemVo->trackName
                                                           : std::string();
  const MoveToNodeInfo* entry = nullptr;
  for (const MoveToNodeInfo& info : moveToNodeInfos)
    if (info.trackName == trackName) {
      entry = &info;
      break;
    }
  if (!entry) return;
  const float angle = entry->angle;
  cell->StartCheckState(false);
  if (angle != 0) TurnTo(cell, angle);
  CountGroupArrival();
}

// ---- Helpers.

TanSuo3DBaseCell* TanSuo3DCellAnim::FindTrackCell(const std::string& trackName) {
  VEYRUN_HOTFIX(&TanSuo3DCellAnim::FindTrackCell, this, trackName);
  if (trackName == TanSuo3DMainCharactorCell::kTrackName)
    return tansuoMap ? static_cast<TanSuo3DBaseCell*>(tansuoMap->mainCharactor.Get()) : nullptr;
  for (const auto& ref : cells)
    if (TanSuo3DBaseCell* cell = ref.Get();
        cell && cell->staticTanSuoItemVo && cell->staticTanSuoItemVo->trackName == trackName)
      return cell;
  return nullptr;
}

AStarSpace::NodeList TanSuo3DCellAnim::FindPath(TanSuo3DNPCCell* cell, Engine::Vector2 target) {
  VEYRUN_HOTFIX(&TanSuo3DCellAnim::FindPath, this, cell, target);
  const std::shared_ptr<AStarSpace::AStarPath> astar = tansuoMap ? tansuoMap->astar : nullptr;
  if (!astar || !cell) return {};
  const Engine::Vector3 from = cell->transform()->localPosition();
  constexpr float depth = TanSuo3DBaseCell::kDepthScale;
  const auto lock = astar->Lock();
  return astar->GetPathList({from.x, from.z / depth, 0}, {target.x, target.y / depth, 0}, true, true);
}

void TanSuo3DCellAnim::WalkPath(TanSuo3DNPCCell* cell, const AStarSpace::NodeList& path) {
  VEYRUN_HOTFIX(&TanSuo3DCellAnim::WalkPath, this, cell, path);
  if (!cell || path.empty()) return;
  const Engine::Ref<TanSuo3DBaseCell> walker(cell);
  const AStarSpace::Node last = path.back();
  cell->Move(path);
  if (TimeLine* fixed = TimeLine::GetFixInstance())
    fixed->AddTimeEvent(TimeLineCall::Named(this, "TanSuo3DCellAnim.CheckArrived",
                                            [this, walker, last](const Payload&) { CheckArrived(walker, last); }),
                        kArrivalCheckDelay, {}, gameObject());
}

void TanSuo3DCellAnim::CheckArrived(const Engine::Ref<TanSuo3DBaseCell>& cell, AStarSpace::Node last) {
  VEYRUN_HOTFIX(&TanSuo3DCellAnim::CheckArrived, this, cell, last);
  TanSuo3DBaseCell* walker = cell.Get();
  if (walker && !walker->GetNowNode().SameCell(last)) RaiseFinishMove(walker);
}

void TanSuo3DCellAnim::MoveGroupEntry(const MoveToNodeInfo& info) {
  VEYRUN_HOTFIX(&TanSuo3DCellAnim::MoveGroupEntry, this, info);
  // An entry that walks no cell would never arrive and keep the timeline paused: it counts as
  // arrived at once.
  TanSuo3DBaseCell* cell = FindTrackCell(info.trackName);
  if (!cell) {
    Warn(gameObject(),
         "a group entry names \"" + info.trackName + "\", which no registered cell carries; counted as arrived");
    CountGroupArrival();
    return;
  }
  const bool avatar = tansuoMap && cell == tansuoMap->mainCharactor.Get();
  if (avatar) cell->StartCheckState(false);
  auto* npc = dynamic_cast<TanSuo3DNPCCell*>(cell);
  if (!npc) {
    Warn(gameObject(), "the cell of group entry \"" + info.trackName + "\" cannot walk; counted as arrived");
    CountGroupArrival();
    return;
  }
  npc->ForceStopNow();
  const AStarSpace::NodeList path = FindPath(npc, info.position);
  if (!path.empty()) {
    // Measured from where the cell stands; the avatar walks however far.
    if (avatar || SquaredDistance(npc->GetNowNode(), path.back()) < kFarSquared) {
      WalkPath(npc, path);
      return;
    }
    npc->ResetPosition(path.back());
  }
  RaiseFinishMove(npc);
}

void TanSuo3DCellAnim::CountGroupArrival() {
  VEYRUN_HOTFIX(&TanSuo3DCellAnim::CountGroupArrival, this);
  if (++finishedMoveNum != moveNum) return;
  paused = false;
  ResumeDirector();
}

void TanSuo3DCellAnim::TurnTo(TanSuo3DBaseCell* cell, float angle) {
  VEYRUN_HOTFIX(&TanSuo3DCellAnim::TurnTo, this, cell, angle);
  auto* npc = dynamic_cast<TanSuo3DNPCCell*>(cell);
  if (!npc) return;
  const float radians = angle * std::numbers::pi_v<float> / 180;
  npc->Rotate({std::sin(radians), 0, std::cos(radians)});
}

void TanSuo3DCellAnim::ResumeDirector() {
  VEYRUN_HOTFIX(&TanSuo3DCellAnim::ResumeDirector, this);
  // The timeline goes on from where the signal paused it.
  if (Engine::PlayableDirector* player = director.Get()) player->Resume();
}

}  // namespace Veyrun
