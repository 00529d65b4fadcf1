// The exploration scene's cells from the tables: each kind's list brought in line with the
// current map's rows and the player's progress, the lookups and removals other code uses, and the
// rebuild on a task change.
//
// Beyond the plain rules: dead references in a list count as no cell (a cell destroyed elsewhere
// gets a new one on the next refresh); a missing template or a copy without its cell is logged
// and makes nothing; a pre-battle event naming no event row makes no holder (logged). Track
// names go into the rows themselves, as the timelines read them from there.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/TanSuoShownRules.h"
#include "exploration/world/cells/TanSuo3DAnimCell.h"
#include "exploration/world/cells/TanSuo3DBuildingCell.h"
#include "exploration/world/cells/TanSuo3DChuanSongCell.h"
#include "exploration/world/cells/TanSuo3DEnemyCell.h"
#include "exploration/world/cells/TanSuo3DNPCCell.h"
#include "exploration/world/cells/TanSuo3DResourceCell.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoMapVo.h"
#include "models/exploration/TanSuoModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Journal.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/MapCellTables.h"
#include "tables/exploration/MapTables.h"

namespace Veyrun {

namespace {

constexpr float kNearestCellDelay = 0.1f;

bool Holds(const std::vector<int32_t>& list, int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// What the shown rules read of the player's progress; empty lists without a model or map record.
struct Progress {
  const std::vector<int32_t>& finished;
  const std::vector<int32_t>& killed;
  const std::vector<int32_t>& opened;

  bool Finished(int32_t task) const { return Holds(finished, task); }
  bool Killed(int32_t enemy) const { return Holds(killed, enemy); }
  bool Opened(int32_t box) const { return Holds(opened, box); }
};

Progress ProgressOf(const TanSuo3DScene& scene) {
  static const std::vector<int32_t> kNone;
  const DataPool* pool = DataPool::instance;
  const TanSuoModel* model = pool && pool->models ? pool->models->tanSuoModel.get() : nullptr;
  const TanSuoMapVo* map = scene.nowMapVo.get();
  return {model ? model->finishedTaskIds : kNone, map ? map->killEnemys : kNone, map ? map->openBoxes : kNone};
}

// Each rule reads "when the switch is 1 (or 2), this must hold; otherwise nothing is asked".
bool NpcShown(const StaticTanSuoNPCVo& row, const Progress& p) {
  if (row.show == 1 && !p.Finished(row.showId)) return false;
  if (row.disappear == 1 && std::any_of(row.disappearId.begin(), row.disappearId.end(),
                                        [&](int32_t t) { return p.Finished(t); }))
    return false;
  // The tables pair a show other than 1 with showId 2 to ask for the value 2 in the killed list.
  if (row.show != 1 && row.showId == 2 && !p.Killed(2)) return false;
  return true;
}

bool EnemyShown(const StaticTanSuoEnemyVo& row, const Progress& p) {
  if (p.Killed(row.id)) return false;
  if (row.show == 1 && !p.Finished(row.showId)) return false;
  if (row.disappear == 1 && p.Finished(row.disappearId)) return false;
  return true;
}

bool ResourceShown(const StaticTanSuoResourceVo& row, const Progress& p) {
  return !p.Opened(row.id) && (row.show != 1 || p.Finished(row.showId));
}

bool BuildingShown(const StaticTanSuoBuildingVo& row, const Progress& p) {
  if (row.show == 1 && !p.Finished(row.showId)) return false;
  return row.disappear != 1 || !p.Finished(row.disappearId);
}

bool MapEventShown(const StaticTanSuoMapEventVo& row, const Progress& p) {
  if (row.showId != 0) return p.Finished(row.showId) && !p.Finished(row.disappearId);
  return row.disappearId != 0 && !p.Finished(row.disappearId);
}

constexpr int32_t kNoRow = INT32_MIN;

template <class Cell>
int32_t RowId(const Cell& cell) {
  return cell.staticTanSuoItemVo ? cell.staticTanSuoItemVo->id : kNoRow;
}

int32_t RowId(const TanSuo3DAnimCell& cell) {
  return cell.staticTanSuoMapEventVo ? cell.staticTanSuoMapEventVo->id : kNoRow;
}

template <class Cell>
std::vector<Cell*> CellsOf(const std::vector<Engine::Ref<Cell>>& list, int32_t id) {
  std::vector<Cell*> cells;
  for (const Engine::Ref<Cell>& ref : list)
    if (Cell* cell = ref.Get(); cell && RowId(*cell) == id) cells.push_back(cell);
  return cells;
}

template <class Cell>
void TakeOut(std::vector<Engine::Ref<Cell>>& list, Cell* cell) {
  auto it = std::find_if(list.begin(), list.end(), [cell](const Engine::Ref<Cell>& ref) { return ref.Get() == cell; });
  if (it != list.end()) list.erase(it);
}

// The rows of one kind walked from the last to the first: a row not shown takes its cells away,
// a shown row with a cell keeps it, a shown row without one is kept (and `kept` sees it). Returns
// the kept rows, last row first. Cells destroyed elsewhere leave the list first; the existing
// cells' row ids are looked up sorted, so an unchanged refresh stays linear in the rows.
template <class Row, class Cell, class Shown, class Remove, class Kept>
std::vector<const Row*> RowsWithoutCells(const std::vector<const Row*>& rows, std::vector<Engine::Ref<Cell>>& list,
                                         Shown&& shown, Remove&& remove, Kept&& kept) {
  std::erase_if(list, [](const Engine::Ref<Cell>& ref) { return !ref; });
  std::vector<int32_t> existing;
  existing.reserve(list.size());
  for (const Engine::Ref<Cell>& ref : list) existing.push_back(RowId(*ref.Get()));
  std::sort(existing.begin(), existing.end());
  std::vector<const Row*> fresh;
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    const Row* row = *it;
    if (!row) continue;
    const auto [first, last] = std::equal_range(existing.begin(), existing.end(), row->id);
    if (!shown(*row)) {
      if (first == last) continue;
      existing.erase(first, last);
      for (Cell* cell : CellsOf(list, row->id)) remove(cell);
    } else if (first == last) {
      kept(*row);
      fresh.push_back(row);
    }
  }
  return fresh;
}

constexpr auto kNothingMore = [](const auto&...) {};

// A copy of a cell template under `parent`, at the origin with unit scale; null (logged) without
// a template or when the copy carries no cell of the kind.
template <class Cell>
Cell* Place(const Engine::Ref<Engine::GameObject>& original, Engine::Transform* parent, const char* kind) {
  const Engine::GameObject* from = original.Get();
  if (!from) {
    Engine::Debug::LogError(std::string("TanSuo3DScene: no ") + kind + " template; the cell is not made");
    return nullptr;
  }
  Engine::GameObject* copy = Engine::Instantiate(from, parent, Engine::Vector3::zero());
  if (!copy) return nullptr;
  copy->transform()->SetLocalPosition(Engine::Vector3::zero());
  copy->transform()->SetLocalScale(Engine::Vector3::one());
  Cell* cell = copy->GetComponent<Cell>();
  if (!cell) {
    Engine::Debug::LogError(std::string("TanSuo3DScene: the ") + kind + " template carries no cell; the copy goes");
    Engine::Object::Destroy(copy);
  }
  return cell;
}

// The pool's row behind a row it handed out, writable: the pool owns its rows as plain values.
template <class Pool, class Row>
Row* Writable(Pool* pool, const Row* row) {
  if (!pool || !row || pool->datapool.empty()) return nullptr;
  const Row* first = pool->datapool.data();
  const Row* end = first + pool->datapool.size();
  if (std::less<const Row*>{}(row, first) || !std::less<const Row*>{}(row, end)) return nullptr;
  return &pool->datapool[static_cast<size_t>(row - first)];
}

// Makes a cell of the kind for each row, in the order given: a copy of the template under
// `itemTrans`, `Create` with the map and the row, `Init` with the row, appended to the list;
// `then` sees each new cell. A missing template stops the run after its log line.
template <class Cell, class Pool, class Row, class Then>
void CreateCells(TanSuo3DScene& scene, const Pool& pool, const std::vector<const Row*>& rows,
                 std::vector<Engine::Ref<Cell>>& list, const Engine::Ref<Engine::GameObject>& original, const char* kind,
                 Then&& then) {
  for (const Row* row : rows) {
    Cell* cell = Place<Cell>(original, scene.itemTrans.Get(), kind);
    if (!cell) return;
    const std::shared_ptr<const Row> held = pool.Hold(row);
    cell->Create(scene.astar, scene.staticTanSuoMapVo, held, &scene);
    cell->Init(held);
    list.emplace_back(cell);
    then(*row, cell);
  }
}

// The pool of a kind, when the tables and a current map are there.
template <class Pool>
Pool* PoolOf(std::shared_ptr<Pool> StaticDataPool::*field, const TanSuo3DScene& scene) {
  const StaticDataPool* tables = StaticDataPool::instance;
  return tables && scene.staticTanSuoMapVo ? (tables->*field).get() : nullptr;
}

// One plain kind brought in line: its rows on the current map, the shown rule, the cells of rows
// no longer shown removed, new cells for shown rows without one.
template <class Cell, class Pool, class Row>
void RefreshKind(TanSuo3DScene& scene, std::shared_ptr<Pool> StaticDataPool::*field,
                 std::vector<Engine::Ref<Cell>> TanSuo3DScene::*list, Engine::Ref<Engine::GameObject> TanSuo3DScene::*original,
                 void (TanSuo3DScene::*remove)(Cell*), const char* kind, bool (*shown)(const Row&, const Progress&)) {
  Pool* pool = PoolOf(field, scene);
  if (!pool) return;
  const Progress progress = ProgressOf(scene);
  const auto rows = RowsWithoutCells(
      pool->GetStaticDataVoByMapId(scene.staticTanSuoMapVo->id), scene.*list,
      [&](const Row& row) { return shown(row, progress); }, [&](Cell* cell) { (scene.*remove)(cell); },
      kNothingMore);
  CreateCells(scene, *pool, rows, scene.*list, scene.*original, kind, kNothingMore);
}

// The holder of an enemy's pre-battle event, under animTrans; the enemy row takes the event's
// first track name.
void PlacePreBattleEvent(TanSuo3DScene& scene, const StaticTanSuoEnemyVo& enemy, StaticTanSuoMapEventPool* events,
                         std::vector<Engine::Ref<TanSuo3DAnimCell>>& holders, StaticTanSuoEnemyPool* enemies) {
  const StaticTanSuoMapEventVo* event = events ? events->GetStaticDataVo(enemy.eventIdBeforeBattle) : nullptr;
  if (!event) {
    Engine::Debug::LogWarning("TanSuo3DScene: enemy " + std::to_string(enemy.id) + " names pre-battle event " +
                              std::to_string(enemy.eventIdBeforeBattle) + ", which has no row; it fights without one");
    return;
  }
  TanSuo3DAnimCell* holder = Place<TanSuo3DAnimCell>(scene.animTemplate, scene.animTrans.Get(), "map event");
  if (!holder) return;
  holder->Create(events->Hold(event), &scene);
  holders.emplace_back(holder);
  if (!event->trackNames.empty())
    if (StaticTanSuoEnemyVo* row = Writable(enemies, &enemy)) row->trackName = event->trackNames.front();
}

// The NPCs the event names join its holder in npcList order, each taking its track name from the
// event (unchanged where the event lists none); with copyPosAndVec the holder stands and turns
// as the NPC does.
void BindEventNPCs(TanSuo3DScene& scene, TanSuo3DAnimCell* holder, const StaticTanSuoMapEventVo& event) {
  StaticTanSuoNPCPool* npcs = PoolOf(&StaticDataPool::staticTanSuoNPCPool, scene);
  for (const Engine::Ref<TanSuo3DNPCCell>& ref : scene.npcList) {
    TanSuo3DNPCCell* npc = ref.Get();
    if (!npc || !holder) continue;
    const int32_t id = RowId(*npc);
    const auto at = std::find(event.npcId.begin(), event.npcId.end(), id);
    if (at == event.npcId.end()) continue;
    if (event.copyPosAndVec) {
      holder->transform()->SetPosition(npc->transform()->position());
      if (const Engine::Transform* turn = npc->rotationTransform.Get()) holder->transform()->SetRotation(turn->rotation());
    }
    const auto index = static_cast<size_t>(at - event.npcId.begin());
    if (index < event.trackNames.size())
      if (StaticTanSuoNPCVo* row = Writable(npcs, npcs ? npcs->GetStaticDataVo(id) : nullptr))
        row->trackName = event.trackNames[index];
    holder->AddCell(npc);
  }
}

}  // namespace

bool TanSuoEnemyShown(const StaticTanSuoEnemyVo& row, const std::vector<int32_t>& finishedTaskIds,
                      const TanSuoMapVo* map) {
  static const std::vector<int32_t> kNone;
  return EnemyShown(row, {finishedTaskIds, map ? map->killEnemys : kNone, map ? map->openBoxes : kNone});
}

void TanSuo3DScene::OnResponseMainTask(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnResponseMainTask, this, obj);
  CreateNPCs();
  CreateEnemies();
  CreateResources();
  CreateBuildings();
  CreateAnimations();
  CheckFollow();
  SeekTracking();
  CheckFog();
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(TimeLineCall::Named(this, "TanSuo3DScene.GetNearestCell",
                                               [this](const Payload&) { GetNearestCell(); }),
                           kNearestCellDelay, {}, gameObject());
}

