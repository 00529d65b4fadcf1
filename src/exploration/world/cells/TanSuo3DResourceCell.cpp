/*
 * Runs a box or ground resource on the exploration map from its table row through to the collect
 * request and its removal. Init binds the row, then task links, opened state and the first showing
 * follow from it. A tap or an approach leads into an opening, a collection timeline or a flight to
 * the avatar, and these paths end in SendPacket. While an opening or collection runs, the scene is
 * unclickable and collecting_ is set; SendPacket undoes both, or OnDestroy does if the cell goes
 * first. Removal of a box waits for EndOpening as long as ifOpening is set.
 */
#include "exploration/world/cells/TanSuo3DResourceCell.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/DropVo.h"
#include "core/GameMain.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/defines/ResourceType.h"
#include "core/packets/AdventurePackets.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/TanSuo3DEnemyCell.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "exploration/world/cells/TanSuo3DNPCCell.h"
#include "exploration/world/events/BoxOpen3DAnim.h"
#include "exploration/world/events/ItemCollect3DAnim.h"
#include "exploration/world/events/PickUpSteps.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/UIManager.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoMapVo.h"
#include "models/exploration/TanSuoModel.h"
#include "models/exploration/TanSuoTaskVo.h"
#include "platform/assets/AssetTypes.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Tween.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/ExplorationTaskTables.h"
#include "tables/exploration/MapCellTables.h"
#include "tables/exploration/MapTables.h"
#include "tables/hero/EquipTables.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using R = TanSuo3DResourceCell;

// Values of a guard's type, which decides what its id means: an enemy id is looked up in the map's
// killEnemys, a task id in the model's finishedTaskIds. A guard of another type blocks nothing:
// GetBoxEnabled and TapGuard pass over it and AutoCollect counts it as met.
constexpr int32_t kGuardEnemy = 1;
constexpr int32_t kGuardTask = 2;
// Type of a task condition whose id is an item id; it is compared with the itemId of this object's
// drops.
constexpr int32_t kConditionItem = 1;
// A task of this type that is active keeps its boxes shut.
constexpr int32_t kBlockingTaskType = 1;
// A task finished on the client as soon as its object is collected.
constexpr int32_t kFinishOnCollect = 9;
constexpr int32_t kMarkerCollect = 7;
// Bag items of these sub-types are collected on approach.
constexpr int32_t kAutoSubTypeLast = 3;

// Null until a current ModelSet exists, so callers check it. Without a model a task counts as
// neither active nor finished.
TanSuoModel* Model() {
  ModelSet* models = ModelSet::Current();
  return models ? models->tanSuoModel.get() : nullptr;
}

using PickUpSteps::CommonItemSubType;

bool Contains(const std::vector<int32_t>& list, int32_t id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

bool TaskFinished(int32_t id) {
  const TanSuoModel* model = Model();
  return model && Contains(model->finishedTaskIds, id);
}

// With no scene or no current map the enemy counts as alive, so a guard stays in force rather than
// dropping out.
bool EnemyKilled(const TanSuo3DScene* scene, int32_t id) {
  const TanSuoMapVo* map = scene ? scene->nowMapVo.get() : nullptr;
  return map && Contains(map->killEnemys, id);
}

const StaticTanSuoTaskVo* TaskRow(int32_t id) {
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticTanSuoTaskPool* pool = tables ? tables->staticTanSuoTaskPool.get() : nullptr;
  return pool ? pool->GetStaticDataVo(id) : nullptr;
}

// The pool's own row behind a held row, writable: the timelines read track names from there.
StaticTanSuoResourceVo* PoolRow(const StaticTanSuoResourceVo* row) {
  // The row is found by address, not by id: a held pointer that does not point into datapool
  // itself gives null, and PlaceAtCell then leaves the track name alone. The search is linear over
  // the pool.
  StaticDataPool* tables = StaticDataPool::instance;
  StaticTanSuoResourcePool* pool = tables ? tables->staticTanSuoResourcePool.get() : nullptr;
  if (!pool || !row) return nullptr;
  for (StaticTanSuoResourceVo& own : pool->datapool)
    if (&own == row) return &own;
  return nullptr;
}

// The object of a loaded timeline placed at the cell, its row bound to the event's first track.
void PlaceAtCell(Engine::GameObject& go, R& cell, const StaticTanSuoMapEventVo& event) {
  // This replaces the zero local position LoadTimeline gave the object, so the animation plays
  // where the cell stands and not at the parent's origin.
  go.transform()->SetPosition(cell.transform()->position());
  if (event.trackNames.empty()) return;
  // The write lands in the shared pool row, so every cell holding that row sees the new track
  // name. Both callers do this before the animation's Create, so the name is in place by then.
  if (StaticTanSuoResourceVo* row = PoolRow(cell.staticTanSuoResourceVo.get())) row->trackName = event.trackNames.front();
}

}  // namespace

