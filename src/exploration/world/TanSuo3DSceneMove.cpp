// The avatar's walks: taps to routes, the hand-over of routes from the path workers, node changes
// and their reports, and the nearest cell the joystick acts on.
//
// Beyond the plain rules: a refused search (every worker busy) answers false at once, so the
// camera does not follow and nothing is selected for a route that never comes. A target or a
// route that is not finite, or a route node off the grid, is refused with a log line. The report
// saturates positions that do not fit an int (NaN reports 0). A map shown over the scene's own
// record (locked for the model) reports no moves, so the model's position stays on its map.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "base/EventCenter.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "battle/core/BattleMath.h"
#include "core/DataPool.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/packets/AdventurePackets.h"
#include "exploration/world/RouteArrow3DComponent.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DBaseCell.h"
#include "exploration/world/cells/TanSuo3DBuildingCell.h"
#include "exploration/world/cells/TanSuo3DChuanSongCell.h"
#include "exploration/world/cells/TanSuo3DEnemyCell.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "exploration/world/cells/TanSuo3DNPCCell.h"
#include "exploration/world/cells/TanSuo3DResourceCell.h"
#include "exploration/world/fog/TanSuo3DFogController.h"
#include "framework/pathfinding/AStarPath.h"
#include "framework/pathfinding/AsyncPathInfo.h"
#include "framework/pathfinding/Map.h"
#include "framework/pathfinding/PathTool.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoMapVo.h"
#include "models/exploration/TanSuoModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/MapCellTables.h"
#include "tables/exploration/MapTables.h"

