// The NPC's data and tasks: creation and destruction, the row's model and effect, the binding to
// the player's tasks and the marker state, the finishes the NPC makes itself (distance, trigger,
// one-shot event), the portal lock, and its removal with the hell boss effect and the rewards of
// an instant kill.
//
// Beyond the plain rules: a task's distance (`finishParam`) or a fight task's level (first
// `extra` field) that is not a number gives no distance finish / level 0, logged with the task id;
// a portal target that is not a number counts as a missing map (the lock shows), logged.
#include "exploration/world/cells/TanSuo3DNPCCell.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>
#include <utility>

#include "base/EventCenter.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "base/TextScan.h"
#include "base/TimeLine.h"
#include "core/DataPool.h"
#include "core/DropVo.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TalkLines.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "exploration/world/cells/TanSuoModelInfo.h"
#include "exploration/world/cells/TanSuoTaskColliderCell.h"
#include "exploration/world/cells/WalkerSteps.h"
#include "exploration/world/events/TanSuoDiYuBossDefeatEft.h"
#include "framework/anim/HeroAnimator.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/effects/MatPropChanger.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DSceneManager.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "models/exploration/TanSuoTaskVo.h"
#include "platform/assets/AssetTypes.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapCellTables.h"
#include "tables/exploration/MapTables.h"
#include "tables/hero/EquipTables.h"
#include "ui/battle/formation/scene/ShadowPlane.h"
#include "ui/common/rewards/GetRewardPanel.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using N = TanSuo3DNPCCell;

constexpr const char* kModelPrefix = "Model/TanSuo2/";
constexpr const char* kEffectPrefix = "Effects/3DEft/TanSuoScene/";
constexpr const char* kChuanSongLock = "Effects/3DEft/TanSuoScene/Fx_chuansongFenyin";
constexpr const char* kDiYuBossDefeatEft = "3DScene/TanSuo3DScene/Effect/TanSuoDiYuBossDefeatEft";
constexpr const char* kDiYuBossDefeatSound = "jinengyinxiao/104-zjjn-dtgj";
constexpr const char* kBlockerTag = "blocker";
// For this talk type the row's defaultTalk holds the id of the target map, not a text; see
// CheckChuanSongMen.
constexpr int32_t kPortalTalk = 3;
constexpr int32_t kFightTask = 2;
// The finish types end in different places: 2 when a one-shot animation stops, 4 in the per-frame
// distance check, 5 through the TanSuoTaskColliderCell that GetCollider puts on the colliders.
constexpr int32_t kFinishByEvent = 2;
constexpr int32_t kFinishByDistance = 4;
constexpr int32_t kFinishByTrigger = 5;
// Condition types decide which extra server response makes OnResponseMainTask run again:
// RESPONSE_PACKAGE for 1, RESPONSE_WUJING for 4.
constexpr int32_t kConditionItem = 1;
constexpr int32_t kConditionWuJin = 4;
constexpr int32_t kCollectFlyTask = 3;
// Item sub-types of rewards that fly to the task list; 4 stays out of the instant-kill panel.
constexpr int32_t kFlySubTypeA = 4;
constexpr int32_t kFlySubTypeB = 5;

// Null while there is no current model set, so each caller checks the result before use.
TanSuoModel* Model() {
  ModelSet* models = ModelSet::Current();
  return models ? models->tanSuoModel.get() : nullptr;
}

const StaticDataPool* StaticTables() { return StaticDataPool::instance; }

// Gives shared ownership because the cell keeps the row in members between calls; ItemRow hands
// out a bare pointer, which is used only within one call.
std::shared_ptr<const StaticTanSuoTaskVo> TaskRow(int32_t id) {
  const StaticDataPool* tables = StaticTables();
  const StaticTanSuoTaskPool* pool = tables ? tables->staticTanSuoTaskPool.get() : nullptr;
  return pool ? pool->Hold(pool->GetStaticDataVo(id)) : nullptr;
}

const StaticItemVo* ItemRow(int32_t id) {
  const StaticDataPool* tables = StaticTables();
  const StaticItemPool* pool = tables ? tables->staticItemPool.get() : nullptr;
  return pool ? pool->GetStaticDataVo(id) : nullptr;
}

// Reads the whole text as one number and leaves `out` untouched on failure, so callers set their
// own fallback. " +12 " gives 12, while "12a", "" and a value too large for T give false.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // std::from_chars accepts a leading minus but not a plus, so the plus is cut off here.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Stopping before the end of the text counts as failure; without the second test "12a" would
  // pass as 12.
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  out = value;
  return true;
}

