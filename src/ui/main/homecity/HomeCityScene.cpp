/*
 * Turns touches into camera moves and into round trips to a building's screen. The listener
 * callbacks wired in Awake turn the pivot, change the zoom or reach TapBuilding, which starts the
 * flight out; OnPanelOpen then asks for the screen and OnFeaturePanel records it. A close of that
 * screen, or a failed opening, leads through PlayBack to OnPlayBackFinish, where the view is free
 * again. Two flags guard this: `open` spans the whole trip, while `playing` covers just the two
 * flights. Asynchronous callbacks hold an Engine::Ref and check it when they run, because the
 * scene may be gone by then.
 */
#include "ui/main/homecity/HomeCityScene.h"

#include <algorithm>
#include <array>
#include <memory>
#include <typeinfo>
#include <utility>

#include "base/EventCenter.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/Opcodes.h"
#include "core/services/GuideCommonManagerBase.h"
#include "framework/prefab/Prefab.h"
#include "framework/tools/Tools.h"
#include "framework/tools/text/AITool.h"
#include "framework/ui/PanelId.h"
#include "framework/ui/SceneManagers.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DClickListener.h"
#include "models/ModelSet.h"
#include "models/competitive/PVPModel.h"
#include "models/exploration/ShenGeShiLianModel.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Input.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/media/VirtualCamera.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "ui/battle/formation/scene/BuZhenScene.h"
#include "ui/main/homecity/HomeCityButton.h"