// ---- Life cycle.

void TanSuo3DResourceCell::Start() {
  VEYRUN_HOTFIX(&TanSuo3DResourceCell::Start, this);
  // OnDestroy removes this listener with the same object and method pair; change one and the other
  // has to follow.
  EventCenter::instance().AddListener(Opcodes::RESPONSE_MAINTASK,
                                      CallBackFunctionWithObject::Make(this, &R::OnResponseMainTask));
  TanSuo3DBaseCell::Start();
}

void TanSuo3DResourceCell::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuo3DResourceCell::OnDestroy, this);
  EventCenter::instance().RemoveListener(Opcodes::RESPONSE_MAINTASK,
                                         CallBackFunctionWithObject::Make(this, &R::OnResponseMainTask));
  // A collection cut short must not leave the scene unclickable.
  if (collecting_)
    if (TanSuo3DScene* scene = tansuoMap.Get()) scene->SetClickable(true);
  collecting_ = false;
  TanSuo3DBaseCell::OnDestroy();
  // The delayed SendPacket and EndOpening calls were registered with this game object as owner,
  // which is how they are found here. Left in place, they would still point at the destroyed cell.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
}

void TanSuo3DResourceCell::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&TanSuo3DResourceCell::BtnClick, this, btn);
  TanSuo3DBaseCell::BtnClick(btn);
}

void TanSuo3DResourceCell::Create(std::shared_ptr<AStarSpace::AStarPath> aStarPath_,
                                  std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo_,
                                  std::shared_ptr<const StaticTanSuoItemVo> staticTanSuoItemVo_,
                                  TanSuo3DScene* tansuoMap_) {
  VEYRUN_HOTFIX(&TanSuo3DResourceCell::Create, this, aStarPath_, staticTanSuoMapVo_, staticTanSuoItemVo_, tansuoMap_);
  // The item row is passed as a copy while the other two pointers are moved, because the next line
  // still reads it.
  TanSuo3DBaseCell::Create(std::move(aStarPath_), std::move(staticTanSuoMapVo_), staticTanSuoItemVo_, tansuoMap_);
  if (staticTanSuoItemVo_) lastNode = AStarSpace::Node(staticTanSuoItemVo_->x, staticTanSuoItemVo_->y);
}

void TanSuo3DResourceCell::AddMapData() {
  VEYRUN_HOTFIX(&TanSuo3DResourceCell::AddMapData, this);
  TanSuo3DBaseCell::AddMapData();
}

void TanSuo3DResourceCell::RemoveMapData() {
  VEYRUN_HOTFIX(&TanSuo3DResourceCell::RemoveMapData, this);
  TanSuo3DBaseCell::RemoveMapData();
}

bool TanSuo3DResourceCell::CheckInScreen() {
  VEYRUN_HOTFIX(&TanSuo3DResourceCell::CheckInScreen, this);
  return TanSuo3DBaseCell::CheckInScreen();
}

void TanSuo3DResourceCell::Hide() {
  VEYRUN_HOTFIX(&TanSuo3DResourceCell::Hide, this);
  TanSuo3DBaseCell::Hide();
}

AStarSpace::Node TanSuo3DResourceCell::GetNowNode() {
  VEYRUN_HOTFIX(&TanSuo3DResourceCell::GetNowNode, this);
  return TanSuo3DBaseCell::GetNowNode();
}