bool Contains(const std::vector<int32_t>& list, int32_t id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

bool HasCondition(const StaticTanSuoTaskVo& row, int32_t type) {
  return std::any_of(row.condition.begin(), row.condition.end(),
                     [type](const StaticTanSuoTaskCondition& c) { return c.type == type; });
}

// The fourth "#" field of a fight task's `extra` (its enemy kind), or empty.
std::string_view EnemyKind(const StaticTanSuoTaskVo& row) {
  // The result points into the row's text, not into this local vector, so it is valid as long as
  // the row is. "30#a#b#3" gives "3"; "30#a#b" gives an empty view.
  const std::vector<std::string_view> fields = TextScan::Split(row.extra, '#');
  return fields.size() > 3 ? fields[3] : std::string_view();
}

// A reward shown by the task list's fly: a bag item of sub-type 4 or 5.
bool FliesToTaskList(const DropVo& drop) {
  // Other item types leave here, so their ids are not looked up in the item table, where they
  // could match an unrelated row.
  if (drop.itemType != ResourceType::DROP_COMMONITEM) return false;
  const StaticItemVo* item = ItemRow(drop.itemId);
  return item && (item->subType == kFlySubTypeA || item->subType == kFlySubTypeB);
}

// Adding and removing the hook both go through this helper, so that the removal names the same
// cell and method as the registration.
FrameAction FinishHook(N* cell) { return FrameAction::Make(cell, &N::OnFrameFinishTask); }

CallBackFunctionWithObject Listener(N* cell, void (N::*method)(const Payload&)) {
  return CallBackFunctionWithObject::Make(cell, method);
}

}  // namespace

// ---- Creation and destruction.

void TanSuo3DNPCCell::Awake() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::Awake, this);
  TanSuo3DBaseCell::Awake();
  EventCenter& bus = EventCenter::instance();
  // These three listeners last as long as the cell. The ones for RESPONSE_PACKAGE and
  // RESPONSE_WUJING come later, from OnResponseMainTask, when the matched task has such a
  // condition.
  bus.AddListener(Opcodes::RESPONSE_MAINTASK, Listener(this, &N::OnResponseMainTask));
  bus.AddListener(GameEventTypeDefine::TanSuoTaskBubbleStart, Listener(this, &N::OnTanSuoTaskBubbleStart));
  bus.AddListener(GameEventTypeDefine::TanSuoClearDefaultTalk, Listener(this, &N::ClearDefaultTalk));
}

void TanSuo3DNPCCell::Start() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::Start, this);
  TanSuo3DBaseCell::Start();
}

void TanSuo3DNPCCell::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::OnDestroy, this);
  EventCenter& bus = EventCenter::instance();
  const CallBackFunctionWithObject onTask = Listener(this, &N::OnResponseMainTask);
  // This listener and the RESPONSE_WUJING one may never have been added. They are removed
  // unconditionally, just as OnResponseMainTask does before it adds them.
  bus.RemoveListener(Opcodes::RESPONSE_PACKAGE, onTask);
  bus.RemoveListener(Opcodes::RESPONSE_MAINTASK, onTask);
  bus.RemoveListener(Opcodes::RESPONSE_WUJING, onTask);
  bus.RemoveListener(GameEventTypeDefine::TanSuoTaskBubbleStart, Listener(this, &N::OnTanSuoTaskBubbleStart));
  bus.RemoveListener(GameEventTypeDefine::TanSuoClearDefaultTalk, Listener(this, &N::ClearDefaultTalk));
  // The frame managers and the timeline are fetched with a null check because they may already be
  // gone at shutdown. Hooks left behind would call into a destroyed cell.
  if (FrameCenterManager* frames = FrameCenterManager::instance) frames->RemoveListener(gameObject(), FinishHook(this));
  if (FrameCenterManager* fixed = FrameCenterManager::fixInstance) {
    fixed->RemoveListener(gameObject(), FrameAction::Make(this, &N::RushDirection));
    fixed->RemoveListener(gameObject(), FrameAction::Make(this, &N::MovePos));
  }
  if (TimeLine* timeline = TimeLine::GetInstance()) timeline->RemoveTimeEventByGameobject(gameObject());
  TanSuo3DBaseCell::OnDestroy();
  DestroyBlockerCopies();
}

