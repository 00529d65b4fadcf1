#pragma once
// UI markers over objects of a small 3D map. A tracker on a map object announces it under a tag
// (event NormalMapTracking: tag, transform, data object); the screen's component binds the
// markers of that tag to the object, and each marker then follows it in screen space, nearer
// objects' markers drawing over farther ones.

#include <string>
#include <vector>

#include "base/Payload.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Camera;
class Transform;
}  // namespace Veyrun::Engine
namespace Veyrun::Ui {
class Widget;
}

namespace Veyrun {

class NormalMapTrackingCell : public Engine::Behaviour {
 public:
  std::string trackingTag;
  std::vector<Engine::Ref<Ui::Widget>> widgetList;
  Engine::Ref<Engine::Camera> followedCamera;
  Engine::Ref<Engine::Transform> followedTrans;
  std::vector<int> originDepth;

  // Records the widgets' depths and hides the marker until it is bound.
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void LateUpdate() override;
  virtual void Init(Engine::Camera* camera, Engine::Transform* trans);
  virtual void Create(const Payload& obj);
  virtual void ChangeDepth(int depth);

 private:
  void Place();
};

class NormalMapTrackingComponent : public Engine::Behaviour {
 public:
  std::vector<Engine::Ref<NormalMapTrackingCell>> staticCells;
  std::vector<Engine::Ref<NormalMapTrackingCell>> dymicalCells;
  Engine::Ref<Engine::Camera> followingCamera;

  void Init(Engine::Camera* camera);
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // `obj` is Payload::Of(std::vector<Payload>{tag, Payload::Of(Ref<Transform>), data}); any
  // other shape is logged and ignored.
  virtual void AddTracking(const Payload& obj);

  static Payload Announcement(const std::string& tag, Engine::Transform* trans, Payload data = {});
};

class NormalMapUITracker : public Engine::Behaviour {
 public:
  std::string trackingTag;
  void Start() override;
};

}  // namespace Veyrun
