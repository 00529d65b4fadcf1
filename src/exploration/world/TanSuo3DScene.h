#pragma once
// The exploration world, 3D scene 6: one exploration map at a time. On its first frame, and
// whenever response 1201 brings another current map, it loads the map behind the map loading
// screen (4009) as a routine spread over frames: the map text, the walk grid polled until it is
// filled, the path finders, the opened fog, the avatar, the ground tiles, the camera, the six
// kinds of cells, the fog and the finishing touches. Touches, the joystick and the camera are
// its second duty; the moves, fog regions, tracking and teleports live in their own files.
//
// Beyond the plain rules: a map text or grid that does not arrive within `loadWaitSeconds` of
// real time, a text the parser refuses and a grid that fails all stop the load with a log line
// naming the map and its "MapData/" key; the loading screen closes, input stays off and a later
// 1201 loads again. A current map the model will not enter (locked) is loaded over an empty
// record of the scene's own, never stored in the model. A saved position outside the map is
// clamped into it (logged once per load). Asset names from map rows are manifest keys only.
//
// Each step of the load is noted in `loadJournal` (name, frame, game time) for tests to read.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/Payload.h"
#include "framework/pathfinding/Node.h"
#include "platform/assets/AssetHandle.h"
#include "platform/engine/math/MathTypes.h"
#include "platform/engine/objects/Trackable.h"
#include "platform/engine/time/Routine.h"
#include "tables/reader/CellReaders.h"
#include "ui/common/widgets/MapCells.h"

namespace Veyrun::Engine {
class GameObject;
class Transform;
class VirtualCamera;
struct RaycastHit;
}  // namespace Veyrun::Engine

namespace Veyrun::AStarSpace {
class AStarPath;
class Map;
class MeshNavigation;
class PathTool;
struct AsyncPathInfo;
}  // namespace Veyrun::AStarSpace

namespace Veyrun::Prefab {
class Node;
}

namespace Veyrun {

class _3DClickListener;
class RouteArrow3DComponent;
class TanSuo3DAnimCell;
class TanSuo3DBaseCell;
class TanSuo3DBuildingCell;
class TanSuo3DChuanSongCell;
class TanSuo3DEnemyCell;
class TanSuo3DFogController;
class TanSuo3DMainCharactorCell;
class TanSuo3DNPCCell;
class TanSuo3DResourceCell;
class TanSuoMapGroupData;
class TanSuoMapVo;
class TrackingRouteHandOver;
class TrackingStepComponent;
class VolumeConfigComponent;
class TanSuoTaskVo;
struct StaticTanSuoItemVo;
struct StaticTanSuoMapDataVo;
struct StaticTanSuoMapVo;
struct StaticTanSuoTaskVo;

class TanSuo3DScene : public TanSuoMapScene {
 public:
  // The scene's name and the asset path of its object template (3D scene 6's).
  static constexpr const char* kSceneName = "TanSuo3DScene";
  static constexpr const char* kPrefabPath = "3DScene/TanSuo3DScene/TanSuo3DScene";
  // The camera's look down at the floor, in degrees below the horizon; the floor's depth then
  // shows shortened by sin 50° = cos 40°, which the grid's depth stretch undoes.
  static constexpr float kCameraPitch = 50;
  // The grid's depth stretch (1 / cos 40°) and its inverse.
  static constexpr float kDepthScale = 1.3054f;
  static constexpr float kDepthScaleInverse = 0.76604444f;
  // The setting bounding the wait for a map text and its grid (seconds of real time).
  static constexpr const char* kLoadWaitSetting = "exploration.mapLoadWaitSeconds";
  static constexpr float kDefaultLoadWaitSeconds = 30;
  static constexpr const char* kMapDataPrefix = "MapData/";
  static constexpr const char* kBuZhenScenePrefix = "Model/BattleMap/";
  static constexpr const char* kEnvironmentPrefix = "Model/TanSuo2/Environment/";
  static constexpr const char* kSceneEffectPrefix = "Effects/TanSuo/SceneEffect/";
  static constexpr const char* kChangeMapSound = "TanSuo_SoundEffects/43-csdmdd";
  static constexpr float kRayDistance = 6000;

  // One step of the map load as it ran.
  struct LoadStep {
    std::string name;
    int64_t frame = 0;
    double time = 0;
  };

