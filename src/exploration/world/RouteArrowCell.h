#pragma once
// One arrow of the route trail: small or big, green (walkable) or red (beyond the walkable
// route). Its template holds the green shapes under `objGreen` and the red ones under `objRed`.

#include <cstdint>

#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class RouteArrowCell : public Engine::Behaviour {
 public:
  static constexpr const char* kPrefabPath = "3DScene/TanSuo3DScene/RouteArrow3DCell";
  // CheckState's answers: the avatar is on the arrow (it goes), or not yet.
  static constexpr int32_t kReached = 0;
  static constexpr int32_t kAhead = 2;

  Engine::Ref<Engine::GameObject> objBig;
  Engine::Ref<Engine::GameObject> objBig1;
  Engine::Ref<Engine::GameObject> objSmall;
  Engine::Ref<Engine::GameObject> objSmall1;
  Engine::Ref<Engine::GameObject> objGreen;
  Engine::Ref<Engine::GameObject> objRed;
  float disappearDistance = 64;
  bool walkable = false;

  // The arrow template: the six shapes with the arrow's script.
  static Prefab::Node Describe();

  // type 0 small, any other big; walkable green, else red.
  virtual void Create(int32_t type, bool walkable);
  // kReached when the arrow's world position is nearer than disappearDistance to `position`.
  virtual int32_t CheckState(Engine::Vector3 position);
};

}  // namespace Veyrun
