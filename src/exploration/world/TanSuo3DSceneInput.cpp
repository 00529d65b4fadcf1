// Touch, joystick and camera of the exploration scene: what a touch on the world becomes (a tap
// on a cell or the ground, a camera drag with its fling, or the joystick), the camera inside the
// map's bounds following a focused cell, the culling of cells and tiles to the view, input on and
// off, and a reached cell's event held back while a panel is open.
//
// Beyond the plain rules: a drag end without a finger 0 measures the fling from the position the
// listener reported (a missing touch reads as the screen's corner, which would fling far); a
// focused cell that is gone ends the follow.
//
// The view check reads the overlay camera, which takes the virtual camera's pose in its own late
// step: a move is seen in the frame after the overlay camera took it, so the culling always uses
// the pose that is drawn.

#include <algorithm>
#include <cmath>

#include "base/EventCenter.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/ui/dialog/TanSuoDialogPanel.h"
#include "exploration/ui/dialog/TanSuoNPCEventPanel.h"
#include "exploration/ui/maps/TanSuoSmallMapPanel2.h"
#include "exploration/world/RouteArrow3DComponent.h"
#include "exploration/world/fog/TanSuo3DFogController.h"
#include "exploration/world/MapCameraField.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/TanSuoMapGroupData.h"
#include "exploration/world/TrackingStepComponent.h"
#include "exploration/world/cells/TanSuo3DBaseCell.h"
#include "exploration/world/cells/TanSuo3DBuildingCell.h"
#include "exploration/world/cells/TanSuo3DChuanSongCell.h"
#include "exploration/world/cells/TanSuo3DEnemyCell.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "exploration/world/cells/TanSuo3DNPCCell.h"
#include "exploration/world/cells/TanSuo3DResourceCell.h"
#include "framework/assets/PackageDownloader.h"
#include "framework/effects/VolumeConfigComponent.h"
#include "framework/ui/SceneManagers.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DClickListener.h"
#include "models/ModelSet.h"
#include "models/exploration/TanSuoModel.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Input.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/media/VirtualCamera.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "platform/ui/Widget.h"
#include "ui/common/toolkit/UiToolkit.h"
#include "ui/main/MainPanel.h"

