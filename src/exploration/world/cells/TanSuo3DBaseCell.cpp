/*
 * Keeps a map object's grid node, model and task marker in step with each other. Create sets
 * `nowNode` from the table row, and blocking, fog tests and the walk target all count from it;
 * CheckState refreshes it from the transform while the node check runs. Show starts the model
 * load, and OnModelLoaded fills `charactorObj`, on which colliders, anchors and marker visibility
 * depend. Markers and bubbles are requested through EventCenter and arrive by callback, so code
 * using them must expect an empty Ref. Asynchronous callbacks go through a Ref to the cell, which
 * is empty once the cell is destroyed.
 */
#include "exploration/world/cells/TanSuo3DBaseCell.h"

#include <cmath>
#include <utility>

#include "base/EventCenter.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "core/DropVo.h"
#include "core/defines/GameEventTypeDefine.h"
#include "core/defines/ResourceType.h"
#include "exploration/ui/markers/TanSuoTaskState.h"
#include "exploration/world/fog/TanSuo3DFogController.h"
#include "exploration/world/TanSuo3DScene.h"
#include "exploration/world/cells/CellAnchors.h"
#include "exploration/world/cells/TanSuoModelInfo.h"
#include "exploration/world/cells/WalkerSteps.h"
#include "framework/assets/YooAssetManager.h"
#include "framework/effects/MatPropChanger.h"
#include "framework/pathfinding/AStarPath.h"
#include "framework/pathfinding/Map.h"
#include "framework/widgets/TalkBubble.h"
#include "platform/assets/AssetTypes.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/media/Animator.h"
#include "platform/engine/media/Rendering.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "tables/StaticDataPool.h"
#include "tables/exploration/MapCellTables.h"
#include "tables/exploration/MapTables.h"
#include "tables/hero/EquipTables.h"
#include "ui/battle/formation/scene/ShadowPlane.h"

namespace Veyrun {
namespace {

// Bag items of this sub-type fly to the task list instead of the instant-kill panel.
constexpr int32_t kInstantKillHiddenSubType = 4;

}  // namespace

void TanSuo3DBaseCell::Awake() {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::Awake, this);
  if (Engine::GameObject* select = selectObj.Get()) select->SetActive(false);
}

void TanSuo3DBaseCell::Start() { VEYRUN_HOTFIX(&TanSuo3DBaseCell::Start, this); }

void TanSuo3DBaseCell::OnDestroy() {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::OnDestroy, this);
  if (callBackAnimDestroy) {
    // The animation may clear or replace it while it runs.
    std::function<void()> callback = std::move(callBackAnimDestroy);
    callBackAnimDestroy = nullptr;
    callback();
  }
  // Names the same owner and method as StartCheckState, so the hook is dropped even if
  // StopCheckState was never called.
  if (FrameCenterManager* frames = FrameCenterManager::instance)
    frames->RemoveListener(this, FrameAction::Make(this, &TanSuo3DBaseCell::CheckState));
  checkingState = false;
  // Released last, after the destroy callback has run, so that callback still finds the loaded
  // assets held.
  Assets::ReleaseAll(assetHandles);
}

void TanSuo3DBaseCell::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::BtnClick, this, btn);
  if (btn && btn == gameObject())
    EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoItemClick,
                                      Payload::Of(Engine::Ref<TanSuo3DBaseCell>(this)));
}

void TanSuo3DBaseCell::Create(std::shared_ptr<AStarSpace::AStarPath> aStarPath_,
                              std::shared_ptr<const StaticTanSuoMapVo> staticTanSuoMapVo_,
                              std::shared_ptr<const StaticTanSuoItemVo> staticTanSuoItemVo_,
                              TanSuo3DScene* tansuoMap_) {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::Create, this, aStarPath_, staticTanSuoMapVo_, staticTanSuoItemVo_, tansuoMap_);
  aStarPath = std::move(aStarPath_);
  staticTanSuoMapVo = std::move(staticTanSuoMapVo_);
  staticTanSuoItemVo = std::move(staticTanSuoItemVo_);
  tansuoMap = tansuoMap_;
  if (const StaticTanSuoItemVo* row = staticTanSuoItemVo.get()) {
    // Rounds up half of the width plus one: width 2 gives 1.5 and so 2, width 3 gives exactly 2.
    // GetAdaptedNode uses the result as its distance.
    halfWidth = static_cast<int32_t>(std::ceil((row->width + 1) * 0.5));
    nowNode = AStarSpace::Node(row->originX, row->originY);
    transform()->SetLocalPosition({static_cast<float>(row->originRealX), 0, static_cast<float>(row->originRealY)});
  }
  // Must follow the row block above, because the blocked nodes are offsets from `nowNode`.
  AddMapData();
}

