#pragma once
// Motion of model and scene assets: a ship's gentle rocking, a light that keeps its direction
// while its model turns, and a flat page mesh bent around a cone.

#include <vector>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class MeshRenderer;
class Transform;
struct Texture2D;
}  // namespace Veyrun::Engine

namespace Veyrun {

// Rocks within 0.75° about x and 1.5° about z.
class ShipBobble : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Transform> mTrans;
  Engine::Vector3 mOffset;
  Engine::Vector2 mTime;

  void Start() override;
  void Update() override;
};

class ShowModelConfig : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Transform> lightTs;
  Engine::Quaternion qt;

  void Start() override;
  void Update() override;
};

// Bends the authored vertices of its mesh around a cone of angle `theta` (radians) with its
// apex at height `Y`, and turns the page by `rho` degrees about the vertical axis. While theta
// is 0 the bend is undefined and the vertices stay as authored; so does a vertex on the apex.
class PageCurl : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::MeshRenderer> meshRender;
  std::vector<Engine::Vector3> v0;
  float Y = 0;
  Engine::Vector3 apex;
  float theta = 0;
  float rho = 0;
  bool ifUpdate = false;

  PageCurl();
  void Awake() override;
  // A "Standard" material showing `tex` on the renderer.
  void Create(const Engine::Texture2D* tex);
  void LateUpdate() override;
  Engine::Vector3 curlTurn(Engine::Vector3 p) const;
};

}  // namespace Veyrun
