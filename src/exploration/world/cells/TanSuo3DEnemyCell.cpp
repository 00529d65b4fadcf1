/*
 * Runs one enemy of the exploration map from its table row: marker, tap, fight or instant kill,
 * timelines after a win or a loss, and removal. Init binds the row, and the handlers do little or
 * nothing until it is there. A tap goes through ShowClickEvent to EnterBattle, which opens the
 * enemy panel or schedules OnMiaoShaDelay; Remove later takes the cell off at once or waits for
 * the win panel to close. After-win and after-fail timelines both go through StartEvent, whose
 * callbacks look the cell up again because it may be gone by then. The flags playingEvent,
 * playingEndEvent, blMiaoSha and clickable and the counter nowDefeatIndex carry the state between
 * these steps.
 */
#include "exploration/world/cells/TanSuo3DEnemyCell.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/NumberParse.h"
#include "base/TextScan.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "core/DropVo.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "core/packets/AdventurePackets.h"
#include "exploration/ui/dialog/TanSuoDialogPanel.h"
#include "exploration/ui/fight/TanSuoEnemyEventPanel.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/events/TanSuo3DCellAnim.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "models/exploration/TanSuoTaskVo.h"
#include "models/hero/HeroModel.h"
#include "platform/assets/AssetTypes.h"
#include "platform/assets/PathRules.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/store/PlayerPrefs.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapCellTables.h"
#include "tables/exploration/MapTables.h"
#include "tables/hero/EquipTables.h"
#include "ui/battle/result/BattleWinPanel.h"
#include "ui/common/rewards/GetRewardPanel.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using E = TanSuo3DEnemyCell;

constexpr const char* kModelPrefix = "Model/TanSuo2/";
constexpr const char* kTimelinePrefix = "PlayableAssets/TanSuo2/";
constexpr int32_t kMarkerState = 8;
// Condition type that OnResponseMainTask looks for; the id of such a condition is compared with
// the row's enemyId.
constexpr int32_t kKillCondition = 2;
// Added to the marker sub-type when a task is linked. With three kinds the plain sub-types are 0
// to 2 and the task ones 3 to 5, so a fourth kind would need a larger shift.
constexpr int32_t kTaskMarkerShift = 3;
constexpr int32_t kCollectFlyEnemy = 2;
// Value of the row's `disappear` for which Remove takes the cell off the map at once.
constexpr int32_t kDisappearOnTask = 1;
// Value of `disappear` for which the cell goes at once only after an instant kill; otherwise it
// waits for the win panel to close.
constexpr int32_t kDisappearOnKill = 2;

// The marker sub-types of the kinds "1", "2" and "3" (normal, elite, lord).
constexpr std::string_view kKinds[] = {"1", "2", "3"};

const StaticDataPool* StaticTables() { return StaticDataPool::instance; }

// Null while there is no current model set, so callers must check the result.
TanSuoModel* Model() {
  ModelSet* models = ModelSet::Current();
  return models ? models->tanSuoModel.get() : nullptr;
}

// Listeners are built afresh for each add and each remove, so taking one off relies on two
// callbacks with the same cell and method counting as equal.
CallBackFunctionWithObject Listener(E* cell, void (E::*method)(const Payload&)) {
  return CallBackFunctionWithObject::Make(cell, method);
}
// The listeners of the two overloaded handlers.
CallBackFunctionWithObject DefeatListener(E* cell) {
  // The cast selects the payload overload; the bare name is ambiguous with the overload that takes
  // an index.
  return Listener(cell, static_cast<void (E::*)(const Payload&)>(&E::PlayDefeatEvent));
}
CallBackFunctionWithObject CloseListener(E* cell) {
  // Selects the payload overload here too, since the other one takes no argument.
  return Listener(cell, static_cast<void (E::*)(const Payload&)>(&E::OnEventIdAfterWinBattle));
}

// The defeat payload's row: the enemy panel raises the row it showed.
const StaticTanSuoEnemyVo* PayloadRow(const Payload& obj) {
  // The row may arrive as a shared or a raw pointer. Any other payload yields null, which
  // PlayDefeatEvent turns away because it never matches a bound row.
  if (const auto* held = obj.As<std::shared_ptr<const StaticTanSuoEnemyVo>>()) return held->get();
  if (const auto* raw = obj.As<const StaticTanSuoEnemyVo*>()) return *raw;
  return nullptr;
}

bool IsWinPanel(const Payload& obj) {
  const auto* ref = obj.As<Engine::Ref<BasePanel>>();
  const BasePanel* panel = ref ? ref->Get() : nullptr;
  // Compares the exact dynamic type, so a panel class derived from BattleWinPanel would not count
  // as the win panel.
  return panel && typeid(*panel) == typeid(BattleWinPanel);
}