void TanSuo3DBaseCell::AddMapData() {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::AddMapData, this);
  // `colliders` is empty until the model has loaded, so on the first Create this switches nothing;
  // it matters when the cell is put back after RemoveMapData.
  SetCollidersEnabled(true);
  const StaticTanSuoItemVo* row = staticTanSuoItemVo.get();
  AStarSpace::AStarPath* path = aStarPath.get();
  // A row without blocks leaves even the cell's own node walkable.
  if (!row || !path || row->blocks.empty()) return;
  // Writes outside the grid are the path finder's to ignore.
  path->AddBlock(nowNode.X, nowNode.Y, 1);
  // Each triple is an offset in x and y plus the value to write: at node (10, 5) the triple (1, 0,
  // 1) writes 1 to node (11, 5).
  for (const Tables::IntTriple& block : row->blocks) path->AddBlock(nowNode.X + block.a, nowNode.Y + block.b, block.c);
}

// Mirrors AddMapData with the same offsets from `nowNode`. The two cancel out only if `nowNode` is
// the same in both calls, so a cell that moves has to free its nodes before its node changes.
void TanSuo3DBaseCell::RemoveMapData() {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::RemoveMapData, this);
  SetCollidersEnabled(false);
  const StaticTanSuoItemVo* row = staticTanSuoItemVo.get();
  AStarSpace::AStarPath* path = aStarPath.get();
  if (!row || !path) return;
  // An empty list still gives the own node back.
  path->RemoveBlock(nowNode.X, nowNode.Y);
  for (const Tables::IntTriple& block : row->blocks) path->RemoveBlock(nowNode.X + block.a, nowNode.Y + block.b);
}

bool TanSuo3DBaseCell::CheckInScreen() {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::CheckInScreen, this);
  // A cell playing a one-shot event counts as on screen wherever it is, so it is not culled in the
  // middle of it. A missing scene or camera also gives true, which leaves the cell visible.
  if (playingEvent) return true;
  TanSuo3DScene* scene = tansuoMap.Get();
  Engine::Camera* camera = scene ? scene->overlayCamera.Get() : nullptr;
  if (!camera) return true;
  const Engine::Transform* own = transform();
  // The extents are local offsets, so TransformPoint applies the cell's position, rotation and
  // scale before the projection to pixels.
  const Engine::Vector3 left = camera->WorldToScreenPoint(own->TransformPoint({leftX, 0, 0}));
  const Engine::Vector3 right = camera->WorldToScreenPoint(own->TransformPoint({rightX, 0, 0}));
  const Engine::Vector3 up = camera->WorldToScreenPoint(own->TransformPoint({0, upY, 0}));
  const Engine::Vector3 down = camera->WorldToScreenPoint(own->TransformPoint({0, downY, 0}));
  // The cell is outside only when its whole extent has passed one screen edge. On a screen 1920
  // wide, a left point at x 1920 still counts as inside and one at 1921 does not.
  const bool outside = up.y < 0 || right.x < 0 || left.x > static_cast<float>(Engine::Screen::width()) ||
                       down.y > static_cast<float>(Engine::Screen::height());
  return !outside;
}

void TanSuo3DBaseCell::Show(bool forceShow_) {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::Show, this, forceShow_);
  forceShow = forceShow_;
  // The marker animation plays once per task state, at the first Show that finds the visual fog
  // cleared; ChangeTaskState resets the flag. This happens before the region test, so it does not
  // depend on the model being shown.
  if (!playedStateAnim && CheckOutFog()) {
    playedStateAnim = true;
    if (TanSuoTaskState* marker = tansuoTaskState.Get()) marker->PlayAnim();
  }
  // Region fog is asked only while the cell is not shown. For a cell already shown, an unforced
  // Show therefore ends at the next test, unless its row forces it.
  const bool regionOpen = !showed && RegionOpen();
  const bool rowForced = staticTanSuoItemVo && staticTanSuoItemVo->forceShow;
  if (!forceShow && !regionOpen && !rowForced) return;
  if (Engine::GameObject* model = charactorObj.Get()) {
    model->SetActive(true);
    // Runs after SetActive, because the marker's visibility is read from the model's active flag.
    CheckTaskState();
  } else if (!showed) {
    LoadModel();
  }
  // Set as soon as the load has been requested, so repeated calls do not ask for it again while
  // the model is on its way.
  showed = true;
}