void TanSuo3DResourceCell::Init(std::shared_ptr<const StaticTanSuoResourceVo> staticTanSuoResourceVo_) {
  VEYRUN_HOTFIX(&TanSuo3DResourceCell::Init, this, staticTanSuoResourceVo_);
  // The row must be stored before anything below runs: OnResponseMainTask, CheckInScreen's
  // follow-up Show and the box loading work from the member, not from the argument.
  staticTanSuoResourceVo = std::move(staticTanSuoResourceVo_);
  const StaticTanSuoResourceVo* row = staticTanSuoResourceVo.get();
  if (!row) {
    Debug::LogError("TanSuo3DResourceCell: " + gameObject()->name() + " has no resource row");
    return;
  }
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticTanSuoArtResourcePool* art = tables ? tables->staticTanSuoArtResourcePool.get() : nullptr;
  if (const StaticTanSuoArtResourceVo* resource = art ? art->GetStaticDataVo(row->resourceId) : nullptr)
    modelPath = kModelPrefix + resource->mapResource;
  else
    Debug::LogError("TanSuo3DResourceCell: resource " + std::to_string(row->id) + " names art resource " +
                    std::to_string(row->resourceId) + ", which has no row; it shows no model");
  // Only a ground resource with exactly one drop can be collected on approach; with two drops it
  // waits for a tap. A single drop that is not a common item qualifies at once, while a common
  // item needs sub-type 1 to 3: sub-type 3 flies in by itself, sub-types 0 and 4 do not.
  if (row->type == kResource && row->drops.size() == 1) {
    const DropVo& drop = row->drops.front();
    const int32_t subType = CommonItemSubType(drop);
    autoCollect = drop.itemType != ResourceType::DROP_COMMONITEM || (subType >= 1 && subType <= kAutoSubTypeLast);
  }
  OnResponseMainTask();
  const TanSuo3DScene* scene = tansuoMap.Get();
  // Restores a box opened earlier on this map. It has to be set before Show, since the loaded
  // opening looks at it to jump straight to its end. With no scene or map data the object starts
  // unopened.
  opened = scene && scene->nowMapVo && Contains(scene->nowMapVo->openBoxes, row->id);
  startRotate = static_cast<float>(row->rotation);
  if (CheckInScreen() || row->forceShow) Show(false);
}

// ---- Tasks and the joystick's queries.

void TanSuo3DResourceCell::OnResponseMainTask(const Payload& obj) {
  // Links the object to the first task in the model's list that has an item condition met by one
  // of its drops; later matches are ignored. When no task matches, the previous link stays, and
  // the finish flag of its record decides whether the marker shows. It also runs once from Init,
  // so the link exists before the first response arrives.
  VEYRUN_HOTFIX(&TanSuo3DResourceCell::OnResponseMainTask, this, obj);
  const StaticTanSuoResourceVo* row = staticTanSuoResourceVo.get();
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticTanSuoTaskPool* pool = tables ? tables->staticTanSuoTaskPool.get() : nullptr;
  TanSuoModel* model = Model();
  auto asksForDrop = [row](const StaticTanSuoTaskCondition& c) {
    return c.type == kConditionItem &&
           std::any_of(row->drops.begin(), row->drops.end(), [&c](const DropVo& d) { return d.itemId == c.id; });
  };
  if (row && model && pool) {
    for (const std::shared_ptr<TanSuoTaskVo>& record : model->tasks) {
      const StaticTanSuoTaskVo* task = record ? record->staticTanSuoTaskVo() : nullptr;
      if (!task || std::none_of(task->condition.begin(), task->condition.end(), asksForDrop)) continue;
      staticTanSuoTaskVo = pool->Hold(pool->GetStaticDataVo(task->id));
      tanSuoTaskVo = record;
      break;
    }
  }
  const bool finished = tanSuoTaskVo && tanSuoTaskVo->finish;
  // The collect marker needs a linked task that is not finished; 0 clears it. A link without a
  // record counts as unfinished.
  ChangeTaskState(staticTanSuoTaskVo && !finished ? kMarkerCollect : 0, 0, -1, -1);
  CheckBoxEnabled();
}

bool TanSuo3DResourceCell::IsResourceCell() const {
  VEYRUN_HOTFIX(&TanSuo3DResourceCell::IsResourceCell, this);
  return true;
}

