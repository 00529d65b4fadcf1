#pragma once
// Base of everything that stands on a small walkable map: the avatar and other walkers, chests,
// collectables, and the modes' enemies, entrances and blockers. It binds to the scene and the
// grid (`Create`), keeps the grid cell under it current while it moves (`StartCheckState` …
// `ChangeState`), turns half transparent on see-through ground, carries the choice marker, the
// task-state marker and the talk-bubble anchor, gathers its colliders, and defines the virtual
// operations the scene and the modes call.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/pathfinding/Node.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/widgets/MapCells.h"

namespace Veyrun::Engine {
class GameObject;
class Transform;
}  // namespace Veyrun::Engine

namespace Veyrun {

namespace AStarSpace {
class AStarPath;
}
class MatPropChanger;
class Normal3DScene;
class ShadowPlane;
class TalkBubble;
class TanSuoTaskState;
struct NormalTaskStateAnchor;

class Normal3DBaseCell : public NormalMapCell {
 public:
  // Rows of the walk grid lie this much deeper than they are wide.
  static constexpr float kDepthScale = 1.3054f;
  static constexpr const char* kAlphaProperty = "_Alpha";
  // The initial walk value of ground on which a cell is drawn half transparent.
  static constexpr int32_t kTransparentGround = 2;
  // Colliders the model's author tagged as blocking, and the tag the scene and walkers look for.
  static constexpr const char* kAuthoredBlockerTag = "blocker";
  static constexpr const char* kBlockerTag = "normalBlocker";

  // ---- Fields, in declaration order (`colliders`, `nowTaskState`, `nowTaskStateSubtype` and
  // `playingEvent` live in MapCellState, where the joystick reads them).
  Engine::Ref<TalkBubble> talkBubble;
  Engine::Ref<Engine::Transform> tsBubble;        // template
  Engine::Ref<MatPropChanger> matPropChanger;     // template
  Engine::Ref<Engine::Transform> charactorTrans;  // template
  Engine::Ref<Engine::Transform> tsTaskState;     // template
  std::function<void()> callBackAnimDestroy;
  Engine::Ref<Engine::GameObject> selectObj;  // template
  Engine::Ref<ShadowPlane> shadowPlane;       // template, may be absent
  std::string trackName;                      // template
  Engine::Vector2Int targetNode;              // template
  Engine::Ref<TanSuoTaskState> tansuoTaskState;
  AStarSpace::Node nowNode;
  AStarSpace::Node lastNode;
  bool checkingState = false;
  bool blTransparent = false;
  Engine::Ref<Normal3DScene> tansuoMap;
  Engine::Ref<Engine::GameObject> charactorObj;
  std::shared_ptr<AStarSpace::AStarPath> aStarPath;
  std::string modelPath;
  int32_t actionRadius = 18;  // template
  std::vector<Assets::AssetHandlePtr> assetHandles;

  // ---- Virtual operations, in slot order.
  // Hides the choice marker.
  void Awake() override;
  void Start() override;
  // Runs the animation's destroy callback, drops the state-check hook, releases every handle.
  void OnDestroy() override;
  // Raises TanSuoItemClick when `btn` is the cell's own object.
  virtual void BtnClick(Engine::GameObject* btn);
  // Binds the cell to the grid and the scene; `nowNode` is the grid cell under it from then on.
  virtual void Create(std::shared_ptr<AStarSpace::AStarPath> aStarPath, Normal3DScene* tansuoMap);
  virtual AStarSpace::Node GetNowNode();
  // What happens when the avatar reaches the chosen cell; nothing here.
  virtual void ShowClickEvent();
  // Drops the task-state marker and destroys the cell's object.
  virtual void Remove();
  virtual void StartCheckState();
  virtual void StopCheckState();
  virtual void CheckState();
  // Reacts to a new grid cell under the cell: see-through ground.
  virtual void ChangeState(AStarSpace::Node node);
  // The floor point of the approach cell.
  virtual Engine::Vector3 GetTargetPos();
  virtual AStarSpace::Node GetTargetNode();
  // Stands the cell on grid cell `pos`.
  virtual void ResetPosition(AStarSpace::Node pos);
  virtual void StartPlayAnim(bool ifLoop);
  virtual void StopPlayAnim(bool ifLoop);
  virtual void ChangeTaskState(int32_t state, int32_t subtype, int32_t level);

  // ---- Other operations.
  void ChooseCell(bool bl);
  // Every collider under `charactorTrans`, inactive ones too; authored blockers retagged.
  void GetCollider();
  // Places the markers from the model's "task", "choose" and "shadow" children.
  void InitIconPosition();
  int32_t GetBlockRadius() const;
  // The cell's talk bubble; asks the bubble layer for one first when it has none.
  TalkBubble* GetBubble(const std::string& bubblePath);
  void OnGetTalkBubble(TalkBubble* bubble);
  void LogNowNode() const;

  // The grid cell under a floor point (x, 0, z), truncated and clamped to the grid; `fallback`
  // without a grid.
  static AStarSpace::Node NodeOfPosition(const AStarSpace::AStarPath* grid, Engine::Vector3 localPosition,
                                         AStarSpace::Node fallback);
  // The floor point on which grid cell `node` stands.
  static Engine::Vector3 FloorPointOf(const AStarSpace::AStarPath& grid, const AStarSpace::Node& node);

 protected:
  // The scene's drag handlers for the marker, which forwards drags that start on it; the scene
  // fills them once it is built.
  virtual void FillTaskStateAnchor(NormalTaskStateAnchor& anchor);
};

}  // namespace Veyrun