void TanSuo3DBaseCell::Hide() {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::Hide, this);
  // `forceShow` keeps the value of the last Show call, so a cell shown by force stays until
  // Show(false) clears it. A row that forces showing can never be hidden here.
  if (!showed || forceShow || (staticTanSuoItemVo && staticTanSuoItemVo->forceShow)) return;
  if (Engine::GameObject* model = charactorObj.Get()) model->SetActive(false);
  CheckTaskState();
  showed = false;
}

// Asks the scene's fog controller, unlike RegionOpen, which reads the map's region layer. With no
// scene or no controller the node counts as fogged.
bool TanSuo3DBaseCell::CheckOutFog() {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::CheckOutFog, this);
  TanSuo3DScene* scene = tansuoMap.Get();
  TanSuo3DFogController* fog = scene ? scene->fog.Get() : nullptr;
  return fog && fog->GetNodeOpen(nowNode);
}

AStarSpace::Node TanSuo3DBaseCell::GetNowNode() {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::GetNowNode, this);
  return nowNode;
}

void TanSuo3DBaseCell::ShowClickEvent() { VEYRUN_HOTFIX(&TanSuo3DBaseCell::ShowClickEvent, this); }

void TanSuo3DBaseCell::ChangeTaskState(int32_t state, int32_t subtype, int32_t level, int32_t miaoshaZhanLi) {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::ChangeTaskState, this, state, subtype, level, miaoshaZhanLi);
  // Only state and subtype are compared, so a call that changes just `level` or `miaoshaZhanLi`
  // has no effect.
  if (state == nowTaskState && subtype == nowTaskStateSubtype) return;
  playedStateAnim = false;
  nowTaskState = state;
  nowTaskStateSubtype = subtype;
  if (TanSuoTaskState* marker = tansuoTaskState.Get()) {
    marker->ChangeState(state, subtype, level, miaoshaZhanLi);
    return;
  }
  // With no marker yet, one is requested by event and the callback stores it. The Ref keeps a
  // marker that arrives late from being written into a destroyed cell.
  Engine::Ref<TanSuo3DBaseCell> self(this);
  TanSuoAddTaskStateArgs args;
  args.cell = self;
  args.callback = [self](TanSuoTaskState* marker) {
    if (TanSuo3DBaseCell* cell = self.Get()) cell->tansuoTaskState = marker;
  };
  args.state = state;
  args.subtype = subtype;
  args.level = level;
  EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoAddTaskState, Payload::Of(std::move(args)));
}

void TanSuo3DBaseCell::Remove() {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::Remove, this);
  // Grid and marker are not children the destroy below is relied on to clean up: the nodes are
  // freed in the shared path finder and the marker is handed back by event while the cell is still
  // intact.
  RemoveMapData();
  if (TanSuoTaskState* marker = tansuoTaskState.Get())
    EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoRemoveTaskState,
                                      Payload::Of(Engine::Ref<TanSuoTaskState>(marker)));
  Engine::Object::Destroy(gameObject());
}

// Walks the model's direct children only; deeper objects are not found as anchors. It reads
// `charactorObj`, so it does nothing before the model has loaded.
void TanSuo3DBaseCell::InitIconPosition() {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::InitIconPosition, this);
  Engine::GameObject* model = charactorObj.Get();
  if (!model) return;
  Engine::Transform* root = model->transform();
  for (int i = 0; i < root->childCount(); ++i) {
    Engine::Transform* child = root->GetChild(i);
    if (PlaceCellAnchor(*child, tsTaskState.Get(), selectObj.Get(), shadowPlane.Get())) continue;
    if (child->gameObject()->name() == "talk") {
      if (Engine::Transform* anchor = tsBubble.Get()) {
        // Under the animated body the bubble moves with it.
        if (Engine::Animator* animator = model->GetComponentInChildren<Engine::Animator>(true))
          anchor->SetParent(animator->transform(), true);
        // Set after the change of parent and in world space, so the bubble ends at the "talk"
        // child whichever parent it now has.
        anchor->SetPosition(child->position());
      }
    }
  }
}