namespace Veyrun {

namespace {

// OnClick compares a hit object's tag with these four and ignores an object that carries none of
// them. OnTouchStart asks just for the cell and blocker tags: a press on one of those waits to see
// whether it becomes a tap, while a press on the floor can raise the joystick at once.
constexpr const char* kCellTag = "TanSuo";
constexpr const char* kFloorTag = "TanSuoFloor";
constexpr const char* kBlockerTag = "blocker";
constexpr const char* kMoveOnlyTag = "TanSuoMoveOnly";
constexpr const char* kReflectScale = "_TanSuoReflectScale";
// The main screen's exploration tab.
constexpr int32_t kTanSuoPage = 2;
constexpr float kStoredEventDelay = 0.1f;
// Compared with the fling's speed per frame after it has been divided down; at or under this the
// fling unhooks itself.
constexpr float kSpringStop = 0.01f;
constexpr float kViewMoved = 1e-10f;
constexpr float kFogDepthScale = 1.3054073f;
// The design screen when no UI root is there to ask.
constexpr int kDesignWidth = 720;
constexpr int kDesignHeight = 1280;

void RaiseJoyStickShow(bool show) {
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoJoyStickShow, Payload(show));
}

// The cell on the object or on the nearest of its parents.
TanSuo3DBaseCell* CellOf(Engine::GameObject* object) {
  // The walk starts at the object itself, so a collider on a child node still leads to its cell. A
  // null object skips the loop.
  for (Engine::Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
    if (auto* cell = t->gameObject()->GetComponent<TanSuo3DBaseCell>()) return cell;
  return nullptr;
}

// A cell carried by an event: the exploration cell itself or its joystick-side base.
TanSuo3DBaseCell* CellIn(const Payload& obj) {
  if (const auto* ref = obj.As<Engine::Ref<TanSuo3DBaseCell>>()) return ref->Get();
  // This form needs a checked cast: a TanSuoMapCell that is no TanSuo3DBaseCell gives null, which
  // the callers take as nothing to do.
  if (const auto* ref = obj.As<Engine::Ref<TanSuoMapCell>>()) return dynamic_cast<TanSuo3DBaseCell*>(ref->Get());
  return nullptr;
}

const BasePanel* PanelIn(const Payload& obj) {
  const auto* ref = obj.As<Engine::Ref<BasePanel>>();
  return ref ? ref->Get() : nullptr;
}

// The NPC's task card and the dialog, whatever id they were opened at.
bool BlursTheWorld(const BasePanel* panel) {
  // A dynamic_cast of a null pointer yields null, so an event without a panel blurs nothing.
  return dynamic_cast<const TanSuoNPCEventPanel*>(panel) || dynamic_cast<const TanSuoDialogPanel*>(panel);
}

// The main screen's tab shown now; -1 without a main panel.
int32_t MainPage() {
  const MainSceneManager* scene = MainSceneManager::mainSceneInstance.Get();
  const auto* panel = scene ? dynamic_cast<const MainPanel*>(scene->mainPanel.Get()) : nullptr;
  return panel ? panel->nowPage : -1;
}

// Takes one of the scene's frame hooks off a dispatcher (none there: nothing).
void Unhook(FrameCenterManager* frames, TanSuo3DScene* scene, void (TanSuo3DScene::*op)()) {
  // Names the same game object, scene and method that AddListener was given, so nobody has to keep
  // a handle. The dispatcher must be the one the hook sits on: lateInstance for
  // OnFrameFollowCharactor, instance for OnDragSpring.
  if (frames) frames->RemoveListener(scene->gameObject(), FrameAction::Make(scene, op));
}

// Dead references are skipped. The list is walked in place, so f must not add to it or remove from
// it.
template <class List, class F>
void ForEachCell(const List& list, F&& f) {
  for (const auto& ref : list)
    if (auto* cell = ref.Get()) f(*cell);
}

}  // namespace

// ---- Touches.

void TanSuo3DScene::OnTouchStart(Engine::Vector3 pos) {
  // Sorts the press into one of three outcomes, which the later callbacks read from ifDrag and
  // joystickShowed: a camera drag, the joystick at once, or neither while the finger is on a cell,
  // where OnClick or OnDragStart settles it.
  VEYRUN_HOTFIX(&TanSuo3DScene::OnTouchStart, this, pos);
  if (blockClick) return;
  if (const auto& check = UiToolkit::checks().tanSuoSmallTask) check(gameObject());
  const int height = Engine::Screen::height();
  // If actionPercent were 0.3 on a screen 2000 high, a press at y 700 (0.35) would drag the camera
  // and one at y 500 (0.25) would go on to the joystick. A height of 0 never drags and is not
  // divided by.
  ifDrag = height > 0 && pos.y / static_cast<float>(height) > actionPercent;
  if (joystickShowed || ifDrag) {
    // The follow and a fling still running write the camera's position every frame; left hooked,
    // they would overwrite what OnDrag sets.
    StopCameraHooks();
    return;
  }
  Engine::Camera* camera = overlayCamera.Get();
  Veyrun::_3DClickListener* listener = _3DClickListener.Get();
  if (camera && listener) {
    Engine::RaycastHit hit;
    if (Engine::Physics::Raycast(camera->ScreenPointToRay(pos), &hit, static_cast<float>(listener->distance),
                                 listener->layerMask) &&
        hit.collider) {
      const Engine::GameObject* o = hit.collider->gameObject();
      // The tap will select the cell.
      if (o->CompareTag(kCellTag) || o->CompareTag(kBlockerTag)) return;
    }
  }
  joystickShowed = true;
  RaiseJoyStickShow(true);
}

void TanSuo3DScene::OnTouchEnd(Engine::Vector3 pos) {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnTouchEnd, this, pos);
  // A touch that dragged the camera or stayed on a cell never raised the stick, so it leaves here
  // without an event.
  if (blockClick || !joystickShowed) return;
  joystickShowed = false;
  RaiseJoyStickShow(false);
}

