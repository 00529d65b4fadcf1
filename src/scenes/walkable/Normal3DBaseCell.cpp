/*
 * Follows a map object over the walk grid and derives its transparency, approach point and markers
 * from the grid cell it stands on. Create supplies the grid; after that StartCheckState hooks
 * CheckState into the frame dispatcher, which turns the local position into nowNode, compares it
 * with lastNode and calls ChangeState when they differ. NodeOfPosition and FloorPointOf convert
 * between floor and grid for all the other methods. Markers and talk bubbles are requested by
 * events, and the answers come back through callbacks that hold only a reference to the cell.
 */
#include "scenes/walkable/Normal3DBaseCell.h"

#include <string>
#include <utility>

#include "base/EventCenter.h"
#include "base/FrameCenterManager.h"
#include "base/HotFix.h"
#include "core/defines/GameEventTypeDefine.h"
#include "exploration/ui/markers/NormalTaskStateArgs.h"
#include "exploration/ui/markers/TanSuoTaskState.h"
#include "exploration/world/cells/CellAnchors.h"
#include "framework/effects/MatPropChanger.h"
#include "framework/pathfinding/AStarPath.h"
#include "framework/widgets/TalkBubble.h"
#include "framework/widgets/TalkBubbleRequest.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Physics.h"
#include "platform/engine/objects/GameObject.h"
#include "platform/engine/objects/Transform.h"
#include "scenes/walkable/Normal3DScene.h"
#include "ui/battle/formation/scene/ShadowPlane.h"