// The enemy pool's own row behind `row`, writable, or null when the row is not the pool's.
StaticTanSuoEnemyVo* PoolRow(const StaticTanSuoEnemyVo* row) {
  const StaticDataPool* tables = StaticTables();
  StaticTanSuoEnemyPool* pool = tables ? tables->staticTanSuoEnemyPool.get() : nullptr;
  // An empty pool is turned away first, so there is a real address range to test the row against.
  if (!pool || !row || pool->datapool.empty()) return nullptr;
  const StaticTanSuoEnemyVo* first = pool->datapool.data();
  const StaticTanSuoEnemyVo* end = first + pool->datapool.size();
  // std::less gives a total order even for pointers into different arrays, where the built-in
  // comparison gives no guaranteed result. The row may well lie outside the pool.
  if (std::less<const StaticTanSuoEnemyVo*>{}(row, first) || !std::less<const StaticTanSuoEnemyVo*>{}(row, end))
    return nullptr;
  // The offset from the first row is the index: a row two elements after the first yields index 2
  // and thus the pool's writable copy, without casting away const.
  return &pool->datapool[static_cast<size_t>(row - first)];
}

std::string IdText(const StaticTanSuoEnemyVo* row) { return row ? std::to_string(row->id) : std::string("?"); }

}  // namespace

// ---- Creation and destruction.

void TanSuo3DEnemyCell::Awake() {
  VEYRUN_HOTFIX(&TanSuo3DEnemyCell::Awake, this);
  TanSuo3DBaseCell::Awake();
}

void TanSuo3DEnemyCell::Start() {
  VEYRUN_HOTFIX(&TanSuo3DEnemyCell::Start, this);
  EventCenter& bus = EventCenter::instance();
  const CallBackFunctionWithObject onTask = Listener(this, &E::OnResponseMainTask);
  // Removing first keeps the handler registered once even if it was already on the bus.
  bus.RemoveListener(Opcodes::RESPONSE_MAINTASK, onTask);
  bus.AddListener(Opcodes::RESPONSE_MAINTASK, onTask);
  TanSuo3DBaseCell::Start();
}

void TanSuo3DEnemyCell::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuo3DEnemyCell::OnDestroy, this);
  EventCenter& bus = EventCenter::instance();
  // All three listeners are removed without asking which are present: the defeat one is added only
  // for rows with after-fail events, the close one only while Remove waits for the win panel.
  bus.RemoveListener(Opcodes::RESPONSE_MAINTASK, Listener(this, &E::OnResponseMainTask));
  bus.RemoveListener(GameEventTypeDefine::TanSuoPlayDefeatAnim, DefeatListener(this));
  bus.RemoveListener(GameEventTypeDefine::PnClose, CloseListener(this));
  // Drops a pending OnMiaoShaDelay, which was scheduled with this game object as its owner and
  // would otherwise call into a destroyed cell.
  if (TimeLine* timeline = TimeLine::GetInstance()) timeline->RemoveTimeEventByGameobject(gameObject());
  TanSuo3DBaseCell::OnDestroy();
}

void TanSuo3DEnemyCell::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&TanSuo3DEnemyCell::BtnClick, this, btn);
  TanSuo3DBaseCell::BtnClick(btn);
}

void TanSuo3DEnemyCell::Create(std::shared_ptr<AStarSpace::AStarPath> aStarPath_,
                               std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo_,
                               std::shared_ptr<const StaticTanSuoItemVo> staticTanSuoItemVo_,
                               TanSuo3DScene* tansuoMap_) {
  VEYRUN_HOTFIX(&TanSuo3DEnemyCell::Create, this, aStarPath_, staticTanSuoMapVo_, staticTanSuoItemVo_, tansuoMap_);
  TanSuo3DBaseCell::Create(std::move(aStarPath_), std::move(staticTanSuoMapVo_), std::move(staticTanSuoItemVo_),
                           tansuoMap_);
  // Reads the member, not the parameter with the trailing underscore, which has already been moved
  // from.
  if (const StaticTanSuoItemVo* row = staticTanSuoItemVo.get()) lastNode = AStarSpace::Node(row->x, row->y);
}

