/*
 * Places an arrow toward the scene's tracked cell on every update and plays an effect when a task
 * start panel opens for a cell other than the last one. Init supplies the scene, without which
 * Update just hides the arrow; Start builds the frame the arrow runs along. OnPnOpen only raises
 * startTask, and Update plays the effect once it has a cell, a camera and an anchor. The effect's
 * asset handles are kept until OnDestroy releases them.
 */
#include "exploration/ui/tasks/TanSuoTaskTrackingComponent2.h"

#include <cmath>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/ui/dialog/TanSuoTaskStartPanel.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/TanSuo3DTrackingComponent.h"
#include "exploration/world/cells/TanSuo3DBaseCell.h"
#include "exploration/world/cells/TanSuo3DMainCharactorCell.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "framework/ui/BasePanel.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Tween.h"

namespace Veyrun {
namespace {

using C = TanSuoTaskTrackingComponent2;

// Adding and removing both go through this, so the two calls name the same component and method.
CallBackFunctionWithObject OpenListener(C* component) { return CallBackFunctionWithObject::Make(component, &C::OnPnOpen); }

}  // namespace

// objArraw and tsArraw are bound to one node, the first to switch it on and off, the second to
// move and turn it. The arrow starts inactive and the scale tween paused, until Update and
// PlayAnim start them.
Prefab::Node TanSuoTaskTrackingComponent2::Describe() {
  VEYRUN_HOTFIX(&TanSuoTaskTrackingComponent2::Describe);
  using namespace Prefab;
  // The arrow runs along a frame a little inside the screen.
  return Node("trackingComponent")
      .Add(Script<C>([](C& arrow) { arrow.points = {{-330, 610}, {330, 610}, {330, -610}, {-330, -610}}; }))
      .Children({
          Node("objArraw")
              .Inactive()
              .Bind(&C::objArraw)
              .Bind(&C::tsArraw)
              .Add(Sprite("TanSuoPanel2", "trackingArrow").Size(60, 60).Depth(5)),
          Node("tsEffect")
              .Bind(&C::tsEffect)
              .Add(TweenScale(Engine::Vector3{1.3f, 1.3f, 1}, Engine::Vector3::one()).Duration(0.3f).Paused(), &C::ts),
      });
}

float TanSuoTaskTrackingComponent2::Angle(float x, float y) {
  VEYRUN_HOTFIX(&TanSuoTaskTrackingComponent2::Angle, x, y);
  // On the vertical axis atan would divide by zero; the centre itself turns as straight down.
  if (x == 0) return y > 0 ? 90.0f : -90.0f;
  // atan covers only the right half, -90 to 90 degrees, so points on the left get half a turn
  // more: (-100, 100) gives -45 + 180 = 135, and (-100, -100) gives 45 + 180 = 225. Results thus
  // lie between -90 and 270.
  float angle = std::atan(y / x) * 180.0f / kPi;
  if (x < 0) angle += 180.0f;
  return angle;
}

void TanSuoTaskTrackingComponent2::Start() {
  VEYRUN_HOTFIX(&TanSuoTaskTrackingComponent2::Start, this);
  // Built once from the authored points; changing points after Start does not move the frame.
  polygon.emplace(points);
  if (!subscribed_) {
    EventCenter::instance().AddListener(GameEventTypeDefine::PnOpen, OpenListener(this));
    subscribed_ = true;
  }
}

void TanSuoTaskTrackingComponent2::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuoTaskTrackingComponent2::OnDestroy, this);
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  if (subscribed_) EventCenter::instance().RemoveListener(GameEventTypeDefine::PnOpen, OpenListener(this));
  subscribed_ = false;
  Assets::ReleaseAll(assetHandles);
}

void TanSuoTaskTrackingComponent2::Init(TanSuo3DScene* scene) {
  VEYRUN_HOTFIX(&TanSuoTaskTrackingComponent2::Init, this, scene);
  tanSuoMap = scene;
}

void TanSuoTaskTrackingComponent2::Hide() {
  VEYRUN_HOTFIX(&TanSuoTaskTrackingComponent2::Hide, this);
  // Update calls this on each frame without a target, so an arrow already off is left alone.
  if (Engine::GameObject* arrow = objArraw.Get(); arrow && arrow->activeSelf()) arrow->SetActive(false);
}