namespace Veyrun {

namespace {

constexpr const char* kClosedFogTip = "无法行走。";
// Doubles as a signal: RouteFault returns this text and Update compares against it, to tell the
// player instead of writing a log line. Other faults must not use the same wording.
constexpr const char* kUnreachableTip = "找不到目标，请继续通关主线";
// A walk ending closer than this to the tapped cell reaches it.
constexpr float kReachDistance = 200;
// The NPC default talk type that offers no action.
constexpr int32_t kSilentTalkType = 3;

TanSuoModel* Model() {
  DataPool* pool = DataPool::instance;
  return pool && pool->models ? pool->models->tanSuoModel.get() : nullptr;
}

TanSuo3DBaseCell* CellOf(const Payload& obj) {
  if (const auto* ref = obj.As<Engine::Ref<TanSuo3DBaseCell>>()) return ref->Get();
  if (const auto* ref = obj.As<Engine::Ref<TanSuoMapCell>>()) return dynamic_cast<TanSuo3DBaseCell*>(ref->Get());
  return nullptr;
}

void Tip(const char* text) {
  if (UIManager* ui = UIManager::Instance())
    ui->CreateTipsPanel(text);
  else
    Engine::Debug::LogError(std::string("TanSuo3DScene: no panel manager for the tip ") + text);
}

// Comparisons with NaN are false, so a range check alone could let one through; this catches NaN
// and infinity in any component.
bool Finite(Engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

int32_t SquaredDistance(const AStarSpace::Node& a, const AStarSpace::Node& b) {
  // Widened before subtracting and squaring: nodes 50000 apart square to 2500000000, beyond a
  // 32-bit int. The result is capped at the largest int, because a wrapped negative value would
  // read as very near.
  const int64_t dx = static_cast<int64_t>(a.X) - b.X;
  const int64_t dy = static_cast<int64_t>(a.Y) - b.Y;
  const int64_t d = dx * dx + dy * dy;
  return d > INT32_MAX ? INT32_MAX : static_cast<int32_t>(d);
}

// The first live cell of `list` that `pick` takes, in list order.
template <class Cell, class Pick>
Cell* FirstOf(const std::vector<Engine::Ref<Cell>>& list, Pick pick) {
  for (const Engine::Ref<Cell>& ref : list)
    if (Cell* cell = ref.Get(); cell && pick(*cell)) return cell;
  return nullptr;
}

// The tapped cell reached: played now, or stored while the scene is hidden or a panel with a
// close background is open.
void ReachClickedCell(TanSuo3DScene& scene) {
  TanSuo3DBaseCell* cell = scene.nowClickedCell.Get();
  if (!cell) return;
  const UIManager* ui = UIManager::Instance();
  // A missing panel manager counts as no panel open, so the event plays at once.
  if (scene.gameObject()->activeInHierarchy() && !(ui && ui->GetAllTopPanel())) {
    cell->ShowClickEvent();
    // Cleared once played, so a trigger or a walk's end that follows does not play the same cell
    // again.
    scene.ClearClickCell();
  } else {
    // Left for CheckItemClick, which plays it after a panel closes.
    scene.nowStoreClickedCell = cell;
  }
}

void StopFollowing(TanSuo3DScene& scene) {
  if (FrameCenterManager* late = FrameCenterManager::lateInstance)
    late->RemoveListener(scene.gameObject(), FrameAction::Make(&scene, &TanSuo3DScene::OnFrameFollowCharactor));
}

// Why a finished route cannot be walked, or empty when it can.
std::string RouteFault(const AStarSpace::AsyncPathInfo& info, const AStarSpace::AStarPath* astar, int32_t mapId) {
  if (!Finite(info.startPos) || !Finite(info.endPos)) return "a route whose ends are not finite";
  // An empty route counts as faultless, and the checks below may rely on there being a last node.
  if (info.path.empty()) return "";
  const AStarSpace::Map* grid = astar ? astar->map.get() : nullptr;
  if (!grid) return "a route without a grid";
  // Runs before the fog lookup, so that GetFogID is asked about a node inside the grid.
  for (const AStarSpace::Node& node : info.path)
    if (!grid->Inside(node.X, node.Y))
      return "a route node off the grid (" + std::to_string(node.X) + "," + std::to_string(node.Y) + ")";
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticTanSuoFogPool* fogs = tables ? tables->staticTanSuoFogPool.get() : nullptr;
  // The fog area under the route's last node decides; areas crossed on the way are not looked at.
  // An area without a table row counts as unreachable.
  const StaticTanSuoFogVo* row = fogs ? fogs->GetStaticDataVo(astar->GetFogID(info.path.back()), mapId) : nullptr;
  return row && row->CanOpen() ? "" : std::string(kUnreachableTip);
}

}  // namespace

TanSuo3DScene::~TanSuo3DScene() {
  // The workers call back into awaitingPaths: join them while it still stands.
  pathTool.reset();
}

void TanSuo3DScene::OnTanSuoMapClick(Engine::Vector3 pos) {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnTanSuoMapClick, this, pos);
  if (!clickable) return;
  if (const TanSuo3DMainCharactorCell* avatar = mainCharactor.Get(); avatar && avatar->rushing) return;
  // The selection is dropped once the walk has been accepted. After a refusal the avatar may still
  // be on its way to the earlier cell, which therefore stays the target.
  if (OnTanSuoMapMove(pos, true)) {
    SetChoose(nullptr);
    nowClickedCell.Reset();
  }
}

bool TanSuo3DScene::OnTanSuoMapMove(Engine::Vector3 pos, bool checkFog) {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnTanSuoMapMove, this, pos, checkFog);
  TanSuo3DMainCharactorCell* avatar = mainCharactor.Get();
  if (!astar || !pathTool || !avatar) return false;
  if (!Finite(pos)) {
    Engine::Debug::LogError("TanSuo3DScene: a walk to a position that is not finite; refused");
    return false;
  }
  // Ground to grid space: z becomes y with the depth factor divided out. If kDepthScale were 1.25,
  // a tap at z 500 would ask for y 400.
  const Engine::Vector3 target(pos.x, pos.z / kDepthScale, 0);
  if (checkFog) {
    const AStarSpace::NodePtr node = astar->GetPosNode(target, 1);
    TanSuo3DFogController* fogController = fog.Get();
    // A position without a node, or a scene without fog, passes on to the search.
    if (node && fogController && !fogController->GetNodeOpen(*node)) {
      Tip(kClosedFogTip);
      return false;
    }
  }
  const Engine::Vector3 local = avatar->transform()->localPosition();
  // The callback runs on a path worker, so it does no more than queue the result through Move;
  // Update takes it up on the scene's own thread. It captures the scene, which is why the
  // destructor has to join the workers first.
  if (!pathTool->GetPathListAsync(
          {local.x, local.z / kDepthScale, 0}, target, [this](const Payload& info) { Move(info); }, checkFog))
    return false;
  StartFocus(avatar);
  return true;
}