// All task guards must agree. An active task blocks if its row has type 1 and lets the box open if
// it has another type or no row; a task that is not active must be in the finished list. So a
// guard task not yet accepted keeps the box shut. Enemy guards are not looked at here: they take
// effect through TapGuard and AutoCollect.
bool TanSuo3DResourceCell::GetBoxEnabled() {
  VEYRUN_HOTFIX(&TanSuo3DResourceCell::GetBoxEnabled, this);
  const StaticTanSuoResourceVo* row = staticTanSuoResourceVo.get();
  if (!row) return true;
  const TanSuoModel* model = Model();
  bool enabled = true;
  for (const StaticTanSuoResourceVo::EnemyInfo& guard : row->enemies) {
    if (guard.type != kGuardTask) continue;
    const bool active = model && std::any_of(model->tasks.begin(), model->tasks.end(),
                                             [&guard](const auto& record) { return record && record->id == guard.id; });
    if (active) {
      const StaticTanSuoTaskVo* task = TaskRow(guard.id);
      enabled = enabled && !(task && task->type == kBlockingTaskType);
    } else {
      enabled = enabled && TaskFinished(guard.id);
    }
  }
  return enabled;
}

bool TanSuo3DResourceCell::IsAutoCollect() const {
  VEYRUN_HOTFIX(&TanSuo3DResourceCell::IsAutoCollect, this);
  return autoCollect;
}

void TanSuo3DResourceCell::CheckBoxEnabled() {
  VEYRUN_HOTFIX(&TanSuo3DResourceCell::CheckBoxEnabled, this);
  SetCollidersEnabled(GetBoxEnabled());
}

void TanSuo3DResourceCell::GetCollider() {
  VEYRUN_HOTFIX(&TanSuo3DResourceCell::GetCollider, this);
  TanSuo3DBaseCell::GetCollider();
  CheckBoxEnabled();
}

void TanSuo3DResourceCell::CheckTaskState() {
  VEYRUN_HOTFIX(&TanSuo3DResourceCell::CheckTaskState, this);
  if (opened)
    ChangeTaskState(0, 0, -1, -1);
  else
    TanSuo3DBaseCell::CheckTaskState();
}

Engine::Vector3 TanSuo3DResourceCell::GetTargetPos() {
  VEYRUN_HOTFIX(&TanSuo3DResourceCell::GetTargetPos, this);
  // What follows is for boxes, and for a cell without a row. The target lies 64 units along the
  // box's forward axis: an unrotated box at local (100, 0, 200) gives (100, 0, 264). The turning
  // child supplies the direction if there is one, otherwise the cell's own transform does.
  if (staticTanSuoResourceVo && staticTanSuoResourceVo->type == kResource) return TanSuo3DBaseCell::GetTargetPos();
  const Engine::Transform* turning = rotationTransform ? rotationTransform.Get() : transform();
  return transform()->localPosition() + turning->rotation().Rotate({0, 0, 1}) * kBoxFront;
}

// ---- Showing and the opening animation.

void TanSuo3DResourceCell::Show(bool forceShow_) {
  VEYRUN_HOTFIX(&TanSuo3DResourceCell::Show, this, forceShow_);
  TanSuo3DBaseCell::Show(forceShow_);
  // The cell may be shown and hidden many times, but firstInit lets the opening load once. A
  // ground resource never clears the flag, as its timeline is loaded at the tap instead.
  if (!firstInit || !staticTanSuoResourceVo || staticTanSuoResourceVo->type != kBox) return;
  firstInit = false;
  LoadBoxOpenAnim();
}

std::shared_ptr<const StaticTanSuoMapEventVo> TanSuo3DResourceCell::MapEvent() const {
  VEYRUN_HOTFIX(&TanSuo3DResourceCell::MapEvent, this);
  const StaticTanSuoResourceVo* row = staticTanSuoResourceVo.get();
  if (!row || row->eventId == 0) return nullptr;
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticTanSuoMapEventPool* pool = tables ? tables->staticTanSuoMapEventPool.get() : nullptr;
  if (const StaticTanSuoMapEventVo* event = pool ? pool->GetStaticDataVo(row->eventId) : nullptr) return pool->Hold(event);
  Debug::LogError("TanSuo3DResourceCell: resource " + std::to_string(row->id) + " of map " + std::to_string(row->mapId) +
                  " names map event " + std::to_string(row->eventId) + ", which has no row");
  return nullptr;
}

