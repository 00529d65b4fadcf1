#pragma once
// The home city's 3D scene (3D scene 17, layer 1): the player turns the town by dragging, zooms
// by pinching and taps a building (or the hub panel forwards a button's tap); the camera then
// flies along the scene's path to the building, the building's feature screen opens, and when a
// screen of that class closes the camera flies back. The scene never refers to the hub panel:
// it signals through `playing`, opens screens through the panel manager and hears of them
// through PnClose and OnHomecityHide.
//
// Beyond the plain rules: a building whose screen is none of the nineteen home-city screens, a
// building without its points and a forwarded name that matches no building are refused with a
// log line before any flight; a feature screen that fails to open flies the camera back, so the
// scene never stays in its panel-open state.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/ui/BasePanel.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class DollyCart;
class GameObject;
class SmoothPath;
class Transform;
class VirtualCamera;
struct RaycastHit;
}  // namespace Veyrun::Engine

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class _3DClickListener;
class HomeCityButton;

class HomeCityScene : public Base3DScene {
 public:
  // True while the camera flies to a building or back; the main screen's buttons ignore taps then.
  static bool playing;

  static constexpr const char* kZoomInEffect = "Effects/UIFX/Fx_ZoomIn";
  static constexpr const char* kPvpClosedTip = "0点至5点为结算时间，请在重新开启后进入。";
  static constexpr float kRayDistance = 300;
  static constexpr float kMainModelHideDelay = 1;

  // ---- Authored settings.
  float nearViewVLimit = 20;
  float nearViewHLimit = 20;
  float lookAtTop = 252;
  float lookAtBottom = -612;
  float near = 1;
  float far = 100;
  float maxVerticalAngle = 30;
  float maxAngle = 30;
  float scaleStrength = 0.1f;
  float angleStrength = 1;
  float rotateDamping = 0.3f;
  float eftTime = 0.75f;

  // ---- Authored objects.
  Engine::Ref<Engine::Transform> transNearView;
  Engine::Ref<Engine::GameObject> modelObj;
  Engine::Ref<Engine::Transform> centerTrans;
  Engine::Ref<Engine::Transform> lookTarget;
  std::vector<Engine::Ref<HomeCityButton>> buttons;
  Engine::Ref<Engine::VirtualCamera> vCamera;
  Engine::Ref<Engine::SmoothPath> path;
  Engine::Ref<Engine::DollyCart> dollyCart;
  Engine::Ref<_3DClickListener> clickListener;

  // ---- Run time.
  Engine::Ref<HomeCityButton> nowButton;
  Engine::Ref<BasePanel> nowPanel;
  Engine::Vector2 lastDrag;
  float stopDampingTime = 0;
  bool open = false;
  bool mainModelHide = false;
  float fingerDis = 0;
  std::vector<Assets::AssetHandlePtr> assetHandles;

  // A building of a city asset: its object with the pick box, the follow point (the camera's end
  // point; its forward axis, +z, bends the path) and the look point, positions relative to the
  // building.
  struct BuildingSpec {
    std::string name;
    std::string panelIdString;
    Engine::Vector3 position;
    Engine::Vector3 follow{0, 4, 10};
    Engine::Vector3 look{0, 2, 0};
    Engine::Vector3 boxSize{4, 4, 4};
    float totalTime = 0.5f;
  };
  static Prefab::Node Building(const BuildingSpec& spec);
  // The scene asset: pivot with the camera rig and look target, near-view layer, main model,
  // path, cart and listener, and the city's buildings; `settings` sets authored values.
  static Prefab::Node Describe(std::vector<Prefab::Node> buildings,
                               std::function<void(HomeCityScene&)> settings = {});

  // A tap forwarded by the hub panel: the first building whose object name is `name`.
  void OnClick(const std::string& name);
  // A tap on a 3D object from the input listener; the hit is not used.
  void OnClick(Engine::GameObject* btn, const Engine::RaycastHit& hit);
  // Turns the view by delta's x and y (previous minus current pointer position, in pixels).
  void OnDrag(const Engine::Vector3& delta);
  void OnDragStart(const Engine::Vector3& pos);
  void OnDragEnd(const Engine::Vector3& pos);
  void OnMultiTouchStart();
  void OnMultiTouch();
  void OnMultiTouchEnd();
  void ScaleCamera(float delta);
  void DragCamera(Engine::Vector2 deltaPos);
  void OnFrameDamping();
  void OnPanelOpen(HomeCityButton* btn);
  void OnPnClose(const Payload& obj);
  void PlayBack();
  void OnPlayBackFinish(HomeCityButton* btn);
  void OnMainModelHide(const Payload& obj);
  void MainModelHide(const Payload& obj);
  void CheckGuide();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // The tap checks and the flight out, for a building already found.
  void TapBuilding(HomeCityButton* button);
  // Finger 0 to finger 1 (absent ones at the origin), or the mouse to the origin when simulating.
  float FingerDistance() const;
  void CreateZoomInEffect(const Payload& param);
  // The feature screen's arrival; a screen that did not come flies the camera back.
  void OnFeaturePanel(Engine::GameObject* panel, int32_t panelId);

  // The class of the feature screen opened; a closing screen of this class starts the return.
  std::optional<std::type_index> nowPanelType_;
};

}  // namespace Veyrun