void TanSuo3DEnemyCell::Init(std::shared_ptr<const StaticTanSuoEnemyVo> staticTanSuoEnemyVo_) {
  VEYRUN_HOTFIX(&TanSuo3DEnemyCell::Init, this, staticTanSuoEnemyVo_);
  staticTanSuoEnemyVo = std::move(staticTanSuoEnemyVo_);
  const StaticTanSuoEnemyVo* row = staticTanSuoEnemyVo.get();
  // Without a row nothing below can be set up, so the cell stays without model path, marker and
  // defeat listener.
  if (!row) {
    Debug::LogError("TanSuo3DEnemyCell: " + gameObject()->name() + " was given no enemy row");
    return;
  }
  TakeModelEdge(row->modelEdge);
  const StaticDataPool* tables = StaticTables();
  const StaticTanSuoArtResourcePool* art = tables ? tables->staticTanSuoArtResourcePool.get() : nullptr;
  resourceVo = art ? art->GetStaticDataVo(row->resourceId) : nullptr;
  if (resourceVo)
    modelPath = kModelPrefix + resourceVo->mapResource;
  else
    Debug::LogError("TanSuo3DEnemyCell: enemy " + std::to_string(row->id) + " names art resource " +
                    std::to_string(row->resourceId) + ", which has no row; it shows no model");
  // The handler ignores its payload, so an empty one is enough to set the task link and marker now
  // instead of at the next task answer.
  OnResponseMainTask(Payload());
  startRotate = static_cast<float>(row->rotation);
  if (CheckInScreen()) Show(false);
  // Restores the losses counted earlier on this device, so the limit in maxFailNum holds across
  // sessions.
  nowDefeatIndex = ReadDefeatIndex();
  // The counter is advanced only in this listener's handler, so an enemy with an empty after-fail
  // list does not count its losses.
  if (!row->eventIdAfterFailBattle.empty())
    EventCenter::instance().AddListener(GameEventTypeDefine::TanSuoPlayDefeatAnim, DefeatListener(this));
}

// ---- Base operations passed on unchanged.

void TanSuo3DEnemyCell::AddMapData() {
  VEYRUN_HOTFIX(&TanSuo3DEnemyCell::AddMapData, this);
  TanSuo3DBaseCell::AddMapData();
}

void TanSuo3DEnemyCell::RemoveMapData() {
  VEYRUN_HOTFIX(&TanSuo3DEnemyCell::RemoveMapData, this);
  TanSuo3DBaseCell::RemoveMapData();
}

bool TanSuo3DEnemyCell::CheckInScreen() {
  VEYRUN_HOTFIX(&TanSuo3DEnemyCell::CheckInScreen, this);
  return TanSuo3DBaseCell::CheckInScreen();
}

void TanSuo3DEnemyCell::Show(bool forceShow_) {
  VEYRUN_HOTFIX(&TanSuo3DEnemyCell::Show, this, forceShow_);
  TanSuo3DBaseCell::Show(forceShow_);
}

void TanSuo3DEnemyCell::Hide() {
  VEYRUN_HOTFIX(&TanSuo3DEnemyCell::Hide, this);
  TanSuo3DBaseCell::Hide();
}

AStarSpace::Node TanSuo3DEnemyCell::GetNowNode() {
  VEYRUN_HOTFIX(&TanSuo3DEnemyCell::GetNowNode, this);
  return TanSuo3DBaseCell::GetNowNode();
}

void TanSuo3DEnemyCell::StartCheckState(bool clearFog_) {
  VEYRUN_HOTFIX(&TanSuo3DEnemyCell::StartCheckState, this, clearFog_);
  TanSuo3DBaseCell::StartCheckState(clearFog_);
}

void TanSuo3DEnemyCell::StopCheckState() {
  VEYRUN_HOTFIX(&TanSuo3DEnemyCell::StopCheckState, this);
  TanSuo3DBaseCell::StopCheckState();
}

void TanSuo3DEnemyCell::CheckState() {
  VEYRUN_HOTFIX(&TanSuo3DEnemyCell::CheckState, this);
  TanSuo3DBaseCell::CheckState();
}

void TanSuo3DEnemyCell::ChangeState(AStarSpace::Node node) {
  VEYRUN_HOTFIX(&TanSuo3DEnemyCell::ChangeState, this, node);
  TanSuo3DBaseCell::ChangeState(node);
}

void TanSuo3DEnemyCell::CheckTaskState() {
  VEYRUN_HOTFIX(&TanSuo3DEnemyCell::CheckTaskState, this);
  TanSuo3DBaseCell::CheckTaskState();
}

// ---- Task link and marker.