void TanSuo3DResourceCell::LoadTimeline(const StaticTanSuoMapEventVo& event,
                                        std::function<void(Engine::GameObject*)> onLoaded) {
  // Apart from one case, onLoaded is called once, with null on failure. The exception is a cell
  // that is gone when the load ends: then nobody is told. With no loader or scene the call comes
  // before this method returns, so callers must set their state beforehand.
  VEYRUN_HOTFIX(&TanSuo3DResourceCell::LoadTimeline, this, event, onLoaded);
  const std::string key = kTimelinePrefix + event.animPath;
  YooAssetManager* assets = YooAssetManager::Instance.Get();
  TanSuo3DScene* scene = tansuoMap.Get();
  if (!assets || !scene) {
    Debug::LogError("TanSuo3DResourceCell: no asset loader or scene; " + key + " is not loaded");
    onLoaded(nullptr);
    return;
  }
  Engine::Ref<R> self(this);
  Engine::Ref<Engine::Transform> under(scene->animTrans ? scene->animTrans.Get() : scene->transform());
  // Unlike the base's loads, a failure is answered: the tap that waits on it must not hang.
  assets->LoadAsync(key, Assets::AssetKind::Prefab,
                    YooAssetManager::OnAssetHandle([self, under, key, onLoaded = std::move(onLoaded)](
                                                       const Assets::Asset* asset, YooAssetManager::HandlePtr handle) {
                      R* cell = self.Get();
                      const auto* prefab = asset ? asset->As<Assets::PrefabAsset>() : nullptr;
                      Engine::GameObject* go = nullptr;
                      // The asset handle has one owner on either branch: the cell keeps it in
                      // assetHandles for the instance made from it, or it is released here because
                      // the cell, the prefab or the parent is missing.
                      if (cell && prefab && under) {
                        cell->assetHandles.push_back(std::move(handle));
                        if ((go = prefab->Instantiate(under.Get()))) {
                          go->transform()->SetLocalPosition(Engine::Vector3::zero());
                          go->transform()->SetLocalScale(Engine::Vector3::one());
                        }
                      } else if (handle) {
                        handle->Release();
                      }
                      if (!cell) return;
                      if (!go) Debug::LogError("TanSuo3DResourceCell: " + key + " could not be loaded");
                      onLoaded(go);
                    }));
}

void TanSuo3DResourceCell::LoadBoxOpenAnim() {
  VEYRUN_HOTFIX(&TanSuo3DResourceCell::LoadBoxOpenAnim, this);
  // An event id of 0 leaves the state at None, which PlayBoxOpen treats like Failed: there is no
  // animation, so the request goes out at once.
  if (!staticTanSuoResourceVo || staticTanSuoResourceVo->eventId == 0) return;
  const std::shared_ptr<const StaticTanSuoMapEventVo> event = MapEvent();
  if (!event) {
    boxAnimLoad_ = AnimLoad::Failed;
    return;
  }
  // Set before LoadTimeline, which may answer with null right away. Set afterwards, it would
  // overwrite Failed, and PlayBoxOpen would ignore every tap on this box as still loading.
  boxAnimLoad_ = AnimLoad::Loading;
  Engine::Ref<R> self(this);
  LoadTimeline(*event, [self, event](Engine::GameObject* go) {
    R* cell = self.Get();
    if (!cell) return;
    BoxOpen3DAnim* anim = go ? go->GetComponent<BoxOpen3DAnim>() : nullptr;
    if (!anim) {
      if (go)
        Debug::LogError("TanSuo3DResourceCell: the opening of resource " + std::to_string(cell->staticTanSuoResourceVo->id) +
                        " carries no box animation");
      cell->boxAnimLoad_ = AnimLoad::Failed;
      return;
    }
    cell->boxAnimLoad_ = AnimLoad::Loaded;
    cell->boxOpenAnim = anim;
    PlaceAtCell(*go, *cell, *event);
    // The callback handed to the animation removes the box through the scene when there is one and
    // directly otherwise. Both the cell and the scene are looked up when it runs, as either may be
    // gone by then.
    anim->Create(cell, event, cell->tansuoMap.Get(), [self] {
      R* box = self.Get();
      if (!box) return;
      if (TanSuo3DScene* scene = box->tansuoMap.Get())
        scene->RemoveResource(box);
      else
        box->Remove();
    });
    // A box that was already opened shows the final pose without playing, and CheckTaskState then
    // clears the marker that Init may have set before opened was known.
    if (cell->opened) {
      anim->SetToEnd();
      cell->CheckTaskState();
    }
  });
}

