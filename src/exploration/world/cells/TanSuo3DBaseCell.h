#pragma once
// Base of every object on the exploration map. The scene creates it from a cell template, gives
// it the map's path finder, the map row and its table row (`Create`), culls it (`CheckInScreen`,
// `Show`, `Hide`), plays its event once the avatar has reached it (`ShowClickEvent`) and takes it
// off the map (`Remove`). The base places the cell on the walk grid and blocks its cells, loads
// its model on the first show (region fog permitting), watches the node under it (half
// transparent on marked ground, optionally clearing the fog), asks the marker layer for its task
// marker and the bubble layer for talk bubbles, and lets map-event animations take it over.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/common/widgets/TalkBubbleComponent.h"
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
class ShadowPlane;
class TalkBubble;
class TanSuo3DScene;
class TanSuoModelInfo;
class TanSuoTaskState;
class DropVo;
struct StaticTanSuoItemVo;
struct StaticTanSuoMapVo;

class TanSuo3DBaseCell : public TanSuoMapCell {
 public:
  // Rows of the exploration grid lie this much deeper than they are wide.
  static constexpr float kDepthScale = 1.3054f;
  static constexpr const char* kAlphaProperty = "_Alpha";
  // The walk layer's initial value of ground on which a cell is drawn half transparent.
  static constexpr int32_t kTransparentGround = 2;
  // The region fog layer's margin around the grid.
  static constexpr int32_t kFogMargin = 8;
  // Models are authored a hundredth of the map's units.
  static constexpr float kModelScale = 100;

  // ---- Fields, in the order of their table (`colliders`, `nowTaskState`,
  // `nowTaskStateSubtype` and `playingEvent` live in MapCellState, where the joystick reads them).
  Engine::Ref<TalkBubble> talkBubble;
  Engine::Ref<Engine::Transform> tsBubble;           // template
  Engine::Ref<MatPropChanger> matPropChanger;        // template
  Engine::Ref<Engine::Transform> charactorTrans;     // template
  Engine::Ref<Engine::Transform> rotationTransform;  // template
  Engine::Ref<ShadowPlane> shadowPlane;              // template, may be absent
  Engine::Ref<Engine::Transform> tsTaskState;        // template
  std::function<void()> callBackAnimDestroy;
  Engine::Ref<Engine::GameObject> selectObj;  // template
  Engine::Ref<TanSuoTaskState> tansuoTaskState;
  AStarSpace::Node nowNode;
  // Made at the start node by the kinds that run the node check; none before.
  std::optional<AStarSpace::Node> lastNode;
  std::shared_ptr<const StaticTanSuoItemVo> staticTanSuoItemVo;
  int32_t actionRadius = 18;
  std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo;
  bool showed = false;
  bool checkingState = false;
  bool blTransparent = false;
  Engine::Ref<TanSuo3DScene> tansuoMap;
  Engine::Ref<Engine::GameObject> charactorObj;
  float leftX = -100;
  float rightX = 100;
  float upY = 100;
  float downY = -100;
  std::shared_ptr<AStarSpace::AStarPath> aStarPath;
  std::string modelPath;
  int32_t halfWidth = 0;
  float startRotate = 180;
  bool forceShow = false;
  bool playedStateAnim = false;
  bool clearFog = false;
  Engine::Ref<TanSuoModelInfo> modelInfo;
  std::vector<Assets::AssetHandlePtr> assetHandles;