void TanSuo3DBaseCell::StartCheckState(bool clearFog_) {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::StartCheckState, this, clearFog_);
  // A second start while the check runs is ignored, including its `clearFog_`; to change that
  // option, stop first.
  if (checkingState) return;
  clearFog = clearFog_;
  checkingState = true;
  if (FrameCenterManager* frames = FrameCenterManager::instance)
    frames->AddListener(this, FrameAction::Make(this, &TanSuo3DBaseCell::CheckState));
  // Checks at once, so the current node takes effect without waiting for the frame manager's next
  // call.
  CheckState();
}

void TanSuo3DBaseCell::StopCheckState() {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::StopCheckState, this);
  if (!checkingState) return;
  checkingState = false;
  if (FrameCenterManager* frames = FrameCenterManager::instance)
    frames->RemoveListener(this, FrameAction::Make(this, &TanSuo3DBaseCell::CheckState));
  // One last check after unhooking takes in movement since the previous one. `clearFog` is still
  // set as before, so a newly reached node also clears its fog.
  CheckState();
}

void TanSuo3DBaseCell::CheckState() {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::CheckState, this);
  // `nowNode` is refreshed on every call, while the steps below run only when the node differs
  // from `lastNode`.
  nowNode = NodeOfPosition(transform()->localPosition());
  // A kind that never made its start node gets it from the first check.
  if (lastNode && lastNode->SameCell(nowNode)) return;
  lastNode = AStarSpace::Node(nowNode.X, nowNode.Y);
  ChangeState(nowNode);
  if (clearFog) ClearFogAtNode();
}

void TanSuo3DBaseCell::ChangeState(AStarSpace::Node node) {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::ChangeState, this, node);
  const AStarSpace::AStarPath* path = aStarPath.get();
  const bool marked = path && path->GetPositionInitInfo(node) == kTransparentGround;
  // Acts only when the mark flips, so walking across several marked nodes sets the alpha once: 0.5
  // on entering and 1 on leaving.
  if (marked == blTransparent) return;
  blTransparent = marked;
  if (MatPropChanger* changer = matPropChanger.Get()) changer->SetFloat(kAlphaProperty, marked ? 0.5f : 1.0f);
}

void TanSuo3DBaseCell::StartPlayAnim(bool ifLoop) {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::StartPlayAnim, this, ifLoop);
  // Only a one-shot animation sets the flag, which hides the task marker and keeps CheckInScreen
  // true. Looping animations leave both as they were.
  if (!ifLoop) playingEvent = true;
  CheckTaskState();
}

void TanSuo3DBaseCell::StopPlayAnim(bool ifLoop) {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::StopPlayAnim, this, ifLoop);
  // The marker itself is not touched here; it follows at the next CheckTaskState.
  playingEvent = false;
}

// The marker shows only while the model is loaded and active and no one-shot event is playing.
// Call it after changing either condition.
void TanSuo3DBaseCell::CheckTaskState() {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::CheckTaskState, this);
  if (TanSuoTaskState* marker = tansuoTaskState.Get()) marker->Show(GetVisiblity() && !playingEvent);
}

void TanSuo3DBaseCell::GetCollider() {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::GetCollider, this);
  // Rebuilt from scratch, so a repeated call adds no duplicates; without a model the list ends up
  // empty.
  colliders.clear();
  if (Engine::GameObject* model = charactorObj.Get())
    for (Engine::Collider* collider : model->GetComponentsInChildren<Engine::Collider>(true))
      colliders.emplace_back(collider);
}

Engine::Vector3 TanSuo3DBaseCell::GetTargetPos() {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::GetTargetPos, this);
  const AStarSpace::AStarPath* path = aStarPath.get();
  if (!path) return transform()->localPosition();
  const Engine::Vector3 point = GetTargetNode().GetCellPosition(path->cellWidth, path->cellHeight, true, kDepthScale);
  // The grid works in a flat x and y, so its y becomes the ground's z and the height is 0. Without
  // a path finder the cell's own position is returned instead.
  return {point.x, 0, point.y};
}

bool TanSuo3DBaseCell::GetVisiblity() const {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::GetVisiblity, this);
  const Engine::GameObject* model = charactorObj.Get();
  return model && model->activeSelf();
}

void TanSuo3DBaseCell::ChooseCell(bool bl) {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::ChooseCell, this, bl);
  if (Engine::GameObject* select = selectObj.Get()) select->SetActive(bl);
}

AStarSpace::NodePtr TanSuo3DBaseCell::GetAdaptedNode(AStarSpace::Node node, Engine::Vector2 direction) {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::GetAdaptedNode, this, node, direction);
  const AStarSpace::AStarPath* path = aStarPath.get();
  return path ? path->GetNearestNode(node, direction, halfWidth, true) : nullptr;
}