// ---- Taps and collection.

TanSuo3DBaseCell* TanSuo3DResourceCell::TapGuard() const {
  // Goes through the guards in row order and returns the first one still in force that also has a
  // cell in the scene. A living enemy or unfinished task with no such cell is passed over, so a
  // null result means that nobody takes the tap, not that all guards are met.
  VEYRUN_HOTFIX(&TanSuo3DResourceCell::TapGuard, this);
  const StaticTanSuoResourceVo* row = staticTanSuoResourceVo.get();
  const TanSuo3DScene* scene = tansuoMap.Get();
  if (!row || !scene) return nullptr;
  for (const StaticTanSuoResourceVo::EnemyInfo& guard : row->enemies) {
    if (guard.type == kGuardEnemy && !EnemyKilled(scene, guard.id)) {
      for (const Engine::Ref<TanSuo3DEnemyCell>& ref : scene->enemyList)
        if (TanSuo3DEnemyCell* enemy = ref.Get(); enemy && enemy->staticTanSuoEnemyVo &&
                                                   enemy->staticTanSuoEnemyVo->id == guard.id)
          return enemy;
    } else if (guard.type == kGuardTask && !TaskFinished(guard.id)) {
      const StaticTanSuoTaskVo* task = TaskRow(guard.id);
      if (!task) continue;
      // NPCs are matched by the address of their task row, not by its id, so this relies on the
      // NPC holding the pool's own row.
      for (const Engine::Ref<TanSuo3DNPCCell>& ref : scene->npcList)
        if (TanSuo3DNPCCell* npc = ref.Get(); npc && npc->staticTanSuoTaskVo.get() == task) return npc;
    }
  }
  return nullptr;
}

void TanSuo3DResourceCell::ShowClickEvent() {
  VEYRUN_HOTFIX(&TanSuo3DResourceCell::ShowClickEvent, this);
  const StaticTanSuoResourceVo* row = staticTanSuoResourceVo.get();
  // opened covers an object already requested or in flight, collecting_ one whose opening or
  // collection is still running. Without the second check, a tap during the delay would queue
  // another request.
  if (opened || collecting_ || !row) return;
  // The guard is asked before the type is looked at, so boxes and resources are protected alike,
  // including a resource that would otherwise fly in.
  if (TanSuo3DBaseCell* guard = TapGuard()) {
    guard->ShowClickEvent();
    return;
  }
  if (row->type == kBox)
    PlayBoxOpen();
  else if (row->type == kResource && autoCollect)
    OpenResource();
  else if (row->type == kResource)
    PlayCollect();
}