void TanSuo3DScene::CreateNPCs() {
  VEYRUN_HOTFIX(&TanSuo3DScene::CreateNPCs, this);
  RefreshKind(*this, &StaticDataPool::staticTanSuoNPCPool, &TanSuo3DScene::npcList, &TanSuo3DScene::npcTemplate,
              &TanSuo3DScene::RemoveNPC, "NPC", NpcShown);
}

void TanSuo3DScene::CreateEnemies() {
  VEYRUN_HOTFIX(&TanSuo3DScene::CreateEnemies, this);
  StaticTanSuoEnemyPool* pool = PoolOf(&StaticDataPool::staticTanSuoEnemyPool, *this);
  if (!pool) return;
  StaticTanSuoMapEventPool* events = PoolOf(&StaticDataPool::staticTanSuoMapEventPool, *this);
  const Progress progress = ProgressOf(*this);
  // The pre-battle holders of this run; kept out of animList, so a refresh never takes them.
  std::vector<Engine::Ref<TanSuo3DAnimCell>> preBattle;
  const auto rows = RowsWithoutCells(
      pool->GetStaticDataVoByMapId(staticTanSuoMapVo->id), enemyList,
      [&](const StaticTanSuoEnemyVo& row) { return EnemyShown(row, progress); },
      [this](TanSuo3DEnemyCell* cell) { RemoveEnemy(cell); },
      [&](const StaticTanSuoEnemyVo& row) {
        if (row.eventIdBeforeBattle != 0) PlacePreBattleEvent(*this, row, events, preBattle, pool);
      });
  CreateCells(*this, *pool, rows, enemyList, enemyTemplate, "enemy",
              [&](const StaticTanSuoEnemyVo& row, TanSuo3DEnemyCell* cell) {
                for (const Engine::Ref<TanSuo3DAnimCell>& ref : preBattle)
                  if (TanSuo3DAnimCell* holder = ref.Get(); holder && RowId(*holder) == row.eventIdBeforeBattle) {
                    holder->AddCell(cell);
                    break;
                  }
              });
}

