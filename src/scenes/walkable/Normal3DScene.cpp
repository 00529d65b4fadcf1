/*
 * Runs a small walkable 3D map: loads its grid, turns touches into walks, camera drags or joystick
 * moves, and opens a cell once the avatar has reached it. A tap ends in a path search whose result
 * arrives from a worker thread; Move queues it under a lock and Update hands it to the avatar on
 * the main thread. nowClickedCell holds the chosen cell until the trigger or finish event comes,
 * and nowStoreClickedCell keeps it while the scene's object is inactive. Follow, drag and fling
 * all write the same camera position, so StopCameraHooks ends the running ones before another
 * takes over. Load the map before calling InitCell, because BuildMap empties the cell list.
 */
#include "scenes/walkable/Normal3DScene.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <utility>

#include "base/EventCenter.h"
#include "base/EventSubscriptions.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/world/MapCameraField.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/_3DClickListener.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/pathfinding/AStarPath.h"
#include "framework/pathfinding/AsyncPathInfo.h"
#include "framework/pathfinding/Map.h"
#include "framework/pathfinding/MeshNavigation.h"
#include "framework/pathfinding/PathTool.h"
#include "platform/assets/AssetTypes.h"
#include "platform/assets/PathRules.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Input.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/media/Rendering.h"
#include "platform/ui/Widget.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "platform/engine/time/Time.h"
#include "exploration/world/RouteArrow3DComponent.h"
#include "exploration/world/TrackingRouteHandOver.h"
#include "exploration/world/TrackingStepComponent.h"
#include "scenes/walkable/Normal3DBaseCell.h"
#include "scenes/walkable/Normal3DMainCharactorCell.h"
#include "core/services/IQualityConfig.h"
#include "ui/battle/formation/scene/ShadowPlane.h"
#include "tables/exploration/MapTables.h"

