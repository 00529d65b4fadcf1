#pragma once
// The arrows along the avatar's walked route. They come with their own issue; until then the
// scene's calls do nothing.

#include <cstdint>
#include <vector>

#include "framework/pathfinding/Node.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"

namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun {

class Normal3DScene;
class TanSuo3DScene;

class RouteArrow3DComponent : public Engine::Behaviour {
 public:
  virtual void Init(int32_t cellWidth, int32_t cellHeight, float disappearSpeed, TanSuo3DScene* tanSuo3DScene);
  virtual void Init(int32_t cellWidth, int32_t cellHeight, float disappearSpeed, Normal3DScene* normal3DScene);
  // Lays arrows for a route just found; positions are in the path search's plane.
  virtual void Create(const std::vector<AStarSpace::Node>& path, Engine::Vector3 startPos, Engine::Vector3 targetPos,
                      Engine::GameObject* nowClickCell);
  virtual void Clear(bool clear1, bool clear2);
};

}  // namespace Veyrun