void TanSuo3DEnemyCell::OnResponseMainTask(const Payload& obj) {
  // Links the first task that asks for this enemy's defeat, then derives rank, level and marker
  // from the row's `extra`. It runs once from Init and again on each task answer.
  VEYRUN_HOTFIX(&TanSuo3DEnemyCell::OnResponseMainTask, this, obj);
  const StaticTanSuoEnemyVo* row = staticTanSuoEnemyVo.get();
  if (!row) return;
  const StaticDataPool* tables = StaticTables();
  const StaticTanSuoTaskPool* taskPool = tables ? tables->staticTanSuoTaskPool.get() : nullptr;
  if (TanSuoModel* model = Model()) {
    bool linked = false;
    for (const std::shared_ptr<TanSuoTaskVo>& record : model->tasks) {
      const StaticTanSuoTaskVo* task = record ? record->staticTanSuoTaskVo() : nullptr;
      if (!task) continue;
      for (const StaticTanSuoTaskCondition& condition : task->condition) {
        // The condition names the row's enemyId, not its id, so several rows sharing one enemyId
        // can link to the same task.
        if (condition.type != kKillCondition || condition.id != row->enemyId) continue;
        // The task's row as the pool holds it, so that the link outlives a reload of the list.
        staticTanSuoTaskVo = taskPool ? taskPool->Hold(task) : nullptr;
        tanSuoTaskVo = record;
        linked = true;
        break;
      }
      // The inner break leaves only the condition loop; this one ends the task loop, so the first
      // match in list order wins.
      if (linked) break;
    }
  }
  // Entry 0 is the rank and entry 3 the kind. For example "5#0#0#2" gives rank 5 and sub-type 1,
  // or 4 when a task is linked.
  const std::vector<std::string_view> parts = TextScan::Split(row->extra, '#');
  // A shorter `extra` leaves the rank, the level and the marker as they were.
  if (parts.size() < 4) return;
  if (!NumberParse::Int32(parts[0], enemyJie)) {
    Debug::LogError("TanSuo3DEnemyCell: enemy " + std::to_string(row->id) + " has the rank \"" +
                    std::string(parts[0]) + "\" in its extra, which is not a number; rank 0");
    enemyJie = 0;
  }
  // Entry 3 is read twice, as a number for the level and as text for the kind. A "4" therefore
  // sets level 4 but matches no kind, and the marker is not changed.
  if (!NumberParse::Int32(parts[3], enemyLevel)) enemyLevel = 0;
  const auto kind = std::find(std::begin(kKinds), std::end(kKinds), parts[3]);
  if (kind == std::end(kKinds)) return;
  int32_t subType = static_cast<int32_t>(kind - std::begin(kKinds));
  if (staticTanSuoTaskVo) subType += kTaskMarkerShift;
  // The -1 is only a filler: the override below replaces it with the row's own miaoshaZhanLi.
  ChangeTaskState(kMarkerState, subType, enemyJie, -1);
}

void TanSuo3DEnemyCell::ChangeTaskState(int32_t state, int32_t subType, int32_t level, int32_t miaoshaZhanLi) {
  VEYRUN_HOTFIX(&TanSuo3DEnemyCell::ChangeTaskState, this, state, subType, level, miaoshaZhanLi);
  // The row's value wins over whatever the caller passes; the argument gets through only while no
  // row is bound.
  if (const StaticTanSuoEnemyVo* row = staticTanSuoEnemyVo.get()) miaoshaZhanLi = row->miaoshaZhanLi;
  TanSuo3DBaseCell::ChangeTaskState(state, subType, level, miaoshaZhanLi);
}

// ---- Tap, battle and instant kill.

void TanSuo3DEnemyCell::ShowClickEvent() {
  VEYRUN_HOTFIX(&TanSuo3DEnemyCell::ShowClickEvent, this);
  const StaticTanSuoEnemyVo* row = staticTanSuoEnemyVo.get();
  // EnterBattle clears `clickable` when an instant kill begins, so further taps are ignored from
  // then on.
  if (!clickable || !row) return;
  // With maxFailNum 3 the fight is offered while the counter is 0 to 2; at 3 a tap plays entry 2
  // instead. A maxFailNum of 0 or less means no limit.
  if (row->maxFailNum >= 1 && nowDefeatIndex >= row->maxFailNum) {
    // Beaten too often: the enemy only plays its last after-fail timeline.
    if (!playingEndEvent) PlayDefeatEvent(row->maxFailNum - 1);
    return;
  }
  if (row->talksBeforeBattle.empty()) {
    EnterBattle();
    return;
  }
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoSelfTalkCutDown, Payload());
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    Debug::LogError("TanSuo3DEnemyCell: no panel manager; enemy " + std::to_string(row->id) + " cannot talk");
    return;
  }
  // The panel loads asynchronously and the talk ends later still, so the callback looks the cell
  // up again and starts no battle if it is gone.
  Engine::Ref<TanSuo3DEnemyCell> self(this);
  ui->CreateAsync(
      PANEL_ID::TanSuoDialogPanel,
      [self, talks = row->talksBeforeBattle](Engine::GameObject* go) {
        TanSuoDialogPanel* panel = go ? go->GetComponent<TanSuoDialogPanel>() : nullptr;
        if (!panel) return;
        panel->Create(talks, [self] {
          if (TanSuo3DEnemyCell* cell = self.Get()) cell->EnterBattle();
        });
      },
      false, _3DSceneManager::kLayerOfId);
}

