/*
 * Binds screen markers to map objects by tag and moves them each frame. A tracker's Start sends an
 * announcement through the EventCenter, the component's AddTracking checks it and calls Init and
 * then Create on the cells with that tag, and each cell places itself in LateUpdate. The component
 * must be listening and have its camera before trackers announce, since a tracker sends its
 * announcement just once, in Start.
 */
#include "ui/common/markers/NormalMapTracking.h"

#include <cmath>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "framework/ui/UIManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/ui/Widget.h"

namespace Veyrun {
namespace {

// The divisor from screen pixels to UI units. It falls back to 1 without a manager or with a scale
// of 0 or less, so Place can divide by it.
float ScreenScale() {
  UIManager* ui = UIManager::Instance();
  return ui && ui->uiScreenScale > 0 ? ui->uiScreenScale : 1.0f;
}

}  // namespace

// --- NormalMapTrackingCell

void NormalMapTrackingCell::Awake() {
  VEYRUN_HOTFIX(&NormalMapTrackingCell::Awake, this);
  originDepth.clear();
  // A missing widget records 0 rather than being skipped, so that originDepth and widgetList keep
  // matching indexes.
  for (const auto& ref : widgetList) originDepth.push_back(ref.Get() ? ref.Get()->depth : 0);
  gameObject()->SetActive(false);
}

void NormalMapTrackingCell::Start() { VEYRUN_HOTFIX(&NormalMapTrackingCell::Start, this); }

void NormalMapTrackingCell::OnDestroy() { VEYRUN_HOTFIX(&NormalMapTrackingCell::OnDestroy, this); }

void NormalMapTrackingCell::LateUpdate() {
  VEYRUN_HOTFIX(&NormalMapTrackingCell::LateUpdate, this);
  Place();
}

void NormalMapTrackingCell::Init(Engine::Camera* camera, Engine::Transform* trans) {
  VEYRUN_HOTFIX(&NormalMapTrackingCell::Init, this, camera, trans);
  followedCamera = camera;
  followedTrans = trans;
  // Placed before it is shown, so the marker does not appear at its old position first.
  Place();
  gameObject()->SetActive(true);
}

void NormalMapTrackingCell::Create(const Payload& obj) { VEYRUN_HOTFIX(&NormalMapTrackingCell::Create, this, obj); }

// Sets each widget to `depth` plus its recorded depth, not to its current one plus `depth`, so the
// call each frame does not add up. A widget without a recorded depth counts from 0.
void NormalMapTrackingCell::ChangeDepth(int depth) {
  VEYRUN_HOTFIX(&NormalMapTrackingCell::ChangeDepth, this, depth);
  for (size_t i = 0; i < widgetList.size(); ++i)
    if (Ui::Widget* w = widgetList[i].Get()) w->depth = depth + (i < originDepth.size() ? originDepth[i] : 0);
}

// Does nothing when the camera or the object is gone; the marker then keeps its last position.
void NormalMapTrackingCell::Place() {
  Engine::Camera* camera = followedCamera.Get();
  Engine::Transform* target = followedTrans.Get();
  if (!camera || !target) return;
  const Engine::Vector3 p = camera->WorldToScreenPoint(target->position());
  const float scale = ScreenScale();
  // The distance is negated so that nearer means higher: at scale 0.5 an object at z = 5 gets
  // depth -10 and one at z = 10 gets -20.
  ChangeDepth(static_cast<int>(std::trunc(-(p.z / scale))));
  // Behind the camera the projection comes out mirrored through the screen's origin corner.
  const float s = p.z >= 0 ? 1.0f : -1.0f;
  const float w = static_cast<float>(Engine::Screen::width());
  const float h = static_cast<float>(Engine::Screen::height());
  // Screen points start at a corner, local positions at the centre, hence the half size: on a 1920
  // wide screen at scale 0.5, x = 1440 becomes (1440 - 960) / 0.5 = 960.
  transform()->SetLocalPosition({(p.x * s - w / 2) / scale, (p.y * s - h / 2) / scale, 0});
}

// --- NormalMapTrackingComponent

Payload NormalMapTrackingComponent::Announcement(const std::string& tag, Engine::Transform* trans, Payload data) {
  return Payload::Of(
      std::vector<Payload>{Payload(tag), Payload::Of(Engine::Ref<Engine::Transform>(trans)), std::move(data)});
}

// Cells receive the camera held at the moment of an announcement; setting another one here does
// not reach cells already bound.
void NormalMapTrackingComponent::Init(Engine::Camera* camera) {
  VEYRUN_HOTFIX(&NormalMapTrackingComponent::Init, this, camera);
  followingCamera = camera;
}

void NormalMapTrackingComponent::Awake() {
  VEYRUN_HOTFIX(&NormalMapTrackingComponent::Awake, this);
  EventCenter::instance().AddListener(GameEventTypeDefine::NormalMapTracking,
                                      CallBackFunctionWithObject::Make(this, &NormalMapTrackingComponent::AddTracking));
}

void NormalMapTrackingComponent::Start() { VEYRUN_HOTFIX(&NormalMapTrackingComponent::Start, this); }

void NormalMapTrackingComponent::OnDestroy() {
  VEYRUN_HOTFIX(&NormalMapTrackingComponent::OnDestroy, this);
  // Names the same object and method as the registration in Awake; change the two together.
  EventCenter::instance().RemoveListener(
      GameEventTypeDefine::NormalMapTracking,
      CallBackFunctionWithObject::Make(this, &NormalMapTrackingComponent::AddTracking));
}

void NormalMapTrackingComponent::AddTracking(const Payload& obj) {
  VEYRUN_HOTFIX(&NormalMapTrackingComponent::AddTracking, this, obj);
  const auto* list = obj.As<std::vector<Payload>>();
  const auto* trans = list && list->size() == 3 ? (*list)[1].As<Engine::Ref<Engine::Transform>>() : nullptr;
  if (!list || list->size() != 3 || !(*list)[0].IsString() || !trans) {
    Engine::Debug::LogError(
        "NormalMapTrackingComponent.AddTracking: the announcement is not (tag, transform, "
        "object); ignored");
    return;
  }
  const std::string tag = (*list)[0].AsString();
  const Payload data = (*list)[2];
  // The search does not stop at the first match: every cell with the tag, in either list, is bound
  // to the object, and a cell that was already bound moves over to it.
  for (auto* cells : {&staticCells, &dymicalCells})
    for (const auto& ref : *cells)
      if (NormalMapTrackingCell* cell = ref.Get(); cell && cell->trackingTag == tag) {
        cell->Init(followingCamera.Get(), trans->Get());
        cell->Create(data);
      }
}

// --- NormalMapUITracker

void NormalMapUITracker::Start() {
  VEYRUN_HOTFIX(&NormalMapUITracker::Start, this);
  EventCenter::instance().CallEvent(GameEventTypeDefine::NormalMapTracking,
                                    NormalMapTrackingComponent::Announcement(trackingTag, transform()));
}

}  // namespace Veyrun