void TanSuo3DScene::OnTanSuoItemClick(TanSuoMapCell* mapCell, Engine::Vector3 pos, bool checkFog) {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnTanSuoItemClick, this, mapCell, pos, checkFog);
  TanSuo3DMainCharactorCell* avatar = mainCharactor.Get();
  auto* cell = dynamic_cast<TanSuo3DBaseCell*>(mapCell);
  if (!cell || (avatar && (avatar->rushing || cell == avatar))) return;
  Engine::Vector3 target = cell->GetTargetPos();
  // A grid with a zero cell size cannot be divided by; the approach position is then used as it
  // is.
  if (astar && astar->cellWidth > 0 && astar->cellHeight > 0) {
    const AStarSpace::Node own = cell->GetNowNode();
    // Saturating: an approach position far off the grid names no node of the cell.
    const int32_t x = BattleMath::ToInt32(target.x / static_cast<float>(astar->cellWidth));
    const int32_t y = BattleMath::ToInt32(target.z / kDepthScale / static_cast<float>(astar->cellHeight));
    // An approach position on the cell's own node says nothing better than the tap, so the walk
    // goes to the tapped point. With nodes 50 wide, an x of 100 is column 2. NaN converts to 0 and
    // would pass for column or row 0, hence the finite test.
    if (std::isfinite(target.x) && std::isfinite(target.z) && x == own.X && y == own.Y) target = pos;
  }
  // Marks the cell once the search is accepted. The route is picked up in a later Update, so the
  // arrows made there already find the new nowClickedCell.
  if (OnTanSuoMapMove(target, checkFog)) {
    nowClickedCell = cell;
    SetChoose(cell);
  }
}

void TanSuo3DScene::Move(const Payload& obj) {
  const auto* info = obj.As<std::shared_ptr<AStarSpace::AsyncPathInfo>>();
  if (!info || !*info) return;
  // Called from worker threads: nothing but the queue may be touched here, and that under the
  // lock. The shared pointer keeps the route alive until Update has used it.
  std::lock_guard lock(awaitingPathsLock);
  awaitingPaths.push_back(*info);
}

void TanSuo3DScene::Update() {
  VEYRUN_HOTFIX(&TanSuo3DScene::Update, this);
  {
    // The lock covers just the swap, so the workers are not held up while routes are checked and
    // walked, and they may queue new ones meanwhile.
    std::lock_guard lock(awaitingPathsLock);
    if (awaitingPaths.empty()) return;
    awaitingPathsClone.clear();
    awaitingPathsClone.swap(awaitingPaths);
  }
  const TanSuoModel* model = Model();
  const int32_t mapId = model ? model->nowMapId : -1;
  for (const auto& info : awaitingPathsClone) {
    // A search that was broken off can still have been queued; its route is dropped without a
    // word.
    if (info->interrapt) continue;
    const std::string fault = RouteFault(*info, astar.get(), mapId);
    if (fault == kUnreachableTip) {
      Tip(kUnreachableTip);
      continue;
    }
    if (!fault.empty()) {
      Engine::Debug::LogError("TanSuo3DScene: " + fault + "; the walk is refused");
      continue;
    }
    if (TanSuo3DMainCharactorCell* avatar = mainCharactor.Get()) avatar->Move(info->path);
    if (RouteArrow3DComponent* arrows = routeArrowComponent.Get()) {
      // Null for a walk to the ground, where no cell was tapped.
      TanSuo3DBaseCell* clicked = nowClickedCell.Get();
      arrows->Create(info->path, info->startPos, info->endPos, clicked ? clicked->gameObject() : nullptr);
    }
  }
  // Lets go of the routes now instead of holding them until the next one arrives.
  awaitingPathsClone.clear();
}

