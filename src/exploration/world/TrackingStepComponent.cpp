/*
 * Turns a found route into a line of footprint objects and uses it up from the front as the avatar
 * walks. Init loads the template asynchronously, and only its arrival switches the cell size,
 * callback, scene and listener. Create just stores a route and raises newPath; Update draws it on
 * a later frame. Node-change events then test the first footprint, removing it or calling
 * onRetrack for a new route. A generation counter makes the newest Init win over loads still under
 * way.
 */
#include "exploration/world/TrackingStepComponent.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/world/RoutePoints.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/TrackingStepCell.h"
#include "framework/assets/YooAssetManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "ui/common/widgets/MapCells.h"

namespace Veyrun {

namespace {

// Made afresh for each call, so removal depends on the bus matching handlers by object and method.
CallBackFunctionWithObject Listener(TrackingStepComponent* self) {
  return CallBackFunctionWithObject::Make(self, &TrackingStepComponent::OnUpdateNowNode);
}

bool GoodSpacing(float length) { return std::isfinite(length) && length > 0; }

}  // namespace

// ---- Life cycle.

void TrackingStepComponent::Update() {
  VEYRUN_HOTFIX(&TrackingStepComponent::Update, this);
  if (!newPath) return;
  // Several Create calls before one Update lead to a single drawing, that of the last route.
  newPath = false;
  Draw();
}

void TrackingStepComponent::OnDestroy() {
  VEYRUN_HOTFIX(&TrackingStepComponent::OnDestroy, this);
  StopListening();
  ++initGeneration_;  // a template still on its way lands nowhere
  stepTemplateHandle_.reset();
}

void TrackingStepComponent::StopListening() {
  VEYRUN_HOTFIX(&TrackingStepComponent::StopListening, this);
  EventCenter& bus = EventCenter::instance();
  // At most one of the two events carries the handler, since OnTemplate registers for one scene,
  // so one of these removals finds nothing.
  for (int32_t id : {GameEventTypeDefine::TanSuoUpdateNowNode, GameEventTypeDefine::NormalUpdateNowNode})
    bus.RemoveListener(id, Listener(this));
}

// ---- Init.

void TrackingStepComponent::Init(int32_t cellWidth_, int32_t cellHeight_, std::function<void()> onRetrack_,
                                 TanSuo3DScene* scene) {
  // The name of Init alone is ambiguous between the overloads; the cast selects one, and each
  // overload has its own hook name.
  VEYRUN_HOTFIX_AS(static_cast<void (TrackingStepComponent::*)(int32_t, int32_t, std::function<void()>, TanSuo3DScene*)>(
                       &TrackingStepComponent::Init),
                   "TrackingStepComponent.Init", this, cellWidth_, cellHeight_, onRetrack_, scene);
  Load(cellWidth_, cellHeight_, std::move(onRetrack_), scene, nullptr);
}

void TrackingStepComponent::Init(int32_t cellWidth_, int32_t cellHeight_, std::function<void()> onRetrack_,
                                 NormalMapScene* scene) {
  VEYRUN_HOTFIX_AS(static_cast<void (TrackingStepComponent::*)(int32_t, int32_t, std::function<void()>, NormalMapScene*)>(
                       &TrackingStepComponent::Init),
                   "TrackingStepComponent.InitNormal", this, cellWidth_, cellHeight_, onRetrack_, scene);
  Load(cellWidth_, cellHeight_, std::move(onRetrack_), nullptr, scene);
}

void TrackingStepComponent::Load(int32_t cellWidth_, int32_t cellHeight_, std::function<void()> onRetrack_,
                                 TanSuo3DScene* exploration, NormalMapScene* normal) {
  VEYRUN_HOTFIX(&TrackingStepComponent::Load, this, cellWidth_, cellHeight_, onRetrack_, exploration, normal);
  // Counted before any check, so even a refused Init makes a load already under way stale.
  const uint64_t generation = ++initGeneration_;
  // The sampling steps by `length` and divides by the cell size: anything else never ends.
  if (!GoodSpacing(length) || cellWidth_ <= 0 || cellHeight_ <= 0) {
    Engine::Debug::LogError("TrackingStepComponent: refused spacing " + std::to_string(length) + " or cell size " +
                            std::to_string(cellWidth_) + " x " + std::to_string(cellHeight_) +
                            " (each must be positive and finite); no footprints are drawn");
    // Without a template Create returns at once, so the refusal lasts until a later Init succeeds.
    stepTemplate.reset();
    stepTemplateHandle_.reset();
    newPath = false;
    Clear();
    return;
  }
  YooAssetManager* assets = YooAssetManager::Instance.Get();
  if (!assets) {
    Engine::Debug::LogError(std::string("TrackingStepComponent: no asset loader; ") + kTemplatePath + " is not loaded");
    return;
  }
  // The component and the scene may be destroyed before the load ends, so the callback holds
  // tracked references instead of raw pointers.
  Engine::Ref<TrackingStepComponent> self(this);
  Engine::Ref<TanSuo3DScene> explorationRef(exploration);
  Engine::Ref<NormalMapScene> normalRef(normal);
  assets->LoadAsync(kTemplatePath, Assets::AssetKind::Prefab,
                    YooAssetManager::OnAssetHandle(
                        [self, generation, cellWidth_, cellHeight_, onRetrack_ = std::move(onRetrack_), explorationRef,
                         normalRef](const Assets::Asset* asset, Assets::AssetHandlePtr handle) {
                          if (TrackingStepComponent* c = self.Get())
                            c->OnTemplate(generation, cellWidth_, cellHeight_, onRetrack_, explorationRef, normalRef,
                                          asset, std::move(handle));
                          else if (handle)
                            handle->Release();
                        }));
}

void TrackingStepComponent::OnTemplate(uint64_t generation, int32_t cellWidth_, int32_t cellHeight_,
                                       std::function<void()> onRetrack_, const Engine::Ref<TanSuo3DScene>& exploration,
                                       const Engine::Ref<NormalMapScene>& normal, const Assets::Asset* asset,
                                       Assets::AssetHandlePtr handle) {
  VEYRUN_HOTFIX(&TrackingStepComponent::OnTemplate, this, generation, cellWidth_, cellHeight_, onRetrack_, exploration,
                normal, asset, handle);
  // A later Init (or the component's end) overtook this one.
  if (generation != initGeneration_) {
    if (handle) handle->Release();
    return;
  }
  const auto* prefab = asset ? asset->As<Assets::PrefabAsset>() : nullptr;
  // A failed load returns before anything is changed: the template, cell size and listener of an
  // earlier Init stay in force.
  if (!prefab) {
    Engine::Debug::LogError(std::string("TrackingStepComponent: ") + kTemplatePath +
                            " could not be loaded; no footprints are drawn");
    if (handle) handle->Release();
    return;
  }
  stepTemplate = *prefab;
  stepTemplateHandle_ = std::move(handle);
  cellWidth = cellWidth_;
  cellHeight = cellHeight_;
  onRetrack = std::move(onRetrack_);
  tanSuo3DScene = exploration;
  normal3DScene = normal;
  // One node-change handler, for the scene this Init came from.
  StopListening();
  EventCenter& bus = EventCenter::instance();
  if (exploration.Get())
    bus.AddListener(GameEventTypeDefine::TanSuoUpdateNowNode, Listener(this));
  else if (normal.Get())
    bus.AddListener(GameEventTypeDefine::NormalUpdateNowNode, Listener(this));
  // A route stored before the template arrived was converted with the former cell size, so it is
  // dropped; the owner has to call Create again.
  newPath = false;
  Clear();
}

// ---- Drawing.

void TrackingStepComponent::Create(const std::vector<AStarSpace::Node>& path_, Engine::Vector3 startPos,
                                   Engine::Vector3 targetPos_, Engine::GameObject* nowClickCell_) {
  VEYRUN_HOTFIX(&TrackingStepComponent::Create, this, path_, startPos, targetPos_, nowClickCell_);
  if (!stepTemplate) return;  // not initialised: nothing can be drawn
  if (!RoutePoints::FiniteInPlane(startPos) || !RoutePoints::FiniteInPlane(targetPos_)) {
    Engine::Debug::LogError("TrackingStepComponent: a route whose ends are not finite; no footprints are drawn");
    return;
  }
  const AStarSpace::Node start = RoutePoints::NodeOf(startPos, cellWidth, cellHeight);
  const AStarSpace::Node target = RoutePoints::NodeOf(targetPos_, cellWidth, cellHeight);
  // Nothing to walk within one cell. This leaves the state alone: footprints already laid stay,
  // and a route still waiting is drawn.
  if (start.SameCell(target)) return;
  // Copied because drawing happens in a later Update, when the caller's vector may be gone.
  path = path_;
  startNode = start;
  targetNode = target;
  targetPos = targetPos_;
  nowClickCell = nowClickCell_;
  newPath = true;
}

void TrackingStepComponent::Draw() {
  VEYRUN_HOTFIX(&TrackingStepComponent::Draw, this);
  Clear();
  // Init checks the spacing; the field may have been changed since.
  if (!stepTemplate || !GoodSpacing(length)) {
    Engine::Debug::LogError("TrackingStepComponent: spacing " + std::to_string(length) +
                            " is not a positive finite number; no footprints are drawn");
    return;
  }
  std::vector<Engine::Vector3> samples;
  RoutePoints::Sample(startNode, path, cellWidth, cellHeight, length, kMaxSteps, samples);
  if (samples.size() >= kMaxSteps)
    Engine::Debug::LogError("TrackingStepComponent: the route needs more than " + std::to_string(kMaxSteps) +
                            " footprints; the rest are not drawn");
  // The test for empty keeps size() - 1 from wrapping to a huge index.
  const size_t last = samples.empty() ? 0 : samples.size() - 1;
  // A negative lerpCount counts as 0; cast directly, it would become an enormous offset.
  const size_t ahead = static_cast<size_t>(std::max(lerpCount, 0));
  for (size_t k = 0; k < samples.size(); ++k) {
    // Each footprint lies midway between its sample and the one lerpCount further on, which rounds
    // off corners. With samples at 0, 48, 96, 144 and 192 and lerpCount 3, the footprints lie at
    // 72, 120, 144, 168 and 192: the index stops at the last sample, so the line still ends there.
    const Engine::Vector3 at = (samples[k] + samples[std::min(k + ahead, last)]) * 0.5f;
    Engine::GameObject* go = stepTemplate->Instantiate(transform());
    TrackingStepCell* cell = go ? go->GetComponent<TrackingStepCell>() : nullptr;
    if (!cell) {
      if (go) Engine::Object::Destroy(go);
      Engine::Debug::LogError("TrackingStepComponent: the footprint template has no TrackingStepCell");
      // Every further copy of this template would lack the component too, so the loop ends here.
      break;
    }
    go->transform()->SetLocalPosition(at);
    go->transform()->SetLocalScale(Engine::Vector3::one());
    nowCells.emplace_back(cell);
  }
  // A second pass, because Init turns a footprint toward the next one, which must already exist
  // and be placed.
  for (size_t i = 0; i < nowCells.size(); ++i) {
    TrackingStepCell* cell = nowCells[i].Get();
    TrackingStepCell* next = i + 1 < nowCells.size() ? nowCells[i + 1].Get() : nullptr;
    cell->Init(next ? next->transform() : nullptr, static_cast<int32_t>(i), resetAlpha);
    // This lerpTime is the component's stagger, not the cell's fade length. With the defaults
    // footprint 3 starts at 0.3 s while footprint 2, started at 0.2 s, fades until 0.4 s.
    if (resetAlpha) cell->StartLerp(lerpTime * static_cast<float>(i));
  }
  // Skipping the fade holds for one drawing only.
  resetAlpha = true;
}

void TrackingStepComponent::Clear() {
  VEYRUN_HOTFIX(&TrackingStepComponent::Clear, this);
  nowCells.clear();
  Engine::Transform* under = transform();
  // Goes by the children and not by nowCells, which no longer lists the footprints left lying
  // after straying. Children already marked for destruction are passed over.
  for (int i = under->childCount() - 1; i >= 0; --i) {
    Engine::GameObject* child = under->GetChild(i)->gameObject();
    if (!child->IsDestroyPending()) Engine::Object::Destroy(child);
  }
}

// ---- Events.

void TrackingStepComponent::OnUpdateNowNode(const Payload& obj) {
  VEYRUN_HOTFIX(&TrackingStepComponent::OnUpdateNowNode, this, obj);
  // Footprints destroyed elsewhere leave empty references; without them the front is a live cell
  // that can be used unchecked.
  std::erase_if(nowCells, [](const Engine::Ref<TrackingStepCell>& cell) { return !cell.Get(); });
  if (nowCells.empty()) return;
  const std::optional<Engine::Vector3> at = RoutePoints::AvatarPosition(tanSuo3DScene, normal3DScene);
  if (!at) return;
  TrackingStepCell* first = nowCells.front().Get();
  switch (first->CheckState(*at)) {
    case TrackingStepCell::kStrayed:
      // The footprints stay on the ground until the new route's drawing clears them.
      nowCells.clear();
      // The replacement line appears at once instead of fading in again. Both this and the emptied
      // list are set before onRetrack, so the callback finds them settled, and further node
      // changes do nothing until a new line is drawn.
      resetAlpha = false;
      if (onRetrack) onRetrack();
      break;
    case TrackingStepCell::kReached:
      // One footprint goes per node change. The last one stays so that there is still something to
      // measure straying from.
      if (nowCells.size() > 1) {
        Engine::Object::Destroy(first->gameObject());
        nowCells.erase(nowCells.begin());
      }
      break;
    default: break;
  }
}

}  // namespace Veyrun