namespace Veyrun {
namespace {

constexpr const char* kLog = "Normal3DScene: ";
// The design screen when no UI root is there to ask.
constexpr int kDesignWidth = 720;
constexpr int kDesignHeight = 1280;

// Formats two numbers for the log. std::to_string gives six decimals, so trailing zeros go first
// and then a bare point: 720 becomes "720.000000", "720." and at last "720", while 12.5 stays
// "12.5".
std::string Pair(float x, float y) {
  auto text = [](float v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
  };
  return "(" + text(x) + ", " + text(y) + ")";
}

// A cell carried by an event: the framework's cell or its joystick-side view.
Normal3DBaseCell* CellIn(const Payload& obj) {
  // Senders wrap the cell in either of two ref types, so both are tried. A NormalMapCell that is
  // no 3D cell yields null through the cast, as does a payload of another type.
  if (const auto* ref = obj.As<Engine::Ref<Normal3DBaseCell>>()) return ref->Get();
  if (const auto* ref = obj.As<Engine::Ref<NormalMapCell>>()) return dynamic_cast<Normal3DBaseCell*>(ref->Get());
  return nullptr;
}

using S = Normal3DScene;
// Awake and OnDestroy both pass this table to SubscribeAll, so an event added here is subscribed
// and unsubscribed without further code.
constexpr EventSubscription<S> kSubscriptions[] = {
    {GameEventTypeDefine::NormalMainTriggerEnter, &S::OnMainTriggerEnter},
    {GameEventTypeDefine::NormalFinishMove, &S::OnFinishMove},
    {GameEventTypeDefine::NormalLockView, &S::OnLockView},
    {GameEventTypeDefine::NormalTaskStateClick, &S::OnTaskStateClick},
    {GameEventTypeDefine::NormalAutoTracking, &S::OnAutoTracking},
};

}  // namespace

// The walk searches call back through a bare `this` and write to awaitingPaths. The body of the
// destructor runs before the members are destroyed, so waiting here keeps the list and its lock
// alive for a late result.
Normal3DScene::~Normal3DScene() {
  // Workers hand results to this scene: they stop before its lists go.
  JoinSearches();
}

void Normal3DScene::Awake() {
  VEYRUN_HOTFIX(&Normal3DScene::Awake, this);
  NormalMapScene::Awake();
  SubscribeAll(this, kSubscriptions, true);
}

// Sets up what does not depend on a map: the camera's shadows and the touch handlers. The map
// itself comes later through InitMap.
void Normal3DScene::Start() {
  VEYRUN_HOTFIX(&Normal3DScene::Start, this);
  NormalMapScene::Start();
  if (Engine::Camera* camera = overlayCamera.Get())
    camera->renderShadows = QualityConfigSeam::Get().shadowQuality() >= ShadowPlane::kRealShadowQuality;
  Veyrun::_3DClickListener* listener = _3DClickListener.Get();
  if (!listener) {
    Engine::Debug::LogError(std::string(kLog) + "no touch listener; the map takes no touches");
    return;
  }
  // The layer mask -1 has all bits set, so no layer is left out. OnTouchStart reads the distance
  // and mask back from the listener, which makes its own ray hit the same objects as the
  // listener's.
  listener->Init(overlayCamera.Get(), -1, static_cast<int32_t>(kRayDistance));
  // The handlers capture a ref instead of `this` and look the scene up on each call, so a touch
  // reported after the scene is gone does nothing.
  Engine::Ref<Normal3DScene> self(this);
  auto bind = [self](void (Normal3DScene::*op)(Engine::Vector3)) {
    return [self, op](Engine::Vector3 v) {
      if (Normal3DScene* scene = self.Get()) (scene->*op)(v);
    };
  };
  listener->onTouchStart = bind(&Normal3DScene::OnTouchStart);
  listener->onDragStart = bind(&Normal3DScene::OnDragStart);
  listener->onDrag = bind(&Normal3DScene::OnDrag);
  listener->onDragEnd = bind(&Normal3DScene::OnDragEnd);
  listener->onTouchEnd = bind(&Normal3DScene::OnTouchEnd);
  listener->onClick = [self](Engine::GameObject* obj, const Engine::RaycastHit& hit) {
    if (Normal3DScene* scene = self.Get()) scene->OnClick(obj, hit);
  };
}

// Besides placing the camera offset, this delivers the arrival that ClickOrDefer stored while the
// object was inactive.
void Normal3DScene::OnEnable() {
  VEYRUN_HOTFIX(&Normal3DScene::OnEnable, this);
  if (Engine::Transform* offset = cameraOffsetTrans.Get()) offset->SetLocalPosition(cameraOffset);
  if (Normal3DBaseCell* deferred = nowStoreClickedCell.Get()) {
    // Cleared before the event runs: ShowClickEvent may switch the scene off and on again, and a
    // ref still set would open the same cell twice.
    nowStoreClickedCell.Reset();
    deferred->ShowClickEvent();
    deferred->ChooseCell(false);
  }
}

void Normal3DScene::OnDisable() {
  VEYRUN_HOTFIX(&Normal3DScene::OnDisable, this);
  if (Normal3DMainCharactorCell* avatar = Avatar()) avatar->StopNow();
}

// Undoes the registrations first, so no event or frame callback reaches a scene that is half torn
// down. TakeTrackingRoute is removed by name because StopCameraHooks covers just the two camera
// callbacks. The asset handles go last, after the base has cleaned up.
void Normal3DScene::OnDestroy() {
  VEYRUN_HOTFIX(&Normal3DScene::OnDestroy, this);
  SubscribeAll(this, kSubscriptions, false);
  if (FrameCenterManager* frames = FrameCenterManager::instance)
    frames->RemoveListener(gameObject(), FrameAction::Make(this, &Normal3DScene::TakeTrackingRoute));
  StopCameraHooks();
  NormalMapScene::OnDestroy();
  Assets::ReleaseAll(assetHandles);
}

// Starts the load and returns; the outcome comes through onLoaded. An unusable name or a missing
// loader reports false before this method returns, so the caller must be ready for the callback
// during the call itself.
void Normal3DScene::InitMap(Engine::Vector2 realSize_, Engine::Vector2Int startPos, const std::string& mapDataPath,
                            bool reset, MapLoaded onLoaded) {
  VEYRUN_HOTFIX_AS(static_cast<void (Normal3DScene::*)(Engine::Vector2, Engine::Vector2Int, const std::string&, bool,
                                                       MapLoaded)>(&Normal3DScene::InitMap),
                   "Normal3DScene.InitMap", this, realSize_, startPos, mapDataPath, reset, onLoaded);
  // Stored before the load because the callback does not carry it. BuildMap later clamps it to the
  // grid it has read.
  realSize = realSize_;
  const std::string key = kMapDataPrefix + mapDataPath;
  YooAssetManager* assets = YooAssetManager::Instance.Get();
  // The path is tested for emptiness on its own, since the key still contains the prefix and would
  // not look empty.
  if (!assets || mapDataPath.empty() || !Assets::IsSafeLocation(key)) {
    Engine::Debug::LogError(std::string(kLog) + "no map: " + key +
                            (assets ? " is no usable asset name" : " cannot be loaded without an asset loader"));
    if (onLoaded) onLoaded(false);
    return;
  }
  Engine::Ref<Normal3DScene> self(this);
  assets->LoadAsync(key, Assets::AssetKind::Text,
                    YooAssetManager::OnAssetHandle([self, key, startPos, reset, onLoaded = std::move(onLoaded)](
                                                       const Assets::Asset* asset, YooAssetManager::HandlePtr handle) {
                      Normal3DScene* scene = self.Get();
                      if (!scene) {
                        // With the scene gone nobody would keep the handle, so it is released on
                        // the spot. onLoaded is not called in this case.
                        if (handle) handle->Release();
                        return;
                      }
                      // Kept whether or not the content turns out usable, so that OnDestroy
                      // releases it in either case.
                      if (handle) scene->assetHandles.push_back(std::move(handle));
                      // An asset of another kind gives null here, and BuildMap then reports it
                      // like one that failed to load.
                      const auto* text = asset ? asset->As<Assets::TextAsset>() : nullptr;
                      const bool built = scene->BuildMap(key, text ? &text->text : nullptr, startPos, reset);
                      if (onLoaded) onLoaded(built);
                    }));
}

// Parses the text and builds the grid in local variables, and replaces the current map once both
// have succeeded. A refused file therefore returns false with the old grid, finders and cells
// still in place.
bool Normal3DScene::BuildMap(const std::string& key, const std::string* text, Engine::Vector2Int startPos, bool reset) {
  VEYRUN_HOTFIX(&Normal3DScene::BuildMap, this, key, text, startPos, reset);
  if (!text) {
    Engine::Debug::LogError(std::string(kLog) + "no map: " + key + " could not be loaded");
    return false;
  }
  auto parsed = std::make_shared<StaticTanSuoMapDataVo>();
  std::string reason;
  if (!StaticTanSuoMapDataVo::TryParse(*text, *parsed, &reason)) {
    Engine::Debug::LogError(std::string(kLog) + "no map: " + key + " is refused: " + reason);
    return false;
  }
  auto grid = std::make_shared<AStarSpace::Map>(parsed->width, parsed->height, parsed->cellWidth, parsed->cellHeight,
                                                parsed->mapData, parsed->fogData, parsed->footPrintData, false);
  if (grid->IsLoadFailed() || !grid->IsLoadFinish()) {
    Engine::Debug::LogError(std::string(kLog) + "no map: the walk grid of " + key + " could not be built");
    return false;
  }
  // The old searches must have ended before the members are replaced. After that the order follows
  // the dependencies: astar needs the grid, mesh needs the grid and the mesh data, and pathTool
  // needs both finders.
  DropMap();
  mapData = std::move(parsed);
  map = std::move(grid);
  astar = std::make_shared<AStarSpace::AStarPath>(map);
  mesh = std::make_shared<AStarSpace::MeshNavigation>(mapData->meshData, map);
  pathTool = std::make_shared<AStarSpace::PathTool>(astar, mesh);

  // The view and the avatar stay on the grid whatever the description says.
  const float floorWidth = static_cast<float>(mapData->width) * static_cast<float>(mapData->cellWidth);
  // The floor size in map units is cells times cell size. A grid of 100 by 80 cells of 40 by 30
  // measures 4000 by 2400, so a realSize of 5000 by 2000 is cut to 4000 by 2000 below.
  const float floorDepth = static_cast<float>(mapData->height) * static_cast<float>(mapData->cellHeight);
  const Engine::Vector2 size{std::clamp(realSize.x, 0.0f, floorWidth), std::clamp(realSize.y, 0.0f, floorDepth)};
  if (size.x != realSize.x || size.y != realSize.y) {
    Engine::Debug::LogWarning(std::string(kLog) + key + ": map size " + Pair(realSize.x, realSize.y) +
                              " lies outside the grid; " + Pair(size.x, size.y) + " is used");
    // Must be settled before InitMap(reset), whose SetAngleScale derives the camera's limits from
    // realSize.
    realSize = size;
  }
  // One less than the width, since a position equal to the width already belongs to the column
  // after the last. For a floor 4000 wide the greatest start x is 3999.
  const int32_t maxX = static_cast<int32_t>(floorWidth) - 1;
  // The path finder reads the start as (x, z / 1.3054): inside while that stays below the grid's depth.
  const int32_t maxZ = static_cast<int32_t>(std::ceil(floorDepth * kDepthScale)) - 1;
  // For a depth of 2400 the bound is ceil(2400 * 1.3054) - 1 = 3132, which the finder reads as
  // about 2399.3, still inside; 3133 would read as just over 2400. The inner max keeps the upper
  // bound from dropping to -1 on an empty grid, as std::clamp is undefined when its bounds are
  // reversed.
  const Engine::Vector2Int start{std::clamp(startPos.x, 0, std::max(maxX, 0)), std::clamp(startPos.y, 0, std::max(maxZ, 0))};
  if (start != startPos) {
    Engine::Debug::LogWarning(std::string(kLog) + key + ": start position " +
                              Pair(static_cast<float>(startPos.x), static_cast<float>(startPos.y)) +
                              " lies outside the grid; " +
                              Pair(static_cast<float>(start.x), static_cast<float>(start.y)) + " is used");
  }

  // These cells belong to the previous map. Until InitCell brings new ones, GetNearestCell reports
  // that nothing is in reach.
  baseCells.clear();
  // InitMap(reset) has to come before the avatar is placed, as it gives the avatar the new finder
  // and computes the camera limits. Its own camera jump still used the old position, hence the
  // second one after ResetPosition.
  InitMap(reset);
  if (reset) {
    if (Normal3DMainCharactorCell* avatar = Avatar())
      avatar->ResetPosition(Engine::Vector2{static_cast<float>(start.x), static_cast<float>(start.y)});
    // The camera jumps to the avatar's start.
    OnFrameFollowCharactor();
  }
  return true;
}

// Asks the grid finder to stop, then waits until both finders count no running search. The steady
// clock bounds the wait at ten seconds, whatever happens to the system time.
void Normal3DScene::JoinSearches() {
  if (astar) astar->Interrapt();
  // Cells may keep the old grid alive: waiting here, not its destruction, ends the callbacks.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (((astar && astar->RunningSearches() > 0) || (pathTool && pathTool->RunningSearches() > 0)) &&
         std::chrono::steady_clock::now() < deadline)
    std::this_thread::yield();
}