  // ---- Fields of the scene, in the order of their table.
  Engine::Ref<Engine::GameObject> mainCharactorTemplate;
  Engine::Ref<Engine::GameObject> npcTemplate;
  Engine::Ref<Engine::GameObject> enemyTemplate;
  Engine::Ref<Engine::GameObject> resourceTemplate;
  Engine::Ref<Engine::GameObject> buildingTemplate;
  Engine::Ref<Engine::GameObject> chuansongTemplate;
  Engine::Ref<Engine::GameObject> animTemplate;
  bool blockClick = false;
  Engine::Ref<TanSuo3DBaseCell> blockExpectCell;
  float cameraScale = 1;
  float joyStickMoveSpeed = 32;
  float wrapDelayTime = 1;
  int32_t autoCollectDis = 4;
  Engine::Vector3 cameraOffset{0, 1500, -1258.635f};
  float springAmount = 3.2f;
  float springAttenuation = 2.13f;
  float cameraFollowSpringTime = 0.8f;
  Engine::Ref<Engine::VirtualCamera> virtualCamera;
  Engine::Ref<Engine::GameObject> cameraBrain;
  Engine::Ref<Engine::Transform> tsEnvironment;
  Engine::Ref<Engine::Transform> cellTrans;
  Engine::Ref<Engine::Transform> mapTrans;
  Engine::Ref<Engine::Transform> itemTrans;
  Engine::Ref<Engine::Transform> charactorTrans;
  Engine::Ref<Engine::Transform> animTrans;
  Engine::Ref<Engine::Transform> eftTrans;
  Engine::Ref<Veyrun::_3DClickListener> _3DClickListener;
  float actionPercent = 0.5f;
  Engine::Ref<TanSuo3DBaseCell> trackingCell;
  std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo;
  std::shared_ptr<AStarSpace::AStarPath> astar;
  Engine::Ref<TanSuo3DMainCharactorCell> mainCharactor;
  Engine::Ref<TanSuo3DFogController> fog;
  Engine::Ref<RouteArrow3DComponent> routeArrowComponent;
  Engine::Ref<TrackingStepComponent> trackingStepComponent;
  Engine::Ref<Engine::Transform> cameraOffsetTrans;
  Engine::Ref<VolumeConfigComponent> volumeConfigComponent;
  std::shared_ptr<TanSuoMapVo> nowMapVo;
  std::shared_ptr<AStarSpace::Map> map;
  std::shared_ptr<const StaticTanSuoMapDataVo> mapData;
  std::shared_ptr<AStarSpace::MeshNavigation> mesh;
  std::shared_ptr<AStarSpace::PathTool> pathTool;
  Engine::Ref<TanSuo3DBaseCell> nowClickedCell;
  Engine::Ref<TanSuo3DBaseCell> nowStoreClickedCell;
  int32_t eachMapWidth = 720;
  int32_t eachMapHeight = 1280;
  Tables::IntPair realSize;
  std::vector<std::shared_ptr<TanSuoMapGroupData>> mapGroups;
  std::vector<Engine::Ref<TanSuo3DNPCCell>> npcList;
  std::vector<Engine::Ref<TanSuo3DEnemyCell>> enemyList;
  std::vector<Engine::Ref<TanSuo3DResourceCell>> resourceList;
  std::vector<Engine::Ref<TanSuo3DBuildingCell>> buildingList;
  std::vector<Engine::Ref<TanSuo3DChuanSongCell>> chuansongList;
  std::vector<Engine::Ref<TanSuo3DAnimCell>> animList;
  std::vector<std::shared_ptr<AStarSpace::AsyncPathInfo>> awaitingPaths;
  std::vector<std::shared_ptr<AStarSpace::AsyncPathInfo>> awaitingPathsClone;
  // Guards awaitingPaths: path workers append under it, the frame step swaps the list out.
  std::mutex awaitingPathsLock;
  int32_t lastMapId = -1;
  float uiScreenScale = 0;
  // The camera bounds: least x, least z, greatest x, greatest z.
  Engine::Vector4 cameraField;
  Engine::Vector3 finalMousePosition;
  Engine::Vector3 springDirection;
  float nowSpringSpeed = 0;
  bool clickable = true;
  std::vector<int32_t> updatedFog;
  // Real time of the last move report; far in the past at first, so the first node change reports
  // at once however soon after start-up it comes.
  float lastUpdateTime = -1e9f;
  bool joystickShowed = false;
  float nowCameraFollowSpringTime = 0;
  Engine::Vector3 lastCameraPos;
  float lastCameraSize = 0;
  bool firstInit = true;
  bool ifDrag = false;
  bool wraping = false;
  Engine::Ref<Engine::GameObject> wrapEft;
  // OnCheckNeareatCell: in TanSuoMapScene, where the joystick sets it.
  std::vector<Assets::AssetHandlePtr> assetHandles;
  Engine::Ref<TanSuo3DBaseCell> focusCell;
  Engine::Vector3 startLerpCameraPos;
  bool mainTriggerEnter = false;
  std::shared_ptr<AStarSpace::AsyncPathInfo> comparePathInfo1;
  std::shared_ptr<AStarSpace::AsyncPathInfo> comparePathInfo2;
  Engine::Ref<TanSuo3DChuanSongCell> nowCompareChuanSongCell;
  bool compareingPath = false;
  Engine::Ref<TanSuo3DBaseCell> autoCell;
  // Guards comparePathInfo1 and comparePathInfo2: path workers store, the frame hook reads.
  std::mutex comparePathLock;