void TanSuo3DBaseCell::GetBubble(AddTalkBubbleDelegate onGetTalkBubble, const std::string& bubblePath) {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::GetBubble, this, onGetTalkBubble, bubblePath);
  // The old bubble is destroyed before the new one is requested, so a cell does not show two.
  // `talkBubble` then stays empty until OnGetTalkBubble stores the next one.
  if (TalkBubble* shown = talkBubble.Get()) Engine::Object::Destroy(shown->gameObject());
  talkBubble.Reset();
  AddTalkBubbleArgs args;
  args.anchor = tsBubble;
  args.bubblePath = bubblePath;
  args.onGetTalkBubble = std::move(onGetTalkBubble);
  args.offset = Engine::Vector3::zero();
  args.type = TalkBubbleType::TanSuo;
  EventCenter::instance().CallEvent(GameEventTypeDefine::AddTalkBubble, Payload::Of(std::move(args)));
}

void TanSuo3DBaseCell::OnGetTalkBubble(TalkBubble* talkBubble_) {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::OnGetTalkBubble, this, talkBubble_);
  talkBubble = talkBubble_;
}

int32_t TanSuo3DBaseCell::GetTaskState() const {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::GetTaskState, this);
  return nowTaskState;
}

AStarSpace::Node TanSuo3DBaseCell::GetTargetNode() {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::GetTargetNode, this);
  Tables::IntPair offset = staticTanSuoItemVo ? staticTanSuoItemVo->openPosition : Tables::IntPair{};
  // A non-zero `eventPos` from the model replaces the row's offset, while (0, 0) means none is
  // given. At node (10, 5) with row offset (0, -2), a model offset of (1, 0) gives (11, 5) and (0,
  // 0) gives (10, 3).
  if (const TanSuoModelInfo* info = modelInfo.Get())
    if (info->eventPos.x != 0 || info->eventPos.y != 0) offset = info->eventPos;
  return AStarSpace::Node(nowNode.X + offset.x, nowNode.Y + offset.y);
}

int32_t TanSuo3DBaseCell::GetBlockRadius() const {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::GetBlockRadius, this);
  return actionRadius;
}

AStarSpace::Node TanSuo3DBaseCell::NodeOfPosition(Engine::Vector3 localPosition) const {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::NodeOfPosition, this, localPosition);
  AStarSpace::Node node(nowNode.X, nowNode.Y);
  // Ground z is passed as the grid's y, shifted by half a cell: with `cellHeight` 40, a z of 50
  // goes in as 70. Without a path finder the result is simply the current node.
  if (const AStarSpace::AStarPath* path = aStarPath.get())
    path->GetPosNode(node, {localPosition.x, localPosition.z + path->cellHeight / 2.0f, 0}, kDepthScale);
  return node;
}

bool TanSuo3DBaseCell::RegionOpen() const {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::RegionOpen, this);
  const AStarSpace::Map* map = aStarPath ? aStarPath->map.get() : nullptr;
  // The bounds test comes first so that fog data is read only for nodes inside the layer; a node
  // outside counts as closed. A value of 0 means open.
  return map && map->InFogLayer(nowNode.X, nowNode.Y) && map->GetFogData(nowNode.X, nowNode.Y) == 0;
}

void TanSuo3DBaseCell::LoadModel() {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::LoadModel, this);
  // `modelLoading_` is not cleared after the load, so a cell starts at most one, whether it
  // succeeds or fails. An empty `modelPath` returns before the flag is set, so a path given later
  // can still load.
  if (modelLoading_ || charactorObj || modelPath.empty()) return;
  modelLoading_ = true;
  Engine::Transform* parent = charactorTrans ? charactorTrans.Get() : transform();
  Engine::Ref<TanSuo3DBaseCell> self(this);
  LoadInstance(modelPath, parent, Engine::Vector3::zero(), Engine::Vector3(kModelScale, kModelScale, kModelScale),
               [self](Engine::GameObject* model) {
                 if (TanSuo3DBaseCell* cell = self.Get()) cell->OnModelLoaded(model);
               });
}