// Clears what is tied to the old finders. The grid and its description stay until BuildMap
// overwrites them.
void Normal3DScene::DropMap() {
  VEYRUN_HOTFIX(&Normal3DScene::DropMap, this);
  // Results the old finders handed over name the old grid.
  JoinSearches();
  // Zero means that no search is being timed. Left set, the old start time would make Update
  // interrupt the finder of the new map.
  startSeekTime = 0;
  pathTool.reset();
  mesh.reset();
  astar.reset();
  // Emptied after the searches have ended; done earlier, a worker could still add a route of the
  // old grid.
  std::lock_guard lock(awaitingPathsLock);
  awaitingPaths.clear();
}

// Connects the avatar, camera, route arrows and footsteps to the finders that BuildMap has just
// made. With reset false the avatar and the camera keep their places.
void Normal3DScene::InitMap(bool reset) {
  VEYRUN_HOTFIX_AS(static_cast<void (Normal3DScene::*)(bool)>(&Normal3DScene::InitMap), "Normal3DScene.InitMap", this,
                   reset);
  StopCameraHooks();
  // With no spring time left, OnFrameFollowCharactor goes straight to its target instead of easing
  // towards it.
  nowCameraFollowSpringTime = 0;
  Normal3DMainCharactorCell* avatar = Avatar();
  if (avatar) {
    Engine::Ref<Normal3DScene> self(this);
    avatar->CreateMain(astar, [self](AStarSpace::Node node) {
      if (Normal3DScene* scene = self.Get()) scene->UpdateNowNode(node);
    }, this);
  }
  // Comes before the follow below, because GetOffsetResult limits the position with the
  // cameraField computed here.
  SetAngleScale();
  if (reset) OnFrameFollowCharactor();
  if (RouteArrow3DComponent* arrows = routeArrowComponent.Get(); arrows && astar)
    arrows->Init(astar->cellWidth, astar->cellHeight, avatar ? avatar->runSpeed : 0, static_cast<NormalMapScene*>(this));
  if (TrackingStepComponent* steps = trackingStepComponent.Get(); steps && astar) {
    Engine::Ref<Normal3DScene> self(this);
    steps->Init(astar->cellWidth, astar->cellHeight, [self] {
      if (Normal3DScene* scene = self.Get()) scene->GetTrackingRoute();
    }, this);
  }
  // Through UpdateNowNode: the node event and the cell in reach.
  if (avatar)
    avatar->ChangeState(avatar->GetNowNode());
  else
    GetNearestCell();
}