void TanSuo3DEnemyCell::EnterBattle() {
  VEYRUN_HOTFIX(&TanSuo3DEnemyCell::EnterBattle, this);
  const StaticTanSuoEnemyVo* row = staticTanSuoEnemyVo.get();
  if (!row) return;
  DataPool* pool = DataPool::instance;
  const HeroModel* heroes = pool && pool->models ? pool->models->heroModel.get() : nullptr;
  // A threshold of -1 rules the instant kill out. Otherwise reaching it is enough: with 5000 in
  // the row, a total of 5000 kills and 4999 opens the panel. Without a hero model the normal fight
  // is offered.
  const bool miaoSha = row->miaoshaZhanLi != -1 && heroes && heroes->totalZhanLi >= row->miaoshaZhanLi;
  if (!miaoSha) {
    EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoSelfTalkCutDown, Payload());
    UIManager* ui = UIManager::Instance();
    if (!ui) {
      Debug::LogError("TanSuo3DEnemyCell: no panel manager; enemy " + std::to_string(row->id) + " offers no fight");
      return;
    }
    // The callback holds the shared row and not the cell, so the panel can be filled even if the
    // cell is destroyed while it loads.
    ui->CreateAsync(
        PANEL_ID::TanSuoEnemyEventPanel,
        [held = staticTanSuoEnemyVo](Engine::GameObject* go) {
          if (TanSuoEnemyEventPanel* panel = go ? go->GetComponent<TanSuoEnemyEventPanel>() : nullptr)
            panel->Create(held);
        },
        false, _3DSceneManager::kLayerOfId);
    return;
  }
  // Cleared before the delay starts, so a tap while the effect plays cannot start a second kill.
  clickable = false;
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(kMiaoShaSound, 1);
  // The effect is placed under the cell's parent at the cell's local position, so it appears where
  // the enemy stands without being its child.
  LoadEffect(kMiaoShaEffect, transform()->parent(), transform()->localPosition());
  if (TimeLine* timeline = TimeLine::GetInstance())
    timeline->AddTimeEvent(TimeLineCall::Make(this, &E::OnMiaoShaDelay), miaoshaDelay, {}, gameObject());
  else
    Debug::LogError("TanSuo3DEnemyCell: no timeline; the instant kill of enemy " + std::to_string(row->id) +
                    " is not reported");
}

void TanSuo3DEnemyCell::OnMiaoShaDelay(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DEnemyCell::OnMiaoShaDelay, this, obj);
  const StaticTanSuoEnemyVo* row = staticTanSuoEnemyVo.get();
  if (!row) return;
  TanSuoPacket pkt;
  pkt.operate = TanSuoPacket::Battle;
  pkt.id = row->id;
  pkt.bzId = 0;
  // Kept while the connection is down, so that the kill is not lost.
  pkt.offlineSave = true;
  if (GameMain* main = GameMain::instance.Get()) main->Send(pkt);
  // Remove reads this flag to show the rewards itself and to skip waiting for a win panel, which
  // an instant kill does not open.
  blMiaoSha = true;
  if (UIManager* ui = UIManager::Instance()) ui->CreateTipsPanel(kMiaoShaTip);
}

// ---- Removal and the after-win event.

void TanSuo3DEnemyCell::Remove() {
  VEYRUN_HOTFIX(&TanSuo3DEnemyCell::Remove, this);
  const StaticTanSuoEnemyVo* row = staticTanSuoEnemyVo.get();
  // Only an instant kill shows its rewards here.
  if (blMiaoSha && row) {
    std::vector<DropVo> shown;
    // The list is filtered and copied now, because the callback may run after the cell and its row
    // reference are gone.
    for (const DropVo& drop : row->drops)
      if (ShownAfterInstantKill(drop)) shown.push_back(drop);
    if (UIManager* ui = UIManager::Instance()) {
      ui->CreateAsync(
          PANEL_ID::GetRewardPanel,
          [shown = std::move(shown)](Engine::GameObject* go) {
            if (GetRewardPanel* panel = go ? go->GetComponent<GetRewardPanel>() : nullptr) panel->Create(shown, true);
          },
          false, _3DSceneManager::kLayerOfId);
    } else {
      Debug::LogError("TanSuo3DEnemyCell: no panel manager; the rewards of enemy " + std::to_string(row->id) +
                      " are not shown");
    }
  }
  // Without a row this is 0, which matches neither value below, so the cell stays on the map.
  const int32_t disappear = row ? row->disappear : 0;
  if (disappear == kDisappearOnTask || (disappear == kDisappearOnKill && blMiaoSha)) {
    RemoveFromMap();
  } else if (disappear == kDisappearOnKill) {
    EventCenter& bus = EventCenter::instance();
    // Remove may be called more than once while the win panel is open; removing first keeps a
    // single close listener.
    bus.RemoveListener(GameEventTypeDefine::PnClose, CloseListener(this));
    bus.AddListener(GameEventTypeDefine::PnClose, CloseListener(this));
  }
}

