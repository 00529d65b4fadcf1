#pragma once
// The 3D scene of a small walkable map (3D scenes 10, 11 and 13), which knows no game mode: it
// loads a map's walk grid from its "MapData/" text and owns the path finders built on it, keeps
// the map's cells in the order the mode gave them, and tells the joystick which cell is in reach.
//
// Beyond the plain rules: a map text the parser refuses (size, digits, regions) or a grid that
// cannot be built leaves the scene without a map, is logged with the text's name and reason, and
// the caller's completion is told so; a start position or map size outside the grid is clamped
// into the map and logged. With an asynchronous asset loader the map is built only when the text
// arrives, so callers that create cells right after `InitMap` do it in its completion.
//
// Walks: a request goes to the grid search on a worker; its result comes back through
// `awaitingPaths` under its lock and is applied on the next frame, in arrival order. A search held
// past `findPathTime` is interrupted and its route computed at once on the main thread with the
// combined finder.
//
// Touches: a touch that starts above `actionPercent` of the screen pans the camera (with a fling
// on release); below it the scene enters joystick mode, at once on empty floor, on a tagged
// object only once the touch becomes a drag. A tap on a tagged object chooses its cell or walks
// to the point. The camera stays inside the map's limits.
//
// Reaching the chosen cell fires its click event; reached while the scene is hidden, the event
// waits until the scene is shown again.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "framework/pathfinding/Node.h"
#include "base/Payload.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"
#include "ui/common/widgets/MapCells.h"

namespace Veyrun::Engine {
class GameObject;
class Transform;
struct RaycastHit;
}  // namespace Veyrun::Engine

namespace Veyrun::Prefab {
class Node;
}  // namespace Veyrun::Prefab

namespace Veyrun::AStarSpace {
class AStarPath;
class Map;
class MeshNavigation;
class PathTool;
struct AsyncPathInfo;
}  // namespace Veyrun::AStarSpace

namespace Veyrun {

class _3DClickListener;
class Normal3DBaseCell;
class Normal3DMainCharactorCell;
class RouteArrow3DComponent;
class TrackingRouteHandOver;
class TrackingStepComponent;
struct StaticTanSuoMapDataVo;

class Normal3DScene : public NormalMapScene {
 public:
  static constexpr float kDepthScale = 1.3054f;
  static constexpr const char* kMapDataPrefix = "MapData/";

  // Told whether the map was built.
  using MapLoaded = std::function<void(bool built)>;