// Replaces the whole list rather than adding to it, then checks at once whether the avatar already
// stands within reach of a new cell.
void Normal3DScene::InitCell(const std::vector<Engine::Ref<Normal3DBaseCell>>& cells) {
  VEYRUN_HOTFIX(&Normal3DScene::InitCell, this, cells);
  baseCells = cells;
  GetNearestCell();
}

// The cell leaves the list before its Remove runs, so code called from there no longer finds it
// through the scene. A cell that was not listed still gets its Remove.
void Normal3DScene::RemoveCell(Normal3DBaseCell* cell) {
  VEYRUN_HOTFIX(&Normal3DScene::RemoveCell, this, cell);
  if (!cell) return;
  std::erase_if(baseCells, [cell](const Engine::Ref<Normal3DBaseCell>& held) { return held.Get() == cell; });
  cell->Remove();
}

// Marks one cell and unmarks the others. Null unmarks all, since no live cell compares equal to
// it.
void Normal3DScene::SetChoose(Normal3DBaseCell* cell) {
  VEYRUN_HOTFIX(&Normal3DScene::SetChoose, this, cell);
  for (const Engine::Ref<Normal3DBaseCell>& held : baseCells)
    if (Normal3DBaseCell* each = held.Get()) each->ChooseCell(each == cell);
}

void Normal3DScene::GetNearestCell() {
  VEYRUN_HOTFIX(&Normal3DScene::GetNearestCell, this);
  Normal3DBaseCell* avatar = MainCell();
  Normal3DBaseCell* inReach = nullptr;
  if (avatar) {
    const AStarSpace::Node at = avatar->GetNowNode();
    // The last in list order wins, not the nearest.
    for (const Engine::Ref<Normal3DBaseCell>& held : baseCells) {
      Normal3DBaseCell* cell = held.Get();
      if (!cell) continue;
      const AStarSpace::Node node = cell->GetNowNode();
      // Widened before subtracting, so that large squares still compare correctly: 50000 cells
      // apart gives 2500000000, too much for 32 bits.
      const int64_t dx = std::abs(static_cast<int64_t>(node.X) - at.X);
      const int64_t dy = std::abs(static_cast<int64_t>(node.Y) - at.Y);
      // The block radius is compared with the squared distance, without a root. An avatar at (10,
      // 10) and a cell at (12, 11) give 4 + 1 = 5, so the cell is in reach from a value of 5;
      // three cells in a straight line need 9.
      if (cell->GetBlockRadius() >= dx * dx + dy * dy) inReach = cell;
    }
  }
  // Called with null as well, which tells the handler that the avatar has left the last cell's
  // reach.
  if (OnCheckNeareatCell) OnCheckNeareatCell(inReach);
}

// Locking does more than stop touches: it halts the avatar and hides the joystick, which also
// clears joystickShowed so that later taps are not ignored. Unlocking restores neither the walk
// nor the joystick.
void Normal3DScene::SetClickable(bool bl) {
  VEYRUN_HOTFIX(&Normal3DScene::SetClickable, this, bl);
  clickable = bl;
  if (Veyrun::_3DClickListener* listener = _3DClickListener.Get()) listener->SetEnabled(bl);
  if (bl) return;
  if (Normal3DMainCharactorCell* avatar = Avatar()) avatar->MoveDirection(Engine::Vector3::zero(), 0);
  ShowJoyStick(false);
}

// Runs when the avatar reports a node, and once from InitMap. Clearing mainTriggerEnter here makes
// OnFinishMove accept an arrival again after an earlier one was taken by the trigger.
void Normal3DScene::UpdateNowNode(AStarSpace::Node node) {
  VEYRUN_HOTFIX(&Normal3DScene::UpdateNowNode, this, node);
  NormalMapCell* avatar = mainCharactor.Get();
  EventCenter::instance().CallEvent(GameEventTypeDefine::NormalUpdateNowNode,
                                    avatar ? Payload::Of(Engine::Ref<NormalMapCell>(avatar)) : Payload());
  mainTriggerEnter = false;
  GetNearestCell();
}

// Opens the reached cell, or stores it for OnEnable if the scene's object is inactive. Both refs
// are cleared before ShowClickEvent, so a choice made during the event is not wiped out
// afterwards.
void Normal3DScene::ClickOrDefer(Normal3DBaseCell* cell) {
  VEYRUN_HOTFIX(&Normal3DScene::ClickOrDefer, this, cell);
  if (gameObject()->activeInHierarchy()) {
    nowClickedCell.Reset();
    nowStoreClickedCell.Reset();
    cell->ShowClickEvent();
  } else {
    nowStoreClickedCell = cell;
  }
}

void Normal3DScene::OnMainTriggerEnter(const Payload& obj) {
  VEYRUN_HOTFIX(&Normal3DScene::OnMainTriggerEnter, this, obj);
  Normal3DBaseCell* cell = CellIn(obj);
  // Cells the avatar merely brushes on its way are ignored; the chosen one alone counts as an
  // arrival.
  if (!cell || cell != nowClickedCell.Get()) return;
  ClickOrDefer(cell);
  // Set before NormalFinishMove is sent, because this scene listens to that event too. In the
  // deferred case nowClickedCell is still set, and without the flag OnFinishMove would handle the
  // same arrival again.
  mainTriggerEnter = true;
  if (FrameCenterManager* late = FrameCenterManager::lateInstance)
    late->RemoveListener(gameObject(), FrameAction::Make(this, &Normal3DScene::OnFrameFollowCharactor));
  NormalMapCell* avatar = mainCharactor.Get();
  EventCenter::instance().CallEvent(GameEventTypeDefine::NormalFinishMove,
                                    avatar ? Payload::Of(Engine::Ref<NormalMapCell>(avatar)) : Payload());
}