void TanSuo3DEnemyCell::RemoveFromMap() {
  VEYRUN_HOTFIX(&TanSuo3DEnemyCell::RemoveFromMap, this);
  // Once only: a second close or a late timeline end finds the cell already going.
  if (gameObject()->IsDestroyPending()) return;
  // The call is qualified on purpose: a plain Remove() would enter this class's override, show the
  // rewards again and come back here without end.
  TanSuo3DBaseCell::Remove();
}

void TanSuo3DEnemyCell::OnEventIdAfterWinBattle(const Payload& obj1) {
  using Sig = void (E::*)(const Payload&);
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&E::OnEventIdAfterWinBattle), "TanSuo3DEnemyCell.OnEventIdAfterWinBattle", this,
                   obj1);
  // The close event is raised for other panels too, so all but the win panel are ignored and the
  // listener stays in place for the right one.
  if (playingEvent || !IsWinPanel(obj1)) return;
  OnEventIdAfterWinBattle();
}

void TanSuo3DEnemyCell::OnEventIdAfterWinBattle() {
  using Sig = void (E::*)();
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&E::OnEventIdAfterWinBattle), "TanSuo3DEnemyCell.OnEventIdAfterWinBattle", this);
  // Checked again because this overload can also be called directly, without passing through the
  // payload one.
  if (playingEvent) return;
  const StaticTanSuoEnemyVo* row = staticTanSuoEnemyVo.get();
  if (!row) return;
  // The win is used up: a later close must not start the event again.
  EventCenter::instance().RemoveListener(GameEventTypeDefine::PnClose, CloseListener(this));
  if (staticTanSuoTaskVo)
    EventCenter::instance().CallEvent(
        GameEventTypeDefine::TanSuoCollectFly,
        Payload::Of(std::vector<Payload>{Payload(kCollectFlyEnemy), Payload(row->enemyId),
                                         Payload::Of(Engine::Vector3::zero()), Payload(true)}));
  // An id of 0 means the row has no after-win timeline, so the enemy goes at once.
  if (row->eventIdAfterWinBattle == 0) {
    RemoveFromMap();
    return;
  }
  // Taps and repeated starts are shut off before StartEvent, which can fail and run `remove`
  // before it returns.
  SetCollidersEnabled(false);
  playingEvent = true;
  Engine::Ref<TanSuo3DEnemyCell> self(this);
  // Used for both the end and the failure of the timeline, so the enemy leaves the map either way
  // and is not left without colliders.
  auto remove = [self] {
    if (TanSuo3DEnemyCell* cell = self.Get()) cell->RemoveFromMap();
  };
  StartEvent(row->eventIdAfterWinBattle, "after-win", nullptr, remove, remove);
}

// ---- Defeat events.

void TanSuo3DEnemyCell::PlayDefeatEvent(const Payload& obj1) {
  using Sig = void (E::*)(const Payload&);
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&E::PlayDefeatEvent), "TanSuo3DEnemyCell.PlayDefeatEvent", this, obj1);
  const StaticTanSuoEnemyVo* row = staticTanSuoEnemyVo.get();
  // Every listening enemy receives this event. The row's address decides whose fight was lost, so
  // the payload must carry the very row this cell holds, not a copy.
  if (!row || PayloadRow(obj1) != row) return;
  const std::vector<int32_t>& events = row->eventIdAfterFailBattle;
  if (events.empty()) return;
  // Past the end the last entry is used: with three entries and a counter of 5 this gives 2. The
  // max comes before the cast because a negative number would turn into a huge size_t.
  const size_t at = std::min(static_cast<size_t>(std::max(nowDefeatIndex, 0)), events.size() - 1);
  // An entry of 0 plays nothing, and as the return comes before the increment, that loss is not
  // counted.
  if (events[at] == 0) return;
  // Plays with the counter as it was before this loss, so the first loss plays entry 0.
  PlayDefeatEvent(nowDefeatIndex);
  // Without a limit the counter stays put, so each loss plays the same entry.
  if (row->maxFailNum <= 0) return;
  ++nowDefeatIndex;
  // Stored with each counted loss, under the key that ReadDefeatIndex reads at the next Init.
  Store::PlayerPrefs::SetInt(DefeatKey(), nowDefeatIndex);
}

