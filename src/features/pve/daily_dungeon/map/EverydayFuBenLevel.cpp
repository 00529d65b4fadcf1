/*
 * Builds one daily-dungeon level and keeps its cells in step with the server's record. Init picks
 * the table rows, InitMap loads the terrain and the walk map, and only after that does ShowView
 * act. A refresh reads the record afresh, drops the cells of killed enemies and opened boxes,
 * requests the ones now due and ends in Settle, which handles the boss, hands the cells to the
 * scene and starts guidance. Loads may finish later, so their callbacks hold a tracked reference
 * and go through Landed to settle again.
 */
#include "features/pve/daily_dungeon/map/EverydayFuBenLevel.h"

#include <algorithm>
#include <string>

#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "features/pve/daily_dungeon/map/EverydayFuBenBossAnim.h"
#include "features/pve/daily_dungeon/map/EverydayFuBenMapCells.h"
#include "features/pve/daily_dungeon/map/TrialMapSteps.h"
#include "framework/prefab/Prefab.h"
#include "models/ModelSet.h"
#include "models/exploration/EverydayFuBenModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "scenes/walkable/Normal3DScene.h"
#include "scenes/walkable/NormalMapBlockers.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/DailyTables.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using L = EverydayFuBenLevel;
constexpr const char* kWho = "EverydayFuBenLevel";

constexpr EventSubscription<L> kListeners[] = {
    {Opcodes::RESPONSE_FUBEN_EVERYDAY, &L::ShowView},
    {GameEventTypeDefine::NormalUpdateNowNode, &L::OnUpdateNowNode},
};

// Never returns null: without a model or a record for the type it makes a fresh record with the
// type filled in, which is not put into the model. Killed and Opened rely on this when they read
// the record's lists unchecked.
std::shared_ptr<EverydayFuBenVo> RecordOf(int32_t type) {
  const EverydayFuBenModel* model = ModelOf(&ModelSet::everydayFuBenModel);
  std::shared_ptr<EverydayFuBenVo> record = model ? model->GetVo(type) : nullptr;
  if (!record) {
    record = std::make_shared<EverydayFuBenVo>();
    record->type = type;
  }
  return record;
}

// An enemy with prerequisites; "0" alone reads as none.
bool HasPrerequisites(const StaticEverydayFuBenEnemyVo& row) {
  return std::any_of(row.qianzhiEnemyId.begin(), row.qianzhiEnemyId.end(), [](int32_t id) { return id != 0; });
}

void OpenWay(EverydayFuBenBlocker* blocker) {
  if (!blocker) return;
  blocker->gameObject()->SetActive(false);
  blocker->ClearTemp();
}

}  // namespace

Prefab::Node EverydayFuBenLevel::Describe() {
  using namespace Prefab;
  return Node("EverydayFuBenLevel").Add(Script<L>()).Children({
      Node("mapTrans").Bind(&L::mapTrans),
      Node("cellTrans").Bind(&L::cellTrans),
  });
}

void EverydayFuBenLevel::Start() {
  VEYRUN_HOTFIX(&EverydayFuBenLevel::Start, this);
  SubscribeAll(this, kListeners, true);
  listening_ = true;
}

void EverydayFuBenLevel::OnDestroy() {
  VEYRUN_HOTFIX(&EverydayFuBenLevel::OnDestroy, this);
  if (listening_) SubscribeAll(this, kListeners, false);
  listening_ = false;
  assetHandles.clear();
}

bool EverydayFuBenLevel::Killed(int32_t id) const {
  const auto& kills = everydayFuBenVo->nowKillEnemys;
  return std::find(kills.begin(), kills.end(), id) != kills.end();
}

bool EverydayFuBenLevel::Opened(int32_t id) const {
  const auto& opened = everydayFuBenVo->nowOpenBoxIds;
  return std::find(opened.begin(), opened.end(), id) != opened.end();
}

