#pragma once
// Task markers over the exploration world's cells, placed through the camera the screen gives.
// For now it only keeps that camera; the markers come later.

#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class Camera;
class GameObject;
}  // namespace Veyrun::Engine

namespace Veyrun {

class TanSuoTaskStateComponent : public Engine::Behaviour {
 public:
  // Parent of every marker; hidden while the view is locked.
  Engine::Ref<Engine::GameObject> container;
  Engine::Ref<Engine::Camera> nowCamera;

  // Markers created from now on are placed through `cam`.
  void InitCamera(Engine::Camera* cam);
};

}  // namespace Veyrun