// Handles an avatar that stopped without touching the chosen cell's trigger. The event may name
// another mover; the chosen cell and the camera are then left alone, but the reach is still
// checked.
void Normal3DScene::OnFinishMove(const Payload& obj) {
  VEYRUN_HOTFIX(&Normal3DScene::OnFinishMove, this, obj);
  const NormalMapCell* avatar = mainCharactor.Get();
  const auto* moved = obj.As<Engine::Ref<NormalMapCell>>();
  const NormalMapCell* mover = moved ? moved->Get() : CellIn(obj);
  if (avatar && mover == avatar && !mainTriggerEnter) {
    if (Normal3DBaseCell* chosen = nowClickedCell.Get()) ClickOrDefer(chosen);
    if (FrameCenterManager* late = FrameCenterManager::lateInstance)
      late->RemoveListener(gameObject(), FrameAction::Make(this, &Normal3DScene::OnFrameFollowCharactor));
  }
  GetNearestCell();
}

void Normal3DScene::OnLockView(const Payload& obj) {
  VEYRUN_HOTFIX(&Normal3DScene::OnLockView, this, obj);
  const bool* locked = obj.As<bool>();
  if (!locked) {
    Engine::Debug::LogError(std::string(kLog) + "a NormalLockView payload that is no flag; the lock stays as it is");
    return;
  }
  // The payload says locked while SetClickable takes the opposite, so true turns the touches off.
  SetClickable(!*locked);
}

void Normal3DScene::OnTaskStateClick(const Payload& obj) {
  VEYRUN_HOTFIX(&Normal3DScene::OnTaskStateClick, this, obj);
  if (Normal3DBaseCell* cell = CellIn(obj)) OnTanSuoItemClick(cell, cell->transform()->localPosition());
}

// A null cell ends the tracking, since GetTrackingRoute then drops the hand-over instead of
// searching.
void Normal3DScene::StartTracking(Normal3DBaseCell* cell) {
  VEYRUN_HOTFIX(&Normal3DScene::StartTracking, this, cell);
  trackingCell = cell;
  GetTrackingRoute();
}

// Requests the footstep route to trackingCell. The search result goes into the shared hand-over
// object, from which TakeTrackingRoute picks it up on a later frame.
void Normal3DScene::GetTrackingRoute() {
  VEYRUN_HOTFIX(&Normal3DScene::GetTrackingRoute, this);
  if (!trackingRoute) trackingRoute = std::make_shared<TrackingRouteHandOver>();
  const Normal3DBaseCell* target = trackingCell.Get();
  if (!target) {
    trackingRoute->Drop();
    return;
  }
  const NormalMapCell* avatar = mainCharactor.Get();
  if (!avatar || !pathTool) {
    Engine::Debug::LogError(std::string(kLog) + "no avatar or map for the tracking route; no footsteps");
    return;
  }
  const Engine::Vector3 from = avatar->transform()->localPosition();
  const Engine::Vector3 to = target->transform()->localPosition();
  // The finder works on a flat grid with depth in its second coordinate, so z moves there divided
  // by kDepthScale: a z of 1305.4 becomes 1000.
  if (!pathTool->GetPathListAsync({from.x, from.z / kDepthScale, 0}, {to.x, to.z / kDepthScale, 0},
                                  TrackingRouteHandOver::Begin(trackingRoute), false)) {
    Engine::Debug::LogWarning(std::string(kLog) + "the tracking route search was refused; no footsteps this time");
    return;
  }
  // The listener stays registered after a route has been taken. On frames without a result
  // TakeTrackingRoute returns at once, and OnDestroy removes it.
  if (FrameCenterManager* frames = FrameCenterManager::instance)
    frames->AddListener(gameObject(), FrameAction::Make(this, &Normal3DScene::TakeTrackingRoute));
}

void Normal3DScene::TakeTrackingRoute() {
  VEYRUN_HOTFIX(&Normal3DScene::TakeTrackingRoute, this);
  const std::shared_ptr<AStarSpace::AsyncPathInfo> info = trackingRoute ? trackingRoute->Take() : nullptr;
  if (!info) return;
  if (TrackingStepComponent* steps = trackingStepComponent.Get())
    steps->Create(info->path, info->startPos, info->endPos, nullptr);
}

void Normal3DScene::OnAutoTracking(const Payload& obj) {
  VEYRUN_HOTFIX(&Normal3DScene::OnAutoTracking, this, obj);
  if (Normal3DBaseCell* cell = trackingCell.Get()) OnTanSuoItemClick(cell, cell->transform()->localPosition());
}

// Walks to a cell and remembers it as the goal. Nothing happens for a cell that is not 3D, without
// a map, during a rush, or for the avatar itself.
void Normal3DScene::OnTanSuoItemClick(NormalMapCell* mapCell, Engine::Vector3 pos) {
  VEYRUN_HOTFIX(&Normal3DScene::OnTanSuoItemClick, this, mapCell, pos);
  auto* cell = dynamic_cast<Normal3DBaseCell*>(mapCell);
  const NormalMapCell* avatar = mainCharactor.Get();
  if (!cell || !astar || (avatar && avatar->IsRushing()) || mapCell == avatar) return;
  const Engine::Vector3 target = cell->GetTargetPos();
  // The plain cell of a floor point: t.y is 0, so the approach row reads 0 whatever its z.
  const AStarSpace::NodePtr approach = astar->GetPosNode(target, 1);
  const AStarSpace::Node own = cell->GetNowNode();
  // If the approach point falls into the grid cell the target itself occupies, the walk goes to
  // the tapped position; otherwise it goes to the approach point.
  const bool ownCell = approach && approach->SameCell(own);
  OnTanSuoMapMove(ownCell ? pos : target);
  // OnMainTriggerEnter and OnFinishMove compare against this ref, so without it the avatar would
  // arrive and open nothing.
  nowClickedCell = cell;
  SetChoose(cell);
}

void Normal3DScene::OnTanSuoMapClick(Engine::Vector3 pos) {
  VEYRUN_HOTFIX(&Normal3DScene::OnTanSuoMapClick, this, pos);
  const NormalMapCell* avatar = mainCharactor.Get();
  if (!clickable || (avatar && avatar->IsRushing())) return;
  OnTanSuoMapMove(pos);
  SetChoose(nullptr);
  // A walk to bare floor must forget the earlier cell, or its end would open that cell.
  nowClickedCell.Reset();
}

