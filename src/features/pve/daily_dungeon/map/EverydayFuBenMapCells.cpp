/*
 * Handles what the player meets on the daily-dungeon maps: hub entrances, enemies, guarded boxes
 * and the blocker. An entrance either sends the map change event, opens the enter panel or
 * explains why the type is closed. Enemies and boxes whose guard still stands both go through
 * StartFight, which leaves the enemy with EverydayFuBenPanel so that the battle result can be
 * matched to it. A box reads the kill list of the shared dungeon record to learn whether its guard
 * is beaten, and is reported to the server by its row id.
 */
#include "features/pve/daily_dungeon/map/EverydayFuBenMapCells.h"

#include <algorithm>
#include <string>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/HotFix.h"
#include "core/GameMain.h"
#include "core/defines/GameDefine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/packets/AdventurePackets.h"
#include "features/pve/daily_dungeon/map/DailyDungeonMapScreens.h"
#include "features/pve/daily_dungeon/map/EverydayFuBenPanel.h"
#include "features/pve/daily_dungeon/map/TrialMapSteps.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/PanelId.h"
#include "models/ModelSet.h"
#include "models/exploration/EverydayFuBenModel.h"
#include "models/role/RoleVo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "tables/StaticDataPool.h"
#include "tables/battle/BattleEnemyTables.h"
#include "tables/exploration/DailyTables.h"
#include "tables/hero/RankTables.h"
#include "ui/battle/formation/BattleStartTool.h"