namespace Veyrun {

// Static, so it outlives a scene instance; Awake and OnDestroy both reset it, or a scene destroyed
// in mid-flight would leave taps blocked.
bool HomeCityScene::playing = false;

namespace {

// The screens a building may open.
constexpr std::array<int32_t, 19> kFeaturePanels = {
    PANEL_ID::ChenLiePinListPanel,   PANEL_ID::DaZaoGuanPanel,          PANEL_ID::ShenYuanPanel,
    PANEL_ID::ShopPanel,             PANEL_ID::HuoBanTuJianListPanel,   PANEL_ID::ZhaoMuPanel,
    PANEL_ID::JiTanPanel,            PANEL_ID::MuShenPanel,             PANEL_ID::WeiMianZhanPanel,
    PANEL_ID::ShouLingZhanPanel,     PANEL_ID::WuJinJinJiePanel,        PANEL_ID::WuJinPanel,
    PANEL_ID::PVPPanel,              PANEL_ID::XueZhanChallengePanel,   PANEL_ID::ShenGeShiLianListPanel,
    PANEL_ID::ZanGeMenuPanel,        PANEL_ID::ShenHuaShiLianListPanel, PANEL_ID::EverydayFuBenListPanel,
    PANEL_ID::XueZhanDianFengPanel,
};

// Checked before the flight in TapBuilding and again on arrival in OnPanelOpen, so a new
// building's screen must be added to the list above.
bool IsFeaturePanel(int32_t id) { return std::ranges::find(kFeaturePanels, id) != kFeaturePanels.end(); }

// An Euler angle read back in -180…180.
float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

// Null when the camera reference is empty, which lets ScaleCamera test for a missing rig in one
// place.
Engine::Transform* TransformOf(const Engine::Ref<Engine::VirtualCamera>& camera) {
  Engine::VirtualCamera* c = camera.Get();
  return c ? c->transform() : nullptr;
}

}  // namespace

// Builds one tappable building. The pick box and the HomeCityButton sit on the same object because
// the tap handler looks for the button on the object that was hit. The button also joins
// `buttons`, the list searched when the hub panel forwards a name, so `spec.name` should be
// unique: the first match wins.
Prefab::Node HomeCityScene::Building(const BuildingSpec& spec) {
  VEYRUN_HOTFIX(&HomeCityScene::Building, spec);
  using namespace Prefab;
  // Copied out of `spec` so that the script lambdas own their values and do not refer to the
  // caller's object, which may be gone when they run.
  const std::string panelIdString = spec.panelIdString;
  const float totalTime = spec.totalTime;
  const Engine::Vector3 box = spec.boxSize;
  return Node(spec.name)
      .At(spec.position)
      .Add(Script<HomeCityButton>([panelIdString, totalTime](HomeCityButton& button) {
             button.panelIdString = panelIdString;
             button.totalTime = totalTime;
           }),
           &HomeCityScene::buttons)
      .Add(Script<Engine::BoxCollider>([box](Engine::BoxCollider& collider) {
        collider.size = box;
        // Raises the box by half its height so that it stands on the building's origin: a height
        // of 4 gives a centre at y = 2, spanning 0 to 4.
        collider.center = {0, box.y / 2, 0};
        // Must stay the layer that Awake puts in the listener's ray mask, otherwise taps pass
        // through the building.
        collider.gameObject()->SetLayer(BuZhenScene::ObjectLayer());
      }))
      .Children({
          Node("followTarget").At(spec.follow).Bind(&HomeCityButton::followTarget),
          Node("lookTarget").At(spec.look).Bind(&HomeCityButton::lookTarget),
      });
}

// Assembles the scene's node tree and binds each part to the member the code reads at run time.
// `buildings` is taken by value and moved into the tree, so callers can pass temporaries made with
// Building.
Prefab::Node HomeCityScene::Describe(std::vector<Prefab::Node> buildings,
                                     std::function<void(HomeCityScene&)> settings) {
  VEYRUN_HOTFIX(&HomeCityScene::Describe, buildings, settings);
  using namespace Prefab;
  constexpr const char* kName = "HomeCityScene";
  std::vector<Node> children;
  // The camera and the look target are both children of the pivot, so turning the pivot in
  // DragCamera swings the whole rig without changing the camera's distance.
  children.push_back(Node("centerTrans").Bind(&HomeCityScene::centerTrans).Children({
      Node("OverlayCamera")
          .At(0, 20, 40)
          .Add(Script<Engine::Camera>([](Engine::Camera& camera) {
                 camera.fieldOfView = 40;
                 camera.renderType = Engine::Camera::RenderType::Overlay;
               }),
               &Base3DScene::overlayCamera)
          .Add(Script<Engine::VirtualCamera>(), &HomeCityScene::vCamera),
      Node("lookTarget").Bind(&HomeCityScene::lookTarget),
  }));
  children.push_back(Node("transNearView").Bind(&HomeCityScene::transNearView));
  children.push_back(Node("modelObj").Bind(&HomeCityScene::modelObj));
  // Given no points here; TapBuilding hands the path to the tapped button along with the cart and
  // camera.
  children.push_back(Node("path").Add(Script<Engine::SmoothPath>(), &HomeCityScene::path));
  children.push_back(Node("dollyCart").Add(Script<Engine::DollyCart>(), &HomeCityScene::dollyCart));
  children.push_back(Node("buttons").Children(std::move(buildings)));
  return Node(kName)
      .Add(Script<HomeCityScene>([settings](HomeCityScene& scene) {
        scene.sceneIdString = kName;
        // Runs last, so a city may override the id set above. An empty function is skipped because
        // calling one would throw.
        if (settings) settings(scene);
      }))
      .Add(Script<_3DClickListener>([](_3DClickListener& listener) { listener.mutiTouch = true; }),
           &HomeCityScene::clickListener)
      .Children(std::move(children));
}

// Sets up the camera first and the input second, so a scene without a listener still shows a
// working view and merely ignores touches.
void HomeCityScene::Awake() {
  VEYRUN_HOTFIX(&HomeCityScene::Awake, this);
  playing = false;
  Base3DScene::Awake();
  if (Engine::VirtualCamera* camera = vCamera.Get()) {
    camera->lookAt = lookTarget;
    camera->SetBody(std::make_unique<Engine::VirtualCamera::ThirdPersonFollow>());
    camera->SetAim(std::make_unique<Engine::VirtualCamera::HardLookAt>());
    camera->Apply();
  }
  _3DClickListener* listener = clickListener.Get();
  if (!listener) {
    Engine::Debug::LogError("HomeCityScene: the scene has no input listener; it takes no touches");
    return;
  }
  // The mask has the single bit of the building layer set, so the ray tests no other layer.
  listener->Init(overlayCamera.Get(), 1 << BuZhenScene::ObjectLayer(), static_cast<int32_t>(kRayDistance));
  // Each callback below captures this reference instead of `this`, so a touch delivered after the
  // scene is destroyed does nothing.
  Engine::Ref<HomeCityScene> self(this);
  listener->onClick = [self](Engine::GameObject* go, const Engine::RaycastHit& hit) {
    if (HomeCityScene* s = self.Get()) s->OnClick(go, hit);
  };
  listener->onDragStart = [self](Engine::Vector3 pos) {
    if (HomeCityScene* s = self.Get()) s->OnDragStart(pos);
  };
  listener->onDragEnd = [self](Engine::Vector3 pos) {
    if (HomeCityScene* s = self.Get()) s->OnDragEnd(pos);
  };
  listener->onDrag = [self](Engine::Vector3 delta) {
    if (HomeCityScene* s = self.Get()) s->OnDrag(delta);
  };
  listener->onMultiTouchStart = [self] {
    if (HomeCityScene* s = self.Get()) s->OnMultiTouchStart();
  };
  listener->onMultiTouch = [self] {
    if (HomeCityScene* s = self.Get()) s->OnMultiTouch();
  };
  listener->onMultiTouchEnd = [self] {
    if (HomeCityScene* s = self.Get()) s->OnMultiTouchEnd();
  };
}

// Both subscriptions need their counterpart in OnDestroy, made with the same object and method.
void HomeCityScene::Start() {
  VEYRUN_HOTFIX(&HomeCityScene::Start, this);
  Base3DScene::Start();
  EventCenter& bus = EventCenter::instance();
  bus.AddListener(GameEventTypeDefine::PnClose, CallBackFunctionWithObject::Make(this, &HomeCityScene::OnPnClose));
  bus.AddListener(GameEventTypeDefine::OnHomecityHide,
                  CallBackFunctionWithObject::Make(this, &HomeCityScene::OnMainModelHide));
}

// Cancels everything that could still call into this object: bus events, timed calls and the
// glide.
void HomeCityScene::OnDestroy() {
  VEYRUN_HOTFIX(&HomeCityScene::OnDestroy, this);
  playing = false;
  Base3DScene::OnDestroy();
  EventCenter& bus = EventCenter::instance();
  bus.RemoveListener(GameEventTypeDefine::PnClose, CallBackFunctionWithObject::Make(this, &HomeCityScene::OnPnClose));
  bus.RemoveListener(GameEventTypeDefine::OnHomecityHide,
                     CallBackFunctionWithObject::Make(this, &HomeCityScene::OnMainModelHide));
  // Covers the delayed zoom-in effect and the delayed model hiding, as both are registered under
  // this game object.
  if (TimeLine* timeLine = TimeLine::GetInstance()) timeLine->RemoveTimeEventByGameobject(gameObject());
  // A glide may still be running if the scene goes shortly after a drag ended.
  if (FrameCenterManager* frames = FrameCenterManager::instance)
    frames->RemoveListener(gameObject(), FrameAction::Make(this, &HomeCityScene::OnFrameDamping));
  // Frees the effect assets gathered over all flights; an effect that finishes loading after this
  // is released by its own callback.
  Assets::ReleaseAll(assetHandles);
}

// ---- Pinch zoom.

float HomeCityScene::FingerDistance() const {
  VEYRUN_HOTFIX(&HomeCityScene::FingerDistance, this);
  const _3DClickListener* listener = clickListener.Get();
  // With one simulated pointer there is no second finger, so the distance from the screen origin
  // stands in: the mouse at (300, 400) gives 500.
  if (listener && listener->simulateTouch) return Engine::Input::mousePosition().magnitude();
  const Engine::Touch a = _3DClickListener::GetTouch(0);
  const Engine::Touch b = _3DClickListener::GetTouch(1);
  // An absent touch reads as a blank one, at the origin.
  return Engine::Vector3(a.position.x - b.position.x, a.position.y - b.position.y, 0).magnitude();
}

// Takes the starting distance, so the first pinch step measures the change since the fingers
// landed and not since an earlier pinch.
void HomeCityScene::OnMultiTouchStart() {
  VEYRUN_HOTFIX(&HomeCityScene::OnMultiTouchStart, this);
  fingerDis = FingerDistance();
}

// Feeds ScaleCamera the change since the previous step: a distance going from 500 to 520 passes
// 20.
void HomeCityScene::OnMultiTouch() {
  VEYRUN_HOTFIX(&HomeCityScene::OnMultiTouch, this);
  if (playing) return;
  const _3DClickListener* listener = clickListener.Get();
  // A finger id of -1 marks an absent touch. Measuring to it would use the origin and make the
  // zoom jump.
  if (!(listener && listener->simulateTouch) &&
      (_3DClickListener::GetTouch(0).fingerId == -1 || _3DClickListener::GetTouch(1).fingerId == -1))
    return;
  const float now = FingerDistance();
  ScaleCamera(now - fingerDis);
  fingerDis = now;
}

// Nothing to undo, since the next pinch takes a fresh starting distance.
void HomeCityScene::OnMultiTouchEnd() { VEYRUN_HOTFIX(&HomeCityScene::OnMultiTouchEnd, this); }

// Changes the camera's distance from the look point and slides that point between its top and
// bottom to match. With the default settings, a distance of 50 and a delta of 5 give 50.5, halfway
// from 1 to 100, so the look point's local y becomes -612 + 864 * 0.5 = -180.
void HomeCityScene::ScaleCamera(float delta) {
  VEYRUN_HOTFIX(&HomeCityScene::ScaleCamera, this, delta);
  if (playing || open) return;
  Engine::Transform* camera = TransformOf(vCamera);
  Engine::Transform* look = lookTarget.Get();
  if (!camera || !look) return;
  const Engine::Vector3 oldLook = look->position();
  // Measured before the look point moves; taken afterwards, the slide itself would alter the
  // viewing direction.
  const Engine::Vector3 away = camera->position() - oldLook;
  const float d = away.magnitude();
  // Unlike std::clamp, this stays defined when `near` is above `far`; the result is then `far`.
  const float s = std::min(std::max(d + scaleStrength * delta, near), far);
  const float span = far - near;
  // A scene with no zoom range keeps the look point at its top.
  const float zoomed = span > 0 ? (s - near) / span : 0;
  Engine::Vector3 local = look->localPosition();
  // The nearest zoom puts the look point at lookAtTop and the farthest at lookAtBottom. The value
  // is local, so the slide follows the pivot's tilt.
  local.y = lookAtBottom + (lookAtTop - lookAtBottom) * (1 - zoomed);
  look->SetLocalPosition(local);
  // Avoids dividing by a length close to zero when the camera sits on the look point.
  const Engine::Vector3 direction = d > 1e-5f ? away * (1 / d) : Engine::Vector3::zero();
  // Uses the look point's new position with the old direction, so the camera moves along with the
  // slide and the view angle is kept.
  camera->SetPosition(look->position() + direction * s);
}

// ---- Drag turn and glide.

void HomeCityScene::OnDrag(const Engine::Vector3& delta) {
  VEYRUN_HOTFIX(&HomeCityScene::OnDrag, this, delta);
  DragCamera({delta.x, delta.y});
  // Kept as the starting speed of the glide that follows the release.
  lastDrag = {delta.x, delta.y};
}

// Adds a pointer step to the pivot's current angles; both live drags and the glide come through
// here, so the limits hold for both.
void HomeCityScene::DragCamera(Engine::Vector2 deltaPos) {
  VEYRUN_HOTFIX(&HomeCityScene::DragCamera, this, deltaPos);
  if (playing || open) return;
  Engine::Transform* pivot = centerTrans.Get();
  if (!pivot) return;
  const Engine::Vector3 euler = pivot->localRotation().eulerAngles();
  // Signed is needed before the clamp: an angle of -10 reads back as 350 and would otherwise snap
  // to the upper limit. With strength 1, a yaw read as 350 and a step of 5 give -5.
  const float pitch = std::clamp(Signed(euler.x) - deltaPos.y * angleStrength, -maxVerticalAngle, maxVerticalAngle);
  const float yaw = std::clamp(Signed(euler.y) + deltaPos.x * angleStrength, -maxAngle, maxAngle);
  pivot->SetLocalRotation(Engine::Quaternion::Euler(pitch, yaw, 0));
  // Shifts the near layer sideways against the yaw: with the defaults, yaw from -30 to 30 maps to
  // x from 20 down to -20, and pitch from -30 to 30 maps to y from -20 to 20.
  if (Engine::Transform* nearView = transNearView.Get())
    nearView->SetLocalPosition({AITool::Remap(yaw, -maxAngle, maxAngle, nearViewHLimit, -nearViewHLimit),
                                AITool::Remap(pitch, -maxVerticalAngle, maxVerticalAngle, -nearViewVLimit,
                                              nearViewVLimit),
                                0});
}

// Stops a glide still running from the previous drag, which would otherwise add its own turn to
// the new one.
void HomeCityScene::OnDragStart(const Engine::Vector3& pos) {
  VEYRUN_HOTFIX(&HomeCityScene::OnDragStart, this, pos);
  if (FrameCenterManager* frames = FrameCenterManager::instance)
    frames->RemoveListener(gameObject(), FrameAction::Make(this, &HomeCityScene::OnFrameDamping));
}

// Starts the glide, which OnFrameDamping carries on each frame until the stop time.
void HomeCityScene::OnDragEnd(const Engine::Vector3& pos) {
  VEYRUN_HOTFIX(&HomeCityScene::OnDragEnd, this, pos);
  stopDampingTime = Engine::Time::time() + rotateDamping;
  if (FrameCenterManager* frames = FrameCenterManager::instance)
    frames->AddListener(gameObject(), FrameAction::Make(this, &HomeCityScene::OnFrameDamping));
}

void HomeCityScene::OnFrameDamping() {
  VEYRUN_HOTFIX(&HomeCityScene::OnFrameDamping, this);
  // No glide length: the glide is over at once.
  const float k = rotateDamping > 0 ? 1 - (stopDampingTime - Engine::Time::time()) / rotateDamping : 1;
  // A frame usually lands past the stop time. With k at 1.1 the unclamped factor would be -0.1 and
  // turn the view backwards.
  const float clamped = std::clamp(k, 0.0f, 1.0f);
  // The step shrinks linearly to nothing: with a glide of 0.3 s and 0.1 s left, k is about 0.67
  // and a third of the last drag is applied.
  DragCamera(lastDrag * (1 - clamped));
  // Tests the unclamped k, so the listener removes itself on the first frame at or after the stop
  // time.
  if (k >= 1)
    if (FrameCenterManager* frames = FrameCenterManager::instance)
      frames->RemoveListener(gameObject(), FrameAction::Make(this, &HomeCityScene::OnFrameDamping));
}

// ---- Taps and the flight out.

void HomeCityScene::OnClick(const std::string& name) {
  // The cast picks one overload, because the bare address of an overloaded method is ambiguous.
  VEYRUN_HOTFIX_AS(static_cast<void (HomeCityScene::*)(const std::string&)>(&HomeCityScene::OnClick),
                   "HomeCityScene.OnClick", this, name);
  for (const auto& ref : buttons)
    if (HomeCityButton* button = ref.Get(); button && button->gameObject()->name() == name) {
      // No state check is needed on this route, as TapBuilding tests `open` and `playing` itself.
      TapBuilding(button);
      return;
    }
  Engine::Debug::LogWarning("HomeCityScene: no building is named \"" + name + "\"; the tap does nothing");
}

// Taps on objects without a HomeCityButton are dropped silently, unlike unknown names from the hub
// panel, which are logged.
void HomeCityScene::OnClick(Engine::GameObject* btn, const Engine::RaycastHit& hit) {
  VEYRUN_HOTFIX_AS(
      static_cast<void (HomeCityScene::*)(Engine::GameObject*, const Engine::RaycastHit&)>(&HomeCityScene::OnClick),
      "HomeCityScene.OnClick", this, btn, hit);
  if (open || playing) return;
  HomeCityButton* button = btn ? btn->GetComponent<HomeCityButton>() : nullptr;
  if (!button) return;
  TapBuilding(button);
}

// Every refusal comes before the first state change. A return placed after `open` is set, with no
// flight started, would leave the scene ignoring taps and drags, as just the end of a return
// flight clears the flag.
void HomeCityScene::TapBuilding(HomeCityButton* button) {
  VEYRUN_HOTFIX(&HomeCityScene::TapBuilding, this, button);
  if (open || playing) return;
  if (!IsFeaturePanel(button->panelId)) {
    Engine::Debug::LogError("HomeCityScene: building \"" + button->gameObject()->name() + "\" names screen \"" +
                            button->panelIdString + "\", none of the home city's; the tap does nothing");
    return;
  }
  Engine::VirtualCamera* camera = vCamera.Get();
  Engine::SmoothPath* rigPath = path.Get();
  Engine::DollyCart* cart = dollyCart.Get();
  Engine::Transform* look = lookTarget.Get();
  // The path is needed for the flight out alone; PlayBack checks the other rig parts again because
  // they may vanish while the screen is up.
  if (!camera || !rigPath || !cart || !look || !button->HasTargets()) {
    Engine::Debug::LogError("HomeCityScene: building \"" + button->gameObject()->name() +
                            "\" or the scene lacks its camera rig or points; the tap does nothing");
    return;
  }
  UIManager* ui = UIManager::Instance();
  if (!ui) {
    Engine::Debug::LogError("HomeCityScene: no panel manager; the tap does nothing");
    return;
  }
  // A locked feature: CheckOpen shows its condition.
  if (!ui->CheckOpen(button->panelId)) return;
  if (button->panelId == PANEL_ID::PVPPanel) {
    PVPModel* pvp = ModelOf(&ModelSet::pvpModel);
    // Without a model the time check is skipped and the tap goes ahead.
    if (pvp && !pvp->CheckTime()) {
      ui->CreateTipsPanel(kPvpClosedTip);
      return;
    }
  }
  // Set before PlayAnim, so that a callback arriving at once would find the state already in
  // place.
  open = true;
  playing = true;
  nowButton = button;
  Engine::Ref<HomeCityScene> self(this);
  button->PlayAnim(
      cart, camera, rigPath,
      [self](HomeCityButton* arrived) {
        if (HomeCityScene* s = self.Get()) s->OnPanelOpen(arrived);
      },
      look->position());
  // Counted from takeoff, not from arrival, and tied to this game object so that OnDestroy can
  // cancel it.
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &HomeCityScene::CreateZoomInEffect), eftTime, {}, gameObject());
}