  // ---- Fields, in declaration order (`mainCharactor` and `OnCheckNeareatCell` live in
  // NormalMapScene, where the joystick and the exploration components read them).
  float cameraScale = 1.1f;
  float joyStickMoveSpeed = 32;
  Engine::Vector3 cameraOffset{0, 1500, -1258.635f};
  float springAmount = 3.2f;
  float springAttenuation = 2.13f;
  float cameraFollowSpringTime = 0.8f;
  float findPathTime = 0.5f;
  Engine::Ref<Engine::Transform> tsEnvironment;
  Engine::Ref<Engine::Transform> cellTrans;
  Engine::Ref<Engine::Transform> mapTrans;
  Engine::Ref<Engine::Transform> itemTrans;
  Engine::Ref<Engine::Transform> charactorTrans;
  Engine::Ref<Engine::Transform> animTrans;
  Engine::Ref<Engine::Transform> eftTrans;
  Engine::Ref<Veyrun::_3DClickListener> _3DClickListener;
  float actionPercent = 0.5f;
  std::shared_ptr<AStarSpace::AStarPath> astar;
  Engine::Ref<RouteArrow3DComponent> routeArrowComponent;
  Engine::Ref<TrackingStepComponent> trackingStepComponent;
  Engine::Ref<Engine::Transform> cameraOffsetTrans;
  std::shared_ptr<AStarSpace::Map> map;
  std::shared_ptr<const StaticTanSuoMapDataVo> mapData;
  std::shared_ptr<AStarSpace::MeshNavigation> mesh;
  std::shared_ptr<AStarSpace::PathTool> pathTool;
  Engine::Ref<Normal3DBaseCell> nowClickedCell;
  Engine::Ref<Normal3DBaseCell> nowStoreClickedCell;
  Engine::Vector2 realSize;
  std::vector<Engine::Ref<Normal3DBaseCell>> baseCells;
  std::vector<std::shared_ptr<AStarSpace::AsyncPathInfo>> awaitingPaths;
  std::vector<std::shared_ptr<AStarSpace::AsyncPathInfo>> awaitingPathsClone;
  // Guards awaitingPaths: path workers append under it, the frame step moves the entries out.
  std::mutex awaitingPathsLock;
  Engine::Ref<Normal3DBaseCell> trackingCell;
  float uiScreenScale = 0;
  // The camera limits: local x within [x, z], local z within [y, w].
  Engine::Vector4 cameraField;
  Engine::Vector3 finalMousePosition;
  Engine::Vector3 springDirection;
  float nowSpringSpeed = 0;
  bool clickable = true;
  float startSeekTime = 0;
  bool joystickShowed = false;
  float nowCameraFollowSpringTime = 0;
  Engine::Vector3 lastCameraPos;
  float lastCameraSize = 0;
  bool ifDrag = false;
  std::vector<Assets::AssetHandlePtr> assetHandles;
  bool mainTriggerEnter = false;
  // The tracking routes on their way from the workers; made with the first request.
  std::shared_ptr<TrackingRouteHandOver> trackingRoute;

  // Taps on these tags reach the scene; "normalBlocker" also bars walkers.
  static constexpr const char* kCellTag = "TanSuo";
  static constexpr const char* kBlockerTag = "normalBlocker";
  static constexpr float kRayDistance = 6000;

  // The scene object as its asset holds it, named `name` for 3D scene `sceneId`: the touch
  // listener, the camera's parent with the overlay camera looking down at the floor, the seven
  // roots, the route arrows, the footsteps and the avatar. A mode adds its map controller.
  static Prefab::Node Describe(const std::string& name, int32_t sceneId);

  // Joins the path workers before the hand-over lists go.
  ~Normal3DScene() override;
  // Listens to the scene's five events until its destruction.
  void Awake() override;
  // Binds the touch listener to the scene camera.
  void Start() override;
  // Puts the camera's parent at its offset; a click event that waited fires.
  void OnEnable() override;
  // The avatar stops, unless an event animation plays it.
  void OnDisable() override;
  void OnDestroy() override;

  // ---- Set-up.
  // Loads "MapData/" + `mapDataPath` and builds the map on it; `onLoaded` (optional) is told
  // whether it was built, within the call with a loader that completes at once.
  void InitMap(Engine::Vector2 realSize, Engine::Vector2Int startPos, const std::string& mapDataPath, bool reset,
               MapLoaded onLoaded = {});
  // Re-initialises the avatar on the current map.
  void InitMap(bool reset);
  // Replaces the cell list (in that order) and reports the cell in reach.
  void InitCell(const std::vector<Engine::Ref<Normal3DBaseCell>>& cells);
  void RemoveCell(Normal3DBaseCell* cell);
  // Shows the choice marker of `cell` and hides it on every other cell of the list.
  void SetChoose(Normal3DBaseCell* cell);
  // Reports the last cell of the list within its reach of the avatar, or none.
  void GetNearestCell();
  // Switches touches on or off; off also ends joystick mode.
  void SetClickable(bool bl);
  // The avatar entered grid cell `node`.
  void UpdateNowNode(AStarSpace::Node node);