void TanSuo3DScene::OnDragStart(Engine::Vector3 pos) {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnDragStart, this, pos);
  if (blockClick || joystickShowed || ifDrag) return;
  // A drag that began on a cell brings up the joystick.
  joystickShowed = true;
  RaiseJoyStickShow(true);
}

void TanSuo3DScene::OnDrag(Engine::Vector3 delta) {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnDrag, this, delta);
  if (blockClick || joystickShowed || !ifDrag) return;
  // The delta is in screen pixels and uiScreenScale is pixels per map unit: at 1.5, a delta of 30
  // on x shifts the camera by 20. The screen's y drives the map's z, and the height stays. Until
  // SetAngleScale has set the scale the camera does not move.
  if (Engine::Transform* camera = CameraTransform(); camera && uiScreenScale > 0) {
    const Engine::Vector3 at = camera->localPosition();
    camera->SetLocalPosition(GetOffsetResult({at.x + delta.x / uiScreenScale, at.y, at.z + delta.y / uiScreenScale}));
  }
  // Keeps the finger's latest position during the drag. OnDragEnd measures the fling from here to
  // the release, so it reflects the last bit of movement and not the whole drag.
  if (Veyrun::_3DClickListener::UsesMouse()) {
    finalMousePosition = Engine::Input::mousePosition();
  } else if (const Engine::Touch touch = Veyrun::_3DClickListener::GetTouch(0); touch.fingerId != -1) {
    finalMousePosition = {touch.position.x, touch.position.y, 0};
  }
}

void TanSuo3DScene::OnDragEnd(Engine::Vector3 pos) {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnDragEnd, this, pos);
  if (blockClick || joystickShowed) return;
  Engine::Vector3 release = pos;
  if (Veyrun::_3DClickListener::UsesMouse()) {
    release = Engine::Input::mousePosition();
  } else if (const Engine::Touch touch = Veyrun::_3DClickListener::GetTouch(0); touch.fingerId != -1) {
    release = {touch.position.x, touch.position.y, 0};
  }
  const float scale = uiScreenScale > 0 ? uiScreenScale : 1;
  // Last position minus release, so the camera flies against the finger's movement, as if the map
  // were thrown. From (300, 500) to (270, 500) at scale 1.5 this gives (20, 0): length 20,
  // direction (1, 0) and a starting speed of 20 times springAmount.
  const Engine::Vector3 v = (finalMousePosition - release) * (1 / scale);
  const float length = v.magnitude();
  nowSpringSpeed = length * springAmount;
  // A finger that rested before lifting gives a length near zero, which has no direction and must
  // not be divided by. The hook is still added, but with such a speed OnDragSpring would normally
  // take itself off on its first run.
  springDirection = length > Engine::Vector3::kEpsilon ? v * (1 / length) : Engine::Vector3::zero();
  if (FrameCenterManager* frames = FrameCenterManager::instance)
    frames->AddListener(gameObject(), FrameAction::Make(this, &TanSuo3DScene::OnDragSpring));
}

void TanSuo3DScene::OnClick(Engine::GameObject* obj, const Engine::RaycastHit& hit) {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnClick, this, obj, hit);
  if (joystickShowed || !obj) return;
  // Taken as ground straight away, without looking for a cell on its parents.
  if (obj->CompareTag(kMoveOnlyTag)) {
    OnTanSuoMapClick(hit.point);
    return;
  }
  if (!obj->CompareTag(kFloorTag) && !obj->CompareTag(kCellTag) && !obj->CompareTag(kBlockerTag)) return;
  if (PackageDownloader* downloader = PackageDownloader::_instance.Get();
      downloader && downloader->CheckChangeStatusTip())
    return;
  TanSuo3DBaseCell* cell = CellOf(obj);
  // While blockClick is set, just the expected cell gets through. The test for a null cell
  // matters: without it, a tap on bare ground would match an empty blockExpectCell, null against
  // null.
  if (blockClick && !(cell && cell == blockExpectCell.Get())) return;
  if (cell && cell->IsChuanSongCell() && !cell->CheckChuanSong()) return;
  // A tap on the avatar counts as a tap on the ground beneath it, since OnTanSuoItemClick turns
  // the avatar away.
  if (cell && cell != mainCharactor.Get())
    OnTanSuoItemClick(cell, hit.point, true);
  else
    OnTanSuoMapClick(hit.point);
  // A tap cancels a pending teleport.
  BreakWrap();
}

