#pragma once
// A guide marker over the exploration map: a short text pinned to an anchor (a cell's marker
// anchor), placed over it on screen every late frame by the guide component. A marker whose
// anchor has gone destroys itself.

#include "framework/prefab/Prefab.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"
#include "tables/systems/GuideTables.h"

namespace Veyrun::Engine {
class Camera;
class Transform;
}  // namespace Veyrun::Engine
namespace Veyrun::Ui {
class Label;
}

namespace Veyrun {

class TanSuoGuideCell : public Engine::Behaviour {
 public:
  static constexpr const char* kPrefabPath = "UI/TanSuoPanel/TanSuoGuideCell";

  // None: the 3D scene manager's main 3D camera.
  Engine::Ref<Engine::Camera> followedCamera;
  Engine::Ref<Ui::Label> txtDesc;  // template
  StaticTanSuoGuideVo staticTanSuoGuideVo;
  Engine::Ref<Engine::Transform> followedTrans;

  static Prefab::Node Describe();

  void Create(const StaticTanSuoGuideVo& row, Engine::Transform* followedTrans);
  virtual void ShowView();
  // Places the marker over its anchor; false (and the marker destroyed) once the anchor is gone.
  virtual bool OnFrame();

  void Start() override;
  void OnDestroy() override;

 protected:
  // Over the anchor through the camera; false when there is no anchor.
  bool Place();
};

}  // namespace Veyrun