void TanSuo3DNPCCell::OnEnable() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::OnEnable, this);
  // The template is enabled once before the scene gives the cell its row.
  if (staticTanSuoItemVo) StartMoveOrigin();
  DestroyBlockerCopies();
}

void TanSuo3DNPCCell::OnDisable() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::OnDisable, this);
  // Copies of the blockers keep the joystick blocked while the NPC is switched off; an NPC on its way out
  // (or a manager going with the scenes) leaves none.
  WalkerSteps::CopyBlockers(transform(), colliders, kBlockerTag, tempCollider);
}

void TanSuo3DNPCCell::Create(std::shared_ptr<AStarSpace::AStarPath> aStarPath_,
                             std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo_,
                             std::shared_ptr<const StaticTanSuoItemVo> staticTanSuoItemVo_, TanSuo3DScene* tansuoMap_) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::Create, this, aStarPath_, staticTanSuoMapVo_, staticTanSuoItemVo_, tansuoMap_);
  TanSuo3DBaseCell::Create(std::move(aStarPath_), std::move(staticTanSuoMapVo_), std::move(staticTanSuoItemVo_),
                           tansuoMap_);
  // From here on the parameters are empty, having been moved into the base call. The names without
  // a trailing underscore are the members, and the item row below is read from there.
  nowSpeed = runSpeed;
  if (staticTanSuoItemVo) lastNode = AStarSpace::Node(staticTanSuoItemVo->originX, staticTanSuoItemVo->originY);
  // Read after the base Create, so that a placement made there is already part of the remembered
  // position.
  lastPosition = transform()->localPosition();
}

// Sets the model edge and path first, then the task state, and only then shows the cell, so that
// Show finds both ready. A null row still reaches OnResponseMainTask, which logs it; nothing is
// shown in that case.
void TanSuo3DNPCCell::Init(std::shared_ptr<const StaticTanSuoNPCVo> staticTanSuoNPCVo_) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::Init, this, staticTanSuoNPCVo_);
  staticTanSuoNPCVo = std::move(staticTanSuoNPCVo_);
  const StaticTanSuoNPCVo* row = staticTanSuoNPCVo.get();
  if (row) {
    TakeModelEdge(row->modelEdge);
    const StaticDataPool* tables = StaticTables();
    const StaticTanSuoArtResourcePool* art = tables ? tables->staticTanSuoArtResourcePool.get() : nullptr;
    const StaticTanSuoArtResourceVo* resource = art ? art->GetStaticDataVo(row->resourceId) : nullptr;
    if (resource) {
      // A mapResource of "NPC/a" gives the path "Model/TanSuo2/NPC/a". Without a resource row
      // modelPath keeps its former value.
      modelPath = kModelPrefix + resource->mapResource;
    } else {
      Debug::LogError("TanSuo3DNPCCell: NPC " + std::to_string(row->id) + " names art resource " +
                      std::to_string(row->resourceId) + ", which has no row; it shows no model");
    }
  }
  OnResponseMainTask();
  if (!row) return;
  // The row's forceShow only lets an off-screen NPC through this test; the flag handed to Show is
  // false either way.
  if (CheckInScreen() || row->forceShow) Show(false);
  // Naming the base class bypasses virtual dispatch, so the base version runs here even if a
  // subclass overrides RemoveMapData.
  if (!row->block) TanSuo3DBaseCell::RemoveMapData();
}

// ---- Display.

void TanSuo3DNPCCell::Show(bool forceShow_) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::Show, this, forceShow_);
  TanSuo3DBaseCell::Show(forceShow_);
}