bool Normal3DScene::OnTanSuoMapMove(Engine::Vector3 targetPoint) {
  VEYRUN_HOTFIX(&Normal3DScene::OnTanSuoMapMove, this, targetPoint);
  // Starts the time limit that Update checks against findPathTime.
  startSeekTime = Engine::Time::time();
  const NormalMapCell* avatar = mainCharactor.Get();
  if (!astar || !avatar) {
    Engine::Debug::LogError(std::string(kLog) + (astar ? "no avatar" : "no map") + "; the walk is not asked for");
  } else {
    // The callback below holds a bare `this`. That is why DropMap and the destructor wait in
    // JoinSearches before the finder or the scene goes.
    const Engine::Vector3 from = avatar->transform()->localPosition();
    // A refused request ("thread out of range") still follows with the camera and is
    // interrupted later, as a running one would be.
    astar->GetPathListAsync({from.x, from.z / kDepthScale, 0}, {targetPoint.x, targetPoint.z / kDepthScale, 0},
                            [this](const Payload& info) { Move(info); });
  }
  StartFocus();
  return true;
}

// Called from the search's worker, so it does nothing but queue the result; moving the avatar is
// left to Update.
void Normal3DScene::Move(const Payload& obj) {
  const auto* info = obj.As<std::shared_ptr<AStarSpace::AsyncPathInfo>>();
  if (!info || !*info) return;
  std::lock_guard lock(awaitingPathsLock);
  awaitingPaths.push_back(*info);
}

void Normal3DScene::Update() {
  VEYRUN_HOTFIX(&Normal3DScene::Update, this);
  // Interrupts a search that takes too long. With a findPathTime of 2, a request made at 10
  // seconds is interrupted on the first frame after 12.
  if (startSeekTime != 0 && Engine::Time::time() - startSeekTime > findPathTime) {
    startSeekTime = 0;
    if (astar) astar->Interrapt();
  }
  {
    std::lock_guard lock(awaitingPathsLock);
    if (awaitingPaths.empty()) return;
    // The swap keeps the lock short: workers can queue new routes while the ones taken are being
    // walked. The clone is emptied first, so awaitingPaths is empty after the swap.
    awaitingPathsClone.clear();
    awaitingPathsClone.swap(awaitingPaths);
  }
  for (const std::shared_ptr<AStarSpace::AsyncPathInfo>& info : awaitingPathsClone) {
    // Points to whichever route is used. The fallback is declared outside the branch because the
    // arrows still read it through this pointer further down.
    const AStarSpace::NodeList* path = &info->path;
    AStarSpace::NodeList fallback;
    // An interrupted search has no finished route, so it is computed again here. If that finds
    // nothing the avatar is not moved, yet the arrows still receive the empty route.
    if (info->interrapt) {
      // The same route on the main thread, region route joined by grid searches.
      if (pathTool) fallback = pathTool->GetPathList(info->startPos, info->endPos, true);
      path = &fallback;
      if (!fallback.empty())
        if (Normal3DMainCharactorCell* avatar = Avatar()) avatar->Move(fallback);
    } else {
      if (Normal3DMainCharactorCell* avatar = Avatar()) avatar->Move(info->path);
    }
    if (RouteArrow3DComponent* arrows = routeArrowComponent.Get()) {
      // Tells the arrows which object the route leads to; null stands for a walk to the floor.
      Normal3DBaseCell* clicked = nowClickedCell.Get();
      arrows->Create(*path, info->startPos, info->endPos, clicked ? clicked->gameObject() : nullptr);
    }
  }
  awaitingPathsClone.clear();
  startSeekTime = 0;
}

// Restarts the easing time and the per-frame follow. A walk and the joystick both begin with this.
void Normal3DScene::StartFocus() {
  VEYRUN_HOTFIX(&Normal3DScene::StartFocus, this);
  nowCameraFollowSpringTime = cameraFollowSpringTime;
  if (FrameCenterManager* late = FrameCenterManager::lateInstance)
    late->AddListener(gameObject(), FrameAction::Make(this, &Normal3DScene::OnFrameFollowCharactor));
}

Engine::Transform* Normal3DScene::CameraTransform() const {
  VEYRUN_HOTFIX(&Normal3DScene::CameraTransform, this);
  const Engine::Camera* camera = overlayCamera.Get();
  return camera ? const_cast<Engine::Camera*>(camera)->transform() : nullptr;
}

// Both callbacks write the camera position on their frames, so leaving one registered would
// override whatever the caller sets. They are registered with different frame centers and must be
// removed from the matching one.
void Normal3DScene::StopCameraHooks() {
  VEYRUN_HOTFIX(&Normal3DScene::StopCameraHooks, this);
  if (FrameCenterManager* late = FrameCenterManager::lateInstance)
    late->RemoveListener(gameObject(), FrameAction::Make(this, &Normal3DScene::OnFrameFollowCharactor));
  if (FrameCenterManager* frames = FrameCenterManager::instance)
    frames->RemoveListener(gameObject(), FrameAction::Make(this, &Normal3DScene::OnDragSpring));
}

void Normal3DScene::SetAngleScale() {
  VEYRUN_HOTFIX(&Normal3DScene::SetAngleScale, this);
  const UIManager* manager = UIManager::Instance();
  const Ui::Root* root = manager ? manager->uiRoot.Get() : nullptr;
  if (!root) Engine::Debug::LogError(std::string(kLog) + "no UI root; the camera uses the 720 by 1280 design screen");
  const float designWidth = static_cast<float>(root ? root->manualWidth : kDesignWidth);
  const float activeHeight = static_cast<float>(root ? root->activeHeight() : kDesignHeight);
  // The UI root's node would be scaled to two units over the active height; this toolkit keeps
  // it unscaled, so the scale is that figure.
  const float rootScale = 2 / activeHeight;
  // An orthographic size is half the visible height. With an active height of 1280 and a
  // cameraScale of 1 it becomes 640, so 1280 map units fill the screen's height.
  if (Engine::Camera* camera = overlayCamera.Get()) camera->orthographicSize = cameraScale / rootScale;
  // Screen pixels per map unit. A screen 2560 high with an active height of 1280 and a cameraScale
  // of 1 gives 2, so a drag of 10 pixels moves the camera by 5 units.
  uiScreenScale = static_cast<float>(Engine::Screen::height()) / activeHeight / cameraScale;
  cameraField = MapCameraField(cameraScale, designWidth, activeHeight, realSize);
}

