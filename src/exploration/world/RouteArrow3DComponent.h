#pragma once
// The arrows along the avatar's route: small green arrows every `length` units of the walkable
// route, a big green one where it ends, and, when it stops short of the tapped place, small red
// arrows on to it and a big red one on it (hidden when the tap was on a cell). Green arrows go
// as the avatar walks over them; at the end of a walk the green ones go at once and the red ones
// `destroyDelay` seconds later. Serves the exploration scene and the small walkable maps alike.
//
// Beyond the plain rules: `Init` refuses a `length` that is not a positive finite number, or a
// cell size that is not positive (logged; nothing is drawn until a good `Init`), since the
// sampling would never end; a start or target position that is not finite draws nothing
// (logged); an arrow position that is not finite is not placed (logged); one drawing places at
// most kMaxArrows arrows (logged), so a far-off target cannot stall the frame. Arrows that leave
// the trail are hidden and reused by later drawings rather than destroyed.

#include <cstdint>
#include <memory>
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
class RouteArrowCell;
class TanSuo3DScene;

class RouteArrow3DComponent : public Engine::Behaviour {
 public:
  // The spacing the exploration scene's object authors for `length`.
  static constexpr float kSceneLength = 32;
  // The most arrows one drawing places.
  static constexpr size_t kMaxArrows = 8192;

  // ---- Fields, in the order of their table.
  int32_t lerpCount = 3;
  float destroyDelay = 3;
  float length = 0;  // authored by the scene object; Init refuses it unset
  std::vector<AStarSpace::Node> path;
  AStarSpace::Node startNode;
  AStarSpace::Node targetNode;
  int32_t cellWidth = 0;
  int32_t cellHeight = 0;
  float disappearSpeed = 0;
  Engine::Vector3 targetPos;
  Engine::Ref<Engine::GameObject> nowClickCell;
  Engine::Ref<TanSuo3DScene> tanSuo3DScene;
  Engine::Ref<NormalMapScene> normal3DScene;
  std::vector<Engine::Ref<RouteArrowCell>> nowCells;
  std::vector<Engine::Ref<RouteArrowCell>> diswalkableCells;
  // The arrow template, once Init's load has brought it; nothing is drawn before.
  std::optional<Assets::PrefabAsset> preObj;

  void Start() override;
  void OnDestroy() override;

  // Loads the arrow template; when it arrives, takes the node size and the scene and clears
  // every arrow. Called again whenever the avatar's speed changes.
  virtual void Init(int32_t cellWidth, int32_t cellHeight, float disappearSpeed, TanSuo3DScene* tanSuo3DScene);
  virtual void Init(int32_t cellWidth, int32_t cellHeight, float disappearSpeed, NormalMapScene* normal3DScene);
  // Lays arrows for a route just found; positions are in the path search's plane (x across,
  // y along the rows). A target in the start's node keeps the arrows already laid.
  virtual void Create(const std::vector<AStarSpace::Node>& path, Engine::Vector3 startPos, Engine::Vector3 targetPos,
                      Engine::GameObject* nowClickCell);
  // Removes the green arrows (clear1) and/or the red ones (clear2).
  virtual void Clear(bool clear1, bool clear2);

  // The component-local ground point of a walk node.
  Engine::Vector3 NodePoint(const AStarSpace::Node& node) const;

  // ---- Event handlers.
  // 100048: every green arrow the avatar has reached goes.
  void OnUpdateNowNode(const Payload& obj);
  // 100118: the first green arrow goes when reached, the last one never.
  void OnNormalUpdateNowNode(const Payload& obj);
  // 100038 and 100115: the green arrows go now, the red ones after destroyDelay.
  void OnFinishMove(const Payload& obj);
  // The delayed end of the red arrows.
  void ClearDiswalkable(const Payload& obj);

 private:
  // Both Init overloads: exactly one scene is given.
  void Load(int32_t cellWidth, int32_t cellHeight, float disappearSpeed, TanSuo3DScene* tanSuo3DScene,
            NormalMapScene* normal3DScene);
  // The template arrived for the Init numbered `generation`.
  void OnTemplate(uint64_t generation, int32_t cellWidth, int32_t cellHeight, float disappearSpeed,
                  const Engine::Ref<TanSuo3DScene>& tanSuo3DScene, const Engine::Ref<NormalMapScene>& normal3DScene,
                  const Assets::Asset* asset, Assets::AssetHandlePtr handle);
  // Lays the arrows of the stored route.
  void Draw();
  // One arrow under the component at a local position, or null (logged) when it cannot be placed.
  RouteArrowCell* Place(Engine::Vector3 at, int32_t type, bool walkable);
  void CancelDiswalkableClear();
  // Arrows leave the trail hidden and wait under the component for the next drawing.
  void PutAwayAll(std::vector<Engine::Ref<RouteArrowCell>>& cells);
  void PutAway(RouteArrowCell* cell);

  std::vector<Engine::Ref<RouteArrowCell>> pool_;
  Assets::AssetHandlePtr preObjHandle_;
  uint64_t initGeneration_ = 0;
  size_t placed_ = 0;  // by the drawing under way
  bool capLogged_ = false;
};

}  // namespace Veyrun