// Wires a freshly loaded model into the cell. The order matters: the body reference comes first,
// then the model info and colliders, then rotation, talk and movement; activation, marker and
// effect follow last. A null model leaves the cell as it was.
void TanSuo3DNPCCell::OnModelLoaded(Engine::GameObject* model) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::OnModelLoaded, this, model);
  if (!model) return;
  // Must precede CheckChuanSongMen, which hangs the lock on this object and gives up when the
  // reference is empty.
  charactorObj = model;
  CheckChuanSongMen();
  TakeModelInfo(model);
  if (const TanSuoModelInfo* info = modelInfo.Get()) followIndex = info->followIndex;
  GetCollider();
  heroAnimator = model->GetComponentInChildren<HeroAnimator>(true);
  // A cell without an NPC row, such as the avatar, falls back to startRotate.
  const float yaw = staticTanSuoNPCVo ? static_cast<float>(staticTanSuoNPCVo->rotation) : startRotate;
  if (Engine::Transform* turning = rotationTransform.Get())
    turning->SetLocalRotation(Engine::Quaternion::Euler(0, yaw, 0));
  if (MatPropChanger* changer = matPropChanger.Get()) changer->SetObject(model);
  InitIconPosition();
  if (staticTanSuoNPCVo && !staticTanSuoNPCVo->openingBubble.empty()) {
    SplitTalkLines(staticTanSuoNPCVo->openingBubble, defaultTalks, defaultTalkAudios,
                   "NPC " + std::to_string(staticTanSuoNPCVo->id));
    PlayDefaultTalk();
  }
  StartMoveOrigin();
  if (ShadowPlane* shadow = shadowPlane.Get()) shadow->Init();
  // Comes after rotation, animator and shadow have been set up, so they are in place when the
  // model becomes active.
  model->SetActive(true);
  CheckTaskState();
  ShowEft();
}

void TanSuo3DNPCCell::Hide() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::Hide, this);
  // A cell that is walking or following ignores the request and stays visible; the caller gets no
  // sign of it.
  if (moving || ifFollow) return;
  TanSuo3DBaseCell::Hide();
}

void TanSuo3DNPCCell::ShowEft() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::ShowEft, this);
  Engine::Transform* parent = tsEft.Get();
  // A child under the effect node means the effect is already there, so showing the model again
  // does not stack a second one.
  if (!parent || parent->childCount() > 0 || !staticTanSuoNPCVo || staticTanSuoNPCVo->eft.empty()) return;
  LoadEffect(kEffectPrefix + staticTanSuoNPCVo->eft, parent, Engine::Vector3::zero());
}

// Puts the lock effect on a portal NPC until the target map is open. The map counts as open when
// its row exists and the row's taskId is among the finished tasks. For a defaultTalk of "7", map
// row 7 is looked up; if its taskId is 120, the lock is left out once 120 is finished.
void TanSuo3DNPCCell::CheckChuanSongMen() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::CheckChuanSongMen, this);
  const StaticTanSuoNPCVo* row = staticTanSuoNPCVo.get();
  if (!row || row->defaultTalkType != kPortalTalk || objChuanSongLock) return;
  int32_t mapId = 0;
  const StaticTanSuoMapVo* target = nullptr;
  if (ParseNumber(row->defaultTalk, mapId)) {
    const StaticDataPool* tables = StaticTables();
    const StaticTanSuoMapPool* maps = tables ? tables->staticTanSuoMapPool.get() : nullptr;
    target = maps ? maps->GetStaticDataVo(mapId) : nullptr;
  } else {
    Debug::LogError("TanSuo3DNPCCell: portal NPC " + std::to_string(row->id) + " names map \"" + row->defaultTalk +
                    "\", which is not a number; it stays locked");
  }
  const TanSuoModel* model = Model();
  // Both a missing map row and a missing model fail this test, so in doubt the portal shows the
  // lock.
  if (target && model && Contains(model->finishedTaskIds, target->taskId)) return;
  Engine::GameObject* body = charactorObj.Get();
  if (!body) return;
  // The load may complete after the cell has been destroyed, so the callback holds a Ref and
  // checks it rather than using `this`.
  Engine::Ref<TanSuo3DNPCCell> self(this);
  LoadEffect(kChuanSongLock, body->transform(), Engine::Vector3::zero(), [self](Engine::GameObject* lock) {
    if (TanSuo3DNPCCell* cell = self.Get()) cell->objChuanSongLock = lock;
  });
}

Engine::GameObject* TanSuo3DNPCCell::GetCharactorObj() const {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::GetCharactorObj, this);
  return charactorObj.Get();
}

// ---- Tasks.