void TanSuo3DScene::UpdateNowNode(AStarSpace::Node node) {
  VEYRUN_HOTFIX(&TanSuo3DScene::UpdateNowNode, this, node);
  TanSuo3DMainCharactorCell* avatar = mainCharactor.Get();
  if (TanSuo3DFogController* fogController = fog.Get()) fogController->SetPos({node.X, node.Y});
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoUpdateNowNode,
                                    avatar ? Payload::Of(Engine::Ref<TanSuo3DBaseCell>(avatar)) : Payload());
  // Arriving at a new node ends the effect of an earlier trigger, so the next finished walk is
  // judged by its distance again.
  mainTriggerEnter = false;
  // Fetched again in case the event's listeners took the avatar away; the same is done after
  // CheckAutoCollect below.
  if ((avatar = mainCharactor.Get())) {
    const AStarSpace::Node at = avatar->GetNowNode();
    // The footprint is read from the map by node, so a node outside it keeps the last footprint.
    if (map && map->Inside(at.X, at.Y)) avatar->ChangeFootPrint(map->GetFootPrint(at.X, at.Y));
  }
  CheckAutoCollect();
  const double now = Engine::Time::realtimeSinceStartupAsDouble();
  TanSuoModel* model = Model();
  // A map shown over the scene's own record (one the model will not enter) reports nothing.
  const bool modelsMap = model && nowMapVo && model->GetMapVo(nowMapVo->mapId) == nowMapVo;
  // Reports at most about once a second, and just on a node change: after one at 10.0, a change at
  // 10.6 sends nothing and one at 11.2 does.
  if ((avatar = mainCharactor.Get()) && modelsMap && now - lastUpdateTime > 1) {
    const Engine::Vector3 local = avatar->transform()->localPosition();
    TanSuoPacket pkt;
    pkt.operate = TanSuoPacket::Move;
    pkt.x = BattleMath::ToInt32(local.x);
    // The packet's y is the ground's z as it stands, not divided by kDepthScale.
    pkt.y = BattleMath::ToInt32(local.z);
    pkt.showWaitingPanel = false;
    pkt.offlineSave = false;
    if (GameMain* main = GameMain::instance.Get())
      main->Send(pkt);
    else
      Engine::Debug::LogError("TanSuo3DScene: no game main; the move report is not sent");
    model->nowPos = {pkt.x, pkt.y};
    lastUpdateTime = static_cast<float>(now);
  }
  GetNearestCell();
}

void TanSuo3DScene::CheckAutoCollect() {
  VEYRUN_HOTFIX(&TanSuo3DScene::CheckAutoCollect, this);
  const TanSuo3DMainCharactorCell* avatar = mainCharactor.Get();
  if (!clickable || !avatar) return;
  const AStarSpace::Node at = avatar->nowNode;
  // A collection may take the cell out of the list: the cells in reach first, then collected.
  std::vector<Engine::Ref<TanSuo3DResourceCell>> due;
  // autoCollectDis is compared with a squared distance in nodes: a cell 3 across and 4 down is at
  // 25, so a setting of 25 leaves it and 26 takes it.
  for (const auto& ref : resourceList)
    if (TanSuo3DResourceCell* cell = ref.Get(); cell && cell->IsAutoCollect())
      if (SquaredDistance(at, cell->GetNowNode()) < autoCollectDis) due.push_back(ref);
  // Collecting one cell may destroy another, so each reference is tested again.
  for (const auto& ref : due)
    if (TanSuo3DResourceCell* cell = ref.Get()) cell->AutoCollect();
}