// The effect hangs under the main scene and not under this one, so it is not destroyed together
// with the city; the load callback has to handle a scene that has gone.
void HomeCityScene::CreateZoomInEffect(const Payload& param) {
  VEYRUN_HOTFIX(&HomeCityScene::CreateZoomInEffect, this, param);
  MainSceneManager* mainScene = MainSceneManager::mainSceneInstance.Get();
  Engine::Transform* parent = mainScene ? mainScene->homecityChangeTrans.Get() : nullptr;
  if (!parent) {
    Engine::Debug::LogWarning("HomeCityScene: no main-scene effect parent; the zoom-in effect is not shown");
    return;
  }
  Engine::Ref<HomeCityScene> self(this);
  Tools::CreateGameObjectAsync2(
      kZoomInEffect, parent, Engine::Vector3::zero(), Engine::Vector3::one(),
      [self](Engine::GameObject* effect, Assets::AssetHandlePtr handle) {
        HomeCityScene* s = self.Get();
        if (!s) {
          // The scene went meanwhile: nothing keeps the effect.
          if (effect) Engine::Object::Destroy(effect);
          if (handle) handle->Release();
          return;
        }
        // Held until OnDestroy, so one handle is added for each flight whose effect loads.
        if (handle) s->assetHandles.push_back(std::move(handle));
      },
      false);
}