Engine::Vector3 Normal3DScene::GetOffsetResult(Engine::Vector3 t) {
  VEYRUN_HOTFIX(&Normal3DScene::GetOffsetResult, this, t);
  return LimitToCameraField(cameraField, t);
}

void Normal3DScene::SetCameraPos(Engine::Vector3 pos) {
  VEYRUN_HOTFIX(&Normal3DScene::SetCameraPos, this, pos);
  // Without this a running follow or fling would move the camera away again on its next frame.
  StopCameraHooks();
  if (Engine::Transform* camera = CameraTransform()) camera->SetLocalPosition(GetOffsetResult(pos));
}

void Normal3DScene::OnFrameFollowCharactor() {
  VEYRUN_HOTFIX(&Normal3DScene::OnFrameFollowCharactor, this);
  Engine::Transform* camera = CameraTransform();
  const NormalMapCell* avatar = mainCharactor.Get();
  if (!camera || !avatar) return;
  const Engine::Vector3 target = GetOffsetResult(avatar->transform()->localPosition());
  if (nowCameraFollowSpringTime > 0) {
    nowCameraFollowSpringTime -= Engine::Time::deltaTime();
    // Covers half of the remaining distance each frame: from 80 units away it goes to 40, 20, then
    // 10. When the spring time is used up, the other branch places the camera exactly on the
    // target.
    camera->SetLocalPosition((camera->localPosition() + target) * 0.5f);
  } else {
    camera->SetLocalPosition(target);
  }
}

Engine::Vector3 Normal3DScene::PointerPosition(Engine::Vector3 fallback) {
  VEYRUN_HOTFIX(&Normal3DScene::PointerPosition, fallback);
  if (Veyrun::_3DClickListener::UsesMouse()) return Engine::Input::mousePosition();
  const Engine::Touch touch = Veyrun::_3DClickListener::GetTouch(0);
  if (touch.fingerId != -1) return {touch.position.x, touch.position.y, 0};
  // No finger 0: the listener's own report rather than a far fling from the screen's corner.
  return fallback;
}

// Keeps the flag and the event together. The event is also sent when the state does not change, as
// SetClickable does on locking a map whose joystick is hidden.
void Normal3DScene::ShowJoyStick(bool show) {
  VEYRUN_HOTFIX(&Normal3DScene::ShowJoyStick, this, show);
  joystickShowed = show;
  EventCenter::instance().CallEvent(GameEventTypeDefine::NormalJoyStickShow, Payload(show));
}

void Normal3DScene::OnTouchStart(Engine::Vector3 position) {
  VEYRUN_HOTFIX(&Normal3DScene::OnTouchStart, this, position);
  const float height = static_cast<float>(Engine::Screen::height());
  // Splits the screen by touch height. With an actionPercent of 0.5 and a screen 2000 high, y =
  // 1200 gives 0.6 and drags the camera, while y = 600 gives 0.3 and leads to the joystick. The
  // height test prevents a division by zero.
  ifDrag = height > 0 && actionPercent < position.y / height;
  if (joystickShowed || ifDrag) {
    // A touch stops a running follow or fling, so the camera does not slide on under the finger.
    StopCameraHooks();
    return;
  }
  if (Engine::Camera* camera = overlayCamera.Get()) {
    const Veyrun::_3DClickListener* listener = _3DClickListener.Get();
    Engine::RaycastHit hit;
    const float distance = listener ? static_cast<float>(listener->distance) : kRayDistance;
    const int32_t layers = listener ? listener->layerMask : -1;
    if (Engine::Physics::Raycast(camera->ScreenPointToRay(position), &hit, distance, layers) && hit.collider) {
      const Engine::GameObject* touched = hit.collider->gameObject();
      // The touch may become a tap on that object.
      if (touched->CompareTag(kCellTag) || touched->CompareTag(kBlockerTag)) return;
    }
  }
  ShowJoyStick(true);
}

// Catches a touch that began on a cell or blocker, where OnTouchStart held the joystick back for a
// possible tap. Once the finger moves it is no tap, and the joystick appears after all.
void Normal3DScene::OnDragStart(Engine::Vector3 clickPos) {
  VEYRUN_HOTFIX(&Normal3DScene::OnDragStart, this, clickPos);
  if (!joystickShowed && !ifDrag) ShowJoyStick(true);
}

void Normal3DScene::OnDrag(Engine::Vector3 delta) {
  VEYRUN_HOTFIX(&Normal3DScene::OnDrag, this, delta);
  if (joystickShowed || !ifDrag) return;
  Engine::Transform* camera = CameraTransform();
  if (!camera || uiScreenScale <= 0) return;
  const Engine::Vector3 at = camera->localPosition();
  // Pixels are turned into map units, and the screen's vertical direction becomes the map's depth,
  // z.
  camera->SetLocalPosition(GetOffsetResult({at.x + delta.x / uiScreenScale, at.y, at.z + delta.y / uiScreenScale}));
  // Remembered as the last point of the drag; OnDragEnd measures the fling from here to the
  // release.
  finalMousePosition = PointerPosition(finalMousePosition);
}