namespace Veyrun {
namespace {

using Engine::Debug;

constexpr EventSubscription<EverydayFuBenEnterCell> kEnterListeners[] = {
    {Opcodes::RESPONSE_FUBEN_EVERYDAY, &EverydayFuBenEnterCell::OnFuBen},
};

template <class T>
Prefab::Node CellNode(const char* name) {
  Prefab::Node node(name);
  return TrialMapSteps::WithCellParts(node.Add(Prefab::Script<T>()));
}

// Gives the first table row of the type, whose needLevel decides entry. A missing pool, an unknown
// type and an empty list all give null. The pointer refers into the pool's own vector, so callers
// use it at once and do not keep it.
const StaticEverydayFuBenVo* FirstRowOf(int32_t type) {
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticEverydayFuBenPool* pool = tables ? tables->staticEverydayFuBenPool.get() : nullptr;
  const std::vector<StaticEverydayFuBenVo>* rows = pool ? pool->GetStaticDataVoByType(type) : nullptr;
  return rows && !rows->empty() ? &rows->front() : nullptr;
}

int32_t RoleLevel() {
  const RoleVo* role = ModelOf(&ModelSet::roleVo);
  // Without a role the level counts as 0, which fails any positive needLevel.
  return role ? role->level : 0;
}

}  // namespace

namespace DailyDungeonCells {

// Both a click on an enemy and a click on a box with a standing guard end here. The battle row is
// looked up before anything else happens, so an enemy without one leaves the guide, the remembered
// enemy and the panel's flag untouched.
void StartFight(const std::shared_ptr<const StaticEverydayFuBenEnemyVo>& enemy) {
  VEYRUN_HOTFIX(&StartFight, enemy);
  if (!enemy) return;
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticBattleEnemyPool* battles = tables ? tables->staticBattleMeiRiPool.get() : nullptr;
  const StaticBattleEnemyVo* battle = battles ? battles->GetStaticDataVoById(enemy->battleId) : nullptr;
  if (!battle) {
    Debug::LogError("daily dungeon map: enemy " + std::to_string(enemy->id) + " names daily battle " +
                    std::to_string(enemy->battleId) + ", which has no row; no fight");
    return;
  }
  EventCenter::instance().CallEvent(GameEventTypeDefine::GuideContinue, Payload(kGuideStep));
  // The enemy and the panel's flag are set before the battle is started, because BattleOnResult
  // needs both to accept the result.
  EverydayFuBenPanel::nowBattleVo = enemy;
  EverydayFuBenPanel::StartedMapFight();
  std::make_shared<BattleStartTool>()->Init(BattleTypeDefine::EVERYDAY_FUBEN, battles->Hold(battle), nullptr, nullptr,
                                            false);
}

}  // namespace DailyDungeonCells

// ---- Enter cell.

void EverydayFuBenEnterCell::Start() {
  VEYRUN_HOTFIX(&EverydayFuBenEnterCell::Start, this);
  Normal3DBaseCell::Start();
  SubscribeAll(this, kEnterListeners, true);
  listening_ = true;
}

void EverydayFuBenEnterCell::OnDestroy() {
  VEYRUN_HOTFIX(&EverydayFuBenEnterCell::OnDestroy, this);
  Normal3DBaseCell::OnDestroy();
  if (listening_) SubscribeAll(this, kEnterListeners, false);
  listening_ = false;
}

void EverydayFuBenEnterCell::Create(std::shared_ptr<AStarSpace::AStarPath> path, Normal3DScene* scene) {
  VEYRUN_HOTFIX(&EverydayFuBenEnterCell::Create, this, path, scene);
  Normal3DBaseCell::Create(std::move(path), scene);
  // Sets the two objects right away; without this the cell would keep its template look until the
  // next RESPONSE_FUBEN_EVERYDAY.
  OnFuBen();
}

// A dungeon in progress decides alone: with type 1 running, cell 1 gives true and cell 2 false,
// whatever the role's level. With none running the first row's needLevel is an inclusive limit:
// for 30, a role of level 29 is refused and one of level 30 let in. A type without rows gives
// false.
bool EverydayFuBenEnterCell::CanEnter() const {
  VEYRUN_HOTFIX(&EverydayFuBenEnterCell::CanEnter, this);
  const EverydayFuBenModel* model = ModelOf(&ModelSet::everydayFuBenModel);
  if (model && model->nowFuBenVo) return model->nowFuBenVo->type == type;
  const StaticEverydayFuBenVo* first = FirstRowOf(type);
  return first && RoleLevel() >= first->needLevel;
}

void EverydayFuBenEnterCell::OnFuBen(const Payload& obj) {
  VEYRUN_HOTFIX(&EverydayFuBenEnterCell::OnFuBen, this, obj);
  const bool can = CanEnter();
  if (Engine::GameObject* on = objActive.Get()) on->SetActive(can);
  if (Engine::GameObject* off = objInactive.Get()) off->SetActive(!can);
}

// Follows the same order as CanEnter, but acts on each outcome: the running type goes straight to
// its map, another type gets a tip, and with nothing running the level decides between the enter
// panel and a tip naming the rank needed.
void EverydayFuBenEnterCell::ShowClickEvent() {
  VEYRUN_HOTFIX(&EverydayFuBenEnterCell::ShowClickEvent, this);
  Normal3DBaseCell::ShowClickEvent();
  const EverydayFuBenModel* model = ModelOf(&ModelSet::everydayFuBenModel);
  if (model && model->nowFuBenVo) {
    if (model->nowFuBenVo->type == type)
      EventCenter::instance().CallEvent(GameEventTypeDefine::EverydayFubenMapChange, Payload(type));
    else
      TrialMapSteps::Tip(kOtherInProgress);
    return;
  }
  const StaticEverydayFuBenVo* first = FirstRowOf(type);
  if (!first) {
    Debug::LogError("EverydayFuBenEnterCell: dungeon type " + std::to_string(type) + " has no row");
    return;
  }
  if (RoleLevel() >= first->needLevel) {
    // The callback takes a copy of the type, so it does not depend on this cell still existing
    // when the panel is ready.
    const int32_t t = type;
    TrialMapSteps::OpenScreen(PANEL_ID::EverydayFuBenEnterPanel, [t](BasePanel* panel) {
      if (auto* screen = dynamic_cast<IEverydayFuBenEnterPanel*>(panel))
        screen->Create(t);
      else
        Debug::LogError("EverydayFuBenEnterCell: the enter panel takes no dungeon type");
    });
    return;
  }
  // needLevel is the key of a rank row here; the tip shows that row's lLevel and sLevel instead of
  // the raw number.
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticZhuJueWeiJiePool* ranks = tables ? tables->staticZhuJueWeiJiePool.get() : nullptr;
  const StaticZhuJueWeiJieVo* rank = ranks ? ranks->GetStaticDataVo(first->needLevel) : nullptr;
  if (!rank) {
    Debug::LogError("EverydayFuBenEnterCell: no main-character rank row " + std::to_string(first->needLevel));
    return;
  }
  TrialMapSteps::Tip("主角位阶达到" + AITool::GetWeiJie(rank->lLevel) + std::to_string(rank->sLevel) + "阶后开启");
}

// ---- Enemy cell.

Prefab::Node EverydayFuBenEnemyCell::Describe() {
  return CellNode<EverydayFuBenEnemyCell>("EverydayFuBenEnemyCell");
}

void EverydayFuBenEnemyCell::OnDestroy() {
  VEYRUN_HOTFIX(&EverydayFuBenEnemyCell::OnDestroy, this);
  Normal3DBaseCell::OnDestroy();
  // Lets go of the handles that ShowEnemy was given for the model.
  modelHandles.clear();
}

void EverydayFuBenEnemyCell::Init(std::shared_ptr<const StaticEverydayFuBenEnemyVo> row) {
  VEYRUN_HOTFIX(&EverydayFuBenEnemyCell::Init, this, row);
  staticEverydayFuBenEnemyVo = std::move(row);
  ShowView();
}

void EverydayFuBenEnemyCell::ShowView() {
  VEYRUN_HOTFIX(&EverydayFuBenEnemyCell::ShowView, this);
  const StaticEverydayFuBenEnemyVo* row = staticEverydayFuBenEnemyVo.get();
  if (!row) return;
  TrialMapSteps::ShowEnemy(*this, {row->x, row->y, row->realX, row->realY, row->resourcePath}, modelHandles,
                           "EverydayFuBenEnemyCell");
}

void EverydayFuBenEnemyCell::ShowClickEvent() {
  VEYRUN_HOTFIX(&EverydayFuBenEnemyCell::ShowClickEvent, this);
  Normal3DBaseCell::ShowClickEvent();
  // The row may be null if Init was never called; StartFight returns at once in that case.
  DailyDungeonCells::StartFight(staticEverydayFuBenEnemyVo);
}

// ---- Resource cell.

Prefab::Node EverydayFuBenResourceCell::Describe() {
  return CellNode<EverydayFuBenResourceCell>("EverydayFuBenResourceCell");
}

void EverydayFuBenResourceCell::Init(std::shared_ptr<const StaticEverydayFuBenResourceVo> row,
                                     std::shared_ptr<EverydayFuBenVo> record) {
  VEYRUN_HOTFIX(&EverydayFuBenResourceCell::Init, this, row, record);
  staticEverydayFuBenResourceVo = std::move(row);
  everydayFuBenVo = std::move(record);
  // row has been moved from by now, so the values are read through the member. With a null row the
  // base Init is skipped and the box stays unfilled.
  const StaticEverydayFuBenResourceVo* r = staticEverydayFuBenResourceVo.get();
  if (!r) return;
  NormalMapCellResourceData d =
      TrialMapSteps::BoxData({r->x, r->y}, {r->realX, r->realY}, r->resourcePath, r->type, r->reward);
  // The target comes from the row's openPosition, not from the box's own x and y, and is set
  // before the base Init runs.
  targetNode = {r->openPosition.x, r->openPosition.y};
  Normal3DResourceCell::Init(d);
}

// Searches the record's kill list for the guard's id: with kills 3 and 5, a box guarded by 5 is
// free and one guarded by 6 is not. A missing record or row counts as a standing guard.
bool EverydayFuBenResourceCell::GuardBeaten() const {
  const EverydayFuBenVo* record = everydayFuBenVo.get();
  const StaticEverydayFuBenResourceVo* row = staticEverydayFuBenResourceVo.get();
  if (!record || !row) return false;
  return std::find(record->nowKillEnemys.begin(), record->nowKillEnemys.end(), row->qianzhiEnemyId) !=
         record->nowKillEnemys.end();
}

// Gives true only when the guard is beaten. Otherwise the click is turned into the fight with the
// guard, and the result is still false, since starting the fight does not free the box.
bool EverydayFuBenResourceCell::CheckClick() {
  VEYRUN_HOTFIX(&EverydayFuBenResourceCell::CheckClick, this);
  if (GuardBeaten()) return true;
  const StaticEverydayFuBenResourceVo* row = staticEverydayFuBenResourceVo.get();
  if (!row) return false;
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticEverydayFuBenEnemyPool* enemies = tables ? tables->staticEverydayFuBenEnemyPool.get() : nullptr;
  const StaticEverydayFuBenEnemyVo* guard = enemies ? enemies->GetStaticDataVoById(row->qianzhiEnemyId) : nullptr;
  if (!guard) {
    Debug::LogError("前置副本id" + std::to_string(row->qianzhiEnemyId) + "不存在");
    return false;
  }
  DailyDungeonCells::StartFight(enemies->Hold(guard));
  return false;
}

void EverydayFuBenResourceCell::SendPacket() {
  using Sig = void (EverydayFuBenResourceCell::*)();
  // The header also brings in the base class's SendPacket with a using declaration, so the cast
  // picks the overload without arguments.
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&EverydayFuBenResourceCell::SendPacket), "EverydayFuBenResourceCell.SendPacket", this);
  const StaticEverydayFuBenResourceVo* row = staticEverydayFuBenResourceVo.get();
  GameMain* main = GameMain::instance.Get();
  if (!row || !main) {
    Debug::LogError("EverydayFuBenResourceCell: no row or entry object; the box is not reported");
    return;
  }
  EverydayFuBenPacket packet;
  packet.operate = EverydayFuBenPacket::Box;
  packet.id = row->id;
  main->Send(packet);
}

