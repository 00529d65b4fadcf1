#pragma once
// The arrow at the screen's edge toward the tracked cell, shown while the avatar's own tracking
// pointer is off screen, and the accepted-task effect played once per new tracking cell.

#include <cstdint>
#include <optional>
#include <vector>

#include "base/Payload.h"
#include "framework/tools/geometry/PlaneGeometry.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine
namespace Veyrun::Prefab {
class Node;
}
namespace Veyrun::Ui {
class TweenScale;
}

namespace Veyrun {

class TanSuo3DBaseCell;
class TanSuo3DScene;

class TanSuoTaskTrackingComponent2 : public Engine::Behaviour {
 public:
  static constexpr const char* kAcceptedEffect = "Effects/TanSuo/Task/Fx_renwuyijieshou";
  static constexpr float kPi = 3.1415927f;

  static Prefab::Node Describe();
  // The arrow's turn, in degrees, toward (x, y) seen from the screen centre.
  static float Angle(float x, float y);

  // Authored.
  float checkWidth = 40;
  std::vector<Point> points;
  Engine::Ref<Engine::GameObject> objArraw;
  Engine::Ref<Engine::Transform> tsArraw;
  Engine::Ref<Ui::TweenScale> ts;
  Engine::Ref<Engine::Transform> tsEffect;

  // Run time.
  Engine::Ref<TanSuo3DScene> tanSuoMap;
  std::optional<Polygon> polygon;
  std::optional<Line> line;
  Point startPoint;
  Point endPoint;
  bool startTask = false;
  Engine::Ref<TanSuo3DBaseCell> lastCell;
  std::vector<Assets::AssetHandlePtr> assetHandles;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Init(TanSuo3DScene* scene);
  void OnPnOpen(const Payload& obj);
  void PlayAnim();

 private:
  void Hide();
  bool subscribed_ = false;
};

}  // namespace Veyrun