namespace Veyrun {
namespace {

// Adding and removing both build the action here, so they name the same cell and method.
FrameAction CheckHook(Normal3DBaseCell* cell) { return FrameAction::Make(cell, &Normal3DBaseCell::CheckState); }

}  // namespace

void Normal3DBaseCell::Awake() {
  VEYRUN_HOTFIX(&Normal3DBaseCell::Awake, this);
  if (Engine::GameObject* select = selectObj.Get()) select->SetActive(false);
}

void Normal3DBaseCell::Start() { VEYRUN_HOTFIX(&Normal3DBaseCell::Start, this); }

void Normal3DBaseCell::OnDestroy() {
  VEYRUN_HOTFIX(&Normal3DBaseCell::OnDestroy, this);
  if (callBackAnimDestroy) {
    // The animation may clear or replace it while it runs.
    std::function<void()> callback = std::move(callBackAnimDestroy);
    // A moved-from std::function has an unspecified value, so the field is emptied explicitly
    // before the call.
    callBackAnimDestroy = nullptr;
    callback();
  }
  // Asked whatever checkingState says, and without the last CheckState that StopCheckState makes,
  // since the cell is going away. The dispatcher may already be gone.
  if (FrameCenterManager* frames = FrameCenterManager::instance) frames->RemoveListener(gameObject(), CheckHook(this));
  checkingState = false;
  Assets::ReleaseAll(assetHandles);
}

void Normal3DBaseCell::BtnClick(Engine::GameObject* btn) {
  VEYRUN_HOTFIX(&Normal3DBaseCell::BtnClick, this, btn);
  if (btn && btn == gameObject())
    EventCenter::instance().CallEvent(GameEventTypeDefine::TanSuoItemClick,
                                      Payload::Of(Engine::Ref<Normal3DBaseCell>(this)));
}

// With a null grid nowNode keeps its value, as it is its own fallback. lastNode starts on the same
// grid cell, so a later CheckState calls ChangeState only after a move to another one.
void Normal3DBaseCell::Create(std::shared_ptr<AStarSpace::AStarPath> aStarPath_, Normal3DScene* tansuoMap_) {
  VEYRUN_HOTFIX(&Normal3DBaseCell::Create, this, aStarPath_, tansuoMap_);
  aStarPath = std::move(aStarPath_);
  tansuoMap = tansuoMap_;
  nowNode = NodeOfPosition(aStarPath.get(), transform()->localPosition(), nowNode);
  lastNode = AStarSpace::Node(nowNode.X, nowNode.Y);
  if (ShadowPlane* shadow = shadowPlane.Get()) shadow->Init();
}

AStarSpace::Node Normal3DBaseCell::GetNowNode() {
  VEYRUN_HOTFIX(&Normal3DBaseCell::GetNowNode, this);
  return nowNode;
}

void Normal3DBaseCell::ShowClickEvent() { VEYRUN_HOTFIX(&Normal3DBaseCell::ShowClickEvent, this); }

// The marker is given up first, while the cell and its reference to the marker can still be read.
void Normal3DBaseCell::Remove() {
  VEYRUN_HOTFIX(&Normal3DBaseCell::Remove, this);
  // The marker layer reads an empty marker as none.
  EventCenter::instance().CallEvent(GameEventTypeDefine::NormalRemoveTaskState,
                                    Payload::Of(Engine::Ref<TanSuoTaskState>(tansuoTaskState.Get())));
  Engine::Object::Destroy(gameObject());
}

void Normal3DBaseCell::StartCheckState() {
  VEYRUN_HOTFIX(&Normal3DBaseCell::StartCheckState, this);
  // Keeps a second start from adding the hook twice.
  if (checkingState) return;
  checkingState = true;
  if (FrameCenterManager* frames = FrameCenterManager::instance)
    frames->AddListener(gameObject(), CheckHook(this));
  else
    Engine::Debug::LogError("Normal3DBaseCell: no frame dispatcher; the cell's grid cell is checked once only");
  // Checks at once instead of waiting for the dispatcher's next call.
  CheckState();
}

void Normal3DBaseCell::StopCheckState() {
  VEYRUN_HOTFIX(&Normal3DBaseCell::StopCheckState, this);
  if (!checkingState) return;
  checkingState = false;
  if (FrameCenterManager* frames = FrameCenterManager::instance) frames->RemoveListener(gameObject(), CheckHook(this));
  // One last check after the hook is gone takes in any movement since the previous one, so nowNode
  // is where the cell came to rest.
  CheckState();
}

// nowNode is refreshed on each call, while lastNode holds the grid cell last reported. Moving from
// (4, 2) to (5, 2) calls ChangeState once; further calls inside (5, 2) return at the comparison.
// lastNode is updated before ChangeState, so an override that calls CheckState again does not
// report the same move twice.
void Normal3DBaseCell::CheckState() {
  VEYRUN_HOTFIX(&Normal3DBaseCell::CheckState, this);
  nowNode = NodeOfPosition(aStarPath.get(), transform()->localPosition(), nowNode);
  if (lastNode.SameCell(nowNode)) return;
  lastNode.X = nowNode.X;
  lastNode.Y = nowNode.Y;
  ChangeState(nowNode);
}

void Normal3DBaseCell::ChangeState(AStarSpace::Node node) {
  VEYRUN_HOTFIX(&Normal3DBaseCell::ChangeState, this, node);
  // Outside the grid the value reads -1: opaque.
  const AStarSpace::AStarPath* grid = aStarPath.get();
  const bool seeThrough = grid && grid->GetPositionInitInfo(node) == kTransparentGround;
  // The material is touched only when the ground kind flips; walking from one see-through grid
  // cell to the next changes nothing.
  if (seeThrough == blTransparent) return;
  blTransparent = seeThrough;
  // blTransparent is already updated here, so it follows the ground even for a cell without a
  // property changer.
  if (MatPropChanger* changer = matPropChanger.Get()) changer->SetFloat(kAlphaProperty, seeThrough ? 0.5f : 1.0f);
}

Engine::Vector3 Normal3DBaseCell::GetTargetPos() {
  VEYRUN_HOTFIX(&Normal3DBaseCell::GetTargetPos, this);
  const AStarSpace::AStarPath* grid = aStarPath.get();
  // Without a grid the cell's own position serves as its approach point.
  return grid ? FloorPointOf(*grid, GetTargetNode()) : transform()->localPosition();
}

// targetNode is an offset from nowNode, not a grid cell of its own: with nowNode (4, 2) and
// targetNode (0, -1) the result is (4, 1). The sum is not clamped to the grid here.
AStarSpace::Node Normal3DBaseCell::GetTargetNode() {
  VEYRUN_HOTFIX(&Normal3DBaseCell::GetTargetNode, this);
  return AStarSpace::Node(nowNode.X + targetNode.x, nowNode.Y + targetNode.y);
}

void Normal3DBaseCell::ResetPosition(AStarSpace::Node pos) {
  VEYRUN_HOTFIX(&Normal3DBaseCell::ResetPosition, this, pos);
  // The grid carries the map data's cell size.
  const AStarSpace::AStarPath* grid = aStarPath.get();
  if (!grid) {
    Engine::Debug::LogError("Normal3DBaseCell: ResetPosition before Create; the cell stays where it is");
    return;
  }
  transform()->SetLocalPosition(FloorPointOf(*grid, pos));
  // Read back from the new position rather than copied from pos, so nowNode obeys the same
  // clamping as in CheckState. lastNode is left alone, so the next CheckState sees the jump and
  // calls ChangeState.
  nowNode = NodeOfPosition(grid, transform()->localPosition(), nowNode);
}

// A looping animation leaves playingEvent as it was; only a one-shot one sets it. StopPlayAnim
// clears it in both cases.
void Normal3DBaseCell::StartPlayAnim(bool ifLoop) {
  VEYRUN_HOTFIX(&Normal3DBaseCell::StartPlayAnim, this, ifLoop);
  if (!ifLoop) playingEvent = true;
}

void Normal3DBaseCell::StopPlayAnim(bool ifLoop) {
  VEYRUN_HOTFIX(&Normal3DBaseCell::StopPlayAnim, this, ifLoop);
  playingEvent = false;
}

void Normal3DBaseCell::ChangeTaskState(int32_t state, int32_t subtype, int32_t level) {
  VEYRUN_HOTFIX(&Normal3DBaseCell::ChangeTaskState, this, state, subtype, level);
  // Only state and subtype count as a change; a call that differs in level alone ends here.
  if (state == nowTaskState && subtype == nowTaskStateSubtype) return;
  nowTaskState = state;
  nowTaskStateSubtype = subtype;
  // An existing marker is updated in place; otherwise one is requested and stored by the callback
  // when it arrives.
  if (TanSuoTaskState* marker = tansuoTaskState.Get()) {
    marker->ChangeState(state, subtype, level, -1);
    return;
  }
  // The callback may run after the cell is destroyed, so it captures a reference that then reads
  // empty instead of the raw pointer.
  Engine::Ref<Normal3DBaseCell> self(this);
  NormalAddTaskStateArgs args;
  args.cell = self;
  args.callback = [self](TanSuoTaskState* marker) {
    if (Normal3DBaseCell* cell = self.Get()) cell->tansuoTaskState = marker;
  };
  args.state = state;
  args.subtype = subtype;
  args.level = level;
  FillTaskStateAnchor(args.anchor);
  EventCenter::instance().CallEvent(GameEventTypeDefine::NormalAddTaskState, Payload::Of(std::move(args)));
}

void Normal3DBaseCell::ChooseCell(bool bl) {
  VEYRUN_HOTFIX(&Normal3DBaseCell::ChooseCell, this, bl);
  if (Engine::GameObject* select = selectObj.Get()) select->SetActive(bl);
}

void Normal3DBaseCell::GetCollider() {
  VEYRUN_HOTFIX(&Normal3DBaseCell::GetCollider, this);
  // Starting from an empty list lets the method be called again after the model changes without
  // keeping old entries.
  colliders.clear();
  Engine::Transform* root = charactorTrans.Get();
  if (!root) return;
  for (Engine::Collider* collider : root->gameObject()->GetComponentsInChildren<Engine::Collider>(true)) {
    colliders.emplace_back(collider);
    Engine::GameObject* owner = collider->gameObject();
    // Retagging can be repeated: once an object carries kBlockerTag the comparison no longer
    // matches, also for a second collider on the same object.
    if (owner->CompareTag(kAuthoredBlockerTag)) owner->SetTag(kBlockerTag);
  }
}

// Only direct children of the model are offered as anchors, and without a model the markers stay
// where they are.
void Normal3DBaseCell::InitIconPosition() {
  VEYRUN_HOTFIX(&Normal3DBaseCell::InitIconPosition, this);
  Engine::GameObject* model = charactorObj.Get();
  if (!model) return;
  Engine::Transform* root = model->transform();
  for (int i = 0; i < root->childCount(); ++i)
    PlaceCellAnchor(*root->GetChild(i), tsTaskState.Get(), selectObj.Get(), shadowPlane.Get());
}

int32_t Normal3DBaseCell::GetBlockRadius() const {
  VEYRUN_HOTFIX(&Normal3DBaseCell::GetBlockRadius, this);
  return actionRadius;
}

// May return null when the bubble is delivered later, through OnGetTalkBubble. While a bubble is
// held it is returned as it is and bubblePath is ignored.
TalkBubble* Normal3DBaseCell::GetBubble(const std::string& bubblePath) {
  VEYRUN_HOTFIX(&Normal3DBaseCell::GetBubble, this, bubblePath);
  if (TalkBubble* shown = talkBubble.Get()) return shown;
  Engine::Ref<Normal3DBaseCell> self(this);
  AddTalkBubbleArgs args;
  args.anchor = tsBubble;
  args.bubblePath = bubblePath;
  args.onGetTalkBubble = [self](TalkBubble* bubble) {
    if (Normal3DBaseCell* cell = self.Get()) cell->OnGetTalkBubble(bubble);
  };
  args.offset = Engine::Vector3::zero();
  args.voicePath = "";
  args.type = TalkBubbleType::Normal;
  EventCenter::instance().CallEvent(GameEventTypeDefine::AddTalkBubble, Payload::Of(std::move(args)));
  // Set when the bubble layer answered at once.
  return talkBubble.Get();
}

void Normal3DBaseCell::OnGetTalkBubble(TalkBubble* bubble) {
  VEYRUN_HOTFIX(&Normal3DBaseCell::OnGetTalkBubble, this, bubble);
  talkBubble = bubble;
}

void Normal3DBaseCell::LogNowNode() const {
  VEYRUN_HOTFIX(&Normal3DBaseCell::LogNowNode, this);
  Engine::Debug::Log(std::to_string(nowNode.X) + "," + std::to_string(nowNode.Y));
}

// The floor's z serves as the grid's y. With a cellHeight of 2, a z of 3 is passed on as 4,
// together with the depth scale. The node starts as a copy of the fallback, which is what remains
// without a grid.
AStarSpace::Node Normal3DBaseCell::NodeOfPosition(const AStarSpace::AStarPath* grid, Engine::Vector3 localPosition,
                                                  AStarSpace::Node fallback) {
  VEYRUN_HOTFIX(&Normal3DBaseCell::NodeOfPosition, grid, localPosition, fallback);
  AStarSpace::Node node(fallback.X, fallback.Y);
  // The half-cell shift comes before the stretch: rows are centred on their lower edge.
  if (grid) grid->GetPosNode(node, {localPosition.x, localPosition.z + grid->cellHeight / 2.0f, 0}, kDepthScale);
  return node;
}

// Swaps the axes back: the grid point's y becomes z, and the height is always 0. It must use the
// same kDepthScale as NodeOfPosition, or a cell placed on a node would read back another one.
Engine::Vector3 Normal3DBaseCell::FloorPointOf(const AStarSpace::AStarPath& grid, const AStarSpace::Node& node) {
  VEYRUN_HOTFIX(&Normal3DBaseCell::FloorPointOf, grid, node);
  const Engine::Vector3 point = node.GetCellPosition(grid.cellWidth, grid.cellHeight, true, kDepthScale);
  return {point.x, 0, point.y};
}

// Virtual so that a derived cell can fill in more; the base supplies only the marker's transform.
void Normal3DBaseCell::FillTaskStateAnchor(NormalTaskStateAnchor& anchor) {
  VEYRUN_HOTFIX(&Normal3DBaseCell::FillTaskStateAnchor, this, anchor);
  anchor.tsTaskState = tsTaskState;
}

}  // namespace Veyrun