  // ---- Tracking.
  // Tracks the cell (none ends tracking) and asks for the footsteps' route.
  void StartTracking(Normal3DBaseCell* trackingCell);
  // Asks the combined finder for the route to the tracked cell (fog not checked); the footsteps
  // draw it once it is there. A refused search is logged and leaves the footsteps as they are.
  void GetTrackingRoute();
  // The rendered-frame hook: the newest route found for the footsteps, drawn.
  void TakeTrackingRoute();

  // ---- Events.
  void OnMainTriggerEnter(const Payload& obj);
  void OnFinishMove(const Payload& obj);
  void OnLockView(const Payload& obj);
  void OnTaskStateClick(const Payload& obj);
  void OnAutoTracking(const Payload& obj);

  // ---- Walks.
  // Chooses the cell and walks to it: to the touched point when its approach cell is its own
  // (row 0, same column), else to its approach position. Refused while the avatar rushes.
  void OnTanSuoItemClick(NormalMapCell* cell, Engine::Vector3 pos) override;
  // Walks to a floor point and clears the choice (only while clickable and not rushing).
  void OnTanSuoMapClick(Engine::Vector3 pos);
  // Asks the grid search for a walk of the avatar to the floor point; always true.
  bool OnTanSuoMapMove(Engine::Vector3 targetPoint);
  // On a path worker: hands the result to the main thread (no hot-fix slot: scripts run on the
  // main thread only).
  void Move(const Payload& obj);
  // The frame step: interrupts a search held too long, applies the results handed over.
  void Update() override;
  // Starts the smoothed camera follow of the avatar.
  void StartFocus();

  // ---- Camera and touches.
  // The orthographic size, the pointer scale and the camera limits from the UI root and realSize.
  void SetAngleScale();
  // A camera position limited to the map.
  Engine::Vector3 GetOffsetResult(Engine::Vector3 t);
  // Stops the follow and any fling and puts the camera at `pos`, limited to the map.
  void SetCameraPos(Engine::Vector3 pos);
  void OnTouchStart(Engine::Vector3 position);
  void OnDragStart(Engine::Vector3 clickPos);
  void OnDrag(Engine::Vector3 delta);
  void OnDragEnd(Engine::Vector3 mousePosition);
  void OnTouchEnd(Engine::Vector3 mousePosition);
  void OnClick(Engine::GameObject* obj, const Engine::RaycastHit& hit);
  // The follow step (late frame) and the fling step (rendered frame).
  void OnFrameFollowCharactor();
  void OnDragSpring();
  // Raises NormalMapViewMove when the camera moved or zoomed since the last late frame.
  void LateUpdate() override;

  // ---- Joystick hooks, bound by the mode screens to the joystick widget.
  void OnChangeJoystickState(bool start);
  // A report in screen axes; the avatar steps `joyStickMoveSpeed` × `speed` along the floor.
  void OnJoyStickMove(Engine::Vector3 direction, float speed);
  // Clears the route arrows and starts the camera follow.
  void OnJoyStickShow();
  // Stops the avatar and the camera follow.
  void OnJoyStickHide();

  // The avatar as a map cell, or null.
  Normal3DBaseCell* MainCell() const;
  // The avatar, or null.
  Normal3DMainCharactorCell* Avatar() const;

 private:
  // The map text arrived (null when it did not): parse, build, then the avatar.
  bool BuildMap(const std::string& key, const std::string* text, Engine::Vector2Int startPos, bool reset);
  // Joins and drops the path finders of the current map.
  void DropMap();
  // The scene camera's transform, or null.
  Engine::Transform* CameraTransform() const;
  void StopCameraHooks();
  // The pointer now: touch 0, or the mouse where the listener reads the mouse.
  static Engine::Vector3 PointerPosition(Engine::Vector3 fallback);
  void ShowJoyStick(bool show);
  // The reached cell's click event now, or once the scene is shown again.
  void ClickOrDefer(Normal3DBaseCell* cell);
  // Interrupts the grid search and waits until no search of the current finders runs, so none
  // calls back into a scene that is going.
  void JoinSearches();
};

}  // namespace Veyrun