void EverydayFuBenLevel::Init(Normal3DScene* scene, int32_t type_) {
  VEYRUN_HOTFIX(&EverydayFuBenLevel::Init, this, scene, type_);
  normal3DScene = scene;
  type = type_;
  everydayFuBenVo = RecordOf(type);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticEverydayFuBenPool* pool = tables ? tables->staticEverydayFuBenPool.get() : nullptr;
  const std::vector<StaticEverydayFuBenVo>* rows = pool ? pool->GetStaticDataVoByType(type) : nullptr;
  const StaticEverydayFuBenVo* row = nullptr;
  if (rows) {
    const auto find = [rows](int32_t id) -> const StaticEverydayFuBenVo* {
      for (const StaticEverydayFuBenVo& r : *rows)
        if (r.id == id) return &r;
      return nullptr;
    };
    // The record's stage is tried first, then row 1. With nowId 4 and table ids 1 to 3, row 1 is
    // built, and the enemies and boxes below follow row->id, not the record's 4.
    row = find(everydayFuBenVo->nowId);
    if (!row) row = find(1);
  }
  if (!row) {
    Debug::LogError(std::string(kWho) + ": dungeon type " + std::to_string(type) + " has neither stage " +
                    std::to_string(everydayFuBenVo->nowId) + " nor row 1; nothing is built");
    return;
  }
  staticEverydayFuBenVo = pool->Hold(row);
  staticEnemyList.clear();
  staticResourceList.clear();
  const StaticEverydayFuBenEnemyPool* enemies = tables->staticEverydayFuBenEnemyPool.get();
  if (const auto* list = enemies ? enemies->GetStaticDataVoByFuBenId(row->id) : nullptr)
    for (const StaticEverydayFuBenEnemyVo& e : *list) staticEnemyList.push_back(enemies->Hold(&e));
  const StaticEverydayFuBenResourcePool* boxes = tables->staticEverydayFuBenResourcePool.get();
  if (const auto* list = boxes ? boxes->GetStaticDataVoById(row->id) : nullptr)
    for (const StaticEverydayFuBenResourceVo& b : *list) staticResourceList.push_back(boxes->Hold(&b));
  InitMap();
}

// Two waits follow each other: the terrain load, then the scene's walk map. Each callback checks
// self again because the level may be destroyed in between, and row is captured as a shared
// pointer so that the table row outlives the wait.
void EverydayFuBenLevel::InitMap() {
  VEYRUN_HOTFIX(&EverydayFuBenLevel::InitMap, this);
  const std::shared_ptr<const StaticEverydayFuBenVo> row = staticEverydayFuBenVo;
  if (!row) return;
  TrialMapSteps::ClearChildren(mapTrans.Get());
  Engine::Ref<L> self(this);
  TrialMapSteps::LoadUnder(
      *this, assetHandles, kWho, kTerrainRoot + row->mapResource, mapTrans.Get(), Engine::Vector3::zero(),
      [self, row](Engine::GameObject* terrain) {
        L* level = self.Get();
        if (!level) return;
        const auto* group = terrain->GetComponentInChildren<NormalMapBlockerGroup>(true);
        // Only the group's first blocker is looked at; if it is of another type the cast gives
        // null and the level goes on without one.
        level->blocker = group && !group->blockers.empty()
                             ? dynamic_cast<EverydayFuBenBlocker*>(group->blockers.front().Get())
                             : nullptr;
        if (EverydayFuBenBlocker* b = level->blocker.Get())
          b->callBack = [self] {
            if (L* l = self.Get()) l->PlayAnim();
          };
        else
          Debug::LogError(std::string(kWho) + ": the terrain " + row->mapResource + " has no daily blocker");
        level->anim = terrain->GetComponentInChildren<EverydayFuBenBossAnim>(true);
        Normal3DScene* scene = level->normal3DScene.Get();
        if (!scene) return;
        scene->InitMap({static_cast<float>(row->realSize.x), static_cast<float>(row->realSize.y)},
                       {row->startPos.x, row->startPos.y}, row->mapData, true, [self](bool built) {
                         L* l = self.Get();
                         if (!l) return;
                         if (!built) Debug::LogError(std::string(kWho) + ": the level's walk map was not built");
                         // Set after a failed walk map too: the error is logged and the cells are
                         // still created.
                         l->built_ = true;
                         l->ShowView();
                       });
      });
}

void EverydayFuBenLevel::ShowView(const Payload& obj) {
  VEYRUN_HOTFIX(&EverydayFuBenLevel::ShowView, this, obj);
  // Answers that come before the map is ready are skipped without loss, as the map's callback
  // calls ShowView itself and reads the record as it then stands.
  if (!built_) return;
  everydayFuBenVo = RecordOf(type);
  // While this is set, cells that load at once do not settle the level one by one: three immediate
  // loads reach Landed three times, yet Settle runs once, below.
  refreshing_ = true;
  CreateEvemy();
  CreateResource();
  refreshing_ = false;
  Settle();
}

// Can run more than once for one refresh: right after the cells were requested, and again from
// Landed when late ones are in. Every step here therefore has to bear repeating; only the
// blocker's Create is limited to the first pass, by inited.
void EverydayFuBenLevel::Settle() {
  VEYRUN_HOTFIX(&EverydayFuBenLevel::Settle, this);
  CheckAnim();
  Normal3DScene* scene = normal3DScene.Get();
  if (!scene) return;
  scene->InitCell(cells);
  if (!inited) {
    if (EverydayFuBenBlocker* b = blocker.Get()) b->Create(scene->astar, scene);
    inited = true;
  }
  for (const Engine::Ref<Normal3DBaseCell>& held : cells)
    if (Normal3DBaseCell* cell = held.Get()) cell->Create(scene->astar, scene);
  OnTracking();
}

