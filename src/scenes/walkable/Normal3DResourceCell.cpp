/*
 * Runs a collectable cell, chest or item, from its data to its removal. Init stores the data,
 * places the cell, starts its model load and, for a chest, loads the opening animation ahead of
 * time. A tap locks the cell's colliders and the scene's clicks, then opens the chest, flies the
 * item into the avatar or plays a pick-up; these ways lead to SendPacket, which unlocks the scene.
 * The flag opened bars a second collection, and ifOpening holds back a chest's removal.
 */
#include "scenes/walkable/Normal3DResourceCell.h"

#include <string>
#include <utility>

#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "exploration/world/cells/WalkerSteps.h"
#include "exploration/world/events/EventAnimSteps.h"
#include "exploration/world/events/PickUpSteps.h"
#include "framework/effects/MatPropChanger.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Tween.h"
#include "scenes/walkable/Normal3DMainCharactorCell.h"
#include "scenes/walkable/Normal3DScene.h"
#include "scenes/walkable/NormalBoxOpen3DAnim.h"
#include "scenes/walkable/NormalItemCollect3DAnim.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/MapCellTables.h"

namespace Veyrun {
namespace {

using Engine::Debug;
using R = Normal3DResourceCell;
using Data = NormalMapCellResourceData;
constexpr const char* kWho = "Normal3DResourceCell";

}  // namespace

// ---- Life cycle.

void Normal3DResourceCell::Start() {
  VEYRUN_HOTFIX(&Normal3DResourceCell::Start, this);
  Normal3DBaseCell::Start();
}

void Normal3DResourceCell::OnDestroy() {
  VEYRUN_HOTFIX(&Normal3DResourceCell::OnDestroy, this);
  Normal3DBaseCell::OnDestroy();
  // Delayed steps may still be waiting on the timeline for this object; they are dropped so that
  // none runs for a destroyed cell.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
}

void Normal3DResourceCell::Create(std::shared_ptr<AStarSpace::AStarPath> aStarPath_, Normal3DScene* tansuoMap_) {
  VEYRUN_HOTFIX(&Normal3DResourceCell::Create, this, aStarPath_, tansuoMap_);
  Normal3DBaseCell::Create(std::move(aStarPath_), tansuoMap_);
}

AStarSpace::Node Normal3DResourceCell::GetTargetNode() {
  VEYRUN_HOTFIX(&Normal3DResourceCell::GetTargetNode, this);
  // targetNode is an offset from the cell's own node: at (12, 5) with an offset of (0, -1) the
  // result is (12, 4).
  return AStarSpace::Node(nowNode.X + targetNode.x, nowNode.Y + targetNode.y);
}

bool Normal3DResourceCell::IsResourceCell() const {
  VEYRUN_HOTFIX(&Normal3DResourceCell::IsResourceCell, this);
  return true;
}

// ---- Showing.

void Normal3DResourceCell::Init(const NormalMapCellResourceData& data_) {
  VEYRUN_HOTFIX(&Normal3DResourceCell::Init, this, data_);
  data = data_;
  ShowView();
  // firstInit is cleared only by a chest. Calling Init again refreshes the view without loading a
  // second opening, and a cell that first held an item can still load one later.
  if (firstInit && data.resourceType == Data::kChest) {
    firstInit = false;
    InitBoxOpenAnim();
  }
  CheckAutoCollect();
}

void Normal3DResourceCell::ShowView() {
  VEYRUN_HOTFIX(&Normal3DResourceCell::ShowView, this);
  nowNode = AStarSpace::Node(data.pos.x, data.pos.y);
  // The data carries the grid node and the floor point separately, so the position is not worked
  // out from the node; realPos.y becomes z.
  transform()->SetLocalPosition({static_cast<float>(data.realPos.x), 0, static_cast<float>(data.realPos.y)});
  Engine::Transform* under = charactorTrans ? charactorTrans.Get() : transform();
  WalkerSteps::LoadInstance(*this, assetHandles, kWho, kModelPrefix + data.resourcePath, under, Engine::Vector3::zero(),
                            Engine::Vector3::one() * kModelScale, [this](Engine::GameObject* model) {
                              // The steps in this callback wait for the model, so the cell already
                              // has its node and position while charactorObj may still be unset.
                              charactorObj = model;
                              GetCollider();
                              model->transform()->SetLocalRotation(Engine::Quaternion::Euler(0, data.rotation, 0));
                              if (MatPropChanger* changer = matPropChanger.Get()) changer->SetObject(model);
                              InitIconPosition();
                            });
}

void Normal3DResourceCell::CheckAutoCollect() {
  VEYRUN_HOTFIX(&Normal3DResourceCell::CheckAutoCollect, this);
  // With the flag set, a tap flies the item into the avatar through OpenResource; with it cleared,
  // the tap plays the pick-up animation instead.
  autoCollect = data.resourceType == Data::kItem;
}

void Normal3DResourceCell::AutoCollect() {
  VEYRUN_HOTFIX(&Normal3DResourceCell::AutoCollect, this);
  autoCollect = false;
  OpenResource();
}

// ---- The animations.

std::shared_ptr<const StaticTanSuoMapEventVo> Normal3DResourceCell::MapEvent() const {
  VEYRUN_HOTFIX(&Normal3DResourceCell::MapEvent, this);
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticTanSuoMapEventPool* pool = tables ? tables->staticTanSuoMapEventPool.get() : nullptr;
  if (const StaticTanSuoMapEventVo* event = pool ? pool->GetStaticDataVo(data.eventId) : nullptr)
    return pool->Hold(event);
  Debug::LogError(std::string(kWho) + ": a " + (data.resourceType == Data::kChest ? "chest" : "reward") +
                  " names map event " + std::to_string(data.eventId) + ", which has no row");
  return nullptr;
}

void Normal3DResourceCell::LoadAnimation(const StaticTanSuoMapEventVo& event,
                                         std::function<void(Engine::GameObject*)> onDone) {
  VEYRUN_HOTFIX(&Normal3DResourceCell::LoadAnimation, this, event, onDone);
  Normal3DScene* scene = tansuoMap.Get();
  Engine::Transform* under = scene && scene->animTrans ? scene->animTrans.Get() : nullptr;
  if (!under) {
    Debug::LogError(std::string(kWho) + ": " + gameObject()->name() + " has no scene animation layer for " +
                    event.animPath);
    // onDone is called on failure too. Without it InitBoxOpenAnim would stay at Loading, and every
    // tap on the chest would be refused.
    onDone(nullptr);
    return;
  }
  // Copied out now, because event is only a reference and the load may finish after the caller has
  // let it go. An event without tracks gives an empty name.
  std::string trackName_ = event.trackNames.empty() ? std::string() : event.trackNames.front();
  WalkerSteps::LoadCopy(*this, assetHandles, kWho, kTimelinePrefix + event.animPath, under,
                        [this, trackName_ = std::move(trackName_), onDone = std::move(onDone)](Engine::GameObject* go) {
                          if (go) {
                            go->transform()->SetLocalPosition(Engine::Vector3::zero());
                            go->transform()->SetLocalScale(Engine::Vector3::one());
                            // The copy hangs under the scene's animation layer and not under the
                            // cell, so it is moved to the cell's world position to play there.
                            go->transform()->SetPosition(transform()->position());
                            trackName = trackName_;
                          }
                          onDone(go);
                        });
}

void Normal3DResourceCell::InitBoxOpenAnim() {
  VEYRUN_HOTFIX(&Normal3DResourceCell::InitBoxOpenAnim, this);
  const std::shared_ptr<const StaticTanSuoMapEventVo> event = MapEvent();
  if (!event) {
    // Failed differs from Loading for a tap: a failed opening is skipped and the chest taken at
    // once, while a loading one makes the tap wait.
    boxAnimLoad_ = AnimLoad::Failed;
    return;
  }
  // Must be set before the call: without an animation layer LoadAnimation reports back at once,
  // and setting Loading afterwards would overwrite Failed for good.
  boxAnimLoad_ = AnimLoad::Loading;
  LoadAnimation(*event, [this, event](Engine::GameObject* go) {
    NormalBoxOpen3DAnim* anim = go ? go->GetComponent<NormalBoxOpen3DAnim>() : nullptr;
    if (!anim) {
      if (go) Debug::LogError(std::string(kWho) + ": the opening " + event->animPath + " carries no chest animation");
      boxAnimLoad_ = AnimLoad::Failed;
      return;
    }
    boxAnimLoad_ = AnimLoad::Loaded;
    boxOpenAnim = anim;
    // The animation keeps this callback and may outlive the cell, so it holds a Ref and tests it
    // first.
    Engine::Ref<R> self(this);
    anim->Create(this, event, tansuoMap.Get(), [self] {
      R* cell = self.Get();
      if (!cell) return;
      // The request goes out while the cell is still in the scene; removing it comes second.
      cell->SendPacket(Payload{});
      if (Normal3DScene* scene = cell->tansuoMap.Get()) scene->RemoveCell(cell);
    });
    anim->InitDrop(data.dropVos);
    // The chest may have been opened while its animation was still loading, so it is shown in its
    // final state and not closed.
    if (opened) anim->SetToEnd();
  });
}

// ---- Taps and collection.

void Normal3DResourceCell::ShowClickEvent() {
  VEYRUN_HOTFIX(&Normal3DResourceCell::ShowClickEvent, this);
  Normal3DBaseCell::ShowClickEvent();
  if (opened || !CheckClick()) return;
  if (data.resourceType == Data::kChest && boxAnimLoad_ == AnimLoad::Loading) {
    // Locking now would leave nothing to unlock until the opening arrives.
    Debug::Log(std::string(kWho) + ": " + gameObject()->name() + " is tapped while its opening still loads; refused");
    return;
  }
  if (data.resourceType != Data::kChest && data.resourceType != Data::kItem) {
    Debug::LogError(std::string(kWho) + ": " + gameObject()->name() + " has resource type " +
                    std::to_string(data.resourceType) + ", neither chest nor item; the tap is refused");
    return;
  }
  // The refusals above come before the lock, since they would leave the scene unclickable. From
  // here on each way must reach SendPacket, which unlocks the scene but leaves the colliders off,
  // so this cell takes no further tap.
  SetCollidersEnabled(false);
  if (Normal3DScene* scene = tansuoMap.Get()) scene->SetClickable(false);
  if (data.resourceType == Data::kChest) {
    NormalBoxOpen3DAnim* anim = boxOpenAnim.Get();
    if (!anim) {
      TakeWithoutAnimation("its opening cannot play");
      return;
    }
    anim->PlayAnim();
    // Remove leaves a chest in place while ifOpening is set, so this delay keeps it standing until
    // the opening has been seen.
    EventAnimSteps::After(*this, "Normal3DResourceCell.EndOpening", openBoxDuration + kOpeningHold,
                          [this] { ifOpening = false; });
  } else if (autoCollect) {
    OpenResource();
  } else {
    PlayCollect();
  }
}

void Normal3DResourceCell::PlayCollect() {
  VEYRUN_HOTFIX(&Normal3DResourceCell::PlayCollect, this);
  const std::shared_ptr<const StaticTanSuoMapEventVo> event = MapEvent();
  if (!event) {
    // The scene is already locked by the tap, so even without an animation the item has to go
    // through SendPacket.
    TakeWithoutAnimation("it has no pick-up to play");
    return;
  }
  LoadAnimation(*event, [this, event](Engine::GameObject* go) {
    NormalItemCollect3DAnim* anim = go ? go->GetComponent<NormalItemCollect3DAnim>() : nullptr;
    if (!anim) {
      TakeWithoutAnimation("its pick-up cannot play");
      return;
    }
    anim->Create(this, event, tansuoMap.Get());
    anim->PlayAnim();
    // The request follows openBoxDuration and not the end of the animation, so the two have to be
    // kept in step when either changes.
    EventAnimSteps::After(*this, "Normal3DResourceCell.SendPacket", openBoxDuration, [this] { SendPacket(Payload{}); });
  });
}

void Normal3DResourceCell::TakeWithoutAnimation(const char* why) {
  VEYRUN_HOTFIX(&Normal3DResourceCell::TakeWithoutAnimation, this, why);
  Debug::LogWarning(std::string(kWho) + ": " + gameObject()->name() + " is taken at once: " + why);
  SendPacket(Payload{});
}

void Normal3DResourceCell::SetCollidersEnabled(bool on) {
  VEYRUN_HOTFIX(&Normal3DResourceCell::SetCollidersEnabled, this, on);
  for (const Engine::Ref<Engine::Collider>& ref : colliders)
    if (Engine::Collider* collider = ref.Get()) collider->enabled = on;
}

void Normal3DResourceCell::OpenResource(const Payload& obj) {
  VEYRUN_HOTFIX(&Normal3DResourceCell::OpenResource, this, obj);
  if (opened) return;
  // Set before the flight starts, so a second call while the item is in the air does nothing.
  opened = true;
  if (Ui::TweenScale* scale = followTweenScale.Get()) scale->PlayForward();
  Normal3DScene* scene = tansuoMap.Get();
  Normal3DMainCharactorCell* avatar = scene ? scene->Avatar() : nullptr;
  if (!avatar) {
    TakeWithoutAnimation("there is no avatar to fly into");
    return;
  }
  // The cell can be removed during the flight; the Ref then keeps the arrival from sending
  // anything.
  Engine::Ref<R> self(this);
  PickUpSteps::FlyInto(*gameObject(), *avatar->transform(), followSpeed, followAddSpeed, [self] {
    if (R* cell = self.Get()) cell->SendPacket(Payload{});
  });
}

void Normal3DResourceCell::SendPacket(const Payload& obj) {
  using Sig = void (Normal3DResourceCell::*)(const Payload&);
  VEYRUN_HOTFIX_AS(static_cast<Sig>(&Normal3DResourceCell::SendPacket), "Normal3DResourceCell.SendPacket", this, obj);
  // The chest and pick-up ways do not pass through OpenResource, so the flag is set here for them
  // as well.
  opened = true;
  if (Normal3DScene* scene = tansuoMap.Get()) scene->SetClickable(true);
  ifOpening = true;
  // The call without arguments picks the other overload, so this does not call itself.
  SendPacket();
}

// ---- Removal.

void Normal3DResourceCell::Remove() {
  VEYRUN_HOTFIX(&Normal3DResourceCell::Remove, this);
  const bool item = data.resourceType == Data::kItem;
  // SendPacket sets ifOpening for items too, but the delayed reset belongs to chests, so an item
  // has to be removable regardless of the flag.
  if (ifOpening && !item) return;
  Normal3DBaseCell::Remove();
  // The effect still reads the drops, the scene and the transform, so the base's Remove must leave
  // them usable until this returns.
  if (item) PlayPlayEffect();
}

void Normal3DResourceCell::PlayPlayEffect() {
  VEYRUN_HOTFIX(&Normal3DResourceCell::PlayPlayEffect, this);
  if (data.dropVos.empty()) return;
  const Normal3DScene* scene = tansuoMap.Get();
  // Only the first drop flies to the screen: a cell with three drops shows one, and a cell with
  // none shows nothing.
  PickUpSteps::FlyToScreen(data.dropVos.front(),
                           PickUpSteps::UiPoint(scene ? scene->overlayCamera.Get() : nullptr, transform()->position()),
                           true, kWho);
}

}  // namespace Veyrun