void TanSuo3DScene::GetNearestCell() {
  VEYRUN_HOTFIX(&TanSuo3DScene::GetNearestCell, this);
  TanSuo3DMainCharactorCell* avatar = mainCharactor.Get();
  TanSuo3DBaseCell* found = nullptr;
  if (avatar) {
    const AStarSpace::Node at = avatar->nowNode;
    // The radius is compared with a squared distance, its limit included: a value of 25 reaches a
    // cell 3 nodes across and 4 down.
    auto inReach = [&at](TanSuo3DBaseCell& cell) {
      return cell.GetBlockRadius() >= SquaredDistance(at, cell.GetNowNode());
    };
    // The first cell in reach wins and distances are not compared with one another. The order of
    // kinds is the priority: resources not collected by themselves, enemies, NPCs, teleports,
    // buildings.
    found = FirstOf(resourceList,
                    [&](TanSuo3DResourceCell& c) { return !c.IsAutoCollect() && inReach(c) && c.GetBoxEnabled(); });
    if (!found) found = FirstOf(enemyList, inReach);
    if (!found)
      found = FirstOf(npcList, [&](TanSuo3DNPCCell& c) {
        // Skips the avatar, which would otherwise be in reach of itself if the list held it.
        if (&c == avatar || !inReach(c)) return false;
        const StaticTanSuoNPCVo* row = c.staticTanSuoNPCVo.get();
        // An NPC counts when it has something to offer: an event with a talk type other than the
        // silent one, or a task.
        return (row && row->eventId > 0 && row->defaultTalkType != kSilentTalkType) || c.staticTanSuoTaskVo != nullptr;
      });
    if (!found) found = FirstOf(chuansongList, inReach);
    if (!found) found = FirstOf(buildingList, inReach);
  }
  // Null is passed on too, so the listener learns that nothing is in reach any more.
  if (OnCheckNeareatCell) OnCheckNeareatCell(found);
}

void TanSuo3DScene::OnMainTriggerEnter(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnMainTriggerEnter, this, obj);
  TanSuo3DBaseCell* cell = CellOf(obj);
  // Brushing past other cells does nothing; just the tapped one counts, and not while an earlier
  // event is still stored.
  if (!cell || nowClickedCell.Get() != cell || nowStoreClickedCell.Get()) return;
  ReachClickedCell(*this);
  // Set before the event is raised: OnTanSuoFinishMove reads it and does not reach the same cell a
  // second time.
  mainTriggerEnter = true;
  StopFollowing(*this);
  TanSuo3DMainCharactorCell* avatar = mainCharactor.Get();
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoFinishMove,
                                    avatar ? Payload::Of(Engine::Ref<TanSuo3DBaseCell>(avatar)) : Payload());
}

void TanSuo3DScene::OnTanSuoFinishMove(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnTanSuoFinishMove, this, obj);
  TanSuo3DMainCharactorCell* avatar = mainCharactor.Get();
  if (!mainTriggerEnter && avatar && CellOf(obj) == avatar) {
    if (TanSuo3DBaseCell* cell = nowClickedCell.Get()) {
      const float d = (cell->transform()->localPosition() - avatar->transform()->localPosition()).magnitude();
      const StaticTanSuoItemVo* row = cell->staticTanSuoItemVo.get();
      // Exactly 200 reaches nothing, blocking nodes or not.
      if (d < kReachDistance || (d > kReachDistance && row && !row->blocks.empty())) ReachClickedCell(*this);
    }
    StopFollowing(*this);
  }
  // Used up by this finish, so that the next walk starts without it.
  mainTriggerEnter = false;
  GetNearestCell();
}

void TanSuo3DScene::CheckNowSpeed() {
  VEYRUN_HOTFIX(&TanSuo3DScene::CheckNowSpeed, this);
  TanSuo3DMainCharactorCell* avatar = mainCharactor.Get();
  if (!avatar) return;
  // Comes before the arrows are set up, since they are handed the avatar's nowSpeed.
  avatar->CheckNowSpeed();
  if (RouteArrow3DComponent* arrows = routeArrowComponent.Get())
    if (astar) arrows->Init(astar->cellWidth, astar->cellHeight, avatar->nowSpeed, this);
}

}  // namespace Veyrun