void TanSuo3DNPCCell::OnResponseMainTask(const Payload& obj) {
  // Rebinds the NPC to the player's tasks and refreshes the marker and the distance hook. The
  // payload is not read: everything comes from the model, which is why Init can call this with no
  // argument and several events can share it.
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::OnResponseMainTask, this, obj);
  const StaticTanSuoNPCVo* row = staticTanSuoNPCVo.get();
  if (!row) {
    Debug::LogError(std::string("NPC不存在：") + gameObject()->name());
    return;
  }
  // Cleared before the search, so that a task that has left the player's list does not stay bound
  // to the NPC.
  staticTanSuoTaskVo.reset();
  infoTanSuoTaskVo.reset();
  tanSuoTaskVo.reset();
  EventCenter& bus = EventCenter::instance();
  const CallBackFunctionWithObject onTask = Listener(this, &N::OnResponseMainTask);
  if (TanSuoModel* model = Model()) {
    for (const std::shared_ptr<TanSuoTaskVo>& record : model->tasks) {
      const StaticTanSuoTaskVo* task = record ? record->staticTanSuoTaskVo() : nullptr;
      // An NPC is involved either as the task's main npcId or as one of npcId2. The first record
      // that matches wins, since the loop breaks after it.
      if (!task || (task->npcId != row->id && !Contains(task->npcId2, row->id))) continue;
      staticTanSuoTaskVo = TaskRow(task->id);
      // A negative id means that the task has no info task for this NPC; 0 and above are looked
      // up.
      if (const int32_t info = task->GetInfoTaskVoId(row->id); info >= 0) infoTanSuoTaskVo = TaskRow(info);
      tanSuoTaskVo = record;
      // The item condition takes precedence: a task with both conditions listens for
      // RESPONSE_PACKAGE only. Removing before adding keeps a single registration, although this
      // method runs on every task response.
      if (HasCondition(*task, kConditionItem)) {
        bus.RemoveListener(Opcodes::RESPONSE_PACKAGE, onTask);
        bus.AddListener(Opcodes::RESPONSE_PACKAGE, onTask);
      } else if (HasCondition(*task, kConditionWuJin)) {
        bus.RemoveListener(Opcodes::RESPONSE_WUJING, onTask);
        bus.AddListener(Opcodes::RESPONSE_WUJING, onTask);
      }
      break;
    }
  }
  // With no matching record the NPC falls back to the first task of its own row. tanSuoTaskVo
  // stays null then, which sends ChangeTaskState into its branch without a record.
  if (!staticTanSuoTaskVo && !row->taskId.empty()) staticTanSuoTaskVo = TaskRow(row->taskId.front());
  // An info task decides the marker ahead of the bound task and is passed without a record, as the
  // player's record belongs to the other task.
  if (infoTanSuoTaskVo)
    ChangeTaskState(infoTanSuoTaskVo, nullptr);
  else if (staticTanSuoTaskVo)
    ChangeTaskState(staticTanSuoTaskVo, tanSuoTaskVo);
  else
    ChangeTaskState(0, 0, -1, -1);
  if (const StaticTanSuoTaskVo* task = staticTanSuoTaskVo.get()) {
    FrameCenterManager* frames = FrameCenterManager::instance;
    // Only the main NPC of a task watches the distance; one listed in npcId2 gets no hook, so the
    // task is not finished from two places.
    bool byDistance = task->finishType == kFinishByDistance && task->npcId == row->id;
    if (byDistance && !ParseNumber(task->finishParam, taskFinishDistance)) {
      Debug::LogError("TanSuo3DNPCCell: task " + std::to_string(task->id) + " finishes by distance \"" +
                      task->finishParam + "\", which is not a number; it gets no distance finish");
      byDistance = false;
    }
    // The else branch also drops a hook left from an earlier task once the NPC is bound to one
    // that finishes in another way.
    if (frames) {
      if (byDistance)
        frames->AddListener(gameObject(), FinishHook(this));
      else
        frames->RemoveListener(gameObject(), FinishHook(this));
    }
  }
  CheckTaskState();
}