Engine::Vector3 TanSuo3DScene::GetInputPos() {
  VEYRUN_HOTFIX(&TanSuo3DScene::GetInputPos, this);
  const Engine::Camera* camera = overlayCamera.Get();
  if (!camera) return Engine::Vector3::zero();
  const Engine::Vector3 world = camera->ScreenToWorldPoint(Engine::Input::mousePosition());
  // Multiplies the depth by kDepthScale, the factor OnTanSuoMapMove divides out again before it
  // asks the grid.
  return {world.x, 0, world.z * kDepthScale};
}

// ---- Joystick.

void TanSuo3DScene::OnJoyStickShow() {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnJoyStickShow, this);
  // The arrows belong to a route walked by tap; once the stick steers, they would point along a
  // way the avatar no longer takes.
  if (RouteArrow3DComponent* arrows = routeArrowComponent.Get()) arrows->Clear(true, true);
  StartFocus(mainCharactor.Get());
  BreakWrap();
}

void TanSuo3DScene::OnJoyStickHide() {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnJoyStickHide, this);
  if (TanSuo3DMainCharactorCell* avatar = mainCharactor.Get()) avatar->MoveDirection(Engine::Vector3::zero(), 0);
  // The camera stays where the last follow frame left it, and the next StartFocus eases on from
  // there.
  Unhook(FrameCenterManager::lateInstance, this, &TanSuo3DScene::OnFrameFollowCharactor);
}

void TanSuo3DScene::OnJoyStickMove(Engine::Vector3 direction, float speed) {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnJoyStickMove, this, direction, speed);
  if (blockClick) return;
  // Steering by hand gives up the tapped target. Otherwise OnMainTriggerEnter would still find it
  // in nowClickedCell and play its event when the avatar merely came by.
  nowClickedCell.Reset();
  // The stick's vertical axis becomes the ground's z, and the height part is 0. The speed argument
  // is a factor on joyStickMoveSpeed, so 0.5 walks at half of it.
  if (TanSuo3DMainCharactorCell* avatar = mainCharactor.Get())
    avatar->JoyStickMove({direction.x, 0, direction.y}, joyStickMoveSpeed * speed);
}

void TanSuo3DScene::OnChangeJoystickState(bool start) {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnChangeJoystickState, this, start);
  if (TanSuo3DMainCharactorCell* avatar = mainCharactor.Get()) avatar->ChangeJoystickState(start);
}

// ---- Input switch and selection.

void TanSuo3DScene::SetClickable(bool b) {
  VEYRUN_HOTFIX(&TanSuo3DScene::SetClickable, this, b);
  // Reaches further than the listener: OnTanSuoMapClick and CheckAutoCollect read this flag too,
  // so taps on the ground and automatic collection stop with it.
  clickable = b;
  // Switching off may come in the middle of a touch, and a disabled listener cannot be relied on
  // to report its end, so the avatar is halted and the stick hidden here.
  if (!b) {
    if (TanSuo3DMainCharactorCell* avatar = mainCharactor.Get()) avatar->MoveDirection(Engine::Vector3::zero(), 0);
    RaiseJoyStickShow(false);
  }
  if (Veyrun::_3DClickListener* listener = _3DClickListener.Get()) listener->SetEnabled(b);
}

void TanSuo3DScene::ClearClickCell(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DScene::ClearClickCell, this, obj);
  // Both references go together. OnMainTriggerEnter ignores a reached cell while a stored one is
  // left, so a stale stored cell would keep later arrivals from being played.
  nowClickedCell.Reset();
  nowStoreClickedCell.Reset();
}

void TanSuo3DScene::SetChoose(TanSuo3DBaseCell* cell) {
  VEYRUN_HOTFIX(&TanSuo3DScene::SetChoose, this, cell);
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoChooseCell,
                                    cell ? Payload::Of(Engine::Ref<TanSuo3DBaseCell>(cell)) : Payload());
  // Walks the three lists in full, which unmarks the former choice without having to remember it.
  // A null cell equals no address, so it clears every mark in them.
  auto mark = [cell](TanSuo3DBaseCell& each) { each.ChooseCell(&each == cell); };
  ForEachCell(npcList, mark);
  ForEachCell(enemyList, mark);
  ForEachCell(resourceList, mark);
}

