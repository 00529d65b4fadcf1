#pragma once
// The footprints from the avatar to the tracked cell: laid along the route the scene found,
// alternating left and right, each turned toward the next, fading in one after another. They go
// as the avatar steps near them; straying far from the first gives the line up and asks the owner
// for a new route. Serves the exploration scene and the small walkable maps alike.

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/pathfinding/Node.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun {

class Normal3DScene;
class TanSuo3DScene;
class TrackingStepCell;

class TrackingStepComponent : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplatePath = "3DScene/TanSuo3DScene/TrackingStepCell";

  // ---- Fields, in the order of their table.
  int32_t lerpCount = 3;
  float length = 0;  // authored by the scene object
  float lerpTime = 0.1f;
  std::vector<AStarSpace::Node> path;
  AStarSpace::Node startNode;
  AStarSpace::Node targetNode;
  int32_t cellWidth = 0;
  int32_t cellHeight = 0;
  Engine::Vector3 targetPos;
  Engine::Ref<Engine::GameObject> nowClickCell;
  bool newPath = false;
  std::function<void()> onRetrack;
  Engine::Ref<TanSuo3DScene> tanSuo3DScene;
  Engine::Ref<Normal3DScene> normal3DScene;
  std::vector<Engine::Ref<TrackingStepCell>> nowCells;
  bool resetAlpha = true;

  virtual void Init(int32_t cellWidth, int32_t cellHeight, std::function<void()> onRetrack, TanSuo3DScene* tanSuo3DScene);
  virtual void Init(int32_t cellWidth, int32_t cellHeight, std::function<void()> onRetrack, Normal3DScene* normal3DScene);
  // A route to the tracked cell was found (positions in the path search's plane); called on the
  // main thread. Drawn on the next rendered frame.
  virtual void Create(const std::vector<AStarSpace::Node>& path, Engine::Vector3 startPos, Engine::Vector3 targetPos,
                      Engine::GameObject* nowClickCell);
  // Removes every footprint.
  virtual void Clear();
};

}  // namespace Veyrun