void TanSuo3DResourceCell::PlayBoxOpen() {
  VEYRUN_HOTFIX(&TanSuo3DResourceCell::PlayBoxOpen, this);
  const int32_t id = staticTanSuoResourceVo->id;
  // This check comes before colliders and clicks are switched off; after them, returning here
  // would leave the scene unclickable with no SendPacket pending to restore it.
  if (boxAnimLoad_ == AnimLoad::Loading) {
    Debug::Log("TanSuo3DResourceCell: box " + std::to_string(id) + " is tapped while its opening still loads; ignored");
    return;
  }
  SetCollidersEnabled(false);
  if (TanSuo3DScene* scene = tansuoMap.Get()) scene->SetClickable(false);
  BoxOpen3DAnim* anim = boxOpenAnim.Get();
  TimeLine* timeLine = TimeLine::GetInstance();
  if (!anim || !timeLine) {
    Debug::LogWarning("TanSuo3DResourceCell: box " + std::to_string(id) + " has no opening to play (event " +
                      std::to_string(staticTanSuoResourceVo->eventId) + "); its request is sent at once");
    // SendPacket sets ifOpening, and no EndOpening is queued on this path, so the flag must be
    // cleared after the call and not before it.
    SendPacket();
    // Nothing shows, so nothing holds the box back from its removal.
    ifOpening = false;
    return;
  }
  collecting_ = true;
  anim->PlayAnim();
  // With the default openBoxDuration of 1, the request goes out after 1 and EndOpening follows at
  // 1 + 1.5 = 2.5. A removal arriving in between is refused and made up for at 2.5.
  timeLine->AddTimeEvent(TimeLineCall::Make(this, &R::SendPacket), openBoxDuration, {}, gameObject());
  timeLine->AddTimeEvent(TimeLineCall::Make(this, &R::EndOpening), openBoxDuration + kOpeningAfterRequest, {},
                         gameObject());
}

void TanSuo3DResourceCell::EndOpening(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DResourceCell::EndOpening, this, obj);
  // Has to be cleared before Remove is called below, or Remove would refuse again and no later
  // call would be left to retry it.
  ifOpening = false;
  if (!removeRefused_) return;
  removeRefused_ = false;
  Remove();
}

void TanSuo3DResourceCell::PlayCollect() {
  VEYRUN_HOTFIX(&TanSuo3DResourceCell::PlayCollect, this);
  SetCollidersEnabled(false);
  if (TanSuo3DScene* scene = tansuoMap.Get()) scene->SetClickable(false);
  // Unlike a box, the resource loads its timeline only now, so clicks stay off for the loading
  // time as well as for the delay before the request.
  const std::shared_ptr<const StaticTanSuoMapEventVo> event = MapEvent();
  if (!event) {
    Debug::LogWarning("TanSuo3DResourceCell: resource " + std::to_string(staticTanSuoResourceVo->id) +
                      " has no collection to play; its request is sent at once");
    SendPacket();
    return;
  }
  // Set before the load because a failure may be answered at once, and SendPacket then clears the
  // flag. Set afterwards, it would stay true with nothing left to clear it.
  collecting_ = true;
  Engine::Ref<R> self(this);
  LoadTimeline(*event, [self, event](Engine::GameObject* go) {
    R* cell = self.Get();
    if (!cell) return;
    ItemCollect3DAnim* anim = go ? go->GetComponent<ItemCollect3DAnim>() : nullptr;
    TimeLine* timeLine = TimeLine::GetInstance();
    if (!anim || !timeLine) {
      Debug::LogWarning("TanSuo3DResourceCell: the collection of resource " +
                        std::to_string(cell->staticTanSuoResourceVo->id) + " cannot play; its request is sent at once");
      // Sending here also turns the clicks back on, so a missing timeline costs only the
      // animation, not the pickup.
      cell->SendPacket();
      return;
    }
    PlaceAtCell(*go, *cell, *event);
    anim->Create(cell, event, cell->tansuoMap.Get());
    anim->PlayAnim();
    timeLine->AddTimeEvent(TimeLineCall::Make(cell, &R::SendPacket), cell->openBoxDuration, {}, cell->gameObject());
  });
}

void TanSuo3DResourceCell::AutoCollect() {
  VEYRUN_HOTFIX(&TanSuo3DResourceCell::AutoCollect, this);
  const StaticTanSuoResourceVo* row = staticTanSuoResourceVo.get();
  if (row && !row->enemies.empty()) {
    const TanSuo3DScene* scene = tansuoMap.Get();
    // One met guard is enough: with a killed enemy and an unfinished task the resource still flies
    // in. A row without guards skips the test.
    const bool met = std::any_of(row->enemies.begin(), row->enemies.end(), [scene](const auto& guard) {
      if (guard.type == kGuardEnemy) return EnemyKilled(scene, guard.id);
      if (guard.type == kGuardTask) return TaskFinished(guard.id);
      return true;
    });
    // autoCollect is left untouched, so the next approach tests the guards again.
    if (!met) return;
  }
  // From here IsAutoCollect answers false, so whoever asks it no longer takes this resource for
  // one to collect on approach.
  autoCollect = false;
  OpenResource();
}