  // ---- Load bookkeeping.
  std::vector<LoadStep> loadJournal;
  // Seconds of real time the load waits for a map text and for its grid (the setting).
  float loadWaitSeconds = kDefaultLoadWaitSeconds;

  // The scene's object template: the nodes and cell templates of the fields above.
  static Prefab::Node Describe();
  // A cell template of the object template, by kind: 0 avatar, 1 NPC, 2 enemy, 3 resource,
  // 4 building, 5 teleport, 6 map-event animation.
  static Prefab::Node CellTemplate(const char* name, int kind);

  // ---- Life cycle and map load.
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  void OnResponseWorld(const Payload& obj = {});
  void InitMap(const Payload& obj = {});
  Engine::Routine StartLoadMap();
  void OnStartChangeMap(const Payload& obj);
  void InitSceneEffect();
  void SetShadowQuality(const Payload& obj = {});

  // ---- Touch, joystick and camera.
  void OnTouchStart(Engine::Vector3 pos);
  void OnTouchEnd(Engine::Vector3 pos);
  void OnDragStart(Engine::Vector3 pos);
  void OnDrag(Engine::Vector3 delta);
  void OnDragEnd(Engine::Vector3 pos);
  void OnClick(Engine::GameObject* obj, const Engine::RaycastHit& hit);
  void OnJoyStickShow();
  void OnJoyStickHide();
  void OnJoyStickMove(Engine::Vector3 direction, float speed);
  void OnChangeJoystickState(bool start);
  void SetClickable(bool b);
  void ClearClickCell(const Payload& obj = {});
  void SetChoose(TanSuo3DBaseCell* cell);
  void StartFocus(TanSuo3DBaseCell* cell);
  void SetCameraPos(Engine::Vector3 pos);
  void SetAngleScale();
  Engine::Vector3 GetOffsetResult(Engine::Vector3 t);
  void OnFrameFollowCharactor();
  void OnDragSpring();
  void OnUpdatePos();
  void CheckInScreen();
  void CheckItemClick();
  void OnPnOpen(const Payload& obj);
  void OnPnClose(const Payload& obj);
  void OnTanSuoLockView(const Payload& obj);
  void OnTanSuoTaskStateClick(const Payload& obj);
  Engine::Vector3 GetInputPos();
  // The view change check, every late frame once the model's load has finished.
  void LateUpdate() override;