void TanSuo3DBaseCell::OnModelLoaded(Engine::GameObject* model) {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::OnModelLoaded, this, model);
  // Set first, because GetCollider, InitIconPosition and CheckTaskState all read it.
  charactorObj = model;
  TakeModelInfo(model);
  GetCollider();
  // Turned before InitIconPosition, which copies world positions: if the model hangs below this
  // transform, a later turn would move the anchors away from the copied places.
  if (Engine::Transform* turning = rotationTransform.Get())
    turning->SetLocalRotation(Engine::Quaternion::Euler(0, startRotate, 0));
  if (MatPropChanger* changer = matPropChanger.Get()) changer->SetObject(model);
  InitIconPosition();
  // Comes after InitIconPosition, which may have given the shadow its scale from the model.
  if (ShadowPlane* shadow = shadowPlane.Get()) shadow->Init();
  // Active even when hidden while loading: the scene's next cull decides again.
  model->SetActive(true);
  CheckTaskState();
}

void TanSuo3DBaseCell::LoadEffect(const std::string& key, Engine::Transform* parent, Engine::Vector3 localPosition,
                                  std::function<void(Engine::GameObject*)> onLoaded) {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::LoadEffect, this, key, parent, localPosition, onLoaded);
  LoadInstance(key, parent, localPosition, Engine::Vector3::one(), std::move(onLoaded));
}

void TanSuo3DBaseCell::SetCollidersEnabled(bool enabled) {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::SetCollidersEnabled, this, enabled);
  for (const Engine::Ref<Engine::Collider>& collider : colliders)
    if (Engine::Collider* each = collider.Get()) each->enabled = enabled;
}

void TanSuo3DBaseCell::TakeModelInfo(Engine::GameObject* model) {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::TakeModelInfo, this, model);
  TanSuoModelInfo* info = model ? model->GetComponent<TanSuoModelInfo>() : nullptr;
  modelInfo = info;
  // A model without the component keeps the extents and radius set earlier, by default or by
  // TakeModelEdge, and `modelInfo` is left empty.
  if (!info) return;
  leftX = info->left;
  rightX = info->right;
  upY = info->up;
  downY = info->down;
  actionRadius = info->actionRadius;
}

void TanSuo3DBaseCell::ClearFogAtNode() {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::ClearFogAtNode, this);
  TanSuo3DScene* scene = tansuoMap.Get();
  if (TanSuo3DFogController* fog = scene ? scene->fog.Get() : nullptr) fog->SetPos({nowNode.X, nowNode.Y});
}

void TanSuo3DBaseCell::LoadInstance(const std::string& key, Engine::Transform* parent, Engine::Vector3 localPosition,
                                    Engine::Vector3 localScale, std::function<void(Engine::GameObject*)> onLoaded) {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::LoadInstance, this, key, parent, localPosition, localScale, onLoaded);
  // `assetHandles` is passed along so that the loaded asset's handle is kept with the cell and
  // released in OnDestroy.
  WalkerSteps::LoadInstance(*this, assetHandles, "TanSuo3DBaseCell", key, parent, localPosition, localScale,
                            std::move(onLoaded));
}

void TanSuo3DBaseCell::LoadCopy(const std::string& key, Engine::Transform* parent,
                                std::function<void(Engine::GameObject*)> onDone) {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::LoadCopy, this, key, parent, onDone);
  WalkerSteps::LoadCopy(*this, assetHandles, "TanSuo3DBaseCell", key, parent, std::move(onDone));
}

void TanSuo3DBaseCell::TakeModelEdge(const std::array<int32_t, 4>& modelEdge) {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::TakeModelEdge, this, modelEdge);
  // Only four zeros together mean "not given"; a single zero is a real extent, so {-50, 50, 120,
  // 0} sets `downY` to 0.
  if (modelEdge == std::array<int32_t, 4>{}) return;
  leftX = static_cast<float>(modelEdge[0]);
  rightX = static_cast<float>(modelEdge[1]);
  upY = static_cast<float>(modelEdge[2]);
  downY = static_cast<float>(modelEdge[3]);
}

bool TanSuo3DBaseCell::ShownAfterInstantKill(const DropVo& drop) {
  VEYRUN_HOTFIX(&TanSuo3DBaseCell::ShownAfterInstantKill, drop);
  // Rewards of other types are shown without a table lookup. A common item is shown only if its
  // row is found and its sub-type is not 4, so missing tables hide it as well.
  if (drop.itemType != ResourceType::DROP_COMMONITEM) return true;
  const StaticDataPool* tables = StaticDataPool::instance;
  const StaticItemPool* items = tables ? tables->staticItemPool.get() : nullptr;
  const StaticItemVo* item = items ? items->GetStaticDataVo(drop.itemId) : nullptr;
  return item && item->subType != kInstantKillHiddenSubType;
}

}  // namespace Veyrun