void TanSuo3DNPCCell::ChangeTaskState(std::shared_ptr<const StaticTanSuoTaskVo> staticTanSuoTaskVo_,
                                      std::shared_ptr<TanSuoTaskVo> tanSuoTaskVo_) {
  using Sig = void (TanSuo3DNPCCell::*)(std::shared_ptr<const StaticTanSuoTaskVo>, std::shared_ptr<TanSuoTaskVo>);
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&TanSuo3DNPCCell::ChangeTaskState), "TanSuo3DNPCCell.ChangeTaskState", this,
                   staticTanSuoTaskVo_, tanSuoTaskVo_);
  const StaticTanSuoTaskVo* task = staticTanSuoTaskVo_.get();
  if (!task) return;
  const int32_t npcId = staticTanSuoNPCVo ? staticTanSuoNPCVo->id : 0;
  // An icon of 0 or above set by the task for this NPC overrides the state worked out below.
  int32_t state = task->GetStateIcon(npcId);
  if (state < 0) {
    // With a record, the task's progress decides. For type 2, taskState 0 gives 8. With taskState
    // 1 and a first condition of nonzero type, the result is 2, or 3 once the record is finished;
    // without such a condition it is 8 again. For type 1, the same two cases without a condition
    // give 1 and 9.
    if (const TanSuoTaskVo* record = tanSuoTaskVo_.get()) {
      if (task->taskState == 0)
        state = task->type == 1 ? 1 : 8;
      else if (!task->condition.empty() && task->condition.front().type != 0)
        state = record->finish ? 3 : 2;
      else
        state = task->taskState == 2 ? 3 : (task->type == 1 ? 9 : 8);
    } else {
      const TanSuoModel* model = Model();
      // Without a record, a task that is already finished or is in the player's list gives 0, and
      // one the player has not met gives 1.
      bool known = false;
      if (model) {
        known = Contains(model->finishedTaskIds, task->id) ||
                std::any_of(model->tasks.begin(), model->tasks.end(),
                            [task](const std::shared_ptr<TanSuoTaskVo>& vo) { return vo && vo->id == task->id; });
      }
      state = known ? 0 : 1;
    }
  }
  ChangeTaskState(state, 0, -1, -1);
}

void TanSuo3DNPCCell::ChangeTaskState(int32_t state, int32_t subtype, int32_t level, int32_t miaoshaZhanLi) {
  using Sig = void (TanSuo3DNPCCell::*)(int32_t, int32_t, int32_t, int32_t);
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&TanSuo3DNPCCell::ChangeTaskState), "TanSuo3DNPCCell.ChangeTaskState", this,
                   state, subtype, level, miaoshaZhanLi);
  // Placed before the test for 8, so a non-blocking NPC ends with state 0 and skips the fight
  // data.
  if (staticTanSuoNPCVo && !staticTanSuoNPCVo->block) state = 0;
  // State 8 takes its details from the bound task, replacing the level and power passed in. For a
  // fight task with the extra "30#a#b#2" the level becomes 30 and the subtype 4. Kinds "1" and "3"
  // give 3 and 5, and a different kind keeps the caller's subtype.
  if (state == 8 && staticTanSuoTaskVo) {
    const StaticTanSuoTaskVo& task = *staticTanSuoTaskVo;
    miaoshaZhanLi = task.miaoshaZhanLi;
    if (task.type == kFightTask) {
      const std::vector<std::string_view> fields = TextScan::Split(task.extra, '#');
      if (!ParseNumber(fields[0], level)) {
        Debug::LogError("TanSuo3DNPCCell: task " + std::to_string(task.id) + " has the level \"" +
                        std::string(fields[0]) + "\" in its extra, which is not a number; level 0");
        // ParseNumber leaves level alone on failure, so without this line the caller's value,
        // usually -1, would go on to the base.
        level = 0;
      }
      if (fields.size() > 3) {
        if (fields[3] == "1")
          subtype = 3;
        else if (fields[3] == "2")
          subtype = 4;
        else if (fields[3] == "3")
          subtype = 5;
      }
    }
  }
  TanSuo3DBaseCell::ChangeTaskState(state, subtype, level, miaoshaZhanLi);
}

void TanSuo3DNPCCell::CheckTaskState() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::CheckTaskState, this);
  TanSuo3DBaseCell::CheckTaskState();
}

void TanSuo3DNPCCell::FinishTask() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::FinishTask, this);
  // The local copy keeps the row and its drops alive through the calls below, even if one of them
  // leads to OnResponseMainTask, which resets the member.
  const std::shared_ptr<const StaticTanSuoTaskVo> task = staticTanSuoTaskVo;
  if (!task) return;
  if (TanSuoModel* model = Model()) model->FinishTask(task->id, -1, nullptr, nullptr, -1);
  if (task->drops.empty()) return;
  Engine::Vector3 start;
  const TanSuo3DScene* scene = tansuoMap.Get();
  if (const Engine::Camera* camera = scene ? scene->overlayCamera.Get() : nullptr) {
    const Engine::Vector3 screen = camera->WorldToScreenPoint(transform()->position());
    const UIManager* ui = UIManager::Instance();
    // A missing manager or a scale that is not positive counts as 1, which avoids a division by
    // zero.
    const float scale = ui && ui->uiScreenScale > 0 ? ui->uiScreenScale : 1;
    // Moves the origin from the screen corner to its centre and converts to UI units. On a
    // 1920x1080 screen with scale 2, the point (1160, 740) becomes (100, 100).
    start = {(screen.x - Engine::Screen::width() * 0.5f) / scale, (screen.y - Engine::Screen::height() * 0.5f) / scale,
             0};
  }
  for (const DropVo& drop : task->drops) {
    if (!FliesToTaskList(drop)) continue;
    // One event goes out per matching drop, each starting from the same point; other drops of the
    // task raise none here.
    EventCenter::instance().CallEvent(
        GameEventTypeDefine::TanSuoCollectFly,
        Payload::Of(std::vector<Payload>{Payload(kCollectFlyTask), Payload::Of(drop), Payload::Of(start), Payload(false)}));
  }
}