// ---- Arrival, the feature screen and the return.

void HomeCityScene::OnPanelOpen(HomeCityButton* btn) {
  VEYRUN_HOTFIX(&HomeCityScene::OnPanelOpen, this, btn);
  // Puts back the aim set in Awake now that the flight is over.
  if (Engine::VirtualCamera* camera = vCamera.Get())
    camera->SetAim(std::make_unique<Engine::VirtualCamera::HardLookAt>());
  // Has to come before the failure route below, because PlayBack returns at once while `playing`
  // is true. `open` stays set and keeps the city still behind the screen.
  playing = false;
  const int32_t panelId = btn ? btn->panelId : 0;
  UIManager* ui = UIManager::Instance();
  if (!IsFeaturePanel(panelId) || !ui) {
    OnFeaturePanel(nullptr, panelId);
    return;
  }
  Engine::Ref<HomeCityScene> self(this);
  ui->CreateAsync(
      panelId,
      [self, panelId](Engine::GameObject* go) {
        if (HomeCityScene* s = self.Get()) s->OnFeaturePanel(go, panelId);
      },
      false, kLayerOfId);
}

// Receives the result of the asynchronous opening. A null object and an object without a BasePanel
// both count as failure.
void HomeCityScene::OnFeaturePanel(Engine::GameObject* panel, int32_t panelId) {
  VEYRUN_HOTFIX(&HomeCityScene::OnFeaturePanel, this, panel, panelId);
  BasePanel* screen = panel ? panel->GetComponent<BasePanel>() : nullptr;
  if (!screen) {
    // No PnClose will follow for a screen that never opened: fly back now.
    Engine::Debug::LogError("HomeCityScene: screen " + std::to_string(panelId) +
                            " did not open; the camera flies back");
    nowPanel.Reset();
    nowPanelType_.reset();
    PlayBack();
    return;
  }
  nowPanel = screen;
  // typeid on the dereferenced panel gives its actual class, not BasePanel; OnPnClose compares
  // against it.
  nowPanelType_ = std::type_index(typeid(*screen));
  if (panelId == PANEL_ID::ShenGeShiLianListPanel) {
    // Set before the event below is sent, so its handlers already see the new value.
    if (ShenGeShiLianModel* trial = ModelOf(&ModelSet::shenGeShiLianModel)) trial->clickTip = true;
    EventCenter::instance().CallEvent(Opcodes::RESPONSE_ShenGeShiLian);
  }
}

