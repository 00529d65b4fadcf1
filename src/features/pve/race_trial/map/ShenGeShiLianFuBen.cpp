/*
 * Builds one stage map for a trial type and keeps its cells in step with the player's record. Init
 * picks the map row and hands its size and grid to the scene, InitMap loads the terrain, and the
 * load's callback fills the enemy, box and blocker lists and calls ShowView. After that a trial
 * response runs ShowView again: it rereads the record, drops or loads cells and ends in Settle,
 * which updates the blockers, registers the cells with the scene and picks a guidance target.
 * Cells may arrive later through callbacks, so Landed settles the map again when no load is
 * outstanding.
 */
#include "features/pve/race_trial/map/ShenGeShiLianFuBen.h"

#include <algorithm>
#include <string>

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "features/pve/daily_dungeon/map/EverydayFuBenBossAnim.h"
#include "features/pve/daily_dungeon/map/TrialMapSteps.h"
#include "features/pve/race_trial/map/ShenGeShiLianMapCells.h"
#include "framework/prefab/Prefab.h"
#include "models/ModelSet.h"
#include "models/exploration/ShenGeShiLianModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "scenes/walkable/Normal3DScene.h"
#include "scenes/walkable/NormalMapBlockers.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/AbyssTables.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using F = ShenGeShiLianFuBen;
constexpr const char* kWho = "ShenGeShiLianFuBen";

// ShenGeShiLianMap listens to the same response, so neither handler may count on the other having
// run first.
constexpr EventSubscription<F> kListeners[] = {
    {Opcodes::RESPONSE_ShenGeShiLian, &F::ShowView},
    {GameEventTypeDefine::NormalUpdateNowNode, &F::OnUpdateNowNode},
};

bool Opened(const ShenGeShiLianVo& record, int32_t id) {
  return std::find(record.nowOpenBoxIds.begin(), record.nowOpenBoxIds.end(), id) != record.nowOpenBoxIds.end();
}

// Without a model this gives a default record instead of null, because callers dereference the
// result without a check.
std::shared_ptr<ShenGeShiLianVo> RecordOf(int32_t type) {
  const ShenGeShiLianModel* model = ModelOf(&ModelSet::shenGeShiLianModel);
  return model ? model->GetShenGeShiLianVo(type) : std::make_shared<ShenGeShiLianVo>();
}

void SetShown(Normal3DBaseCell* cell, bool shown) {
  if (cell) cell->gameObject()->SetActive(shown);
}

void Open(NormalMapBlockers& blocker) {
  blocker.Hide();
  blocker.ClearTemp();
}

}  // namespace

// Terrain and cells hang under separate nodes, so InitMap can clear mapTrans without touching the
// cells under cellTrans.
Prefab::Node ShenGeShiLianFuBen::Describe() {
  using namespace Prefab;
  return Node("ShenGeShiLianFuBen").Add(Script<F>()).Children({
      Node("mapTrans").Bind(&F::mapTrans),
      Node("cellTrans").Bind(&F::cellTrans),
  });
}

std::vector<const StaticShenGeShiLianResourceVo*> ShenGeShiLianFuBen::BoxesOf(
    const StaticShenGeShiLianRewardPool* boxes, const StaticShenGeShiLianMapVo& map) {
  VEYRUN_HOTFIX(&ShenGeShiLianFuBen::BoxesOf, boxes, map);
  // The pointers belong to the table; a caller that keeps a row beyond the call takes it through
  // Hold, as InitMap does. A missing table gives an empty list, not an error.
  std::vector<const StaticShenGeShiLianResourceVo*> rows;
  if (!boxes) return rows;
  for (int32_t level : map.levels)
    for (const StaticShenGeShiLianResourceVo* row : boxes->GetStaticDataVoList(map.type, level)) rows.push_back(row);
  return rows;
}