  // ---- Moves and fog regions (TanSuo3DSceneMove.cpp, TanSuo3DSceneFog.cpp).
  TanSuoMapCell* MainCharactorCell() const override;
  void OnTanSuoItemClick(TanSuoMapCell* cell, Engine::Vector3 pos, bool checkFog) override;
  void OnTanSuoMapClick(Engine::Vector3 pos);
  // Walks the avatar to a ground position (a rush resumes an interrupted walk through it); false
  // when refused.
  bool OnTanSuoMapMove(Engine::Vector3 pos, bool checkFog);
  void CheckFog();
  void UnLockFog(const Payload& obj = {});
  void OnCheckUnLockFog(const Payload& obj = {});
  void GetNearestCell();
  void CheckNowSpeed();
  void UpdateNowNode(AStarSpace::Node node);
  void CheckAutoCollect();
  // On a path worker: hands a finished route to the main thread (no hot-fix slot: scripts run on
  // the main thread only).
  void Move(const Payload& obj);
  // The frame step: the routes handed over since the last frame, in arrival order.
  void Update() override;
  // Joins the path workers before the hand-over list goes.
  ~TanSuo3DScene() override;
  void OnTanSuoFinishMove(const Payload& obj);
  void OnMainTriggerEnter(const Payload& obj);

  // ---- Task tracking and target queries (TanSuo3DSceneTracking.cpp).
  // Chooses the tracked task again (unless a guide or progress bar owns the tracking).
  void SeekTracking();
  void OnTanSuoTrackingTask(const Payload& obj = {});
  // Brings the avatar's follower chain in line with the map's follow rows.
  void CheckFollow();
  // Orders tasks for the choice of the tracked task: main line first, higher `taskState` first,
  // finished before unfinished; 0 for equal tasks (used through a stable sort).
  static int32_t SortTask(const TanSuoTaskVo& a, const TanSuoTaskVo& b);
  // The cell a task leads to on this map, or null.
  TanSuo3DBaseCell* GetTrackingCell(const StaticTanSuoTaskVo& s, TanSuoTaskVo& v);
  // Fills an empty `trackingCell` from the tracked row's second targets.
  void GetSecondTarget();
  // Table targets of a task on another map: the row answering, or null.
  std::shared_ptr<const StaticTanSuoItemVo> GetSecondTarget(const TanSuoTaskVo& v);
  std::shared_ptr<const StaticTanSuoItemVo> GetTrackingVo(const TanSuoTaskVo& v);
  std::shared_ptr<const StaticTanSuoItemVo> GetTanSuoTrackingTaskVo(const TanSuoTaskVo& v);
  void OnTanSuoAutoTracking(const Payload& obj = {});
  void StartAutoTracking();
  void GetTrackingRoute();
  // The nearest-cell queries: the lowest score wins, ties go to the earlier cell; null for none.
  TanSuo3DNPCCell* GetNearestNpcById(int32_t id);
  TanSuo3DEnemyCell* GetNearestEnemyByEnemyId(int32_t id);
  TanSuo3DEnemyCell* GetNearestEnemyByItemId(int32_t itemId);
  TanSuo3DEnemyCell* GetLowLevelEnemy();
  TanSuo3DEnemyCell* GetNearestEnemyById(int32_t id);
  TanSuo3DResourceCell* GetNearestResourceById(int32_t id);
  TanSuo3DResourceCell* GetNearestResourceByItemId(int32_t id, int32_t itemType, bool exceptBox, bool checkFog);
  // The first map with work left (the current one first), or -1.
  int32_t GetRemainEnemyMap();

  // ---- Teleports, the walk-or-teleport comparison and hiding (TanSuo3DSceneWrap.cpp).
  // Jumps the avatar to scene-local (x, y) through teleport `id` after `wrapDelayTime`; `first`
  // runs at the jump, `second` 1 s later. Either may be empty.
  void Wrap(int32_t id, int32_t x, int32_t y, std::function<void()> first, std::function<void()> second);
  void DoWrap(const Payload& obj);
  // A tap or the joystick: cancels a jump still waiting, drops a second callback not yet run.
  void BreakWrap();
  void ChanSongAnimationFinish(const Payload& obj);
  void ComparePath(TanSuo3DChuanSongCell* t);
  // On path workers: each stores its result under comparePathLock.
  void OnCompareFinish1(const Payload& obj);
  void OnCompareFinish2(const Payload& obj);
  void CheckComparePathFinish();
  void ComparePathFinish(bool wrap);
  void OnHideTanSuoModel(const Payload& obj);
  void ClosePanel();