void TanSuo3DScene::CreateResources() {
  VEYRUN_HOTFIX(&TanSuo3DScene::CreateResources, this);
  RefreshKind(*this, &StaticDataPool::staticTanSuoResourcePool, &TanSuo3DScene::resourceList,
              &TanSuo3DScene::resourceTemplate, &TanSuo3DScene::RemoveResource, "resource", ResourceShown);
}

void TanSuo3DScene::CreateBuildings() {
  VEYRUN_HOTFIX(&TanSuo3DScene::CreateBuildings, this);
  RefreshKind(*this, &StaticDataPool::staticTanSuoBuildingPool, &TanSuo3DScene::buildingList,
              &TanSuo3DScene::buildingTemplate, &TanSuo3DScene::RemoveBuilding, "building", BuildingShown);
}

// Every row, a new cell: the load runs this once, after the lists were emptied.
void TanSuo3DScene::CreateChuanSong() {
  VEYRUN_HOTFIX(&TanSuo3DScene::CreateChuanSong, this);
  StaticTanSuoChuanSongPool* pool = PoolOf(&StaticDataPool::staticTanSuoChuanSongPool, *this);
  if (!pool) return;
  auto rows = pool->GetStaticDataVoByMapId(staticTanSuoMapVo->id);
  std::reverse(rows.begin(), rows.end());
  CreateCells(*this, *pool, rows, chuansongList, chuansongTemplate, "teleport", kNothingMore);
}