  // ---- Virtual operations, in slot order.
  // Hides the selection marker.
  void Awake() override;
  void Start() override;
  // Runs the animation's destroy callback, drops the node-check hook, releases every handle.
  void OnDestroy() override;
  // Raises TanSuoItemClick when `btn` is the cell's own object.
  virtual void BtnClick(Engine::GameObject* btn);
  // Keeps the four arguments, stands the cell on its row's origin and blocks its cells.
  virtual void Create(std::shared_ptr<AStarSpace::AStarPath> aStarPath,
                      std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo,
                      std::shared_ptr<const StaticTanSuoItemVo> staticTanSuoItemVo, TanSuo3DScene* tansuoMap);
  virtual void AddMapData();
  virtual void RemoveMapData();
  // Whether the cell lies on the screen of the scene's overlay camera.
  virtual bool CheckInScreen();
  virtual void Show(bool forceShow);
  virtual void Hide();
  // Whether the visual fog is cleared at the cell's node.
  virtual bool CheckOutFog();
  virtual AStarSpace::Node GetNowNode();
  // What happens when the avatar reaches the tapped cell.
  virtual void ShowClickEvent();
  virtual void ChangeTaskState(int32_t state, int32_t subtype, int32_t level, int32_t miaoshaZhanLi);
  // Takes the cell off the map and destroys its object.
  virtual void Remove();
  virtual void InitIconPosition();
  virtual void StartCheckState(bool clearFog);
  virtual void StopCheckState();
  virtual void CheckState();
  // Reacts to a new node under the cell.
  virtual void ChangeState(AStarSpace::Node node);
  virtual void StartPlayAnim(bool ifLoop);
  virtual void StopPlayAnim(bool ifLoop);
  virtual void CheckTaskState();
  virtual void GetCollider();
  // Where the avatar walks to when the cell is tapped.
  virtual Engine::Vector3 GetTargetPos();

  // ---- Non-virtual operations (ChooseCell stays overridable for the scene's test doubles).
  bool GetVisiblity() const;
  virtual void ChooseCell(bool bl);
  // The enterable neighbour of `node` turned most away from `direction`, `halfWidth` nodes out
  // along X; none when no neighbour can be entered.
  AStarSpace::NodePtr GetAdaptedNode(AStarSpace::Node node, Engine::Vector2 direction);
  void GetBubble(AddTalkBubbleDelegate onGetTalkBubble, const std::string& bubblePath);
  void OnGetTalkBubble(TalkBubble* talkBubble);
  int32_t GetTaskState() const;
  AStarSpace::Node GetTargetNode();
  int32_t GetBlockRadius() const;

 protected:
  // The node of a ground position (x, z), truncated and clamped to the grid.
  AStarSpace::Node NodeOfPosition(Engine::Vector3 localPosition) const;
  // The region fog at the cell's node is open.
  bool RegionOpen() const;
  // Loads `modelPath` under `charactorTrans`; `OnModelLoaded` runs with the model (once).
  void LoadModel();
  // The model-loaded step, which the kinds replace.
  virtual void OnModelLoaded(Engine::GameObject* model);
  // Loads an effect by manifest key under `parent` at `localPosition`, scale one; the handle
  // joins `assetHandles` and `onLoaded` gets the object. Nothing lands once the cell is gone.
  void LoadEffect(const std::string& key, Engine::Transform* parent, Engine::Vector3 localPosition,
                  std::function<void(Engine::GameObject*)> onLoaded = {});
  // Every collider in `colliders` on or off.
  void SetCollidersEnabled(bool enabled);
  // The model's info component, and the extents and radius it gives.
  void TakeModelInfo(Engine::GameObject* model);
  // A row's screen-test extents (left, right, up, down); all zero keeps the defaults.
  void TakeModelEdge(const std::array<int32_t, 4>& modelEdge);
  // A reward the instant-kill panel shows: all but bag items that are missing or of sub-type 4.
  static bool ShownAfterInstantKill(const DropVo& drop);
  void ClearFogAtNode();
  // Loads an object template by manifest key and places a copy under `parent`.
  void LoadInstance(const std::string& key, Engine::Transform* parent, Engine::Vector3 localPosition,
                    Engine::Vector3 localScale, std::function<void(Engine::GameObject*)> onLoaded);
  // The same copy, left where it lands; `onDone` runs while the cell lives, with the copy, or with
  // null when it cannot be loaded (logged) or its anchor went.
  void LoadCopy(const std::string& key, Engine::Transform* parent, std::function<void(Engine::GameObject*)> onDone);

  // A model load was started (it runs once per cell).
  bool modelLoading_ = false;
};

}  // namespace Veyrun