const StaticShenGeShiLianMapVo* ShenGeShiLianFuBen::ChooseMap(const StaticShenGeShiLianMapPool& maps,
                                                             const StaticShenGeShiLianRewardPool* boxes,
                                                             int32_t type, const ShenGeShiLianVo& record) {
  VEYRUN_HOTFIX(&ShenGeShiLianFuBen::ChooseMap, maps, boxes, type, record);
  // With maps for levels 1-5 and 6-10, progress 3 finds the first map for both lookups, while
  // progress 5 finds the second as next and the first as last.
  const StaticShenGeShiLianMapVo* next = maps.GetStaticDataVoByLevel(type, record.progress + 1);
  const StaticShenGeShiLianMapVo* last = maps.GetStaticDataVoByLevel(type, record.progress);
  // The boxes matter just when the two lookups differ, that is when the cleared level ended its
  // map. At progress 5 one unopened box keeps the player on map 1-5; with them all opened the
  // choice falls to map 6-10.
  if (last && last != next) {
    const auto rows = BoxesOf(boxes, *last);
    if (std::any_of(rows.begin(), rows.end(), [&](const auto* row) { return !Opened(record, row->id); }))
      return last;
  }
  // With the final level cleared there is no next map, so the last one stays on show even though
  // its boxes are opened.
  return next ? next : last;
}

void ShenGeShiLianFuBen::Start() {
  VEYRUN_HOTFIX(&ShenGeShiLianFuBen::Start, this);
  SubscribeAll(this, kListeners, true);
  listening_ = true;
}

void ShenGeShiLianFuBen::OnDestroy() {
  VEYRUN_HOTFIX(&ShenGeShiLianFuBen::OnDestroy, this);
  // The flag covers an object destroyed before Start ran, which has no listeners to remove.
  if (listening_) SubscribeAll(this, kListeners, false);
  listening_ = false;
  assetHandles.clear();
}

void ShenGeShiLianFuBen::Init(Normal3DScene* scene, int32_t type_, bool reset) {
  VEYRUN_HOTFIX(&ShenGeShiLianFuBen::Init, this, scene, type_, reset);
  normal3DScene = scene;
  type = type_;
  shenGeShiLianVo = RecordOf(type);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticShenGeShiLianMapPool* maps = tables ? tables->staticShenGeShiLianMapPool.get() : nullptr;
  const StaticShenGeShiLianRewardPool* boxes = tables ? tables->staticShenGeShiLianResourcePool.get() : nullptr;
  // The choice depends on the record just read, so calling Init later with the same type can give
  // a different map.
  const StaticShenGeShiLianMapVo* row = maps ? ChooseMap(*maps, boxes, type, *shenGeShiLianVo) : nullptr;
  if (!row) {
    Debug::LogError(std::string(kWho) + ": trial type " + std::to_string(type) + " has no stage map for progress " +
                    std::to_string(shenGeShiLianVo->progress) + "; nothing is built");
    return;
  }
  // Hold turns the raw table pointer into shared ownership, which the terrain callback relies on
  // when it runs after Init has returned. A row was found, so maps is not null here.
  staticShenGeShiLianMapVo = maps->Hold(row);
  // The scene gets its size, start position and grid before the terrain load starts, since cells
  // and blockers are later created against the scene's astar.
  if (scene)
    scene->InitMap({static_cast<float>(row->realSize.x), static_cast<float>(row->realSize.y)},
                   {row->startPos.x, row->startPos.y}, row->mapData, reset);
  InitMap();
}

void ShenGeShiLianFuBen::InitMap() {
  VEYRUN_HOTFIX(&ShenGeShiLianFuBen::InitMap, this);
  const std::shared_ptr<const StaticShenGeShiLianMapVo> row = staticShenGeShiLianMapVo;
  if (!row) return;
  TrialMapSteps::ClearChildren(mapTrans.Get());
  // The load can finish after this map is gone, so the callbacks hold a Ref and give up when it no
  // longer resolves.
  Engine::Ref<F> self(this);
  TrialMapSteps::LoadUnder(
      *this, assetHandles, kWho, row->MapResourcePath(), mapTrans.Get(), Engine::Vector3::zero(),
      [self, row](Engine::GameObject* terrain) {
        F* map = self.Get();
        if (!map) return;
        map->anim = terrain->GetComponentInChildren<EverydayFuBenBossAnim>(true);
        const StaticDataPool* tables = StaticDataPool::instance;
        const StaticShenGeShiLianPool* levels = tables ? tables->staticShenGeShiLianPool.get() : nullptr;
        const StaticShenGeShiLianRewardPool* boxes = tables ? tables->staticShenGeShiLianResourcePool.get() : nullptr;
        // The lists are refilled from the row's levels in order. CheckBlock depends on that order:
        // it takes the last entry as the boss and the one before it as the level that leads to
        // him.
        map->staticEnemyList.clear();
        map->staticResourceList.clear();
        for (int32_t level : row->levels) {
          const StaticShenGeShiLianVo* l = levels ? levels->GetStaticDataVoByLevel(row->type, level) : nullptr;
          // A missing level row is logged and left out, which shortens the list and so can shift
          // which entry counts as the boss.
          if (l)
            map->staticEnemyList.push_back(levels->Hold(l));
          else
            Debug::LogError(std::string(kWho) + ": no level row of type " + std::to_string(row->type) + " level " +
                            std::to_string(level));
        }
        // BoxesOf returns nothing when boxes is null, so the Hold call is reached just with a
        // valid table.
        for (const StaticShenGeShiLianResourceVo* box : BoxesOf(boxes, *row))
          map->staticResourceList.push_back(boxes->Hold(box));
        map->blockers.clear();
        if (const auto* group = terrain->GetComponentInChildren<NormalMapBlockerGroup>(true)) {
          Normal3DScene* scene = map->normal3DScene.Get();
          // Blockers pair with levels by position: for levels 4, 5, 6 and two blockers, the first
          // gets index 4 and the second 5. An empty slot is skipped but still counts, so the later
          // ones keep their level. A blocker past the end of the levels keeps the index it came
          // with.
          for (size_t i = 0; i < group->blockers.size(); ++i) {
            NormalMapBlockers* blocker = group->blockers[i].Get();
            if (!blocker) continue;
            if (scene) blocker->Create(scene->astar, scene);
            if (i < row->levels.size()) blocker->index = row->levels[i];
            map->blockers.emplace_back(blocker);
          }
        }
        // Set after the lists are complete, because ShowView builds cells from them.
        map->terrainLoaded_ = true;
        map->ShowView();
      });
}