void TanSuo3DScene::CreateAnimations() {
  VEYRUN_HOTFIX(&TanSuo3DScene::CreateAnimations, this);
  StaticTanSuoMapEventPool* pool = PoolOf(&StaticDataPool::staticTanSuoMapEventPool, *this);
  if (!pool) return;
  const Progress progress = ProgressOf(*this);
  auto all = pool->GetStaticDataVoList(staticTanSuoMapVo->id);
  // Rows with showId -1 belong to other players of the timeline (pre-battle events): never touched.
  std::erase_if(all, [](const StaticTanSuoMapEventVo* row) { return !row || row->showId == -1; });
  const auto rows = RowsWithoutCells(
      all, animList, [&](const StaticTanSuoMapEventVo& row) { return MapEventShown(row, progress); },
      [this](TanSuo3DAnimCell* cell) { RemoveAnim(cell); }, kNothingMore);
  for (const StaticTanSuoMapEventVo* row : rows) {
    TanSuo3DAnimCell* holder = Place<TanSuo3DAnimCell>(animTemplate, animTrans.Get(), "map event");
    if (!holder) return;
    holder->Create(pool->Hold(row), this);
    animList.emplace_back(holder);
    BindEventNPCs(*this, holder, *row);
  }
}

std::vector<TanSuo3DNPCCell*> TanSuo3DScene::GetNPCByID(int32_t id) {
  VEYRUN_HOTFIX(&TanSuo3DScene::GetNPCByID, this, id);
  return CellsOf(npcList, id);
}