void TanSuo3DNPCCell::OnFrameFinishTask() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::OnFrameFinishTask, this);
  const TanSuo3DScene* scene = tansuoMap.Get();
  TanSuo3DMainCharactorCell* avatar = scene ? scene->mainCharactor.Get() : nullptr;
  // The record must already be marked finished; proximity alone does not complete the task.
  if (!avatar || !tanSuoTaskVo || !tanSuoTaskVo->finish) return;
  const AStarSpace::Node mine = GetNowNode();
  const AStarSpace::Node theirs = avatar->GetNowNode();
  const float dX = static_cast<float>(mine.X - theirs.X);
  const float dY = static_cast<float>(mine.Y - theirs.Y);
  // taskFinishDistance is held against the squared node distance, with no root taken. For 9,
  // offsets of 2 and 2 give 8 and finish the task; offsets of 3 and 1 give 10 and do not. Equality
  // finishes it.
  if (taskFinishDistance < dX * dX + dY * dY) return;
  FinishTask();
  // Without this removal the hook could finish the same task again on the next frame.
  if (FrameCenterManager* frames = FrameCenterManager::instance) frames->RemoveListener(gameObject(), FinishHook(this));
}

void TanSuo3DNPCCell::GetCollider() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::GetCollider, this);
  // The base call has to come first, as the loop below works on the collider list.
  TanSuo3DBaseCell::GetCollider();
  if (staticTanSuoTaskVo && staticTanSuoTaskVo->finishType == kFinishByTrigger) {
    for (const Engine::Ref<Engine::Collider>& ref : colliders) {
      Engine::Collider* collider = ref.Get();
      if (!collider) continue;
      Engine::GameObject* holder = collider->gameObject();
      TanSuoTaskColliderCell* trigger = holder->GetComponent<TanSuoTaskColliderCell>();
      // An existing component is reused, so a second run rebinds the trigger to the current task
      // instead of adding another to the same object.
      if (!trigger) trigger = holder->AddComponent<TanSuoTaskColliderCell>();
      trigger->Init(staticTanSuoTaskVo);
    }
  }
  // A follower's colliders are switched off last, whatever the task set up above.
  if (ifFollow) SetCollidersEnabled(false);
}

void TanSuo3DNPCCell::StartPlayAnim(bool ifLoop) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::StartPlayAnim, this, ifLoop);
  TanSuo3DBaseCell::StartPlayAnim(ifLoop);
  // For a task finished by a one-shot event the colliders stay off while the animation plays, so
  // that it cannot be triggered again midway. StopPlayAnim switches them on again.
  if (!ifLoop && staticTanSuoTaskVo && staticTanSuoTaskVo->finishType == kFinishByEvent) SetCollidersEnabled(false);
  EndRush();
}

void TanSuo3DNPCCell::StopPlayAnim(bool ifLoop) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::StopPlayAnim, this, ifLoop);
  TanSuo3DBaseCell::StopPlayAnim(ifLoop);
  // The finish type is tested once, before FinishTask; the colliders therefore come back even if
  // finishing binds the NPC to another task.
  if (!ifLoop && staticTanSuoTaskVo && staticTanSuoTaskVo->finishType == kFinishByEvent) {
    FinishTask();
    SetCollidersEnabled(true);
  }
}

// ---- Removal.

