/*
 * Polls the mouse or the touches from the frame callbacks and reports gestures through the
 * listener's delegates. Update and LateUpdate both lead to Process, and the lateUpdate flag
 * decides which of them runs it. Process handles the multi-touch mode first, then reduces the
 * pointer to began, held or ended and carries start and dragStart from press to release. A release
 * ends either a drag or a possible click, never both.
 */
#include "framework/ui/_3DClickListener.h"

#include "base/HotFix.h"
#include "core/GameMain.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"

namespace Veyrun {

bool _3DClickListener::blockClick = false;

namespace {

float SquaredDistance(Engine::Vector3 a, Engine::Vector3 b) {
  const Engine::Vector3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z;
}

}  // namespace

void _3DClickListener::Init(Engine::Camera* camera, int32_t mask, int32_t rayLength) {
  VEYRUN_HOTFIX(&_3DClickListener::Init, this, camera, mask, rayLength);
  nowCamera = camera;
  layerMask = mask;
  distance = rayLength;
}

bool _3DClickListener::UsesMouse() {
  VEYRUN_HOTFIX(&_3DClickListener::UsesMouse);
  const auto platform = Engine::Application::platform();
  const bool desktop = platform == Engine::RuntimePlatform::Editor || platform == Engine::RuntimePlatform::Desktop;
  GameMain* main = GameMain::instance.Get();
  return desktop && !(main && main->testTouch);
}

Engine::Touch _3DClickListener::GetTouch(int32_t fingerId) {
  VEYRUN_HOTFIX(&_3DClickListener::GetTouch, fingerId);
  const int count = Engine::Input::touchCount();
  // The search goes by fingerId because the index is a different number: if only finger 1 is down,
  // index 0 holds it and GetTouch(0) returns the blank.
  for (int i = 0; i < count; ++i)
    if (Engine::Touch t = Engine::Input::GetTouch(i); t.fingerId == fingerId) return t;
  Engine::Touch blank;
  blank.fingerId = -1;
  return blank;
}

void _3DClickListener::Pause() {
  VEYRUN_HOTFIX(&_3DClickListener::Pause, this);
  Engine::Input::ResetInputAxes();
}

void _3DClickListener::Start() {
  VEYRUN_HOTFIX(&_3DClickListener::Start, this);
  simulateTouch = false;
}

void _3DClickListener::Update() {
  VEYRUN_HOTFIX(&_3DClickListener::Update, this);
  if (!lateUpdate) Process();
}

void _3DClickListener::LateUpdate() {
  VEYRUN_HOTFIX(&_3DClickListener::LateUpdate, this);
  if (lateUpdate) Process();
}

void _3DClickListener::OnApplicationPause(bool paused) {
  VEYRUN_HOTFIX(&_3DClickListener::OnApplicationPause, this, paused);
  if (paused) Engine::Input::ResetInputAxes();
}

float _3DClickListener::InterfaceScale() {
  VEYRUN_HOTFIX(&_3DClickListener::InterfaceScale, this);
  UIManager* ui = UIManager::Instance();
  if (!ui) return 1;
  if (ui->uiScreenScale > 0) return ui->uiScreenScale;
  // One error per listener is enough, since a held pointer asks for the scale on each frame.
  if (!warnedScale_) {
    warnedScale_ = true;
    Engine::Debug::LogError("_3DClickListener: uiScreenScale " + std::to_string(ui->uiScreenScale) +
                            " is not above 0; drags are measured at scale 1");
  }
  return 1;
}

void _3DClickListener::Process() {
  VEYRUN_HOTFIX(&_3DClickListener::Process, this);
  // These early returns leave the gesture state untouched, so a press still held when the block
  // lifts carries on from there.
  if (blockClick) return;
  if (YooAssetManager* loader = YooAssetManager::Instance.Get(); loader && loader->loadingBlockCount > 0) return;

  const int count = simulateTouch ? (Engine::Input::GetMouseButton(1) ? 2 : 0) : Engine::Input::touchCount();
  if (mutiTouch) {
    if (!startMultiTouch && count >= 2) {
      startMultiTouch = true;
      if (onMultiTouchStart) onMultiTouchStart();
    }
    if (startMultiTouch) {
      // Once begun, the mode lasts until no finger is left. Dropping from two fingers to one still
      // reports onMultiTouch and returns, so the remaining finger does not turn into a drag.
      if (count >= 1) {
        if (onMultiTouch) onMultiTouch();
        return;
      }
      startMultiTouch = false;
      if (onMultiTouchEnd) onMultiTouchEnd();
    }
  } else {
    startMultiTouch = false;
  }

  bool began = false, held = false, ended = false;
  Engine::Vector3 position;
  if (_3DClickListener::UsesMouse()) {
    began = Engine::Input::GetMouseButtonDown(0);
    ended = Engine::Input::GetKeyUp(Engine::KeyCode::Mouse0);
    held = !began && !ended && Engine::Input::GetMouseButton(0);
    position = Engine::Input::mousePosition();
  } else {
    if (Engine::Input::touchCount() == 0) return;
    const Engine::Touch touch = GetTouch(0);
    if (touch.fingerId == -1) return;
    position = Engine::Vector3{touch.position.x, touch.position.y, 0};
    began = touch.phase == Engine::TouchPhase::Began;
    held = touch.phase == Engine::TouchPhase::Moved || touch.phase == Engine::TouchPhase::Stationary;
    ended = touch.phase == Engine::TouchPhase::Ended || touch.phase == Engine::TouchPhase::Canceled;
  }

  if (began) {
    // A press that begins over the UI leaves before start is set, and the held and ended branches
    // both require start.
    if (UIManager* ui = UIManager::Instance(); ui && ui->CheckOverUI()) return;
    start = true;
    dragStart = false;
    startPosition = position;
    lastMousePosition = position;
    if (onTouchStart) onTouchStart(position);
    if (onPress) onPress(true);
  } else if (held && start) {
    if (onPress) onPress(true);
    // Both sides are squared, so no root is taken. At scale 1 and the default 15, a move of (3, 2)
    // gives 13 and stays a press, while (4, 0) gives 16 and becomes a drag; at scale 2 that 16
    // counts as 8. Once set, dragStart survives the pointer coming back inside the threshold.
    if (SquaredDistance(position, startPosition) / InterfaceScale() >= dragSensitive) {
      dragStart = true;
      if (onDragStart) onDragStart(position);
    }
    // The delta is the previous position minus the current one: moving from x 100 to 110 reports
    // -10. It must be sent before lastMousePosition is overwritten.
    if (dragStart && onDrag) onDrag(lastMousePosition - position);
    lastMousePosition = position;
  } else if (ended && start) {
    if (dragStart) {
      if (onDragEnd) onDragEnd(position);
    } else if (Engine::Camera* camera = nowCamera.Get()) {
      Engine::RaycastHit hit;
      // A click needs a release without a drag, a live camera and a collider on layerMask within
      // distance; onTouchEnd and onPress(false) follow whether or not something was hit.
      if (Engine::Physics::Raycast(camera->ScreenPointToRay(position), &hit, static_cast<float>(distance), layerMask) &&
          hit.collider && onClick)
        onClick(hit.collider->gameObject(), hit);
    }
    if (onTouchEnd) onTouchEnd(position);
    if (onPress) onPress(false);
    start = false;
  }
}

}  // namespace Veyrun