void TanSuo3DScene::OnTanSuoTaskStateClick(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnTanSuoTaskStateClick, this, obj);
  TanSuo3DBaseCell* cell = CellIn(obj);
  if (!cell) return;
  if (blockClick && cell != blockExpectCell.Get()) return;
  // No ray was cast, so the cell's own position stands in for the hit point. OnTanSuoItemClick
  // uses it when the cell's approach position lies on the cell's own node.
  OnTanSuoItemClick(cell, cell->transform()->localPosition(), true);
}

void TanSuo3DScene::OnTanSuoLockView(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnTanSuoLockView, this, obj);
  const bool lock = obj.AsBool();
  // The follow ends on locking and on unlocking alike. Unlocking does not bring it back; the next
  // accepted walk or the joystick does, through StartFocus.
  Unhook(FrameCenterManager::lateInstance, this, &TanSuo3DScene::OnFrameFollowCharactor);
  if (TrackingStepComponent* steps = trackingStepComponent.Get()) steps->gameObject()->SetActive(!lock);
  SetClickable(!lock);
  if (lock) ForEachCell(npcList, [](TanSuo3DNPCCell& npc) { npc.ClearDefaultTalk(); });
}

// ---- Camera.

void TanSuo3DScene::SetAngleScale() {
  VEYRUN_HOTFIX(&TanSuo3DScene::SetAngleScale, this);
  const UIManager* manager = UIManager::Instance();
  const Ui::Root* root = manager ? manager->uiRoot.Get() : nullptr;
  if (!root) Engine::Debug::LogError("TanSuo3DScene: no UI root; the camera uses the 720 by 1280 design screen");
  const float designWidth = static_cast<float>(root ? root->manualWidth : kDesignWidth);
  const float activeHeight = static_cast<float>(root ? root->activeHeight() : kDesignHeight);
  // The UI root's node is scaled so that the screen is two units high (2 / active height); this
  // toolkit keeps the node unscaled, so the scale is that figure.
  const float rootScale = 2 / activeHeight;
  // This works out as cameraScale times half the active height: at scale 1 and a height of 1280
  // the size is 640, so one map unit equals one design unit.
  if (Engine::VirtualCamera* camera = virtualCamera.Get()) camera->orthographicSize = cameraScale / rootScale;
  if (TanSuo3DFogController* fogger = fog.Get()) fogger->transform()->SetLocalScale({1, 1, kFogDepthScale});
  // Screen pixels per map unit: a screen 1920 high over an active height of 1280 gives 1.5 at
  // cameraScale 1 and 0.75 at cameraScale 2.
  uiScreenScale = static_cast<float>(Engine::Screen::height()) / activeHeight / cameraScale;
  // Built from the scale and realSize as they are now, so a change to either needs another call
  // before GetOffsetResult limits correctly.
  cameraField = MapCameraField(cameraScale, designWidth, activeHeight,
                               {static_cast<float>(realSize.x), static_cast<float>(realSize.y)});
}

Engine::Vector3 TanSuo3DScene::GetOffsetResult(Engine::Vector3 t) {
  VEYRUN_HOTFIX(&TanSuo3DScene::GetOffsetResult, this, t);
  // Drag, fling, follow and SetCameraPos all take their positions through here; a new way of
  // moving the camera has to do the same to stay inside the map.
  return LimitToCameraField(cameraField, t);
}

void TanSuo3DScene::StartFocus(TanSuo3DBaseCell* cell) {
  VEYRUN_HOTFIX(&TanSuo3DScene::StartFocus, this, cell);
  focusCell = cell;
  // The blend starts from where the camera stands now, so a second call in the middle of a blend
  // starts over from that point without a jump.
  if (const Engine::Transform* camera = CameraTransform()) startLerpCameraPos = camera->localPosition();
  nowCameraFollowSpringTime = cameraFollowSpringTime;
  if (FrameCenterManager* late = FrameCenterManager::lateInstance)
    late->AddListener(gameObject(), FrameAction::Make(this, &TanSuo3DScene::OnFrameFollowCharactor));
}