void TanSuo3DResourceCell::OpenResource(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DResourceCell::OpenResource, this, obj);
  if (opened) return;
  // Set at the start of the flight, not when the request goes out, so a second approach or tap
  // during the flight cannot start another one.
  opened = true;
  if (AudioManager* audio = AudioManager::instance.Get()) audio->PlayYinXiao(kFlySound, 1);
  if (Ui::TweenScale* scale = followTweenScale.Get()) scale->PlayForward();
  TanSuo3DScene* scene = tansuoMap.Get();
  TanSuo3DMainCharactorCell* avatar = scene ? scene->mainCharactor.Get() : nullptr;
  if (!avatar) {
    Debug::LogWarning("TanSuo3DResourceCell: no avatar to fly resource " +
                      std::to_string(staticTanSuoItemVo ? staticTanSuoItemVo->id : 0) + " into; it is collected at once");
    SendPacket();
    return;
  }
  Engine::Ref<R> self(this);
  // The request waits for the flight to end and is sent only if the cell still exists then.
  PickUpSteps::FlyInto(*gameObject(), *avatar->transform(), followSpeed, followAddSpeed, [self] {
    if (R* cell = self.Get()) cell->SendPacket();
  });
}

void TanSuo3DResourceCell::SendPacket(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DResourceCell::SendPacket, this, obj);
  // Where the paths meet: OpenResource has already set this flag, but the box and collection paths
  // rely on it being set here. The state is updated before the send, so a reply handled during
  // Send would find it complete.
  opened = true;
  collecting_ = false;
  if (TanSuo3DScene* scene = tansuoMap.Get()) scene->SetClickable(true);
  // Set for resources too, where it has no effect, because Remove looks at it only for boxes.
  ifOpening = true;
  // The request carries the id of the map item, not that of the resource row; without an item row
  // it is 0.
  const int32_t id = staticTanSuoItemVo ? staticTanSuoItemVo->id : 0;
  TanSuoPacket pkt;
  pkt.operate = TanSuoPacket::Resource;
  pkt.id = id;
  pkt.offlineSave = true;
  if (GameMain* main = GameMain::instance.Get())
    main->Send(pkt);
  else
    Debug::LogError("TanSuo3DResourceCell: no game main; the collection of " + std::to_string(id) + " is not sent");
  // A linked task with finish type 9 is finished in the local model straight away, without waiting
  // for a reply and even if the request could not be sent.
  if (const StaticTanSuoTaskVo* task = staticTanSuoTaskVo.get(); task && task->finishType == kFinishOnCollect)
    if (TanSuoModel* model = Model()) model->FinishTask(task->id, -1, nullptr, nullptr, -1);
}

// ---- Removal.

void TanSuo3DResourceCell::Remove() {
  VEYRUN_HOTFIX(&TanSuo3DResourceCell::Remove, this);
  // A cell without a row counts as a box here, so its removal can be held back and it gives no
  // drop feedback.
  const bool box = !staticTanSuoResourceVo || staticTanSuoResourceVo->type != kResource;
  if (box && ifOpening) {
    // Remembers the refusal so that EndOpening can carry the removal out; the caller does not need
    // to ask again.
    removeRefused_ = true;
    return;
  }
  TanSuo3DBaseCell::Remove();
  if (!box) ShowDropFeedback();
}

void TanSuo3DResourceCell::ShowDropFeedback() {
  VEYRUN_HOTFIX(&TanSuo3DResourceCell::ShowDropFeedback, this);
  if (!staticTanSuoResourceVo || staticTanSuoResourceVo->drops.empty()) return;
  const TanSuo3DScene* scene = tansuoMap.Get();
  // Only the first drop is shown, even if the row lists several. The start point is the cell's
  // position converted for the screen by way of the scene's overlay camera, or null in its place
  // when there is no scene.
  PickUpSteps::FlyToScreen(staticTanSuoResourceVo->drops.front(),
                           PickUpSteps::UiPoint(scene ? scene->overlayCamera.Get() : nullptr, transform()->position()),
                           false, "TanSuo3DResourceCell");
}

}  // namespace Veyrun