void TanSuo3DEnemyCell::PlayDefeatEvent(int32_t index) {
  using Sig = void (E::*)(int32_t);
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&E::PlayDefeatEvent), "TanSuo3DEnemyCell.PlayDefeatEvent", this, index);
  const StaticTanSuoEnemyVo* row = staticTanSuoEnemyVo.get();
  if (!row || row->eventIdAfterFailBattle.empty()) return;
  const std::vector<int32_t>& events = row->eventIdAfterFailBattle;
  const int32_t last = static_cast<int32_t>(events.size()) - 1;
  // The empty list was turned away above, so `last` is at least 0 and the range is valid for
  // std::clamp.
  const int32_t at = std::clamp(index, 0, last);
  if (at != index)
    Debug::LogWarning("TanSuo3DEnemyCell: enemy " + std::to_string(row->id) + " has no after-fail event " +
                      std::to_string(index) + " (" + std::to_string(events.size()) + " listed); it plays entry " +
                      std::to_string(at));
  Engine::Ref<TanSuo3DEnemyCell> self(this);
  // playingEndEvent is set only once the timeline has loaded with its controller, and cleared at
  // its end; ShowClickEvent reads it to avoid starting the timeline over itself. No failure
  // callback is needed, as nothing has been changed before that point.
  StartEvent(
      events[static_cast<size_t>(at)], "after-fail",
      [self] {
        if (TanSuo3DEnemyCell* cell = self.Get()) cell->playingEndEvent = true;
      },
      [self] {
        if (TanSuo3DEnemyCell* cell = self.Get()) cell->playingEndEvent = false;
      },
      nullptr);
}

void TanSuo3DEnemyCell::StartEvent(int32_t eventId, const char* what, std::function<void()> onStarted,
                                   std::function<void()> onEnd, std::function<void()> onFailed) {
  VEYRUN_HOTFIX(&TanSuo3DEnemyCell::StartEvent, this, eventId, what, onStarted, onEnd, onFailed);
  const std::string id = IdText(staticTanSuoEnemyVo.get());
  // Captures onFailed by reference, which holds only while this call runs. The load callback must
  // therefore use its own copy and not this helper.
  auto fail = [&onFailed](const std::string& why) {
    Debug::LogError(why);
    if (onFailed) onFailed();
  };
  const StaticDataPool* tables = StaticTables();
  const StaticTanSuoMapEventPool* pool = tables ? tables->staticTanSuoMapEventPool.get() : nullptr;
  const StaticTanSuoMapEventVo* event = pool ? pool->GetStaticDataVo(eventId) : nullptr;
  if (!event)
    return fail("TanSuo3DEnemyCell: enemy " + id + " names " + what + " event " + std::to_string(eventId) +
                ", which has no row");
  // Row names are manifest keys below the timeline folder, never paths as given.
  if (event->animPath.empty() || !Assets::IsSafeLocation(event->animPath))
    return fail("TanSuo3DEnemyCell: " + std::string(what) + " event " + std::to_string(eventId) + " of enemy " + id +
                " names no usable timeline (\"" + event->animPath + "\")");
  TanSuo3DScene* scene = tansuoMap.Get();
  Engine::Transform* parent = scene ? scene->animTrans.Get() : nullptr;
  YooAssetManager* assets = YooAssetManager::Instance.Get();
  if (!parent || !assets)
    return fail("TanSuo3DEnemyCell: no scene or asset loader; the " + std::string(what) + " event of enemy " + id +
                " does not play");
  const std::string key = kTimelinePrefix + event->animPath;
  Engine::Ref<TanSuo3DEnemyCell> self(this);
  // The scene's animation parent can be destroyed during the load as well, so it is also looked up
  // again on arrival.
  Engine::Ref<Engine::Transform> under(parent);
  // Shares ownership of the event row, so it stays valid until the load has finished and the
  // controller has received it.
  std::shared_ptr<const StaticTanSuoMapEventVo> held = pool->Hold(event);
  assets->LoadAsync(
      key, Assets::AssetKind::Prefab,
      YooAssetManager::OnAssetHandle([self, under, key, held, id, what = std::string(what), onStarted, onEnd,
                                      onFailed](const Assets::Asset* asset, YooAssetManager::HandlePtr handle) {
        TanSuo3DEnemyCell* cell = self.Get();
        const auto* prefab = asset ? asset->As<Assets::PrefabAsset>() : nullptr;
        // With no cell left to keep the handle, it is released here. onFailed is not run, as there
        // is no enemy left to act on.
        if (!cell || !under) {
          if (handle) handle->Release();
          return;
        }
        // From here the cell owns the handle, also when the checks below fail.
        if (handle) cell->assetHandles.push_back(std::move(handle));
        Engine::GameObject* go = prefab ? prefab->Instantiate(under.Get()) : nullptr;
        TanSuo3DCellAnim* anim = go ? go->GetComponent<TanSuo3DCellAnim>() : nullptr;
        if (!anim) {
          Debug::LogError("TanSuo3DEnemyCell: the " + what + " timeline " + key + " of enemy " + id +
                          (go ? " has no controller" : " could not be loaded"));
          // The instance without a controller is destroyed before onFailed runs, since that
          // callback may take the whole cell off the map.
          if (go) Engine::Object::Destroy(go);
          if (onFailed) onFailed();
          return;
        }
        go->transform()->SetLocalPosition(Engine::Vector3::zero());
        go->transform()->SetLocalScale(Engine::Vector3::one());
        if (!held->trackNames.empty()) {
          // The cell holds its row as const, so the write goes through the pool's copy. It is the
          // shared table row, so everyone reading it sees the new track name.
          if (StaticTanSuoEnemyVo* row = PoolRow(cell->staticTanSuoEnemyVo.get()))
            row->trackName = held->trackNames.front();
          else
            Debug::LogWarning("TanSuo3DEnemyCell: enemy " + id + " is not a row of the enemy table; its track name stays");
        }
        anim->AddCell(cell);
        // Runs before Create so that a timeline ending straight away still clears the flag after
        // it was set, and not before.
        if (onStarted) onStarted();
        anim->Create(held, cell->tansuoMap.Get(), onEnd);
      }));
}