void TanSuo3DScene::SetCameraPos(Engine::Vector3 pos) {
  VEYRUN_HOTFIX(&TanSuo3DScene::SetCameraPos, this, pos);
  // The hooks go first, or the next frame's follow or fling would move the camera off the position
  // set here.
  StopCameraHooks();
  if (Engine::Transform* camera = CameraTransform()) camera->SetLocalPosition(GetOffsetResult(pos));
}

void TanSuo3DScene::OnFrameFollowCharactor() {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnFrameFollowCharactor, this);
  Engine::Transform* camera = CameraTransform();
  TanSuo3DBaseCell* cell = focusCell.Get();
  if (!cell) {
    // The focused cell is gone: the follow ends.
    Unhook(FrameCenterManager::lateInstance, this, &TanSuo3DScene::OnFrameFollowCharactor);
    return;
  }
  if (!camera) return;
  const Engine::Vector3 at = cell->transform()->localPosition();
  // The camera's height is never changed.
  const Engine::Vector3 target = GetOffsetResult({at.x, camera->localPosition().y, at.z});
  // The target is worked out anew every frame, so the blend also closes in on a walking avatar.
  // With a cameraFollowSpringTime of 0 this branch is skipped and the camera snaps to the cell.
  if (nowCameraFollowSpringTime > 0) {
    nowCameraFollowSpringTime -= Engine::Time::deltaTime();
    // With a follow time of 0.5 and 0.2 gone by, 0.3 is left and the factor is (0.5 - 0.3) / 0.5 =
    // 0.4. The last step can take the rest below zero, where the clamp keeps the camera from
    // overshooting.
    const float factor =
        cameraFollowSpringTime > 0
            ? std::clamp((cameraFollowSpringTime - nowCameraFollowSpringTime) / cameraFollowSpringTime, 0.0f, 1.0f)
            : 1.0f;
    camera->SetLocalPosition(startLerpCameraPos + (target - startLerpCameraPos) * factor);
    return;
  }
  camera->SetLocalPosition(target);
}

void TanSuo3DScene::OnDragSpring() {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnDragSpring, this);
  // Divides once per frame, whatever the frame's length. With an attenuation of 2, a speed of 10
  // goes to 5, then 2.5, and falls under the stop value at the tenth frame. The value has to be
  // above 1 for the fling to slow down; 0 ends it at once.
  nowSpringSpeed = springAttenuation != 0 ? nowSpringSpeed / springAttenuation : 0;
  if (nowSpringSpeed <= kSpringStop) Unhook(FrameCenterManager::instance, this, &TanSuo3DScene::OnDragSpring);
  // This frame still moves.
  if (Engine::Transform* camera = CameraTransform()) {
    const Engine::Vector3 at = camera->localPosition();
    camera->SetLocalPosition(
        GetOffsetResult({at.x + springDirection.x * nowSpringSpeed, at.y, at.z + springDirection.y * nowSpringSpeed}));
  }
}

void TanSuo3DScene::OnUpdatePos() {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnUpdatePos, this);
  if (const Engine::Transform* camera = CameraTransform()) {
    const Engine::Vector3 at = camera->localPosition();
    // Hands the camera's ground position to the shaders, its z in the vector's second component.
    Engine::Shader::SetGlobalVector(kReflectScale, {at.x, at.z, 0, 0});
  }
}

void TanSuo3DScene::LateUpdate() {
  VEYRUN_HOTFIX(&TanSuo3DScene::LateUpdate, this);
  const TanSuoModel* model = ModelOf(&ModelSet::tanSuoModel);
  // Until the model has loaded, nothing is culled and the last pose is not recorded.
  if (!model || !model->loadFinish) return;
  const Engine::Camera* lens = overlayCamera.Get();
  if (!lens) return;
  const Engine::Vector3 at = lens->transform()->localPosition();
  const float size = lens->orthographicSize;
  // Culling walks the tiles and five cell lists, so it runs when the view has shifted or zoomed; a
  // resting camera costs just this comparison.
  if ((at - lastCameraPos).sqrMagnitude() >= kViewMoved || size != lastCameraSize) {
    EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoMapViewMove, Payload());
    CheckInScreen();
  }
  lastCameraPos = at;
  lastCameraSize = size;
}