void TanSuoTaskTrackingComponent2::OnPnOpen(const Payload& obj) {
  VEYRUN_HOTFIX(&TanSuoTaskTrackingComponent2::OnPnOpen, this, obj);
  const auto* ref = obj.As<Engine::Ref<BasePanel>>();
  // The event is raised for other panels too; only a task start panel counts.
  if (!ref || !dynamic_cast<const TanSuoTaskStartPanel*>(ref->Get())) return;
  TanSuo3DScene* scene = tanSuoMap.Get();
  TanSuo3DBaseCell* cell = scene ? scene->trackingCell.Get() : nullptr;
  // Opening the start panel again for the same cell plays nothing. With no cell now and none
  // before, it also stops here.
  if (cell == lastCell.Get()) return;
  startTask = true;
  lastCell = cell;
}

void TanSuoTaskTrackingComponent2::PlayAnim() {
  VEYRUN_HOTFIX(&TanSuoTaskTrackingComponent2::PlayAnim, this);
  // The load can finish after this component is gone, so the callback holds a Ref and checks it. A
  // live component keeps the handle for OnDestroy; otherwise the handle is released on the spot.
  Engine::Ref<C> self(this);
  Tools::CreateGameObjectAsync2(kAcceptedEffect, tsEffect.Get(), Engine::Vector3::zero(), Engine::Vector3::one(),
                                [self](Engine::GameObject*, Assets::AssetHandlePtr handle) {
                                  if (C* arrow = self.Get())
                                    arrow->assetHandles.push_back(std::move(handle));
                                  else if (handle)
                                    handle->Release();
                                });
  if (Ui::TweenScale* pulse = ts.Get()) {
    // Rewound first, so a second task pulses from the start scale even if the last pulse has
    // already ended.
    pulse->ResetToBeginning();
    pulse->PlayForward();
  }
}

void TanSuoTaskTrackingComponent2::Update() {
  TanSuo3DScene* scene = tanSuoMap.Get();
  TanSuo3DBaseCell* cell = scene ? scene->trackingCell.Get() : nullptr;
  if (!cell) {
    Hide();
    return;
  }
  const Engine::Camera* camera = scene->overlayCamera.Get();
  TanSuo3DMainCharactorCell* avatar = scene->mainCharactor.Get();
  TanSuo3DTrackingComponent* pointer = avatar ? avatar->trackingComponent.Get() : nullptr;
  const Engine::Transform* anchor = pointer ? pointer->arrowTrans.Get() : nullptr;
  // startTask is not touched on this path, so a pending effect waits for a frame with both camera
  // and anchor.
  if (!camera || !anchor) {
    Hide();
    return;
  }
  const Engine::Vector3 a = camera->WorldToScreenPoint(anchor->position());
  const Engine::Vector3 t = camera->WorldToScreenPoint(cell->transform()->position());
  const float width = static_cast<float>(Engine::Screen::width());
  const float height = static_cast<float>(Engine::Screen::height());
  const UIManager* ui = UIManager::Instance();
  const float s = ui && ui->uiScreenScale > 0 ? ui->uiScreenScale : 1;
  // Screen pixels become UI units with the origin at the centre. On a 1080 wide screen with scale
  // 1.5, a target at x = 810 lands at (810 - 540) / 1.5 = 180.
  endPoint = Point((t.x - width / 2) / s, (t.y - height / 2) / s);
  if (line)
    line->UpdateLine(startPoint.x, startPoint.y, endPoint.x, endPoint.y);
  else
    line.emplace(startPoint, endPoint);
  const std::optional<Point> cross = polygon ? polygon->GetCrossPoint(*line) : std::nullopt;
  // When the line to the target crosses no side of the frame, or there is no frame yet, the arrow
  // sits at the target's own point.
  const Point at = cross ? *cross : endPoint;
  if (Engine::Transform* arrow = tsArraw.Get()) arrow->SetLocalPosition({at.x, at.y, 0});
  // Done before the off-screen test, so the effect plays even when the arrow itself stays hidden.
  if (startTask) {
    startTask = false;
    PlayAnim();
  }
  // This tests the avatar's pointer, not the target. checkWidth widens the screen sideways only:
  // with 40, a pointer at x = -30 still counts as on screen and one at -41 does not.
  const bool offScreen = a.x + checkWidth < 0 || a.y < 0 || a.x - checkWidth > width || a.y > height;
  if (!offScreen) {
    Hide();
    return;
  }
  if (Engine::GameObject* arrow = objArraw.Get()) arrow->SetActive(true);
  // The turn follows endPoint, the target's direction from the centre, and not the clipped
  // position on the frame.
  if (Engine::Transform* arrow = tsArraw.Get())
    arrow->SetLocalRotation(Engine::Quaternion::Euler(0, 0, Angle(endPoint.x, endPoint.y)));
}

}  // namespace Veyrun