void ShenGeShiLianFuBen::ShowView(const Payload& obj) {
  VEYRUN_HOTFIX(&ShenGeShiLianFuBen::ShowView, this, obj);
  // A response that arrives before the terrain is not lost: the terrain callback calls ShowView
  // itself, and that reads the record afresh.
  if (!terrainLoaded_) return;
  shenGeShiLianVo = RecordOf(type);
  // A cell load may complete inside the Create calls. The flag stops Landed from settling a
  // half-built map for each such cell; the single Settle below covers them together.
  refreshing_ = true;
  CreateEvemy();
  CreateResource();
  refreshing_ = false;
  Settle();
}

// Runs on whatever cells are present, so it may run once with some still loading and again from
// Landed. Without a scene the blockers are still updated, but no cell is registered or tracked.
void ShenGeShiLianFuBen::Settle() {
  VEYRUN_HOTFIX(&ShenGeShiLianFuBen::Settle, this);
  CheckBlock();
  Normal3DScene* scene = normal3DScene.Get();
  if (!scene) return;
  // The scene receives the complete list before the cells are created against it, and guidance
  // comes last because it picks among them.
  scene->InitCell(cells);
  inited = true;
  for (const Engine::Ref<Normal3DBaseCell>& held : cells)
    if (Normal3DBaseCell* cell = held.Get()) cell->Create(scene->astar, scene);
  OnTracking();
}

void ShenGeShiLianFuBen::Landed() {
  // A cell that arrives after its refresh (a loader in the background) settles the map again
  // once the last one is in.
  if (!refreshing_ && loadingEnemies_.empty() && loadingBoxes_.empty()) Settle();
}

// A filed cell sits in cells and in one of the two typed lists, so DropCell is given all three to
// take it out of.
void ShenGeShiLianFuBen::Drop(Normal3DBaseCell* cell) {
  TrialMapSteps::DropCell(cell, normal3DScene.Get(), cells, enemyCells, resourceCells);
}

void ShenGeShiLianFuBen::CreateEvemy() {
  VEYRUN_HOTFIX(&ShenGeShiLianFuBen::CreateEvemy, this);
  const std::shared_ptr<ShenGeShiLianVo> record = shenGeShiLianVo;
  for (const auto& row : staticEnemyList) {
    ShenGeShiLianEnemyCell* cell = GetEnemyCell(row->id);
    // Progress is the highest cleared level: at progress 4 the enemy of level 4 goes, while those
    // of levels 5 and 6 are loaded or kept.
    if (record->progress >= row->level) {
      Drop(cell);
      continue;
    }
    // A second response can come while the cell is still loading and not yet found by
    // GetEnemyCell; the id set prevents a duplicate.
    if (cell || loadingEnemies_.contains(row->id)) continue;
    loadingEnemies_.insert(row->id);
    Engine::Ref<F> self(this);
    TrialMapSteps::LoadCell<ShenGeShiLianEnemyCell>(
        *this, assetHandles, kWho, ShenGeShiLianEnemyCell::kPrefabPath, cellTrans.Get(),
        [self, row](ShenGeShiLianEnemyCell* c) {
          F* map = self.Get();
          if (!map) return;
          // The row's id has to leave the loading set before Landed below, which waits for both
          // sets to be empty.
          TrialMapSteps::Arrived(*c, map->loadingEnemies_, row->id, map->normal3DScene.Get());
          // Uses the map's current record, which a response may have replaced since the load was
          // requested.
          c->Init(row, map->shenGeShiLianVo);
          TrialMapSteps::File(c, map->cells, map->enemyCells);
          map->Landed();
        });
  }
}

