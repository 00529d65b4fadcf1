/*
 * Lays the arrows of a route and takes them away as the avatar walks. Init goes through Load,
 * which fetches the arrow template asynchronously; OnTemplate then stores the settings, subscribes
 * one node-change handler and empties the trail. Create stores a route and calls Draw, which puts
 * green arrows in nowCells and red ones in diswalkableCells, all made by Place. Arrows that leave
 * either list wait hidden in pool_, where Place looks first. initGeneration_ ties an arriving
 * template to the latest Init, while placed_ and capLogged_ are reset for each drawing.
 */
#include "exploration/world/RouteArrow3DComponent.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "base/TimeLine.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/world/RouteArrowCell.h"
#include "exploration/world/RoutePoints.h"
#include "exploration/world/TanSuo3DScene.h"
#include "framework/assets/YooAssetManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"

namespace Veyrun {

namespace {

using RoutePoints::AvatarPosition;
using RoutePoints::FiniteInPlane;
using RoutePoints::NodeOf;

bool Finite(Engine::Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

std::string Text(Engine::Vector3 v) {
  return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

// Adding and removing both build their callback here, so the bus gets the same object and handler
// pair in either case.
CallBackFunctionWithObject Listener(RouteArrow3DComponent* self, void (RouteArrow3DComponent::*handler)(const Payload&)) {
  return CallBackFunctionWithObject::Make(self, handler);
}

}  // namespace

// ---- Life cycle.

void RouteArrow3DComponent::Start() {
  VEYRUN_HOTFIX(&RouteArrow3DComponent::Start, this);
  EventCenter& bus = EventCenter::instance();
  // The node-change events are left to OnTemplate, since which of them applies depends on the
  // scene given to Init.
  for (int32_t id : {GameEventTypeDefine::TanSuoFinishMove, GameEventTypeDefine::NormalFinishMove})
    bus.AddListener(id, Listener(this, &RouteArrow3DComponent::OnFinishMove));
}

void RouteArrow3DComponent::OnDestroy() {
  VEYRUN_HOTFIX(&RouteArrow3DComponent::OnDestroy, this);
  EventCenter& bus = EventCenter::instance();
  for (int32_t id : {GameEventTypeDefine::TanSuoFinishMove, GameEventTypeDefine::NormalFinishMove})
    bus.RemoveListener(id, Listener(this, &RouteArrow3DComponent::OnFinishMove));
  // Either node-change handler may be subscribed, depending on the last Init that loaded, so both
  // are removed.
  bus.RemoveListener(GameEventTypeDefine::TanSuoUpdateNowNode, Listener(this, &RouteArrow3DComponent::OnUpdateNowNode));
  bus.RemoveListener(GameEventTypeDefine::NormalUpdateNowNode,
                     Listener(this, &RouteArrow3DComponent::OnNormalUpdateNowNode));
  CancelDiswalkableClear();
  ++initGeneration_;  // a template still on its way lands nowhere
  preObjHandle_.reset();
}

// ---- Init.

void RouteArrow3DComponent::Init(int32_t cellWidth, int32_t cellHeight, float disappearSpeed,
                                 TanSuo3DScene* tanSuo3DScene) {
  // The cast picks this overload of the two Inits, and the explicit name keeps its hook apart from
  // the other one, "InitNormal".
  VEYRUN_HOTFIX_AS(static_cast<void (RouteArrow3DComponent::*)(int32_t, int32_t, float, TanSuo3DScene*)>(
                       &RouteArrow3DComponent::Init),
                   "RouteArrow3DComponent.Init", this, cellWidth, cellHeight, disappearSpeed, tanSuo3DScene);
  Load(cellWidth, cellHeight, disappearSpeed, tanSuo3DScene, nullptr);
}

void RouteArrow3DComponent::Init(int32_t cellWidth, int32_t cellHeight, float disappearSpeed,
                                 NormalMapScene* normal3DScene) {
  VEYRUN_HOTFIX_AS(static_cast<void (RouteArrow3DComponent::*)(int32_t, int32_t, float, NormalMapScene*)>(
                       &RouteArrow3DComponent::Init),
                   "RouteArrow3DComponent.InitNormal", this, cellWidth, cellHeight, disappearSpeed, normal3DScene);
  Load(cellWidth, cellHeight, disappearSpeed, nullptr, normal3DScene);
}

void RouteArrow3DComponent::Load(int32_t cellWidth, int32_t cellHeight, float disappearSpeed,
                                 TanSuo3DScene* tanSuo3DScene, NormalMapScene* normal3DScene) {
  VEYRUN_HOTFIX(&RouteArrow3DComponent::Load, this, cellWidth, cellHeight, disappearSpeed, tanSuo3DScene,
                normal3DScene);
  // Raised before the checks, so even a refused Init makes loads already under way stale.
  const uint64_t generation = ++initGeneration_;
  // The sampling steps by `length` and divides by the cell size: anything else never ends.
  if (!(std::isfinite(length) && length > 0) || cellWidth <= 0 || cellHeight <= 0) {
    Engine::Debug::LogError("RouteArrow3DComponent: refused spacing " + std::to_string(length) + " or cell size " +
                            std::to_string(cellWidth) + " x " + std::to_string(cellHeight) +
                            " (each must be positive and finite); no route arrows are drawn");
    // Without a template Create returns at once, so nothing is drawn until a later Init succeeds.
    // The arrows on the trail go too.
    preObj.reset();
    preObjHandle_.reset();
    CancelDiswalkableClear();
    Clear(true, true);
    return;
  }
  YooAssetManager* assets = YooAssetManager::Instance.Get();
  if (!assets) {
    Engine::Debug::LogError(std::string("RouteArrow3DComponent: no asset loader; ") + RouteArrowCell::kPrefabPath +
                            " is not loaded");
    return;
  }
  // The load can finish after the component or the scene has gone, so the callback holds Refs and
  // asks them again on arrival instead of keeping raw pointers.
  Engine::Ref<RouteArrow3DComponent> self(this);
  Engine::Ref<TanSuo3DScene> exploration(tanSuo3DScene);
  Engine::Ref<NormalMapScene> normal(normal3DScene);
  assets->LoadAsync(RouteArrowCell::kPrefabPath, Assets::AssetKind::Prefab,
                    YooAssetManager::OnAssetHandle([self, generation, cellWidth, cellHeight, disappearSpeed,
                                                    exploration, normal](const Assets::Asset* asset,
                                                                         Assets::AssetHandlePtr handle) {
                      // With the component gone nobody would store the handle, so the callback
                      // releases it itself.
                      if (RouteArrow3DComponent* c = self.Get())
                        c->OnTemplate(generation, cellWidth, cellHeight, disappearSpeed, exploration, normal, asset,
                                      std::move(handle));
                      else if (handle)
                        handle->Release();
                    }));
}

void RouteArrow3DComponent::OnTemplate(uint64_t generation, int32_t cellWidth, int32_t cellHeight,
                                       float disappearSpeed, const Engine::Ref<TanSuo3DScene>& tanSuo3DScene,
                                       const Engine::Ref<NormalMapScene>& normal3DScene, const Assets::Asset* asset,
                                       Assets::AssetHandlePtr handle) {
  VEYRUN_HOTFIX(&RouteArrow3DComponent::OnTemplate, this, generation, cellWidth, cellHeight, disappearSpeed,
                tanSuo3DScene, normal3DScene, asset, handle);
  // A later Init (or the component's end) overtook this one.
  if (generation != initGeneration_) {
    // If Init runs twice before the first load ends, that load carries 1 while initGeneration_ is
    // 2: its handle is given back and none of its settings are stored.
    if (handle) handle->Release();
    return;
  }
  const auto* prefab = asset ? asset->As<Assets::PrefabAsset>() : nullptr;
  if (!prefab) {
    Engine::Debug::LogError(std::string("RouteArrow3DComponent: ") + RouteArrowCell::kPrefabPath +
                            " could not be loaded; no route arrows are drawn");
    if (handle) handle->Release();
    return;
  }
  preObj = *prefab;
  // Held for as long as the template is in use; the assignment also drops this component's hold on
  // the previous Init's handle.
  preObjHandle_ = std::move(handle);
  this->cellWidth = cellWidth;
  this->cellHeight = cellHeight;
  this->disappearSpeed = disappearSpeed;
  this->tanSuo3DScene = tanSuo3DScene;
  this->normal3DScene = normal3DScene;
  // One node-change handler, for the scene this Init came from.
  EventCenter& bus = EventCenter::instance();
  const auto exploration = Listener(this, &RouteArrow3DComponent::OnUpdateNowNode);
  const auto normal = Listener(this, &RouteArrow3DComponent::OnNormalUpdateNowNode);
  // Both are removed first: a repeated Init then does not subscribe the same handler twice, and a
  // change of scene kind leaves no handler of the former kind behind.
  bus.RemoveListener(GameEventTypeDefine::TanSuoUpdateNowNode, exploration);
  bus.RemoveListener(GameEventTypeDefine::NormalUpdateNowNode, normal);
  // The scene is asked again here because it may have gone during the load; then neither handler
  // is subscribed.
  if (tanSuo3DScene.Get())
    bus.AddListener(GameEventTypeDefine::TanSuoUpdateNowNode, exploration);
  else if (normal3DScene.Get())
    bus.AddListener(GameEventTypeDefine::NormalUpdateNowNode, normal);
  CancelDiswalkableClear();
  Clear(true, true);
}

// ---- Drawing.

Engine::Vector3 RouteArrow3DComponent::NodePoint(const AStarSpace::Node& node) const {
  VEYRUN_HOTFIX(&RouteArrow3DComponent::NodePoint, this, node);
  return RoutePoints::NodePoint(node, cellWidth, cellHeight);
}

void RouteArrow3DComponent::Create(const std::vector<AStarSpace::Node>& path, Engine::Vector3 startPos,
                                   Engine::Vector3 targetPos, Engine::GameObject* nowClickCell) {
  VEYRUN_HOTFIX(&RouteArrow3DComponent::Create, this, path, startPos, targetPos, nowClickCell);
  if (!preObj) return;  // not initialised: nothing can be drawn
  if (!FiniteInPlane(startPos) || !FiniteInPlane(targetPos)) {
    Engine::Debug::LogError("RouteArrow3DComponent: a route from " + Text(startPos) + " to " + Text(targetPos) +
                            " is not finite; no arrows are drawn");
    return;
  }
  const AStarSpace::Node start = NodeOf(startPos, cellWidth, cellHeight);
  const AStarSpace::Node target = NodeOf(targetPos, cellWidth, cellHeight);
  // Compared by node, not by position: with cells 64 wide, x 70 and x 100 both fall in column 1,
  // so a tap that near in the same row changes nothing, not even the stored route.
  if (start.SameCell(target)) return;
  this->path = path;
  startNode = start;
  targetNode = target;
  this->targetPos = targetPos;
  this->nowClickCell = nowClickCell;
  Draw();
}

void RouteArrow3DComponent::Draw() {
  VEYRUN_HOTFIX(&RouteArrow3DComponent::Draw, this);
  // Clearing comes before placing so that the old arrows are in pool_ when Place looks for one to
  // reuse.
  Clear(true, true);
  // A clear still pending from the previous walk would otherwise take away the red arrows of this
  // new route partway through.
  CancelDiswalkableClear();
  // Init checks the spacing; the field may have been changed since.
  if (!(std::isfinite(length) && length > 0)) {
    Engine::Debug::LogError("RouteArrow3DComponent: spacing " + std::to_string(length) +
                            " is not a positive finite number; no arrows are drawn");
    return;
  }
  // Counts green and red arrows together, so both share the one limit of kMaxArrows.
  placed_ = 0;
  capLogged_ = false;

  // Points every `length` units along the route, the first on the start node's point.
  std::vector<Engine::Vector3> samples;
  RoutePoints::Sample(startNode, path, cellWidth, cellHeight, length, kMaxArrows, samples);

  RouteArrowCell* last = nullptr;
  // The empty case is kept apart because size() - 1 would wrap around to a huge index.
  const size_t lastSample = samples.empty() ? 0 : samples.size() - 1;
  for (size_t k = 0; k < samples.size(); ++k) {
    // Each arrow stands midway between its sample and the one lerpCount further on, which rounds
    // off the corners of the route. With samples 32 apart on a straight line and lerpCount 3, the
    // first lands at (0 + 96) / 2 = 48. Near the end the index is held at the last sample, so the
    // final arrows close up to 16 apart. A negative lerpCount counts as 0.
    const Engine::Vector3 ahead = samples[std::min(k + static_cast<size_t>(std::max(lerpCount, 0)), lastSample)];
    const Engine::Vector3 mid = (samples[k] + ahead) * 0.5f;
    if (RouteArrowCell* cell = Place(mid, 0, true)) {
      nowCells.emplace_back(cell);
      last = cell;
    }
  }
  // An empty path means the avatar cannot leave its start node: no green arrows are laid and the
  // red ones begin from there.
  const AStarSpace::Node& end = path.empty() ? startNode : path.back();
  if (!path.empty()) {
    if (RouteArrowCell* cell = Place(NodePoint(end), 1, true)) {
      // When Place refuses the big arrow, `last` stays on the last small one.
      nowCells.emplace_back(cell);
      last = cell;
    }
    // The route reaches the target, so diswalkableCells stays empty after the Clear above.
    if (end.SameCell(targetNode)) return;
  }

  // Short of the target: the green trail ends small, red arrows lead on to the target.
  if (last) last->Create(0, true);
  const bool hidden = nowClickCell.Get() != nullptr;
  const Engine::Vector3 a = NodePoint(end);
  const Engine::Vector3 b = NodePoint(targetNode);
  const Engine::Vector3 ab = b - a;
  const float distance = ab.magnitude();
  auto red = [&](Engine::Vector3 at, int32_t type) {
    if (RouteArrowCell* cell = Place(at, type, false)) {
      // Must follow Place, which makes a pooled arrow active again. Hidden red arrows are still
      // listed and count toward the limit.
      if (hidden) cell->gameObject()->SetActive(false);
      diswalkableCells.emplace_back(cell);
    }
  };
  // k starts at 1 so that no red arrow stands on the end of the green trail. With length 32 and a
  // distance of 100 the small ones stand at 32, 64 and 96, and the big one follows at 100. The
  // negated comparison also ends the loop when the distance is not a number.
  for (size_t k = 1;; ++k) {
    const float d = length * static_cast<float>(k);
    if (!(d < distance) || placed_ >= kMaxArrows) break;
    red(a + ab * std::min(1.0f, d / distance), 0);
  }
  // Stands on the target node's ground point, not on the exact targetPos. When the loop stopped at
  // the limit, this call is the one that makes Place log it.
  red(b, 1);
}

RouteArrowCell* RouteArrow3DComponent::Place(Engine::Vector3 at, int32_t type, bool walkable) {
  VEYRUN_HOTFIX(&RouteArrow3DComponent::Place, this, at, type, walkable);
  if (!Finite(at)) {
    Engine::Debug::LogError("RouteArrow3DComponent: arrow position " + Text(at) + " is not finite; not placed");
    return nullptr;
  }
  if (placed_ >= kMaxArrows) {
    if (!capLogged_)
      Engine::Debug::LogError("RouteArrow3DComponent: the route needs more than " + std::to_string(kMaxArrows) +
                              " arrows; the rest are not drawn");
    capLogged_ = true;
    return nullptr;
  }
  // An arrow a Clear put away, else a new one.
  RouteArrowCell* cell = nullptr;
  Engine::GameObject* go = nullptr;
  while (!cell && !pool_.empty()) {
    // Pooled arrows are held by Ref and may have been destroyed meanwhile; such entries are
    // dropped and the search goes on.
    cell = pool_.back().Get();
    pool_.pop_back();
  }
  if (cell) {
    go = cell->gameObject();
    go->SetActive(true);
  } else {
    go = preObj ? preObj->Instantiate(transform()) : nullptr;
    cell = go ? go->GetComponent<RouteArrowCell>() : nullptr;
  }
  if (!cell) {
    // An instance without the script would be in no list and could not be cleared later, so it is
    // destroyed here.
    if (go) Engine::Object::Destroy(go);
    // Shares capLogged_ with the limit message, so one drawing logs at most one of the two, once.
    if (!capLogged_) Engine::Debug::LogError("RouteArrow3DComponent: the arrow template has no RouteArrowCell");
    capLogged_ = true;
    return nullptr;
  }
  ++placed_;
  go->transform()->SetLocalPosition(at);
  go->transform()->SetLocalScale(Engine::Vector3::one());
  // A reused arrow still shows the colour and size of its former place, so the shapes are set
  // every time.
  cell->Create(type, walkable);
  return cell;
}

void RouteArrow3DComponent::Clear(bool clear1, bool clear2) {
  VEYRUN_HOTFIX(&RouteArrow3DComponent::Clear, this, clear1, clear2);
  if (clear1) PutAwayAll(nowCells);
  if (clear2) PutAwayAll(diswalkableCells);
}

void RouteArrow3DComponent::PutAwayAll(std::vector<Engine::Ref<RouteArrowCell>>& cells) {
  VEYRUN_HOTFIX(&RouteArrow3DComponent::PutAwayAll, this, cells);
  for (const Engine::Ref<RouteArrowCell>& cell : cells) PutAway(cell.Get());
  cells.clear();
}

// Does not touch the list the arrow came from: the caller must drop that entry, or the arrow would
// be on the trail and in pool_ at once and could be handed out again while still listed.
void RouteArrow3DComponent::PutAway(RouteArrowCell* cell) {
  VEYRUN_HOTFIX(&RouteArrow3DComponent::PutAway, this, cell);
  if (!cell) return;
  cell->gameObject()->SetActive(false);
  pool_.emplace_back(cell);
}

// ---- Events.

void RouteArrow3DComponent::OnUpdateNowNode(const Payload& obj) {
  VEYRUN_HOTFIX(&RouteArrow3DComponent::OnUpdateNowNode, this, obj);
  const std::optional<Engine::Vector3> avatar = AvatarPosition(tanSuo3DScene, normal3DScene);
  if (!avatar) return;
  const Engine::Vector3 at = *avatar;
  // Tests the whole trail, so where the route passes close to itself a later arrow can go before
  // an earlier one. Entries whose arrow was destroyed are dropped as well. PutAway only appends to
  // pool_, so it may run inside the predicate.
  std::erase_if(nowCells, [&](const Engine::Ref<RouteArrowCell>& cell) {
    RouteArrowCell* c = cell.Get();
    if (!c) return true;
    if (c->CheckState(at) != RouteArrowCell::kReached) return false;
    PutAway(c);
    return true;
  });
}

void RouteArrow3DComponent::OnNormalUpdateNowNode(const Payload& obj) {
  VEYRUN_HOTFIX(&RouteArrow3DComponent::OnNormalUpdateNowNode, this, obj);
  const std::optional<Engine::Vector3> at = AvatarPosition(tanSuo3DScene, normal3DScene);
  if (!at) return;
  // Dead entries must go first, because front() is dereferenced below without a check.
  std::erase_if(nowCells, [](const Engine::Ref<RouteArrowCell>& cell) { return !cell.Get(); });
  if (nowCells.size() <= 1) return;
  // Only the front arrow is tested, so at most one goes per event and the trail shortens strictly
  // in order.
  if (nowCells.front()->CheckState(*at) != RouteArrowCell::kReached) return;
  PutAway(nowCells.front().Get());
  nowCells.erase(nowCells.begin());
}

void RouteArrow3DComponent::OnFinishMove(const Payload& obj) {
  VEYRUN_HOTFIX(&RouteArrow3DComponent::OnFinishMove, this, obj);
  Clear(true, false);
  // Without a TimeLine no clear is scheduled, and the red arrows stay until the next drawing or
  // Init clears them.
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->AddTimeEvent(TimeLineCall::Make(this, &RouteArrow3DComponent::ClearDiswalkable), destroyDelay, {},
                           gameObject());
}

void RouteArrow3DComponent::ClearDiswalkable(const Payload& obj) {
  VEYRUN_HOTFIX(&RouteArrow3DComponent::ClearDiswalkable, this, obj);
  Clear(false, true);
}

// Names the same object and method that OnFinishMove scheduled, which identifies the event to
// remove. Callers use it whether or not a clear is pending.
void RouteArrow3DComponent::CancelDiswalkableClear() {
  VEYRUN_HOTFIX(&RouteArrow3DComponent::CancelDiswalkableClear, this);
  if (TimeLine* timeLine = TimeLine::GetInstance())
    timeLine->RemoveTimeEvent(TimeLineCall::Make(this, &RouteArrow3DComponent::ClearDiswalkable));
}

}  // namespace Veyrun