void TanSuo3DScene::CheckInScreen() {
  VEYRUN_HOTFIX(&TanSuo3DScene::CheckInScreen, this);
  if (TanSuo3DFogController* fogger = fog.Get()) fogger->CheckInScreen();
  for (const auto& tile : mapGroups) {
    if (!tile) continue;
    if (tile->CheckInScreen())
      tile->ShowMap();
    else
      tile->Hide();
  }
  // The lists hold different cell types; taking the common base lets one rule serve them all.
  auto cull = [](TanSuo3DBaseCell& cell) {
    if (cell.CheckInScreen())
      cell.Show(false);
    else
      cell.Hide();
  };
  ForEachCell(npcList, cull);
  ForEachCell(enemyList, cull);
  ForEachCell(buildingList, cull);
  ForEachCell(chuansongList, cull);
  ForEachCell(resourceList, cull);
}

// ---- Panels over the world and the stored cell event.

void TanSuo3DScene::OnPnOpen(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnPnOpen, this, obj);
  if (BlursTheWorld(PanelIn(obj))) SetBlur(true);
}

void TanSuo3DScene::OnPnClose(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DScene::OnPnClose, this, obj);
  const BasePanel* panel = PanelIn(obj);
  if (BlursTheWorld(panel)) SetBlur(false);
  // Has to come before CheckItemClick: closing this panel discards a stored event, while closing
  // another one may play it.
  if (dynamic_cast<const TanSuoSmallMapPanel2*>(panel)) ClearClickCell();
  CheckItemClick();
}

void TanSuo3DScene::CheckItemClick() {
  VEYRUN_HOTFIX(&TanSuo3DScene::CheckItemClick, this);
  // With a panel still on top or another tab shown, the cell stays stored, and the next panel to
  // close tries again.
  if (const UIManager* manager = UIManager::Instance(); manager && manager->GetAllTopPanel()) return;
  if (MainPage() != kTanSuoPage) return;
  TanSuo3DBaseCell* cell = nowStoreClickedCell.Get();
  if (!cell) return;
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &TanSuo3DScene::PlayStoredClick), kStoredEventDelay,
                           Payload::Of(Engine::Ref<TanSuo3DBaseCell>(cell)), gameObject());
  // The timer already carries its own reference to the cell. Clearing now keeps a second panel
  // closing within the delay from scheduling the same event again.
  ClearClickCell();
}

void TanSuo3DScene::PlayStoredClick(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuo3DScene::PlayStoredClick, this, obj);
  TanSuo3DBaseCell* cell = CellIn(obj);
  // The cell may have gone during the delay.
  if (!cell) return;
  cell->ShowClickEvent();
  cell->ChooseCell(false);
}

// ---- Helpers.

Engine::Transform* TanSuo3DScene::CameraTransform() const {
  VEYRUN_HOTFIX(&TanSuo3DScene::CameraTransform, this);
  const Engine::VirtualCamera* camera = virtualCamera.Get();
  return camera ? camera->transform() : nullptr;
}

void TanSuo3DScene::StopCameraHooks() {
  // Needed wherever the camera is to be placed by hand, as a touch or SetCameraPos does.
  VEYRUN_HOTFIX(&TanSuo3DScene::StopCameraHooks, this);
  Unhook(FrameCenterManager::lateInstance, this, &TanSuo3DScene::OnFrameFollowCharactor);
  Unhook(FrameCenterManager::instance, this, &TanSuo3DScene::OnDragSpring);
}

void TanSuo3DScene::SetBlur(bool on) {
  VEYRUN_HOTFIX(&TanSuo3DScene::SetBlur, this, on);
  VolumeConfigComponent* volume = volumeConfigComponent.Get();
  if (!volume) return;
  volume->checkGuassianBlur = on;
  volume->ChangeConfig();
}

}  // namespace Veyrun