// Hears panel closings in general and picks out the one that ends the trip by class, not by
// instance. During the flight out no class is recorded yet, so closings are ignored.
void HomeCityScene::OnPnClose(const Payload& obj) {
  VEYRUN_HOTFIX(&HomeCityScene::OnPnClose, this, obj);
  if (!nowPanelType_) return;
  const auto* closing = obj.As<Engine::Ref<BasePanel>>();
  BasePanel* panel = closing ? closing->Get() : nullptr;
  if (!panel || std::type_index(typeid(*panel)) != *nowPanelType_) return;
  PlayBack();
  nowPanel.Reset();
  // Clearing the class makes a second close of the same kind do nothing.
  nowPanelType_.reset();
}

// Reached from a closing screen or a failed opening, and ignored during a flight so that two
// flights cannot overlap.
void HomeCityScene::PlayBack() {
  VEYRUN_HOTFIX(&HomeCityScene::PlayBack, this);
  if (playing) return;
  HomeCityButton* button = nowButton.Get();
  Engine::VirtualCamera* camera = vCamera.Get();
  Engine::DollyCart* cart = dollyCart.Get();
  Engine::Transform* look = lookTarget.Get();
  if (!button || !camera || !cart || !look) {
    // Nothing to fly back with: free view at once.
    Engine::Debug::LogError("HomeCityScene: the building or the rig of the flight is gone; no return flight");
    // `button` may be null here, which is fine because OnPlayBackFinish does not use it.
    OnPlayBackFinish(button);
    return;
  }
  playing = true;
  CheckGuide();
  Engine::Ref<HomeCityScene> self(this);
  button->PlayBack(
      cart, camera,
      [self](HomeCityButton* back) {
        if (HomeCityScene* s = self.Get()) s->OnPlayBackFinish(back);
      },
      look->position());
}

