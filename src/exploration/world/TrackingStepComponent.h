#pragma once
// The footprints from the avatar to the tracked cell: laid along the route the scene found,
// alternating left and right, each turned toward the next, fading in one after another. They go
// as the avatar steps near them; straying far from the first gives the line up and asks the owner
// for a new route. Serves the exploration scene and the small walkable maps alike.
//
// Beyond the plain rules: `Init` refuses a `length` that is not a positive finite number, or a
// cell size that is not positive (logged; nothing is drawn until a good `Init`); a route whose
// ends are not finite draws nothing (logged); one drawing lays at most kMaxSteps footprints.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "base/Payload.h"
#include "framework/pathfinding/Node.h"
#include "platform/assets/AssetHandle.h"
#include "platform/assets/AssetTypes.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Component.h"
#include "platform/engine/objects/Trackable.h"

namespace Veyrun::Engine {
class GameObject;
}

namespace Veyrun {

class NormalMapScene;
class TanSuo3DScene;
class TrackingStepCell;

class TrackingStepComponent : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplatePath =
      "3DScene/TanSuo3DScene/TrackingStepCell";  // TrackingStepCell::kPrefabPath
  // The spacing the exploration scene's object authors for `length`.
  static constexpr float kSceneLength = 48;
  // The most footprints one drawing lays.
  static constexpr size_t kMaxSteps = 4096;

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
  Engine::Ref<NormalMapScene> normal3DScene;
  std::vector<Engine::Ref<TrackingStepCell>> nowCells;
  bool resetAlpha = true;
  // The footprint template, once Init's load has brought it; nothing is drawn before.
  std::optional<Assets::PrefabAsset> stepTemplate;

  void Update() override;
  void OnDestroy() override;

  // Loads the footprint template; when it arrives, takes the node size, onRetrack and the scene,
  // hears that scene's node changes and clears the footprints.
  virtual void Init(int32_t cellWidth, int32_t cellHeight, std::function<void()> onRetrack, TanSuo3DScene* tanSuo3DScene);
  virtual void Init(int32_t cellWidth, int32_t cellHeight, std::function<void()> onRetrack, NormalMapScene* normal3DScene);
  // A route to the tracked cell was found (positions in the path search's plane); called on the
  // main thread. Drawn on the next rendered frame.
  virtual void Create(const std::vector<AStarSpace::Node>& path, Engine::Vector3 startPos, Engine::Vector3 targetPos,
                      Engine::GameObject* nowClickCell);
  // Removes every footprint.
  virtual void Clear();

  // ---- Event handlers.
  // 100048 and 100118: footprints the avatar reaches go (never the last); straying far from the
  // first gives the line up and asks for a new route.
  void OnUpdateNowNode(const Payload& obj);

 private:
  // ---- TrackingStepComponent.cpp
  // Both Init overloads: exactly one scene is given.
  void Load(int32_t cellWidth, int32_t cellHeight, std::function<void()> onRetrack, TanSuo3DScene* tanSuo3DScene,
            NormalMapScene* normal3DScene);
  // The template arrived for the Init numbered `generation`.
  void OnTemplate(uint64_t generation, int32_t cellWidth, int32_t cellHeight, std::function<void()> onRetrack,
                  const Engine::Ref<TanSuo3DScene>& tanSuo3DScene, const Engine::Ref<NormalMapScene>& normal3DScene,
                  const Assets::Asset* asset, Assets::AssetHandlePtr handle);
  // Lays the footprints of the stored route.
  void Draw();
  void StopListening();

  Assets::AssetHandlePtr stepTemplateHandle_;
  uint64_t initGeneration_ = 0;
};

}  // namespace Veyrun