  // ---- Cells from the tables (TanSuo3DSceneCells.cpp).
  // Response 1202: every kind but the teleports brought in line again.
  void OnResponseMainTask(const Payload& obj = {});
  // Each brings the cells of one kind in line with the tables and the player's progress.
  void CreateNPCs();
  void CreateEnemies();
  void CreateResources();
  void CreateBuildings();
  void CreateChuanSong();
  void CreateAnimations();
  // Every cell of the kind whose row id is `id`, in list order.
  std::vector<TanSuo3DNPCCell*> GetNPCByID(int32_t id);
  std::vector<TanSuo3DEnemyCell*> GetEnemyByID(int32_t id);
  std::vector<TanSuo3DResourceCell*> GetResourceByID(int32_t id);
  std::vector<TanSuo3DBuildingCell*> GetBuildingByID(int32_t id);
  std::vector<TanSuo3DChuanSongCell*> GetChuanSongByID(int32_t id);
  std::vector<TanSuo3DAnimCell*> GetAnimByID(int32_t id);
  // Each takes one cell out of its list and off the map.
  void RemoveNPC(TanSuo3DNPCCell* cell);
  void RemoveEnemy(TanSuo3DEnemyCell* cell);
  void RemoveResource(TanSuo3DResourceCell* cell);
  void RemoveBuilding(TanSuo3DBuildingCell* cell);
  void RemoveAnim(TanSuo3DAnimCell* cell);

 private:
  struct LoadToken;

  // Notes a step of the load.
  void NoteStep(std::string name);
  // The load's body, which StartLoadMap hands out.
  Engine::Routine RunLoadMap();
  // Makes the template fields copyable by Engine::Instantiate.
  void MarkTemplates();
  // Ends a load that cannot go on: logged, loading screen closed, input off, the next 1201 loads.
  void FailLoad(const std::string& reason);
  // Stops a load still running; what it asked for lands nowhere.
  void CancelLoad();
  void CloseLoadingPanel();
  void ReleaseHandles();
  void ClearCellLists();
  // Loads an object template by manifest key and holds its handle; with a parent, places a copy
  // there at the origin with unit scale. An empty key does nothing.
  void LoadHeld(const std::string& key, Engine::Transform* parent);
  // Tile columns and rows of the map text and realSize.
  void ComputeTiles();
  // The avatar at a server position, clamped into the map (logged once per load).
  void PlaceAvatar(TanSuo3DMainCharactorCell* avatar, int32_t posX, int32_t posY);

  // ---- Input helpers (TanSuo3DSceneInput.cpp).
  // The transform the camera logic moves: the virtual camera's; null without one.
  Engine::Transform* CameraTransform() const;
  // The follow and fling hooks off: the camera stays where it is.
  void StopCameraHooks();
  void SetBlur(bool on);
  // The stored cell's event, 0.1 s after the last panel closed.
  void PlayStoredClick(const Payload& obj);

  Engine::RoutineId loadRoutine_ = 0;
  std::shared_ptr<LoadToken> loadToken_;
  bool clampLogged_ = false;
  int32_t tileColumns_ = 0;
  int32_t tileRows_ = 0;

 private:
  // ---- Teleport helpers (TanSuo3DSceneWrap.cpp).
  // Takes a waiting jump off the time line and its start effect off the map.
  void DropPendingWrap();
  // The start effect at the avatar; it stays only while its own teleport still waits.
  void LoadStartEffect(TanSuo3DMainCharactorCell* avatar);
  // On a path worker: keeps comparison result `which` (1 walk, 2 teleport) of run `run` (0: the
  // current run) under comparePathLock.
  void StoreCompareResult(int which, uint64_t run, const Payload& obj);

  // Counts teleports asked for; a start effect of an earlier one does not stay.
  uint64_t wrapRun_ = 0;
  // Counts comparisons (under comparePathLock); a result of an earlier one is dropped.
  uint64_t compareRun_ = 0;

  // ---- Tracking helpers (TanSuo3DSceneTracking.cpp).
  // The rendered-frame hook: the latest route a path worker found for the tracking steps, drawn.
  void TakeTrackingRoute();
  // Shared with the path workers; a result of an older request than the latest is dropped.
  std::shared_ptr<TrackingRouteHandOver> trackingRoute_;
  // Task ids whose conditions of an unknown type were logged, and follow rows whose NPC was
  // missing from the map (logged once until it appears).
  std::vector<int32_t> badConditionLogged_;
  std::vector<int32_t> absentFollowLogged_;
};

}  // namespace Veyrun