std::vector<TanSuo3DEnemyCell*> TanSuo3DScene::GetEnemyByID(int32_t id) {
  VEYRUN_HOTFIX(&TanSuo3DScene::GetEnemyByID, this, id);
  return CellsOf(enemyList, id);
}

std::vector<TanSuo3DResourceCell*> TanSuo3DScene::GetResourceByID(int32_t id) {
  VEYRUN_HOTFIX(&TanSuo3DScene::GetResourceByID, this, id);
  return CellsOf(resourceList, id);
}

std::vector<TanSuo3DBuildingCell*> TanSuo3DScene::GetBuildingByID(int32_t id) {
  VEYRUN_HOTFIX(&TanSuo3DScene::GetBuildingByID, this, id);
  return CellsOf(buildingList, id);
}

std::vector<TanSuo3DChuanSongCell*> TanSuo3DScene::GetChuanSongByID(int32_t id) {
  VEYRUN_HOTFIX(&TanSuo3DScene::GetChuanSongByID, this, id);
  return CellsOf(chuansongList, id);
}

std::vector<TanSuo3DAnimCell*> TanSuo3DScene::GetAnimByID(int32_t id) {
  VEYRUN_HOTFIX(&TanSuo3DScene::GetAnimByID, this, id);
  return CellsOf(animList, id);
}

void TanSuo3DScene::RemoveNPC(TanSuo3DNPCCell* cell) {
  VEYRUN_HOTFIX(&TanSuo3DScene::RemoveNPC, this, cell);
  if (!cell) return;
  if (focusCell.Get() == cell)
    if (FrameCenterManager* late = FrameCenterManager::lateInstance)
      late->RemoveListener(gameObject(), FrameAction::Make(this, &TanSuo3DScene::OnFrameFollowCharactor));
  TakeOut(npcList, cell);
  cell->Remove();
}

void TanSuo3DScene::RemoveEnemy(TanSuo3DEnemyCell* cell) {
  VEYRUN_HOTFIX(&TanSuo3DScene::RemoveEnemy, this, cell);
  if (!cell) return;
  TakeOut(enemyList, cell);
  cell->Remove();
}

void TanSuo3DScene::RemoveResource(TanSuo3DResourceCell* cell) {
  VEYRUN_HOTFIX(&TanSuo3DScene::RemoveResource, this, cell);
  if (!cell) return;
  TakeOut(resourceList, cell);
  cell->Remove();
}

void TanSuo3DScene::RemoveBuilding(TanSuo3DBuildingCell* cell) {
  VEYRUN_HOTFIX(&TanSuo3DScene::RemoveBuilding, this, cell);
  if (!cell) return;
  TakeOut(buildingList, cell);
  cell->Remove();
}

void TanSuo3DScene::RemoveAnim(TanSuo3DAnimCell* cell) {
  VEYRUN_HOTFIX(&TanSuo3DScene::RemoveAnim, this, cell);
  if (!cell) return;
  TakeOut(animList, cell);
  Engine::Object::Destroy(cell->gameObject());
}

}  // namespace Veyrun