void EverydayFuBenLevel::Landed() {
  // A cell that arrives after its refresh (a loader in the background) settles the level again
  // once the last one is in.
  if (!refreshing_ && loadingEnemies_.empty() && loadingBoxes_.empty()) Settle();
}

// Callers pass on whatever the lookup gave, so cell is null for a killed enemy that has no cell.
void EverydayFuBenLevel::Drop(Normal3DBaseCell* cell) {
  TrialMapSteps::DropCell(cell, normal3DScene.Get(), cells, enemyCells, resourceCells);
}

void EverydayFuBenLevel::CreateEvemy() {
  VEYRUN_HOTFIX(&EverydayFuBenLevel::CreateEvemy, this);
  for (const auto& row : staticEnemyList) {
    EverydayFuBenEnemyCell* cell = GetEnemyCell(row->id);
    if (Killed(row->id)) {
      Drop(cell);
      continue;
    }
    // A 0 counts as met, so {0} is ready at once, while {11, 12} waits until both ids are among
    // the kills. A ready row whose cell exists or is still loading is not requested again.
    const bool ready = std::all_of(row->qianzhiEnemyId.begin(), row->qianzhiEnemyId.end(),
                                   [this](int32_t id) { return id == 0 || Killed(id); });
    if (!ready || cell || loadingEnemies_.contains(row->id)) continue;
    // Entered before the load because the callback may run inside LoadCell, and it hands this same
    // set to Arrived.
    loadingEnemies_.insert(row->id);
    Engine::Ref<L> self(this);
    TrialMapSteps::LoadCell<EverydayFuBenEnemyCell>(
        *this, assetHandles, kWho, EverydayFuBenEnemyCell::kPrefabPath, cellTrans.Get(),
        [self, row](EverydayFuBenEnemyCell* c) {
          L* level = self.Get();
          if (!level) return;
          TrialMapSteps::Arrived(*c, level->loadingEnemies_, row->id, level->normal3DScene.Get());
          c->Init(row);
          TrialMapSteps::File(c, level->cells, level->enemyCells);
          level->Landed();
        });
  }
}

void EverydayFuBenLevel::CreateResource() {
  VEYRUN_HOTFIX(&EverydayFuBenLevel::CreateResource, this);
  bool pickupLeft = false;
  for (const auto& row : staticResourceList) {
    EverydayFuBenResourceCell* cell = GetResourceCell(row->id);
    if (Opened(row->id)) {
      Drop(cell);
      continue;
    }
    // Tested before the skip below, so pickups that already have a cell or are still loading count
    // too. With type-2 rows 5 and 6 and only 5 opened, pickupLeft is true and the boss's
    // appearance is held back.
    if (row->type == 2) pickupLeft = true;
    if (cell || loadingBoxes_.contains(row->id)) continue;
    loadingBoxes_.insert(row->id);
    Engine::Ref<L> self(this);
    TrialMapSteps::LoadCell<EverydayFuBenResourceCell>(
        *this, assetHandles, kWho, EverydayFuBenResourceCell::kPrefabPath, cellTrans.Get(),
        [self, row](EverydayFuBenResourceCell* c) {
          L* level = self.Get();
          if (!level) return;
          TrialMapSteps::Arrived(*c, level->loadingBoxes_, row->id, level->normal3DScene.Get());
          c->Init(row, level->everydayFuBenVo);
          TrialMapSteps::File(c, level->cells, level->resourceCells);
          level->Landed();
        });
  }
  // Has to be set before Settle runs CheckAnim, which reads block to decide whether the appearance
  // may start.
  if (EverydayFuBenBlocker* b = blocker.Get()) b->block = pickupLeft;
}