// ---- Timelines and colliders.

void TanSuo3DEnemyCell::StartPlayAnim(bool ifLoop) {
  VEYRUN_HOTFIX(&TanSuo3DEnemyCell::StartPlayAnim, this, ifLoop);
  TanSuo3DBaseCell::StartPlayAnim(ifLoop);
  // A looping timeline leaves the colliders alone, so the enemy can still be tapped while it
  // plays.
  if (!ifLoop) SetCollidersEnabled(false);
}

void TanSuo3DEnemyCell::StopPlayAnim(bool ifLoop) {
  VEYRUN_HOTFIX(&TanSuo3DEnemyCell::StopPlayAnim, this, ifLoop);
  TanSuo3DBaseCell::StopPlayAnim(ifLoop);
  // Mirrors StartPlayAnim: both must get the same ifLoop, or the colliders stay off after a
  // one-shot timeline.
  if (!ifLoop) SetCollidersEnabled(true);
}

// ---- The defeat counter.

std::string TanSuo3DEnemyCell::DefeatKey() const {
  VEYRUN_HOTFIX(&TanSuo3DEnemyCell::DefeatKey, this);
  // The row id at the end gives each enemy its own counter. Changing any part of the key cuts off
  // the stored counters, which then read as 0.
  return GameMain::AccountServerKey() + kDefeatKeyPart + IdText(staticTanSuoEnemyVo.get());
}

int32_t TanSuo3DEnemyCell::ReadDefeatIndex() const {
  VEYRUN_HOTFIX(&TanSuo3DEnemyCell::ReadDefeatIndex, this);
  const std::string key = DefeatKey();
  // An absent key is the normal case of an enemy that has not won yet, so it returns 0 without a
  // log line.
  if (!Store::PlayerPrefs::HasKey(key)) return 0;
  const int32_t stored = Store::PlayerPrefs::GetInt(key, 0);
  // Two defaults that both come back mean the key holds something other than an integer.
  if (stored != Store::PlayerPrefs::GetInt(key, 1)) {
    Debug::LogWarning("TanSuo3DEnemyCell: the defeat counter under \"" + key + "\" is no integer; read as 0");
    return 0;
  }
  if (stored < 0) {
    Debug::LogWarning("TanSuo3DEnemyCell: the defeat counter under \"" + key + "\" is " + std::to_string(stored) +
                      "; read as 0");
    return 0;
  }
  return stored;
}

bool TanSuo3DEnemyCell::IsEnemyCell() const {
  VEYRUN_HOTFIX(&TanSuo3DEnemyCell::IsEnemyCell, this);
  return true;
}

const StaticTanSuoEnemyVo* TanSuo3DEnemyCell::MiaoShaEnemyRow() const {
  VEYRUN_HOTFIX(&TanSuo3DEnemyCell::MiaoShaEnemyRow, this);
  // Null until Init has bound a row.
  return staticTanSuoEnemyVo.get();
}

}  // namespace Veyrun