void EverydayFuBenResourceCell::AutoCollect() {
  VEYRUN_HOTFIX(&EverydayFuBenResourceCell::AutoCollect, this);
  // While the guard stands this does nothing; unlike CheckClick, automatic collecting never starts
  // the fight.
  if (GuardBeaten()) Normal3DResourceCell::AutoCollect();
}

void EverydayFuBenResourceCell::ShowView() {
  VEYRUN_HOTFIX(&EverydayFuBenResourceCell::ShowView, this);
  Normal3DResourceCell::ShowView();
  ChangeTaskState(7, 0, -1);
}

// ---- Blocker.

void EverydayFuBenBlocker::ShowClickEvent() {
  VEYRUN_HOTFIX(&EverydayFuBenBlocker::ShowClickEvent, this);
  NormalMapBlockers::ShowClickEvent();
  if (block) {
    TrialMapSteps::Tip(kTip);
    return;
  }
  // Reached once block has been set to false. An empty callback is skipped, as calling an empty
  // std::function throws.
  if (callBack) callBack();
}

// Leaves out the base class's Hide on purpose of the override: a call to it does not change the
// blocker.
void EverydayFuBenBlocker::Hide() { VEYRUN_HOTFIX(&EverydayFuBenBlocker::Hide, this); }

}  // namespace Veyrun