void TanSuo3DNPCCell::Remove() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::Remove, this);
  ClearDefaultTalk();
  DestroyBlockerCopies();
  // Held locally because the task is still needed after the base Remove, for the instant-kill
  // rewards.
  const std::shared_ptr<const StaticTanSuoTaskVo> task = staticTanSuoTaskVo;
  // The boss effect needs all three: a map with nandu 1, a fight task, and "3" as the fourth field
  // of its extra. It starts before the base Remove because it reads the cell's parent and
  // position.
  if (task && staticTanSuoMapVo && staticTanSuoMapVo->nandu == 1 && task->type == kFightTask &&
      EnemyKind(*task) == "3")
    PlayDiYuBossDefeat(task);
  TanSuo3DBaseCell::Remove();
  // Only an instant kill goes on to the reward panel; other removals end here.
  if (!blMiaoSha || !task) return;
  std::vector<DropVo> shown;
  for (const DropVo& drop : task->drops)
    if (ShownAfterInstantKill(drop)) shown.push_back(drop);
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    Debug::LogError("TanSuo3DNPCCell: no panel manager; the rewards of task " + std::to_string(task->id) +
                    " are not shown");
    return;
  }
  // The list is moved into the callback, which does not touch the cell, so the panel can open
  // after the NPC is gone.
  ui->CreateAsync(PANEL_ID::GetRewardPanel, [shown = std::move(shown)](Engine::GameObject* go) {
    if (GetRewardPanel* panel = go ? go->GetComponent<GetRewardPanel>() : nullptr) panel->Create(shown, true);
  });
}

void TanSuo3DNPCCell::PlayDiYuBossDefeat(std::shared_ptr<const StaticTanSuoTaskVo> task) {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::PlayDiYuBossDefeat, this, task);
  // The sound does not depend on the asset loader, so it is played even when the effect cannot be
  // shown.
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(kDiYuBossDefeatSound, 1);
  YooAssetManager* assets = YooAssetManager::Instance.Get();
  if (!assets) {
    Debug::LogError(std::string("TanSuo3DNPCCell: no asset loader; ") + kDiYuBossDefeatEft + " is not shown");
    return;
  }
  // The effect outlives the NPC and holds its own handle; a template without the effect's
  // component leaves the handle with the scene.
  Engine::Ref<TanSuo3DScene> scene = tansuoMap;
  // Parent and position are taken now, since the NPC may no longer exist when the load completes.
  // The callback captures no pointer to the cell.
  Engine::Ref<Engine::Transform> parent(transform()->parent());
  const Engine::Vector3 at = transform()->localPosition();
  assets->LoadAsync(kDiYuBossDefeatEft, Assets::AssetKind::Prefab,
                    YooAssetManager::OnAssetHandle([scene, parent, at, task](const Assets::Asset* asset,
                                                                             YooAssetManager::HandlePtr handle) {
                      const auto* prefab = asset ? asset->As<Assets::PrefabAsset>() : nullptr;
                      TanSuo3DScene* owner = scene.Get();
                      // The scene or the parent may have gone during the load; only a missing
                      // prefab is logged as an error.
                      if (!prefab || !owner || !parent) {
                        if (!prefab) Debug::LogError(std::string("TanSuo3DNPCCell: ") + kDiYuBossDefeatEft +
                                                     " could not be loaded");
                        // Nothing has been instantiated on this path, so no one else would give
                        // the handle back.
                        if (handle) handle->Release();
                        return;
                      }
                      Engine::GameObject* go = prefab->Instantiate(parent.Get());
                      TanSuoDiYuBossDefeatEft* effect = go ? go->GetComponent<TanSuoDiYuBossDefeatEft>() : nullptr;
                      if (go) {
                        // The local position fits because the effect hangs under the same parent
                        // as the NPC did.
                        go->transform()->SetLocalPosition(at);
                        go->transform()->SetLocalScale(Engine::Vector3::one());
                      }
                      // The handle is passed on exactly once, to the effect or to the scene's
                      // list. Released here, it could free the prefab while its copy is still in
                      // use.
                      if (effect)
                        effect->Create(owner, task, std::move(handle));
                      else
                        owner->assetHandles.push_back(std::move(handle));
                    }));
}

void TanSuo3DNPCCell::DestroyBlockerCopies() {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::DestroyBlockerCopies, this);
  WalkerSteps::DestroyCopies(tempCollider);
}

// The avatar inherits this answer, so a true result does not mean that the cell has an NPC row.
bool TanSuo3DNPCCell::IsNPCCell() const {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::IsNPCCell, this);
  return true;
}

// The pointer is borrowed and null without a bound task. OnResponseMainTask resets the member
// behind it, so callers should not keep it across a task update.
const StaticTanSuoTaskVo* TanSuo3DNPCCell::MiaoShaTaskRow() const {
  VEYRUN_HOTFIX(&TanSuo3DNPCCell::MiaoShaTaskRow, this);
  return staticTanSuoTaskVo.get();
}

}  // namespace Veyrun