void Normal3DScene::OnDragEnd(Engine::Vector3 mousePosition) {
  VEYRUN_HOTFIX(&Normal3DScene::OnDragEnd, this, mousePosition);
  if (joystickShowed) return;
  const Engine::Vector3 release = PointerPosition(mousePosition);
  const float scale = uiScreenScale > 0 ? uiScreenScale : 1;
  // The fling comes from the gap between the last drag point and the release. Points (300, 500)
  // and (290, 500) at a scale of 2 give (5, 0), so direction (1, 0) and a speed of 5 *
  // springAmount.
  const Engine::Vector3 v = (finalMousePosition - release) * (1 / scale);
  const float length = v.magnitude();
  // A release without movement has no direction, and dividing by its length would give invalid
  // numbers.
  springDirection = length > 0.00001f ? v * (1 / length) : Engine::Vector3::zero();
  nowSpringSpeed = length * springAmount;
  if (FrameCenterManager* frames = FrameCenterManager::instance)
    frames->AddListener(gameObject(), FrameAction::Make(this, &Normal3DScene::OnDragSpring));
}

void Normal3DScene::OnDragSpring() {
  VEYRUN_HOTFIX(&Normal3DScene::OnDragSpring, this);
  // The fling fades by division, so it ends only if springAttenuation is above 1. At 2, a speed of
  // 8 moves 4, 2, 1 and so on, and stops with the tenth step, at about 0.008.
  nowSpringSpeed /= springAttenuation;
  // The last step still moves.
  if (nowSpringSpeed <= 0.01f)
    if (FrameCenterManager* frames = FrameCenterManager::instance)
      frames->RemoveListener(gameObject(), FrameAction::Make(this, &Normal3DScene::OnDragSpring));
  if (Engine::Transform* camera = CameraTransform()) {
    const Engine::Vector3 at = camera->localPosition();
    camera->SetLocalPosition(GetOffsetResult(
        {at.x + springDirection.x * nowSpringSpeed, at.y, at.z + springDirection.y * nowSpringSpeed}));
  }
}

void Normal3DScene::OnTouchEnd(Engine::Vector3 mousePosition) {
  VEYRUN_HOTFIX(&Normal3DScene::OnTouchEnd, this, mousePosition);
  if (joystickShowed) ShowJoyStick(false);
}

void Normal3DScene::OnClick(Engine::GameObject* obj, const Engine::RaycastHit& hit) {
  VEYRUN_HOTFIX(&Normal3DScene::OnClick, this, obj, hit);
  if (joystickShowed || !obj || (!obj->CompareTag(kCellTag) && !obj->CompareTag(kBlockerTag))) return;
  Normal3DBaseCell* cell = nullptr;
  // The collider hit may sit on a child object, so the search climbs the parents until one carries
  // a cell.
  for (Engine::Transform* t = obj->transform(); t && !cell; t = t->parent())
    cell = t->gameObject()->GetComponent<Normal3DBaseCell>();
  // A tap on the avatar, or on a tagged object without a cell, counts as a tap on the floor at the
  // point that was hit.
  if (cell && cell != mainCharactor.Get())
    OnTanSuoItemClick(cell, hit.point);
  else
    OnTanSuoMapClick(hit.point);
}

void Normal3DScene::LateUpdate() {
  VEYRUN_HOTFIX(&Normal3DScene::LateUpdate, this);
  const Engine::Transform* camera = CameraTransform();
  const Engine::Camera* lens = overlayCamera.Get();
  if (!camera || !lens) return;
  const Engine::Vector3 at = camera->localPosition();
  const float size = lens->orthographicSize;
  if ((at - lastCameraPos).sqrMagnitude() >= 1e-10f || size != lastCameraSize)
    EventCenter::instance().CallEvent(GameEventTypeDefine::NormalMapViewMove, Payload());
  lastCameraPos = at;
  lastCameraSize = size;
}

void Normal3DScene::OnChangeJoystickState(bool start) {
  VEYRUN_HOTFIX(&Normal3DScene::OnChangeJoystickState, this, start);
  if (Normal3DMainCharactorCell* avatar = Avatar()) avatar->ChangeJoystickState(start);
}

// The stick's vertical axis becomes depth: (0, 1) on the screen walks along z. `speed` scales
// joyStickMoveSpeed, so 0.5 walks at half of it.
void Normal3DScene::OnJoyStickMove(Engine::Vector3 direction, float speed) {
  VEYRUN_HOTFIX(&Normal3DScene::OnJoyStickMove, this, direction, speed);
  if (Normal3DMainCharactorCell* avatar = Avatar())
    avatar->JoyStickMove({direction.x, 0, direction.y}, joyStickMoveSpeed * speed);
}

// Steering by hand abandons the tapped route, so its arrows are removed while the camera starts to
// follow the avatar.
void Normal3DScene::OnJoyStickShow() {
  VEYRUN_HOTFIX(&Normal3DScene::OnJoyStickShow, this);
  if (RouteArrow3DComponent* arrows = routeArrowComponent.Get()) arrows->Clear(true, true);
  StartFocus();
}

// The avatar would keep its last direction, so it is given a zero one; then the follow that
// OnJoyStickShow started is ended.
void Normal3DScene::OnJoyStickHide() {
  VEYRUN_HOTFIX(&Normal3DScene::OnJoyStickHide, this);
  if (Normal3DMainCharactorCell* avatar = Avatar()) avatar->MoveDirection(Engine::Vector3::zero(), 0);
  if (FrameCenterManager* late = FrameCenterManager::lateInstance)
    late->RemoveListener(gameObject(), FrameAction::Make(this, &Normal3DScene::OnFrameFollowCharactor));
}

// Null when there is no avatar or it is of another class, so callers test the result before using
// it.
Normal3DMainCharactorCell* Normal3DScene::Avatar() const {
  VEYRUN_HOTFIX(&Normal3DScene::Avatar, this);
  return dynamic_cast<Normal3DMainCharactorCell*>(mainCharactor.Get());
}

// Accepts any 3D cell as the avatar, which is enough for GetNearestCell, as it needs nothing but
// the current node.
Normal3DBaseCell* Normal3DScene::MainCell() const {
  VEYRUN_HOTFIX(&Normal3DScene::MainCell, this);
  return dynamic_cast<Normal3DBaseCell*>(mainCharactor.Get());
}

}  // namespace Veyrun