void ShenGeShiLianFuBen::CreateResource() {
  VEYRUN_HOTFIX(&ShenGeShiLianFuBen::CreateResource, this);
  const std::shared_ptr<ShenGeShiLianVo> record = shenGeShiLianVo;
  for (const auto& row : staticResourceList) {
    ShenGeShiLianResourceCell* cell = GetResourceCell(row->id);
    // Boxes go by their own id in the record, not by progress, so a box of a cleared level keeps
    // its cell until it is opened.
    if (Opened(*record, row->id)) {
      Drop(cell);
      continue;
    }
    // Same guard against a double load as for enemies, with a set of its own because box and enemy
    // ids come from different tables.
    if (cell || loadingBoxes_.contains(row->id)) continue;
    loadingBoxes_.insert(row->id);
    Engine::Ref<F> self(this);
    TrialMapSteps::LoadCell<ShenGeShiLianResourceCell>(
        *this, assetHandles, kWho, ShenGeShiLianResourceCell::kPrefabPath, cellTrans.Get(),
        [self, row](ShenGeShiLianResourceCell* c) {
          F* map = self.Get();
          if (!map) return;
          TrialMapSteps::Arrived(*c, map->loadingBoxes_, row->id, map->normal3DScene.Get());
          c->Init(row, map->shenGeShiLianVo);
          TrialMapSteps::File(c, map->cells, map->resourceCells);
          map->Landed();
        });
  }
}

// Decides for each blocker whether it stands, opens, or opens with the boss's appearance. For
// levels 4, 5, 6 the boss is level 6, and the blocker with index 5 is the one that brings him in.
void ShenGeShiLianFuBen::CheckBlock() {
  VEYRUN_HOTFIX(&ShenGeShiLianFuBen::CheckBlock, this);
  ShenGeShiLianVo& record = *shenGeShiLianVo;
  const StaticShenGeShiLianVo* preBoss =
      staticEnemyList.size() >= 2 ? staticEnemyList[staticEnemyList.size() - 2].get() : nullptr;
  // Null when the boss is already beaten or his cell is still loading; in the second case Landed
  // brings the map back here once he is in.
  ShenGeShiLianEnemyCell* boss = staticEnemyList.empty() ? nullptr : GetEnemyCell(staticEnemyList.back()->id);
  for (const Engine::Ref<NormalMapBlockers>& held : blockers) {
    NormalMapBlockers* blocker = held.Get();
    if (!blocker) continue;
    // A level without boxes has nothing unopened, so its blocker does not stand on that account.
    const bool unopened = std::any_of(staticResourceList.begin(), staticResourceList.end(), [&](const auto& box) {
      return box->progress == blocker->index && !Opened(record, box->id);
    });
    if (unopened) {
      blocker->Show();
      SetShown(boss, false);
      continue;
    }
    // Ordinary blockers open at once, and so does the boss's own blocker when there is no boss
    // cell to reveal.
    if (!preBoss || blocker->index != preBoss->level || !boss) {
      Open(*blocker);
      continue;
    }
    if (record.blPlayedAnim) {
      Open(*blocker);
      SetShown(boss, true);
      continue;
    }
    blocker->Show();
    SetShown(boss, false);
    // Marked before the animation starts, so another pass over this record takes the branch above
    // and does not start it twice.
    record.blPlayedAnim = true;
    // The animation ends later, when cell or blocker may be gone, so the callback keeps Refs and
    // checks them.
    const Engine::Ref<NormalMapBlockers> heldBlocker(blocker);
    const Engine::Ref<ShenGeShiLianEnemyCell> heldBoss(boss);
    const auto appeared = [heldBlocker, heldBoss] {
      SetShown(heldBoss.Get(), true);
      if (NormalMapBlockers* b = heldBlocker.Get()) Open(*b);
    };
    if (EverydayFuBenBossAnim* a = anim.Get()) {
      a->Create(normal3DScene.Get(), boss->transform(), appeared);
      a->PlayAnim();
    } else {
      // The callback runs directly here; otherwise the blocker would stay shut and the boss hidden
      // with nothing left to reveal him.
      Debug::LogError(std::string(kWho) + ": the terrain has no boss appearance; the boss shows at once");
      appeared();
    }
  }
}