// Treats the first enemy row with prerequisites as the boss; later rows of that kind are not
// looked at. If the boss is killed, the way opens. If it has no cell yet, the blocker is shown. If
// it has one, the cell is hidden until the appearance ends, and the end action shows it and opens
// the way.
void EverydayFuBenLevel::CheckAnim() {
  VEYRUN_HOTFIX(&EverydayFuBenLevel::CheckAnim, this);
  const auto bossRow = std::find_if(staticEnemyList.begin(), staticEnemyList.end(),
                                    [](const auto& row) { return HasPrerequisites(*row); });
  if (bossRow == staticEnemyList.end()) return;
  EverydayFuBenBlocker* b = blocker.Get();
  const int32_t bossId = (*bossRow)->id;
  if (Killed(bossId)) {
    OpenWay(b);
    return;
  }
  EverydayFuBenEnemyCell* boss = GetEnemyCell(bossId);
  if (!boss) {
    if (b) b->gameObject()->SetActive(true);
    return;
  }
  boss->gameObject()->SetActive(false);
  EverydayFuBenBossAnim* a = anim.Get();
  const Engine::Ref<EverydayFuBenEnemyCell> heldBoss(boss);
  const Engine::Ref<EverydayFuBenBlocker> heldBlocker(b);
  // Works on tracked references, as the cell or the blocker may be gone by the time the timeline
  // ends.
  const auto appeared = [heldBoss, heldBlocker] {
    if (EverydayFuBenEnemyCell* c = heldBoss.Get()) c->gameObject()->SetActive(true);
    OpenWay(heldBlocker.Get());
  };
  // Prepared even while pickups are left, because the blocker's callBack can start the appearance
  // later through PlayAnim and then needs the boss and the end action in place.
  if (a) a->Create(normal3DScene.Get(), boss->transform(), appeared);
  if (b && b->block) return;
  if (a)
    PlayAnim();
  else {
    Debug::LogError(std::string(kWho) + ": the terrain has no boss appearance; the boss shows at once");
    appeared();
  }
}

void EverydayFuBenLevel::PlayAnim() {
  VEYRUN_HOTFIX(&EverydayFuBenLevel::PlayAnim, this);
  if (EverydayFuBenBossAnim* a = anim.Get()) a->PlayAnim();
}

// Guides to the nearest box if its GuardBeaten holds, otherwise to the nearest enemy. The search
// starts from a box, so when none is found no new tracking is started here.
void EverydayFuBenLevel::OnTracking(const Payload& obj) {
  VEYRUN_HOTFIX(&EverydayFuBenLevel::OnTracking, this, obj);
  EverydayFuBenResourceCell* box = GetNearestResource(-1);
  Normal3DScene* scene = normal3DScene.Get();
  if (!box || !scene) return;
  if (box->GuardBeaten())
    scene->StartTracking(box);
  else
    scene->StartTracking(GetNearestEnemy(-1));
}

void EverydayFuBenLevel::CheckAutoCollect() {
  VEYRUN_HOTFIX(&EverydayFuBenLevel::CheckAutoCollect, this);
  // A vector of derived references does not convert to one of base references, so the elements are
  // copied over. The helper works on this copy and leaves the order and length of resourceCells
  // alone.
  std::vector<Engine::Ref<Normal3DResourceCell>> boxes(resourceCells.begin(), resourceCells.end());
  TrialMapSteps::AutoCollectNear(boxes, normal3DScene.Get(), autoCollectDis);
}

void EverydayFuBenLevel::OnUpdateNowNode(const Payload& obj) {
  VEYRUN_HOTFIX(&EverydayFuBenLevel::OnUpdateNowNode, this, obj);
  CheckAutoCollect();
}

// Gives null when no filed cell carries the row. A cell still loading is not filed yet, which is
// why CreateEvemy checks loadingEnemies_ as well before it requests one.
EverydayFuBenEnemyCell* EverydayFuBenLevel::GetEnemyCell(int32_t id) const {
  VEYRUN_HOTFIX(&EverydayFuBenLevel::GetEnemyCell, this, id);
  return TrialMapSteps::CellOfRow(enemyCells, &EverydayFuBenEnemyCell::staticEverydayFuBenEnemyVo, id);
}

EverydayFuBenResourceCell* EverydayFuBenLevel::GetResourceCell(int32_t id) const {
  VEYRUN_HOTFIX(&EverydayFuBenLevel::GetResourceCell, this, id);
  return TrialMapSteps::CellOfRow(resourceCells, &EverydayFuBenResourceCell::staticEverydayFuBenResourceVo, id);
}

EverydayFuBenEnemyCell* EverydayFuBenLevel::GetNearestEnemy(int32_t id) const {
  VEYRUN_HOTFIX(&EverydayFuBenLevel::GetNearestEnemy, this, id);
  return TrialMapSteps::NearestOfRow(enemyCells, normal3DScene.Get(),
                                     &EverydayFuBenEnemyCell::staticEverydayFuBenEnemyVo, id);
}

EverydayFuBenResourceCell* EverydayFuBenLevel::GetNearestResource(int32_t id) const {
  VEYRUN_HOTFIX(&EverydayFuBenLevel::GetNearestResource, this, id);
  return TrialMapSteps::NearestOfRow(resourceCells, normal3DScene.Get(),
                                     &EverydayFuBenResourceCell::staticEverydayFuBenResourceVo, id);
}

}  // namespace Veyrun