// The one place that clears `open`, so every way of ending a trip has to come through here. The
// look target is restored first, so drags and pinches resume with the camera aimed at the rig's
// own point.
void HomeCityScene::OnPlayBackFinish(HomeCityButton* btn) {
  VEYRUN_HOTFIX(&HomeCityScene::OnPlayBackFinish, this, btn);
  if (Engine::VirtualCamera* camera = vCamera.Get()) camera->lookAt = lookTarget;
  playing = false;
  open = false;
}

void HomeCityScene::CheckGuide() {
  VEYRUN_HOTFIX(&HomeCityScene::CheckGuide, this);
  GuideSeam::Get();
}

// ---- Main model hiding.

void HomeCityScene::OnMainModelHide(const Payload& obj) {
  VEYRUN_HOTFIX(&HomeCityScene::OnMainModelHide, this, obj);
  if (!obj.IsBool()) return;
  TimeLine* timeLine = TimeLine::GetInstance();
  // Built once so that adding and removing refer to the same call.
  const TimeLineCall hide = TimeLineCall::Make(this, &HomeCityScene::MainModelHide);
  // Hiding waits while showing is immediate: a hide followed by a show 0.4 s later cancels the
  // pending call, and the model does not flicker.
  if (obj.AsBool()) {
    mainModelHide = true;
    if (timeLine) timeLine->AddTimeEvent(hide, kMainModelHideDelay, {}, gameObject());
    return;
  }
  if (timeLine) timeLine->RemoveTimeEvent(hide);
  mainModelHide = false;
  if (Engine::GameObject* model = modelObj.Get()) model->SetActive(true);
}

// Checks the flag again, so a delayed call that still runs after a show leaves the model visible.
void HomeCityScene::MainModelHide(const Payload& obj) {
  VEYRUN_HOTFIX(&HomeCityScene::MainModelHide, this, obj);
  if (!mainModelHide) return;
  if (Engine::GameObject* model = modelObj.Get()) model->SetActive(false);
}

}  // namespace Veyrun