void ShenGeShiLianFuBen::OnTracking(const Payload& obj) {
  VEYRUN_HOTFIX(&ShenGeShiLianFuBen::OnTracking, this, obj);
  // Guidance starts from the nearest box. While that box is locked it leads to the nearest enemy
  // instead, and with no box left the current tracking is not changed.
  ShenGeShiLianResourceCell* box = GetNearestResource(-1);
  Normal3DScene* scene = normal3DScene.Get();
  if (!box || !scene) return;
  if (!box->Unlocked())
    scene->StartTracking(GetNearestEnemy(-1));
  else
    scene->StartTracking(box);
}

void ShenGeShiLianFuBen::CheckAutoCollect() {
  VEYRUN_HOTFIX(&ShenGeShiLianFuBen::CheckAutoCollect, this);
  // AutoCollectNear works on the base cell type, so the typed Refs are converted into a temporary
  // list.
  std::vector<Engine::Ref<Normal3DResourceCell>> boxes(resourceCells.begin(), resourceCells.end());
  TrialMapSteps::AutoCollectNear(boxes, normal3DScene.Get(), autoCollectDis);
}

// Runs on the scene's node update, so boxes are checked against autoCollectDis as the avatar moves
// and not every frame.
void ShenGeShiLianFuBen::OnUpdateNowNode(const Payload& obj) {
  VEYRUN_HOTFIX(&ShenGeShiLianFuBen::OnUpdateNowNode, this, obj);
  CheckAutoCollect();
}

ShenGeShiLianEnemyCell* ShenGeShiLianFuBen::GetEnemyCell(int32_t id) const {
  VEYRUN_HOTFIX(&ShenGeShiLianFuBen::GetEnemyCell, this, id);
  return TrialMapSteps::CellOfRow(enemyCells, &ShenGeShiLianEnemyCell::staticShenGeShiLianVo, id);
}

ShenGeShiLianResourceCell* ShenGeShiLianFuBen::GetResourceCell(int32_t id) const {
  VEYRUN_HOTFIX(&ShenGeShiLianFuBen::GetResourceCell, this, id);
  return TrialMapSteps::CellOfRow(resourceCells, &ShenGeShiLianResourceCell::staticShenGeShiLianResourceVo, id);
}

ShenGeShiLianEnemyCell* ShenGeShiLianFuBen::GetNearestEnemy(int32_t id) const {
  VEYRUN_HOTFIX(&ShenGeShiLianFuBen::GetNearestEnemy, this, id);
  return TrialMapSteps::NearestOfRow(enemyCells, normal3DScene.Get(),
                                     &ShenGeShiLianEnemyCell::staticShenGeShiLianVo, id);
}

ShenGeShiLianResourceCell* ShenGeShiLianFuBen::GetNearestResource(int32_t id) const {
  VEYRUN_HOTFIX(&ShenGeShiLianFuBen::GetNearestResource, this, id);
  return TrialMapSteps::NearestOfRow(resourceCells, normal3DScene.Get(),
                                     &ShenGeShiLianResourceCell::staticShenGeShiLianResourceVo, id);
}

bool ShenGeShiLianFuBen::AllBoxesOpened() const {
  VEYRUN_HOTFIX(&ShenGeShiLianFuBen::AllBoxesOpened, this);
  // With no map chosen the answer is false, which keeps ShenGeShiLianMap from starting a stage
  // change.
  if (!staticShenGeShiLianMapVo) return false;
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticShenGeShiLianRewardPool* boxes = tables ? tables->staticShenGeShiLianResourcePool.get() : nullptr;
  // Reads the model again instead of shenGeShiLianVo: ShenGeShiLianMap asks this while handling a
  // response that ShowView may not have seen yet.
  const std::shared_ptr<ShenGeShiLianVo> record = RecordOf(type);
  const auto rows = BoxesOf(boxes, *staticShenGeShiLianMapVo);
  return std::all_of(rows.begin(), rows.end(), [&](const auto* row) { return Opened(*record, row->id); });
}

}  // namespace Veyrun
